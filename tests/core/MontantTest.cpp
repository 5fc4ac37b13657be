// Money in exact cents: the range and its checked arithmetic, the readers, the
// typed amount, and every stored form written exactly as the number functions
// of the program write the same amount. The former reading and rounding of
// amounts through a double is the oracle (harness/OracleMontants.h).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/TableMois.h"
#include "harness/OracleMontants.h"

using namespace quenza;
namespace oracle = harness::oracle;

namespace {

// Fixes the decimal separator for as long as the object lives, and the destructor restores it, so
// each check can run under ',' and then '.' without leaking its setting into the next test.
// Copying is deleted so that a restore happens only once per fix.
struct SeparateurFixe {
    explicit SeparateurFixe(char c) { FixeSeparateurDecimal(c); }
    ~SeparateurFixe() { RetablitSeparateurDecimal(); }
    SeparateurFixe(const SeparateurFixe&) = delete;
    SeparateurFixe& operator=(const SeparateurFixe&) = delete;
};

// Unwraps Montant::DeCentimes directly, so callers must pass only cent counts within
// kCentimesMin..kCentimesMax.
Montant C(std::int64_t centimes) { return *Montant::DeCentimes(centimes); }

// Amounts across the whole range, the small ones more often (the usual
// amounts), and the ends of the range.
std::vector<std::int64_t> CentimesAuHasard(std::size_t n) {
    // A fixed seed gives the same list on every run, so a failing amount can be replayed.
    std::mt19937_64 gen(20261215);
    // Hand-picked values come first: zero, a few small amounts of either sign, both ends of the
    // range, and one cent inside each end.
    std::vector<std::int64_t> v = {0,      1,     -1,    5,     -5,    10,    -10,   50,   99,
                                   100,    -100,  101,   250,   -250,  12345, -12345,
                                   Montant::kCentimesMax, Montant::kCentimesMin,
                                   Montant::kCentimesMax - 1, Montant::kCentimesMin + 1};
    // tout draws over the whole range, and chiffres picks how many digits a small draw may have,
    // from 1 to 14.
    std::uniform_int_distribution<std::int64_t> tout(Montant::kCentimesMin, Montant::kCentimesMax);
    std::uniform_int_distribution<int> chiffres(1, 14);
    // When the current size is a multiple of four, the next slot comes from the whole range;
    // otherwise it comes from petit. For example, k = 3 gives borne = 1000, so petit draws from
    // -999 to 999 cents, that is up to ±9.99.
    while (v.size() < n) {
        const int k = chiffres(gen);
        std::int64_t borne = 1;
        for (int i = 0; i < k; ++i) borne *= 10;
        std::uniform_int_distribution<std::int64_t> petit(-borne + 1, borne - 1);
        const std::int64_t c = v.size() % 4 == 0 ? tout(gen) : petit(gen);
        // With k = 14, petit reaches ±(10^14 - 1) cents, which is past kCentimesMin. Such draws
        // are dropped here, and the loop draws again until n values are kept.
        if (c >= Montant::kCentimesMin && c <= Montant::kCentimesMax) v.push_back(c);
    }
    return v;
}

}  // namespace

// "999999999999.99" and "-99999999999.99" are both 15 characters long. The minimum has one whole
// digit fewer because its sign takes one place.
TEST(Montant, RangeIsTheWidthOfAHalfOfAPair) {
    // Both ends have a plain form of exactly 15 characters; one cent past
    // either end is no amount.
    EXPECT_EQ(FormatPattern(C(Montant::kCentimesMax).EnDouble(), "0.00"), "999999999999.99");
    EXPECT_EQ(FormatPattern(C(Montant::kCentimesMin).EnDouble(), "0.00"), "-99999999999.99");
    EXPECT_FALSE(Montant::DeCentimes(Montant::kCentimesMax + 1));
    EXPECT_FALSE(Montant::DeCentimes(Montant::kCentimesMin - 1));
    // The same limit as the typed amounts have.
    EXPECT_TRUE(oracle::MontantDansLimite(999999999999.99));
    EXPECT_FALSE(oracle::MontantDansLimite(1000000000000.00));
    EXPECT_TRUE(oracle::MontantDansLimite(-99999999999.99));
    EXPECT_FALSE(oracle::MontantDansLimite(-100000000000.00));
}

TEST(Montant, ArithmeticReportsAResultOutOfRange) {
    const Montant max = C(Montant::kCentimesMax), min = C(Montant::kCentimesMin);
    EXPECT_EQ(C(100003).Moins(C(100002)), C(1));  // 1000.03 - 1000.02: one cent, exactly
    EXPECT_FALSE(max.Plus(C(1)));
    EXPECT_FALSE(min.Moins(C(1)));
    // The opposite of kCentimesMax falls below kCentimesMin, so it is refused. The opposite of
    // kCentimesMin lies inside the range and is accepted.
    EXPECT_FALSE(max.Oppose());  // the range is not symmetric
    EXPECT_EQ(min.Oppose(), C(-Montant::kCentimesMin));
    EXPECT_EQ(max.Plus(C(-1)), C(Montant::kCentimesMax - 1));
    EXPECT_FALSE(Plus(std::nullopt, C(1)));
    EXPECT_FALSE(Moins(C(1), std::nullopt));

    // Total carries its running sum: 150 - 25 gives 125 cents. Once an absent amount is added,
    // Valeur stays empty even after later additions.
    Total t;
    t.Ajoute(C(150));
    t.Ajoute(C(-25));
    EXPECT_EQ(t.Valeur(), C(125));
    t.Ajoute(std::nullopt);  // a row of no figure
    t.Ajoute(C(1));
    EXPECT_FALSE(t.Valeur());
    // kCentimesMax + 1 leaves the range, and Retire(1) does not bring the total back; Valeur stays
    // empty.
    Total grand;
    grand.Ajoute(max);
    grand.Ajoute(C(1));
    grand.Retire(C(1));
    EXPECT_FALSE(grand.Valeur()) << "a total that left the range does not come back";
}

// Each case pairs a double with the cents expected after rounding half away from zero, or with no
// amount. 999999999999.994 rounds to kCentimesMax, while 999999999999.995 rounds up to 1e12 and
// leaves the range.
TEST(Montant, RoundingHalvesAwayFromZeroOnFifteenDigits) {
    struct Cas {
        double valeur;
        std::optional<std::int64_t> centimes;
    } cas[] = {
        {2.675, 268},   {-1.005, -101}, {1.005, 101},    {-0.004, 0},   {0.005, 1},
        {-0.005, -1},   {477.559999999999, 47756},       {1000.03 - 1000.02, 1},
        {999999999999.994, Montant::kCentimesMax},       {999999999999.995, std::nullopt},
        {-99999999999.995, std::nullopt},                {DBL_MAX, std::nullopt},
        {std::nan(""), std::nullopt},                    {INFINITY, std::nullopt},
        {1e15, std::nullopt},
    };
    for (const auto& c : cas) {
        const auto m = Montant::Arrondi(c.valeur);
        if (c.centimes) {
            ASSERT_TRUE(m) << c.valeur;
            EXPECT_EQ(m->Centimes(), *c.centimes) << c.valeur;
        } else {
            EXPECT_FALSE(m) << c.valeur;
        }
    }
    // The same rounding as the program's rounding of a number, whatever the separator.
    for (char sep : {'.', ','}) {
        SeparateurFixe fixe(sep);
        std::mt19937_64 gen(7);
        std::uniform_real_distribution<double> d(-1e6, 1e6);
        for (int i = 0; i < 20000; ++i) {
            const double v = d(gen) / (i % 3 == 0 ? 1000 : 1);
            const auto m = Montant::Arrondi(v);
            ASSERT_TRUE(m);
            ASSERT_EQ(m->EnDouble(), oracle::ArrondiCentimes(v)) << v;
        }
    }
}

// For every generated amount under both separators, each writer taking a Montant must match, byte
// for byte, the writer taking the equal double. MoitieMontant must also fit in kLargeurMoitie.
TEST(Montant, EveryStoredFormIsWrittenAsTheNumberFunctionsWriteIt) {
    for (char sep : {'.', ','}) {
        SeparateurFixe fixe(sep);
        for (const std::int64_t c : CentimesAuHasard(30000)) {
            const Montant m = C(c);
            const double d = m.EnDouble();
            ASSERT_EQ(TexteNombre(m), TexteNombre(d)) << c;
            ASSERT_EQ(EcritMontant(m), TexteNombre(d)) << c;
            ASSERT_EQ(TexteNombreTrim(m), TexteNombreTrim(d)) << c;
            ASSERT_EQ(TexteNombreLocal(m), TexteNombreLocal(d)) << c;
            ASSERT_EQ(MoitieMontant(m), oracle::MoitieMontant(d)) << c;
            ASSERT_LE(MoitieMontant(m).size(), kLargeurMoitie) << c;
            ASSERT_EQ(TexteDeuxDecimales(m), FormatPattern(d, "0.00")) << c;
            ASSERT_EQ(TexteDeuxDecimalesPoint(m), PointDecimal(FormatPattern(d, "########.00"))) << c;
            ASSERT_EQ(FormatMontant(m), oracle::FormatMontant(d)) << c;
            ASSERT_EQ(FormatPattern(m, "### ### ### ##0.00 €"), FormatPattern(d, "#### ### ### ##0.00 €")) << c;
            // And every form reads back as the same amount.
            for (const std::string& t : {TexteNombre(m), TexteNombreLocal(m), MoitieMontant(m),
                                         TexteDeuxDecimales(m), TexteDeuxDecimalesPoint(m)})
                ASSERT_EQ(LitMontantVirgule(t), m) << t;
        }
    }
}

// A pattern read once writes every amount as the pattern's interpreter writes
// its double, in the screens' patterns and in odd ones: groups, "0" and "#"
// places, rounding to fewer decimals, digits beyond the places, no place at all.
TEST(Montant, APatternReadOnceWritesAsThePatternWrites) {
    // The list covers the screens' patterns and odd ones: literal text before and after the
    // digits, a separator placed between literals, no decimal place at all, and the empty pattern.
    const std::vector<std::string> motifs = {
        "### ### ### ##0.00", "### ### ### ##0.00 €", "### ### ### ##0.00  €", "### ### ### ##00.00  €",
        "### ### ##0.00  €",  "### ### ##0.00",       "0.00",                  "########.00",
        "##0.00",             "####0",                "##0 €",                 "0",
        "#",                  "#.##",                 "0.0#",                  "0.#",
        "#.#",                "0.000#",               ".00",                   "TOTAL ##0",
        "€ 0.0 . 0 fin",      "",
    };
    // Each MotifMontant is built once and reused for 4000 amounts. Both its Texte and the
    // FormatPattern overload taking a Montant must equal FormatPattern applied to the double.
    for (char sep : {',', '.'}) {
        SeparateurFixe fixe(sep);
        for (const std::string& p : motifs) {
            const MotifMontant motif(p);
            for (const std::int64_t c : CentimesAuHasard(4000)) {
                const Montant m = C(c);
                const std::string attendu = FormatPattern(m.EnDouble(), p);
                ASSERT_EQ(motif.Texte(m), attendu) << c << " \"" << p << "\" " << sep;
                ASSERT_EQ(FormatPattern(m, p), attendu) << c << " \"" << p << "\" " << sep;
            }
        }
        // FormatMontant is also checked with three suffixes (with a blank, empty, and with a
        // trailing blank) against the oracle.
        for (const std::int64_t c : CentimesAuHasard(20000))
            for (const char* suffixe : {" €", "", " € "})
                ASSERT_EQ(FormatMontant(C(c), suffixe), oracle::FormatMontant(C(c).EnDouble(), suffixe)) << c;
    }
    // Appended to what the text already holds.
    SeparateurFixe virgule(',');
    // Ecrit appends rather than replacing: -123456 cents is -1234.56, which under ',' gives "-1
    // 234,56 €" after "Total".
    std::string texte = "Total";
    MotifMontant("### ##0.00 €").Ecrit(C(-123456), texte);
    EXPECT_EQ(texte, "Total-1 234,56 €");
    EXPECT_EQ(MotifMontant("0.00").Texte(std::nullopt), "");
}

// A pattern given its decimal separator writes as it does under a locale of
// that separator, whatever the locale's.
TEST(Montant, APatternGivenItsSeparatorWritesAsUnderThatLocale) {
    const std::vector<std::string> motifs = {"### ### ### ##0.00 €", "0.0#", "#.##", "####0", "TOTAL ##0", ""};
    // Each pair gives the separator passed to Ecrit and the opposite one fixed as the locale's, so
    // the passed separator must override the locale.
    for (const auto& [donne, locale] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
        for (const std::string& p : motifs) {
            const MotifMontant motif(p);
            for (const std::int64_t c : CentimesAuHasard(500)) {
                std::string attendu = "<";
                {
                    SeparateurFixe fixe(donne);
                    motif.Ecrit(C(c), attendu);
                }
                SeparateurFixe fixe(locale);
                // Both texts start with "<", so a writer that cleared the text instead of
                // appending to it would fail the comparison.
                std::string texte = "<";
                motif.Ecrit(C(c), texte, donne);
                ASSERT_EQ(texte, attendu) << c << " \"" << p << "\" " << donne;
            }
        }
    }
}

// The screens' amount written straight from its cents is, byte for byte, the
// text its pattern writes: each count of whole digits from none to twelve
// (where the groups' blanks move from left of the digits to between them),
// its largest and smallest amounts either side of zero, and the ends of the
// range, with either separator.
TEST(Montant, TheScreensAmountWrittenStraightIsThePatternsText) {
    // The list starts with small amounts and both ends of the range.
    std::vector<std::int64_t> centimes = {0, 1, 9, 10, 99, Montant::kCentimesMax, Montant::kCentimesMin};
    // Each power of ten from 1.00 upward is added with its neighbours and a value midway into the
    // next decade. For example, 1000 cents gives 1000, 999, 1001 and 1507. The loop stops at
    // 10^13, since 10^14 exceeds kCentimesMax.
    for (std::int64_t puissance = 100; puissance <= Montant::kCentimesMax; puissance *= 10)
        for (const std::int64_t c : {puissance, puissance - 1, puissance + 1, puissance + puissance / 2 + 7})
            if (c <= Montant::kCentimesMax) centimes.push_back(c);
    // n is fixed before the loop, so the negatives pushed here are not mirrored again. A negation
    // below kCentimesMin is left out.
    for (std::size_t i = 0, n = centimes.size(); i < n; ++i)
        if (-centimes[i] >= Montant::kCentimesMin) centimes.push_back(-centimes[i]);
    for (const std::int64_t c : CentimesAuHasard(2000)) centimes.push_back(c);
    const MotifMontant motif("### ### ### ##0.00 €");
    for (const char separateur : {',', '.'}) {
        for (const std::int64_t c : centimes) {
            std::string attendu;
            motif.Ecrit(C(c), attendu, separateur);
            // EcritMontantEcrans writes backwards so that its text ends at fin, and it returns
            // where the text starts. The suffix is copied after fin without a terminator. strlen
            // counts the suffix's bytes, and the buffer leaves 8 spare.
            char texte[kLongueurMontantEcrans + 8];
            char* const fin = texte + kLongueurMontantEcrans;
            std::memcpy(fin, " €", std::strlen(" €"));
            const char* debut = EcritMontantEcrans(C(c), fin, separateur);
            // The start must not run before the buffer, which shows that every amount fits in
            // kLongueurMontantEcrans characters.
            ASSERT_GE(debut, texte) << c;
            const std::string_view ecrit(debut, static_cast<std::size_t>(fin - debut) + std::strlen(" €"));
            ASSERT_EQ(ecrit, attendu) << c << " " << separateur;
        }
    }
}

// Expected forms under ',': TexteNombre uses a point, puts a blank before a positive amount and
// drops a leading zero (" .5"). TexteNombreLocal uses the comma and keeps the zero.
// TexteDeuxDecimalesPoint always uses a point, whatever the separator.
TEST(Montant, WrittenFormsOfTheUsualAmounts) {
    SeparateurFixe fixe(',');
    struct Cas {
        std::int64_t centimes;
        const char *nombre, *local, *moitie, *deux, *deuxPoint;
    } cas[] = {
        {1250, " 12.5", "12,5", " 12.5", "12,50", "12.50"},
        {50, " .5", "0,5", " .5", "0,50", ".50"},
        {-300, "-3", "-3", "-3", "-3,00", "-3.00"},
        {-25, "-.25", "-0,25", "-.25", "-0,25", "-.25"},
        {0, " 0", "0", " 0", "0,00", ".00"},
        {Montant::kCentimesMax, " 999999999999.99", "999999999999,99", "999999999999.99", "999999999999,99",
         "999999999999.99"},
    };
    for (const auto& c : cas) {
        const Montant m = C(c.centimes);
        EXPECT_EQ(TexteNombre(m), c.nombre);
        EXPECT_EQ(TexteNombreLocal(m), c.local);
        EXPECT_EQ(MoitieMontant(m), c.moitie);
        EXPECT_EQ(TexteDeuxDecimales(m), c.deux);
        EXPECT_EQ(TexteDeuxDecimalesPoint(m), c.deuxPoint);
    }
    EXPECT_EQ(FormatMontant(std::nullopt), "");
    EXPECT_EQ(FormatPattern(std::optional<Montant>(), "0.00"), "");
}

TEST(Montant, ReadersGiveTheRoundedReadingOfTheNumberFunctions) {
    // The texts the account files hold, and odd ones: each reader gives the
    // reading of the number functions rounded to cents, or nothing where that
    // reading is not a finite amount within the range.
    std::vector<std::string> textes = {
        "12.5",  " 12.5", " .5",   "-3",     "-.25",          "0",        "",        "ABC",       "INFINI",
        "nan",   "inf",   "12,5",  "1 000,5", "12,50",        "0,50",     "-3,00",   "45.00",     ".50",
        "1e999", "-1E400", "1.79769313486232E+308",          "9.99999999999091E-03", " 3.33333333333333E-02",
        "1E+16", "999999999999.99", "999999999999.995", "-99999999999.99", "-99999999999.999", "2.675",
        "-1.005", "12ABC", "1,234.56", "1.234,56", "12.5.3", "  12  .  5 ", "\t7\n", "+4", "1D2", "1e-3",
        "477.559999999999", "0.005", "-0.005", "12.5                 7.25", "  .5               -.25",
        "9999999999999.99", "1000000000000", "-0", "5.", ",5", "  -12,05  ", "+.5", "-", "."};
    std::mt19937_64 gen(3);
    // Each generated amount adds three texts. The third has a digit past the cent to test
    // rounding: under ',', 1250 cents gives "12,509", which rounds to 12,51.
    for (const std::int64_t c : CentimesAuHasard(3000)) {
        const Montant m = C(c);
        textes.push_back(TexteNombre(m));
        textes.push_back(TexteNombreLocal(m));
        textes.push_back(TexteDeuxDecimales(m) + "9");  // a third decimal
    }
    // attenduAvec is the oracle's reading with the comma step, kept only when it is finite and
    // within range. attenduSans is ValeurTexte's reading, kept when it is within range. Each is
    // then rounded to the cent.
    for (const std::string& t : textes) {
        const double avec = oracle::LitMontant(t), sans = ValeurTexte(t);
        const auto attenduAvec = oracle::LitMontantFini(t).fini && oracle::MontantDansLimite(avec)
                                     ? Montant::Arrondi(avec) : std::nullopt;
        const auto attenduSans = oracle::MontantDansLimite(sans) ? Montant::Arrondi(sans) : std::nullopt;
        EXPECT_EQ(LitMontantVirgule(t), attenduAvec) << t;
        EXPECT_EQ(MontantVue(t), attenduAvec) << t;
        EXPECT_EQ(LitMontantPoint(t), attenduSans) << t;
        if (attenduAvec) {
            EXPECT_EQ(attenduAvec->EnDouble(), oracle::ArrondiCentimes(avec)) << t;
        }
        // The pair readers must give exactly what the plain readers give on each extracted half,
        // in both readings. MontantPremierDeuxLectures returns both readings at once.
        EXPECT_EQ(MontantPremier(t), LitMontantVirgule(PremierDePaire(t))) << t;
        EXPECT_EQ(MontantSecond(t), LitMontantVirgule(SecondDePaire(t))) << t;
        EXPECT_EQ(MontantPremier(t, false), LitMontantPoint(PremierDePaire(t))) << t;
        EXPECT_EQ(MontantSecond(t, false), LitMontantPoint(SecondDePaire(t))) << t;
        const LecturesMoitie deux = MontantPremierDeuxLectures(t);
        EXPECT_EQ(deux.virgule, MontantPremier(t)) << t;
        EXPECT_EQ(deux.point, MontantPremier(t, false)) << t;
    }
    // A few read by hand.
    EXPECT_EQ(LitMontantVirgule("1 000,5"), C(100050));
    EXPECT_EQ(LitMontantPoint("12,5"), C(1200));
    EXPECT_EQ(LitMontantVirgule("ABC"), C(0));
    EXPECT_FALSE(LitMontantVirgule("1e999"));
    EXPECT_FALSE(LitMontantVirgule("1.79769313486232E+308"));
    EXPECT_FALSE(LitMontantVirgule("-1e999"));
    EXPECT_EQ(MontantPremier("12.5                 7.25"), C(1250));
    EXPECT_EQ(MontantSecond("12.5                 7.25"), C(725));
}

// A typed amount is refused unless the whole text reads. This refuses exponents, two separators of
// different kinds, and trailing or doubled signs, while blank text counts as empty. "0,001" is
// accepted and rounds to zero cents.
TEST(Montant, TypedAmountReadsWholeOrIsRefused) {
    using E = MontantTape::Etat;
    struct Cas {
        const char* tape;
        E etat;
        std::int64_t centimes;
    } cas[] = {
        {"12.5", E::Lu, 1250},
        {"12,5", E::Lu, 1250},
        {" 1 000,50 ", E::Lu, 100050},
        {"-3", E::Lu, -300},
        {"+4", E::Lu, 400},
        {".5", E::Lu, 50},
        {"5.", E::Lu, 500},
        {"2.675", E::Lu, 268},
        {"0,001", E::Lu, 0},
        {"999999999999.99", E::Lu, Montant::kCentimesMax},
        {"-99999999999.99", E::Lu, Montant::kCentimesMin},
        {"", E::Vide, 0},
        {"   ", E::Vide, 0},
        {"1,234.56", E::Illisible, 0},
        {"1.234,56", E::Illisible, 0},
        {"12.5.3", E::Illisible, 0},
        {"12ABC", E::Illisible, 0},
        {"ABC", E::Illisible, 0},
        {"DOUZE", E::Illisible, 0},
        {"1E3", E::Illisible, 0},
        {"12-", E::Illisible, 0},
        {"--3", E::Illisible, 0},
        {"-", E::Illisible, 0},
        {",", E::Illisible, 0},
        {"1000000000000", E::HorsLimite, 0},
        {"-100000000000", E::HorsLimite, 0},
        {"999999999999.995", E::HorsLimite, 0},
        {"99999999999999999999999999999", E::HorsLimite, 0},
    };
    for (const auto& c : cas) {
        const MontantTape lu = LitMontantTape(c.tape);
        EXPECT_EQ(lu.etat, c.etat) << c.tape;
        if (c.etat == E::Lu) {
            EXPECT_EQ(lu.montant, C(c.centimes)) << c.tape;
        }
    }
}

// The product of the amount and the factor given in each case is rounded to the cent. For example,
// 1.00 × 6.55957 gives 6.56, that is 656 cents.
TEST(Montant, ConverterRoundsTheExactProductToTheCent) {
    struct Cas {
        std::int64_t euros;
        bool francais;
        std::int64_t francs;
    } cas[] = {
        {100, true, 656},               // 1.00 x 6.55957 = 6.55957
        {-100, true, -656},
        {10000, false, 15245},          // 100.00 x 1.52449 = 152.449
        {5000000, true, 32797850},      // 50000.00 x 6.55957 = 327978.5 exactly: away from zero
        {-5000000, true, -32797850},
        {0, true, 0},
    };
    for (const auto& c : cas) EXPECT_EQ(EnFrancs(C(c.euros), c.francais), C(c.francs)) << c.euros;
    // kCentimesMax times either factor leaves the range, so there is no result.
    EXPECT_FALSE(EnFrancs(C(Montant::kCentimesMax), true));
    // Elsewhere, for balances up to ten million, the exact product and the
    // product of doubles round alike (beyond, the double no longer holds the
    // product's cents exactly).
    std::size_t compares = 0;
    for (const std::int64_t c : CentimesAuHasard(20000)) {
        for (bool fr : {true, false}) {
            const auto f = EnFrancs(C(c), fr);
            // Multiples of 50000 cents are skipped because 500.00 times either factor ends in
            // exactly half a cent (3279.785, 762.245), where the double product may round the
            // other way. Balances past ten million are skipped too. At least 10000 comparisons
            // must remain.
            if (!f || c % 50000 == 0 || c > 1'000'000'000 || c < -1'000'000'000) continue;
            ++compares;
            ASSERT_EQ(f->EnDouble(), oracle::EnFrancs(C(c).EnDouble(), fr)) << c;
        }
    }
    EXPECT_GT(compares, 10000u);
}

// Fois rounds the product to the cent: 1234 × 12 gives 14808, and 333 × 1/3 gives 111. An
// overflowing product or a NaN factor gives no amount.
TEST(Montant, TimesANumberOfMonthsRoundsAsTheProductOfDoubles) {
    EXPECT_EQ(C(1234).Fois(12), C(14808));
    EXPECT_EQ(C(1000).Fois(2.5), C(2500));
    EXPECT_EQ(C(333).Fois(1.0 / 3), C(111));
    EXPECT_FALSE(C(Montant::kCentimesMax).Fois(2));
    EXPECT_FALSE(C(100).Fois(std::nan("")));
}

// Exige returns a present amount unchanged. On an absent one it throws MontantHorsLimite, whose
// what() is the source text it was given.
TEST(Montant, ExigeRefusesNothingWithTheSourceText) {
    EXPECT_EQ(Exige(C(5), "x"), C(5));
    try {
        Exige(LitMontantVirgule("-1e999"), "-1e999");
        FAIL() << "no refusal";
    } catch (const MontantHorsLimite& e) {
        EXPECT_STREQ(e.what(), "-1e999");
    }
}
