#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

#include "desktop/ui/Pictures.h"

namespace {

QImage Image(QWidget& w) { return w.grab().toImage(); }

// The logo's pieces kept from one call to the next never carry a letter drawn
// by an earlier call.
TEST(Pictures, TheLogoIsTheSameAtEveryCall) {
    for (const int taille : {120, 240}) {
        SCOPED_TRACE(taille);
        const QImage premier = ui::Pictures::logo(taille).toImage();
        EXPECT_EQ(premier.size(), QSize(taille, taille));
        for (int fois = 0; fois < 3; ++fois) EXPECT_EQ(ui::Pictures::logo(taille).toImage(), premier);
    }
}

// A label that reduces its picture shows what a QLabel scaling its contents
// shows, at its first painting and at the next ones (the reduction then taken
// from those already made).
TEST(Pictures, AReducedPictureShowsAsAScaledLabelShowsIt) {
    struct Cas {
        const char* nom;
        QSize source, boite;
        Qt::Alignment alignement;
        int marge;
        bool actif;
    };
    const Cas cas[] = {
        {"half", {240, 240}, {120, 120}, Qt::AlignCenter, 0, true},
        {"other proportions", {240, 240}, {150, 90}, Qt::AlignCenter, 0, true},
        {"larger than the picture", {120, 120}, {200, 200}, Qt::AlignLeft | Qt::AlignTop, 0, true},
        {"with a margin", {240, 240}, {100, 100}, Qt::AlignCenter, 7, true},
        {"disabled", {240, 240}, {120, 120}, Qt::AlignCenter, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QPixmap image = ui::Pictures::logo(c.source.width());
        QLabel attendu;
        ui::ImageReduite reduite;
        for (QLabel* l : {&attendu, static_cast<QLabel*>(&reduite)}) {
            l->setScaledContents(true);
            l->setPixmap(image);
            l->setAlignment(c.alignement);
            l->setMargin(c.marge);
            l->setEnabled(c.actif);
            l->resize(c.boite);
        }
        const QImage voulu = Image(attendu);
        EXPECT_EQ(Image(reduite), voulu);
        EXPECT_EQ(Image(reduite), voulu);  // from the reduction kept
        // A new size: a reduction of its own.
        attendu.resize(c.boite / 2);
        reduite.resize(c.boite / 2);
        EXPECT_EQ(Image(reduite), Image(attendu));
    }
}

// The reductions are told apart by their pictures' pixels: two pictures of one
// size give two reductions, and a picture drawn again the same gives the same.
TEST(Pictures, AReductionIsTheOneOfItsOwnPicture) {
    auto carre = [](const QColor& couleur) {
        QPixmap p(64, 64);
        p.fill(Qt::white);
        QPainter peintre(&p);
        peintre.fillRect(8, 8, 30, 40, couleur);
        return p;
    };
    const QSize taille(20, 20);
    auto attendue = [&](const QPixmap& p) { return p.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage(); };
    const QPixmap rouge = carre(Qt::red), bleu = carre(Qt::blue), rougeEncore = carre(Qt::red);
    ASSERT_NE(attendue(rouge), attendue(bleu));
    EXPECT_EQ(ui::Pictures::reduction(rouge, taille).toImage(), attendue(rouge));
    EXPECT_EQ(ui::Pictures::reduction(bleu, taille).toImage(), attendue(bleu));
    EXPECT_EQ(ui::Pictures::reduction(rougeEncore, taille).toImage(), attendue(rouge));
    EXPECT_EQ(ui::Pictures::reduction(rouge, QSize(64, 64)).toImage(), rouge.toImage());
}

// A picture brought smoothly to a smaller size, half its size included, is
// pixel for pixel what QPixmap::scaled makes of it: random pixels of every
// form a pixmap holds, at sizes even and odd.
TEST(Pictures, ASmoothReductionIsTheOneQtMakes) {
    struct Cas {
        const char* nom;
        QImage::Format forme;
        int transparence;  // the lowest alpha drawn at random (255: opaque)
        QSize source, taille;
        double echelle = 1.0;  // the picture's pixels to the point
    };
    const Cas cas[] = {
        {"half, transparent", QImage::Format_ARGB32, 0, {240, 240}, {120, 120}},
        {"half, translucent", QImage::Format_ARGB32, 200, {64, 38}, {32, 19}},
        {"half, opaque", QImage::Format_RGB32, 255, {90, 150}, {45, 75}},
        {"half, opaque with an alpha channel", QImage::Format_ARGB32, 255, {34, 34}, {17, 17}},
        {"half, one pixel", QImage::Format_ARGB32, 0, {2, 2}, {1, 1}},
        {"half, two pixels to the point", QImage::Format_ARGB32, 0, {60, 44}, {30, 22}, 2.0},
        {"half, three bytes a pixel", QImage::Format_RGB888, 255, {40, 40}, {20, 20}},
        {"half of the width only", QImage::Format_ARGB32, 0, {40, 40}, {20, 40}},
        {"not quite half", QImage::Format_ARGB32, 0, {241, 241}, {120, 120}},
        {"a third", QImage::Format_RGB32, 255, {90, 90}, {30, 30}},
    };
    QRandomGenerator hasard(20261216);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int tirage = 0; tirage < 4; ++tirage) {
            QImage image(c.source, c.forme);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgba(static_cast<int>(hasard.bounded(256)), static_cast<int>(hasard.bounded(256)),
                                               static_cast<int>(hasard.bounded(256)),
                                               c.transparence + static_cast<int>(hasard.bounded(256 - c.transparence))));
            image.setDevicePixelRatio(c.echelle);
            const QPixmap picture = QPixmap::fromImage(image);
            const QImage voulue = picture.scaled(c.taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
            const QImage faite = ui::Pictures::reductionLisse(picture, c.taille).toImage();
            EXPECT_EQ(faite.format(), voulue.format());
            EXPECT_EQ(faite.devicePixelRatio(), voulue.devicePixelRatio());
            EXPECT_EQ(faite, voulue);
        }
    }
}

}  // namespace
