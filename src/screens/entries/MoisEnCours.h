// The hub of the month in progress: account, balance, month and date, and the
// twelve buttons that open the month's screens.
#pragma once

#include "desktop/ui/Screen.h"

class QLabel;

namespace entries {

class MoisEnCours : public ui::Screen {
    Q_OBJECT
public:
    explicit MoisEnCours(ui::App& app);
    void Form_Load() override;

private:
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Conver_Click();

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Image1;
};

}  // namespace entries
