// The background picture shown behind the start-up screen. Its loading computes
// the program's screen ratios (ui::CouvreEcran); the start-up windows are kept
// in front of it with ui::PorteDevant.
#pragma once

#include <QLabel>
#include <QWidget>

#include "desktop/ui/App.h"

namespace startup {

class Fond : public QWidget {
    Q_OBJECT
public:
    explicit Fond(ui::App& app);
    // Computes the ratios from the primary screen and covers it.
    void Form_Load();
    // The same on a screen of the given geometry (pixels).
    void Form_Load(QRect ecran);

    // The background on screen, if any: the one a first start keeps behind the
    // language choice, which the splash that follows takes over.
    static Fond* Present();

protected:
    // The windows kept in front of the background stand alone once it goes: a
    // window system closes a transient window with the window it stands for.
    void closeEvent(QCloseEvent* event) override;

private:
    ui::App& app_;
    QLabel* Image1;
};

}  // namespace startup
