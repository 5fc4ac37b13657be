#include <gtest/gtest.h>

#include <QWidget>

#include "desktop/ui/Placement.h"

namespace {

TEST(Placement, RatiosAndFormSizeFromTheScreen) {
    struct Cas {
        int largeur, hauteur;  // screen, pixels
        int ratioV, ratioH;
    };
    const Cas cas[] = {
        {800, 600, 96, 100},    {1024, 768, 123, 128}, {1280, 1024, 165, 160},
        {1920, 1080, 174, 175},  // wider than the range: the nearest bound
        {1400, 1133, 182, 175},  // 16995 twips high, 21000 wide
        {640, 480, 96, 100},     // smaller than the range: never a zero ratio
        {3840, 2160, 182, 175},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        quenza::Module1 m;
        QWidget form;
        form.resize(800, 600);  // 12000 x 9000 twips
        ui::RetailleForme(form, m, QSize(c.largeur, c.hauteur));
        EXPECT_EQ(m.RatioV, c.ratioV);
        EXPECT_EQ(m.RatioH, c.ratioH);
        EXPECT_EQ(form.height(), qRound(600 * c.ratioV / 100.0));
        EXPECT_EQ(form.width(), qRound(800 * c.ratioH / 100.0));
    }
}

}  // namespace
