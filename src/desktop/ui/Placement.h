// Where the program's windows stand and how large they are: the screen
// ratios RatioV and RatioH taken from the real screen (15 twips to the pixel),
// the background covering the screen, the main frame sized to one working
// screen and centred, and the windows kept above the others. The screens ask;
// the working screens then scale their controls by RatioV (Screen::ChargeEcran).
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "core/Module1.h"

namespace ui {

// Computes RatioV and RatioH from the screen that shows the form (the primary
// screen when it is not shown yet) and resizes the form: its height by RatioV,
// its width by RatioH. Outside the usual screen sizes the ratio of the nearest
// bound applies, so the form never shrinks to nothing.
void RetailleForme(QWidget& form, quenza::Module1& m);

// The same from a screen size given in pixels (what RetailleForme reads).
void RetailleForme(QWidget& form, quenza::Module1& m, QSize ecranPixels);

// Room kept for a window's title bar and borders while the window system has
// not told them yet.
inline constexpr QSize kDecorationParDefaut{10, 40};

// Sets the main frame to the size of one working screen: RatioV is lowered
// where a screen at that ratio, with the frame's title bar and borders, would
// not fit in the desktop's available room (`disponible`, pixels), then the
// frame's inner area becomes the screen's scaled size, so that the frame shows
// the whole screen with no scroll bar and never outgrows the desktop.
void AjusteCadre(QWidget& cadre, quenza::Module1& m, QSize disponible, QSize decoration);

// The same from the available room of the frame's screen and the frame's own
// decoration: what the window system added to it once it is shown (none where
// no window manager runs), kDecorationParDefaut until then. The frame then
// stands centred in that room.
void AjusteCadre(QWidget& cadre, quenza::Module1& m);

// Where a window of the given size (title bar and borders included) stands in
// the desktop's available room.
QPoint PositionCentree(QSize fenetre, QRect disponible);

// Lets the window system show a window just shown (processing its events,
// input aside), so that its title bar and borders are known; kAttenteAffichageMs
// at most.
inline constexpr int kAttenteAffichageMs = 2000;
void AttendAffichage(QWidget& fenetre);

// The main frame shown above the other windows, at the design size scaled by
// the screen's ratios, fitted to the desktop's room and centred.
void PlaceCadre(QWidget& cadre, quenza::Module1& m);

// The background: the ratios computed from the screen of the given geometry
// (pixels), then the whole screen covered.
void CouvreEcran(QWidget& fond, quenza::Module1& m, QRect ecran);

// Keeps a start-up window above the background, with a window manager and
// without one: a window of a transient kind (the splash) stands for the
// background, which a manager keeps beneath it; every window is raised above
// it, which is what stacks windows when no manager runs.
void PorteDevant(QWidget& fond, QWidget& fenetre);
// The windows kept in front of the background stand alone before it goes: a
// window system closes a transient window with the window it stands for.
void LibereDevant(QWidget& fond);

// Keeps a window above all windows that are not topmost and shows it, the
// keyboard going to it.
void PremierPlan(QWidget* window);
// Keeps a window above the others, or lets others stand above it.
void PremierPlan(QWidget* window, bool auDessus);

}  // namespace ui
