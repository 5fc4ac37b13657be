#include "desktop/ui/Placement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "core/Zoom.h"
#include "desktop/ui/Screen.h"

namespace ui {

using quenza::Echelle;

void RetailleForme(QWidget& form, quenza::Module1& m) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QSize taille = screen ? screen->geometry().size() : QSize(800, 600);
    RetailleForme(form, m, taille);
}

void RetailleForme(QWidget& form, quenza::Module1& m, QSize ecranPixels) {
    const long hauteurEcran = std::lround(ecranPixels.height() * kTwipsParPixel);
    const long largeurEcran = std::lround(ecranPixels.width() * kTwipsParPixel);
    const double hauteurForme = std::round(form.height() * kTwipsParPixel);
    const double largeurForme = std::round(form.width() * kTwipsParPixel);
    const quenza::Ratios r = quenza::CalculeRatios(hauteurEcran, largeurEcran);
    m.RatioV = r.RatioV;
    m.RatioH = r.RatioH;
    form.resize(Screen::px(Echelle(largeurForme, m.RatioH)), Screen::px(Echelle(hauteurForme, m.RatioV)));
}

void AjusteCadre(QWidget& cadre, quenza::Module1& m, QSize disponible, QSize decoration) {
    const long largeur = std::lround((disponible.width() - decoration.width()) * kTwipsParPixel);
    const long hauteur = std::lround((disponible.height() - decoration.height()) * kTwipsParPixel);
    m.RatioV = quenza::RatioQuiTient(m.RatioV, largeur, hauteur);
    cadre.resize(Screen::px(Echelle(12000, m.RatioV)), Screen::px(Echelle(9000, m.RatioV)));
}

QPoint PositionCentree(QSize fenetre, QRect disponible) {
    // Centred; a window larger than the room starts at its top-left corner, its title bar within reach.
    return {disponible.left() + std::max(0, (disponible.width() - fenetre.width()) / 2),
            disponible.top() + std::max(0, (disponible.height() - fenetre.height()) / 2)};
}

void AttendAffichage(QWidget& fenetre) {
    QElapsedTimer attente;
    attente.start();
    const QWindow* w = fenetre.windowHandle();
    while (w && fenetre.isVisible() && !w->isExposed() && attente.elapsed() < kAttenteAffichageMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

void AjusteCadre(QWidget& cadre, quenza::Module1& m) {
    QScreen* screen = cadre.screen() ? cadre.screen() : QGuiApplication::primaryScreen();
    const QSize disponible = screen ? screen->availableGeometry().size() : QSize(800, 600);
    // Shown, the window's title bar and borders are what the window system
    // added to it: none where no window manager runs.
    const QWindow* fenetre = cadre.windowHandle();
    QSize decoration = cadre.frameGeometry().size() - cadre.geometry().size();
    if (!cadre.isVisible() || !fenetre || !fenetre->isExposed()) decoration = kDecorationParDefaut;
    AjusteCadre(cadre, m, disponible, decoration);
    // Centred on the desktop's room, over the background.
    if (screen) cadre.move(PositionCentree(cadre.size() + decoration, screen->availableGeometry()));
}

void PlaceCadre(QWidget& cadre, quenza::Module1& m) {
    PremierPlan(&cadre);
    AttendAffichage(cadre);
    cadre.resize(Screen::px(12000), Screen::px(9000));
    RetailleForme(cadre, m);
    AjusteCadre(cadre, m);
}

void CouvreEcran(QWidget& fond, quenza::Module1& m, QRect ecran) {
    fond.resize(Screen::px(12000), Screen::px(9000));
    RetailleForme(fond, m, ecran.size());
    fond.setGeometry(ecran);
}

void PorteDevant(QWidget& fond, QWidget& fenetre) {
    fenetre.winId();  // its window exists from now on
    if (QWindow* w = fenetre.windowHandle()) w->setTransientParent(fond.windowHandle());
    if (fenetre.isVisible()) fenetre.raise();
}

void LibereDevant(QWidget& fond) {
    if (QWindow* moi = fond.windowHandle())
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->transientParent() == moi) w->setTransientParent(nullptr);
}

void PremierPlan(QWidget* window) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    // The keyboard goes to the window in front, also where no window manager
    // gives it the focus (the keys would go to whatever the pointer is over).
    window->activateWindow();
}

void PremierPlan(QWidget* window, bool auDessus) {
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, auDessus);
    if (visible) window->show();
}

}  // namespace ui
