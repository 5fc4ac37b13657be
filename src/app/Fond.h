// The background picture shown behind the start-up screen. Its loading computes
// the program's screen ratios.
#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/ui/App.h"

namespace quenza {

class Fond : public QWidget {
    Q_OBJECT
public:
    explicit Fond(ui::App& app);
    void Form_Load();

private:
    ui::App& app_;
    QLabel* Image1;
};

}  // namespace quenza
