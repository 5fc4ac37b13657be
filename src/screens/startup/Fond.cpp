/*
 * The full-screen background. Form_Load computes the ratios, covers the screen and paints the
 * picture at the covered size. Present finds a visible one among the top-level widgets, and
 * closing it releases the windows held in front of it.
 */
#include "screens/startup/Fond.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "desktop/ui/Pictures.h"
#include "desktop/ui/Placement.h"
#include "desktop/ui/Screen.h"

namespace startup {

using namespace quenza;

Fond::Fond(ui::App& app) : QWidget(nullptr, Qt::FramelessWindowHint), app_(app), Image1(new QLabel(this)) {
    setObjectName("Fond");
    setAttribute(Qt::WA_DeleteOnClose);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
}

void Fond::Form_Load() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800 by 600 area is assumed.
    Form_Load(screen ? screen->geometry() : QRect(0, 0, 800, 600));
}

// The ratios come from the screen's size; the picture covers the whole screen.
void Fond::Form_Load(QRect ecran) {
    ui::CouvreEcran(*this, app_.m, ecran);
    show();
    // The picture is sized after show(), so rect() is the area CouvreEcran gave the window.
    Image1->setGeometry(rect());
    Image1->setPixmap(ui::Pictures::background(width(), height()));
}

Fond* Fond::Present() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fond = qobject_cast<Fond*>(w); fond && fond->isVisible()) return fond;
    return nullptr;
}

void Fond::closeEvent(QCloseEvent* event) {
    ui::LibereDevant(*this);
    QWidget::closeEvent(event);
}

}  // namespace startup
