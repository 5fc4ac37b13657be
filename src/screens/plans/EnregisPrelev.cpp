/*
 * Records one direct debit into the month in progress, one step at a time. The constructor places
 * the controls and wires the toolbar, the category list and the four entry boxes. Form_Load sets
 * the texts and calls Travail_Load, which reads the month's balance and fills the category list. A
 * click on the list writes the chosen position to the hand-off file. Each Enter in Text1 to Text4
 * then accepts one value (label or FIN, monthly amount, number of months, date) and echoes it in
 * the summary labels. Command18_Click reads the position back, builds a LigneMois, saves it
 * through EcrituresCompte and opens VoirPrelev.
 */
#include "screens/plans/EnregisPrelev.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/HandOff.h"
#include "core/TableMois.h"
#include "core/Echeance.h"
#include "core/Ecritures.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Enregistrer Prelevement", "To record Taking"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kTitreEcran{"CREATION DE PRELEVEMENT", "CREATION OF TAKING"};
const Texte kBoutons[3] = {{"Enregistrer", "To record"}, {"Reprendre", "To take"}, {"Quitter", "To leave"}};
const Texte kCompte{"Compte     ", "Account     "};
const Texte kChoix{"CHOIX DE LA RUBRIQUE POUR LE PRELEVEMENT", "CHOICE OF THE CATEGORY FOR THE TAKING"};
const Texte kChoisie{"La Rubrique Choisi est ", "The Chosen Category is "};
const Texte kLibelleOuFin{"Libelle   ou Fin", "Draw Thin either"};
const Texte kLibelle{"Libelle   ", "Libelle   "};
const Texte kMontant{"Montant  ", "Going up  "};
const Texte kNombreMois{"Nombre de Mois", "Number of Month"};
const Texte kReste{"Reste à Regler ", "Remain to Adjust "};
// kDate is the prompt while the date is being typed; kDateSaisie, one space longer, replaces it
// once text4_KeyPress has taken the date.
const Texte kDate{"Date (jj/mm/aaaa) ", "Date (mm/dd/yyyy) "};
const Texte kDateSaisie{"Date (jj/mm/aaaa)  ", "Date (mm/dd/yyyy)  "};
const Texte kSansNom{"Une rubrique vide ou nommée \"0\" ne peut pas être choisie : choisissez une autre rubrique.",
                    "A category that is empty or named \"0\" cannot be chosen: choose another category."};
const Texte kFichier{"Le fichier d'échange \"Lire.ruv\" n'a pas pu être écrit ou lu. Choisissez la rubrique à nouveau.",
                     "The hand-off file \"Lire.ruv\" could not be written or read. Choose the category again."};
const Texte kErreurBase{"Le prélèvement n'a pas pu être enregistré, rien n'a été modifié dans le compte : erreur ",
                        "The taking could not be recorded, nothing was changed in the account: error "};
const Texte kErreurLecture{"Le mois en cours n'a pas pu être lu : erreur ", "The month in progress could not be read: error "};

// Carries the chosen category position from List1_Click to Command18_Click; the list is hidden by
// the time of the save.
const char* const kLire = "Lire.ruv";
// Display pattern for the amounts in Label4, Label6 and Label8.
const char* const kMotif = "### ### ### ##0.00";


}  // namespace

EnregisPrelev::EnregisPrelev(ui::App& app) : Screen(app, "EnregisPrelev") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    Toolbar1->addButton("Enregistrer", "Enregistrer");
    Toolbar1->addButton("Reprendre", "Reprendre");
    Toolbar1->addButton("Quitter", "Quitter");
    Label1 = addLabel("Label1", 3000, 1050, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label3 = addLabel("Label3", 600, 1800, 5400, 400, 11, true);
    Label4 = addLabel("Label4", 6000, 1800, 5400, 400, 11, true);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7 = addLabel("Label7", 1200, 2350, 9600, 450, 14, true);
    Label7->setAlignment(Qt::AlignCenter);
    Label10 = addLabel("Label10", 600, 2900, 10800, 450, 12, true);
    Label10->setAlignment(Qt::AlignCenter);
    List1 = place(new ui::ListBox, "List1", 3600, 3500, 4800, 5000, 10);
    static const char* const kEtapes[4] = {"Label2_0", "Label2_1", "Label2_2", "Label2_3"};
    // The step captions are stacked 650 apart (3700, 4350, 5000, 5650), on the same rows as the
    // summaries Label5, Label6, Label8 and Label9.
    for (int i = 0; i < 4; ++i) Label2[i] = addLabel(kEtapes[i], 1200, 3700 + i * 650, 3800, 400, 11, true);
    Label5 = addLabel("Label5", 5200, 3700, 6000, 400, 11);
    Label6 = addLabel("Label6", 5200, 4350, 6000, 400, 11);
    Label8 = addLabel("Label8", 5200, 5000, 6000, 400, 11);
    Label9 = addLabel("Label9", 5200, 5650, 6000, 400, 11);
    ui::EntryBox** boites[4] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        // All four boxes are placed at the same spot (3600, 6700), so only the box of the current
        // step is meant to be visible.
        const std::string nom = "Text" + std::to_string(i + 1);
        *boites[i] = place(new ui::EntryBox, nom.c_str(), 3600, 6700, 4800, 420, 11);
    }
    // Toolbar indexes 1 to 3 follow the order of addButton and are dispatched in
    // Toolbar1_ButtonClick.
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &EnregisPrelev::Toolbar1_ButtonClick);
    PremiersControles({List1});
    BoutonRetour(Toolbar1, 3);
    connect(List1, &ui::ListBox::Click, this, &EnregisPrelev::List1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &EnregisPrelev::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &EnregisPrelev::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &EnregisPrelev::text3_KeyPress);
    connect(Text4, &ui::EntryBox::Enter, this, &EnregisPrelev::text4_KeyPress);
}

// The frame's caption stays as the list left it.
void EnregisPrelev::Form_Load() {
    ChargeEcran(QString());
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    Label7->setText(T(kTitreEcran));
    for (int i = 0; i < 3; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    show();
    Travail_Load();
}

// Resets the screen to the category step: it hides the save and restart buttons, the boxes, the
// summaries and even the title Label7, and clears the step captions. Form_Load, "Reprendre" and a
// save refused by a check all come back here.
void EnregisPrelev::Travail_Load() {
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Toolbar1->setButtonVisible(3, true);
    for (auto* t : {Text1, Text2, Text3, Text4}) t->hide();
    for (auto* l : Label2) {
        l->clear();
        l->hide();
    }
    for (auto* l : {Label5, Label6, Label7, Label8, Label9}) l->hide();

    // The balance of the month in progress: Reste of record 1, 0 for a month
    // table that holds no record.
    m.NomMois(m.NumMois);
    try {
        const EnTeteMois entete = LitEnTete(m.OuvreTable(db::Selection{m.NomDuMois, {}}));
        m.ResteCompte = entete.enregistrements == 0 ? "0" : entete.Reste;
        m.FermeTable();
    } catch (const db::Error& e) {
        // On a read error the message is shown and ResteCompte keeps whatever value it held
        // before.
        ErreurBase(e, kErreurLecture);
    }
    Label3->setText(T(kCompte) + Q(m.NumCompteActif));

    m.ChargeRubriques();
    List1->clear();
    // Rows are added in the order of ListeRubriques, so a list index is also an index into
    // ListeRubriques.
    for (int i = 0; i < static_cast<int>(m.NbRubriques); ++i)
        List1->addItem(Q(m.ListeRubriques[static_cast<std::size_t>(i)]));
    Label4->setText(Q(FormatPattern(MontantVue(m.ResteCompte), kMotif)));

    for (auto* l : Label2) l->show();
    Label10->setText(T(kChoix));
    Label10->show();
    List1->show();
}

void EnregisPrelev::List1_Click() {
    const int position = List1->ListIndex();
    // A negative index means no row is selected; the click does nothing.
    if (position < 0) return;
    // A direct debit is never stored without a category: the list stays.
    if (!RubriqueChoisissable(m.ListeRubriques, position)) {
        MsgBox(T(kSansNom), ui::vbExclamation);
        return;
    }
    // The position is written before the list is hidden, so a failed write leaves the list in
    // place for a new choice.
    if (!EcrireRubriquePrelevement(m.Fichier(kLire), position)) {
        MsgBox(T(kFichier), ui::vbExclamation);
        return;
    }
    List1->hide();
    for (auto* l : {Label5, Label6, Label7, Label8, Label9}) l->show();
    // Label7 comes back here, and Label10 now names the chosen category instead of asking for one.
    Label10->setText(T(kChoisie) + List1->List(position));
    Label2[0]->setText(T(kLibelleOuFin));
    EtapeSuivante(nullptr, Text1);
}

void EnregisPrelev::text1_KeyPress() {
    // The label is upper-cased first, so "fin", "Fin" and "FIN" all leave for VoirPrelev without
    // saving.
    const std::string libelle = Majuscules(S(Text1->text()));
    if (libelle == "FIN") {
        OuvreEcran("VoirPrelev");
        return;
    }
    Label2[0]->setText(T(kLibelle));
    Label5->setText(Q(libelle));
    Label2[1]->setText(T(kMontant));
    EtapeSuivante(Text1, Text2);
}

// The box is read again on each call, so the amount saved is what Text2 holds at the save, not a
// copy taken at its step.
Montant EnregisPrelev::Mensuel() const { return LitMontantTape(S(Text2->text())).montant; }

// An amount that is no number, or past the limit of an amount once rounded
// (MontantSaisi), is typed again. An empty box is an amount of 0.
void EnregisPrelev::Text2_KeyPress() {
    const MontantTape lu = MontantSaisi(Text2);
    if (!lu.lu() && lu.etat != MontantTape::Etat::Vide) return;
    Label6->setText(Q(FormatPattern(lu.montant, kMotif)));
    Label2[2]->setText(T(kNombreMois));
    Label2[1]->setText(T(kMontant));
    EtapeSuivante(Text2, Text3);
}

void EnregisPrelev::text3_KeyPress() {
    // FaitEcheance gives nothing for a monthly amount and number of months it refuses; the months
    // box is then selected and focused for typing again.
    const auto echeance = FaitEcheance(Mensuel(), NombreVirgule(S(Text3->text())), false);
    if (!echeance) {
        RefusMontant();
        Text3->selectAll();
        Text3->setFocus();
        return;
    }
    Label2[2]->setText(T(kReste));
    // Label8 shows the total of the schedule under the caption "Reste à Regler".
    Label8->setText(Q(FormatPattern(echeance->total, kMotif)));
    Label2[3]->setText(T(kDate));
    // The date box is prefilled with today's date, so Enter alone accepts it.
    Text4->setText(Q(m.DateDuJour()));
    EtapeSuivante(Text3, Text4);
}

void EnregisPrelev::text4_KeyPress() {
    Label2[3]->setText(T(kDateSaisie));
    // The date is shown and later saved exactly as typed; no check is made here.
    Label9->setText(Text4->text());
    Text4->hide();
    // The save and restart buttons appear only now, so a save is possible only after all four
    // steps.
    Toolbar1->setButtonVisible(1, true);
    Toolbar1->setButtonVisible(2, true);
    AttendConfirmation(Toolbar1, 1);
}

// The save: the direct debit into the first free record of the month in
// progress, or a new last record, in one transaction; then the list.
void EnregisPrelev::Command18_Click() {
    const std::optional<double> lue = LireRubriquePrelevement(m.Fichier(kLire));
    const double position = lue.value_or(0);
    // The position must be a whole number in [0, NbRubriques): with 10 categories, 2.5, -1 and 10
    // all send the screen back to the category step.
    if (!lue || position < 0 || position >= m.NbRubriques || position != static_cast<int>(position)) {
        MsgBox(T(kFichier), ui::vbExclamation);
        Travail_Load();
        return;
    }
    LigneMois ligne;
    ligne.Rubriques = m.ListeRubriques[static_cast<std::size_t>(position)];
    // The category name is checked again at the save, against the list loaded now.
    if (!NomRubriqueAcceptable(ligne.Rubriques)) {
        MsgBox(T(kSansNom), ui::vbExclamation);
        Travail_Load();
        return;
    }
    ligne.Libelle = Majuscules(S(Text1->text()));
    // The record takes the fixed cheque number and line kind of a direct debit. The monthly amount
    // and the months go to EnregistreEcheance as separate arguments.
    ligne.NumCheque = kNumeroPrelevement;
    ligne.Date = S(Text4->text());
    ligne.Poste = kPostePrelevement;

    try {
        EcrituresCompte(m.BaseOuverte())
            .EnregistreEcheance(NomTableMois(m.NumMois, m.Francais()), ligne, Mensuel(), NombreVirgule(S(Text3->text())),
                                false);
    } catch (const MontantTropGrand&) {
        // The two amount refusals send the screen back to the category step. A database error
        // returns without touching the screen, so the typed values and the buttons remain.
        RefusMontant();
        Travail_Load();
        return;
    } catch (const MontantHorsLimite&) {
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
        Travail_Load();
        return;
    } catch (const db::Error& e) {
        ErreurBase(e, kErreurBase);
        return;
    }
    OuvreEcran("VoirPrelev");
}

void EnregisPrelev::Command19_Click() { Travail_Load(); }

void EnregisPrelev::Quitte_Click() { OuvreEcran("VoirPrelev"); }

// Indexes other than 1 to 3 are ignored.
void EnregisPrelev::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command18_Click(); break;
        case 2: Command19_Click(); break;
        case 3: Quitte_Click(); break;
        default: break;
    }
}

QUENZA_SCREEN(EnregisPrelev)

}  // namespace plans
