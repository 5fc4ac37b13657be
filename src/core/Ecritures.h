// Every write of an account file that a person's action makes in the month in
// progress and in the category list: EcrituresCompte. Each write is one
// operation in one transaction on the account's database: it is written whole
// or not at all. A database error leaves the file as it was and reaches the
// caller as db::Error; a typed amount past the limit of amounts is refused
// (MontantTropGrand) before anything is written, and so is a write whose
// balance is no amount or would leave the range of amounts (MontantHorsLimite).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Echeance.h"
#include "core/Montant.h"
#include "core/TableMois.h"
#include "base/db/Database.h"

namespace quenza {

// The refusal of a typed amount past the limit of amounts (the range of Montant),
// or of the total that a monthly amount makes over its months: the write was
// given it and wrote nothing.
class MontantTropGrand : public std::runtime_error {
public:
    enum Quoi {
        Montant,  // the amount typed
        Total,    // the total of the monthly amount over the months typed
    };
    explicit MontantTropGrand(Quoi quoi);
    Quoi quoi() const { return quoi_; }

private:
    Quoi quoi_;
};

// A typed amount is within the limit of amounts: it reads as a Montant
// (LitMontantVirgule), within its range. The writes refuse any other; a screen asks it at the step
// where the amount is typed, so that the amount is typed again there.
bool MontantTapeAdmis(const std::string& tape);

// The form in which a typed payment amount is stored: the text typed, blanks
// removed and every "," made "." ("2,50" gives "2.50"); when that is longer than
// a half of a pair (leading zeros, many decimals), the amount's plain form,
// rounded to cents with two decimals ("0.00"), which the limit of typed amounts
// keeps within 15 characters.
std::string MontantStocke(const std::string& tape);

// A row of the month table as it was picked on a screen: its stored identity
// and its six columns as read then (not trimmed).
struct LigneChoisie {
    std::int64_t id = 0;
    LigneMois ligne;
    // The record of that identity is there and still holds that row, column for
    // column; it becomes the current record of `table`. An identity of 0 is no
    // record.
    bool Retrouvee(db::Recordset& table) const;
};

// The balance and the reserve's pair once a payment is written.
struct SoldeReserve {
    std::string Reste;
    std::string PaireReserve;
};

// What a modification writes into the picked payment (its kind stays).
struct PaiementModifie {
    std::string Rubriques, Libelle, NumCheque, Prix, Date;
};

// The reserve as its wizard wrote it: Reserve of records 1 to 3.
struct ReserveEcrite {
    std::string Reserve1, Reserve2, Reserve3;
};

class EcrituresCompte {
public:
    explicit EcrituresCompte(db::Database& base) : base_(base) {}

    // Records a payment in month table `mois`: the row into the first free
    // record (never the last), the new balance on record 1, the reserve drawn
    // on when the balance goes below zero (RegleTirage::Paiement) and its pair
    // back on record 2 when the table had one. The amount is stored by
    // MontantStocke and the kind by PostePaiement of core/GenreLigne.h (the
    // ones given in `ligne` are not used). An empty table takes the row and the
    // balance into a new record 1; its balance before the payment is
    // `resteAffiche`, the one shown. Throws MontantTropGrand for an amount past the limit, and
    // MontantHorsLimite, writing nothing, when the balance is no amount or the
    // new one would leave the range.
    SoldeReserve EnregistrePaiement(const std::string& mois, LigneMois ligne, const std::string& resteAffiche);

    // Rewrites the picked payment and moves the balance by the difference
    // between its amount (MontantPremier) and the new one (stored by
    // MontantStocke); a larger amount that takes the balance below zero draws
    // on the reserve by RegleTirage::Modification. Record 2 receives the
    // reserve's pair (appended to a table of one record). Returns false, with
    // nothing written, when the row is no longer the one picked (changed or
    // erased meanwhile). Throws MontantTropGrand for an amount past the limit,
    // and MontantHorsLimite as EnregistrePaiement does.
    bool ModifiePaiement(const std::string& mois, const LigneChoisie& choisi, const PaiementModifie& nouveau);

    // Erases the picked payment: its row becomes free and the balance gets its
    // amount back. Returns false, with nothing written, when the row is no
    // longer the one picked. Throws MontantHorsLimite, writing nothing, when
    // the amount or the balance is no amount or the new balance would leave
    // the range.
    bool EffacePaiement(const std::string& mois, const LigneChoisie& choisi);

    // Records an income: the label and the amount typed (blanks around it
    // removed, every "," made ".") into the first record whose Depot is "0", or
    // a new record; record 1 receives the balance it holds when the income is
    // written (`resteAffiche` for a table without records) plus the amount, in
    // cents. Returns that new balance. Throws MontantTropGrand for an amount
    // past the limit, and MontantHorsLimite, writing nothing, when the balance
    // is no amount or the new one would leave the range.
    std::string EnregistreRevenu(const std::string& mois, const std::string& libelle, const std::string& montantTape,
                                 const std::string& resteAffiche);

    // Files the payment of stored identity `id` under category `cible`, that
    // record's category only. Returns false, with nothing written, when the
    // record is gone or no longer holds the category and label shown (MemeNom).
    bool DeplacePaiement(const std::string& mois, std::int64_t id, const std::string& rubrique,
                         const std::string& libelle, const std::string& cible);

    // Renames category `position` of the first `nombre` of `liste` (the list as
    // loaded, where the new name is set first) to `nouveau`: the first `nombre`
    // records of the category table `table` are rewritten in order with the
    // list's names. A position outside them renames nothing and still rewrites
    // the names.
    void RenommeRubrique(const std::string& table, std::vector<std::string>& liste, int nombre, int position,
                         const std::string& nouveau);
    // Appends category `nom`, blanks around it removed, to the category table `table`.
    void AjouteRubrique(const std::string& table, const std::string& nom);
    // Deletes the record at `position` (from 0) of the category table `table`;
    // a position outside the table deletes nothing.
    void EffaceRubrique(const std::string& table, int position);

    // Sets the reserve of month table `mois`: the monthly amount typed (blanks
    // around it removed, every "," made ".") on record 1, the pair "what the
    // reserve already holds" (the first half of its pair, rounded to cents) /
    // the total of the monthly amount over `nombreMois` (TotalMensualites) on
    // record 2, its start date on record 3. Returns what was written, or
    // nothing, with nothing written, when what the reserve holds is no amount
    // that fits a half of the pair. Throws MontantTropGrand (Montant or Total)
    // for an amount or a total past the limit.
    std::optional<ReserveEcrite> EnregistreReserve(const std::string& mois, const std::string& montantTape,
                                                   double nombreMois, const std::string& date);

    // Writes a new direct debit or forecast into the first free row of month
    // table `mois` (or a new record): `ligne` with its Prix made of the monthly
    // amount and the number of months typed (FaitEcheance, with the sign
    // position or not). Throws MontantTropGrand (Total) when the total is past
    // the limit.
    void EnregistreEcheance(const std::string& mois, LigneMois ligne, Montant mensuel, double nombreMois,
                            bool positionDuSigne);

    // Rewrites the label, the Prix (PrixModifie of the monthly amount and the
    // number of months typed, in `forme`) and the date of the picked direct
    // debit or forecast. Returns false, with nothing written, when the row is
    // no longer the one picked. Throws MontantTropGrand (Total) when the total
    // is past the limit.
    bool ModifieEcheance(const std::string& mois, const LigneChoisie& choisi, const std::string& libelle,
                         Montant mensuel, double nombreMois, FormeMensuel forme, const std::string& date);
    // Erases the picked direct debit or forecast: its record becomes a free
    // row. Returns false, with nothing written, when the row is no longer the
    // one picked.
    bool EffaceEcheance(const std::string& mois, const LigneChoisie& choisi);

private:
    db::Database& base_;
};

}  // namespace quenza
