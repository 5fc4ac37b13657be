#include "screens/accounts/Aide.h"

#include "base/files/Files.h"
#include "desktop/ui/Frame.h"

namespace quenza {

std::string PageAide(const ui::App& app) {
    return sys::AvecSeparateur(app.programFolder) + (app.m.Francais() ? "Quenza.html" : "Quenzaeng.html");
}

bool AfficheAide(ui::App& app) {
    if (app.frame) app.frame->setTopmost(false);
    return app.openDocument && app.openDocument(QString::fromStdString(PageAide(app)));
}

}  // namespace quenza
