// The screen-size ratios: every screen is designed at 12000 x 9000 twips and
// scaled by RatioV (percent); RatioH only widens the background and the frame.
#pragma once

namespace quenza {

struct Ratios {
    int RatioV = 0;
    int RatioH = 0;
    bool hauteurCalculee = false;  // the height lay within the range
    bool largeurCalculee = false;  // the width lay within the range
};

// From the screen's height and width in twips. Within 9000..17000 twips
// RatioV = height / 93 rounded down; within 12000..21000 twips RatioH =
// width / 120.15 rounded to the nearest (halves to even). Outside a range the
// ratio of the nearest bound applies, so that a sound ratio always exists.
Ratios CalculeRatios(long screenHeightTwips, long screenWidthTwips);

// Design measure scaled by a ratio: measure / 100 x ratio.
inline double Echelle(double mesure, int ratio) { return mesure / 100.0 * ratio; }

// Rounds to the nearest whole number, halves to even.
long ArrondiPair(double value);

}  // namespace quenza
