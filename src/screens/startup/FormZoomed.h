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

// Room kept for a window's title bar and borders while the window system has
// not told them yet.
inline constexpr QSize kDecorationParDefaut{10, 40};

// Sets the main frame to the size of one working screen: RatioV is lowered
// where a screen at that ratio, with the frame's title bar and borders, would
// not fit in the desktop's available room (`disponible`, pixels), then the
// frame's inner area becomes the screen's scaled size, so that the frame shows
// the whole screen with no scroll bar and never outgrows the desktop.
void AjusteCadre(QWidget& cadre, Module1& m, QSize disponible, QSize decoration);

// Where a window of the given size (title bar and borders included) stands in
// the desktop's available room.
QPoint PositionCentree(QSize fenetre, QRect disponible);

// Lets the window system show a window just shown (processing its events,
// input aside), so that its title bar and borders are known; kAttenteAffichageMs
// at most.
inline constexpr int kAttenteAffichageMs = 2000;
void AttendAffichage(QWidget& fenetre);

// The same from the available room of the frame's screen and the frame's own
// decoration: what the window system added to it once it is shown (none where
// no window manager runs), kDecorationParDefaut until then.
void AjusteCadre(QWidget& cadre, Module1& m);

}  // namespace quenza
