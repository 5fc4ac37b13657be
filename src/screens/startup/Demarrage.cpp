#include "screens/startup/Demarrage.h"

#include "screens/startup/Copyright.h"
#include "core/Compte.h"
#include "core/Reprise.h"
#include "desktop/ui/Frame.h"

namespace quenza {

void Demarre(ui::App& app) {
    // What a crash cut short, before the login lists the accounts: an account
    // creation, a year end, the writes of the program's own files.
    NettoieCreations(app.programFolder);
    ReprendFinsAnnee(app.programFolder);
    NettoieEcrituresInterrompues(app.programFolder);
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    LanceCopyright(app);
}

}  // namespace quenza
