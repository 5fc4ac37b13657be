// The year of the twelve-month view's tests: an account FAMILLE whose current
// file is 2026, with payments, a direct debit, a forecast, a row without label,
// a row of a renamed category, a refund, income and balances that only
// January's may open the year with.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "harness/MonthTools.h"

namespace harness {

// French month tables of 2026 as the tests fill them (the English ones get the
// same rows with the English category names).
inline void fillYear(const std::string& path, bool francais) {
    const std::string assurances = francais ? "ASSURANCES" : "INSURANCES";
    const std::string energie = francais ? "ENERGIE" : "ENERGY";
    const std::string habillement = francais ? "HABILLEMENT" : "CLOTHING";
    const std::string sante = francais ? "SANTE" : "HEALTH";
    const std::string impots = francais ? "IMPOTS" : "TAXES";
    fillTable(
        path, francais ? "Janvier" : "January",
        {payment(assurances, "AXA", "123", "45,5", "03/01/2026") +
             Record{{"MontPrecedent", "1000"}, {"Reste", "2754.5"}, {"Depot", "SALAIRE"}, {"Montant", "2000"}},
         payment(energie, "EDF", "PRELEVEMENT", "150" + std::string(30, ' ') + " 900", "05/01/2026", "P"),
         payment(energie, "GAZ", "PREVISION", "80" + std::string(30, ' ') + " 480", "05/01/2026", "R"),
         {},
         payment(assurances, "", "9", "999"),
         payment("ANCIENNE", "VIEUX", "8", "50"),
         payment(habillement, "AVOIR", "7", "-20", "09/01/2026"),
         payment(assurances, "MAAF", "CARTE", "10", "10/01/2026", "C")});
    fillTable(path, francais ? "Fevrier" : "February",
                         {Record{{"MontPrecedent", "2754.5"}, {"Depot", "PRIME"}, {"Montant", "500"}}});
    fillTable(path, francais ? "Mars" : "March",
                         {payment(sante, "MEDECIN", "55", "30", "12/03/2026") + Record{{"MontPrecedent", "9999"}}});
    fillTable(path, francais ? "Decembre" : "December",
                         {payment(impots, "TAXE", "77", "100", "15/12/2026") + Record{{"MontPrecedent", "7777"}}});
}

using Row = std::array<std::string, 4>;

inline std::string M(double v) { return quenza::FormatMontant(quenza::Montant::Arrondi(v)); }

}  // namespace harness
