// Leaving a screen while it pauses: the pauses process window events, so a
// person may click the way out while a message is shown. The screen left stays
// alive until the paused handler has returned, and that handler stops there.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "harness/Harness.h"

namespace {

struct Cas {
    const char* ecran;
    // Makes the account files the screen needs, then opens it.
    std::function<void(harness::Harness&)> prepare;
    // The action that makes the screen pause.
    std::function<void(harness::Harness&)> pause;
    // The way out, clicked during the pause.
    std::function<void(harness::Harness&)> sortie;
    const char* apres;  // the screen shown once the way out is taken
};

void Retour(harness::Harness& h) { h.clickButton("Retour"); }

TEST(Pause, AScreenLeftDuringItsPauseOutlivesThePauseAndItsHandlerStops) {
    const std::vector<Cas> cas = {
        {"Code",
         [](harness::Harness& h) {
             h.folder.createAccount("", "X", 2026);  // a row without a name: "VIDE"
             h.folder.createAccount("FAMILLE", "SECRET", 2026);
             ASSERT_TRUE(h.open("Code"));
         },
         [](harness::Harness& h) { h.clickGrid(1); }, Retour, "MotDePasse"},
        {"Supprime",
         [](harness::Harness& h) {
             h.folder.createAccount("", "X", 2026);
             h.folder.createAccount("FAMILLE", "SECRET", 2026);
             ASSERT_TRUE(h.open("Supprime"));
         },
         [](harness::Harness& h) { h.clickGrid(1); }, Retour, "MotDePasse"},
        {"Creer",
         [](harness::Harness& h) {
             h.folder.createAccount("FAMILLE", "SECRET", 2026);
             ASSERT_TRUE(h.open("Creer"));
         },
         [](harness::Harness& h) { h.clickGrid(1); },  // an occupied row
         Retour, "MotDePasse"},
        {"Mouvement",
         [](harness::Harness& h) {
             h.folder.createAccount("FAMILLE", "SECRET", 2026);
             h.login("FAMILLE");
             ASSERT_TRUE(h.open("Mouvement"));
         },
         [](harness::Harness& h) { h.clickList(0); },  // a category without payments: "RUBRIQUE VIDE"
         [](harness::Harness& h) { h.clickToolbar(1); }, "MoisEnCours"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ecran);
        harness::Harness h;
        c.prepare(h);
        ASSERT_EQ(h.screenName(), c.ecran);
        const QPointer<ui::Screen> quitte = h.screen();
        QString titreApresSortie;
        auto rapport = h.pausesReelles([&] {
            c.sortie(h);
            titreApresSortie = h.frame->windowTitle();
        });
        c.pause(h);
        EXPECT_EQ(rapport->pauses, 1);
        EXPECT_TRUE(rapport->ecranVivantALaFin) << "the screen was deleted inside its own pause";
        EXPECT_EQ(h.screenName(), c.apres);
        // The screen left did nothing after its pause: the frame is as the way
        // out left it, and the screen is gone once control is back.
        EXPECT_EQ(h.frame->windowTitle(), titreApresSortie);
        h.settle();
        EXPECT_FALSE(quitte);
    }
}

}  // namespace
