// The background behind the start-up screens and the frame.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>

#include "screens/startup/Fond.h"
#include "desktop/ui/Placement.h"
#include "harness/Harness.h"

namespace {

// The background covers the whole display, whatever its size, and the frame
// stands centred on the desktop's room.
TEST(Fond, CoversTheWholeDisplayAndTheFrameStandsCentred) {
    const QRect ecrans[] = {{0, 0, 1024, 768}, {0, 0, 1280, 1024}, {0, 0, 1920, 1080}, {0, 0, 2560, 1440},
                            {1920, 0, 2560, 1440}};
    for (const QRect& ecran : ecrans) {
        SCOPED_TRACE(std::to_string(ecran.width()) + "x" + std::to_string(ecran.height()) + "+" +
                     std::to_string(ecran.x()));
        harness::Harness h;
        auto* fond = new startup::Fond(h.app);
        fond->Form_Load(ecran);
        EXPECT_EQ(fond->geometry(), ecran);
        auto* image = fond->findChild<QLabel*>("Image1");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->geometry(), QRect(QPoint(0, 0), ecran.size()));
        EXPECT_EQ(image->pixmap().size(), ecran.size());
        fond->close();

        // The frame fitted to the room a 40-pixel panel leaves, with its
        // title bar and borders, stands centred in that room.
        const QRect disponible = ecran.adjusted(0, 0, 0, -40);
        QWidget cadre;
        ui::RetailleForme(cadre, h.m, ecran.size());
        ui::AjusteCadre(cadre, h.m, disponible.size(), ui::kDecorationParDefaut);
        const QSize entier = cadre.size() + ui::kDecorationParDefaut;
        const QRect place(ui::PositionCentree(entier, disponible), entier);
        EXPECT_TRUE(disponible.contains(place));
        EXPECT_LE(std::abs(place.center().x() - disponible.center().x()), 1);
        EXPECT_LE(std::abs(place.center().y() - disponible.center().y()), 1);
    }
}

// Shown, the frame is fitted to what the window system really added to it:
// nothing where no window manager runs (a frameless window here), a border of
// 2 pixels on this platform otherwise. As large as the room holds it, less
// than a step of the ratio (1% of 12000 x 9000 twips) is left one way, and it
// stands centred.
TEST(Fond, TheFrameShownIsFittedToItsRealTitleBarAndBorders) {
    for (const bool sansBords : {true, false}) {
        SCOPED_TRACE(sansBords ? "nothing added" : "borders");
        harness::Harness h;
        QWidget cadre(nullptr, sansBords ? Qt::FramelessWindowHint : Qt::WindowFlags());
        ui::RetailleForme(cadre, h.m, QSize(2560, 1440));  // a ratio larger than the room holds
        cadre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
        ui::AjusteCadre(cadre, h.m);
        const QRect salle = cadre.screen()->availableGeometry();
        const QRect place = cadre.frameGeometry();
        if (sansBords) {
            EXPECT_EQ(place, cadre.geometry());
        }
        EXPECT_TRUE(salle.contains(place));
        EXPECT_TRUE(salle.width() - place.width() < ui::Screen::px(120) ||
                    salle.height() - place.height() < ui::Screen::px(90))
            << place.width() << "x" << place.height() << " in " << salle.width() << "x" << salle.height();
        EXPECT_LE(std::abs(place.center().x() - salle.center().x()), 1);
        EXPECT_LE(std::abs(place.center().y() - salle.center().y()), 1);
    }
}

// A frame larger than the room keeps its title bar within reach.
TEST(Fond, AFrameLargerThanTheRoomStartsAtItsCorner) {
    const QRect disponible(100, 0, 800, 560);
    EXPECT_EQ(ui::PositionCentree(QSize(900, 700), disponible), QPoint(100, 0));
}

}  // namespace
