// The main menu: its loading, the empty account, the take-back and consult
// prompts, the franc converter and the buttons that leave it.
#include <gtest/gtest.h>

#include <functional>

#include "core/HandOff.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace {

// The name of the hand-off file in the account folder that the consult prompt writes.
const std::string kEncour = "Encour";

// Fixture: creates account "FAMILLE" for the given year and logs in with the given month, March by
// default. encour() and moisEncour() read from disk: the raw "Encour" file, and the Encour field
// of the first row of table "Mois".
struct Menu {
    explicit Menu(const std::string& langue, double mois = 3, int annee = 2026) : h(langue) {
        fichier = h.folder.createAccount("FAMILLE", "SECRET", annee);
        h.login("FAMILLE", annee, mois);
    }
    // On failure, ASSERT_TRUE returns only from this helper, so the calling test carries on.
    void ouvre() { ASSERT_TRUE(h.open("MenuQuenza")); }
    std::string encour() { return harness::readBytes(h.folder.file(kEncour)); }
    std::string moisEncour() { return harness::rows(fichier, "Mois").at(0).at("Encour"); }
    ui::Toolbar* toolbar() { return h.find<ui::Toolbar>("Toolbar1"); }

    harness::Harness h;
    std::string fichier;
};

TEST(MenuQuenza, LoadingShowsDateMonthAndBalanceWithADecimalComma) {
    struct Cas {
        const char* langue;
        const char* table;
        QString date, mois, compte, bouton1;
    };
    const Cas cas[] = {
        {"Français", "Mars", QString::fromUtf8("LUNDI 14 DÉCEMBRE 2026"), "Mois En Cours Mars",
         QString::fromUtf8("Compte FAMILLE      12.50 €"), "Mois en Cours"},
        {"English", "March", "MONDAY 14 DECEMBER 2026", "Month in progress March",
         QString::fromUtf8("Account FAMILLE      12.50 €"), "Month in progress"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Menu t(c.langue);
        // The table is named by language for the default month 3.
        harness::MonthTable().balance("12,5").write(t.fichier, c.table);
        t.ouvre();
        EXPECT_EQ(t.h.label("Label2"), c.date);
        EXPECT_EQ(t.h.label("Label3"), c.mois);
        EXPECT_EQ(t.h.label("Label4"), c.compte);
        EXPECT_EQ(t.h.m.ResteCompte, "12.5");
        EXPECT_EQ(t.toolbar()->caption(1), c.bouton1);
        EXPECT_EQ(t.h.frame->windowTitle(), "Menu Quenza");
        // All 13 buttons and Image1 show; the four answer boxes stay hidden until a prompt opens.
        for (int k = 1; k <= 13; ++k) EXPECT_TRUE(t.toolbar()->buttonVisible(k)) << k;
        EXPECT_TRUE(t.h.visible("Image1"));
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_FALSE(t.h.visible(box)) << box;
    }
}

// A name of spaces only counts as empty. Buttons 1 to 12 hide, 13 stays, and the date label is
// still filled.
TEST(MenuQuenza, AnEmptyAccountNameLeavesOnlyTheMakersButton) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Menu t(langue);
        t.h.m.NumCompteActif = "   ";
        t.ouvre();
        for (int k = 1; k <= 12; ++k) EXPECT_FALSE(t.toolbar()->buttonVisible(k)) << k;
        EXPECT_TRUE(t.toolbar()->buttonVisible(13));
        const bool fr = langue[0] == 'F';
        EXPECT_EQ(t.h.label("Label3"), fr ? "CE COMPTE EST VIDE, A CREER" : "THIS ACCOUNT is EMPTY, TO to CREATE");
        EXPECT_EQ(t.h.label("Label4"), fr ? "RECOMMENCEZ" : "RESTART");
        EXPECT_FALSE(t.h.label("Label2").isEmpty());
    }
}

// The balance of another account is never shown for a month that cannot be read.
TEST(MenuQuenza, AnUnreadableMonthTableSaysSoAndShowsNoBalance) {
    Menu t("Français");
    {
        auto base = db::Database::open(t.fichier);
        base->exec("DROP TABLE Mars");
    }
    // An earlier balance, which the screen must clear to "".
    t.h.m.ResteCompte = "40";
    t.ouvre();
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.h.label("Label4"), QString::fromUtf8("Compte FAMILLE   Le mois en cours ne peut pas être lu : le "
                                                     "fichier du compte est abîmé."));
    EXPECT_EQ(t.h.m.ResteCompte, "");
}

// The balance shown is record 1's, read without the month's rows; a month
// without records leaves the balance as it was, and a balance without value
// shows as nothing (0.00).
TEST(MenuQuenza, TheBalanceIsRecordOnesAndAMonthWithoutRecordsKeepsTheOneShown) {
    // Fifty payments follow the balance, so only record 1's value may be shown. With no record at
    // all, the "40" already held is kept. A NULL balance gives "" and shows as 0.00.
    struct Cas {
        const char* nom;
        const char* sql;  // run on the month written with its balance and rows
        std::string reste;
        QString ligne;
    };
    const Cas cas[] = {
        {"rows after the balance", "", "12.5", QString::fromUtf8("Compte FAMILLE      12.50 €")},
        {"no record", "DELETE FROM Mars", "40", QString::fromUtf8("Compte FAMILLE      40.00 €")},
        {"a balance without value", "UPDATE Mars SET Reste = NULL WHERE rowid = (SELECT min(rowid) FROM Mars)", "",
         QString::fromUtf8("Compte FAMILLE      0.00 €")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Menu t("Français");
        harness::MonthTable mois;
        mois.balance("12,5");
        for (int i = 0; i < 50; ++i) mois.payment("DIVERS", "PAIEMENT " + std::to_string(i), std::to_string(i), "3", "02/03/2026");
        mois.write(t.fichier, "Mars");
        // Runs only for cases that carry SQL.
        if (*c.sql) db::Database::open(t.fichier)->exec(c.sql);
        t.h.m.ResteCompte = "40";
        t.ouvre();
        EXPECT_EQ(t.h.m.ResteCompte, c.reste);
        EXPECT_EQ(t.h.label("Label4"), c.ligne);
    }
}

TEST(MenuQuenza, ConverterShowsFrancsWithTheTitleOfTheLanguage) {
    struct Cas {
        const char* langue;
        const char* table;
        const char* reste;
        QString texte, titre;
    };
    const Cas cas[] = {
        {"Français", "Mars", "1", "6.56  Fr.", "Montant en Francs"},
        {"English", "March", "1", "1.52  Fr.", QString::fromUtf8("Going up in £")},
        {"Français", "Mars", "12,5", "81.99  Fr.", "Montant en Francs"},
        {"Français", "Mars", "-100", "-655.96  Fr.", "Montant en Francs"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.reste);
        Menu t(c.langue);
        harness::MonthTable().balance(c.reste).write(t.fichier, c.table);
        t.ouvre();
        t.h.clickToolbar(11);
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.h.dialogs.shown[0].text, c.texte);
        EXPECT_EQ(t.h.dialogs.shown[0].title, c.titre);
        EXPECT_EQ(t.h.dialogs.shown[0].style, ui::vbOKOnly);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    }
}

// Button 3 opens the take-back prompt in Text1, which proposes "1". Answering "2" writes
// Mois.Encour and goes to the login screen without a dialog.
TEST(MenuQuenza, TakeBackWritesTheMonthAndGoesToTheLogin) {
    Menu t("Français");
    t.ouvre();
    t.h.clickToolbar(3);
    EXPECT_EQ(t.h.label("Label2"), "MOIS A REPRENDRE");
    EXPECT_FALSE(t.h.visible("Image1"));
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "1");
    t.h.typeEnter("2", "Text1");
    EXPECT_EQ(t.moisEncour(), "2");
    EXPECT_EQ(t.h.screenName(), "MotDePasse");
    EXPECT_TRUE(t.h.dialogs.shown.empty());
}

// An empty answer cancels: Encour stays "1", the box hides, and the date label and image come
// back.
TEST(MenuQuenza, AnEmptyTakeBackChangesNothingAndShowsTheMenuAgain) {
    Menu t("English");
    t.ouvre();
    const QString date = t.h.label("Label2");
    t.h.clickToolbar(3);
    EXPECT_EQ(t.h.label("Label2"), "MONTH TO to TAKE");
    t.h.typeEnter("", "Text1");
    EXPECT_EQ(t.moisEncour(), "1");
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.h.label("Label2"), date);
    EXPECT_TRUE(t.h.visible("Image1"));
    EXPECT_FALSE(t.h.visible("Text1"));
}

// Zero, 13, a fraction, a negative, letters and a blank are all refused. Each one gives the
// message and resets the box to "1", and a valid answer afterwards is still taken.
TEST(MenuQuenza, ATakeBackMonthOutsideOneToTwelveIsRefusedAndAskedAgain) {
    for (const char* langue : {"Français", "English"}) {
        for (const char* saisie : {"0", "13", "2.5", "-3", "ABC", " "}) {
            SCOPED_TRACE(std::string(langue) + " [" + saisie + "]");
            Menu t(langue);
            t.ouvre();
            t.h.clickToolbar(3);
            t.h.typeEnter(saisie, "Text1");
            EXPECT_EQ(t.moisEncour(), "1");
            EXPECT_EQ(t.h.screenName(), "MenuQuenza");
            EXPECT_EQ(t.h.lastMessage(), langue[0] == 'F' ? "LE MOIS EST UN NOMBRE DE 1 A 12"
                                                          : "THE MONTH IS A NUMBER FROM 1 TO 12");
            EXPECT_TRUE(t.h.visible("Text1"));
            EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "1");
            // The prompt still works.
            t.h.typeEnter("12", "Text1");
            EXPECT_EQ(t.moisEncour(), "12");
        }
    }
}

// Button 4 asks for the month (Text2), then the choice (Text3, proposing "E"). In these cases "a",
// "A" and "ARCH" mean archive and ask for a year (Text4, proposing 2025). "E", "Z" and an empty
// choice mean consult. The month is trimmed, so " 1 " is written as " 1 ".
TEST(MenuQuenza, ConsultPromptsWriteEncour) {
    struct Cas {
        const char* mois;
        const char* choix;
        const char* annee;  // nullptr: the choice asks no year
        std::string encour;
    };
    // Month in progress 5; the open file's year is 2026.
    const Cas cas[] = {
        {"3", "E", nullptr, "CONSULT\r\n 3 \r\n 5 \r\n"},
        {"3", "Z", nullptr, "CONSULT\r\n 3 \r\n 5 \r\n"},
        {"12", "", nullptr, "CONSULT\r\n 12 \r\n 5 \r\n"},
        {"3", "a", "", "ARCHIVE\r\n 3 \r\n2025\r\n"},
        {"3", "ARCH", "2019", "ARCHIVE\r\n 3 \r\n2019\r\n"},
        {" 1 ", "A", "2025", "ARCHIVE\r\n 1 \r\n2025\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.mois) + "/" + c.choix);
        Menu t("Français", 5);
        t.ouvre();
        t.h.clickToolbar(4);
        EXPECT_EQ(t.h.label("Label2"), "MOIS A CONSULTER");
        t.h.typeEnter(c.mois, "Text2");
        EXPECT_EQ(t.h.label("Label2"), "E = EN COURS / A = ARCHIVE");
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text3")->text(), "E");
        t.h.typeEnter(c.choix, "Text3");
        if (c.annee) {
            EXPECT_EQ(t.h.label("Label2"), "ANNEE CONCERNEE");
            EXPECT_EQ(t.h.find<ui::EntryBox>("Text4")->text(), "2025");
            t.h.typeEnter(c.annee, "Text4");
        }
        EXPECT_EQ(t.encour(), c.encour);
        EXPECT_EQ(t.h.screenName(), "MoisConsulter");
        EXPECT_TRUE(t.h.dialogs.shown.empty());
    }
}

// Each answer box of the take-back and consult prompts stands under its own
// prompt, whole and within reach, at every step: a prompt alone is centred on
// the screen; a second one opened over the first stands beside it, whichever
// came first.
TEST(MenuQuenza, EachAnswerBoxStandsUnderItsPrompt) {
    // One step: an action, then each box that must be visible with the text of its own prompt.
    struct Etape {
        std::function<void(harness::Harness&)> geste;
        std::vector<std::pair<const char*, const char*>> invites;  // box, its prompt
    };
    auto bouton = [](int k) { return [k](harness::Harness& h) { h.clickToolbar(k); }; };
    auto tape = [](const char* texte, const char* boite) {
        return [=](harness::Harness& h) { h.typeEnter(texte, boite); };
    };
    const std::pair<const char*, std::vector<Etape>> cas[] = {
        {"take-back alone", {{bouton(3), {{"Text1", "MOIS A REPRENDRE"}}}}},
        {"consult alone",
         {{bouton(4), {{"Text2", "MOIS A CONSULTER"}}},
          {tape("3", "Text2"), {{"Text3", "E = EN COURS / A = ARCHIVE"}}},
          {tape("A", "Text3"), {{"Text4", "ANNEE CONCERNEE"}}}}},
        {"take-back, then consult",
         {{bouton(3), {{"Text1", "MOIS A REPRENDRE"}}},
          {bouton(4), {{"Text1", "MOIS A REPRENDRE"}, {"Text2", "MOIS A CONSULTER"}}},
          {tape("3", "Text2"), {{"Text1", "MOIS A REPRENDRE"}, {"Text3", "E = EN COURS / A = ARCHIVE"}}},
          {tape("A", "Text3"), {{"Text1", "MOIS A REPRENDRE"}, {"Text4", "ANNEE CONCERNEE"}}}}},
        {"consult, then take-back",
         {{bouton(4), {{"Text2", "MOIS A CONSULTER"}}},
          {tape("3", "Text2"), {{"Text3", "E = EN COURS / A = ARCHIVE"}}},
          {bouton(3), {{"Text3", "E = EN COURS / A = ARCHIVE"}, {"Text1", "MOIS A REPRENDRE"}}}}},
    };
    for (const auto& [nom, etapes] : cas) {
        SCOPED_TRACE(nom);
        Menu t("Français", 5);
        t.ouvre();
        int n = 0;
        for (const auto& etape : etapes) {
            SCOPED_TRACE("step " + std::to_string(++n));
            etape.geste(t.h);
            std::vector<QRect> places;
            for (const auto& [nomBoite, texte] : etape.invites) {
                SCOPED_TRACE(nomBoite);
                auto* boite = t.h.find<ui::EntryBox>(nomBoite);
                QLabel* invite = nullptr;
                // A prompt is shown in Label2 or Label5 and is found by its visible text.
                for (const char* l : {"Label2", "Label5"})
                    if (t.h.visible(l) && t.h.label(l) == texte) invite = t.h.find<QLabel>(l);
                ASSERT_NE(invite, nullptr) << "no prompt shows " << texte;
                ASSERT_TRUE(boite->isVisible());
                const QRect g = invite->geometry();
                // The box is centred under its prompt to within 1 pixel. Its top is at or below
                // the prompt's bottom, and the gap is at most one box height.
                EXPECT_LE(std::abs(boite->geometry().center().x() - g.center().x()), 1);
                EXPECT_GE(boite->y(), g.bottom());
                EXPECT_LE(boite->y() - g.bottom(), boite->height());
                EXPECT_EQ(t.h.obstacle(boite), "");
                // The prompt's text is read whole.
                const int hauteur = invite->wordWrap() ? invite->heightForWidth(g.width()) : invite->sizeHint().height();
                EXPECT_LE(hauteur, g.height());
                if (!invite->wordWrap()) {
                    EXPECT_LE(invite->sizeHint().width(), g.width());
                }
                places.push_back(g);
                places.push_back(boite->geometry());
            }
            // Four rectangles mean two open prompts, stored as prompt, box, prompt, box in the
            // order of invites, which lists the first-opened prompt first.
            if (places.size() == 4) {
                EXPECT_FALSE(places[0].intersects(places[2]));  // the two prompts
                EXPECT_FALSE(places[1].intersects(places[3]));  // the two boxes
                // The first prompt opened stays on the left.
                EXPECT_LT(places[1].x(), places[3].x());
            }
        }
    }
}

// Both prompts open: each box keeps its own Enter, reached with the mouse.
TEST(MenuQuenza, BothPromptsOpenEachEnterDoesItsOwnAction) {
    // Month in progress 5; the open file's year is 2026.
    struct Cas {
        // The two buttons pressed, the answers typed, and the expected Mois.Encour, Encour bytes
        // and final screen.
        const char* nom;
        int premier, second;  // the buttons, in the order they are pressed
        std::function<void(harness::Harness&)> gestes;
        std::string mois, encour, ecran;
    } cas[] = {
        {"take-back answered, consult opened first", 4, 3,
         [](harness::Harness& h) { h.typeEnter("7", "Text1"); }, "7", "AVANT\r\n", "MotDePasse"},
        {"take-back answered, consult at its choice", 3, 4,
         [](harness::Harness& h) {
             h.typeEnter("2", "Text2");
             EXPECT_TRUE(h.visible("Text1"));
             h.typeEnter("8", "Text1");
         },
         "8", "AVANT\r\n", "MotDePasse"},
        {"consult answered, take-back opened first", 3, 4,
         [](harness::Harness& h) {
             h.typeEnter("2", "Text2");
             // Answering the consult prompt leaves the take-back proposal untouched.
             EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text(), "1");
             h.typeEnter("E", "Text3");
         },
         "5", "CONSULT\r\n 2 \r\n 5 \r\n", "MoisConsulter"},
        {"consult answered to its year, take-back opened last", 4, 3,
         [](harness::Harness& h) {
             h.typeEnter("11", "Text2");
             h.typeEnter("A", "Text3");
             h.typeEnter("2021", "Text4");
         },
         "5", "ARCHIVE\r\n 11 \r\n2021\r\n", "MoisConsulter"},
        {"a refused take-back leaves the consult prompt as it was", 4, 3,
         [](harness::Harness& h) {
             // The refusal keeps both prompts: the consult prompt stays in Label2 and the
             // take-back prompt in Label5.
             h.typeEnter("13", "Text1");
             EXPECT_EQ(h.lastMessage(), "LE MOIS EST UN NOMBRE DE 1 A 12");
             EXPECT_TRUE(h.visible("Text1"));
             EXPECT_TRUE(h.visible("Text2"));
             EXPECT_EQ(h.label("Label2"), "MOIS A CONSULTER");
             EXPECT_EQ(h.label("Label5"), "MOIS A REPRENDRE");
             h.typeEnter("4", "Text2");
             h.typeEnter("E", "Text3");
         },
         "5", "CONSULT\r\n 4 \r\n 5 \r\n", "MoisConsulter"},
        {"a refused consulted month leaves the take-back prompt as it was", 3, 4,
         [](harness::Harness& h) {
             h.typeEnter("0", "Text2");
             EXPECT_TRUE(h.visible("Text2"));
             EXPECT_TRUE(h.visible("Text1"));
             EXPECT_EQ(h.label("Label2"), "MOIS A REPRENDRE");
             h.typeEnter("9", "Text1");
         },
         "9", "AVANT\r\n", "MotDePasse"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Menu t("Français", 5);
        // "AVANT" in Encour and month 5 in Mois show which of the two actions wrote.
        harness::writeBytes(t.h.folder.file(kEncour), "AVANT\r\n");
        db::Database::open(t.fichier)->exec("UPDATE Mois SET Encour = '5'");
        t.ouvre();
        t.h.clickToolbar(c.premier);
        t.h.clickToolbar(c.second);
        EXPECT_TRUE(t.h.visible("Text1"));
        EXPECT_TRUE(t.h.visible("Text2"));
        // Both boxes must be reachable before any answer is typed.
        EXPECT_EQ(t.h.unreachable(), "");
        c.gestes(t.h);
        EXPECT_EQ(t.moisEncour(), c.mois);
        EXPECT_EQ(t.encour(), c.encour);
        EXPECT_EQ(t.h.screenName(), c.ecran);
    }
}

// Both prompts open, with the mouse: a click moves into either box, and Enter
// acts in the box clicked.
TEST(MenuQuenza, AClickMovesIntoEitherPromptsBox) {
    // After buttons 3 then 4, the focus is in the box opened last. A click moves it into either
    // box.
    Menu t("Français", 5);
    harness::writeBytes(t.h.folder.file(kEncour), "AVANT\r\n");
    t.ouvre();
    t.h.clickToolbar(3);
    t.h.clickToolbar(4);
    EXPECT_EQ(t.h.focusName(), "Text2");
    t.h.clickBox("Text1");
    EXPECT_EQ(t.h.focusName(), "Text1");
    t.h.clickBox("Text2");
    EXPECT_EQ(t.h.focusName(), "Text2");
    t.h.erase();
    t.h.keys("6");
    t.h.key(Qt::Key_Return);
    // Enter in the month box moves the consult prompt on to its choice box.
    EXPECT_EQ(t.h.focusName(), "Text3");
    t.h.clickBox("Text1");
    t.h.erase();
    t.h.keys("4");
    t.h.key(Qt::Key_Return);
    EXPECT_EQ(t.moisEncour(), "4");
    // Enter in Text1 took the month back; Encour was not written.
    EXPECT_EQ(t.encour(), "AVANT\r\n");
    EXPECT_EQ(t.h.screenName(), "MotDePasse");
}

// Both prompts open, with the keyboard alone: Tab and Shift+Tab go from one
// box to the other and on to the toolbar, which stays within reach, and Enter
// acts in the box that has the focus.
TEST(MenuQuenza, TabGoesBetweenTheTwoPromptsBoxesAndTheToolbar) {
    // Buttons 4 then 3 leave the focus in the take-back box.
    Menu t("English", 5);
    harness::writeBytes(t.h.folder.file(kEncour), "BEFORE\r\n");
    const std::string mois = t.moisEncour();
    t.ouvre();
    t.h.clickToolbar(4);
    t.h.clickToolbar(3);
    EXPECT_EQ(t.h.focusName(), "Text1");
    t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Text2");
    // The proposed "1" is replaced, so the box's text is selected when the box gets the focus.
    t.h.keys("6");  // the proposed "1" is replaced
    t.h.key(Qt::Key_Return);
    EXPECT_EQ(t.h.focusName(), "Text3");
    EXPECT_EQ(t.h.label("Label2"), "E = IN PROGRESS / A = ARCHIVE");
    // The consult prompt's month box has given way to the choice box, so Shift+Tab from Text3
    // lands in Text1.
    t.h.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(t.h.focusName(), "Text1");
    t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Text3");
    t.h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(t.h.focusName(), "Text1");
    t.h.key(Qt::Key_Tab);
    t.h.keys("a");
    t.h.key(Qt::Key_Return);
    EXPECT_EQ(t.h.focusName(), "Text4");
    // Past the second box, Tab goes on to the toolbar, and through it back to the boxes.
    t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Button1");
    // From Button1, 12 Tabs reach Button13, and the 13th comes back to Text1.
    for (int k = 1; k <= 13; ++k) t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Text1");
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "1");
    // Shift+Tab from the first box goes back to the last button.
    t.h.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(t.h.focusName(), "Button13");
    t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Text1");
    t.h.key(Qt::Key_Tab);
    EXPECT_EQ(t.h.focusName(), "Text4");
    t.h.keys("2020");
    t.h.key(Qt::Key_Return);
    EXPECT_EQ(t.encour(), "ARCHIVE\r\n 6 \r\n2020\r\n");
    EXPECT_EQ(t.moisEncour(), mois);  // the take-back box took no Enter
    EXPECT_EQ(t.h.screenName(), "MoisConsulter");
}

// The arrows move from button to button within the toolbar, from the last one
// back to the first: they never walk into an open prompt's box, where Enter
// would take a month back.
TEST(MenuQuenza, TheArrowsStayWithinTheToolbar) {
    Menu t("Français", 2);
    const std::string mois = t.moisEncour();
    t.ouvre();
    auto* barre = t.toolbar();
    // At most 40 Tabs to reach button 3; the ASSERT below stops the test if it is never reached.
    for (int i = 0; i < 40 && t.h.focus() != barre->button(3); ++i) t.h.key(Qt::Key_Tab);
    ASSERT_EQ(t.h.focus(), barre->button(3));
    t.h.key(Qt::Key_Return);
    ASSERT_EQ(t.h.focusName(), "Text1");
    // With one prompt open, Tab goes from its box to the toolbar.
    t.h.key(Qt::Key_Tab);
    ASSERT_EQ(t.h.focusName(), "Button1");
    // Thirteen Downs from Button1 go through Button2 to Button13, and the last one wraps to
    // Button1.
    for (int k = 2; k <= 14; ++k) {
        t.h.key(Qt::Key_Down);
        EXPECT_EQ(t.h.focusName(), "Button" + std::to_string(k == 14 ? 1 : k)) << "Down number " << k - 1;
    }
    t.h.key(Qt::Key_Up);
    EXPECT_EQ(t.h.focusName(), "Button13");
    t.h.key(Qt::Key_Right);
    EXPECT_EQ(t.h.focusName(), "Button1");
    t.h.key(Qt::Key_Left);
    EXPECT_EQ(t.h.focusName(), "Button13");
    // Opening the page is recorded once, and the take-back box keeps its "1" unanswered.
    t.h.key(Qt::Key_Return);  // the button that has the focus: "Ostrel", the site
    EXPECT_EQ(t.h.opened.size(), 1u);
    EXPECT_EQ(t.moisEncour(), mois);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "1");

    // The empty account's only button: the arrows keep it.
    barre->button(13)->setFocus(Qt::TabFocusReason);
    // With buttons 1 to 12 hidden, the arrows have nowhere else to go.
    for (int k = 1; k <= 12; ++k) barre->setButtonVisible(k, false);
    for (const Qt::Key fleche : {Qt::Key_Down, Qt::Key_Up}) {
        t.h.key(fleche);
        EXPECT_EQ(t.h.focusName(), "Button13");
    }
}

// A 2024 file proposes 2023, and an empty year takes the proposal.
TEST(MenuQuenza, TheProposedArchiveYearIsTheOpenFilesYearMinusOne) {
    Menu t("English", 2, 2024);
    t.ouvre();
    t.h.clickToolbar(4);
    t.h.typeEnter("7", "Text2");
    t.h.typeEnter("A", "Text3");
    EXPECT_EQ(t.h.label("Label2"), "CONCERNED YEAR");
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text4")->text(), "2023");
    t.h.typeEnter("", "Text4");
    EXPECT_EQ(t.encour(), "ARCHIVE\r\n 7 \r\n2023\r\n");
}

// Unlike the take-back, an empty month is refused here. Encour is not written and the choice box
// never opens.
TEST(MenuQuenza, AConsultedMonthOutsideOneToTwelveIsRefused) {
    for (const char* langue : {"Français", "English"}) {
        for (const char* saisie : {"3.7", "0", "13", "", "X"}) {
            SCOPED_TRACE(std::string(langue) + " [" + saisie + "]");
            Menu t(langue);
            harness::writeBytes(t.h.folder.file(kEncour), "AVANT\r\n");
            t.ouvre();
            t.h.clickToolbar(4);
            t.h.typeEnter(saisie, "Text2");
            EXPECT_EQ(t.encour(), "AVANT\r\n");
            EXPECT_EQ(t.h.screenName(), "MenuQuenza");
            EXPECT_EQ(t.h.lastMessage(), langue[0] == 'F' ? "LE MOIS EST UN NOMBRE DE 1 A 12"
                                                          : "THE MONTH IS A NUMBER FROM 1 TO 12");
            EXPECT_TRUE(t.h.visible("Text2"));
            EXPECT_FALSE(t.h.visible("Text3"));
        }
    }
}

// Two digits, five digits, a letter O, and path characters are all refused. The year prompt stays
// open, and a valid year afterwards is still written.
TEST(MenuQuenza, AnArchiveYearThatIsNotFourDigitsIsRefused) {
    for (const char* saisie : {"25", "20255", "2O25", "../2"}) {
        SCOPED_TRACE(saisie);
        Menu t("Français");
        harness::writeBytes(t.h.folder.file(kEncour), "AVANT\r\n");
        t.ouvre();
        t.h.clickToolbar(4);
        t.h.typeEnter("4", "Text2");
        t.h.typeEnter("A", "Text3");
        t.h.typeEnter(saisie, "Text4");
        EXPECT_EQ(t.encour(), "AVANT\r\n");
        EXPECT_EQ(t.h.lastMessage(), "L'ANNEE S'ECRIT AVEC QUATRE CHIFFRES");
        EXPECT_TRUE(t.h.visible("Text4"));
        EXPECT_EQ(t.h.label("Label2"), "ANNEE CONCERNEE");
        t.h.typeEnter("2022", "Text4");
        EXPECT_EQ(t.encour(), "ARCHIVE\r\n 4 \r\n2022\r\n");
    }
}

TEST(MenuQuenza, TheMonthBoxIsCheckedAgainWhenTheChoiceIsConfirmed) {
    // The month box edited while the choice box is open: no bad month leaves.
    Menu t("Français");
    harness::writeBytes(t.h.folder.file(kEncour), "AVANT\r\n");
    t.ouvre();
    t.h.clickToolbar(4);
    t.h.typeEnter("4", "Text2");
    // Text2 is changed behind the open choice box.
    t.h.find<ui::EntryBox>("Text2")->setText("40");
    t.h.typeEnter("E", "Text3");
    // "40" is refused when the choice is confirmed: nothing is written and the month box is shown
    // again.
    EXPECT_EQ(t.encour(), "AVANT\r\n");
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_TRUE(t.h.visible("Text2"));
}

TEST(MenuQuenza, MonthInProgressWritesOneEncourLine) {
    Menu t("Français");
    harness::writeBytes(t.h.folder.file(kEncour), "CONSULT\r\n 3 \r\n 1 \r\n");
    t.ouvre();
    t.h.clickToolbar(1);
    // The CONSULT lines are replaced by a single ENCOUR line before the hub opens.
    EXPECT_EQ(t.encour(), "ENCOUR\r\n");
    EXPECT_EQ(t.h.screenName(), "MoisEnCours");
}

TEST(MenuQuenza, ButtonsThatOpenAnotherScreen) {
    struct Cas {
        int bouton;
        const char* ecran;
        bool fermeBase;
    };
    // fermeBase: buttons 6 and 7 close the account base; the others leave it open.
    const Cas cas[] = {{2, "MoisSuivant", false}, {5, "RubriqueVoir", false}, {6, "MotDePasse", true},
                       {7, "Code", true},         {8, "MoisThem", false},     {9, "VoirDouze", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        Menu t("Français");
        t.ouvre();
        t.h.clickToolbar(c.bouton);
        EXPECT_EQ(t.h.screenName(), c.ecran);
        EXPECT_EQ(t.h.m.BaseCompte == nullptr, c.fermeBase);
    }
}

TEST(MenuQuenza, AHelpOrWebPageThatCannotBeOpenedIsReported) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Menu t(langue);
        // No viewer, no browser.
        t.h.app.openDocument = [](const QString&, const std::function<void()>& echec) { echec(); };
        t.ouvre();
        const bool fr = langue[0] == 'F';
        t.h.clickToolbar(12);
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        // The help path is the account folder followed by the page for the language.
        EXPECT_EQ(t.h.lastMessage(),
                  QString::fromUtf8(fr ? "L'aide ne peut pas être affichée : aucun programme ne sait ouvrir "
                                       : "The help cannot be shown: no program can open ") +
                      QString::fromStdString(t.h.folder.path()) + (fr ? "Quenza.html" : "Quenzaeng.html"));
        EXPECT_EQ(t.h.dialogs.shown.back().style, ui::vbExclamation);
        t.h.clickToolbar(13);
        ASSERT_EQ(t.h.dialogs.shown.size(), 2u);
        EXPECT_EQ(t.h.lastMessage(),
                  QString::fromUtf8(fr ? "La page web ne peut pas être ouverte : aucun navigateur ne sait ouvrir "
                                       : "The web page cannot be opened: no browser can open ") +
                      t.h.app.siteAddress);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    }
}

TEST(MenuQuenza, QuitHelpAndTheMakersPage) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Menu t(langue);
        t.ouvre();
        // Topmost is set first, so the test can see that opening help clears it.
        t.h.frame->setTopmost(true);
        t.h.clickToolbar(12);
        ASSERT_EQ(t.h.opened.size(), 1u);
        EXPECT_EQ(t.h.opened[0], QString::fromStdString(t.h.folder.path()) +
                                     (langue[0] == 'F' ? "Quenza.html" : "Quenzaeng.html"));
        EXPECT_FALSE(t.h.frame->topmost());
        t.h.clickToolbar(13);
        ASSERT_EQ(t.h.opened.size(), 2u);
        EXPECT_EQ(t.h.opened[1], t.h.app.siteAddress);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_FALSE(t.h.ended);
        EXPECT_TRUE(t.h.dialogs.shown.empty());
        // Button 10 ends the program.
        t.h.clickToolbar(10);
        EXPECT_TRUE(t.h.ended);
    }
}

}  // namespace
