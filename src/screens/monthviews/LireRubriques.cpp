/*
 * Lets the user pick a category from a list, then shows that category's rows in the month that
 * "Encour" selects, with their total. The choice passes through "Lire.ruv": List1_Click writes the
 * picked name and position, and Travail_Load reads them back, so the write must succeed before the
 * grid is filled. Toolbar button 1 (SUITE) returns to the list, and button 2 (QUITTER) leaves for
 * the month screen. Each step shows only the button it needs.
 */
#include "screens/monthviews/LireRubriques.h"

#include "core/Montant.h"
#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/VueMois.h"

using namespace quenza;

namespace monthviews {

namespace {

using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kTitre{"Voir Rubriques", "To see Categories"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[2] = {{"SUITE", "FOLLOWING"}, {"QUITTER", "To LEAVE"}};
const Texte kCompte{"Compte ", "Account "};
const Texte kMois{"Mois ", "Month "};
const Texte kRubrique{"  Rubrique ", "  Category "};
const Texte kEntetes[4] = {
    {"INTITULE", "TITLED"}, {"NUMERO PAIEMENT", "NUMBER PAYMENT"}, {"DATE", "DATE"}, {"MONTANT", "GOING UP"}};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kVide[3] = {{" PAS DE MOUVEMENT ", " NOT OF MOVEMENT "},
                        {" POUR CETTE ", " FOR THIS  "},
                        {" RUBRIQUE ", " CATEGORY "}};
const Texte kTotal{"  Total Des Dépenses", "  Total Of Expenses"};
const Texte kArchive{"Le fichier de l'année archivée ne peut pas être ouvert.",
                     "The file of the archived year cannot be opened."};
const char* const kMotif = "### ### ### ##0.00 €";

}  // namespace

LireRubriques::LireRubriques(ui::App& app) : Screen(app, "LireRubriques") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    Toolbar1->addButton("SUITE", "Suite");
    Toolbar1->addButton("QUITTER", "Quitter");
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label9 = addLabel("Label9", 300, 1500, 5000, 300, 10, true);
    Label8 = addLabel("Label8", 300, 1850, 11000, 300, 10, true);
    // List1 and the grid share the area below the labels; Lire and List1_Click keep only one of
    // them shown at a time.
    List1 = place(new ui::ListBox, "List1", 3500, 2300, 5000, 6000, 10);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 100, 2300, 11750, 6300, 9);
    MSFlexGrid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &LireRubriques::Toolbar1_ButtonClick);
    PremiersControles({List1, MSFlexGrid1});
    BoutonRetour(Toolbar1, 2);
    connect(List1, &ui::ListBox::Click, this, &LireRubriques::List1_Click);
}

void LireRubriques::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4950, 2400, 1800, 2200}}});
    Lire();
}

// The category step.
void LireRubriques::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 2; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    // The list step offers only QUITTER; SUITE appears once a category's rows are shown.
    Toolbar1->setButtonVisible(2, true);
    Toolbar1->setButtonVisible(1, false);
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    Label8->hide();
    Label9->hide();
    show();
    List1->show();
    RemplitRubriques(List1);
}

void LireRubriques::List1_Click() {
    const int position = List1->ListIndex();
    // A click that selects nothing gives a negative index and is ignored.
    if (position < 0) return;
    // The position is stored beside the name, and Travail_Load finds the category by this
    // position, not by the name.
    if (!EcrireChoixRubrique(m.Fichier("Lire.ruv"), {List1->List(position).toStdString(), static_cast<double>(position)})) {
        // When the file cannot be written, the list stays shown and no rows are read.
        MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    List1->hide();
    Travail_Load();
}

// The chosen category's rows of the month shown, then their total.
void LireRubriques::Travail_Load() {
    Toolbar1->setButtonVisible(1, true);
    Toolbar1->setButtonVisible(2, false);
    Label8->show();
    Label9->show();
    const ChoixRubrique choix = LireChoixRubrique(m.Fichier("Lire.ruv"));
    const double position = choix.position;
    std::string rubrique;
    // A position outside 0 to NbRubriques-1 leaves the name empty, so only rows whose trimmed
    // category is also empty then match.
    if (position >= 0 && position < m.NbRubriques)
        rubrique = m.ListeRubriques[static_cast<std::size_t>(position)];

    // When the archived year's file cannot be opened, the screen leaves for the month screen
    // instead of showing rows.
    if (!ChoisitMoisAffiche(m)) {
        MsgBox(T(kArchive), ui::vbExclamation);
        RetourMois();
        return;
    }
    m.LireMois(m.NomDuMois);
    Total total;

    const std::string mois = Majuscules(m.NomDuMois);
    Label9->setText(T(kCompte) + Q(m.NumCompteActif));
    Label8->setText(T(kMois) + Q(mois) + T(kRubrique) + Q(rubrique));

    auto* g = MSFlexGrid1;
    g->clearCells();
    // Rows 0 to 2 hold the headings, the month and the category; rows 3 and 4 stay empty, and the
    // first movement goes in row 5.
    g->setRows(4);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    g->setTextMatrix(1, 0, T(kMoisDe) + Q(mois), ui::FlexGrid::Centre);
    g->setTextMatrix(2, 1, Q(rubrique), ui::FlexGrid::Centre);
    g->setRows(6);
    int ligne = 5;
    const auto n = static_cast<std::size_t>(m.NbEnreg);
    // A month without records shows the three-part notice across columns 0 to 2 and no total.
    if (n == 0) {
        for (int c = 0; c < 3; ++c) g->setTextMatrix(ligne, c, T(kVide[c]), ui::FlexGrid::Right);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            // Rows of other categories and rows with a blank title are skipped; only the row's
            // category is trimmed before comparing.
            if (Trim(m.Lignes[i].Rubriques) != rubrique || Trim(m.Lignes[i].Libelle).empty()) continue;
            // The amount read from Prix is both shown with kMotif and added to the total, so the
            // total covers exactly the listed rows.
            const std::optional<Montant> montant = MontantPremier(m.Lignes[i].Prix);
            g->setTextMatrix(ligne, 0, "  " + Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
            g->setTextMatrix(ligne, 1, Q(m.Lignes[i].NumCheque), ui::FlexGrid::Right);
            g->setTextMatrix(ligne, 2, Q(m.Lignes[i].Date), ui::FlexGrid::Right);
            g->setTextMatrix(ligne, 3, Q(FormatPattern(montant, kMotif)), ui::FlexGrid::Right);
            total.Ajoute(montant);
            // The grid grows by one after each written row, so its last row is always the empty
            // one where the next match goes.
            g->setRows(g->rows() + 1);
            ++ligne;
        }
        // The total goes one row past that empty row; with one match, row 5 holds the movement,
        // row 6 stays empty and row 7 holds the total.
        g->setRows(g->rows() + 1);
        ligne = g->rows() - 1;
        g->setTextMatrix(ligne, 0, T(kTotal), ui::FlexGrid::Left);
        g->setTextMatrix(ligne, 3, Q(FormatPattern(total.Valeur(), kMotif)), ui::FlexGrid::Right);
    }
    g->show();
}

void LireRubriques::Toolbar1_ButtonClick(int index) {
    if (index == 1) Command1();
    else if (index == 2) Command2();
}

// SUITE starts again at the category list.
void LireRubriques::Command1() { Lire(); }

void LireRubriques::Command2() { RetourMois(); }

// Goes back to the month in progress or to the consulted month, as the "Encour" file says.
void LireRubriques::RetourMois() {
    OuvreEcran(RetourVersMoisEnCours(m.Fichier("Encour")) ? "MoisEnCours" : "MoisConsulter");
}

QUENZA_SCREEN(LireRubriques)

}  // namespace monthviews
