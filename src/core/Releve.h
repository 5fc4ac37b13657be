// The statement of one month: the rows of every category of the list and
// their totals, the reserve, the month's general expenses and income, the
// previous month's closing balance and what remains on the account. The
// statement screen lays it out and prints it; the figures are made here, once,
// in cents. No Qt here.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/memoire/Textes.h"
#include "core/Module1.h"
#include "core/Montant.h"

namespace quenza {

// An amount or a total of the statement; nothing when it shows no figure (a
// stored amount that is no finite number, or a sum outside the range).
using MontantReleve = std::optional<Montant>;

// The texts of a statement's rows, side by side in heap pieces of 16 KB that
// never move: the rows keep views of them, a month's thousands of texts
// taking no string each.
class TextesReleve : public memoire::Textes {
public:
    TextesReleve() : Textes(Source::kTas, 16384) {}
};

// One row of the statement: a payment, or the monthly instalment of a direct
// debit. Its texts are views of those its category keeps
// (RubriqueReleve::textes): they last as long as a copy of the category.
struct LigneReleve {
    std::string_view Libelle, NumCheque, Date;
    // The amount as the screen reads it: the first half of Prix, with the
    // comma step ("12,50" is 12.50).
    MontantReleve montant;
    // The amount as the printout reads it: the first half of Prix, without
    // the comma step ("12,50" is 12).
    MontantReleve montantImprime;
};

// The rows of one category of the list, in table order, and their totals in
// either reading (0 or below when refunds are typed as negative amounts).
struct RubriqueReleve {
    std::string nom;
    std::vector<LigneReleve> lignes;
    MontantReleve TotalRubrique = Montant();
    MontantReleve TotalRubriqueImprime = Montant();
    // The texts of the rows, shared by the categories of one statement.
    std::shared_ptr<const TextesReleve> textes;
    // The line of a total is shown, and the total counted in the general
    // expenses, when it is above 0 or shows no figure; likewise on paper.
    bool TotalMontre() const { return !TotalRubrique || *TotalRubrique > Montant(); }
    bool TotalImprime() const { return !TotalRubriqueImprime || *TotalRubriqueImprime > Montant(); }
};

struct Releve {
    std::string NomDuMois;
    // Categories 0 to NbRubriques - 1 of the list, in list order; a name that
    // stands twice in the list gets its rows twice.
    std::vector<RubriqueReleve> rubriques;
    // The reserve's monthly amount (Reserve1, as the views read it; 0 for a
    // month without record).
    MontantReleve Reserve = Montant();
    // The general expenses: the category totals shown and the reserve.
    MontantReleve TotalDepenses = Montant();
    // The month's income (RevenuMois).
    MontantReleve TotalRevenus = Montant();
    // The previous month's closing balance (ValPrecedent).
    MontantReleve ValPrecedent = Montant();
    // What remains on the account: ValPrecedent + TotalRevenus - TotalDepenses,
    // computed from the statement's figures, not read from the stored balance.
    MontantReleve Reste = Montant();
};

// Row k of the loaded month is a row of the statement under a category of the
// same name (exactly): it has a label and is not a forecast (FinitEnPrevision).
bool LigneDuReleve(const Module1& m, std::size_t k);

// The statement of the month that ChargeRubriques, NomMois and LireMois left
// in m.
Releve FaitReleve(const Module1& m);

// The statement of month m.NomDuMois (its categories loaded by
// ChargeRubriques), read straight from the month's table: m is left as
// LireMoisParChamps leaves it, the rows in the statement alone; of a record
// that is none of its rows, only the fields that tell so are read. None when
// the month cannot be read (LireMoisParChamps is false).
std::optional<Releve> LitReleve(Module1& m);

}  // namespace quenza
