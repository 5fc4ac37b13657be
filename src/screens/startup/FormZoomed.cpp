/*
 * Sizing helpers for the start-up windows and the main frame. Sizes are turned from pixels into
 * twips before the ratios are computed and stored in m. RetailleForme scales a form by RatioH and
 * RatioV. AjusteCadre fits the frame in the available room, and AttendAffichage waits for the
 * window system so that the real decoration can be measured.
 */
#include "screens/startup/FormZoomed.h"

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

namespace quenza {

void RetailleForme(QWidget& form, Module1& m) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QSize taille = screen ? screen->geometry().size() : QSize(800, 600);
    RetailleForme(form, m, taille);
}

void RetailleForme(QWidget& form, Module1& m, QSize ecranPixels) {
    // Screen and form sizes are converted to twips and rounded.
    const long hauteurEcran = std::lround(ecranPixels.height() * ui::kTwipsParPixel);
    const long largeurEcran = std::lround(ecranPixels.width() * ui::kTwipsParPixel);
    const double hauteurForme = std::round(form.height() * ui::kTwipsParPixel);
    const double largeurForme = std::round(form.width() * ui::kTwipsParPixel);
    const Ratios r = CalculeRatios(hauteurEcran, largeurEcran);
    m.RatioV = r.RatioV;
    m.RatioH = r.RatioH;
    // The width is scaled by RatioH and the height by RatioV.
    form.resize(ui::Screen::px(Echelle(largeurForme, m.RatioH)), ui::Screen::px(Echelle(hauteurForme, m.RatioV)));
}

void AjusteCadre(QWidget& cadre, Module1& m, QSize disponible, QSize decoration) {
    const long largeur = std::lround((disponible.width() - decoration.width()) * ui::kTwipsParPixel);
    const long hauteur = std::lround((disponible.height() - decoration.height()) * ui::kTwipsParPixel);
    m.RatioV = RatioQuiTient(m.RatioV, largeur, hauteur);
    // The 12000 by 9000 twip working screen is scaled by RatioV in both directions, which keeps
    // its 4:3 shape.
    cadre.resize(ui::Screen::px(Echelle(12000, m.RatioV)), ui::Screen::px(Echelle(9000, m.RatioV)));
}

// Example: 600 by 400 in a room at (0,40) of 1920 by 1040 gives (660, 360); 1000 by 700 in a room
// of 800 by 600 at (0,0) gives (0,0).
QPoint PositionCentree(QSize fenetre, QRect disponible) {
    // Centred; a window larger than the room starts at its top-left corner, its title bar within reach.
    return {disponible.left() + std::max(0, (disponible.width() - fenetre.width()) / 2),
            disponible.top() + std::max(0, (disponible.height() - fenetre.height()) / 2)};
}

void AttendAffichage(QWidget& fenetre) {
    QElapsedTimer attente;
    attente.start();
    const QWindow* w = fenetre.windowHandle();
    // The wait stops once the window is exposed or hidden, has no handle, or after 2000 ms. User
    // input is not processed meanwhile.
    while (w && fenetre.isVisible() && !w->isExposed() && attente.elapsed() < kAttenteAffichageMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

void AjusteCadre(QWidget& cadre, Module1& m) {
    QScreen* screen = cadre.screen() ? cadre.screen() : QGuiApplication::primaryScreen();
    const QSize disponible = screen ? screen->availableGeometry().size() : QSize(800, 600);
    // Shown, the window's title bar and borders are what the window system
    // added to it: none where no window manager runs.
    const QWindow* fenetre = cadre.windowHandle();
    QSize decoration = cadre.frameGeometry().size() - cadre.geometry().size();
    // Measured decoration is trusted only on a shown, exposed window; otherwise the 10 by 40
    // default applies.
    if (!cadre.isVisible() || !fenetre || !fenetre->isExposed()) decoration = kDecorationParDefaut;
    AjusteCadre(cadre, m, disponible, decoration);
    // Centred on the desktop's room, over the background.
    if (screen) cadre.move(PositionCentree(cadre.size() + decoration, screen->availableGeometry()));
}

}  // namespace quenza
