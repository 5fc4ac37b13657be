#include <gtest/gtest.h>

#include <QComboBox>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>

#include "screens/startup/Copyright.h"
#include "screens/startup/Demarrage.h"
#include "screens/startup/Fond.h"
#include "harness/EcransEssai.h"
#include "harness/Harness.h"
#include "base/db/Database.h"
#include "base/files/Files.h"
#include "base/files/Verrou.h"
#include "core/Module1.h"

namespace {

struct Demarrage : ::testing::Test {
    void TearDown() override { harness::FermeDemarrage(); }
};

// Stops the splash's own timer so that the test drives every tick.
QTimer* ArreteMinuterie(startup::Copyright* splash) {
    auto* timer = splash->findChild<QTimer*>("Timer1");
    if (timer) timer->stop();
    return timer;
}

TEST_F(Demarrage, LanguageFirstThenLangueDatThenSplashThenLogin) {
    harness::Harness h;
    std::filesystem::remove(h.folder.file("Langue.dat"));
    h.folder.createAccount("FAMILLE", "SECRET");

    startup::Demarre(h.app);
    h.settle();
    EXPECT_EQ(h.screenName(), "Language");
    EXPECT_EQ(h.m.CodeAppel, 33);
    EXPECT_EQ(h.frame->windowTitle(), "Language");
    EXPECT_EQ(harness::Splash(), nullptr) << "the splash gives way to the language choice";
    EXPECT_FALSE(std::filesystem::exists(h.folder.file("Langue.dat")));

    auto* combo = h.find<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Français"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "English");
    h.clickButton("Command1");

    EXPECT_EQ(harness::readBytes(h.folder.file("Langue.dat")), std::string("Fran\xE7" "ais\r\n"));
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(h.frame->current(), nullptr) << "the language screen unloads itself";
    startup::Copyright* splash = harness::Splash();
    ASSERT_NE(splash, nullptr);
    QTimer* timer = ArreteMinuterie(splash);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_EQ(splash->findChild<QLabel*>("LabelNom")->text(), "QUENZA");
    EXPECT_EQ(h.m.Progression, 1);

    // 99 ticks: the frame loads on the last one only.
    auto* bar = splash->findChild<QProgressBar*>("ProgressBar1");
    for (int tick = 1; tick <= 98; ++tick) splash->Timer1_Timer();
    EXPECT_EQ(bar->value(), 98);
    EXPECT_EQ(h.m.Progression, 99);
    EXPECT_EQ(h.frame->current(), nullptr);
    splash->Timer1_Timer();
    EXPECT_EQ(h.m.Progression, 100);
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_TRUE(h.frame->isVisible());
    EXPECT_TRUE(h.frame->topmost());
    h.settle();
    EXPECT_EQ(harness::Splash(), nullptr) << "splash and background unloaded after the frame loaded";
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
    const Cas cas[] = {{"Français", "QUENZA", "Chargement Des paramètres, Patientez"},
                       {"English", "ADDRESS", "Loading Of parameters, Exercise patience"},
                       {"francais", "ADDRESS", "Loading Of parameters, Exercise patience"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        startup::Demarre(h.app);
        h.settle();
        startup::Copyright* splash = harness::Splash();
        ASSERT_NE(splash, nullptr);
        ArreteMinuterie(splash);
        EXPECT_EQ(h.frame->current(), nullptr) << "the login waits for the splash";
        EXPECT_EQ(splash->findChild<QLabel*>("LabelNom")->text(), c.nom);
        EXPECT_EQ(splash->findChild<QLabel*>("LabelContinu")->text(), QString::fromUtf8(c.continu));
        EXPECT_TRUE(splash->findChild<QLabel*>("LabelVersion")->text().contains(
            QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")));
        harness::FermeDemarrage();
    }
}

TEST_F(Demarrage, WithoutAccountTheFrameHoldsTheAccountCreationAlone) {
    harness::Harness h;
    startup::Demarre(h.app);
    h.settle();
    startup::Copyright* splash = harness::Splash();
    ASSERT_NE(splash, nullptr);
    ArreteMinuterie(splash);
    for (int tick = 1; tick <= 99; ++tick) splash->Timer1_Timer();
    h.settle();
    EXPECT_EQ(h.screenName(), "Creer");
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
}

// The background on screen, if any.
startup::Fond* FondAffiche() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fond = qobject_cast<startup::Fond*>(w); fond && fond->isVisible()) return fond;
    return nullptr;
}

// The splash and the language choice of a first start stand above the
// background: the splash's window stands for the background's, which a window
// manager keeps beneath it; the background stays behind the language choice
// and the splash that follows it takes it over. The frame then stands centred
// on the display's room.
TEST_F(Demarrage, TheStartUpWindowsStandAboveTheBackground) {
    for (const bool premier : {false, true}) {
        SCOPED_TRACE(premier ? "first start" : "later start");
        harness::Harness h;
        if (premier) std::filesystem::remove(h.folder.file("Langue.dat"));
        h.folder.createAccount("FAMILLE", "SECRET");
        h.frame->hide();
        startup::Demarre(h.app);
        h.settle();
        startup::Fond* fond = FondAffiche();
        EXPECT_NE(fond, nullptr) << "the background is on screen";
        if (!fond) continue;
        if (premier) {
            EXPECT_EQ(h.screenName(), "Language");
            EXPECT_TRUE(h.frame->isVisible());
            EXPECT_TRUE(h.frame->topmost());
            h.clickButton("Command1");
            h.settle();
            EXPECT_EQ(FondAffiche(), fond) << "the splash takes over the background of the language choice";
        }
        startup::Copyright* splash = harness::Splash();
        ASSERT_NE(splash, nullptr);
        ArreteMinuterie(splash);
        ASSERT_NE(splash->windowHandle(), nullptr);
        EXPECT_EQ(splash->windowHandle()->transientParent(), fond->windowHandle());
        EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        for (int tick = 1; tick <= 99; ++tick) splash->Timer1_Timer();
        // The frame kept in front of the background at a first start outlives
        // it: a window system closes a transient window with its parent.
        ASSERT_NE(h.frame->windowHandle(), nullptr);
        EXPECT_EQ(h.frame->windowHandle()->transientParent(), nullptr);
        h.settle();
        EXPECT_EQ(FondAffiche(), nullptr);
        EXPECT_FALSE(h.ended);
        EXPECT_TRUE(h.frame->isVisible());
        EXPECT_EQ(h.screenName(), "MotDePasse");
        const QRect salle = h.frame->screen()->availableGeometry();
        const QRect cadre = h.frame->frameGeometry();
        EXPECT_TRUE(salle.contains(cadre));
        EXPECT_LE(std::abs(cadre.center().x() - salle.center().x()), 1);
        EXPECT_LE(std::abs(cadre.center().y() - salle.center().y()), 1);
    }
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> Contenu(const std::string& dossier) {
    std::map<std::string, std::string> fichiers;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier))
        if (f.is_regular_file()) fichiers[f.path().string()] = harness::readBytes(f.path().string());
    return fichiers;
}

// While another copy holds the program folder, a start says so in the
// language of "Langue.dat" and stops there: no window, no file touched, not
// even what the start-up's cleaning would remove. Once the other copy has
// gone, the start goes on.
TEST_F(Demarrage, ASecondCopyOnTheFolderSaysSoAndTouchesNothing) {
    struct Cas {
        const char* langue;  // "" : no "Langue.dat" (a first start)
        const char* texte;   // "" : either language
    };
    const Cas cas[] = {
        {"Français", "QUENZA est déjà ouvert sur ce dossier : une seule copie du programme à la fois."},
        {"English", "DOMESTIC QUENZA is already open on this folder: one copy of the program at a time."},
        {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(*c.langue ? c.langue : "Français");
        if (!*c.langue) std::filesystem::remove(h.folder.file("Langue.dat"));
        h.folder.createAccount("FAMILLE", "SECRET");
        harness::writeBytes(h.folder.file("Lire.ruv.partial"), "x");  // a write a crash cut short
        h.frame->hide();
        {
            files::VerrouDossier autre(h.folder.path());
            ASSERT_EQ(autre.etat(), files::VerrouDossier::Etat::Pris);
            const auto avant = Contenu(h.folder.path());
            EXPECT_FALSE(startup::Demarre(h.app));
            h.settle();
            ASSERT_EQ(h.dialogs.shown.size(), 1u);
            const QString texte = h.lastMessage();
            if (*c.texte) {
                EXPECT_EQ(texte, QString::fromUtf8(c.texte));
            } else {
                EXPECT_TRUE(texte == startup::TexteDejaOuvert(true) || texte == startup::TexteDejaOuvert(false));
            }
            EXPECT_EQ(harness::Splash(), nullptr);
            EXPECT_EQ(FondAffiche(), nullptr);
            EXPECT_FALSE(h.frame->isVisible());
            EXPECT_EQ(h.frame->current(), nullptr);
            EXPECT_EQ(Contenu(h.folder.path()), avant);
        }
        // The other copy gone, this one starts: its cleaning runs.
        EXPECT_TRUE(startup::Demarre(h.app));
        h.settle();
        EXPECT_FALSE(std::filesystem::exists(h.folder.file("Lire.ruv.partial")));
        EXPECT_TRUE(harness::Splash() != nullptr || h.screenName() == "Language");
        EXPECT_EQ(h.dialogs.shown.size(), 1u);
        harness::FermeDemarrage();
    }
}

// A folder that this copy can write in but cannot take for itself (here one
// that is gone): the start says so in the language of "Langue.dat" and ends,
// having touched nothing.
TEST_F(Demarrage, AFolderThatCannotBeTakenStopsTheStart) {
    harness::Harness h("English");
    h.folder.createAccount("FAMILLE", "SECRET");
    h.frame->hide();
    h.app.programFolder = h.folder.file("absent/");
    const auto avant = Contenu(h.folder.path());
    EXPECT_FALSE(startup::Demarre(h.app));
    h.settle();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.lastMessage(),
              QString::fromUtf8("DOMESTIC QUENZA cannot reserve this folder for one copy of the program: it stops."));
    EXPECT_FALSE(h.app.verrou);
    EXPECT_EQ(harness::Splash(), nullptr);
    EXPECT_EQ(FondAffiche(), nullptr);
    EXPECT_EQ(h.frame->current(), nullptr);
    EXPECT_EQ(Contenu(h.folder.path()), avant);
    EXPECT_FALSE(std::filesystem::exists(h.app.programFolder));
}

// A program the application starts keeps nothing of the lock: a viewer,
// started detached as the desktop's services start one (the program's file
// descriptors are those a child receives), still runs once this copy has let
// the folder go, as it does when it ends, and another copy takes the folder.
TEST_F(Demarrage, AViewerItStartedDoesNotKeepTheFolder) {
    harness::Harness h;
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(startup::Demarre(h.app));
    harness::FermeDemarrage();
    ASSERT_TRUE(h.app.verrou);
    qint64 visionneuse = 0;
    ASSERT_TRUE(QProcess::startDetached("sleep", {"60"}, QString(), &visionneuse));
    EXPECT_EQ(files::VerrouDossier(h.folder.path()).etat(), files::VerrouDossier::Etat::DejaPris);
    h.app.verrou.reset();
    EXPECT_EQ(::kill(static_cast<pid_t>(visionneuse), 0), 0) << "the viewer still runs";
    EXPECT_EQ(files::VerrouDossier(h.folder.path()).etat(), files::VerrouDossier::Etat::Pris);
    ::kill(static_cast<pid_t>(visionneuse), SIGKILL);
}

TEST(Language, FromTheLoginBringsTheLoginBackInTheNewLanguageWithTheCountReset) {
    harness::Harness h("Français");
    h.folder.createAccount("FAMILLE", "SECRET");
    ASSERT_TRUE(h.open("MotDePasse"));
    h.clickGrid(1);
    h.typeEnter("FAUX");
    h.typeEnter("FAUX");
    EXPECT_EQ(h.m.Drapeau, 2);

    h.clickToolbar(5);
    EXPECT_EQ(h.screenName(), "Language");
    EXPECT_EQ(h.m.CodeAppel, 44);
    h.find<QComboBox>("Combo1")->setCurrentIndex(1);
    h.clickButton("Command1");

    EXPECT_EQ(harness::readBytes(h.folder.file("Langue.dat")), "English\r\n");
    EXPECT_EQ(h.screenName(), "MotDePasse");
    EXPECT_EQ(h.m.CodeAppel, 0);
    EXPECT_EQ(harness::Splash(), nullptr) << "the splash does not run again";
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
    h.typeEnter("secret");
    EXPECT_EQ(h.screenName(), "MenuQuenza");
    EXPECT_EQ(h.m.NomDuMois, "January");
}

}  // namespace

namespace {

// Every file of a program folder and of its archives, "Archives/" before the
// names of the latter, the template, "Langue.dat" and the lock's file aside.
std::vector<std::string> FichiersDossier(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& n : files::ListeFichiers(dossier, "*"))
        if (n != "Base.ruv" && n != "Langue.dat" && n != files::kFichierVerrou) noms.push_back(n);
    for (const auto& n : files::ListeFichiers(dossier + "Archives", "*")) noms.push_back("Archives/" + n);
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A year end cut short at any point of its file work, and files that only look
// like it: the start finishes the year end when the new year's file is a whole
// account file of the same user and the archive is the old year's file byte for
// byte, undoes it while the new file is still under its making name and the
// old year is in place, and otherwise leaves every file as it is.
TEST_F(Demarrage, TheStartSettlesAYearEndCutShort) {
    std::string ancien, nouveau, autre;
    // The new year's file damaged in each way that leaves it no whole account
    // file of the old year's user.
    std::map<std::string, std::string> abime;
    {
        harness::ProgramFolder modeles;
        const std::string fichier = modeles.createAccount("FAMILLE", "SECRET", 2026);
        ancien = harness::readBytes(fichier);
        // The year end copies the user row as it stands.
        const std::string suite = modeles.createAccount("FAMILLE", "SECRET", 2027);
        harness::setColumn(suite, "Usager", 1, "Passe", harness::rows(fichier, "Usager").at(0).at("Passe"));
        nouveau = harness::readBytes(suite);
        autre = harness::readBytes(modeles.createAccount("AUTRE", "SECRET", 2026));
        const std::pair<const char*, std::string> dommages[] = {
            {"cut short", ""},
            {"no user", "DELETE FROM Usager"},
            {"two users", "INSERT INTO Usager SELECT * FROM Usager"},
            {"two months in progress", "INSERT INTO Mois SELECT * FROM Mois"},
            {"no English categories", "DROP TABLE Rubriqueseng"},
            {"an English month missing", "DROP TABLE \"" + quenza::NomTableMois(12, false) + "\""},
        };
        const std::string copie = modeles.file("copie.kad");
        for (const auto& [dommage, sql] : dommages) {
            harness::writeBytes(copie, sql.empty() ? nouveau.substr(0, nouveau.size() / 2) : nouveau);
            if (!sql.empty()) db::Database::open(copie)->exec(sql);
            abime[dommage] = harness::readBytes(copie);
        }
    }
    using Fichiers = std::vector<std::pair<std::string, std::string>>;
    struct Cas {
        const char* cas;
        Fichiers avant;
        std::vector<std::string> apres;  // sorted; empty: as before
    };
    const Cas cas[] = {
        {"installed, the old file not yet removed",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}, {"Archives/FAMILLE2026.kad", ancien},
          {"AUTRE2026.kad", autre}},
         {"AUTRE2026.kad", "Archives/FAMILLE2026.kad", "FAMILLE2027.kad"}},
        {"installed, names in other letter cases",
         {{"famille2026.KAD", ancien}, {"FAMILLE2027.kad", nouveau}, {"Archives/famille2026.KAD", ancien}},
         {"Archives/famille2026.KAD", "FAMILLE2027.kad"}},
        {"both years, the archive another file",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}, {"Archives/FAMILLE2026.kad", autre}}, {}},
        {"both years, no archive", {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}}, {}},
        {"both years, the new one not an account file",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", "x"}, {"Archives/FAMILLE2026.kad", ancien}}, {}},
        {"both years, the new one empty",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", ""}, {"Archives/FAMILLE2026.kad", ancien}}, {}},
        {"both years, the new one of another user",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", autre}, {"Archives/FAMILLE2026.kad", ancien}}, {}},
        {"both years, the new one cut short",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", abime["cut short"]}, {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, the new one without its user",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", abime["no user"]}, {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, the new one with two users",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", abime["two users"]}, {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, the new one with two months in progress",
         {{"FAMILLE2026.kad", ancien},
          {"FAMILLE2027.kad", abime["two months in progress"]},
          {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, the new one without its English categories",
         {{"FAMILLE2026.kad", ancien},
          {"FAMILLE2027.kad", abime["no English categories"]},
          {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, the new one without an English month",
         {{"FAMILLE2026.kad", ancien},
          {"FAMILLE2027.kad", abime["an English month missing"]},
          {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"both years, a journal beside the old one",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2026.kad-journal", "x"}, {"FAMILLE2027.kad", nouveau},
          {"Archives/FAMILLE2026.kad", ancien}},
         {}},
        {"built and archived, not installed",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad.temp", nouveau}, {"Archives/FAMILLE2026.kad", ancien}},
         {"FAMILLE2026.kad"}},
        {"built while being written, the archive half copied",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad.temp", "x"}, {"FAMILLE2027.kad.temp-journal", "x"},
          {"Archives/FAMILLE2026.kad.partial", "x"}},
         {"FAMILLE2026.kad"}},
        {"the template half copied", {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad.temp.partial", "x"}},
         {"FAMILLE2026.kad"}},
        {"built, an archive of that year that is another file",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad.temp", nouveau}, {"Archives/FAMILLE2026.kad", autre}},
         {"Archives/FAMILLE2026.kad", "FAMILLE2026.kad"}},
        {"a new year's file under its making name, the old year gone", {{"FAMILLE2027.kad.temp", nouveau}}, {}},
        {"installed, the old file not yet removed, a making-name file left beside the new one",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}, {"FAMILLE2027.kad.temp", nouveau},
          {"FAMILLE2027.kad.temp-journal", "x"}, {"Archives/FAMILLE2026.kad", ancien}},
         {"Archives/FAMILLE2026.kad", "FAMILLE2027.kad"}},
        {"both years, the archive another file, a making-name file left beside the new one",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}, {"FAMILLE2027.kad.temp", "x"},
          {"Archives/FAMILLE2026.kad", autre}},
         {"Archives/FAMILLE2026.kad", "FAMILLE2026.kad", "FAMILLE2027.kad"}},
        {"installed, the old file not yet removed, an archive copy cut short left",
         {{"FAMILLE2026.kad", ancien}, {"FAMILLE2027.kad", nouveau}, {"Archives/FAMILLE2026.kad", ancien},
          {"Archives/FAMILLE2026.kad.partial", "x"}},
         {"Archives/FAMILLE2026.kad", "FAMILLE2027.kad"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        harness::Harness h;
        const std::string d = h.folder.path();
        std::filesystem::create_directories(d + "Archives");
        std::vector<std::string> avant;
        for (const auto& [nom, octets] : c.avant) {
            harness::writeBytes(d + nom, octets);
            avant.push_back(nom);
        }
        std::sort(avant.begin(), avant.end());
        startup::Demarre(h.app);
        harness::FermeDemarrage();
        EXPECT_EQ(FichiersDossier(d), c.apres.empty() ? avant : c.apres);
        // What stays is unchanged.
        for (const auto& [nom, octets] : c.avant) {
            if (!std::filesystem::exists(d + nom)) continue;
            EXPECT_EQ(harness::readBytes(d + nom), octets) << nom;
        }
    }
}

// What writes cut short left of the program's own files goes at the start:
// the hand-off files' temporary files, the copies of the restore and of the
// year end and the printouts under their ".partial" name; other files of those
// names stay.
TEST_F(Demarrage, TheStartRemovesWhatCutShortWritesLeft) {
    harness::Harness h;
    const std::string d = h.folder.path();
    std::filesystem::create_directories(d + "Archives");
    const std::string compte = h.folder.createAccount("FAMILLE", "SECRET");
    for (const char* reste : {"Langue.dat.partial", "Sauve.ruv.tmp", "Lire.ruv.tmp", "Ecrire.ruv.tmp", "Modif.ruv.tmp",
                              "Encour.tmp", "Langue.dat.tmp", "Base.ruv.partial", "Sauve.ruv.partial",
                              "AUTRE2026.kad.partial", "Archives/FAMILLE2025.kad.partial", "notes.partial",
                              "photo.tmp", "Archives/notes.partial", "FAMILLE2026.kad.temp.txt",
                              "FAMILLE-Janvier.pdf.partial", "FAMILLE-Janvier.pdf"})
        harness::writeBytes(d + reste, "x");
    startup::Demarre(h.app);
    harness::FermeDemarrage();
    EXPECT_EQ(FichiersDossier(d), (std::vector<std::string>{"Archives/notes.partial", "FAMILLE-Janvier.pdf", "FAMILLE2026.kad",
                                                            "FAMILLE2026.kad.temp.txt", "notes.partial", "photo.tmp"}));
}

}  // namespace
