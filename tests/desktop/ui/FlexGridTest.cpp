// The grid's cells where their storage can go wrong (a cell set twice, out of
// column order, rows and columns shrunk and grown, a colour on an empty cell),
// and what its view is told of a fill: once, yet in time for any reading, any
// click and any painting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/ui/Aplats.h"
#include "desktop/ui/Controls.h"

namespace {

struct FlexGrid : ::testing::Test {
    ui::FlexGrid g;
    FlexGrid() {
        g.resize(400, 300);
        g.setCols(3);
        g.setRows(4);
        g.show();
        QCoreApplication::processEvents();
    }
    QVariant role(int r, int c, int role) const { return g.model()->index(r, c).data(role); }
};

TEST_F(FlexGrid, ACellSetTwiceKeepsItsLastTextAndAlignment) {
    g.setTextMatrix(1, 2, "UN", ui::FlexGrid::Right);
    g.setTextMatrix(1, 0, "ZERO");  // before it in the row, set after it
    g.setTextMatrix(1, 2, "DEUX", ui::FlexGrid::Centre);
    EXPECT_EQ(g.textMatrix(1, 2), "DEUX");
    EXPECT_EQ(g.cellAlignment(1, 2), ui::FlexGrid::Centre);
    EXPECT_EQ(g.textMatrix(1, 0), "ZERO");
    EXPECT_EQ(g.cellAlignment(1, 0), ui::FlexGrid::Left);
    EXPECT_EQ(g.textMatrix(1, 1), "");
    EXPECT_EQ(role(1, 2, Qt::DisplayRole).toString(), "DEUX");
    EXPECT_EQ(role(1, 2, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignCenter));
    EXPECT_EQ(role(1, 0, Qt::DisplayRole).toString(), "ZERO");
    EXPECT_FALSE(role(1, 1, Qt::DisplayRole).isValid());
}

// A text given in UTF-8 comes back as Qt reads it, kept in 8 or 16 bits a
// character, next to texts kept the other way in the same row.
TEST_F(FlexGrid, TextsInUtf8ComeBackAsQtReadsThem) {
    const std::string textes[] = {
        "",
        "LOYER 12",
        std::string("NUL\0NUL", 7),
        "D\xc3\xa9p\xc3\xb4t \xc3\xbf",  // Latin-1 holds it
        "1 250.00 \xe2\x82\xac",        // the euro sign
        "A\xf0\x9f\x98\x80" "B",        // a character beyond 16 bits
        "a\x80" "b\xc3",                // no UTF-8
    };
    g.setCols(3);
    for (const std::string& texte : textes) {
        SCOPED_TRACE(QByteArray::fromStdString(texte).toHex().toStdString());
        const QString attendu = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
        g.setTextMatrix(1, 0, QString::fromUtf8("\xe2\x82\xac"));
        g.setTextMatrix(1, 1, std::string_view(texte), ui::FlexGrid::Right);
        g.setTextMatrix(1, 2, "X");
        EXPECT_EQ(g.textMatrix(1, 1), attendu);
        EXPECT_EQ(g.cellAlignment(1, 1), ui::FlexGrid::Right);
        EXPECT_EQ(g.textMatrix(1, 0), QString::fromUtf8("\xe2\x82\xac"));
        EXPECT_EQ(g.textMatrix(1, 2), "X");
    }
}

// A text in UTF-8 that starts with blanks comes back whole, however many
// blanks and whatever follows them, through a cell written alone or a row
// written at once over cells already set, and after the store is packed.
TEST_F(FlexGrid, TextsStartingWithBlanksComeBackWhole) {
    const struct {
        std::string debut, suite;
    } textes[] = {
        {"      PAIEMENT 12", ""},
        {" ", ""},
        {"      ", ""},
        {std::string(31, ' '), "X"},
        {std::string(40, ' ') + "X", ""},
        {"  D\xc3\xa9p\xc3\xb4t", ""},
        {"  1 250.00 \xe2\x82\xac", ""},
        {"   ", "  AB "},
        {"  ", "    "},
        {"", "   C"},
    };
    g.setCols(3);
    g.setRows(3);
    const auto lu = [](const std::string& debut, const std::string& suite) {
        const std::string tout = debut + suite;
        return QString::fromUtf8(tout.data(), static_cast<qsizetype>(tout.size()));
    };
    for (const auto& t : textes) {
        SCOPED_TRACE("[" + t.debut + "|" + t.suite + "]");
        const QString attendu = lu(t.debut, t.suite);
        g.setTextMatrix(1, 1, std::string_view(t.debut + t.suite), ui::FlexGrid::Right);
        g.setRowTexts(2, {{"Z", {}, ui::FlexGrid::Left}, {t.debut, t.suite, ui::FlexGrid::Centre}});
        EXPECT_EQ(g.textMatrix(1, 1), attendu);
        EXPECT_EQ(role(1, 1, Qt::DisplayRole).toString(), attendu);
        EXPECT_EQ(g.textMatrix(2, 1), attendu);
        EXPECT_EQ(g.textMatrix(2, 0), "Z");
        EXPECT_EQ(g.cellAlignment(2, 1), ui::FlexGrid::Centre);
    }
    // Each text in a row of its own, then every cell written again until the
    // store is packed: the texts are moved, their blanks with them.
    const auto n = static_cast<int>(std::size(textes));
    g.setRows(n);
    for (int tour = 0; tour < 40; ++tour)
        for (int r = 0; r < n; ++r) {
            const auto& t = textes[r];
            g.setTextMatrix(r, 0, std::string_view("  " + std::to_string(tour)));
            g.setTextMatrix(r, 2, std::string_view(t.debut + t.suite));
        }
    for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.textMatrix(r, 0), "  39");
        EXPECT_EQ(g.textMatrix(r, 2), lu(textes[r].debut, textes[r].suite));
    }
}

TEST_F(FlexGrid, RowsAndColumnsShrunkThenGrownComeBackEmpty) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, QString("%1-%2").arg(r).arg(c), ui::FlexGrid::Right);
    g.setCellForeColor(3, 1, 255);
    g.setRows(2);
    g.setCols(2);
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(1, 1), "1-1");
    EXPECT_EQ(g.textMatrix(3, 1), "");
    g.setRows(5);
    g.setCols(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.textMatrix(1, 1), "1-1");
    EXPECT_EQ(g.cellAlignment(1, 1), ui::FlexGrid::Right);
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}, {4, 2}}) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        EXPECT_EQ(g.textMatrix(r, c), "");
        EXPECT_EQ(g.cellAlignment(r, c), ui::FlexGrid::Left);
        EXPECT_EQ(g.cellForeColor(r, c), 0);
        EXPECT_FALSE(role(r, c, Qt::DisplayRole).isValid());
    }
    EXPECT_EQ(g.verticalHeader()->count(), 5);
    EXPECT_EQ(g.horizontalHeader()->count(), 3);
    // Outside the grid nothing is written.
    g.setTextMatrix(5, 0, "HORS");
    g.setTextMatrix(0, 3, "HORS");
    g.setTextMatrix(-1, 0, "HORS");
    g.setCellForeColor(5, 0, 255);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(5, 0), "");
    EXPECT_EQ(g.cellForeColor(5, 0), 0);
}

TEST_F(FlexGrid, AColourOnAnEmptyCellAndCellsEmptied) {
    g.setCellForeColor(2, 1, 255);
    EXPECT_EQ(g.cellForeColor(2, 1), 255);
    EXPECT_EQ(g.textMatrix(2, 1), "");
    EXPECT_EQ(g.cellAlignment(2, 1), ui::FlexGrid::Left);
    EXPECT_EQ(role(2, 1, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    g.setTextMatrix(2, 1, "ROUGE", ui::FlexGrid::Right);
    EXPECT_EQ(g.cellForeColor(2, 1), 255);
    g.setCellForeColor(2, 1, 0xff0000);  // 0x00BBGGRR: blue
    EXPECT_EQ(role(2, 1, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(role(2, 0, Qt::ForegroundRole).isValid());
    // Emptied cells keep their alignment and colour.
    g.clearCells();
    EXPECT_EQ(g.textMatrix(2, 1), "");
    EXPECT_EQ(g.cellAlignment(2, 1), ui::FlexGrid::Right);
    EXPECT_EQ(g.cellForeColor(2, 1), 0xff0000);
    EXPECT_EQ(g.rows(), 4);
}

// Each cell keeps the colour it was given last, through cells written before
// it in its row, which move it, and the store packed; a cell made anew where
// a coloured one was forgotten (rows or columns shrunk, then grown) has none.
TEST_F(FlexGrid, ColoursStayWithTheirCellsAndGoWithThem) {
    g.setRows(6);
    g.setCols(4);
    const struct {
        int r, c, couleur;
    } couleurs[] = {{1, 2, 255}, {1, 3, 0xff0000}, {2, 2, 0x00ff00}, {3, 0, 0x123456}, {5, 3, 0x7fffffff}};
    for (const auto& x : couleurs) g.setCellForeColor(x.r, x.c, x.couleur);
    // Cells before the coloured ones, in reverse order, many times over.
    for (int tour = 0; tour < 60; ++tour)
        for (int r = 5; r >= 0; --r)
            for (int c = 1; c >= 0; --c) g.setTextMatrix(r, c, QString("%1 %2 T%3").arg(r).arg(c).arg(tour));
    for (const auto& x : couleurs) {
        SCOPED_TRACE(std::to_string(x.r) + "," + std::to_string(x.c));
        EXPECT_EQ(g.cellForeColor(x.r, x.c), x.couleur);
        EXPECT_EQ(role(x.r, x.c, Qt::ForegroundRole).value<QColor>(),
                  QColor(x.couleur & 0xff, (x.couleur >> 8) & 0xff, (x.couleur >> 16) & 0xff));
    }
    EXPECT_EQ(g.cellForeColor(1, 1), 0);
    EXPECT_EQ(g.cellForeColor(2, 3), 0);
    EXPECT_FALSE(role(2, 3, Qt::ForegroundRole).isValid());
    // Forgotten, then made anew.
    g.setRows(3);
    g.setCols(3);
    g.setRows(6);
    g.setCols(4);
    for (const auto& x : couleurs) {
        SCOPED_TRACE(std::to_string(x.r) + "," + std::to_string(x.c));
        g.setTextMatrix(x.r, x.c, "NEUVE");
        const bool garde = x.r < 3 && x.c < 3;
        EXPECT_EQ(g.cellForeColor(x.r, x.c), garde ? x.couleur : 0);
        EXPECT_EQ(role(x.r, x.c, Qt::ForegroundRole).isValid(), garde);
    }
    g.setCellForeColor(5, 3, 255);
    EXPECT_EQ(g.cellForeColor(5, 3), 255);
}

// The cells share one store and their texts large pieces: rewriting them many
// times over, widening the grid under rows already written and filling the
// rows backwards keeps every cell what it was last set to.
TEST_F(FlexGrid, CellsRewrittenManyTimesAndRowsWidenedKeepTheirLastValues) {
    g.setRows(200);
    // Texts of odd and even lengths, in Latin-1 or not (the euro sign).
    auto texte = [](int r, int c, int tour) {
        return QString::fromUtf8((r + c) % 3 == 0 ? "L%1 C%2 T%3 € " : "L%1 C%2 T%3 é ").arg(r).arg(c).arg(tour).repeated(1 + r % 3);
    };
    for (int tour = 0; tour < 20; ++tour)
        for (int r = 199; r >= 0; --r)
            for (int c = 2; c >= 0; --c) g.setTextMatrix(r, c, texte(r, c, tour), c == 1 ? ui::FlexGrid::Right : ui::FlexGrid::Left);
    g.setCellForeColor(7, 1, 255);
    g.setCols(5);
    for (int r = 0; r < 200; r += 3) g.setTextMatrix(r, 4, texte(r, 4, 99), ui::FlexGrid::Centre);
    g.setTextMatrix(10, 1, "", ui::FlexGrid::Right);
    QCoreApplication::processEvents();
    for (int r = 0; r < 200; ++r) {
        SCOPED_TRACE(r);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(g.textMatrix(r, c), r == 10 && c == 1 ? QString() : texte(r, c, 19));
            EXPECT_EQ(g.cellAlignment(r, c), c == 1 ? ui::FlexGrid::Right : ui::FlexGrid::Left);
        }
        EXPECT_EQ(g.textMatrix(r, 3), "");
        EXPECT_EQ(g.textMatrix(r, 4), r % 3 == 0 ? texte(r, 4, 99) : QString());
        EXPECT_EQ(role(r, 4, Qt::DisplayRole).toString(), g.textMatrix(r, 4));
    }
    EXPECT_EQ(g.cellForeColor(7, 1), 255);
    EXPECT_EQ(g.cellAlignment(3, 4), ui::FlexGrid::Centre);
}

// A year's grid: its cells and texts take megabytes, from the system's large
// pages; cells rewritten until the store is packed again, rows shrunk and
// grown, then the grid emptied and filled again small.
TEST_F(FlexGrid, AGridOfAYearKeepsEveryCellThroughItsLargeStores) {
    constexpr int kLignes = 60000;
    g.setCols(4);
    g.setRows(kLignes);
    auto texte = [](int r, int c, int tour) { return "R" + std::to_string(r) + " C" + std::to_string(c) + " T" + std::to_string(tour); };
    for (int r = 0; r < kLignes; ++r)
        for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, std::string_view(texte(r, c, 0)), ui::FlexGrid::Right);
    // Every row of the first half written again twice: most of the texts stored are left over.
    for (int tour = 1; tour <= 2; ++tour)
        for (int r = 0; r < kLignes / 2; ++r)
            for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, QString::fromStdString(texte(r, c, tour)), ui::FlexGrid::Left);
    g.setRows(kLignes - 1000);
    g.setRows(kLignes + 1000);
    QCoreApplication::processEvents();
    for (int r = 0; r < kLignes + 1000; r += 7) {
        SCOPED_TRACE(r);
        for (int c = 0; c < 4; ++c) {
            const bool ecrite = r < kLignes - 1000;
            EXPECT_EQ(g.textMatrix(r, c), ecrite ? QString::fromStdString(texte(r, c, r < kLignes / 2 ? 2 : 0)) : QString());
            if (ecrite) {
                EXPECT_EQ(g.cellAlignment(r, c), r < kLignes / 2 ? ui::FlexGrid::Left : ui::FlexGrid::Right);
            }
        }
    }
    g.setRows(0);
    g.setRows(3);
    g.setTextMatrix(2, 1, "FIN");
    EXPECT_EQ(g.textMatrix(2, 1), "FIN");
    EXPECT_EQ(g.textMatrix(1, 1), QString());
}

// Room set aside for rows leaves the rows as they are, whatever the room;
// rows then set part by part, each part written as it comes, keep every cell,
// within the room set aside or past it, the cells written before it included.
TEST_F(FlexGrid, RowsSetPartByPartInTheRoomSetAsideKeepEveryCell) {
    const struct {
        const char* cas;
        int avant;  // rows written before the room is set aside
        int place;  // the rows the room is set aside for
    } cas[] = {
        {"room for every part, large stores", 2, 40000},
        {"room for the first parts only", 0, 5000},
        {"less room than the rows already there", 3, 1},
        {"no room", 0, 0},
    };
    constexpr int kParties = 6, kParPartie = 5000;
    auto texte = [](int r, int c) { return "L" + std::to_string(r) + (c == 0 ? " PAIEMENT " : " C") + std::to_string(c); };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        g.setRows(0);
        g.setCols(4);
        g.setRows(c.avant);
        for (int r = 0; r < c.avant; ++r) g.setTextMatrix(r, 1, std::string_view(texte(r, 1)));
        g.reserveRows(c.place);
        EXPECT_EQ(g.rows(), c.avant);
        int lignes = c.avant;
        for (int p = 0; p < kParties; ++p) {
            g.setRows(lignes + kParPartie);
            for (int r = lignes; r < lignes + kParPartie; ++r)
                for (int col = 0; col < 4; ++col) g.setTextMatrix(r, col, std::string_view(texte(r, col)), ui::FlexGrid::Right);
            lignes += kParPartie;
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(g.rows(), lignes);
        for (int r = 0; r < lignes; r += r < 10 ? 1 : 37) {
            SCOPED_TRACE(r);
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(g.textMatrix(r, col), r >= c.avant || col == 1 ? QString::fromStdString(texte(r, col)) : QString());
        }
        EXPECT_EQ(g.textMatrix(lignes - 1, 3), QString::fromStdString(texte(lignes - 1, 3)));
    }
}

// A row written at once holds what setTextMatrix writes cell by cell: in a
// new row or over cells already set, texts past the last column left out,
// texts in UTF-8 whose second half alone leaves ASCII, the heading, a store
// given no room for the row's cells, rows outside the grid, no text to write;
// and the view is told of it as of any other write. A column added afterwards
// comes empty.
TEST(FlexGridRows, ARowWrittenAtOnceHoldsWhatItsCellsWrittenOneByOneHold) {
    using T = ui::FlexGrid::TexteCellule;
    const std::string euro = "12,50 \xe2\x82\xac", accent = "D\xc3\xa9p\xc3\xb4t";
    const std::string longue(40, 'L'), longueEuro = longue + euro;
    const struct {
        const char* cas;
        int colonnes, lignes;
        bool colonnesApres;  // columns set after the rows: no room was set aside for their cells
        std::function<void(ui::FlexGrid&)> avant;
        int ligne;
        std::vector<T> textes;
    } cas[] = {
        {"new row", 4, 5, false, nullptr, 2,
         {{"      ", "PAIEMENT 7", ui::FlexGrid::Left}, {"      ", "1007", ui::FlexGrid::Right},
          {"      ", "02/12/2026", ui::FlexGrid::Right}, {{}, euro, ui::FlexGrid::Right}}},
        {"UTF-8 in either text, empty texts, long texts", 4, 5, false, nullptr, 4,
         {{accent, "", ui::FlexGrid::Centre}, {"", "", ui::FlexGrid::Right}, {"  ", accent, ui::FlexGrid::Left},
          {longue, longueEuro, ui::FlexGrid::Right}}},
        {"more texts than columns", 3, 5, false, nullptr, 1,
         {{"a", "b", ui::FlexGrid::Left}, {"c", "", ui::FlexGrid::Right}, {"", "d", ui::FlexGrid::Centre},
          {"HORS", "HORS", ui::FlexGrid::Right}}},
        {"fewer texts than columns, after rows written", 4, 5, false,
         [](ui::FlexGrid& g) {
             g.setTextMatrix(1, 3, "APRES");
             g.setTextMatrix(3, 0, "DESSOUS");
         },
         2, {{"x", "1", ui::FlexGrid::Right}, {"y", "2", ui::FlexGrid::Left}}},
        {"over cells set before", 4, 5, false,
         [](ui::FlexGrid& g) {
             g.setTextMatrix(2, 3, "ANCIEN", ui::FlexGrid::Centre);
             g.setCellForeColor(2, 1, 255);
             g.setTextMatrix(2, 0, "ANCIEN AUSSI");
         },
         2, {{"      ", "NOUVEAU", ui::FlexGrid::Left}, {"      ", accent, ui::FlexGrid::Right}}},
        {"the heading", 4, 3, false, nullptr, 0,
         {{"", "INTITULE TRES LONG POUR SA COLONNE", ui::FlexGrid::Centre}, {"", "NUMERO", ui::FlexGrid::Centre}}},
        {"no room set aside", 4, 3, true, nullptr, 2,
         {{"      ", "A", ui::FlexGrid::Left}, {"      ", "B", ui::FlexGrid::Right}, {"", euro, ui::FlexGrid::Right},
          {"", "D", ui::FlexGrid::Right}}},
        {"no text", 4, 3, false, nullptr, 1, {}},
        {"a grid without columns", 0, 3, false, nullptr, 1, {{"", "HORS", ui::FlexGrid::Left}}},
        {"past the last row", 4, 3, false, nullptr, 3, {{"", "HORS", ui::FlexGrid::Left}}},
        {"before the first row", 4, 3, false, nullptr, -1, {{"", "HORS", ui::FlexGrid::Left}}},
    };
    // Every cell as the grid gives it back, and the columns' widths.
    const auto contenu = [](ui::FlexGrid& g) {
        QCoreApplication::processEvents();
        QStringList out;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                out << g.textMatrix(r, c) << QString::number(g.cellAlignment(r, c))
                    << QString::number(g.cellForeColor(r, c)) << g.model()->index(r, c).data().toString();
        for (int c = 0; c < g.cols(); ++c) out << QString::number(g.columnWidth(c));
        return out;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ui::FlexGrid uneFois, uneParUne;
        for (ui::FlexGrid* g : {&uneFois, &uneParUne}) {
            g->resize(400, 300);
            if (!c.colonnesApres) g->setCols(c.colonnes);
            g->setRows(c.lignes);
            if (c.colonnesApres) g->setCols(c.colonnes);
            for (int col = 0; col < c.colonnes; ++col) g->setColWidth(col, 600);
            g->show();
            if (c.avant) c.avant(*g);
        }
        QSignalSpy changes(uneFois.model(), &QAbstractItemModel::dataChanged);
        QCoreApplication::processEvents();
        changes.clear();
        uneFois.setRowTexts(c.ligne, c.textes);
        int col = 0;
        for (const T& t : c.textes)
            uneParUne.setTextMatrix(c.ligne, col++, std::string(t.debut) + std::string(t.suite), t.alignement);
        EXPECT_EQ(contenu(uneFois), contenu(uneParUne));
        // Nothing is told of a row where nothing was written.
        const bool dedans = c.ligne >= 0 && c.ligne < c.lignes && c.colonnes > 0 && !c.textes.empty();
        EXPECT_EQ(changes.size(), dedans ? 1 : 0);
        if (dedans) {
            EXPECT_EQ(uneFois.textMatrix(c.ligne, 0),
                      QString::fromUtf8(std::string(c.textes[0].debut) + std::string(c.textes[0].suite)));
        }
        // And the cells written after it, in and after its row, and a column
        // added, which comes empty.
        for (ui::FlexGrid* g : {&uneFois, &uneParUne}) {
            g->setTextMatrix(1, 1, accent, ui::FlexGrid::Centre);
            g->setTextMatrix(std::max(c.ligne, 0), 2, "ENSUITE");
            g->setCols(c.colonnes + 1);
        }
        EXPECT_EQ(contenu(uneFois), contenu(uneParUne));
    }
}

// A text in UTF-8 is told from plain ASCII as it is copied into the grid:
// whatever its length (a few bytes, one to two words, more), wherever a
// character beyond ASCII stands in it (its first bytes, its last, bytes that
// only the last word copied reaches) and whichever of a row's two parts holds
// it, it reads back as its UTF-8, through a row written at once and a cell
// written alone.
TEST(FlexGridRows, ATextInUtf8ReadsBackWhateverItsLengthAndWhereItLeavesAscii) {
    const std::string e = "\xc3\xa9";  // é, two bytes
    std::vector<std::string> textes;
    for (const std::size_t longueur : {2u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 15u, 16u, 17u, 23u, 24u, 25u, 40u}) {
        for (std::size_t place = 0; place + 2 <= longueur; place += std::max<std::size_t>(1, longueur / 5)) {
            std::string t(longueur, 'a');
            t.replace(place, 2, e);
            textes.push_back(t);
        }
        std::string fin(longueur, 'z');
        fin.replace(longueur - 2, 2, e);
        textes.push_back(fin);
    }
    ui::FlexGrid g;
    g.setCols(2);
    g.setRows(static_cast<int>(3 * textes.size()));
    int ligne = 0;
    for (const std::string& t : textes) {
        const std::string_view v = t;
        for (const std::size_t coupe : {std::size_t{0}, t.size() / 2, t.size()}) {
            SCOPED_TRACE(t + " cut at " + std::to_string(coupe));
            g.setRowTexts(ligne, {{v.substr(0, coupe), v.substr(coupe), ui::FlexGrid::Left}});
            g.setTextMatrix(ligne, 1, v.substr(coupe), ui::FlexGrid::Left);
            EXPECT_EQ(g.textMatrix(ligne, 0), QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
            EXPECT_EQ(g.textMatrix(ligne, 1), QString::fromUtf8(t.data() + coupe, static_cast<qsizetype>(t.size() - coupe)));
            ++ligne;
        }
    }
}

// A column set too narrow for its heading or for a text of a row in view
// grows to fit it; the grid, whose columns fitted it as set, takes the room
// back from the columns that have some to spare: no scroll bar hides a column.
TEST_F(FlexGrid, AColumnGrowsForItsTextAndTheGridStillShowsEveryColumn) {
    const struct {
        int row;
        const char* texte;
    } cas[] = {{0, "REMAINING MONTHS OF IT"}, {1, "01/25/2026 01/25/2026"}};
    for (const auto& [row, texte] : cas) {
        SCOPED_TRACE(texte);
        const int place = g.viewport()->width();
        const int larges[] = {place / 2, place / 4, place - place / 2 - place / 4};
        for (int c = 0; c < 3; ++c) g.setColWidth(c, 15 * larges[c]);
        g.setTextMatrix(0, 0, "TITRE");
        g.setTextMatrix(1, 0, "UNE LIGNE");
        g.setTextMatrix(row, 2, texte);
        QCoreApplication::processEvents();
        QFont police = g.font();
        police.setBold(row == 0);
        EXPECT_GT(QFontMetrics(police).horizontalAdvance(texte), larges[2]) << "the text fits as set";
        EXPECT_GE(g.columnWidth(2), QFontMetrics(police).horizontalAdvance(texte) + 2);
        EXPECT_LE(g.columnWidth(0) + g.columnWidth(1) + g.columnWidth(2), g.viewport()->width());
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
        EXPECT_GE(g.columnWidth(0), QFontMetrics(g.font()).horizontalAdvance("UNE LIGNE"));
        g.clearCells();
        g.setRows(4);
    }
}

TEST_F(FlexGrid, TheHeadingRowIsBoldOnGreyAndItsColumnsFitIt) {
    g.setColWidth(1, 150);  // 10 pixels
    g.setTextMatrix(0, 1, "UN TITRE BIEN LONG", ui::FlexGrid::Centre);
    g.setTextMatrix(1, 1, "CELLULE");
    EXPECT_TRUE(role(0, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(role(0, 1, Qt::BackgroundRole).value<QColor>(), QColor(0xd4, 0xd0, 0xc8));
    EXPECT_FALSE(role(1, 1, Qt::FontRole).isValid());
    EXPECT_FALSE(role(1, 1, Qt::BackgroundRole).isValid());
    QFont gras = g.font();
    gras.setBold(true);
    EXPECT_GE(g.columnWidth(1), QFontMetrics(gras).horizontalAdvance("UN TITRE BIEN LONG"));
    EXPECT_EQ(g.colWidth(1), 150);
    // A bigger font: every row as high as a line of it, the heading still readable.
    QFont grand = g.font();
    grand.setPointSizeF(grand.pointSizeF() * 2);
    g.setFont(grand);
    grand.setBold(true);
    EXPECT_GE(g.columnWidth(1), QFontMetrics(grand).horizontalAdvance("UN TITRE BIEN LONG"));
    for (int r = 1; r < g.rows(); ++r) EXPECT_EQ(g.rowHeight(r), g.hauteurLigne()) << r;
    EXPECT_EQ(g.visualRect(g.model()->index(0, 1)).height() + (g.showGrid() ? 1 : 0), g.hauteurLigne());
    EXPECT_GE(g.hauteurLigne(), QFontMetrics(grand).height());
}

// The texts are measured once for each font: in a bigger font the column
// fits the text of a row measured before in the smaller one.
TEST_F(FlexGrid, ARowsTextIsMeasuredAgainInANewFont) {
    const QString texte = "UNE LIGNE BIEN LONGUE";
    g.setColWidth(0, 150);
    g.setTextMatrix(1, 0, texte);
    g.setTextMatrix(2, 0, texte);
    QCoreApplication::processEvents();
    EXPECT_GE(g.columnWidth(0), QFontMetrics(g.font()).horizontalAdvance(texte));
    QFont grand = g.font();
    grand.setPointSizeF(grand.pointSizeF() * 2);
    g.setFont(grand);
    QCoreApplication::processEvents();
    EXPECT_GE(g.columnWidth(0), QFontMetrics(grand).horizontalAdvance(texte));
}

// Each text is laid out once and drawn as laid out, in every grid after it:
// a grid draws the same pixels whether its texts were laid out before, by a
// grid of other column widths or another font, or never. The texts stand
// left, centred and right, in the heading and in the rows.
TEST(FlexGridTexts, DrawTheSameWhetherLaidOutBeforeOrNot) {
    const auto image = [](int largeur, qreal taille) {
        ui::FlexGrid g;
        QFont police = g.font();
        police.setPointSizeF(taille);
        g.setFont(police);
        g.resize(500, 200);
        g.setCols(3);
        g.setRows(3);
        for (int c = 0; c < 3; ++c) g.setColWidth(c, largeur * 15);
        const int alignements[] = {ui::FlexGrid::Left, ui::FlexGrid::Centre, ui::FlexGrid::Right};
        for (int c = 0; c < 3; ++c) {
            g.setTextMatrix(0, c, "TITRE", alignements[c]);
            g.setTextMatrix(1, c, "12,50 €", alignements[c]);
            g.setTextMatrix(2, c, "PAIEMENT 7", alignements[c]);
        }
        g.show();
        QCoreApplication::processEvents();
        return g.grab().toImage();
    };
    const qreal taille = ui::FlexGrid().font().pointSizeF();
    const struct {
        int largeur;
        qreal taille;
    } grilles[] = {{150, taille}, {110, taille}, {150, taille * 1.5}};
    std::vector<QImage> neuves;
    for (const auto& g : grilles) {
        ui::FlexGrid::oublieMesures();
        neuves.push_back(image(g.largeur, g.taille));
    }
    // The same grids, each after the others laid their texts out.
    ui::FlexGrid::oublieMesures();
    for (int tour = 0; tour < 2; ++tour)
        for (std::size_t i = 0; i < std::size(grilles); ++i)
            EXPECT_EQ(image(grilles[i].largeur, grilles[i].taille), neuves[i]) << "grid " << i << ", round " << tour;
    EXPECT_NE(neuves[0], neuves[1]);
    EXPECT_NE(neuves[0], neuves[2]);
}

// A text met for the first time is shaped by its column's fitting and drawn
// from that shaping: the column is as wide as the font's own measure of the
// text asks, and the cell draws the pixels it draws when it shapes the text
// itself. Texts of every kind: indented, with blanks and a currency sign,
// accented, ending in a blank, with a tab, on two lines, right to left; in each alignment,
// in the heading's bold and the rows' font, the plain, a bold and a larger one.
TEST(FlexGridTexts, ShapedWhenMeasuredTheSameAsWhenDrawn) {
    const QString textes[] = {QStringLiteral("      01/01/2026"),
                              QStringLiteral("      PAIEMENT 1234"),
                              QStringLiteral("1\u202f234,25 \u20ac"),
                              QStringLiteral("12\u00a0345.50"),
                              QStringLiteral("Caf\u00e9 \u00e0 No\u00ebl fjord"),
                              QStringLiteral("FIN   "),
                              QStringLiteral("A\tB"),
                              QStringLiteral("DEUX\u2028LIGNES"),
                              QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12")};
    const int n = static_cast<int>(std::size(textes));
    const int alignements[] = {ui::FlexGrid::Left, ui::FlexGrid::Centre, ui::FlexGrid::Right};
    // A grid shown with every text in a narrow column: its pixels and its columns' widths.
    struct Vue {
        QImage image;
        std::vector<int> largeurs;
    };
    const auto grille = [&](const QFont& police, bool faconnesGardes) {
        ui::FlexGrid::oublieMesures();
        ui::FlexGrid g;
        g.setFont(police);
        g.resize(1900, 200);
        g.setCols(n);
        g.setRows(4);
        for (int c = 0; c < n; ++c) {
            g.setColWidth(c, 15 * 10);
            // Row 0 the heading, in bold.
            for (int r = 0; r < 4; ++r) g.setTextMatrix(r, c, textes[c], alignements[(r + c) % 3]);
        }
        g.show();
        // Measured, not yet drawn: the texts drawn are shaped again, or not.
        if (!faconnesGardes) ui::FlexGrid::oublieMesures();
        QCoreApplication::processEvents();
        Vue vue{g.grab().toImage(), {}};
        for (int c = 0; c < n; ++c) vue.largeurs.push_back(g.columnWidth(c));
        return vue;
    };
    const auto gras = [](QFont police) {
        police.setBold(true);
        return police;
    };
    const QFont plain = ui::FlexGrid().font(), grasse = gras(plain);
    QFont grande = plain;
    grande.setPointSizeF(plain.pointSizeF() * 1.37);
    const ui::FlexGrid mesure;
    const int marge = mesure.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &mesure) + 1;
    const int trait = mesure.showGrid() ? 1 : 0;
    for (const QFont& police : {plain, grasse, grande}) {
        SCOPED_TRACE(police.toString().toStdString());
        const Vue faconnes = grille(police, true);
        const Vue seuls = grille(police, false);
        EXPECT_EQ(faconnes.image, seuls.image);
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            const qreal avance = QFontMetricsF(police).horizontalAdvance(textes[c]);
            const qreal titre = QFontMetricsF(gras(police)).horizontalAdvance(textes[c]);
            EXPECT_EQ(faconnes.largeurs[k],
                      std::max(static_cast<int>(std::ceil(avance)) + 2 * marge + trait, qRound(titre) + 8))
                << textes[c].toStdString();
            EXPECT_EQ(seuls.largeurs[k], faconnes.largeurs[k]) << textes[c].toStdString();
        }
    }
}

// A cell's text drawn again from the pixels it made before looks as the
// style's own delegate draws it: over each colour the grid is filled with, in
// each colour of text, the same text shown in two colours side by side.
TEST(FlexGridTexts, CopiedLookAsTheStylesDelegateDrawsThem) {
    const auto image = [](const QColor& fond, bool delegueDuStyle) {
        ui::FlexGrid g;
        std::unique_ptr<QStyledItemDelegate> delegue;
        if (delegueDuStyle) {
            delegue = std::make_unique<QStyledItemDelegate>();
            g.setItemDelegate(delegue.get());
        }
        QPalette couleurs = g.palette();
        couleurs.setColor(QPalette::Base, fond);
        g.setPalette(couleurs);
        g.resize(500, 200);
        g.setCols(3);
        g.setRows(4);
        for (int c = 0; c < 3; ++c) g.setColWidth(c, 150 * 15);
        const int alignements[] = {ui::FlexGrid::Left, ui::FlexGrid::Centre, ui::FlexGrid::Right};
        for (int c = 0; c < 3; ++c) {
            g.setTextMatrix(0, c, "TITRE", alignements[c]);
            g.setTextMatrix(1, c, "12,50 €", alignements[c]);
            g.setTextMatrix(2, c, "12,50 €", alignements[c]);
            g.setCellForeColor(2, c, 255);
            g.setTextMatrix(3, c, "PAIEMENT 7", alignements[c]);
        }
        g.show();
        QCoreApplication::processEvents();
        // Painted a second time, from the copies the first painting made.
        return std::pair(g.grab().toImage(), g.grab().toImage());
    };
    ui::FlexGrid::oublieMesures();
    for (const QColor fond : {QColor(Qt::white), QColor(0xff, 0xff, 0xc0), QColor(Qt::white)}) {
        const QImage attendue = image(fond, true).first;
        const auto [premiere, seconde] = image(fond, false);
        EXPECT_EQ(premiere, attendue) << fond.name().toStdString();
        EXPECT_EQ(seconde, attendue) << fond.name().toStdString();
    }
}

// The headings' texts stand on a grey of their own that the style paints:
// they look as the style's own delegate draws them, at the first painting and
// from the pixels it made at the next, whether the style fills the grey
// plainly or marks it (here a line across its middle).
TEST(FlexGridTexts, HeadingsLookAsTheStylesDelegateDrawsThemOnTheStylesGrey) {
    class Marque : public QProxyStyle {
    public:
        bool marque = false;
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const override {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            if (marque && element == PE_PanelItemViewItem)
                painter->fillRect(QRect(option->rect.left(), option->rect.center().y(), option->rect.width(), 1),
                                  Qt::red);
        }
    };
    for (const bool marque : {false, true}) {
        SCOPED_TRACE(marque ? "marked" : "plain");
        const auto image = [marque](bool delegueDuStyle) {
            Marque style;
            style.marque = marque;
            ui::FlexGrid g;
            g.setStyle(&style);
            QStyledItemDelegate delegue;
            if (delegueDuStyle) g.setItemDelegate(&delegue);
            g.resize(500, 200);
            g.setCols(3);
            g.setRows(2);
            for (int c = 0; c < 3; ++c) g.setColWidth(c, 150 * 15);
            const int alignements[] = {ui::FlexGrid::Left, ui::FlexGrid::Centre, ui::FlexGrid::Right};
            for (int c = 0; c < 3; ++c) g.setTextMatrix(0, c, "TITRE", alignements[c]);
            ui::FlexGrid::oublieMesures();
            g.show();
            QCoreApplication::processEvents();
            return std::pair(g.grab().toImage(), g.grab().toImage());
        };
        const QImage attendue = image(true).first;
        const auto [premiere, seconde] = image(false);
        EXPECT_EQ(premiere, attendue);
        EXPECT_EQ(seconde, attendue);
    }
}

// A text met for the first time where its pixels are not wholly its own
// leaves no such pixels to be shown again: a painting cut through its
// glyphs, or over another colour than the grid's, is followed by a whole
// painting that looks as the style's own delegate draws it.
TEST(FlexGridTexts, FirstDrawnInPartOrOverAnotherColourThenWhole) {
    // Paints something of another colour over the whole viewport before the cells.
    struct Dessous : QObject {
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                QPainter p(static_cast<QWidget*>(o));
                p.fillRect(static_cast<QWidget*>(o)->rect(), QColor(0xff, 0xe0, 0xe0));
            }
            return false;
        }
    };
    const struct {
        const char* cas;
        bool moitie;   // only the region through the middle of the texts painted first
        bool dessous;  // another colour under the texts when first painted
    } cas[] = {{"cut", true, false}, {"over another colour", false, true}};
    for (const auto& [nom, moitie, dessous] : cas) {
        SCOPED_TRACE(nom);
        const auto image = [](bool delegueDuStyle, const std::function<void(ui::FlexGrid&)>& avant) {
            ui::FlexGrid g;
            QStyledItemDelegate delegue;
            if (delegueDuStyle) g.setItemDelegate(&delegue);
            g.resize(500, 200);
            g.setCols(3);
            g.setRows(3);
            for (int c = 0; c < 3; ++c) g.setColWidth(c, 150 * 15);
            const int alignements[] = {ui::FlexGrid::Left, ui::FlexGrid::Centre, ui::FlexGrid::Right};
            for (int c = 0; c < 3; ++c) {
                g.setTextMatrix(1, c, "12,50 €", alignements[c]);
                g.setTextMatrix(2, c, "PAIEMENT 7", alignements[c]);
            }
            g.show();
            QCoreApplication::processEvents();
            avant(g);
            QImage image(g.size(), QImage::Format_RGB32);
            g.render(&image);
            return image;
        };
        const QImage attendue = image(true, [](ui::FlexGrid&) {});
        const QImage vue = image(false, [&, moitie = moitie, dessous = dessous](ui::FlexGrid& g) {
            // Shown, the grid drew its texts already: they are met anew here.
            ui::FlexGrid::oublieMesures();
            QImage premiere(g.size(), QImage::Format_RGB32);
            // Outside the region, the grid's own colour.
            premiere.fill(g.viewport()->palette().color(g.viewport()->backgroundRole()));
            Dessous filtre;
            if (dessous) g.viewport()->installEventFilter(&filtre);
            QRegion region;
            if (moitie)
                // A band through the middle of rows 1 and 2, leaving the top and bottom of their glyphs out.
                for (int r = 1; r <= 2; ++r) {
                    const QRect ligne = g.visualRect(g.model()->index(r, 0)).translated(g.viewport()->pos());
                    region += QRect(0, ligne.center().y() - 1, g.width(), 3);
                }
            // The region painted where it stands in the grid.
            g.render(&premiere, region.boundingRect().topLeft(), region);
            g.viewport()->removeEventFilter(&filtre);
        });
        EXPECT_EQ(vue, attendue);
    }
}

// The heading's size follows the grid's font: after a change, it is the
// size of a heading made in that font.
TEST_F(FlexGrid, TheHeadingsSizeFollowsTheFont) {
    g.setTextMatrix(0, 0, "TITRE", ui::FlexGrid::Centre);
    QCoreApplication::processEvents();
    const QSize avant = g.horizontalHeader()->sizeHint();
    QFont grand = g.font();
    grand.setPointSizeF(grand.pointSizeF() * 3);
    g.setFont(grand);
    QCoreApplication::processEvents();
    ui::FlexGrid autre;
    autre.setFont(grand);
    autre.setCols(3);
    autre.setRows(4);
    autre.setTextMatrix(0, 0, "TITRE", ui::FlexGrid::Centre);
    EXPECT_GT(g.horizontalHeader()->sizeHint().height(), avant.height());
    EXPECT_EQ(g.horizontalHeader()->sizeHint().height(), autre.horizontalHeader()->sizeHint().height());
}

// A fill of a thousand rows: the view hears of it once, and cells written
// before any turn of the event loop are there for a click and for painting.
TEST_F(FlexGrid, AFillIsToldOnceAndShownWhenPainted) {
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(g.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(g.model(), &QAbstractItemModel::rowsInserted);
    g.setRows(1);
    for (int r = 1; r <= 1000; ++r) {
        g.setRows(r + 1);
        g.setTextMatrix(r, 0, QString::number(r));
        g.setTextMatrix(r, 2, "ROUGE", ui::FlexGrid::Right);
        g.setCellForeColor(r, 2, 255);
        EXPECT_EQ(g.textMatrix(r, 0), QString::number(r));
    }
    // A click on a row just written, before the event loop turned.
    QSignalSpy clics(&g, &ui::FlexGrid::Click);
    const QRect cellule = g.visualRect(g.model()->index(3, 0));
    EXPECT_TRUE(cellule.isValid());
    EXPECT_EQ(g.indexAt(cellule.center()), g.model()->index(3, 0));
    g.clickCell(3, 2);
    EXPECT_EQ(clics.size(), 1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    g.setTextMatrix(1000, 1, "FIN");
    g.scrollTo(g.model()->index(1000, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1000, 1)).center());
    EXPECT_EQ(clics.size(), 2);
    EXPECT_EQ(g.Row(), 1000);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.selectionModel()->selectedIndexes(), QModelIndexList{g.model()->index(1000, 1)});
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(changes.size(), 1);  // "FIN", written into a row the view knew
    EXPECT_EQ(inserts.size(), 0);
    EXPECT_EQ(g.verticalHeader()->count(), 1001);

    // Texts written into rows the view knows: one change, a painting shows them.
    for (int r = 1; r <= 1000; ++r) g.setTextMatrix(r, 1, "M", ui::FlexGrid::Centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(changes.size(), 2);
    g.scrollToTop();
    g.setTextMatrix(2, 2, "XXXXXXXXXXXX", ui::FlexGrid::Left);
    const QImage image = g.viewport()->grab().toImage();
    const QRect rouge = g.visualRect(g.model()->index(2, 2));
    int rouges = 0;
    for (int y = rouge.top(); y <= rouge.bottom(); ++y)
        for (int x = rouge.left(); x <= rouge.right(); ++x) {
            const QColor p = image.pixelColor(x * image.width() / g.viewport()->width(),
                                              y * image.height() / g.viewport()->height());
            if (p.red() > 150 && p.green() < 100 && p.blue() < 100) ++rouges;
        }
    EXPECT_GT(rouges, 20);
}

// A grid hidden while a screen fills it, the event loop turning meanwhile
// (a screen's pauses), and shown at the end: its view takes the new shape once,
// as it is shown, and shows every row written.
TEST_F(FlexGrid, AGridFilledWhileHiddenIsToldOnceAsItIsShown) {
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);
    g.hide();
    g.setRows(0);
    QCoreApplication::processEvents();
    g.setRows(2);
    g.setTextMatrix(0, 0, "TITRE", ui::FlexGrid::Centre);
    QCoreApplication::processEvents();
    g.setRows(500);
    for (int r = 1; r < 500; ++r) g.setTextMatrix(r, 1, QString::number(r));
    g.setFont(QFont(g.font().family(), 11));
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.size(), 0);
    g.show();
    EXPECT_EQ(resets.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(g.verticalHeader()->count(), 500);
    EXPECT_EQ(g.textMatrix(499, 1), "499");
    // Told in time for a reading of where a cell stands.
    EXPECT_TRUE(g.visualRect(g.model()->index(3, 1)).isValid());
    EXPECT_EQ(g.indexAt(g.visualRect(g.model()->index(3, 1)).center()), g.model()->index(3, 1));
}

// The keys that pick the current cell as a click picks it: Enter, the
// keypad's Enter, Space; not with Shift, Ctrl or Alt, and once while held.
TEST_F(FlexGrid, EnterOrSpacePicksTheCurrentCellOnce) {
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        bool repete;
        int choix;
    };
    const Cas cas[] = {{Qt::Key_Return, Qt::NoModifier, false, 1},   {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                       {Qt::Key_Space, Qt::NoModifier, false, 1},    {Qt::Key_Return, Qt::NoModifier, true, 0},
                       {Qt::Key_Return, Qt::ShiftModifier, false, 0}, {Qt::Key_Space, Qt::ControlModifier, false, 0},
                       {Qt::Key_Return, Qt::AltModifier, false, 0},  {Qt::Key_A, Qt::NoModifier, false, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(QKeySequence(c.touche | c.modificateurs).toString().toStdString() + (c.repete ? " held" : ""));
        g.setCurrentIndex(g.model()->index(2, 1));
        g.clearSelection();
        QSignalSpy clics(&g, &ui::FlexGrid::Click);
        QKeyEvent appui(QEvent::KeyPress, c.touche, c.modificateurs, QString(), c.repete);
        QCoreApplication::sendEvent(&g, &appui);
        EXPECT_EQ(clics.size(), c.choix);
        if (c.choix) {
            EXPECT_TRUE(appui.isAccepted());
            EXPECT_EQ(g.Row(), 2);
            EXPECT_EQ(g.Col(), 1);
            EXPECT_EQ(g.selectionModel()->selectedIndexes(), QModelIndexList{g.model()->index(2, 1)});
        }
    }
    // With no current cell, Enter is left to the window.
    g.setCurrentIndex(QModelIndex());
    QSignalSpy clics(&g, &ui::FlexGrid::Click);
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&g, &entree);
    EXPECT_EQ(clics.size(), 0);
    EXPECT_FALSE(entree.isAccepted());
}

// A list picks its current item with the same keys.
TEST(ListBox, EnterOrSpacePicksTheCurrentItemOnce) {
    ui::ListBox l;
    l.addItems({"ASSURANCES", "BANQUE", "ENERGIE"});
    l.show();
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        bool repete;
        int choix;
    };
    const Cas cas[] = {{Qt::Key_Return, Qt::NoModifier, false, 1},    {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                       {Qt::Key_Space, Qt::NoModifier, false, 1},     {Qt::Key_Space, Qt::NoModifier, true, 0},
                       {Qt::Key_Return, Qt::ControlModifier, false, 0}, {Qt::Key_Down, Qt::NoModifier, false, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(QKeySequence(c.touche | c.modificateurs).toString().toStdString() + (c.repete ? " held" : ""));
        l.setCurrentRow(1, QItemSelectionModel::NoUpdate);
        l.clearSelection();
        QSignalSpy clics(&l, &ui::ListBox::Click);
        QKeyEvent appui(QEvent::KeyPress, c.touche, c.modificateurs, QString(), c.repete);
        QCoreApplication::sendEvent(&l, &appui);
        EXPECT_EQ(clics.size(), c.choix);
        if (c.choix) {
            EXPECT_EQ(l.ListIndex(), 1);
            EXPECT_TRUE(l.item(1)->isSelected());
        }
    }
}

// A grid of many rows: row 0 stays above the rows while they scroll, drawn
// as the heading it is, and a click on it is a click on row 0.
TEST_F(FlexGrid, TheHeadingStaysInPlaceWhileTheRowsScroll) {
    g.setRows(2001);
    for (int c = 0; c < 3; ++c) g.setTextMatrix(0, c, QString("TITRE %1").arg(c), ui::FlexGrid::Centre);
    for (int r = 1; r <= 2000; ++r) g.setTextMatrix(r, 1, QString::number(r));
    QCoreApplication::processEvents();
    QScrollBar* barre = g.verticalScrollBar();
    for (int position : {0, barre->maximum() / 2, barre->maximum()}) {
        SCOPED_TRACE(position);
        barre->setValue(position);
        QCoreApplication::processEvents();
        // The heading's cells stand just above the rows, in the grid.
        const QRect titre = g.visualRect(g.model()->index(0, 1));
        ASSERT_FALSE(titre.isEmpty());
        EXPECT_EQ(titre.bottom() + 1 + (g.showGrid() ? 1 : 0), 0);
        const QPoint centre = g.viewport()->mapTo(&g, titre.center());
        ASSERT_TRUE(g.rect().contains(centre));
        // What is drawn there is the heading: grey, not a row's white.
        const QImage image = g.grab().toImage();
        const double ratio = image.width() / static_cast<double>(g.width());
        const QRect autre = g.visualRect(g.model()->index(0, 2));  // a heading cell not clicked
        const QPoint pres = g.viewport()->mapTo(&g, QPoint(autre.left() + 2, autre.center().y()));
        EXPECT_EQ(image.pixelColor(static_cast<int>(pres.x() * ratio), static_cast<int>(pres.y() * ratio)),
                  QColor(0xd4, 0xd0, 0xc8));
        // The first row shown starts right under it.
        const int premiere = g.indexAt(QPoint(5, 1)).row();
        EXPECT_EQ(premiere, position == 0 ? 1 : g.rowAt(0));
        EXPECT_GE(premiere, 1);
        // A click there is a click on row 0.
        QSignalSpy clics(&g, &ui::FlexGrid::Click);
        g.clickCell(5, 1);
        QWidget* dessus = g.childAt(centre);
        ASSERT_NE(dessus, nullptr);
        QTest::mouseClick(dessus, Qt::LeftButton, {}, dessus->mapFrom(&g, centre));
        EXPECT_EQ(clics.size(), 2);
        EXPECT_EQ(g.Row(), 0);
        EXPECT_EQ(g.Col(), 1);
        EXPECT_EQ(g.selectionModel()->selectedIndexes(), QModelIndexList{g.model()->index(0, 1)});
        EXPECT_EQ(g.textMatrix(0, 1), "TITRE 1");
    }
}

// A grid filled again shows its first rows and columns, whatever refilled it.
TEST_F(FlexGrid, AGridFilledAgainStartsAtItsTopLeft) {
    const std::vector<std::pair<const char*, std::function<void(ui::FlexGrid&)>>> remplissages = {
        {"cells emptied", [](ui::FlexGrid& x) { x.clearCells(); }},
        {"rows emptied then set", [](ui::FlexGrid& x) {
             x.setRows(0);
             x.setRows(300);
         }},
        {"rows added", [](ui::FlexGrid& x) { x.setRows(x.rows() + 12); }},
    };
    for (const auto& [nom, remplit] : remplissages) {
        SCOPED_TRACE(nom);
        g.setRows(300);
        for (int c = 0; c < 3; ++c) g.setColWidth(c, 15 * 300);
        g.setTextMatrix(0, 0, "TITRE");
        g.setTextMatrix(299, 2, "FIN");
        QCoreApplication::processEvents();
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        ASSERT_GT(g.verticalScrollBar()->value(), 0);
        ASSERT_GT(g.horizontalScrollBar()->value(), 0);
        remplit(g);
        g.setTextMatrix(0, 0, "TITRE");
        g.setTextMatrix(1, 0, "UN");
        QCoreApplication::processEvents();
        EXPECT_EQ(g.verticalScrollBar()->value(), 0);
        EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(g.indexAt(QPoint(5, 1)), g.model()->index(1, 0));
    }
}

// The grid taking the keyboard focus picks no cell; Down goes to the first
// row under the heading.
TEST_F(FlexGrid, TheFocusPicksNoCellAndDownGoesToTheFirstRow) {
    for (int r = 0; r < 4; ++r) g.setTextMatrix(r, 0, QString::number(r));
    g.activateWindow();
    QCoreApplication::processEvents();
    for (auto raison : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(raison);
        g.setRows(0);
        g.setRows(4);
        g.clearFocus();
        QCoreApplication::processEvents();
        g.setFocus(raison);
        QCoreApplication::processEvents();
        EXPECT_FALSE(g.currentIndex().isValid());
        EXPECT_TRUE(g.selectionModel()->selectedIndexes().isEmpty());
        QSignalSpy clics(&g, &ui::FlexGrid::Click);
        QTest::keyClick(&g, Qt::Key_Down);
        EXPECT_EQ(g.currentIndex(), g.model()->index(1, 0));
        EXPECT_EQ(g.selectionModel()->selectedIndexes(), QModelIndexList{g.model()->index(1, 0)});
        EXPECT_EQ(clics.size(), 0);
        QTest::keyClick(&g, Qt::Key_Up);  // the heading is not a row to go to
        EXPECT_EQ(g.currentIndex(), g.model()->index(1, 0));
    }
}

// A person moving with Tab sees which grid has the keyboard focus before any
// of its cells is picked: its frame takes the colour of the highlight.
TEST_F(FlexGrid, TheFocusShowsOnTheGridsFrame) {
    g.activateWindow();
    QCoreApplication::processEvents();
    const QColor marque = g.palette().color(QPalette::Active, QPalette::Highlight);
    auto bord = [&] {
        const QImage image = g.grab().toImage();
        return QColor(image.pixel(0, image.height() / 2));
    };
    g.clearFocus();
    QCoreApplication::processEvents();
    EXPECT_NE(bord(), marque);
    g.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.hasFocus());
    EXPECT_FALSE(g.currentIndex().isValid());
    EXPECT_EQ(bord(), marque);
}

// The grid draws its scroll bars its own way (in pieces, clipped to the bar):
// they look as the application's style draws them, wherever the slider
// stands and when it is pressed.
TEST(FlexGridScrollBars, LookAsTheApplicationsStyleDrawsThem) {
    auto grille = [] {
        auto g = std::make_unique<ui::FlexGrid>();
        g->resize(400, 300);
        g->setCols(3);
        g->setRows(300);
        for (int c = 0; c < 3; ++c) g->setColWidth(c, 2500);
        g->show();
        return g;
    };
    const auto a = grille(), b = grille();
    for (QScrollBar* barre : {b->horizontalScrollBar(), b->verticalScrollBar()}) barre->setStyle(nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(a->verticalScrollBar()->isVisible());
    ASSERT_TRUE(a->horizontalScrollBar()->isVisible());

    const struct {
        const char* nom;
        Qt::Orientation sens;
        double position;  // from 0 (start) to 1 (end)
        bool presse;
    } cas[] = {{"vertical, at the top", Qt::Vertical, 0, false},
               {"vertical, across the edge of a piece", Qt::Vertical, 0.2, false},
               {"vertical, at the end", Qt::Vertical, 1, false},
               {"vertical, slider pressed", Qt::Vertical, 0.5, true},
               {"horizontal, at the start", Qt::Horizontal, 0, false},
               {"horizontal, slider pressed", Qt::Horizontal, 0.6, true}};
    for (const auto& c : cas) {
        auto image = [&](ui::FlexGrid& g) {
            QScrollBar* barre = c.sens == Qt::Vertical ? g.verticalScrollBar() : g.horizontalScrollBar();
            barre->setValue(barre->minimum() + qRound(c.position * (barre->maximum() - barre->minimum())));
            QStyleOptionSlider option;
            option.initFrom(barre);
            option.orientation = barre->orientation();
            option.minimum = barre->minimum();
            option.maximum = barre->maximum();
            option.sliderPosition = option.sliderValue = barre->value();
            option.singleStep = barre->singleStep();
            option.pageStep = barre->pageStep();
            option.subControls = QStyle::SC_All;
            const QPoint curseur =
                barre->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, barre).center();
            if (c.presse) QTest::mousePress(barre, Qt::LeftButton, {}, curseur);
            const QImage vue = barre->grab().toImage();
            if (c.presse) {
                EXPECT_TRUE(barre->isSliderDown()) << c.nom;
                QTest::mouseRelease(barre, Qt::LeftButton, {}, curseur);
            }
            return vue;
        };
        const QImage attendue = image(*b);
        // Drawn again, from the pixels the first drawing made.
        for (int fois = 1; fois <= 2; ++fois) EXPECT_EQ(image(*a), attendue) << c.nom << ", drawing " << fois;
    }
}

// A tall vertical bar's groove is drawn at its ends and copied between them:
// at any height, over one, two, three pieces or many, and wherever its slider
// stands, the bar looks as the application's style draws it, its first
// drawing and the next ones.
TEST(FlexGridScrollBars, TallBarsLookAsTheApplicationsStyleDrawsThem) {
    auto grille = [](int hauteur) {
        auto g = std::make_unique<ui::FlexGrid>();
        g->resize(300, hauteur);
        g->setCols(2);
        g->setRows(2000);
        g->show();
        return g;
    };
    const struct {
        int hauteur;
        double position;  // from 0 (start) to 1 (end)
    } cas[] = {{170, 0.5}, {193, 0},   {194, 1},     {240, 0},     {262, 0.3},  {287, 0.5},
               {300, 1},   {333, 0.01}, {520, 0.5}, {1100, 0.2}, {1100, 0.99}};
    for (const auto& c : cas) {
        const auto a = grille(c.hauteur), b = grille(c.hauteur);
        b->verticalScrollBar()->setStyle(nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(a->verticalScrollBar()->isVisible()) << c.hauteur;
        auto image = [&](ui::FlexGrid& g) {
            QScrollBar* barre = g.verticalScrollBar();
            barre->setValue(barre->minimum() + qRound(c.position * (barre->maximum() - barre->minimum())));
            return barre->grab().toImage();
        };
        const QImage attendue = image(*b);
        ASSERT_GT(attendue.height(), c.hauteur / 2);
        for (int fois = 1; fois <= 2; ++fois)
            EXPECT_EQ(image(*a), attendue) << "height " << attendue.height() << ", at " << c.position << ", drawing "
                                           << fois;
    }
}

// The grid's frame looks as the application's style draws it: at any size,
// in each state and shape, over any colour, in its place in the window,
// through a clip, into any kind of image; its first drawing and the next ones.
TEST(FlexGridFrame, LooksAsTheApplicationsStyleDrawsIt) {
    ui::FlexGrid g;
    g.resize(300, 200);
    g.show();
    QCoreApplication::processEvents();
    const QStyle* application = static_cast<const QProxyStyle*>(g.style())->baseStyle();
    ASSERT_NE(application, g.style());
    QPalette couleurs = g.palette();
    couleurs.setColor(QPalette::Window, QColor(0x40, 0x90, 0x30));
    couleurs.setColor(QPalette::Base, QColor(0x20, 0x20, 0x60));
    const struct {
        const char* nom;
        QSize taille;
        QFrame::Shape forme;
        QStyle::State etat;
        bool actif;
        bool autresCouleurs;
        QColor fond;
        QImage::Format format;
        QPoint place;
        bool clip;
    } cas[] = {
        {"the grid's frame", {300, 200}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_ARGB32_Premultiplied, {}, false},
        {"tall and narrow", {3, 700}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_ARGB32_Premultiplied, {}, false},
        {"wide and flat", {900, 3}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"too small for sides", {2, 40}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"with the focus", {250, 120}, QFrame::StyledPanel, QStyle::State_HasFocus, true, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"disabled", {250, 120}, QFrame::StyledPanel, {}, false, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"other colours", {250, 120}, QFrame::StyledPanel, {}, true, true, Qt::white, QImage::Format_ARGB32_Premultiplied, {}, false},
        {"over a colour", {250, 120}, QFrame::StyledPanel, {}, true, false, QColor(0x80, 0x10, 0x10), QImage::Format_RGB32, {}, false},
        {"over a translucent colour", {250, 120}, QFrame::StyledPanel, {}, true, false, QColor(0x80, 0x10, 0x10, 0x40), QImage::Format_ARGB32_Premultiplied, {}, false},
        {"in its place in the window", {250, 120}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_RGB32, {17, 9}, false},
        {"through a clip", {250, 120}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_RGB32, {5, 3}, true},
        {"a shaded panel", {250, 120}, QFrame::Panel, {}, true, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"a box", {250, 120}, QFrame::Box, {}, true, false, Qt::white, QImage::Format_RGB32, {}, false},
        {"into a 16-bit image", {250, 120}, QFrame::StyledPanel, {}, true, false, Qt::white, QImage::Format_RGB16, {}, false},
    };
    for (const auto& c : cas) {
        QStyleOptionFrame option;
        option.initFrom(&g);
        if (c.autresCouleurs) option.palette = couleurs;
        if (!c.actif) option.state &= ~QStyle::State_Enabled;
        option.state |= c.etat | QStyle::State_Sunken;
        option.rect = QRect(QPoint(0, 0), c.taille);
        option.frameShape = c.forme;
        option.lineWidth = g.lineWidth();
        option.midLineWidth = g.midLineWidth();
        const auto dessin = [&](const QStyle* style) {
            QImage image(c.taille + QSize(40, 30), c.format);
            image.fill(c.fond);
            QPainter p(&image);
            p.translate(c.place);
            if (c.clip)
                p.setClipRegion(QRegion(0, 0, c.taille.width(), c.taille.height()) -
                                QRegion(c.taille.width() / 3, 0, 20, c.taille.height() / 2));
            style->drawControl(QStyle::CE_ShapedFrame, &option, &p, &g);
            return image;
        };
        const QImage attendue = dessin(application);
        for (int fois = 1; fois <= 2; ++fois) EXPECT_EQ(dessin(g.style()), attendue) << c.nom << ", drawing " << fois;
    }
}

// A side of a frame is filled with the pixels the painter's own fill gives:
// where it writes them itself, only inside the painting's region (a region
// of several rectangles, as around a grid's parts) and the image, at the
// painter's place; and where it leaves the fill to the painter (a clip of
// the painter's own, a translucent colour, another kind of image).
TEST(FlexGridFrame, SidesFilledAsThePainterFillsThem) {
    const QRegion plusieurs = QRegion(0, 0, 60, 12) + QRegion(0, 12, 9, 40) + QRegion(50, 12, 10, 40) +
                              QRegion(20, 30, 5, 5) + QRegion(0, 52, 60, 8);
    const struct {
        const char* nom;
        QRect cote;
        QColor couleur;
        QImage::Format format;
        QRegion region;  // the painting's region; none for the whole image
        QPoint place;
        bool clip;
    } cas[] = {
        {"a tall side through a region of several rectangles", {7, 2, 1, 55}, QColor(0x30, 0x60, 0xc0), QImage::Format_ARGB32_Premultiplied, plusieurs, {}, false},
        {"a wide side through that region", {2, 31, 56, 1}, QColor(0x30, 0x60, 0xc0), QImage::Format_RGB32, plusieurs, {}, false},
        {"a block through that region", {5, 8, 50, 30}, QColor(0x80, 0x80, 0x80), QImage::Format_RGB32, plusieurs, {}, false},
        {"in its place", {7, 2, 1, 55}, QColor(0x30, 0x60, 0xc0), QImage::Format_RGB32, plusieurs, {3, 4}, false},
        {"partly out of the image", {-4, 5, 70, 1}, QColor(0x10, 0x90, 0x10), QImage::Format_RGB32, {}, {}, false},
        {"the whole image painted", {58, 0, 1, 60}, QColor(0x10, 0x90, 0x10), QImage::Format_ARGB32_Premultiplied, {}, {}, false},
        {"through a clip of the painter's own", {7, 2, 1, 55}, QColor(0x30, 0x60, 0xc0), QImage::Format_RGB32, plusieurs, {}, true},
        {"a translucent colour", {7, 2, 1, 55}, QColor(0x30, 0x60, 0xc0, 0x80), QImage::Format_ARGB32_Premultiplied, plusieurs, {}, false},
        {"into a 16-bit image", {7, 2, 1, 55}, QColor(0x30, 0x60, 0xc0), QImage::Format_RGB16, plusieurs, {}, false},
    };
    for (const auto& c : cas) {
        enum Remplissage { Aucun, DuPeintre, ParLeCote };
        const auto rempli = [&](Remplissage remplissage) {
            QImage image(60, 60, c.format);
            image.fill(QColor(0xf0, 0xe0, 0xd0));
            image.paintEngine()->setSystemClip(c.region);
            QPainter p(&image);
            p.translate(c.place);
            if (c.clip) p.setClipRect(QRect(0, 20, 60, 20));
            if (remplissage == ParLeCote) ui::RemplitCote(&p, c.cote, c.couleur);
            else if (remplissage == DuPeintre) p.fillRect(c.cote, c.couleur);
            p.end();
            image.paintEngine()->setSystemClip(QRegion());
            return image;
        };
        const QImage attendue = rempli(DuPeintre);
        ASSERT_NE(attendue, rempli(Aucun)) << c.nom;
        EXPECT_EQ(rempli(ParLeCote), attendue) << c.nom;
    }
}

// A frame is filled as its sides only when its style draws a plain line
// around it and nothing else: a look that also marks a pixel beside its
// rectangle, or a second line inside it, or draws each size its own way (also
// when its drawing leaves the painter otherwise than it found it), is drawn
// by the style, whatever the painter's image holds there.
TEST(FlexGridFrame, FilledAsSidesOnlyWhenTheStyleDrawsNothingElse) {
    const QColor trait(0x40, 0x50, 0x60);
    enum Marque { Aucune, ADroite, AuDessous, Dedans, SelonLaTaille, PinceauLaisse };
    const struct {
        const char* nom;
        Marque marque;
        QSize taille;
    } cas[] = {{"a plain line", Aucune, {120, 50}},
               {"and a pixel beside its right side", ADroite, {120, 50}},
               {"and a pixel under its bottom", AuDessous, {120, 50}},
               {"and a second line inside", Dedans, {120, 50}},
               {"another colour for narrow frames", SelonLaTaille, {120, 50}},
               {"another colour for narrow frames, drawn narrow", SelonLaTaille, {10, 50}},
               {"narrow ones filled with the painter's brush, left empty after", PinceauLaisse, {10, 50}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto dessine = [&](QPainter* p, const QStyleOption* o) {
            const QRect& r = o->rect;
            const QColor couleur = c.marque == SelonLaTaille && r.width() < 12 ? QColor(0x90, 0x20, 0x20) : trait;
            p->fillRect(QRect(r.left(), r.top(), r.width(), 1), couleur);
            p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), couleur);
            p->fillRect(QRect(r.left(), r.top(), 1, r.height()), couleur);
            p->fillRect(QRect(r.right(), r.top(), 1, r.height()), couleur);
            if (c.marque == ADroite) p->fillRect(QRect(r.right() + 1, r.top() + 3, 1, 1), Qt::red);
            if (c.marque == AuDessous) p->fillRect(QRect(r.left() + 3, r.bottom() + 1, 1, 1), Qt::red);
            if (c.marque == Dedans) p->fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), Qt::red);
            if (c.marque == PinceauLaisse) {
                if (r.width() < 12) p->fillRect(r.adjusted(1, 1, -1, -1), p->brush());
                p->setBrush(Qt::NoBrush);
            }
        };
        const auto image = [&](bool enAplats) {
            QStyleOptionFrame option;
            option.rect = QRect(QPoint(4, 3), c.taille);
            option.frameShape = QFrame::StyledPanel;
            // A look of its own each time, not one learnt by an earlier case.
            option.lineWidth = 100 + static_cast<int>(c.marque) * 10 + c.taille.width();
            QImage image(c.taille + QSize(10, 10), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setBrush(QColor(0x20, 0xa0, 0x20));
            if (enAplats) ui::DessineEnAplats(option, &p, nullptr, nullptr, dessine);
            else dessine(&p, &option);
            return image;
        };
        EXPECT_EQ(image(true), image(false));
    }
}

// A tall bar painted in part (a region of several rectangles across it)
// changes the pixels of that region only, as the application's style draws
// them there, into each kind of image the window can be painted into.
TEST(FlexGridScrollBars, TallBarsPaintedInPartChangeThatPartOnly) {
    auto grille = [] {
        auto g = std::make_unique<ui::FlexGrid>();
        g->resize(300, 700);
        g->setCols(2);
        g->setRows(2000);
        g->show();
        return g;
    };
    const auto a = grille(), b = grille();
    b->verticalScrollBar()->setStyle(nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(a->verticalScrollBar()->isVisible());
    const QRect bar = a->verticalScrollBar()->rect();
    ASSERT_GT(bar.height(), 500);
    const QRegion plusieurs = QRegion(0, 10, bar.width(), 90) + QRegion(3, 200, bar.width() - 6, 300) +
                              QRegion(0, 560, bar.width() / 2, 60);
    const struct {
        const char* nom;
        QImage::Format format;
        QRegion region;
        QPoint place;
    } cas[] = {{"several rectangles", QImage::Format_RGB32, plusieurs, {}},
               {"several rectangles, premultiplied", QImage::Format_ARGB32_Premultiplied, plusieurs, {}},
               {"in its place in the image", QImage::Format_RGB32, plusieurs, {7, 5}},
               {"the whole bar", QImage::Format_RGB32, QRegion(bar), {2, 0}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto image = [&](ui::FlexGrid& g) {
            QImage image(bar.size() + QSize(10, 10), c.format);
            image.fill(QColor(0xf0, 0x30, 0x90));
            g.verticalScrollBar()->render(&image, c.place, c.region, QWidget::DrawChildren);
            return image;
        };
        const QImage attendue = image(*b);
        for (int fois = 1; fois <= 2; ++fois) EXPECT_EQ(image(*a), attendue) << "painting " << fois;
    }
}

// The grid is white, its scroll bars keep the application's colours (the
// grooves' grey), whichever colour the grid's palette gives a role.
TEST(FlexGridScrollBars, KeepTheApplicationsColoursOnTheWhiteGrid) {
    ui::FlexGrid g;
    g.resize(300, 200);
    g.setCols(3);
    g.setRows(300);
    for (int c = 0; c < 3; ++c) g.setColWidth(c, 2500);
    g.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(g.palette().color(QPalette::Button), QColor(Qt::white));
    for (QScrollBar* barre : {g.horizontalScrollBar(), g.verticalScrollBar()}) {
        ASSERT_TRUE(barre->isVisible());
        const QPalette application = QApplication::palette(barre);
        ASSERT_NE(application.color(QPalette::Button), QColor(Qt::white));
        for (const auto role : {QPalette::Button, QPalette::Window, QPalette::Base, QPalette::Light, QPalette::Dark})
            EXPECT_EQ(barre->palette().color(role), application.color(role)) << role;
    }
}

}  // namespace

// A column grown for the text of a row shows it whole, whatever the font's
// size (fractions of a pixel included) and weight: no text of a row in view
// is cut short with an ellipsis.
TEST(FlexGridTexts, AColumnGrownForARowsTextShowsItWhole) {
    const QString textes[] = {"      01/01/2026", "      PAIEMENT 1234", "1 234.25 €", "      13/11/2026"};
    const int n = static_cast<int>(std::size(textes));
    const qreal base = ui::FlexGrid().font().pointSizeF();
    for (const bool gras : {false, true})
        for (int pas = 0; pas < 24; ++pas) {
            ui::FlexGrid g;
            QFont police = g.font();
            police.setPointSizeF(base * (0.8 + pas * 0.05));
            police.setBold(gras);
            g.setFont(police);
            g.resize(1600, 300);
            g.setCols(n);
            g.setRows(2);
            for (int c = 0; c < n; ++c) {
                g.setColWidth(c, 15 * 10);
                g.setTextMatrix(1, c, textes[c], ui::FlexGrid::Right);
            }
            g.show();
            QCoreApplication::processEvents();
            const int marge = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
            for (int c = 0; c < n; ++c) {
                const QRect cellule = g.visualRect(g.model()->index(1, c));
                EXPECT_EQ(QFontMetrics(g.font()).elidedText(textes[c], Qt::ElideRight, cellule.width() - 2 * marge),
                          textes[c])
                    << textes[c].toStdString() << " at " << police.pointSizeF() << (gras ? " bold" : "");
            }
        }
}

// A screen sets a hidden grid's font and columns before it has rows: the view
// is laid out once, when it is filled or shown. Filled before anything shows
// it, the grid measures the texts of the rows its viewport shows as laid out
// with the columns set (their scroll bar included) and of no row below them,
// as a grid laid out at each change does (one hidden in a widget shown).
TEST(FlexGridHidden, MeasuresTheRowsItsViewportShowsWhenFilled) {
    const struct {
        const char* nom;
        std::array<int, 3> largeurs;  // of the columns, in pixels
        double police;                // the font's size set after the columns, none at 0
    } cas[] = {{"columns that fit", {80, 80, 80}, 0},
               {"columns wider than the grid", {160, 160, 160}, 0},
               {"the last column bringing the scroll bar", {95, 95, 160}, 0},
               {"a larger font after the columns", {160, 160, 160}, 12}};
    for (const auto& [nom, largeurs, police] : cas) {
        SCOPED_TRACE(nom);
        QWidget cache, montre;
        montre.show();
        auto* tardive = new ui::FlexGrid(&cache);
        auto* suivie = new ui::FlexGrid(&montre);
        suivie->hide();
        for (ui::FlexGrid* g : {tardive, suivie}) {
            g->setGeometry(0, 0, 300, 12 * 18);
            g->setCols(3);
            for (int c = 0; c < 3; ++c) g->setColWidth(c, 15 * largeurs[static_cast<std::size_t>(c)]);
            if (police > 0) g->setFont(QFont(g->font().family(), static_cast<int>(police)));
            g->setRows(40);
            // A long text in each row: a column grows for those the view shows.
            for (int r = 1; r < 40; ++r) g->setTextMatrix(r, r % 3, QString(4 + r, QChar('W')));
            g->setTextMatrix(0, 0, "TITRE");
        }
        // Some rows measured, not all of them.
        int large = 0;
        for (int c = 0; c < 3; ++c) large = std::max(large, suivie->columnWidth(c) - largeurs[static_cast<std::size_t>(c)]);
        ASSERT_GT(large, 0);
        ASSERT_LT(suivie->columnWidth(0), QFontMetrics(suivie->font()).horizontalAdvance(suivie->textMatrix(39, 0)));
        for (int c = 0; c < 3; ++c) EXPECT_EQ(tardive->columnWidth(c), suivie->columnWidth(c)) << c;
        EXPECT_EQ(tardive->viewport()->geometry(), suivie->viewport()->geometry());
    }
}

// A grid that has no rows, its columns set wider than it while its screen
// was hidden, shows their scroll bar when the screen is shown again, as a
// grid whose columns are set while it is shown does.
// Two grids of three columns side by side in a screen shown once: the one
// that will be changed while the screen is hidden, and the one changed while
// it is shown again.
struct DeuxGrilles {
    QWidget ecran;
    ui::FlexGrid* cachee = new ui::FlexGrid(&ecran);
    ui::FlexGrid* montree = new ui::FlexGrid(&ecran);
    DeuxGrilles(int largeur, int hauteur) {
        ecran.resize(largeur, hauteur);
        for (ui::FlexGrid* g : {cachee, montree}) {
            g->setGeometry(g == cachee ? 0 : largeur / 2, 0, 300, 200);
            g->setCols(3);
            for (int c = 0; c < 3; ++c) g->setColWidth(c, 15 * 50);
        }
        ecran.show();
        QCoreApplication::processEvents();
    }
};

TEST(FlexGridHidden, ShownAgainShowsTheScrollBarOfItsColumns) {
    DeuxGrilles deux(700, 300);
    QWidget& ecran = deux.ecran;
    ui::FlexGrid* cachee = deux.cachee;
    ui::FlexGrid* montree = deux.montree;
    EXPECT_FALSE(cachee->horizontalScrollBar()->isVisible());
    ecran.hide();
    for (int c = 0; c < 3; ++c) cachee->setColWidth(c, 15 * 200);
    ecran.show();
    for (int c = 0; c < 3; ++c) montree->setColWidth(c, 15 * 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cachee->horizontalScrollBar()->isVisible());
    EXPECT_EQ(cachee->horizontalScrollBar()->maximum(), montree->horizontalScrollBar()->maximum());
    EXPECT_GT(cachee->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(cachee->viewport()->geometry(), montree->viewport()->geometry());
}

// A grid with no rows, resized and its columns set while its screen was
// hidden, is laid out to its new size when the screen is shown again, as a
// grid resized while shown is.
TEST(FlexGridHidden, ShownAgainIsLaidOutToTheSizeItWasGivenHidden) {
    DeuxGrilles deux(800, 400);
    QWidget& ecran = deux.ecran;
    ui::FlexGrid* cachee = deux.cachee;
    ui::FlexGrid* montree = deux.montree;
    ecran.hide();
    const auto change = [](ui::FlexGrid* g) {
        g->resize(360, 260);
        for (int c = 0; c < 3; ++c) g->setColWidth(c, 15 * 90);
    };
    change(cachee);
    ecran.show();
    change(montree);
    QCoreApplication::processEvents();
    EXPECT_EQ(cachee->viewport()->geometry(), montree->viewport()->geometry());
    EXPECT_EQ(cachee->horizontalHeader()->geometry(), montree->horizontalHeader()->geometry());
    EXPECT_EQ(cachee->viewport()->height(), 260 - 2 * cachee->frameWidth() - cachee->horizontalHeader()->height());
    // The heading as wide as the rows under it.
    for (ui::FlexGrid* g : {cachee, montree})
        EXPECT_EQ(g->horizontalHeader()->geometry().width(), g->viewport()->width());
}
