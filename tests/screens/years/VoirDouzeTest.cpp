// The twelve-month view: the choice of the year, the year view row by row, the
// category list and view, an archived year, refused years and missing files,
// "Suite" and the way back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "harness/DouzeTools.h"
#include "core/Bascule.h"
#include "core/Compte.h"
#include "core/HandOff.h"
#include "desktop/print/Printer.h"

using namespace harness;

namespace {

const char* const kFrancais[] = {"ASSURANCES", "ENERGIE", "HABILLEMENT", "IMPOTS",   "MAISON",
                                 "LOISIRS",    "PRELEVEMENT", "VOITURE", "VACANCES", "SANTE"};
const char* const kAnglais[] = {"INSURANCES", "ENERGY", "CLOTHING", "TAXES",     "HOUSE",
                                "LEISURES",   "TAKING", "CAR",      "VACATIONS", "HEALTH"};
const char* const kMoisFr[] = {"JANVIER", "FEVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                               "JUILLET", "AOUT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
const char* const kMoisEn[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// The shown rows of a category in one month: label, number, date, amount.
using Lignes = std::vector<Row>;
using Mois = std::map<int, Lignes>;  // category position -> its rows

Row pay(const std::string& label, const std::string& number, const std::string& date, double amount) {
    return {"      " + label, "      " + number, "      " + date, M(amount)};
}

// The year view of fillYear, built from the layout rules: per month its
// heading, two blank rows, per category its heading and a blank row, its
// payments and, above 0, its total and a blank row; the month total when above
// 0; the six summary rows.
std::vector<Row> expectedYear(bool fr) {
    const Row blank{"", "", "", ""};
    std::vector<Row> g = {{fr ? "INTITULE" : "TITLE", fr ? "NUMERO PAIEMENT" : "NUMBER PAYMENT", "DATE",
                           fr ? "MONTANT" : "GOING UP"},
                          blank};
    std::map<int, Mois> year = {
        {0,
         {{0, {pay("AXA", "123", "03/01/2026", 45.5), pay("MAAF", "CARTE", "10/01/2026", 10)}},
          {1, {pay("EDF", "PRELEVEMENT", "05/01/2026", 150)}},
          {2, {pay("AVOIR", "7", "09/01/2026", -20)}}}},
        {2, {{9, {pay("MEDECIN", "55", "12/03/2026", 30)}}}},
        {11, {{3, {pay("TAXE", "77", "15/12/2026", 100)}}}},
    };
    for (int m = 0; m < 12; ++m) {
        g.push_back({"", std::string(fr ? "MOIS DE  " : "MONTH OF  ") + (fr ? kMoisFr : kMoisEn)[m], "", ""});
        g.push_back(blank);
        g.push_back(blank);
        double month = 0;
        for (int c = 0; c < 10; ++c) {
            g.push_back({std::string(fr ? "Rubrique " : "Category ") + (fr ? kFrancais : kAnglais)[c], "", "", ""});
            g.push_back(blank);
            double total = 0;
            for (const auto& row : year[m][c]) {
                g.push_back(row);
                total += quenza::ValeurTexte(row[3]);
            }
            if (total > 0) {
                g.push_back({fr ? "Total Dépense de la Rubrique" : "Total Expense of the Category", "", "", M(total)});
                g.push_back(blank);
                month += total;
            }
        }
        if (month > 0) {
            g.push_back({fr ? "Total Des Dépenses" : "Total Of Expenses", "", "", M(month)});
            g.push_back(blank);
        }
    }
    const Lignes end = {
        blank,
        {fr ? "Total Des Dépenses Generales" : "Total Of the General Expenses",
         fr ? "Pour L'Année 2026" : "For The year 2026", "", M(335.5)},
        blank,
        {fr ? "Total Des Revenus de L'année" : "Total Of Incomes of The year", "", "", M(2500)},
        blank,
        // The balance of January, the month the file has reached.
        {fr ? "Reste sur le Compte" : "Remain on the Account", "", "", M(2754.5)},
    };
    g.insert(g.end(), end.begin(), end.end());
    return g;
}

struct Year {
    explicit Year(const std::string& langue) : h(langue) {
        path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE", 2026, 12);
        fillYear(path, h.m.Francais());
    }
    void open() { ASSERT_TRUE(h.open("VoirDouze")); }
    ui::Toolbar* bar() { return h.find<ui::Toolbar>("Toolbar1"); }
    // Buttons 2 to 6: shown and enabled, as a person sees them.
    std::string buttons() {
        std::string s;
        for (int k = 2; k <= 6; ++k) s += !bar()->buttonVisible(k) ? '-' : bar()->buttonEnabled(k) ? 'E' : 'd';
        return s;
    }
    std::string file(const char* name) { return harness::readBytes(h.folder.file(name)); }
    // An archived year's file made from the current one, with its own December,
    // its month in progress as a year end leaves it.
    std::string archive(const std::string& year) {
        std::filesystem::create_directories(h.m.DossierArchives);
        const std::string a = h.m.DossierArchives + "FAMILLE" + year + ".kad";
        std::filesystem::copy_file(path, a);
        for (const char* t : {"Janvier", "Fevrier", "Mars", "Decembre", "January", "February", "March", "December"})
            fillTable(a, t, {});
        fillTable(a, h.m.Francais() ? "Decembre" : "December",
                  {payment(h.m.Francais() ? "SANTE" : "HEALTH", "DENTISTE", "4", "80", "20/12/2025") +
                   Record{{"MontPrecedent", "500"}, {"Montant", "40"}, {"Reste", "460"}}});
        fillTable(a, h.m.Francais() ? "Janvier" : "January", {Record{{"MontPrecedent", "300"}}});
        quenza::ReprendMois(*db::Database::open(a), 12);
        return a;
    }
    void expectGrid(const std::vector<Row>& expected) {
        ASSERT_EQ(h.gridRows(), static_cast<int>(expected.size()));
        for (std::size_t r = 0; r < expected.size(); ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(h.cell(static_cast<int>(r), c), QString::fromStdString(expected[r][std::size_t(c)]))
                    << "row " << r << " column " << c;
    }

    harness::Harness h;
    harness::Separator point{'.'};
    std::string path;
};

}  // namespace

// The year of the open account's file is the current year, whatever the
// clock says (here the first days of 2027, before the year end).
TEST(VoirDouze, YearViewRowByRowInBothLanguages) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Year t(langue);
        const bool fr = t.h.m.Francais();
        setToday(t.h, 2027, 1, 5);
        t.open();
        EXPECT_EQ(t.h.screen()->windowTitle(), fr ? QString::fromUtf8("Voir l'année") : "To see the year");
        EXPECT_EQ(t.h.label("Label3"), fr ? "E = En Cours / A = Archives" : "E = In progress / A = Archives");
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "E");
        EXPECT_EQ(t.buttons(), "dd---");
        EXPECT_FALSE(t.h.visible("MSFlexGrid1"));

        t.h.typeEnter("E", "Text1");
        EXPECT_EQ(t.buttons(), "EE---");
        EXPECT_EQ(t.file("Encour"), "ENCOUR\r\n2026\r\n\r\n");
        EXPECT_EQ(t.file("Lire.ruv"), "ENCOUR\r\n 0 \r\n2026\r\n");
        EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);

        t.h.clickToolbar(2);
        EXPECT_EQ(t.file("Lire.ruv"), "ENCOUR\r\n 0 \r\n2026\r\n");
        EXPECT_EQ(t.h.label("Label2"), fr ? QString::fromUtf8("Compte  FAMILLE Année 2026") : "Account  FAMILLE Year 2026");
        t.expectGrid(expectedYear(fr));
        EXPECT_TRUE(t.h.visible("MSFlexGrid1"));
        EXPECT_EQ(t.buttons(), "--E-E");

        auto* g = t.h.find<ui::FlexGrid>("MSFlexGrid1");
        const int last = g->rows() - 1;
        for (int r : {last, last - 2, last - 4}) {
            EXPECT_EQ(g->cellForeColor(r, 0), 255);
            EXPECT_EQ(g->cellForeColor(r, 3), 255);
            EXPECT_EQ(g->cellAlignment(r, 0), ui::FlexGrid::Right);
            EXPECT_EQ(g->cellAlignment(r, 3), ui::FlexGrid::Right);
        }
        EXPECT_EQ(g->cellAlignment(last - 4, 1), ui::FlexGrid::Left);
        EXPECT_EQ(g->cellForeColor(last - 7, 3), 0);
        EXPECT_EQ(g->cellAlignment(2, 1), ui::FlexGrid::Centre);
        EXPECT_EQ(g->cellAlignment(5, 0), ui::FlexGrid::Centre);
        EXPECT_EQ(g->cellAlignment(7, 0), ui::FlexGrid::Left);
        for (int c : {1, 2, 3}) EXPECT_EQ(g->cellAlignment(7, c), ui::FlexGrid::Right);
        EXPECT_EQ(g->cellAlignment(9, 0), ui::FlexGrid::Left);
        EXPECT_TRUE(g->font().bold());
        // Nothing was written into the year's file.
        EXPECT_EQ(harness::rows(t.path, fr ? "Janvier" : "January").size(), 8u);
    }
}

// A choice typed with a blank before a small a still asks for an archived year,
// proposed as the year before the open account's; its view reads the archive.
TEST(VoirDouze, ArchivedYearAndTheWayBackToTheCurrentFile) {
    Year t("Français");
    t.archive("2025");
    setToday(t.h, 2027, 1, 5);
    t.open();
    t.h.typeEnter(" a", "Text1");
    EXPECT_FALSE(t.h.visible("Text1"));
    EXPECT_TRUE(t.h.visible("Text2"));
    EXPECT_EQ(t.h.label("Label3"), QString::fromUtf8("Année de L'Archive"));
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text2")->text(), "2025");
    EXPECT_EQ(t.buttons(), "dd---");

    t.h.typeEnter("2025", "Text2");
    EXPECT_EQ(t.buttons(), "EE---");
    EXPECT_FALSE(t.h.visible("Text2"));
    EXPECT_EQ(t.file("Lire.ruv"), "ARCHIVE\r\n 0 \r\n2025\r\n");
    EXPECT_TRUE(t.h.dialogs.shown.empty());

    t.h.clickToolbar(2);
    EXPECT_EQ(t.file("Lire.ruv"), "ARCHIVE\r\n 0 \r\n2025\r\n");
    EXPECT_EQ(t.h.label("Label2"), QString::fromUtf8("Compte  FAMILLE Année 2025"));
    EXPECT_EQ(t.h.m.BaseCompte->path(), t.h.m.DossierArchives + "FAMILLE2025.kad");
    const int last = t.h.gridRows() - 1;
    EXPECT_EQ(t.h.cell(last - 4, 1), QString::fromUtf8("Pour L'Année 2025"));
    EXPECT_EQ(t.h.cell(last - 4, 3), QString::fromStdString(M(80)));
    EXPECT_EQ(t.h.cell(last - 2, 3), QString::fromStdString(M(40)));
    // The balance of December, where the closed year ended.
    EXPECT_EQ(t.h.cell(last, 3), QString::fromStdString(M(460)));
    EXPECT_EQ(t.h.cell(last - 10, 0), "      DENTISTE");

    // Leaving opens the current year's file again.
    t.h.clickToolbar(1);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    ASSERT_NE(t.h.m.BaseCompte, nullptr);
    EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);
    EXPECT_EQ(t.h.m.NomFichierCompte, "FAMILLE2026.kad");
    EXPECT_EQ(t.h.m.NumMois, 12);
}

// A year that is not four digits is refused and one without a usable file
// gives a message; the step stays, and the file that was open stays open and
// usable.
TEST(VoirDouze, RefusedYearsAndMissingFiles) {
    const struct {
        const char* typed;
        bool fourDigits;
    } cases[] = {{"25", false}, {"../../x", false}, {"20 25", false}, {"2019", true}, {"2024", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Year t("Français");
        std::filesystem::create_directories(t.h.m.DossierArchives);
        harness::writeBytes(t.h.m.DossierArchives + "FAMILLE2024.kad", "not a database at all, only text");
        t.open();
        t.h.typeEnter("A", "Text1");
        t.h.typeEnter(c.typed, "Text2");
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.h.lastMessage().startsWith(QString::fromUtf8("L'année doit")), !c.fourDigits)
            << t.h.lastMessage().toStdString();
        EXPECT_TRUE(t.h.visible("Text2"));
        EXPECT_EQ(t.buttons(), "dd---");
        ASSERT_NE(t.h.m.BaseCompte, nullptr);
        EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);
        db::Recordset rs(*t.h.m.BaseCompte, {"Janvier", {}});
        EXPECT_EQ(rs.RecordCount(), 8);
        // A good year is still taken afterwards.
        t.archive("2025");
        t.h.typeEnter("2025", "Text2");
        EXPECT_EQ(t.buttons(), "EE---");
    }
}

// The current year's file has gone: a message, the choice again, and the
// database that was open stays open.
TEST(VoirDouze, MissingCurrentFile) {
    Year t("English");
    t.open();
    std::filesystem::rename(t.path, t.h.folder.file("ELSEWHERE.kad"));
    t.h.typeEnter("E", "Text1");
    EXPECT_TRUE(t.h.lastMessage().startsWith("The file of the year cannot be opened"));
    EXPECT_TRUE(t.h.visible("Text1"));
    EXPECT_EQ(t.buttons(), "dd---");
    ASSERT_NE(t.h.m.BaseCompte, nullptr);
}

// A month context that names no usable year makes the view give a message and
// go back to the choice of the year.
TEST(VoirDouze, UnusableMonthContext) {
    Year t("Français");
    t.open();
    t.h.typeEnter("E", "Text1");
    harness::writeBytes(t.h.folder.file("Lire.ruv"), "ARCHIVE\r\n 0 \r\n2019\r\n");
    t.h.clickToolbar(3);
    EXPECT_TRUE(t.h.lastMessage().startsWith(QString::fromUtf8("Le fichier de l'année ne peut pas être ouvert")));
    EXPECT_TRUE(t.h.visible("Text1"));
    EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);
}

TEST(VoirDouze, SuiteStartsAgainFromTheChoice) {
    Year t("Français");
    t.open();
    t.h.typeEnter("E", "Text1");
    t.h.clickToolbar(2);
    t.h.clickToolbar(4);
    EXPECT_EQ(t.buttons(), "dd---");
    EXPECT_FALSE(t.h.visible("Label2"));
    EXPECT_FALSE(t.h.visible("MSFlexGrid1"));
    EXPECT_TRUE(t.h.visible("Text1"));
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "E");
    // A second view after "Suite" is the same view again.
    t.h.typeEnter("E", "Text1");
    t.h.clickToolbar(2);
    t.expectGrid(expectedYear(true));
}

// The year view and the category view show no cell highlighted: the person
// picked none.
TEST(VoirDouze, NoCellHighlightedThatThePersonDidNotPick) {
    Year t("Français");
    t.open();
    t.h.typeEnter("E", "Text1");
    t.h.clickToolbar(2);
    ASSERT_TRUE(t.h.visible("MSFlexGrid1"));
    EXPECT_EQ(t.h.highlighted(), (std::vector<std::pair<int, int>>{}));
    t.h.clickToolbar(4);
    t.h.typeEnter("E", "Text1");
    t.h.clickToolbar(3);
    t.h.clickList(0);
    ASSERT_TRUE(t.h.visible("MSFlexGrid1"));
    EXPECT_EQ(t.h.highlighted(), (std::vector<std::pair<int, int>>{}));
}

// The category view of the current year: the list holds the categories and
// nothing else; a month of two rows shows them each followed by a blank row and
// its total; the year row sums the month totals, a refund included.
TEST(VoirDouze, CategoryViewInBothLanguages) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Year t(langue);
        const bool fr = t.h.m.Francais();
        t.open();
        t.h.typeEnter("E", "Text1");
        t.h.clickToolbar(3);
        EXPECT_EQ(t.buttons(), "-----");
        auto* list = t.h.find<ui::ListBox>("List1");
        ASSERT_TRUE(t.h.visible("List1"));
        ASSERT_EQ(list->count(), 10);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(list->List(i), (fr ? kFrancais : kAnglais)[i]);

        t.h.clickList(0);
        EXPECT_FALSE(t.h.visible("List1"));
        EXPECT_EQ(t.file("Lire.ruv"), "ENCOUR\r\n 0 \r\n2026\r\n");
        EXPECT_EQ(t.buttons(), "--EE-");
        EXPECT_EQ(t.h.label("Label2"), fr ? QString::fromUtf8("Rubrique ASSURANCES Compte FAMILLE Année 2026")
                                          : "Category INSURANCES Account FAMILLE Year 2026");
        const Row blank{"", "", "", ""};
        std::vector<Row> g = {{fr ? "INTITULE" : "TITLE", fr ? "NUMERO PAIEMENT" : "NUMBER PAYMENT", "DATE",
                               fr ? "MONTANT" : "GOING UP"},
                              blank};
        for (int m = 0; m < 12; ++m) {
            g.push_back({"", std::string(fr ? "MOIS DE  " : "MONTH OF  ") + (fr ? kMoisFr : kMoisEn)[m], "", ""});
            g.push_back(blank);
            if (m == 0) {
                g.push_back(pay("AXA", "123", "03/01/2026", 45.5));
                g.push_back(blank);
                g.push_back(pay("MAAF", "CARTE", "10/01/2026", 10));
                g.push_back(blank);
                g.push_back({fr ? "Total Des Dépenses de la Rubrique" : "Total Of Expenses of the Category", "", "",
                             M(55.5)});
            } else {
                g.push_back(blank);
            }
        }
        g.push_back({fr ? "Total Des Dépenses Generales" : "Total Of the General Expenses",
                     fr ? "Pour L'Année 2026" : "For The year 2026", "", M(55.5)});
        t.expectGrid(g);
        auto* grid = t.h.find<ui::FlexGrid>("MSFlexGrid1");
        EXPECT_EQ(grid->cellForeColor(grid->rows() - 1, 3), 255);
        EXPECT_EQ(grid->cellAlignment(grid->rows() - 1, 0), ui::FlexGrid::Right);

        // A refund alone: its month shows its total, below 0, and so does the year.
        t.h.clickToolbar(4);
        t.h.typeEnter("E", "Text1");
        t.h.clickToolbar(3);
        t.h.clickList(2);
        EXPECT_EQ(t.file("Lire.ruv"), "ENCOUR\r\n 2 \r\n2026\r\n");
        EXPECT_EQ(t.h.cell(6, 3), QString::fromStdString(M(-20)));
        EXPECT_EQ(t.h.cell(t.h.gridRows() - 1, 3), QString::fromStdString(M(-20)));
    }
}

// The category list of an archived year is List2 and its view reads the archive.
TEST(VoirDouze, CategoryViewOfAnArchivedYear) {
    Year t("Français");
    t.archive("2025");
    t.open();
    t.h.typeEnter("A", "Text1");
    t.h.typeEnter("2025", "Text2");
    t.h.clickToolbar(3);
    EXPECT_FALSE(t.h.visible("List1"));
    ASSERT_TRUE(t.h.visible("List2"));
    t.h.clickList(9, "List2");
    EXPECT_EQ(t.file("Lire.ruv"), "ARCHIVE\r\n 9 \r\n2025\r\n");
    EXPECT_EQ(t.h.label("Label2"), QString::fromUtf8("Rubrique SANTE Compte FAMILLE Année 2025"));
    const int last = t.h.gridRows() - 1;
    EXPECT_EQ(t.h.cell(last, 3), QString::fromStdString(M(80)));
    EXPECT_EQ(t.h.cell(last, 1), QString::fromUtf8("Pour L'Année 2025"));
    EXPECT_EQ(t.h.cell(last - 3, 0), "      DENTISTE");
    t.h.clickToolbar(1);
    EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);
}

// An amount that is no finite number shows no figure in the year view: its cell
// is empty, and so is every total it enters; the other figures stand.
TEST(VoirDouze, AmountsThatAreNotFiniteShowNoFigure) {
    for (const char* valeur : {"1e999", "-1E999", " 1D400"}) {
        SCOPED_TRACE(valeur);
        Year t("Français");
        harness::setColumn(t.path, "Janvier", 1, "Prix", valeur);       // AXA
        harness::setColumn(t.path, "Fevrier", 1, "Montant", valeur);    // the income
        t.open();
        t.h.typeEnter("E", "Text1");
        t.h.clickToolbar(2);
        std::map<std::string, std::vector<QString>> montants;
        for (int r = 0; r < t.h.gridRows(); ++r) montants[t.h.cell(r, 0).toStdString()].push_back(t.h.cell(r, 3));
        EXPECT_EQ(montants.at("      AXA"), std::vector<QString>{""});
        EXPECT_EQ(montants.at("      MAAF"), std::vector<QString>{QString::fromStdString(M(10))});
        EXPECT_EQ(montants.at("Total Dépense de la Rubrique").front(), "") << "the category total of January";
        EXPECT_EQ(montants.at("Total Des Dépenses").front(), "") << "January's total";
        EXPECT_EQ(montants.at("Total Des Dépenses").at(1), QString::fromStdString(M(30))) << "March's total";
        for (const char* total : {"Total Des Dépenses Generales", "Total Des Revenus de L'année"})
            EXPECT_EQ(montants.at(total), std::vector<QString>{""}) << total;
        // The remainder is the balance stored for the month reached, which
        // these amounts do not enter.
        EXPECT_EQ(montants.at("Reste sur le Compte"), std::vector<QString>{QString::fromStdString(M(2754.5))});
    }
}

// After a month with a reserve, a direct debit and a forecast is rolled over,
// the main menu, the month hub, the year view and the year report show one
// balance for the account: the one its file holds for the month in progress.
TEST(VoirDouze, OneRemainderOnEveryScreen) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        Separator point('.');
        const std::string path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE", 2026, 1);
        const bool fr = h.m.Francais();
        harness::MonthTable()
            .previousBalance("1000")
            .balance("1876.96")
            .income("SALAIRE", "2000")
            .reserve("50", harness::MonthTable::reservePair("100", " 500"), "01/01/2026")
            .payment(fr ? "MAISON" : "HOUSE", "LOYER", "1204518", "650", "05/01/2026")
            .payment(fr ? "ENERGIE" : "ENERGY", "EDF", "CARTE", "84.20", "08/01/2026", "C")
            .directDebit(fr ? "ASSURANCES" : "INSURANCES", "MUTUELLE", 45.5, 12, "10/01/2026")
            .forecast(fr ? "VACANCES" : "VACATIONS", "VOYAGE", 120.25, 10, "01/01/2026")
            .write(path, fr ? "Janvier" : "January");
        quenza::BasculeMois(h.m, 1);
        ASSERT_EQ(h.m.NumMois, 2);
        const std::string stocke = harness::rows(path, fr ? "Fevrier" : "February").at(0).at("Reste");
        const QString solde = QString::fromStdString(M(quenza::ValeurTexte(stocke)));

        ASSERT_TRUE(h.open("MenuQuenza"));
        EXPECT_TRUE(h.label("Label4").endsWith(solde)) << h.label("Label4").toStdString() << " / " << stocke;
        ASSERT_TRUE(h.open("MoisEnCours"));
        EXPECT_TRUE(h.label("Label8").endsWith(solde)) << h.label("Label8").toStdString();

        ASSERT_TRUE(h.open("VoirDouze"));
        h.typeEnter("E", "Text1");
        h.clickToolbar(2);
        const int last = h.gridRows() - 1;
        EXPECT_EQ(h.cell(last, 0), fr ? "Reste sur le Compte" : "Remain on the Account");
        EXPECT_EQ(h.cell(last, 3), solde);

        print::setTestOutput(QString::fromStdString(h.folder.file("annee.pdf")));
        h.clickToolbar(6);
        print::setTestOutput(QString());
        const auto& fin = print::lastDocument().pages.back().lines.back();
        ASSERT_EQ(fin.items.size(), 2u);
        EXPECT_EQ(fin.items[0].text, fr ? "Reste sur le Compte" : "Remain on the Account");
        EXPECT_EQ(fin.items[1].text, solde);
    }
}
