#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/Files.h"
#include "base/files/Temporaires.h"
#include "base/files/Verrou.h"
#include "core/Reprise.h"
#include "harness/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using Etat = files::VerrouDossier::Etat;

// One holder at a time, in one process as between processes; the folder is
// free again once its holder has gone; a folder that is not there cannot be
// held.
TEST(VerrouDossier, OneHolderAtATime) {
    harness::ProgramFolder dossier;
    {
        files::VerrouDossier premier(dossier.path());
        EXPECT_EQ(premier.etat(), Etat::Pris);
        files::VerrouDossier second(dossier.path());
        EXPECT_EQ(second.etat(), Etat::DejaPris);
        files::VerrouDossier ailleurs(dossier.file("absent"));
        EXPECT_EQ(ailleurs.etat(), Etat::Impossible);
    }
    files::VerrouDossier apres(dossier.path());
    EXPECT_EQ(apres.etat(), Etat::Pris);
}

// A holder killed leaves nothing that keeps the folder: the kernel releases
// the lock with the process.
TEST(VerrouDossier, AHolderKilledReleasesTheFolder) {
    harness::ProgramFolder dossier;
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        files::VerrouDossier verrou(dossier.path());
        const char pris = verrou.etat() == Etat::Pris ? 'P' : 'N';
        if (write(tube[1], &pris, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(tube[1]);
    char pris = 0;
    ASSERT_EQ(read(tube[0], &pris, 1), 1);
    close(tube[0]);
    EXPECT_EQ(pris, 'P');
    EXPECT_EQ(files::VerrouDossier(dossier.path()).etat(), Etat::DejaPris);
    kill(enfant, SIGKILL);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(files::VerrouDossier(dossier.path()).etat(), Etat::Pris);
}

// A lock file that an earlier version left is none of the program's files:
// the start-up's settling and sweep keep it, and it takes no part in the lock.
TEST(VerrouDossier, TheStartUpKeepsTheLockFileOfEarlierVersions) {
    harness::ProgramFolder dossier;
    harness::writeBytes(dossier.file(files::kFichierVerrou), "");
    quenza::ReprendFinsAnnee(dossier.path());
    files::BalaieRestes(dossier.path());
    EXPECT_TRUE(files::Existe(dossier.file(files::kFichierVerrou)));
    files::VerrouDossier verrou(dossier.path());
    EXPECT_EQ(verrou.etat(), Etat::Pris);
    EXPECT_EQ(harness::readBytes(dossier.file(files::kFichierVerrou)), "");
}

// The states two lockers of dossier see one after the other ("PD": taken,
// then already taken), run in a child process: as the user nobody when this
// one is root, so that the modes of files and folders count as they do for a
// person. "hangs" when the child has not answered within five seconds.
std::string DeuxVerrous(const std::string& dossier) {
    const auto lettre = [](Etat e) {
        switch (e) {
            case Etat::Pris: return 'P';
            case Etat::DejaPris: return 'D';
            case Etat::LectureSeule: return 'L';
            case Etat::Impossible: return 'I';
        }
        return '?';
    };
    int tube[2];
    if (pipe(tube) != 0) return "no pipe";
    const pid_t enfant = fork();
    if (enfant < 0) return "no fork";
    if (enfant == 0) {
        close(tube[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        files::VerrouDossier premier(dossier);
        files::VerrouDossier second(dossier);
        const char etats[2] = {lettre(premier.etat()), lettre(second.etat())};
        _exit(write(tube[1], etats, 2) == 2 ? 0 : 3);
    }
    close(tube[1]);
    std::string lu;
    pollfd attente{tube[0], POLLIN, 0};
    if (poll(&attente, 1, 5000) == 1) {
        char etats[2];
        if (read(tube[0], etats, 2) == 2) lu.assign(etats, 2);
    } else {
        lu = "hangs";
        kill(enfant, SIGKILL);
    }
    close(tube[0]);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    return lu.empty() ? "child ended with " + std::to_string(statut) : lu;
}

// Nothing a file of the lock file's name can be lets two copies in or keeps
// the first one out, and none hangs the start; a folder that this copy can
// neither open nor write in cannot be locked, and neither copy can change it.
TEST(VerrouDossier, NoFileInTheFolderLetsTwoCopiesIn) {
    harness::ProgramFolder racine;
    const std::string ailleurs = racine.file("ailleurs");
    harness::writeBytes(ailleurs, "a file elsewhere");
    struct Cas {
        const char* cas;
        std::function<void(const std::string& verrou)> prepare;
        fs::perms dossier;
        const char* attendu;
    };
    const auto tous = fs::perms::all;
    const Cas cas[] = {
        {"no lock file", [](const std::string&) {}, tous, "PD"},
        {"a folder", [](const std::string& v) { fs::create_directory(v); }, tous, "PD"},
        {"a link to a file", [&](const std::string& v) { fs::create_symlink(ailleurs, v); }, tous, "PD"},
        {"a link to nowhere", [&](const std::string& v) { fs::create_symlink(ailleurs + ".absent", v); }, tous, "PD"},
        {"a pipe", [](const std::string& v) { ASSERT_EQ(mkfifo(v.c_str(), 0644), 0); }, tous, "PD"},
        {"another user's file, mode 0600",
         [](const std::string& v) {
             harness::writeBytes(v, "");
             // Root's file to the child; when the tests do not run as root,
             // a file of this user that it cannot read.
             fs::permissions(v, geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
         },
         tous, "PD"},
        {"a read-only folder", [](const std::string&) {},
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec,
         "PD"},
        {"a folder that can only be passed through", [](const std::string&) {},
         fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, "LL"},
        {"a folder that can be written but not listed", [](const std::string&) {},
         fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write | fs::perms::group_exec |
             fs::perms::others_write | fs::perms::others_exec,
         "II"},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::string dossier = racine.file("dossier" + std::to_string(++n));
        fs::create_directory(dossier);
        c.prepare(dossier + "/" + files::kFichierVerrou);
        fs::permissions(dossier, c.dossier);
        EXPECT_EQ(DeuxVerrous(dossier), c.attendu);
        fs::permissions(dossier, tous);
    }
}

}  // namespace
