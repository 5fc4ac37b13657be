/*
 * AfficheCadre creates the frame when missing and places it. MDIForm_Load then opens the login,
 * shows the frame and clears CodeAppel 22.
 */
#include "screens/startup/Menu.h"

#include "desktop/ui/Frame.h"
#include "desktop/ui/Placement.h"

namespace startup::Menu {

void AfficheCadre(ui::App& app) {
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    ui::PlaceCadre(*app.frame, app.m);
}

void MDIForm_Load(ui::App& app) {
    AfficheCadre(app);
    app.frame->OuvreEcran("MotDePasse");
    app.frame->show();
    if (app.m.CodeAppel == 22) app.m.CodeAppel = 0;
}

}  // namespace startup::Menu
