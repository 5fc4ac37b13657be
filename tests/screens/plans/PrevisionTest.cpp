/*
 * Drives the Prevision screen end to end: its main state and sub-menu buttons, the create mode,
 * the listing of forecasts and the roads to other screens. The create mode walks from a category
 * list through the label, monthly amount, month count and date, then stores a forecast in the
 * month table. Each test makes a harness in one language, builds December's table with december
 * and fillTable, opens the screen, and works it only with clicks, keys and typed entries. Results
 * are read back from the account file with harness::rows, so they check what was stored. The
 * create steps must follow the order in creer and saisit, since each entry goes to the box the
 * previous one brought up.
 */
#include <gtest/gtest.h>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/MonthTools.h"

using namespace harness;

namespace {

// Lists the indexes, 1 to 7, of the toolbar's visible buttons. The main state shows {1, 2, 6} and
// the sub-menu {3, 4, 5, 7}.
std::vector<int> boutonsVisibles(const harness::Harness& h) {
    std::vector<int> v;
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    for (int k = 1; k <= 7; ++k)
        if (bar->buttonVisible(k)) v.push_back(k);
    return v;
}

// From the main state to the category list of the create mode.
void creer(harness::Harness& h) {
    // Needs the main state: button 1 opens the sub-menu and button 3 the create mode. A save
    // returns to the main state, so calling this again starts a second forecast.
    h.clickToolbar(1);
    h.clickToolbar(3);
}

// Each typeEnter without a box name goes to the box now shown. The fourth entry, the date, is the
// one that stores the forecast.
void saisit(harness::Harness& h, int rubrique, const QString& libelle, const QString& montant, const QString& mois,
            const QString& date) {
    h.clickList(rubrique);
    h.typeEnter(libelle);
    h.typeEnter(montant);
    h.typeEnter(mois);
    h.typeEnter(date);
}

// A used record 1 carrying the balance.
const Record kPremier = payment("SANTE", "MEDECIN", "1", "25") + Record{{"Reste", "500"}};

}  // namespace

// Prix holds the amount rounded to cents, then blanks, then the total computed from the rounded
// amount. A positive amount gets a leading blank and 31 blanks after it; "-20" fills that place
// with its sign and has 30. Traced: 0,125 rounds to .13, × 4 = .52; 33,333 rounds to 33.33, × 3 =
// 99.99; 100 × 0,333 = 33.3.
TEST(Prevision, StoresTheForecastWithItsAmountsRoundedToCents) {
    struct Case {
        const char* montant;
        const char* mois;
        std::string prix;
        const char* echoMontant;
        const char* echoReste;
    } cases[] = {
        {"45,50", "12", " 45.5" + blancs(31) + "546", "Montant  45.50 €", "Reste à Regler 546.00 €"},
        {"100", "3", " 100" + blancs(31) + "300", "Montant  100.00 €", "Reste à Regler 300.00 €"},
        {"0,5", "4", " .5" + blancs(31) + "2", "Montant  0.50 €", "Reste à Regler 2.00 €"},
        {"-20", "2", "-20" + blancs(30) + "-40", "Montant  - 20.00 €", "Reste à Regler - 40.00 €"},
        {"12,5", "3", " 12.5" + blancs(31) + "37.5", "Montant  12.50 €", "Reste à Regler 37.50 €"},
        {"12.5", "2,5", " 12.5" + blancs(31) + "31.25", "Montant  12.50 €", "Reste à Regler 31.25 €"},
        // Halves away from zero; the total from the rounded monthly amount.
        {"0,125", "4", " .13" + blancs(31) + ".52", "Montant  0.13 €", "Reste à Regler 0.52 €"},
        {"100", "0,333", " 100" + blancs(31) + "33.3", "Montant  100.00 €", "Reste à Regler 33.30 €"},
        {"33,333", "3", " 33.33" + blancs(31) + "99.99", "Montant  33.33 €", "Reste à Regler 99.99 €"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.montant) + " x " + c.mois);
        // A new harness and account per case; the table holds only the used record 1.
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {kPremier});
        ASSERT_TRUE(h.open("Prevision"));
        creer(h);
        // List entry 4 is MAISON, as the echo in Label4 confirms.
        h.clickList(4);
        EXPECT_EQ(h.label("Label2"), "RUBRIQUE");
        EXPECT_EQ(h.label("Label4"), "MAISON");
        EXPECT_EQ(h.label("Label3"), "Libelle");
        // The label is trimmed and upper-cased, giving "LOYER" both in the echo and in the record.
        h.typeEnter("  Loyer ");
        EXPECT_EQ(h.label("Label5"), "Libelle   LOYER");
        EXPECT_EQ(h.label("Label3"), "MONTANT DU REGLEMENT");
        h.typeEnter(c.montant);
        EXPECT_EQ(h.label("Label6").simplified(), QString::fromUtf8(c.echoMontant).simplified());
        EXPECT_EQ(h.label("Label3"), "NOMBRE DE MOIS");
        h.typeEnter(c.mois);
        EXPECT_EQ(h.label("Label7").simplified(), QString::fromUtf8(c.echoReste).simplified());
        EXPECT_EQ(h.label("Label3"), "DATE (JJ/MM/AAAA)");
        // The date box proposes 14/12/2026 before anything is typed. The typed date's blanks are
        // dropped when it is stored.
        EXPECT_EQ(h.find<ui::EntryBox>("Text4")->text(), "14/12/2026");
        h.typeEnter(" 01/01/2027 ");
        EXPECT_TRUE(h.dialogs.shown.empty());
        // Saved: the main state again, the picture hidden.
        EXPECT_EQ(h.screenName(), "Prevision");
        EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
        EXPECT_FALSE(h.visible("Image1"));
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), 2u);
        // Record 1 is used, so it keeps its balance and the forecast becomes record 2.
        EXPECT_EQ(rows[0].at("Reste"), "500");
        // Every balance column of the new record is "0", next to Poste "R" and NumCheque
        // PREVISION.
        const std::map<std::string, std::string> attendu = {
            {"Depot", "0"},       {"Montant", "0"},       {"Reste", "0"},        {"MontPrecedent", "0"},
            {"Reserve", "0"},     {"Rubriques", "MAISON"}, {"Libelle", "LOYER"}, {"NumCheque", "PREVISION"},
            {"Prix", c.prix},     {"Date", "01/01/2027"}, {"Poste", "R"}};
        EXPECT_EQ(rows[1], attendu);
    }
}

TEST(Prevision, GoesIntoTheFirstFreeRecordOrANewOne) {
    const auto pris = payment("SANTE", "MEDECIN", "1", "25");
    const Record revenu = {{"Depot", "SALAIRE"}, {"Montant", "1500"}};
    // ligne is the index where the forecast must land, and enregistrements the record count
    // afterwards. A record with balance columns but no payment, such as the income row, is reused.
    // When no record is free, one is appended.
    struct Case {
        const char* nom;
        std::vector<Record> avant;
        std::size_t ligne;
        std::size_t enregistrements;
    } cases[] = {
        {"record 1 free", {Record{{"Reste", "80"}, {"MontPrecedent", "70"}, {"Reserve", "9"}} + revenu, pris}, 0, 2},
        {"only the last free", {pris, pris, revenu}, 2, 3},
        {"none free", {pris, pris}, 2, 3},
        // An empty month table is one free record: "0" in the header lane.
        {"empty table", {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", c.avant);
        ASSERT_TRUE(h.open("Prevision"));
        creer(h);
        saisit(h, 0, "ASSURANCE AUTO", "40", "10", "01/01/2027");
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), c.enregistrements);
        // fillTable stores the columns a Record leaves out as "0", so the expected record is
        // completed the same way before the compare.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == c.ligne) continue;
            auto avant = c.avant[i];
            for (const auto& col : quenza::ColonnesMois())
                if (!avant.count(col)) avant[col] = "0";
            EXPECT_EQ(rows[i], avant) << "record " << i + 1 << " untouched";
        }
        const auto& ecrit = rows[c.ligne];
        EXPECT_EQ(ecrit.at("Rubriques"), "ASSURANCES");
        EXPECT_EQ(ecrit.at("Libelle"), "ASSURANCE AUTO");
        // 40 × 10 = 400, from the typed amount and month count.
        EXPECT_EQ(ecrit.at("Prix"), " 40" + blancs(31) + "400");
        EXPECT_EQ(ecrit.at("Poste"), "R");
        // A reused record keeps its balance columns; an appended one has "0" in each.
        for (const char* col : {"Depot", "Montant", "Reste", "MontPrecedent", "Reserve"}) {
            const auto* avant = c.ligne < c.avant.size() ? &c.avant[c.ligne] : nullptr;
            const auto it = avant ? avant->find(col) : std::map<std::string, std::string>::const_iterator{};
            EXPECT_EQ(ecrit.at(col), avant && it != avant->end() ? it->second : "0") << col;
        }
    }
}

// An empty box, or one of blanks, at any step: the main state, nothing stored.
TEST(Prevision, AnEmptyBoxAbandonsTheForecast) {
    for (int etape = 0; etape < 4; ++etape) {
        for (const char* vide : {"", "   "}) {
            SCOPED_TRACE(std::to_string(etape) + " \"" + vide + "\"");
            harness::Harness h("Français");
            const std::string path = december(h);
            // The table holds a free record 2, so a save would have a place to go. Comparing with
            // avant shows that nothing was written.
            fillTable(path, "Decembre", {kPremier, {}});
            const auto avant = harness::rows(path, "Decembre");
            ASSERT_TRUE(h.open("Prevision"));
            creer(h);
            h.clickList(0);
            const QString valeurs[4] = {"EDF", "40", "10", "01/01/2027"};
            // etape is how many boxes get a value before the empty one: 0 leaves the label empty,
            // and 3 leaves the date empty.
            for (int i = 0; i < etape; ++i) h.typeEnter(valeurs[i]);
            h.erase();  // what the box proposes (the date) erased
            h.typeEnter(vide);
            EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
            // The main state's title, with the create mode's boxes and list hidden.
            EXPECT_EQ(h.screen()->windowTitle(), "Prevision / Prelevement");
            for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Label2", "Label3", "Label4", "Label5", "List1"})
                EXPECT_FALSE(h.visible(c)) << c;
            EXPECT_EQ(harness::rows(path, "Decembre"), avant);
        }
    }
}

TEST(Prevision, ASecondCreationShowsTheEarlierTexts) {
    harness::Harness h("Français");
    const std::string path = december(h);
    // Two free records, so both forecasts fit without an append.
    fillTable(path, "Decembre", {kPremier, {}, {}});
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    saisit(h, 0, "EDF", "40", "10", "05/05/2027");
    creer(h);
    // The category list holds 10 entries. Entry 0 gave ASSURANCES; entry 1 gives ENERGIE.
    EXPECT_EQ(h.find<ui::ListBox>("List1")->count(), 10);
    h.clickList(1);
    // Enter on the three boxes keeps the texts of the first forecast: EDF, 40 and 10.
    for (const char* boite : {"Text1", "Text2", "Text3"}) h.enter(boite);
    // The date is not kept from the first forecast: the box proposes 14/12/2026 again, and that
    // date is what gets stored.
    EXPECT_EQ(h.find<ui::EntryBox>("Text4")->text(), "14/12/2026");
    h.enter("Text4");
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].at("Rubriques"), "ASSURANCES");
    EXPECT_EQ(rows[2].at("Rubriques"), "ENERGIE");
    EXPECT_EQ(rows[2].at("Libelle"), "EDF");
    EXPECT_EQ(rows[2].at("Prix"), " 40" + blancs(31) + "400");
    EXPECT_EQ(rows[2].at("Date"), "14/12/2026");
}

// Categories are listed in upper case and stored as loaded, a comma included.
TEST(Prevision, CategoryStoredAsLoaded) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier, {}});
    {
        // base and the recordset go out of scope before the screen opens. The third row of
        // Rubriques, reached by MoveFirst and two MoveNext, becomes "Sport, Club".
        auto base = db::Database::open(path);
        db::Recordset rubriques(*base, db::Selection{"Rubriques", {}});
        rubriques.MoveFirst();
        rubriques.MoveNext();
        rubriques.MoveNext();
        rubriques.Edit();
        rubriques.Set("Rubrique", "Sport, Club");
        rubriques.Update();
    }
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    // The list shows the name upper-cased, while the record keeps the table's spelling.
    EXPECT_EQ(h.find<ui::ListBox>("List1")->List(2), "SPORT, CLUB");
    saisit(h, 2, "TENNIS", "20", "6", "01/01/2027");
    const auto rows = harness::rows(path, "Decembre");
    EXPECT_EQ(rows[1].at("Rubriques"), "Sport, Club");
    EXPECT_EQ(rows[1].at("Libelle"), "TENNIS");
}

// The limit of every typed amount: at most 999 999 999 999.99 once rounded to
// cents, for the monthly amount and for the total it makes.
TEST(Prevision, RefusesAnAmountThatDoesNotFit) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    const auto avant = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    h.clickList(0);
    h.typeEnter("GROS");
    std::size_t messages = 0;
    // Each amount is refused at the amount box. 15 and 14 digits are too large. An exponent is no
    // number, and the message shows it upper-cased. Twelve digits with a minus sign are also
    // refused as too large. Each refusal adds one message and leaves Text2 shown.
    for (const char* montant : {"123456789012345", "12345678901234", "1E15", "1e999", "-100000000000"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant);
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        // An exponent is no way to type an amount: refused as no number.
        EXPECT_EQ(h.lastMessage(), QString(montant).contains('E', Qt::CaseInsensitive)
                                       ? QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.")
                                             .arg(QString(montant).toUpper())
                                       : QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."));
        EXPECT_TRUE(h.visible("Text2"));
    }
    // 999999999999,99 fits, but 10 months would make a total over the limit, so that month count
    // is refused and nothing is stored. 1 month keeps the total at the limit and saves.
    h.typeEnter("999999999999,99");
    EXPECT_TRUE(h.visible("Text3"));
    h.typeEnter("10");
    EXPECT_EQ(h.dialogs.shown.size(), ++messages);
    EXPECT_TRUE(h.visible("Text3"));
    EXPECT_EQ(harness::rows(path, "Decembre"), avant);
    h.typeEnter("1");
    h.typeEnter("01/01/2027");
    EXPECT_EQ(h.dialogs.shown.size(), messages);
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 2u);
    // The sign place gives way where it alone would not fit: each half whole.
    EXPECT_EQ(rows[1].at("Prix"), "999999999999.99" + blancs(30) + "999999999999.99");
}

// A category without a name, or named "0" (the mark of a free record), is never
// given to a forecast: the list stays.
TEST(Prevision, CategoryWithoutANameIsRefused) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    // Rows 1 and 2 of Rubriques become list entries 0 and 1. The table is changed before the
    // screen loads it.
    harness::setColumn(path, "Rubriques", 1, "Rubrique", "0");
    harness::setColumn(path, "Rubriques", 2, "Rubrique", "");
    const auto avant = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        // Cleared so that each pick is checked to raise exactly one message.
        h.dialogs.shown.clear();
        h.clickList(k);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(),
                  QString::fromUtf8("Une rubrique vide ou nommée \"0\" ne peut pas être choisie : choisissez une autre rubrique."));
        EXPECT_TRUE(h.visible("List1"));
        EXPECT_FALSE(h.visible("Text1"));
    }
    EXPECT_EQ(harness::rows(path, "Decembre"), avant);
    h.dialogs.shown.clear();
    // Entry 2 is accepted, and the forecast is stored under the name the Rubriques table holds at
    // that index.
    saisit(h, 2, "EAU", "10", "3", "01/01/2027");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(harness::rows(path, "Decembre").at(1).at("Rubriques"), harness::rows(path, "Rubriques").at(2).at("Rubrique"));
}

TEST(Prevision, ToolbarStatesAndTheModeWord) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    ASSERT_TRUE(h.open("Prevision"));
    // The frame's caption is QUENZA, while the screen's own title is the mode's word.
    EXPECT_EQ(h.frame->legende(), "QUENZA");
    EXPECT_EQ(h.screen()->windowTitle(), "Prevision / Prelevement");
    EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
    EXPECT_TRUE(h.visible("Image1"));
    h.clickToolbar(1);
    EXPECT_EQ(h.screen()->windowTitle(), "Prevision");
    EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{3, 4, 5, 7}));
    h.clickToolbar(4);
    // The list view writes "VOIR" as the only line of Ecrire.ruv; the create mode below writes
    // "ECRIRE".
    EXPECT_EQ(quenza::LireLignes(h.folder.file("Ecrire.ruv")), std::vector<std::string>{"VOIR"});
    EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{5, 7}));
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.label("Label3"), "");
    // Button 7 leaves the list view for the main state, hiding the grid and clearing its cells.
    h.clickToolbar(7);
    EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.cell(2, 0), "");
    h.clickToolbar(1);
    h.clickToolbar(3);
    EXPECT_EQ(quenza::LireLignes(h.folder.file("Ecrire.ruv")), std::vector<std::string>{"ECRIRE"});
    EXPECT_FALSE(h.visible("Toolbar1"));
    EXPECT_TRUE(h.visible("List1"));

    // chemin is the sequence of toolbar buttons pressed from a freshly opened screen, and ecran is
    // the screen expected after it. Button 5 reaches ModifPrevi from the sub-menu and also from
    // the list view.
    struct Case {
        std::vector<int> chemin;
        const char* ecran;
    } cases[] = {{{2}, "VoirPrelev"}, {{6}, "MoisEnCours"}, {{1, 5}, "ModifPrevi"}, {{1, 4, 5}, "ModifPrevi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ecran);
        ASSERT_TRUE(h.open("Prevision"));
        for (int k : c.chemin) h.clickToolbar(k);
        EXPECT_EQ(h.screenName(), c.ecran);
    }
}

namespace {
// Builds a Prix pair: a, then n blanks, then b.
std::string paire(const std::string& a, const std::string& b, std::size_t n = 31) { return a + blancs(n) + b; }
}  // namespace

TEST(Prevision, ListsTheForecastsWithTheirMonthsAndTheTotal) {
    harness::Harness h("Français");
    const std::string path = december(h);
    // Only records 1, 5, 6 and 7 are listed. Record 3 has Poste "P" and record 8 has "r", while
    // record 5, with "RX", is listed. Record 1 also carries the balance 1234,5 shown in Label4.
    fillTable(path, "Decembre",
              {Record{{"Reste", "1234,5"}} + payment("MAISON", "LOYER", "PREVISION", paire(" 45.5", "546", 30), "x", "R"),
               payment("SANTE", "MEDECIN", "1", "25"),
               payment("ENERGIE", "EDF", "PRELEVEMENT", paire("100", "300"), "x", "P"),
               {},
               payment("LOISIRS", "TENNIS", "PREVISION", paire(" 30", "100", 30), "x", "RX"),
               // A decimal comma reads as a point; an amount of 0 has no month count.
               payment("LOISIRS", "CLUB", "PREVISION", paire(" 12,5", "37,5", 30), "x", "R"),
               payment("LOISIRS", "ZERO", "PREVISION", paire(" 0", "0", 30), "x", "R"),
               payment("LOISIRS", "PETIT", "PREVISION", paire(" 1", "5", 30), "x", "r")});
    ASSERT_TRUE(h.open("Prevision"));
    h.clickToolbar(1);
    h.clickToolbar(4);
    EXPECT_EQ(h.label("Label2"), "Compte FAMILLE");
    EXPECT_EQ(h.label("Label4").trimmed(), QString::fromUtf8("1 234.50 €"));
    // The header, the month line, a row plus a blank for each listed forecast, two blanks, and the
    // total.
    ASSERT_EQ(h.gridRows(), 2 * 4 + 5);
    // Months are total over amount, whole: 546 / 45.5 = 12, 100 / 30 = 3, 37.5 / 12.5 = 3. The
    // total is 45.5 + 30 + 12.5 + 0 = 88.
    const std::vector<std::vector<std::string>> attendu = {
        {"INTITULE", "RUBRIQUE", "MONTANT", "MOIS RESTANTS"},
        {"MOIS DE  DECEMBRE", "", "", ""},
        {"  LOYER", "  PREVISION", "45.50 €", "12 Mois"},
        {"", "", "", ""},
        {"  TENNIS", "  PREVISION", "30.00 €", "3 Mois"},
        {"", "", "", ""},
        {"  CLUB", "  PREVISION", "12.50 €", "3 Mois"},
        {"", "", "", ""},
        {"  ZERO", "  PREVISION", "0.00 €", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"  Total Des Prévisions", "", "88.00 €", ""},
    };
    for (int r = 0; r < h.gridRows(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(h.cell(r, c).trimmed().toStdString(), QString::fromUtf8(attendu[r][c].c_str()).trimmed().toStdString())
                << r << "," << c;
    // The loop above compares trimmed cells, so the leading blanks are checked here.
    EXPECT_EQ(h.cell(2, 0), "  LOYER");
    EXPECT_EQ(h.cell(12, 0), QString::fromUtf8("  Total Des Prévisions"));
}

TEST(Prevision, EnglishTextsAndAnEmptyList) {
    harness::Harness h("English");
    const std::string path = december(h);
    // Record 1 is a payment with a balance of 80 and no forecast.
    fillTable(path, "December", {payment("CAR", "FUEL", "1", "5") + Record{{"Reste", "80"}}});
    ASSERT_TRUE(h.open("Prevision"));
    EXPECT_EQ(h.screen()->windowTitle(), "Forecasting / Taking");
    EXPECT_EQ(h.label("Label1"), " Domestic Quenza ");
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    const char* boutons[] = {"FORECASTING", "TAKING", "To CREATE FORECASTING", "To SEE FORECASTING",
                             "MODIFI. FORECASTING", "To LEAVE", "RETURN"};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(bar->caption(k), boutons[k - 1]);
    h.clickToolbar(1);
    EXPECT_EQ(h.screen()->windowTitle(), "Prevision");
    h.clickToolbar(4);
    EXPECT_EQ(h.label("Label2"), "Account FAMILLE");
    EXPECT_EQ(h.label("Label4").trimmed(), QString::fromUtf8("80.00 €"));
    // No forecast: the header, the month line, two blanks and the total.
    ASSERT_EQ(h.gridRows(), 5);
    const char* entetes[] = {"TITLED", "CATEGORY", "GOING UP", "REMAINING MONTHS"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(h.cell(0, c), entetes[c]);
    EXPECT_EQ(h.cell(1, 0), "MONTH OF  DECEMBER");
    EXPECT_EQ(h.cell(4, 0), "  Total Of Forecastings");
    EXPECT_EQ(h.cell(4, 2).trimmed(), QString::fromUtf8("0.00 €"));

    // The create mode's texts; the echoes end in the euro sign.
    h.clickToolbar(7);
    creer(h);
    // In English the categories come from the English table, with INSURANCES as entry 0, and the
    // date is proposed month first.
    EXPECT_EQ(h.find<ui::ListBox>("List1")->List(0), "INSURANCES");
    h.clickList(0);
    EXPECT_EQ(h.label("Label2"), "CATEGORY");
    EXPECT_EQ(h.label("Label3"), "Drawn");
    h.typeEnter("car");
    EXPECT_EQ(h.label("Label5"), "Drawn   CAR");
    EXPECT_EQ(h.label("Label3"), "BRINGING UP THE REGULATION");
    h.typeEnter("12,5");
    EXPECT_EQ(h.label("Label6").simplified(), QString::fromUtf8("Going up 12.50 €"));
    EXPECT_EQ(h.label("Label3"), "NUMBER OF MONTH");
    h.typeEnter("3");
    EXPECT_EQ(h.label("Label7").simplified(), QString::fromUtf8("Remain to Adjust 37.50 €"));
    EXPECT_EQ(h.label("Label3"), "DATE (MM/DD/YYYY)");
    EXPECT_EQ(h.find<ui::EntryBox>("Text4")->text(), "12/14/2026");
    h.typeEnter("01/01/2027");
    const auto rows = harness::rows(path, "December");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Rubriques"), "INSURANCES");
    EXPECT_EQ(rows[1].at("Prix"), " 12.5" + blancs(31) + "37.5");
}

// A month table that cannot be written: a message, no crash, the main state.
TEST(Prevision, MissingMonthTableGivesAMessage) {
    harness::Harness h("English");
    const std::string path = december(h);
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    h.clickList(0);
    h.typeEnter("EDF");
    h.typeEnter("40");
    h.typeEnter("10");
    // The table is dropped after the month count and before the date, so the failure comes at the
    // save.
    db::Database::open(path)->exec("DROP TABLE December");
    h.typeEnter("01/01/2027");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith("The forecasting could not be recorded, nothing was changed in the account: error "));
    EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
    // The list of a missing month lists nothing.
    h.clickToolbar(1);
    h.clickToolbar(4);
    // The listing of the dropped table still has its five fixed rows.
    EXPECT_EQ(h.gridRows(), 5);
}

// The stored amounts keep "." whatever the system's decimal separator.
TEST(Prevision, StoredAmountsIgnoreTheSystemSeparator) {
    harness::Harness h("Français");
    // The system's decimal separator is a comma for the test's scope. 45,5 × 2,5 = 113.75 is still
    // stored with a point.
    Separator sep(',');
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    saisit(h, 0, "EDF", "45,5", "2,5", "01/01/2027");
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Prix"), " 45.5" + blancs(31) + "113.75");
}

// From the month hub: a direct debit and a forecast recorded, each listed, then
// back to the hub.
TEST(Prevision, TheRoadFromTheMonthHub) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier, {}});
    // Button 6 of the hub opens this screen; button 2 opens the direct debits, and button 1 there
    // opens their entry screen.
    ASSERT_TRUE(h.open("MoisEnCours"));
    h.clickToolbar(6);
    ASSERT_EQ(h.screenName(), "Prevision");
    h.clickToolbar(2);
    ASSERT_EQ(h.screenName(), "VoirPrelev");
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "EnregisPrelev");
    h.clickList(1);
    h.typeEnter("GAZ");
    h.typeEnter("58");
    h.typeEnter("10");
    h.typeEnter("05/01/2027");
    // The direct debit goes into free record 2, with Poste "P".
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "VoirPrelev");
    h.clickToolbar(2);
    ASSERT_EQ(h.gridRows(), 7);
    EXPECT_EQ(h.cell(4, 0), "  GAZ");
    EXPECT_EQ(h.cell(4, 3).trimmed(), "10 Mois");
    // Button 4 of VoirPrelev leads back to this screen.
    h.clickToolbar(4);
    ASSERT_EQ(h.screenName(), "Prevision");
    creer(h);
    // Entry 8 is VACANCES. No free record is left, so the forecast is appended as record 3 with
    // Poste "R".
    saisit(h, 8, "SEJOUR", "120", "7", "01/07/2027");
    h.clickToolbar(1);
    h.clickToolbar(4);
    ASSERT_EQ(h.gridRows(), 7);
    EXPECT_EQ(h.cell(2, 0), "  SEJOUR");
    EXPECT_EQ(h.cell(2, 3).trimmed(), "7 Mois");
    h.clickToolbar(7);
    h.clickToolbar(6);
    EXPECT_EQ(h.screenName(), "MoisEnCours");
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].at("Poste"), "P");
    EXPECT_EQ(rows[2].at("Poste"), "R");
    EXPECT_EQ(rows[2].at("Rubriques"), "VACANCES");
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// With no category in the table the create mode says so in the screen's
// language and comes back to the main state, its buttons within reach.
TEST(Prevision, CreatingWithNoCategorySaysSoAndKeepsAWayOut) {
    struct Cas {
        const char* langue;
        const char* table;
        const char* message;
    };
    const Cas cas[] = {{"Français", "Rubriques", "Aucune rubrique"}, {"English", "Rubriqueseng", "No category"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        const std::string path = december(h);
        // The month table's name follows the harness's language, and the category table of that
        // language is emptied.
        fillTable(path, h.m.Francais() ? "Decembre" : "December", {kPremier});
        db::Database::open(path)->exec(std::string("DELETE FROM ") + c.table);
        ASSERT_TRUE(h.open("Prevision"));
        creer(h);
        EXPECT_TRUE(h.lastMessage().startsWith(QString::fromUtf8(c.message))) << h.lastMessage().toStdString();
        EXPECT_EQ(boutonsVisibles(h), (std::vector<int>{1, 2, 6}));
        EXPECT_FALSE(h.visible("List1"));
        // Button 6 is still reachable and leads to the hub.
        EXPECT_EQ(h.unreachable(), "");
        h.clickToolbar(6);
        EXPECT_EQ(h.screenName(), "MoisEnCours");
    }
}

// The create mode keeps the texts of the last forecast: each shows selected,
// so that what a person types replaces it.
TEST(Prevision, TypingOverAKeptTextReplacesIt) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier, {}, {}});
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    saisit(h, 0, "FIOUL", "40", "10", "05/05/2027");
    creer(h);
    // The list pick brings back the last label, selected, so each typed text replaces the kept
    // one: 12 × 2 = 24.
    h.clickList(1);
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text(), "FIOUL");
    for (const char* texte : {"TAXE", "12", "2", "06/06/2027"}) h.typeEnter(texte);
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].at("Libelle"), "FIOUL");
    EXPECT_EQ(rows[2].at("Libelle"), "TAXE");
    EXPECT_EQ(rows[2].at("Prix"), " 12" + blancs(31) + "24");
    EXPECT_EQ(rows[2].at("Date"), "06/06/2027");
}

// A word typed as the monthly amount was stored as 0: it is refused, the
// message showing what was typed, the box keeping it.
TEST(Prevision, AWordIsNoAmount) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    const auto avant = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("Prevision"));
    creer(h);
    h.clickList(4);
    h.typeEnter("LOYER");
    // Typed as the monthly amount, and refused before the month box appears.
    h.typeEnter("ABC");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.lastMessage(), QString::fromUtf8("« ABC » n'est pas un montant : tapez-le à nouveau."));
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), "ABC");
    EXPECT_FALSE(h.visible("Text3"));
    EXPECT_EQ(harness::rows(path, "Decembre"), avant);
}

// By keys alone, each step leaves the focus on the control used next, shown
// and marked: the sub-menu's first button, the category list once
// "CREER PREVISION" is pressed, each box in turn, the main state's first
// button after the save; and in the list view, its first button.
TEST(Prevision, ByKeysTheFocusGoesWhereTheWorkGoesOn) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    ASSERT_TRUE(h.open("Prevision"));
    // Checks that the focus is on the named control, that the control is visible, and that its
    // window shows the keyboard focus mark.
    const auto marque = [&](const char* nom) {
        EXPECT_EQ(h.focusName(), nom);
        QWidget* f = h.focus();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus shows its mark";
    };
    marque("Button1");
    h.key(Qt::Key_Return);  // PREVISION
    marque("Button3");
    h.key(Qt::Key_Return);  // CREER PREVISION
    marque("List1");
    // Down then Return picks list entry 1, whose text becomes the category echo.
    h.key(Qt::Key_Down);
    h.key(Qt::Key_Return);
    EXPECT_EQ(h.label("Label4"), h.find<ui::ListBox>("List1")->item(1)->text());
    // The date step types nothing, so the proposed date is taken.
    const struct {
        const char* boite;
        const char* texte;
    } etapes[] = {{"Text1", "loyer"}, {"Text2", "45"}, {"Text3", "12"}, {"Text4", ""}};  // the date as proposed
    for (const auto& e : etapes) {
        marque(e.boite);
        h.keys(e.texte);
        h.key(Qt::Key_Return);
    }
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Libelle"), "LOYER");
    // After the save, the focus is back on the main state's first button.
    marque("Button1");

    h.key(Qt::Key_Return);  // PREVISION
    // Tab moves from the sub-menu's first button to VOIR PREVISION.
    h.key(Qt::Key_Tab);
    marque("Button4");
    h.key(Qt::Key_Return);  // VOIR PREVISION
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    marque("Button5");
}
