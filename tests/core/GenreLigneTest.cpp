// A row's kind read from the texts a Poste may hold: the ones the program
// writes, and the blanks and odd texts a file edited by hand, or written by an
// older copy, may hold.
#include <gtest/gtest.h>

#include "core/GenreLigne.h"

using quenza::GenreLigne;

namespace {

constexpr auto A = GenreLigne::Aucun;
constexpr auto X = GenreLigne::Paiement;
constexpr auto C = GenreLigne::Carte;
constexpr auto P = GenreLigne::Prelevement;
constexpr auto R = GenreLigne::Prevision;

struct Cas {
    const char* poste;
    GenreLigne duPoste;           // blanks removed, then the first character
    GenreLigne premierCaractere;  // the first character as stored
    bool finitEnPrevision;        // the last character is "R"
};

const Cas kCas[] = {
    {"X", X, X, false},
    {"C", C, C, false},
    {"P", P, P, false},
    {"R", R, R, true},
    {"0", A, A, false},
    {"", A, A, false},
    {" ", A, A, false},
    {"   ", A, A, false},
    {" X", X, A, false},
    {"  P", P, A, false},
    {" R", R, A, true},
    {"R ", R, R, false},
    {"X ", X, X, false},
    {" C ", C, A, false},
    {"PX", P, P, false},
    {"RX", R, R, false},
    {"XR", X, X, true},
    {"PR", P, P, true},
    {"CR", C, C, true},
    {"0R", A, A, true},
    {"p", A, A, false},
    {"r", A, A, false},
    {"x", A, A, false},
    {"c", A, A, false},
    {"\tP", A, A, false},
    {"R\t", R, R, false},
    {"CARTE", C, C, false},
    {"PRELEVEMENT", P, P, false},
    {"PREVISION", P, P, false},
    {"Z", A, A, false},
    {"é", A, A, false},
};

}  // namespace

TEST(GenreLigne, EveryRuleOnTheStoredTexts) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(std::string("Poste \"") + c.poste + "\"");
        EXPECT_EQ(quenza::GenreDuPoste(c.poste), c.duPoste);
        EXPECT_EQ(quenza::GenrePremierCaractere(c.poste), c.premierCaractere);
        EXPECT_EQ(quenza::FinitEnPrevision(c.poste), c.finitEnPrevision);
    }
}

TEST(GenreLigne, PaymentsAreCardOrOther) {
    EXPECT_TRUE(quenza::EstPaiement(X));
    EXPECT_TRUE(quenza::EstPaiement(C));
    for (GenreLigne g : {A, P, R}) EXPECT_FALSE(quenza::EstPaiement(g));
}

// The Poste a payment is recorded with, by the number typed.
TEST(GenreLigne, PosteOfARecordedPayment) {
    const struct {
        const char* numero;
        const char* poste;
    } cas[] = {{"CARTE", "C"},  {"  CARTE ", "C"}, {"carte", "X"},  {"CARTE 1", "X"}, {"CARTES", "X"},
               {"1234567", "X"}, {"", "X"},        {"  ", "X"},    {"\tCARTE", "X"}, {"C", "X"}};
    for (const auto& c : cas) EXPECT_EQ(quenza::PostePaiement(c.numero), c.poste) << "number \"" << c.numero << "\"";
}

// A free row is told by its category alone.
TEST(GenreLigne, FreeRowByItsCategory) {
    const struct {
        const char* rubriques;
        bool libre;
    } cas[] = {{"0", true}, {" 0 ", true}, {"   0", true}, {"00", false}, {"0.0", false}, {"", false},
               {" ", false}, {"O", false}, {"\t0", false}, {"SANTE", false}};
    for (const auto& c : cas) EXPECT_EQ(quenza::RubriquesLibre(c.rubriques), c.libre) << "\"" << c.rubriques << "\"";
}
