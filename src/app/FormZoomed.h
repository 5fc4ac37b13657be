// Adapts the start-up windows to the real screen: the ratios RatioV and RatioH
// come from the screen's size (15 twips to the pixel) and the window is resized
// by them. The working screens then scale their controls by RatioV.
#pragma once

#include <QWidget>

#include "core/Module1.h"

namespace quenza {

// Computes RatioV and RatioH from the screen that shows the form (the primary
// screen when it is not shown yet) and resizes the form: its height by RatioV,
// its width by RatioH. Outside the usual screen sizes the ratio of the nearest
// bound applies, so the form never shrinks to nothing.
void RetailleForme(QWidget& form, Module1& m);

// The same from a screen size given in pixels (what RetailleForme reads).
void RetailleForme(QWidget& form, Module1& m, QSize ecranPixels);

}  // namespace quenza
