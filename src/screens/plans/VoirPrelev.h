// The hub of the direct debits of the month in progress: create one, list them
// with their monthly amount and remaining months, modify one, or go back.
#pragma once

#include "desktop/ui/Screen.h"

class QLabel;

namespace plans {

class VoirPrelev : public ui::Screen {
    Q_OBJECT
public:
    explicit VoirPrelev(ui::App& app);
    void Form_Load() override;

private:
    void Command1_Click();  // the wizard
    void Command2_Click();  // the list
    void Command3_Click();  // back to the forecast screen
    void Command9_Click();  // the modification
    void Travail_Load();    // fills the list
    void Toolbar1_ButtonClick(int index);

    ui::Toolbar* Toolbar1;
    ui::FlexGrid* MSFlexGrid1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
};

}  // namespace plans
