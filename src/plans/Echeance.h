// The amounts of a direct debit or a forecast as its wizard writes them: the
// monthly amount and the remaining total in one Prix, each rounded to cents,
// each within the limit of an amount (MontantDansLimite) and so fitting the 15
// characters that the readers take of it.
#pragma once

#include <optional>
#include <string>

#include "core/Module1.h"
#include "core/TableMois.h"

namespace plans {

// The two halves of a new Prix, or nothing when one of them does not fit.
struct Echeance {
    double mensuel = 0;       // the monthly amount, rounded to cents
    double total = 0;         // the remaining total, rounded to cents
    std::string texteMensuel; // its text in the Prix
    std::string texteTotal;   // the total's text, with its sign position
    std::string Prix() const; // mensuel, 30 blanks, total
};

// The monthly amount typed, rounded to cents, in the form written into Prix:
// with its sign position where it fits (a forecast, MoitieMontant) or trimmed
// (a direct debit). Nothing past the limit of an amount.
std::optional<std::string> TexteMensuel(double mensuel, bool positionDuSigne);

// The whole Prix from the typed amount and number of months: the monthly amount
// rounded to cents, the total as that amount times the months, rounded to cents.
// Nothing when either is past the limit of an amount.
std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne);

// Writes a new direct debit or forecast into the first free row of the month in
// progress (or a new record), in one transaction. Throws db::Error, the file
// then as it was.
void EnregistreEcheance(quenza::Module1& m, const quenza::LignePaiement& ligne);

}  // namespace plans
