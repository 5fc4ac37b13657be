// Record rules of a month table shared by the screens that write one: the three
// lanes of a record, the reuse of a free payment row, and the pair of amounts
// kept in one text field.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace quenza {

// The eleven columns of a month table.
inline const std::vector<std::string>& ColonnesMois() {
    static const std::vector<std::string> colonnes = {"Depot",   "Montant", "Reste",     "MontPrecedent",
                                                      "Reserve", "Rubriques", "Libelle", "NumCheque",
                                                      "Prix",    "Date",    "Poste"};
    return colonnes;
}

// A column and the text it receives.
using Champ = std::pair<std::string, std::string>;
using Voie = std::vector<Champ>;

// The payment lane of a record.
struct LignePaiement {
    std::string Rubriques, Libelle, NumCheque, Prix, Date, Poste;
    Voie voie() const;
    static LignePaiement Libre();  // "0" in the six columns
};

// Appends a record holding the given lane and "0" in every other column; it
// becomes the current record.
void AjouteEnregistrement(db::Recordset& table, const Voie& voie);

// Rewrites only the given columns of the current record.
void EcrireVoie(db::Recordset& table, const Voie& voie);

// A payment row is free when its Rubriques, blanks removed, is "0".
bool LigneLibre(const db::Recordset& table);

// Puts a payment lane into the first free record from the top, or appends a
// record when there is none. With neverExamineLast (the payment recording) the
// last record is never looked at: the search stops before it and appends.
// Returns the stored identity of the record written.
std::int64_t EcritPaiement(db::Recordset& table, const LignePaiement& ligne, bool neverExamineLast);

// A pair of amounts in one text: the first amount, a run of blanks, the second.
// Readers take the first 15 and the last 15 characters.
std::string PremierDePaire(const std::string& paire);
std::string SecondDePaire(const std::string& paire);
// LitMontant of each half (or ValeurTexte when commaStep is false).
double PremierMontant(const std::string& paire, bool commaStep = true);
double SecondMontant(const std::string& paire, bool commaStep = true);
// first + blanks + second.
std::string FaitPaire(const std::string& premier, const std::string& second, int blancs);

}  // namespace quenza
