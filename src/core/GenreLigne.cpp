/*
 * Tells a row's kind from the first character of its Poste through one switch, GenreDe; the two
 * readers differ only in whether blanks are removed first.
 */
#include "core/GenreLigne.h"

#include "core/Conventions.h"

namespace quenza {

namespace {

// Case-sensitive: "p" or any other character gives Aucun.
GenreLigne GenreDe(char c) {
    switch (c) {
        case 'X': return GenreLigne::Paiement;
        case 'C': return GenreLigne::Carte;
        case 'P': return GenreLigne::Prelevement;
        case 'R': return GenreLigne::Prevision;
        default: return GenreLigne::Aucun;
    }
}

}  // namespace

std::string PostePaiement(const std::string& numCheque) {
    return SansBlancs(numCheque) == kNumeroCarte ? kPosteCarte : kPostePaiement;
}

GenreLigne GenreDuPoste(std::string_view poste) {
    const std::string_view p = SansBlancs(poste);
    return p.empty() ? GenreLigne::Aucun : GenreDe(p.front());
}

GenreLigne GenrePremierCaractere(std::string_view poste) {
    return poste.empty() ? GenreLigne::Aucun : GenreDe(poste.front());
}

// No blanks are removed here, so "R " with a trailing blank does not count.
bool FinitEnPrevision(std::string_view poste) { return !poste.empty() && poste.back() == kPostePrevision[0]; }

bool RubriquesLibre(std::string_view rubriques) { return SansBlancs(rubriques) == kMarqueLibre; }

}  // namespace quenza
