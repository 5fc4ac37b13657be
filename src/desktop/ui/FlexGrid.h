// A grid addressed by row and column, row 0 its heading.
#pragma once

#include <QHash>
#include <QTableView>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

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
    // Room set aside for the cells of up to `rows` rows, which the system
    // backs only as they are written: a grid whose rows are set part by part
    // keeps its cells where they are. The rows are left as they are.
    void reserveRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;
    void setTextMatrix(int row, int col, const QString& text, int alignment = Left);
    // A text in UTF-8, kept as it stands until the view shows it.
    void setTextMatrix(int row, int col, std::string_view text, int alignment = Left);
    void setTextMatrix(int row, int col, const char* text, int alignment = Left) {
        setTextMatrix(row, col, std::string_view(text), alignment);
    }
    // A cell's text in UTF-8 given in two parts, the second one after the
    // first (a field after its indent), and its alignment.
    struct TexteCellule {
        std::string_view debut, suite;
        int alignement = Left;
    };
    // Writes cells 0, 1... of a row, one for each text, as setTextMatrix
    // would write each of them: a row filled at once costs less.
    void setRowTexts(int row, std::span<const TexteCellule> texts);
    void setRowTexts(int row, std::initializer_list<TexteCellule> texts) {
        setRowTexts(row, std::span(texts.begin(), texts.size()));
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

    // Forgets the texts every grid laid out, measured and drew, and the
    // scroll bars it drew (each text is laid out, measured and its glyphs
    // blended once per font, each bar drawn once per look, for every grid and
    // screen after it).
    static void oublieMesures();

    // Where a cell stands and which cell stands at a point, the last fill told first.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void setVisible(bool visible) override;

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;

private:
    class Cellules;
    class Titres;
    // The view heard of a new shape: row 0 goes to the heading, the rows to their top.
    void nouvelleForme();
    // Changes column widths or row heights and lays the view out at once
    // (once later for a grid whose layouts are left for later).
    void tailles(const std::function<void()>& change);
    void titreLisible(int col);
    // The width of a text in the grid's font (gras: the heading's bold one),
    // in fractions of a pixel, each text measured once per font.
    qreal largeur(const QString& texte, bool gras);
    template <typename Texte>
    void ecritTexte(int row, int col, const Texte& text, int alignment);
    void cliquee(const QModelIndex& index);
    Cellules* cellules_ = nullptr;
    Titres* titres_ = nullptr;
    // The widths set by setColWidth, in twips, per column; none where none was set.
    std::vector<std::optional<int>> twips_;
    std::optional<int> largeurFixee(int col) const {
        if (col < 0 || static_cast<std::size_t>(col) >= twips_.size()) return std::nullopt;
        return twips_[static_cast<std::size_t>(col)];
    }
    int row_ = 0;
    int col_ = 0;
    // Whether the view's layouts are left for later (a hidden grid with no
    // rows), and the layout left for later done now.
    bool geometriesDifferees() const;
    void geometriesAJour();
    bool geometriesEnAttente_ = false;
};

}  // namespace ui
