// The main menu of an open account: today's date, the month in progress, the
// account and its balance, and the toolbar from which every activity starts.
#pragma once

#include <QLabel>

#include "desktop/ui/Controls.h"
#include "desktop/ui/Screen.h"

namespace mainmenu {

class MenuQuenza : public ui::Screen {
    Q_OBJECT
public:
    explicit MenuQuenza(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void Avertir();
    void Toolbar1_ButtonClick(int index);
    void Command1();
    void Command2();
    void Command3();
    void Command4();
    void Command6();
    void Command7();
    void Command8();
    void Command9();
    void Command10();
    void Command11();
    void Convertir();
    void text1_KeyPress();
    void Text2_KeyPress();
    void text3_KeyPress();
    void text4_KeyPress();
    void Command4_Suite();

    // The proposed year of an archived month: the open file's year minus one.
    QString AnneeProposee() const;
    // A month typed in a prompt: a whole number from 1 to 12; 0 otherwise.
    static int MoisSaisi(const QString& texte);
    void MoisRefuse();
    // The prompt label of a prompt that opens: Label2 for the first one, Label5
    // beside it for a second one opened over it.
    QLabel* Invite(QLabel* autre) const { return autre == Label2 ? Label5 : Label2; }
    // Places the open prompts: one alone in the middle, two side by side, the
    // first on the left; each answer box under its own prompt.
    void Disposition();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Image1;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    ui::EntryBox* Text4;
    ui::Toolbar* Toolbar1;
    QString LigneDate;
    QString Tampon;
    // The label of each open prompt (nullptr while it is closed).
    QLabel* InviteReprise = nullptr;
    QLabel* InviteConsult = nullptr;
    QRect PlaceInvite;  // Label2 as loaded: the place of one prompt alone
};

}  // namespace mainmenu
