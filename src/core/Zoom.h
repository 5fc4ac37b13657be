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

// The largest ratio, at most `ratio`, at which a 12000 x 9000-twip screen fits
// in the given room (twips): the ratio the screens use, so that the frame never
// outgrows the desktop, whatever the shape of the display. Never below 1.
int RatioQuiTient(int ratio, long largeurTwips, long hauteurTwips);

// Rounds to the nearest whole number, halves to even.
long ArrondiPair(double value);

}  // namespace quenza
