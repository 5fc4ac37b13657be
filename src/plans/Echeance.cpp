#include "plans/Echeance.h"

#include <cmath>

#include "core/Conventions.h"
#include "core/TableMois.h"

namespace plans {

namespace {

double Arrondi(double v) { return quenza::ArrondiCentimes(v); }
std::string Ecrit(double v) { return quenza::EcritMontant(v); }
bool Tient(const std::string& moitie) { return quenza::TientDansMoitie(moitie); }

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

}  // namespace plans
