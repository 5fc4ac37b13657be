#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "base/files/Files.h"
#include "base/files/Verrou.h"
#include "base/files/Temporaires.h"
#include "core/Reprise.h"
#include "harness/ProgramFolder.h"

namespace {

using Etat = sys::VerrouDossier::Etat;

// One holder at a time, in one process as between processes; the folder is
// free again once its holder has gone; a folder that is not there cannot be
// held.
TEST(VerrouDossier, OneHolderAtATime) {
    harness::ProgramFolder dossier;
    {
        sys::VerrouDossier premier(dossier.path());
        EXPECT_EQ(premier.etat(), Etat::Pris);
        sys::VerrouDossier second(dossier.path());
        EXPECT_EQ(second.etat(), Etat::DejaPris);
        sys::VerrouDossier ailleurs(dossier.file("absent"));
        EXPECT_EQ(ailleurs.etat(), Etat::Impossible);
    }
    sys::VerrouDossier apres(dossier.path());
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
        sys::VerrouDossier verrou(dossier.path());
        const char pris = verrou.etat() == Etat::Pris ? 'P' : 'N';
        if (write(tube[1], &pris, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(tube[1]);
    char pris = 0;
    ASSERT_EQ(read(tube[0], &pris, 1), 1);
    close(tube[0]);
    EXPECT_EQ(pris, 'P');
    EXPECT_EQ(sys::VerrouDossier(dossier.path()).etat(), Etat::DejaPris);
    kill(enfant, SIGKILL);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(sys::VerrouDossier(dossier.path()).etat(), Etat::Pris);
}

// The lock's file is none of the program's files: the start-up's settling and
// sweep of what a crash left keep it.
TEST(VerrouDossier, TheStartUpCleaningKeepsItsFile) {
    harness::ProgramFolder dossier;
    { sys::VerrouDossier verrou(dossier.path()); }
    ASSERT_TRUE(sys::Existe(dossier.file(sys::kFichierVerrou)));
    quenza::ReprendFinsAnnee(dossier.path());
    sys::BalaieRestes(dossier.path());
    EXPECT_TRUE(sys::Existe(dossier.file(sys::kFichierVerrou)));
}

}  // namespace
