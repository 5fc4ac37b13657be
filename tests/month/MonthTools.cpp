/*
 * Builds month tables record by record through harness::MonthTable, makes payment records and
 * merges records, sets the harness clock to 10:00 local time on a given day, and creates and logs
 * into a December account.
 */
#include "month/MonthTools.h"

#include <ctime>

#include "harness/MonthTable.h"

namespace monthtest {

void fillTable(const std::string& dbPath, const std::string& table, const std::vector<Record>& records) {
    harness::MonthTable month;
    int n = 1;
    // Records are numbered from 1 in the vector's order.
    for (const Record& record : records) month.set(n++, record);
    month.write(dbPath, table);
}

Record payment(const std::string& category, const std::string& label, const std::string& number,
               const std::string& price, const std::string& date, const std::string& kind) {
    return {{"Rubriques", category}, {"Libelle", label}, {"NumCheque", number},
            {"Prix", price},         {"Date", date},     {"Poste", kind}};
}

Record operator+(Record a, const Record& b) {
    // a is taken by value, so the caller's map is untouched, and each key of b overwrites a's.
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

void setToday(harness::Harness& h, int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 10;
    // tm_isdst -1 lets mktime decide on daylight saving, so the clock reads 10:00 local time in
    // summer and in winter alike.
    tm.tm_isdst = -1;
    h.now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

std::string december(harness::Harness& h) {
    const std::string path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE", 2026, 12);
    return path;
}

}  // namespace monthtest
