#include "desktop/ui/Toolbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "desktop/ui/Copies.h"
#include "desktop/ui/Pictures.h"

namespace ui {

namespace {
// What QToolButton's measure of itself depends on.
struct Mesure {
    QString texte;
    QFont police;
    QSize image;
    int style = 0, menu = 0, fleche = 0, dpi = 0;
    const QStyle* apparence = nullptr;
    bool avecImage = false;
    bool operator==(const Mesure&) const = default;
};
size_t qHash(const Mesure& m, size_t seed = 0) {
    return qHashMulti(seed, m.texte, m.police, m.image.width(), m.image.height(), m.style, m.menu, m.fleche, m.dpi,
                      m.apparence, m.avecImage);
}

// The buttons' sizes measured, by what a size follows from.
QHash<Mesure, QSize>& TaillesDesBoutons() {
    static QHash<Mesure, QSize> tailles;
    return tailles;
}

// The captions' measures in one font, each taken once a run: the bars fit the
// same captions in the same sizes on every screen and at every fitting.
class Mesures {
public:
    explicit Mesures(const QFont& police) : police_(police), connues_(DeLaPolice(police)) {}
    // The advance of a caption on one line.
    int avance(const QString& texte) {
        const auto trouvee = connues_.avances.constFind(texte);
        if (trouvee != connues_.avances.constEnd()) return *trouvee;
        return connues_.avances.insert(texte, metriques().horizontalAdvance(texte)).value();
    }
    // The width of a caption on its lines.
    int largeur(const QString& texte) { return taille(texte).width(); }
    // The size of a caption on its lines.
    QSize taille(const QString& texte) {
        const auto trouvee = connues_.tailles.constFind(texte);
        if (trouvee != connues_.tailles.constEnd()) return *trouvee;
        return connues_.tailles.insert(texte, metriques().size(0, texte)).value();
    }
    // The size of a caption on its lines when it was measured in that font
    // and that font was the last measured in: the fitting's, which its
    // buttons then ask for.
    static std::optional<QSize> tailleConnue(const QFont& police, const QString& texte) {
        const DernierePolice& d = Derniere();
        if (!d.connues || d.police != police) return std::nullopt;
        const auto trouvee = d.connues->tailles.constFind(texte);
        if (trouvee == d.connues->tailles.constEnd()) return std::nullopt;
        return *trouvee;
    }
    // Forgets the measures of every font.
    static void oublie() {
        Memoire().clear();
        Derniere() = {};
    }

private:
    struct Connues {
        QHash<QString, int> avances;
        QHash<QString, QSize> tailles;
    };
    // Per font; a map, so that the measures of a font stay where they are.
    static std::map<QString, Connues>& Memoire() {
        static std::map<QString, Connues> parPolice;
        return parPolice;
    }
    // The font asked for last and its measures: the buttons of a bar ask
    // for theirs one after the other, in the font the fitting gave them all,
    // and comparing fonts costs less than writing a font's key.
    struct DernierePolice {
        QFont police;
        Connues* connues = nullptr;
    };
    static DernierePolice& Derniere() {
        static DernierePolice derniere;
        return derniere;
    }
    static Connues& DeLaPolice(const QFont& police) {
        DernierePolice& d = Derniere();
        if (!d.connues || d.police != police) d = {police, &Memoire()[police.key()]};
        return *d.connues;
    }
    const QFontMetrics& metriques() {
        if (!fm_) fm_.emplace(police_);
        return *fm_;
    }
    QFont police_;
    Connues& connues_;
    std::optional<QFontMetrics> fm_;
};

// A button of a bar, whose size for its caption, font and picture size is
// measured once a run: the bars lay out the same captions at every opening.
// At rest, it is painted once for each look it takes, then copied.
class BoutonBarre : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        // A button at rest is its caption and its picture over the bar; one
        // with the focus, under the mouse or pressed has a panel whose shading
        // follows its place in the window: that one is painted where it is.
        constexpr QStyle::State kPanneau =
            QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On;
        const auto fond = FondUniDuParent(this);
        if (fond && !(opt.state & kPanneau) && (opt.state & QStyle::State_AutoRaise)) {
            static constexpr char kSorte[] = "BoutonBarre";
            Apparence a;
            a.sorte = kSorte;
            a.texte = opt.text;
            a.police = opt.font;
            a.palette = opt.palette;
            a.taille = size();
            a.image = opt.iconSize;
            a.icone = opt.icon.cacheKey();
            a.valeurs = {static_cast<int>(opt.state),
                         static_cast<int>(opt.toolButtonStyle),
                         static_cast<int>(opt.features),
                         static_cast<int>(opt.subControls),
                         static_cast<int>(opt.activeSubControls),
                         static_cast<int>(opt.arrowType),
                         static_cast<int>(opt.direction),
                         logicalDpiY()};
            a.style = style();
            QPainter p(this);
            if (PeintParCopie(this, p, *fond, a, [&](QImage& image) {
                    QStylePainter peintre(&image, this);
                    peintre.drawComplexControl(QStyle::CC_ToolButton, opt);
                }))
                return;
        }
        QToolButton::paintEvent(event);
    }

public:
    QSize sizeHint() const override {
        if (defaultAction()) return QToolButton::sizeHint();
        ensurePolished();
        auto& tailles = TaillesDesBoutons();
        const Mesure m{text(),
                       font(),
                       iconSize(),
                       static_cast<int>(toolButtonStyle()),
                       static_cast<int>(popupMode()),
                       static_cast<int>(arrowType()),
                       logicalDpiY(),
                       style(),
                       !icon().isNull()};
        const auto connue = tailles.constFind(m);
        if (connue != tailles.constEnd()) return *connue;
        const QSize taille = mesure();
        tailles.insert(m, taille);
        return taille;
    }

private:
    // The size QToolButton gives itself, its caption's size taken from the
    // bar's measures of its font when its fitting has just measured it: the
    // caption is not shaped again (nor kept when it was not). A caption with
    // a mnemonic '&', which the fitting measures as written, or a menu's
    // arrow are left to QToolButton.
    QSize mesure() const {
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        if (opt.text.contains(u'&') || popupMode() == MenuButtonPopup) return QToolButton::sizeHint();
        int w = 0, h = 0;
        if (opt.toolButtonStyle != Qt::ToolButtonTextOnly) {
            w = opt.iconSize.width();
            h = opt.iconSize.height();
        }
        if (opt.toolButtonStyle != Qt::ToolButtonIconOnly) {
            const QFontMetrics fm(font());
            const auto connue = Mesures::tailleConnue(font(), opt.text);
            QSize texte = connue ? *connue : fm.size(0, opt.text);
            texte.setWidth(texte.width() + fm.horizontalAdvance(QChar(u' ')) * 2);
            if (opt.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
                h += 4 + texte.height();
                w = std::max(w, texte.width());
            } else if (opt.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
                w += 4 + texte.width();
                h = std::max(h, texte.height());
            } else {
                w = texte.width();
                h = texte.height();
            }
        }
        opt.rect.setSize(QSize(w, h));
        return style()->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(w, h), this);
    }
};
}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addStretch(1);
    setAutoFillBackground(true);
}

int Toolbar::addButton(const QString& caption, const QString& picture) {
    auto* b = new BoutonBarre(this);
    b->setText(caption);
    legendes_.push_back(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(Pictures::toolbarIcon(picture.isEmpty() ? caption : picture));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    const int index = count() + 1;
    b->setObjectName(QString("Button%1").arg(index));
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, index] { emit ButtonClick(index); });
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    layout->insertWidget(layout->count() - 1, b);
    buttons_.push_back(b);
    ajusteBientot();
    return index;
}

QToolButton* Toolbar::button(int index) const {
    return index >= 1 && index <= count() ? buttons_[static_cast<std::size_t>(index - 1)] : nullptr;
}

void Toolbar::setCaption(int index, const QString& caption) {
    if (auto* b = button(index)) {
        legendes_[static_cast<std::size_t>(index - 1)] = caption;
        b->setText(caption);
        ajusteBientot();
    }
}

QString Toolbar::caption(int index) const {
    return button(index) ? legendes_[static_cast<std::size_t>(index - 1)] : QString();
}

void Toolbar::setButtonVisible(int index, bool visible) {
    if (auto* b = button(index)) {
        b->setVisible(visible);
        ajusteBientot();
    }
}

void Toolbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) ajusteBientot();
}

void Toolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The size the bar's showing tells once more, which it was fitted to, asks for nothing.
    if (size() != ajustee_) ajusteBientot();
}

namespace {
// Posted to a toolbar whose captions are to be fitted.
const QEvent::Type kAjuste = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

void Toolbar::ajusteBientot() {
    if (ajusteDemande_) return;
    ajusteDemande_ = true;
    // Before the layout the buttons' new sizes ask for, and before painting.
    QCoreApplication::postEvent(this, new QEvent(kAjuste), Qt::HighEventPriority);
}

bool Toolbar::event(QEvent* event) {
    if (event->type() == kAjuste) {
        if (ajusteDemande_) ajuste();
        return true;
    }
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && ajusteDemande_) ajuste();
    return QWidget::event(event);
}

namespace {
// A caption on two lines, cut at the space nearest its middle (as it is when
// it has no space).
QString DeuxLignes(const QString& texte) {
    int coupure = -1;
    for (int i = 0; i < texte.size(); ++i)
        if (texte[i] == ' ' && (coupure < 0 || std::abs(i - texte.size() / 2) < std::abs(coupure - texte.size() / 2)))
            coupure = i;
    if (coupure <= 0 || coupure >= texte.size() - 1) return texte;
    return texte.left(coupure).trimmed() + '\n' + texte.mid(coupure + 1).trimmed();
}

}  // namespace

void Toolbar::ajuste() {
    ajusteDemande_ = false;
    auto* rangee = qobject_cast<QBoxLayout*>(layout());
    if (ajustement_ || !rangee) return;
    if (rangee->direction() != QBoxLayout::LeftToRight) {
        // A column: every caption in the bar's font, the pictures as tall as two lines.
        const int image = std::clamp(QFontMetrics(font()).height() * 2, 16, 48);
        for (QToolButton* b : buttons_) {
            b->setFont(font());
            b->setIconSize(QSize(image, image));
        }
        ajustee_ = size();
        return;
    }
    std::vector<QToolButton*> visibles;
    std::vector<QString> legendes;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (!buttons_[i]->isHidden()) {
            visibles.push_back(buttons_[i]);
            legendes.push_back(legendes_[i]);
        }
    if (visibles.empty()) return;
    ajustement_ = true;
    const QMargins marges = rangee->contentsMargins();
    const int n = static_cast<int>(visibles.size());
    const int part = (width() - marges.left() - marges.right() - rangee->spacing() * (n - 1)) / n;
    constexpr int kBords = 8;  // the button's frame and padding around its caption
    QFont police = font();
    const double depart = police.pointSizeF() > 0 ? police.pointSizeF() : 8.25;
    std::vector<QString> textes(visibles.size());
    bool tient = true;
    // Only the size kept needs every caption's text: a larger one is given up
    // at the first caption too wide for it, and the caption too wide at the
    // size before is tried first, as it is the likeliest to be too wide again.
    std::size_t tropLarge = 0;
    for (double taille = depart;; taille -= 0.5) {
        police.setPointSizeF(std::max(taille, kPlusPetitePolice));
        Mesures mesures(police);
        const bool derniere = taille <= kPlusPetitePolice;
        // Caption i laid out at this size, on one line or two; false when it
        // is too wide. A caption that cannot be cut stays on one line unmeasured.
        const auto tientIci = [&](std::size_t i) {
            const QString& legende = legendes[i];
            const QString coupee = DeuxLignes(legende);
            textes[i] = coupee == legende || mesures.avance(legende) + kBords <= part ? legende : coupee;
            return mesures.largeur(textes[i]) + kBords <= part;
        };
        if (!derniere && !tientIci(tropLarge)) continue;
        tient = true;
        for (std::size_t i = 0; i < visibles.size(); ++i) {
            if (tientIci(i)) continue;
            tient = false;
            tropLarge = i;
            if (!derniere) break;
        }
        if (tient || derniere) break;
    }
    if (!tient) {
        // At the smallest size the captions side by side are still wider than
        // the bar: each single word wider than its share is cut in two halves,
        // the first ending with a hyphen.
        Mesures mesures(police);
        int total = 0;
        for (const QString& t : textes) total += mesures.largeur(t) + kBords + rangee->spacing();
        if (total > width() - marges.left() - marges.right())
            for (std::size_t i = 0; i < visibles.size(); ++i) {
                const QString mot = legendes[i].trimmed();
                if (mot.contains(' ') || mot.size() < 4 || mesures.avance(mot) <= part) continue;
                textes[i] = mot.left((mot.size() + 1) / 2) + "-\n" + mot.mid((mot.size() + 1) / 2);
            }
    }
    // The pictures take the height the captions leave, within 16 to 48 pixels.
    const QFontMetrics fm(police);
    int lignes = 1;
    for (const QString& t : textes) lignes = std::max<int>(lignes, static_cast<int>(t.count('\n')) + 1);
    const int image = std::clamp(height() - marges.top() - marges.bottom() - lignes * fm.lineSpacing() - 10, 16, 48);
    for (std::size_t i = 0; i < visibles.size(); ++i) {
        visibles[i]->setFont(police);
        visibles[i]->setText(textes[i]);
        visibles[i]->setIconSize(QSize(image, image));
    }
    ajustee_ = size();
    ajustement_ = false;
}

bool Toolbar::buttonVisible(int index) const { return button(index) && !button(index)->isHidden(); }

void Toolbar::setButtonEnabled(int index, bool enabled) {
    if (auto* b = button(index)) b->setEnabled(enabled);
}

bool Toolbar::buttonEnabled(int index) const { return button(index) && button(index)->isEnabled(); }

void Toolbar::oublieMesures() {
    Mesures::oublie();
    TaillesDesBoutons().clear();
    OublieCopies();
}

void Toolbar::click(int index) {
    auto* b = button(index);
    if (!b || b->isHidden() || !b->isEnabled() || !isEnabled() || isHidden()) return;
    b->click();
}

void Toolbar::keyPressEvent(QKeyEvent* event) {
    // A held Enter repeats: the repeats do not press a button that took the
    // focus from the box where Enter was first pressed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        for (int k = 1; k <= count(); ++k) {
            if (!button(k)->hasFocus()) continue;
            event->accept();
            click(k);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* touche = static_cast<QKeyEvent*>(event);
    int pas = 0;
    switch (touche->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: pas = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: pas = 1; break;
        default: return QWidget::eventFilter(watched, event);
    }
    if (touche->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return QWidget::eventFilter(watched, event);
    const auto ici = std::find(buttons_.begin(), buttons_.end(), watched);
    if (ici == buttons_.end()) return QWidget::eventFilter(watched, event);
    // The next button shown and enabled, the bar's ends joined; the button
    // itself when it is the only one.
    const int n = count();
    const int depart = static_cast<int>(ici - buttons_.begin());
    for (int i = 1; i < n; ++i) {
        QToolButton* b = buttons_[static_cast<std::size_t>(((depart + pas * i) % n + n) % n)];
        if (b->isVisibleTo(this) && b->isEnabled()) {
            b->setFocus(pas < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
    }
    event->accept();
    return true;
}

}  // namespace ui
