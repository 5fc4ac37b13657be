// One category's movements in the month shown (the month in progress, a
// consulted month or a month of an archived year, as "Encour" says), with
// their total.
#pragma once

#include "desktop/ui/Screen.h"

namespace monthviews {

class LireRubriques : public ui::Screen {
    Q_OBJECT
public:
    explicit LireRubriques(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void List1_Click();
    void Travail_Load();
    void Toolbar1_ButtonClick(int index);
    void Command1();
    void Command2();
    void RetourMois();

    QLabel* Label1;
    QLabel* Label8;
    QLabel* Label9;
    ui::ListBox* List1;
    ui::FlexGrid* MSFlexGrid1;
    ui::Toolbar* Toolbar1;
};

}  // namespace monthviews
