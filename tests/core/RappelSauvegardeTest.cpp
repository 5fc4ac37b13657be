#include <gtest/gtest.h>

#include "core/RappelSauvegarde.h"

namespace {

quenza::Date Jour(int y, unsigned m, unsigned d) {
    return quenza::Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

}  // namespace

TEST(RappelSauvegarde, DaysSinceTheBackup) {
    struct Case {
        const char* ligne;  // line 3 of "Sauve.ruv"
        bool francais;
        quenza::Date today;
        long jours;  // -1: no date in either order
    } cases[] = {
        {"03/01/2026", true, Jour(2026, 1, 13), 11},
        {"03/01/2026", true, Jour(2026, 1, 12), 10},
        {"14/12/2026", true, Jour(2026, 12, 14), 1},
        {"25/02/2026", true, Jour(2026, 3, 7), 11},   // ten and a quarter
        {"28/12/2026", true, Jour(2027, 1, 5), 9},    // across the year end
        {"01/03/2026", false, Jour(2026, 1, 13), 11}, // month first in English
        {"12/28/2026", false, Jour(2027, 1, 5), 9},
        {"12/28/2026", true, Jour(2027, 1, 5), 9},    // day first gives no date: month first
        {"28/12/2026", false, Jour(2027, 1, 5), 9},   // month first gives no date: day first
        {"31/02/2026", true, Jour(2026, 3, 1), -1},   // no date in either order
        {"JAMAIS", true, Jour(2026, 3, 1), -1},
        {"", false, Jour(2026, 3, 1), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ligne) + (c.francais ? " fr" : " en"));
        const auto jours = quenza::JoursDepuisSauvegarde(c.ligne, c.francais, c.today);
        if (c.jours < 0) {
            EXPECT_FALSE(jours.has_value());
        } else {
            ASSERT_TRUE(jours.has_value());
            EXPECT_EQ(*jours, c.jours);
        }
        EXPECT_EQ(quenza::RappelSauvegarde(c.ligne, c.francais, c.today), c.jours < 0 || c.jours > 10);
    }
}
