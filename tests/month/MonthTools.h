// Helpers of the month screens' tests: an account with a month table filled
// as a test needs it, a fixed decimal separator, a day of the clock. New tests
// build their month tables with harness::MonthTable (harness/MonthTable.h).
#pragma once

#include <QString>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Conventions.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace monthtest {

using Record = std::map<std::string, std::string>;

// Replaces every record of a month table with the given ones, record by record
// (harness::MonthTable::set); columns a record does not name hold "0".
void fillTable(const std::string& dbPath, const std::string& table, const std::vector<Record>& records);

// A payment row of the given kind ("X" cheque, "C" card, "P" direct debit, "R" forecast).
Record payment(const std::string& category, const std::string& label, const std::string& number,
               const std::string& price, const std::string& date = "02/12/2026", const std::string& kind = "X");

// Merges b into a (b wins).
Record operator+(Record a, const Record& b);

// The clock of the harness set to a day, 10:00 local time.
void setToday(harness::Harness& h, int year, int month, int day);

// Fixes the system's decimal separator while it lives.
class Separator {
public:
    explicit Separator(char c) { quenza::FixeSeparateurDecimal(c); }
    ~Separator() { quenza::RetablitSeparateurDecimal(); }
};

// An account FAMILLE of 2026 logged in on December, in the harness's language.
std::string december(harness::Harness& h);

}  // namespace monthtest

// Readable failures for texts of the screens.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
