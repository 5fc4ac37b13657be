#include "core/Echeance.h"

#include "core/Conventions.h"
#include "core/TableMois.h"

namespace quenza {

std::optional<double> TotalMensualites(double mensuel, double mois) {
    const double total = ArrondiCentimes(mensuel * mois);
    if (!MontantDansLimite(total)) return std::nullopt;
    return total;
}

std::string Echeance::Prix() const { return FaitPaire(texteMensuel, texteTotal, kBlancsPairePlan); }

std::optional<std::string> TexteMensuel(double mensuel, bool positionDuSigne) {
    if (!MontantDansLimite(mensuel)) return std::nullopt;
    const double arrondi = ArrondiCentimes(mensuel);
    return positionDuSigne ? MoitieMontant(arrondi) : Trim(EcritMontant(arrondi));
}

std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne) {
    const auto texte = TexteMensuel(mensuel, positionDuSigne);
    if (!texte) return std::nullopt;
    Echeance e;
    e.mensuel = ArrondiCentimes(mensuel);
    e.texteMensuel = *texte;
    const auto total = TotalMensualites(e.mensuel, mois);
    if (!total) return std::nullopt;
    e.total = *total;
    e.texteTotal = MoitieMontant(e.total);
    return e;
}

std::optional<std::string> PrixModifie(double mensuel, double mois, FormeMensuel forme) {
    if (!MontantDansLimite(mensuel)) return std::nullopt;
    const double arrondi = ArrondiCentimes(mensuel);
    const auto total = TotalMensualites(arrondi, mois);
    if (!total) return std::nullopt;
    const std::string gauche = forme == FormeMensuel::DeuxDecimales ? PointDecimal(FormatPattern(arrondi, "########.00"))
                                                                    : Trim(EcritMontant(arrondi));
    return FaitPaire(gauche, MoitieMontant(*total), kBlancsPaireBascule);
}

}  // namespace quenza
