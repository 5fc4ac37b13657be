#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/Files.h"
#include "base/files/Temporaires.h"
#include "harness/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

// Every regular file under dossier, as paths relative to it, sorted.
std::vector<std::string> Fichiers(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& f : fs::recursive_directory_iterator(dossier))
        if (f.is_regular_file()) noms.push_back(fs::relative(f.path(), dossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// What writes cut short left under a temporary name, of every kind a program
// folder may hold from earlier runs, goes at the start, in the program folder
// and in its "Archives". Every other file stays: account files, archives, the
// template, hand-off and settings files, printouts, the new year's file still
// under construction (the year end's, which the start settles on its own),
// backup copies, a lock file of an earlier version, a folder of a leftover's
// name, and names that only look like leftovers.
TEST(Temporaires, TheStartSweepsWhatCutShortWritesLeftAndNothingElse) {
    harness::ProgramFolder dossier;
    const std::string d = dossier.path();
    const std::vector<std::string> restes = {
        // copies and contents: a restore, the year end's archive, a printout
        "FAMILLE2026.kad.partial", "famille2026.KAD.PARTIAL", "Base.ruv.partial", "Sauve.ruv.partial",
        "Langue.dat.partial", "Archives/FAMILLE2025.kad.partial", "FAMILLE-Janvier.pdf.partial",
        // hand-off files
        "Encour.tmp", "Lire.ruv.tmp", "Ecrire.ruv.tmp", "Modif.ruv.tmp", "Sauve.ruv.tmp", "Langue.dat.tmp",
        // the template copied for a new year
        "FAMILLE2027.kad.temp.partial",
        // an account creation
        "EPARGNE2026.kad.creation", "EPARGNE2026.kad.creation-journal", "EPARGNE2026.kad.creation-wal",
        "EPARGNE2026.kad.creation-shm", "MAISON2026.kad.creation.partial"};
    const std::vector<std::string> gardes = {
        "FAMILLE2026.kad", "Archives/FAMILLE2025.kad", "Base.ruv", "Langue.dat", "Encour", "Lire.ruv",
        "FAMILLE-Janvier.pdf", "FAMILLE2027.kad.temp", "FAMILLE2027.kad.temp-journal", ".Quenza.verrou",
        "Sauvegarde/FAMILLE2026.KAD", "Sauvegarde/SAUVEGARDE.LST", "Sauvegarde/FAMILLE2026.KAD.partial",
        "notes.partial", "photo.tmp", "notes.creation.txt", "FAMILLE2026.kad.temp.txt", "Archives/notes.partial",
        "Archives/Lire.ruv.tmp", "Archives/EPARGNE2026.kad.creation", "FAMILLE2026.kad.partial.txt"};
    fs::create_directories(d + "Archives");
    fs::create_directories(d + "Sauvegarde");
    fs::create_directories(d + "Dossier.kad.partial");
    for (const auto& nom : restes) harness::writeBytes(d + nom, "cut short");
    for (const auto& nom : gardes) harness::writeBytes(d + nom, "kept");
    harness::writeBytes(d + "Dossier.kad.partial/dedans", "kept");

    EXPECT_EQ(files::BalaieRestes(d), static_cast<int>(restes.size()));
    std::vector<std::string> attendus = gardes;
    attendus.push_back("Dossier.kad.partial/dedans");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Fichiers(d), attendus);
    for (const auto& nom : gardes) EXPECT_EQ(harness::readBytes(d + nom), "kept") << nom;
}

// Each temporary name of the table against the sweep: the file a write leaves
// under it, its copy cut short and its database journals go or stay as the
// table says, in the program folder and in its "Archives"; the real name of
// every file written that way stays.
TEST(Temporaires, TheSweepFollowsTheTableOfNames) {
    for (const auto& t : files::kNomsTemporaires) {
        SCOPED_TRACE(t.suffixe);
        for (const bool archives : {false, true}) {
            harness::ProgramFolder dossier;
            const std::string ou = dossier.path() + (archives ? "Archives/" : "");
            fs::create_directories(ou);
            const std::string noms = archives ? t.nomsArchives : t.noms;
            std::vector<std::string> partent, restent;
            for (std::size_t debut = 0; debut < noms.size();) {
                const std::size_t fin = std::min(noms.find(';', debut), noms.size());
                std::string nom = noms.substr(debut, fin - debut);
                debut = fin + 1;
                if (const auto etoile = nom.find('*'); etoile != std::string::npos) nom.replace(etoile, 1, "FAMILLE2026");
                const std::string temporaire = files::EnTemporaire(nom, t.ecriture);
                restent.push_back(nom);
                (t.restes & files::kLeFichier ? partent : restent).push_back(temporaire);
                (t.restes & files::kSaCopie ? partent : restent).push_back(files::EnTemporaire(temporaire));
                for (const char* journal : {"-journal", "-wal", "-shm"})
                    (t.restes & files::kSesJournaux ? partent : restent).push_back(temporaire + journal);
            }
            for (const auto& nom : partent) harness::writeBytes(ou + nom, "cut short");
            for (const auto& nom : restent) harness::writeBytes(ou + nom, "kept");
            files::BalaieRestes(dossier.path());
            for (const auto& nom : partent) EXPECT_FALSE(fs::exists(ou + nom)) << (archives ? "Archives/" : "") << nom;
            for (const auto& nom : restent) EXPECT_TRUE(fs::exists(ou + nom)) << (archives ? "Archives/" : "") << nom;
        }
    }
}

}  // namespace
