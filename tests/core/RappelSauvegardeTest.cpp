#include <gtest/gtest.h>

#include <limits>

#include "core/RappelSauvegarde.h"

namespace {

quenza::Date Jour(int y, unsigned m, unsigned d) {
    return quenza::Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

constexpr long kAucune = std::numeric_limits<long>::min();  // no date in either order

}  // namespace

TEST(RappelSauvegarde, DaysSinceTheBackup) {
    struct Case {
        const char* ligne;  // line 3 of "Sauve.ruv"
        bool francais;
        quenza::Date today;
        long jours;  // kAucune: no date in either order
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
        // The first run writes the date day first in both languages.
        {"11/05/2026", false, Jour(2026, 5, 25), 15},  // 5 November is to come: 11 May
        {"05/11/2026", true, Jour(2026, 5, 20), 10},   // 5 November is to come: 11 May
        {"11/05/2026", false, Jour(2026, 11, 20), 16}, // both orders are past: the language's, 5 November
        {"11/12/2026", false, Jour(2026, 5, 20), -175}, // both orders are to come: the language's
        {"13/05/2026", false, Jour(2026, 5, 25), 13},  // month 13 in English: 13 May
        {"31/02/2026", true, Jour(2026, 3, 1), kAucune},   // no date in either order
        {"JAMAIS", true, Jour(2026, 3, 1), kAucune},
        {"", false, Jour(2026, 3, 1), kAucune},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ligne) + (c.francais ? " fr" : " en"));
        const auto jours = quenza::JoursDepuisSauvegarde(c.ligne, c.francais, c.today);
        if (c.jours == kAucune) {
            EXPECT_FALSE(jours.has_value());
        } else {
            ASSERT_TRUE(jours.has_value());
            EXPECT_EQ(*jours, c.jours);
        }
        EXPECT_EQ(quenza::RappelSauvegarde(c.ligne, c.francais, c.today), c.jours == kAucune || c.jours > 10);
    }
}
