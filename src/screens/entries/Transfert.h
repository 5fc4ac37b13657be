// Move a payment, second step: the target category; a click moves the row
// picked in the first step and goes back to it.
#pragma once

#include "desktop/ui/Screen.h"

namespace entries {

class Transfert : public ui::Screen {
    Q_OBJECT
public:
    explicit Transfert(ui::App& app);
    void Form_Load() override;

private:
    void List1_Click();
    void Transfert_Load();
    void Toolbar1_ButtonClick(int index);

    QLabel* Label1;
    QLabel* Label2;
    ui::ListBox* List1;
    ui::Toolbar* Toolbar1;
};

}  // namespace entries
