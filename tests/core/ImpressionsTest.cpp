// The names of the printouts' PDF files: plain file names, directly in the
// program folder, one printout to a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/Impressions.h"
#include "base/files/Temporaires.h"

namespace {

std::string Nom(const std::string& chemin) { return chemin.substr(chemin.rfind('/') + 1); }

}  // namespace

TEST(Impressions, EachPartBecomesAPlainPieceOfAFileName) {
    const struct {
        std::string partie, piece;
    } cas[] = {
        {"ASSURANCES", "ASSURANCES"},
        {"SANTÉ & LOISIRS", "SANTÉ & LOISIRS"},
        {"AUTO/MOTO", "AUTO%2FMOTO"},
        {"..", "%2E."},
        {"../../etc", "%2E.%2F..%2Fetc"},
        {".cache", "%2Ecache"},
        {"A\\B", "A%5CB"},
        {"100%", "100%25"},
        {"A%2FB", "A%252FB"},
        {"L1\nL2\t\x7f", "L1%0AL2%09%7F"},
        {"A:B*C?D\"E<F>G|H", "A%3AB%2AC%3FD%22E%3CF%3EG%7CH"},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.partie);
        EXPECT_EQ(quenza::PartieNomImpression(c.partie), c.piece);
    }
}

// Names that a plain replacement would merge stay apart, and every name lies
// directly in the folder, ends in ".pdf" and fits a file name with the
// temporary suffix of a printout being drawn.
TEST(Impressions, DifferentPrintoutsNeverShareAFile) {
    const std::string dossier = "/home/x/Quenza/";
    const std::vector<std::vector<std::string>> impressions = {
        {"FAMILLE", "2026", "Rubrique", "AUTO/MOTO"},
        {"FAMILLE", "2026", "Rubrique", "AUTO_MOTO"},
        {"FAMILLE", "2026", "Rubrique", "AUTO%2FMOTO"},
        {"FAMILLE", "2026", "Rubrique", ".."},
        {"FAMILLE", "2026", "Rubrique", "."},
        {"FAMILLE", "2026", "Rubrique", std::string(300, 'A')},
        {"FAMILLE", "2026", "Rubrique", std::string(300, 'A') + "B"},
        {"FAMILLE", "2026", "Rubrique", std::string(120, '/')},
        {"FAMILLE", "2026", "Rubrique", std::string(119, '/') + "."},
        {"FAMILLE", "2026", "Rubrique", "\xC3\xA9" + std::string(250, 'E')},
        {"FAMILLE", "2026", "Janvier", "Releve"},
        {"FAMILLE", "2027", "Janvier", "Releve"},
    };
    std::set<std::string> noms;
    for (const auto& parties : impressions) {
        const std::string chemin = quenza::FichierImpression(dossier, parties);
        SCOPED_TRACE(chemin);
        EXPECT_EQ(chemin.substr(0, dossier.size()), dossier);
        const std::string nom = Nom(chemin);
        EXPECT_EQ(chemin, dossier + nom);
        EXPECT_NE(nom[0], '.');
        EXPECT_EQ(nom.substr(nom.size() - 4), ".pdf");
        EXPECT_LE(nom.size() + std::string(".partial").size(), 255u);
        EXPECT_TRUE(noms.insert(nom).second) << "shared: " << nom;
    }
    EXPECT_EQ(quenza::FichierImpression("/home/x/Quenza", {"FAMILLE", "2026", "Janvier", "Releve"}),
              "/home/x/Quenza/FAMILLE-2026-Janvier-Releve.pdf");
}

// A printout cut short leaves its file under the temporary name: the start-up
// still finds and removes it, whatever the category's name made of it.
TEST(Impressions, TheStartUpFindsAPrintoutCutShort) {
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "quenza-impressions-reprise";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const std::vector<std::vector<std::string>> impressions = {
        {"FAMILLE", "2026", "Rubrique", "../AUTRE/X"},
        {"FAMILLE", "2026", "Rubrique", "[A]*?"},
        {"FAMILLE", "2026", "Rubrique", std::string(300, 'A')},
        {"FAMILLE", "2026", "Fevrier", "Bascule"},
    };
    for (const auto& parties : impressions) {
        const std::string pdf = quenza::FichierImpression(dossier.string(), parties);
        std::ofstream(pdf + ".partial") << "cut short";
        std::ofstream(pdf) << "a complete printout";
    }
    EXPECT_EQ(files::BalaieRestes(dossier.string()), 4);
    std::vector<std::string> restes;
    for (const auto& f : std::filesystem::directory_iterator(dossier)) restes.push_back(f.path().extension().string());
    EXPECT_EQ(restes, std::vector<std::string>(4, ".pdf"));
    std::filesystem::remove_all(dossier);
}
