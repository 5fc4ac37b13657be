/*
 * Records one income entry for the active account. Lire resets the screen and asks for a label in
 * Text1. Enter there asks for an amount in Text2, and Enter there shows the label, amount, account
 * and balance, then waits on the toolbar. "Enregistrez" hands the label, the typed amount and the
 * current balance to EcrituresCompte::EnregistreRevenu and keeps the balance it returns in
 * m.ResteCompte. "Refaire" starts over without writing, and "Quiter" or an amount of blanks goes
 * to the MoisEnCours screen. A save ends in Lire whether it succeeds or fails.
 */
#include "screens/entries/BanqueUn.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Ecritures.h"

namespace entries {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Entree / Sortie", "Entered / Exit"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
// Order follows the toolbar buttons: Lire sets caption i + 1 from kBoutons[i], so Record is button
// 1, Redo 2 and End 3.
const Texte kBoutons[3] = {{"Enregistrez", "Record"}, {"Refaire", "To redo"}, {"Quiter", "End"}};
const Texte kCompte{"Compte     ", "Account     "};
const Texte kIntitule{"INTITULE", "TITLED"};
// Not a prompt: EtapeIntitule puts this text into Text1 as the proposed label.
const Texte kDepot{"DEPOS", "DEPOSIT"};
const Texte kMontant{"MONTANT", "GOING UP"};
const Texte kZero{"L'intitulé \"0\" n'est pas accepté : tapez un autre intitulé.",
                  "The title \"0\" is not accepted: type another title."};
const Texte kEchec{"L'entrée n'a pas pu être enregistrée : rien n'a été modifié dans le compte.",
                   "The entry could not be recorded: nothing was changed in the account."};

}  // namespace

BanqueUn::BanqueUn(ui::App& app) : Screen(app, "BanqueUn") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    for (const char* c : {"Enregistrez", "Refaire", "Quiter"}) Toolbar1->addButton(c);
    Label1 = addLabel("Label1", 3000, 1200, 6000, 700, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 1200, 2300, 9600, 450, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = addLabel("Label3", 1200, 2900, 9600, 450, 12, true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = addLabel("Label4", 1200, 3900, 9600, 450, 12);
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = addLabel("Label5", 1200, 4500, 9600, 450, 12);
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = addLabel("Label6", 1200, 5400, 9600, 450, 12, true);
    Label6->setAlignment(Qt::AlignCenter);
    // Text1 and Text2 take the same rectangle; each handler hides the box it came from before the
    // next one is asked for.
    Text1 = place(new ui::EntryBox, "Text1", 3600, 6000, 4800, 420, 11);
    Text2 = place(new ui::EntryBox, "Text2", 3600, 6000, 4800, 420, 11);
    connect(Text1, &ui::EntryBox::Enter, this, &BanqueUn::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &BanqueUn::Text2_KeyPress);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &BanqueUn::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 3);
}

void BanqueUn::Form_Load() {
    ChargeEcran("QUENZA");
    Lire();
}

QString BanqueUn::LigneCompte() const {
    return T(kCompte) + Q(m.NumCompteActif);
}

// Brings the screen back to its first state: only "Quiter" enabled, the recap labels hidden, both
// boxes hidden and emptied, then the account and balance shown again before the label step.
void BanqueUn::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    for (int i = 0; i < 3; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    Label1->setText(T(kBandeau));
    Toolbar1->setButtonEnabled(1, false);
    Toolbar1->setButtonEnabled(2, false);
    Toolbar1->setButtonEnabled(3, true);
    Label4->hide();
    Label5->hide();
    Label6->show();
    show();
    Text1->hide();
    Text1->clear();
    Text2->hide();
    Text2->clear();
    Label2->setText(LigneCompte());
    // The balance is normalised with PointDecimal and stored back before it is parsed for display,
    // so the value later passed to EnregistreRevenu has that same form.
    m.ResteCompte = quenza::PointDecimal(m.ResteCompte);
    Label3->setText(Q(quenza::FormatPattern(quenza::LitMontantPoint(m.ResteCompte), "### ### ### ##0.00 €")));
    EtapeIntitule();
}

// Also the retry path after a refused "0" label: the box gets the proposed label again rather than
// the refused text.
void BanqueUn::EtapeIntitule() {
    Label6->setText(T(kIntitule));
    Text1->setText(T(kDepot));
    EtapeSuivante(nullptr, Text1);
}

void BanqueUn::text1_KeyPress() {
    // A label "0" would mark its income slot as free, and the next entry would
    // be written over it.
    if (Text1->text() == "0") {
        MsgBox(T(kZero), ui::vbOKOnly | ui::vbExclamation);
        EtapeIntitule();
        return;
    }
    Text1->hide();
    Label6->setText(T(kMontant));
    Text2->clear();
    EtapeSuivante(nullptr, Text2);
}

void BanqueUn::Text2_KeyPress() {
    Text2->hide();
    // An amount of only blanks leaves for MoisEnCours and nothing is written.
    if (quenza::Trim(Text2->text().toStdString()).empty()) {
        OuvreEcran("MoisEnCours");
        return;
    }
    // No number, or past the limit of an amount: the amount step again.
    const quenza::MontantTape lu = MontantSaisi(Text2);
    if (!lu.lu()) return;
    Label6->setText(QString());
    Travail();
    AttendConfirmation(Toolbar1, 1);
}

// Shows the pending entry for confirmation. Record and Redo become usable and Quiter is disabled,
// so the entry is either saved or redone. The amount is parsed again from Text2, which
// Text2_KeyPress has already accepted.
void BanqueUn::Travail() {
    Toolbar1->setButtonEnabled(1, true);
    Toolbar1->setButtonEnabled(2, true);
    Toolbar1->setButtonEnabled(3, false);
    Label4->show();
    Label5->show();
    const quenza::Montant montant = quenza::LitMontantTape(Text2->text().toStdString()).montant;
    Label5->setText(Q(quenza::FormatPattern(montant, "### ### ### ##00.00  €")));
    Label4->setText(Text1->text().toUpper());
    Label2->setText(LigneCompte());
    m.ResteCompte = quenza::PointDecimal(m.ResteCompte);
    Label3->setText(Q(quenza::FormatPattern(quenza::LitMontantPoint(m.ResteCompte), "### ### ### ##0.00  €")));
}

// The save: the income slot and the balance of record 1, written together.
void BanqueUn::Command2_Click() {
    // The label is stored uppercased, matching the uppercase echo Travail shows in Label4.
    const std::string libelle = Text1->text().toUpper().toStdString();
    m.NomMois(m.NumMois);
    m.FermeTable();
    try {
        // m.ResteCompte is assigned only when EnregistreRevenu returns; on any caught exception it
        // keeps its previous value, and Lire then shows that one.
        m.ResteCompte = quenza::EcrituresCompte(m.BaseOuverte())
                            .EnregistreRevenu(m.NomDuMois, libelle, Text2->text().toStdString(), m.ResteCompte);
    } catch (const quenza::MontantTropGrand&) {
        RefusMontant();
    } catch (const quenza::MontantHorsLimite&) {
        // A balance that is no amount, or that the income would take past the
        // limit of an amount, is never written.
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
    } catch (const db::Error&) {
        MsgBox(T(kEchec), ui::vbOKOnly | ui::vbExclamation);
    }
    Lire();
}

void BanqueUn::Command3_Click() { Lire(); }

void BanqueUn::Command1_Click() { OuvreEcran("MoisEnCours"); }

// Indices are 1-based and match the kBoutons order; any other index is ignored.
void BanqueUn::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command2_Click(); break;
        case 2: Command3_Click(); break;
        case 3: Command1_Click(); break;
        default: break;
    }
}

QUENZA_SCREEN(BanqueUn)

}  // namespace entries
