// The login: the account files in a grid, the password of the chosen account,
// then the main menu. Its toolbar creates and deletes accounts, opens the help,
// quits and changes the language.
#pragma once

#include "desktop/ui/Screen.h"

namespace accounts {

class MotDePasse : public ui::Screen {
    Q_OBJECT
public:
    explicit MotDePasse(ui::App& app);
    void Form_Load() override;

    void Lire();
    void MSFlexGrid1_Click();
    void Text1_Enter();
    void Toolbar1_ButtonClick(int index);
    void Quitte();

private:
    // Shows a refusal of the chosen file and lists the accounts again.
    void FichierIllisible(const std::string& fichier);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::FlexGrid* MSFlexGrid1;
    ui::EntryBox* Text1;
    ui::Toolbar* Toolbar1;
};

}  // namespace accounts
