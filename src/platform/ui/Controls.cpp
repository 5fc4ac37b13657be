/*
 * Wraps Qt widgets into the program's toolbar, grid, entry box and list box. Toolbar keeps its
 * buttons in buttons_ with 1-based indices for callers, and ajuste re-fits captions, font size and
 * icon size to the bar after every change of button, caption, visibility, font or size. FlexGrid
 * uses row 0 as a bold heading row, keeps each cell's alignment code and colour value in item
 * data, and keeps each column's width in twips in a dynamic property. EntryBox uppercases typed
 * text, refuses text outside Windows-1252 and selects its whole content after the program, not the
 * person, changed it. Clicks made from code emit the same signals as mouse clicks.
 */
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <QFontMetrics>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QValidator>

#include "core/Conventions.h"

#include "platform/ui/Pictures.h"

namespace ui {

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The stretch stays last in the row: addButton inserts each button just before it, so the
    // buttons sit packed at the left in the order they were added.
    layout->addStretch(1);
    setAutoFillBackground(true);
    setStyleSheet("ui--Toolbar { background: #d4d0c8; border-bottom: 1px solid #808080; }");
}

int Toolbar::addButton(const QString& caption, const QString& picture) {
    auto* b = new QToolButton(this);
    b->setText(caption);
    // The full caption is kept in "legende" because ajuste may replace the shown text with a
    // two-line version; caption() and ajuste always read this property, never text().
    b->setProperty("legende", caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(Pictures::toolbarIcon(picture.isEmpty() ? caption : picture));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    // The index is one past count(), and button() reads index i at buttons_[i-1], so callers
    // number the buttons from 1 and ButtonClick carries that number.
    const int index = count() + 1;
    b->setObjectName(QString("Button%1").arg(index));
    connect(b, &QToolButton::clicked, this, [this, index] { emit ButtonClick(index); });
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    // Inserting at count() - 1 puts the button before the stretch added by the constructor.
    layout->insertWidget(layout->count() - 1, b);
    buttons_.push_back(b);
    ajuste();
    return index;
}

QToolButton* Toolbar::button(int index) const {
    // Any index outside 1..count() gives nullptr, so every setter below silently ignores a bad
    // index.
    return index >= 1 && index <= count() ? buttons_[static_cast<std::size_t>(index - 1)] : nullptr;
}

void Toolbar::setCaption(int index, const QString& caption) {
    if (auto* b = button(index)) {
        b->setProperty("legende", caption);
        b->setText(caption);
        ajuste();
    }
}

QString Toolbar::caption(int index) const {
    return button(index) ? button(index)->property("legende").toString() : QString();
}

void Toolbar::setButtonVisible(int index, bool visible) {
    if (auto* b = button(index)) {
        b->setVisible(visible);
        ajuste();
    }
}

void Toolbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) ajuste();
}

void Toolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajuste();
}

namespace {
// A caption on two lines, cut at the space nearest its middle (as it is when
// it has no space).
QString DeuxLignes(const QString& texte) {
    int coupure = -1;
    for (int i = 0; i < texte.size(); ++i)
        if (texte[i] == ' ' && (coupure < 0 || std::abs(i - texte.size() / 2) < std::abs(coupure - texte.size() / 2)))
            coupure = i;
    // A cut at the first or last character, or no space at all (coupure stays -1), would leave an
    // empty line, so the caption is returned whole. For "Nouveau compte" (14 characters, middle 7)
    // the space at 7 wins and gives "Nouveau" over "compte"; on a tie the earlier space is kept,
    // since only a strictly nearer space replaces it.
    if (coupure <= 0 || coupure >= texte.size() - 1) return texte;
    return texte.left(coupure).trimmed() + '\n' + texte.mid(coupure + 1).trimmed();
}
}  // namespace

void Toolbar::ajuste() {
    auto* rangee = qobject_cast<QBoxLayout*>(layout());
    // ajustement_ stops re-entry: the setFont, setText and setIconSize calls below can raise font
    // and resize events, which call ajuste again.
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
    // Hidden buttons take no share of the width; with none shown there is nothing to fit.
    if (visibles.empty()) return;
    ajustement_ = true;
    const QMargins marges = rangee->contentsMargins();
    const int n = static_cast<int>(visibles.size());
    // Each visible button gets an equal share of the inner width. For a bar 400 wide with margins
    // 2 and 2, spacing 2 and 4 buttons: (400 - 4 - 6) / 4 = 97 pixels.
    const int part = (width() - marges.left() - marges.right() - rangee->spacing() * (n - 1)) / n;
    constexpr int kBords = 8;  // the button's frame and padding around its caption
    QFont police = font();
    // pointSizeF() is not positive for a font sized in pixels, so 8.25 points is used as the
    // starting size.
    const double depart = police.pointSizeF() > 0 ? police.pointSizeF() : 8.25;
    std::vector<QString> textes(visibles.size());
    // Tries the font from its starting size down in half-point steps. A caption that fits on one
    // line stays whole, otherwise it is cut in two; the loop ends at the first size where every
    // caption fits, or at kPlusPetitePolice, whose texts are used even if they overflow.
    for (double taille = depart;; taille -= 0.5) {
        police.setPointSizeF(std::max(taille, kPlusPetitePolice));
        const QFontMetrics fm(police);
        bool tient = true;
        for (std::size_t i = 0; i < visibles.size(); ++i) {
            const QString legende = visibles[i]->property("legende").toString();
            textes[i] = fm.horizontalAdvance(legende) + kBords <= part ? legende : DeuxLignes(legende);
            if (fm.size(0, textes[i]).width() + kBords > part) tient = false;
        }
        if (tient || taille <= kPlusPetitePolice) break;
    }
    // The pictures take the height the captions leave, within 16 to 48 pixels.
    const QFontMetrics fm(police);
    int lignes = 1;
    for (const QString& t : textes) lignes = std::max<int>(lignes, static_cast<int>(t.count('\n')) + 1);
    // For a bar 80 high with margins 2 and 2, two caption lines of 15 pixels and 10 pixels of
    // frame: 80 - 4 - 30 - 10 = 36 pixels.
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
    // A click made from code does nothing when the button or the bar is hidden or disabled, as a
    // mouse click could not reach it.
    if (!b || b->isHidden() || !b->isEnabled() || !isEnabled() || isHidden()) return;
    b->click();
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    // With both headers hidden, row 0 serves as the heading row: setTextMatrix draws it grey and
    // bold.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(hauteurLigne());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setStyleSheet("QTableWidget { gridline-color: #808080; background: white; }");
    // The clicked cell is stored before Click is emitted, so Click's handlers read the new
    // position in row_ and col_.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        row_ = r;
        col_ = c;
        emit Click();
    });
}

int FlexGrid::hauteurLigne() const {
    // 18 pixels at the design font; the rows grow with a scaled font.
    return std::max(18, QFontMetrics(font()).height() + 5);
}

void FlexGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The rows and the headings follow the grid's font.
        verticalHeader()->setDefaultSectionSize(hauteurLigne());
        // Rows that already exist are resized one by one; the default size set just before is not
        // relied on to reach them.
        for (int r = 0; r < rowCount(); ++r) verticalHeader()->resizeSection(r, hauteurLigne());
        QFont gras = font();
        gras.setBold(true);
        for (int c = 0; c < columnCount(); ++c)
            if (auto* cell = item(0, c)) {
                // A heading cell holds its own copy of the font, so it is made bold again from the
                // new font, and titreLisible widens the column if the larger heading no longer
                // fits.
                cell->setFont(gras);
                titreLisible(c);
            }
    }
    QTableWidget::changeEvent(event);
}

// A negative count is taken as zero.
void FlexGrid::setRows(int rows) { setRowCount(std::max(rows, 0)); }
void FlexGrid::setCols(int cols) { setColumnCount(std::max(cols, 0)); }

namespace {
Qt::Alignment toQt(int alignment) {
    switch (alignment) {
        case FlexGrid::Centre: return Qt::AlignCenter;
        case FlexGrid::Right: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

void FlexGrid::setTextMatrix(int row, int col, const QString& text, int alignment) {
    // Writing outside the grid is ignored; setColWidth and setRows must have made room first.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    auto* cell = item(row, col);
    if (!cell) {
        // A new cell is made whole before the grid receives it.
        cell = new QTableWidgetItem(text);
        // The program's alignment code is kept under Qt::UserRole so cellAlignment can give it
        // back; toQt turns it into the Qt flags actually drawn, with any code other than Centre or
        // Right drawn at the left.
        cell->setData(Qt::UserRole, alignment);
        cell->setTextAlignment(toQt(alignment));
        if (row == 0) {
            cell->setBackground(QColor(0xd4, 0xd0, 0xc8));
            QFont f = font();
            f.setBold(true);
            cell->setFont(f);
        }
        setItem(row, col, cell);
        // titreLisible reads item(0, col), so it can only run after setItem has put the heading in
        // the grid.
        if (row == 0) titreLisible(col);
        return;
    }
    cell->setText(text);
    cell->setData(Qt::UserRole, alignment);
    cell->setTextAlignment(toQt(alignment));
    if (row == 0) titreLisible(col);
}

QString FlexGrid::textMatrix(int row, int col) const {
    auto* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setCellAlignment(int row, int col, int alignment) {
    if (auto* cell = item(row, col)) {
        cell->setData(Qt::UserRole, alignment);
        cell->setTextAlignment(toQt(alignment));
    } else {
        // A cell that does not exist yet is created empty with the alignment; outside the grid
        // nothing happens.
        setTextMatrix(row, col, QString(), alignment);
    }
}

int FlexGrid::cellAlignment(int row, int col) const {
    auto* cell = item(row, col);
    return cell ? cell->data(Qt::UserRole).toInt() : Left;
}

void FlexGrid::setCellForeColor(int row, int col, int rgbValue) {
    // A missing cell is created first; outside the grid setTextMatrix does nothing, item stays
    // null and the colour is dropped.
    if (!item(row, col)) setTextMatrix(row, col, QString());
    if (auto* cell = item(row, col)) {
        // The value is 0x00BBGGRR: 255 is pure red.
        cell->setForeground(QColor(rgbValue & 0xff, (rgbValue >> 8) & 0xff, (rgbValue >> 16) & 0xff));
        // The raw value is kept so cellForeColor returns exactly what was given; a cell never
        // coloured reads as 0.
        cell->setData(Qt::UserRole + 1, rgbValue);
    }
}

int FlexGrid::cellForeColor(int row, int col) const {
    auto* cell = item(row, col);
    return cell && cell->data(Qt::UserRole + 1).isValid() ? cell->data(Qt::UserRole + 1).toInt() : 0;
}

void FlexGrid::setColWidth(int col, int twips) {
    // A column past the last one grows the grid to reach it.
    if (col >= columnCount()) setColumnCount(col + 1);
    // 15 twips make a pixel: 450 twips give 30 pixels and 3200 give 213.
    setColumnWidth(col, std::max(0, twips / 15));
    // The twips value itself is kept so colWidth returns it exactly: 3200 twips would otherwise
    // come back as 213 * 15 = 3195.
    setProperty(QString("colTwips%1").arg(col).toUtf8(), twips);
    titreLisible(col);
}

void FlexGrid::titreLisible(int col) {
    // A shown column is never narrower than its heading; a column of no width stays hidden.
    auto* titre = item(0, col);
    // Only widens: nothing happens without a heading or its text, or when the column is at zero
    // width.
    if (!titre || titre->text().isEmpty() || columnWidth(col) <= 0) return;
    // 8 pixels are left around the heading's text.
    const int largeur = QFontMetrics(titre->font()).horizontalAdvance(titre->text()) + 8;
    if (columnWidth(col) < largeur) setColumnWidth(col, largeur);
}

int FlexGrid::colWidth(int col) const {
    const QVariant v = property(QString("colTwips%1").arg(col).toUtf8());
    // A column never set through setColWidth reports its pixel width times 15.
    return v.isValid() ? v.toInt() : columnWidth(col) * 15;
}

void FlexGrid::clearCells() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (auto* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::clickCell(int row, int col) {
    // Rows outside the grid are refused, but the column is not checked.
    if (isHidden() || !isEnabled() || row < 0 || row >= rowCount()) return;
    setCurrentCell(row, col);
    // cellClicked is emitted by hand so a click made from code takes the same path as a mouse
    // click: the constructor's handler stores row_ and col_ and emits Click.
    emit cellClicked(row, col);
}

namespace {
// Shows a chosen character in place of each typed one.
class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar c) : c_(c) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return c_.unicode();
        // With no delay, a typed character never shows before being masked.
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
        // Returning Invalid rejects the keystroke or paste as a whole, so the box never holds such
        // text.
        return quenza::TientEnCp1252(input.toStdString()) ? Acceptable : Invalid;
    }
};
}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ValideCp1252(this));
    connect(this, &QLineEdit::returnPressed, this, &EntryBox::Enter);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // saisie_ is true only while event() passes on an event that comes from the person; any
        // other change, such as the program's setText, makes the box propose its content, and
        // selecting it all lets the next keystroke replace it.
        propose_ = !saisie_;
        if (propose_ && hasFocus()) selectAll();
    });
}

void EntryBox::setMaskCharacter(QChar c) {
    auto* style = new MaskStyle(c);
    // The style is parented to the box so it is deleted with it; setStyle does not take ownership.
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a printable character whose uppercase differs is rewritten; the copied event keeps key,
    // modifiers, auto-repeat and count, so editing keys and shortcuts pass unchanged.
    if (!text.isEmpty() && text.at(0).isPrint() && text != text.toUpper()) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                        static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        QInputMethodEvent upper(event->preeditString(), event->attributes());
        // Only the committed text is uppercased; the pre-edit text and its attributes pass as they
        // came.
        upper.setCommitString(event->commitString().toUpper(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&upper);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A mouse click places the cursor, so only focus by keyboard or from code selects the proposed
    // text.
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
            // Clearing propose_ also stops the focusInEvent that follows the click from selecting
            // everything.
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
    // saisie_ is true only while QLineEdit handles the event, so textChanged sees who made the
    // change; an outer true survives a nested event, and the old value returns on leaving.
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
    // itemClicked is emitted by hand so the constructor's connection emits Click for clicks made
    // from code too.
    emit itemClicked(item(index));
}

}  // namespace ui
