// The year end killed at each of its file operations and at random moments:
// the program started again lists exactly one year of the account, the closed
// year's archive, when made, is its file byte for byte, nothing half written is
// left, and from the old year the year end runs again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "screens/startup/Demarrage.h"
#include "harness/EcransEssai.h"
#include "harness/Harness.h"
#include "harness/MonthTools.h"
#include "base/files/Files.h"

namespace fs = std::filesystem;
using harness::operator+;

namespace {

// Every file operation of the year end, in its order (FinAnnee::Etape).
const char* const kEtapes[] = {"modele.partial", "modele",  "transaction", "construit", "archives", "archive.partial",
                               "archive",        "installe", "ancien",      "ouvert",    "nettoie"};

// The account FAMILLE of the program folder dossier logged in on its 2026 file,
// December in progress, as the login leaves it.
void Connecte(harness::Harness& h, const std::string& dossier) {
    h.app.programFolder = dossier;
    h.m.DossierDonnees = dossier;
    h.m.DossierArchives = dossier + "Archives/";
    h.m.FermeTable();
    h.m.NomFichierCompte = "FAMILLE2026.kad";
    h.m.BaseCompte = db::Database::open(dossier + h.m.NomFichierCompte);
    h.m.PrefixeFichier = "FAMILLE";
    h.m.NumCompteActif = "FAMILLE";
    h.m.NumMois = 12;
    h.m.LireLangue();
    h.m.NomMois(12);
}

// A program folder with the 2026 file of FAMILLE at December (a payment, a
// direct debit carried into January) and an archive old enough to be cleaned.
struct Dossier {
    Dossier() : d(folder.path()) {
        folder.setLanguage("Français");
        fs::create_directories(d + "tmp");
        const std::string fichier = folder.createAccount("FAMILLE", "SECRET", 2026);
        harness::fillTable(fichier, "Decembre",
                             {harness::payment("MAISON", "LOYER", "1", "650") +
                                  harness::Record{{"Reste", "1500"}},
                              harness::payment("ENERGIE", "GAZ", "PRELEVEMENT", "30" + std::string(20, ' ') + "90",
                                                 "", "P")});
        harness::setColumn(fichier, "Mois", 1, "Encour", "12");
        ancien = harness::readBytes(fichier);
        remet();
    }
    // Back to the state before the year end.
    void remet() const {
        for (const auto& nom : files::ListeFichiers(d, "*"))
            if (nom != "Base.ruv" && nom != "Langue.dat") files::Supprime(d + nom);
        fs::remove_all(d + "Archives");
        fs::create_directories(d + "Archives");
        harness::writeBytes(d + "FAMILLE2026.kad", ancien);
        harness::writeBytes(d + "Archives/FAMILLE2020.kad", "an archive older than five years");
    }

    harness::ProgramFolder folder;
    std::string d;
    std::string ancien;  // the 2026 file before the year end
};

struct Bilan {
    int kills = 0;
    int anciens = 0;   // the old year after the start
    int nouveaux = 0;  // the new year after the start
};

// Reads the child's lines until `ligne`; false when the child ends or stays silent.
bool AttendLigne(QProcess& enfant, const QByteArray& ligne) {
    for (;;) {
        while (enfant.canReadLine())
            if (enfant.readLine().trimmed() == ligne) return true;
        if (!enfant.waitForReadyRead(20000)) return false;
    }
}

// The program started again on the folder, then what it lists and holds.
void Verifie(const Dossier& dossier, const std::string& cas, Bilan& b) {
    SCOPED_TRACE(cas);
    const std::string& d = dossier.d;
    {
        harness::Harness h;
        h.app.programFolder = d;
        startup::Demarre(h.app);
        harness::FermeDemarrage();
    }
    const auto comptes = files::ListeFichiers(d, "*.kad");
    ASSERT_EQ(comptes.size(), 1u) << "the login lists " << testing::PrintToString(comptes);
    EXPECT_EQ(files::ListeFichiers(d, "*"),
              (std::vector<std::string>{"Base.ruv", comptes[0], "Langue.dat"}));
    const auto archives = files::ListeFichiers(d + "Archives", "*");
    if (comptes[0] == "FAMILLE2027.kad") {
        ++b.nouveaux;
        EXPECT_EQ(harness::readBytes(d + "Archives/FAMILLE2026.kad"), dossier.ancien);
        EXPECT_TRUE(archives == std::vector<std::string>{"FAMILLE2026.kad"} ||
                    archives == (std::vector<std::string>{"FAMILLE2020.kad", "FAMILLE2026.kad"}))
            << testing::PrintToString(archives);
        const auto usager = harness::rows(d + comptes[0], "Usager");
        ASSERT_EQ(usager.size(), 1u);
        EXPECT_EQ(usager[0].at("NumCompte"), "FAMILLE");
        EXPECT_EQ(harness::rows(d + comptes[0], "Mois").at(0).at("Encour"), "1");
        const auto janvier = harness::rows(d + comptes[0], "Janvier");
        EXPECT_EQ(std::count_if(janvier.begin(), janvier.end(), [](const auto& r) { return r.at("Libelle") == "GAZ"; }),
                  1);
        return;
    }
    ++b.anciens;
    ASSERT_EQ(comptes[0], "FAMILLE2026.kad");
    EXPECT_EQ(harness::readBytes(d + comptes[0]), dossier.ancien);
    EXPECT_EQ(archives, std::vector<std::string>{"FAMILLE2020.kad"});
    // The year end runs again.
    harness::Harness h;
    Connecte(h, d);
    ASSERT_TRUE(h.open("MoisSuivant"));
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(files::ListeFichiers(d, "*.kad"), std::vector<std::string>{"FAMILLE2027.kad"});
    EXPECT_EQ(harness::readBytes(d + "Archives/FAMILLE2026.kad"), dossier.ancien);
}

// Runs the test program as a child that runs the year end in the folder through
// the month roll-over screen (see FinAnneeEnfant): killed by itself right after
// the file operation etape, or, without one, from here `delai` after it starts
// the year end, or once it has finished it (mesure). Returns how long the year
// end took, measured from here, when mesure.
std::chrono::microseconds TueEnfant(Dossier& dossier, const std::string& etape, std::chrono::microseconds delai,
                                    Bilan& b, bool mesure = false) {
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", QString::fromStdString(dossier.d + "tmp"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {"--year-end-child", QString::fromStdString(dossier.d), QString::fromStdString(etape)});
    std::chrono::microseconds duree{0};
    [&] {
        ASSERT_TRUE(enfant.waitForStarted(10000));
        if (etape.empty()) {
            ASSERT_TRUE(AttendLigne(enfant, "pret")) << "the child never started the year end";
            QElapsedTimer chrono;
            chrono.start();
            if (mesure) {
                ASSERT_TRUE(AttendLigne(enfant, "fait")) << "the child never finished the year end";
                duree = std::chrono::microseconds(chrono.nsecsElapsed() / 1000);
            } else {
                std::this_thread::sleep_for(delai);
            }
            enfant.kill();
        }
        ASSERT_TRUE(enfant.waitForFinished(20000));
        EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit)
            << "the child was not killed at " << etape << ": " << enfant.exitCode();
    }();
    enfant.waitForFinished(20000);
    ++b.kills;
    Verifie(dossier, etape.empty() ? "a kill after " + std::to_string(delai.count()) + " us" : "a kill at " + etape, b);
    dossier.remet();
    return duree;
}

TEST(FinAnnee, KilledAtAnyStepListsOneYearOfTheAccount) {
    Dossier dossier;
    Bilan b;
    for (const char* etape : kEtapes) TueEnfant(dossier, etape, {}, b);
    // How long a whole year end takes here: the random kills fall within it
    // and a little after.
    const std::chrono::microseconds duree = TueEnfant(dossier, "", {}, b, true);
    ASSERT_GT(duree.count(), 0);
    std::mt19937 alea(21);
    std::uniform_int_distribution<long long> delai(0, duree.count() * 6 / 5);
    for (int k = 0; k < 16; ++k) TueEnfant(dossier, "", std::chrono::microseconds(delai(alea)), b);
    std::cout << "[ figures  ] year-end kills: " << b.kills << ", old year kept: " << b.anciens
              << ", new year kept: " << b.nouveaux << ", year end in " << duree.count() << " us" << std::endl;
    EXPECT_EQ(b.anciens + b.nouveaux, b.kills);
    EXPECT_GT(b.anciens, 0);
    EXPECT_GT(b.nouveaux, 0);
}

}  // namespace

// The child of the kill test: the account FAMILLE of the given folder logged in,
// December in progress, the month roll-over screen opened (the year end), one
// line before it and one after; with a step, kills itself right after that file
// operation. It then waits to be killed.
int FinAnneeEnfant(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string dossier = argv[2];
    const std::string etape = argv[3];
    harness::Harness h;
    Connecte(h, dossier);
    h.m.seams.etapeFinAnnee = [etape](const std::string& faite) {
        if (faite == etape) std::raise(SIGKILL);
    };
    std::cout << "pret" << std::endl;
    h.open("MoisSuivant");
    if (h.screenName() != "MoisSuivant" || !h.dialogs.shown.empty()) return 3;
    std::cout << "fait" << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
