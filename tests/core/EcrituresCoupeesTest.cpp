#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/files/Files.h"
#include "base/files/Temporaires.h"
#include "core/Compte.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/Impressions.h"
#include "harness/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

// Each write of the program that goes through a temporary name, cut short
// just before its rename, leaves a file that the next start sweeps, and
// nothing of what it writes under its real name is swept. The temporary name
// is the one the write itself flushed.
TEST(EcrituresCoupees, TheStartSweepsWhatEachWriteLeavesCutShort) {
    harness::ProgramFolder dossier;
    const std::string d = dossier.path();
    fs::create_directories(d + "Archives");
    const std::string modele = dossier.file("Base.ruv");
    std::string temporaire;
    files::seams::fsync = [&](int fd) {
        std::error_code ec;
        temporaire = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
        return ::fsync(fd);
    };
    struct Retire {
        ~Retire() { files::seams::fsync = nullptr; }
    } retire;
    const struct {
        const char* cas;
        std::string chemin;
        std::function<bool(const std::string& chemin)> ecrit;
        // A new account's file under its making name is itself what a
        // creation cut short leaves.
        bool restant = true;
    } cas[] = {
        {"a hand-off file", d + "Lire.ruv", [](const std::string& c) { return quenza::EcrireFichier(c, {}); }},
        {"the month in progress", d + "Encour", [](const std::string& c) { return quenza::EcrireEncour(c); }},
        {"the language", d + "Langue.dat", [](const std::string& c) { return quenza::EcrireLangue(c, "English"); }},
        {"an account file restored", d + "FAMILLE2026.kad",
         [&](const std::string& c) { return files::CopieSure(modele, c); }},
        {"the template restored", d + "Base.ruv", [&](const std::string& c) { return files::CopieSure(modele, c); }},
        {"a closed year archived", d + "Archives/FAMILLE2025.kad",
         [&](const std::string& c) { return files::CopieSure(modele, c); }},
        {"the template copied for a new year", d + quenza::NomEnConstruction("FAMILLE2027.kad"),
         [&](const std::string& c) { return files::CopieSure(modele, c); }},
        {"the template copied for a new account", d + quenza::NomEnCreation("EPARGNE2026.kad"),
         [&](const std::string& c) { return files::CopieSure(modele, c); }, false},
        {"a printout", quenza::FichierImpression(files::SansSeparateur(d), {"FAMILLE", "2026", "Janvier"}),
         [](const std::string& c) { return files::EcritContenu(c, "%PDF"); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        temporaire.clear();
        ASSERT_TRUE(c.ecrit(c.chemin));
        ASSERT_FALSE(temporaire.empty());
        EXPECT_NE(temporaire, c.chemin);
        EXPECT_EQ(fs::path(temporaire).parent_path(), fs::path(c.chemin).parent_path()) << temporaire;
        const std::string octets = harness::readBytes(c.chemin);
        harness::writeBytes(temporaire, "cut short");
        EXPECT_EQ(files::BalaieRestes(d), c.restant ? 1 : 2) << temporaire;
        EXPECT_FALSE(fs::exists(temporaire));
        if (c.restant) EXPECT_EQ(harness::readBytes(c.chemin), octets);
        else EXPECT_FALSE(fs::exists(c.chemin));
    }
}

}  // namespace
