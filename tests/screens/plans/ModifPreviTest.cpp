// Modify or erase a forecast, driven through the screen.
#include <gtest/gtest.h>

#include "core/HandOff.h"
#include "harness/MonthTable.h"
#include "harness/MonthTools.h"

using harness::MonthTable;
using Ligne = MonthTable::Record;

namespace {

// A forecast as the forecast wizard writes it.
Ligne Prevision(const std::string& libelle, const std::string& montant, const std::string& total,
                const std::string& date = "05/01/2026") {
    // The Prix column pairs the monthly amount and the total with 30 blanks between them, so "
    // 100" and " 300" give " 100", 30 blanks, " 300". Poste "R" and the text PREVISION are what a
    // modify keeps, as the first test checks.
    return MonthTable::paymentRecord("LOISIRS", libelle, "PREVISION", montant + harness::blanks(30) + total, date, "R");
}

// Each test gets a French harness h. Prepare sets chemin to the account file, which Janvier and
// harness::rows read back.
struct ModifPreviTest : ::testing::Test {
    harness::Harness h{"Français"};
    std::string chemin;

    // The account and its month table are written before the login and the opening, so the screen
    // finds the rows when it opens. The harness is a parameter so that a loop can use a fresh one
    // per case, and chemin is overwritten on each call. English tests pass "January" as the table
    // name.
    void Prepare(const std::vector<Ligne>& lignes, harness::Harness& hh, const std::string& table = "Janvier") {
        chemin = hh.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().paymentRows(lignes).write(chemin, table);
        hh.login("FAMILLE");
        ASSERT_TRUE(hh.open("ModifPrevi"));
    }
    // Reads the stored rows, so checks see what reached the file rather than what the grid shows;
    // index i is record i + 1.
    std::vector<std::map<std::string, std::string>> Janvier() const { return harness::rows(chemin, "Janvier"); }
    // Acts on the fixture's h only, never on a harness passed to Prepare.
    QString Boite(const char* nom) const { return h.find<QLineEdit>(nom)->text(); }
    // Presses Enter on a box of h, keeping the text it proposes.
    void Garde(const char* nom) { h.enter(nom); }
    // A grid click picks the forecast and "M" in Text1 chooses modify. The four boxes then take
    // the label, monthly amount, month count and date in that order, and toolbar button 1 records.
    void Modifie(harness::Harness& hh, int ligne, const QString& libelle, const QString& montant,
                 const QString& mois, const QString& date) {
        hh.clickGrid(ligne);
        hh.typeEnter("M", "Text1");
        hh.typeEnter(libelle, "Text2");
        hh.typeEnter(montant, "Text3");
        hh.typeEnter(mois, "Text4");
        hh.typeEnter(date, "Text5");
        hh.clickToolbar(1);
    }
};

// Two forecasts of the same label: each is listed with its own N°, and the save
// and the erase act on the one clicked; the others keep their N°.
TEST_F(ModifPreviTest, SaveAndEraseActOnTheClickedRow) {
    // Records 1, 3 and 5 are forecasts. Record 2 (Poste "X") and record 4 (Poste "P") are not
    // listed, so the N° column shows 1, 3, 5.
    Prepare({Prevision("VACANCES", " 100", " 300"),
             MonthTable::paymentRecord("VOITURE", "PLEIN", "123", "40", "03/01/2026", "X"),
             Prevision("VACANCES", " 50", " 200"),
             MonthTable::paymentRecord("LOGEMENT", "EDF", "PRELEVEMENT", " 45" + harness::blanks(30) + " 540",
                                       "01/01/2026", "P"),
             Prevision("CADEAUX", " 20", " 20")},
            h);
    EXPECT_EQ(h.label("Label23"), "MODIFICATION DE PREVISION");
    EXPECT_EQ(h.screen()->windowTitle(), "Modif Prevision");
    // One header row plus the three forecasts.
    ASSERT_EQ(h.gridRows(), 4);
    EXPECT_EQ(h.cell(1, 0), "1");
    EXPECT_EQ(h.cell(2, 0), "3");
    EXPECT_EQ(h.cell(2, 1), "VACANCES");
    EXPECT_EQ(h.cell(2, 2).trimmed(), "50.00");
    EXPECT_EQ(h.cell(3, 0), "5");
    // Three rows listed: (3 + 2) x 275 twips, not scaled.
    EXPECT_EQ(h.find<ui::FlexGrid>("MSFlexGrid1")->height(), (5 * 275 + 7) / 15);

    // The click writes the choice to Ecrire.ruv: position 2 is the grid row, and identite 3 is the
    // record number behind it.
    h.clickGrid(2);
    const quenza::ChoixPrevision choix = quenza::LireChoixPrevision(h.m.Fichier("Ecrire.ruv"));
    EXPECT_EQ(choix.position, 2);
    EXPECT_EQ(choix.identite, 3);
    EXPECT_EQ(h.label("Label3_2").trimmed(), "50.00");
    // Erasing record 3 writes "0" into its Poste and Libelle, the mark of a free record. Record 1
    // keeps its Prix, and the grid closes up to N° 1 and 5.
    h.typeEnter("E", "Text1");
    auto apres = Janvier();
    EXPECT_EQ(apres[2].at("Poste"), "0");
    EXPECT_EQ(apres[2].at("Libelle"), "0");
    EXPECT_EQ(apres[0].at("Prix"), " 100" + harness::blanks(30) + " 300");
    ASSERT_EQ(h.gridRows(), 3);
    EXPECT_EQ(h.cell(1, 0), "1");
    EXPECT_EQ(h.cell(2, 0), "5");

    // 45,5 over 2 months gives a total of 91. The stored pair is "45.5", 21 blanks, "91", a
    // narrower gap than the 30 blanks of the records written by Prevision.
    Modifie(h, 1, "SEJOUR", "45,5", "2", "01/02/2026");
    apres = Janvier();
    EXPECT_EQ(apres[0].at("Libelle"), "SEJOUR");
    EXPECT_EQ(apres[0].at("Prix"), "45.5" + harness::blanks(21) + "91");
    EXPECT_EQ(apres[0].at("Poste"), "R");
    EXPECT_EQ(apres[0].at("NumCheque"), "PREVISION");
    // Records 5 and 4, which the modify does not touch, keep their pairs byte for byte.
    EXPECT_EQ(apres[4].at("Prix"), " 20" + harness::blanks(30) + " 20");
    EXPECT_EQ(apres[3].at("Prix"), " 45" + harness::blanks(30) + " 540");
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// The amount is stored as a plain number rounded to cents, no pattern applied
// (the arithmetic is core's, PrixModifie); here a comma and a point typed.
TEST_F(ModifPreviTest, SavedPair) {
    // 45,5 × 12 = 546 and .5 × 4 = 2. The stored amount keeps no leading zero, and a whole total
    // has no decimals.
    struct Cas {
        QString montant, mois;
        std::string prix;
    };
    const std::vector<Cas> cas = {
        {"45,5", "12", "45.5" + harness::blanks(21) + "546"},
        {".5", "4", ".5" + harness::blanks(21) + "2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montant.toStdString());
        // A new harness per case, so each case starts from its own account and its own screen.
        harness::Harness h2{"Français"};
        Prepare({Prevision("VACANCES", " 100", " 300")}, h2);
        Modifie(h2, 1, "VACANCES", c.montant, c.mois, "05/01/2026");
        EXPECT_EQ(harness::rows(chemin, "Janvier")[0].at("Prix"), c.prix);
    }
}

// The record holds its label, amount and date wrapped in blanks. The boxes propose the label and
// date trimmed, but the amount as stored, with the system's comma. The months box proposes total
// over amount: 100 / 45.5 = 2.1978021978022. Keeping every proposal stores "45.5" without blanks
// and a total of 100.
TEST_F(ModifPreviTest, ProposalsKeptStoreTheAmountTrimmed) {
    harness::Separator sep(',');
    Prepare({Prevision(" VACANCES ", " 45.5", " 100", " 05/01/2026 ")}, h);
    h.clickGrid(1);
    h.typeEnter("M", "Text1");
    EXPECT_EQ(Boite("Text2"), "VACANCES");
    Garde("Text2");
    EXPECT_EQ(Boite("Text3"), " 45,5 ");
    Garde("Text3");
    EXPECT_EQ(Boite("Text4"), "2,1978021978022");
    Garde("Text4");
    EXPECT_EQ(Boite("Text5"), "05/01/2026");
    Garde("Text5");
    h.clickToolbar(1);
    EXPECT_EQ(Janvier()[0].at("Prix"), "45.5" + harness::blanks(21) + "100");
    EXPECT_EQ(Janvier()[0].at("Date"), "05/01/2026");
}

// The months proposal divides by the amount stored now; an amount of 0 proposes 0.
TEST_F(ModifPreviTest, MonthsProposalWithoutAmountIsZero) {
    Prepare({Prevision("VACANCES", " 100", " 300")}, h);
    h.clickGrid(1);
    h.typeEnter("M", "Text1");
    Garde("Text2");
    // Written after the label and before the amount is kept, so the months proposal reads this
    // amount of 0 instead of the record's 100.
    quenza::EcrireFicheModif(h.m.Fichier("Modif.ruv"), {"VACANCES", 0, "300", "05/01/2026"});
    Garde("Text3");
    EXPECT_EQ(Boite("Text4"), "0");
}

// The English table is named January, and the prompt in Label22 changes at each step of the
// modify.
TEST_F(ModifPreviTest, EnglishAndTheWayBack) {
    harness::Harness h2{"English"};
    Prepare({Prevision("HOLIDAYS", " 100", " 300")}, h2, "January");
    EXPECT_EQ(h2.screen()->windowTitle(), "To modify Forecasting");
    EXPECT_EQ(h2.label("Label23"), "MODIFICATION OF FORECASTING");
    EXPECT_EQ(h2.label("Label1"), " Domestic Quenza ");
    EXPECT_EQ(h2.label("Label20"), " Account     FAMILLE");
    auto* barre = h2.find<ui::Toolbar>("Toolbar1");
    EXPECT_EQ(barre->caption(1), "To RECORD");
    EXPECT_EQ(barre->caption(2), "To REDO");
    EXPECT_EQ(barre->caption(3), "RETURN");
    h2.clickGrid(1);
    EXPECT_EQ(h2.label("Label22"), "E=To Erase / M=To Modify / F=End");
    h2.typeEnter("M", "Text1");
    EXPECT_EQ(h2.label("Label22"), "Drawn");
    h2.typeEnter("TRIP", "Text2");
    EXPECT_EQ(h2.label("Label22"), "BRINGING UP THE REGULATION");
    // A word is refused with a message quoting it, and the amount box stays, so the next entry
    // goes to Text3 again.
    h2.typeEnter("ABC", "Text3");
    EXPECT_EQ(h2.lastMessage(), "\"ABC\" is not an amount: type it again.");
    h2.typeEnter("50", "Text3");
    EXPECT_EQ(h2.label("Label22"), "NUMBER OF MONTH");
    h2.typeEnter("2", "Text4");
    EXPECT_EQ(h2.label("Label2_1"), "Number of Month");
    // An empty date is taken as it is at this step and stored as "". 50 over 2 months stores a
    // total of 100.
    h2.typeEnter("", "Text5");
    EXPECT_EQ(h2.label("Label2_2"), "Date");
    h2.clickToolbar(1);
    const auto apres = harness::rows(chemin, "January");
    EXPECT_EQ(apres[0].at("Libelle"), "TRIP");
    EXPECT_EQ(apres[0].at("Prix"), "50" + harness::blanks(21) + "100");
    EXPECT_EQ(apres[0].at("Date"), "");
    h2.clickGrid(1);
    // "F" in Text1 ends the modify and goes back to the Prevision screen.
    h2.typeEnter("F", "Text1");
    EXPECT_EQ(h2.screenName(), "Prevision");

    // The frame's caption is left as it was.
    h2.frame->setWindowTitle("AVANT");
    // Opening the screen again must leave the frame's caption as set just above.
    ASSERT_TRUE(h2.open("ModifPrevi"));
    EXPECT_EQ(h2.frame->legende(), "AVANT");
}

// 18 forecasts give 19 grid rows, header included, and a height of 6100 twips. After one erase,
// the 18 rows give (18 + 1) × 275 = 5225 twips.
TEST_F(ModifPreviTest, ManyForecastsFillTheCappedHeight) {
    std::vector<Ligne> lignes;
    for (int i = 0; i < 18; ++i) lignes.push_back(Prevision("P" + std::to_string(i), " 10", " 10"));
    Prepare(lignes, h);
    EXPECT_EQ(h.gridRows(), 19);
    EXPECT_EQ(h.find<ui::FlexGrid>("MSFlexGrid1")->height(), (6100 + 7) / 15);
    // Grid row 18 is the last forecast, record 18, read back at index 17.
    h.clickGrid(18);
    h.typeEnter("E", "Text1");
    EXPECT_EQ(h.gridRows(), 18);
    EXPECT_EQ(h.find<ui::FlexGrid>("MSFlexGrid1")->height(), (19 * 275 + 7) / 15);
    EXPECT_EQ(Janvier()[17].at("Poste"), "0");
}

// A person picks the first row with the mouse: the prompt placed after the
// list never takes that click, with one forecast or after an erase.
TEST_F(ModifPreviTest, TheFirstRowIsPickedByHand) {
    // With two forecasts, erasing the first leaves CADEAUX alone in grid row 1. A click on it must
    // still select it and show its 20.00.
    Prepare({Prevision("VACANCES", " 100", " 300"), Prevision("CADEAUX", " 20", " 20")}, h);
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label3_2").trimmed(), "100.00");
    // typeEnter without a box name sends "E" to the prompt shown after the pick.
    h.typeEnter("E");
    ASSERT_EQ(h.gridRows(), 2);
    EXPECT_EQ(h.cell(1, 1), "CADEAUX");
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label3_2").trimmed(), "20.00");
    EXPECT_EQ(h.unreachable(), "");
}

}  // namespace

// A free record (category "0") is no forecast, whatever its other columns hold:
// the list leaves it out, as the forecasts' own list does.
TEST_F(ModifPreviTest, FreeRecordsAreNotListed) {
    // Record 1 has every column of a forecast except that its category is "0". Only record 2 is
    // listed, with its own N°.
    Prepare({MonthTable::paymentRecord("0", "VIEUX", "PREVISION", " 20" + harness::blanks(30) + " 200", "05/01/2026",
                                       "R"),
             Prevision("VOYAGE", " 100", " 300")},
            h);
    ASSERT_EQ(h.gridRows(), 2);
    EXPECT_EQ(h.cell(1, 0), "2");
    EXPECT_EQ(h.cell(1, 1), "VOYAGE");
}
