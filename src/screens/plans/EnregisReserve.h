// Creating or replacing the account's reserve: the reserve as stored, then the
// monthly amount, the number of months and the start date, one box at a time;
// "Enregistrer" writes the three values of records 1 to 3 of the month in
// progress.
#pragma once

#include <array>
#include <string>

#include "desktop/ui/Screen.h"

class QLabel;

namespace plans {

class EnregisReserve : public ui::Screen {
    Q_OBJECT
public:
    explicit EnregisReserve(ui::App& app);
    void Form_Load() override;

private:
    void Command18_Click();  // "Enregistrer": the save
    void Command19_Click();  // "Reprendre": start again
    void Travail_Load();
    void Quitte_Click();
    void Text1_KeyPress();
    void Text2_KeyPress();
    void text3_KeyPress();
    void Toolbar1_ButtonClick(int index);

    // Reads the reserve of the month in progress into Reserve1 to Reserve3; a
    // table that cannot be read gives an empty reserve.
    void LitReserve();

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label10;
    std::array<QLabel*, 4> Label2{};
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label9;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
};

}  // namespace plans
