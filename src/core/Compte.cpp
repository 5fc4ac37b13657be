#include "core/Compte.h"

#include "core/Conventions.h"

namespace quenza {

namespace {

void EcritRubriquesEtMois(db::Database& base, const std::function<void(bool)>& avantRubriques) {
    for (const auto& [table, francais] : {std::pair{"Rubriques", true}, std::pair{"Rubriqueseng", false}}) {
        if (avantRubriques) avantRubriques(francais);
        db::Recordset rubriques(base, db::Selection{table, {}});
        for (const auto& rubrique : RubriquesParDefaut(francais)) {
            rubriques.AddNew();
            rubriques.Set("Rubrique", rubrique);
            rubriques.Update();
        }
    }
    db::Recordset mois(base, db::Selection{"Mois", {}});
    mois.AddNew();
    mois.Set("Encour", "1");
    mois.Update();
}

void EcritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Recordset usager(base, db::Selection{"Usager", {}});
    usager.AddNew();
    usager.Set("NumCompte", nom);
    usager.Set("Passe", passeProtege);
    usager.Update();
}

}  // namespace

const std::vector<std::string>& RubriquesParDefaut(bool francais) {
    static const std::vector<std::string> fr = {"ASSURANCES", "ENERGIE", "HABILLEMENT", "IMPOTS",   "MAISON",
                                                "LOISIRS",    "PRELEVEMENT", "VOITURE", "VACANCES", "SANTE"};
    static const std::vector<std::string> en = {"INSURANCES", "ENERGY", "CLOTHING", "TAXES",     "HOUSE",
                                                "LEISURES",   "TAKING", "CAR",      "VACATIONS", "HEALTH"};
    return francais ? fr : en;
}

void PrepareNouveauCompte(db::Database& base, const std::function<void(bool)>& avantRubriques) {
    db::Transaction transaction(base);
    EcritRubriquesEtMois(base, avantRubriques);
    transaction.commit();
}

void InscritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Transaction transaction(base);
    EcritUsager(base, nom, passeProtege);
    transaction.commit();
}

void RemplitNouveauCompte(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Transaction transaction(base);
    EcritRubriquesEtMois(base, {});
    EcritUsager(base, nom, passeProtege);
    transaction.commit();
}

double MoisOuverture(db::Database& base) {
    db::Recordset moisEnCours(base, db::Selection{"Mois", {}});
    if (moisEnCours.EOF_()) return 1;
    moisEnCours.MoveFirst();
    const double n = ValeurTexte(moisEnCours.Text("Encour"));
    return n >= 1 && n <= 12 && n == static_cast<int>(n) ? n : 1;
}

}  // namespace quenza
