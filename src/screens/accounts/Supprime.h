// Account deletion: pick an account file, confirm, give its password (three
// attempts); the file of that row goes, the archived years stay.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/ui/Controls.h"
#include "desktop/ui/Screen.h"

namespace accounts {

class Supprime : public ui::Screen {
    Q_OBJECT
public:
    explicit Supprime(ui::App& app);
    void Form_Load() override;

private:
    void MSFlexGrid1_Click();
    void Retour_Click();
    void text1_KeyPress();
    void Text2_KeyPress();
    void CreerFiche();
    void Lire();

    ui::FlexGrid* MSFlexGrid1;
    QLabel* Label1;
    QLabel* Label2;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    QPushButton* Retour;
    QLabel* Image1;
    // The row chosen: its number and the account name it shows.
    int N = 0;
    QString Nom;
};

}  // namespace accounts
