#include "desktop/print/Printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "base/files/Files.h"

namespace print {

namespace {

QString& testOutput() {
    static QString path;
    return path;
}

bool& noPrinter() {
    static bool none = false;
    return none;
}

Document& lastDoc() {
    static Document doc;
    return doc;
}

// Layout is measured in points at this resolution, whatever the device.
constexpr double kPointsPerInch = 72.0;

QFontMetricsF metrics(const QFont& font) {
    // Measured at a large pixel size and scaled down (scale below), so that the
    // layout does not depend on the resolution of the screen or the printer.
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(1000);
    return QFontMetricsF(f);
}

double scale(const QFont& font) { return font.pointSizeF() / 1000.0; }

}  // namespace

QString Line::text() const {
    QString out;
    for (const auto& item : items) {
        const int start = item.column - 1;
        if (out.size() < start) out += QString(start - out.size(), ' ');
        else if (!out.isEmpty()) out += ' ';
        out += item.text;
    }
    return out;
}

Printer::Printer(const QString& pdfPath) {
    const QString forced = testOutput();
    const QPrinterInfo info = noPrinter() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (forced.isEmpty() && !info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        doc_.toPdf = false;
        doc_.output = info.printerName();
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        doc_.toPdf = true;
        doc_.output = forced.isEmpty() ? pdfPath : forced;
        // The document is drawn under a temporary name and takes its own name
        // once complete: a printout cut short never leaves a half file.
        printer_->setOutputFileName(QString::fromStdString(files::EnTemporaire(doc_.output.toStdString())));
    }
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                        QPageLayout::Millimeter));
    pageHeight_ = printer_->pageLayout().paintRect(QPageLayout::Point).height();
    setFontName("Arial");
    setFontSize(10);
    doc_.pages.emplace_back();
}

Printer::~Printer() = default;

void Printer::setFontName(const QString& name) {
    doc_.fontName = name;
    font_.setFamily(name.compare("Arial", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans") : name);
}

void Printer::setFontSize(double points) { font_.setPointSizeF(points > 0 ? points : 10); }

void Printer::setFontBold(bool bold) { font_.setBold(bold); }

// The average character width of a font as the printer's columns use it: the
// advances of the lower-case letters and the space weighted by their frequency
// in text (the classic TrueType definition). Computed from the advances, it is
// the same for Arial and for its metric twin Liberation Sans.
double averageCharWidth(const QFont& font) {
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                     56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
    const QFontMetricsF fm = metrics(font);
    double sum = 0;
    for (int i = 0; i < 26; ++i) sum += kWeights[i] * fm.horizontalAdvance(QChar('a' + i));
    sum += kWeights[26] * fm.horizontalAdvance(QChar(' '));
    return sum / 1000.0 * scale(font);
}

double Printer::columnX(int column) const { return std::max(0, column - 1) * averageCharWidth(font_); }

double Printer::lineHeight() const { return metrics(font_).lineSpacing() * scale(font_); }

void Printer::startLine() {
    if (y_ + lineHeight() > pageHeight_ + 1e-6 && !doc_.pages.back().lines.empty()) newPage();
    Line line;
    line.font = font_;
    line.y = y_;
    doc_.pages.back().lines.push_back(line);
    y_ += lineHeight();
}

void Printer::printLine(const std::vector<Item>& items) {
    startLine();
    double position = 0;  // the print position on the current line
    const QFontMetricsF fm = metrics(font_);
    for (const auto& item : items) {
        const double x = columnX(item.column);
        if (position > x + 1e-6) {
            // Past the column: the item goes to its column on the next line.
            startLine();
        }
        doc_.pages.back().lines.back().items.push_back({item.column, item.text, x});
        position = x + fm.horizontalAdvance(item.text) * scale(font_);
    }
}

void Printer::newPage() {
    doc_.pages.emplace_back();
    y_ = 0;
}

int Printer::linesLeft() const {
    return static_cast<int>(std::floor((pageHeight_ - y_) / lineHeight() + 1e-6));
}

Result Printer::endDoc() {
    Result r;
    r.toPdf = doc_.toPdf;
    r.output = doc_.output;
    lastDoc() = doc_;
    if (ended_) {
        r.failure = Failure::AlreadyEnded;
        return r;
    }
    ended_ = true;
    // Where a PDF is drawn until it is complete (see the constructor).
    const std::string temporaire = doc_.toPdf ? files::EnTemporaire(doc_.output.toStdString()) : std::string();
    QPainter painter;
    if (!painter.begin(printer_.get())) {
        r.failure = Failure::CannotOpen;
        return r;
    }
    // Points to device units.
    const double unit = printer_->resolution() / kPointsPerInch;
    bool first = true;
    for (const auto& page : doc_.pages) {
        if (!first && !printer_->newPage()) {
            painter.end();
            if (doc_.toPdf) files::Supprime(temporaire);
            r.failure = Failure::CannotNewPage;
            return r;
        }
        first = false;
        for (const auto& line : page.lines) {
            QFont f(line.font);
            painter.setFont(f);
            const double ascent = metrics(line.font).ascent() * scale(line.font);
            for (const auto& item : line.items)
                painter.drawText(QPointF(item.x * unit, (line.y + ascent) * unit), item.text);
        }
    }
    r.ok = painter.end();
    if (doc_.toPdf) {
        r.ok = r.ok && files::MetEnPlace(temporaire, doc_.output.toStdString());
        if (!r.ok) files::Supprime(temporaire);
    }
    if (!r.ok) r.failure = Failure::NotFinished;
    return r;
}

void setTestOutput(const QString& pdfPath) { testOutput() = pdfPath; }

void setTestNoPrinter(bool none) { noPrinter() = none; }

const Document& lastDocument() { return lastDoc(); }

}  // namespace print
