/*
 * Tests the direct-debit view: each test fills a December table with a balance record and payment
 * records, opens "VoirPrelev" and clicks toolbar button 2 to show the grid, or another button to
 * leave. The grid is read row by row into Ligne values. The amount and month columns are trimmed,
 * so expected rows ignore their padding.
 */
#include <gtest/gtest.h>

#include "harness/MonthTools.h"

using namespace harness;

namespace {

// Joins the monthly amount and the total with a run of blanks, 31 by default; prix("45.5", "546")
// gives "45.5", 31 spaces, then "546".
std::string prix(const std::string& mensuel, const std::string& total, std::size_t blancs = 31) {
    return mensuel + std::string(blancs, ' ') + total;
}

struct Ligne {
    std::string c0, c1, c2, c3;
};

// Columns 0 and 1 are kept as shown, with their leading blanks; only columns 2 and 3 are trimmed.
std::vector<Ligne> grille(const harness::Harness& h) {
    std::vector<Ligne> lignes;
    for (int r = 0; r < h.gridRows(); ++r)
        lignes.push_back({h.cell(r, 0).toStdString(), h.cell(r, 1).toStdString(), h.cell(r, 2).trimmed().toStdString(),
                          h.cell(r, 3).trimmed().toStdString()});
    return lignes;
}

// EXPECT_EQ on vectors of Ligne needs this equality, and PrintTo makes a failing row print as
// [c0|c1|c2|c3].
bool operator==(const Ligne& a, const Ligne& b) { return a.c0 == b.c0 && a.c1 == b.c1 && a.c2 == b.c2 && a.c3 == b.c3; }

void PrintTo(const Ligne& l, std::ostream* os) { *os << "[" << l.c0 << "|" << l.c1 << "|" << l.c2 << "|" << l.c3 << "]"; }

}  // namespace

// Only PRELEVEMENT rows are listed, so the PREVISION, "1" and CARTE payments and the empty record
// do not appear. Months come from total over monthly amount, rounded: 546/45.5 gives 12, 260/100 =
// 2.6 gives 3, and 40/-20 gives -2.
TEST(VoirPrelev, ListsTheDirectDebitsWithTheirMonthsAndTheTotal) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre",
              {Record{{"Reste", "1234,5"}} + payment("MAISON", "LOYER", "PRELEVEMENT", prix("45.5", "546"), "01/12/2026", "P"),
               payment("SANTE", "MEDECIN", "1", "25"),
               payment("LOISIRS", "CINEMA", "PREVISION", prix(" 30", "90"), "01/12/2026", "R"),
               {},
               payment("ENERGIE", "EDF", "PRELEVEMENT", prix("100", "260"), "01/12/2026", "P"),
               payment("IMPOTS", "TAXE", "PRELEVEMENT", prix("-20", "40", 30), "01/12/2026", "PX"),
               // A monthly amount of 0: no month count; one paid off: still in the total.
               payment("MAISON", "VIDE", "PRELEVEMENT", prix("0", "0"), "01/12/2026", "P"),
               payment("MAISON", "FINI", "PRELEVEMENT", prix("15,5", "0"), "01/12/2026", "P"),
               payment("MAISON", "CARTE", "CARTE", "12", "01/12/2026", "C")});
    ASSERT_TRUE(h.open("VoirPrelev"));
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    // The grid and the account label stay hidden until button 2 is clicked.
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    EXPECT_FALSE(h.visible("Label2"));
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(bar->buttonVisible(k)) << k;
    h.clickToolbar(2);
    // Once the list is shown, buttons 1 and 2 are hidden and 3 and 4 stay.
    EXPECT_FALSE(bar->buttonVisible(1));
    EXPECT_FALSE(bar->buttonVisible(2));
    EXPECT_TRUE(bar->buttonVisible(3));
    EXPECT_TRUE(bar->buttonVisible(4));
    EXPECT_EQ(h.label("Label5"), "VOIR PRELEVEMENT");
    EXPECT_EQ(h.label("Label2"), " Compte     FAMILLE");
    // The balance stored with a decimal comma, "1234,5", is read whole.
    EXPECT_EQ(h.label("Label3").trimmed(), "1 234.50");
    const std::vector<Ligne> attendu = {
        {"INTITULE", "RUBRIQUE", "MONTANT", "MOIS RESTANTS"},
        {"", "MOIS DE  DECEMBRE", "", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"  LOYER", "  PRELEVEMENT", "45.50 €", "12 Mois"},
        {"  EDF", "  PRELEVEMENT", "100.00 €", "3 Mois"},
        {"  TAXE", "  PRELEVEMENT", "-   20.00 €", "-2 Mois"},
        {"  VIDE", "  PRELEVEMENT", "0.00 €", ""},
        {"  FINI", "  PRELEVEMENT", "15.50 €", "0 Mois"},
        {"", "", "", ""},
        {"Total des Prélèvements", "", "141.00 €", ""},
    };
    EXPECT_EQ(grille(h), attendu);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(VoirPrelev, NoDirectDebitInEnglish) {
    harness::Harness h("English");
    const std::string path = december(h);
    // With only a card payment, the grid has no payment rows and the total is 0.00 €.
    fillTable(path, "December", {{{"Reste", "-3"}}, payment("CAR", "FUEL", "CARTE", "60", "12/02/2026", "C")});
    ASSERT_TRUE(h.open("VoirPrelev"));
    EXPECT_EQ(h.screen()->windowTitle(), "To see Taking");
    EXPECT_EQ(h.label("Label1"), " Domestic Quenza ");
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    const char* boutons[] = {"To CREATE A TAKING", "To SEE A TAKING", "MODIFI. OF A TAKING", "RETURN"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(bar->caption(k), boutons[k - 1]);
    h.clickToolbar(2);
    EXPECT_EQ(h.label("Label5"), "To SEE TAKING");
    EXPECT_EQ(h.label("Label2"), " Account     FAMILLE");
    // The negative balance keeps a blank after its sign, so simplified() is used to drop the
    // padding only.
    EXPECT_EQ(h.label("Label3").simplified(), "- 3.00");
    const std::vector<Ligne> attendu = {
        {"TITLED", "CATEGORY", "GOING UP", "REMAINING MONTHS"},
        {"", "MONTH OF  DECEMBER", "", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"Total of Taking", "", "0.00 €", ""},
    };
    EXPECT_EQ(grille(h), attendu);
}

TEST(VoirPrelev, ButtonsOpenTheirScreens) {
    struct Case {
        int bouton;
        const char* ecran;
    } cases[] = {{1, "EnregisPrelev"}, {3, "ModifPrel"}, {4, "Prevision"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ecran);
        // Each case gets a fresh harness, so every button is tried from a newly opened view.
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{{"Reste", "10"}}});
        ASSERT_TRUE(h.open("VoirPrelev"));
        h.clickToolbar(c.bouton);
        EXPECT_EQ(h.screenName(), c.ecran);
    }
}
