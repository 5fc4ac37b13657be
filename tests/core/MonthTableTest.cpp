// The month-table builder of the tests writes the forms the program stores and
// reads: a wrong form here would make every test built on it prove nothing.
#include <gtest/gtest.h>

#include "core/Module1.h"
#include "core/TableMois.h"
#include "harness/MonthTable.h"
#include "harness/ProgramFolder.h"

using harness::MonthTable;

// The expected texts pin the stored forms exactly, so any change to the spacing or the number
// format breaks this test rather than passing silently.
TEST(MonthTable, PricePairsAreTheStoredFormsOfDirectDebitsAndForecasts) {
    // 45,50 over 12 months: 45.5, 31 blanks, 546 for a direct debit; the
    // forecast keeps the sign blank of its first half.
    EXPECT_EQ(MonthTable::directDebitPrice(45.5, 12), "45.5" + std::string(31, ' ') + "546");
    EXPECT_EQ(MonthTable::forecastPrice(45.5, 12), " 45.5" + std::string(31, ' ') + "546");
    // A negative amount keeps its minus sign on both halves, and the second half is the amount
    // times the months: -20 × 2 = -40.
    EXPECT_EQ(MonthTable::directDebitPrice(-20, 2), "-20" + std::string(30, ' ') + "-40");
    // The reserve pair joins its two texts as given, with 17 blanks between them and no number
    // formatting.
    EXPECT_EQ(MonthTable::reservePair("150", " 450"), "150" + std::string(17, ' ') + " 450");
    // The second half read back gives 0.5 × 4 = 2, which is 200 cents.
    EXPECT_EQ(quenza::MontantSecond(MonthTable::forecastPrice(0.5, 4)), quenza::Montant::DeCentimes(2'00));
}

TEST(MonthTable, WrittenTableReadsBackThroughTheProgramsReaders) {
    harness::ProgramFolder folder;
    const std::string path = folder.createAccount("FAMILLE", "SECRET");
    // The builder fills the header first, then the rows in call order, and write stores them all
    // as the table "Decembre".
    MonthTable()
        .balance("1000")
        .previousBalance("900")
        .reserve("50", MonthTable::reservePair("150", " 450"), "01/11/2025")
        .income("SALAIRE", "2100")
        .income("PRIME", "300")
        .payment("MAISON", "LOYER", "1204", "650", "05/12/2026")
        .freeRow()
        .directDebit("ASSURANCES", "MUTUELLE", 45.5, 12, "10/12/2026")
        .forecast("VACANCES", "VOYAGE", 120, 10)
        .write(path, "Decembre");

    auto base = db::Database::open(path);
    db::Recordset table(*base, db::Selection{"Decembre", {}});
    const quenza::EnTeteMois entete = quenza::LitEnTete(table);
    // There are four rows: the payment, the free row, the direct debit and the forecast. The two
    // incomes fill the Depot and Montant columns of rows 0 and 1 and add no rows.
    EXPECT_EQ(entete.enregistrements, 4);
    EXPECT_EQ(entete.Reste, "1000");
    EXPECT_EQ(entete.MontPrecedent, "900");
    EXPECT_EQ(entete.Reserve1, "50");
    EXPECT_EQ(quenza::MontantPremier(entete.Reserve2), quenza::Montant::DeCentimes(150'00));
    EXPECT_EQ(quenza::MontantSecond(entete.Reserve2), quenza::Montant::DeCentimes(450'00));
    EXPECT_EQ(entete.Reserve3, "01/11/2025");

    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].at("Depot"), "SALAIRE");
    EXPECT_EQ(rows[1].at("Montant"), "300");
    EXPECT_EQ(rows[0].at("Libelle"), "LOYER");
    EXPECT_EQ(rows[0].at("Poste"), "X");
    // The free row still carries the second income, so only its six expense columns read "0".
    for (const char* colonne : {"Rubriques", "Libelle", "NumCheque", "Prix", "Date", "Poste"})
        EXPECT_EQ(rows[1].at(colonne), "0") << colonne;  // the free row
    EXPECT_EQ(rows[2].at("NumCheque"), "PRELEVEMENT");
    EXPECT_EQ(rows[2].at("Poste"), "P");
    EXPECT_EQ(rows[3].at("NumCheque"), "PREVISION");
    EXPECT_EQ(rows[3].at("Poste"), "R");
    EXPECT_EQ(rows[3].at("Date"), "02/12/2026");
    EXPECT_EQ(rows[3].at("Reserve"), "0");

    // Writing an empty builder leaves the table with no rows, so write replaces the rows already
    // there.
    MonthTable().write(path, "Decembre");
    EXPECT_TRUE(harness::rows(path, "Decembre").empty());
}
