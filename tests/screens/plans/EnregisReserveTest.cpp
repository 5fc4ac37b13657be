#include <gtest/gtest.h>

#include "core/TableMois.h"
#include "harness/MonthTools.h"

using namespace harness;

namespace {

// A December whose first three records carry the given reserve values.
std::string withReserve(harness::Harness& h, const std::string& r1, const std::string& r2, const std::string& r3,
                        const std::string& reste = "812.40") {
    const std::string path = december(h);
    fillTable(path, h.m.Francais() ? "Decembre" : "December",
              {{{"Reste", reste}, {"Reserve", r1}}, {{"Reserve", r2}}, {{"Reserve", r3}}});
    return path;
}

// The reserve view, then its button 1: the wizard, as a person opens it.
void openWizard(harness::Harness& h) {
    ASSERT_TRUE(h.open("Reserve"));
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "EnregisReserve");
}

// The three steps and "Enregistrer".
void create(harness::Harness& h, const QString& amount, const QString& months, const QString& date) {
    h.typeEnter(amount, "Text1");
    h.typeEnter(months, "Text2");
    h.typeEnter(date, "Text3");
    h.clickToolbar(1);
}

QString box(harness::Harness& h, const char* name) {
    auto* b = h.find<ui::EntryBox>(name);
    return b ? b->text() : QString("<none>");
}

}  // namespace

// Creation on a month table of none to four records: records 1 to 3 receive the
// three values, missing ones are appended as free rows, everything else stays.
TEST(EnregisReserve, CreationOnTablesOfEachSize) {
    const std::vector<Record> full = {
        payment("MAISON", "LOYER", "1204518", "650") +
            Record{{"Reste", "812.40"}, {"MontPrecedent", "700"}, {"Depot", "SALAIRE"}, {"Montant", "2100"}},
        payment("ENERGIE", "EDF", "CARTE", "84.20", "03/12/2026", "C") + Record{{"Depot", "PRIME"}, {"Montant", "50"}},
        payment("VOITURE", "ESSENCE", "CARTE", "61.35", "04/12/2026", "C"),
        payment("LOISIRS", "CINEMA", "1204519", "24"),
    };
    for (std::size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " records");
        harness::Harness h("Français");
        Separator sep('.');
        const std::string path = december(h);
        const std::vector<Record> before(full.begin(), full.begin() + static_cast<long>(n));
        fillTable(path, "Decembre", before);
        openWizard(h);
        create(h, "150", "12", "01/01/2027");
        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        EXPECT_EQ(h.screenName(), "Reserve");

        const auto after = harness::rows(path, "Decembre");
        ASSERT_EQ(after.size(), std::max<std::size_t>(n, 3));
        EXPECT_EQ(after[0].at("Reserve"), "150");
        EXPECT_EQ(after[1].at("Reserve"), Pair("0", " 1800"));
        EXPECT_EQ(after[2].at("Reserve"), "01/01/2027");
        for (std::size_t i = 0; i < after.size(); ++i) {
            for (const auto& [column, value] : after[i]) {
                if (column == "Reserve" && i < 3) continue;
                if (i < n) {
                    const auto given = before[i].find(column);
                    EXPECT_EQ(value, given == before[i].end() ? "0" : given->second)
                        << "record " << i + 1 << " " << column;
                } else if (column != "MontPrecedent") {
                    EXPECT_EQ(value, "0") << "appended record " << i + 1 << " " << column;
                }
            }
        }
        // The view shows the new reserve at once.
        EXPECT_EQ(h.cell(3, 2), QString::fromUtf8("   150.00 €"));
        EXPECT_EQ(h.cell(3, 3), "12 Mois");
        EXPECT_EQ(h.cell(6, 2), QString::fromUtf8("   0.00 €"));
    }
}

// The exact texts written: record 1 the amount as typed (commas made points),
// record 2 what the reserve already holds and the total rounded to cents,
// record 3 the date as typed.
TEST(EnregisReserve, StoredTexts) {
    struct Case {
        const char* why;
        std::string r1, r2;  // the reserve before
        QString amount, months, date;
        std::string record1, record2, record3;
    } cases[] = {
        {"first reserve", "0", "0", "150", "12", "01/01/2027", "150", Pair("0", " 1800"), "01/01/2027"},
        {"decimal comma", "", "", "12,5", "10", "01/01/2027", "12.5", Pair("0", " 125"), "01/01/2027"},
        {"months with a fraction", "0", "0", "100", "2,5", "01/01/2027", "100", Pair("0", " 250"), "01/01/2027"},
        {"empty amount", "0", "0", "", "5", "01/01/2027", "", Pair("0", " 0"), "01/01/2027"},
        {"blanks trimmed", "0", "0", "  45  ", "2", "01/01/2027", "45", Pair("0", " 90"), "01/01/2027"},
        {"lower-case date", "0", "0", "10", "1", "le 1er", "10", Pair("0", " 10"), "LE 1ER"},
        {"date kept with its blanks", "0", "0", "10", "1", " 1/1 ", "10", Pair("0", " 10"), " 1/1 "},
        {"total rounded to cents, half away from zero", "0", "0", "10,005", "1", "X", "10.005", Pair("0", " 10.01"),
         "X"},
        {"no binary tail", "0", "0", "0,1", "3", "X", "0.1", Pair("0", " .3"), "X"},
        {"negative months", "0", "0", "20", "-2", "X", "20", Pair("0", "-40"), "X"},
        // A new reserve over an existing one keeps what was set aside.
        {"over a running reserve", "100", Pair("300", " 600"), "50", "4", "X", "50", Pair("300", " 200"), "X"},
        {"over a roll-over pair", "100", " 200" + std::string(20, ' ') + " 200", "50", "4", "X", "50",
         Pair("200", " 200"), "X"},
        {"over a finished reserve", "", " 450" + std::string(20, ' ') + " 0", "30", "2", "X", "30", Pair("450", " 60"),
         "X"},
        {"over a pair with a comma", "10", "12,5" + std::string(17, ' ') + " 40", "10", "4", "X", "10",
         Pair("12.5", " 40"), "X"},
        {"over a drawn reserve", "100", "70" + std::string(15, ' ') + " 400", "100", "1", "X", "100",
         Pair("70", " 100"), "X"},
        {"accumulated rounded to cents", "10", "33.3333333" + std::string(17, ' ') + " 40", "10", "1", "X", "10",
         Pair("33.33", " 10"), "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        harness::Harness h("Français");
        Separator sep('.');
        const std::string path = withReserve(h, c.r1, c.r2, "01/11/2026");
        openWizard(h);
        create(h, c.amount, c.months, c.date);
        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        const auto after = harness::rows(path, "Decembre");
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[0].at("Reserve"), c.record1);
        EXPECT_EQ(after[1].at("Reserve"), c.record2);
        EXPECT_EQ(after[2].at("Reserve"), c.record3);
        EXPECT_EQ(after[0].at("Reste"), "812.40");
        EXPECT_EQ(h.m.Reserve1, c.record1);
        EXPECT_EQ(h.m.Reserve2, c.record2);
        EXPECT_EQ(h.m.Reserve3, c.record3);
    }
}

// The start shows the stored reserve and the months still to go; step 1
// proposes the months that keep what is left to set aside; step 2 shows the
// total over the whole months; the save stores the total rounded to cents, so
// that keeping the proposal stores what was left.
TEST(EnregisReserve, ProposalKeepsWhatIsLeft) {
    struct Case {
        std::string monthly, left;  // stored MontantReserve, right half of the pair
        QString start;              // Label8 at the start: whole months
        QString amount;             // typed at step 1
        QString proposal;           // Text2 after step 1
        QString shown;              // Label8 after step 2 (proposal kept)
        std::string stored;         // right half stored
    } cases[] = {
        {"30", " 100", "3", "30", "3.33333333333333", "   90.00", " 100"},
        {"30", " 90", "3", "30", "3", "   90.00", " 90"},
        {"30", " 80", "2", "30", "2.66666666666667", "   60.00", " 80"},
        {"0.1", " .3", "3", "0,1", "3", "   0.30", " .3"},
        // A new monthly amount: the proposal still divides by the stored one.
        {"30", " 90", "3", "45", "3", "   135.00", " 135"},
        {"12,5", " 100", "8", "12,5", "8", "   100.00", " 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monthly + " /" + c.left);
        harness::Harness h("Français");
        Separator sep('.');
        const std::string path = withReserve(h, c.monthly, Pair("60", c.left), "01/10/2026");
        openWizard(h);
        EXPECT_EQ(h.label("Label5"), QString::fromStdString(c.monthly));
        EXPECT_EQ(h.label("Label6"), QString::fromStdString(c.monthly));
        EXPECT_EQ(h.label("Label8"), c.start);
        EXPECT_EQ(h.label("Label9"), "01/10/2026");
        EXPECT_EQ(box(h, "Text1"), QString::fromStdString(c.monthly));
        h.typeEnter(c.amount, "Text1");
        EXPECT_EQ(box(h, "Text2"), c.proposal);
        h.typeEnter(box(h, "Text2"), "Text2");
        EXPECT_EQ(h.label("Label8"), c.shown);
        h.typeEnter("02/12/2026", "Text3");
        h.clickToolbar(1);
        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        const auto after = harness::rows(path, "Decembre");
        EXPECT_EQ(quenza::SecondDePaire(after[1].at("Reserve")), std::string(15 - c.stored.size(), ' ') + c.stored);
        EXPECT_EQ(quenza::PremierDePaire(after[1].at("Reserve")), "60" + std::string(13, ' '));
    }
}

// No current reserve: no months to go, no proposal; the reserve is created.
TEST(EnregisReserve, NoReserveYet) {
    for (const std::string monthly : {"", "0", "ABC"}) {
        SCOPED_TRACE("monthly \"" + monthly + "\"");
        harness::Harness h("Français");
        Separator sep('.');
        const std::string path = withReserve(h, monthly, Pair("0", " 500"), "");
        openWizard(h);
        EXPECT_EQ(h.label("Label8"), "");
        h.typeEnter("25", "Text1");
        EXPECT_TRUE(h.visible("Text2"));
        EXPECT_EQ(box(h, "Text2"), "");
        h.typeEnter("4", "Text2");
        h.typeEnter("01/01/2027", "Text3");
        h.clickToolbar(1);
        EXPECT_EQ(harness::rows(path, "Decembre")[1].at("Reserve"), Pair("0", " 100"));
    }
}

// The captions, the account line and the balance at each step, in both languages.
TEST(EnregisReserve, ScreenAtEachStep) {
    struct Case {
        const char* langue;
        QString title, account, heading, row2, row3, row3After, row4, row4After, save, restart, quit, today;
    } cases[] = {
        {"Français", "Creer une Reserve", "Compte     FAMILLE", QString::fromUtf8("Réserve"), "Montant de la reserve",
         "Nombre de Mois ", QString::fromUtf8("Reste à Encaisser "), "Date (jj/mm/yyyy) ", "Date (jj/mm/yyyy)  ",
         "Enregistrer", "Reprendre", "Quitter", "14/12/2026"},
        {"English", "To create a Reserve", "Account     FAMILLE", "Reserve", "Bringing up the reserve",
         "Number of Month ", "Remain to Cash ", "Date (mm/dd/yyyy) ", "Date (mm/dd/yyyy)  ", "To record", "To take",
         "To leave", "12/14/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        Separator sep('.');
        withReserve(h, "150", Pair("300", " 1500"), "01/09/2026", "1234,5");
        openWizard(h);
        auto* bar = h.find<ui::Toolbar>("Toolbar1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(h.screen()->windowTitle(), c.title);
        EXPECT_EQ(h.label("Label1"), c.langue == std::string("Français") ? " Quenza Familial " : " Domestic Quenza ");
        EXPECT_EQ(h.label("Label3"), c.account);
        EXPECT_EQ(h.label("Label4"), "  1 234.50");
        EXPECT_EQ(h.label("Label10"), c.heading);
        EXPECT_EQ(h.label("Label2_0"), "Reserve ");
        EXPECT_EQ(h.label("Label2_1"), c.row2);
        EXPECT_EQ(h.label("Label2_2"), c.row3);
        EXPECT_EQ(h.label("Label2_3"), c.row4);
        EXPECT_EQ(h.label("Label8"), "10");
        EXPECT_EQ(bar->caption(1), c.save);
        EXPECT_EQ(bar->caption(2), c.restart);
        EXPECT_EQ(bar->caption(3), c.quit);
        EXPECT_FALSE(bar->buttonVisible(1));
        EXPECT_FALSE(bar->buttonVisible(2));
        EXPECT_TRUE(bar->buttonVisible(3));
        EXPECT_TRUE(h.visible("Text1"));
        EXPECT_FALSE(h.visible("Text2"));
        EXPECT_FALSE(h.visible("Text3"));

        h.typeEnter("1200,5", "Text1");
        EXPECT_EQ(h.label("Label6"), "  1 200.50");
        EXPECT_FALSE(h.visible("Text1"));
        EXPECT_EQ(box(h, "Text2"), "10");
        h.typeEnter("2,5", "Text2");
        EXPECT_EQ(h.label("Label2_2"), c.row3After);
        EXPECT_EQ(h.label("Label8"), "  2 401.00");  // whole months only
        EXPECT_TRUE(h.visible("Text3"));
        EXPECT_EQ(box(h, "Text3"), c.today);
        EXPECT_FALSE(bar->buttonVisible(1));
        h.typeEnter("1er janvier", "Text3");
        EXPECT_EQ(h.label("Label2_3"), c.row4After);
        EXPECT_EQ(h.label("Label9"), "1ER JANVIER");
        EXPECT_FALSE(h.visible("Text3"));
        EXPECT_TRUE(bar->buttonVisible(1));
        EXPECT_TRUE(bar->buttonVisible(2));
        EXPECT_TRUE(bar->buttonVisible(3));
    }
}

// Empty boxes are empty values: every step follows and the save stores them.
TEST(EnregisReserve, EmptyBoxes) {
    harness::Harness h("Français");
    Separator sep('.');
    const std::string path = withReserve(h, "", "", "");
    openWizard(h);
    h.typeEnter("", "Text1");
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_EQ(h.label("Label6"), "   0.00");
    h.typeEnter("", "Text2");
    EXPECT_TRUE(h.visible("Text3"));
    EXPECT_EQ(h.label("Label8"), "   0.00");
    h.typeEnter("", "Text3");
    EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonVisible(1));
    h.clickToolbar(1);
    EXPECT_EQ(h.screenName(), "Reserve");
    const auto after = harness::rows(path, "Decembre");
    EXPECT_EQ(after[0].at("Reserve"), "");
    EXPECT_EQ(after[1].at("Reserve"), Pair("0", " 0"));
    EXPECT_EQ(after[2].at("Reserve"), "");
}

// "Quitter" at any step writes nothing.
TEST(EnregisReserve, Quit) {
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(std::to_string(steps) + " steps done");
        harness::Harness h("Français");
        Separator sep('.');
        const std::string path = withReserve(h, "30", Pair("60", " 100"), "01/10/2026");
        const auto before = harness::rows(path, "Decembre");
        openWizard(h);
        const QString typed[3] = {"45", "7", "03/03/2027"};
        for (int k = 0; k < steps; ++k) h.typeEnter(typed[k]);
        h.clickToolbar(3);
        EXPECT_EQ(h.screenName(), "Reserve");
        EXPECT_EQ(harness::rows(path, "Decembre"), before);
    }
}

// "Reprendre" once the date step is done shows the stored reserve again; the
// boxes come back with the proposal and today's date at their steps.
TEST(EnregisReserve, Restart) {
    harness::Harness h("English");
    Separator sep('.');
    const std::string path = withReserve(h, "30", Pair("60", " 100"), "10/01/2026");
    const auto before = harness::rows(path, "December");
    openWizard(h);
    h.typeEnter("45", "Text1");
    h.typeEnter("7", "Text2");
    h.typeEnter("03/03/2027", "Text3");
    h.clickToolbar(2);
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    EXPECT_FALSE(bar->buttonVisible(1));
    EXPECT_FALSE(bar->buttonVisible(2));
    EXPECT_EQ(h.label("Label6"), "30");
    EXPECT_EQ(h.label("Label8"), "3");
    EXPECT_EQ(h.label("Label9"), "10/01/2026");
    EXPECT_EQ(h.label("Label2_2"), "Number of Month ");
    EXPECT_EQ(h.label("Label2_3"), "Date (mm/dd/yyyy) ");
    EXPECT_EQ(box(h, "Text1"), "30");
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_FALSE(h.visible("Text2"));
    h.typeEnter("", "Text1");
    EXPECT_EQ(box(h, "Text2"), "3.33333333333333");
    h.typeEnter("7", "Text2");
    EXPECT_EQ(box(h, "Text3"), "12/14/2026");
    EXPECT_EQ(harness::rows(path, "December"), before);
}

// Amounts that do not fit a half of the pair are refused at their step.
TEST(EnregisReserve, AmountsThatDoNotFit) {
    harness::Harness h("Français");
    Separator sep('.');
    const std::string path = withReserve(h, "0", "0", "");
    const auto before = harness::rows(path, "Decembre");
    openWizard(h);

    h.typeEnter("1000000000000", "Text1");  // 13 digits: past the limit of an amount
    EXPECT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.lastMessage(),
              QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."));
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_FALSE(h.visible("Text2"));
    h.typeEnter("1E999", "Text1");  // the largest number there is
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_TRUE(h.visible("Text1"));

    h.typeEnter("100000000000", "Text1");
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
    ASSERT_TRUE(h.visible("Text2"));
    h.typeEnter("1000", "Text2");  // " 100000000000000": 16 characters
    EXPECT_EQ(h.dialogs.shown.size(), 3u);
    EXPECT_EQ(h.lastMessage(),
              QString::fromUtf8("Le total à mettre de côté est trop grand : tapez un autre nombre de mois."));
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_EQ(h.label("Label2_2"), "Nombre de Mois ");
    h.typeEnter("1E308", "Text2");  // the product overflows
    EXPECT_EQ(h.dialogs.shown.size(), 4u);
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_EQ(harness::rows(path, "Decembre"), before);

    h.typeEnter("10", "Text2");  // 1 000 000 000 000: past the limit of an amount
    EXPECT_EQ(h.dialogs.shown.size(), 5u);
    EXPECT_TRUE(h.visible("Text2"));
    h.typeEnter("9", "Text2");
    h.typeEnter("01/01/2027", "Text3");
    h.clickToolbar(1);
    EXPECT_EQ(h.dialogs.shown.size(), 5u);
    EXPECT_EQ(harness::rows(path, "Decembre")[1].at("Reserve"), Pair("0", " 900000000000"));
}

// A month table that cannot be read: the start shows an empty reserve, never
// values left from another month, and the save writes nothing and says so.
TEST(EnregisReserve, MonthThatCannotBeRead) {
    harness::Harness h("Français");
    Separator sep('.');
    const std::string path = december(h);
    db::Database::open(path)->exec("DROP TABLE Decembre");
    ASSERT_TRUE(h.open("Reserve"));
    h.m.Reserve1 = "150";
    h.m.Reserve2 = Pair("300", " 1800");
    h.m.Reserve3 = "01/01/2026";
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "EnregisReserve");
    EXPECT_EQ(h.label("Label5"), "");
    EXPECT_EQ(h.label("Label8"), "");
    EXPECT_EQ(h.label("Label9"), "");
    EXPECT_EQ(box(h, "Text1"), "");
    create(h, "150", "12", "01/01/2027");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith(
        QString::fromUtf8("La réserve n'a pas pu être enregistrée : rien n'a été modifié dans le compte.")));
    EXPECT_EQ(h.screenName(), "EnregisReserve");
    EXPECT_EQ(h.m.Reserve1, "");
}
