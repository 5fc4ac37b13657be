// Copies of controls as painted: a control that looks as it looked before is
// copied from its picture instead of being laid out and drawn again. The
// screens show the same bars and captions at every opening, and laying out
// and drawing a text costs far more than copying its pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QPainter;
class QStyle;
class QWidget;

namespace ui {

// What a control's picture follows from, beyond the colour under it and the
// image it is painted into (which the copies add): its text, font, colours,
// size, picture and whatever else of its own its kind of control gives.
struct Apparence {
    const char* sorte = "";  // the kind of control, one name for each
    QString texte;
    QFont police;
    QPalette palette;
    QSize taille, image;
    qint64 icone = 0;
    std::array<int, 12> valeurs{};
    const QStyle* style = nullptr;
    QRgb fond = 0;
    QImage::Format format = QImage::Format_Invalid;
    bool operator==(const Apparence& a) const;
};

// Paints `controle` through its copy: with the painter `p` open on it, when it
// stands over one plain colour `fond` (the colour its parent fills itself
// with) and is painted, whole pixels from its window's corner, into an image
// of one pixel per point, its copy for `a` is drawn, painted first by `peint`
// into an image of `fond` when there is none. False when it cannot be (the
// painter is then closed): the caller paints the control as it would have.
bool PeintParCopie(QWidget* controle, QPainter& p, const QColor& fond, Apparence a,
                   const std::function<void(QImage& image)>& peint);

// The plain colour a control's parent fills itself with, when it does.
std::optional<QColor> FondUniDuParent(const QWidget* controle);

// The image the painter paints into when a copy of pixels made before can
// stand for a drawing: a raster image of one pixel per point, painted whole
// pixels from its corner (no turn, no scale, no fraction of a pixel) in plain
// blending at full opacity. Null otherwise.
const QImage* ImageAuPixel(const QPainter* painter);

// Forgets every copy: the next paintings draw again.
void OublieCopies();

}  // namespace ui
