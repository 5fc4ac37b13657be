/*
 * Checks the printer's page model and its PDF output: items are placed at character columns, an
 * item that runs past a later item's column sends the later items to a new line, a full page
 * continues on the next, and endDoc reports failures. In each test the harness PdfOutput names the
 * file that the checks then read or look for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop/print/Printer.h"
#include "harness/PdfOutput.h"

using harness::PdfOutput;

namespace {

using Items = std::vector<std::pair<int, QString>>;

// Flattens a line into column and text pairs, so expectations compare what was placed where
// without positions or fonts.
Items items(const print::Line& line) {
    Items out;
    for (const auto& i : line.items) out.emplace_back(i.column, i.text);
    return out;
}

}  // namespace

TEST(Printer, ItemsAtColumnsAndPastTheirColumnOnTheNextLine) {
    PdfOutput out(std::filesystem::temp_directory_path() / "quenza-printer-test.pdf");
    print::Printer p("unused.pdf");
    p.setFontName("Arial");
    p.setFontSize(10);
    p.printLine({{5, "A"}, {35, "B"}});
    p.printLine({{5, QString(60, 'W')}, {35, "DATE"}, {60, "N"}});
    const auto& page = p.document().pages.at(0);
    ASSERT_EQ(page.lines.size(), 3u);
    const auto& a = page.lines[0].items;
    ASSERT_EQ(a.size(), 2u);
    // Column 5 starts 4 widths in and column 35 starts 34 widths in, so their x ratio is 34 / 4 =
    // 8.5 whatever the font's width.
    EXPECT_NEAR(a[1].x / a[0].x, 34.0 / 4.0, 1e-9);  // column n: n - 1 widths
    // Arial is printed with Liberation Sans: an average width of about 4.4 points at 10 points.
    EXPECT_NEAR(a[0].x / 4, 4.41, 0.1);
    // Sixty W's from column 5 run past column 35, so DATE and N move down to a third line.
    EXPECT_EQ(items(page.lines[1]), (Items{{5, QString(60, 'W')}}));
    EXPECT_EQ(items(page.lines[2]), (Items{{35, "DATE"}, {60, "N"}}));
    EXPECT_EQ(page.lines[0].font.family(), "Liberation Sans");
    EXPECT_TRUE(p.endDoc().ok);
}

TEST(Printer, FullPageContinuesOnTheNextAndErrorsAreReported) {
    // This folder is never created, so endDoc cannot open the PDF.
    const std::string pdf = std::filesystem::temp_directory_path() / "quenza-no-such-folder" / "x.pdf";
    PdfOutput out(pdf);
    print::Printer p("unused.pdf");
    const int capacity = p.linesLeft();
    ASSERT_GT(capacity, 62);
    // Printing capacity + 3 lines leaves exactly capacity lines on page one and 3 on page two.
    for (int i = 0; i < capacity + 3; ++i) p.printLine({{5, QString::number(i)}});
    ASSERT_EQ(p.document().pages.size(), 2u);
    EXPECT_EQ(p.document().pages[0].lines.size(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(p.document().pages[1].lines.size(), 3u);
    const auto r = p.endDoc();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, print::Failure::CannotOpen);
    // A second endDoc does not try again; it reports AlreadyEnded.
    EXPECT_EQ(p.endDoc().failure, print::Failure::AlreadyEnded);
}

// A PDF takes its name once complete, over an earlier printout; one that
// cannot take it fails and leaves no half file behind.
TEST(Printer, APdfTakesItsNameOnceComplete) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / "quenza-printer-pdf";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const fs::path pdf = dossier / "FAMILLE-Janvier.pdf";
    {
        std::ofstream(pdf) << "an earlier printout";
        PdfOutput out(pdf.string());
        print::Printer p("unused.pdf");
        p.printLine({{5, "A"}});
        ASSERT_TRUE(p.endDoc().ok);
        std::ifstream lu(pdf, std::ios::binary);
        std::string debut(4, '\0');
        lu.read(debut.data(), 4);
        EXPECT_EQ(debut, "%PDF");
    }
    const fs::path occupe = dossier / "occupe.pdf";
    // A non-empty folder holds the target name, so the finished PDF cannot take it and the folder
    // must survive untouched.
    fs::create_directories(occupe / "dedans");
    {
        PdfOutput out(occupe.string());
        print::Printer p("unused.pdf");
        p.printLine({{5, "A"}});
        EXPECT_FALSE(p.endDoc().ok);
    }
    EXPECT_TRUE(fs::is_directory(occupe / "dedans"));
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"FAMILLE-Janvier.pdf", "occupe.pdf"}));
    fs::remove_all(dossier);
}
