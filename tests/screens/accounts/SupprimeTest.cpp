// Account deletion: the file of the chosen row goes after its password, the
// other years and the archives stay; three refusals end the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/Harness.h"

namespace fs = std::filesystem;

namespace {

// Refusal and farewell texts for French; the English texts are written inline in the tests.
const QString kRefus = QString::fromUtf8("Accès refusé, Mot de Passe Incorrect !!");
const QString kTchao = QString::fromUtf8("Accès refusé, Pour la 3° fois TCHAO !!");

// Two years of FAMILLE with the same password SECRET, the earlier in row 1, plus a copy of the
// earlier file under Archives with another year; each test checks which of the three files
// survive.
struct Suppression {
    explicit Suppression(const std::string& langue) : h(langue) {
        ancien = h.folder.createAccount("FAMILLE", "SECRET", 2025);   // row 1
        courant = h.folder.createAccount("FAMILLE", "SECRET", 2026);  // row 2
        fs::create_directories(h.folder.file("Archives"));
        archive = h.folder.file("Archives/FAMILLE2024.kad");
        fs::copy_file(ancien, archive);
        // EXPECT rather than ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(h.open("Supprime"));
    }
    harness::Harness h;
    std::string ancien, courant, archive;
};

TEST(Supprime, AnswerNKeepsTheAccount) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Suppression t(langue);
        const bool fr = langue[0] == 'F';
        EXPECT_EQ(t.h.label("Label2"), QString::fromUtf8(fr ? "CLIQUEZ SUR LE N° A SUPPRIMER" : "CLICK ON THE NUMBER TO to SUPPRESS"));
        t.h.clickGrid(2);
        EXPECT_EQ(t.h.label("Label2"), QString::fromUtf8(fr ? " COMPTE NUMERO 2  \"FAMILLE\" VA ÊTRE SUPPRIMER O/N "
                                                            : " ACCOUNT NUMBER 2  \"FAMILLE\" GOING SUPPRESS O=Yes/N "));
        // The answer box starts out holding N.
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "N");
        // An exact N keeps the file: both boxes hide, Label2 says it will not be deleted, and
        // Retour leads back to login.
        t.h.typeEnter("N", "Text1");
        EXPECT_EQ(t.h.label("Label2"), fr ? " COMPTE NUMERO 2 NE SERA PAS SUPPRIMER " : " ACCOUNT NUMBER 2  NE BE SUPPRESS ");
        EXPECT_FALSE(t.h.visible("Text1"));
        EXPECT_FALSE(t.h.visible("Text2"));
        EXPECT_TRUE(fs::exists(t.courant));
        t.h.clickButton("Retour");
        EXPECT_EQ(t.h.screenName(), "MotDePasse");
    }
}

TEST(Supprime, AnyAnswerButNAsksThePassword) {
    // Empty, yes in either language, N with a leading blank and a whole word: none is exactly N,
    // so each case asks for the password and resets the refusal count set just before.
    for (const char* reponse : {"", "O", "Y", " N", "OUI"}) {
        SCOPED_TRACE(std::string("[") + reponse + "]");
        Suppression t("Français");
        t.h.clickGrid(1);
        t.h.m.Drapeau = 2;
        t.h.typeEnter(reponse, "Text1");
        EXPECT_EQ(t.h.label("Label2"), " Mot de passe du Compte \"FAMILLE\" ");
        EXPECT_TRUE(t.h.visible("Text2"));
        EXPECT_EQ(t.h.m.Drapeau, 0);
    }
}

TEST(Supprime, TwoRefusalsThenTheRightPasswordDeleteOnlyThatYearsFile) {
    Suppression t("Français");
    t.h.clickGrid(2);
    t.h.typeEnter("O", "Text1");
    // A wrong password gives an OK-only critical dialog and empties Text2 for another try.
    t.h.typeEnter("FAUX", "Text2");
    EXPECT_EQ(t.h.lastMessage(), kRefus);
    EXPECT_EQ(t.h.dialogs.shown.back().style, ui::vbOKOnly | ui::vbCritical);
    EXPECT_EQ(t.h.dialogs.shown.back().title, "Quenza");
    EXPECT_TRUE(t.h.visible("Text2"));
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text2")->text(), "");
    t.h.typeEnter("AUTRE", "Text2");
    // Lowercase with blanks still matches SECRET, so only two dialogs show; only the row 2 file is
    // removed, while the other year and the archive stay and no database is left open.
    t.h.typeEnter(" secret ", "Text2");
    ASSERT_EQ(t.h.dialogs.shown.size(), 2u);
    EXPECT_FALSE(t.h.ended);
    EXPECT_FALSE(fs::exists(t.courant));
    EXPECT_TRUE(fs::exists(t.ancien));
    EXPECT_TRUE(fs::exists(t.archive));
    EXPECT_FALSE(t.h.m.BaseCompte);
    EXPECT_EQ(t.h.screenName(), "MotDePasse");
}

TEST(Supprime, ThreeRefusalsEndTheProgramAndKeepTheFile) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Suppression t(langue);
        t.h.clickGrid(1);
        t.h.typeEnter("O", "Text1");
        // Three wrong passwords give two refusals and then the farewell; the program ends and the
        // chosen file is kept.
        for (const char* faux : {"UN", "DEUX", "TROIS"}) t.h.typeEnter(faux, "Text2");
        const bool fr = langue[0] == 'F';
        ASSERT_EQ(t.h.dialogs.shown.size(), 3u);
        EXPECT_EQ(t.h.dialogs.shown[0].text, fr ? kRefus : "Refused access, Incorrect password, !!");
        EXPECT_EQ(t.h.dialogs.shown[1].text, fr ? kRefus : "Refused access, Incorrect password, !!");
        EXPECT_EQ(t.h.dialogs.shown[2].text, fr ? kTchao : QString::fromUtf8("Refused access, For the 3° TCHAO times, !!"));
        EXPECT_TRUE(t.h.ended);
        EXPECT_TRUE(fs::exists(t.ancien));
    }
}

TEST(Supprime, AnAccountNamedVideCanBeDeletedAndTheLastFileToo) {
    harness::Harness h("English");
    // VIDE is a real account name, not the empty-row case, and it is the only file in the folder.
    const std::string vide = h.folder.createAccount("VIDE", "PASSE", 2026);
    ASSERT_TRUE(h.open("Supprime"));
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label2"), " ACCOUNT NUMBER 1  \"VIDE\" GOING SUPPRESS O=Yes/N ");
    h.typeEnter("Y", "Text1");
    h.typeEnter("PASSE", "Text2");
    EXPECT_FALSE(fs::exists(vide));
    // back to the login, which finds no account left and opens the creation
    EXPECT_EQ(h.screenName(), ui::screenExists("Creer") ? "Creer" : "MotDePasse");
}

TEST(Supprime, ARowWithoutANameOpensNothing) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        const std::string sansNom = h.folder.createAccount("", "X", 2026);
        QString pendantLaPause;
        // The pause seam captures Label2 during the wait; nothing is opened or deleted, and the
        // list returns.
        h.m.seams.pause = [&](double) { pendantLaPause = h.label("Label2"); };
        ASSERT_TRUE(h.open("Supprime"));
        h.clickGrid(1);
        EXPECT_EQ(pendantLaPause, langue[0] == 'F' ? "COMPTE NUMERO 1 VIDE" : "ACCOUNT NUMBER 1 EMPTINESS");
        EXPECT_FALSE(h.m.BaseCompte);
        EXPECT_TRUE(h.visible("MSFlexGrid1"));
        EXPECT_FALSE(h.visible("Text1"));
        EXPECT_TRUE(fs::exists(sansNom));
    }
}

TEST(Supprime, AFileThatCannotBeDeletedIsReported) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Suppression t(langue);
        t.h.clickGrid(2);
        t.h.typeEnter("O", "Text1");
        // The file's place is taken by a folder that holds a file: nothing can
        // remove it as a file.
        fs::rename(t.courant, t.courant + ".mis");
        fs::create_directories(t.courant);
        harness::writeBytes(t.courant + "/garde", "x");
        t.h.typeEnter("SECRET", "Text2");
        // The message ends with the file name alone, and the screen stays on Supprime.
        EXPECT_EQ(t.h.lastMessage(), QString(langue[0] == 'F' ? "LE FICHIER NE PEUT PAS ETRE SUPPRIME : "
                                                               : "THE FILE CANNOT BE SUPPRESSED: ") +
                                         "FAMILLE2026.kad");
        EXPECT_EQ(t.h.screenName(), "Supprime");
        EXPECT_TRUE(fs::exists(t.courant + "/garde"));
        // The listing shows the files the folder holds.
        EXPECT_EQ(t.h.gridRows(), 2);
        EXPECT_EQ(t.h.cell(1, 1), "FAMILLE");
        EXPECT_TRUE(t.h.visible("MSFlexGrid1"));
    }
}

}  // namespace
