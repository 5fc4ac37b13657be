// The reminder of the backup: when the month hub is left, a last backup more
// than ten days old (or a date that cannot be read) leads to the backup screen.
#pragma once

#include <optional>
#include <string>

#include "core/Conventions.h"

namespace quenza {

// The day number of a date: years of 365.25 days from 1901, a quarter day
// added from March on.
double NumeroJour(double jour, double mois, double annee);

// The days from the backup date (line 3 of "Sauve.ruv") to today, both
// counted. The date is read in the order of the language ("dd/mm/yyyy" in
// French, "mm/dd/yyyy" in English), then in the other order when the first
// gives no valid date or a date after today (the first run writes it day
// first in both languages); none when neither order gives a date.
std::optional<long> JoursDepuisSauvegarde(const std::string& ligne, bool francais, const Date& today);

// True when the backup screen should be shown: more than ten days, or no date.
bool RappelSauvegarde(const std::string& ligne, bool francais, const Date& today);

}  // namespace quenza
