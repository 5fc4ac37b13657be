#include "app/Demarrage.h"

#include "platform/ui/Frame.h"

namespace quenza {

void Demarre(ui::App& app) {
    auto* frame = new ui::Frame(app);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(800, 600);
    frame->show();
    frame->OuvreEcran("MotDePasse");
}

}  // namespace quenza
