/*
 * Runs the forecast hub in one window: Lire sets the main state, the first button opens a
 * sub-menu, and the sub-menu either creates a forecast or lists the month's forecasts. Both the
 * create and list choices pass through a mode word written to "Ecrire.ruv" and read back, so
 * Compte1_Load decides from what the file holds. Creation goes through List1, then Text1 to Text4
 * in order, with the chosen category carried through "Lire.ruv" to Travail_Load, which rereads the
 * boxes and saves. The list view reads the month into the shared m and fills the grid from its
 * rows.
 */
#include "screens/plans/Prevision.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/HandOff.h"
#include "core/TableMois.h"
#include "core/Echeance.h"
#include "core/Ecritures.h"
#include "desktop/ui/Pictures.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Prevision / Prelevement", "Forecasting / Taking"};
const Texte kTitreMenu{"Prevision", "Prevision"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
// The order of these seven captions is the toolbar's numbering from 1, used by Lire,
// Command1_Click, Char_Load and Toolbar1_ButtonClick: 1 sub-menu, 2 direct debits, 3 create, 4
// list, 5 modify, 6 quit, 7 back to the main state.
const Texte kBoutons[7] = {{"PREVISION", "FORECASTING"},
                           {"PRELEVEMENT", "TAKING"},
                           {"CREER PREVISION", "To CREATE FORECASTING"},
                           {"VOIR PREVISION", "To SEE FORECASTING"},
                           {"MODIF PREVISION", "MODIFI. FORECASTING"},
                           {"QUITTER", "To LEAVE"},
                           {"RETOUR", "RETURN"}};
const Texte kCompte{"Compte ", "Account "};
const Texte kEntetes[4] = {
    {"INTITULE", "TITLED"}, {"RUBRIQUE", "CATEGORY"}, {"MONTANT", "GOING UP"}, {"MOIS RESTANTS", "REMAINING MONTHS"}};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kPrevision{"  PREVISION", "  FORECASTING"};
const Texte kTotal{"  Total Des Prévisions", "  Total Of Forecastings"};
const Texte kRubrique{"RUBRIQUE", "CATEGORY"};
const Texte kInviteLibelle{"Libelle", "Drawn"};
const Texte kEchoLibelle{"Libelle   ", "Drawn   "};
const Texte kInviteMontant{"MONTANT DU REGLEMENT", "BRINGING UP THE REGULATION"};
const Texte kEchoMontant{"Montant  ", "Going up  "};
const Texte kInviteMois{"NOMBRE DE MOIS", "NUMBER OF MONTH"};
const Texte kEchoReste{"Reste à Regler ", "Remain to Adjust "};
// The prompt gives the day first in French and the month first in English.
const Texte kInviteDate{"DATE (JJ/MM/AAAA)", "DATE (MM/DD/YYYY)"};
const Texte kSansNom{"Une rubrique vide ou nommée \"0\" ne peut pas être choisie : choisissez une autre rubrique.",
                    "A category that is empty or named \"0\" cannot be chosen: choose another category."};
const Texte kFichier{"Un fichier d'échange n'a pas pu être écrit ou lu : rien n'a été enregistré.",
                     "A hand-off file could not be written or read: nothing was recorded."};
const Texte kSansRubrique{"Aucune rubrique n'existe : créez d'abord une rubrique depuis le menu (Changer Rubrique).",
                          "No category exists: first create one from the menu (To change Category)."};
const Texte kErreurBase{"La prévision n'a pas pu être enregistrée, rien n'a été modifié dans le compte : erreur ",
                        "The forecasting could not be recorded, nothing was changed in the account: error "};

const char* const kLire = "Lire.ruv";
const char* const kEcrire = "Ecrire.ruv";
const char* const kMotif = "### ### ### ##0.00";
const char* const kMotifEuro = "### ### ### ##0.00 €";


}  // namespace

Prevision::Prevision(ui::App& app) : Screen(app, "Prevision") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    // Each button is added with its French caption, and Lire sets every caption in the language in
    // use each time it runs.
    for (const auto& b : kBoutons) Toolbar1->addButton(QString::fromUtf8(b.fr), QString::fromUtf8(b.fr));
    Label1 = addLabel("Label1", 3000, 1050, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Image1 = place(new ui::ImageReduite, "Image1", 5100, 5500, 1800, 1800);
    Image1->setPixmap(ui::Pictures::logo(120));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(true);  // follows the screen's scale
    Label2 = addLabel("Label2", 600, 1800, 5400, 400, 11, true);
    Label4 = addLabel("Label4", 6000, 1800, 5400, 400, 11, true);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = addLabel("Label3", 1200, 2400, 9600, 450, 13, true);
    Label3->setAlignment(Qt::AlignCenter);
    Label5 = addLabel("Label5", 1800, 3000, 8400, 400, 11);
    Label6 = addLabel("Label6", 1800, 3500, 8400, 400, 11);
    Label7 = addLabel("Label7", 1800, 4000, 8400, 400, 11);
    // The four boxes share one place and size, and the creation steps move from one box to the
    // next.
    ui::EntryBox** boites[4] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        const std::string nom = "Text" + std::to_string(i + 1);
        *boites[i] = place(new ui::EntryBox, nom.c_str(), 3600, 4700, 4800, 420, 11);
    }
    // List1 covers the grid's area; the create mode shows it while the grid stays hidden.
    List1 = place(new ui::ListBox, "List1", 3600, 2400, 4800, 5800, 10);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 300, 2400, 11450, 6300, 7.5);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &Prevision::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 6);
    // Where the work goes on: the category list of the create mode, else the
    // first button of the main state, the sub-menu or the list view.
    PremiersControles({List1, Toolbar1->button(1), Toolbar1->button(3), Toolbar1->button(5)});
    connect(List1, &ui::ListBox::Click, this, &Prevision::List1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &Prevision::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &Prevision::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &Prevision::text3_KeyPress);
    connect(Text4, &ui::EntryBox::Enter, this, &Prevision::text4_KeyPress);
}

void Prevision::Form_Load() {
    MSFlexGrid1->setCols(4);
    // Sets the four column widths, then puts up the main state.
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4200, 2800, 2240, 2000}}});
    Lire();
}

// The main state: buttons 1, 2 and 6; the boxes hidden with their texts kept.
void Prevision::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 7; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    Toolbar1->show();
    // In the main state only PREVISION, PRELEVEMENT and QUITTER are visible; Command1_Click shows
    // exactly the other buttons.
    for (int k = 1; k <= 7; ++k) Toolbar1->setButtonVisible(k, k == 1 || k == 2 || k == 6);
    for (auto* t : {Text1, Text2, Text3, Text4}) t->hide();
    for (auto* l : {Label2, Label3, Label4, Label5, Label6, Label7}) l->hide();
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    QFont police = MSFlexGrid1->font();
    police.setBold(true);
    police.setItalic(false);
    MSFlexGrid1->setFont(police);
    show();
    List1->hide();
}

void Prevision::Command1_Click() {
    setWindowTitle(T(kTitreMenu));
    // Shows the exact complement of the main state: buttons 3, 4, 5 and 7 (create, list, modify,
    // back).
    for (int k = 1; k <= 7; ++k) Toolbar1->setButtonVisible(k, !(k == 1 || k == 2 || k == 6));
}

void Prevision::Command20_Click() {
    // The toolbar is hidden at once because the create mode works without it; if the write fails,
    // Lire brings it back.
    Toolbar1->hide();
    EcritMode("ECRIRE");
}

void Prevision::Command21_Click() { EcritMode("VOIR"); }

void Prevision::EcritMode(const char* mot) {
    // On a failed write, the message is shown and Lire runs through the callback, so the screen
    // never goes on with a mode word that was not written.
    if (!EcrireModePrevision(m.Fichier(kEcrire), mot)) {
        EchecEcriture(T(kFichier), ui::vbExclamation, [this] { Lire(); });
        return;
    }
    Compte1_Load();
}

void Prevision::Compte1_Load() {
    // Any word read back other than "ECRIRE", whether "VOIR" or anything else the file returns,
    // leads to the list view.
    if (LireModePrevision(m.Fichier(kEcrire)) != "ECRIRE") {
        Char_Load();
        return;
    }
    // The create mode: the category list, no toolbar. With no category to
    // choose, a message and the main state.
    Toolbar1->hide();
    // A position in List1 is later used as an index into m.ListeRubriques, both when it is checked
    // here and at the save.
    RemplitRubriques(List1, Casse::Majuscules);
    if (List1->count() == 0) {
        MsgBox(T(kSansRubrique), ui::vbExclamation);
        Lire();
        return;
    }
    List1->show();
}

void Prevision::Command2_Click() { OuvreEcran("VoirPrelev"); }

void Prevision::Command4_Click() { OuvreEcran("ModifPrevi"); }

void Prevision::Quitter_Click() { OuvreEcran("MoisEnCours"); }

// The month's forecasts, each followed by an empty row, then the total of
// their monthly amounts.
void Prevision::Char_Load() {
    Toolbar1->show();
    // Only button 5 (modify) is set here; buttons 6 and 7 keep what the sub-menu set, so modify
    // and back are the buttons that remain.
    for (int k = 1; k <= 4; ++k) Toolbar1->setButtonVisible(k, false);
    Toolbar1->setButtonVisible(5, true);
    Label3->clear();
    for (auto* l : {Label2, Label3, Label4}) l->show();
    // Reads the month in progress into m; Label4 then shows its balance, ResteCompte.
    m.NomMois(m.NumMois);
    m.LireMois(m.NomDuMois);
    Label4->setText(Q(FormatMontant(MontantVue(m.ResteCompte))));

    auto* g = MSFlexGrid1;
    g->clearCells();
    // Row 0 holds the headers and row 1 the month's name; setRows(3) adds an empty row 2, the slot
    // the first forecast fills.
    g->setRows(2);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    Label2->setText(T(kCompte) + Q(m.NumCompteActif));
    g->setTextMatrix(1, 0, T(kMoisDe) + Q(Majuscules(m.NomDuMois)), ui::FlexGrid::Centre);
    g->setRows(3);

    Total total;
    const auto n = static_cast<std::size_t>(m.NbEnreg);
    // Stops at NbEnreg or at the number of rows actually read, whichever is smaller, and lists
    // only rows whose Poste is of the forecast kind.
    for (std::size_t i = 0; i < n && i < m.Lignes.size(); ++i) {
        if (GenreDuPoste(m.Lignes[i].Poste) != GenreLigne::Prevision) continue;
        // The last row is always the empty slot to fill: with 3 rows, the forecast goes in row 2,
        // the grid grows to 5 rows, row 3 stays empty and row 4 becomes the next slot.
        const int ligne = g->rows() - 1;
        g->setRows(ligne + 2);
        g->setTextMatrix(ligne, 0, "  " + Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
        // Prix holds a pair: the first amount is the monthly one and the second is what remains,
        // from which the months left are derived.
        const std::optional<Montant> mensuel = MontantPremier(m.Lignes[i].Prix);
        total.Ajoute(mensuel);
        g->setTextMatrix(ligne, 1, T(kPrevision), ui::FlexGrid::Left);
        g->setTextMatrix(ligne, 2, Q(FormatPattern(mensuel, kMotifEuro)), ui::FlexGrid::Right);
        const std::optional<Montant> reste = MontantSecond(m.Lignes[i].Prix);
        // The months column stays empty unless both amounts of the pair can be read.
        g->setTextMatrix(ligne, 3, Q(mensuel && reste ? NombreDeMois(*reste, *mensuel) : std::string()),
                         ui::FlexGrid::Right);
        g->setRows(ligne + 3);  // the empty row after it
    }
    // Adds two more rows and puts the total in the last one: with no forecast, rows 2 and 3 are
    // empty and the total sits in row 4.
    g->setRows(g->rows() + 2);
    const int derniere = g->rows() - 1;
    g->setTextMatrix(derniere, 0, T(kTotal), ui::FlexGrid::Left);
    g->setTextMatrix(derniere, 2, Q(FormatPattern(total.Valeur(), kMotifEuro)), ui::FlexGrid::Right);
    g->show();
}

void Prevision::List1_Click() {
    const int position = List1->ListIndex();
    // A ListIndex below 0 means no item is selected, so nothing happens.
    if (position < 0) return;
    // A forecast is never stored without a category: the list stays.
    if (!RubriqueChoisissable(m.ListeRubriques, position)) {
        MsgBox(T(kSansNom), ui::vbExclamation);
        return;
    }
    List1->hide();
    // The category's text and position go to "Lire.ruv", where Travail_Load takes them back at the
    // save; if the write fails, the main state returns after the message.
    if (!EcrireChoixRubrique(m.Fichier(kLire), {S(List1->List(position)), static_cast<double>(position)})) {
        EchecEcriture(T(kFichier), ui::vbExclamation, [this] { Lire(); });
        return;
    }
    Label2->setText(T(kRubrique));
    Label4->setText(List1->List(position));
    Label2->show();
    Label4->show();
    Label3->setText(T(kInviteLibelle));
    Label3->show();
    EtapeSuivante(nullptr, Text1);
}

// An empty box (or one of blanks only) abandons the forecast: the main state.
void Prevision::text1_KeyPress() {
    const std::string libelle = Majuscules(Trim(S(Text1->text())));
    if (libelle.empty()) {
        Lire();
        return;
    }
    Label5->setText(T(kEchoLibelle) + Q(libelle));
    Label5->show();
    Label3->setText(T(kInviteMontant));
    EtapeSuivante(Text1, Text2);
}

// Read again from Text2 at each call, so text3_KeyPress and Travail_Load both use what the box
// holds at that moment.
Montant Prevision::Mensuel() const { return LitMontantTape(S(Text2->text())).montant; }

void Prevision::Text2_KeyPress() {
    // A blank box abandons the forecast, as in text1_KeyPress.
    const std::string texte = Trim(S(Text2->text()));
    if (texte.empty()) {
        Lire();
        return;
    }
    // No number, or past the limit of an amount: typed again.
    const MontantTape lu = MontantSaisi(Text2);
    if (!lu.lu()) return;
    Label6->setText(T(kEchoMontant) + Q(FormatMontant(lu.montant)));
    Label6->show();
    Label3->setText(T(kInviteMois));
    EtapeSuivante(Text2, Text3);
}

void Prevision::text3_KeyPress() {
    const std::string texte = Trim(S(Text3->text()));
    if (texte.empty()) {
        Lire();
        return;
    }
    // Checks the same monthly amount, number of months and last argument that Travail_Load later
    // passes to EnregistreEcheance, so a refused pair is typed again before the date.
    const auto echeance = FaitEcheance(Mensuel(), NombreVirgule(texte), true);
    if (!echeance) {
        // A refusal keeps the step: the months are selected and the box gets the focus for
        // retyping.
        RefusMontant();
        Text3->selectAll();
        Text3->setFocus();
        return;
    }
    // The echo shows the total the pair gives, under the remaining-to-pay caption.
    Label7->setText(T(kEchoReste) + Q(FormatMontant(echeance->total)));
    Label7->show();
    Label3->setText(T(kInviteDate));
    // Today's date is proposed in the date box and can be accepted with Enter.
    Text4->setText(Q(m.DateDuJour()));
    EtapeSuivante(Text3, Text4);
}

void Prevision::text4_KeyPress() {
    if (Trim(S(Text4->text())).empty()) {
        Lire();
        return;
    }
    // Any date that is not blank goes straight to the save; its form is not checked, and it is
    // stored trimmed.
    Text4->hide();
    Label3->hide();
    Travail_Load();
}

// The save: the forecast into the first free record of the month in progress,
// or a new last record, in one transaction; then the main state.
void Prevision::Travail_Load() {
    Image1->hide();
    // The category comes back from "Lire.ruv", not from List1: its position must be a whole number
    // from 0 up to m.NbRubriques excluded, so 2.5 or -1 gives the file message and the main state.
    const ChoixRubrique choix = LireChoixRubrique(m.Fichier(kLire));
    const double k = choix.position;
    if (k < 0 || k >= m.NbRubriques || k != static_cast<int>(k)) {
        MsgBox(T(kFichier), ui::vbExclamation);
        Lire();
        return;
    }
    LigneMois ligne;
    ligne.Rubriques = m.ListeRubriques[static_cast<std::size_t>(k)];
    // The name is checked again at the save, this time as taken from m.ListeRubriques at that
    // position.
    if (!NomRubriqueAcceptable(ligne.Rubriques)) {
        MsgBox(T(kSansNom), ui::vbExclamation);
        Lire();
        return;
    }
    // The label and date are reread from their boxes, trimmed, with the label in capitals as
    // echoed at its step.
    ligne.Libelle = Majuscules(Trim(S(Text1->text())));
    ligne.NumCheque = kNumeroPrevision;
    ligne.Date = Trim(S(Text4->text()));
    ligne.Poste = kPostePrevision;

    try {
        // The table is the month in progress, named in the language in use; the amount and months
        // are read again from Text2 and Text3.
        EcrituresCompte(m.BaseOuverte())
            .EnregistreEcheance(NomTableMois(m.NumMois, m.Francais()), ligne, Mensuel(),
                                NombreVirgule(Trim(S(Text3->text()))), true);
    } catch (const MontantTropGrand&) {
        RefusMontant();
    } catch (const MontantHorsLimite&) {
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
    } catch (const db::Error& e) {
        ErreurBase(e, kErreurBase);
    }
    // Reached after a success or after any caught failure.
    Lire();
}

void Prevision::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1_Click(); break;
        case 2: Command2_Click(); break;
        case 3: Command20_Click(); break;
        case 4: Command21_Click(); break;
        case 5: Command4_Click(); break;
        case 6: Quitter_Click(); break;
        // RETOUR (7) leaves the sub-menu or the list view for the main state.
        case 7: Lire(); break;
        default: break;
    }
}

QUENZA_SCREEN(Prevision)

}  // namespace plans
