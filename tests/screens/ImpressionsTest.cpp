// The PDF files of the program's printouts, made as a person makes them with
// no printer: every printout of the statement, the roll-over summary and the
// twelve-month reports, in the current year, a consulted archived year and
// both languages, has a file of its own, named after what it holds, directly
// in the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/FichiersAnnee.h"
#include "desktop/print/Printer.h"
#include "base/files/Files.h"
#include "harness/AnneesEssai.h"

namespace fs = std::filesystem;

namespace {

// The system is taken to have no printer: each printout goes to its own file.
struct SansImprimante {
    // Puts the print layer in its no-printer mode for this object's lifetime, so each printout
    // becomes a PDF; the destructor clears the flag for the tests that follow.
    SansImprimante() { print::setTestNoPrinter(true); }
    ~SansImprimante() { print::setTestNoPrinter(false); }
};

}  // namespace

TEST(ImpressionsEcrans, EachPrintoutHasAFileOfItsOwnInTheProgramFolder) {
    struct Cas {
        const char* langue;
        // The pairs are checked by index, so their order must match the order of the imprime calls
        // below.
        std::vector<std::pair<std::string, std::string>> attendus;  // what is printed, its file
    } cas[] = {
        {"Français",
         {{"statement January 2026", "FAMILLE-2026-Janvier-Releve.pdf"},
          {"statement January 2024", "FAMILLE-2024-Janvier-Releve.pdf"},
          {"roll-over into February", "FAMILLE-2026-Fevrier-Bascule.pdf"},
          {"statement February 2026", "FAMILLE-2026-Fevrier-Releve.pdf"},
          {"year report 2026", "FAMILLE-2026-Annee.pdf"},
          {"category report 1", "FAMILLE-2026-Rubrique-ASSURANCES.pdf"},
          {"category report 2", "FAMILLE-2026-Rubrique-ENERGIE.pdf"},
          {"category report ../", "FAMILLE-2026-Rubrique-%2E.%2FAUTRE%2FX.pdf"},
          {"category report ..", "FAMILLE-2026-Rubrique-%2E..pdf"},
          {"year report 2024", "FAMILLE-2024-Annee.pdf"},
          {"category report 2024", "FAMILLE-2024-Rubrique-ASSURANCES.pdf"}}},
        {"English",
         {{"statement January 2026", "FAMILLE-2026-January-Statement.pdf"},
          {"statement January 2024", "FAMILLE-2024-January-Statement.pdf"},
          {"roll-over into February", "FAMILLE-2026-February-Rollover.pdf"},
          {"statement February 2026", "FAMILLE-2026-February-Statement.pdf"},
          {"year report 2026", "FAMILLE-2026-Year.pdf"},
          {"category report 1", "FAMILLE-2026-Category-INSURANCES.pdf"},
          {"category report 2", "FAMILLE-2026-Category-ENERGY.pdf"},
          {"category report ../", "FAMILLE-2026-Category-%2E.%2FAUTRE%2FX.pdf"},
          {"category report ..", "FAMILLE-2026-Category-%2E..pdf"},
          {"year report 2024", "FAMILLE-2024-Year.pdf"},
          {"category report 2024", "FAMILLE-2024-Category-INSURANCES.pdf"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        SansImprimante sans;
        const harness::Comptes comptes = harness::Cree(h, 1);
        {
            // The braces end the database handle's life before any screen reads the file.
            auto base = db::Database::open(comptes.courant);
            // Adds the path-like categories '../AUTRE/X' and '..' to both tables; they are the
            // list rows 10 and 11 picked below, and the expected names show their leading dot and
            // slashes as %2E and %2F, so the file stays directly in the folder.
            for (const char* table : {"Rubriques", "Rubriqueseng"})
                base->exec(std::string("INSERT INTO ") + table + " VALUES ('../AUTRE/X'), ('..')");
        }
        std::vector<std::string> faits;  // what was printed, in order
        std::vector<QString> fichiers;   // the file of each printout
        // Runs the clicks and requires exactly one new opened file. Otherwise it fails with the
        // last message shown. On success it records the label and that file's path side by side.
        auto imprime = [&](const std::string& quoi, const std::function<void()>& clics) {
            SCOPED_TRACE(quoi);
            const std::size_t avant = h.opened.size();
            clics();
            ASSERT_EQ(h.opened.size(), avant + 1) << h.lastMessage().toStdString();
            faits.push_back(quoi);
            fichiers.push_back(h.opened.back());
        };
        // The statement of a month, as the month hub or a consultation leaves its context.
        auto releve = [&](const char* contexte, double mois) {
            harness::writeBytes(h.folder.file("Lire.ruv"), contexte);
            h.m.NumMois = mois;
            ASSERT_TRUE(h.open("CompteEncours"));
            h.clickToolbar(2);
        };
        imprime("statement January 2026", [&] { releve("ENCOUR\r\n 1 \r\n2026\r\n", 1); });
        imprime("statement January 2024", [&] { releve("ARCHIVE\r\n 1 \r\n2024\r\n", 1); });
        // After the archived 2024 statement, the year must be set back to 2026 before the
        // roll-over.
        ASSERT_TRUE(quenza::RetourAnneeCourante(h.m));
        // The roll-over summary is named after the month it goes into, February.
        imprime("roll-over into February", [&] {
            ASSERT_TRUE(h.open("MoisSuivant"));
            h.clickToolbar(2);
        });
        imprime("statement February 2026", [&] { releve("ENCOUR\r\n 2 \r\n2026\r\n", 2); });

        ASSERT_TRUE(h.open("VoirDouze"));
        h.typeEnter("E", "Text1");
        // Toolbar buttons 2 and then 6 print the whole year.
        imprime("year report 2026", [&] {
            h.clickToolbar(2);
            h.clickToolbar(6);
        });
        const std::pair<const char*, int> rubriques[] = {
            {"category report 1", 0}, {"category report 2", 1}, {"category report ../", 10}, {"category report ..", 11}};
        // The full click path from toolbar button 4 is replayed for each row. Rows 0 and 1 give
        // ASSURANCES and ENERGIE (INSURANCES and ENERGY in English); rows 10 and 11 give the two
        // added names.
        for (const auto& [quoi, ligne] : rubriques) {
            // Structured bindings cannot be captured before C++20, so the row is copied into the
            // lambda.
            imprime(quoi, [&, ligne = ligne] {
                h.clickToolbar(4);
                h.typeEnter("E", "Text1");
                h.clickToolbar(3);
                h.clickList(ligne);
                h.clickToolbar(5);
            });
        }
        auto archive = [&] {
            h.clickToolbar(4);
            // "A" followed by the year 2024 in Text2 points the reports at the archived year.
            h.typeEnter("A", "Text1");
            h.typeEnter("2024", "Text2");
        };
        imprime("year report 2024", [&] {
            archive();
            h.clickToolbar(2);
            h.clickToolbar(6);
        });
        imprime("category report 2024", [&] {
            archive();
            h.clickToolbar(3);
            // In the archived year the category list is List2, not the default list.
            h.clickList(0, "List2");
            h.clickToolbar(5);
        });

        ASSERT_EQ(faits.size(), c.attendus.size());
        std::set<QString> differents;
        for (std::size_t k = 0; k < faits.size(); ++k) {
            SCOPED_TRACE(faits[k]);
            const fs::path fichier(fichiers[k].toStdString());
            EXPECT_EQ(faits[k], c.attendus[k].first);
            EXPECT_EQ(fichier.filename().string(), c.attendus[k].second);
            // equivalent compares the real directories, so a name that escaped through '..' or '/'
            // into another folder would fail here.
            EXPECT_TRUE(fs::equivalent(fichier.parent_path(), h.folder.path()));
            EXPECT_TRUE(fs::is_regular_file(fichier));
            // A repeated path means a later printout overwrote an earlier one.
            EXPECT_TRUE(differents.insert(fichiers[k]).second) << "an earlier printout was replaced";
        }
        // The folder holds one file for each printout, and no half-written one.
        EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*.pdf").size(), c.attendus.size());
        // A leftover .partial file would mean a printout was not fully written.
        EXPECT_TRUE(files::ListeFichiers(h.folder.path(), "*.partial").empty());
    }
}

// The year end's summary holds January of the new year: it is named after that
// year, beside the statements of both Januaries.
TEST(ImpressionsEcrans, TheYearEndsSummaryIsNamedAfterTheNewYear) {
    harness::Harness h("Français");
    SansImprimante sans;
    const std::string fichier = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    // Setting Encour to 12 puts the account at December, so the roll-over below crosses the year
    // end.
    db::Database::open(fichier)->exec("UPDATE Mois SET Encour = '12'");
    h.login("FAMILLE", 2026, 12);
    auto releve = [&](const char* contexte) {
        harness::writeBytes(h.folder.file("Lire.ruv"), contexte);
        h.m.NumMois = 1;
        ASSERT_TRUE(h.open("CompteEncours"));
        h.clickToolbar(2);
    };
    releve("ENCOUR\r\n 1 \r\n2026\r\n");
    ASSERT_TRUE(h.open("MoisSuivant"));
    // Rolling over from December switches the account to the next year's file.
    ASSERT_EQ(h.m.NomFichierCompte, "FAMILLE2027.kad");
    // The summary printed here holds January of 2027, so it is named FAMILLE-2027-Janvier-Bascule.
    h.clickToolbar(2);
    releve("ENCOUR\r\n 1 \r\n2027\r\n");
    std::vector<std::string> noms;
    for (const QString& f : h.opened) noms.push_back(fs::path(f.toStdString()).filename().string());
    EXPECT_EQ(noms, (std::vector<std::string>{"FAMILLE-2026-Janvier-Releve.pdf", "FAMILLE-2027-Janvier-Bascule.pdf",
                                              "FAMILLE-2027-Janvier-Releve.pdf"}));
    // The three printouts stay three separate files, with none replaced.
    EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*.pdf").size(), 3u);
}
