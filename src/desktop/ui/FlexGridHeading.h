// The grid's heading (FlexGrid::Titres), private to the grid.
#pragma once

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/ui/FlexGrid.h"

namespace ui {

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

    // The view asks for the heading's size at each of its layouts, and the
    // heading measures its sections' texts again for it whenever a column
    // changed. It depends on the font, the style and whether a section is
    // shown: it is measured again when one of them changes.
    QSize sizeHint() const override {
        bool montre = false;
        for (int i = 0; i < count() && !montre; ++i) montre = !isSectionHidden(i);
        if (!taille_.isValid() || montre != montre_) {
            taille_ = QHeaderView::sizeHint();
            montre_ = montre;
        }
        return taille_;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) taille_ = QSize();
        return QHeaderView::event(event);
    }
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
            // The lines filled as the grid fills its own (FlexGrid::paintEvent).
            if (trait) {
                painter.fillRect(QRect(place.right(), place.top(), 1, place.height()), couleur);
                painter.fillRect(QRect(place.left(), place.bottom(), place.width(), 1), couleur);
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
    mutable QSize taille_;
    mutable bool montre_ = false;
};

}  // namespace ui
