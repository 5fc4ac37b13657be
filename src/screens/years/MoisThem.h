// The search of a whole year, the current one or an archived one: a text
// looked for in the payment number, the date, the label or the amount of every
// row of the twelve months, listed month by month and category by category,
// with the total of the amounts listed.
#pragma once

#include <array>

#include "desktop/ui/Screen.h"

namespace years {

class MoisThem : public ui::Screen {
    Q_OBJECT
public:
    explicit MoisThem(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void Text5_KeyPress();           // E/A answer
    void Text6_KeyPress();           // archive year
    void Critere(int k);             // Command1_Click to Command4_Click (k = 0 to 3)
    void TextK_KeyPress(int k);      // Enter in Text1 to Text4
    void Travail_Load();             // the search
    void Suite_Click();              // a new search
    void Command5_Click();           // back to the main menu
    void Toolbar1_ButtonClick(int index);
    // The message on the prompt line in place of a hint (red).
    void Avertit(const QString& texte);
    QString AnneeProposee() const;

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label7;
    QLabel* Label8;
    ui::EntryBox* Text5;
    ui::EntryBox* Text6;
    std::array<ui::EntryBox*, 4> Text{};  // Text1 to Text4
    ui::FlexGrid* MSFlexGrid1;

    // An archived year's file took the place of the current year's since the
    // screen opened: leaving opens the current year's file again.
    bool archiveOuverte_ = false;
};

}  // namespace years
