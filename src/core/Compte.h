// What a new account file receives besides the template's tables. The account
// creation screen and the tests make accounts through these same routines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace quenza {

// The ten default categories of each language, in list order.
const std::vector<std::string>& RubriquesParDefaut(bool francais);

// The name step of an account creation, on a fresh copy of the template: the
// ten categories of each language and the Mois row "1", in one transaction.
// avantRubriques(francais), when given, runs before the categories of each
// language are written (French first).
void PrepareNouveauCompte(db::Database& base, const std::function<void(bool francais)>& avantRubriques = {});

// The password step: the Usager row (name and protected password).
void InscritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege);

// Both steps in one transaction.
void RemplitNouveauCompte(db::Database& base, const std::string& nom, const std::string& passeProtege);

// The month an account opens on: its Mois row, or 1 (January) when the file
// has no Mois row or its value is no month from 1 to 12. Throws db::Error when
// the table cannot be read.
double MoisOuverture(db::Database& base);

}  // namespace quenza
