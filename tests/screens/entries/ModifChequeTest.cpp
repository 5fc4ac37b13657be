// Modify or erase a payment, driven through the screen.
#include <gtest/gtest.h>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "core/VueMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace {

using harness::MonthTable;

// Builds a run of n spaces. The tests use it to pad the two numbers held in one Prix or Reserve
// field, for example "30" then Blancs(20) then "90".
std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The English test clicks this same position and then picks its CAR payment in grid row 1.
constexpr int kVoiture = 7;  // VOITURE in the French category list

// Each test gets one French harness. The table-driven tests build their own Harness h2 for each
// case instead, so every case starts from a fresh account folder.
struct ModifCheque : ::testing::Test {
    harness::Harness h{"Français"};
    // Set by Prepare; Janvier() reads from it, so Janvier must only be called after Prepare.
    std::string chemin;

    // The order matters: the account must exist and the January table be written before login, and
    // the screen is opened last so that it reads the written rows. A failed ASSERT_TRUE here
    // returns only from Prepare, and the test body still goes on.
    void Prepare(const MonthTable& janvier) {
        chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        janvier.write(chemin, "Janvier");
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("ModifCheque"));
    }
    // Returns the January rows as column-to-string maps, in stored order. The tests read Reste
    // from r[0], the first record.
    std::vector<std::map<std::string, std::string>> Janvier() const { return harness::rows(chemin, "Janvier"); }
    // Category VOITURE, grid row k, answer.
    void Choisit(int ligne, const QString& reponse) {
        h.clickList(kVoiture);
        h.clickGrid(ligne, 1, "Grid1");
        // Text1 takes the answer: "M" opens the wizard and "E" erases. Other answers are tested in
        // AnswersOtherThanModifyAndErase.
        h.typeEnter(reponse, "Text1");
    }
    // Fills the four wizard steps in order: label, amount, number, date. Text4 shows only once
    // Text3 is accepted, so this order cannot change.
    void Assistant(const QString& libelle, const QString& montant, const QString& numero, const QString& date) {
        h.typeEnter(libelle, "Text2");
        h.typeEnter(montant, "Text3");
        h.typeEnter(numero, "Text4");
        h.typeEnter(date, "Text5");
    }
};

// Of the three VOITURE rows, only PNEUS reaches the grid. The direct debit and REVISION, whose
// number is "0", are left out, and SANTE belongs to another category. The grid ends up as the
// heading, one payment and an empty row.
TEST_F(ModifCheque, ListsOnlyPaymentsNumberedAmongTheCategoryRows) {
    Prepare(MonthTable()
                .balance("100")
                .directDebit("VOITURE", "ASSURANCE", 50, 12, "01/01/2026")
                .payment("VOITURE", "REVISION", "0", "30" + Blancs(20) + "90", "01/01/2026", "R")
                .payment("VOITURE", "PNEUS", "CARTE", "12,5", "03/01/2026", "C")
                .payment("SANTE", "PHARMACIE", "77", "9", "03/01/2026"));
    h.clickList(kVoiture);
    EXPECT_EQ(h.label("Label22"), "VOITURE");
    EXPECT_EQ(h.label("Label20"), "Compte     FAMILLE");
    // The balance 100 is shown with two decimals and the euro sign.
    EXPECT_EQ(h.label("Label21").trimmed(), "100.00  €");
    ASSERT_EQ(h.gridRows("Grid1"), 3);
    EXPECT_EQ(h.cell(0, 0, "Grid1"), "Intitulé");
    EXPECT_EQ(h.cell(1, 0, "Grid1"), "PNEUS");
    // Column 1 holds the day of the date: 3 from 03/01/2026.
    EXPECT_EQ(h.cell(1, 1, "Grid1"), "3");
    // The stored "12,5", written with a comma, is shown as 12.50 €.
    EXPECT_EQ(h.cell(1, 2, "Grid1").trimmed(), "12.50 €");
    EXPECT_EQ(h.cell(2, 0, "Grid1"), "");

    // The heading row and the empty bottom row pick nothing.
    h.clickGrid(0, 1, "Grid1");
    h.clickGrid(2, 1, "Grid1");
    // Clicks on the heading row and on the empty row leave the answer box hidden and the grid on
    // screen.
    EXPECT_FALSE(h.visible("Text1"));
    EXPECT_TRUE(h.visible("Grid1"));

    h.clickGrid(1, 1, "Grid1");
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_EQ(h.label("Label2_5"), "PNEUS");
    EXPECT_EQ(h.label("Label3_5").trimmed(), "12.50 €");
    // Picking a row writes the hand-off file Modif.ruv with the category, number, date, label and
    // amount. The amount is written with a point ("12.5") even though it is stored with a comma.
    const auto modif = quenza::LireLignes(h.m.Fichier("Modif.ruv"));
    EXPECT_EQ(modif, (std::vector<std::string>{"VOITURE", "CARTE", "03/01/2026", "PNEUS", "12.5"}));
}

// The only VOITURE row is a direct debit, so nothing qualifies: the grid stays hidden and the
// category list remains.
TEST_F(ModifCheque, CategoryWithoutPaymentsGoesBackToTheList) {
    Prepare(MonthTable().balance("100").directDebit("VOITURE", "ASSURANCE", 50, 12, "01/01/2026"));
    h.clickList(kVoiture);
    EXPECT_TRUE(h.visible("List1"));
    EXPECT_FALSE(h.visible("Grid1"));
}

TEST_F(ModifCheque, AnswersOtherThanModifyAndErase) {
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
    // "f" is neither M nor E, and the screen goes back to the list. A second such answer, "X",
    // hides the list as well, and the row and the balance stay untouched.
    Choisit(1, "f");
    EXPECT_TRUE(h.visible("List1"));
    Choisit(1, "X");
    EXPECT_FALSE(h.visible("Text1"));
    EXPECT_FALSE(h.visible("Text2"));
    EXPECT_FALSE(h.visible("List1"));
    EXPECT_EQ(Janvier()[0].at("Libelle"), "PLEIN");
    EXPECT_EQ(Janvier()[0].at("Reste"), "100");
}

// Each wizard box opens with the stored value, and the amount is shown with a point.
TEST_F(ModifCheque, WizardProposesTheOldValues) {
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "12,5", "01/01/2026"));
    Choisit(1, "M");
    auto* text2 = h.find<QLineEdit>("Text2");
    EXPECT_EQ(text2->text(), "PLEIN");
    h.typeEnter("PLEIN GAZOLE", "Text2");
    EXPECT_EQ(h.find<QLineEdit>("Text3")->text(), "12.5");
    h.typeEnter("20", "Text3");
    EXPECT_EQ(h.find<QLineEdit>("Text4")->text(), "123");
    h.typeEnter("124", "Text4");
    EXPECT_EQ(h.find<QLineEdit>("Text5")->text(), "01/01/2026");
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    // Save (button 1) stays hidden until the last step, Text5, is answered. Button 2 appears at
    // the same time.
    EXPECT_FALSE(bar->buttonVisible(1));
    h.typeEnter("02/01/2026", "Text5");
    EXPECT_TRUE(bar->buttonVisible(1));
    EXPECT_TRUE(bar->buttonVisible(2));

    // REPRENDRE writes nothing and lists the category again.
    h.clickToolbar(2);
    EXPECT_TRUE(h.visible("Grid1"));
    EXPECT_EQ(h.cell(1, 0, "Grid1"), "PLEIN");
    // Prix is still "12,5" in the file, so the modified values were never written.
    EXPECT_EQ(Janvier()[0].at("Prix"), "12,5");
}

// The save rewrites the row and moves the balance by the difference, drawing on
// the reserve when the balance goes below zero.
// The balance and the reserve's rule is core's (ModifiePaiement), its cases
// tested there; here an amount typed with a comma and one the reserve covers.
TEST_F(ModifCheque, SaveMovesTheBalanceByTheDifference) {
    // Each case holds a name, the starting Reste, the Reserve pair of record 2 and the typed
    // amount, then the expected Reste, pair and Prix.
    struct Cas {
        const char* quoi;
        std::string reste, paire, montant;
        std::string resteAttendu, paireAttendue, prixAttendu;
    };
    const std::string paire = "100" + Blancs(15) + "400";
    // Case 1: 100 + 40 − 2.50 = 137.5, the pair is unchanged, and Prix is stored as "2.50" with a
    // point. Case 2: 20 + 40 − 90 = −30, so Reste goes to 0 and the pair's first number drops by
    // 30, from 100 to 70. Both numbers come back with a leading space.
    const std::vector<Cas> cas = {
        {"decimal comma typed", "100", paire, "2,50", "137.5", paire, "2.50"},
        {"reserve covers", "20", paire, "90", "0", " 70" + Blancs(15) + " 400", "90"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A fresh harness for each case keeps the second case from seeing the first case's writes.
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        // reserve() sets the Reserve of record 1 ("10") and of record 2 (the pair); the asserts
        // below check both.
        MonthTable()
            .balance(c.reste)
            .reserve("10", c.paire)
            .payment("VOITURE", "PLEIN", "123", "40", "01/01/2026")
            .payment("SANTE", "PHARMACIE", "CARTE", "9", "01/01/2026", "C")
            .write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifCheque"));
        h2.clickList(kVoiture);
        h2.clickGrid(1, 1, "Grid1");
        h2.typeEnter("M", "Text1");
        h2.typeEnter("PLEIN SUPER", "Text2");
        h2.typeEnter(QString::fromStdString(c.montant), "Text3");
        h2.typeEnter("CARTE", "Text4");
        h2.typeEnter("05/01/2026", "Text5");
        h2.clickToolbar(1);
        const auto r = harness::rows(p, "Janvier");
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].at("Reste"), c.resteAttendu);
        EXPECT_EQ(r[1].at("Reserve"), c.paireAttendue);
        EXPECT_EQ(r[0].at("Rubriques"), "VOITURE");
        EXPECT_EQ(r[0].at("Libelle"), "PLEIN SUPER");
        EXPECT_EQ(r[0].at("NumCheque"), "CARTE");
        EXPECT_EQ(r[0].at("Prix"), c.prixAttendu);
        EXPECT_EQ(r[0].at("Date"), "05/01/2026");
        // A saved row gets Poste "X" and keeps its own Reserve.
        EXPECT_EQ(r[0].at("Poste"), "X");
        EXPECT_EQ(r[0].at("Reserve"), "10");
        EXPECT_EQ(r[1].at("Libelle"), "PHARMACIE");
        EXPECT_TRUE(h2.visible("List1"));
    }
}

// A zero amount, an empty amount and an empty number each pass their steps. The save still leaves
// the rows equal to the snapshot and returns to the list.
TEST_F(ModifCheque, SaveRefusedWritesNothing) {
    struct Cas {
        QString montant, numero;
    };
    // A word is refused at its step now ("ABC" is no amount): see
    // AmountThatDoesNotReadWholeIsTypedAgain.
    for (const Cas& c : {Cas{"0", "1"}, Cas{"", "1"}, Cas{"50", ""}}) {
        SCOPED_TRACE(c.montant.toStdString() + "/" + c.numero.toStdString());
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026").write(p, "Janvier");
        const auto avant = harness::rows(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifCheque"));
        h2.clickList(kVoiture);
        h2.clickGrid(1, 1, "Grid1");
        h2.typeEnter("M", "Text1");
        h2.typeEnter("AUTRE", "Text2");
        h2.typeEnter(c.montant, "Text3");
        h2.typeEnter(c.numero, "Text4");
        h2.typeEnter("05/01/2026", "Text5");
        h2.clickToolbar(1);
        EXPECT_EQ(harness::rows(p, "Janvier"), avant);
        EXPECT_TRUE(h2.visible("List1"));
    }
}

// Saving in a one-record table grows it to two records, the new one holding "0" in every column.
// Reste goes 100 + 40 − 45 = 95.
TEST_F(ModifCheque, SaveInATableOfOneRecordAddsRecordTwo) {
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
    Choisit(1, "M");
    Assistant("PLEIN", "45", "123", "01/01/2026");
    h.clickToolbar(1);
    const auto r = Janvier();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("Reste"), "95");
    EXPECT_EQ(r[0].at("Prix"), "45");
    for (const auto& [colonne, valeur] : r[1]) EXPECT_EQ(valeur, "0") << colonne;
}

// The grid shows highlighted the cell the person clicked, and no other: the
// category listed again after a change has nothing highlighted.
TEST_F(ModifCheque, OnlyTheCellClickedIsHighlighted) {
    using Cellules = std::vector<std::pair<int, int>>;
    Prepare(MonthTable()
                .balance("100")
                .payment("VOITURE", "PLEIN", "123", "40", "01/01/2026")
                .payment("VOITURE", "PNEUS", "124", "60", "02/01/2026"));
    h.clickList(kVoiture);
    // A fresh listing has nothing highlighted.
    EXPECT_EQ(h.highlighted("Grid1"), Cellules{});
    h.clickGrid(2, 2, "Grid1");
    EXPECT_EQ(h.highlighted("Grid1"), (Cellules{{2, 2}}));
    h.typeEnter("M", "Text1");
    Assistant("PNEUS NEIGE", "70", "124", "02/01/2026");
    h.clickToolbar(1);
    // After a save the screen returns to the category list, so the category is clicked again to
    // list it anew.
    h.clickList(kVoiture);
    ASSERT_TRUE(h.visible("Grid1"));
    EXPECT_EQ(h.cell(2, 0, "Grid1"), "PNEUS NEIGE");
    EXPECT_EQ(h.highlighted("Grid1"), Cellules{});
}

// Erasing credits the price once to Reste on record 1. It clears every column of the erased record
// 2 to "0" except Reserve, which stays "7".
TEST_F(ModifCheque, EraseCreditsTheBalanceOnceAndFreesTheRow) {
    struct Cas {
        std::string reste, prix, attendu;
    };
    // 100 + 45 = 145. The balance "10,5" with a comma and the price "2.25" with a point both read:
    // 10.5 + 2.25 = 12.75. −20 + 20 = 0.
    for (const Cas& c : {Cas{"100", "45", "145"}, Cas{"10,5", "2.25", "12.75"}, Cas{"-20", "20", "0"}}) {
        SCOPED_TRACE(c.reste + " + " + c.prix);
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable()
            .balance(c.reste)
            .reserve("5", "7")
            .payment("SANTE", "PHARMACIE", "CARTE", "9", "01/01/2026", "C")
            .payment("VOITURE", "PLEIN", "123", c.prix, "01/01/2026")
            .write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifCheque"));
        h2.clickList(kVoiture);
        h2.clickGrid(1, 1, "Grid1");
        h2.typeEnter("E", "Text1");
        const auto r = harness::rows(p, "Janvier");
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].at("Reste"), c.attendu);
        EXPECT_EQ(r[0].at("Libelle"), "PHARMACIE");
        for (const char* col : {"Rubriques", "Libelle", "NumCheque", "Prix", "Date", "Poste"})
            EXPECT_EQ(r[1].at(col), "0") << col;
        EXPECT_EQ(r[1].at("Reserve"), "7");
        EXPECT_TRUE(h2.visible("List1"));
    }
}

// Two VOITURE rows share the label PLEIN; grid row 2 is the CARTE one at 60.
TEST_F(ModifCheque, SameLabelTwiceThePickedOneChanges) {
    Prepare(MonthTable()
                .balance("100")
                .payment("VOITURE", "PLEIN", "123", "40", "01/01/2026")
                .payment("VOITURE", "PLEIN", "CARTE", "60", "08/01/2026", "C"));
    Choisit(2, "M");
    EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), "PLEIN");
    Assistant("PLEIN", "65", "CARTE", "08/01/2026");
    // Only the picked row changes, and Reste moves by 60 − 65: 100 − 5 = 95.
    h.clickToolbar(1);
    auto r = Janvier();
    EXPECT_EQ(r[0].at("Prix"), "40");
    EXPECT_EQ(r[1].at("Prix"), "65");
    EXPECT_EQ(r[0].at("Reste"), "95");

    Choisit(2, "E");
    r = Janvier();
    EXPECT_EQ(r[0].at("Libelle"), "PLEIN");
    EXPECT_EQ(r[0].at("Prix"), "40");
    EXPECT_EQ(r[1].at("Rubriques"), "0");
    // Erasing the 65 row gives 95 + 65 = 160 and clears record 2, while the first PLEIN stays.
    EXPECT_EQ(r[0].at("Reste"), "160");
}

// The direct debit (Poste "P") shares the label PLEIN but never enters the grid, so grid row 1 is
// the numbered payment.
TEST_F(ModifCheque, DirectDebitWithTheSameLabelIsLeftAlone) {
    const std::string prelevement = "50" + Blancs(30) + "600";
    Prepare(MonthTable()
                .balance("100")
                .payment("VOITURE", "PLEIN", "PRELEVEMENT", prelevement, "01/01/2026", "P")
                .payment("VOITURE", "PLEIN", "123", "40", "02/01/2026"));
    Choisit(1, "M");
    Assistant("PLEIN", "30", "123", "02/01/2026");
    // 40 → 30 gives Reste 110; erasing the 30 afterwards gives 140. The direct debit keeps its
    // two-number Prix throughout.
    h.clickToolbar(1);
    auto r = Janvier();
    EXPECT_EQ(r[0].at("Prix"), prelevement);
    EXPECT_EQ(r[0].at("Poste"), "P");
    EXPECT_EQ(r[1].at("Prix"), "30");

    Choisit(1, "E");
    r = Janvier();
    EXPECT_EQ(r[0].at("Prix"), prelevement);
    EXPECT_EQ(r[0].at("Libelle"), "PLEIN");
    EXPECT_EQ(r[1].at("Rubriques"), "0");
    EXPECT_EQ(r[0].at("Reste"), "140");
}

// The picked row changed after it was picked: nothing is written, a message says so.
TEST_F(ModifCheque, PickedRowChangedMeanwhile) {
    // For both answers, after the pick the test rewrites record 1's Prix to 41 in the database
    // directly, and only then answers. The screen must see the change and refuse.
    for (const char reponse : {'E', 'M'}) {
        SCOPED_TRACE(reponse);
        // The English harness reads the "January" table and the CAR category.
        harness::Harness h2{"English"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().balance("100").payment("CAR", "FUEL", "123", "40", "01/01/2026").write(p, "January");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifCheque"));
        h2.clickList(kVoiture);
        h2.clickGrid(1, 1, "Grid1");
        {
            // The recordset lives in its own block, so it goes out of scope before the answer is
            // typed.
            db::Recordset rs(*h2.m.BaseCompte, db::Selection{"January", {}});
            rs.MoveFirst();
            quenza::EcrireVoie(rs, {{"Prix", "41"}});
        }
        // The snapshot is taken after the outside write, so equality shows that the screen wrote
        // nothing of its own.
        const auto avant = harness::rows(p, "January");
        h2.typeEnter(QString(reponse), "Text1");
        if (reponse == 'M') {
            h2.typeEnter("FUEL", "Text2");
            h2.typeEnter("10", "Text3");
            h2.typeEnter("123", "Text4");
            h2.typeEnter("01/01/2026", "Text5");
            h2.clickToolbar(1);
        }
        EXPECT_EQ(harness::rows(p, "January"), avant);
        EXPECT_EQ(h2.lastMessage(), "This payment was changed or erased meanwhile. Choose it again.");
        EXPECT_TRUE(h2.visible("List1"));
    }
}

TEST_F(ModifCheque, QuitGoesToTheHub) {
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
    // Toolbar button 3 leaves the screen for MoisEnCours.
    h.clickToolbar(3);
    EXPECT_EQ(h.screenName(), "MoisEnCours");
}

// The category stored at the save is read back from the hand-off files: one
// that is not in the list stores nothing and says so; a choice position out of
// every range (1e308) is no list row.
TEST_F(ModifCheque, CategoryNotInTheListStoresNothing) {
    // After the wizard, and before saving, the test rewrites the hand-off files. The first line of
    // Modif.ruv, the category, becomes GARAGE, and Lire.ruv gets VOITURE and the position 1e308.
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
    Choisit(1, "M");
    const auto avant = Janvier();
    Assistant("PLEIN GAZOLE", "50", "124", "02/01/2026");
    auto modif = quenza::LireLignes(h.m.Fichier("Modif.ruv"));
    ASSERT_FALSE(modif.empty());
    modif[0] = "GARAGE";
    std::string octets;
    // Lines are rejoined with CRLF endings before the bytes are written back.
    for (const auto& l : modif) octets += l + "\r\n";
    harness::writeBytes(h.m.Fichier("Modif.ruv"), octets);
    harness::writeBytes(h.m.Fichier("Lire.ruv"), "VOITURE\r\n1e308 \r\n");
    h.clickToolbar(1);
    EXPECT_EQ(Janvier(), avant);
    // Exactly one message is shown, the one about the category.
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith("La rubrique choisie")) << h.lastMessage().toStdString();
}

}  // namespace

// One limit for every typed amount, 999 999 999 999.99 once rounded to cents:
// an amount stored past it by an older file is proposed, refused, and must be
// changed; the amount step comes again with the message.
TEST_F(ModifCheque, AmountPastTheLimitIsTypedAgain) {
    // The stored amount 12345678901234 lies past the limit, yet the wizard proposes it as it
    // stands.
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "12345678901234", "01/01/2026"));
    const auto avant = Janvier();
    Choisit(1, "M");
    h.typeEnter("PLEIN", "Text2");
    EXPECT_EQ(h.find<QLineEdit>("Text3")->text(), "12345678901234");
    std::size_t messages = 0;
    // Each try adds one message and keeps the amount step. The two plain numbers are too large,
    // while "1E15" and "1e999" are refused as no amount, shown upper-cased in the message.
    for (const char* montant : {"12345678901234", "1000000000000", "1E15", "1e999"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant, "Text3");
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        // An exponent is no way to type an amount: refused as no number.
        EXPECT_EQ(h.lastMessage(), QString(montant).contains('E', Qt::CaseInsensitive)
                                       ? QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.")
                                             .arg(QString(montant).toUpper())
                                       : QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."));
        EXPECT_TRUE(h.visible("Text3"));
        EXPECT_FALSE(h.visible("Text4"));
    }
    EXPECT_EQ(Janvier(), avant);
    // The limit itself, typed with a comma, is accepted and the number step follows.
    h.typeEnter("999999999999,99", "Text3");
    ASSERT_TRUE(h.visible("Text4"));
    h.typeEnter("123", "Text4");
    h.typeEnter("01/01/2026", "Text5");
    // The balance is moved by the stored amount, which is none within the
    // limit of an amount: the save is refused, nothing written.
    h.clickToolbar(1);
    EXPECT_EQ(h.dialogs.shown.size(), ++messages);
    EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Un montant du compte n'est pas lisible ou dépasserait la limite d'un "
                                                 "montant : rien n'a été enregistré."));
    EXPECT_EQ(Janvier(), avant);
}

// A typed amount that does not read whole as one number is refused at its
// step, the message showing what was typed and the box keeping it; nothing is
// written.
TEST_F(ModifCheque, AmountThatDoesNotReadWholeIsTypedAgain) {
    // "ABC", "1,234.56" with both a comma and a point, and "45X" with a trailing letter are each
    // refused. The message quotes the text exactly as typed.
    Prepare(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
    const auto avant = Janvier();
    Choisit(1, "M");
    h.typeEnter("PLEIN", "Text2");
    // The count starts from the dialogs already shown, so only the new messages are checked.
    std::size_t messages = h.dialogs.shown.size();
    for (const char* montant : {"ABC", "1,234.56", "45X"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant, "Text3");
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("« %1 » n'est pas un montant : tapez-le à nouveau.").arg(montant));
        EXPECT_TRUE(h.visible("Text3"));
        // The box keeps the refused text so it can be corrected.
        EXPECT_EQ(h.find<QLineEdit>("Text3")->text(), montant);
        EXPECT_FALSE(h.visible("Text4"));
    }
    EXPECT_EQ(Janvier(), avant);
}
