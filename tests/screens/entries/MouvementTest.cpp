// Move a payment to another category, driven through both screens.
#include <gtest/gtest.h>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

using harness::MonthTable;

namespace {

// Positions in List1, the category list. The screen shows ASSURANCES as empty, and uses VOITURE
// and SANTE as source and target.
constexpr int kAssurances = 0, kSante = 9, kVoiture = 7;

// Fixture: a French account whose January table has a balance and five payments. It logs in and
// opens "Mouvement" before each test. Janvier() reads every row from disk, so it shows what the
// screens wrote.
struct Mouvement : ::testing::Test {
    harness::Harness h{"Français"};
    std::string chemin;
    // A direct-debit amount: 16 characters, 30 spaces, then "600". The grid shows only the first
    // 13, "1234567890,12", as "1 234 567 890.12".
    const std::string prelevement = "1234567890,12345" + std::string(30, ' ') + "600";

    void SetUp() override {
        chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        // Payments are numbered from 1 in the order written. The grid's second column shows that
        // number, and Janvier()[n-1] is payment n: grid row 2 is payment 3 at index 2, and grid
        // row 3 is payment 4 at index 3.
        MonthTable()
            .balance("100")
            .payment("VOITURE", "PLEIN", "123", "40", "01/01/2026")
            .payment("VOITURE", " ", "9", "5", "01/01/2026")
            .payment("voiture", "PLEIN", "CARTE", "60", "08/01/2026", "C")
            .payment("VOITURE", "CREDIT", "PRELEVEMENT", prelevement, "01/01/2026", "P")
            .payment("SANTE", "PHARMACIE", "CARTE", "9", "01/01/2026", "C")
            .write(chemin, "Janvier");
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("Mouvement"));
    }
    std::vector<std::map<std::string, std::string>> Janvier() const { return harness::rows(chemin, "Janvier"); }
};

TEST_F(Mouvement, GridListsTheCategoryRows) {
    EXPECT_EQ(h.label("Label2"), "Choisir la Rubrique de Départ");
    // Button 2 stays hidden until a category is chosen.
    EXPECT_FALSE(h.find<ui::Toolbar>("Toolbar1")->buttonVisible(2));
    // The lower-case "voiture" row is listed under VOITURE.
    h.clickList(kVoiture);
    EXPECT_EQ(h.label("Label2"), "Rubrique de Départ \"VOITURE\"");
    EXPECT_EQ(h.label("Label8"), "FAMILLE");
    // Five rows: the heading, three payments, and an empty last row.
    ASSERT_EQ(h.gridRows("Grid1"), 5);
    const std::vector<std::vector<QString>> attendu = {
        {"PLEIN", "1", "123", "40.00"},
        {"PLEIN", "3", "CARTE", "60.00"},  // the row with a blank label is counted, not shown
        {"CREDIT", "4", "PRELEVEMENT", "1 234 567 890.12"},  // the first 13 characters only
        {"", "", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(h.cell(r + 1, c, "Grid1").trimmed(), attendu[r][c]) << r + 1 << "," << c;
}

TEST_F(Mouvement, TheClickedRowMovesTheOtherStays) {
    const auto avant = Janvier();
    h.clickList(kVoiture);
    // Neither the heading nor the empty row starts a move.
    h.clickGrid(0, 0, "Grid1");  // the heading row
    h.clickGrid(4, 0, "Grid1");  // the empty last row
    EXPECT_EQ(h.screenName(), "Mouvement");
    h.clickGrid(2, 0, "Grid1");
    ASSERT_EQ(h.screenName(), "Transfert");
    // The chosen category and label are handed to "Transfert" through "Lire.ruv".
    EXPECT_EQ(quenza::LireLignes(h.m.Fichier("Lire.ruv")), (std::vector<std::string>{"VOITURE", "PLEIN"}));
    EXPECT_EQ(h.label("Label2"), "Vers Quelle Rubrique Le Transfert");
    h.clickList(kSante);
    EXPECT_EQ(h.screenName(), "Mouvement");
    EXPECT_TRUE(h.visible("List1"));
    // The target category comes back through "Ecrire.ruv".
    EXPECT_EQ(quenza::LireChoixRubrique(h.m.Fichier("Ecrire.ruv")).rubrique, "SANTE");

    auto apres = Janvier();
    EXPECT_EQ(apres[2].at("Rubriques"), "SANTE");
    // Only the one changed field is put back, so the whole-table comparison proves everything else
    // stayed the same, including payment 1 with the same label.
    apres[2]["Rubriques"] = avant[2].at("Rubriques");
    EXPECT_EQ(apres, avant);  // nothing else changed: the other PLEIN, the balance, the fields
}

TEST_F(Mouvement, DirectDebitMovesWithItsFields) {
    h.clickList(kVoiture);
    h.clickGrid(3, 0, "Grid1");
    h.clickList(kSante);
    const auto r = Janvier();
    // Record 4 is the direct debit. Its long amount, cheque field and "P" post move with it.
    EXPECT_EQ(r[3].at("Rubriques"), "SANTE");
    EXPECT_EQ(r[3].at("Prix"), prelevement);
    EXPECT_EQ(r[3].at("NumCheque"), "PRELEVEMENT");
    EXPECT_EQ(r[3].at("Poste"), "P");
}

TEST_F(Mouvement, ReturnFromTheTargetListChangesNothing) {
    const auto avant = Janvier();
    h.clickList(kVoiture);
    h.clickGrid(1, 0, "Grid1");
    // Toolbar button 1 on the target list goes back without writing.
    h.clickToolbar(1);
    EXPECT_EQ(h.screenName(), "Mouvement");
    EXPECT_EQ(Janvier(), avant);
}

TEST_F(Mouvement, RowChangedBeforeTheTargetIsChosen) {
    h.clickList(kVoiture);
    h.clickGrid(1, 0, "Grid1");
    {
        // The braces close the recordset before the screen reads the table again. Payment 1, the
        // one picked, is overwritten with a free line.
        db::Recordset rs(*h.m.BaseCompte, db::Selection{"Janvier", {}});
        rs.MoveFirst();
        quenza::EcrireVoie(rs, quenza::LigneMois::Libre().voie());
    }
    const auto avant = Janvier();
    h.clickList(kSante);
    EXPECT_EQ(Janvier(), avant);  // the other PLEIN is not taken in its place
    // The move checks that the picked payment is unchanged. It does not fall back to payment 3,
    // which has the same label.
    EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Ce paiement a été changé ou effacé entre-temps : rien n'a été transféré."));
    EXPECT_EQ(h.screenName(), "Mouvement");
}

TEST_F(Mouvement, EmptyCategoryShowsItsMessageDuringThePause) {
    QString pendant;
    double secondes = 0;
    // The pause seam records its duration and the label shown while it runs, instead of waiting.
    h.m.seams.pause = [&](double s) {
        secondes = s;
        pendant = h.label("Label2");
    };
    h.clickList(kAssurances);
    EXPECT_EQ(pendant, "ASSURANCES RUBRIQUE VIDE");
    // The empty-category message is shown for 5 seconds, and then the first prompt and list come
    // back.
    EXPECT_EQ(secondes, 5.0);
    EXPECT_TRUE(h.visible("List1"));
    EXPECT_EQ(h.label("Label2"), "Choisir la Rubrique de Départ");
}

TEST_F(Mouvement, QuitGoesToTheHub) {
    h.clickToolbar(1);
    // Toolbar button 1 leaves for the hub.
    EXPECT_EQ(h.screenName(), "MoisEnCours");
}

}  // namespace
