#include "core/Releve.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/GenreLigne.h"

namespace quenza {

bool LigneDuReleve(const Module1& m, std::size_t k) {
    return k < m.Lignes.size() && !m.Lignes[k].Libelle.empty() && !FinitEnPrevision(m.Lignes[k].Poste);
}

Releve FaitReleve(const Module1& m) {
    Releve r;
    r.NomDuMois = m.NomDuMois;
    const auto nbRubriques = std::min(static_cast<std::size_t>(m.NbRubriques), m.ListeRubriques.size());
    r.rubriques.resize(nbRubriques);
    // Where each category name stands in the list.
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t c = 0; c < nbRubriques; ++c) {
        r.rubriques[c].nom = m.ListeRubriques[c];
        places[m.ListeRubriques[c]].push_back(c);
    }
    std::vector<Total> totaux(nbRubriques), totauxImprimes(nbRubriques);
    const auto nbEnreg = std::min(static_cast<std::size_t>(m.NbEnreg), m.Lignes.size());
    for (std::size_t k = 0; k < nbEnreg; ++k) {
        if (!LigneDuReleve(m, k)) continue;
        const auto trouve = places.find(m.Lignes[k].Rubriques);
        if (trouve == places.end()) continue;
        const LigneMois& lue = m.Lignes[k];
        const LigneReleve ligne{lue.Libelle, lue.NumCheque, lue.Date, MontantPremier(lue.Prix),
                                MontantPremier(lue.Prix, false)};
        for (std::size_t c : trouve->second) {
            r.rubriques[c].lignes.push_back(ligne);
            totaux[c].Ajoute(ligne.montant);
            totauxImprimes[c].Ajoute(ligne.montantImprime);
        }
    }

    Total depenses;
    for (std::size_t c = 0; c < nbRubriques; ++c) {
        RubriqueReleve& rubrique = r.rubriques[c];
        rubrique.TotalRubrique = totaux[c].Valeur();
        rubrique.TotalRubriqueImprime = totauxImprimes[c].Valeur();
        if (rubrique.TotalMontre()) depenses.Ajoute(rubrique.TotalRubrique);
    }
    r.Reserve = m.NbEnreg >= 1 ? MontantVue(m.Reserve1) : Montant();
    depenses.Ajoute(r.Reserve);
    r.TotalDepenses = depenses.Valeur();
    r.TotalRevenus = m.RevenuMois;
    r.ValPrecedent = m.ValPrecedent;
    r.Reste = Moins(Plus(r.ValPrecedent, r.TotalRevenus), r.TotalDepenses);
    return r;
}

}  // namespace quenza
