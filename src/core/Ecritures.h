// The writes of the account file that a person's action makes in the month in
// progress and in the category list. Each is one operation, in one
// transaction: it is written whole or not at all. A database error leaves the
// file as it was and reaches the caller as db::Error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TableMois.h"
#include "base/db/Database.h"

namespace quenza {

// The form in which a typed amount is stored: the text typed, blanks removed
// and every "," made "." ("2,50" gives "2.50"); when that is longer than a half
// of a pair (leading zeros, many decimals), the amount's plain form, rounded to
// cents with two decimals ("0.00"), which the limit of typed amounts keeps
// within 15 characters.
std::string MontantStocke(const std::string& tape);

// The balance and the reserve's pair once a write is done.
struct SoldeReserve {
    std::string Reste;
    std::string PaireReserve;
};

// Records a payment in month table `mois`: the row into the first free record
// (never the last), the new balance on record 1, the reserve drawn on when the
// balance goes below zero (RegleTirage::Paiement) and its pair back on record 2
// when the table had one. The amount is stored by MontantStocke and the kind by
// PostePaiement of core/GenreLigne.h (the ones given in `ligne` are not used). An empty table takes
// the row and the balance into a new record 1; its balance before the payment
// is `resteAffiche`, the one shown. Throws MontantHorsLimite, writing nothing,
// when the balance is no amount or the new one would leave the range.
SoldeReserve EnregistrePaiement(db::Database& base, const std::string& mois, LignePaiement ligne,
                                const std::string& resteAffiche);

// A payment as it was picked: its stored identity and its row as read then.
struct PaiementChoisi {
    std::int64_t id = 0;
    LignePaiement ligne;
};
// What a modification writes into the picked row (its kind stays).
struct PaiementModifie {
    std::string Rubriques, Libelle, NumCheque, Prix, Date;
};

// Rewrites the picked payment and moves the balance by the difference between
// its amount (PremierMontant) and the new one (stored by MontantStocke); a larger
// amount that takes the balance below zero draws on the reserve by
// RegleTirage::Modification. Record 2 receives the reserve's pair (appended to
// a table of one record). Returns false, with nothing written, when the row is
// no longer the one picked (changed or erased meanwhile). Throws
// MontantHorsLimite, writing nothing, as EnregistrePaiement does.
bool ModifiePaiement(db::Database& base, const std::string& mois, const PaiementChoisi& choisi,
                     const PaiementModifie& nouveau);

// Erases the picked payment: its row becomes free and the balance gets its
// amount back. Returns false, with nothing written, when the row is no longer
// the one picked. Throws MontantHorsLimite, writing nothing, as
// EnregistrePaiement does.
bool EffacePaiement(db::Database& base, const std::string& mois, const PaiementChoisi& choisi);

// Records an income: label and amount (kept as given) into the first record
// whose Depot is "0", or a new record; record 1 receives `nouveauReste`.
void EnregistreRevenu(db::Database& base, const std::string& mois, const std::string& libelle,
                      const std::string& montant, const std::string& nouveauReste);

// Files the payment of stored identity `id` under category `cible`, that
// record's category only. Returns false, with nothing written, when the record
// is gone or no longer holds the category and label shown (MemeNom).
bool DeplacePaiement(db::Database& base, const std::string& mois, std::int64_t id, const std::string& rubrique,
                     const std::string& libelle, const std::string& cible);

// Renames category `position` of the first `nombre` of `liste` (the list as
// loaded, where the new name is set first) to `nouveau`: the first `nombre`
// records of the category table `table` are rewritten in order with the list's
// names. A position outside them renames nothing and still rewrites the names.
void RenommeRubrique(db::Database& base, const std::string& table, std::vector<std::string>& liste, int nombre,
                     int position, const std::string& nouveau);

// Appends category `nom`, blanks around it removed, to the category table `table`.
void AjouteRubrique(db::Database& base, const std::string& table, const std::string& nom);
// Deletes the record at `position` (from 0) of the category table `table`; a
// position outside the table deletes nothing.
void EffaceRubrique(db::Database& base, const std::string& table, int position);

// Sets the reserve of month table `mois`: its monthly amount on record 1, the
// pair "what the reserve already holds" (the first half of its pair, rounded to
// cents) / `total` on record 2, its start date on record 3. Returns the pair
// written, or nothing, with nothing written, when what the reserve holds is no
// amount that fits a half of the pair.
std::optional<std::string> EnregistreReserve(db::Database& base, const std::string& mois,
                                             const std::string& montantMensuel, double total,
                                             const std::string& date);

}  // namespace quenza
