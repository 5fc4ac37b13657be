// The month statement's figures from a loaded month, without a file: which
// rows stand under which category, the two readings of their amounts, the
// totals and the remainder.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Releve.h"

namespace {

// An amount of so many cents.
quenza::MontantReleve C(std::int64_t centimes) { return quenza::Montant::DeCentimes(centimes); }
const quenza::MontantReleve kAucun;  // no figure

// A month as ChargeRubriques and LireMois leave it: the list with its empty
// last entry, the rows trimmed, free rows "0" in all six columns.
struct Mois {
    quenza::Module1 m;

    explicit Mois(std::vector<std::string> rubriques) {
        m.NomDuMois = "Decembre";
        m.NbRubriques = static_cast<double>(rubriques.size());
        m.ListeRubriques = std::move(rubriques);
        m.ListeRubriques.emplace_back();
    }
    Mois& ligne(const std::string& rubrique, const std::string& libelle, const std::string& prix,
                const std::string& poste = "X", const std::string& numero = "1", const std::string& date = "01/12/2026") {
        m.Lignes.push_back({rubrique, libelle, numero, prix, date, poste});
        m.NbEnreg = static_cast<double>(m.Lignes.size());
        return *this;
    }
    Mois& libre() { return ligne("0", "0", "0", "0", "0", "0"); }
    quenza::Releve releve() {
        // Row NbEnreg stays empty.
        m.Lignes.emplace_back();
        return quenza::FaitReleve(m);
    }
};

std::vector<std::string> libelles(const quenza::RubriqueReleve& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lignes) out.emplace_back(l.Libelle);
    return out;
}

}  // namespace

// Which rows a category shows: its own name exactly, with a label, not ending
// in "R"; a direct debit by its instalment.
TEST(Releve, RowsUnderEachCategory) {
    Mois mois({"SANTE", "IMPOTS"});
    mois.m.Reserve1 = "0";
    mois.ligne("SANTE", "MEDECIN", "25", "X", "1234", "03/12/2026")
        .ligne("SANTE", "PHARMACIE", "18.90", "C", "CARTE")
        .ligne("SANTE", "MUTUELLE", "150" + std::string(30, ' ') + "900", "P", "PRELEVEMENT")
        .ligne("SANTE", "DENTISTE", "60" + std::string(30, ' ') + "120", "R", "PREVISION")
        .ligne("SANTE", "ODD ENDING", "7", "XR")
        .ligne("SANTE", "ODD BEGINNING", "3", "RX")
        .ligne("SANTE", "", "40")
        .libre()
        .ligne("sante", "LOWER CASE", "11")
        .ligne("VACANCES", "NOT IN THE LIST", "500")
        .ligne("IMPOTS", "TAXE", "300", "X", "777");
    const quenza::Releve r = mois.releve();
    ASSERT_EQ(r.rubriques.size(), 2u);
    EXPECT_EQ(r.rubriques[0].nom, "SANTE");
    EXPECT_EQ(libelles(r.rubriques[0]),
              (std::vector<std::string>{"MEDECIN", "PHARMACIE", "MUTUELLE", "ODD BEGINNING"}));
    const quenza::LigneReleve& medecin = r.rubriques[0].lignes[0];
    EXPECT_EQ(medecin.NumCheque, "1234");
    EXPECT_EQ(medecin.Date, "03/12/2026");
    EXPECT_EQ(r.rubriques[0].lignes[2].montant, C(150'00));
    EXPECT_EQ(r.rubriques[0].TotalRubrique, C(25'00 + 18'90 + 150'00 + 3'00));
    EXPECT_EQ(libelles(r.rubriques[1]), (std::vector<std::string>{"TAXE"}));
    EXPECT_EQ(r.TotalDepenses, C(25'00 + 18'90 + 150'00 + 3'00 + 300'00));
}

// The screen reads an amount with the comma step, the printout without it;
// the category totals follow each reading, the general expenses the screen's.
TEST(Releve, TheScreensAndThePrintoutsReadings) {
    Mois mois({"COURSES"});
    mois.m.Reserve1 = "0";
    mois.ligne("COURSES", "MARCHE", "12,50").ligne("COURSES", "EPICERIE", " 7.25 ").ligne("COURSES", "BOULANGERIE", "1,05");
    const quenza::Releve r = mois.releve();
    const auto& lignes = r.rubriques.at(0).lignes;
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].montant, C(12'50));
    EXPECT_EQ(lignes[0].montantImprime, C(12'00));
    EXPECT_EQ(lignes[1].montant, C(7'25));
    EXPECT_EQ(lignes[1].montantImprime, C(7'25));
    EXPECT_EQ(lignes[2].montantImprime, C(1'00));
    EXPECT_EQ(r.rubriques[0].TotalRubrique, C(12'50 + 7'25 + 1'05));
    EXPECT_EQ(r.rubriques[0].TotalRubriqueImprime, C(12'00 + 7'25 + 1'00));
    EXPECT_EQ(r.TotalDepenses, C(12'50 + 7'25 + 1'05));

    // A total above 0 on the screen may be 0 on paper: its line is shown, not printed.
    Mois centimes({"POURBOIRES"});
    centimes.m.Reserve1 = "0";
    centimes.ligne("POURBOIRES", "CAFE", "0,75");
    const quenza::RubriqueReleve pourboires = centimes.releve().rubriques.at(0);
    EXPECT_TRUE(pourboires.TotalMontre());
    EXPECT_FALSE(pourboires.TotalImprime());
}

// The general expenses: the category totals above zero and the reserve; the
// remainder from them, the income and the previous balance.
TEST(Releve, GeneralExpensesAndRemainder) {
    const struct {
        const char* cas;
        std::vector<std::string> rubriques;
        int nbEnreg;  // rows of the month: 0 for a month without record
        const char* reserve;
        std::int64_t depenses;  // cents
    } cas[] = {
        {"refund makes a category negative", {"A", "B"}, 3, "50", 100'00 + 50'00},
        {"category listed twice counts twice", {"A", "B", "A"}, 3, "0", 100'00 + 100'00},
        {"no category", {}, 3, "50", 50'00},
        {"reserve with a decimal comma", {"A"}, 3, "12,5", 100'00 + 12'50},
        {"a month without record has no reserve", {"A"}, 0, "50", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Mois mois(c.rubriques);
        mois.m.Reserve1 = c.reserve;
        mois.m.RevenuMois = C(2000'00);
        mois.m.ValPrecedent = C(800'00);
        if (c.nbEnreg > 0) mois.ligne("A", "LOYER", "100").ligne("B", "REMBOURSEMENT", "-30").ligne("B", "TAXI", "10");
        const quenza::Releve r = mois.releve();
        EXPECT_EQ(r.rubriques.size(), c.rubriques.size());
        EXPECT_EQ(r.TotalDepenses, C(c.depenses));
        EXPECT_EQ(r.TotalRevenus, C(2000'00));
        EXPECT_EQ(r.ValPrecedent, C(800'00));
        EXPECT_EQ(r.Reste, C(800'00 + 2000'00 - c.depenses));
    }
}

// An amount that is no finite number shows no figure, nor does any total it
// enters; the other rows keep theirs.
TEST(Releve, AnAmountThatIsNoNumberLeavesItsTotalsWithoutFigure) {
    Mois mois({"A", "B"});
    mois.m.Reserve1 = "10";
    mois.ligne("A", "INFINI", "1e999").ligne("B", "PAIN", "2");
    const quenza::Releve r = mois.releve();
    EXPECT_EQ(r.rubriques[0].lignes[0].montant, kAucun);
    EXPECT_EQ(r.rubriques[0].lignes[0].montantImprime, kAucun);
    EXPECT_EQ(r.rubriques[0].TotalRubrique, kAucun);
    EXPECT_TRUE(r.rubriques[0].TotalMontre());
    EXPECT_EQ(r.rubriques[1].TotalRubrique, C(2'00));
    EXPECT_EQ(r.TotalDepenses, kAucun);
    EXPECT_EQ(r.Reste, kAucun);
    EXPECT_EQ(r.TotalRevenus, C(0));
}

// A row stands under every category of the list whose name is its own,
// exactly, and under no other: names alike in their length and in their
// first, middle and last letters, a name twice in the list, an empty name,
// many names, none at all.
TEST(Releve, EachRowStandsUnderTheCategoriesOfItsExactName) {
    std::vector<std::string> beaucoup;
    for (int i = 0; i < 40; ++i) beaucoup.push_back("R" + std::to_string(i));
    const struct {
        const char* quoi;
        std::vector<std::string> liste;
        std::vector<std::string> rubriquesDesLignes;
    } cas[] = {
        {"names alike", {"ABXCD", "AZXZD", "AQXQD"}, {"AZXZD", "AMXMD", "ABXCD", "AQXQD", "ABXCD", "ABXC", "ABXCDD"}},
        {"a name twice", {"X", "Y", "X"}, {"X", "Y", "Z", "X"}},
        {"an empty name", {"", "A"}, {"", "A", " ", ""}},
        {"many names", beaucoup, {"R39", "R0", "R17", "R40", "R17", "R", "R3"}},
        {"no name", {}, {"A", ""}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Mois mois(c.liste);
        mois.m.Reserve1 = "0";
        for (std::size_t k = 0; k < c.rubriquesDesLignes.size(); ++k)
            mois.ligne(c.rubriquesDesLignes[k], "ROW " + std::to_string(k), std::to_string(k + 1));
        const quenza::Releve r = mois.releve();
        ASSERT_EQ(r.rubriques.size(), c.liste.size());
        for (std::size_t n = 0; n < c.liste.size(); ++n) {
            std::vector<std::string> attendus;
            for (std::size_t k = 0; k < c.rubriquesDesLignes.size(); ++k)
                if (c.rubriquesDesLignes[k] == c.liste[n]) attendus.push_back("ROW " + std::to_string(k));
            EXPECT_EQ(r.rubriques[n].nom, c.liste[n]);
            EXPECT_EQ(libelles(r.rubriques[n]), attendus) << "category " << n;
        }
    }
}

// The rows' texts stay as they were given, however many and however long,
// in a category copied out of a statement that is gone.
TEST(Releve, TheRowsTextsOutliveTheStatementTheyWereMadeIn) {
    Mois mois({"A"});
    mois.m.Reserve1 = "0";
    std::vector<std::array<std::string, 3>> donnes;
    for (int k = 0; k < 600; ++k) {
        // Labels of every length up to a few dozen bytes, and one larger than
        // many rows together.
        std::string libelle = "L" + std::to_string(k) + std::string(static_cast<std::size_t>(k % 40), 'x');
        if (k == 300) libelle += std::string(40000, 'y');
        donnes.push_back({libelle, std::to_string(k * 7), k % 5 == 0 ? "" : "0" + std::to_string(k % 28 + 1) + "/12"});
        mois.ligne("A", donnes.back()[0], "1", "X", donnes.back()[1], donnes.back()[2]);
    }
    const quenza::RubriqueReleve a = mois.releve().rubriques.at(0);
    ASSERT_EQ(a.lignes.size(), donnes.size());
    for (std::size_t k = 0; k < donnes.size(); ++k) {
        ASSERT_EQ(a.lignes[k].Libelle, donnes[k][0]) << k;
        ASSERT_EQ(a.lignes[k].NumCheque, donnes[k][1]) << k;
        ASSERT_EQ(a.lignes[k].Date, donnes[k][2]) << k;
    }
}
