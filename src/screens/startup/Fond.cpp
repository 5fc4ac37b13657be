#include "screens/startup/Fond.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "screens/startup/FormZoomed.h"
#include "desktop/ui/Pictures.h"
#include "desktop/ui/Screen.h"

namespace quenza {

Fond::Fond(ui::App& app) : QWidget(nullptr, Qt::FramelessWindowHint), app_(app), Image1(new QLabel(this)) {
    setObjectName("Fond");
    setAttribute(Qt::WA_DeleteOnClose);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
}

void Fond::Form_Load() {
    QScreen* screen = QGuiApplication::primaryScreen();
    Form_Load(screen ? screen->geometry() : QRect(0, 0, 800, 600));
}

// The ratios come from the screen's size; the picture covers the whole screen.
void Fond::Form_Load(QRect ecran) {
    resize(ui::Screen::px(12000), ui::Screen::px(9000));
    RetailleForme(*this, app_.m, ecran.size());
    setGeometry(ecran);
    show();
    Image1->setGeometry(rect());
    Image1->setPixmap(ui::Pictures::background(width(), height()));
}

Fond* Fond::Present() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fond = qobject_cast<Fond*>(w); fond && fond->isVisible()) return fond;
    return nullptr;
}

void Fond::PorteDevant(QWidget& fenetre) {
    fenetre.winId();  // its window exists from now on
    if (QWindow* w = fenetre.windowHandle()) w->setTransientParent(windowHandle());
    if (fenetre.isVisible()) fenetre.raise();
}

void Fond::closeEvent(QCloseEvent* event) {
    if (QWindow* moi = windowHandle())
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->transientParent() == moi) w->setTransientParent(nullptr);
    QWidget::closeEvent(event);
}

}  // namespace quenza
