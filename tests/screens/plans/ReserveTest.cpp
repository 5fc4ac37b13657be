#include <gtest/gtest.h>

#include "harness/MonthTools.h"

using namespace harness;

namespace {

// December with the balance and the reserve values in records 1 to 3 (only as
// many records as given).
std::string month(harness::Harness& h, const std::vector<std::string>& reserves, const std::string& reste = "812.40") {
    const std::string path = december(h);
    std::vector<Record> records;
    for (const auto& r : reserves) records.push_back({{"Reserve", r}});
    if (!records.empty()) records[0]["Reste"] = reste;
    fillTable(path, h.m.Francais() ? "Decembre" : "December", records);
    return path;
}

// Every cell of the grid, row by row, cells joined by "|".
std::vector<QString> gridText(const harness::Harness& h) {
    std::vector<QString> out;
    for (int r = 0; r < h.gridRows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << h.cell(r, c);
        out.push_back(cells.join("|"));
    }
    return out;
}

}  // namespace

// The view in both languages: no reserve, a running one, a finished one that
// still holds what was set aside.
TEST(Reserve, Screen) {
    struct Case {
        const char* langue;
        std::vector<std::string> reserves;
        bool shown;
        std::vector<const char*> grid;  // rows 0 to 6 when shown
    } cases[] = {
        {"Français", {"", "", ""}, false, {}},
        {"Français", {"", Pair("0", " 0"), "01/01/2026"}, false, {}},
        {"Français",
         {"150", Pair("300", " 1800"), "01/10/2026"},
         true,
         {"INTITULE|RUBRIQUE|MONTANT|MOIS RESTANTS", "|MOIS DE  DECEMBRE||", "|||",
          "Reserve|Prélèvement|   150.00 €|12 Mois", "|||", "|||", "Total des Réserves||   300.00 €|"}},
        {"English",
         {"150", Pair("300", " 1800"), "10/01/2026"},
         true,
         {"TITLED|CATEGORY|GOING UP|REMAINING MONTHS", "|MONTH OF  DECEMBER||", "|||",
          "Reserve|Taking|   150.00 €|12 Mois", "|||", "|||", "Total of Reserves||   300.00 €|"}},
        // Finished by the roll-over: no monthly amount, the accumulated amount kept.
        {"Français",
         {"", " 1800" + std::string(20, ' ') + " 0", "01/10/2026"},
         true,
         {"INTITULE|RUBRIQUE|MONTANT|MOIS RESTANTS", "|MOIS DE  DECEMBRE||", "|||",
          "Reserve|Prélèvement|   0.00 €|", "|||", "|||", "Total des Réserves||  1 800.00 €|"}},
        // A monthly amount of 0 is a reserve of 0, without months to go.
        {"English",
         {"0", "0", "0"},
         true,
         {"TITLED|CATEGORY|GOING UP|REMAINING MONTHS", "|MONTH OF  DECEMBER||", "|||", "Reserve|Taking|   0.00 €|",
          "|||", "|||", "Total of Reserves||   0.00 €|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " \"" + c.reserves[0] + "\" / \"" + c.reserves[1] + "\"");
        harness::Harness h(c.langue);
        Separator sep('.');
        const bool fr = std::string(c.langue) == "Français";
        month(h, c.reserves, "1234,5");
        ASSERT_TRUE(h.open("Reserve"));
        auto* bar = h.find<ui::Toolbar>("Toolbar1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(h.screen()->windowTitle(), "Reserve");
        EXPECT_EQ(h.label("Label1"), fr ? " Quenza Familial " : " Domestic Quenza ");
        EXPECT_EQ(h.label("Label5"), fr ? "VOIR RESERVE" : "To SEE RESERVE");
        EXPECT_EQ(bar->caption(1), fr ? "CREER RESERVE" : "To CREATE RESERVE");
        EXPECT_EQ(bar->caption(2), fr ? "RETOUR" : "RETURN");
        EXPECT_TRUE(bar->buttonVisible(1));
        EXPECT_TRUE(bar->buttonVisible(2));
        EXPECT_EQ(h.visible("MSFlexGrid1"), c.shown);
        if (!c.shown) {
            EXPECT_EQ(h.label("Label2"), "");
            EXPECT_EQ(h.label("Label3"), "");
            continue;
        }
        EXPECT_EQ(h.label("Label2"), fr ? " Compte     FAMILLE" : " Account     FAMILLE");
        // The balance stored with a decimal comma is read whole.
        EXPECT_EQ(h.label("Label3"), fr ? "Reste en Banque   1 234.50" : "Remain in Bank   1 234.50");
        std::vector<QString> expected;
        for (const char* row : c.grid) expected.push_back(QString::fromUtf8(row));
        EXPECT_EQ(gridText(h), expected);
        auto* g = h.find<ui::FlexGrid>("MSFlexGrid1");
        for (int col = 0; col < 4; ++col) EXPECT_EQ(g->cellAlignment(0, col), ui::FlexGrid::Centre);
        EXPECT_EQ(g->cellAlignment(1, 1), ui::FlexGrid::Centre);
        EXPECT_EQ(g->cellAlignment(3, 0), ui::FlexGrid::Left);
        EXPECT_EQ(g->cellAlignment(3, 1), ui::FlexGrid::Left);
        EXPECT_EQ(g->cellAlignment(3, 2), ui::FlexGrid::Right);
        EXPECT_EQ(g->cellAlignment(3, 3), ui::FlexGrid::Right);
        EXPECT_EQ(g->cellAlignment(6, 0), ui::FlexGrid::Left);
        EXPECT_EQ(g->cellAlignment(6, 2), ui::FlexGrid::Right);
    }
}

// The months still to go: what is left over the monthly amount, to the nearest
// whole month; none for a monthly amount of 0.
TEST(Reserve, MonthsToGo) {
    struct Case {
        std::string monthly, pair;
        QString months;
    } cases[] = {
        {"30", Pair("0", " 100"), "3 Mois"},   {"30", Pair("0", " 80"), "3 Mois"},
        {"30", Pair("0", " 75"), "3 Mois"},    {"30", Pair("0", " 0"), "0 Mois"},
        {"12,5", Pair("0", " 100"), "8 Mois"}, {" 25 ", Pair("0", " 1000"), "40 Mois"},
        {"0", Pair("0", " 100"), ""},          {"ABC", Pair("0", " 100"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monthly + " / " + c.pair);
        harness::Harness h("Français");
        Separator sep('.');
        month(h, {c.monthly, c.pair, "X"});
        ASSERT_TRUE(h.open("Reserve"));
        EXPECT_EQ(h.cell(3, 3), c.months);
    }
}

// Fewer than three records: the values that are missing are empty, never
// those of another month; a month that cannot be read shows no reserve.
TEST(Reserve, ShortOrMissingMonth) {
    {
        harness::Harness h("Français");
        Separator sep('.');
        month(h, {"150"});
        h.m.Reserve2 = Pair("999", " 999");
        h.m.Reserve3 = "01/01/2000";
        ASSERT_TRUE(h.open("Reserve"));
        EXPECT_EQ(h.m.Reserve2, "");
        EXPECT_EQ(h.m.Reserve3, "");
        EXPECT_EQ(h.cell(3, 2), QString::fromUtf8("   150.00 €"));
        EXPECT_EQ(h.cell(3, 3), "0 Mois");
        EXPECT_EQ(h.cell(6, 2), QString::fromUtf8("   0.00 €"));
    }
    {
        harness::Harness h("Français");
        month(h, {});
        h.m.Reserve1 = "150";
        h.m.Reserve2 = Pair("300", " 1800");
        ASSERT_TRUE(h.open("Reserve"));
        EXPECT_FALSE(h.visible("MSFlexGrid1"));
        EXPECT_EQ(h.m.Reserve1, "");
    }
    {
        harness::Harness h("Français");
        const std::string path = month(h, {"150", Pair("300", " 1800"), "X"});
        db::Database::open(path)->exec("DROP TABLE Decembre");
        h.m.Reserve1 = "150";
        h.m.Reserve2 = Pair("300", " 1800");
        h.m.ResteCompte = "500";
        ASSERT_TRUE(h.open("Reserve"));
        EXPECT_FALSE(h.visible("MSFlexGrid1"));
        EXPECT_EQ(h.label("Label2"), "");
        EXPECT_EQ(h.label("Label3"), "");
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(h.m.Reserve1, "");
        EXPECT_EQ(h.m.Reserve2, "");
        EXPECT_EQ(h.m.ResteCompte, "");
    }
}

// The month hub's "RESERVE" opens the view; its buttons lead to the wizard and
// back to the hub, whichever way the view was opened. The view writes nothing.
TEST(Reserve, Ways) {
    harness::Harness h("Français");
    const std::string path = month(h, {"150", Pair("300", " 1800"), "X"});
    const auto before = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("MoisEnCours"));
    h.clickToolbar(12);
    ASSERT_EQ(h.screenName(), "Reserve");
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "EnregisReserve");
    h.clickToolbar(3);
    ASSERT_EQ(h.screenName(), "Reserve");
    h.clickToolbar(2);
    EXPECT_EQ(h.screenName(), "MoisEnCours");
    EXPECT_EQ(harness::rows(path, "Decembre"), before);
}
