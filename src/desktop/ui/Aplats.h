// A frame drawn by a style as a plain line around its rectangle, filled as
// the four sides it makes: a grid's frame is stroked pixel by pixel, which
// costs far more than filling the sides, and every opening of a screen draws
// the same frame again.
#pragma once

#include <functional>

class QColor;
class QPainter;
class QRect;
class QStyle;
class QStyleOption;
class QWidget;

namespace ui {

// Draws the frame of `option` as `dessine` draws it on `painter` (the style's
// own drawing of the option it is given), or fills the four sides of its
// rectangle. A look of frame (its option but its size, the painter's state)
// is drawn once apart, around two small rectangles over a transparent image
// and over an opaque one: when each time it is a line of one pixel of one
// opaque colour around the rectangle and nothing else, the style draws it so
// at every size, and the frame's sides are filled with that colour. Only
// where the painter paints whole pixels of an image of one pixel per point
// in plain blending; elsewhere, and for any other look, the frame is drawn
// as `dessine` draws it.
void DessineEnAplats(const QStyleOption& option, QPainter* painter, const QStyle* style, const QWidget* widget,
                     const std::function<void(QPainter*, const QStyleOption*)>& dessine);

// Fills `zone` with `couleur`, the pixels painter->fillRect would give. An
// opaque colour painted whole pixels into an image of one pixel per point in
// plain blending, without a clip of the painter's own, is written straight
// into the image's pixels inside the painting's region: a fill goes through
// the region line by line, each line cut by the region's rectangles, which
// costs far more than the few pixels of a side. Otherwise the zone is filled
// through the painter's clip cut to it (most often one rectangle).
void RemplitCote(QPainter* painter, const QRect& zone, const QColor& couleur);

// Forgets every frame kept: the next ones are drawn again.
void OublieAplats();

}  // namespace ui
