// Password change: pick an account, give its old password, then the new one;
// the chosen account becomes the open account and the main menu opens on it.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/ui/Controls.h"
#include "desktop/ui/Screen.h"

namespace accounts {

class Code : public ui::Screen {
    Q_OBJECT
public:
    explicit Code(ui::App& app);
    void Form_Load() override;

private:
    void MSFlexGrid1_Click();
    void Retour_Click();
    void Text2_KeyPress();
    void text3_KeyPress();
    void Lire();

    ui::FlexGrid* MSFlexGrid1;
    QLabel* Label1;
    QLabel* Label2;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    QPushButton* Retour;
};

}  // namespace accounts
