// The arithmetic of the twelve-month view and of its printed reports: the
// twelve month tables of the open year file read one after the other, their
// payment rows sorted under the categories asked for, the category, month and
// year totals and the year's remainder; and the year search's selection and
// grouping. No Qt here.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/memoire/Memoire.h"
#include "base/memoire/Textes.h"
#include "core/Module1.h"
#include "core/Montant.h"

namespace quenza {

// The texts of a year's rows, side by side in pieces of 64 KB cut from the
// blocks the rows are cut from: a row's texts take their length and no more,
// and no room of their own on the heap, however long.
class TextesDouze : public memoire::Textes {
public:
    TextesDouze() : Textes(Source::kBlocs, std::size_t{64} << 10) {}
};

// One payment row as the view and the reports show it. Its label, payment
// number and date lie side by side in the store of texts of the year read it
// comes from (Douze::textes, RechercheDouze::textes), and live as long as it.
class PaiementDouze {
public:
    PaiementDouze() = default;
    PaiementDouze(TextesDouze& textes, std::string_view libelle, std::string_view numero, std::string_view date,
                  std::optional<Montant> montant);

    std::string_view Libelle() const { return {textes_, libelle_}; }
    std::string_view NumCheque() const { return {textes_ + libelle_, numero_}; }
    std::string_view Date() const { return {textes_ + libelle_ + numero_, date_}; }
    // Nothing: no figure.
    std::optional<Montant> montant() const { return Montant::DeCentimes(centimes_); }

private:
    // Out of the range of an amount: no figure.
    static constexpr std::int64_t kSansMontant = INT64_MIN;
    const char* textes_ = nullptr;
    std::uint32_t libelle_ = 0, numero_ = 0, date_ = 0;
    std::int64_t centimes_ = 0;
};
static_assert(sizeof(PaiementDouze) == 32);

// The rows of one category in one month, in table order, and their sum (which
// may be 0 or negative when refunds are typed as negative amounts). The rows
// of a year's categories are cut from shared blocks of memory.
using PaiementsDouze = std::vector<PaiementDouze, memoire::EnBlocs<PaiementDouze>>;
struct RubriqueDouze {
    std::string nom;
    PaiementsDouze paiements;
    std::optional<Montant> total = Montant();  // nothing: no figure
};

struct MoisDouze {
    std::string nom;  // the month table's name in the language in force
    std::vector<RubriqueDouze> rubriques;  // in the order asked for
    std::optional<Montant> depenses = Montant();  // the sum of the category totals above 0
    std::optional<Montant> revenu = Montant();    // the month's income (RevenuMois)
};

struct Douze {
    std::vector<MoisDouze> mois;  // January to December
    // The texts of the rows, shared by the copies.
    std::shared_ptr<TextesDouze> textes = std::make_shared<TextesDouze>();
    std::optional<Montant> TotalDepenses = Montant();  // the sum of the twelve months' expenses
    std::optional<Montant> TotalRevenus = Montant();   // the sum of the twelve months' income
    // The balance the year starts from: MontPrecedent of January's first
    // record (0 when January has no record).
    std::optional<Montant> SoldeOuverture = Montant();
    // What remains on the account: the balance the file holds for the last
    // month of the year it has reached (its month in progress, December once
    // the year is closed), the one the main menu and the month hub show:
    // Reste of that month's first record, read as the views read it (0 when
    // the month has no record; nothing, no figure, when it cannot be read or
    // its balance is no amount).
    std::optional<Montant> Reste;
};

// A view shows the line of a total above 0, and the line of a total that an
// amount of no figure made no figure, with its cell left empty.
inline bool TotalMontre(std::optional<Montant> total) { return !total || *total > Montant(); }


// The categories of the open file as ChargeRubriques left them (NbRubriques names).
std::vector<std::string> RubriquesChargees(const Module1& m);

// Reads the twelve month tables of BaseCompte one after the other (named in
// the language in force) and sorts their rows under the given categories: a
// row goes under a category that is its name exactly, unless it is a forecast
// (FinitEnPrevision) or has no label. The rows are read as LireMois reads them,
// but the shared month state (Lignes, NbEnreg, the header values) is left as
// it was. A month table that is missing, empty or cannot be read counts as a
// month without rows.
Douze LitDouze(Module1& m, const std::vector<std::string>& rubriques);

// LitDouze, each month given to recoit once read, in order, instead of kept:
// its rows and texts are let go before the next month is read, so that a
// year's rows never take room all together. The year returned holds the same
// totals, balance and remainder, and no month.
Douze LitDouzeParMois(Module1& m, const std::vector<std::string>& rubriques,
                      const std::function<void(const MoisDouze&)>& recoit);

// The records of the twelve month tables of BaseCompte, a table that cannot
// be read counting none: as many rows at most as LitDouze sorts.
std::size_t EnregistrementsDouze(Module1& m);

// The year search: the rows of the twelve month tables whose field holds a
// text, by month and by category.
struct MoisRecherche {
    std::string nom;                       // the month table's name in the language in force
    std::vector<RubriqueDouze> rubriques;  // the categories with rows found, in list order
};
struct RechercheDouze {
    std::vector<MoisRecherche> mois;  // January to December
    // The texts of the rows found, shared by the copies.
    std::shared_ptr<TextesDouze> textes = std::make_shared<TextesDouze>();
    // The sum of the amounts found: nothing when one is no amount or the sum
    // leaves the range.
    std::optional<Montant> total = Montant();
};

// Reads the twelve month tables of BaseCompte one after the other, as LitDouze
// does, and keeps the rows whose field holds texte (in capitals): for search
// criterion `code` 1 the payment number, 2 the date, 3 the label, 4 the amount
// (the first half of Prix, trimmed); an empty field, or any other code,
// matches nothing. The rows are listed under the categories in the order of
// ListeRubriques: its NbRubriques names and the empty entry after them, a
// category listed twice getting its rows twice. Amounts as the views read them
// (MontantVue). Without an active account (NumCompteActif blank) no row is
// kept.
RechercheDouze RechercheAnnee(Module1& m, int code, const std::string& texte);

}  // namespace quenza
