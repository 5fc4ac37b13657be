#include "core/Ecritures.h"

#include <algorithm>
#include <cmath>

#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/VueMois.h"

namespace quenza {

std::string MontantStocke(const std::string& tape) {
    std::string texte = tape;
    texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
    texte = PointDecimal(texte);
    if (TientDansMoitie(texte)) return texte;
    return FormatPattern(ArrondiCentimes(LitMontant(texte)), "0.00");
}

SoldeReserve EnregistrePaiement(db::Database& base, const std::string& mois, LignePaiement ligne,
                                const std::string& resteAffiche) {
    ligne.Prix = MontantStocke(ligne.Prix);
    ligne.Poste = PostePaiement(ligne.NumCheque);
    db::Transaction transaction(base);
    SoldeReserve fin;
    {
        db::Recordset table(base, {mois, {}});
        const EnTeteMois entete = LitEnTete(table);
        // A table without records has no balance of its own: the one shown stands.
        const std::string reste = entete.enregistrements > 0 ? entete.Reste : resteAffiche;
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
    transaction.commit();
    return fin;
}

namespace {

// The current record holds the picked row unchanged.
bool LigneRetrouvee(db::Recordset& table, const PaiementChoisi& choisi) {
    if (choisi.id == 0 || !table.Seek(choisi.id)) return false;
    const LignePaiement lue{table.Text("Rubriques"), table.Text("Libelle"), table.Text("NumCheque"),
                            table.Text("Prix"),      table.Text("Date"),    table.Text("Poste")};
    return lue.voie() == choisi.ligne.voie();
}

}  // namespace

bool ModifiePaiement(db::Database& base, const std::string& mois, const PaiementChoisi& choisi,
                     const PaiementModifie& nouveau) {
    const std::string prix = MontantStocke(nouveau.Prix);
    const Montant ancien = Exige(MontantPremier(choisi.ligne.Prix), Trim(choisi.ligne.Prix));
    const Montant montant = Exige(LitMontantVirgule(prix), prix);
    db::Transaction transaction(base);
    {
        db::Recordset table(base, {mois, {}});
        if (!LigneRetrouvee(table, choisi)) return false;
        EcrireVoie(table, {{"Rubriques", nouveau.Rubriques},
                           {"Libelle", nouveau.Libelle},
                           {"NumCheque", nouveau.NumCheque},
                           {"Prix", prix},
                           {"Date", nouveau.Date}});
        const EnTeteMois entete = LitEnTete(table);
        std::string reste = entete.Reste;
        std::string paire = entete.PaireReserve();
        const std::optional<Montant> solde = LitMontantVirgule(reste);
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

bool EffacePaiement(db::Database& base, const std::string& mois, const PaiementChoisi& choisi) {
    const Montant montant = Exige(MontantPremier(choisi.ligne.Prix), Trim(choisi.ligne.Prix));
    db::Transaction transaction(base);
    {
        db::Recordset table(base, {mois, {}});
        if (!LigneRetrouvee(table, choisi)) return false;
        EcrireVoie(table, LignePaiement::Libre().voie());
        table.MoveFirst();
        const std::string reste = table.Text("Reste");
        EcrireVoie(table, {{"Reste", TexteNombreTrim(Exige(Plus(LitMontantVirgule(reste), montant), Trim(reste)))}});
    }
    transaction.commit();
    return true;
}

void EnregistreRevenu(db::Database& base, const std::string& mois, const std::string& libelle,
                      const std::string& montant, const std::string& nouveauReste) {
    db::Transaction transaction(base);
    {
        db::Recordset table(base, {mois, {}});
        const Voie revenu{{"Montant", montant}, {"Depot", libelle}};
        bool ecrit = false;
        for (table.MoveFirst(); !table.EOF_(); table.MoveNext()) {
            if (table.Value("Depot") == std::optional<std::string>("0")) {
                EcrireVoie(table, revenu);
                ecrit = true;
                break;
            }
        }
        if (!ecrit) AjouteEnregistrement(table, revenu);
        EcritEnregistrement(table, 1, {{"Reste", nouveauReste}});
    }
    transaction.commit();
}

bool DeplacePaiement(db::Database& base, const std::string& mois, std::int64_t id, const std::string& rubrique,
                     const std::string& libelle, const std::string& cible) {
    if (id == 0) return false;
    db::Transaction transaction(base);
    {
        db::Recordset table(base, {mois, {}});
        if (!table.Seek(id) || !MemeNom(table.Text("Rubriques"), rubrique) || !MemeNom(table.Text("Libelle"), libelle))
            return false;
        EcrireVoie(table, {{"Rubriques", cible}});
    }
    transaction.commit();
    return true;
}

void RenommeRubrique(db::Database& base, const std::string& table, std::vector<std::string>& liste, int nombre,
                     int position, const std::string& nouveau) {
    nombre = std::clamp(nombre, 0, static_cast<int>(liste.size()));
    if (position >= 0 && position < nombre) liste[static_cast<std::size_t>(position)] = nouveau;
    db::Transaction transaction(base);
    {
        db::Recordset rubriques(base, {table, {}});
        int k = 0;
        for (rubriques.MoveFirst(); !rubriques.EOF_() && k < nombre; rubriques.MoveNext(), ++k)
            EcrireVoie(rubriques, {{"Rubrique", liste[static_cast<std::size_t>(k)]}});
    }
    transaction.commit();
}

void AjouteRubrique(db::Database& base, const std::string& table, const std::string& nom) {
    db::Transaction transaction(base);
    {
        db::Recordset rubriques(base, {table, {}});
        rubriques.AddNew();
        rubriques.Set("Rubrique", Trim(nom));
        rubriques.Update();
    }
    transaction.commit();
}

void EffaceRubrique(db::Database& base, const std::string& table, int position) {
    db::Transaction transaction(base);
    {
        db::Recordset rubriques(base, {table, {}});
        int k = 0;
        for (rubriques.MoveFirst(); !rubriques.EOF_(); rubriques.MoveNext(), ++k) {
            if (k == position) {
                rubriques.Delete();
                break;
            }
        }
    }
    transaction.commit();
}

std::optional<std::string> EnregistreReserve(db::Database& base, const std::string& mois,
                                             const std::string& montantMensuel, double total,
                                             const std::string& date) {
    db::Transaction transaction(base);
    std::string paire;
    {
        db::Recordset table(base, {mois, {}});
        const double cumul = ArrondiCentimes(PremierMontant(LitEnTete(table).Reserve2));
        const std::string gauche = Trim(EcritMontant(cumul));
        if (!std::isfinite(cumul) || !TientDansMoitie(gauche)) return std::nullopt;
        paire = FaitPaire(gauche, MoitieMontant(total), kBlancsPaireReserve);
        EcritEnregistrement(table, 1, {{"Reserve", montantMensuel}});
        EcritEnregistrement(table, 2, {{"Reserve", paire}});
        EcritEnregistrement(table, 3, {{"Reserve", date}});
    }
    transaction.commit();
    return paire;
}

}  // namespace quenza
