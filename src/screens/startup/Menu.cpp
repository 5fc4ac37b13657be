#include "screens/startup/Menu.h"

#include "screens/startup/FormZoomed.h"
#include "desktop/ui/Frame.h"

namespace quenza::Menu {

void AfficheCadre(ui::App& app) {
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    ui::Frame* frame = app.frame;
    ui::PremierPlan(frame);
    AttendAffichage(*frame);
    frame->resize(ui::Screen::px(12000), ui::Screen::px(9000));
    RetailleForme(*frame, app.m);
    AjusteCadre(*frame, app.m);
}

void MDIForm_Load(ui::App& app) {
    AfficheCadre(app);
    app.frame->OuvreEcran("MotDePasse");
    app.frame->show();
    if (app.m.CodeAppel == 22) app.m.CodeAppel = 0;
}

}  // namespace quenza::Menu
