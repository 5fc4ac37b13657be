// The direct debits and forecasts of the month in progress: the amounts their
// wizards write, the monthly amount and the remaining total in one Prix, each
// in whole cents (Montant), each within the range of an amount, and so fitting
// the 15 characters that the readers take of it. Their writes are
// EcrituresCompte's (core/Ecritures.h).
#pragma once

#include <optional>
#include <string>

#include "core/Montant.h"

namespace quenza {

// The total of monthly instalments: the monthly amount times the months (a
// number that may hold a fraction), rounded to cents. Nothing when it is past
// the range of an amount; within it, its half of a pair (MoitieMontant) fits
// 15 characters.
std::optional<Montant> TotalMensualites(Montant mensuel, double mois);

// The two halves of a new Prix, or nothing when one of them does not fit.
struct Echeance {
    Montant mensuel;          // the monthly amount
    Montant total;            // the remaining total
    std::string texteMensuel; // its text in the Prix
    std::string texteTotal;   // the total's text, with its sign position
    std::string Prix() const; // mensuel, 30 blanks, total
};

// The monthly amount in the form written into Prix: with its sign position
// where it fits (a forecast, MoitieMontant) or trimmed (a direct debit).
std::string TexteMensuel(Montant mensuel, bool positionDuSigne);

// The whole Prix from the monthly amount and number of months: the total as
// that amount times the months (TotalMensualites). Nothing when the total is
// past the range of an amount.
std::optional<Echeance> FaitEcheance(Montant mensuel, double mois, bool positionDuSigne);

// How a modification writes the monthly amount in the left half of Prix: with
// two decimals and no 0 before the point ("45.00", ".50": a direct debit), or
// as a plain number ("45", ".5": a forecast); with a "." either way.
enum class FormeMensuel { DeuxDecimales, Nombre };

// The Prix a modification writes from the monthly amount and number of months:
// the monthly amount in its form, the blanks of a modified plan
// (kBlancsPaireBascule), the total (TotalMensualites). Nothing when the total
// is past the range of an amount.
std::optional<std::string> PrixModifie(Montant mensuel, double mois, FormeMensuel forme);

}  // namespace quenza
