// Helpers of the consultation and year-search tests: the account FAMILLE with
// its current year's file (2026, December in progress) and an archived year's
// file in "Archives", each with its own category list; the whole result grid
// read back as text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/MonthTools.h"
#include "base/db/Database.h"

namespace harness {

struct Comptes {
    std::string courant;   // FAMILLE2026.kad in the data folder
    std::string archive;   // FAMILLE2024.kad in the archives folder
};

// The current year's file logged in on `moisEnCours` (also written into table
// Mois), and an archived year 2024 whose category lists end with ANCIENNE /
// FORMER.
inline Comptes Cree(Harness& h, int moisEnCours = 12) {
    Comptes c;
    c.courant = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    {
        auto base = db::Database::open(c.courant);
        base->exec("UPDATE Mois SET Encour = '" + std::to_string(moisEnCours) + "'");
    }
    const std::string temporaire = h.folder.createAccount("FAMILLE", "SECRET", 2024);
    std::filesystem::create_directories(h.m.DossierArchives);
    c.archive = h.m.DossierArchives + "FAMILLE2024.kad";
    std::filesystem::rename(temporaire, c.archive);
    {
        auto base = db::Database::open(c.archive);
        base->exec("INSERT INTO Rubriques VALUES ('ANCIENNE')");
        base->exec("INSERT INTO Rubriqueseng VALUES ('FORMER')");
    }
    h.login("FAMILLE", 2026, moisEnCours);
    return c;
}

// Every row of a grid as its four cells joined by "|".
inline std::vector<QString> Grille(const Harness& h, const char* grille = "MSFlexGrid1") {
    std::vector<QString> lignes;
    for (int r = 0; r < h.gridRows(grille); ++r) {
        QStringList cellules;
        for (int c = 0; c < 4; ++c) cellules << h.cell(r, c, grille);
        lignes.push_back(cellules.join('|'));
    }
    return lignes;
}

// True when some cell of the grid holds the text.
inline bool GrilleContient(const Harness& h, const QString& texte) {
    for (const QString& ligne : Grille(h))
        if (ligne.contains(texte)) return true;
    return false;
}

}  // namespace harness
