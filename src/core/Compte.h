// What a new account file receives besides the template's tables.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace quenza {

// The ten default categories of each language, in list order.
const std::vector<std::string>& RubriquesParDefaut(bool francais);

// Fills a fresh copy of the template: the ten categories of each language, the
// Mois row "1" and the Usager row (name and protected password), in one
// transaction.
void RemplitNouveauCompte(db::Database& base, const std::string& nom, const std::string& passeProtege);

// The month an account opens on: its Mois row, or 1 (January) when the file
// has no Mois row or its value is no month from 1 to 12. Throws db::Error when
// the table cannot be read.
double MoisOuverture(db::Database& base);

}  // namespace quenza
