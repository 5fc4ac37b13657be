/*
 * Checks how the frame shows screens. Two screens are registered, each with one label, and the
 * test opens them at vertical ratios 100 and 123. It expects the screen, its window and the label
 * at their sizes scaled by the ratio. It also expects a screen that opens another while loading to
 * leave only that other one in the frame.
 */
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "harness/Harness.h"

namespace {

// A screen with one label, to watch how the frame changes screens.
class EcranEssai : public ui::Screen {
public:
    explicit EcranEssai(ui::App& app, const char* nom = "EcranEssai", const char* suivant = nullptr)
        : ui::Screen(app, nom), suivant_(suivant) {
        addLabel("Label1", 1200, 900, 6000, 450, 10);
    }
    void Form_Load() override {
        ChargeEcran();
        show();  // a screen may show itself while it loads
        // Opening the next screen from inside Form_Load, after show, is the case the relay screen
        // exercises.
        if (suivant_) OuvreEcran(suivant_);
    }

private:
    const char* suivant_;
};

class EcranRelais : public EcranEssai {
public:
    explicit EcranRelais(ui::App& app) : EcranEssai(app, "EcranRelais", "EcranEssai") {}
};

QUENZA_SCREEN(EcranEssai)
QUENZA_SCREEN(EcranRelais)

TEST(Frame, ScreensAreShownAtTheirScaledSizeAndReplaceEachOther) {
    for (int ratio : {100, 123}) {
        harness::Harness h;
        h.m.RatioV = ratio;
        ASSERT_TRUE(h.open("EcranEssai"));
        ui::Screen* first = h.screen();
        // At ratio 123 the width is px(14760.0) and the height px(11070.0).
        const QSize expected(ui::Screen::px(12000.0 * ratio / 100), ui::Screen::px(9000.0 * ratio / 100));
        EXPECT_EQ(first->size(), expected);
        EXPECT_EQ(first->parentWidget()->size(), expected);
        EXPECT_TRUE(first->isVisible());
        auto* label = h.find<QLabel>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(ui::Screen::px(1200.0 * ratio / 100), ui::Screen::px(900.0 * ratio / 100),
                                           ui::Screen::px(6000.0 * ratio / 100), ui::Screen::px(450.0 * ratio / 100)));

        // A screen whose loading opens another leaves only that one in the frame.
        ASSERT_TRUE(h.open("EcranRelais"));
        EXPECT_EQ(h.screenName(), "EcranEssai");
        EXPECT_NE(h.screen(), first);
        // The relay screen's window must be gone from the area, leaving the new EcranEssai alone.
        EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
        // An unregistered name fails and keeps the current screen.
        EXPECT_FALSE(h.open("PasUnEcran"));
        EXPECT_EQ(h.screenName(), "EcranEssai");
    }
}

}  // namespace
