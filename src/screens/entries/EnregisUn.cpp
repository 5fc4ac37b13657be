/*
 * Records one payment for the active account. Lire shows the category list, and a click stores the
 * chosen category in Lire.ruv. Travail_Load then asks in turn for the label, the number, the
 * amount and the date, each in its own box at one shared place, and echoes each value in the
 * Label5 column. After the date, "Validez" reads the category back from Lire.ruv, builds a
 * LigneMois from the four boxes and stores it with EnregistrePaiement, which returns the new
 * balance and reserve pair. "Refaire" restarts the four steps under the same category; an empty
 * box or "Quitter" goes to MoisEnCours.
 */
#include "screens/entries/EnregisUn.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Ecritures.h"
#include "core/HandOff.h"
#include "core/TableMois.h"

namespace entries {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Enregistre Paiement", "Record Payment"};
const Texte kBandeau{"Quenza Familial", "Domestic quenza"};
const Texte kValidez{"Validez", "Validate"};
const Texte kRefaire{"Refaire", "To redo"};
const Texte kQuitter{"Quitter", "To leave"};
// Titles of the first three Label4 rows; the fourth row's title "Date" is set directly in Lire.
const Texte kTitres[3] = {{"Libelle", "Drawn"}, {"Numéro ou Carte", "Number or Map"}, {"Montant", "Going up"}};
const Texte kCompte{"Compte     ", "Account     "};
// Prompts shown in Label7, indexed by the box being asked for: 0 label, 1 number, 2 amount, 3
// date.
const Texte kInvites[4] = {{"Libellé", "Drawn"}, {"NUMERO OU CARTE", "NUMBER OR MAP"}, {"MONTANT", "GOING UP"}, {"DATE", "DATE"}};
const Texte kRubriqueInconnue{"La rubrique choisie n'est pas dans la liste des rubriques : rien n'a été enregistré.",
                              "The chosen category is not in the category list: nothing was recorded."};
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kEchec{"Le paiement n'a pas pu être enregistré : rien n'a été modifié dans le compte.",
                   "The payment could not be recorded: nothing was changed in the account."};

}  // namespace

EnregisUn::EnregisUn(ui::App& app) : Screen(app, "EnregisUn") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    // Five buttons, of which only 1 (Validez), 2 (Refaire) and 4 (Quitter) get captions; Lire
    // hides 3 and 5, and Toolbar1_ButtonClick treats them as a reset.
    for (const char* c : {"Validez", "Refaire", "", "Quitter", ""}) Toolbar1->addButton(c);
    Label1 = addLabel("Label1", 3000, 1100, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 600, 1900, 5400, 400, 11, true);
    Label3 = addLabel("Label3", 6000, 1900, 5400, 400, 11, true);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List1 = place(new ui::ListBox, "List1", 3600, 2600, 4800, 5800, 10);
    Label6 = addLabel("Label6", 600, 2600, 10800, 450, 14, true);
    Label6->setAlignment(Qt::AlignCenter);
    static const char* const kTitres[4] = {"Label4_0", "Label4_1", "Label4_2", "Label4_3"};
    static const char* const kEchos[4] = {"Label5_0", "Label5_1", "Label5_2", "Label5_3"};
    static const char* const kBoites[4] = {"Text1", "Text2", "Text3", "Text4"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 550 apart: row i is at y = 3300 + 550 * i, so the date row (i = 3) is at 4950,
        // above Label7 at 5800.
        Label4[i] = addLabel(kTitres[i], 1200, 3300 + i * 550, 3000, 400, 10, true);
        Label5[i] = addLabel(kEchos[i], 4400, 3300 + i * 550, 6000, 400, 10);
    }
    Label7 = addLabel("Label7", 1200, 5800, 9600, 450, 12, true);
    Label7->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        Text[i] = place(new ui::EntryBox, kBoites[i], 3600, 6400, 4800, 420, 11);
        // The lambda captures i, so each box's Enter reaches Saisie with its own index 0 to 3.
        connect(Text[i], &ui::EntryBox::Enter, this, [this, i] { Saisie(i); });
    }
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &EnregisUn::Toolbar1_ButtonClick);
    PremiersControles({List1});
    BoutonRetour(Toolbar1, 4);
    connect(List1, &ui::ListBox::Click, this, &EnregisUn::List1_Click);
}

void EnregisUn::Form_Load() {
    ChargeEcran("QUENZA");
    Lire();
}

// Resets to the category step: boxes and echoes set to one blank and hidden, only Quitter visible,
// the account and balance shown, and the list refilled by RemplitRubriques.
void EnregisUn::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Toolbar1->setCaption(1, T(kValidez));
    Toolbar1->setCaption(2, T(kRefaire));
    Toolbar1->setCaption(4, T(kQuitter));
    for (int i = 0; i < 3; ++i) Label4[i]->setText(T(kTitres[i]));
    Label4[3]->setText("Date");
    Label1->setText(T(kBandeau));
    for (int k : {1, 2, 3, 5}) Toolbar1->setButtonVisible(k, false);
    Toolbar1->setButtonVisible(4, true);
    for (int i = 0; i < 4; ++i) {
        // A box still holding this single blank is not empty text, so Enter on it does not take
        // Saisie's leave path; in the amount box it reads as blanks alone.
        Text[i]->setText(" ");
        Label5[i]->setText(" ");
    }
    show();
    for (int i = 0; i < 4; ++i) {
        Text[i]->hide();
        Label4[i]->hide();
        Label5[i]->hide();
    }
    Label7->hide();
    Label6->hide();
    Label2->setText(T(kCompte) + Q(m.NumCompteActif));
    m.ResteCompte = quenza::PointDecimal(m.ResteCompte);
    Label3->setText(Q(quenza::FormatMontant(quenza::LitMontantPoint(m.ResteCompte))));
    List1->show();
    RemplitRubriques(List1);
}

void EnregisUn::List1_Click() {
    const int p = List1->ListIndex();
    // The category goes through Lire.ruv as its list text and list index, the index stored as a
    // double; Travail_Load and Command1 read it back from there rather than from List1.
    if (!quenza::EcrireChoixRubrique(m.Fichier("Lire.ruv"), {List1->List(p).toStdString(), static_cast<double>(p)})) {
        // On a failed write the list stays shown and no step begins.
        EchecEcriture(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation, {});
        return;
    }
    List1->hide();
    Travail_Load();
}

void EnregisUn::Travail_Load() {
    for (int i = 0; i < 4; ++i) {
        Label4[i]->show();
        Label5[i]->show();
    }
    Label6->show();
    EtapeSuivante(nullptr, Text[0]);
    Label7->show();
    Label7->setText(T(kInvites[0]));
    const auto choix = quenza::LireChoixRubrique(m.Fichier("Lire.ruv"));
    // The name shown comes from RubriqueDuChoix against m.ListeRubriques, the same lookup Command1
    // uses to refuse an unknown category.
    Label6->setText(QString::fromStdString(quenza::RubriqueDuChoix(choix, m.ListeRubriques)));
}

void EnregisUn::Saisie(int box) {
    const QString texte = Text[box]->text();
    // An empty box at any step leaves for MoisEnCours and nothing is stored.
    if (texte.isEmpty()) {
        OuvreEcran("MoisEnCours");
        return;
    }
    switch (box) {
        case 0:
        case 1:
            // Label and number are echoed uppercased, as Command1 stores them.
            Label5[box]->setText(texte.toUpper());
            EtapeSuivante(Text[box], Text[box + 1]);
            Label7->setText(T(kInvites[box + 1]));
            break;
        case 2: {
            // No number, or past the limit of an amount: the amount step again.
            // Blanks alone are an amount of 0, as an empty text is elsewhere.
            const quenza::MontantTape lu = MontantSaisi(Text[2]);
            if (!lu.lu() && lu.etat != quenza::MontantTape::Etat::Vide) break;
            // The echo shows the parsed amount, e.g. 0 for blanks, while Command1 stores Text[2]'s
            // own text.
            Label5[2]->setText(QString::fromStdString(quenza::FormatMontant(lu.montant)));
            Text[2]->hide();
            // The date box is proposed with today's date, so Enter alone accepts it.
            Text[3]->setText(QString::fromStdString(m.DateDuJour()));
            EtapeSuivante(nullptr, Text[3]);
            Label7->setText(T(kInvites[3]));
            break;
        }
        // Box 3, the date: echoed as typed, not uppercased; then Validez and Refaire appear and
        // the screen waits on button 1.
        default:
            Label5[3]->setText(texte);
            Text[3]->hide();
            Label7->hide();
            Toolbar1->setButtonVisible(1, true);
            Toolbar1->setButtonVisible(2, true);
            AttendConfirmation(Toolbar1, 1);
            break;
    }
}

// Refaire clears and hides the echoes and the confirm buttons, then goes back to the label step
// with the category still held in Lire.ruv.
void EnregisUn::Command2() {
    for (int i = 0; i < 4; ++i) {
        Label4[i]->hide();
        Label5[i]->setText(QString());
        Label5[i]->hide();
    }
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Travail_Load();
}

void EnregisUn::Command4() { OuvreEcran("MoisEnCours"); }

// Buttons 3 and 5 carry no caption and are hidden by Lire; a click on either resets the screen.
void EnregisUn::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1(); break;
        case 2: Command2(); break;
        case 4: Command4(); break;
        case 3:
        case 5: Lire(); break;
        default: break;
    }
}

// The store: the row, the balance and the reserve's pair, written together.
void EnregisUn::Command1() {
    // The category is read back from Lire.ruv, the file List1_Click wrote.
    const auto choix = quenza::LireChoixRubrique(m.Fichier("Lire.ruv"));
    m.NomMois(m.NumMois);

    quenza::LigneMois ligne;
    // A payment is never filed under a category the list does not hold.
    ligne.Rubriques = quenza::RubriqueDuChoix(choix, m.ListeRubriques);
    if (ligne.Rubriques.empty()) {
        MsgBox(T(kRubriqueInconnue), ui::vbOKOnly | ui::vbExclamation);
        Lire();
        return;
    }
    ligne.Libelle = Text[0]->text().toUpper().toStdString();
    ligne.NumCheque = Text[1]->text().toUpper().toStdString();
    // Prix is the amount box's text as typed (uppercased), not the value parsed in Saisie.
    ligne.Prix = Text[2]->text().toUpper().toStdString();
    ligne.Date = Text[3]->text().toStdString();

    m.FermeTable();
    try {
        const quenza::SoldeReserve fin =
            quenza::EcrituresCompte(m.BaseOuverte()).EnregistrePaiement(m.NomDuMois, ligne, m.ResteCompte);
        // Balance and reserve pair change only when EnregistrePaiement returns; on a caught
        // exception both keep their old values.
        m.ResteCompte = fin.Reste;
        m.Reserve2 = fin.PaireReserve;
    } catch (const quenza::MontantTropGrand&) {
        RefusMontant();
    } catch (const quenza::MontantHorsLimite&) {
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
    } catch (const db::Error&) {
        MsgBox(T(kEchec), ui::vbOKOnly | ui::vbExclamation);
    }
    // Every outcome, stored or refused, returns to the category list.
    Lire();
}

QUENZA_SCREEN(EnregisUn)

}  // namespace entries
