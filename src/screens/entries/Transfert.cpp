/*
 * Second step of moving a payment: the user picks a target category and the row chosen on
 * "Mouvement" is filed under it. List1_Click writes the target to Ecrire.ruv, then Transfert_Load
 * reads the departure category and label from Lire.ruv and the target from Ecrire.ruv, and asks
 * the account base to move the row whose identity m.IdPaiement holds. It needs Mouvement to have
 * written Lire.ruv and set m.IdPaiement first. Whatever the outcome, the identity is cleared and
 * the first step opens again.
 */
#include "screens/entries/Transfert.h"

#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/Ecritures.h"

using namespace quenza;

namespace entries {

namespace {

using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kTitre{"Transfert de Paiement", "Transfer of Payment"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kRetour{"RETOUR", "RETURN"};
const Texte kInvite{"Vers Quelle Rubrique Le Transfert", "Toward What Category The Transfer"};
const Texte kDisparu{"Ce paiement a été changé ou effacé entre-temps : rien n'a été transféré.",
                     "This payment was changed or erased meanwhile: nothing was transferred."};
const Texte kErreurBase{"Le paiement n'a pas pu être transféré : ", "The payment could not be transferred: "};

}  // namespace

Transfert::Transfert(ui::App& app) : Screen(app, "Transfert") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    Toolbar1->addButton("RETOUR", "Retour");
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 1000, 1700, 10000, 400, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    List1 = place(new ui::ListBox, "List1", 3500, 2400, 5000, 5800, 10);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &Transfert::Toolbar1_ButtonClick);
    PremiersControles({List1});
    BoutonRetour(Toolbar1, 1);
    connect(List1, &ui::ListBox::Click, this, &Transfert::List1_Click);
}

// The target list; the frame's caption stays as the first step left it.
void Transfert::Form_Load() {
    ChargeEcran(QString());
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    Toolbar1->setCaption(1, T(kRetour));
    Label2->setText(T(kInvite));
    RemplitRubriques(List1);
    show();
}

void Transfert::List1_Click() {
    const int position = List1->ListIndex();
    if (position < 0) return;
    // The target is stored with its list position as a number; a failed write leaves the list
    // shown and moves nothing.
    if (!EcrireChoixRubrique(m.Fichier("Ecrire.ruv"), {List1->List(position).toStdString(), static_cast<double>(position)})) {
        MsgBox(T(kNonEcrit) + "Ecrire.ruv", ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    List1->hide();
    Transfert_Load();
}

// Files the picked row under the target category: that record only, its
// other fields, the balance and the other rows untouched.
void Transfert::Transfert_Load() {
    const DepartMouvement depart = LireDepartMouvement(m.Fichier("Lire.ruv"));
    const std::string& rubrique = depart.rubrique;
    const std::string& libelle = depart.libelle;
    const ChoixRubrique cible = LireChoixRubrique(m.Fichier("Ecrire.ruv"));
    m.NomMois(m.NumMois);

    bool deplace = false;
    QString erreur;
    // Any open table is closed before the write; with no account base open, deplace stays false
    // and the "changed or erased" message shows.
    m.FermeTable();
    if (m.BaseCompte) {
        try {
            // The departure category and label go with the identity; a false result shows the
            // "changed or erased meanwhile" message below.
            deplace = EcrituresCompte(*m.BaseCompte).DeplacePaiement(m.NomDuMois, m.IdPaiement, rubrique, libelle, cible.rubrique);
        } catch (const db::Error& e) {
            erreur = QString::fromStdString(e.what());
        }
    }
    // Cleared on every outcome so a later move cannot reuse this identity.
    m.IdPaiement = 0;
    // A database error is reported in preference to a false result.
    if (!erreur.isEmpty()) MsgBox(T(kErreurBase) + erreur, ui::vbCritical);
    else if (!deplace) MsgBox(T(kDisparu), ui::vbExclamation);
    OuvreEcran("Mouvement");
}

void Transfert::Toolbar1_ButtonClick(int index) {
    if (index == 1) OuvreEcran("Mouvement");
}

QUENZA_SCREEN(Transfert)

}  // namespace entries
