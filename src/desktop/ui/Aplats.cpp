#include "desktop/ui/Aplats.h"

#include "desktop/ui/Copies.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRegion>
#include <QRect>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <cmath>
#include <utility>
#include <vector>

namespace ui {

namespace {

// What a frame's look follows from, but its size: the option, the painter's
// state and the image's kind.
struct CleCadre {
    std::array<int, 12> valeurs{};
    QPalette palette;
    QPen crayon;
    QBrush brosse, fond;
    QFont police;
    QPointF origine;
    const QStyle* style = nullptr;
    const void* sorte = nullptr;  // the kind of widget
    bool operator==(const CleCadre& c) const {
        return valeurs == c.valeurs && style == c.style && sorte == c.sorte && origine == c.origine &&
               crayon == c.crayon && brosse == c.brosse && fond == c.fond && police == c.police &&
               palette == c.palette;
    }
};

// A frame's look: a line of one pixel of one opaque colour around its
// rectangle, and nothing else, or none.
using Trait = std::optional<QRgb>;

// A few looks; past that, they are all forgotten and made again.
constexpr std::size_t kMaxCadres = 32;

std::vector<std::pair<CleCadre, Trait>>& Cadres() {
    static std::vector<std::pair<CleCadre, Trait>> cadres;
    return cadres;
}

// The 32-bit image the painter paints whole pixels into, one pixel per point,
// in plain blending at full opacity; null otherwise.
const QImage* ImageDuPeintre(const QPainter* painter) {
    const QImage* image = ImageAuPixel(painter);
    if (!image || (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    return image;
}

// The frames of `cadre` drawn by `dessine` around rectangles of the given
// sizes, side by side in one image with a pixel between them: first around
// each over a transparent image, then around each over an opaque white one,
// all with the painter's state. One painting for the four drawings.
QImage DessineSur(std::initializer_list<QSize> tailles, const QStyleOptionFrame& cadre, const QPainter* painter,
                  const std::function<void(QPainter*, const QStyleOption*)>& dessine) {
    QSize tout(0, 0);
    for (const QSize& t : tailles) tout = QSize(tout.width() + t.width() + 1, std::max(tout.height(), t.height()));
    const int haut = tout.height() + 1;  // the white band's top
    QImage image(tout.width(), 2 * haut, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    for (int y = haut; y < image.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), 0xffffffffu);
    QPainter p(&image);
    p.setRenderHints(painter->renderHints());
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setBrushOrigin(painter->brushOrigin());
    p.setBackground(painter->background());
    p.setBackgroundMode(painter->backgroundMode());
    p.setFont(painter->font());
    p.setLayoutDirection(painter->layoutDirection());
    QStyleOptionFrame option = cadre;
    for (const int y : {0, haut}) {
        int x = 0;
        for (const QSize& t : tailles) {
            option.rect = QRect(QPoint(x, y), t);
            // Each drawn from the same state, whatever the one before left.
            p.save();
            dessine(&p, &option);
            p.restore();
            x += t.width() + 1;
        }
    }
    return image;
}

// The colour of the one-pixel line `dessine` draws around rectangles of each
// size and nothing else, drawn over a transparent image and over an opaque
// white one (DessineSur): every pixel of each line opaque and the same colour
// over both, every other pixel left as it was. None otherwise.
Trait TraitSeul(std::initializer_list<QSize> tailles, const QStyleOptionFrame& cadre, const QPainter* painter,
                const std::function<void(QPainter*, const QStyleOption*)>& dessine) {
    const QImage image = DessineSur(tailles, cadre, painter, dessine);
    const int haut = image.height() / 2;
    const QRgb couleur = *reinterpret_cast<const QRgb*>(image.constScanLine(0));
    if (qAlpha(couleur) != 255) return std::nullopt;
    const QRgb fonds[] = {0, 0xffffffffu};
    for (int bande = 0; bande < 2; ++bande)
        for (int y = 0; y < haut; ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(bande * haut + y));
            int x0 = 0;
            for (const QSize& t : tailles) {
                for (int x = 0; x <= t.width(); ++x) {
                    const bool dedans = x < t.width() && y < t.height();
                    const bool bord = dedans && (x == 0 || y == 0 || x == t.width() - 1 || y == t.height() - 1);
                    if (ligne[x0 + x] != (bord ? couleur : fonds[bande])) return std::nullopt;
                }
                x0 += t.width() + 1;
            }
        }
    return couleur;
}

}  // namespace

void DessineEnAplats(const QStyleOption& option, QPainter* painter, const QStyle* style, const QWidget* widget,
                     const std::function<void(QPainter*, const QStyleOption*)>& dessine) {
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const QImage* image = painter ? ImageDuPeintre(painter) : nullptr;
    const QRect& r = option.rect;
    if (!cadre || !image || r.width() < 3 || r.height() < 3) {
        dessine(painter, &option);
        return;
    }
    CleCadre cle{{option.type, option.version, static_cast<int>(option.state), static_cast<int>(option.direction),
                  cadre->lineWidth, cadre->midLineWidth, static_cast<int>(cadre->features),
                  static_cast<int>(cadre->frameShape), static_cast<int>(painter->renderHints()),
                  static_cast<int>(painter->backgroundMode()), static_cast<int>(painter->layoutDirection()),
                  static_cast<int>(image->format())},
                 option.palette,
                 painter->pen(),
                 painter->brush(),
                 painter->background(),
                 painter->font(),
                 painter->brushOrigin(),
                 style,
                 widget ? widget->metaObject() : nullptr};
    auto& cadres = Cadres();
    const Trait* trait = nullptr;
    for (const auto& [c, t] : cadres)
        if (c == cle) {
            trait = &t;
            break;
        }
    if (!trait) {
        // Learnt on two small rectangles, one wider and one taller: a plain
        // line drawn the same around both.
        Trait t = TraitSeul({QSize(16, 11), QSize(9, 14)}, *cadre, painter, dessine);
        if (cadres.size() >= kMaxCadres) cadres.clear();
        trait = &cadres.emplace_back(std::move(cle), t).second;
    }
    if (!*trait) {
        dessine(painter, &option);
        return;
    }
    const QColor couleur = QColor::fromRgb(**trait);
    RemplitCote(painter, QRect(r.left(), r.top(), r.width(), 1), couleur);
    RemplitCote(painter, QRect(r.left(), r.bottom(), r.width(), 1), couleur);
    RemplitCote(painter, QRect(r.left(), r.top() + 1, 1, r.height() - 2), couleur);
    RemplitCote(painter, QRect(r.right(), r.top() + 1, 1, r.height() - 2), couleur);
}

void RemplitCote(QPainter* painter, const QRect& zone, const QColor& couleur) {
    const QImage* image = couleur.alpha() == 255 && !painter->hasClipping() ? ImageDuPeintre(painter) : nullptr;
    if (!image) {
        painter->save();
        painter->setClipRect(zone, Qt::IntersectClip);
        painter->fillRect(zone, couleur);
        painter->restore();
        return;
    }
    // The bits the painter paints into (an opaque pixel is the same in both
    // kinds of image).
    const QTransform place = painter->deviceTransform();
    QRegion pixels = QRegion(zone.translated(static_cast<int>(place.dx()), static_cast<int>(place.dy()))) &
                     QRegion(image->rect());
    const QRegion region = painter->paintEngine()->systemClip();
    if (!region.isEmpty()) pixels &= region;
    const QRgb pixel = couleur.rgba();
    uchar* bits = const_cast<uchar*>(image->constBits());
    const auto ligne = static_cast<std::size_t>(image->bytesPerLine());
    for (const QRect& r : pixels) {
        uchar* debut = bits + static_cast<std::size_t>(r.top()) * ligne + static_cast<std::size_t>(r.left()) * sizeof(QRgb);
        if (r.width() == 1)
            for (int y = r.top(); y <= r.bottom(); ++y, debut += ligne) *reinterpret_cast<QRgb*>(debut) = pixel;
        else
            for (int y = r.top(); y <= r.bottom(); ++y, debut += ligne)
                std::fill_n(reinterpret_cast<QRgb*>(debut), r.width(), pixel);
    }
}

void OublieAplats() { Cadres().clear(); }

}  // namespace ui
