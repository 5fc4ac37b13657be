// Recording one direct debit of the month in progress: a category, then the
// label, the monthly amount, the number of months and the start date, one box at
// a time; "Enregistrer" stores it and goes back to the direct-debit list.
#pragma once

#include <array>

#include "desktop/ui/Screen.h"

class QLabel;

namespace plans {

class EnregisPrelev : public ui::Screen {
    Q_OBJECT
public:
    explicit EnregisPrelev(ui::App& app);
    void Form_Load() override;

private:
    void Command18_Click();  // "Enregistrer"
    void Command19_Click();  // "Reprendre"
    void Travail_Load();     // the start, and the start again
    void Quitte_Click();
    void List1_Click();
    void text1_KeyPress();
    void Text2_KeyPress();
    // The monthly amount typed, read whole at its step (empty: 0).
    quenza::Montant Mensuel() const;
    void text3_KeyPress();
    void text4_KeyPress();
    void Toolbar1_ButtonClick(int index);

    ui::Toolbar* Toolbar1;
    ui::ListBox* List1;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    ui::EntryBox* Text4;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label10;
    std::array<QLabel*, 4> Label2{};  // the step captions 0 to 3
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label9;
};

}  // namespace plans
