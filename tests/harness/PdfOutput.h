// Every document printed while this object lives goes to the given PDF file
// instead of a printer.
#pragma once

#include <QString>
#include <string>

#include "desktop/print/Printer.h"

namespace harness {

struct PdfOutput {
    explicit PdfOutput(const std::string& path) { print::setTestOutput(QString::fromStdString(path)); }
    ~PdfOutput() { print::setTestOutput(QString()); }
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;
};

}  // namespace harness
