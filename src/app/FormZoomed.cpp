/*
 * Converts the screen and form sizes from pixels to twips, derives RatioV and RatioH from the
 * screen's size, stores them in the module and resizes the form by them.
 */
#include "app/FormZoomed.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "core/Zoom.h"
#include "platform/ui/Screen.h"

namespace quenza {

void RetailleForme(QWidget& form, Module1& m) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // A form that is not yet shown falls back to the primary screen; with no screen at all, 800 by
    // 600 pixels is assumed.
    const QSize taille = screen ? screen->geometry().size() : QSize(800, 600);
    RetailleForme(form, m, taille);
}

void RetailleForme(QWidget& form, Module1& m, QSize ecranPixels) {
    const long hauteurEcran = std::lround(ecranPixels.height() * ui::kTwipsParPixel);
    const long largeurEcran = std::lround(ecranPixels.width() * ui::kTwipsParPixel);
    const double hauteurForme = std::round(form.height() * ui::kTwipsParPixel);
    const double largeurForme = std::round(form.width() * ui::kTwipsParPixel);
    const Ratios r = CalculeRatios(hauteurEcran, largeurEcran);
    m.RatioV = r.RatioV;
    m.RatioH = r.RatioH;
    form.resize(ui::Screen::px(Echelle(largeurForme, m.RatioH)), ui::Screen::px(Echelle(hauteurForme, m.RatioV)));
}

}  // namespace quenza
