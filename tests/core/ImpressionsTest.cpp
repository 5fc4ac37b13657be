// The names of the printouts' PDF files: plain file names, directly in the
// program folder, one printout to a name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Impressions.h"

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
