#include "harness/MonthTools.h"

namespace monthtest {

void setToday(harness::Harness& h, int year, int month, int day) { h.now = harness::Instant(year, month, day); }

std::string december(harness::Harness& h) {
    const std::string path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE", 2026, 12);
    return path;
}

}  // namespace monthtest
