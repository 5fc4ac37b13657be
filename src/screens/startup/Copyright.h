// The start screen: the program's name, version and a progress bar for about
// ten seconds over the background, then the main frame with the login. On a
// first start (no "Langue.dat") the language choice comes first.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "screens/startup/Fond.h"
#include "desktop/ui/App.h"

namespace startup {

class Copyright : public QWidget {
    Q_OBJECT
public:
    explicit Copyright(ui::App& app);
    ~Copyright() override;
    void Form_Load();
    // One tick of the timer (every 100 ms): the bar shows Progression, which
    // advances; at 100 the main frame loads and the start-up windows go.
    void Timer1_Timer();

    // The version shown: "Version major.minor.revision".
    static QString TexteVersion();

private:
    void Unload();

    ui::App& app_;
    QPointer<Fond> fond_;
    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* LabelNom;
    QLabel* LabelVersion;
    QLabel* LabelContinu;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;
};

// Opens the start screen (what the language choice does after a first start).
Copyright* LanceCopyright(ui::App& app);

}  // namespace startup
