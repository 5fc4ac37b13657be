// The background picture shown behind the start-up screen. Its loading computes
// the program's screen ratios.
#pragma once

#include <QLabel>
#include <QWidget>

#include "desktop/ui/App.h"

namespace quenza {

class Fond : public QWidget {
    Q_OBJECT
public:
    explicit Fond(ui::App& app);
    // Computes the ratios from the primary screen and covers it.
    void Form_Load();
    // The same on a screen of the given geometry (pixels).
    void Form_Load(QRect ecran);

private:
    ui::App& app_;
    QLabel* Image1;
};

}  // namespace quenza
