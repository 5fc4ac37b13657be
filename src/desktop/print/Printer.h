// The program's printer: a font (name, size, bold), lines made of items at
// character columns, new page, end of document. Column n lies n - 1 average
// character widths of the font from the left margin; an item whose column lies
// left of the print position goes to its column on the next line. A line that
// does not fit on the page any more starts a new page.
//
// The document goes to the system's default printer when one exists, otherwise
// to a PDF file. Everything printed is also recorded (pages, lines, items and
// their columns), so that a printout can be read back.
#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <vector>

class QPrinter;

namespace print {

// One item at a column, as given to printLine.
struct Item {
    int column = 1;
    QString text;
};

// What was printed.
struct PlacedItem {
    int column = 1;
    QString text;
    double x = 0;  // points from the left margin
};
struct Line {
    std::vector<PlacedItem> items;
    QFont font;
    double y = 0;  // points from the top margin to the top of the line
    // The items' texts at their columns, for reading a line back.
    QString text() const;
};
struct Page {
    std::vector<Line> lines;
};
struct Document {
    QString fontName;  // the name asked for ("Arial")
    std::vector<Page> pages;
    bool toPdf = false;
    QString output;  // the PDF file, or the printer's name
};

// Why endDoc failed. The screens word it in their own language.
enum class Failure {
    None,
    AlreadyEnded,   // endDoc was called twice
    CannotOpen,     // the PDF file cannot be written, or the printer does not answer
    CannotNewPage,  // a new page could not be started
    NotFinished     // the document could not be finished
};

// The outcome of endDoc.
struct Result {
    bool ok = false;
    bool toPdf = false;
    QString output;  // the PDF file or the printer's name
    Failure failure = Failure::None;
};

class Printer {
public:
    // pdfPath: the file the document goes to when the system has no default
    // printer.
    explicit Printer(const QString& pdfPath);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // "Arial" is printed with its metric twin Liberation Sans.
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Prints one line made of items at columns (from 1); an empty list prints
    // an empty line.
    void printLine(const std::vector<Item>& items);
    void newPage();
    // Lines of the current font that still fit on the current page.
    int linesLeft() const;
    // Ends the document: the pages go to the printer or the PDF file.
    Result endDoc();

    const Document& document() const { return doc_; }

private:
    double columnX(int column) const;
    double lineHeight() const;
    void startLine();

    std::unique_ptr<QPrinter> printer_;
    Document doc_;
    QFont font_;
    double pageHeight_ = 0;  // points
    double y_ = 0;           // top of the next line on the current page
    bool ended_ = false;
};

// Test seam: when path is not empty, every document goes to that PDF file,
// whatever printers the system has. An empty path gives back the default.
void setTestOutput(const QString& pdfPath);
// Test seam: when true, the system is taken to have no printer, so every
// document goes to the PDF file its printout names; false gives back the default.
void setTestNoPrinter(bool none);
// The document of the last endDoc.
const Document& lastDocument();

}  // namespace print
