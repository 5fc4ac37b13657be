#include "plans/Echeance.h"

#include <cmath>

#include "core/Conventions.h"
#include "core/TableMois.h"

namespace plans {

namespace {

// TEMPORARY until the shared amount rules land.
double Arrondi(double v) { return std::round(v * 100) / 100; }
std::string Ecrit(double v) { return quenza::TexteNombre(v); }
bool Tient(const std::string& moitie) { return moitie.size() <= 15; }

}  // namespace

std::string Echeance::Prix() const { return quenza::FaitPaire(texteMensuel, texteTotal, 30); }

std::optional<std::string> TexteMensuel(double mensuel, bool positionDuSigne) {
    std::string texte = Ecrit(Arrondi(mensuel));
    if (!positionDuSigne) texte = quenza::Trim(texte);
    if (!std::isfinite(mensuel) || !Tient(texte)) return std::nullopt;
    return texte;
}

std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne) {
    const auto texte = TexteMensuel(mensuel, positionDuSigne);
    if (!texte) return std::nullopt;
    Echeance e;
    e.mensuel = Arrondi(mensuel);
    e.texteMensuel = *texte;
    e.total = Arrondi(e.mensuel * mois);
    e.texteTotal = Ecrit(e.total);
    if (!std::isfinite(e.total) || !Tient(e.texteTotal)) return std::nullopt;
    return e;
}

std::string MoisRestants(double reste, double mensuel) {
    if (mensuel == 0) return {};
    const double n = reste / mensuel;
    if (!std::isfinite(n)) return {};
    return quenza::FormatPattern(n, "####0 Mois");
}

}  // namespace plans
