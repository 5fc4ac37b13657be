/*
 * Tests the account-creation screen: a free grid row is chosen, then a name and a password are
 * typed, and the resulting file is checked for its hashed password, month and both category
 * tables. A refused name, an existing file of the same year or a missing Base.ruv each give a
 * message and keep the name step. Until its password is stored, an account being made exists only
 * as a .creation file, which the login does not list; Retour and the start-up sweep remove such
 * leftovers. A child run of this binary is killed at each step, and at random moments, to show
 * that a kill leaves no account or a complete one.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <sodium.h>
#include <thread>

#include "screens/startup/Demarrage.h"
#include "core/Compte.h"
#include "core/MotPasse.h"
#include "harness/Harness.h"
#include "base/files/Files.h"

namespace {

// An empty fixture, so these tests share the Creer suite name through TEST_F.
struct Creer : ::testing::Test {};

// The *.kad account files of the harness folder as ListeFichiers returns them. The tests compare
// whole vectors, so the order matters.
std::vector<std::string> Comptes(const harness::Harness& h) { return files::ListeFichiers(h.folder.path(), "*.kad"); }

// Puts a text into the name box as it stands (control characters included) and presses Enter.
void TapeNomBrut(harness::Harness& h, const QString& texte) {
    // The text is set directly rather than typed, so characters such as 0x01 or a tab reach the
    // name check unchanged.
    auto* box = h.find<ui::EntryBox>("Text1");
    ASSERT_NE(box, nullptr);
    box->setText(texte);
    QTest::keyClick(box, Qt::Key_Return);
    h.settle();
}

// In a folder with no account, opening MotDePasse leads to Creer. Its grid has a header row and
// one free row, numbered 1.
TEST_F(Creer, TwoAccountsThenLoginToTheSecond) {
    harness::Harness h;
    ASSERT_TRUE(h.open("MotDePasse"));
    ASSERT_EQ(h.screenName(), "Creer");
    EXPECT_EQ(h.frame->windowTitle(), "Creer un Compte");
    ASSERT_EQ(h.gridRows(), 2);
    EXPECT_EQ(h.cell(1, 0), "1");
    EXPECT_EQ(h.cell(1, 1), "");
    EXPECT_EQ(h.label("Label2"), QString::fromUtf8(" CLIQUEZ SUR LE N° LIBRE "));

    h.clickGrid(1);
    EXPECT_FALSE(h.visible("MSFlexGrid1"));
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_EQ(h.label("Label2"), QString::fromUtf8(" COMPTE N° 1 : NUMERO DE COMPTE A CREER S.V.P. "));
    // The name is trimmed and upper-cased, so "  famille " becomes FAMILLE in the prompt and in
    // the file name FAMILLE2026.kad.
    h.typeEnter("  famille ");
    EXPECT_EQ(h.label("Label2"), "Mot de Passe du compte   FAMILLE  ");
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_FALSE(h.visible("Text1"));
    // The password is treated the same way: " secret " is stored as the hash of SECRET.
    h.typeEnter(" secret ");

    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(h.cell(1, 1), "FAMILLE");
    const std::string fichier = h.folder.file("FAMILLE2026.kad");
    const auto usager = harness::rows(fichier, "Usager");
    ASSERT_EQ(usager.size(), 1u);
    EXPECT_EQ(usager[0].at("NumCompte"), "FAMILLE");
    EXPECT_NE(usager[0].at("Passe"), "SECRET");
    EXPECT_TRUE(quenza::VerifieMotPasse("SECRET", usager[0].at("Passe")));
    const auto mois = harness::rows(fichier, "Mois");
    ASSERT_EQ(mois.size(), 1u);
    EXPECT_EQ(mois[0].at("Encour"), "1");
    // Both category tables are checked in row order, ten categories each, French then English.
    for (const auto& [table, attendu] : {std::pair{"Rubriques", std::vector<std::string>{"ASSURANCES", "ENERGIE",
                                             "HABILLEMENT", "IMPOTS", "MAISON", "LOISIRS", "PRELEVEMENT",
                                             "VOITURE", "VACANCES", "SANTE"}},
                                         std::pair{"Rubriqueseng", std::vector<std::string>{"INSURANCES", "ENERGY",
                                             "CLOTHING", "TAXES", "HOUSE", "LEISURES", "TAKING", "CAR",
                                             "VACATIONS", "HEALTH"}}}) {
        std::vector<std::string> lues;
        for (const auto& r : harness::rows(fichier, table)) lues.push_back(r.at("Rubrique"));
        EXPECT_EQ(lues, attendu) << table;
    }
    EXPECT_FALSE(h.m.BaseAutre) << "the new file is closed";

    // The second account, through the login's toolbar; the occupied row first.
    QString pendantAttente;
    // The pause seam captures the "occupied" message, which is gone once the pause ends.
    h.m.seams.pause = [&](double) { pendantAttente = h.label("Label2"); };
    h.clickToolbar(1);
    ASSERT_EQ(h.screenName(), "Creer");
    // With one account, the grid has the header, FAMILLE and a free row 2. Row 1 and even header
    // row 0 are answered as occupied.
    ASSERT_EQ(h.gridRows(), 3);
    EXPECT_EQ(h.cell(2, 0), "2");
    h.clickGrid(1);
    EXPECT_EQ(pendantAttente, " COMPTE NUMERO 1 EST OCCUPE ");
    EXPECT_TRUE(h.visible("MSFlexGrid1"));
    EXPECT_FALSE(h.visible("Text1"));
    h.clickGrid(0);
    EXPECT_EQ(pendantAttente, " COMPTE NUMERO 0 EST OCCUPE ");
    h.clickGrid(2);
    h.typeEnter("epargne");
    h.typeEnter("x");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(Comptes(h), (std::vector<std::string>{"EPARGNE2026.kad", "FAMILLE2026.kad"}));

    // On the login, row 1 now opens EPARGNE, as the menu shows. Its password "x", typed as X,
    // opens it on month 1.
    h.clickGrid(1);
    h.typeEnter("X");
    EXPECT_EQ(h.screenName(), "MenuQuenza");
    EXPECT_EQ(h.m.NumCompteActif, "EPARGNE");
    EXPECT_EQ(h.m.NumMois, 1);
}

TEST_F(Creer, EnglishTextsAndTheYearOfToday) {
    harness::Harness h("English");
    // With the clock set to 2030, the new file takes that year: HOME2030.kad.
    h.now = harness::Instant(2030, 7, 3, 12);
    ASSERT_TRUE(h.open("Creer"));
    EXPECT_EQ(h.frame->windowTitle(), "To create an Account");
    EXPECT_EQ(h.label("Label1"), " DOMESTIC QUENZA ");
    EXPECT_EQ(h.cell(0, 1), "BANK");
    h.clickGrid(1);
    EXPECT_EQ(h.label("Label2"), " ACCOUNT NUMBER 1 : NAME TO to CREATE IF PLEASES ");
    h.typeEnter("home");
    EXPECT_EQ(h.label("Label2"), "Password of the account HOME ");
    h.typeEnter("");  // an empty password is accepted
    EXPECT_EQ(Comptes(h), std::vector<std::string>{"HOME2030.kad"});
    EXPECT_EQ(harness::rows(h.folder.file("HOME2030.kad"), "Mois")[0].at("Encour"), "1");
}

TEST_F(Creer, RefusedNamesGiveAMessageAndTheNameStepAgain) {
    struct Cas {
        QString nom;
        bool accepte;
    };
    // The limit is 200 in both characters and UTF-8 bytes. 200 A pass, 201 A fail, and 101 É fail
    // at 202 bytes. Separators, "..", control characters and blank names are refused; a single dot
    // and an inner blank pass.
    const Cas cas[] = {
        {"", false},
        {"    ", false},
        {"A/B", false},
        {"A\\B", false},
        {"..", false},
        {"A..B", false},
        {QString("A") + QChar(0x01) + "B", false},
        {QString("A\tB"), false},
        {QString(201, 'A'), false},
        {QString(101, QChar(0xC9)), false},  // 101 "É": 202 bytes
        {QString(200, 'A'), true},
        {"A.B", true},
        {"MA BANQUE", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        harness::Harness h;
        ASSERT_TRUE(h.open("Creer"));
        h.clickGrid(1);
        TapeNomBrut(h, c.nom);
        if (c.accepte) {
            EXPECT_TRUE(h.dialogs.shown.empty());
            EXPECT_TRUE(h.visible("Text2"));
            EXPECT_TRUE(Comptes(h).empty()) << "not listed before its password is stored";
            continue;
        }
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].title, "Quenza");
        EXPECT_TRUE(h.visible("Text1"));
        EXPECT_FALSE(h.visible("Text2"));
        EXPECT_EQ(h.label("Label2"), QString::fromUtf8(" COMPTE N° 1 : NUMERO DE COMPTE A CREER S.V.P. "));
        EXPECT_TRUE(Comptes(h).empty());
        // A refused name leaves only Base.ruv and Langue.dat in the folder, with neither an
        // account file nor a .creation file.
        EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*"), (std::vector<std::string>{"Base.ruv", "Langue.dat"}));
        // The name step again: a sound name now makes the account.
        h.typeEnter("FAMILLE");
        h.typeEnter("SECRET");
        EXPECT_EQ(Comptes(h), std::vector<std::string>{"FAMILLE2026.kad"});
    }
}

// An empty name, then A/B. The opening words of each message are checked both ways, so each
// language shows only its own text.
TEST_F(Creer, RefusalMessagesFollowTheLanguage) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        ASSERT_TRUE(h.open("Creer"));
        h.clickGrid(1);
        h.typeEnter("");
        h.typeEnter("A/B");
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        const bool francais = std::string(langue) != "English";
        EXPECT_EQ(h.dialogs.shown[0].text.startsWith("Le nom du compte est vide"), francais);
        EXPECT_EQ(h.dialogs.shown[0].text.startsWith("The account name is empty"), !francais);
        EXPECT_EQ(h.dialogs.shown[1].text.startsWith("Ce nom ne peut pas devenir un nom de fichier"), francais);
        EXPECT_EQ(h.dialogs.shown[1].text.startsWith("This name cannot become a file name"), !francais);
    }
}

TEST_F(Creer, ExistingAccountOfThisYearIsLeftAsItWas) {
    harness::Harness h;
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.folder.createAccount("EPARGNE", "X", 2025);
    const std::string avant = harness::readBytes(chemin);
    ASSERT_TRUE(h.open("Creer"));
    // The grid rows are the header, the two existing accounts and the free row 3.
    ASSERT_EQ(h.gridRows(), 4);
    h.clickGrid(3);
    // famille becomes FAMILLE, whose 2026 file exists. The message names that file and its bytes
    // stay the same.
    h.typeEnter("famille");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().contains("FAMILLE2026.kad"));
    EXPECT_TRUE(h.visible("Text1"));
    EXPECT_EQ(harness::readBytes(chemin), avant);
    // Last year's file does not block this year's.
    h.typeEnter("EPARGNE");
    h.typeEnter("Y");
    EXPECT_EQ(Comptes(h), (std::vector<std::string>{"EPARGNE2025.kad", "EPARGNE2026.kad", "FAMILLE2026.kad"}));
    EXPECT_EQ(harness::readBytes(chemin), avant);
}

// With Base.ruv removed, the name step gives a message naming it. No file is made and the password
// step never shows.
TEST_F(Creer, MissingTemplateGivesAMessage) {
    harness::Harness h;
    std::filesystem::remove(h.folder.file("Base.ruv"));
    ASSERT_TRUE(h.open("Creer"));
    h.clickGrid(1);
    h.typeEnter("FAMILLE");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().contains("Base.ruv"));
    EXPECT_TRUE(Comptes(h).empty());
    EXPECT_EQ(h.screenName(), "Creer");
    EXPECT_FALSE(h.visible("Text2"));
}

TEST_F(Creer, RetourBeforeThePasswordRemovesTheHalfMadeFile) {
    harness::Harness h;
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(h.open("Creer"));
    h.clickGrid(2);
    h.typeEnter("EPARGNE");
    ASSERT_TRUE(h.visible("Text2"));
    EXPECT_EQ(Comptes(h).size(), 1u) << "the account being made is not listed yet";
    // Between name and password, the account exists only as one *.creation file, so the .kad list
    // still holds FAMILLE alone.
    EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*.creation").size(), 1u);
    h.clickButton("Retour");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(Comptes(h), std::vector<std::string>{"FAMILLE2026.kad"});
    EXPECT_EQ(h.gridRows(), 2) << "the login does not list the removed file";
    // Retour removes that file and any companion matching *.creation*, and BaseAutre is left
    // closed.
    EXPECT_TRUE(files::ListeFichiers(h.folder.path(), "*.creation*").empty());
    EXPECT_FALSE(h.m.BaseAutre);

    // Retour from the listing leaves every file alone.
    h.clickToolbar(1);
    // Retour from the listing, before any name, touches no file.
    h.clickButton("Retour");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(Comptes(h), std::vector<std::string>{"FAMILLE2026.kad"});
}


TEST_F(Creer, TheStartRemovesWhatACutShortCreationLeft) {
    harness::Harness h;
    const std::string compte = h.folder.createAccount("FAMILLE", "SECRET");
    for (const char* reste : {"EPARGNE2026.kad.creation", "EPARGNE2026.kad.creation-journal", "MAISON2026.kad.creation.partial",
                              "notes.creation.txt"})
        harness::writeBytes(h.folder.file(reste), "x");
    // The start removes names made of an account file name followed by .creation, whatever
    // follows. notes.creation.txt, which is not built that way, stays.
    startup::Demarre(h.app);
    EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*"),
              (std::vector<std::string>{"Base.ruv", "FAMILLE2026.kad", "Langue.dat",
                                        "notes.creation.txt"}));
}

// A listed account file is complete: its Usager row names the account of the
// file name, the password opens it, the month in progress and both category
// tables are there.
bool CompteComplet(const std::string& dossier, const std::string& fichier) {
    // Any read failure counts as incomplete. The last 8 characters are the four-digit year and
    // ".kad", so for example E1X02026.kad must name the account E1X0.
    try {
        const std::string chemin = dossier + fichier;
        const auto usager = harness::rows(chemin, "Usager");
        const auto mois = harness::rows(chemin, "Mois");
        return fichier.size() > 8 && usager.size() == 1 &&
               usager[0].at("NumCompte") == fichier.substr(0, fichier.size() - 8) &&
               quenza::VerifieMotPasse("SECRET", usager[0].at("Passe")) && mois.size() == 1 &&
               mois[0].at("Encour") == "1" && harness::rows(chemin, "Rubriques").size() == 10 &&
               harness::rows(chemin, "Rubriqueseng").size() == 10;
    } catch (const std::exception&) {
        return false;
    }
}

// Totals over every kill: how many children were killed, and how many listed files failed
// CompteComplet.
struct Tuerie {
    int kills = 0;
    int incoherents = 0;
};

// Runs the test program as a child that makes accounts in dossier through the
// creation screen (see CreationEnfant), and kills it: by itself right after the
// given step (1 slot chosen, 2 name typed, 3 password typed), or, for step 0,
// from here after delai while it makes account after account.
void TueEnfant(const std::string& dossier, const std::string& prefixe, int etape,
               std::chrono::microseconds delai, Tuerie& t) {
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's temporary files go to the tmp folder that the test creates inside dossier.
    env.insert("TMPDIR", QString::fromStdString(dossier + "tmp"));
    // The offscreen platform lets the child run its screens without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same binary. CreationEnfant reads the folder, prefix and step from argv[2]
    // to argv[4].
    enfant.start(QCoreApplication::applicationFilePath(),
                 {"--creation-child", QString::fromStdString(dossier), QString::fromStdString(prefixe),
                  QString::number(etape)});
    ASSERT_TRUE(enfant.waitForStarted(10000));
    // For step 0, the first output line shows that account 0 is done. After a delay of up to 0.3 s
    // the parent kills the child mid-loop. For other steps the child kills itself.
    if (etape == 0) {
        ASSERT_TRUE(enfant.waitForReadyRead(20000)) << "the child never made its first account";
        std::this_thread::sleep_for(delai);
        enfant.kill();
    }
    ASSERT_TRUE(enfant.waitForFinished(20000));
    // A kill gives CrashExit. A normal exit means the step was never reached, and the exit code is
    // reported.
    EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit) << "the child was not killed: " << enfant.exitCode();
    ++t.kills;
    // What the login would list now, before any start-up clean-up.
    for (const auto& fichier : files::ListeFichiers(dossier, "*.kad"))
        if (!CompteComplet(dossier, fichier)) {
            ++t.incoherents;
            ADD_FAILURE() << "half-made account listed after a kill at step " << etape << ": " << fichier;
        }
    // The next start removes what the kill left; the accounts stay.
    const auto avant = files::ListeFichiers(dossier, "*.kad");
    // BalaieRestes is the start-up sweep. It must leave no *.creation* file and must not change
    // the list of accounts.
    files::BalaieRestes(dossier);
    EXPECT_TRUE(files::ListeFichiers(dossier, "*.creation*").empty());
    EXPECT_EQ(files::ListeFichiers(dossier, "*.kad"), avant);
    // A clean folder for the next kill.
    for (const auto& fichier : files::ListeFichiers(dossier, "*"))
        if (fichier != "Base.ruv" && fichier != "Langue.dat") files::Supprime(dossier + fichier);
}

TEST_F(Creer, KilledAtAnyStepLeavesNoAccountOrACompleteOne) {
    harness::ProgramFolder folder;
    const std::string dossier = folder.path();
    std::filesystem::create_directories(dossier + "tmp");
    Tuerie t;
    // Two kills at each of steps 1 to 3, then 20 timed kills, make 26 in all. Seed 12 repeats the
    // same delays on every run, and each kill uses its own prefix, such as E2X1 or R7X.
    for (int etape = 1; etape <= 3; ++etape)
        for (int k = 0; k < 2; ++k) TueEnfant(dossier, "E" + std::to_string(etape) + "X" + std::to_string(k), etape,
                                              {}, t);
    std::mt19937 alea(12);
    std::uniform_int_distribution<int> delai(0, 300000);
    for (int k = 0; k < 20; ++k) TueEnfant(dossier, "R" + std::to_string(k) + "X", 0,
                                           std::chrono::microseconds(delai(alea)), t);
    std::cout << "[ figures  ] creation kills: " << t.kills << ", inconsistent account files: " << t.incoherents
              << std::endl;
    EXPECT_EQ(t.incoherents, 0);
}

}  // namespace

namespace {

// An account made through the screen, as a person does: free row 1, name, password.
std::string CreeParLEcran(harness::Harness& h, const QString& nom, const QString& passe) {
    // Row 1 is free only in a folder with no account, as in both callers. The returned path
    // assumes the year 2026.
    EXPECT_TRUE(h.open("Creer"));
    h.clickGrid(1);
    h.typeEnter(nom);
    h.typeEnter(passe);
    return h.folder.file(nom.toStdString() + "2026.kad");
}

// The program stores its hashes at the interactive cost: the cost that a test
// program lowers is the program's own default, which nothing else changes.
TEST_F(Creer, StoredPasswordCarriesTheInteractiveCost) {
    harness::Harness h;
    // The program's default cost comes from a fresh Seams, in place of the lowered cost the
    // harness uses, so the stored hash carries the real limits.
    h.m.seams.coutMotPasse = quenza::Seams{}.coutMotPasse;  // as in the program
    const std::string fichier = CreeParLEcran(h, "FAMILLE", "SECRET");
    const std::string passe = harness::rows(fichier, "Usager").at(0).at("Passe");
    ASSERT_TRUE(quenza::VerifieMotPasse("SECRET", passe));
    // The function returns 0 only when the string was made with exactly these opslimit and
    // memlimit values.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(passe.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0)
        << passe;
}

// The accounts of the tests are made by the creation's own routines: the same
// tables and rows as an account made through the screen, the hash aside.
TEST_F(Creer, TestAccountsAreMadeAsTheScreenMakesThem) {
    harness::Harness h;
    const std::string parEcran = CreeParLEcran(h, "FAMILLE", "SECRET");
    ASSERT_EQ(h.screenName(), "MotDePasse");
    // A separate folder lets both accounts be named FAMILLE.
    harness::ProgramFolder autre;
    const std::string parTest = autre.createAccount("FAMILLE", "secret");
    // Tables are compared row by row. Usager is left out because each hash has its own random
    // salt, so it is checked by verification instead: "secret" verifies as SECRET.
    for (const char* table : {"Rubriques", "Rubriqueseng", "Mois", "Janvier", "Decembre", "December"})
        EXPECT_EQ(harness::rows(parTest, table), harness::rows(parEcran, table)) << table;
    const auto usager = harness::rows(parTest, "Usager");
    ASSERT_EQ(usager.size(), 1u);
    EXPECT_EQ(usager[0].at("NumCompte"), "FAMILLE");
    EXPECT_TRUE(quenza::VerifieMotPasse("SECRET", usager[0].at("Passe")));
}

}  // namespace
// The child of the kill test: makes accounts named prefixe0, prefixe1, ... in
// the given folder through the creation screen, one line on its output after
// each; with a step, kills itself right after that step of the first account.
int CreationEnfant(int argc, char** argv) {
    // Exit code 2 means the arguments are missing and 3 means Creer did not open. SIGKILL ends the
    // run otherwise.
    if (argc < 5) return 2;
    const std::string dossier = argv[2];
    const std::string prefixe = argv[3];
    const int etape = std::atoi(argv[4]);
    harness::Harness h;
    // Both the program and the data folder point at the parent's folder, so files land where the
    // parent inspects them.
    h.app.programFolder = dossier;
    h.m.DossierDonnees = dossier;
    for (int k = 0; k < 500; ++k) {
        h.open("Creer");
        if (h.screenName() != "Creer") return 3;
        // SIGKILL cannot be caught, so the process stops at once with no clean-up.
        if (etape == 1) std::raise(SIGKILL);
        // The last grid row is the free one, which is row k+1 after k accounts.
        h.clickGrid(h.gridRows() - 1);
        h.typeEnter(QString::fromStdString(prefixe + std::to_string(k)));
        if (etape == 2) std::raise(SIGKILL);
        h.typeEnter("SECRET");
        if (etape == 3) std::raise(SIGKILL);
        // endl flushes the line, which the parent's waitForReadyRead waits for before it starts
        // the delay.
        std::cout << k << std::endl;
    }
    return 0;
}
