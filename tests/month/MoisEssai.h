// Kept for the tests written before harness/MonthTable.h: each helper here
// forwards to the month-table builder or to harness::witnessScreen. New tests
// use those directly.
#pragma once

#include <string>
#include <vector>

#include "core/TableMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace essai {

// One record of a month table ("0" where nothing is given).
struct Ligne {
    std::string Rubriques = "0", Libelle = "0", NumCheque = "0", Prix = "0", Date = "0", Poste = "0";
    std::string Reste = "0", Reserve = "0";
};

// Replaces every record of a month table with the given ones, in order.
inline void RemplitMois(const std::string& chemin, const std::string& table, const std::vector<Ligne>& lignes) {
    harness::MonthTable mois;
    int n = 1;
    for (const Ligne& l : lignes)
        mois.set(n++, {{"Rubriques", l.Rubriques},
                       {"Libelle", l.Libelle},
                       {"NumCheque", l.NumCheque},
                       {"Prix", l.Prix},
                       {"Date", l.Date},
                       {"Poste", l.Poste},
                       {"Reste", l.Reste},
                       {"Reserve", l.Reserve}});
    mois.write(chemin, table);
}

inline void TemoinSiAbsent(const char* nom) { harness::witnessScreen(nom); }

inline std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace essai
