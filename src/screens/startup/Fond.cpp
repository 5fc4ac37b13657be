#include "screens/startup/Fond.h"

#include <QGuiApplication>
#include <QScreen>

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

}  // namespace quenza
