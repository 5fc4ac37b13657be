// The language choice: writes "Langue.dat", then goes on with the start-up (on
// a first start) or back to the login.
#pragma once

#include <QComboBox>
#include <QPushButton>

#include "desktop/ui/Screen.h"

namespace startup {

class Language : public ui::Screen {
    Q_OBJECT
public:
    explicit Language(ui::App& app);
    void Form_Load() override;
    void Command1_Click();

private:
    QComboBox* Combo1;
    QPushButton* Command1;
};

}  // namespace startup
