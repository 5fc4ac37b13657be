// The twelve-month printed reports, read back through the printer layer: the
// year report and the category report in both languages, pages that keep to
// their line budget and start with their head, a printer that fails, a year
// file that has gone, and one real PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>

#include "harness/DouzeTools.h"
#include "desktop/print/Printer.h"
#include "harness/PdfOutput.h"

using namespace harness;

namespace {

using Items = std::vector<std::pair<int, QString>>;

// Flattens a printed line into (column, text) pairs so whole lines can be compared; an empty
// vector is a blank line.
Items items(const print::Line& line) {
    Items out;
    for (const auto& i : line.items) out.emplace_back(i.column, i.text);
    return out;
}

QString U(const char* s) { return QString::fromUtf8(s); }
QString A(double v) { return QString::fromStdString(M(v)); }

// The page head's columns are 5, 35, 60 and 95. Printed order is label, date, number, amount,
// unlike the grid, which puts the number before the date.
Items head(bool fr) {
    return {{5, fr ? "INTITULE" : "TITLED"}, {35, "DATE"}, {60, fr ? "NUMERO PAIEMENT" : "NUMBER PAYMENT"},
            {95, fr ? "MONTANT" : "GOING UP"}};
}

// The lines of a document without the page heads, after checking that every
// page starts with its head and keeps to 64 lines.
std::vector<Items> body(const print::Document& doc, bool fr) {
    std::vector<Items> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const auto& lines = doc.pages[p].lines;
        EXPECT_LE(lines.size(), 64u);
        EXPECT_GE(lines.size(), 5u);
        // A page shorter than 4 lines has already failed the check above; skipping it avoids
        // reading past the end of lines.
        if (lines.size() < 4) continue;
        EXPECT_TRUE(items(lines[0]).empty());
        EXPECT_TRUE(items(lines[1]).empty());
        EXPECT_EQ(items(lines[2]), head(fr));
        EXPECT_TRUE(items(lines[3]).empty());
        for (std::size_t k = 4; k < lines.size(); ++k) out.push_back(items(lines[k]));
    }
    return out;
}

struct Year {
    // h is declared before out, so h is constructed first and out's initializer can use h.folder;
    // swapping the two fields would read h before it exists. The account FAMILLE is filled for
    // 2026 in the login's language, and with current set, E picks the current year.
    explicit Year(const std::string& langue, bool current = true) : h(langue), out(h.folder.file("report.pdf")) {
        path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE", 2026, 12);
        fillYear(path, h.m.Francais());
        EXPECT_TRUE(h.open("VoirDouze"));
        if (current) h.typeEnter("E", "Text1");
    }
    const print::Document& doc() { return print::lastDocument(); }
    ui::Toolbar* bar() { return h.find<ui::Toolbar>("Toolbar1"); }

    harness::Harness h;
    PdfOutput out;
    Separator point{'.'};
    std::string path;
};

// The ten categories in report order, with the same index meaning the same category in both
// languages. The rows map and clickList use these indices, for example 9 is SANTE/HEALTH.
const char* const kFr[] = {"ASSURANCES", "ENERGIE", "HABILLEMENT", "IMPOTS",   "MAISON",
                           "LOISIRS",    "PRELEVEMENT", "VOITURE", "VACANCES", "SANTE"};
const char* const kEn[] = {"INSURANCES", "ENERGY", "CLOTHING", "TAXES",     "HOUSE",
                           "LEISURES",   "TAKING", "CAR",      "VACATIONS", "HEALTH"};
const char* const kMoisFr[] = {"JANVIER", "FEVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                               "JUILLET", "AOUT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
const char* const kMoisEn[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// One payment line in the print columns, with the amount formatted by A.
Items pay(const char* label, const char* date, const char* number, double amount) {
    return {{5, label}, {35, date}, {60, number}, {95, A(amount)}};
}

}  // namespace

// The year report of fillYear, line by line, and its remainder agrees with the
// view's: January's previous balance + income - expenses.
TEST(VoirDouzePrint, YearReportInBothLanguages) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Year t(langue);
        const bool fr = t.h.m.Francais();
        // Button 2 shows the year and button 6 prints it. With no printer the PDF is written and
        // opened once, and both print buttons stay disabled afterwards.
        t.h.clickToolbar(2);
        t.h.clickToolbar(6);
        EXPECT_FALSE(t.bar()->buttonEnabled(6));
        EXPECT_FALSE(t.bar()->buttonEnabled(5));
        ASSERT_EQ(t.h.opened.size(), 1u);
        EXPECT_EQ(t.h.opened[0], QString::fromStdString(t.h.folder.file("report.pdf")));
        EXPECT_TRUE(t.h.lastMessage().startsWith(fr ? "Aucune imprimante" : "No printer"));
        EXPECT_TRUE(std::filesystem::exists(t.h.folder.file("report.pdf")));
        EXPECT_EQ(t.doc().fontName, "Arial");

        // Keys are month index, then category index. Not const because operator[] below inserts an
        // empty list for every pair that has no rows.
        std::map<int, std::map<int, std::vector<Items>>> rows = {
            {0,
             {{0, {pay("AXA", "03/01/2026", "123", 45.5), pay("MAAF", "10/01/2026", "CARTE", 10)}},
              {1, {pay("EDF", "05/01/2026", "PRELEVEMENT", 150)}},
              {2, {pay("AVOIR", "09/01/2026", "7", -20)}}}},
            {2, {{9, {pay("MEDECIN", "12/03/2026", "55", 30)}}}},
            {11, {{3, {pay("TAXE", "15/12/2026", "77", 100)}}}}};
        std::vector<Items> expected;
        for (int m = 0; m < 12; ++m) {
            expected.push_back({});
            expected.push_back({{50, QString(fr ? "MOIS DE  " : "MONTH OF  ") + (fr ? kMoisFr : kMoisEn)[m]}});
            expected.push_back({});
            double month = 0;
            for (int c = 0; c < 10; ++c) {
                expected.push_back({{50, (fr ? kFr : kEn)[c]}});
                expected.push_back({});
                double total = 0;
                for (const auto& l : rows[m][c]) {
                    expected.push_back(l);
                    total += quenza::ValeurTexte(l[3].second.toStdString());
                }
                // The dashes and category total appear only when the total is above 0. January's
                // category 2 holds only the -20 refund, so its line prints with no total and it
                // adds nothing to the month.
                if (total > 0) {
                    expected.push_back({{95, "---------------"}});
                    expected.push_back({{5, fr ? U("Total Dépense de la Rubrique") : "Total Expense of the Category"},
                                        {95, A(total)}});
                    month += total;
                }
            }
            // The month total follows the same rule. January gives 55.5 + 150 = 205.5, with the
            // refund's category left out.
            if (month > 0) {
                expected.push_back({});
                expected.push_back({{95, "---------------"}});
                expected.push_back({{5, fr ? U("Total Des Dépenses") : "Total Of Expenses"}, {95, A(month)}});
            }
        }
        // The year's expenses are 335.5 = January 205.5 + March 30 + December 100.
        const std::vector<Items> end = {
            {},
            {{95, "-----------------"}},
            {},
            {{5, fr ? U("Total Des Dépenses Generales Pour L'Année 2026") : "Total Of the General Expenses For The year 2026"},
             {95, A(335.5)}},
            {},
            {{5, fr ? U("Total Des Revenus de L'année") : "Total Of Incomes of The year"}, {95, A(2500)}},
            {},
            {{5, fr ? "Reste sur le Compte" : "Remain on the Account"}, {95, A(2754.5)}},
        };
        expected.insert(expected.end(), end.begin(), end.end());
        const auto printed = body(t.doc(), fr);
        ASSERT_EQ(printed.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(printed[k], expected[k]) << "line " << k;
        // The closing block is on one page.
        EXPECT_EQ(items(t.doc().pages.back().lines.back()), expected.back());
        EXPECT_EQ(t.doc().pages.back().lines.size() >= 12, true);
        // The shown remainder is the printed one.
        EXPECT_EQ(t.h.cell(t.h.gridRows() - 1, 3), A(2754.5));
    }
}

// The category report prints the year of the view, each month with the chosen
// category, and only month totals above 0 count in the year's.
TEST(VoirDouzePrint, CategoryReportInBothLanguages) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Year t(langue);
        const bool fr = t.h.m.Francais();
        // Button 3 then list entry 0 chooses category 0 (ASSURANCES/INSURANCES), and button 5
        // prints the category report.
        t.h.clickToolbar(3);
        t.h.clickList(0);
        t.h.clickToolbar(5);
        EXPECT_FALSE(t.bar()->buttonEnabled(5));
        EXPECT_FALSE(t.bar()->buttonEnabled(6));
        const char* category = fr ? "ASSURANCES" : "INSURANCES";
        std::vector<Items> expected;
        for (int m = 0; m < 12; ++m) {
            // Every month gets its column-30 heading and the category name, even with no rows;
            // only January has rows here.
            expected.push_back({{30, QString(fr ? "MOIS DE  " : "MONTH OF  ") + (fr ? kMoisFr : kMoisEn)[m] +
                                         (fr ? U(" Compte FAMILLE Année 2026") : " Account FAMILLE Year 2026")}});
            expected.push_back({});
            expected.push_back({{50, category}});
            expected.push_back({});
            if (m == 0) {
                expected.push_back(pay("AXA", "03/01/2026", "123", 45.5));
                expected.push_back(pay("MAAF", "10/01/2026", "CARTE", 10));
                expected.push_back({});
                expected.push_back({{95, "-----------------"}});
                expected.push_back({});
                // January's category total is 55.5 = 45.5 + 10.
                expected.push_back(
                    {{5, fr ? U("Total Des Dépenses de la Rubrique") : "Total Of Expenses of the Category"}, {95, A(55.5)}});
                expected.push_back({});
            }
        }
        expected.push_back({});
        expected.push_back({{95, "-----------------"}});
        expected.push_back({});
        expected.push_back({{5, (fr ? U("Total Des Dépenses Generales Pour L'Année 2026 Rubrique ")
                                    : "Total Of the General Expenses For The year 2026 Category ") +
                                    category},
                            {95, A(55.5)}});
        const auto printed = body(t.doc(), fr);
        ASSERT_EQ(printed.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(printed[k], expected[k]) << "line " << k;

        // A category whose only row is a refund: no month total, a year total of 0.
        t.h.clickToolbar(4);
        t.h.typeEnter("E", "Text1");
        t.h.clickToolbar(3);
        t.h.clickList(2);
        t.h.clickToolbar(5);
        const auto refund = body(t.doc(), fr);
        ASSERT_FALSE(refund.empty());
        EXPECT_EQ(refund.back().back(), std::make_pair(95, A(0)));
        EXPECT_EQ(refund[4], pay("AVOIR", "09/01/2026", "7", -20));
        EXPECT_EQ(refund[5][0].first, 30);  // February's heading right after
    }
}

// A month of 150 payments whose labels are so long that the printer puts the
// following items on the next line, after 0 or 1 short one so that a long
// payment meets the end of a page either way: every page keeps to 64 lines,
// starts with its head, and every payment is printed.
TEST(VoirDouzePrint, LongMonthsKeepToTheLineBudget) {
    for (int shift : {0, 1}) {
        Year t("Français");
        std::vector<Record> month;
        for (int i = 0; i < 150; ++i) {
            // With shift 1 a single short payment comes first, which moves every 70-character
            // label down by one line so a long payment meets the page end at a different place.
            const std::string label = i < shift ? "PAIEMENT " + std::to_string(i) : std::string(70, 'W');
            month.push_back(payment("SANTE", label, std::to_string(i), "1", "02/06/2026"));
        }
        fillTable(t.path, "Juin", month);
        // Button 6 prints the year report. The other branch goes back with button 4 and picks
        // SANTE (list entry 9) for the category report.
        for (int report : {6, 5}) {
            SCOPED_TRACE("shift " + std::to_string(shift) + ", button " + std::to_string(report));
            if (report == 6) {
                t.h.clickToolbar(2);
            } else {
                t.h.clickToolbar(4);
                t.h.typeEnter("E", "Text1");
                t.h.clickToolbar(3);
                t.h.clickList(9);
            }
            t.h.clickToolbar(report);
            const auto& doc = t.doc();
            ASSERT_GE(doc.pages.size(), 4u);
            const auto lines = body(doc, true);
            int payments = 0;
            for (const auto& l : lines)
                if (!l.empty() && l.back().first == 95 && l.back().second == A(1)) ++payments;
            EXPECT_EQ(payments, 150);
        }
        // Exactly two dialogs are recorded over the two prints of this Year.
        EXPECT_EQ(t.h.dialogs.shown.size(), 2u);
    }
}

// A printer that fails and a year file that has gone give a message; the
// screen goes on.
TEST(VoirDouzePrint, FailuresGiveAMessage) {
    {
        Year t("English");
        // The output points into a folder that does not exist, so printing fails; the screen stays
        // and nothing is opened.
        PdfOutput bad(t.h.folder.file("no-such-folder/report.pdf"));
        t.h.clickToolbar(2);
        t.h.clickToolbar(6);
        EXPECT_TRUE(t.h.lastMessage().startsWith("Printing could not be done"));
        EXPECT_EQ(t.h.screenName(), "VoirDouze");
        EXPECT_TRUE(t.h.opened.empty());
    }
    {
        Year t("Français", false);
        std::filesystem::create_directories(t.h.m.DossierArchives);
        // The 2025 archive is a copy of the current file. It is chosen, viewed and then deleted
        // before printing.
        std::filesystem::copy_file(t.path, t.h.m.DossierArchives + "FAMILLE2025.kad");
        t.h.typeEnter("A", "Text1");
        t.h.typeEnter("2025", "Text2");
        t.h.clickToolbar(2);
        std::filesystem::remove(t.h.m.DossierArchives + "FAMILLE2025.kad");
        // The archive stays open as the account database; it is reopened for the report.
        t.h.m.BaseCompte = db::Database::open(t.path);
        // Printing gives the year-file message and writes no PDF, and the database set just above
        // is still the open one.
        t.h.clickToolbar(6);
        EXPECT_TRUE(t.h.lastMessage().startsWith(U("Le fichier de l'année ne peut pas être ouvert")));
        EXPECT_FALSE(std::filesystem::exists(t.h.folder.file("report.pdf")));
        EXPECT_EQ(t.h.m.BaseCompte->path(), t.path);
        EXPECT_EQ(t.h.screenName(), "VoirDouze");
    }
}

TEST(VoirDouzePrint, RealPdfHoldsTheYearReport) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // pdftotext reads the real PDF back; the test is skipped where it is not installed.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    Year t("Français");
    t.h.clickToolbar(2);
    t.h.clickToolbar(6);
    const std::string pdf = t.h.folder.file("report.pdf");
    QProcess run;
    // -layout keeps the columns side by side, so the regular expressions below can match runs of
    // spaces between fields.
    run.start(pdftotext, {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the count must equal the printed document's
    // page count.
    EXPECT_EQ(text.count('\f'), static_cast<int>(t.doc().pages.size()));
    EXPECT_TRUE(text.contains("JANVIER"));
    EXPECT_TRUE(text.contains("DECEMBRE"));
    EXPECT_TRUE(text.contains(QRegularExpression("AXA +03/01/2026 +123 +45.50")));
    // The remainder is written as 2 754.50, with a space between thousands, as in the screen's
    // amounts.
    EXPECT_TRUE(text.contains(QRegularExpression("Reste sur le Compte +2 754.50")));
}
