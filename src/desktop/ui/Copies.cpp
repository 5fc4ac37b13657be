/*
 * Keeps pictures of painted controls in one store for the whole program, so that a control whose
 * look has not changed is drawn by copying its pixels. Each picture is keyed by everything its
 * look follows from, plus the background colour and the image format. PeintParCopie first checks
 * that the painter writes whole pixels into an image of one pixel per point. On a miss it closes
 * the painter, lets the control paint into a fresh image, stores that image and reopens the
 * painter. The store is emptied all at once past 16 MiB, or when OublieCopies is called.
 */
#include "desktop/ui/Copies.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace ui {

bool Apparence::operator==(const Apparence& a) const {
    return sorte == a.sorte && texte == a.texte && taille == a.taille && image == a.image && icone == a.icone &&
           valeurs == a.valeurs && style == a.style && fond == a.fond && format == a.format && police == a.police &&
           palette == a.palette;
}

// Hashes only some of the fields that operator== compares, so equal looks always share a hash, and
// looks that differ elsewhere are told apart by operator==.
size_t qHash(const Apparence& a, size_t seed = 0) {
    return qHashMulti(seed, a.texte, a.taille.width(), a.taille.height(), a.icone, a.valeurs[0], a.fond);
}

namespace {

class Copies {
public:
    static Copies& instance() {
        static Copies copies;
        return copies;
    }
    const QImage* trouve(const Apparence& a) const {
        const auto i = faites_.constFind(a);
        return i == faites_.constEnd() ? nullptr : &*i;
    }
    const QImage& garde(const Apparence& a, QImage image) {
        // A few screens' controls at a few sizes; past that, they are painted anew.
        constexpr qsizetype kOctets = 16 << 20;
        // 16 << 20 is 16,777,216 bytes; a 200x30 ARGB32 image counts 24,000. Crossing the limit
        // drops every picture before the new one is counted.
        if (octets_ + image.sizeInBytes() > kOctets) oublie();
        octets_ += image.sizeInBytes();
        // The returned reference is used at once, before anything else is stored or forgotten.
        return *faites_.insert(a, std::move(image));
    }
    void oublie() {
        faites_.clear();
        octets_ = 0;
    }

private:
    QHash<Apparence, QImage> faites_;
    qsizetype octets_ = 0;
};

// The image a painter paints into, when it is one (a control's painting goes
// into its window's image).
const QImage* ImagePeinte(QPainter& p) {
    QPaintDevice* d = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    // Only an image device may be cast to QImage.
    return d && d->devType() == QInternal::Image ? static_cast<const QImage*>(d) : nullptr;
}

}  // namespace

const QImage* ImageAuPixel(const QPainter* painter) {
    const QPaintEngine* moteur = painter->paintEngine();
    // Only the raster engine paints straight into the image's own pixels.
    const QPaintDevice* d = moteur && moteur->type() == QPaintEngine::Raster ? moteur->paintDevice() : nullptr;
    if (!d || d->devType() != QInternal::Image) return nullptr;
    const auto* image = static_cast<const QImage*>(d);
    const QTransform place = painter->deviceTransform();
    // A copy matches a fresh drawing only under a whole-pixel translation in plain blending. An
    // offset of dx 10.5 gives floor 10, which differs, so the result is null.
    if (image->devicePixelRatio() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0 || place.type() > QTransform::TxTranslate || place.dx() != std::floor(place.dx()) ||
        place.dy() != std::floor(place.dy()))
        return nullptr;
    return image;
}

std::optional<QColor> FondUniDuParent(const QWidget* controle) {
    const QWidget* parent = controle->parentWidget();
    // A style sheet may paint the parent itself, so its colour could not be known from the
    // palette.
    if (!parent || !parent->autoFillBackground() || parent->testAttribute(Qt::WA_StyledBackground)) return std::nullopt;
    const QBrush fond = parent->palette().brush(parent->backgroundRole());
    // A gradient or a translucent fill is not one colour under every pixel.
    if (fond.style() != Qt::SolidPattern || !fond.isOpaque()) return std::nullopt;
    return fond.color();
}

bool PeintParCopie(QWidget* controle, QPainter& p, const QColor& fond, Apparence a,
                   const std::function<void(QImage& image)>& peint) {
    const QImage* cible = ImagePeinte(p);
    const QTransform place = p.deviceTransform();
    if (!cible || cible->devicePixelRatio() != 1.0 || controle->devicePixelRatio() != 1.0 ||
        controle->testAttribute(Qt::WA_StyleSheetTarget) || place.type() > QTransform::TxTranslate ||
        place.dx() != std::floor(place.dx()) || place.dy() != std::floor(place.dy())) {
        // The painter is closed so the caller starts again with painting of its own.
        p.end();
        return false;
    }
    // The background and the format enter the key, so a copy made over one colour or format is
    // never drawn over another.
    a.fond = fond.rgba();
    a.format = cible->format();
    auto& copies = Copies::instance();
    const QImage* faite = copies.trouve(a);
    if (!faite) {
        QImage image(controle->size(), a.format);
        // Filling with the parent's colour makes the smoothed edges blend as they would on the
        // window.
        image.fill(fond);
        // The control paints itself into the image, not into its window.
        p.end();
        peint(image);
        faite = &copies.garde(a, std::move(image));
        // Reopened on the control so the picture is drawn through it.
        p.begin(controle);
    }
    p.drawImage(0, 0, *faite);
    return true;
}

void OublieCopies() { Copies::instance().oublie(); }

}  // namespace ui
