// Money in exact cents: the type of every figure the program computes
// (balances, totals, the reserve and its pairs, direct debits and forecasts,
// the roll-over, the year end, the twelve months, the search, the converter),
// its readers and its writers.
//
// Amounts are kept as text in the account files. They are read into a Montant
// at the edges only, each reader named after the reading it gives, and written
// back by one writer per stored form. Between the two, the arithmetic is done
// on whole cents, checked: a result outside the range is reported as nothing,
// never wrapped and never written.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quenza {

class Montant {
public:
    // The range: every amount within it has a plain form, its digits with two
    // decimals and a "-" before a negative amount, of at most 15 characters,
    // the width of one half of a pair: "999999999999.99", "-99999999999.99".
    static constexpr std::int64_t kCentimesMax = 99'999'999'999'999;
    static constexpr std::int64_t kCentimesMin = -9'999'999'999'999;

    // Zero.
    constexpr Montant() = default;

    // The amount of that many cents, or nothing outside the range.
    static constexpr std::optional<Montant> DeCentimes(std::int64_t centimes) {
        if (centimes < kCentimesMin || centimes > kCentimesMax) return std::nullopt;
        return Montant(centimes);
    }
    // A number rounded to cents, halves away from zero, on its form of 15
    // significant digits (2.675 gives 2.68, -1.005 gives -1.01, -0.004 gives 0).
    // Nothing when it is not finite or its rounding is outside the range.
    static std::optional<Montant> Arrondi(double valeur);

    constexpr std::int64_t Centimes() const { return centimes_; }
    // The nearest double, for a figure that is no amount (a number of months).
    double EnDouble() const;

    constexpr bool EstNul() const { return centimes_ == 0; }
    constexpr bool EstNegatif() const { return centimes_ < 0; }

    friend constexpr bool operator==(Montant, Montant) = default;
    friend constexpr std::strong_ordering operator<=>(Montant a, Montant b) {
        return a.centimes_ <=> b.centimes_;
    }

    // Checked arithmetic: nothing when the result leaves the range.
    constexpr std::optional<Montant> Plus(Montant autre) const { return DeCentimes(centimes_ + autre.centimes_); }
    constexpr std::optional<Montant> Moins(Montant autre) const { return DeCentimes(centimes_ - autre.centimes_); }
    constexpr std::optional<Montant> Oppose() const { return DeCentimes(-centimes_); }
    // The amount times a number (the months of a plan, which may hold a
    // fraction), rounded as Arrondi rounds.
    std::optional<Montant> Fois(double facteur) const;
    // The amount times numerateur / denominateur (denominateur > 0), exactly,
    // rounded to the cent halves away from zero.
    std::optional<Montant> FoisFraction(std::int64_t numerateur, std::int64_t denominateur) const;

private:
    constexpr explicit Montant(std::int64_t centimes) : centimes_(centimes) {}
    std::int64_t centimes_ = 0;
};

// a + b, a - b, when both are there and the result is within the range.
std::optional<Montant> Plus(std::optional<Montant> a, std::optional<Montant> b);
std::optional<Montant> Moins(std::optional<Montant> a, std::optional<Montant> b);

// The total of a view: it shows no figure as soon as one of its terms shows
// none (a stored amount that is not finite) or the sum leaves the range.
class Total {
public:
    void Ajoute(std::optional<Montant> terme);
    void Retire(std::optional<Montant> terme);
    std::optional<Montant> Valeur() const { return valeur_; }

private:
    std::optional<Montant> valeur_ = Montant();
};

// A figure a write would compute outside the range, or from a stored amount
// that is none: the write is refused and writes nothing. what() is the stored
// text the figure came from.
class MontantHorsLimite : public std::runtime_error {
public:
    explicit MontantHorsLimite(const std::string& source) : std::runtime_error(source) {}
};
// The amount, or MontantHorsLimite naming source when there is none.
Montant Exige(std::optional<Montant> montant, const std::string& source);

// ---------------------------------------------------------------------------
// Readers of a stored amount. Every reader skips blanks, tabs and line feeds
// wherever they stand, takes an optional sign, digits with at most one "." and
// an optional exponent ("E" or "D"), and stops at the first other character;
// a text without a leading number is 0 ("INFINI", "ABC", ""). The number read
// is rounded to cents as Montant::Arrondi rounds. Nothing is given when it is
// not finite ("1e999") or outside the range ("1E+16").

// With the comma step: every "," is made "." first ("1 000,5" gives 1000.50).
std::optional<Montant> LitMontantVirgule(const std::string& texte);
// Without it: "12,5" gives 12.
std::optional<Montant> LitMontantPoint(const std::string& texte);
// The reading of the views: with the comma step; nothing means that neither the
// amount nor a total it enters shows a figure.
std::optional<Montant> MontantVue(const std::string& texte);
// The text read without the comma step when it reads as an amount with it;
// nothing when it does not (as the month's income counts a row).
std::optional<Montant> MontantPointSiVue(std::string_view texte);
// A half of a pair of amounts kept in one text field: its first or its last 15
// characters, read with the comma step or without.
std::optional<Montant> MontantPremier(const std::string& paire, bool virgule = true);
std::optional<Montant> MontantSecond(const std::string& paire, bool virgule = true);
// The first half of a pair in both readings, as MontantPremier(paire) and
// MontantPremier(paire, false) give them, read where it stands.
struct LecturesMoitie {
    std::optional<Montant> virgule, point;
};
LecturesMoitie MontantPremierDeuxLectures(std::string_view paire);

// A stored amount text that is no finite number: its leading number, read
// with the comma step, is beyond the range of a double ("1e999", "-1E400").
// Every reader gives nothing for it, as for a finite number outside the range
// ("1E+16"); this tells the two apart. A text that reads as 0 ("INFINI", "")
// is a finite amount.
bool MontantNonFini(const std::string& texte);

// A typed amount. It reads whole as one number, blanks aside: an optional
// sign, digits, and at most one decimal separator, "." or ","; nothing else
// ("1,234.56", "12.5.3", "12ABC", "ABC" and "1E3" do not).
struct MontantTape {
    enum class Etat {
        Vide,        // nothing but blanks typed
        Illisible,   // the text does not read whole as one number
        HorsLimite,  // a number, but rounded to cents outside the range
        Lu,
    };
    Etat etat = Etat::Vide;
    Montant montant;  // rounded to cents, when Lu
    bool lu() const { return etat == Etat::Lu; }
};
MontantTape LitMontantTape(const std::string& tape);

// ---------------------------------------------------------------------------
// Writers, one per stored form.

// The number form: a blank or "-", the whole digits without a 0 before the
// point, the point and the decimals without trailing zeros: " 12.5", " .5",
// "-3", "-.25", " 0". Direct debits, forecasts, the reserve and the roll-over
// write it (EcritMontant).
std::string TexteNombre(Montant montant);
inline std::string EcritMontant(Montant montant) { return TexteNombre(montant); }
// The number form without its sign blank: "12.5", ".5", "-3", "0".
std::string TexteNombreTrim(Montant montant);
// The number form with the system's separator and a 0 before it, no blank:
// "12,5", "0,5", "-3".
std::string TexteNombreLocal(Montant montant);
// A half of a pair: the number form, without its sign blank where the blank
// alone would take it past 15 characters (" 12.5", "999999999999.99").
std::string MoitieMontant(Montant montant);
// Two decimals with the system's separator, a 0 before it: "12,50", "0,50",
// "-3,00" (the "0.00" pattern).
std::string TexteDeuxDecimales(Montant montant);
// Two decimals with a "." and no 0 before it: "45.00", ".50", "-.50", ".00".
std::string TexteDeuxDecimalesPoint(Montant montant);

// The display of the screens: the pattern of FormatPattern ("### ### ##0.00 €")
// and the screens' amount pattern "### ### ### ##0.00" followed by suffix.
// Nothing shows no figure: "".
std::string FormatPattern(std::optional<Montant> montant, const std::string& pattern);
std::string FormatMontant(std::optional<Montant> montant, const std::string& suffix = " €");
// The screens' amount pattern "### ### ### ##0.00" written straight from the
// cents, as that pattern writes the amount, with the given decimal separator:
// a "-" before a negative amount, the pattern's three blanks between groups
// (those no digit reaches standing left of the digits), the whole part's
// digits, the separator and two decimals ("-   12,50", "  1 234,56"). The
// text ends where fin points, its first byte returned: it takes at most
// kLongueurMontantEcrans bytes before fin. The statement writes thousands.
inline constexpr std::size_t kLongueurMontantEcrans = 19;
char* EcritMontantEcrans(Montant montant, char* fin, char separateur);
// Forgets the patterns FormatPattern read (in this thread): the next ones
// are read again.
void OublieMotifsLus();

// A display pattern read once, for the screens that show many amounts in one
// pattern. It writes an amount as FormatPattern writes it, straight from its
// cents: "#" and "0" are the places of the digits ("0" shows a zero where "#"
// shows nothing), the first "." is the decimal point, written as the system's
// separator, and every other character stands as it is.
class MotifMontant {
public:
    explicit MotifMontant(std::string_view motif);
    // The amount's text, appended to out.
    void Ecrit(Montant montant, std::string& out) const;
    // The same, with the given decimal separator in place of the locale's: a
    // screen that writes many amounts looks the locale's up once for all.
    void Ecrit(Montant montant, std::string& out, char separateur) const;
    // The amount's text; "" for no figure.
    std::string Texte(std::optional<Montant> montant) const;

private:
    // A text of the pattern with some places filled: the characters of
    // textes_ from debut, and the places where the digits go, left to right,
    // in places_ from premiere (each holds a "0" in the text).
    struct Forme {
        std::size_t debut = 0, longueur = 0;
        std::size_t premiere = 0, nombre = 0;
    };
    Forme Ajoute(const std::string& texte, const std::vector<std::size_t>& places);

    std::string textes_;
    std::vector<std::size_t> places_;
    // The whole part with as many digits as the index, up to the pattern's
    // places; more digits go before the leftmost place.
    std::vector<Forme> entiers_;
    std::size_t gauche_ = 0;  // where the leftmost place stands in the last of entiers_
    // The part after the point showing as many decimals as the index.
    std::vector<Forme> fractions_;
    bool point_ = false;
    int decimales_ = 0;  // the places after the point
    int diesesFin_ = 0;  // the last of them that are "#" places
};

// The converter of the balance: in French, euros to francs at 6.55957 francs
// the euro; in English, at 1.52449. Rounded to the cent, halves away from zero;
// nothing when the result is outside the range.
std::optional<Montant> EnFrancs(Montant solde, bool francais);

}  // namespace quenza
