// The year's arithmetic without a screen: the opening balance and months that
// cannot be read.
#include <gtest/gtest.h>

#include "core/Douze.h"
#include "harness/MonthRecords.h"
#include "harness/ProgramFolder.h"

using namespace harness;

namespace {

struct Account {
    Account() {
        path = folder.createAccount("FAMILLE", "SECRET", 2026);
        folder.setLanguage("Français");
        m.DossierDonnees = folder.path();
        m.LireLangue();
        m.BaseCompte = db::Database::open(path);
    }
    harness::ProgramFolder folder;
    quenza::Module1 m;
    std::string path;
};

}  // namespace

// Without a record in January the year opens at 0, whatever balance an
// earlier load left behind; a missing month table is a month without rows.
TEST(Douze, EmptyJanuaryAndMissingMonth) {
    Account a;
    fillTable(a.path, "Mars", {payment("SANTE", "MEDECIN", "1", "30") + Record{{"MontPrecedent", "800"}, {"Montant", "100"}}});
    fillTable(a.path, "Decembre", {payment("SANTE", "DENTISTE", "2", "20") + Record{{"MontPrecedent", "900"}}});
    a.m.BaseCompte->exec("DROP TABLE Mai");
    a.m.ValPrecedent = 555;
    const auto d = quenza::LitDouze(a.m, {"SANTE", "IMPOTS"});
    ASSERT_EQ(d.mois.size(), 12u);
    EXPECT_EQ(d.SoldeOuverture, 0);
    EXPECT_EQ(d.TotalDepenses, 50);
    EXPECT_EQ(d.TotalRevenus, 100);
    EXPECT_EQ(d.Reste(), 50);
    EXPECT_EQ(d.mois[4].nom, "Mai");
    ASSERT_EQ(d.mois[4].rubriques.size(), 2u);
    EXPECT_TRUE(d.mois[4].rubriques[0].paiements.empty());
    EXPECT_EQ(d.mois[2].rubriques[0].paiements.at(0).Libelle, "MEDECIN");
    EXPECT_EQ(d.mois[2].depenses, 30);
}

// A category listed twice gets its rows under each name; a refund makes a
// category total below 0 that the month's expenses leave out.
TEST(Douze, TotalsOfTheMonth) {
    Account a;
    fillTable(a.path, "Janvier",
              {payment("SANTE", "MEDECIN", "1", "30,25") + Record{{"MontPrecedent", "1 000,5"}},
               payment("IMPOTS", "REMBOURSEMENT", "2", "-40"),
               payment("SANTE", "PHARMACIE", "PRELEVEMENT", "12.5" + std::string(20, ' ') + "100", "01/01", "P"),
               payment("SANTE", "MUTUELLE", "PREVISION", "99", "01/01", "R")});
    const auto d = quenza::LitDouze(a.m, {"SANTE", "IMPOTS", "SANTE"});
    const auto& jan = d.mois[0];
    EXPECT_DOUBLE_EQ(jan.rubriques[0].total, 42.75);
    EXPECT_DOUBLE_EQ(jan.rubriques[1].total, -40);
    EXPECT_EQ(jan.rubriques[2].paiements.size(), 2u);
    EXPECT_DOUBLE_EQ(jan.depenses, 85.5);
    EXPECT_DOUBLE_EQ(d.SoldeOuverture, 1000.5);
    EXPECT_DOUBLE_EQ(d.Reste(), 1000.5 - 85.5);
}
