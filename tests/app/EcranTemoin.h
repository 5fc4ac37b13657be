// Kept for the tests written before harness::witnessScreen and
// harness::setColumn: each helper here forwards to them. New tests use those
// directly.
#pragma once

#include <string>

#include "harness/Harness.h"

namespace temoin {

inline void Ecran(const char* name) { harness::witnessScreen(name); }

// Writes one column of record `record` (from 0) of a table of an account file.
inline void EcritColonne(const std::string& fichier, const std::string& table, int record, const std::string& colonne,
                         const std::string& valeur) {
    harness::setColumn(fichier, table, record + 1, colonne, valeur);
}

}  // namespace temoin
