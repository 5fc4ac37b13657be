// The amounts of a direct debit or a forecast as their wizards write them
// (their writes are tested with the other writes, EcrituresTest).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/Conventions.h"
#include "core/Echeance.h"
#include "core/Montant.h"
#include "core/TableMois.h"
#include "harness/MonthRecords.h"

using harness::Separator;

namespace {

// The monthly amount as a wizard takes it: rounded to cents (nothing past the range).
std::optional<quenza::Montant> Arrondi(double mensuel) { return quenza::Montant::Arrondi(mensuel); }

const std::string k30(30, ' ');

// The monthly amount times the months, rounded to cents, within the limit of
// an amount.
TEST(Echeance, TotalMensualites) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double mensuel, mois;
        std::optional<double> total;
    } cas[] = {
        {45.5, 12, 546},
        {0.1, 3, 0.3},
        {33.33, 3.0003, 100},  // 100.0000...: the months may hold a fraction
        {10.13, 7, 70.91},
        {-12.5, 2, -25},
        {50, 0, 0},
        {999999999999.99, 1, 999999999999.99},
        {999999999999.99, 2, std::nullopt},
        {-99999999999.99, 1, -99999999999.99},
        {-99999999999.99, 10, std::nullopt},
        {1, nan, std::nullopt},
        {999999999999.99, 1e300, std::nullopt},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.mensuel << " x " << k.mois);
        const auto total = quenza::TotalMensualites(*Arrondi(k.mensuel), k.mois);
        ASSERT_EQ(total.has_value(), k.total.has_value());
        if (!total) continue;
        EXPECT_EQ(total, Arrondi(*k.total));
        EXPECT_LE(quenza::MoitieMontant(*total).size(), 15u);
    }
}

// The Prix of a new direct debit (no sign blank on the monthly amount) or
// forecast (its sign blank where it fits): the monthly amount rounded to cents
// first, then times the months.
TEST(Echeance, FaitEcheance) {
    Separator virgule(',');  // the stored form does not follow the system's separator
    const struct {
        double mensuel, mois;
        bool positionDuSigne;
        const char* prix;  // nullptr: refused
    } cas[] = {
        {45.5, 12, false, "45.5"},
        {45.5, 12, true, " 45.5"},
        {33.333, 3, false, "33.33"},
        {10.125, 10, true, " 10.13"},
        // Halves away from zero, the total from the rounded monthly amount;
        // a half typed in decimals whose binary value lies just below it.
        {0.125, 4, false, ".13"},
        {-0.125, 2, false, "-.13"},
        {1.005, 2, false, "1.01"},
        {999999999999.99, 1, true, "999999999999.99"},
        {999999999999.999, 1, false, nullptr},
        {1, 1e15, false, nullptr},
    };
    const std::string totaux[] = {" 546", " 546", " 99.99", " 101.3", " .52", "-.26", " 2.02", "999999999999.99"};
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const auto& k = cas[i];
        SCOPED_TRACE(testing::Message() << k.mensuel << " x " << k.mois);
        const auto mensuel = Arrondi(k.mensuel);
        const auto e = mensuel ? quenza::FaitEcheance(*mensuel, k.mois, k.positionDuSigne) : std::nullopt;
        ASSERT_EQ(e.has_value(), k.prix != nullptr);
        if (!e) continue;
        EXPECT_EQ(e->texteMensuel, k.prix);
        EXPECT_EQ(e->texteTotal, totaux[i]);
        EXPECT_EQ(e->Prix(), k.prix + k30 + totaux[i]);
    }
}

// The Prix a modification writes: the monthly amount rounded to cents, in the
// form of a direct debit or of a forecast, with a point whatever the system's
// separator, 20 blanks, the rounded amount times the months; nothing past the
// limit of an amount.
TEST(Echeance, PrixModifie) {
    Separator virgule(',');
    using F = quenza::FormeMensuel;
    const std::string b20(20, ' ');
    const struct {
        double mensuel, mois;
        F forme;
        std::optional<std::string> prix;
    } cas[] = {
        {45, 12, F::DeuxDecimales, "45.00" + b20 + " 540"},
        {0.5, 4, F::DeuxDecimales, ".50" + b20 + " 2"},
        {12.5, 3, F::DeuxDecimales, "12.50" + b20 + " 37.5"},
        {12.345, 2, F::DeuxDecimales, "12.35" + b20 + " 24.7"},  // halves away from zero
        {30, 3.33333333333333, F::DeuxDecimales, "30.00" + b20 + " 100"},
        {-5, 2, F::DeuxDecimales, "-5.00" + b20 + "-10"},
        {45, 0, F::DeuxDecimales, "45.00" + b20 + " 0"},  // months that are no number read as 0
        {0, 3, F::DeuxDecimales, ".00" + b20 + " 0"},
        {45, 12, F::Nombre, "45" + b20 + " 540"},
        {45.5, 12, F::Nombre, "45.5" + b20 + " 546"},
        {0.5, 4, F::Nombre, ".5" + b20 + " 2"},
        {12.5, 3, F::Nombre, "12.5" + b20 + " 37.5"},
        {10.005, 1, F::Nombre, "10.01" + b20 + " 10.01"},
        {-20, 2, F::Nombre, "-20" + b20 + "-40"},
        {999999999999.99, 1, F::DeuxDecimales, "999999999999.99" + b20 + "999999999999.99"},
        {123456789012, 8, F::DeuxDecimales, "123456789012.00" + b20 + " 987654312096"},
        {123456789012, 100, F::DeuxDecimales, std::nullopt},  // the total past the limit
        {999999999999.995, 1, F::DeuxDecimales, std::nullopt},
        {1e15, 1, F::Nombre, std::nullopt},
        {-100000000000, 1, F::Nombre, std::nullopt},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.mensuel << " x " << k.mois);
        const auto mensuel = Arrondi(k.mensuel);
        EXPECT_EQ(mensuel ? quenza::PrixModifie(*mensuel, k.mois, k.forme) : std::nullopt, k.prix);
    }
}

// The amount typed and the months typed as the wizards read them (the amount
// whole, in cents; the months as a number that may hold a fraction), and every
// text they write from them: the Prix of a new direct debit and of a new
// forecast, the left half of a modification in either form, and the total
// alone as the reserve writes it. These are the texts the account files hold.
TEST(Echeance, TextesDesMontantsTapes) {
    Separator virgule(',');
    using F = quenza::FormeMensuel;
    const std::string b20(20, ' ');
    const struct {
        const char *tape, *mois;
        const char *prelevement, *prevision, *deuxDecimales, *nombre;  // the left halves
        const char* total;  // nullptr: past the limit, refused
    } cas[] = {
        {"0,01", "1", ".01", " .01", ".01", ".01", " .01"},
        {"0,01", "0,333", ".01", " .01", ".01", ".01", " 0"},
        {"-0,01", "3", "-.01", "-.01", "-.01", "-.01", "-.03"},
        {"0", "12", "0", " 0", ".00", "0", " 0"},
        {"0,1", "3", ".1", " .1", ".10", ".1", " .3"},
        {"0,125", "4", ".13", " .13", ".13", ".13", " .52"},
        {"-0,125", "2,5", "-.13", "-.13", "-.13", "-.13", "-.33"},
        {"33,333", "3", "33.33", " 33.33", "33.33", "33.33", " 99.99"},
        {"100", "0,333", "100", " 100", "100.00", "100", " 33.3"},
        {"1,005", "2", "1.01", " 1.01", "1.01", "1.01", " 2.02"},
        {"2,675", "3,33333333333333", "2.68", " 2.68", "2.68", "2.68", " 8.93"},
        {"10,005", "2,5", "10.01", " 10.01", "10.01", "10.01", " 25.03"},
        {"45,5", "-2", "45.5", " 45.5", "45.50", "45.5", "-91"},
        {"12,345", "-0,5", "12.35", " 12.35", "12.35", "12.35", "-6.18"},
        {"1000,03", "1000", "1000.03", " 1000.03", "1000.03", "1000.03", " 1000030"},
        {"123456789012", "8", "123456789012", " 123456789012", "123456789012.00", "123456789012", " 987654312096"},
        {"999999999999,99", "1", "999999999999.99", "999999999999.99", "999999999999.99", "999999999999.99",
         "999999999999.99"},
        {"-99999999999,99", "1", "-99999999999.99", "-99999999999.99", "-99999999999.99", "-99999999999.99",
         "-99999999999.99"},
        {"999999999999,99", "2", "", "", "", "", nullptr},
        {"-99999999999,99", "2", "", "", "", "", nullptr},
        {"1", "1e15", "", "", "", "", nullptr},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.tape << " x " << k.mois);
        const quenza::MontantTape lu = quenza::LitMontantTape(k.tape);
        ASSERT_TRUE(lu.lu());
        const double mois = quenza::NombreVirgule(k.mois);
        const auto total = quenza::TotalMensualites(lu.montant, mois);
        const auto prelevement = quenza::FaitEcheance(lu.montant, mois, false);
        const auto prevision = quenza::FaitEcheance(lu.montant, mois, true);
        const auto deuxDecimales = quenza::PrixModifie(lu.montant, mois, F::DeuxDecimales);
        const auto nombre = quenza::PrixModifie(lu.montant, mois, F::Nombre);
        ASSERT_EQ(total.has_value(), k.total != nullptr);
        EXPECT_EQ(prelevement.has_value(), k.total != nullptr);
        EXPECT_EQ(prevision.has_value(), k.total != nullptr);
        EXPECT_EQ(deuxDecimales.has_value(), k.total != nullptr);
        EXPECT_EQ(nombre.has_value(), k.total != nullptr);
        if (!k.total) continue;
        EXPECT_EQ(quenza::MoitieMontant(*total), k.total);
        EXPECT_EQ(prelevement->Prix(), k.prelevement + k30 + k.total);
        EXPECT_EQ(prevision->Prix(), k.prevision + k30 + k.total);
        EXPECT_EQ(*deuxDecimales, k.deuxDecimales + b20 + k.total);
        EXPECT_EQ(*nombre, k.nombre + b20 + k.total);
    }
}

}  // namespace
