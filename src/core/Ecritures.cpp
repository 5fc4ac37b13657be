/*
 * Carries out each account write as one transaction: amounts are checked and totals computed
 * first, then the table is opened, the picked row checked, rows and records 1 to 3 rewritten, and
 * commit called last. Any throw (Exige, MontantTropGrand) or early return before commit leaves the
 * transaction uncommitted. Payments move the balance on record 1 and may draw on the reserve.
 */
#include "core/Ecritures.h"

#include <algorithm>
#include <cmath>

#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/VueMois.h"

namespace quenza {

namespace {

// An amount typed for an income or the reserve as it is stored: blanks around
// it removed, every "," made ".".
std::string TexteTape(const std::string& tape) { return PointDecimal(Trim(tape)); }

void RefuseHorsLimite(const std::string& tape) {
    if (!MontantTapeAdmis(tape)) throw MontantTropGrand(MontantTropGrand::Montant);
}

}  // namespace

MontantTropGrand::MontantTropGrand(Quoi quoi)
    : std::runtime_error(quoi == Montant ? "amount past the limit of amounts" : "total past the limit of amounts"),
      quoi_(quoi) {}

bool MontantTapeAdmis(const std::string& tape) { return LitMontantVirgule(tape).has_value(); }

// Removes every blank, inner ones too, where TexteTape only trims: "1 000,5" gives "1000.5", kept
// as it is when it fits a half of a pair.
std::string MontantStocke(const std::string& tape) {
    std::string texte = tape;
    texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
    texte = PointDecimal(texte);
    if (TientDansMoitie(texte)) return texte;
    return FormatPattern(LitMontantVirgule(texte), "0.00");
}

// Short-circuits in order: an id of 0 never seeks, a failed Seek never reads, and only then is the
// whole row read by LitLigne compared with the one picked, so any column changed since the pick
// gives false.
bool LigneChoisie::Retrouvee(db::Recordset& table) const {
    return id != 0 && table.Seek(id) && LitLigne(table) == ligne;
}

SoldeReserve EcrituresCompte::EnregistrePaiement(const std::string& mois, LigneMois ligne,
                                                 const std::string& resteAffiche) {
    // Checked on the text as typed, before MontantStocke rewrites it and before the transaction
    // opens.
    RefuseHorsLimite(ligne.Prix);
    ligne.Prix = MontantStocke(ligne.Prix);
    ligne.Poste = PostePaiement(ligne.NumCheque);
    db::Transaction transaction(base_);
    SoldeReserve fin;
    {
        db::Recordset table(base_, {mois, {}});
        const EnTeteMois entete = LitEnTete(table);
        // A table without records has no balance of its own: the one shown stands.
        const std::string reste = entete.enregistrements > 0 ? entete.Reste : resteAffiche;
        // New balance is the balance less the amount: Reste "100" and Prix "30.5" give 69.50. An
        // unreadable balance or amount, or a result out of range, makes Exige throw inside the
        // uncommitted transaction.
        const Montant solde = Exige(Moins(LitMontantVirgule(reste), LitMontantVirgule(ligne.Prix)), Trim(reste));
        const Tirage tirage = TireSurReserve(solde, entete.PaireReserve(), RegleTirage::Paiement);
        if (entete.enregistrements == 0) {
            // An empty table is taken as one free record: the row and the
            // balance go into a new record 1.
            auto voie = ligne.voie();
            voie.push_back({"Reste", tirage.Reste});
            AjouteEnregistrement(table, voie);
        } else {
            EcritPaiement(table, ligne, true);
            EcritEnregistrement(table, 1, {{"Reste", tirage.Reste}});
            // Record 2 existed before this payment: it receives the pair. A
            // record 2 appended by this payment keeps its "0".
            if (entete.enregistrements >= 2) EcritEnregistrement(table, 2, {{"Reserve", tirage.PaireReserve}});
        }
        fin = {tirage.Reste, tirage.PaireReserve};
    }
    // Runs once the block has closed the table's recordset; the values returned are the balance
    // written on record 1 and the pair drawn.
    transaction.commit();
    return fin;
}

bool EcrituresCompte::ModifiePaiement(const std::string& mois, const LigneChoisie& choisi,
                                      const PaiementModifie& nouveau) {
    RefuseHorsLimite(nouveau.Prix);
    const std::string prix = MontantStocke(nouveau.Prix);
    // Both amounts are read before the transaction, the old one from the first half of the picked
    // Prix, so an unreadable one throws with nothing opened.
    const Montant ancien = Exige(MontantPremier(choisi.ligne.Prix), Trim(choisi.ligne.Prix));
    const Montant montant = Exige(LitMontantVirgule(prix), prix);
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        // Returning here leaves the transaction uncommitted: a row changed or erased since the
        // pick is not overwritten.
        if (!choisi.Retrouvee(table)) return false;
        EcrireVoie(table, {{"Rubriques", nouveau.Rubriques},
                           {"Libelle", nouveau.Libelle},
                           {"NumCheque", nouveau.NumCheque},
                           {"Prix", prix},
                           {"Date", nouveau.Date}});
        const EnTeteMois entete = LitEnTete(table);
        std::string reste = entete.Reste;
        std::string paire = entete.PaireReserve();
        const std::optional<Montant> solde = LitMontantVirgule(reste);
        // Only the difference moves the balance: old 50 and new 30 give Reste plus 20 with no
        // draw; old 30 and new 50 give Reste less 20, which may draw on the reserve. Equal amounts
        // write back both texts as read.
        if (ancien > montant) {
            reste = TexteNombreTrim(Exige(Plus(solde, Moins(ancien, montant)), Trim(reste)));
        } else if (ancien < montant) {
            const Montant nouveau = Exige(Moins(solde, Moins(montant, ancien)), Trim(reste));
            const Tirage tirage = TireSurReserve(nouveau, paire, RegleTirage::Modification);
            reste = tirage.Reste;
            paire = tirage.PaireReserve;
        }
        EcritEnregistrement(table, 1, {{"Reste", reste}});
        // Record 2 carries the reserve's pair: a table of one record gets it.
        EcritEnregistrement(table, 2, {{"Reserve", paire}});
    }
    transaction.commit();
    return true;
}

bool EcrituresCompte::EffacePaiement(const std::string& mois, const LigneChoisie& choisi) {
    const Montant montant = Exige(MontantPremier(choisi.ligne.Prix), Trim(choisi.ligne.Prix));
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        if (!choisi.Retrouvee(table)) return false;
        EcrireVoie(table, LigneMois::Libre().voie());
        // Back to record 1, whose Reste gets the amount back: Reste "69.5" and an amount of 30.50
        // give 100. The reserve is left as it is, whatever the payment drew from it.
        table.MoveFirst();
        const std::string reste = table.Text("Reste");
        EcrireVoie(table, {{"Reste", TexteNombreTrim(Exige(Plus(LitMontantVirgule(reste), montant), Trim(reste)))}});
    }
    transaction.commit();
    return true;
}

std::string EcrituresCompte::EnregistreRevenu(const std::string& mois, const std::string& libelle,
                                              const std::string& montantTape, const std::string& resteAffiche) {
    RefuseHorsLimite(montantTape);
    const std::string montant = TexteTape(montantTape);
    db::Transaction transaction(base_);
    std::string nouveauReste;
    {
        db::Recordset table(base_, {mois, {}});
        // The balance as the file holds it now; a table without records has
        // none of its own: the one shown stands.
        const EnTeteMois entete = LitEnTete(table);
        const std::string reste = entete.enregistrements > 0 ? entete.Reste : resteAffiche;
        // The balance reads with "," and the income, already made "." by TexteTape, with ".": a
        // balance of "100" and " 12,5 " typed give 112.50.
        nouveauReste = TexteNombreTrim(Exige(Plus(LitMontantVirgule(reste), LitMontantPoint(montant)), Trim(reste)));
        const Voie revenu{{"Montant", montant}, {"Depot", libelle}};
        bool ecrit = false;
        // Depot must be exactly the text "0"; a null Depot or any other text is not reused.
        for (table.MoveFirst(); !table.EOF_(); table.MoveNext()) {
            if (table.Value("Depot") == std::optional<std::string>("0")) {
                EcrireVoie(table, revenu);
                ecrit = true;
                break;
            }
        }
        if (!ecrit) AjouteEnregistrement(table, revenu);
        // Written after the income, so a table that had no record gets the balance on the record
        // just appended.
        EcritEnregistrement(table, 1, {{"Reste", nouveauReste}});
    }
    transaction.commit();
    return nouveauReste;
}

bool EcrituresCompte::DeplacePaiement(const std::string& mois, std::int64_t id, const std::string& rubrique,
                                      const std::string& libelle, const std::string& cible) {
    if (id == 0) return false;
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        // Only category and label must still match, by MemeNom, not the whole row as Retrouvee
        // checks; only Rubriques is rewritten, so amount and balance stay.
        if (!table.Seek(id) || !MemeNom(table.Text("Rubriques"), rubrique) || !MemeNom(table.Text("Libelle"), libelle))
            return false;
        EcrireVoie(table, {{"Rubriques", cible}});
    }
    transaction.commit();
    return true;
}

void EcrituresCompte::RenommeRubrique(const std::string& table, std::vector<std::string>& liste, int nombre,
                                      int position, const std::string& nouveau) {
    // Bounds nombre by the list so liste[k] stays in range: a list of 5 and nombre 8 give 5; a
    // negative nombre gives 0 and rewrites nothing.
    nombre = std::clamp(nombre, 0, static_cast<int>(liste.size()));
    // Set before the transaction opens, so the caller's list holds the new name even when the
    // database write then fails.
    if (position >= 0 && position < nombre) liste[static_cast<std::size_t>(position)] = nouveau;
    db::Transaction transaction(base_);
    {
        db::Recordset rubriques(base_, {table, {}});
        int k = 0;
        // Stops at the table's end or at nombre, whichever comes first; every record reached is
        // rewritten, renamed or not.
        for (rubriques.MoveFirst(); !rubriques.EOF_() && k < nombre; rubriques.MoveNext(), ++k)
            EcrireVoie(rubriques, {{"Rubrique", liste[static_cast<std::size_t>(k)]}});
    }
    transaction.commit();
}

void EcrituresCompte::AjouteRubrique(const std::string& table, const std::string& nom) {
    db::Transaction transaction(base_);
    {
        db::Recordset rubriques(base_, {table, {}});
        rubriques.AddNew();
        rubriques.Set("Rubrique", Trim(nom));
        rubriques.Update();
    }
    transaction.commit();
}

void EcrituresCompte::EffaceRubrique(const std::string& table, int position) {
    db::Transaction transaction(base_);
    {
        db::Recordset rubriques(base_, {table, {}});
        int k = 0;
        // Counts records in table order from 0; a negative position, or one past the end, meets
        // none and the transaction commits with nothing changed.
        for (rubriques.MoveFirst(); !rubriques.EOF_(); rubriques.MoveNext(), ++k) {
            if (k == position) {
                rubriques.Delete();
                break;
            }
        }
    }
    transaction.commit();
}

std::optional<ReserveEcrite> EcrituresCompte::EnregistreReserve(const std::string& mois,
                                                                const std::string& montantTape, double nombreMois,
                                                                const std::string& date) {
    RefuseHorsLimite(montantTape);
    const std::string mensuel = TexteTape(montantTape);
    // Checked before the transaction: "25" over 12 months gives 300.00; a total past the range
    // throws the Total kind.
    const std::optional<Montant> total = TotalMensualites(Exige(LitMontantPoint(mensuel), mensuel), nombreMois);
    if (!total) throw MontantTropGrand(MontantTropGrand::Total);
    db::Transaction transaction(base_);
    ReserveEcrite ecrite;
    {
        db::Recordset table(base_, {mois, {}});
        // The first half of record 2's pair; the early returns below leave the transaction
        // uncommitted, so none of the three records is touched.
        const std::optional<Montant> cumul = MontantPremier(LitEnTete(table).Reserve2);
        if (!cumul) return std::nullopt;
        const std::string gauche = Trim(EcritMontant(*cumul));
        if (!TientDansMoitie(gauche)) return std::nullopt;
        ecrite = {mensuel, FaitPaire(gauche, MoitieMontant(*total), kBlancsPaireReserve), date};
        EcritEnregistrement(table, 1, {{"Reserve", ecrite.Reserve1}});
        EcritEnregistrement(table, 2, {{"Reserve", ecrite.Reserve2}});
        EcritEnregistrement(table, 3, {{"Reserve", ecrite.Reserve3}});
    }
    transaction.commit();
    return ecrite;
}

void EcrituresCompte::EnregistreEcheance(const std::string& mois, LigneMois ligne, Montant mensuel, double nombreMois,
                                         bool positionDuSigne) {
    // Built and checked before the transaction; unlike EnregistrePaiement, the Poste given in
    // ligne is not recomputed.
    const std::optional<Echeance> echeance = FaitEcheance(mensuel, nombreMois, positionDuSigne);
    if (!echeance) throw MontantTropGrand(MontantTropGrand::Total);
    ligne.Prix = echeance->Prix();
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        EcritPaiement(table, ligne, false);
    }
    transaction.commit();
}

bool EcrituresCompte::ModifieEcheance(const std::string& mois, const LigneChoisie& choisi,
                                      const std::string& libelle, Montant mensuel, double nombreMois,
                                      FormeMensuel forme, const std::string& date) {
    const std::optional<std::string> prix = PrixModifie(mensuel, nombreMois, forme);
    if (!prix) throw MontantTropGrand(MontantTropGrand::Total);
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        if (!choisi.Retrouvee(table)) return false;
        // Only label, Prix and date change; category, payment number and the balance on record 1
        // stay as they were.
        EcrireVoie(table, {{"Libelle", libelle}, {"Prix", *prix}, {"Date", date}});
    }
    transaction.commit();
    return true;
}

bool EcrituresCompte::EffaceEcheance(const std::string& mois, const LigneChoisie& choisi) {
    db::Transaction transaction(base_);
    {
        db::Recordset table(base_, {mois, {}});
        if (!choisi.Retrouvee(table)) return false;
        // Unlike EffacePaiement, no amount is read and the balance on record 1 gets nothing back.
        EcrireVoie(table, LigneMois::Libre().voie());
    }
    transaction.commit();
    return true;
}

}  // namespace quenza
