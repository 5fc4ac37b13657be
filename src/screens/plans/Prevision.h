// The hub of the forecasts and direct debits of the month in progress: its
// sub-menu creates a forecast (a category, then the label, the monthly amount,
// the number of months and the date, one box at a time, saved at the last
// Enter), lists the month's forecasts or opens their modification; its main
// state opens the direct-debit list or goes back to the month hub.
#pragma once

#include "desktop/ui/Screen.h"

class QLabel;

namespace plans {

class Prevision : public ui::Screen {
    Q_OBJECT
public:
    explicit Prevision(ui::App& app);
    void Form_Load() override;

private:
    void Command1_Click();   // the sub-menu
    void Command20_Click();  // create a forecast
    void Command2_Click();   // the direct-debit list
    void Command21_Click();  // list the forecasts
    void Compte1_Load();     // the mode word read back: create mode or list
    void Command4_Click();   // the forecast modification
    void Char_Load();        // the list view
    void Travail_Load();     // the save of a new forecast
    void Quitter_Click();
    void List1_Click();
    void text1_KeyPress();
    void Text2_KeyPress();
    // The monthly amount typed, read whole at its step (empty: 0).
    quenza::Montant Mensuel() const;
    void text3_KeyPress();
    void text4_KeyPress();
    void Toolbar1_ButtonClick(int index);
    void Lire();             // the main state
    // Writes the mode word into "Ecrire.ruv" and reads it back.
    void EcritMode(const char* mot);

    ui::Toolbar* Toolbar1;
    QLabel* Image1;
    ui::ListBox* List1;
    ui::FlexGrid* MSFlexGrid1;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    ui::EntryBox* Text4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
};

}  // namespace plans
