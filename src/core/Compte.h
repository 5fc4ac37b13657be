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

}  // namespace quenza
