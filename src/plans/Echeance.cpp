/*
 * Builds the two amounts of a direct debit or forecast and writes its payment line into the month
 * in progress in one transaction.
 */
#include "plans/Echeance.h"

#include "core/Conventions.h"
#include "core/TableMois.h"

namespace plans {

std::string Echeance::Prix() const { return quenza::FaitPaire(texteMensuel, texteTotal, quenza::kBlancsPairePlan); }

std::optional<std::string> TexteMensuel(double mensuel, bool positionDuSigne) {
    // The limit is checked on the typed amount, before rounding.
    if (!quenza::MontantDansLimite(mensuel)) return std::nullopt;
    const double arrondi = quenza::ArrondiCentimes(mensuel);
    return positionDuSigne ? quenza::MoitieMontant(arrondi) : quenza::Trim(quenza::EcritMontant(arrondi));
}

std::optional<Echeance> FaitEcheance(double mensuel, double mois, bool positionDuSigne) {
    const auto texte = TexteMensuel(mensuel, positionDuSigne);
    if (!texte) return std::nullopt;
    Echeance e;
    e.mensuel = quenza::ArrondiCentimes(mensuel);
    e.texteMensuel = *texte;
    // The total uses the rounded monthly amount: for example, 10.50 over 3 months gives 31.50.
    e.total = quenza::ArrondiCentimes(e.mensuel * mois);
    // A monthly amount within the limit can still give a total past it, so the total is checked as
    // well.
    if (!quenza::MontantDansLimite(e.total)) return std::nullopt;
    // The total always takes its sign position, whatever positionDuSigne is.
    e.texteTotal = quenza::MoitieMontant(e.total);
    return e;
}

void EnregistreEcheance(quenza::Module1& m, const quenza::LignePaiement& ligne) {
    m.NomMois(m.NumMois);
    if (!m.BaseCompte) throw db::Error(-1, "no account database is open");
    db::Transaction transaction(*m.BaseCompte);
    auto& table = m.OuvreTable(db::Selection{m.NomDuMois, {}});
    quenza::EcritPaiement(table, ligne, false);
    // Commit comes last, so a throw from the writing or the closing skips it.
    m.FermeTable();
    transaction.commit();
}

}  // namespace plans
