#include "desktop/ui/Controls.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "core/Conventions.h"

#include "desktop/ui/Pictures.h"

namespace ui {

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addStretch(1);
    setAutoFillBackground(true);
}

int Toolbar::addButton(const QString& caption, const QString& picture) {
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setProperty("legende", caption);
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
        b->setProperty("legende", caption);
        b->setText(caption);
        ajusteBientot();
    }
}

QString Toolbar::caption(int index) const {
    return button(index) ? button(index)->property("legende").toString() : QString();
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
    ajusteBientot();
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
        return;
    }
    std::vector<QToolButton*> visibles;
    for (QToolButton* b : buttons_)
        if (!b->isHidden()) visibles.push_back(b);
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
    for (double taille = depart;; taille -= 0.5) {
        police.setPointSizeF(std::max(taille, kPlusPetitePolice));
        const QFontMetrics fm(police);
        tient = true;
        for (std::size_t i = 0; i < visibles.size(); ++i) {
            const QString legende = visibles[i]->property("legende").toString();
            textes[i] = fm.horizontalAdvance(legende) + kBords <= part ? legende : DeuxLignes(legende);
            if (fm.size(0, textes[i]).width() + kBords > part) tient = false;
        }
        if (tient || taille <= kPlusPetitePolice) break;
    }
    if (!tient) {
        // At the smallest size the captions side by side are still wider than
        // the bar: each single word wider than its share is cut in two halves,
        // the first ending with a hyphen.
        const QFontMetrics fm(police);
        int total = 0;
        for (const QString& t : textes) total += fm.size(0, t).width() + kBords + rangee->spacing();
        if (total > width() - marges.left() - marges.right())
            for (std::size_t i = 0; i < visibles.size(); ++i) {
                const QString mot = visibles[i]->property("legende").toString().trimmed();
                if (mot.contains(' ') || mot.size() < 4 || fm.horizontalAdvance(mot) <= part) continue;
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
    ajustement_ = false;
}

bool Toolbar::buttonVisible(int index) const { return button(index) && !button(index)->isHidden(); }

void Toolbar::setButtonEnabled(int index, bool enabled) {
    if (auto* b = button(index)) b->setEnabled(enabled);
}

bool Toolbar::buttonEnabled(int index) const { return button(index) && button(index)->isEnabled(); }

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

namespace {
Qt::Alignment toQt(int alignment) {
    switch (alignment) {
        case FlexGrid::Centre: return Qt::AlignCenter;
        case FlexGrid::Right: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

// The grid's cells: per row, the cells set in it, in column order, side by
// side in one store, their texts one after the other in large pieces of text;
// a row where nothing was set holds nothing. A fill thus allocates no object
// per cell and copies nothing already stored as the store grows: a text is
// copied into the current piece, and made into a string again only when the
// view asks for it, for the rows it shows. The view hears of the changes at
// once per fill: a new shape (rows, columns, cells emptied) as a reset, texts
// written into the shape it knows as one change of the rows written.
class FlexGrid::Cellules : public QAbstractTableModel {
public:
    struct Cellule {
        int colonne = 0;
        // The text: the piece that holds it, the byte it starts at there, its
        // length in characters (in bytes for a text kept in UTF-8).
        int morceau = 0;
        int debut = 0;
        int longueur = 0;
        int couleur = 0;  // 0x00BBGGRR
        int alignement = FlexGrid::Left;
        bool colore = false;
        bool large = false;  // the text is kept in 16 bits a character, else in 8 (Latin-1)
        bool utf8 = false;   // the text is kept in UTF-8 as given, its length in bytes
    };

    // A text given in UTF-8.
    struct Utf8 {
        std::string_view octets;
    };

    explicit Cellules(FlexGrid* grille) : QAbstractTableModel(grille) {}

    int lignes() const { return static_cast<int>(lignes_.size()); }
    int colonnes() const { return colonnes_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : lignes(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : colonnes_;
    }

    const Cellule* trouve(int r, int c) const {
        if (r < 0 || c < 0 || r >= lignes() || c >= colonnes_) return nullptr;
        const Ligne& ligne = lignes_[static_cast<std::size_t>(r)];
        for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i)
            if (cellules_[static_cast<std::size_t>(i)].colonne == c) return &cellules_[static_cast<std::size_t>(i)];
        return nullptr;
    }
    QString texte(const Cellule& x) const {
        if (x.longueur == 0) return QString();
        const char* octets = morceaux_[static_cast<std::size_t>(x.morceau)].data() + x.debut;
        if (x.utf8) return QString::fromUtf8(octets, x.longueur);
        return x.large ? QString(reinterpret_cast<const QChar*>(octets), x.longueur)
                       : QString::fromLatin1(octets, x.longueur);
    }

    // The cell (r, c), made empty when it was never set; (r, c) lies in the
    // grid. The reference holds until the next cell is made.
    Cellule& cellule(int r, int c) {
        Ligne& ligne = lignes_[static_cast<std::size_t>(r)];
        // A row that holds no place yet starts at the store's end; the row
        // written last, in column order, grows there.
        if (ligne.places == 0) ligne.debut = static_cast<int>(cellules_.size());
        if (ligne.nombre == ligne.places && static_cast<std::size_t>(ligne.debut + ligne.places) == cellules_.size() &&
            (ligne.nombre == 0 || cellules_.back().colonne < c)) {
            Cellule& nouvelle = cellules_.emplace_back();
            nouvelle.colonne = c;
            ++ligne.nombre;
            ++ligne.places;
            ++prises_;
            return nouvelle;
        }
        const int fin = ligne.debut + ligne.nombre;
        // A row written in column order takes its new cell at its end.
        int place = fin;
        if (ligne.nombre > 0 && cellules_[static_cast<std::size_t>(fin - 1)].colonne >= c) {
            place = ligne.debut;
            while (cellules_[static_cast<std::size_t>(place)].colonne < c) ++place;
            if (cellules_[static_cast<std::size_t>(place)].colonne == c) return cellules_[static_cast<std::size_t>(place)];
        }
        if (ligne.nombre == ligne.places) {
            if (static_cast<std::size_t>(ligne.debut + ligne.places) == cellules_.size()) {
                // The row written last grows where it stands: a fill row by row packs its cells.
                cellules_.emplace_back();
            } else {
                // The row moves to the end of the store.
                const auto debut = static_cast<int>(cellules_.size());
                cellules_.resize(cellules_.size() + static_cast<std::size_t>(ligne.nombre) + 1);
                std::copy_n(cellules_.begin() + ligne.debut, ligne.nombre, cellules_.begin() + debut);
                prises_ -= static_cast<std::size_t>(ligne.places);
                prises_ += static_cast<std::size_t>(ligne.nombre);
                place += debut - ligne.debut;
                ligne.debut = debut;
                ligne.places = ligne.nombre;
            }
            ++ligne.places;
            ++prises_;
        }
        if (place < ligne.debut + ligne.nombre) {
            const auto debut = cellules_.begin() + ligne.debut;
            std::copy_backward(debut + (place - ligne.debut), debut + ligne.nombre, debut + ligne.nombre + 1);
        }
        ++ligne.nombre;
        Cellule& nouvelle = cellules_[static_cast<std::size_t>(place)];
        nouvelle = Cellule();
        nouvelle.colonne = c;
        return nouvelle;
    }
    template <typename Texte>
    void setTexte(Cellule& x, const Texte& texte) {
        vivant_ -= Octets(x);
        stockes_ += Range(morceaux_, x, texte);
        vivant_ += Octets(x);
    }
    void ecrite(int r) {
        premiere_ = std::min(premiere_, r);
        derniere_ = std::max(derniere_, r);
        if (stockes_ > 2 * vivant_ + kReste || cellules_.size() > 2 * prises_ + kReste)
            compacte();
        previent();
    }

    void setLignes(int n) {
        if (n == lignes()) return;
        for (std::size_t r = static_cast<std::size_t>(n); r < lignes_.size(); ++r) oublie(lignes_[r], 0);
        lignes_.resize(static_cast<std::size_t>(n));
        if (n == 0) {
            cellules_.clear();
            morceaux_.clear();
            stockes_ = 0;
        }
        forme_ = true;
        previent();
    }
    void setColonnes(int n) {
        if (n == colonnes_) return;
        colonnes_ = n;
        for (auto& ligne : lignes_) oublie(ligne, n);
        forme_ = true;
        // Told at once: the column widths are set on the columns the view knows.
        signale();
    }
    void videTextes() {
        for (Cellule& x : cellules_) x.longueur = 0;
        morceaux_.clear();
        stockes_ = 0;
        vivant_ = 0;
        forme_ = true;
        previent();
    }
    void setGras(const QFont& police) {
        gras_ = police;
        gras_.setBold(true);
    }
    const QFont& gras() const { return gras_; }

    // Per column, the width its heading and the texts shown since the grid
    // took its shape need (FlexGrid::titreLisible), and whether the columns
    // are being fitted.
    std::vector<int> besoins;
    bool ajustement = false;

    bool enAttente() const { return forme_ || derniere_ >= 0; }
    // Tells the view what changed since it last heard.
    void signale() {
        if (forme_) {
            forme_ = false;
            premiere_ = INT_MAX;
            derniere_ = -1;
            beginResetModel();
            endResetModel();
        } else if (derniere_ >= 0) {
            const int premiere = premiere_, derniere = std::min(derniere_, lignes() - 1);
            premiere_ = INT_MAX;
            derniere_ = -1;
            if (premiere <= derniere && colonnes_ > 0)
                emit dataChanged(index(premiere, 0), index(derniere, colonnes_ - 1));
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cellule* x = trouve(index.row(), index.column());
        if (!x) return QVariant();
        switch (role) {
            case Qt::DisplayRole: return texte(*x);
            case Qt::TextAlignmentRole: return static_cast<int>(toQt(x->alignement));
            case Qt::ForegroundRole:
                // The value is 0x00BBGGRR: 255 is pure red.
                return x->colore ? QVariant(QColor(x->couleur & 0xff, (x->couleur >> 8) & 0xff,
                                                   (x->couleur >> 16) & 0xff))
                                 : QVariant();
            case Qt::BackgroundRole: return index.row() == 0 ? QVariant(QColor(0xd4, 0xd0, 0xc8)) : QVariant();
            case Qt::FontRole: return index.row() == 0 ? QVariant(gras_) : QVariant();
            default: return QVariant();
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    // The view hears of the changes at the next turn of the event loop, once.
    void previent() {
        if (annonce_) return;
        annonce_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                annonce_ = false;
                signale();
            },
            Qt::QueuedConnection);
    }

    // The cells of a row: places cells of cellules_ from debut, the first
    // nombre of them set.
    struct Ligne {
        int debut = 0;
        int nombre = 0;
        int places = 0;
    };
    // Forgets the cells of a row from column n on.
    void oublie(Ligne& ligne, int n) {
        int garde = 0;
        for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i) {
            const Cellule& x = cellules_[static_cast<std::size_t>(i)];
            if (x.colonne < n) ++garde;
            else vivant_ -= Octets(x);
        }
        ligne.nombre = garde;
        if (n == 0) {
            prises_ -= static_cast<std::size_t>(ligne.places);
            ligne = Ligne();
        }
    }
    // Packs the rows and their texts once most of the store is left over
    // from cells rewritten or forgotten.
    void compacte() {
        std::deque<Cellule> cellules;
        std::vector<std::string> morceaux;
        for (Ligne& ligne : lignes_) {
            const int debut = static_cast<int>(cellules.size());
            for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i) {
                Cellule x = cellules_[static_cast<std::size_t>(i)];
                if (x.longueur > 0) {
                    const char* octets = morceaux_[static_cast<std::size_t>(x.morceau)].data() + x.debut;
                    std::copy_n(octets, Octets(x), Place(morceaux, x, Octets(x)));
                }
                cellules.push_back(x);
            }
            ligne.debut = debut;
            ligne.places = ligne.nombre;
        }
        prises_ = cellules.size();
        stockes_ = vivant_;
        cellules_ = std::move(cellules);
        morceaux_ = std::move(morceaux);
    }
    static std::size_t Octets(const Cellule& x) {
        return static_cast<std::size_t>(x.longueur) * (x.large ? 2 : 1);
    }
    // Room for the n bytes of cell x's text (x.large and x.longueur set) in
    // the last piece, or in a new one when they do not fit; 16-bit texts start
    // on an even byte.
    static char* Place(std::vector<std::string>& morceaux, Cellule& x, std::size_t n) {
        const std::size_t besoin = n + (x.large ? 1 : 0);
        if (morceaux.empty() || morceaux.back().capacity() - morceaux.back().size() < besoin)
            morceaux.emplace_back().reserve(std::max(kMorceau, besoin));
        auto& morceau = morceaux.back();
        if (x.large && morceau.size() % 2 != 0) morceau.push_back('\0');
        x.morceau = static_cast<int>(morceaux.size() - 1);
        x.debut = static_cast<int>(morceau.size());
        morceau.resize(morceau.size() + n);
        return morceau.data() + x.debut;
    }
    // Puts the text of cell x in the pieces, in 8 bits a character when
    // Latin-1 holds it; returns the bytes it takes.
    static std::size_t Range(std::vector<std::string>& morceaux, Cellule& x, const QString& texte) {
        x.longueur = static_cast<int>(texte.size());
        x.utf8 = false;
        if (texte.isEmpty()) return 0;
        x.large = std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.unicode() > 0xff; });
        char* octets = Place(morceaux, x, Octets(x));
        if (x.large)
            std::memcpy(octets, texte.constData(), Octets(x));
        else
            for (QChar c : texte) *octets++ = static_cast<char>(c.unicode());
        return Octets(x);
    }
    // A text in UTF-8 is kept as it stands (read as Latin-1 when it is plain
    // ASCII).
    static std::size_t Range(std::vector<std::string>& morceaux, Cellule& x, Utf8 texte) {
        unsigned char octets = 0;
        for (const char c : texte.octets) octets |= static_cast<unsigned char>(c);
        x.longueur = static_cast<int>(texte.octets.size());
        x.large = false;
        x.utf8 = octets >= 0x80;
        if (texte.octets.empty()) return 0;
        std::memcpy(Place(morceaux, x, texte.octets.size()), texte.octets.data(), texte.octets.size());
        return texte.octets.size();
    }
    static constexpr std::size_t kReste = 4096;
    static constexpr std::size_t kMorceau = 32768;

    std::vector<Ligne> lignes_;
    std::deque<Cellule> cellules_;
    std::size_t prises_ = 0;  // the places the rows hold in cellules_
    std::vector<std::string> morceaux_;
    std::size_t stockes_ = 0;  // the bytes the pieces hold
    std::size_t vivant_ = 0;   // those of them that cells show
    int colonnes_ = 0;
    QFont gras_;
    bool forme_ = false;
    int premiere_ = INT_MAX;
    int derniere_ = -1;
    bool annonce_ = false;
};

namespace {
// Draws a cell as the style's own item delegate does, laying its text out
// once instead of three times: a cell whose text must be shortened, wraps,
// or is selected or current is left to the style's delegate.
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
        QTextOption forme;
        forme.setWrapMode(QTextOption::ManualWrap);
        forme.setTextDirection(opt.direction);
        forme.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout ligne(opt.text, opt.font);
        if (!opt.text.isEmpty()) {
            // Kept once laid out, drawn as it is laid out (else drawing
            // shapes the text again).
            ligne.setCacheEnabled(true);
            ligne.setTextOption(forme);
            ligne.beginLayout();
            QTextLine l = ligne.createLine();
            l.setLineWidth(texte.width());
            l.setPosition(QPointF(0, 0));
            const bool seule = !ligne.createLine().isValid();
            ligne.endLayout();
            if (!seule || l.naturalTextWidth() > texte.width() || l.height() > texte.height()) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup groupe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (groupe == QPalette::Normal && !(opt.state & QStyle::State_Active)) groupe = QPalette::Inactive;
            painter->setPen(opt.palette.color(groupe, QPalette::Text));
            const QRect place = QStyle::alignedRect(Qt::LeftToRight, opt.displayAlignment,
                                                    ligne.boundingRect().size().toSize(), texte);
            ligne.draw(painter, QPointF(texte.x(), place.top()));
        }
        painter->restore();
    }
};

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
            constexpr int piece = 95;
            const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option);
            if (control != CC_ScrollBar || !barre || !painter->paintEngine() ||
                painter->paintEngine()->type() != QPaintEngine::Raster) {
                QProxyStyle::drawComplexControl(control, option, painter, widget);
                return;
            }
            const QRect& r = option->rect;
            QStyleOptionSlider reste = *barre;
            if (barre->orientation == Qt::Vertical && (barre->subControls & SC_ScrollBarGroove) &&
                r.height() > piece && painter->worldTransform().type() <= QTransform::TxTranslate) {
                QStyleOptionSlider sillon = *barre;
                sillon.subControls = SC_ScrollBarGroove;
                const qreal ratio = painter->device()->devicePixelRatio();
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
                reste.subControls &= ~SC_ScrollBarGroove;
            }
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, &reste, painter, widget);
            painter->restore();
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

// The heading: row 0 drawn in the view's horizontal header, which the view
// keeps above its rows, as wide and as scrolled as its columns. Its cells
// are drawn as the view draws its own, grid lines included, and a click on
// one is a click on the cell of row 0. Row 0 itself is hidden in the view.
class FlexGrid::Titres : public QHeaderView {
public:
    explicit Titres(FlexGrid* grille) : QHeaderView(Qt::Horizontal, grille), grille_(grille) {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), grille_->palette().color(QPalette::Base));
        if (grille_->rows() == 0 || count() == 0) return;
        QStyleOptionViewItem opt;
        grille_->initViewItemOption(&opt);
        const QStyleOptionViewItem base = opt;
        const int trait = grille_->showGrid() ? 1 : 0;
        const QColor couleur = QColor::fromRgb(static_cast<QRgb>(grille_->style()->styleHint(
            QStyle::SH_Table_GridLineColor, &base, grille_)));
        const QModelIndex courante = grille_->currentIndex();
        const int premiere = std::max(visualIndexAt(0), 0);
        int derniere = visualIndexAt(viewport()->width() - 1);
        if (derniere < 0) derniere = count() - 1;
        for (int v = premiere; v <= derniere; ++v) {
            const int c = logicalIndex(v);
            if (isSectionHidden(c) || sectionSize(c) <= 0) continue;
            const QRect place(sectionViewportPosition(c), 0, sectionSize(c), viewport()->height());
            const QModelIndex index = grille_->model()->index(0, c);
            opt = base;
            opt.rect = place.adjusted(0, 0, -trait, -trait);
            if (grille_->selectionModel()->isSelected(index)) opt.state |= QStyle::State_Selected;
            if (index == courante && grille_->hasFocus()) opt.state |= QStyle::State_HasFocus;
            grille_->itemDelegate()->paint(&painter, opt, index);
            if (trait) {
                painter.setPen(couleur);
                painter.drawLine(place.right(), place.top(), place.right(), place.bottom());
                painter.drawLine(place.left(), place.bottom(), place.right(), place.bottom());
            }
        }
    }
    // A click on a heading's cell as on a cell of the view: pressed, it is
    // the current one; released on the same cell, it is reported.
    void mousePressEvent(QMouseEvent* event) override {
        presse_ = -1;
        if (event->button() != Qt::LeftButton) return;
        const int c = logicalIndexAt(event->position().toPoint());
        if (c < 0 || grille_->rows() == 0) return;
        if (grille_->focusPolicy() & Qt::ClickFocus) grille_->setFocus(Qt::MouseFocusReason);
        grille_->setCurrentIndex(grille_->model()->index(0, c));
        presse_ = c;
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int c = presse_;
        presse_ = -1;
        if (event->button() != Qt::LeftButton || c < 0 || c != logicalIndexAt(event->position().toPoint()) ||
            grille_->rows() == 0)
            return;
        grille_->cliquee(grille_->model()->index(0, c));
    }

private:
    FlexGrid* grille_;
    int presse_ = -1;
};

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
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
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
        barre->setPalette(QApplication::palette(barre));
        barre->setStyle(StyleGrille());
        barre->setStyleSheet("QScrollBar { }");
    }
    connect(this, &QAbstractItemView::clicked, this, &FlexGrid::cliquee);
    connect(cellules_, &QAbstractItemModel::modelReset, this, &FlexGrid::nouvelleForme);
    // The heading shows the highlight and the texts of row 0 as they change.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, titres_->viewport(),
            qOverload<>(&QWidget::update));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, titres_->viewport(),
            qOverload<>(&QWidget::update));
    connect(cellules_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& haut) {
        if (haut.row() == 0) titres_->viewport()->update();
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
    cellules_->besoins.assign(static_cast<std::size_t>(cols()), 0);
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
    // Whatever the grid does next, its view knows the cells first.
    if (cellules_ && cellules_->enAttente()) cellules_->signale();
    const bool traite = QTableView::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize: titreLisible(-1); break;
        case QEvent::Paint:
            // The grid that has the keyboard focus shows it on its frame, also
            // before any of its cells is picked.
            if (hasFocus() && frameWidth() > 0) {
                QPainter painter(this);
                painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
                painter.drawRect(rect().adjusted(0, 0, -1, -1));
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: update(); break;
        default: break;
    }
    return traite;
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (cellules_ && cellules_->enAttente()) cellules_->signale();
    const bool traite = QTableView::viewportEvent(event);
    // The room of the columns changed (a scroll bar shown or hidden).
    if (event->type() == QEvent::Resize) titreLisible(-1);
    return traite;
}

QRect FlexGrid::visualRect(const QModelIndex& index) const {
    if (cellules_->enAttente()) cellules_->signale();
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
    return QTableView::indexAt(point);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (cellules_->enAttente()) cellules_->signale();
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
        cellules_->besoins.assign(static_cast<std::size_t>(cols()), 0);
        titreLisible(-1);
    }
    QTableView::changeEvent(event);
}

int FlexGrid::rows() const { return cellules_->lignes(); }
int FlexGrid::cols() const { return cellules_->colonnes(); }
void FlexGrid::setRows(int rows) { cellules_->setLignes(std::max(rows, 0)); }
void FlexGrid::setCols(int cols) { cellules_->setColonnes(std::max(cols, 0)); }

template <typename Texte>
void FlexGrid::ecritTexte(int row, int col, const Texte& text, int alignment) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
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
    ecritTexte(row, col, Cellules::Utf8{text}, alignment);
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
    return cell ? cell->alignement : Left;
}

void FlexGrid::setCellForeColor(int row, int col, int rgbValue) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
    auto& cell = cellules_->cellule(row, col);
    cell.couleur = rgbValue;
    cell.colore = true;
    cellules_->ecrite(row);
}

int FlexGrid::cellForeColor(int row, int col) const {
    const auto* cell = cellules_->trouve(row, col);
    return cell && cell->colore ? cell->couleur : 0;
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0) return;
    if (col >= cols()) setCols(col + 1);
    tailles([&] { setColumnWidth(col, std::max(0, twips / 15)); });
    setProperty(QString("colTwips%1").arg(col).toUtf8(), twips);
    titreLisible(-1);
}

void FlexGrid::titreLisible(int) {
    // Every shown column is as wide as it was set, or as its heading and the
    // texts of the rows shown since the grid took its shape need, whichever is
    // wider. When the columns so grown are wider together than the grid shows,
    // the columns with room to spare give it back, down to what their own
    // texts need. A column of no width stays hidden.
    if (!cellules_ || cellules_->ajustement) return;
    const QScopedValueRollback<bool> enCours(cellules_->ajustement, true);
    const int n = cols();
    auto& besoins = cellules_->besoins;
    besoins.resize(static_cast<std::size_t>(n), 0);
    const int marge = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int trait = showGrid() ? 1 : 0;
    // The rows in view, under the heading.
    const QFontMetrics texte(font());
    const int premiere = std::max(rowAt(0), 1);
    int derniere = rowAt(viewport()->height() - 1);
    const int visibles = viewport()->height() / std::max(1, hauteurLigne()) + 1;
    if (derniere < 0 || derniere > premiere + visibles) derniere = std::min(rows() - 1, premiere + visibles);
    std::vector<int> largeurs(static_cast<std::size_t>(n)), voulues(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const QVariant twips = property(QString("colTwips%1").arg(c).toUtf8());
        voulues[k] = twips.isValid() ? std::max(0, twips.toInt() / 15) : columnWidth(c);
        largeurs[k] = columnWidth(c);
        if (columnWidth(c) <= 0 || isColumnHidden(c)) continue;
        if (const auto* titre = cellules_->trouve(0, c); titre && titre->longueur > 0)
            besoins[k] = std::max(besoins[k],
                                   QFontMetrics(cellules_->gras()).horizontalAdvance(cellules_->texte(*titre)) + 8);
        for (int r = premiere; r <= derniere; ++r)
            if (const auto* x = cellules_->trouve(r, c); x && x->longueur > 0)
                besoins[k] = std::max(besoins[k], texte.horizontalAdvance(cellules_->texte(*x)) + 2 * marge + trait);
        largeurs[k] = std::max(voulues[k], besoins[k]);
    }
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
            if (property(QString("colTwips%1").arg(c).toUtf8()).isValid()) aRendre += largeurs[k] - besoins[k];
        }
        const int exces = std::min({total - viewport()->width(), aRendre, croissance});
        if (exces > 0) {
            int rendu = 0;
            for (int c = 0; c < n && rendu < exces; ++c) {
                const auto k = static_cast<std::size_t>(c);
                if (columnWidth(c) <= 0 || isColumnHidden(c) || !property(QString("colTwips%1").arg(c).toUtf8()).isValid())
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

int FlexGrid::colWidth(int col) const {
    const QVariant v = property(QString("colTwips%1").arg(col).toUtf8());
    return v.isValid() ? v.toInt() : columnWidth(col) * 15;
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

namespace {
// Enter (Return or the keypad's) or Space without Shift, Ctrl or Alt: the key
// that picks the current row or cell of a list or a grid. A key held down
// picks once.
enum class Choix { Non, Oui, Repete };
Choix ToucheDeChoix(const QKeyEvent* event) {
    const auto touche = event->key();
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter && touche != Qt::Key_Space) return Choix::Non;
    if (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return Choix::Non;
    return event->isAutoRepeat() ? Choix::Repete : Choix::Oui;
}
}  // namespace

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

namespace {
// Shows a chosen character in place of each typed one.
class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar c) : c_(c) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return c_.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar c_;
};
}  // namespace

namespace {
// Accepts only texts that come back unchanged from Windows-1252.
class ValideCp1252 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return quenza::TientEnCp1252(input.toStdString()) ? Acceptable : Invalid;
    }
};
}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ValideCp1252(this));
    connect(this, &QLineEdit::returnPressed, this, &EntryBox::Enter);
    connect(this, &QLineEdit::textChanged, this, [this] {
        propose_ = !saisie_;
        if (propose_ && hasFocus()) selectAll();
    });
}

void EntryBox::setMaskCharacter(QChar c) {
    auto* style = new MaskStyle(c);
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (majuscules_ && !text.isEmpty() && text.at(0).isPrint() && text != text.toUpper()) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                        static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    if (majuscules_ && !event->commitString().isEmpty()) {
        QInputMethodEvent upper(event->preeditString(), event->attributes());
        upper.setCommitString(event->commitString().toUpper(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&upper);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (propose_ && event->reason() != Qt::MouseFocusReason) selectAll();
}

bool EntryBox::event(QEvent* event) {
    bool parLaPersonne = false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Enter changes no text: what its handler puts in the box is the program's.
            const int touche = static_cast<QKeyEvent*>(event)->key();
            parLaPersonne = touche != Qt::Key_Return && touche != Qt::Key_Enter;
            break;
        }
        case QEvent::MouseButtonPress:
            propose_ = false;  // the person puts the cursor where they want it
            parLaPersonne = true;
            break;
        case QEvent::Hide:
            propose_ = true;  // shown again, the box proposes what it holds
            break;
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            parLaPersonne = true;
            break;
        default: break;
    }
    const QScopedValueRollback<bool> saisie(saisie_, saisie_ || parLaPersonne);
    const bool traite = QLineEdit::event(event);
    // Shown again while it kept the focus (no other control could take it).
    if (event->type() == QEvent::Show && propose_ && hasFocus()) selectAll();
    return traite;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void ListBox::clickItem(int index) {
    if (isHidden() || !isEnabled() || index < 0 || index >= count()) return;
    setCurrentRow(index);
    emit itemClicked(item(index));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const Choix choix = ToucheDeChoix(event);
    if (choix != Choix::Non && currentItem()) {
        event->accept();
        if (choix == Choix::Repete) return;
        QListWidgetItem* choisi = currentItem();
        choisi->setSelected(true);
        emit itemClicked(choisi);
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace ui
