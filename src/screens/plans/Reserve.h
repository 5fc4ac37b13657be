// The reserve of the month in progress: its monthly amount, the months still to
// go and the amount set aside so far, with the account and its balance. It
// writes nothing; it leads to the reserve wizard and back to the month hub.
#pragma once

#include "desktop/ui/Screen.h"

class QLabel;

namespace plans {

class Reserve : public ui::Screen {
    Q_OBJECT
public:
    explicit Reserve(ui::App& app);
    void Form_Load() override;

private:
    void Command1_Click();  // "CREER RESERVE"
    void Command3_Click();  // "RETOUR"
    void Lire();
    void Toolbar1_ButtonClick(int index);

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::FlexGrid* MSFlexGrid1;
    QLabel* Label5;
};

}  // namespace plans
