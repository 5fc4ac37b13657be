/*
 * Builds the Prix of a direct debit or forecast from its monthly amount and month count.
 * TotalMensualites computes the total once, and a total past the range stops either builder before
 * any text is made.
 */
#include "core/Echeance.h"

#include "core/Conventions.h"
#include "core/TableMois.h"

namespace quenza {

std::optional<Montant> TotalMensualites(Montant mensuel, double mois) { return mensuel.Fois(mois); }

std::string Echeance::Prix() const { return FaitPaire(texteMensuel, texteTotal, kBlancsPairePlan); }

std::string TexteMensuel(Montant mensuel, bool positionDuSigne) {
    return positionDuSigne ? MoitieMontant(mensuel) : TexteNombreTrim(mensuel);
}

std::optional<Echeance> FaitEcheance(Montant mensuel, double mois, bool positionDuSigne) {
    const std::optional<Montant> total = TotalMensualites(mensuel, mois);
    if (!total) return std::nullopt;
    Echeance e;
    e.mensuel = mensuel;
    e.texteMensuel = TexteMensuel(mensuel, positionDuSigne);
    e.total = *total;
    e.texteTotal = MoitieMontant(*total);
    return e;
}

// Differs from Echeance::Prix in the blanks between the halves (kBlancsPaireBascule) and in the
// left half's form; the total still takes MoitieMontant.
std::optional<std::string> PrixModifie(Montant mensuel, double mois, FormeMensuel forme) {
    const std::optional<Montant> total = TotalMensualites(mensuel, mois);
    if (!total) return std::nullopt;
    const std::string gauche =
        forme == FormeMensuel::DeuxDecimales ? TexteDeuxDecimalesPoint(mensuel) : TexteNombreTrim(mensuel);
    return FaitPaire(gauche, MoitieMontant(*total), kBlancsPaireBascule);
}

}  // namespace quenza
