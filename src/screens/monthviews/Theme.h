// Search within the month shown: by payment number, date, label or amount
// text; every row found listed under its category, with the total.
#pragma once

#include <array>

#include "desktop/ui/Screen.h"

namespace monthviews {

class Theme : public ui::Screen {
    Q_OBJECT
public:
    explicit Theme(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void Critere(int k);  // Command1_Click to Command4_Click
    void TextK_KeyPress(int k);
    void Travail_Load();
    void Suite_Click();
    void Command5_Click();
    void Toolbar1_ButtonClick(int index);
    void RetourMois();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label8;
    std::array<ui::EntryBox*, 4> Text{};
    ui::FlexGrid* MSFlexGrid1;
    ui::Toolbar* Toolbar1;
};

}  // namespace monthviews
