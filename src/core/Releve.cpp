#include "core/Releve.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/GenreLigne.h"

namespace quenza {

bool LigneDuReleve(const Module1& m, std::size_t k) {
    return k < m.Lignes.size() && !m.Lignes[k].Libelle.empty() && !FinitEnPrevision(m.Lignes[k].Poste);
}

namespace {

// A statement made row by row: the rows given in table order, then the
// totals once the month's header values are in m.
class FaiseurReleve {
public:
    explicit FaiseurReleve(const Module1& m) {
        r_.NomDuMois = m.NomDuMois;
        const auto nbRubriques = std::min(static_cast<std::size_t>(m.NbRubriques), m.ListeRubriques.size());
        r_.rubriques.resize(nbRubriques);
        for (std::size_t c = 0; c < nbRubriques; ++c) {
            r_.rubriques[c].nom = m.ListeRubriques[c];
            places_[r_.rubriques[c].nom].push_back(c);
        }
        totaux_.resize(nbRubriques);
        totauxImprimes_.resize(nbRubriques);
    }

    // A row of the month: its category, label, number, price, date and
    // kind, trimmed as LireMois keeps them.
    void Ajoute(std::string_view rubrique, std::string_view libelle, std::string_view numero, std::string_view prix,
                std::string_view date, std::string_view poste) {
        if (libelle.empty() || FinitEnPrevision(poste)) return;
        const auto trouve = places_.find(rubrique);
        if (trouve == places_.end()) return;
        Range(trouve->second, libelle, numero, prix, date);
    }

    // The record the month's walk stands on: its fields are read only as far
    // as they decide whether it is a row of the statement.
    void Ajoute(const LigneCurseur& lue) {
        const auto trouve = places_.find(lue.Rubriques());
        if (trouve == places_.end()) return;
        const std::string_view libelle = lue.Libelle();
        if (libelle.empty() || FinitEnPrevision(lue.Poste())) return;
        Range(trouve->second, libelle, lue.NumCheque(), lue.Prix(), lue.Date());
    }

    // The statement, its totals made from the rows given and the header
    // values m holds.
    Releve Fin(const Module1& m) && {
        Total depenses;
        for (std::size_t c = 0; c < r_.rubriques.size(); ++c) {
            RubriqueReleve& rubrique = r_.rubriques[c];
            rubrique.TotalRubrique = totaux_[c].Valeur();
            rubrique.TotalRubriqueImprime = totauxImprimes_[c].Valeur();
            if (rubrique.TotalMontre()) depenses.Ajoute(rubrique.TotalRubrique);
        }
        r_.Reserve = m.NbEnreg >= 1 ? MontantVue(m.Reserve1) : Montant();
        depenses.Ajoute(r_.Reserve);
        r_.TotalDepenses = depenses.Valeur();
        r_.TotalRevenus = m.RevenuMois;
        r_.ValPrecedent = m.ValPrecedent;
        r_.Reste = Moins(Plus(r_.ValPrecedent, r_.TotalRevenus), r_.TotalDepenses);
        return std::move(r_);
    }

private:
    // A row of the statement under the categories at the given places of the
    // list, written straight where it stays.
    void Range(const std::vector<std::size_t>& rubriques, std::string_view libelle, std::string_view numero,
               std::string_view prix, std::string_view date) {
        const auto [montant, imprime] = MontantPremierDeuxLectures(prix);
        for (const std::size_t c : rubriques) {
            totaux_[c].Ajoute(montant);
            totauxImprimes_[c].Ajoute(imprime);
            LigneReleve& ligne = r_.rubriques[c].lignes.emplace_back();
            ligne.Libelle.assign(libelle);
            ligne.NumCheque.assign(numero);
            ligne.Date.assign(date);
            ligne.montant = montant;
            ligne.montantImprime = imprime;
        }
    }

    Releve r_;
    // Where each category name stands in the list (the names are those of r_).
    std::unordered_map<std::string_view, std::vector<std::size_t>> places_;
    std::vector<Total> totaux_, totauxImprimes_;
};

}  // namespace

Releve FaitReleve(const Module1& m) {
    FaiseurReleve faiseur(m);
    const auto nbEnreg = std::min(static_cast<std::size_t>(m.NbEnreg), m.Lignes.size());
    for (std::size_t k = 0; k < nbEnreg; ++k) {
        const LigneMois& l = m.Lignes[k];
        faiseur.Ajoute(l.Rubriques, l.Libelle, l.NumCheque, l.Prix, l.Date, l.Poste);
    }
    return std::move(faiseur).Fin(m);
}

std::optional<Releve> LitReleve(Module1& m) {
    FaiseurReleve faiseur(m);
    if (!m.LireMoisParChamps(m.NomDuMois, [&](const LigneCurseur& lue) { faiseur.Ajoute(lue); }))
        return std::nullopt;
    return std::move(faiseur).Fin(m);
}

}  // namespace quenza
