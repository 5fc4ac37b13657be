#include "screens/startup/Demarrage.h"

#include <QLocale>
#include <QtGlobal>

#include "screens/startup/Copyright.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/Reprise.h"
#include "base/files/Files.h"
#include "desktop/ui/Frame.h"

namespace startup {

using namespace quenza;

namespace {
// The refusal of a second copy: French, English.
using ui::Texte;
const Texte kDejaOuvert{"QUENZA est déjà ouvert sur ce dossier : une seule copie du programme à la fois.",
                        "DOMESTIC QUENZA is already open on this folder: one copy of the program at a time."};
// A folder that cannot be reserved for one copy: French, English.
const Texte kVerrouImpossible{
    "QUENZA ne peut pas réserver ce dossier pour une seule copie du programme : il s'arrête.",
    "DOMESTIC QUENZA cannot reserve this folder for one copy of the program: it stops."};

// The language of the refusal: "Langue.dat" read as every screen reads it,
// or, on a very first start, the system's.
bool RefusEnFrancais(const ui::App& app) {
    const std::string langue = app.m.Fichier("Langue.dat");
    if (files::Existe(langue)) return EstFrancais(LireLangue(langue));
    return QLocale::system().language() == QLocale::French;
}
}  // namespace

QString TexteDejaOuvert(bool francais) { return QString::fromUtf8(francais ? kDejaOuvert.fr : kDejaOuvert.en); }
QString TexteVerrouImpossible(bool francais) {
    return QString::fromUtf8(francais ? kVerrouImpossible.fr : kVerrouImpossible.en);
}

bool Demarre(ui::App& app) {
    // One copy of the program per program folder, before anything is read or
    // written there. A folder this copy cannot write in cannot be written by
    // either copy: the program starts. A folder it can write in but cannot
    // reserve is left to the copy that may hold it.
    if (!app.verrou) {
        auto verrou = std::make_unique<files::VerrouDossier>(app.programFolder);
        const auto etat = verrou->etat();
        if (etat == files::VerrouDossier::Etat::DejaPris || etat == files::VerrouDossier::Etat::Impossible) {
            const bool francais = RefusEnFrancais(app);
            const QString texte =
                etat == files::VerrouDossier::Etat::DejaPris ? TexteDejaOuvert(francais) : TexteVerrouImpossible(francais);
            qWarning("%s", texte.toUtf8().constData());
            app.dialogs.message(nullptr, texte, ui::vbOKOnly | ui::vbExclamation, "QUENZA");
            return false;
        }
        app.verrou = std::move(verrou);
    }
    // What a crash cut short, before the login lists the accounts: a year end,
    // then every write under a temporary name (an account creation, a copy, a
    // hand-off file, a printout).
    ReprendFinsAnnee(app.programFolder);
    files::BalaieRestes(app.programFolder);
    if (!app.frame) {
        auto* frame = new ui::Frame(app);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    }
    LanceCopyright(app);
    return true;
}

}  // namespace startup
