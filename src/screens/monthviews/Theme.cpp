/*
 * Searches the month that "Encour" selects for rows whose number, date, title or amount contains a
 * typed text, and lists each match under its category with the total of their amounts. Buttons 1
 * to 4 pick the criterion and open its entry box. Enter in that box writes the uppercased text and
 * the criterion code to "Lire.ruv", and Travail_Load reads both back before searching. Button 5
 * (SUITE) appears only once results are shown and returns to the choice of criterion; button 6
 * (QUITTER) leaves for the month screen.
 */
#include "screens/monthviews/Theme.h"

#include "core/Montant.h"
#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/VueMois.h"

using namespace quenza;

namespace monthviews {

namespace {

using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kTitre{"Voir Theme", "To see Theme"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kTheme{"Thème de Recherche", "Theme of Research"};
// The button order fixes the mapping in Toolbar1_ButtonClick: buttons 1 to 4 are the criteria in
// the order of kTitres and kExemples, 5 is SUITE and 6 is QUITTER.
const Texte kBoutons[6] = {{"PAR NUMERO", "BY NUMBER"},     {"PAR DATE", "BY DATE"}, {"PAR INTITULE", "BY TITLED"},
                           {"PAR MONTANT", "BY AMOUNT"},    {"SUITE", "FOLLOWING"}, {"QUITTER", "To LEAVE"}};
const Texte kTitres[4] = {{"Par Numero de Paiement", "By Number of Payment"},
                          {"Par Date", "By Date"},
                          {"Par Intitulé", "By Titled"},
                          {"Par Montant", "By Amount"}};
const Texte kExemples[4] = {
    {"Carte ou 000 00 000", "Map or 000 00 000"}, {"JJ/MM/AAAA ou 00", "MM/DD/YYYY or 00"}, {"MOI", "ME"}, {"524.14", "524.14"}};
const Texte kCompte{"COMPTE  ", "ACCOUNT  "};
const Texte kEntetes[4] = {
    {"INTITULE", "TITLED"}, {"NUMERO PAIEMENT", "NUMBER PAYMENT"}, {"DATE", "DATE"}, {"MONTANT", "GOING UP"}};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kTotal{"  Total Des Dépenses", "  Total Of Expenses"};
const Texte kArchive{"Le fichier de l'année archivée ne peut pas être ouvert.",
                     "The file of the archived year cannot be opened."};
const char* const kMotif = "### ### ### ##0.00 €";

// The field of a loaded row that criterion code searches ("" for an unknown code).
const std::string& ChampDeLigne(const Module1& m, const std::string& code, std::size_t i) {
    // The empty string returned for an unknown code makes Travail_Load pass every row to
    // LigneVide.
    static const std::string aucun;
    // Codes "1" to "4" are the k+1 that TextK_KeyPress writes, so they follow the button order.
    if (code == "1") return m.Lignes[i].NumCheque;
    if (code == "2") return m.Lignes[i].Date;
    if (code == "3") return m.Lignes[i].Libelle;
    if (code == "4") return m.Lignes[i].Prix;
    return aucun;
}

}  // namespace

Theme::Theme(ui::App& app) : Screen(app, "Theme") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    for (int i = 0; i < 6; ++i) Toolbar1->addButton(kBoutons[i].fr, kBoutons[i].fr);
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 2000, 1500, 8000, 400, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = addLabel("Label3", 2000, 2000, 8000, 300, 10);
    Label3->setAlignment(Qt::AlignCenter);
    Label8 = addLabel("Label8", 300, 1950, 6000, 300, 10, true);
    // The four boxes share one place; Critere shows only the box of the chosen criterion.
    for (int k = 0; k < 4; ++k) {
        const std::string nom = "Text" + std::to_string(k + 1);
        Text[static_cast<std::size_t>(k)] = place(new ui::EntryBox, nom.c_str(), 4000, 2500, 4000, 360, 10);
    }
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 100, 2350, 11750, 6300, 9);
    MSFlexGrid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &Theme::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 6);
    for (int k = 0; k < 4; ++k)
        connect(Text[static_cast<std::size_t>(k)], &ui::EntryBox::Enter, this, [this, k] { TextK_KeyPress(k); });
}

void Theme::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4950, 3000, 2200, 1280}}});
    Lire();
}

// The choice step.
void Theme::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 6; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    Label2->setText(T(kTheme));
    // The choice step offers the four criteria and QUITTER; SUITE stays hidden until a search has
    // run.
    Toolbar1->setButtonVisible(5, false);
    for (int i : {1, 2, 3, 4, 6}) Toolbar1->setButtonVisible(i, true);
    Label3->hide();
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    show();
    // Clearing the boxes drops the previous search's text, so every new entry starts from empty or
    // from Critere's preset.
    for (auto* t : Text) {
        t->hide();
        t->clear();
    }
    Label8->hide();
}

// Criterion k (0 to 3): its title, example, preset and box.
void Theme::Critere(int k) {
    const auto i = static_cast<std::size_t>(k);
    // Buttons 1 to 4 are hidden while a box is open, so only QUITTER stays usable and a second
    // criterion cannot be picked over the first.
    for (int b = 1; b <= 4; ++b) Toolbar1->setButtonVisible(b, false);
    Label3->setText(T(kExemples[i]));
    Label3->show();
    Label2->setText(T(kTitres[i]));
    // The date criterion starts from today's date and the amount criterion from "0"; the number
    // and title criteria start empty.
    if (k == 1) Text[i]->setText(QString::fromStdString(m.DateDuJour()));
    if (k == 3) Text[i]->setText("0");
    EtapeSuivante(nullptr, Text[i]);
}

void Theme::TextK_KeyPress(int k) {
    auto* boite = Text[static_cast<std::size_t>(k)];
    boite->hide();
    // The text is stored uppercased with code k+1; when the write fails, the box stays hidden and
    // no search runs.
    if (!EcrireCritereRecherche(m.Fichier("Lire.ruv"),
                                {Majuscules(boite->text().toStdString()), std::to_string(k + 1)})) {
        MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    Travail_Load();
}

// The search: non-matching rows blanked in the loaded month, the others listed
// under their category, then the total.
void Theme::Travail_Load() {
    Label8->show();
    Label3->hide();
    const CritereRecherche critere = LireCritereRecherche(m.Fichier("Lire.ruv"));
    // The text is trimmed after reading, so spaces around it take no part in the match.
    const std::string texte = Trim(critere.texte);

    auto* g = MSFlexGrid1;
    g->clearCells();
    g->setRows(2);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);

    // When the archived year's file cannot be opened, the screen leaves for the month screen
    // before listing anything.
    if (!ChoisitMoisAffiche(m)) {
        MsgBox(T(kArchive), ui::vbExclamation);
        RetourMois();
        return;
    }
    m.LireMois(m.NomDuMois);
    Total total;
    const auto n = static_cast<std::size_t>(m.NbEnreg);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& champ = ChampDeLigne(m, critere.code, i);
        // A row is kept only when its field contains the text as a case-sensitive substring: "MOI"
        // keeps a stored title "LOYER MOIS" but not "loyer mois". An empty text keeps every row
        // whose field is not empty.
        if (champ.empty() || champ.find(texte) == std::string::npos) m.LigneVide(static_cast<int>(i));
    }

    // Row 1 stays empty and row 2 holds the month; the first result starts at row 3.
    g->setRows(3);
    g->setTextMatrix(2, 1, T(kMoisDe) + Q(Majuscules(m.NomDuMois)), ui::FlexGrid::Centre);
    Label8->setText(T(kCompte) + Q(m.NumCompteActif));
    for (std::size_t i = 0; i < n; ++i) {
        // Rows whose trimmed title is "0" are not listed.
        if (Trim(m.Lignes[i].Libelle) == "0") continue;
        const std::optional<Montant> montant = MontantPremier(m.Lignes[i].Prix);
        // Each result takes two grid rows, its category centred and then its details; one match
        // fills rows 3 and 4.
        g->setRows(g->rows() + 1);
        int ligne = g->rows() - 1;
        g->setTextMatrix(ligne, 0, Q(m.Lignes[i].Rubriques), ui::FlexGrid::Centre);
        g->setRows(g->rows() + 1);
        ++ligne;
        g->setTextMatrix(ligne, 0, "  " + Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
        g->setTextMatrix(ligne, 1, Q(m.Lignes[i].NumCheque), ui::FlexGrid::Right);
        g->setTextMatrix(ligne, 2, Q(m.Lignes[i].Date), ui::FlexGrid::Right);
        g->setTextMatrix(ligne, 3, Q(FormatPattern(montant, kMotif)), ui::FlexGrid::Right);
        total.Ajoute(montant);
    }
    // Two more rows leave an empty one before the total, so with one match the total lands in row
    // 6.
    g->setRows(g->rows() + 2);
    g->setTextMatrix(g->rows() - 1, 0, T(kTotal), ui::FlexGrid::Left);
    g->setTextMatrix(g->rows() - 1, 3, Q(FormatPattern(total.Valeur(), kMotif)), ui::FlexGrid::Right);
    g->show();
    // SUITE appears only now, while buttons 1 to 4 stay hidden from Critere.
    Toolbar1->setButtonVisible(5, true);
}

void Theme::Suite_Click() { Lire(); }

void Theme::Command5_Click() { RetourMois(); }

void Theme::Toolbar1_ButtonClick(int index) {
    // Buttons 1 to 4 open criteria 0 to 3.
    if (index >= 1 && index <= 4) Critere(index - 1);
    else if (index == 5) Suite_Click();
    else if (index == 6) Command5_Click();
}

// Goes back to the month in progress or to the consulted month, as the "Encour" file says.
void Theme::RetourMois() {
    OuvreEcran(RetourVersMoisEnCours(m.Fichier("Encour")) ? "MoisEnCours" : "MoisConsulter");
}

QUENZA_SCREEN(Theme)

}  // namespace monthviews
