// Move a payment, first step: the departure category and its rows of the
// month in progress; a click on a row picks it for the move.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/ui/Screen.h"

namespace entries {

class Mouvement : public ui::Screen {
    Q_OBJECT
public:
    explicit Mouvement(ui::App& app);
    void Form_Load() override;

private:
    void Lire();
    void List1_Click();
    void Travail_Load();
    void Grid1_Click();
    void Toolbar1_ButtonClick(int index);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label8;
    ui::ListBox* List1;
    ui::FlexGrid* Grid1;
    ui::Toolbar* Toolbar1;

    int Indice = 0;  // list position of the departure category
    // Grid row -> stored identity of the month row it shows.
    std::vector<std::int64_t> ids_;
};

}  // namespace entries
