/*
 * Drives the login screen through the test harness. Each test builds account files in a temporary
 * program folder, opens MotDePasse, clicks a row of its account grid and types into the Text1 box.
 * It then checks the screen that follows, the shared state in h.m and the dialogs the harness
 * recorded. The cases cover listing accounts and reading the month in progress, one password per
 * year's file, refusals counted up to the end of the program, hashed passwords, rows without a
 * name, files that are not accounts, the toolbar and real key events.
 */
#include <gtest/gtest.h>

#include "core/MotPasse.h"
#include "harness/Harness.h"

namespace {

struct MotDePasse : ::testing::Test {
};

// Rewrites the Mois table of an account file: no row, or one row holding the value.
void FixeMois(const std::string& chemin, const char* encour) {
    auto base = db::Database::open(chemin);
    db::Recordset mois(*base, db::Selection{"Mois", {}});
    // Every existing row is removed before the optional insert, so the screen meets either exactly
    // the case's value or an empty table.
    for (mois.MoveFirst(); !mois.EOF_(); mois.MoveNext()) mois.Delete();
    // A null value leaves Mois empty; the cases expect month 1 with its name in the screen's
    // language then.
    if (encour) {
        mois.AddNew();
        mois.Set("Encour", encour);
        mois.Update();
    }
}

TEST_F(MotDePasse, ListsTheAccountsAndOpensTheMonthInProgress) {
    struct Cas {
        const char* langue;
        const char* encour;  // nullptr: no Mois row
        double mois;
        const char* nomMois;
    };
    // Each case pairs the Encour text with the month number and name expected: "5" in French gives
    // 5 and Mai, "12" in English gives 12 and December, and no row gives 1 in both languages.
    const Cas cas[] = {{"Français", "1", 1, "Janvier"},   {"Français", "5", 5, "Mai"},
                       {"English", "12", 12, "December"}, {"Français", nullptr, 1, "Janvier"},
                       {"English", nullptr, 1, "January"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + " " + (c.encour ? c.encour : "no row"));
        harness::Harness h(c.langue);
        // BANQUE is created first and shows in grid row 1; FAMILLE shows in row 2, whose column 0
        // holds the row number as text.
        h.folder.createAccount("BANQUE", "AUTRE");
        // Only the FAMILLE file gets the case's Mois content, since that is the one opened below.
        FixeMois(h.folder.createAccount("FAMILLE", "SECRET"), c.encour);
        ASSERT_TRUE(h.open("MotDePasse"));
        // Two accounts give three grid rows: rows 1 and 2 carry the accounts, row 0 none.
        ASSERT_EQ(h.gridRows(), 3);
        EXPECT_EQ(h.cell(1, 1), "BANQUE");
        EXPECT_EQ(h.cell(2, 0), "2");
        EXPECT_EQ(h.cell(2, 1), "FAMILLE");
        EXPECT_FALSE(h.visible("Text1"));

        // Choosing a row swaps the grid for the password box, names the account in Label3 and sets
        // NomFichierCompte before any password is typed.
        h.clickGrid(2);
        EXPECT_FALSE(h.visible("MSFlexGrid1"));
        EXPECT_TRUE(h.visible("Text1"));
        EXPECT_EQ(h.label("Label3"), "FAMILLE");
        EXPECT_EQ(h.label("Label2"), QString::fromUtf8("Mot de Passe, Puis Entrée"));
        EXPECT_EQ(h.m.NomFichierCompte, "FAMILLE2026.kad");

        // Typed in small letters with blanks around: the keys are upper-cased
        // and the blanks are not part of the password.
        h.typeEnter("  secret ");
        EXPECT_EQ(h.screenName(), "MenuQuenza");
        EXPECT_EQ(h.m.NumCompteActif, "FAMILLE");
        EXPECT_EQ(h.m.PrefixeFichier, "FAMILLE");
        // NumMois is compared with the case's value as a double.
        EXPECT_EQ(h.m.NumMois, c.mois);
        EXPECT_EQ(h.m.NomDuMois, c.nomMois);
        ASSERT_TRUE(h.m.BaseCompte);
        EXPECT_EQ(h.m.BaseCompte->path(), h.folder.file("FAMILLE2026.kad"));
        // A good password opens the account without any dialog.
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
}

TEST_F(MotDePasse, TwoYearsOfOneAccountEachCheckTheirOwnPassword) {
    harness::Harness h;
    h.folder.createAccount("FAMILLE", "ANCIEN", 2025);
    h.folder.createAccount("FAMILLE", "NOUVEAU", 2026);
    ASSERT_TRUE(h.open("MotDePasse"));
    EXPECT_EQ(h.cell(1, 1), "FAMILLE");
    EXPECT_EQ(h.cell(2, 1), "FAMILLE");
    // Both rows read FAMILLE; row 2 is the later year's file, so only its own password NOUVEAU
    // opens it, while ANCIEN is refused and the screen stays.
    h.clickGrid(2);
    h.typeEnter("ANCIEN");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    h.typeEnter("NOUVEAU");
    EXPECT_EQ(h.screenName(), "MenuQuenza");
    EXPECT_EQ(h.m.NomFichierCompte, "FAMILLE2026.kad");
}

TEST_F(MotDePasse, ThirdRefusalEndsTheProgram) {
    struct Cas {
        const char* langue;
        const char* refus;
        const char* tchao;
    };
    const Cas cas[] = {
        {"Français", "Accès refusé, Utilisateur ou Mot de Passe Incorrect !!", "Accès refusé, Pour la 3° fois TCHAO !!"},
        {"English", "Refused access, User or Incorrect password, !!", "Refused access, For the 3° TCHAO times !!"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        h.folder.createAccount("FAMILLE", "SECRET");
        ASSERT_TRUE(h.open("MotDePasse"));
        h.clickGrid(1);
        // Each of the first two wrong passwords adds exactly one critical dialog titled Quenza,
        // keeps the program running and empties Text1 for the next try.
        for (int essai = 1; essai <= 2; ++essai) {
            h.typeEnter(essai == 1 ? "SECRE" : "SECRET2");
            EXPECT_FALSE(h.ended);
            ASSERT_EQ(h.dialogs.shown.size(), static_cast<std::size_t>(essai));
            EXPECT_EQ(h.lastMessage(), QString::fromUtf8(c.refus));
            EXPECT_EQ(h.dialogs.shown.back().style, ui::vbCritical);
            EXPECT_EQ(h.dialogs.shown.back().title, "Quenza");
            EXPECT_TRUE(h.visible("Text1"));
            EXPECT_TRUE(h.find<ui::EntryBox>("Text1")->text().isEmpty());
        }
        // An empty entry is the third refusal: the farewell text replaces the refusal text and the
        // program ends without reaching the menu.
        h.typeEnter("");
        EXPECT_TRUE(h.ended);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8(c.tchao));
        EXPECT_EQ(h.dialogs.shown.back().style, ui::vbCritical);
        EXPECT_NE(h.screenName(), "MenuQuenza");
    }
}

TEST_F(MotDePasse, StoredPasswordIsCheckedAgainstItsHashNeverInClear) {
    // A file whose Passe holds the password itself (never written by the
    // program) does not let that password in.
    harness::Harness h;
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET");
    {
        auto base = db::Database::open(chemin);
        db::Recordset usager(*base, db::Selection{"Usager", {}});
        usager.MoveFirst();
        usager.Edit();
        // Passe now holds the clear text; the screen compares against a hash of the typed key, so
        // typing that same text is refused.
        usager.Set("Passe", "SECRET");
        usager.Update();
    }
    ASSERT_TRUE(h.open("MotDePasse"));
    h.clickGrid(1);
    h.typeEnter("SECRET");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    // Drapeau counts refusals, so one wrong attempt leaves it at 1.
    EXPECT_EQ(h.m.Drapeau, 1);
}

TEST_F(MotDePasse, EmptyRowShowsItsNumberThenTheListAgain) {
    struct Cas {
        const char* langue;
        int ligne;
        const char* attendu;
    };
    // Row 0 and row 1, the file with an empty account name, both give the empty message with their
    // own row number.
    const Cas cas[] = {{"Français", 0, "COMPTE NUMERO 0 VIDE"},
                       {"Français", 1, "COMPTE NUMERO 1 VIDE"},  // "2026.kad": a file without an account name
                       {"English", 0, "ACCOUNT NUMBER 0 EMPTINESS"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        harness::Harness h(c.langue);
        // The nameless account sorts before FAMILLE, which the assertion on cell(1, 1) confirms
        // before relying on it.
        h.folder.createAccount("", "X");
        h.folder.createAccount("FAMILLE", "SECRET");
        QString pendantAttente;
        bool toolbarPendantAttente = true;
        int attentes = 0;
        // The pause seam records what the screen shows while it waits: one five-second wait, the
        // empty message in Label2 and the toolbar hidden.
        h.m.seams.pause = [&](double secondes) {
            ++attentes;
            EXPECT_EQ(secondes, 5.0);
            pendantAttente = h.label("Label2");
            toolbarPendantAttente = h.visible("Toolbar1");
        };
        ASSERT_TRUE(h.open("MotDePasse"));
        ASSERT_EQ(h.cell(1, 1), "");
        h.m.Drapeau = 2;  // as after two refusals: the new listing starts the count again
        h.clickGrid(c.ligne);
        EXPECT_EQ(attentes, 1);
        EXPECT_EQ(pendantAttente, c.attendu);
        EXPECT_FALSE(toolbarPendantAttente);
        EXPECT_TRUE(h.visible("MSFlexGrid1"));
        EXPECT_TRUE(h.visible("Toolbar1"));
        EXPECT_FALSE(h.visible("Text1"));
        // After the wait the list is back and the refusal count restarts from zero.
        EXPECT_EQ(h.m.Drapeau, 0);
    }
}

// The account name read from the file becomes part of paths (the statement,
// its printout, the month views): a name that creation would refuse marks the
// file as unreadable.
TEST_F(MotDePasse, AccountNameThatCannotBeAFileNameIsUnreadable) {
    // Names with parent steps, either separator, a control character, 201 characters, or nothing
    // at all.
    for (const std::string& nom : {std::string("../../ETC"), std::string("A/B"), std::string("A\\B"),
                                   std::string("A\x01B"), std::string(201, 'A'), std::string("")}) {
        SCOPED_TRACE(nom);
        harness::Harness h;
        const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET");
        {
            auto base = db::Database::open(chemin);
            db::Recordset usager(*base, db::Selection{"Usager", {}});
            usager.MoveFirst();
            usager.Edit();
            usager.Set("NumCompte", nom);
            usager.Update();
        }
        ASSERT_TRUE(h.open("MotDePasse"));
        h.clickGrid(1);
        // Only the unreadable-file message appears; the password box never shows and no account
        // database is left open.
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(QString::fromUtf8("Ce fichier ne peut pas être ouvert comme un compte")));
        EXPECT_FALSE(h.visible("Text1"));
        EXPECT_FALSE(h.m.BaseCompte);
    }
}

TEST_F(MotDePasse, FileThatIsNoAccountGivesAMessageAndTheListAgain) {
    struct Cas {
        const char* nom;
        std::string contenu;  // "" with template: the template without its rows
        bool modele;
    };
    // A text file, an empty file and the template copied without its rows all fail as accounts.
    const Cas cas[] = {{"TEXTE2026.kad", "ceci n'est pas une base de donnees\n", false},
                       {"VIDE2026.kad", "", false},
                       {"SANSUSAGER2026.kad", "", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        harness::Harness h;
        h.folder.createAccount("FAMILLE", "SECRET");
        if (c.modele)
            std::filesystem::copy_file(h.folder.file("Base.ruv"), h.folder.file(c.nom));
        else
            harness::writeBytes(h.folder.file(c.nom), c.contenu);
        // The bytes are read before opening to prove the failed attempt wrote nothing to the file.
        const std::string avant = harness::readBytes(h.folder.file(c.nom));
        ASSERT_TRUE(h.open("MotDePasse"));
        // The row of the bad file depends on sorting, so the test picks whichever row does not
        // hold FAMILLE.
        const int ligne = h.cell(1, 1) == "FAMILLE" ? 2 : 1;
        h.clickGrid(ligne);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(QString::fromUtf8("Ce fichier ne peut pas être ouvert comme un compte")));
        EXPECT_TRUE(h.lastMessage().contains(c.nom));
        EXPECT_EQ(h.screenName(), "MotDePasse");
        EXPECT_TRUE(h.visible("MSFlexGrid1"));
        EXPECT_FALSE(h.visible("Text1"));
        EXPECT_FALSE(h.m.BaseCompte);
        EXPECT_EQ(harness::readBytes(h.folder.file(c.nom)), avant) << "the file is left as it was";

        // The good account still opens.
        h.clickGrid(ligne == 1 ? 2 : 1);
        h.typeEnter("SECRET");
        EXPECT_EQ(h.screenName(), "MenuQuenza");
    }
}

TEST_F(MotDePasse, Toolbar) {
    harness::Harness h("English");
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(h.open("MotDePasse"));
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    const char* captions[] = {"To CREATE ACCOUNT", "To SUPPRESS ACCOUNT", "READ ME", "To LEAVE", "LANGUAGE"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(bar->caption(k), captions[k - 1]);

    // Help (button 3) must clear the topmost state set here on the frame.
    ui::PremierPlan(h.frame.get());
    h.clickToolbar(3);
    EXPECT_FALSE(h.frame->topmost());
    ASSERT_EQ(h.opened.size(), 1u);
    // English opens Quenzaeng.html from the program folder; French, below, opens Quenza.html.
    EXPECT_EQ(h.opened[0].toStdString(), h.folder.file("Quenzaeng.html"));
    EXPECT_EQ(h.screenName(), "MotDePasse");

    h.folder.setLanguage("Français");
    ASSERT_TRUE(h.open("MotDePasse"));
    h.clickToolbar(3);
    EXPECT_EQ(h.opened.back().toStdString(), h.folder.file("Quenza.html"));
    EXPECT_TRUE(h.dialogs.shown.empty());

    // No viewer on the desktop: a message says so.
    h.app.openDocument = [](const QString&, const std::function<void()>& echec) { echec(); };
    // The failure callback leads to a message naming the full help path; the screen stays where it
    // is.
    h.clickToolbar(3);
    EXPECT_EQ(h.lastMessage().toStdString(),
              "L'aide ne peut pas être affichée : aucun programme ne sait ouvrir " + h.folder.file("Quenza.html"));
    EXPECT_EQ(h.screenName(), "MotDePasse");

    EXPECT_FALSE(h.ended);
    // Button 4 ends the program; button 1 opens account creation.
    h.clickToolbar(4);
    EXPECT_TRUE(h.ended);

    h.clickToolbar(1);
    EXPECT_EQ(h.screenName(), "Creer");
}

TEST_F(MotDePasse, NoAccountFileOpensTheAccountCreation) {
    harness::Harness h;
    ASSERT_TRUE(h.open("MotDePasse"));
    // With no account file the login moves straight to Creer, with CodeAppel 0, and leaves one
    // sub-window in the frame's area.
    EXPECT_EQ(h.screenName(), "Creer");
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
}

// The keyboard's keys reach the box that has the focus as the window system
// delivers them: a password typed key by key in small letters, then Enter.
TEST_F(MotDePasse, ThePasswordTypedOnTheKeyboardOpensTheAccount) {
    harness::Harness h;
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(h.open("MotDePasse"));
    h.clickGrid(1);
    ASSERT_EQ(h.focusName(), "Text1");
    // keys sends one key event per character and key sends one more, so the box holds six
    // characters before Return opens the account.
    h.keys("secre");
    h.key(Qt::Key_T);
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().size(), 6);
    h.key(Qt::Key_Return);
    EXPECT_EQ(h.screenName(), "MenuQuenza");
}

}  // namespace
