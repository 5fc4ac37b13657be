/*
 * Joins the French or English help page, chosen by the module's language, to the program folder,
 * and opens it only when the app has an opener.
 */
#include "app/Aide.h"

#include "platform/system/Files.h"
#include "platform/ui/Frame.h"

namespace quenza {

void AfficheAide(ui::App& app) {
    if (app.frame) app.frame->setTopmost(false);
    const std::string page = app.m.Francais() ? "Quenza.html" : "Quenzaeng.html";
    const std::string chemin = sys::AvecSeparateur(app.programFolder) + page;
    if (app.openDocument) app.openDocument(QString::fromStdString(chemin));
}

}  // namespace quenza
