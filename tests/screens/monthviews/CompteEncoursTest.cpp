/*
 * Tests what the CompteEncours statement shows on screen: december prepares a database, fillTable
 * writes the month's records, and the screen is reached from MoisEnCours through toolbar button 1
 * or opened directly. The grid is read back cell by cell and compared with layouts and totals
 * traced by hand from sampleMonth, in French and in English. Other tests change Lire.ruv and
 * Encour to see which database is read and where quitting leads. Others compare the banner's
 * pixels with a label coloured by a style sheet, and check how infinite amounts and words stored
 * as amounts enter the totals.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <filesystem>

#include "core/HandOff.h"
#include "harness/MonthTools.h"

using namespace harness;

namespace {

// A month with payments, a direct debit, a forecast, a free row, a row without
// label, a row of a renamed category, a category summing below zero, income and
// a withdrawal, a reserve of 100 a month.
std::vector<Record> sampleMonth() {
    // Record 0 carries the previous balance of 1000 and the income of 2000, and record 3 is empty.
    // In records 1 and 2 an amount padded with spaces before a second figure is read only up to
    // the first one, so "150…900" counts as 150 and the reserve "100…1200" as 100.
    return {
        payment("ASSURANCES", "AXA", "123", "45,5") +
            Record{{"MontPrecedent", "1000"}, {"Reste", "1500"}, {"Reserve", "100"}, {"Depot", "SALAIRE"},
                   {"Montant", "2000"}},
        payment("ENERGIE", "EDF", "PRELEVEMENT", "150" + std::string(30, ' ') + " 900", "05/12/2026", "P") +
            Record{{"Reserve", "100" + std::string(17, ' ') + " 1200"}, {"Depot", "RETRAIT"}, {"Montant", "-300"}},
        payment("ENERGIE", "GAZ", "PREVISION", "80" + std::string(30, ' ') + " 480", "05/12/2026", "R") +
            Record{{"Reserve", "01/12/2026"}},
        {},
        payment("ASSURANCES", "", "9", "999"),
        payment("ANCIENNE", "VIEUX", "8", "50"),
        payment("HABILLEMENT", "AVOIR", "7", "-20"),
        payment("ASSURANCES", "MAAF", "CARTE", "10", "10/12/2026", "C"),
    };
}

using Row = std::array<std::string, 4>;

// Traced by hand: ASSURANCES shows AXA and MAAF, 45.50 + 10 = 55.50, but not the row without a
// label; ENERGIE shows only EDF's 150, not the GAZ forecast; HABILLEMENT shows its −20 row but no
// total line; ANCIENNE gets no section.
std::vector<Row> expectedFrench() {
    std::vector<Row> g = {
        {"INTITULE", "NUMERO PAIEMENT", "DATE", "MONTANT"},
        {"", "", "", ""},
        {"", "MOIS DE ", "DECEMBRE", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"Rubrique ASSURANCES", "", "", ""},
        {"", "", "", ""},
        {"      AXA", "      123", "      02/12/2026", "   45.50 €"},
        {"      MAAF", "      CARTE", "      10/12/2026", "   10.00 €"},
        {"Total Dépense de la Rubrique", "", "", "   55.50 €"},
        {"", "", "", ""},
        {"Rubrique ENERGIE", "", "", ""},
        {"", "", "", ""},
        {"      EDF", "      PRELEVEMENT", "      05/12/2026", "   150.00 €"},
        {"Total Dépense de la Rubrique", "", "", "   150.00 €"},
        {"", "", "", ""},
        {"Rubrique HABILLEMENT", "", "", ""},
        {"", "", "", ""},
        {"      AVOIR", "      7", "      02/12/2026", "-   20.00 €"},
    };
    // The seven categories that have no rows still get a heading and an empty line each.
    for (const char* r : {"IMPOTS", "MAISON", "LOISIRS", "PRELEVEMENT", "VOITURE", "VACANCES", "SANTE"}) {
        g.push_back({std::string("Rubrique ") + r, "", "", ""});
        g.push_back({"", "", "", ""});
    }
    // General expenses are 55.50 + 150 + the reserve's 100 = 305.50, HABILLEMENT's −20 not
    // entering; the balance is 1000 + 2000 − 305.50 = 2694.50, and the −300 withdrawal is not part
    // of the income.
    const std::vector<Row> end = {
        {"", "", "", ""},
        {"Rubrique Reserve", "", "", "   100.00 €"},
        {"", "", "", ""},
        {"", "", "", ""},
        {"Total Des Dépenses Generales", "Du Mois de", "Decembre", "   305.50 €"},
        {"", "", "", ""},
        {"Revenu du mois", "", "", "  2 000.00 €"},
        {"", "", "", ""},
        {"Reste du Mois Precedent", "", "", "  1 000.00 €"},
        {"", "", "", ""},
        {"Reste sur le Compte", "", "", "  2 694.50 €"},
    };
    g.insert(g.end(), end.begin(), end.end());
    return g;
}

}  // namespace

TEST(CompteEncours, StatementLayoutRowByRow) {
    harness::Harness h("Français");
    Separator point('.');
    const std::string path = december(h);
    fillTable(path, "Decembre", sampleMonth());
    ASSERT_TRUE(h.open("MoisEnCours"));
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "CompteEncours");
    EXPECT_EQ(h.screen()->windowTitle(), "Voir Compte");
    EXPECT_EQ(h.label("Label2"), QString::fromUtf8("Compte  FAMILLE Année 2026"));
    const auto expected = expectedFrench();
    ASSERT_EQ(h.gridRows(), static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(h.cell(static_cast<int>(r), c), QString::fromStdString(expected[r][static_cast<std::size_t>(c)]))
                << "row " << r << " column " << c;
    auto* grid = h.find<ui::FlexGrid>("MSFlexGrid1");
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    // The end block has 11 rows and the reserve row is its second, so it sits 10 rows above the
    // grid's end.
    const int reserve = static_cast<int>(expected.size()) - 10;
    EXPECT_EQ(grid->cellForeColor(reserve, 3), 255);
    EXPECT_EQ(grid->cellAlignment(reserve, 0), ui::FlexGrid::Centre);
    // Payment labels are left-aligned and payment numbers right-aligned, while category titles
    // such as row 5 are centred.
    EXPECT_EQ(grid->cellAlignment(7, 0), ui::FlexGrid::Left);
    EXPECT_EQ(grid->cellAlignment(7, 1), ui::FlexGrid::Right);
    EXPECT_EQ(grid->cellAlignment(5, 0), ui::FlexGrid::Centre);
    EXPECT_EQ(grid->cellAlignment(static_cast<int>(expected.size()) - 1, 0), ui::FlexGrid::Right);
    // The statement writes nothing.
    EXPECT_EQ(harness::readBytes(h.folder.file("Lire.ruv")), "ENCOUR\r\n 12 \r\n2026\r\n");
}

TEST(CompteEncours, EnglishStatement) {
    harness::Harness h("English");
    Separator point('.');
    const std::string path = december(h);
    auto month = sampleMonth();
    for (auto& r : month) {
        // Only ASSURANCES rows become INSURANCES; ENERGIE and HABILLEMENT keep their French names.
        if (r.count("Rubriques") && r["Rubriques"] == "ASSURANCES") r["Rubriques"] = "INSURANCES";
    }
    fillTable(path, "December", month);
    ASSERT_TRUE(h.open("MoisEnCours"));
    h.clickToolbar(1);
    EXPECT_EQ(h.label("Label2"), "Account  FAMILLE Year 2026");
    EXPECT_EQ(h.cell(0, 0), "TITLE");
    EXPECT_EQ(h.cell(0, 1), "NUMBER PAYMENT");
    EXPECT_EQ(h.cell(0, 3), "GOING UP");
    EXPECT_EQ(h.cell(2, 1), "MONTH OF ");
    EXPECT_EQ(h.cell(2, 2), "DECEMBER");
    EXPECT_EQ(h.cell(5, 0), "Category INSURANCES");
    EXPECT_EQ(h.cell(9, 0), "Total Expense of the Category");
    EXPECT_EQ(h.cell(9, 3), QString::fromUtf8("   55.50 €"));
    const int last = h.gridRows() - 1;
    EXPECT_EQ(h.cell(last - 9, 0), "Category Reserve");
    EXPECT_EQ(h.cell(last - 6, 0), "Total Of the General Expenses");
    EXPECT_EQ(h.cell(last - 6, 1), "Of the Month of");
    EXPECT_EQ(h.cell(last - 6, 2), "December");
    // ENERGY is not among the English categories' names used here: only the
    // insurances and the reserve are expenses.
    EXPECT_EQ(h.cell(last - 6, 3), QString::fromUtf8("   155.50 €"));
    EXPECT_EQ(h.cell(last - 4, 0), "Come back of the month");
    EXPECT_EQ(h.cell(last - 2, 0), "Remain of the Previous Month");
    EXPECT_EQ(h.cell(last, 0), "Remain on the Account");
    EXPECT_EQ(h.cell(last, 3), QString::fromUtf8("  2 844.50 €"));
}

TEST(CompteEncours, CategoryListedTwiceIsCountedTwice) {
    harness::Harness h("Français");
    Separator point('.');
    const std::string path = december(h);
    {
        auto base = db::Database::open(path);
        // The categories table is replaced by two identical SANTE rows, inside a block so that
        // base goes out of scope before fillTable and the screen use the file.
        base->exec("DELETE FROM Rubriques");
        base->exec("INSERT INTO Rubriques VALUES ('SANTE'), ('SANTE')");
    }
    fillTable(path, "Decembre", {payment("SANTE", "MEDECIN", "1", "25")});
    ASSERT_TRUE(h.open("CompteEncours"));
    const int last = h.gridRows() - 1;
    // Each SANTE entry gets a full section: heading at row 5, MEDECIN at 7 and total at 8, then
    // heading at 10, MEDECIN at 12 and total at 13; the general total is 2 × 25 = 50.
    EXPECT_EQ(h.cell(5, 0), "Rubrique SANTE");
    EXPECT_EQ(h.cell(10, 0), "Rubrique SANTE");
    EXPECT_EQ(h.cell(12, 0), "      MEDECIN");
    EXPECT_EQ(h.cell(13, 3), QString::fromUtf8("   25.00 €"));
    EXPECT_EQ(h.cell(last - 6, 3), QString::fromUtf8("   50.00 €"));
}

// When "Lire.ruv" names no file that can be opened, the month of the open
// database is shown and that database stays open. Which years are refused and
// which contexts are short is tested with the year's opening and the layout.
TEST(CompteEncours, UnusableMonthContextShowsTheOpenDatabase) {
    const char* contexts[] = {
        "ENCOUR\r\n 12 \r\n2027\r\n",  // a whole context, no file of that year
        "ASSURANCES\r\n 0 \r\n",       // another layout, two values
    };
    for (const char* context : contexts) {
        SCOPED_TRACE(context);
        harness::Harness h("Français");
        Separator point('.');
        const std::string path = december(h);
        fillTable(path, "Decembre", sampleMonth());
        harness::writeBytes(h.folder.file("Lire.ruv"), context);
        // The path is read before the screen opens, so the check below shows the same database is
        // still the open one.
        const std::string openPath = h.m.BaseCompte->path();
        ASSERT_TRUE(h.open("CompteEncours"));
        ASSERT_NE(h.m.BaseCompte, nullptr);
        EXPECT_EQ(h.m.BaseCompte->path(), openPath);
        EXPECT_EQ(h.m.NomFichierCompte, "FAMILLE2026.kad");
        EXPECT_EQ(h.label("Label2"), QString::fromUtf8("Compte  FAMILLE Année 2026"));
        EXPECT_EQ(h.cell(h.gridRows() - 1, 3), QString::fromUtf8("  2 694.50 €"));
        // The database is still usable.
        db::Recordset rs(*h.m.BaseCompte, {"Decembre", {}});
        // sampleMonth writes 8 records, the empty one included, so reading all 8 shows the table
        // is still readable after the screen opened.
        EXPECT_EQ(rs.RecordCount(), 8);
    }
}

TEST(CompteEncours, ArchivedYearIsOpenedFromTheArchives) {
    harness::Harness h("Français");
    Separator point('.');
    december(h);
    std::filesystem::create_directories(h.m.DossierArchives);
    // The 2025 archive is a copy of the 2026 file whose December gets one payment of 80 and a
    // previous balance of 500; the screen must then show the year 2025 and 500 − 80 = 420.
    const std::string archive = h.m.DossierArchives + "FAMILLE2025.kad";
    std::filesystem::copy_file(h.folder.file("FAMILLE2026.kad"), archive);
    fillTable(archive, "Decembre", {payment("SANTE", "DENTISTE", "4", "80") + Record{{"MontPrecedent", "500"}}});
    harness::writeBytes(h.folder.file("Lire.ruv"), "ARCHIVE\r\n 12 \r\n2025\r\n");
    ASSERT_TRUE(h.open("CompteEncours"));
    EXPECT_EQ(h.m.BaseCompte->path(), archive);
    EXPECT_EQ(h.m.NomFichierArchive, "FAMILLE2025.kad");
    EXPECT_EQ(h.label("Label2"), QString::fromUtf8("Compte  FAMILLE Année 2025"));
    EXPECT_EQ(h.cell(h.gridRows() - 1, 3), QString::fromUtf8("   420.00 €"));
}

// The banner shows in navy, in French and in English, as a caption coloured
// by a style sheet shows, painted over the screen's colour.
TEST(CompteEncours, BannerIsNavyAsAStyleSheetColoursIt) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        december(h);
        ASSERT_TRUE(h.open("CompteEncours"));
        // Events still queued by opening the screen are handled before its pixels are grabbed.
        QCoreApplication::processEvents();
        auto* bandeau = h.find<QLabel>("Label1");
        ASSERT_NE(bandeau, nullptr);
        // temoin rebuilds the banner off-screen with the same size, palette, text, font and
        // alignment, coloured only by the style sheet, so equal images mean the banner paints as a
        // caption styled #000080 over the screen's colour.
        QWidget temoin;
        temoin.setAutoFillBackground(true);
        temoin.setPalette(h.screen()->palette());
        temoin.resize(bandeau->size());
        auto* t = new QLabel(bandeau->text(), &temoin);
        t->setFont(bandeau->font());
        t->setAlignment(bandeau->alignment());
        t->setStyleSheet("color: #000080;");
        t->setGeometry(QRect(QPoint(0, 0), bandeau->size()));
        // Painted twice: the second painting comes from the caption's copy.
        for (int fois = 0; fois < 2; ++fois)
            EXPECT_EQ(h.screen()->grab(bandeau->geometry()).toImage(), temoin.grab().toImage()) << "painting " << fois;
    }
}

TEST(CompteEncours, QuitGoesBackWhereEncourSays) {
    // An Encour that starts with ENCOUR leads back to MoisEnCours, and a CONSULT one to
    // MoisConsulter.
    for (const char* encour : {"ENCOUR\r\n", "CONSULT\r\n 3 \r\n 12 \r\n"}) {
        SCOPED_TRACE(encour);
        harness::Harness h("Français");
        december(h);
        ASSERT_TRUE(h.open("CompteEncours"));
        harness::writeBytes(h.folder.file("Encour"), encour);
        h.clickToolbar(1);
        const std::string target = std::string(encour).starts_with("ENCOUR") ? "MoisEnCours" : "MoisConsulter";
        // A screen this build does not hold leaves the statement shown.
        EXPECT_EQ(h.screenName(), ui::screenExists(target) ? target : "CompteEncours");
    }
}

// An amount of the month that is no finite number is shown as no figure: its
// cell is empty, and so is every total it enters; the other figures stand.
TEST(CompteEncours, AmountsThatAreNotFiniteShowNoFigure) {
    // Each case puts one overflowing number, beyond the range of a double, into one field of one
    // record; vides names labels whose amount cell must be empty and montres labels whose amount
    // must still end with " €".
    const struct {
        const char* cas;
        std::size_t enregistrement;
        const char* colonne;
        std::string valeur;
        std::vector<std::string> vides;    // the first column of the rows whose amount is empty
        std::vector<std::string> montres;  // rows whose amount is still shown
    } cas[] = {
        {"payment 1e999", 0, "Prix", "1e999",
         {"      AXA", "Total Dépense de la Rubrique", "Total Des Dépenses Generales", "Reste sur le Compte"},
         {"      MAAF", "Revenu du mois", "Reste du Mois Precedent", "Rubrique Reserve"}},
        {"income 1E999", 1, "Montant", "1E999", {"Revenu du mois", "Reste sur le Compte"},
         {"      AXA", "Total Des Dépenses Generales", "Reste du Mois Precedent"}},
        {"reserve -1e999", 0, "Reserve", "-1e999", {"Rubrique Reserve", "Total Des Dépenses Generales", "Reste sur le Compte"},
         {"      AXA", "Revenu du mois"}},
        {"previous balance -1E400", 0, "MontPrecedent", "-1E400", {"Reste du Mois Precedent", "Reste sur le Compte"},
         {"Total Des Dépenses Generales", "Revenu du mois"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        harness::Harness h("Français");
        Separator point('.');
        const std::string path = december(h);
        auto mois = sampleMonth();
        // Record 0 holds AXA's price, the reserve and the previous balance; record 1 holds the
        // −300 row, whose Montant the income case replaces.
        mois[c.enregistrement][c.colonne] = c.valeur;
        fillTable(path, "Decembre", mois);
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(1);
        ASSERT_EQ(h.screenName(), "CompteEncours");
        std::map<std::string, QString> montants;
        // The first row of each label: ASSURANCES' total comes before ENERGIE's.
        for (int r = 0; r < h.gridRows(); ++r) montants.emplace(h.cell(r, 0).toStdString(), h.cell(r, 3));
        // at throws if a label is absent, so a missing row also fails the case.
        for (const auto& l : c.vides) EXPECT_EQ(montants.at(l), "") << l;
        for (const auto& l : c.montres) EXPECT_TRUE(montants.at(l).endsWith(" €")) << l;
    }
}

// A word typed as a payment's amount is refused; one an older file holds
// counts as 0: the statement shows the payment at 0.00 and every total as
// before it ("NANTES" begins like "nan" but is no amount at all).
TEST(CompteEncours, AWordStoredAsAnAmountCountsAsZero) {
    harness::Harness h("Français");
    Separator point('.');
    const std::string path = december(h);
    fillTable(path, "Decembre", sampleMonth());
    // montants reaches the statement from MoisEnCours; lus maps each first-column label to its
    // amount, the first row of a label being kept.
    auto montants = [&h] {
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(1);
        ASSERT_EQ(h.screenName(), "CompteEncours");
    };
    auto lus = [&h] {
        std::map<std::string, QString> m;
        for (int r = 0; r < h.gridRows(); ++r) m.emplace(h.cell(r, 0).toStdString(), h.cell(r, 3));
        return m;
    };
    montants();
    const auto avant = lus();

    // The table is read before the typing, so the check below shows that the refused entry wrote
    // nothing.
    const auto fichier = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("MoisEnCours"));
    // Button 5 leads to EnregisUn, where the payment's label, number and amount are typed one
    // after the other.
    h.clickToolbar(5);
    ASSERT_EQ(h.screenName(), "EnregisUn");
    h.clickList(0);
    h.typeEnter("VOYAGE");
    h.typeEnter("1235");
    h.typeEnter("NANTES");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.lastMessage(), QString::fromUtf8("« NANTES » n'est pas un montant : tapez-le à nouveau."));
    EXPECT_EQ(harness::rows(path, "Decembre"), fichier);
    auto mois = sampleMonth();
    // The word goes straight into the empty record 3 as a payment of record 0's category, as an
    // older file could hold it.
    mois[3] = payment(mois[0].at("Rubriques"), "VOYAGE", "1235", "NANTES", "14/12/2026");
    fillTable(path, "Decembre", mois);
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.at("Prix") == "NANTES"; }));
    EXPECT_EQ(rows.at(0).at("Reste"), "1500");

    montants();
    const auto apres = lus();
    EXPECT_EQ(apres.at("      VOYAGE"), "   0.00 €");
    // Each total, ASSURANCES' included, which now holds VOYAGE, must equal its value before, so
    // the word counted as 0.
    for (const char* total : {"Total Dépense de la Rubrique", "Total Des Dépenses Generales", "Reste sur le Compte",
                              "Revenu du mois"}) {
        EXPECT_FALSE(apres.at(total).isEmpty()) << total;
        EXPECT_EQ(apres.at(total), avant.at(total)) << total;
    }
}
