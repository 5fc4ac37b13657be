// The main frame: a multiple-document window holding one working screen at a
// time. OuvreEcran builds the target screen (its loading runs), then removes the
// screen it replaces. A screen replaced while a pause processes window events
// is hidden at once and deleted only once every pause has ended and control is
// back in the main event loop: the handler that paused still runs in it.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "desktop/ui/App.h"
#include "desktop/ui/Placement.h"
#include "desktop/ui/Screen.h"

namespace ui {



class Frame : public QMainWindow {
    Q_OBJECT
public:
    explicit Frame(App& app);
    ~Frame() override;

    // Changes the working screen. Returns false (and keeps the current one) when
    // no screen of that name exists, and logs a warning that names it.
    bool OuvreEcran(const std::string& target);
    Screen* current() const { return current_; }
    std::string currentName() const;
    QMdiArea* area() const { return area_; }

    // The frame's caption, as the screens set it (setWindowTitle); the title
    // shown adds the working screen's own caption: "QUENZA — Mois En Cours".
    QString legende() const { return legende_; }
    // Shows the caption of `screen` beside the frame's caption when it is the
    // working screen.
    void titreEcran(const Screen* screen);

    // Keeps the frame above all other windows, or releases it.
    void setTopmost(bool topmost);
    bool topmost() const;

    // A pause that processes window events begins or ends (they may nest).
    void DebutPause() { ++pauses_; }
    void FinPause();
    bool enPause() const { return pauses_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    App& app_;
    QMdiArea* area_;
    QPointer<Screen> current_;
    QString legende_;
    bool composeTitre_ = false;
    int pauses_ = 0;
    // Screens replaced during a pause, deleted once the last pause has ended,
    // each with the top of the allocator's heap before it was made.
    std::vector<std::pair<QPointer<QWidget>, std::uintptr_t>> retires_;
    // The top of the allocator's heap before the current screen was made.
    std::uintptr_t tasAvantCourant_ = 0;
};

}  // namespace ui
