/*
 * Reports picks of a list's items: a real click, clickItem and a choice key all end in
 * itemClicked, which the constructor turns into Click.
 */
#include "desktop/ui/ListBox.h"

#include <QKeyEvent>

#include "desktop/ui/PickKey.h"

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void ListBox::clickItem(int index) {
    // A hidden or disabled list, or an index out of range, reports nothing.
    if (isHidden() || !isEnabled() || index < 0 || index >= count()) return;
    setCurrentRow(index);
    emit itemClicked(item(index));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const Choix choix = ToucheDeChoix(event);
    if (choix != Choix::Non && currentItem()) {
        event->accept();
        // A Repete key is taken from the list but reports no pick.
        if (choix == Choix::Repete) return;
        QListWidgetItem* choisi = currentItem();
        choisi->setSelected(true);
        emit itemClicked(choisi);
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace ui
