/*
 * Tests of the startup sequence as a person meets it. With no Langue.dat, the language choice
 * comes first and writes that file. The splash then counts its timer ticks and, on the last one,
 * loads the login or, with no account, the account creation. The splash texts follow the stored
 * language, and a language change made from the login brings the login back with its
 * wrong-password count reset. Each test stops the splash timer and calls Timer1_Timer itself, so
 * the number of ticks is exact.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QProgressBar>
#include <QTimer>
#include <filesystem>

#include "app/Copyright.h"
#include "app/Demarrage.h"
#include "app/EcransEssai.h"
#include "harness/Harness.h"

namespace {

// TearDown closes whatever startup windows a test left open, even after a failed assertion, so the
// next test does not find an old splash.
struct Demarrage : ::testing::Test {
    void TearDown() override { essai::FermeDemarrage(); }
};

// Stops the splash's own timer so that the test drives every tick.
QTimer* ArreteMinuterie(quenza::Copyright* splash) {
    // The timer is looked up by object name and may be null, so the callers that rely on it assert
    // on the result.
    auto* timer = splash->findChild<QTimer*>("Timer1");
    if (timer) timer->stop();
    return timer;
}

TEST_F(Demarrage, LanguageFirstThenLangueDatThenSplashThenLogin) {
    harness::Harness h;
    // With Langue.dat gone, startup must take the language path; the account is created so that
    // the run ends on the login rather than on the account creation.
    std::filesystem::remove(h.folder.file("Langue.dat"));
    h.folder.createAccount("FAMILLE", "SECRET");

    quenza::Demarre(h.app);
    h.settle();
    EXPECT_EQ(h.screenName(), "Language");
    // CodeAppel is 33 when startup opens the language screen; opening it from the login gives 44,
    // as the last test checks.
    EXPECT_EQ(h.m.CodeAppel, 33);
    EXPECT_EQ(h.frame->windowTitle(), "Language");
    EXPECT_EQ(essai::Splash(), nullptr) << "the splash gives way to the language choice";
    EXPECT_FALSE(std::filesystem::exists(h.folder.file("Langue.dat")));

    auto* combo = h.find<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Français"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "English");
    h.clickButton("Command1");

    // The choice is written as single-byte text ended by CR LF, not as the UTF-8 that the combo's
    // QString would give.
    EXPECT_EQ(harness::readBytes(h.folder.file("Langue.dat")), std::string("Fran\xE7" "ais\r\n"));
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(h.frame->current(), nullptr) << "the language screen unloads itself";
    quenza::Copyright* splash = essai::Splash();
    ASSERT_NE(splash, nullptr);
    QTimer* timer = ArreteMinuterie(splash);
    ASSERT_NE(timer, nullptr);
    // After the language choice, the splash ticks every 100 ms and Progression has already reached
    // 1.
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_EQ(splash->findChild<QLabel*>("LabelNom")->text(), "QUENZA");
    EXPECT_EQ(h.m.Progression, 1);

    // 99 ticks: the frame loads on the last one only.
    auto* bar = splash->findChild<QProgressBar*>("ProgressBar1");
    // Ninety-eight ticks take Progression from 1 to 99 and the bar to 98, still without a frame;
    // the ninety-ninth tick reaches 100 and loads the login.
    for (int tick = 1; tick <= 98; ++tick) splash->Timer1_Timer();
    EXPECT_EQ(bar->value(), 98);
    EXPECT_EQ(h.m.Progression, 99);
    EXPECT_EQ(h.frame->current(), nullptr);
    splash->Timer1_Timer();
    EXPECT_EQ(h.m.Progression, 100);
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_TRUE(h.frame->isVisible());
    EXPECT_TRUE(h.frame->topmost());
    // The splash and the background unload only once pending events run, hence settle before the
    // checks.
    h.settle();
    EXPECT_EQ(essai::Splash(), nullptr) << "splash and background unloaded after the frame loaded";
    // The background window, named "Fond", may remain as a widget but must not stay visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "Fond" && w->isVisible());
    EXPECT_GT(h.m.RatioV, 0) << "the background computed the ratios";
}

TEST_F(Demarrage, SplashTextsFollowLangueDat) {
    struct Cas {
        const char* langue;
        const char* nom;
        const char* continu;
    };
    // The unaccented "francais" gets the same texts as "English", so only the exact spelling in
    // the first case gives the French texts.
    const Cas cas[] = {{"Français", "QUENZA", "Chargement Des paramètres, Patientez"},
                       {"English", "ADDRESS", "Loading Of parameters, Exercise patience"},
                       {"francais", "ADDRESS", "Loading Of parameters, Exercise patience"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        quenza::Demarre(h.app);
        h.settle();
        quenza::Copyright* splash = essai::Splash();
        ASSERT_NE(splash, nullptr);
        ArreteMinuterie(splash);
        EXPECT_EQ(h.frame->current(), nullptr) << "the login waits for the splash";
        EXPECT_EQ(splash->findChild<QLabel*>("LabelNom")->text(), c.nom);
        EXPECT_EQ(splash->findChild<QLabel*>("LabelContinu")->text(), QString::fromUtf8(c.continu));
        // The version label must be three dot-separated numbers after "Version ".
        EXPECT_TRUE(splash->findChild<QLabel*>("LabelVersion")->text().contains(
            QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")));
        // Each case starts its own startup, so its windows are closed here; TearDown only runs
        // once, after the loop.
        essai::FermeDemarrage();
    }
}

// With no account created, the ninety-nine ticks end on the creation screen, and it is the frame's
// only sub-window.
TEST_F(Demarrage, WithoutAccountTheFrameHoldsTheAccountCreationAlone) {
    harness::Harness h;
    quenza::Demarre(h.app);
    h.settle();
    quenza::Copyright* splash = essai::Splash();
    ASSERT_NE(splash, nullptr);
    ArreteMinuterie(splash);
    for (int tick = 1; tick <= 99; ++tick) splash->Timer1_Timer();
    h.settle();
    EXPECT_EQ(h.screenName(), "Creer");
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
}

// A plain test with no fixture: it opens the login directly, so no splash is started and none
// needs closing.
TEST(Language, FromTheLoginBringsTheLoginBackInTheNewLanguageWithTheCountReset) {
    harness::Harness h("Français");
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(h.open("MotDePasse"));
    h.clickGrid(1);
    h.typeEnter("FAUX");
    h.typeEnter("FAUX");
    // Two wrong passwords leave Drapeau at 2, one short of whatever limit the third would reach.
    EXPECT_EQ(h.m.Drapeau, 2);

    // Toolbar button 5 on the login opens the language screen with CodeAppel 44.
    h.clickToolbar(5);
    EXPECT_EQ(h.screenName(), "Language");
    EXPECT_EQ(h.m.CodeAppel, 44);
    h.find<QComboBox>("Combo1")->setCurrentIndex(1);
    h.clickButton("Command1");

    // "English" is pure ASCII, so the stored bytes are just the name and CR LF.
    EXPECT_EQ(harness::readBytes(h.folder.file("Langue.dat")), "English\r\n");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(essai::Splash(), nullptr) << "the splash does not run again";
    EXPECT_EQ(h.label("Label1"), " DOMESTIC QUENZA ");
    EXPECT_EQ(h.label("Label2"), "Click On the Account of Your Choice");
    EXPECT_EQ(h.cell(0, 1), "BANK");
    EXPECT_EQ(h.find<ui::Toolbar>("Toolbar1")->caption(4), "To LEAVE");
    EXPECT_EQ(h.m.Drapeau, 0);

    // A third wrong password is now only the first of the new count.
    h.clickGrid(1);
    h.typeEnter("FAUX");
    EXPECT_FALSE(h.ended);
    EXPECT_EQ(h.lastMessage(), "Refused access, User or Incorrect password, !!");
    // The account was created with "SECRET", yet the lower-case entry opens the menu, and the
    // month name now comes out in English.
    h.typeEnter("secret");
    EXPECT_EQ(h.screenName(), "MenuQuenza");
    EXPECT_EQ(h.m.NomDuMois, "January");
}

}  // namespace
