#include "core/TableMois.h"

#include "core/Conventions.h"

namespace quenza {

Voie LignePaiement::voie() const {
    return {{"Rubriques", Rubriques}, {"Libelle", Libelle}, {"NumCheque", NumCheque},
            {"Prix", Prix},           {"Date", Date},       {"Poste", Poste}};
}

LignePaiement LignePaiement::Libre() { return {"0", "0", "0", "0", "0", "0"}; }

void AjouteEnregistrement(db::Recordset& table, const Voie& voie) {
    table.AddNew();
    for (const auto& colonne : ColonnesMois()) table.Set(colonne, "0");
    for (const auto& [colonne, valeur] : voie) table.Set(colonne, valeur);
    table.Update();
}

void EcrireVoie(db::Recordset& table, const Voie& voie) {
    table.Edit();
    for (const auto& [colonne, valeur] : voie) table.Set(colonne, valeur);
    table.Update();
}

bool LigneLibre(const db::Recordset& table) { return Trim(table.Text("Rubriques")) == "0"; }

std::int64_t EcritPaiement(db::Recordset& table, const LignePaiement& ligne, bool neverExamineLast) {
    const int examined = neverExamineLast ? table.RecordCount() - 1 : table.RecordCount();
    if (table.RecordCount() > 0) {
        table.MoveFirst();
        for (int i = 0; i < examined && !table.EOF_(); ++i, table.MoveNext()) {
            if (LigneLibre(table)) {
                EcrireVoie(table, ligne.voie());
                return table.RowId();
            }
        }
    }
    AjouteEnregistrement(table, ligne.voie());
    return table.RowId();
}

std::string PremierDePaire(const std::string& paire) { return paire.substr(0, 15); }

std::string SecondDePaire(const std::string& paire) {
    return paire.size() <= 15 ? paire : paire.substr(paire.size() - 15);
}

double PremierMontant(const std::string& paire, bool commaStep) {
    const std::string moitie = PremierDePaire(paire);
    return commaStep ? LitMontant(moitie) : ValeurTexte(moitie);
}

double SecondMontant(const std::string& paire, bool commaStep) {
    const std::string moitie = SecondDePaire(paire);
    return commaStep ? LitMontant(moitie) : ValeurTexte(moitie);
}

std::string FaitPaire(const std::string& premier, const std::string& second, int blancs) {
    return premier + std::string(static_cast<std::size_t>(blancs), ' ') + second;
}

}  // namespace quenza
