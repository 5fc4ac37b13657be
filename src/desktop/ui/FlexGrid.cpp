#include "desktop/ui/FlexGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/ui/Aplats.h"
#include "desktop/ui/Copies.h"
#include "desktop/ui/FlexGridCells.h"
#include "desktop/ui/FlexGridHeading.h"
#include "desktop/ui/PickKey.h"

namespace ui {

namespace {
// A text laid out as a cell draws it, in one font, on one line of a given
// width and alignment: its glyphs in place (from the line's top left) and
// its measures.
struct TexteMisEnForme {
    QList<QGlyphRun> glyphes;
    qreal largeur = 0;  // the line's natural width
    qreal hauteur = 0;  // the line's height
    QSize boite;        // the layout's bounding box
    QRectF encre;       // the glyphs' boxes, with a margin of two pixels
    bool seule = true;  // the text takes one line
};

// Values of texts kept per font, for every grid and every screen after it:
// the same texts come back at each painting and fitting, in the same columns
// (a month's rows are shown again, a column holds the same dates and
// amounts). Past kMax values they are all forgotten and made again as they
// come.
template <class Cle, class Valeur, int kMax>
class ParPolice {
public:
    template <class Fait>
    const Valeur& valeur(const QFont& police, const Cle& cle, Fait&& fait) {
        QHash<Cle, Valeur>* valeurs = de(police);
        if (const auto trouvee = valeurs->constFind(cle); trouvee != valeurs->constEnd()) return *trouvee;
        if (nombre_ >= kMax) {
            oublie();
            valeurs = de(police);
        }
        ++nombre_;
        return *valeurs->insert(cle, fait());
    }
    // The value kept for the text in the font, taken out of the store.
    std::optional<Valeur> prend(const QFont& police, const Cle& cle) {
        QHash<Cle, Valeur>* valeurs = de(police);
        const auto trouvee = valeurs->find(cle);
        if (trouvee == valeurs->end()) return std::nullopt;
        std::optional<Valeur> valeur(std::move(*trouvee));
        valeurs->erase(trouvee);
        --nombre_;
        return valeur;
    }
    void oublie() {
        polices_.clear();
        nombre_ = 0;
    }

private:
    QHash<Cle, Valeur>* de(const QFont& police) {
        for (auto& [p, valeurs] : polices_)
            if (p == police) return &valeurs;
        return &polices_.emplace_back(police, QHash<Cle, Valeur>()).second;
    }
    std::vector<std::pair<QFont, QHash<Cle, Valeur>>> polices_;
    int nombre_ = 0;
};

// A text laid out in a line of a given width and alignment.
struct CleForme {
    QString texte;
    int largeur;
    int alignement;
    bool operator==(const CleForme&) const = default;
};

size_t qHash(const CleForme& cle, size_t graine = 0) noexcept {
    return qHashMulti(graine, cle.texte, cle.largeur, cle.alignement);
}

// How a cell lays its text out: on one line, left to right.
QTextOption FormeDeCellule(Qt::Alignment alignement) {
    QTextOption forme;
    forme.setWrapMode(QTextOption::ManualWrap);
    forme.setTextDirection(Qt::LeftToRight);
    forme.setAlignment(alignement);
    return forme;
}

// A text shaped in a font, its glyphs kept for the layouts that follow.
std::shared_ptr<QTextLayout> Faconne(const QString& texte, const QFont& police) {
    auto ligne = std::make_shared<QTextLayout>(texte, police);
    ligne->setCacheEnabled(true);
    return ligne;
}

// The texts a column's fitting shaped and laid out on one line
// (FlexGrid::largeur), kept for the cell that lays each of them out next: a
// text met for the first time is shaped once, not once to be measured and
// once to be drawn. Each is taken by its first layout; past a few hundred,
// those no cell took are forgotten.
ParPolice<QString, std::shared_ptr<QTextLayout>, 500>& Faconnes() {
    static ParPolice<QString, std::shared_ptr<QTextLayout>, 500> faconnes;
    return faconnes;
}

TexteMisEnForme MetEnForme(const QString& texte, const QFont& police, int largeur, Qt::Alignment alignement) {
    TexteMisEnForme f;
    const std::shared_ptr<QTextLayout> faconnee = Faconnes().prend(police, texte).value_or(nullptr);
    const std::shared_ptr<QTextLayout> tenue = faconnee ? faconnee : Faconne(texte, police);
    QTextLayout& ligne = *tenue;
    ligne.setTextOption(FormeDeCellule(alignement));
    QTextLine l;
    if (faconnee) {
        // Its one line laid out again in the cell's width, from the glyphs
        // it holds (a layout begun anew would shape the text again).
        l = ligne.lineAt(0);
        l.setLineWidth(largeur);
        l.setPosition(QPointF(0, 0));
    } else {
        ligne.beginLayout();
        l = ligne.createLine();
        l.setLineWidth(largeur);
        l.setPosition(QPointF(0, 0));
        f.seule = !ligne.createLine().isValid();
        ligne.endLayout();
    }
    f.largeur = l.naturalTextWidth();
    f.hauteur = l.height();
    f.boite = ligne.boundingRect().size().toSize();
    if (f.seule) f.glyphes = l.glyphRuns();
    for (const QGlyphRun& glyphes : f.glyphes) f.encre |= glyphes.boundingRect();
    f.encre.adjust(-2, -2, 2, 2);
    return f;
}

// The texts laid out (shaping a text costs far more than drawing its glyphs),
// a few megabytes at most.
ParPolice<CleForme, TexteMisEnForme, 10000>& Textes() {
    static ParPolice<CleForme, TexteMisEnForme, 10000> textes;
    return textes;
}

// The text laid out in the font, in a line of the given width and alignment.
const TexteMisEnForme& Forme(const QString& texte, const QFont& police, int largeur, Qt::Alignment alignement) {
    return Textes().valeur(police, CleForme{texte, largeur, static_cast<int>(alignement)},
                           [&] { return MetEnForme(texte, police, largeur, alignement); });
}

// Whether the painter paints the whole of the zone of its image (the zone
// lies inside the image and inside the region being painted, and nothing
// else clips it).
bool DansLeClip(const QPainter& painter, const QImage& image, const QRect& zone) {
    if (painter.hasClipping() || !image.rect().contains(zone)) return false;
    const QRegion clip = painter.paintEngine()->systemClip();
    if (clip.isEmpty()) return true;
    return std::any_of(clip.begin(), clip.end(), [&](const QRect& r) { return r.contains(zone); });
}

// Whether the zone of a 32-bit image holds only the pixel `pixel`.
bool Uni(const QImage& image, const QRect& zone, QRgb pixel) {
    QVarLengthArray<QRgb, 256> uni(zone.width(), pixel);
    const auto octets = static_cast<std::size_t>(zone.width()) * sizeof(QRgb);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        if (std::memcmp(image.constScanLine(y) + static_cast<std::size_t>(zone.left()) * sizeof(QRgb), uni.constData(),
                        octets) != 0)
            return false;
    return true;
}

// A text's glyphs as a cell draws them, blended over the plain colour under
// the cell into the kind of image the window is painted into: the pixels of
// the glyphs' box (its corner from the line's top left). Blending glyphs costs
// far more than copying the pixels they make, and a screen shows the same
// texts at each of its openings.
struct CleCopie {
    QString texte;
    int largeur;
    int alignement;
    QRgb couleur;
    QRgb fond;
    int format;
    int rendu;  // the painter's hints
    bool operator==(const CleCopie&) const = default;
};

size_t qHash(const CleCopie& cle, size_t graine = 0) noexcept {
    return qHashMulti(graine, cle.texte, cle.largeur, cle.alignement, cle.couleur, cle.fond, cle.format, cle.rendu);
}

struct CopieTexte {
    QImage image;
    QPoint coin;
};

// A few thousand texts' pixels, a few kilobytes each.
ParPolice<CleCopie, CopieTexte, 3000>& CopiesTextes() {
    static ParPolice<CleCopie, CopieTexte, 3000> copies;
    return copies;
}

// The widths of the texts the columns were fitted to (FlexGrid::largeur).
ParPolice<QString, qreal, 20000>& LargeursTextes() {
    static ParPolice<QString, qreal, 20000> largeurs;
    return largeurs;
}

// Whether a text's advance on one line laid out left to right is surely its
// advance as the font measures it, the same glyphs summed: plain Latin text
// read left to right, with no tab, control, joining mark, separator of lines
// or blank at its end that a line could count otherwise. Other texts are
// measured by the font alone.
bool AvanceDeLigne(const QString& texte) {
    if (texte.isEmpty() || texte.back().isSpace()) return false;
    return std::all_of(texte.begin(), texte.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x300 && u != 0xad) || u == 0x202f || u == 0x20ac;
    });
}

// A row's text needs its width in whole pixels up: the cell lays it out in
// fractions of a pixel, and cuts it short with an ellipsis when it is wider
// than the room it is given by as little as a fraction.
int LargeurEntiere(qreal largeur) { return static_cast<int>(std::ceil(largeur)); }

// Draws a cell as the style's own item delegate does, its text laid out once
// (TextesMisEnForme) and drawn as it was laid out, its pixels copied where it
// was drawn before over the same colour: a cell whose text must be
// shortened, wraps, or is selected or current is left to the style's delegate.
class DessinCellule : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        constexpr auto kAutre = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                QStyleOptionViewItem::HasDecoration;
        if ((opt.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) ||
            (opt.features & kAutre) || opt.direction != Qt::LeftToRight) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // With neither check box nor picture the style gives the text the
        // whole cell (it would lay the text out to say so).
        const QRect texte = opt.rect.adjusted(marge, 0, -marge, 0);
        const TexteMisEnForme* forme = nullptr;
        if (!opt.text.isEmpty()) {
            forme = &Forme(opt.text, opt.font, texte.width(),
                           QStyle::visualAlignment(opt.direction, opt.displayAlignment));
            if (!forme->seule || forme->largeur > texte.width() || forme->hauteur > texte.height()) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
        }
        QPointF origine;
        if (forme) {
            const QRect place = QStyle::alignedRect(Qt::LeftToRight, opt.displayAlignment, forme->boite, texte);
            origine = QPointF(texte.x(), place.top());
        }
        // A cell without a background whose glyphs stand well inside it (a
        // margin beyond their boxes for the smoothing) has nothing to clip:
        // only its text is drawn, and the painter is left as it was found.
        if (opt.backgroundBrush.style() == Qt::NoBrush && forme &&
            QRectF(opt.rect).contains(forme->encre.translated(origine))) {
            if (const auto fond = FondDeLaVue(painter, opt)) DessineTexte(painter, opt, *forme, texte.width(), origine, *fond, false);
            else DessineTexte(painter, opt, *forme, origine);
            return;
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        // A text on a plain background of its own, its glyphs well inside the
        // cell, is copied as on the view's fill, once its box is seen filled
        // with that colour.
        const QBrush& dessous = opt.backgroundBrush;
        if (forme && dessous.style() == Qt::SolidPattern && dessous.isOpaque() &&
            QRectF(opt.rect).contains(forme->encre.translated(origine))) {
            painter->restore();
            DessineTexte(painter, opt, *forme, texte.width(), origine, dessous.color(), true);
            return;
        }
        if (forme) {
            painter->setPen(CouleurTexte(opt));
            for (const QGlyphRun& glyphes : forme->glyphes) painter->drawGlyphRun(origine, glyphes);
        }
        painter->restore();
    }

private:
    // The text of a cell drawn at origine, its glyphs inside the cell, with
    // nothing to clip.
    static void DessineTexte(QPainter* painter, const QStyleOptionViewItem& opt, const TexteMisEnForme& forme,
                             QPointF origine) {
        const QPen avant = painter->pen();
        painter->setPen(CouleurTexte(opt));
        for (const QGlyphRun& glyphes : forme.glyphes) painter->drawGlyphRun(origine, glyphes);
        painter->setPen(avant);
    }
    // The same over the plain colour fond, through its copy where there can be one.
    static void DessineTexte(QPainter* painter, const QStyleOptionViewItem& opt, const TexteMisEnForme& forme,
                             int largeur, QPointF origine, const QColor& fond, bool verifie) {
        bool enPlace = false;
        if (const CopieTexte* copie = Copie(painter, opt, forme, largeur, origine.toPoint(), fond, verifie, enPlace)) {
            if (!enPlace) painter->drawImage(origine.toPoint() + copie->coin, copie->image);
            return;
        }
        DessineTexte(painter, opt, forme, origine);
    }
    // The plain colour the view fills itself with under its cells, when a
    // cell without a background of its own is known to stand on it.
    static std::optional<QColor> FondDeLaVue(const QPainter* painter, const QStyleOptionViewItem& opt) {
        const auto* vue = qobject_cast<const QAbstractItemView*>(opt.widget);
        if (!vue || painter->device() != vue->viewport() || (opt.features & QStyleOptionViewItem::Alternate))
            return std::nullopt;
        const QWidget* fenetre = vue->viewport();
        if (!fenetre->autoFillBackground() || fenetre->testAttribute(Qt::WA_OpaquePaintEvent) ||
            fenetre->testAttribute(Qt::WA_NoSystemBackground) || fenetre->testAttribute(Qt::WA_StyleSheetTarget) ||
            vue->testAttribute(Qt::WA_StyleSheetTarget) || fenetre->devicePixelRatio() != 1.0)
            return std::nullopt;
        const QBrush fond = fenetre->palette().brush(fenetre->backgroundRole());
        if (fond.style() != Qt::SolidPattern || !fond.isOpaque()) return std::nullopt;
        return fond.color();
    }
    // The copy of the text of a cell drawn at origine, when the cell's pixels
    // are known to be those of its copy: it stands on the plain colour fond
    // (seen there first when verifie), is painted whole pixels from the
    // corner of an image of one pixel per point, and its glyphs' box lies
    // inside it. enPlace tells that the text was just drawn in its place,
    // its copy taken from there.
    static const CopieTexte* Copie(QPainter* painter, const QStyleOptionViewItem& opt, const TexteMisEnForme& forme,
                                   int largeur, QPoint origine, const QColor& fond, bool verifie, bool& enPlace) {
        const QImage* cible = ImageAuPixel(painter);
        // Blended over an opaque colour, these images' pixels are copied as they are.
        if (!cible ||
            (cible->format() != QImage::Format_RGB32 && cible->format() != QImage::Format_ARGB32_Premultiplied))
            return nullptr;
        const QRect boite = forme.encre.toAlignedRect();
        if (!opt.rect.contains(boite.translated(origine))) return nullptr;
        const QRect zone = painter->deviceTransform().mapRect(boite.translated(origine));
        if (verifie && (!cible->rect().contains(zone) || !Uni(*cible, zone, fond.rgba()))) return nullptr;
        const QColor couleur = CouleurTexte(opt);
        const int rendu = static_cast<int>(painter->renderHints());
        const CleCopie cle{opt.text, largeur, static_cast<int>(QStyle::visualAlignment(opt.direction, opt.displayAlignment)),
                           couleur.rgba(), fond.rgba(), static_cast<int>(cible->format()), rendu};
        return &CopiesTextes().valeur(opt.font, cle, [&] {
            // A text met for the first time is drawn in its place, and its
            // pixels taken from there, when its box shows the plain fill
            // there and is painted whole: the pixels it would make apart, for
            // one drawing instead of two.
            if (DansLeClip(*painter, *cible, zone) && Uni(*cible, zone, fond.rgba())) {
                DessineTexte(painter, opt, forme, QPointF(origine));
                enPlace = true;
                return CopieTexte{cible->copy(zone), boite.topLeft()};
            }
            CopieTexte copie{QImage(boite.size(), cible->format()), boite.topLeft()};
            copie.image.fill(fond);
            QPainter dessin(&copie.image);
            dessin.setRenderHints(painter->renderHints());
            dessin.setPen(couleur);
            for (const QGlyphRun& glyphes : forme.glyphes) dessin.drawGlyphRun(QPointF(-boite.topLeft()), glyphes);
            return copie;
        });
    }
    static QColor CouleurTexte(const QStyleOptionViewItem& opt) {
        QPalette::ColorGroup groupe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (groupe == QPalette::Normal && !(opt.state & QStyle::State_Active)) groupe = QPalette::Inactive;
        return opt.palette.color(groupe, QPalette::Text);
    }
};

// A scroll bar as drawn (StyleGrille): what its look follows from, the
// pixels under it and the pixels it made there.
struct CleBarre {
    QPalette palette;
    QSize taille;
    std::array<int, 14> valeurs;
    const QStyle* style;
    bool operator==(const CleBarre&) const = default;
};
size_t qHash(const CleBarre& cle, size_t graine = 0) noexcept {
    return qHashMulti(graine, cle.taille.width(), cle.taille.height(), cle.valeurs[0], cle.valeurs[3],
                      cle.valeurs[8], cle.valeurs[10]);
}
struct PixelsBarre {
    QImage dessous, dessus;
};
struct Barres {
    QHash<CleBarre, PixelsBarre> copies;
    qsizetype octets = 0;
};
Barres& CopiesBarres() {
    static Barres barres;
    return barres;
}
// Whether the image holds the pixels of `pixels` in its zone.
bool MemesPixels(const QImage& image, const QRect& zone, const QImage& pixels) {
    if (pixels.format() != image.format() || pixels.size() != zone.size()) return false;
    const auto octets = static_cast<std::size_t>(zone.width()) * 4;
    for (int y = 0; y < zone.height(); ++y)
        if (std::memcmp(image.constScanLine(zone.top() + y) + static_cast<std::size_t>(zone.left()) * 4,
                        pixels.constScanLine(y), octets) != 0)
            return false;
    return true;
}

// Puts `image`, the picture of `zone` (in the painter's coordinates), in its
// place as drawImage would when every one of its pixels is opaque: written
// straight into the window's pixels inside the painting's region, where the
// painter paints whole pixels of a 32-bit image in plain blending without a
// clip of its own. Blending the picture's pixels over those under them costs
// several times copying them. False, and nothing written, otherwise.
bool PoseOpaque(QPainter* painter, const QRect& zone, const QImage& image) {
    const QImage* cible = painter->hasClipping() ? nullptr : ImageAuPixel(painter);
    if (!cible ||
        (cible->format() != QImage::Format_RGB32 && cible->format() != QImage::Format_ARGB32_Premultiplied) ||
        image.format() != QImage::Format_ARGB32_Premultiplied || image.size() != zone.size())
        return false;
    // Every alpha is 255 when the pixels' bits and-ed together keep it.
    QRgb tous = ~QRgb{0};
    const int largeur = image.width(), hauteur = image.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < largeur; ++x) tous &= ligne[x];
    }
    if (qAlpha(tous) != 255) return false;
    const QTransform place = painter->deviceTransform();
    const QPoint decalage(static_cast<int>(place.dx()), static_cast<int>(place.dy()));
    const QRect pose = zone.translated(decalage);
    QRegion pixels = QRegion(pose) & QRegion(cible->rect());
    const QRegion region = painter->paintEngine()->systemClip();
    if (!region.isEmpty()) pixels &= region;
    uchar* bits = const_cast<uchar*>(cible->constBits());
    const auto ligne = static_cast<std::size_t>(cible->bytesPerLine());
    for (const QRect& r : pixels) {
        const auto octets = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(bits + static_cast<std::size_t>(y) * ligne + static_cast<std::size_t>(r.left()) * sizeof(QRgb),
                        image.constScanLine(y - pose.top()) + static_cast<std::size_t>(r.left() - pose.left()) * sizeof(QRgb),
                        octets);
    }
    return true;
}

// The application's style with the grids' grey lines, drawing their scroll
// bars too; one for every grid.
QStyle* StyleGrille() {
    class Style : public QProxyStyle {
    public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* ret) const override {
            if (hint == SH_Table_GridLineColor) return static_cast<int>(qRgb(0x80, 0x80, 0x80));
            return QProxyStyle::styleHint(hint, option, widget, ret);
        }
        // Scroll bars drawn without Qt's thread pool. Qt hands a translucent
        // line drawn through a clip that is not one rectangle (a widget's paint
        // region often is not), and a gradient fill of 96 lines or more, to its
        // thread pool in parts and waits for them, which costs more here than
        // the drawing. The bar is drawn clipped to itself; a vertical bar's
        // groove, its long fill, in pieces of fewer lines, each in a picture of
        // its own put in its place. The same pixels.
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const override {
            const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option);
            if (control != CC_ScrollBar || !barre || !painter->paintEngine() ||
                painter->paintEngine()->type() != QPaintEngine::Raster) {
                QProxyStyle::drawComplexControl(control, option, painter, widget);
                return;
            }
            CopieBarre(*barre, painter, widget, [&] { dessineBarre(barre, painter, widget); });
        }

        // The grid's frame: its lines stroked pixel by pixel cost far more
        // than the sides they make, filled.
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override {
            if (element != CE_ShapedFrame || !option) {
                QProxyStyle::drawControl(element, option, painter, widget);
                return;
            }
            DessineEnAplats(*option, painter, baseStyle(), widget,
                            [&](QPainter* p, const QStyleOption* o) { QProxyStyle::drawControl(element, o, p, widget); });
        }

    private:
        void dessineBarre(const QStyleOptionSlider* barre, QPainter* painter, const QWidget* widget) const {
            constexpr ComplexControl control = CC_ScrollBar;
            constexpr int piece = 95;
            const QRect& r = barre->rect;
            QStyleOptionSlider reste = *barre;
            if (barre->orientation == Qt::Vertical && (barre->subControls & SC_ScrollBarGroove) &&
                r.height() > piece && painter->worldTransform().type() <= QTransform::TxTranslate) {
                QStyleOptionSlider sillon = *barre;
                sillon.subControls = SC_ScrollBarGroove;
                const qreal ratio = painter->device()->devicePixelRatio();
                if (ratio == 1.0 && r.height() > 2 * piece) {
                    dessineSillon(sillon, painter, widget);
                } else {
                    QImage morceau((QSizeF(r.width(), piece) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
                    morceau.setDevicePixelRatio(ratio);
                    for (int y = 0; y < r.height(); y += piece) {
                        const QRect place(r.left(), r.top() + y, r.width(), std::min(piece, r.height() - y));
                        morceau.fill(Qt::transparent);
                        QPainter dessin(&morceau);
                        dessin.translate(-place.topLeft());
                        QProxyStyle::drawComplexControl(control, &sillon, &dessin, widget);
                        dessin.end();
                        painter->drawImage(place, morceau, QRectF(QPointF(0, 0), QSizeF(place.size()) * ratio));
                    }
                }
                reste.subControls &= ~SC_ScrollBarGroove;
            }
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, &reste, painter, widget);
            painter->restore();
        }
        // A tall vertical bar's groove, drawn into one picture of the bar's
        // size and put in place piece by piece as above, or written in place
        // at once when it is opaque (PoseOpaque). The style colours a
        // vertical groove across it, the same on each line, but for its ends:
        // its first and last lines are drawn, a few dozen at each end, and
        // when the lines from the middle of the first ones down to the middle
        // of the last ones are seen to be one same line, the lines between
        // them are that line copied, not drawn; else they are drawn in pieces.
        void dessineSillon(const QStyleOptionSlider& sillon, QPainter* painter, const QWidget* widget) const {
            constexpr int piece = 95, bout = 40;
            const QRect& r = sillon.rect;
            QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const auto ligne = static_cast<std::size_t>(r.width()) * 4;
            // The lines [y, y + n) of the groove drawn in their place in the picture.
            const auto dessine = [&](int y, int n) {
                QImage morceau(image.scanLine(y), r.width(), n, image.bytesPerLine(), image.format());
                QPainter dessin(&morceau);
                dessin.translate(-r.left(), -(r.top() + y));
                QProxyStyle::drawComplexControl(CC_ScrollBar, &sillon, &dessin, widget);
            };
            const int fin = r.height() - bout;  // the first of the last lines
            dessine(0, bout);
            dessine(fin, bout);
            const uchar* modele = image.constScanLine(bout - 1);
            bool uni = true;
            for (int y = bout / 2; uni && y < fin + bout / 2; y = y == bout - 1 ? fin : y + 1)
                uni = std::memcmp(image.constScanLine(y), modele, ligne) == 0;
            for (int y = bout; y < fin; y += piece) {
                const int n = std::min(piece, fin - y);
                if (!uni) {
                    dessine(y, n);
                    continue;
                }
                for (int i = y; i < y + n; ++i) std::memcpy(image.scanLine(i), modele, ligne);
            }
            if (PoseOpaque(painter, r, image)) return;
            for (int y = 0; y < r.height(); y += piece) {
                const QRect place(r.left(), r.top() + y, r.width(), std::min(piece, r.height() - y));
                painter->drawImage(place, image, QRectF(0, y, place.width(), place.height()));
            }
        }
        // A bar is drawn the same way over the same pixels whenever its
        // option, the style and the painter are the same: its pixels, drawn
        // once over those under it, are put back in its place the next times
        // (a screen's grid shows the same bar at each opening). Only where the
        // painter paints whole pixels of an image of one pixel per point,
        // the bar lies inside its clip and the style does not animate it.
        void CopieBarre(const QStyleOptionSlider& barre, QPainter* painter, const QWidget* widget,
                        const std::function<void()>& dessine) const {
            const QImage* cible = ImageAuPixel(painter);
            if (!cible || painter->hasClipping() || styleHint(SH_ScrollBar_Transient, &barre, widget, nullptr)) {
                dessine();
                return;
            }
            const QRect zone = painter->deviceTransform().mapRect(barre.rect);
            const QRegion clip = painter->paintEngine()->systemClip();
            if (cible->depth() != 32 || !cible->rect().contains(zone) ||
                zone.isEmpty() || (!clip.isEmpty() && !QRegion(zone).subtracted(clip).isEmpty())) {
                dessine();
                return;
            }
            CleBarre cle{barre.palette,
                         barre.rect.size(),
                         {static_cast<int>(barre.orientation), barre.minimum, barre.maximum, barre.sliderPosition,
                          barre.sliderValue, barre.singleStep, barre.pageStep, barre.upsideDown,
                          static_cast<int>(barre.state), static_cast<int>(barre.subControls),
                          static_cast<int>(barre.activeSubControls), static_cast<int>(barre.direction),
                          static_cast<int>(painter->renderHints()), static_cast<int>(cible->format())},
                         baseStyle()};
            auto& barres = CopiesBarres();
            const auto trouvee = barres.copies.constFind(cle);
            if (trouvee != barres.copies.constEnd() && MemesPixels(*cible, zone, trouvee->dessous)) {
                painter->setCompositionMode(QPainter::CompositionMode_Source);
                painter->drawImage(barre.rect.topLeft(), trouvee->dessus);
                painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
                return;
            }
            QImage dessous = cible->copy(zone);
            dessine();
            // A few bars at a few sizes; past that, they are drawn anew.
            constexpr qsizetype kOctets = 8 << 20;
            if (barres.octets + 2 * dessous.sizeInBytes() > kOctets) barres = Barres();
            barres.octets += 2 * dessous.sizeInBytes();
            barres.copies.insert(std::move(cle), {std::move(dessous), cible->copy(zone)});
        }
    };
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new DessinCellule(this));
    cellules_ = new Cellules(this);
    titres_ = new Titres(this);
    setHorizontalHeader(titres_);
    // The grids write in the application's own family of font, not the
    // screen's, at the screen's sizes.
    QFont police = QApplication::font();
    police.setFamily(police.family());
    setFont(police);
    cellules_->setGras(font());
    setModel(cellules_);
    // The narrowest column keeps the measure of that font at its first size.
    titres_->setMinimumSectionSize(titres_->minimumSectionSize());
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    tailles([this] {
        verticalHeader()->setDefaultSectionSize(hauteurLigne());
        titres_->setFixedHeight(hauteurLigne());
    });
    // Laid out once at once, and the view's parts polished (as their first
    // measure or showing would): a part polished tells the grid, an event
    // that has the view hear of the cells; here it comes before the grid
    // holds any, whenever the layouts that follow are done.
    geometriesEnAttente_ = false;
    QTableView::updateGeometries();
    for (QObject* o : children())
        if (o->isWidgetType()) static_cast<QWidget*>(o)->ensurePolished();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // The grid lines are filled as rows of pixels (paintEvent): the view
    // keeps its room for them but draws them with no pen.
    setGridStyle(Qt::NoPen);
    // Tab leaves the grid rather than moving its current cell: hiding the
    // grid that has the focus passes the focus on as a Tab does, which would
    // otherwise highlight the next cell, one the person never picked.
    setTabKeyNavigation(false);
    // Grey lines on white, drawn by the program's style: a style sheet would
    // have every cell, line and scroll bar looked up in its rules. The scroll
    // bars keep the application's colours.
    setStyle(StyleGrille());
    QPalette blanc = palette();
    blanc.setColor(QPalette::Base, Qt::white);
    blanc.setColor(QPalette::Window, Qt::white);
    blanc.setColor(QPalette::Button, Qt::white);
    setPalette(blanc);
    for (QScrollBar* barre : {horizontalScrollBar(), verticalScrollBar()}) {
        // Every role marked as set on the bar: a role left unset would be
        // the grid's white.
        QPalette application = QApplication::palette(barre);
        application.setResolveMask(~QPalette::ResolveMask{0});
        barre->setPalette(application);
        barre->setStyle(StyleGrille());
    }
    connect(this, &QAbstractItemView::clicked, this, &FlexGrid::cliquee);
    connect(cellules_, &QAbstractItemModel::modelReset, this, &FlexGrid::nouvelleForme);
    // The heading shows the highlight and the texts of row 0 as they change.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, titres_->viewport(),
            qOverload<>(&QWidget::update));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, titres_->viewport(),
            qOverload<>(&QWidget::update));
    connect(cellules_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& haut, const QModelIndex& bas) {
        if (haut.row() == 0) titres_->viewport()->update();
        // The rows written are measured again.
        auto& mesurees = cellules_->mesurees;
        for (int r = std::max(haut.row(), 0); r <= bas.row() && r < static_cast<int>(mesurees.size()); ++r)
            mesurees[static_cast<std::size_t>(r)] = 0;
        titreLisible(-1);
    });
    // The rows scrolled into view widen their columns as they need.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { titreLisible(-1); });
}

void FlexGrid::nouvelleForme() {
    // Laid out at once, before any painting, as tailles() does.
    if (rows() > 0) {
        const QSignalBlocker muet(verticalHeader());
        setRowHidden(0, true);
    }
    // A grid filled again shows its first rows and columns.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateGeometries();
    cellules_->oublieBesoins(cols());
    titreLisible(-1);
    titres_->viewport()->update();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    // The view would make its first cell the current one, a cell the
    // person never picked: Down goes to the first row under the heading.
    const bool aucune = !currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (aucune && currentIndex().isValid()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int FlexGrid::hauteurLigne() const {
    // 18 pixels at the design font; the rows grow with a scaled font.
    return std::max(18, QFontMetrics(font()).height() + 5);
}

bool FlexGrid::event(QEvent* event) {
    // Whatever the grid does next, its view knows the cells first; a hidden
    // grid shows none of them, and its view hears of them as it is shown.
    if (cellules_ && cellules_->enAttente() && !isHidden()) cellules_->signale();
    const bool traite = QTableView::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize: titreLisible(-1); break;
        case QEvent::Paint:
            // The grid that has the keyboard focus shows it on its frame, also
            // before any of its cells is picked.
            // Its four sides are filled, each pixel once, the pixels a pen of
            // one would draw.
            if (hasFocus() && frameWidth() > 0) {
                QPainter painter(this);
                const QColor couleur = palette().color(QPalette::Active, QPalette::Highlight);
                const QRect r = rect();
                RemplitCote(&painter, QRect(r.left(), r.top(), r.width(), 1), couleur);
                if (r.height() > 1) RemplitCote(&painter, QRect(r.left(), r.bottom(), r.width(), 1), couleur);
                if (r.height() > 2) {
                    RemplitCote(&painter, QRect(r.left(), r.top() + 1, 1, r.height() - 2), couleur);
                    if (r.width() > 1) RemplitCote(&painter, QRect(r.right(), r.top() + 1, 1, r.height() - 2), couleur);
                }
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: update(); break;
        default: break;
    }
    return traite;
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (cellules_ && cellules_->enAttente() && !isHidden()) cellules_->signale();
    const bool traite = QTableView::viewportEvent(event);
    // The room of the columns changed (a scroll bar shown or hidden).
    if (event->type() == QEvent::Resize) titreLisible(-1);
    return traite;
}

void FlexGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The lines the view draws under and beside each cell of the region, one
    // pixel wide in the style's grid colour, here filled instead of stroked:
    // the same pixels at a fraction of the cost.
    if (!showGrid()) return;
    const QHeaderView* v = verticalHeader();
    const QHeaderView* h = horizontalHeader();
    if (h->count() == 0 || v->count() == 0 || !itemDelegate()) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor couleur =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool droiteAGauche = isRightToLeft();
    const int x = h->length() - h->offset() - (droiteAGauche ? 0 : 1);
    const int y = v->length() - v->offset() - 1;
    QPainter painter(viewport());
    for (QRect zone : event->region()) {
        zone.setBottom(std::min(zone.bottom(), y));
        if (droiteAGauche) zone.setLeft(std::max(zone.left(), viewport()->width() - x));
        else zone.setRight(std::min(zone.right(), x));
        if (!zone.isValid()) continue;
        int gauche = h->visualIndexAt(zone.left());
        int droite = h->visualIndexAt(zone.right());
        if (droiteAGauche) std::swap(gauche, droite);
        if (gauche == -1) gauche = 0;
        if (droite == -1) droite = h->count() - 1;
        int bas = v->visualIndexAt(zone.bottom());
        if (bas == -1) bas = v->count() - 1;
        const int haut = v->visualIndexAt(zone.top());
        if (haut == -1 || haut > bas) continue;
        while (v->isSectionHidden(v->logicalIndex(bas))) --bas;
        for (int i = haut; i <= bas; ++i) {
            const int r = v->logicalIndex(i);
            if (v->isSectionHidden(r)) continue;
            painter.fillRect(QRect(zone.left(), rowViewportPosition(r) + rowHeight(r) - 1, zone.width(), 1), couleur);
        }
        for (int i = gauche; i <= droite; ++i) {
            const int c = h->logicalIndex(i);
            if (h->isSectionHidden(c)) continue;
            const int colonne = columnViewportPosition(c) + (droiteAGauche ? 0 : columnWidth(c) - 1);
            painter.fillRect(QRect(colonne, zone.top(), 1, zone.height()), couleur);
        }
        const bool bords = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
        if (bords && h->isHidden()) {
            const int r = v->logicalIndex(haut);
            if (!v->isSectionHidden(r) && rowViewportPosition(r) == zone.top())
                painter.fillRect(QRect(zone.left(), zone.top(), zone.width(), 1), couleur);
        }
        if (bords && v->isHidden()) {
            const int c = h->logicalIndex(gauche);
            if (!h->isSectionHidden(c)) {
                const int colonne = columnViewportPosition(c) + (droiteAGauche ? columnWidth(gauche) - 1 : 0);
                if (colonne == (droiteAGauche ? zone.right() : zone.left()))
                    painter.fillRect(QRect(colonne, zone.top(), 1, zone.height()), couleur);
            }
        }
    }
}

QRect FlexGrid::visualRect(const QModelIndex& index) const {
    if (cellules_->enAttente()) cellules_->signale();
    if (geometriesEnAttente_) const_cast<FlexGrid*>(this)->geometriesAJour();
    // A cell of row 0 stands in the heading, just above the rows.
    if (index.isValid() && index.row() == 0 && index.model() == cellules_ && !isColumnHidden(index.column())) {
        const int trait = showGrid() ? 1 : 0;
        return QRect(columnViewportPosition(index.column()), -titres_->height(), columnWidth(index.column()) - trait,
                     titres_->height() - trait);
    }
    return QTableView::visualRect(index);
}

QModelIndex FlexGrid::indexAt(const QPoint& point) const {
    if (cellules_->enAttente()) cellules_->signale();
    if (geometriesEnAttente_) const_cast<FlexGrid*>(this)->geometriesAJour();
    return QTableView::indexAt(point);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (cellules_->enAttente()) cellules_->signale();
    geometriesAJour();
    QTableView::scrollTo(index, hint);
}

void FlexGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The rows and the headings follow the grid's font (the rows all share one height).
        tailles([this] {
            verticalHeader()->setDefaultSectionSize(hauteurLigne());
            titres_->setFixedHeight(hauteurLigne());
        });
        cellules_->setGras(font());
        cellules_->oublieBesoins(cols());
        titreLisible(-1);
    }
    QTableView::changeEvent(event);
}

int FlexGrid::rows() const { return cellules_->lignes(); }
int FlexGrid::cols() const { return cellules_->colonnes(); }
void FlexGrid::setRows(int rows) { cellules_->setLignes(std::max(rows, 0)); }
void FlexGrid::reserveRows(int rows) { cellules_->reserveLignes(std::max(rows, 0)); }
void FlexGrid::setCols(int cols) { cellules_->setColonnes(std::max(cols, 0)); }

template <typename Texte>
void FlexGrid::ecritTexte(int row, int col, const Texte& text, int alignment) {
    if (row < 0 || col < 0 || row >= cellules_->lignes() || col >= cellules_->colonnes()) return;
    auto& cell = cellules_->cellule(row, col);
    cellules_->setTexte(cell, text);
    cell.alignement = alignment;
    cellules_->ecrite(row);
    if (row == 0) titreLisible(-1);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text, int alignment) {
    ecritTexte(row, col, text, alignment);
}

void FlexGrid::setTextMatrix(int row, int col, std::string_view text, int alignment) {
    ecritTexte(row, col, Cellules::Utf8{text, {}}, alignment);
}

void FlexGrid::setRowTexts(int row, std::span<const TexteCellule> texts) {
    if (row < 0 || row >= cellules_->lignes()) return;
    // A row that holds cells already takes them one by one.
    if (!cellules_->ecritLigneNeuve(row, texts)) {
        int col = 0;
        for (const TexteCellule& t : texts) ecritTexte(row, col++, Cellules::Utf8{t.debut, t.suite}, t.alignement);
        return;
    }
    cellules_->ecrite(row);
    if (row == 0) titreLisible(-1);
}

QString FlexGrid::textMatrix(int row, int col) const {
    const auto* cell = cellules_->trouve(row, col);
    return cell ? cellules_->texte(*cell) : QString();
}

void FlexGrid::setCellAlignment(int row, int col, int alignment) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
    cellules_->cellule(row, col).alignement = alignment;
    cellules_->ecrite(row);
}

int FlexGrid::cellAlignment(int row, int col) const {
    const auto* cell = cellules_->trouve(row, col);
    return cell ? static_cast<int>(cell->alignement) : static_cast<int>(Left);
}

void FlexGrid::setCellForeColor(int row, int col, int rgbValue) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
    cellules_->setCouleur(row, col, rgbValue);
    cellules_->ecrite(row);
}

int FlexGrid::cellForeColor(int row, int col) const {
    const auto* cell = cellules_->trouve(row, col);
    return cell && cell->colore ? cellules_->couleur(row, col) : 0;
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0) return;
    if (col >= cols()) setCols(col + 1);
    tailles([&] { setColumnWidth(col, std::max(0, twips / 15)); });
    if (static_cast<std::size_t>(col) >= twips_.size()) twips_.resize(static_cast<std::size_t>(col) + 1);
    twips_[static_cast<std::size_t>(col)] = twips;
    // A column shown again has texts no row measured yet.
    cellules_->mesurees.clear();
    titreLisible(-1);
}

void FlexGrid::titreLisible(int) {
    // Every shown column is as wide as it was set, or as its heading and the
    // texts of the rows shown since the grid took its shape need, whichever is
    // wider. When the columns so grown are wider together than the grid shows,
    // the columns with room to spare give it back, down to what their own
    // texts need. A column of no width stays hidden.
    //
    // The rows in view are those of the view as laid out now: a layout left
    // for later is done first, once the grid is shown or holds rows.
    if (geometriesEnAttente_ && !geometriesDifferees()) geometriesAJour();
    if (!cellules_ || cellules_->ajustement) return;
    const QScopedValueRollback<bool> enCours(cellules_->ajustement, true);
    const int n = cols();
    auto& besoins = cellules_->besoins;
    besoins.resize(static_cast<std::size_t>(n), 0);
    const int marge = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int trait = showGrid() ? 1 : 0;
    // The rows in view, under the heading.
    const int premiere = std::max(rowAt(0), 1);
    int derniere = rowAt(viewport()->height() - 1);
    const int visibles = viewport()->height() / std::max(1, hauteurLigne()) + 1;
    if (derniere < 0 || derniere > premiere + visibles) derniere = std::min(rows() - 1, premiere + visibles);
    cellules_->mesurees.resize(static_cast<std::size_t>(std::max(rows(), 0)), 0);
    derniere = std::min(derniere, rows() - 1);
    std::vector<int> largeurs(static_cast<std::size_t>(n)), voulues(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const std::optional<int> twips = largeurFixee(c);
        voulues[k] = twips ? std::max(0, *twips / 15) : columnWidth(c);
        largeurs[k] = columnWidth(c);
        if (columnWidth(c) <= 0 || isColumnHidden(c)) continue;
        if (const auto* titre = cellules_->trouve(0, c); titre && titre->longueur > 0)
            besoins[k] = std::max(besoins[k], qRound(largeur(cellules_->texte(*titre), true)) + 8);
        for (int r = premiere; r <= derniere; ++r)
            if (!cellules_->mesurees[static_cast<std::size_t>(r)])
                if (const auto* x = cellules_->trouve(r, c); x && x->longueur > 0)
                    besoins[k] = std::max(besoins[k],
                                          LargeurEntiere(largeur(cellules_->texte(*x), false)) + 2 * marge + trait);
        largeurs[k] = std::max(voulues[k], besoins[k]);
    }
    for (int r = premiere; r <= derniere; ++r) cellules_->mesurees[static_cast<std::size_t>(r)] = 1;
    // Shown, the grid takes back the room its columns grew by beyond it (not
    // more: columns set wider than the grid keep their scroll bar), from the
    // columns set wider than their texts need, in proportion.
    if (isVisible()) {
        int total = 0, aRendre = 0, croissance = 0;
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (columnWidth(c) <= 0 || isColumnHidden(c)) continue;
            total += largeurs[k];
            croissance += largeurs[k] - voulues[k];
            if (largeurFixee(c)) aRendre += largeurs[k] - besoins[k];
        }
        const int exces = std::min({total - viewport()->width(), aRendre, croissance});
        if (exces > 0) {
            int rendu = 0;
            for (int c = 0; c < n && rendu < exces; ++c) {
                const auto k = static_cast<std::size_t>(c);
                if (columnWidth(c) <= 0 || isColumnHidden(c) || !largeurFixee(c))
                    continue;
                const int part = std::min((largeurs[k] - besoins[k]) * exces / aRendre + 1, exces - rendu);
                const int pris = std::min(part, largeurs[k] - besoins[k]);
                largeurs[k] -= pris;
                rendu += pris;
            }
        }
    }
    bool change = false;
    for (int c = 0; c < n; ++c) change = change || (columnWidth(c) > 0 && largeurs[static_cast<std::size_t>(c)] != columnWidth(c));
    if (!change) return;
    tailles([&] {
        for (int c = 0; c < n; ++c)
            if (columnWidth(c) > 0 && !isColumnHidden(c)) setColumnWidth(c, largeurs[static_cast<std::size_t>(c)]);
    });
}

qreal FlexGrid::largeur(const QString& texte, bool gras) {
    // A column's texts repeat (dates, amounts, the headings at each fitting,
    // the same rows shown again by the next screen): shaping a text costs far
    // more than finding its width again.
    const QFont& police = gras ? cellules_->gras() : font();
    return LargeursTextes().valeur(police, texte, [&]() -> qreal {
        if (!AvanceDeLigne(texte)) return QFontMetricsF(police).horizontalAdvance(texte);
        // Shaped as its cell will shape it, and kept for it: the line's
        // advance is the text's.
        std::shared_ptr<QTextLayout> ligne = Faconne(texte, police);
        ligne->setTextOption(FormeDeCellule(Qt::AlignLeft));
        ligne->beginLayout();
        QTextLine l = ligne->createLine();
        l.setLineWidth(0);
        const bool seule = !ligne->createLine().isValid();
        ligne->endLayout();
        if (!seule) return QFontMetricsF(police).horizontalAdvance(texte);
        const qreal avance = l.horizontalAdvance();
        Faconnes().valeur(police, texte, [&] { return std::move(ligne); });
        return avance;
    });
}

void FlexGrid::oublieMesures() {
    Textes().oublie();
    CopiesTextes().oublie();
    CopiesBarres() = Barres();
    LargeursTextes().oublie();
    OublieAplats();
    Faconnes().oublie();
}

void FlexGrid::tailles(const std::function<void()>& change) {
    // The view would lay itself out again on a timer of its own, after the
    // grid's first painting, and paint it all a second time: it is told
    // here, before any painting.
    {
        const QSignalBlocker muets[] = {QSignalBlocker(horizontalHeader()), QSignalBlocker(verticalHeader())};
        change();
    }
    updateGeometries();
    viewport()->update();
}

bool FlexGrid::geometriesDifferees() const {
    // A screen sets a grid's font and columns several times before it shows
    // it, each time laying the view out. Until the grid or the widget it
    // stands in is shown, while it holds no row under its heading and while
    // no layout shows or would show a scroll bar (no row in the view, no
    // range set, the columns within the widest viewport), every layout places
    // the viewport and the heading the same way, over the whole grid, and
    // none changes the columns' widths (the rows titreLisible would measure
    // are none): the view is laid out once, when it is next read, shown or
    // filled, or when its columns outgrow it.
    const QWidget* parent = parentWidget();
    if (!cellules_ || rows() > 1 || (parent ? parent->isVisible() : isVisible())) return false;
    const QMargins marges = viewportMargins();
    return horizontalScrollBar()->maximum() == 0 && verticalScrollBar()->maximum() == 0 &&
           verticalHeader()->length() == 0 &&
           horizontalHeader()->length() <= width() - 2 * frameWidth() - marges.left() - marges.right();
}

void FlexGrid::updateGeometries() {
    if (geometriesDifferees()) {
        geometriesEnAttente_ = true;
        return;
    }
    geometriesEnAttente_ = false;
    QTableView::updateGeometries();
}

void FlexGrid::geometriesAJour() {
    if (!geometriesEnAttente_) return;
    geometriesEnAttente_ = false;
    QTableView::updateGeometries();
}

void FlexGrid::setVisible(bool visible) {
    if (visible) geometriesAJour();
    QTableView::setVisible(visible);
}

int FlexGrid::colWidth(int col) const {
    const std::optional<int> twips = largeurFixee(col);
    return twips ? *twips : columnWidth(col) * 15;
}

void FlexGrid::clearCells() { cellules_->videTextes(); }

void FlexGrid::clickCell(int row, int col) {
    if (isHidden() || !isEnabled() || row < 0 || row >= rows()) return;
    if (cellules_->enAttente()) cellules_->signale();
    const QModelIndex index = model()->index(row, col);
    if (index.isValid()) setCurrentIndex(index);
    row_ = row;
    col_ = col;
    emit Click();
}

void FlexGrid::cliquee(const QModelIndex& index) {
    row_ = index.row();
    col_ = index.column();
    emit Click();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    const Choix choix = ToucheDeChoix(event);
    if (choix != Choix::Non && currentIndex().isValid()) {
        event->accept();
        if (choix == Choix::Repete) return;
        const QModelIndex index = currentIndex();
        // Highlighted as a click highlights it.
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        cliquee(index);
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ui
