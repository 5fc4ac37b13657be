// The amounts of a direct debit or a forecast, and their creation,
// modification and erasure in the month in progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/Echeance.h"
#include "harness/MonthRecords.h"
#include "harness/ProgramFolder.h"

using namespace harness;

namespace {

const std::string k30(30, ' ');

// The monthly amount times the months, rounded to cents, within the limit of
// an amount; the monthly amount is taken as given (the reserve's is not
// rounded first).
TEST(Echeance, TotalMensualites) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double mensuel, mois;
        std::optional<double> total;
    } cas[] = {
        {45.5, 12, 546},
        {0.1, 3, 0.3},
        {33.333, 3, 100},
        {10.13, 7, 70.91},
        {-12.5, 2, -25},
        {50, 0, 0},
        {999999999999.99, 1, 999999999999.99},
        {999999999999.99, 2, std::nullopt},
        {-99999999999.99, 1, -99999999999.99},
        {-99999999999.99, 10, std::nullopt},
        {1, nan, std::nullopt},
        {1e300, 1e300, std::nullopt},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.mensuel << " x " << k.mois);
        const auto total = quenza::TotalMensualites(k.mensuel, k.mois);
        ASSERT_EQ(total.has_value(), k.total.has_value());
        if (!total) continue;
        EXPECT_DOUBLE_EQ(*total, *k.total);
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
        const auto e = quenza::FaitEcheance(k.mensuel, k.mois, k.positionDuSigne);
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
        EXPECT_EQ(quenza::PrixModifie(k.mensuel, k.mois, k.forme), k.prix);
    }
}

// An account FAMILLE of 2026 open on December, whose month holds a cheque, a
// free row and a direct debit.
struct Compte {
    Compte() {
        folder.setLanguage("Français");
        m.DossierDonnees = folder.path();
        m.LireLangue();
        fichier = folder.createAccount("FAMILLE", "SECRET", 2026);
        m.NomFichierCompte = "FAMILLE2026.kad";
        m.BaseCompte = db::Database::open(fichier);
        m.NumMois = 12;
        fillTable(fichier, "Decembre",
                  {payment("MAISON", "LOYER", "1", "650") + Record{{"Reste", "1000"}},
                   payment("0", "0", "0", "0", "0", "0"),
                   payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "45.5" + k30 + " 546", "10/12/2026", "P")});
    }
    ~Compte() {
        m.FermeTable();
        m.BaseCompte.reset();
    }
    std::vector<Record> decembre() const { return harness::rows(fichier, "Decembre"); }
    // The stored identity and the payment lane of record n (from 0).
    std::int64_t id(int n) const {
        db::Recordset rs(*m.BaseCompte, db::Selection{"Decembre", {}});
        rs.MoveFirst();
        for (int i = 0; i < n; ++i) rs.MoveNext();
        return rs.RowId();
    }
    static quenza::LignePaiement lane(const Record& r) {
        return {r.at("Rubriques"), r.at("Libelle"), r.at("NumCheque"), r.at("Prix"), r.at("Date"), r.at("Poste")};
    }

    harness::ProgramFolder folder;
    quenza::Module1 m;
    std::string fichier;
};

const quenza::LignePaiement kNouvelle{"ENERGIE", "GAZ", "PRELEVEMENT", "30" + k30 + " 360", "01/12/2026", "P"};

}  // namespace

// A new direct debit takes the first free row, then a new record.
TEST(Echeance, EnregistreEcheance) {
    Compte c;
    quenza::EnregistreEcheance(c.m, kNouvelle);
    auto rows = c.decembre();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Compte::lane(rows[1]).voie(), kNouvelle.voie());
    EXPECT_EQ(rows[0].at("Libelle"), "LOYER");
    EXPECT_EQ(rows[2].at("Libelle"), "MUTUELLE");

    quenza::EnregistreEcheance(c.m, kNouvelle);
    rows = c.decembre();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Compte::lane(rows[3]).voie(), kNouvelle.voie());
}

// The chosen record rewritten or made free; nothing written when it is gone
// or holds another row than the one chosen.
TEST(Echeance, ModifieEtEfface) {
    const quenza::Voie voie = {{"Libelle", "MUTUELLE SANTE"}, {"Prix", "50" + std::string(20, ' ') + " 500"},
                               {"Date", "15/12/2026"}};
    {
        Compte c;
        const auto choisi = Compte::lane(c.decembre()[2]);
        ASSERT_TRUE(quenza::ModifieEcheance(c.m, c.id(2), choisi, voie));
        const auto rows = c.decembre();
        EXPECT_EQ(Compte::lane(rows[2]).voie(),
                  (quenza::LignePaiement{"ASSURANCES", "MUTUELLE SANTE", "PRELEVEMENT",
                                         "50" + std::string(20, ' ') + " 500", "15/12/2026", "P"}
                       .voie()));
        EXPECT_EQ(rows[0].at("Libelle"), "LOYER");
    }
    {
        Compte c;
        ASSERT_TRUE(quenza::EffaceEcheance(c.m, c.id(2), Compte::lane(c.decembre()[2])));
        EXPECT_EQ(Compte::lane(c.decembre()[2]).voie(), quenza::LignePaiement::Libre().voie());
    }
    {
        Compte c;
        const auto choisi = Compte::lane(c.decembre()[2]);
        auto autre = choisi;
        autre.Prix = "45.5" + k30 + " 500";
        const std::int64_t id = c.id(2);
        const std::string avant = readBytes(c.fichier);
        EXPECT_FALSE(quenza::ModifieEcheance(c.m, id, autre, voie));
        EXPECT_FALSE(quenza::EffaceEcheance(c.m, 0, choisi));
        EXPECT_FALSE(quenza::EffaceEcheance(c.m, id + 100, choisi));
        EXPECT_EQ(readBytes(c.fichier), avant);
    }
}

// A write the database refuses: the file as it was.
TEST(Echeance, FailureLeavesTheFileAsItWas) {
    Compte c;
    c.m.BaseCompte->exec(
        "CREATE TRIGGER refus BEFORE UPDATE ON Decembre BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::string avant = readBytes(c.fichier);
    EXPECT_THROW(quenza::EnregistreEcheance(c.m, kNouvelle), db::Error);
    EXPECT_THROW(quenza::EffaceEcheance(c.m, c.id(2), Compte::lane(c.decembre()[2])), db::Error);
    EXPECT_EQ(readBytes(c.fichier), avant);
}
