/*
 * Finds the help page of the current language in the program folder and opens it, giving
 * ui::OuvrePage the message to show, ending with the page's path, when no program can open it.
 */
#include "screens/accounts/Aide.h"

#include "base/files/Files.h"
#include "desktop/ui/Ouverture.h"
#include "desktop/ui/Screen.h"

namespace accounts {

using namespace quenza;

namespace {
const ui::Texte kSansAide{"L'aide ne peut pas être affichée : aucun programme ne sait ouvrir ",
                          "The help cannot be shown: no program can open "};
}  // namespace

std::string PageAide(const ui::App& app) {
    // m.Francais() chooses the page; AvecSeparateur ends the folder with a separator before the
    // file name is added.
    return files::AvecSeparateur(app.programFolder) + (app.m.Francais() ? "Quenza.html" : "Quenzaeng.html");
}

void AfficheAide(ui::App& app) {
    const QString page = QString::fromStdString(PageAide(app));
    ui::OuvrePage(app, page, QString::fromUtf8(app.m.Francais() ? kSansAide.fr : kSansAide.en) + page);
}

}  // namespace accounts
