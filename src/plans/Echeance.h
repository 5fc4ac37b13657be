// The amounts of a direct debit or a forecast as its wizard writes them: the
// monthly amount and the remaining total in one Prix, each rounded to cents and
// each fitting the 15 characters that the readers take of it.
#pragma once

#include <optional>
#include <string>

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
// with its sign position (a forecast) or trimmed (a direct debit). Nothing
// when the text does not fit the 15 characters of a half.
std::optional<std::string> TexteMensuel(double mensuel, bool positionDuSigne);

// The whole Prix from the typed amount and number of months: the monthly amount
// rounded to cents, the total as that amount times the months, rounded to cents.
// Nothing when either half does not fit.
std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne);

}  // namespace plans
