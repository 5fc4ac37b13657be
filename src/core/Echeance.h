// The direct debits and forecasts of the month in progress: the amounts their
// wizards write, the monthly amount and the remaining total in one Prix, each
// rounded to cents, each within the limit of an amount, MontantDansLimite, and
// so fitting the 15 characters that the readers take of it. Their writes are
// EcrituresCompte's (core/Ecritures.h).
#pragma once

#include <optional>
#include <string>

namespace quenza {

// The total of monthly instalments: the monthly amount times the months,
// rounded to cents. Nothing when it is past the limit of an amount; within it,
// its half of a pair (MoitieMontant) fits 15 characters.
std::optional<double> TotalMensualites(double mensuel, double mois);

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
// rounded to cents, the total as that amount times the months
// (TotalMensualites). Nothing when either is past the limit of an amount.
std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne);

// How a modification writes the monthly amount in the left half of Prix: with
// two decimals and no 0 before the point ("45.00", ".50": a direct debit), or
// as a plain number ("45", ".5": a forecast); with a "." either way.
enum class FormeMensuel { DeuxDecimales, Nombre };

// The Prix a modification writes from the typed amount and number of months:
// the monthly amount rounded to cents in its form, the blanks of a modified
// plan (kBlancsPaireBascule), the total (TotalMensualites of the rounded
// amount). Nothing when the amount or the total is past the limit of an amount.
std::optional<std::string> PrixModifie(double mensuel, double mois, FormeMensuel forme);

}  // namespace quenza
