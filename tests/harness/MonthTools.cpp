#include "harness/MonthTools.h"

#include <ctime>

namespace monthtest {

void setToday(harness::Harness& h, int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 10;
    tm.tm_isdst = -1;
    h.now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

std::string december(harness::Harness& h) {
    const std::string path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE", 2026, 12);
    return path;
}

}  // namespace monthtest
