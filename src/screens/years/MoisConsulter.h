// The hub of a consulted month: a month of the open account's year or of an
// archived year, as the main menu wrote it into "Encour". It shows the month's
// balance and the categories and opens the three month views, which come back
// to it; leaving restores the month in progress and the current year's file.
#pragma once

#include "core/HandOff.h"
#include "desktop/ui/Screen.h"

namespace years {

class MoisConsulter : public ui::Screen {
    Q_OBJECT
public:
    explicit MoisConsulter(ui::App& app);
    void Form_Load() override;

private:
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();  // QUITTER
    // The consulted month's balance on Label8, from the month table just loaded.
    void MontreSolde();
    void EcritContexte(const quenza::ContexteMois& contexte);

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label8;
    ui::ListBox* List1;
    QLabel* Label7;
};

}  // namespace years
