// A list whose items are picked by a click, Enter or Space.
#pragma once

#include <QListWidget>

namespace ui {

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
