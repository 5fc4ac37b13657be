// The oracle of the amount tests: the program's former reading, rounding and
// display of amounts through a double, kept here only as the reference that
// core/Montant.h's readers and writers are pinned against over random amounts
// and odd texts. The program itself computes amounts in whole cents; nothing
// outside the tests calls these.
#pragma once

#include <string>

namespace harness::oracle {

// The text's number, every "," made "." first ("1 000,5" gives 1000.5).
double LitMontant(const std::string& texte);
// LitMontant, and whether that reading gives a finite number: it does not only
// when the leading number is beyond the range of a double ("1e999").
struct LectureMontant {
    double montant = 0;
    bool fini = true;
};
LectureMontant LitMontantFini(const std::string& texte);
// LitMontant as the views read it: NaN when the text is no finite number.
double LitMontantVue(const std::string& texte);
// Rounded to cents, halves away from zero, on the 15-significant-digit form
// of the value, through the "0.00" pattern read back.
double ArrondiCentimes(double valeur);
// Rounded to cents it is finite, and its plain form with two decimals fits
// 15 characters ("999999999999.99", "-99999999999.99").
bool MontantDansLimite(double montant);
// The screens' amount display: "### ### ### ##0.00" followed by suffix.
std::string FormatMontant(double valeur, const std::string& suffixe = " €");
// The first and the last 15 characters of a pair, read by LitMontant (or
// without the comma step).
double PremierMontant(const std::string& paire, bool virgule = true);
double SecondMontant(const std::string& paire, bool virgule = true);
// A half of a pair: the number form without its sign blank where the blank
// alone would take it past 15 characters.
std::string MoitieMontant(double montant);
// The converter: euros to francs (6.55957) in French, at 1.52449 in English,
// the product rounded to the cent.
double EnFrancs(double solde, bool francais);

}  // namespace harness::oracle
