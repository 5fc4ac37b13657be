#include "core/Douze.h"

#include <algorithm>

#include "core/VueMois.h"

namespace quenza {

bool LigneDouze(const Module1& m, std::size_t k, const std::string& rubrique) {
    if (k >= m.TabRubriques.size() || m.TabRubriques[k] != rubrique || m.TabLibelle[k].empty()) return false;
    const std::string& poste = m.TabPoste[k];
    return poste.empty() || poste.back() != 'R';
}

std::vector<std::string> RubriquesChargees(const Module1& m) {
    const auto n = std::min(static_cast<std::size_t>(m.NbRubriques), m.ListeRubriques.size());
    return {m.ListeRubriques.begin(), m.ListeRubriques.begin() + static_cast<std::ptrdiff_t>(n)};
}

Douze LitDouze(Module1& m, const std::vector<std::string>& rubriques) {
    Douze d;
    d.mois.reserve(12);
    for (int n = 1; n <= 12; ++n) {
        m.NomMois(n);
        // LireMois leaves the previous balance as it was when the month has no
        // record: start from 0 so that an empty January opens the year at 0.
        m.ValPrecedent = 0;
        m.LireMois(m.NomDuMois);
        if (n == 1) d.SoldeOuverture = m.NbEnreg >= 1 ? m.ValPrecedent : 0;

        MoisDouze mois;
        mois.nom = m.NomDuMois;
        mois.revenu = m.RevenuMois;
        mois.rubriques.reserve(rubriques.size());
        const auto nbEnreg = static_cast<std::size_t>(m.NbEnreg);
        for (const auto& nom : rubriques) {
            RubriqueDouze r;
            r.nom = nom;
            for (std::size_t k = 0; k < nbEnreg; ++k) {
                if (!LigneDouze(m, k, nom)) continue;
                const double montant = MontantLigneVue(m.TabPrix[k]);
                r.paiements.push_back({m.TabLibelle[k], m.TabNumCheque[k], m.TabDate[k], montant});
                r.total += montant;
            }
            if (TotalMontre(r.total)) mois.depenses += r.total;
            mois.rubriques.push_back(std::move(r));
        }
        d.TotalDepenses += mois.depenses;
        d.TotalRevenus += mois.revenu;
        d.mois.push_back(std::move(mois));
    }
    return d;
}

}  // namespace quenza
