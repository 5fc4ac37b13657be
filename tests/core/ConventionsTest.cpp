// Conversions between numbers and text, display patterns, dates,
// the language test, Windows-1252 and the upper case of the entry boxes.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "harness/OracleMontants.h"

using namespace quenza;
using namespace std::chrono;

namespace {

// Fixes the system's separator for one test and gives the locale's back.
struct SeparateurFixe {
    explicit SeparateurFixe(char c) { FixeSeparateurDecimal(c); }
    ~SeparateurFixe() { RetablitSeparateurDecimal(); }
    SeparateurFixe(const SeparateurFixe&) = delete;
    SeparateurFixe& operator=(const SeparateurFixe&) = delete;
};

// Replaces every "." of an expected text by the separator under test.
std::string Avec(std::string s, char sep) {
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

struct TexteVersNombre {
    std::string texte;
    double attendu;
};

}  // namespace

TEST(Conventions, ValeurTexte) {
    const std::vector<TexteVersNombre> cas = {
        {"12,5", 12},                 // a comma stops the reading
        {"1 000,5", 1000},            // blanks between groups, then a comma
        {"1 000", 1000},              // blanks skipped inside the number
        {"", 0},
        {"ABC", 0},                   // no digit
        {"-", 0},
        {".", 0},
        {" -12.5ABC", -12.5},         // a blank, -12.5 and letters
        {"\t\n 3", 3},                // tabs and line feeds skipped
        {"\r3", 0},                   // a carriage return is not skipped
        {"+7", 7},
        {"- 4", -4},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"1.2.3", 1.2},               // at most one point
        {"1 2 . 5", 12.5},
        {" 12 ", 12},                 // a hand-off number line
        {"-2 ", -2},
        {"1.5E3", 1500},
        {"1.5D3", 1500},
        {"1.5e3", 1500},
        {"2E-2", 0.02},
        {"2E +2", 200},
        {"12E", 12},                  // exponent letter without digits
        {"12E+", 12},
        {"12F", 12},
        {"0.1", 0.1},
        {"123456789012345", 123456789012345.0},
        {" 1E+16", 1e16},
        {"1E400", DBL_MAX},           // overflow saturates
        {"-1E400", -DBL_MAX},
        {"1E-400", 0},                // underflow gives 0
        {"0000.000E999999999999", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ValeurTexte(c.texte), c.attendu) << "\"" << c.texte << "\"";
    }
    EXPECT_FALSE(std::signbit(ValeurTexte("-0"))) << "no negative zero";
    EXPECT_FALSE(std::signbit(ValeurTexte("-0.000")));
}

TEST(Conventions, NombreVirgule) {
    const std::vector<TexteVersNombre> cas = {
        {"1 000,5", 1000.5},  // a French amount as typed
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"-0,25", -0.25},
        {" 0,5 ", 0.5},
        {"1,000,5", 1.0},     // the second separator stops the reading
        {"", 0},
        {"ABC", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NombreVirgule(c.texte), c.attendu) << "\"" << c.texte << "\"";
    }
}

TEST(Conventions, TexteNombre) {
    struct Cas {
        double valeur;
        std::string texte;
    };
    const std::vector<Cas> cas = {
        {0, " 0"},
        {-0.0, " 0"},
        {12, " 12"},
        {-3, "-3"},
        {100, " 100"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-0.25, "-.25"},
        {12.5, " 12.5"},
        {0.001, " .001"},
        {1234.56, " 1234.56"},
        {-1500000.75, "-1500000.75"},
        {0.1 + 0.2, " .3"},                          // 15 significant digits
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {123456789012345.0, " 123456789012345"},     // 15 digits: plain
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},                            // 16 digits: exponent
        {1234567890123456.0, " 1.23456789012346E+15"},
        {1e16, " 1E+16"},
        {-1e16, "-1E+16"},
        {1e100, " 1E+100"},
        {1.5e300, " 1.5E+300"},
        {1e-15, " .000000000000001"},                // 15 digit positions: plain
        {1e-16, " 1E-16"},
        {1.5e-15, " 1.5E-15"},
        {1.0 / 30, " 3.33333333333333E-02"},         // as the classic Str$
        {2.675, " 2.675"},                           // just below the half in binary
        {123456789012344.5, " 123456789012344"},     // a half at the 16th digit: to the even digit
        {123456789012345.5, " 123456789012346"},
        {999999999999999.625, " 1E+15"},             // rounded up to a 16th digit
        {0.00001, " .00001"},
        {9.99999999999999e-6, " 9.99999999999999E-06"},
        {std::nan(""), " 0"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteNombre(c.valeur), c.texte) << c.valeur;
    }
}

TEST(Conventions, TexteNombreTrimEtRetour) {
    EXPECT_EQ(TexteNombreTrim(12.5), "12.5");
    EXPECT_EQ(TexteNombreTrim(-3), "-3");
    EXPECT_EQ(TexteNombreTrim(0.5), ".5");
    EXPECT_EQ(TexteNombreTrim(100), "100");
    EXPECT_EQ(TexteNombreTrim(0), "0");
    // What is written is read back: no locale, no loss for 15 digits or fewer.
    SeparateurFixe virgule(',');
    for (double v : {0.1, 1234.56, -0.25, 1e-16, 1e16, 3.14159265358979, -98765.4321, 0.0}) {
        EXPECT_EQ(ValeurTexte(TexteNombre(v)), v) << v;
        EXPECT_EQ(NombreVirgule(TexteNombreTrim(v)), v) << v;
    }
}

TEST(Conventions, TexteNombreLocal) {
    struct Cas {
        double valeur;
        std::string texte;  // with "." standing for the separator
    };
    const std::vector<Cas> cas = {
        {12.5, "12.5"}, {0.5, "0.5"}, {-0.25, "-0.25"}, {12, "12"},
        {0, "0"},       {-3, "-3"},   {1e16, "1E+16"},  {1.5e20, "1.5E+20"},
    };
    for (char sep : {',', '.'}) {
        SeparateurFixe fixe(sep);
        for (const auto& c : cas) {
            EXPECT_EQ(TexteNombreLocal(c.valeur), Avec(c.texte, sep)) << c.valeur << " sep " << sep;
        }
    }
    SeparateurFixe virgule(',');
    EXPECT_EQ(NombreVirgule(TexteNombreLocal(1234.75)), 1234.75);
}

TEST(Conventions, FormatPattern) {
    struct Cas {
        double valeur;
        std::string pattern;
        std::string texte;  // with "." standing for the separator
    };
    const std::string P = "### ### ### ##0.00";
    const std::vector<Cas> cas = {
        // Amounts as the screens show them: blanks between groups of three.
        {1500000, P + " €", " 1 500 000.00 €"},
        {0, P + " €", "   0.00 €"},
        {5, "### ### ### ##00.00  €", "   05.00  €"},
        {1000, P, "  1 000.00"},
        // Rounding halves away from zero, on the decimal form of the value.
        {1234.567, P, "  1 234.57"},
        {0.125, P, "   0.13"},
        {2.675, P, "   2.68"},
        {1.005, P, "   1.01"},
        {-0.125, P, "-   0.13"},
        {999.995, P, "  1 000.00"},
        {0.004, P, "   0.00"},
        // The sign before the whole text; no "-" when the rounding gives zero.
        {-1234.5, P, "-  1 234.50"},
        {-0.004, P, "   0.00"},
        {-0.005, P, "-   0.01"},
        // All places used; digits left over before the leftmost place.
        {123456789012.34, P, "123 456 789 012.34"},
        {1234567890123.5, P, "1234 567 890 123.50"},
        {1e20, "##0.00", "100000000000000000000.00"},
        {1e-20, P, "   0.00"},
        // The other patterns the screens use.
        {12, P + " ", "   12.00 "},
        {12, P + " £", "   12.00 £"},
        {-7.5, P + "  €", "-   7.50  €"},
        {1234567.891, "### ### ##0.00", "1 234 567.89"},
        {42, "### ### ### ##00.00  €", "   42.00  €"},
        // Patterns without a point, and "#" places after it.
        {1234.5, "##0 €", "1235 €"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {7, "TOTAL ##0", "TOTAL 7"},
        {12345, "TOTAL ##0", "TOTAL 12345"},
    };
    for (char sep : {',', '.'}) {
        SeparateurFixe fixe(sep);
        for (const auto& c : cas) {
            // Only the decimal point becomes the separator: the expected texts
            // above hold no other ".".
            EXPECT_EQ(FormatPattern(c.valeur, c.pattern), Avec(c.texte, sep))
                << c.valeur << " with \"" << c.pattern << "\" sep " << sep;
        }
    }
}

// The screens' amount pattern, "### ### ### ##0.00" and a suffix.
TEST(Conventions, TheAmountPattern) {
    SeparateurFixe virgule(',');
    EXPECT_EQ(FormatPattern(1500000, "### ### ### ##0.00 €"), " 1 500 000,00 €");
    EXPECT_EQ(FormatPattern(0, "### ### ### ##0.00 €"), "   0,00 €");
    EXPECT_EQ(FormatPattern(12.5, "### ### ### ##0.00 £"), "   12,50 £");
    EXPECT_EQ(FormatPattern(3, "### ### ### ##0.00"), "   3,00");
    EXPECT_EQ(FormatPattern(-3, "### ### ### ##0.00"), "-   3,00");
}

// The amount pattern is laid out without the pattern interpreter, yet as the
// interpreter lays it out, rounding, sign and the digits past the last group
// included. One "#" more on the left changes nothing the interpreter writes,
// and takes the pattern to the interpreter.
TEST(Conventions, TheAmountPatternAsTheInterpreterLaysItOut) {
    SeparateurFixe point('.');
    for (const std::string suffixe : {"", " €", " £", " € ", "  Fr."}) {
        for (const double v : {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.0049999999, 0.995, 2.675, 1.005, -999.995,
                               123456.78, 999999999999.995, 1234567890123.45, -98765432109876.5, 1e15, 1.5e15, 1e17,
                               -1e300, 5e-324}) {
            SCOPED_TRACE(std::to_string(v) + " \"" + suffixe + "\"");
            EXPECT_EQ(FormatPattern(v, "### ### ### ##0.00" + suffixe), FormatPattern(v, "#### ### ### ##0.00" + suffixe));
        }
    }
    EXPECT_EQ(FormatPattern(2.675, "### ### ### ##0.00"), "   2.68");
    EXPECT_EQ(FormatPattern(-0.004, "### ### ### ##0.00"), "   0.00");
    EXPECT_EQ(FormatPattern(1234567890123.45, "### ### ### ##0.00"), "1234 567 890 123.45");
    EXPECT_EQ(FormatPattern(1234567890123.45, "#### ### ### ##0.00"), "1234 567 890 123.45");
    // A suffix holding a digit place is no suffix: the whole pattern is interpreted.
    EXPECT_EQ(FormatPattern(12.345, "### ### ### ##0.00 0"), "   12.34 5");
    EXPECT_EQ(FormatPattern(12.345, "### ### ### ##0.000"), "   12.345");
    EXPECT_EQ(FormatPattern(12.345, "### ### ### ##0.00#"), "   12.345");
}

TEST(Conventions, SeparateurDecimal) {
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    EXPECT_EQ(SeparateurDecimal(), '.');
    {
        SeparateurFixe virgule(',');
        EXPECT_EQ(SeparateurDecimal(), ',');
    }
    EXPECT_EQ(SeparateurDecimal(), '.');
    // With a French locale, when the machine has one, the separator follows it
    // and the locale-free conversions do not.
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr ||
        std::setlocale(LC_NUMERIC, "fr_FR.utf8") != nullptr) {
        EXPECT_EQ(SeparateurDecimal(), ',');
        EXPECT_EQ(TexteNombreLocal(12.5), "12,5");
        EXPECT_EQ(TexteNombre(12.5), " 12.5");
        EXPECT_EQ(ValeurTexte("12.5"), 12.5);
    }
    std::setlocale(LC_NUMERIC, avant.c_str());
}

TEST(Conventions, EstFrancais) {
    EXPECT_TRUE(EstFrancais("Français"));
    for (const char* autre : {"francais", "Francais", "FRANÇAIS", "français", " Français",
                              "Français ", "English", ""}) {
        EXPECT_FALSE(EstFrancais(autre)) << autre;
    }
}

TEST(Conventions, Dates) {
    struct Cas {
        Date date;
        std::string jourFr, jourEn, longueFr, longueEn;
    };
    const std::vector<Cas> cas = {
        {2026y / December / 14, "14/12/2026", "12/14/2026", "LUNDI 14 DÉCEMBRE 2026",
         "DECEMBER 14 MONDAY 2026"},
        {2026y / February / 3, "03/02/2026", "02/03/2026", "MARDI 03 FÉVRIER 2026",
         "FEBRUARY 03 TUESDAY 2026"},
        {2026y / August / 1, "01/08/2026", "08/01/2026", "SAMEDI 01 AOÛT 2026",
         "AUGUST 01 SATURDAY 2026"},
        {2024y / February / 29, "29/02/2024", "02/29/2024", "JEUDI 29 FÉVRIER 2024",
         "FEBRUARY 29 THURSDAY 2024"},
        {2027y / March / 7, "07/03/2027", "03/07/2027", "DIMANCHE 07 MARS 2027",
         "MARCH 07 SUNDAY 2027"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DateDuJour(c.date, true), c.jourFr);
        EXPECT_EQ(DateDuJour(c.date, false), c.jourEn);
        EXPECT_EQ(DateLongue(c.date, true), c.longueFr);
        EXPECT_EQ(DateLongue(c.date, false), c.longueEn);
    }
    EXPECT_EQ(Annee(2026y / December / 14), "2026");
    EXPECT_EQ(Annee(year(987) / January / 1), "0987");
    // Every French month name is its own upper case and fits Windows-1252.
    for (unsigned m = 1; m <= 12; ++m) {
        const std::string l = DateLongue(2026y / month(m) / 1, true);
        EXPECT_EQ(Majuscules(l), l);
        EXPECT_EQ(Cp1252VersUtf8(Utf8VersCp1252(l)), l);
    }
}

TEST(Conventions, Cp1252) {
    struct Cas {
        std::string octets;  // Windows-1252
        std::string utf8;
    };
    const std::vector<Cas> cas = {
        {"Fran\xE7" "ais", "Français"},
        {"\x80", "€"},
        {"\x9C" "uvre", "œuvre"},
        {"\x8C\x8A\x8E\x9F", "ŒŠŽŸ"},
        {"\x92\x93\x94\x85\x96\x97\x99", "’“”…–—™"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // undefined bytes
        {"\xA0\xA3\xE9\xFF", "\u00A0£éÿ"},
        {"A,\"B\" ", "A,\"B\" "},
        {"", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Cp1252VersUtf8(c.octets), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.octets) << c.utf8;
    }
    // Every byte survives the round trip.
    std::string tous;
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
    // What the code page cannot hold, and each byte of broken UTF-8, become "?".
    const std::vector<Cas> perdus = {
        {"??", "日本"},
        {"?", "\u0080"},          // a C1 control that the code page uses for €
        {"?", "\u0100"},
        {"a?", "a\xC3"},          // cut sequence
        {"??", "\xC0\xAF"},       // overlong form
        {"??b", "\xE2\x82" "b"},
        {"???", "\xED\xA0\x80"},  // surrogate
    };
    for (const auto& c : perdus) {
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.octets) << c.octets;
    }
}

TEST(Conventions, WhatTheHandOffFilesCanHold) {
    const std::vector<std::pair<std::string, bool>> cas = {
        {"", true},
        {"LOYER 12,50 €", true},
        {"ŒUVRE “À” Ÿ £ ß ÿ ?", true},
        {"ŁÓDŹ", false},   // Ó is held, Ł and Ź are not
        {"A\u0100", false},
        {"日本", false},
        {"\u0080", false},  // the code page gives its byte to €
        {"a\xC3", false},   // broken UTF-8
    };
    for (const auto& [texte, tenu] : cas) {
        EXPECT_EQ(TientEnCp1252(texte), tenu) << texte;
    }
}

TEST(Conventions, MajusculesEtTrim) {
    const std::vector<std::pair<std::string, std::string>> maj = {
        {"abc xyz", "ABC XYZ"},
        {"déjà vu", "DÉJÀ VU"},
        {"éçàùâêîôûëïüñõåæøþ", "ÉÇÀÙÂÊÎÔÛËÏÜÑÕÅÆØÞ"},
        {"œuvre", "ŒUVRE"},
        {"ÿšž", "ŸŠŽ"},
        {"ß÷µ", "ß÷µ"},          // no capital in the code page
        {"1 000,50 €", "1 000,50 €"},
        {"ÉTÉ", "ÉTÉ"},
        {"\xFF" "a", "\xFF" "A"},  // a broken byte is kept as it stands
        {"", ""},
    };
    for (const auto& [entree, sortie] : maj) {
        EXPECT_EQ(Majuscules(entree), sortie) << entree;
    }
    const std::vector<std::pair<std::string, std::string>> trim = {
        {"  a b  ", "a b"}, {"\ta ", "\ta"}, {"", ""}, {"   ", ""}, {"x", "x"},
    };
    for (const auto& [entree, sortie] : trim) {
        EXPECT_EQ(Trim(entree), sortie) << "\"" << entree << "\"";
    }
}

// The oracle's limit of a typed amount (the one Montant's range is pinned
// against): rounded to cents, finite, and its plain form with two decimals (a
// "-" before a negative amount) in 15 characters.
TEST(Conventions, MontantDansLimite) {
    using harness::oracle::MontantDansLimite;
    struct Cas {
        double montant;
        bool admis;
    };
    const double infini = std::numeric_limits<double>::infinity();
    const std::vector<Cas> cas = {
        {0, true},
        {12.5, true},
        {0.004, true},                // rounds to 0.00
        {999999999999.99, true},      // "999999999999.99": 15 characters
        {999999999999.994, true},     // rounds down to the largest
        {999999999999.995, false},    // rounds up to 1000000000000.00
        {1000000000000, false},
        {12345678901234, false},      // "12345678901234.00": 17 characters
        {1e15, false},                // never stored as "1E+15"
        {-99999999999.99, true},      // "-99999999999.99": 15 characters
        {-999999999999.99, false},
        {DBL_MAX, false},             // what "1e999" reads as
        {infini, false},
        {-infini, false},
        {std::nan(""), false},
    };
    for (char sep : {',', '.'}) {
        SeparateurFixe fixe(sep);
        for (const auto& c : cas) EXPECT_EQ(MontantDansLimite(c.montant), c.admis) << c.montant << " sep " << sep;
    }
}

// One rule on every amount text: the reading, the not-finite rule, the
// oracle's reading of a view and its typed-amount limit agree. Only a leading
// number beyond the range of a double is not finite; a word reads as 0 and
// counts as 0 everywhere.
TEST(Conventions, MontantNonFini) {
    namespace oracle = harness::oracle;
    struct Cas {
        std::string texte;
        double montant;  // LitMontant of the text
        bool nonFini;
        bool dansLimite;  // MontantDansLimite of LitMontant
    };
    const std::vector<Cas> cas = {
        {"INFINI", 0, false, true},
        {"NANTES", 0, false, true},
        {"inf", 0, false, true},
        {"-Inf", 0, false, true},
        {" INFINITY", 0, false, true},
        {"Infinity", 0, false, true},
        {"nan", 0, false, true},
        {"+NaN", 0, false, true},
        {"ABC", 0, false, true},
        {"", 0, false, true},
        {"in", 0, false, true},
        {"0x10", 0, false, true},  // the reading stops at the "x"
        {"12 inf", 12, false, true},
        {" 12 ", 12, false, true},
        {"12,50", 12.5, false, true},
        {"12.5", 12.5, false, true},
        {"-3", -3, false, true},
        {"1e999", DBL_MAX, true, false},
        {"-1e999", -DBL_MAX, true, false},
        {"-1E999", -DBL_MAX, true, false},
        {" 1D400", DBL_MAX, true, false},
        {"1,8e308", DBL_MAX, true, false},
        {"1e308", 1e308, false, false},     // finite, yet past the limit
        {"1e300", 1e300, false, false},
        {"1.7976931348623157e308", DBL_MAX, false, false},  // the largest double itself
        {" 1E+15", 1e15, false, false},
        {"1e-999", 0, false, true},         // below the range: 0
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("\"" + c.texte + "\"");
        const LectureNombre lu = LitNombre(PointDecimal(c.texte));
        EXPECT_EQ(lu.valeur, c.montant);
        EXPECT_EQ(NombreVirgule(c.texte), c.montant);
        EXPECT_EQ(lu.deborde, c.nonFini);
        EXPECT_EQ(MontantNonFini(c.texte), c.nonFini);
        const oracle::LectureMontant ancien = oracle::LitMontantFini(c.texte);
        EXPECT_EQ(ancien.montant, c.montant);
        EXPECT_EQ(ancien.fini, !c.nonFini);
        EXPECT_EQ(oracle::MontantDansLimite(oracle::LitMontant(c.texte)), c.dansLimite);
        if (c.nonFini) EXPECT_TRUE(std::isnan(oracle::LitMontantVue(c.texte)));
        else EXPECT_EQ(oracle::LitMontantVue(c.texte), c.montant);
        // No reading of an amount gives one for a text that is no finite number.
        if (c.nonFini) {
            EXPECT_FALSE(LitMontantVirgule(c.texte));
        }
    }
    // A view shows no figure for such an amount, nor for a total it enters.
    SeparateurFixe virgule(',');
    EXPECT_EQ(FormatMontant(MontantVue("1e999")), "");
    EXPECT_EQ(FormatMontant(Plus(Montant::DeCentimes(12'00), MontantVue("-1E400"))), "");
    EXPECT_EQ(FormatPattern(12 + oracle::LitMontantVue("-1E400"), "### ### ### ##0.00 €"), "");
    EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), "### ### ### ##0.00"), "");
}
