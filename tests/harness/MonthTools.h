// Helpers of the month screens' tests: an account with a month table filled
// as a test needs it, a fixed decimal separator, a day of the clock. New tests
// build their month tables with harness::MonthTable (harness/MonthTable.h).
#pragma once

#include <QString>
#include <ostream>
#include <string>

#include "harness/Harness.h"
#include "harness/MonthRecords.h"

namespace harness {

// The clock of the harness set to a day, 10:00 local time.
void setToday(Harness& h, int year, int month, int day);

// An account FAMILLE of 2026 logged in on December, in the harness's language.
std::string december(Harness& h);

}  // namespace harness

// Readable failures for texts of the screens.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
