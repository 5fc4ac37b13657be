#include "core/Douze.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/TableMois.h"
#include "core/VueMois.h"

namespace quenza {

bool LigneDouze(const Module1& m, std::size_t k, const std::string& rubrique) {
    if (k >= m.Lignes.size() || m.Lignes[k].Rubriques != rubrique || m.Lignes[k].Libelle.empty()) return false;
    return !FinitEnPrevision(m.Lignes[k].Poste);
}

std::vector<std::string> RubriquesChargees(const Module1& m) {
    const auto n = std::min(static_cast<std::size_t>(m.NbRubriques), m.ListeRubriques.size());
    return {m.ListeRubriques.begin(), m.ListeRubriques.begin() + static_cast<std::ptrdiff_t>(n)};
}

Douze LitDouze(Module1& m, const std::vector<std::string>& rubriques) {
    Douze d;
    d.mois.reserve(12);
    // Where each category name stands in the order asked for (a name asked for
    // twice gets its rows twice).
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t p = 0; p < rubriques.size(); ++p) places[rubriques[p]].push_back(p);
    std::vector<const std::vector<std::size_t>*> placesLigne;
    std::vector<std::size_t> nombres(rubriques.size());
    // The month the file has reached; none when the file does not say.
    double atteint = 0;
    try {
        if (m.BaseCompte) atteint = MoisOuverture(*m.BaseCompte);
    } catch (const db::Error&) {
    }
    for (int n = 1; n <= 12; ++n) {
        m.NomMois(n);
        // LireMois leaves the previous balance and the balance as they were
        // when the month has no record: start from 0 so that an empty January
        // opens the year at 0, and from no balance.
        m.ValPrecedent = Montant();
        if (n == atteint) m.ResteCompte.clear();
        const bool lu = m.LireMois(m.NomDuMois);
        if (n == 1) d.SoldeOuverture = m.NbEnreg >= 1 ? m.ValPrecedent : Montant();
        if (n == atteint && lu) d.Reste = MontantVue(m.ResteCompte);

        MoisDouze mois;
        mois.nom = m.NomDuMois;
        mois.revenu = m.RevenuMois;
        mois.rubriques.resize(rubriques.size());
        // One pass over the rows finds the categories they are shown under,
        // the next one copies them there, in table order.
        const auto nbEnreg = std::min(static_cast<std::size_t>(m.NbEnreg), m.Lignes.size());
        placesLigne.assign(nbEnreg, nullptr);
        std::fill(nombres.begin(), nombres.end(), 0);
        for (std::size_t k = 0; k < nbEnreg; ++k) {
            const auto trouve = places.find(m.Lignes[k].Rubriques);
            if (trouve == places.end() || !LigneDouze(m, k, m.Lignes[k].Rubriques)) continue;
            placesLigne[k] = &trouve->second;
            for (std::size_t p : trouve->second) ++nombres[p];
        }
        for (std::size_t p = 0; p < rubriques.size(); ++p) {
            mois.rubriques[p].nom = rubriques[p];
            mois.rubriques[p].paiements.reserve(nombres[p]);
        }
        for (std::size_t k = 0; k < nbEnreg; ++k) {
            if (!placesLigne[k]) continue;
            const std::optional<Montant> montant = MontantPremier(m.Lignes[k].Prix);
            for (std::size_t p : *placesLigne[k]) {
                RubriqueDouze& r = mois.rubriques[p];
                r.paiements.push_back({m.Lignes[k].Libelle, m.Lignes[k].NumCheque, m.Lignes[k].Date, montant});
                r.total = Plus(r.total, montant);
            }
        }
        for (const auto& r : mois.rubriques)
            if (TotalMontre(r.total)) mois.depenses = Plus(mois.depenses, r.total);
        d.TotalDepenses = Plus(d.TotalDepenses, mois.depenses);
        d.TotalRevenus = Plus(d.TotalRevenus, mois.revenu);
        d.mois.push_back(std::move(mois));
    }
    return d;
}

std::string ChampRecherche(const Module1& m, int code, std::size_t k) {
    switch (code) {
        case 1: return Majuscules(m.Lignes[k].NumCheque);
        case 2: return Majuscules(m.Lignes[k].Date);
        case 3: return Majuscules(m.Lignes[k].Libelle);
        case 4: return Majuscules(Trim(PremierDePaire(m.Lignes[k].Prix)));
        default: return {};
    }
}

RechercheDouze RechercheAnnee(Module1& m, int code, const std::string& texte) {
    RechercheDouze r;
    r.mois.reserve(12);
    const bool compte = !Trim(m.NumCompteActif).empty();
    const auto nbRubriques = static_cast<std::size_t>(m.NbRubriques);
    std::unordered_map<std::string, std::vector<std::size_t>> parRubrique;
    for (int n = 1; n <= 12; ++n) {
        m.NomMois(n);
        m.LireMois(m.NomDuMois);
        MoisRecherche& mois = r.mois.emplace_back();
        mois.nom = m.NomDuMois;
        if (!compte) continue;
        // The rows found, by category in table order.
        parRubrique.clear();
        const auto nbEnreg = std::min(static_cast<std::size_t>(m.NbEnreg), m.Lignes.size());
        for (std::size_t k = 0; k < nbEnreg; ++k) {
            const std::string champ = ChampRecherche(m, code, k);
            if (!champ.empty() && champ.find(texte) != std::string::npos) parRubrique[m.Lignes[k].Rubriques].push_back(k);
        }
        for (std::size_t p = 0; p <= nbRubriques && p < m.ListeRubriques.size(); ++p) {
            const auto trouves = parRubrique.find(m.ListeRubriques[p]);
            if (trouves == parRubrique.end()) continue;
            RubriqueDouze& rubrique = mois.rubriques.emplace_back();
            rubrique.nom = m.ListeRubriques[p];
            for (std::size_t k : trouves->second) {
                const std::optional<Montant> montant = MontantPremier(m.Lignes[k].Prix);
                rubrique.paiements.push_back({m.Lignes[k].Libelle, m.Lignes[k].NumCheque, m.Lignes[k].Date, montant});
                rubrique.total = Plus(rubrique.total, montant);
                r.total = Plus(r.total, montant);
            }
        }
    }
    return r;
}

}  // namespace quenza
