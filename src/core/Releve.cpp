#include "core/Releve.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/memoire/CopieCourte.h"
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
        std::size_t taille = 1;
        while (taille < 2 * nbRubriques) taille *= 2;
        table_.assign(taille, 0);
        masque_ = taille - 1;
        for (std::size_t c = 0; c < nbRubriques; ++c) {
            r_.rubriques[c].nom = m.ListeRubriques[c];
            const std::string_view nom = r_.rubriques[c].nom;
            std::size_t i = Hache(nom) & masque_;
            while (table_[i] != 0 && noms_[table_[i] - 1].nom != nom) i = (i + 1) & masque_;
            if (table_[i] == 0) {
                noms_.push_back({nom, {}});
                table_[i] = static_cast<int>(noms_.size());
            }
            noms_[table_[i] - 1].places.push_back(c);
        }
        totaux_.resize(nbRubriques);
        totauxImprimes_.resize(nbRubriques);
    }

    // A row of the month: its category, label, number, price, date and
    // kind, trimmed as LireMois keeps them.
    void Ajoute(std::string_view rubrique, std::string_view libelle, std::string_view numero, std::string_view prix,
                std::string_view date, std::string_view poste) {
        if (libelle.empty() || FinitEnPrevision(poste)) return;
        if (const auto* places = Places(rubrique)) Range(*places, libelle, numero, prix, date);
    }

    // The record the month's walk stands on: its fields are read only as far
    // as they decide whether it is a row of the statement.
    void Ajoute(const LigneCurseur& lue) {
        const auto* places = Places(lue.Rubriques());
        if (!places) return;
        const std::string_view libelle = lue.Libelle();
        if (libelle.empty() || FinitEnPrevision(lue.Poste())) return;
        Range(*places, libelle, lue.NumCheque(), lue.Prix(), lue.Date());
    }

    // The statement, its totals made from the rows given and the header
    // values m holds.
    Releve Fin(const Module1& m) && {
        Total depenses;
        for (std::size_t c = 0; c < r_.rubriques.size(); ++c) {
            RubriqueReleve& rubrique = r_.rubriques[c];
            rubrique.textes = textes_;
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
    // A hash of a category name from its length and three of its bytes: the
    // names of a list mostly differ there, and a row's category is looked up
    // at every record.
    static std::size_t Hache(std::string_view nom) {
        std::size_t h = nom.size() * 0x9E3779B97F4A7C15u;
        if (!nom.empty()) {
            const auto octet = [&nom](std::size_t i) {
                return static_cast<std::size_t>(static_cast<unsigned char>(nom[i]));
            };
            h ^= (octet(0) << 16 | octet(nom.size() / 2) << 8 | octet(nom.size() - 1)) * 0xC2B2AE3D27D4EB4Fu;
        }
        return h >> 29;
    }
    // The places of the list a category name holds; none for a name the
    // list does not hold.
    const std::vector<std::size_t>* Places(std::string_view nom) const {
        for (std::size_t i = Hache(nom) & masque_;; i = (i + 1) & masque_) {
            const int k = table_[i];
            if (k == 0) return nullptr;
            const Nom& n = noms_[static_cast<std::size_t>(k - 1)];
            if (n.nom == nom) return &n.places;
        }
    }

    // A row of the statement under the categories at the given places of the
    // list, written straight where it stays, its texts side by side in the
    // statement's.
    void Range(const std::vector<std::size_t>& rubriques, std::string_view libelle, std::string_view numero,
               std::string_view prix, std::string_view date) {
        const auto [montant, imprime] = MontantPremierDeuxLectures(prix);
        char* texte = textes_->Place(libelle.size() + numero.size() + date.size());
        const auto garde = [&texte](std::string_view t) {
            memoire::CopieCourte(texte, t);
            const std::string_view garde(texte, t.size());
            texte += t.size();
            return garde;
        };
        const LigneReleve ligne{garde(libelle), garde(numero), garde(date), montant, imprime};
        for (const std::size_t c : rubriques) {
            totaux_[c].Ajoute(montant);
            totauxImprimes_[c].Ajoute(imprime);
            r_.rubriques[c].lignes.push_back(ligne);
        }
    }

    Releve r_;
    // Each name of the list (those of r_) and the places it holds there,
    // found through an open table at least twice as large as the names: per
    // slot, the name's index in noms_ plus one, 0 for a free slot.
    struct Nom {
        std::string_view nom;
        std::vector<std::size_t> places;
    };
    std::vector<Nom> noms_;
    std::vector<int> table_;
    std::size_t masque_ = 0;
    std::vector<Total> totaux_, totauxImprimes_;
    std::shared_ptr<TextesReleve> textes_ = std::make_shared<TextesReleve>();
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
