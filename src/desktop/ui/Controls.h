// The controls the screens are built from, with the behaviour the screens expect
// of them: a toolbar of numbered buttons, a grid addressed by row and column, and
// an entry box that turns every typed character into upper case.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

// Toolbar with buttons numbered from 1.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    // Appends button number count()+1 with a caption and a picture name
    // (one of the pictures drawn by Pictures::toolbarIcon).
    int addButton(const QString& caption, const QString& picture = QString());
    int count() const { return static_cast<int>(buttons_.size()); }
    QToolButton* button(int index) const;  // index from 1
    void setCaption(int index, const QString& caption);
    QString caption(int index) const;
    void setButtonVisible(int index, bool visible);
    bool buttonVisible(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool buttonEnabled(int index) const;
    // A click on button index, as the user makes it (nothing when it is hidden or disabled).
    void click(int index);

signals:
    void ButtonClick(int index);

protected:
    bool event(QEvent* event) override;
    // Enter (Return or keypad Enter) presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // The arrows move the focus from button to button within the bar, from
    // the last one back to the first: they never leave it (Tab does).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A row of buttons shares the bar's width: a caption too wide for its
    // share goes on two lines, then the captions' font shrinks (not below
    // kPlusPetitePolice points) until every visible button fits; the pictures
    // take the height the captions leave.
    void ajuste();
    // The captions, the buttons shown, the size or the font changed: they are
    // fitted once, at the bar's next layout.
    void ajusteBientot();
    static constexpr double kPlusPetitePolice = 7.0;
    std::vector<QToolButton*> buttons_;
    bool ajustement_ = false;
    bool ajusteDemande_ = false;
};

// Grid with a header row 0, cells addressed by row and column. The cells are
// kept by the grid where they are set; the view hears of a fill once, at the
// next turn of the event loop (or before the grid handles any event, or when
// asked where a cell stands), and lays out and paints only the rows it shows.
// Row 0 stands above the rows and stays in place while they scroll; a grid
// filled again (its rows set, its cells emptied) shows its first rows and
// columns. The grid taking the keyboard focus picks no cell: Down goes to the
// first row under the heading.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Alignments of the cells: 1 left, 4 centre, 7 right.
    enum Alignment { Left = 1, Centre = 4, Right = 7 };

    explicit FlexGrid(QWidget* parent = nullptr);
    void setRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;
    void setTextMatrix(int row, int col, const QString& text, int alignment = Left);
    // A text in UTF-8, kept as it stands until the view shows it.
    void setTextMatrix(int row, int col, std::string_view text, int alignment = Left);
    void setTextMatrix(int row, int col, const char* text, int alignment = Left) {
        setTextMatrix(row, col, std::string_view(text), alignment);
    }
    QString textMatrix(int row, int col) const;
    void setCellAlignment(int row, int col, int alignment);
    int cellAlignment(int row, int col) const;
    // The colour value of a cell's text (255 is red, as the statement's reserve line uses).
    void setCellForeColor(int row, int col, int rgbValue);
    int cellForeColor(int row, int col) const;
    // Column width in twips (15 twips to the pixel at 100 %).
    void setColWidth(int col, int twips);
    int colWidth(int col) const;
    // Empties every cell (rows and columns stay).
    void clearCells();
    // The row and column of the last click.
    int Row() const { return row_; }
    int Col() const { return col_; }
    // A click on a cell, as the user makes it. Enter or Space on the current
    // cell picks it as a click on it does.
    void clickCell(int row, int col);

    // The height of a row for the grid's font: its line and a margin above and below.
    int hauteurLigne() const;

    // Where a cell stands and which cell stands at a point, the last fill told first.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    class Cellules;
    class Titres;
    // The view heard of a new shape: row 0 goes to the heading, the rows to their top.
    void nouvelleForme();
    // Changes column widths or row heights and lays the view out at once.
    void tailles(const std::function<void()>& change);
    void titreLisible(int col);
    template <typename Texte>
    void ecritTexte(int row, int col, const Texte& text, int alignment);
    void cliquee(const QModelIndex& index);
    Cellules* cellules_ = nullptr;
    Titres* titres_ = nullptr;
    int row_ = 0;
    int col_ = 0;
};

// Entry box: every typed character is turned into upper case before the box
// receives it, unless the box is told to keep the letter case; Enter is reported. A mask character may hide what is typed.
// Typed texts go through files written in Windows-1252: a character that code
// page cannot hold is refused, typed or pasted (a paste holding one is refused
// whole). Texts the program sets are not checked. A text the program put in
// the box (a proposal) or that the box holds when shown again (an earlier
// entry) is selected when the box takes the focus, other than by a click, or
// at once when the program puts it in the box that has the focus: what is
// typed replaces it. A click places the cursor; a text the person is typing
// stays as it is.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);
    void setMaskCharacter(QChar c);
    // false: typed characters keep their letter case (a folder name, where
    // case matters); true, the default: they are turned into upper case.
    void setMajuscules(bool majuscules) { majuscules_ = majuscules; }
    bool majuscules() const { return majuscules_; }

signals:
    void Enter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The person is editing the box (keys, input method, mouse, menu, drop):
    // the text changed is theirs, not the program's.
    bool saisie_ = false;
    // The text was put there by the program, or the box was hidden since,
    // and the person has not touched it since.
    bool propose_ = false;
    bool majuscules_ = true;
};

// List box: a click on item i reports it, as Enter or Space on the current item does.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    int ListIndex() const { return currentRow(); }
    QString List(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }
    void clickItem(int index);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
