// The year files of an account: PrefixeFichier, a four-digit year and ".kad",
// the current year's in the data folder, the closed years' in its "Archives"
// sub-folder. The views of a past year open its file in place of BaseCompte and
// put the current year's back before the main menu loads.
#pragma once

#include <string>

#include "core/Module1.h"

namespace quenza {

// The year of an account's year file: the four digits before ".kad" (any
// letter case) at the end of a file name or path, after the account's name;
// "" when it has none. The one reading of the year in a file name.
std::string AnneeDuNom(const std::string& nomFichier);

// The name a new year's file bears while the year end builds it: the login
// lists only "*.kad" files, so a half-built year is never offered.
std::string NomEnConstruction(const std::string& fichier);

// Opens the account's file of the given year, found whatever the letter case of
// its name, from DossierArchives (archive) or DossierDonnees, in place of
// BaseCompte, and records its name in NomFichierArchive or NomFichierCompte.
// False, with BaseCompte and the names as they were, when the year is not four
// digits, the account has no name, or the file is missing or not a database.
bool OuvreAnnee(Module1& m, bool archive, const std::string& annee);

// Puts BaseCompte back on the current year's file (DossierDonnees +
// NomFichierCompte). False, with BaseCompte as it was, when it cannot be opened.
bool RouvreAnneeCourante(Module1& m);

// The way back to the main menu from a screen that may have opened another
// year's file: BaseCompte opened again on the current year's file, or, when
// that cannot be opened, closed (false): no screen after may read or write
// another year's file in its place.
bool RetourAnneeCourante(Module1& m);

}  // namespace quenza
