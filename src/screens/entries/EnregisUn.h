// Recording one payment of the month in progress: a category, then the label,
// the number, the amount and the date, one box at a time; "Validez" stores it.
#pragma once

#include <array>

#include "desktop/ui/Screen.h"

class QLabel;

namespace entries {

class EnregisUn : public ui::Screen {
    Q_OBJECT
public:
    explicit EnregisUn(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void Travail_Load();
    void List1_Click();
    void Saisie(int box);  // Enter in Text1 .. Text4 (0 .. 3)
    void Command1();       // "Validez": the store
    void Command2();       // "Refaire"
    void Command4();       // "Quitter"
    void Toolbar1_ButtonClick(int index);

    ui::Toolbar* Toolbar1;
    ui::ListBox* List1;
    std::array<ui::EntryBox*, 4> Text{};
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    std::array<QLabel*, 4> Label4{};
    std::array<QLabel*, 4> Label5{};
    QLabel* Label6;
    QLabel* Label7;
};

}  // namespace entries
