// What the month views share: the choice of the account file and month from
// "Encour", the amount of a month row, and category names compared without
// regard to letter case. No Qt here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Module1.h"

namespace quenza {

// Chooses the file and month the views show, from line 1 of "Encour":
// "ENCOUR" the month in progress of the open file; "ARCHIVE" month NumMois of
// the archived year's file (line 3, four digits) opened in place of BaseCompte;
// any other text the month NomDuMois that the consultation left. Returns false,
// with BaseCompte left open as it was, when the archived file cannot be opened
// or the year is not four digits.
bool ChoisitMoisAffiche(Module1& m);

// Two category names or labels equal without regard to letter case.
bool MemeNom(const std::string& a, const std::string& b);

// Loads into Lignes the rows of month NomDuMois whose category is
// rubrique (letter case aside), in table order, and sets NbEnreg. Returns the
// stored identity of each row, so that the one picked can be found again. A
// month that cannot be read gives the rows found so far.
std::vector<std::int64_t> ChargeLignesRubrique(Module1& m, const std::string& rubrique);

}  // namespace quenza
