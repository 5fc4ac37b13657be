#include <gtest/gtest.h>

#include <algorithm>

#include "harness/MonthTools.h"

using namespace harness;

namespace {

const std::string kPair = std::string(15, ' ');  // the blanks between the two halves written back

struct Payment {
    int category = 0;
    QString label = "LOYER";
    QString number = "1234";
    QString amount = "10";
};

// Records one payment on the payment screen, from the category list to "Validez".
void record(harness::Harness& h, const Payment& p) {
    h.clickList(p.category);
    h.typeEnter(p.label);
    h.typeEnter(p.number);
    h.typeEnter(p.amount);
    h.typeEnter("14/12/2026");
    h.clickToolbar(1);
}

}  // namespace

// The draw on the reserve is core's (EnregistrePaiement, TireSurReserve) and
// its cases are tested there; here a payment drawing nothing, one the reserve
// covers and one it falls short of, as the screen stores and shows them.
TEST(EnregisUn, BalanceAndReserve) {
    struct Case {
        const char* balance;
        const char* amount;
        std::string pair;  // Reserve of record 2
        char separator;
        const char* reste;
        std::string pairAfter;
    } cases[] = {
        {"50", "30,5", "0", '.', "19.5", "0"},
        {"20", "50", "100" + std::string(17, ' ') + " 400", '.', "0", "70" + kPair + " 400"},
        {"20", "150", "100" + std::string(17, ' ') + " 400", ',', "-30", "0" + kPair + " 500"},
        // Computed amounts stored rounded to cents: 12.3 - 55555.55 + 56020.81
        // is 477.559999999998 in binary, and the balance the reserve falls
        // short of likewise.
        {"12.3", "55555,55", "56020.81" + std::string(17, ' ') + " 500", '.', "0", "477.56" + kPair + " 500"},
        {"12.3", "55555,55", "55000.81" + std::string(17, ' ') + " 500", '.', "-542.44", "0" + kPair + " 55500.81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " - " + c.amount + " with \"" + c.pair + "\" sep " + c.separator);
        harness::Harness h("Français");
        Separator sep(c.separator);
        const std::string path = december(h);
        fillTable(path, "Decembre",
                  {{{"Reste", c.balance}, {"Reserve", "100"}}, {{"Reserve", c.pair}}, {{"Reserve", "01/12/2026"}}});
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(5);
        ASSERT_EQ(h.screenName(), "EnregisUn");
        record(h, {0, "LOYER", "1234", c.amount});
        EXPECT_TRUE(h.dialogs.shown.empty());
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].at("Reste"), c.reste);
        EXPECT_EQ(rows[1].at("Reserve"), c.pairAfter);
        EXPECT_EQ(rows[0].at("Reserve"), "100");
        EXPECT_EQ(rows[2].at("Reserve"), "01/12/2026");
        // The row went into the first free record.
        EXPECT_EQ(rows[0].at("Rubriques"), "ASSURANCES");
        std::string prix = c.amount;
        std::replace(prix.begin(), prix.end(), ',', '.');
        EXPECT_EQ(rows[0].at("Prix"), prix);
        // Back to the category list, the new balance shown.
        EXPECT_TRUE(h.visible("List1"));
        EXPECT_EQ(h.label("Label3"),
                  QString::fromStdString(quenza::FormatMontant(quenza::LitMontantVirgule(c.reste))));
    }
}

TEST(EnregisUn, ShowsTheNewBalanceWithTwoDecimals) {
    harness::Harness h("Français");
    Separator sep('.');
    const std::string path = december(h);
    fillTable(path, "Decembre", {{{"Reste", "50"}}, {}});
    ASSERT_TRUE(h.open("EnregisUn"));
    record(h, {0, "LOYER", "1234", "30,5"});
    EXPECT_EQ(h.label("Label3"), QString::fromUtf8("   19.50 €"));
    EXPECT_EQ(harness::rows(path, "Decembre")[0].at("Prix"), "30.5");
}

TEST(EnregisUn, RowGoesToTheFirstFreeRecordButNeverExaminesTheLast) {
    const auto used = payment("SANTE", "MEDECIN", "1", "25");
    struct Case {
        const char* name;
        std::vector<Record> before;
        std::size_t rowAt;       // where the payment lands
        std::size_t recordsAfter;
    } cases[] = {
        {"second free", {used, {}, used}, 1, 3},
        {"only the last free", {used, used, {}}, 3, 4},
        {"one free record", {{}}, 1, 2},
        {"empty table", {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Harness h("Français");
        const std::string path = december(h);
        auto before = c.before;
        if (!before.empty()) before[0]["Reste"] = "100";
        fillTable(path, "Decembre", before);
        h.m.ResteCompte = "100";
        ASSERT_TRUE(h.open("EnregisUn"));
        record(h, {1, "EDF", "CARTE", "40"});
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), c.recordsAfter);
        EXPECT_EQ(rows[c.rowAt].at("Rubriques"), "ENERGIE");
        EXPECT_EQ(rows[c.rowAt].at("Libelle"), "EDF");
        EXPECT_EQ(rows[c.rowAt].at("Prix"), "40");
        EXPECT_EQ(rows[c.rowAt].at("Poste"), "C");
        EXPECT_EQ(rows[0].at("Reste"), "60");
        // The other records keep their rows.
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            if (i == c.rowAt) continue;
            const auto it = c.before[i].find("Rubriques");
            EXPECT_EQ(rows[i].at("Rubriques"), it == c.before[i].end() ? "0" : it->second) << "record " << i + 1;
        }
        if (c.before.size() == 1) {
            // The record appended as record 2 keeps the "0" of an append.
            EXPECT_EQ(rows[1].at("Reserve"), "0");
            EXPECT_EQ(rows[1].at("Depot"), "0");
        }
    }
}

TEST(EnregisUn, NumberGivesTheKindOfPayment) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* kind;
    } cases[] = {
        {"carte", "CARTE", "C"},
        {"  CARTE  ", "  CARTE  ", "C"},
        {"CARTE 1", "CARTE 1", "X"},
        {"004512", "004512", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{}, {}});
        ASSERT_TRUE(h.open("EnregisUn"));
        record(h, {2, "chemise", c.typed, "30"});
        const auto row = harness::rows(path, "Decembre")[0];
        EXPECT_EQ(row.at("NumCheque"), c.stored);
        EXPECT_EQ(row.at("Poste"), c.kind);
        EXPECT_EQ(row.at("Libelle"), "CHEMISE");
        EXPECT_EQ(row.at("Date"), "14/12/2026");
    }
}

TEST(EnregisUn, EmptyEnterAtAnyStepGoesBackToTheHub) {
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{{"Reste", "100"}}, {}});
        const auto before = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("EnregisUn"));
        h.clickList(0);
        const QString typed[] = {"LOYER", "12", "30"};
        for (int i = 0; i < step; ++i) h.typeEnter(typed[i]);
        h.erase();  // the box holds a blank
        h.typeEnter("");
        EXPECT_EQ(h.screenName(), "MoisEnCours");
        EXPECT_EQ(harness::rows(path, "Decembre"), before);
    }
}

TEST(EnregisUn, ListHoldsTheCategoriesInCapitalsAndTheRowTheStoredName) {
    harness::Harness h("Français");
    const std::string path = december(h);
    {
        auto base = db::Database::open(path);
        base->exec("DELETE FROM Rubriques");
        db::Recordset rs(*base, {"Rubriques", {}});
        for (const char* r : {"Loisirs", "Santé"}) {
            rs.AddNew();
            rs.Set("Rubrique", r);
            rs.Update();
        }
    }
    fillTable(path, "Decembre", {{}, {}});
    ASSERT_TRUE(h.open("EnregisUn"));
    auto* list = h.find<ui::ListBox>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->List(0), "LOISIRS");
    EXPECT_EQ(list->List(1), QString::fromUtf8("SANTÉ"));
    record(h, {1, "PHARMACIE", "CARTE", "12"});
    EXPECT_EQ(harness::rows(path, "Decembre")[0].at("Rubriques"), "Santé");
}

TEST(EnregisUn, RedoKeepsTheCategoryAndTheTypedValues) {
    harness::Harness h("English");
    const std::string path = december(h);
    fillTable(path, "December", {{{"Reste", "100"}}, {}});
    ASSERT_TRUE(h.open("EnregisUn"));
    h.clickList(4);
    h.typeEnter("RENT");
    h.typeEnter("77");
    h.typeEnter("500");
    h.typeEnter("12/14/2026");
    EXPECT_EQ(h.label("Label5_2"), QString::fromUtf8("   500.00 €"));
    h.clickToolbar(2);
    EXPECT_EQ(h.label("Label6"), "HOUSE");
    EXPECT_EQ(h.label("Label7"), "Drawn");
    ASSERT_TRUE(h.visible("Text1"));
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text(), "RENT");
    h.typeEnter("RENT 2");
    h.typeEnter("77");
    h.typeEnter("400");
    h.typeEnter("12/14/2026");
    h.clickToolbar(1);
    const auto row = harness::rows(path, "December")[0];
    EXPECT_EQ(row.at("Rubriques"), "HOUSE");
    EXPECT_EQ(row.at("Libelle"), "RENT 2");
    EXPECT_EQ(row.at("Prix"), "400");
    EXPECT_EQ(row.at("Reste"), "-300");
}

// A write refused by the database stores nothing of the payment.
TEST(EnregisUn, RefusedWriteStoresNothing) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        const std::string path = december(h);
        const std::string table = h.m.Francais() ? "Decembre" : "December";
        fillTable(path, table, {{{"Reste", "20"}}, {{"Reserve", "100" + std::string(17, ' ') + " 400"}}, {}});
        h.m.BaseCompte->exec("CREATE TRIGGER refuse BEFORE UPDATE OF Reserve ON " + table +
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const auto before = harness::rows(path, table);
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(5);
        record(h, {0, "LOYER", "1", "50"});
        EXPECT_EQ(harness::rows(path, table), before);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), h.m.Francais()
                                       ? QString::fromUtf8("Le paiement n'a pas pu être enregistré : rien n'a été "
                                                           "modifié dans le compte.")
                                       : QString("The payment could not be recorded: nothing was changed in the "
                                                 "account."));
        EXPECT_EQ(h.m.ResteCompte, "20");
        EXPECT_TRUE(h.visible("List1"));
    }
}

// The category is read back from "Lire.ruv" at "Validez": a position out of the
// list (or no whole number), or a text that is not the listed category there,
// stores nothing and says so.
TEST(EnregisUn, CategoryOutOfTheListStoresNothing) {
    struct Case {
        std::string lire;  // the bytes of Lire.ruv at "Validez"
        bool stored;
    } cases[] = {
        {"MAISON\r\n4 \r\n", true},
        {"MAISON\r\n99 \r\n", false},
        {"MAISON\r\n1e308 \r\n", false},
        {"MAISON\r\n-1 \r\n", false},
        {"MAISON\r\n4.5 \r\n", false},
        {"GARAGE\r\n4 \r\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lire);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{{"Reste", "50"}}, {{"Reserve", "0"}}, {}});
        const auto before = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(5);
        h.clickList(4);
        h.typeEnter("LOYER");
        h.typeEnter("1234");
        h.typeEnter("10");
        h.typeEnter("14/12/2026");
        harness::writeBytes(h.m.Fichier("Lire.ruv"), c.lire);
        h.clickToolbar(1);
        const auto after = harness::rows(path, "Decembre");
        if (c.stored) {
            EXPECT_TRUE(h.dialogs.shown.empty());
            EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                                    [](const auto& r) { return r.at("Rubriques") == "MAISON"; }));
            continue;
        }
        EXPECT_EQ(after, before);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith("La rubrique choisie")) << h.lastMessage().toStdString();
        EXPECT_EQ(h.m.ResteCompte, "50");
    }
}

// One limit for every typed amount: at most 999 999 999 999.99 once rounded to
// cents. Past it, the message and the amount step again; nothing is stored.
TEST(EnregisUn, AmountPastTheLimitIsTypedAgain) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        const std::string path = december(h);
        const std::string table = h.m.Francais() ? "Decembre" : "December";
        // A balance the largest payment leaves within the limit of an amount.
        fillTable(path, table, {{{"Reste", "999999999999.99"}}, {}});
        const auto before = harness::rows(path, table);
        ASSERT_TRUE(h.open("EnregisUn"));
        h.clickList(0);
        h.typeEnter("LOYER");
        h.typeEnter("12");
        std::size_t messages = 0;
        const QString tropGrand = h.m.Francais()
                                      ? QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant.")
                                      : QString("This amount is too large to be recorded: type another amount.");
        // An exponent is no way to type an amount: refused as no number.
        const QString pasUnMontant = h.m.Francais() ? QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.")
                                                    : QString("\"%1\" is not an amount: type it again.");
        for (const char* montant : {"1000000000000", "999999999999,995", "12345678901234", "1E15", "1e999"}) {
            SCOPED_TRACE(montant);
            h.typeEnter(montant);
            ASSERT_EQ(h.dialogs.shown.size(), ++messages);
            EXPECT_EQ(h.lastMessage(), QString(montant).contains('E', Qt::CaseInsensitive)
                                           ? pasUnMontant.arg(QString(montant).toUpper())
                                           : tropGrand);
            EXPECT_TRUE(h.visible("Text3"));
            EXPECT_FALSE(h.visible("Text4"));
        }
        EXPECT_EQ(harness::rows(path, table), before);
        h.typeEnter("999999999999,99");
        ASSERT_TRUE(h.visible("Text4"));
        h.typeEnter("14/12/2026");
        h.clickToolbar(1);
        EXPECT_EQ(h.dialogs.shown.size(), messages);
        EXPECT_EQ(harness::rows(path, table).at(0).at("Prix"), "999999999999.99");
    }
}

// A typed amount that does not read whole as one number is refused with a
// message that shows what was typed; the box keeps it for correction and
// nothing is stored. In English "1,234.56" was read 1.23 and stored.
TEST(EnregisUn, AmountThatDoesNotReadWholeIsTypedAgain) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        const std::string path = december(h);
        const std::string table = h.m.Francais() ? "Decembre" : "December";
        fillTable(path, table, {{{"Reste", "5000"}}, {}});
        const auto before = harness::rows(path, table);
        ASSERT_TRUE(h.open("EnregisUn"));
        h.clickList(0);
        h.typeEnter("LOYER");
        h.typeEnter("12");
        std::size_t messages = 0;
        for (const char* montant : {"1,234.56", "1.234,56", "12.5.3", "12 ABC", "DOUZE", "12-"}) {
            SCOPED_TRACE(montant);
            h.typeEnter(montant);
            ASSERT_EQ(h.dialogs.shown.size(), ++messages);
            EXPECT_EQ(h.lastMessage(), h.m.Francais()
                                           ? QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.").arg(montant)
                                           : QString("\"%1\" is not an amount: type it again.").arg(montant));
            EXPECT_TRUE(h.visible("Text3"));
            EXPECT_FALSE(h.visible("Text4"));
            EXPECT_EQ(h.find<QLineEdit>("Text3")->text(), montant);
            EXPECT_EQ(h.focusName(), "Text3");
        }
        EXPECT_EQ(harness::rows(path, table), before);
        // The text kept, corrected: the second separator taken out.
        h.typeEnter("1234.56");
        ASSERT_TRUE(h.visible("Text4"));
        h.typeEnter("14/12/2026");
        h.clickToolbar(1);
        EXPECT_EQ(h.dialogs.shown.size(), messages);
        const auto rows = harness::rows(path, table);
        EXPECT_EQ(rows.at(0).at("Prix"), "1234.56");
        EXPECT_EQ(rows.at(0).at("Reste"), "3765.44");
    }
}

// A payment whose balance is no amount (a file written by an older version:
// the largest double), or would go past the limit of an amount, is refused
// with a message; nothing is written, and never a balance that reads back as
// no finite number.
TEST(EnregisUn, PaymentThatWouldLeaveTheLimitIsRefused) {
    for (const char* reste : {"1.79769313486232E+308", "-99999999999.99", "1e999"}) {
        SCOPED_TRACE(reste);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {{{"Reste", reste}}, {}});
        const auto before = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("EnregisUn"));
        record(h, {0, "LOYER", "1234", "0,01"});
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Un montant du compte n'est pas lisible ou dépasserait la limite "
                                                     "d'un montant : rien n'a été enregistré."));
        EXPECT_EQ(harness::rows(path, "Decembre"), before);
    }
}
