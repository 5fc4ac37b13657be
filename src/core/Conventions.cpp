// The program's conversions between numbers and text, the display
// patterns, the date texts, the language test and the Windows-1252 boundary.
//
// No conversion here goes through printf/strtod or iostreams: numbers are turned
// into text and back with std::to_chars / std::from_chars, which never look at
// the locale. The locale is consulted in one place only, SeparateurDecimal, and
// used only where the program shows the system's separator (TexteNombreLocal,
// FormatPattern, and the number lines of the hand-off files).
#include "core/Conventions.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace quenza {

namespace {

// ---------------------------------------------------------------------------
// Decimal form of a double: value = 0.digits x 10^exp10, at most 15 significant
// digits (rounded to nearest), no leading and no trailing zeros in `digits`.
// Zero (and any non-finite value) has empty digits.
struct Decimal15 {
    bool negatif = false;
    std::string digits;
    int exp10 = 0;
};

Decimal15 Decompose15(double value) {
    Decimal15 d;
    if (!std::isfinite(value) || value == 0.0) return d;
    d.negatif = value < 0;
    // The usual amounts without writing the number out: with 10^(k-1) <= |value|
    // < 10^k, |value| x 10^(15-k) lies in [10^14, 10^15) and the product, its
    // factor 10^(15-k) exact, is rounded once, by at most 1/16: its nearest
    // integer is the 15 digits unless it lies near a half (then, and for other
    // magnitudes, the digits are written out).
    static constexpr double kDix[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                      1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static constexpr double kEchelle[] = {1e20, 1e19, 1e18, 1e17, 1e16, 1e15, 1e14, 1e13, 1e12, 1e11, 1e10,
                                          1e9,  1e8,  1e7,  1e6,  1e5,  1e4,  1e3,  1e2,  1e1,  1e0};
    const double x = std::fabs(value);
    if (x >= kDix[0] && x < kDix[20]) {
        std::size_t i = 1;
        while (x >= kDix[i]) ++i;
        const double y = x * kEchelle[i];
        const double entier = std::floor(y);
        const double reste = y - entier;
        if (y >= 1e14 && y < 1e15 && std::fabs(reste - 0.5) > 0.125) {
            auto n = static_cast<long long>(entier) + (reste > 0.5 ? 1 : 0);
            d.exp10 = static_cast<int>(i) - 5;
            if (n == 1000000000000000LL) {
                n = 1;
                ++d.exp10;
            }
            while (n % 10 == 0) n /= 10;
            char chiffres[24];
            d.digits.assign(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr);
            return d;
        }
    }
    char buf[64];
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                             std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits += s[i];
    int exponent = 0;
    std::size_t k = e + 1;
    bool expNeg = false;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) { expNeg = s[k] == '-'; ++k; }
    std::from_chars(s.data() + k, s.data() + s.size(), exponent);
    if (expNeg) exponent = -exponent;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) return Decimal15{};
    d.exp10 = exponent + 1;
    return d;
}

std::string Zeros(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), '0') : std::string(); }

std::string IntText(long long v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Pad2(unsigned v) {
    std::string s = IntText(v);
    return s.size() < 2 ? "0" + s : s;
}

std::string Year4(int y) {
    std::string s = IntText(y < 0 ? -static_cast<long long>(y) : y);
    while (s.size() < 4) s.insert(s.begin(), '0');
    return y < 0 ? "-" + s : s;
}

// ---------------------------------------------------------------------------
// UTF-8 helpers.

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one code point at text[i] and advances i. A byte that does not start a
// well-formed sequence (overlong forms, surrogates and values past U+10FFFF
// included) gives kInvalid and advances by one byte.
char32_t DecodeUtf8(const std::string& text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    else { ++i; return kInvalid; }
    if (i + static_cast<std::size_t>(len) > text.size()) { ++i; return kInvalid; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) { ++i; return kInvalid; }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return kInvalid; }
    i += static_cast<std::size_t>(len);
    return cp;
}

// Windows-1252 bytes 0x80..0x9F. The five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The code point of one Windows-1252 letter's upper-case form (Latin-1 and the
// code page's own letters); other code points come back unchanged.
char32_t UpperCase(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // à..þ but ÷
    switch (cp) {
        case 0xFF: return 0x178;    // ÿ -> Ÿ
        case 0x153: return 0x152;   // œ -> Œ
        case 0x161: return 0x160;   // š -> Š
        case 0x17E: return 0x17D;   // ž -> Ž
        default: return cp;         // ß, µ, ª, º have no capital in the code page
    }
}

std::atomic<char> g_separateurFixe{0};

}  // namespace

// ---------------------------------------------------------------------------
// Numbers.

namespace {

// The reading of ValeurTexte; deborde tells that the leading number is beyond
// the range of a double (the reading then gives the largest one, signed).
double Lecture(const std::string& text, bool& deborde) {
    deborde = false;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Blanks, tabs and line feeds are skipped wherever they stand.
    auto peek = [&]() -> int {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        return i < n ? static_cast<unsigned char>(text[i]) : -1;
    };
    auto isDigit = [](int c) { return c >= '0' && c <= '9'; };

    bool negatif = false;
    int c = peek();
    if (c == '+' || c == '-') { negatif = c == '-'; ++i; }

    std::string entiers, decimales;
    bool point = false;
    for (;;) {
        c = peek();
        if (isDigit(c)) { (point ? decimales : entiers) += static_cast<char>(c); ++i; }
        else if (c == '.' && !point) { point = true; ++i; }
        else break;
    }
    if (entiers.empty() && decimales.empty()) return 0.0;

    // Exponent: "E" or "D" (either case, as the classic Val), an optional sign,
    // digits. A letter without digits after it ends the number before it.
    long exposant = 0;
    c = peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i;
        bool expNeg = false;
        c = peek();
        if (c == '+' || c == '-') { expNeg = c == '-'; ++i; }
        while (isDigit(c = peek())) {
            exposant = std::min(exposant * 10 + (c - '0'), 1000000L);  // saturates
            ++i;
        }
        if (expNeg) exposant = -exposant;
    }

    // Up to 15 digits and 22 decimals without exponent: the digits as a whole
    // number and the power of ten are both exact, so one division gives the
    // nearest double, as the reading of the text below does.
    if (exposant == 0 && entiers.size() + decimales.size() <= 15 && decimales.size() <= 22) {
        static constexpr double kPuissances[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::int64_t chiffres = 0;
        for (char d : entiers) chiffres = chiffres * 10 + (d - '0');
        for (char d : decimales) chiffres = chiffres * 10 + (d - '0');
        if (chiffres == 0) return 0.0;  // never a negative zero
        const double v = static_cast<double>(chiffres) / kPuissances[decimales.size()];
        return negatif ? -v : v;
    }

    const std::string tous = entiers + decimales;
    const std::size_t premier = tous.find_first_not_of('0');
    if (premier == std::string::npos) return 0.0;

    std::string s = entiers.empty() ? std::string("0") : entiers;
    if (!decimales.empty()) s += "." + decimales;
    s += "e" + IntText(exposant);
    double v = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading digit decides overflow or underflow.
        const long mag = static_cast<long>(entiers.size()) - static_cast<long>(premier) - 1 + exposant;
        deborde = mag > 0;
        v = deborde ? DBL_MAX : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0.0;
    }
    if (v == 0.0) return 0.0;  // never a negative zero
    return negatif ? -v : v;
}

}  // namespace

double ValeurTexte(const std::string& text) {
    bool deborde = false;
    return Lecture(text, deborde);
}

std::string PointDecimal(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

LectureNombre LitNombre(const std::string& text) {
    LectureNombre lu;
    lu.valeur = Lecture(text, lu.deborde);
    return lu;
}

double NombreVirgule(const std::string& text) { return ValeurTexte(PointDecimal(text)); }

// Exponent form, as the classic BASIC Str$: the number is first rounded to 15
// significant digits; it is written in plain decimals when that takes at most 15
// digit positions (leading zeros after the point counted), otherwise as a
// mantissa and a signed exponent of at least two digits. So 123456789012345
// stays plain and 1E15 is " 1E+15"; .000000000000001 (1E-15) stays plain and
// 1E-16 is " 1E-16"; 1/30 is " 3.33333333333333E-02". Infinities and NaN,
// which no reading of a text produces, are written as 0.
std::string TexteNombre(double value) {
    const Decimal15 d = Decompose15(value);
    if (d.digits.empty()) return " 0";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exp10;
    std::string out = d.negatif ? "-" : " ";
    const bool plain = e > 0 ? e <= 15 : n - e <= 15;
    if (plain) {
        if (e <= 0) out += "." + Zeros(-e) + d.digits;
        else if (n <= e) out += d.digits + Zeros(e - n);
        else out += d.digits.substr(0, static_cast<std::size_t>(e)) + "." + d.digits.substr(static_cast<std::size_t>(e));
    } else {
        out += d.digits[0];
        if (n > 1) out += "." + d.digits.substr(1);
        const int x = e - 1;
        out += x < 0 ? "E-" : "E+";
        std::string xs = IntText(x < 0 ? -x : x);
        if (xs.size() < 2) xs.insert(xs.begin(), '0');
        out += xs;
    }
    return out;
}

std::string TexteNombreTrim(double value) {
    std::string t = TexteNombre(value);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

std::string TexteNombreLocal(double value) {
    std::string t = TexteNombreTrim(value);
    if (t.starts_with(".")) t.insert(0, "0");
    else if (t.starts_with("-.")) t.insert(1, "0");
    const char sep = SeparateurDecimal();
    std::replace(t.begin(), t.end(), '.', sep);
    return t;
}

// ---------------------------------------------------------------------------
// Display patterns.
//
// Rounding (rule 1) is done on the 15-significant-digit decimal form of the
// value (the form TexteNombre shows), halves away from zero: 2.675 and 1.005,
// whose binary values lie just below the half, still round up to 2.68 and 1.01
// as the user who typed them expects.
//
// A negative value whose rounded form is zero shows no "-" (-0.004 gives 0.00).
// In the part after the ".", a "0" place always shows its digit and a "#" place
// shows its digit unless it and every place after it would show a zero.
// Only the first "." is the decimal point; a later "." is a literal.

namespace {

// The digits of a whole part (entier, without leading zeros) in the places of
// a pattern's whole part, given to ecrit from the right: places filled from
// the right, literals where they stand, digits left over before the leftmost
// place.
template <typename Ecrit>
void PlaceEntier(std::string_view motif, std::string_view entier, Ecrit&& ecrit) {
    auto isPlace = [](char c) { return c == '#' || c == '0'; };
    const std::size_t leftmost = std::min(motif.find_first_of("#0"), motif.size());
    std::size_t reste = entier.size();  // digits of `entier` not yet placed
    for (std::size_t i = motif.size(); i-- > 0;) {
        const char c = motif[i];
        if (!isPlace(c)) {
            ecrit(c);
            continue;
        }
        if (reste > 0) ecrit(entier[--reste]);
        else if (c == '0') ecrit('0');
        if (i == leftmost)
            while (reste > 0) ecrit(entier[--reste]);
    }
}

// The pattern interpreter.
std::string Interprete(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    auto isPlace = [](char c) { return c == '#' || c == '0'; };
    const std::string_view motif(pattern);
    const std::size_t pointPos = motif.find('.');
    const std::string_view partieEntiere = motif.substr(0, pointPos);
    const std::string_view partieDecimale =
        pointPos == std::string_view::npos ? std::string_view() : motif.substr(pointPos + 1);
    const int nbDecimales =
        static_cast<int>(std::count_if(partieDecimale.begin(), partieDecimale.end(), isPlace));

    // 1. |value| rounded to nbDecimales: the digits of |value| x 10^nbDecimales.
    const Decimal15 d = Decompose15(value);
    std::string scaled;  // an integer, as digits
    if (!d.digits.empty()) {
        const int garde = d.exp10 + nbDecimales;  // digits kept before rounding
        const int n = static_cast<int>(d.digits.size());
        bool arrondiHaut = false;
        if (garde >= n) {
            scaled.reserve(static_cast<std::size_t>(garde) + 1);
            scaled.assign(d.digits).append(static_cast<std::size_t>(garde - n), '0');
        } else if (garde >= 0) {
            scaled.assign(d.digits, 0, static_cast<std::size_t>(garde));
            arrondiHaut = d.digits[static_cast<std::size_t>(garde)] >= '5';
        }
        if (arrondiHaut) {
            int k = static_cast<int>(scaled.size()) - 1;
            while (k >= 0 && scaled[static_cast<std::size_t>(k)] == '9') scaled[static_cast<std::size_t>(k--)] = '0';
            if (k >= 0) ++scaled[static_cast<std::size_t>(k)];
            else scaled.insert(scaled.begin(), '1');
        }
    }
    if (static_cast<int>(scaled.size()) < nbDecimales)
        scaled.insert(0, static_cast<std::size_t>(nbDecimales) - scaled.size(), '0');
    std::string_view entier(scaled.data(), scaled.size() - static_cast<std::size_t>(nbDecimales));
    const std::string_view fraction(scaled.data() + entier.size(), static_cast<std::size_t>(nbDecimales));
    entier.remove_prefix(std::min(entier.find_first_not_of('0'), entier.size()));
    const bool zero = entier.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    const bool negatif = d.negatif && !zero;

    std::string out;
    out.reserve(1 + partieEntiere.size() + entier.size() + 1 + partieDecimale.size());
    // 5. The sign before the whole text, written first.
    if (negatif) out += '-';

    // 2-3. Whole part, written backwards, then turned.
    const std::size_t debutGauche = out.size();
    PlaceEntier(partieEntiere, entier, [&out](char c) { out += c; });
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(debutGauche), out.end());

    // Fraction: places filled from the left.
    if (pointPos != std::string_view::npos) {
        // The last place that shows a digit: the last "0" place, or a "#" place
        // followed only by zero digits is dropped.
        int dernier = nbDecimales;  // number of fraction places that show a digit
        {
            int k = nbDecimales;
            int place = static_cast<int>(partieDecimale.size());
            while (k > 0) {
                --place;
                while (!isPlace(partieDecimale[static_cast<std::size_t>(place)])) --place;
                if (partieDecimale[static_cast<std::size_t>(place)] == '#' &&
                    fraction[static_cast<std::size_t>(k - 1)] == '0') {
                    dernier = --k;
                } else {
                    break;
                }
            }
        }
        out += SeparateurDecimal();
        int k = 0;
        for (char c : partieDecimale) {
            if (!isPlace(c)) {
                out += c;
                continue;
            }
            if (k < dernier) out += fraction[static_cast<std::size_t>(k)];
            ++k;
        }
    }
    return out;
}

// The screens' amount pattern, "### ### ### ##0.00", followed by literals only.
constexpr std::string_view kMotifMontant = "### ### ### ##0.00";

// The amount pattern followed by suffix, as the interpreter renders it.
std::string MotifMontant(double value, std::string_view suffix) {
    if (!std::isfinite(value)) return {};  // no figure, nor its sign
    // |value| in cents, rounded as the pattern rounds, on its 15 significant
    // digits, halves up, without the pattern's strings (from 10^17 cents on,
    // the pattern itself).
    const Decimal15 d = Decompose15(value);
    const int garde = d.exp10 + 2;  // digits kept before rounding
    const int n = static_cast<int>(d.digits.size());
    if (garde > 17) return Interprete(value, kMotifMontant).append(suffix);
    std::uint64_t centimes = 0;
    for (int i = 0; i < std::min(garde, n); ++i)
        centimes = centimes * 10 + static_cast<std::uint64_t>(d.digits[static_cast<std::size_t>(i)] - '0');
    for (int i = n; i < garde; ++i) centimes *= 10;
    if (garde >= 0 && garde < n && d.digits[static_cast<std::size_t>(garde)] >= '5') ++centimes;
    // The whole part in the pattern's places, written backwards.
    char chiffres[20];
    const std::uint64_t euros = centimes / 100;
    const char* fin = euros == 0 ? chiffres : std::to_chars(chiffres, chiffres + sizeof chiffres, euros).ptr;
    const std::string_view entier(chiffres, static_cast<std::size_t>(fin - chiffres));
    char envers[40];
    int m = 0;
    PlaceEntier(kMotifMontant.substr(0, kMotifMontant.find('.')), entier, [&](char c) { envers[m++] = c; });
    char texte[48];
    char* p = texte;
    if (d.negatif && centimes != 0) *p++ = '-';
    while (m > 0) *p++ = envers[--m];
    *p++ = SeparateurDecimal();
    *p++ = static_cast<char>('0' + centimes / 10 % 10);
    *p++ = static_cast<char>('0' + centimes % 10);
    std::string out;
    out.reserve(static_cast<std::size_t>(p - texte) + suffix.size());
    return out.append(texte, p).append(suffix);
}

}  // namespace

std::string FormatPattern(double value, const std::string& pattern) {
    // The amount pattern, the one the screens use most, without the interpreter.
    if (pattern.starts_with(kMotifMontant) &&
        pattern.find_first_of("#0", kMotifMontant.size()) == std::string::npos)
        return MotifMontant(value, std::string_view(pattern).substr(kMotifMontant.size()));
    return Interprete(value, pattern);
}

char SeparateurDecimal() {
    const char fixe = g_separateurFixe.load();
    if (fixe != 0) return fixe;
    const std::lconv* lc = std::localeconv();
    if (lc != nullptr && lc->decimal_point != nullptr && std::strlen(lc->decimal_point) == 1 &&
        static_cast<unsigned char>(lc->decimal_point[0]) < 0x80)
        return lc->decimal_point[0];
    return '.';
}

void FixeSeparateurDecimal(char separateur) { g_separateurFixe.store(separateur); }
void RetablitSeparateurDecimal() { g_separateurFixe.store(0); }

bool EstFrancais(const std::string& langue) { return langue == "Français"; }

// ---------------------------------------------------------------------------
// Dates. Day and month names are fixed in the program,
// already in upper case.

namespace {
constexpr std::array<const char*, 7> kJoursFr = {"DIMANCHE", "LUNDI", "MARDI", "MERCREDI",
                                                 "JEUDI", "VENDREDI", "SAMEDI"};
constexpr std::array<const char*, 7> kJoursEn = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY",
                                                 "THURSDAY", "FRIDAY", "SATURDAY"};
constexpr std::array<const char*, 12> kMoisFr = {"JANVIER", "FÉVRIER", "MARS", "AVRIL",
                                                 "MAI", "JUIN", "JUILLET", "AOÛT",
                                                 "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"};
constexpr std::array<const char*, 12> kMoisEn = {"JANUARY", "FEBRUARY", "MARCH", "APRIL",
                                                 "MAY", "JUNE", "JULY", "AUGUST",
                                                 "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
}  // namespace

std::string DateDuJour(const Date& today, bool francais) {
    const std::string jj = Pad2(static_cast<unsigned>(today.day()));
    const std::string mm = Pad2(static_cast<unsigned>(today.month()));
    const std::string aaaa = Year4(static_cast<int>(today.year()));
    return francais ? jj + "/" + mm + "/" + aaaa : mm + "/" + jj + "/" + aaaa;
}

std::string DateLongue(const Date& today, bool francais) {
    const unsigned m = static_cast<unsigned>(today.month());
    const unsigned wd = std::chrono::weekday(std::chrono::sys_days(today)).c_encoding();
    const std::string jour = francais ? kJoursFr[wd % 7] : kJoursEn[wd % 7];
    const std::string mois = (m >= 1 && m <= 12) ? (francais ? kMoisFr[m - 1] : kMoisEn[m - 1]) : "";
    const std::string dd = Pad2(static_cast<unsigned>(today.day()));
    const std::string aaaa = Year4(static_cast<int>(today.year()));
    return francais ? jour + " " + dd + " " + mois + " " + aaaa
                    : mois + " " + dd + " " + jour + " " + aaaa;
}

std::string Annee(const Date& today) { return Year4(static_cast<int>(today.year())); }

// ---------------------------------------------------------------------------
// Windows-1252.

std::string Cp1252VersUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) AppendUtf8(out, kCp1252High[b - 0x80]);
        else AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8VersCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == kInvalid) { out += '?'; continue; }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
        char byte = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k)
            if (kCp1252High[k] == cp) { byte = static_cast<char>(0x80 + k); break; }
        out += byte;
    }
    return out;
}

bool TientEnCp1252(const std::string& text) { return Cp1252VersUtf8(Utf8VersCp1252(text)) == text; }

std::string Majuscules(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t debut = i;
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == kInvalid) { out += text[debut]; continue; }  // kept as it stands
        AppendUtf8(out, UpperCase(cp));
    }
    return out;
}

std::string_view SansBlancs(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

std::string Trim(const std::string& text) { return std::string(SansBlancs(text)); }

}  // namespace quenza
