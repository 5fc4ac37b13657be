#include <gtest/gtest.h>

#include "harness/MonthTools.h"

using namespace harness;

namespace {

// One entry on the income screen: the label step, the amount step, "Enregistrez".
// An empty label: the proposal erased.
void enter(harness::Harness& h, const QString& label, const QString& amount) {
    if (label.isEmpty()) h.erase();
    h.typeEnter(label);
    h.typeEnter(amount);
    h.clickToolbar(1);
}

}  // namespace

TEST(BanqueUn, SavesIntoTheFirstFreeIncomeSlot) {
    struct Case {
        const char* name;
        std::vector<Record> before;
        const char* balance;  // ResteCompte as the hub left it
        const char* label;    // nullptr: the proposed label
        const char* amount;
        std::size_t slot;
        std::size_t recordsAfter;
        const char* montant;  // Montant stored
        const char* depot;
        const char* reste;
        std::int64_t income;  // RevenuMois of the month afterwards, in cents
    } cases[] = {
        {"decimal comma", {{{"Depot", "SALAIRE"}, {"Montant", "1000"}}, {}}, "100", nullptr, "15,5", 1, 2, "15.5",
         "DEPOS", "115.5", 1015'50},
        {"withdrawal", {{{"Depot", "SALAIRE"}, {"Montant", "1000"}}, {}}, "100", "retrait", "-40", 1, 2, "-40",
         "RETRAIT", "60", 1000'00},
        {"balance with a comma", {{}}, "100,25", "prime", "10", 0, 1, "10", "PRIME", "110.25", 10'00},
        {"no free slot", {{{"Depot", "SALAIRE"}, {"Montant", "1000"}}}, "100", "prime", "50", 1, 2, "50", "PRIME",
         "150", 1050'00},
        {"empty table", {}, "50", "prime", "10", 0, 1, "10", "PRIME", "60", 10'00},
        {"empty label", {{}}, "0", "", "5", 0, 1, "5", "", "5", 5'00},
        // -55543.25 + 55555.55 in binary is 12.3000000000029.
        {"balance computed in cents", {{}}, "-55543.25", "prime", "55555,55", 0, 1, "55555.55", "PRIME", "12.3",
         55555'55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Harness h("Français");
        const std::string path = december(h);
        // The balance the month holds, and the one the hub left, the same.
        std::vector<Record> before = c.before;
        if (!before.empty()) before[0]["Reste"] = c.balance;
        fillTable(path, "Decembre", before);
        h.m.ResteCompte = c.balance;
        ASSERT_TRUE(h.open("BanqueUn"));
        ASSERT_EQ(h.find<ui::EntryBox>("Text1")->text(), "DEPOS");
        enter(h, c.label ? QString::fromUtf8(c.label) : QString("DEPOS"), c.amount);
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), c.recordsAfter);
        EXPECT_EQ(rows[c.slot].at("Montant"), c.montant);
        EXPECT_EQ(rows[c.slot].at("Depot"), c.depot);
        EXPECT_EQ(rows[0].at("Reste"), c.reste);
        if (c.slot >= c.before.size()) {
            // An appended record: "0" in every other column.
            for (const char* col : {"MontPrecedent", "Reserve", "Rubriques", "Libelle", "Prix", "Poste"})
                EXPECT_EQ(rows[c.slot].at(col), "0") << col;
        }
        EXPECT_EQ(h.m.ResteCompte, c.reste);
        h.m.LireMois("Decembre");
        EXPECT_EQ(h.m.RevenuMois, quenza::Montant::DeCentimes(c.income));
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(3));
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
}

// The balance is the one the month holds when the income is saved: a payment
// recorded meanwhile (another copy of the program on the same file) counts.
TEST(BanqueUn, IncomeAddsToTheBalanceTheMonthHoldsWhenSaved) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {{{"Reste", "100"}}});
    h.m.ResteCompte = "100";
    ASSERT_TRUE(h.open("BanqueUn"));
    h.typeEnter("PRIME");
    h.typeEnter("50");
    {
        auto autre = db::Database::open(path);
        autre->exec("UPDATE Decembre SET Reste = '60'");
    }
    h.clickToolbar(1);
    EXPECT_EQ(harness::rows(path, "Decembre").at(0).at("Reste"), "110");
    EXPECT_EQ(h.m.ResteCompte, "110");
}

TEST(BanqueUn, TwoSavesFillTheSlotsFromTheTopThenAppend) {
    harness::Harness h("English");
    Separator point('.');
    const std::string path = december(h);
    fillTable(path, "December", {{{"Depot", "SALARY"}, {"Montant", "900"}}, {}, {}});
    h.m.ResteCompte = "0";
    ASSERT_TRUE(h.open("BanqueUn"));
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text(), "DEPOSIT");
    enter(h, "A", "1");
    enter(h, "B", "2");
    enter(h, "C", "3");
    const auto rows = harness::rows(path, "December");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].at("Depot"), "A");
    EXPECT_EQ(rows[2].at("Depot"), "B");
    EXPECT_EQ(rows[3].at("Depot"), "C");
    EXPECT_EQ(rows[0].at("Reste"), "6");
    EXPECT_EQ(h.label("Label3"), QString::fromUtf8("   6.00 €"));
}

TEST(BanqueUn, ShowsTheEntryBeforeSaving) {
    harness::Harness h("Français");
    Separator point('.');
    december(h);
    h.m.ResteCompte = "100,5";
    ASSERT_TRUE(h.open("BanqueUn"));
    EXPECT_EQ(h.label("Label2"), "Compte     FAMILLE");
    EXPECT_EQ(h.label("Label6"), "INTITULE");
    h.typeEnter("DEPOS");
    EXPECT_EQ(h.label("Label6"), "MONTANT");
    h.typeEnter("7,25");
    EXPECT_EQ(h.label("Label4"), "DEPOS");
    EXPECT_EQ(h.label("Label5"), QString::fromUtf8("   07.25  €"));
    EXPECT_EQ(h.label("Label3"), QString::fromUtf8("   100.50  €"));
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    EXPECT_TRUE(bar->buttonEnabled(1));
    EXPECT_FALSE(bar->buttonEnabled(3));
    // Disabled: the entry is saved or redone first.
    EXPECT_EQ(h.obstacleToolbar(3), "QToolButton \"Button3\" is disabled");
    EXPECT_EQ(h.screenName(), "BanqueUn");
    h.clickToolbar(2);  // "Refaire": nothing saved
    EXPECT_EQ(h.label("Label3"), QString::fromUtf8("   100.50 €"));
    EXPECT_EQ(harness::rows(h.folder.file("FAMILLE2026.kad"), "Decembre")[0].at("Depot"), "0");
}

TEST(BanqueUn, EmptyAmountGoesBackToTheHub) {
    for (const char* amount : {"", "   "}) {
        harness::Harness h("Français");
        const std::string path = december(h);
        const auto before = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("BanqueUn"));
        h.typeEnter("PRIME");
        h.typeEnter(amount);
        EXPECT_EQ(h.screenName(), "MoisEnCours");
        EXPECT_EQ(harness::rows(path, "Decembre"), before);
    }
}

// A label "0" would make its slot look free: it is refused and asked again.
TEST(BanqueUn, RefusesTheLabelZero) {
    struct Case {
        const char* langue;
        const char* message;
        const char* prompt;
    } cases[] = {
        {"Français", "L'intitulé \"0\" n'est pas accepté : tapez un autre intitulé.", "INTITULE"},
        {"English", "The title \"0\" is not accepted: type another title.", "TITLED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        const std::string path = december(h);
        const std::string table = h.m.Francais() ? "Decembre" : "December";
        ASSERT_TRUE(h.open("BanqueUn"));
        h.typeEnter("0");
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8(c.message));
        EXPECT_TRUE(h.visible("Text1"));
        EXPECT_FALSE(h.visible("Text2"));
        EXPECT_EQ(h.label("Label6"), c.prompt);
        enter(h, "BONUS", "20");
        const auto rows = harness::rows(path, table);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("Depot"), "BONUS");
        EXPECT_EQ(rows[0].at("Montant"), "20");
    }
}

TEST(BanqueUn, RefusedWriteStoresNothing) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {{{"Reste", "100"}}, {}});
    h.m.BaseCompte->exec(
        "CREATE TRIGGER refuse BEFORE UPDATE OF Reste ON Decembre BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto before = harness::rows(path, "Decembre");
    h.m.ResteCompte = "100";
    ASSERT_TRUE(h.open("BanqueUn"));
    enter(h, "PRIME", "30");
    EXPECT_EQ(harness::rows(path, "Decembre"), before);
    EXPECT_EQ(h.lastMessage(),
              QString::fromUtf8("L'entrée n'a pas pu être enregistrée : rien n'a été modifié dans le compte."));
    EXPECT_EQ(h.m.ResteCompte, "100");
}

// One limit for every typed amount: at most 999 999 999 999.99 once rounded to
// cents. Past it, the message and the amount step again; nothing is stored.
TEST(BanqueUn, AmountPastTheLimitIsTypedAgain) {
    harness::Harness h("Français");
    const std::string path = december(h);
    const auto before = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("BanqueUn"));
    h.typeEnter("PRIME");
    std::size_t messages = 0;
    for (const char* montant : {"1000000000000", "12345678901234", "1E15", "1e999"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant);
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        // An exponent is no way to type an amount: refused as no number.
        EXPECT_EQ(h.lastMessage(), QString(montant).contains('E', Qt::CaseInsensitive)
                                       ? QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.")
                                             .arg(QString(montant).toUpper())
                                       : QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."));
        EXPECT_TRUE(h.visible("Text2"));
        EXPECT_EQ(h.label("Label6"), "MONTANT");
        EXPECT_FALSE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(1));
    }
    EXPECT_EQ(harness::rows(path, "Decembre"), before);
    h.typeEnter("999999999999.99");
    h.clickToolbar(1);
    EXPECT_EQ(h.dialogs.shown.size(), messages);
    EXPECT_EQ(harness::rows(path, "Decembre").at(0).at("Montant"), "999999999999.99");
}

// An income that would take the balance past the limit of an amount, or onto
// a balance that is no amount, is refused with a message; nothing is written.
TEST(BanqueUn, IncomeThatWouldLeaveTheLimitIsRefused) {
    for (const char* reste : {"999999999999.99", "1.79769313486232E+308", "1e999"}) {
        SCOPED_TRACE(reste);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{{"Reste", reste}}});
        h.m.ResteCompte = reste;  // as the hub left it
        const auto before = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("BanqueUn"));
        enter(h, "PRIME", "0,01");
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Un montant du compte n'est pas lisible ou dépasserait la limite "
                                                     "d'un montant : rien n'a été enregistré."));
        EXPECT_EQ(harness::rows(path, "Decembre"), before);
    }
}

// A text that does not read whole as one number was stored as typed (a word
// as an income of 0; in English "1,234.56" as 1.23): it is refused, the
// message showing what was typed, the box keeping it; nothing is stored.
TEST(BanqueUn, AmountThatDoesNotReadWholeIsTypedAgain) {
    harness::Harness h("English");
    const std::string path = december(h);
    const auto before = harness::rows(path, "December");
    ASSERT_TRUE(h.open("BanqueUn"));
    h.typeEnter("BONUS");
    std::size_t messages = 0;
    for (const char* montant : {"1,234.56", "ABC", "NANTES", "12.5.3"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant);
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        EXPECT_EQ(h.lastMessage(), QString("\"%1\" is not an amount: type it again.").arg(montant));
        EXPECT_TRUE(h.visible("Text2"));
        EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), montant);
        EXPECT_FALSE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(1));
        EXPECT_EQ(harness::rows(path, "December"), before);
    }
    h.typeEnter("1234.56");
    h.clickToolbar(1);
    EXPECT_EQ(h.dialogs.shown.size(), messages);
    EXPECT_EQ(harness::rows(path, "December").at(0).at("Montant"), "1234.56");
}
