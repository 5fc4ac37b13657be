/*
 * Derives the screen scale ratios from display sizes in twips, clamping each size to its range
 * before dividing; RatioQuiTient caps a ratio to the room available.
 */
#include "core/Zoom.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace quenza {

long ArrondiPair(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    long result = static_cast<long>(floor);
    // Example: 2.5 gives 2 and 3.5 gives 4, as only an odd floor moves up on an exact half.
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

Ratios CalculeRatios(long screenHeightTwips, long screenWidthTwips) {
    Ratios r;
    r.hauteurCalculee = screenHeightTwips >= 9000 && screenHeightTwips <= 17000;
    r.largeurCalculee = screenWidthTwips >= 12000 && screenWidthTwips <= 21000;
    const long hauteur = std::clamp(screenHeightTwips, 9000L, 17000L);
    const long largeur = std::clamp(screenWidthTwips, 12000L, 21000L);
    r.RatioV = static_cast<int>(hauteur / 93);
    r.RatioH = static_cast<int>(ArrondiPair(static_cast<double>(largeur) / 120.15));
    return r;
}

int RatioQuiTient(int ratio, long largeurTwips, long hauteurTwips) {
    // Example: a room 10000 wide and 9000 high gives 83 and 100, so the ratio is at most 83.
    const long parLargeur = largeurTwips * 100 / 12000;
    const long parHauteur = hauteurTwips * 100 / 9000;
    return static_cast<int>(std::max(1L, std::min({static_cast<long>(ratio), parLargeur, parHauteur})));
}

}  // namespace quenza
