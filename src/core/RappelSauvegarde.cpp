#include "core/RappelSauvegarde.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace quenza {

namespace {

// Days before the first of each month, a quarter day added from March on.
const double kJoursCumules[13] = {0,      0,      31,     59.25,  90.25,  120.25, 151.25,
                                  181.25, 212.25, 243.25, 273.25, 304.25, 334.25};

bool DateValide(double jour, double mois, double annee) {
    if (jour != std::floor(jour) || mois != std::floor(mois) || annee != std::floor(annee)) return false;
    if (annee < 1901 || annee > 9999 || mois < 1 || mois > 12 || jour < 1) return false;
    const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(annee)},
                                          std::chrono::month{static_cast<unsigned>(mois)},
                                          std::chrono::day{static_cast<unsigned>(jour)}};
    return ymd.ok();
}

}  // namespace

double NumeroJour(double jour, double mois, double annee) {
    const int k = std::clamp(static_cast<int>(std::lround(mois)), 1, 12);
    return (annee - 1901) * 365.25 + kJoursCumules[k] + jour;
}

std::optional<long> JoursDepuisSauvegarde(const std::string& s, bool francais, const Date& today) {
    const double premier = ValeurTexte(s.substr(0, 2));
    const double second = s.size() > 3 ? ValeurTexte(s.substr(3, 2)) : 0;
    const double annee = ValeurTexte(s.size() >= 4 ? s.substr(s.size() - 4) : s);
    const double aujourdhui = NumeroJour(static_cast<unsigned>(today.day()), static_cast<unsigned>(today.month()),
                                         static_cast<int>(today.year()));
    // The date of the first run is written day first whatever the language:
    // the other order is taken when the language's gives no date, or a day
    // after today.
    const double jour = francais ? premier : second, mois = francais ? second : premier;
    std::optional<double> sauve;
    if (DateValide(jour, mois, annee)) sauve = NumeroJour(jour, mois, annee);
    if (!sauve || *sauve > aujourdhui) {
        if (DateValide(mois, jour, annee)) {
            const double autre = NumeroJour(mois, jour, annee);
            if (!sauve || autre <= aujourdhui) sauve = autre;
        }
    }
    if (!sauve) return std::nullopt;
    return static_cast<long>(std::floor(aujourdhui - *sauve + 1));
}

bool RappelSauvegarde(const std::string& ligne, bool francais, const Date& today) {
    const auto jours = JoursDepuisSauvegarde(ligne, francais, today);
    return !jours || *jours > 10;
}

}  // namespace quenza
