/*
 * Tests of the month-in-progress hub screen, "MoisEnCours", driven through the harness. Each case
 * builds a December account with december(h), sometimes fills that month's table or the hand-off
 * files, opens the screen, and then checks its labels, its toolbar, the files "Encour" and
 * "Lire.ruv", the dialogs shown and the screen reached after a click. Every loop iteration makes
 * its own Harness, so nothing carries from one case to the next. SCOPED_TRACE names the language
 * or input in any failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/HandOff.h"
#include "harness/MonthTools.h"

using namespace harness;

// Without a setToday call, the expected date is the one the harness starts on. Button captions 1
// and 10 are checked, and the count must be 12.
TEST(MoisEnCours, LoadingShowsTheMonthAndWritesTheHandOffFiles) {
    struct Case {
        const char* langue;
        const char* caption;
        const char* banner;
        const char* month;
        const char* date;
        const char* button1;
        const char* button10;
    } cases[] = {
        {"Français", "Mois En Cours", " QUENZA FAMILIAL ", "Mois En Cours  Decembre", "LUNDI 14 DÉCEMBRE 2026",
         "VOIR COMPTE", "QUITTER"},
        {"English", "Month in progress", " DOMESTIC QUENZA ", "Month in progress  December",
         "DECEMBER 14 MONDAY 2026", "To SEE ACCOUNT", "To LEAVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        // The point object lives for the whole iteration, so it covers the filling of the table
        // and the opening of the screen. The stored "12,5" is expected back as "12.5" and "12.50".
        Separator point('.');
        const std::string path = december(h);
        // The month table is named by language: "Decembre" in French, "December" otherwise. Its
        // balance field "Reste" is written with a decimal comma.
        fillTable(path, h.m.Francais() ? "Decembre" : "December", {{{"Reste", "12,5"}}});
        // Whatever the files held before is replaced.
        harness::writeBytes(h.folder.file("Encour"), "CONSULT\r\n3 \r\n12 \r\n");
        harness::writeBytes(h.folder.file("Lire.ruv"), "ASSURANCES\r\n0 \r\n");

        ASSERT_TRUE(h.open("MoisEnCours"));
        EXPECT_EQ(h.screen()->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(h.label("Label1"), c.banner);
        // The same in both languages: the account name, then the balance with two decimals and the
        // euro sign.
        EXPECT_EQ(h.label("Label8"), QString::fromUtf8("FAMILLE      12.50 €"));
        EXPECT_EQ(h.label("Label7"), c.month);
        EXPECT_EQ(h.label("Label6"), QString::fromUtf8(c.date));
        auto* bar = h.find<ui::Toolbar>("Toolbar1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->count(), 12);
        EXPECT_EQ(bar->caption(1), c.button1);
        EXPECT_EQ(bar->caption(10), c.button10);
        // ResteCompte keeps the balance with a dot and without the trailing zero.
        EXPECT_EQ(h.m.ResteCompte, "12.5");
        // The three CONSULT lines written above are gone: only the ENCOUR line is left.
        EXPECT_EQ(harness::readBytes(h.folder.file("Encour")), "ENCOUR\r\n");
        // The month number is written with a space on each side; the year is written bare.
        EXPECT_EQ(harness::readBytes(h.folder.file("Lire.ruv")), "ENCOUR\r\n 12 \r\n2026\r\n");
    }
}

// In January, before the year end, the open file is still last year's: the
// month context names that file, not today's year.
TEST(MoisEnCours, MonthContextCarriesTheYearOfTheOpenFile) {
    harness::Harness h("Français");
    december(h);
    setToday(h, 2027, 1, 3);
    ASSERT_TRUE(h.open("MoisEnCours"));
    // LireContexteMois reads the three lines back as mode, number and year.
    const auto c = quenza::LireContexteMois(h.folder.file("Lire.ruv"));
    EXPECT_EQ(c.mode, "ENCOUR");
    EXPECT_EQ(c.nombre, 12);
    EXPECT_EQ(c.annee, "2026");
}

// Button 10 leaves the hub. It leads to "Sauvegarde" when the last backup is too old, never made
// ("JAMAIS"), or has no settings file; otherwise it leads to "MenuQuenza". The two dated cases
// fall on either side of the limit: 11 days gives the reminder, 10 does not.
TEST(MoisEnCours, QuitRemindsOfAnOldBackup) {
    struct Case {
        const char* langue;
        const char* saved;  // line 3 of "Sauve.ruv"; nullptr: no file
        int y, m, d;        // today
        const char* expected;
    } cases[] = {
        // The day counting itself is tested with the reminder's rule; here,
        // each way out of the hub.
        {"Français", "03/01/2026", 2026, 1, 13, "Sauvegarde"},  // 11 days
        {"English", "01/03/2026", 2026, 1, 12, "MenuQuenza"},   // 10 days, month first
        {"Français", "JAMAIS", 2026, 3, 1, "Sauvegarde"},
        {"Français", nullptr, 2026, 3, 1, "Sauvegarde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + (c.saved ? c.saved : "(no file)") + " " + std::to_string(c.d) +
                     "/" + std::to_string(c.m) + "/" + std::to_string(c.y));
        harness::Harness h(c.langue);
        december(h);
        if (c.saved)
            quenza::EcrireReglagesSauvegarde(h.folder.file("Sauve.ruv"), {"/media/cle/", h.folder.path(), c.saved});
        setToday(h, c.y, c.m, c.d);
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(10);
        EXPECT_EQ(h.screenName(), c.expected);
    }
}

// Button 11 shows exactly one OK-only dialog and the hub stays open. The amount has a sign column
// (a space, or "-"), drops trailing zeros (" 65.6"), and accepts a comma balance ("10,5").
TEST(MoisEnCours, Converter) {
    struct Case {
        const char* langue;
        const char* balance;
        const char* text;
        const char* title;
    } cases[] = {
        {"Français", "1", " 6.56", "Montant en Francs"},
        {"English", "1", " 1.52", "Going up in £"},
        {"Français", "10", " 65.6", "Montant en Francs"},
        {"Français", "-10", "-65.6", "Montant en Francs"},
        {"Français", "10,5", " 68.88", "Montant en Francs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.balance);
        harness::Harness h(c.langue);
        const std::string path = december(h);
        fillTable(path, h.m.Francais() ? "Decembre" : "December", {{{"Reste", c.balance}}});
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(11);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].text, c.text);
        EXPECT_EQ(h.dialogs.shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(h.dialogs.shown[0].style, ui::vbOKOnly);
        EXPECT_EQ(h.screenName(), "MoisEnCours");
    }
}

TEST(MoisEnCours, ButtonsOpenTheirScreens) {
    // Buttons 10 and 11 are left out; their own tests cover them.
    const std::pair<int, const char*> buttons[] = {
        {1, "CompteEncours"}, {2, "Theme"},     {3, "LireRubriques"}, {4, "BanqueUn"},
        {5, "EnregisUn"},     {6, "Prevision"}, {7, "ModifCheque"},   {8, "Mouvement"},
        {9, "Sauvegarde"},    {12, "Reserve"},
    };
    for (const auto& [k, target] : buttons) {
        SCOPED_TRACE(target);
        harness::Harness h("Français");
        december(h);
        ASSERT_TRUE(h.open("MoisEnCours"));
        h.clickToolbar(k);
        // A screen this build does not hold leaves the hub shown.
        EXPECT_EQ(h.screenName(), ui::screenExists(target) ? target : "MoisEnCours");
    }
}

// The hand-off files the hub writes cannot be written (a folder holds the
// temporary name): a message, and back to the menu rather than a hub whose
// screens would read a stale context.
TEST(MoisEnCours, HandOffThatCannotBeWrittenGivesAMessage) {
    // One file per pass, so each message is checked on its own.
    for (const char* fichier : {"Encour", "Lire.ruv"}) {
        SCOPED_TRACE(fichier);
        harness::Harness h("Français");
        harness::december(h);
        // A directory stands at the temporary name, so the write through that name fails.
        std::filesystem::create_directories(h.m.Fichier(std::string(fichier) + ".tmp"));
        ASSERT_TRUE(h.open("MoisEnCours"));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        // The message ends with the bare name of the file that failed.
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Le fichier n'a pas pu être écrit : ") + fichier);
        EXPECT_EQ(h.screenName(), "MenuQuenza");
    }
}
