// Income entry of the month in progress: a label and an amount added to the
// balance (a negative amount is a withdrawal).
#pragma once

#include "desktop/ui/Screen.h"

class QLabel;

namespace entries {

class BanqueUn : public ui::Screen {
    Q_OBJECT
public:
    explicit BanqueUn(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void EtapeIntitule();
    void text1_KeyPress();  // Enter in the label box
    void Text2_KeyPress();  // Enter in the amount box
    void Travail();
    void Command2_Click();  // "Enregistrez": the save
    void Command3_Click();  // "Refaire"
    void Command1_Click();  // "Quiter"
    void Toolbar1_ButtonClick(int index);
    QString LigneCompte() const;

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
};

}  // namespace entries
