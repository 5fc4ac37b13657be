#include "app/Demarrage.h"

#include "app/Copyright.h"
#include "core/Compte.h"
#include "platform/ui/Frame.h"

namespace quenza {

void Demarre(ui::App& app) {
    // What an account creation cut short by a crash left behind.
    NettoieCreations(app.programFolder);
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    LanceCopyright(app);
}

}  // namespace quenza
