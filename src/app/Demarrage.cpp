#include "app/Demarrage.h"

#include "app/Copyright.h"
#include "platform/ui/Frame.h"

namespace quenza {

void Demarre(ui::App& app) {
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    LanceCopyright(app);
}

}  // namespace quenza
