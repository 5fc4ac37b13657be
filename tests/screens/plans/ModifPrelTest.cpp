// Modify or erase a direct debit, driven through the screen.
#include <gtest/gtest.h>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/MonthTable.h"
#include "harness/MonthTools.h"

using harness::MonthTable;
using Ligne = MonthTable::Record;

namespace {

// A direct debit as the direct-debit wizard writes it.
Ligne Prelevement(const std::string& libelle, const std::string& prix, const std::string& date = "05/01/2026") {
    // Every direct debit in these tests has category LOGEMENT, the NumCheque text PRELEVEMENT and
    // the post P. Only the label, the Prix pair and the date change from one to the next.
    return MonthTable::paymentRecord("LOGEMENT", libelle, "PRELEVEMENT", prix, date, "P");
}
// Builds the stored pair as the tests seed it. For example, Prix(" 45", " 540") gives " 45", 30
// blanks, then " 540". A save rewrites the pair with its own spacing, such as "20.00" followed by
// 21 blanks. So a row that still equals a Prix(...) value has not been rewritten by the screen.
std::string Prix(const std::string& montant, const std::string& total) {
    return montant + harness::blanks(30) + total;
}

// Each test gets a fresh French harness. chemin stays empty until Prepare runs. Tests that need
// another language, or a fresh account for each case, build their own Harness h2 instead.
struct ModifPrelTest : ::testing::Test {
    harness::Harness h{"Français"};
    std::string chemin;

    // This must run before any other helper. It creates the FAMILLE account for 2026, writes the
    // given rows into the table Janvier, then logs in and opens the ModifPrel screen. So the grid
    // is listed from these rows as they stand.
    void Prepare(const std::vector<Ligne>& lignes) {
        chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().paymentRows(lignes).write(chemin, "Janvier");
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("ModifPrel"));
    }
    // Re-reads the table from the file on every call, so it sees whatever the screen has just
    // written.
    std::vector<std::map<std::string, std::string>> Janvier() const { return harness::rows(chemin, "Janvier"); }
    // Reads a box as it stands now, including a proposal the screen filled in before anything is
    // typed.
    QString Boite(const char* nom) const { return h.find<QLineEdit>(nom)->text(); }
    // Enter on a box as it stands (the proposal kept).
    void Garde(const char* nom) { h.enter(nom); }
    // Picks a grid row, answers M, then fills the four steps in their fixed order: label, amount,
    // months, date. It does not save. The caller chooses between button 1, which saves, and button
    // 2, which starts again.
    void Modifie(int ligne, const QString& libelle, const QString& montant, const QString& mois,
                 const QString& date) {
        h.clickGrid(ligne);
        h.typeEnter("M", "Text1");
        h.typeEnter(libelle, "Text2");
        h.typeEnter(montant, "Text3");
        h.typeEnter(mois, "Text4");
        h.typeEnter(date, "Text5");
    }
    // On this screen, button 1 saves, button 2 starts again and button 3 quits back to the list of
    // direct debits.
    ui::Toolbar* Barre() const { return h.find<ui::Toolbar>("Toolbar1"); }
};

// Record numbers in this table are: 1 the balance, 2 EDF, 3 VOITURE (post X), 4 VACANCES
// (PREVISION, post R), 5 NUL (zero), 6 NEGATIF, 7 EAU (post PX). Only records 2 and 7 are listed.
// So a zero or negative amount is left out, and the post PX is no bar.
TEST_F(ModifPrelTest, ListsDirectDebitsWithAnAmountAboveZero) {
    Prepare({{{"Reste", "1234,5"}},
             Prelevement("  EDF  ", Prix(" 45", " 540")),
             MonthTable::paymentRecord("VOITURE", "PLEIN", "123", "40", "03/01/2026", "X"),
             MonthTable::paymentRecord("LOISIRS", "VACANCES", "PREVISION", Prix(" 100", " 300"), "01/01/2026", "R"),
             Prelevement("NUL", Prix(" 0", " 0")),
             Prelevement("NEGATIF", Prix("-5", "-10")),
             MonthTable::paymentRecord("LOGEMENT", "EAU", "PRELEVEMENT", Prix(" 12.5", " 50"), "01/01/2026", "PX")});
    EXPECT_EQ(h.label("Label23"), "MODIFICATION DE PRELEVEMENT");
    EXPECT_EQ(h.label("Label20"), " Compte     FAMILLE");
    // The stored balance "1234,5" is read with its comma and shown with a blank between thousands
    // and two decimals: "1 234.50".
    EXPECT_EQ(h.label("Label21").trimmed(), "1 234.50");
    EXPECT_EQ(h.screen()->windowTitle(), "Modif Prelevement");
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    // Three grid rows means the heading plus the two direct debits listed.
    ASSERT_EQ(h.gridRows(), 3);
    EXPECT_EQ(h.cell(0, 0), "N°");
    EXPECT_EQ(h.cell(0, 1), "Intitulé");
    EXPECT_EQ(h.cell(0, 2), "Montant");
    // N° is the record's number in the whole month table.
    EXPECT_EQ(h.cell(1, 0), "2");
    EXPECT_EQ(h.cell(1, 1), "EDF");
    // The first half of the pair, " 45", is shown rounded to cents. The total " 540" never appears
    // in the grid.
    EXPECT_EQ(h.cell(1, 2).trimmed(), "45.00");
    EXPECT_EQ(h.cell(2, 0), "7");
    EXPECT_EQ(h.cell(2, 1), "EAU");
    EXPECT_EQ(h.cell(2, 2).trimmed(), "12.50");
    // Two rows listed: (2 + 2) x 320 twips, not scaled.
    EXPECT_EQ(h.find<ui::FlexGrid>("MSFlexGrid1")->height(), 4 * 320 / 15);
    EXPECT_FALSE(Barre()->buttonVisible(1));
    EXPECT_FALSE(Barre()->buttonVisible(2));
    EXPECT_TRUE(Barre()->buttonVisible(3));
    for (const char* boite : {"Text1", "Text2", "Text3", "Text4", "Text5"}) EXPECT_FALSE(h.visible(boite));

    // The heading row picks nothing; a direct debit stored with blanks is found.
    h.clickGrid(0);
    EXPECT_FALSE(h.visible("Text1"));
    h.clickGrid(1);
    EXPECT_TRUE(h.visible("Text1"));
    // Once a row is picked, the answer box proposes "M", the grid hides, and the picked label and
    // amount fill the summary line.
    EXPECT_EQ(Boite("Text1"), "M");
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.label("Label22"), "Effacer / Modifier / Fin (E / M / F)");
    EXPECT_EQ(h.label("Label2_2"), "EDF");
    EXPECT_EQ(h.label("Label3_2").trimmed(), "45.00");
}

// The only direct debit has amount 0, so nothing is listed. The prompt label carries the
// empty-list message instead. The month table is named in the account's language, so the English
// account writes January.
TEST_F(ModifPrelTest, NothingListedShowsTheMessageInBothLanguages) {
    struct Cas {
        std::string langue;
        QString message, titre, bouton;
    };
    const std::vector<Cas> cas = {
        {"Français", "PAS DE MODIF POSSIBLE RUBRIQUE VIDE", "MODIFICATION DE PRELEVEMENT", "QUITTER"},
        {"English", "NOT OF MODIFICATION POSSIBLE EMPTY CATEGORY", "MODIFICATION OF TAKING", "To LEAVE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h2{c.langue};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        const std::string table = c.langue == "Français" ? "Janvier" : "January";
        MonthTable()
            .payment("VOITURE", "PLEIN", "123", "40", "03/01/2026")
            .balance("100")
            .paymentRows({Prelevement("NUL", Prix(" 0", " 0"))})
            .write(p, table);
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifPrel"));
        EXPECT_FALSE(h2.visible("MSFlexGrid1"));
        EXPECT_EQ(h2.label("Label22"), c.message);
        EXPECT_EQ(h2.label("Label23"), c.titre);
        EXPECT_EQ(h2.find<ui::Toolbar>("Toolbar1")->caption(3), c.bouton);
        // On an empty list, quitting leads back to VoirPrelev.
        h2.clickToolbar(3);
        EXPECT_EQ(h2.screenName(), "VoirPrelev");
    }
}

// Two direct debits of the same label: the save and the erase act on the row clicked.
TEST_F(ModifPrelTest, SaveAndEraseActOnTheClickedRow) {
    // Records 1 and 3 are both labelled EDF, with VOITURE in between. Grid row 1 is record index
    // 0. Grid row 2 is record index 2, because VOITURE is not listed.
    struct Cas {
        int ligne;        // grid row clicked
        const char* reponse;
        std::size_t touche;  // the record changed
    };
    // Each case pairs a clicked row with an answer, E or M, and the record index that must change.
    const std::vector<Cas> cas = {{1, "E", 0}, {2, "E", 2}, {1, "M", 0}, {2, "M", 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ligne) + c.reponse);
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        const std::vector<Ligne> avant = {Prelevement("EDF", Prix(" 45", " 540"), "05/01/2026"),
                                          MonthTable::paymentRecord("VOITURE", "PLEIN", "123", "40", "03/01/2026", "X"),
                                          Prelevement("EDF", Prix(" 30", " 90"), "10/01/2026")};
        MonthTable().paymentRows(avant).write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifPrel"));
        h2.clickGrid(c.ligne);
        // The row's own values are loaded, not those of the last one of that label.
        EXPECT_EQ(h2.label("Label3_2").trimmed(), c.ligne == 1 ? "45.00" : "30.00");
        h2.typeEnter(c.reponse, "Text1");
        if (std::string(c.reponse) == "M") {
            h2.typeEnter("GAZ", "Text2");
            h2.typeEnter("20", "Text3");
            h2.typeEnter("2", "Text4");
            h2.typeEnter("01/02/2026", "Text5");
            h2.clickToolbar(1);
        }
        const auto apres = harness::rows(p, "Janvier");
        ASSERT_EQ(apres.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            if (i != c.touche) {
                EXPECT_EQ(apres[i].at("Libelle"), avant[i].at("Libelle")) << i;
                EXPECT_EQ(apres[i].at("Prix"), avant[i].at("Prix")) << i;
                continue;
            }
            if (std::string(c.reponse) == "E") {
                // Erasing sets all six payment columns to the text "0" rather than removing the
                // record, so the table keeps three records.
                for (const char* champ : {"Rubriques", "Libelle", "NumCheque", "Prix", "Date", "Poste"})
                    EXPECT_EQ(apres[i].at(champ), "0") << champ;
            } else {
                EXPECT_EQ(apres[i].at("Libelle"), "GAZ");
                // The amount 20 is stored as "20.00". The total is 20 × 2 months = 40. Category,
                // cheque text and post are kept from the record.
                EXPECT_EQ(apres[i].at("Prix"), "20.00" + harness::blanks(21) + "40");
                EXPECT_EQ(apres[i].at("Date"), "01/02/2026");
                EXPECT_EQ(apres[i].at("Rubriques"), "LOGEMENT");
                EXPECT_EQ(apres[i].at("NumCheque"), "PRELEVEMENT");
                EXPECT_EQ(apres[i].at("Poste"), "P");
            }
        }
        EXPECT_TRUE(h2.dialogs.shown.empty());
    }
}

// The grid shows highlighted the cell the person clicked, and no other: after a
// change the rows are listed again with nothing highlighted (the heading of
// the clicked column was).
TEST_F(ModifPrelTest, OnlyTheCellClickedIsHighlighted) {
    using Cellules = std::vector<std::pair<int, int>>;
    Prepare({Prelevement("EDF", Prix(" 45", " 540")), Prelevement("GAZ", Prix(" 30", " 90"))});
    EXPECT_EQ(h.highlighted(), Cellules{});
    // The click is on the amount column of row 2, and only that cell is highlighted.
    h.clickGrid(2, 2);
    EXPECT_EQ(h.highlighted(), (Cellules{{2, 2}}));
    h.typeEnter("M", "Text1");
    h.typeEnter("GAZ", "Text2");
    h.typeEnter("20", "Text3");
    h.typeEnter("2", "Text4");
    h.typeEnter("01/02/2026", "Text5");
    h.clickToolbar(1);
    ASSERT_TRUE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.cell(2, 1), "GAZ");
    // After the save relists the rows, the changed label GAZ is back in row 2 with no highlight
    // left over.
    EXPECT_EQ(h.highlighted(), Cellules{});
}

// The pair written by a save: the amount rounded to cents in "########.00",
// 20 blanks, the total (amount x months, rounded to cents) with its sign place.
// The pair's arithmetic is core's (PrixModifie) and tested there; here what
// the screen reads: a decimal comma or point typed, months that are no
// number, an empty amount.
TEST_F(ModifPrelTest, SavedPair) {
    // Each case sets the decimal separator before the harness starts, so typing uses either a
    // point or a comma.
    struct Cas {
        const char* quoi;
        char separateur;
        QString montant, mois;
        std::string prix;
    };
    // The total is taken from the amount already rounded to cents. For example, 12,345 becomes
    // 12.35, and 12.35 × 2 = 24.70, stored as 24.7 rather than 24.69. Months that are no number
    // give a total of 0. An empty amount stores ".00" with a total of 0.
    const std::vector<Cas> cas = {
        {"decimal point", '.', "12.5", "3", "12.50" + harness::blanks(21) + "37.5"},
        {"cents rounded, halves away from zero", ',', "12,345", "2", "12.35" + harness::blanks(21) + "24.7"},
        {"months not a number", ',', "45", "X", "45.00" + harness::blanks(21) + "0"},
        {"empty amount", ',', "", "3", ".00" + harness::blanks(21) + "0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        harness::Separator sep(c.separateur);
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().paymentRows({Prelevement("  EDF ", Prix(" 45", " 540"))}).write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifPrel"));
        h2.clickGrid(1);
        h2.typeEnter("M", "Text1");
        h2.typeEnter("  gaz ", "Text2");
        h2.typeEnter(c.montant, "Text3");
        h2.typeEnter(c.mois, "Text4");
        h2.typeEnter(" 01/02/2026 ", "Text5");
        h2.clickToolbar(1);
        const auto apres = harness::rows(p, "Janvier");
        EXPECT_EQ(apres[0].at("Prix"), c.prix);
        // The label typed as "  gaz " is stored trimmed and upper-cased. The date " 01/02/2026 "
        // is stored trimmed.
        EXPECT_EQ(apres[0].at("Libelle"), "GAZ");
        EXPECT_EQ(apres[0].at("Date"), "01/02/2026");
        EXPECT_TRUE(h2.dialogs.shown.empty());
    }
}

TEST_F(ModifPrelTest, ProposalsAndTheSummaryLines) {
    harness::Separator sep(',');
    // The comma separator makes the proposed number of months use a comma: 100 / 30 =
    // 3,33333333333333.
    Prepare({Prelevement("LOYER", Prix(" 30", " 100"), "05/01/2026")});
    h.clickGrid(1);
    // A lower-case "m" is accepted as modify. The summary line that showed the picked amount hides
    // while the steps run.
    h.typeEnter("m", "Text1");
    EXPECT_FALSE(h.visible("Text1"));
    EXPECT_FALSE(h.visible("Label2_2"));
    EXPECT_EQ(h.label("Label22"), "Libelle");
    EXPECT_EQ(Boite("Text2"), "LOYER");
    Garde("Text2");
    EXPECT_EQ(h.label("Label22"), "MONTANT DU REGLEMENT");
    EXPECT_EQ(h.label("Label2_0"), "LOYER");
    // Line 2 of "Modif.ruv" unchanged, blanks included.
    EXPECT_EQ(Boite("Text3"), " 30 ");
    Garde("Text3");
    EXPECT_EQ(h.label("Label3_0"), " 30 ");
    EXPECT_EQ(h.label("Label22"), "NOMBRE DE MOIS");
    // The months proposal divides the stored total by the stored amount: 100 / 30.
    EXPECT_EQ(Boite("Text4"), "3,33333333333333");
    Garde("Text4");
    EXPECT_EQ(h.label("Label22"), "DATE");
    EXPECT_EQ(h.label("Label2_1"), "Nombre de Mois");
    EXPECT_EQ(h.label("Label3_1"), "3,33333333333333");
    EXPECT_EQ(Boite("Text5"), "05/01/2026");
    // The save button stays hidden until the date step is done. After that, buttons 1 and 2 both
    // show.
    EXPECT_FALSE(Barre()->buttonVisible(1));
    Garde("Text5");
    EXPECT_EQ(h.label("Label22"), "");
    EXPECT_EQ(h.label("Label2_2"), "Date");
    EXPECT_EQ(h.label("Label3_2"), "05/01/2026");
    EXPECT_TRUE(Barre()->buttonVisible(1));
    EXPECT_TRUE(Barre()->buttonVisible(2));

    // Keeping every proposal stores a total that fits its half: 100, not 99.9999999999999.
    h.clickToolbar(1);
    // Worked through: 30 × 3.33333333333333 is 99.9999999999999, which rounds to cents as 100.00
    // and is stored as "100".
    EXPECT_EQ(Janvier()[0].at("Prix"), "30.00" + harness::blanks(21) + "100");
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.label("Label22"), "");
    EXPECT_FALSE(Barre()->buttonVisible(1));
}

TEST_F(ModifPrelTest, HandOffFiles) {
    // Record numbers here are: 1 VOITURE (not a direct debit), 2 EDF, 3 NUL (zero, not listed), 4
    // GAZ. Grid row 2 is therefore record 4. Its date is empty and its pair uses commas.
    Prepare({MonthTable::paymentRecord("VOITURE", "PLEIN", "123", "40", "03/01/2026", "X"),
             Prelevement("EDF", Prix(" 45", " 540")),
             Prelevement("NUL", Prix(" 0", " 0")),
             Prelevement(" GAZ ", "12,5" + harness::blanks(21) + "37,5", "")});
    h.clickGrid(2);
    // Picking a row writes Ecrire.ruv. It holds the trimmed label, a position among the direct
    // debits that counts the unlisted NUL, the set name and the record number 4.
    const quenza::ChoixPrelevement choix = quenza::LireChoixPrelevement(h.m.Fichier("Ecrire.ruv"));
    EXPECT_EQ(choix.libelle, "GAZ");
    EXPECT_EQ(choix.position, 2);  // the unlisted direct debit counts
    EXPECT_EQ(choix.ensemble, "Prelevement");
    EXPECT_EQ(choix.identite, 4);
    // Modif.ruv holds four lines taken from the record: the label with its blanks, the amount, the
    // total as stored with its comma, and the date, here empty.
    const auto modif = quenza::LireLignes(h.m.Fichier("Modif.ruv"));
    ASSERT_EQ(modif.size(), 4u);
    EXPECT_EQ(modif[0], " GAZ ");
    EXPECT_EQ(quenza::LitMontantVirgule(modif[1]), quenza::Montant::DeCentimes(12'50));
    EXPECT_EQ(modif[2], "37,5");
    EXPECT_EQ(modif[3], "");
}

TEST_F(ModifPrelTest, AnswersOtherThanModifyAndErase) {
    struct Cas {
        QString reponse;
        bool modifie;
    };
    // In these cases, M in either case, and "MX", open the label step. An empty answer or "X" only
    // hides the answer box and the grid, and writes nothing.
    const std::vector<Cas> cas = {{"M", true}, {"m", true}, {"MX", true}, {"", false}, {"X", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse.toStdString());
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().paymentRows({Prelevement("EDF", Prix(" 45", " 540"))}).write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifPrel"));
        h2.clickGrid(1);
        h2.typeEnter(c.reponse, "Text1");
        EXPECT_EQ(h2.visible("Text2"), c.modifie);
        EXPECT_FALSE(h2.visible("Text1"));
        EXPECT_FALSE(h2.visible("MSFlexGrid1"));
        EXPECT_EQ(harness::rows(p, "Janvier")[0].at("Libelle"), "EDF");
        EXPECT_EQ(h2.screenName(), "ModifPrel");
    }
    // The answer F leaves for the list of direct debits and leaves the record as it was.
    Prepare({Prelevement("EDF", Prix(" 45", " 540"))});
    h.clickGrid(1);
    h.typeEnter("F", "Text1");
    EXPECT_EQ(h.screenName(), "VoirPrelev");
    EXPECT_EQ(Janvier()[0].at("Prix"), Prix(" 45", " 540"));
}

TEST_F(ModifPrelTest, AmountThatIsNoNumberOrTooLongAsksAgain) {
    Prepare({Prelevement("EDF", Prix(" 45", " 540"))});
    h.clickGrid(1);
    h.typeEnter("M", "Text1");
    h.typeEnter("EDF", "Text2");

    struct Cas {
        QString montant;
        QString message;
    };
    // Each refusal shows one dialog and keeps the amount step open with its heading. The amount is
    // echoed back in the message as it was typed.
    const std::vector<Cas> refus = {
        {"ABC", "« ABC » n'est pas un montant : tapez-le à nouveau."},
        {"12X", "« 12X » n'est pas un montant : tapez-le à nouveau."},
        {"1.2.3", "« 1.2.3 » n'est pas un montant : tapez-le à nouveau."},
        {"1234567890123", "Ce montant est trop grand pour être enregistré : tapez un autre montant."},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.montant.toStdString());
        const std::size_t avant = h.dialogs.shown.size();
        h.typeEnter(c.montant, "Text3");
        ASSERT_EQ(h.dialogs.shown.size(), avant + 1);
        EXPECT_EQ(h.lastMessage(), c.message);
        EXPECT_TRUE(h.visible("Text3"));
        EXPECT_FALSE(h.visible("Text4"));
        EXPECT_EQ(h.label("Label22"), "MONTANT DU REGLEMENT");
    }
    // A large amount that fits, then a total past the limit: the months step again.
    h.typeEnter("123456789012", "Text3");
    EXPECT_TRUE(h.visible("Text4"));
    for (const char* mois : {"1000", "100"}) {  // 12345678901200: 14 digits
        const std::size_t avant = h.dialogs.shown.size();
        h.typeEnter(mois, "Text4");
        ASSERT_EQ(h.dialogs.shown.size(), avant + 1) << mois;
        EXPECT_EQ(h.lastMessage(), "Ce montant est trop grand pour être enregistré : tapez un autre montant.");
        EXPECT_TRUE(h.visible("Text4"));
        EXPECT_FALSE(h.visible("Text5"));
    }
    h.typeEnter("8", "Text4");
    EXPECT_TRUE(h.visible("Text5"));
    h.typeEnter("01/02/2026", "Text5");
    h.clickToolbar(1);
    EXPECT_EQ(Janvier()[0].at("Prix"), "123456789012.00" + harness::blanks(20) + " 987654312096");
}

// One limit for every typed amount, 999 999 999 999.99 once rounded to cents:
// the modification accepts every amount it proposes, and an amount stored past
// the limit by an older file is shown and must be changed.
TEST_F(ModifPrelTest, TheLimitOfAnAmount) {
    // GRAND sits exactly at the limit. EXPOSANT is stored with an exponent. LONG has 14 digits.
    // The grid shows all three.
    Prepare({Prelevement("GRAND", Prix("999999999999.99", "999999999999.99")),
             Prelevement("EXPOSANT", Prix("1E+15", " 1E+15")),
             Prelevement("LONG", Prix("12345678901234", " 12345678901234"))});
    ASSERT_EQ(h.gridRows(), 4);

    // The largest amount, every proposal kept.
    h.clickGrid(1);
    // Keeping every proposal for the largest amount must go through, and must store both halves
    // unchanged.
    h.typeEnter("M", "Text1");
    Garde("Text2");
    Garde("Text3");
    ASSERT_TRUE(h.visible("Text4")) << h.lastMessage().toStdString();
    Garde("Text4");
    ASSERT_TRUE(h.visible("Text5")) << h.lastMessage().toStdString();
    Garde("Text5");
    h.clickToolbar(1);
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(Janvier()[0].at("Prix"), "999999999999.99" + harness::blanks(20) + "999999999999.99");

    // Amounts stored past the limit: shown, refused as too large, then changed.
    // A negative amount is no longer listed: the next one comes up to row 2.
    for (std::size_t enregistrement : {1u, 2u}) {
        SCOPED_TRACE(enregistrement);
        h.dialogs.shown.clear();
        h.clickGrid(2);
        h.typeEnter("M", "Text1");
        Garde("Text2");
        Garde("Text3");
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        // An exponent is no way to type an amount: refused as no number.
        EXPECT_EQ(h.lastMessage(), enregistrement == 1
                                       ? QString::fromUtf8("« 1E+15 » n'est pas un montant : tapez-le à nouveau.")
                                       : QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."));
        EXPECT_TRUE(h.visible("Text3"));
        // "999999999999,995" rounds to cents as 1 000 000 000 000.00, which is past the limit.
        // "1e15" is echoed upper-cased as "1E15" and refused as no number. "-100000000000" is past
        // the limit in size.
        for (const char* montant : {"999999999999,995", "1e15", "-100000000000"}) {
            h.typeEnter(montant, "Text3");
            EXPECT_EQ(h.lastMessage(), QString(montant).contains('e')
                                           ? QString::fromUtf8("« 1E15 » n'est pas un montant : tapez-le à nouveau.")
                                           : QString::fromUtf8("Ce montant est trop grand pour être enregistré : tapez un autre montant."))
                << montant;
            EXPECT_TRUE(h.visible("Text3")) << montant;
        }
        h.typeEnter("-99999999999,99", "Text3");
        h.typeEnter("1", "Text4");
        h.typeEnter("01/02/2026", "Text5");
        h.clickToolbar(1);
        // Four dialogs in all: one for the proposed amount and one for each of the three refused
        // amounts. The save adds none.
        EXPECT_EQ(h.dialogs.shown.size(), 4u) << h.lastMessage().toStdString();
        EXPECT_EQ(Janvier()[enregistrement].at("Prix"),
                  "-99999999999.99" + harness::blanks(20) + "-99999999999.99");
    }
}

// A free record (category "0") is no direct debit, whatever its other columns
// hold: the list leaves it out, as the list of the direct debits does.
TEST_F(ModifPrelTest, FreeRecordsAreNotListed) {
    // Both "0" and " 0 " with blanks count as a free category. Only EDF is listed, with its record
    // number 2.
    Prepare({MonthTable::paymentRecord("0", "VIEUX", "PRELEVEMENT", Prix(" 20", " 200"), "05/01/2026", "P"),
             Prelevement("EDF", Prix(" 45", " 540")),
             MonthTable::paymentRecord(" 0 ", "ANCIEN", "PRELEVEMENT", Prix(" 5", " 50"), "05/01/2026", "P")});
    ASSERT_EQ(h.gridRows(), 2);
    EXPECT_EQ(h.cell(1, 0), "2");
    EXPECT_EQ(h.cell(1, 1), "EDF");
}

TEST_F(ModifPrelTest, RestartProposesTheStoredValuesAgain) {
    // After starting again, every proposal comes from the stored record, not from what was typed
    // before. The months proposal is 540 / 45 = 12. The file is unchanged because nothing was
    // saved.
    Prepare({Prelevement("EDF", Prix(" 45", " 540"), "05/01/2026")});
    Modifie(1, "GAZ", "20", "2", "01/02/2026");
    h.clickToolbar(2);
    EXPECT_FALSE(Barre()->buttonVisible(1));
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_EQ(h.label("Label2_2"), "EDF");
    h.typeEnter("M", "Text1");
    EXPECT_EQ(Boite("Text2"), "EDF");
    Garde("Text2");
    EXPECT_EQ(quenza::LitMontantVirgule(Boite("Text3").toStdString()), quenza::Montant::DeCentimes(45'00));
    Garde("Text3");
    EXPECT_EQ(Boite("Text4"), "12");
    EXPECT_EQ(Janvier()[0].at("Prix"), Prix(" 45", " 540"));
    EXPECT_EQ(Janvier()[0].at("Libelle"), "EDF");
}

// A row changed or erased after it was picked is neither saved nor erased.
TEST_F(ModifPrelTest, RowChangedMeanwhileIsLeftAlone) {
    struct Cas {
        const char* quoi;
        bool efface;
    };
    for (const Cas& c : std::vector<Cas>{{"erase", true}, {"save", false}}) {
        SCOPED_TRACE(c.quoi);
        harness::Harness h2{"Français"};
        const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        // The two records share the label EDF. Grid row 1 is the first record.
        MonthTable()
            .paymentRows({Prelevement("EDF", Prix(" 45", " 540")), Prelevement("EDF", Prix(" 30", " 90"))})
            .write(p, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("ModifPrel"));
        h2.clickGrid(1);
        if (!c.efface) {
            h2.typeEnter("M", "Text1");
            h2.typeEnter("GAZ", "Text2");
            h2.typeEnter("20", "Text3");
            h2.typeEnter("2", "Text4");
            h2.typeEnter("01/02/2026", "Text5");
        }
        {
            // The inner block writes the first record's Prix directly, between the pick and the
            // action. It ends the Recordset and database handle before the screen's own write.
            auto base = db::Database::open(p);
            db::Recordset rs(*base, db::Selection{"Janvier", {}});
            rs.MoveFirst();
            quenza::EcrireVoie(rs, {{"Prix", Prix(" 46", " 540")}});
        }
        if (c.efface) h2.typeEnter("E", "Text1");
        else h2.clickToolbar(1);
        // The record's Prix no longer matches the one picked, so the screen refuses. Both records
        // keep their values and the list is shown again.
        EXPECT_EQ(h2.lastMessage(), "Ce prélèvement a été changé ou effacé entre-temps. Choisissez-le à nouveau.");
        const auto apres = harness::rows(p, "Janvier");
        EXPECT_EQ(apres[0].at("Libelle"), "EDF");
        EXPECT_EQ(apres[0].at("Prix"), Prix(" 46", " 540"));
        EXPECT_EQ(apres[1].at("Prix"), Prix(" 30", " 90"));
        EXPECT_TRUE(h2.visible("MSFlexGrid1"));
    }
}

// A month table that cannot be written gives a message, and the screen goes on.
TEST_F(ModifPrelTest, MonthTableGoneGivesAMessage) {
    Prepare({Prelevement("EDF", Prix(" 45", " 540"))});
    h.clickGrid(1);
    // The table is dropped after the pick, so the pick succeeds and the erase then fails.
    h.m.BaseCompte->exec("DROP TABLE Janvier");
    h.typeEnter("E", "Text1");
    EXPECT_TRUE(h.lastMessage().startsWith("Le prélèvement n'a pas pu être modifié : "));
    EXPECT_EQ(h.screenName(), "ModifPrel");
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    // After the failure the grid is hidden and the empty-list prompt is shown, while the screen
    // stays open.
    EXPECT_EQ(h.label("Label22"), "PAS DE MODIF POSSIBLE RUBRIQUE VIDE");
}

TEST_F(ModifPrelTest, AfterTheLastEraseTheListIsHiddenAndThePromptStays) {
    Prepare({Prelevement("EDF", Prix(" 45", " 540"))});
    h.clickGrid(1);
    h.typeEnter("E", "Text1");
    // Erasing sets Poste to "0". With no direct debit left, the grid hides and the empty-list
    // prompt shows.
    EXPECT_EQ(Janvier()[0].at("Poste"), "0");
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    EXPECT_EQ(h.label("Label22"), "PAS DE MODIF POSSIBLE RUBRIQUE VIDE");

    // With another direct debit left, the E/M/F prompt stays after the erase.
    harness::Harness h2{"Français"};
    const std::string p = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
    MonthTable()
        .paymentRows({Prelevement("EDF", Prix(" 45", " 540")), Prelevement("GAZ", Prix(" 5", " 5"))})
        .write(p, "Janvier");
    h2.login("FAMILLE");
    ASSERT_TRUE(h2.open("ModifPrel"));
    h2.clickGrid(1);
    h2.typeEnter("E", "Text1");
    // With GAZ left, the grid relists it in row 1 and the E/M/F prompt stays.
    EXPECT_TRUE(h2.visible("MSFlexGrid1"));
    EXPECT_EQ(h2.gridRows(), 2);
    EXPECT_EQ(h2.cell(1, 1), "GAZ");
    EXPECT_EQ(h2.label("Label22"), "Effacer / Modifier / Fin (E / M / F)");
}

// A person picks the only direct debit with the mouse, and after an erase
// the new first row: the prompt placed after the list never takes the click.
TEST_F(ModifPrelTest, TheFirstRowIsPickedByHand) {
    // After the first erase GAZ becomes row 1. Clicking it loads GAZ's own amount, 5.00.
    Prepare({Prelevement("EDF", Prix(" 45", " 540")), Prelevement("GAZ", Prix(" 5", " 5"))});
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label3_2").trimmed(), "45.00");
    h.typeEnter("E");
    ASSERT_EQ(h.gridRows(), 2);
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label3_2").trimmed(), "5.00");
    EXPECT_EQ(h.unreachable(), "");
}

}  // namespace

// A direct debit whose amount is no amount (an older file's "-1e999") makes
// the roll-over refuse: it is listed without a figure, so that it can be
// modified or erased, and the roll-over then goes through.
TEST_F(ModifPrelTest, AnAmountThatIsNoneIsListedToBeMended) {
    // Record 2 stores "-1e999" as its whole Prix. MenuQuenza's button 2 refuses the roll-over and
    // names that text in one dialog.
    for (const bool efface : {false, true}) {
        SCOPED_TRACE(efface ? "erased" : "modified");
        harness::Harness h2("Français");
        const std::string fichier = h2.folder.createAccount("FAMILLE", "SECRET", 2026);
        MonthTable().paymentRows({{{"Reste", "1000"}}, Prelevement("CASSE", "-1e999"), Prelevement("EDF", Prix(" 45", " 540"))})
            .write(fichier, "Janvier");
        h2.login("FAMILLE");
        ASSERT_TRUE(h2.open("MenuQuenza"));
        h2.clickToolbar(2);
        ASSERT_EQ(h2.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h2.lastMessage().contains(QString::fromUtf8("n'est pas un nombre fini : -1e999")))
            << h2.lastMessage().toStdString();

        h2.dialogs.shown.clear();
        ASSERT_TRUE(h2.open("ModifPrel"));
        // CASSE is listed with an empty amount cell, so it can still be picked ahead of EDF.
        ASSERT_EQ(h2.gridRows(), 3);
        EXPECT_EQ(h2.cell(1, 1), "CASSE");
        EXPECT_EQ(h2.cell(1, 2).trimmed(), "");
        EXPECT_EQ(h2.cell(2, 1), "EDF");
        h2.clickGrid(1);
        if (efface) {
            h2.typeEnter("E", "Text1");
        } else {
            h2.typeEnter("M", "Text1");
            h2.typeEnter("CASSE", "Text2");
            // The amount proposal for a Prix that is no number is 0. After that, 12,5 × 4 = 50 is
            // stored as the total.
            EXPECT_EQ(h2.find<QLineEdit>("Text3")->text().trimmed(), "0");
            h2.typeEnter("12,5", "Text3");
            h2.typeEnter("4", "Text4");
            h2.typeEnter("05/01/2026", "Text5");
            h2.clickToolbar(1);
        }
        EXPECT_TRUE(h2.dialogs.shown.empty()) << h2.lastMessage().toStdString();
        const auto janvier = harness::rows(fichier, "Janvier");
        EXPECT_EQ(janvier.at(1).at("Prix"), efface ? "0" : "12.50" + harness::blanks(20) + " 50");

        ASSERT_TRUE(h2.open("MenuQuenza"));
        h2.clickToolbar(2);
        EXPECT_TRUE(h2.dialogs.shown.empty()) << h2.lastMessage().toStdString();
        EXPECT_EQ(h2.screenName(), "MoisSuivant");
        // Once the record is mended or erased, the roll-over goes through to MoisSuivant, and the
        // Mois table's Encour becomes "2".
        EXPECT_EQ(harness::rows(fichier, "Mois").at(0).at("Encour"), "2");
    }
}
