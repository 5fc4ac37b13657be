// Month-table records as plain maps, without Qt: a payment row of a kind, two
// records merged, a table replaced by a list of records, and the system's
// decimal separator fixed for a test. Used by the core tests and, through
// harness/MonthTools.h, by the screen tests.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/Conventions.h"
#include "harness/MonthTable.h"

namespace harness {

using Record = std::map<std::string, std::string>;

// n blanks, as they stand between the two halves of a stored pair.
inline std::string blancs(std::size_t n) { return std::string(n, ' '); }

// A stored pair: its two halves with `blanks` blanks between them (17 in a
// reserve).
inline std::string Pair(const std::string& left, const std::string& right, int blanks = 17) {
    return left + blancs(static_cast<std::size_t>(blanks)) + right;
}

// Replaces every record of a month table with the given ones, record by record
// (MonthTable::set); columns a record does not name hold "0".
inline void fillTable(const std::string& dbPath, const std::string& table, const std::vector<Record>& records) {
    MonthTable month;
    int n = 1;
    for (const Record& record : records) month.set(n++, record);
    month.write(dbPath, table);
}

// A payment row of the given kind ("X" cheque, "C" card, "P" direct debit, "R" forecast).
inline Record payment(const std::string& category, const std::string& label, const std::string& number,
                      const std::string& price, const std::string& date = "02/12/2026",
                      const std::string& kind = "X") {
    return {{"Rubriques", category}, {"Libelle", label}, {"NumCheque", number},
            {"Prix", price},         {"Date", date},     {"Poste", kind}};
}

// Merges b into a (b wins).
inline Record operator+(Record a, const Record& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// Fixes the system's decimal separator while it lives.
class Separator {
public:
    explicit Separator(char c) { quenza::FixeSeparateurDecimal(c); }
    ~Separator() { quenza::RetablitSeparateurDecimal(); }
};

}  // namespace harness
