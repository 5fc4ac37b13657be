// Record rules of a month table shared by the screens that write one: the three
// lanes of a record, the reuse of a free payment row, and the pair of amounts
// kept in one text field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/db/Database.h"
#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"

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

// A row of a month table: the six columns of a record's payment lane (a
// payment, a direct debit, a forecast, or a free row), the one form in which
// the program carries a month's rows.
struct LigneMois {
    std::string Rubriques, Libelle, NumCheque, Prix, Date, Poste;
    Voie voie() const;
    static LigneMois Libre();  // "0" in the six columns
    bool operator==(const LigneMois&) const = default;
};
// The row of the current record, as stored.
LigneMois LitLigne(const db::Recordset& table);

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
std::int64_t EcritPaiement(db::Recordset& table, const LigneMois& ligne, bool neverExamineLast);

// The header values of a month table: Reste and MontPrecedent of record 1 (the
// balance and the previous month's closing balance) and Reserve of records 1 to
// 3 (the reserve's monthly amount, its pair "accumulated / still to set aside",
// its date). A record that is missing, or a field without value, reads "".
struct EnTeteMois {
    std::string Reste, MontPrecedent;
    std::string Reserve1, Reserve2, Reserve3;
    int enregistrements = 0;  // the table's record count
    // The reserve's pair as the payments draw on it: a table without a second
    // record holds a reserve of 0.
    std::string PaireReserve() const { return enregistrements >= 2 ? Reserve2 : std::string("0"); }
};
// Reads them from an open month table (the current record moves). Throws
// db::Error when the table cannot be read.
EnTeteMois LitEnTete(db::Recordset& table);

// Throws db::Error when the table a cursor walks lacks one of the columns of a
// month table (ColonnesMois): such a table is read as one that cannot be read,
// whichever columns are walked.
void ExigeColonnesMois(const db::Cursor& curseur);

// A row of a month table as the month's readers take it: the six fields of its
// payment lane with the blanks around them removed ("" for a field without
// value), and "0" in the five after Rubriques for a free row (LigneMois::Libre);
// the Montant field as stored (none without value). Views into the record the
// walk stands on, valid until the next one.
struct LigneVue {
    std::optional<std::string_view> Montant;
    std::string_view Rubriques, Libelle, NumCheque, Prix, Date, Poste;
};

// The month's income a row adds: an amount above 0 in its Montant field, read
// without the comma step; one that is no amount (as the views read it) makes
// the income no figure.
void AjouteRevenuLu(Total& revenu, std::string_view montant);  // a field with a value
inline void AjouteRevenu(Total& revenu, std::optional<std::string_view> montant) {
    // A payment's record holds "0", which adds nothing: told without a call.
    if (!montant || (montant->size() == 1 && montant->front() == '0')) return;
    AjouteRevenuLu(revenu, *montant);
}

// The columns a walk through a month's rows reads, in LigneVue's order.
const std::vector<std::string>& ColonnesLignes();

// The record a walk through a month's rows stands on; each field is read when
// asked, as LigneVue holds it.
class LigneCurseur {
public:
    explicit LigneCurseur(const db::Cursor& curseur) : curseur_(curseur) {
        const auto v = curseur.Value(1);
        rubriques_ = v ? Rogne(*v) : std::string_view();
        // RubriquesLibre of a field already without blanks at either end.
        libre_ = rubriques_ == kMarqueLibre;
    }
    std::optional<std::string_view> Montant() const { return curseur_.Value(0); }
    std::string_view Rubriques() const { return rubriques_; }
    std::string_view Libelle() const { return Champ(2); }
    std::string_view NumCheque() const { return Champ(3); }
    std::string_view Prix() const { return Champ(4); }
    std::string_view Date() const { return Champ(5); }
    std::string_view Poste() const { return Champ(6); }
    LigneVue Vue() const;

private:
    // Written out in each reader: a month's walk reads thousands of fields.
    std::string_view Champ(int colonne) const {
        // A free row: "0" in the five fields after Rubriques.
        if (libre_) return "0";
        const auto v = curseur_.Value(colonne);
        return v ? Rogne(*v) : std::string_view();
    }
    // The field without the blanks around it; most fields have none.
    static std::string_view Rogne(std::string_view v) {
        if (v.empty() || (v.front() != ' ' && v.back() != ' ')) return v;
        return SansBlancs(v);
    }
    const db::Cursor& curseur_;
    std::string_view rubriques_;
    bool libre_;
};

// Walks the records of month table `table` once, in stored order, giving each
// one to lit (as a LigneCurseur); returns the record count. Throws db::Error
// when the table (or one of its columns or pages) cannot be read, with the
// rows given so far to be forgotten.
template <class F>
std::size_t ParcourtMois(db::Database& base, const std::string& table, F&& lit) {
    db::Cursor rs(base, db::Selection{table, {}}, ColonnesLignes());
    ExigeColonnesMois(rs);
    std::size_t n = 0;
    for (; rs.Next(); ++n) lit(LigneCurseur(rs));
    return n;
}

// The header values as stored, for the readers that tell a field without
// value (none) from an empty one: none also for a record the table lacks.
struct EnTeteBrute {
    std::optional<std::string> Reste, MontPrecedent;  // of record 1
    std::optional<std::string> Reserve[3];            // of records 1 to 3
};
// Reads records 1 to 3 of month table `table` alone. Throws db::Error when the
// table cannot be read or lacks one of the columns of a month table.
EnTeteBrute LitEnTeteBrute(db::Database& base, const std::string& table);

// Writes the given columns into record numero (from 1), appending records that
// hold "0" in every column until it exists. The record becomes current.
void EcritEnregistrement(db::Recordset& table, int numero, const Voie& voie);

// The layouts of a pair of amounts kept in one text field: the first amount, a
// run of blanks, the second. Readers take the first and the last
// kLargeurMoitie characters; the run of blanks tells who wrote the pair.
constexpr std::size_t kLargeurMoitie = 15;
constexpr int kBlancsPaireTirage = 15;   // the reserve's pair once a payment drew on it
constexpr int kBlancsPaireReserve = 17;  // the reserve's pair as its wizard sets it
constexpr int kBlancsPaireBascule = 20;  // a pair written by the roll-over, and a plan's price once modified
constexpr int kBlancsPairePlan = 30;     // a direct debit's or a forecast's price as created

// A half of a pair of amounts fits the characters its readers take.
inline bool TientDansMoitie(const std::string& moitie) { return moitie.size() <= kLargeurMoitie; }

// A name that a category may bear: not empty once trimmed, and not "0", the
// mark of a free record in the month tables.
bool NomRubriqueAcceptable(const std::string& nom);
// The category at position of liste may take a new row: the position is in
// the list and the name there is one a category may bear.
bool RubriqueChoisissable(const std::vector<std::string>& liste, int position);

// The months still to pay or to set aside, "####0 Mois": reste / mensuel brought
// to the nearest whole number. "" when mensuel is 0 (nothing is divided by zero).
std::string NombreDeMois(Montant reste, Montant mensuel);

// The draw on the reserve when a payment takes the balance below zero. The
// reserve's pair holds what was set aside (first half) and what is still to set
// aside (second half).
enum class RegleTirage {
    // A new payment: the reserve covers what it can; an overdraft larger than
    // the reserve takes all of it, and what was taken is to be set aside again.
    // A remaining overdraft is written with the system's decimal separator.
    Paiement,
    // A payment made larger by a modification: the reserve covers what it can;
    // an overdraft larger than the reserve takes all of it, and the amount still
    // to set aside stays as it was.
    Modification,
};
struct Tirage {
    std::string Reste;         // the new balance text
    std::string PaireReserve;  // the pair to write back (the one given when nothing was drawn)
    bool tire = false;         // the reserve was drawn on
};
// nouveauSolde is the balance once the payment is counted; paire the reserve's
// pair as stored (both halves read with the comma step). A reserve whose
// available amount is none is not drawn on. Throws MontantHorsLimite when a
// draw needs a half that is no amount or takes it out of the range.
Tirage TireSurReserve(Montant nouveauSolde, const std::string& paire, RegleTirage regle);

// The halves of a pair: its first and its last kLargeurMoitie characters. The
// first amount is the one a row's price stands for (the monthly instalment of
// a direct debit or a forecast); MontantPremier and MontantSecond read them.
std::string PremierDePaire(const std::string& paire);
std::string SecondDePaire(const std::string& paire);
// first + blanks + second (one of the kBlancsPaire layouts).
std::string FaitPaire(const std::string& premier, const std::string& second, int blancs);

}  // namespace quenza
