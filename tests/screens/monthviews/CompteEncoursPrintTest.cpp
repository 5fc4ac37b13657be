/*
 * Drives the CompteEncours screen through the test harness, presses toolbar button 2 to print, and
 * checks the page model returned by print::lastDocument, in French and in English. Records built
 * with payment are written by fillTable into the month table of the database that december
 * returns, so each printed figure traces back to them. PdfOutput sends the printout to a file, so
 * the tests also check which file is opened, the message naming it and the message when it cannot
 * be written. A last test reads a real PDF back with pdftotext when that tool is installed.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "harness/MonthTools.h"
#include "desktop/print/Printer.h"
#include "harness/PdfOutput.h"

using namespace harness;

namespace {

// Keeps only each item's column and text, so a printed line can be compared with a brace list such
// as {{5, "P0"}, {35, "02/12/2026"}}.
std::vector<std::pair<int, QString>> items(const print::Line& line) {
    std::vector<std::pair<int, QString>> out;
    for (const auto& i : line.items) out.emplace_back(i.column, i.text);
    return out;
}

using Items = std::vector<std::pair<int, QString>>;

}  // namespace

// A month of 70 payments in one category prints on two pages.
TEST(CompteEncoursPrint, TwoPagesInBothLanguages) {
    // Holds every text that differs between the two languages: the month table's name, the
    // category given to each payment, the column heading and the labels of the total lines.
    struct Case {
        const char* langue;
        const char* table;
        const char* category;
        Items heading;
        QString month;
        QString total;
        QString general;
        QString remainder;
    } cases[] = {
        {"Français", "Decembre", "ASSURANCES",
         {{5, "INTITULE"}, {35, "DATE"}, {60, "NUMERO PAIEMENT"}, {95, "MONTANT"}}, "MOIS DE  DECEMBRE",
         QString::fromUtf8("Total Dépense de la Rubrique"),
         QString::fromUtf8("Total Des Dépenses Generales Du Mois Decembre"), "Reste sur le Compte"},
        {"English", "December", "INSURANCES",
         {{5, "TITLED"}, {35, "DATE"}, {60, "NUMBER PAYMENT"}, {95, "GOING UP"}}, "MONTH OF  DECEMBER",
         "Total Expense of the Category", "Total Of the General Expenses Of the Month December",
         "Remain on the Account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        Separator point('.');
        const std::string path = december(h);
        std::vector<Record> month;
        for (int i = 0; i < 70; ++i)
            month.push_back(payment(c.category, "P" + std::to_string(i), std::to_string(100 + i), "10"));
        // Only the first record carries the previous balance, the reserve and the income, so the
        // closing block adds 1000, 50 and 300 once each.
        month[0] = month[0] + Record{{"MontPrecedent", "1000"}, {"Reserve", "50"}, {"Montant", "300"}};
        month[1]["Prix"] = "12,50";  // read up to the comma on paper
        fillTable(path, c.table, month);
        PdfOutput out(h.folder.file("statement.pdf"));
        ASSERT_TRUE(h.open("CompteEncours"));
        h.clickToolbar(2);
        const auto& doc = print::lastDocument();
        EXPECT_EQ(doc.fontName, "Arial");
        ASSERT_EQ(doc.pages.size(), 2u);
        const auto& p1 = doc.pages[0].lines;
        const auto& p2 = doc.pages[1].lines;
        // Page 1: heading, empty, empty (not counted), month, empty, category, empty,
        // then payments until the counter reaches 62: 56 of them.
        ASSERT_EQ(p1.size(), 63u);
        EXPECT_EQ(items(p1[0]), c.heading);
        EXPECT_TRUE(p1[1].items.empty());
        EXPECT_TRUE(p1[2].items.empty());
        EXPECT_EQ(items(p1[3]), (Items{{50, c.month}}));
        EXPECT_EQ(items(p1[5]), (Items{{50, c.category}}));
        EXPECT_EQ(items(p1[7]), (Items{{5, "P0"}, {35, "02/12/2026"}, {60, "100"}, {95, QString::fromUtf8("   10.00 €")}}));
        // Row 8 is P1, whose price "12,50" prints as 12.00 because the page reads the amount only
        // up to the comma.
        EXPECT_EQ(items(p1[8]).back().second, QString::fromUtf8("   12.00 €"));
        // 63 lines minus the 7 before the first payment leave 56 payments, P0 to P55, so the last
        // line is P55.
        EXPECT_EQ(items(p1[62]).front().second, "P55");
        // Page 2: heading, empty, the 14 other payments, rule and total, the nine
        // other categories, the closing block.
        EXPECT_EQ(items(p2[0]), c.heading);
        EXPECT_TRUE(p2[1].items.empty());
        // Page 2 resumes at P56, and the remaining 14 payments fill rows 2 to 15, so the rule
        // falls on row 16 and the total on row 17.
        EXPECT_EQ(items(p2[2]).front().second, "P56");
        EXPECT_EQ(items(p2[16]), (Items{{95, "---------------"}}));
        // 69 payments of 10 plus P1 read as 12 give 690 + 12 = 702.
        EXPECT_EQ(items(p2[17]), (Items{{5, c.total}, {95, QString::fromUtf8("   702.00 €")}}));
        // 18 lines up to the category total, two lines for each of the nine other categories, then
        // the 8-line closing block: 44 lines.
        ASSERT_EQ(p2.size(), 18u + 18u + 8u);
        // The general expenses are the statement's: there 12,50 counts as 12.5,
        // and the reserve's 50 is in them.
        EXPECT_EQ(items(p2[37]), (Items{{5, c.general}, {95, QString::fromUtf8("   752.50 €")}}));
        EXPECT_EQ(items(p2[43]), (Items{{5, c.remainder}, {95, QString::fromUtf8("   547.50 €")}}));
        // No printer here: the PDF is opened and the message says where it is.
        ASSERT_EQ(h.opened.size(), 1u);
        EXPECT_EQ(h.opened[0], QString::fromStdString(h.folder.file("statement.pdf")));
        EXPECT_TRUE(h.lastMessage().endsWith(QString::fromStdString(h.folder.file("statement.pdf"))));
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->isEnabled());
        // The statement's totals are unchanged by printing: printing again gives the same.
        const auto first = doc.pages;
        h.clickToolbar(2);
        ASSERT_EQ(print::lastDocument().pages.size(), first.size());
        EXPECT_EQ(print::lastDocument().pages[1].lines.back().text(), first[1].lines.back().text());
    }
}

// When the closing block would pass the foot of the page, it starts a new page.
TEST(CompteEncoursPrint, ClosingBlockKeptOnOnePage) {
    harness::Harness h("Français");
    const std::string path = december(h);
    std::vector<Record> month;
    for (int i = 0; i < 98; ++i) month.push_back(payment("ASSURANCES", "P" + std::to_string(i), "1", "1"));
    fillTable(path, "Decembre", month);
    PdfOutput out(h.folder.file("statement.pdf"));
    ASSERT_TRUE(h.open("CompteEncours"));
    h.clickToolbar(2);
    const auto& pages = print::lastDocument().pages;
    ASSERT_EQ(pages.size(), 3u);
    const auto& last = pages.back().lines;
    // With 98 payments the closing block moves to a third page that holds only the heading, its
    // empty line and the 8 block lines, so the general total is at index 3 and the remainder at 9,
    // the block's offsets of 1 and 7 as on page 2 above.
    ASSERT_EQ(last.size(), 2u + 8u);
    EXPECT_EQ(items(last[0]).front().second, "INTITULE");
    EXPECT_EQ(items(last[3]).front().second, QString::fromUtf8("Total Des Dépenses Generales Du Mois Decembre"));
    EXPECT_EQ(items(last[9]).front().second, "Reste sur le Compte");
}

// The PDF path lies in a folder that does not exist, so writing fails; the message must be in the
// screen's language and end with that path, nothing is opened, the screen stays and the toolbar is
// enabled again.
TEST(CompteEncoursPrint, PrinterErrorGivesAMessageWhollyInTheScreensLanguage) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        december(h);
        const std::string pdf = h.folder.file("no-such-folder/statement.pdf");
        PdfOutput out(pdf);
        ASSERT_TRUE(h.open("CompteEncours"));
        h.clickToolbar(2);
        const QString attendu = QString::fromUtf8(langue[0] == 'F'
                                                      ? "L'impression n'a pas pu se faire : le fichier ne peut pas être écrit "
                                                      : "Printing could not be done: the file cannot be written ") +
                                QString::fromStdString(pdf);
        EXPECT_EQ(h.lastMessage(), attendu);
        EXPECT_TRUE(h.opened.empty());
        EXPECT_FALSE(h.ended);
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->isEnabled());
    }
}

TEST(CompteEncoursPrint, RealPdfHoldsTheStatementText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    harness::Harness h("Français");
    const std::string path = december(h);
    std::vector<Record> month;
    for (int i = 0; i < 60; ++i) month.push_back(payment("SANTE", "MEDECIN " + std::to_string(i), "42", "25"));
    fillTable(path, "Decembre", month);
    const std::string pdf = h.folder.file("statement.pdf");
    PdfOutput out(pdf);
    ASSERT_TRUE(h.open("CompteEncours"));
    h.clickToolbar(2);
    QProcess run;
    // "-layout" keeps columns on their lines and "-" sends the text to standard output; the run is
    // given 20 seconds.
    run.start(pdftotext, {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(text.count('\f'), 2);  // two pages
    // 60 fees of 25 make a category total of 1 500.00 €, the thousands set apart by a space.
    for (const char* expected : {"INTITULE", "NUMERO PAIEMENT", "MEDECIN 0", "MEDECIN 59", "SANTE",
                                 "Total Dépense de la Rubrique", "1 500.00 €", "Reste sur le Compte"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}
