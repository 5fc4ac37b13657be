/*
 * Reads amount texts with every comma made a point, rounds to cents by formatting through the
 * "0.00" pattern and reading the text back, and formats and splits pair texts into 15-character
 * halves. The readers build on one another: LitMontantFini adds an overflow flag to the same
 * reading, and LitMontantVue turns that flag into NaN.
 */
#include "harness/OracleMontants.h"

#include <cmath>
#include <limits>

#include "core/Conventions.h"

namespace harness::oracle {

namespace {
// Width of each half of a pair; it is used both to cut the halves and to decide when MoitieMontant
// drops the leading blank.
constexpr std::size_t kMoitie = 15;
}

double LitMontant(const std::string& texte) { return quenza::ValeurTexte(quenza::PointDecimal(texte)); }

LectureMontant LitMontantFini(const std::string& texte) {
    const quenza::LectureNombre lu = quenza::LitNombre(quenza::PointDecimal(texte));
    return {lu.valeur, !lu.deborde};
}

double LitMontantVue(const std::string& texte) {
    const LectureMontant lu = LitMontantFini(texte);
    return lu.fini ? lu.montant : std::numeric_limits<double>::quiet_NaN();
}

double ArrondiCentimes(double valeur) {
    // Infinities and NaN are returned as they are, without going through the pattern.
    if (!std::isfinite(valeur)) return valeur;
    // The pattern writes the system's separator: read back with the comma step.
    return LitMontant(quenza::FormatPattern(valeur, "0.00"));
}

bool MontantDansLimite(double montant) {
    const double arrondi = ArrondiCentimes(montant);
    if (!std::isfinite(arrondi)) return false;
    // The sign and the point count: "999999999999.99" is exactly 15 characters.
    return quenza::FormatPattern(arrondi, "0.00").size() <= 15;
}

std::string FormatMontant(double valeur, const std::string& suffixe) {
    // A "#" more on the left renders the same text through the pattern
    // interpreter, never through its shortcut for the screens' pattern.
    return quenza::FormatPattern(valeur, "#### ### ### ##0.00" + suffixe);
}

double PremierMontant(const std::string& paire, bool virgule) {
    const std::string moitie = paire.substr(0, kMoitie);
    return virgule ? LitMontant(moitie) : quenza::ValeurTexte(moitie);
}

double SecondMontant(const std::string& paire, bool virgule) {
    // A pair of 15 characters or fewer is read whole.
    const std::string moitie = paire.size() <= kMoitie ? paire : paire.substr(paire.size() - kMoitie);
    return virgule ? LitMontant(moitie) : quenza::ValeurTexte(moitie);
}

std::string MoitieMontant(double montant) {
    const std::string texte = quenza::TexteNombre(montant);
    // Only a text longer than 15 characters that starts with a blank loses that blank; any other
    // text is returned unchanged.
    return texte.size() > kMoitie && texte.front() == ' ' ? texte.substr(1) : texte;
}

double EnFrancs(double solde, bool francais) {
    // Scaling by 100, rounding and scaling back keeps two decimals: 10 in French gives 65.5957,
    // then 6559.57, rounded to 6560, then 65.6.
    return std::round(solde * (francais ? 6.55957 : 1.52449) * 100.0) / 100.0;
}

}  // namespace harness::oracle
