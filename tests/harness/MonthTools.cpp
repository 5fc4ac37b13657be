/*
 * Sets the harness clock, and creates then logs into a FAMILLE 2026 account on December.
 */
#include "harness/MonthTools.h"

namespace harness {

void setToday(Harness& h, int year, int month, int day) { h.now = Instant(year, month, day); }

std::string december(Harness& h) {
    const std::string path = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE", 2026, 12);
    return path;
}

}  // namespace harness
