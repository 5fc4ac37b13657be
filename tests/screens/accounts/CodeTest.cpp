// Password change: the old password checked against the stored hash, the new
// one stored as a new hash, the chosen account opened on the main menu.
#include <gtest/gtest.h>

#include "core/MotPasse.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace {

// Two accounts of 2026 with FAMILLE logged in; the tests expect BANQUE on row 1 and FAMILLE on row
// 2 of the Code screen's grid, so a click by row number picks a known account and password.
struct Comptes {
    explicit Comptes(const std::string& langue) : h(langue) {
        banque = h.folder.createAccount("BANQUE", "AUTRE", 2026);  // row 1
        famille = h.folder.createAccount("FAMILLE", "SECRET", 2026);  // row 2
        h.login("FAMILLE");
    }
    // Reads the stored password of an account file: the Passe column of the first Usager row. at()
    // throws if that row or column is missing.
    std::string passe(const std::string& fichier) { return harness::rows(fichier, "Usager").at(0).at("Passe"); }
    harness::Harness h;
    std::string banque, famille;
};

TEST(Code, ARightOldPasswordStoresTheNewOneAndOpensTheChosenAccount) {
    Comptes t("Français");
    // BANQUE is set to month 4 with a balance of 100 in Avril. The menu shown after the change can
    // then prove that BANQUE, not the logged-in FAMILLE, was opened on its own month.
    harness::setColumn(t.banque, "Mois", 1, "Encour", "4");
    harness::MonthTable().balance("100").write(t.banque, "Avril");
    // FAMILLE's hash is kept so the test can show that changing BANQUE's password leaves the other
    // file untouched.
    const std::string autre = t.passe(t.famille);
    ASSERT_TRUE(t.h.open("MenuQuenza"));
    t.h.clickToolbar(7);
    ASSERT_EQ(t.h.screenName(), "Code");
    EXPECT_EQ(t.h.frame->windowTitle(), "CODE");
    EXPECT_EQ(t.h.label("Label2"), QString::fromUtf8("CLIQUEZ SUR LE N° QUE VOUS DESIREZ MODIFIER LE MOT DE PASSE"));
    EXPECT_EQ(t.h.cell(1, 1), "BANQUE");

    // Clicking row 1 hides the grid and asks for BANQUE's old password. The lower-case "autre" is
    // accepted against the stored AUTRE.
    t.h.clickGrid(1);
    EXPECT_EQ(t.h.label("Label2"), "ANCIEN MOT DE PASSE DE BANQUE");
    EXPECT_FALSE(t.h.visible("MSFlexGrid1"));
    t.h.typeEnter("autre", "Text2");
    EXPECT_EQ(t.h.label("Label2"), "NOUVEAU MOT DE PASSE");
    // The new password is trimmed and upper-cased before it is hashed, so " neuf " is stored as
    // the hash of NEUF.
    t.h.typeEnter(" neuf ", "Text3");

    // The stored value must verify NEUF, must fail AUTRE and must not contain the plain word, so
    // what is written is a hash and not the text.
    const std::string stocke = t.passe(t.banque);
    EXPECT_TRUE(quenza::VerifieMotPasse("NEUF", stocke));
    EXPECT_FALSE(quenza::VerifieMotPasse("AUTRE", stocke));
    EXPECT_EQ(stocke.find("NEUF"), std::string::npos);
    EXPECT_EQ(t.passe(t.famille), autre);

    // After storing, the program state follows BANQUE: its name, file prefix, month 4 read from
    // its Mois row and its open database. The labels show Avril and 100 formatted as 100.00 €.
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.h.m.NumCompteActif, "BANQUE");
    EXPECT_EQ(t.h.m.PrefixeFichier, "BANQUE");
    EXPECT_EQ(t.h.m.NumMois, 4);
    ASSERT_TRUE(t.h.m.BaseCompte);
    EXPECT_EQ(t.h.m.BaseCompte->path(), t.banque);
    EXPECT_EQ(t.h.label("Label3"), "Mois En Cours Avril");
    EXPECT_EQ(t.h.label("Label4"), QString::fromUtf8("Compte BANQUE      100.00 €"));
    EXPECT_FALSE(t.h.ended);
}

// The Encour value decides the month opened. For example, "4" opens Avril with its balance 40. A
// missing Mois row, 13 or "X" falls back to Janvier with its balance 100.
TEST(Code, TheChosenAccountOpensOnTheMonthTheLoginWouldOpen) {
    struct Cas {
        const char* nom;
        const char* encour;  // nullptr: the file has no Mois row
        double mois;
        const char* libelle;
        const char* solde;
    };
    for (const Cas& c : {Cas{"no Mois row", nullptr, 1, "Mois En Cours Janvier", "100.00"},
                         Cas{"a month", "4", 4, "Mois En Cours Avril", "40.00"},
                         Cas{"no month", "13", 1, "Mois En Cours Janvier", "100.00"},
                         Cas{"not a number", "X", 1, "Mois En Cours Janvier", "100.00"}}) {
        SCOPED_TRACE(c.nom);
        Comptes t("Français");
        harness::setColumn(t.banque, "Janvier", 0, "Reste", "100");
        harness::setColumn(t.banque, "Avril", 0, "Reste", "40");
        // Without an Encour value the whole Mois table is emptied, so the file has no month in
        // progress.
        if (c.encour) harness::setColumn(t.banque, "Mois", 0, "Encour", c.encour);
        else db::Database::open(t.banque)->exec("DELETE FROM Mois");
        // The account open before stands on June, with its balance shown.
        harness::setColumn(t.famille, "Juin", 0, "Reste", "777");
        // FAMILLE is shown on June with 777. A month or balance left over from the previous
        // account would appear in the labels if the change did not reload them.
        t.h.login("FAMILLE", 2026, 6);
        ASSERT_TRUE(t.h.open("MenuQuenza"));
        ASSERT_EQ(t.h.label("Label3"), "Mois En Cours Juin");
        t.h.clickToolbar(7);
        t.h.clickGrid(1);
        t.h.typeEnter("autre", "Text2");
        t.h.typeEnter("neuf", "Text3");
        ASSERT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_EQ(t.h.m.NumMois, c.mois);
        EXPECT_EQ(t.h.label("Label3"), c.libelle);
        EXPECT_EQ(t.h.label("Label4"), QString::fromUtf8("Compte BANQUE      ") + c.solde + QString::fromUtf8(" €"));
    }
}

// In both languages, FAMILLE's row is given BANQUE's password. The result is one OK-only message
// with an empty text and a title in the language, then the program ends. The new-password box
// never appears and FAMILLE's hash stays as it was.
TEST(Code, AWrongOldPasswordEndsTheProgramWithNothingWritten) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Comptes t(langue);
        const std::string avant = t.passe(t.famille);
        ASSERT_TRUE(t.h.open("Code"));
        t.h.clickGrid(2);
        EXPECT_EQ(t.h.label("Label2"), langue[0] == 'F' ? "ANCIEN MOT DE PASSE DE FAMILLE" : "OLD WORD OF PASSES OF FAMILLE");
        t.h.typeEnter("AUTRE", "Text2");  // the other account's password
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.h.dialogs.shown[0].text, "");
        EXPECT_EQ(t.h.dialogs.shown[0].title, langue[0] == 'F' ? "  CODE MAUVAIS" : "  BAD CODE");
        EXPECT_EQ(t.h.dialogs.shown[0].style, ui::vbOKOnly);
        EXPECT_TRUE(t.h.ended);
        EXPECT_FALSE(t.h.visible("Text3"));
        EXPECT_EQ(t.passe(t.famille), avant);
    }
}

// Retour at the new-password step returns to the login. Nothing has been stored yet, so FAMILLE's
// hash is unchanged.
TEST(Code, LeavingAfterARightOldPasswordWritesNothing) {
    Comptes t("English");
    const std::string avant = t.passe(t.famille);
    ASSERT_TRUE(t.h.open("Code"));
    t.h.clickGrid(2);
    t.h.typeEnter("SECRET", "Text2");
    EXPECT_EQ(t.h.label("Label2"), "NEW WORD OF PASSES");
    t.h.clickButton("Retour");
    EXPECT_EQ(t.h.screenName(), "MotDePasse");
    EXPECT_EQ(t.passe(t.famille), avant);
}

// An account file named only by its year has an empty account name. Its grid cell is blank and
// clicking it shows the "empty" message. The grid is then listed again and no account database is
// opened.
TEST(Code, ARowWithoutANameIsAnsweredAndListedAgain) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        h.folder.createAccount("", "X", 2026);  // "2026.kad": a file with no account name
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        QString pendantLaPause;
        // The pause seam records Label2 while the message is up, because the label changes once
        // the pause ends.
        h.m.seams.pause = [&](double) { pendantLaPause = h.label("Label2"); };
        ASSERT_TRUE(h.open("Code"));
        EXPECT_EQ(h.cell(1, 1), "");
        h.clickGrid(1);
        EXPECT_EQ(pendantLaPause, langue[0] == 'F' ? "COMPTE NUMERO 1 VIDE" : "ACCOUNT NUMBER 1 EMPTINESS");
        EXPECT_TRUE(h.visible("MSFlexGrid1"));
        EXPECT_FALSE(h.visible("Text2"));
        EXPECT_FALSE(h.m.BaseCompte);
    }
}

}  // namespace

// A new password that cannot be protected is typed again: its box has the
// keyboard focus back, and Enter there stores it once it can be.
TEST(Code, ANewPasswordNotProtectedIsTypedAgainInItsBox) {
    Comptes t("Français");
    ASSERT_TRUE(t.h.open("Code"));
    t.h.clickGrid(1);
    t.h.typeEnter("autre", "Text2");
    // The real hash cost is saved so it can be restored before the second Enter.
    const quenza::CoutHachage cout = t.h.m.seams.coutMotPasse;
    t.h.m.seams.coutMotPasse.memoire = 1;  // below what the hash accepts
    t.h.keys("neuf");
    t.h.key(Qt::Key_Return);
    // The failed hash gives a message, stays on Code and puts the focus back in Text3 with its
    // text kept. Enter alone, with the cost restored, then stores NEUF and opens the menu.
    EXPECT_FALSE(t.h.lastMessage().isEmpty());
    EXPECT_EQ(t.h.screenName(), "Code");
    EXPECT_EQ(t.h.focusName(), "Text3");
    t.h.m.seams.coutMotPasse = cout;
    t.h.key(Qt::Key_Return);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_TRUE(quenza::VerifieMotPasse("NEUF", t.passe(t.banque)));
}
