// The year's arithmetic without a screen: the opening balance and months that
// cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "core/Compte.h"
#include "core/Douze.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/TableMois.h"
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

// Two lists of rows' texts alike, or the first that differs, cut short.
testing::AssertionResult MemesLignes(const std::vector<std::string>& lus, const std::vector<std::string>& attendus) {
    const auto court = [](const std::string& t) { return t.size() > 60 ? t.substr(0, 60) + "... (" + std::to_string(t.size()) + ")" : t; };
    for (std::size_t i = 0; i < std::max(lus.size(), attendus.size()); ++i) {
        if (i >= lus.size()) return testing::AssertionFailure() << "row " << i << " missing: " << court(attendus[i]);
        if (i >= attendus.size()) return testing::AssertionFailure() << "row " << i << " too many: " << court(lus[i]);
        if (lus[i] != attendus[i])
            return testing::AssertionFailure() << "row " << i << ": " << court(lus[i]) << " instead of " << court(attendus[i]);
    }
    return testing::AssertionSuccess();
}

// A figure of the view as a number: NaN for no figure.
double D(std::optional<quenza::Montant> m) { return m ? m->EnDouble() : std::nan(""); }

}  // namespace

// Without a record in January the year opens at 0, whatever balance an
// earlier load left behind; a missing month table is a month without rows.
TEST(Douze, EmptyJanuaryAndMissingMonth) {
    Account a;
    fillTable(a.path, "Mars", {payment("SANTE", "MEDECIN", "1", "30") + Record{{"MontPrecedent", "800"}, {"Montant", "100"}}});
    fillTable(a.path, "Decembre", {payment("SANTE", "DENTISTE", "2", "20") + Record{{"MontPrecedent", "900"}}});
    a.m.BaseCompte->exec("DROP TABLE Mai");
    a.m.ValPrecedent = quenza::Montant::DeCentimes(555'00);
    const auto d = quenza::LitDouze(a.m, {"SANTE", "IMPOTS"});
    ASSERT_EQ(d.mois.size(), 12u);
    EXPECT_EQ(D(d.SoldeOuverture), 0);
    EXPECT_EQ(D(d.TotalDepenses), 50);
    EXPECT_EQ(D(d.TotalRevenus), 100);
    EXPECT_EQ(d.Reste, quenza::Montant()) << "January, the month in progress, has no record";
    EXPECT_EQ(d.mois[4].nom, "Mai");
    ASSERT_EQ(d.mois[4].rubriques.size(), 2u);
    EXPECT_TRUE(d.mois[4].rubriques[0].paiements.empty());
    EXPECT_EQ(d.mois[2].rubriques[0].paiements.at(0).Libelle(), "MEDECIN");
    EXPECT_EQ(D(d.mois[2].depenses), 30);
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
    EXPECT_DOUBLE_EQ(D(jan.rubriques[0].total), 42.75);
    EXPECT_DOUBLE_EQ(D(jan.rubriques[1].total), -40);
    ASSERT_EQ(jan.rubriques[2].paiements.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(jan.rubriques[2].paiements[i].Libelle(), jan.rubriques[0].paiements.at(i).Libelle());
        EXPECT_EQ(jan.rubriques[2].paiements[i].montant(), jan.rubriques[0].paiements.at(i).montant());
    }
    EXPECT_EQ(jan.rubriques[2].paiements[1].NumCheque(), "PRELEVEMENT");
    EXPECT_DOUBLE_EQ(D(jan.depenses), 85.5);
    EXPECT_DOUBLE_EQ(D(d.SoldeOuverture), 1000.5);
}

// The year's remainder is the balance of the month the file has reached, as
// stored, whatever the months' income and expenses: not the opening balance
// plus the income less the expenses, which leaves out the reserve and the
// forecasts and counts the next month's direct debit.
TEST(Douze, RemainderIsTheBalanceOfTheMonthReached) {
    const struct {
        const char* cas;
        int atteint;          // the file's month in progress
        const char* damage;   // SQL run on the file before reading, or ""
        std::optional<quenza::Montant> reste;  // nothing: no figure
    } cas[] = {
        {"the month in progress", 3, "", quenza::Montant::DeCentimes(726'96)},
        {"a closed year: December", 12, "", quenza::Montant::DeCentimes(1500'25)},
        {"January", 1, "", quenza::Montant::DeCentimes(1000'00)},
        {"a month reached without record", 5, "", quenza::Montant()},
        {"a month reached that cannot be read", 3, "DROP TABLE Mars", std::nullopt},
        {"a file whose month in progress cannot be read", 3, "DROP TABLE Mois", std::nullopt},
        {"a month reached whose balance is no number", 12, "UPDATE Decembre SET Reste = '1e999'", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Account a;
        fillTable(a.path, "Janvier",
                  {payment("SANTE", "MEDECIN", "1", "30") +
                   Record{{"MontPrecedent", "800"}, {"Reste", "1000"}, {"Depot", "SALAIRE"}, {"Montant", "2000"}}});
        fillTable(a.path, "Mars",
                  {payment("SANTE", "DENTISTE", "2", "20") + Record{{"MontPrecedent", "900"}, {"Reste", " 726,96"}},
                   payment("SANTE", "LUNETTES", "PREVISION", "175" + std::string(30, ' ') + "350", "01/03", "R")});
        fillTable(a.path, "Decembre", {Record{{"Reste", "1500.25"}}});
        quenza::ReprendMois(*a.m.BaseCompte, c.atteint);
        if (*c.damage) a.m.BaseCompte->exec(c.damage);
        const auto d = quenza::LitDouze(a.m, {"SANTE"});
        EXPECT_EQ(d.Reste, c.reste);
    }
}

// The year search: each criterion, the categories in the order of the list
// (the empty last entry included), a row of a category no longer listed left
// out, and nothing kept without an active account.
TEST(Douze, RechercheAnnee) {
    Account a;
    const std::string k30(30, ' ');
    fillTable(a.path, "Janvier",
              {payment("MAISON", "LOYER", "1204518", "650", "05/01/2026"),
               payment("VOITURE", "PLEIN", "CARTE", "50", "08/01/2026", "C"),
               Record{},  // a free row
               payment("ENERGIE", "EDF", "PRELEVEMENT", "50" + k30 + "550", "10/01/2026", "P"),
               payment("MAISON", "ASSURANCE MOI", "PREVISION", "150" + k30 + "1200", "12/01/2026", "R"),
               payment("ANCIENNE", "CADEAU", "77", "250", "20/01/2026"),
               payment("", "DIVERS", "78", "12.5", "21/01/2026")});
    fillTable(a.path, "Fevrier",
              {payment("ENERGIE", "EDF", "PRELEVEMENT", "50" + k30 + "500", "10/02/2026", "P"),
               payment("SANTE", "PHARMACIE", "CARTE", "18.90", "15/02/2026", "C")});
    fillTable(a.path, "Juillet",
              {payment("LOISIRS", "CINEMA MOI", "1204520", "24", "14/07/2026"),
               payment("VOITURE", "GARAGE", "1204521", "320", "20/07/2026"),
               payment("LOISIRS", "PISCINE", "CARTE", "6.5", "21/07/2026", "C")});
    a.m.NumCompteActif = "FAMILLE";
    a.m.ChargeRubriques();
    using V = std::vector<std::string>;
    const struct {
        int code;
        std::string texte;
        V trouves;  // "month/category/label/number/date/amount"
        double total;
    } cas[] = {
        {1, "CARTE",
         {"Janvier/VOITURE/PLEIN/CARTE/08/01/2026/50", "Fevrier/SANTE/PHARMACIE/CARTE/15/02/2026/18.9",
          "Juillet/LOISIRS/PISCINE/CARTE/21/07/2026/6.5"},
         75.4},
        // In the order of the category list, not of the table.
        {2, "/07/",
         {"Juillet/LOISIRS/CINEMA MOI/1204520/14/07/2026/24", "Juillet/LOISIRS/PISCINE/CARTE/21/07/2026/6.5",
          "Juillet/VOITURE/GARAGE/1204521/20/07/2026/320"},
         350.5},
        {3, "MOI",
         {"Janvier/MAISON/ASSURANCE MOI/PREVISION/12/01/2026/150", "Juillet/LOISIRS/CINEMA MOI/1204520/14/07/2026/24"},
         174},
        {3, "moi", {}, 0},  // the text is compared as given, the fields in capitals
        // 50, 650 and 150, and the direct debit's instalment in each month
        // that carries it; the row of a category no longer listed is not.
        {4, "50",
         {"Janvier/ENERGIE/EDF/PRELEVEMENT/10/01/2026/50", "Janvier/MAISON/LOYER/1204518/05/01/2026/650",
          "Janvier/MAISON/ASSURANCE MOI/PREVISION/12/01/2026/150", "Janvier/VOITURE/PLEIN/CARTE/08/01/2026/50",
          "Fevrier/ENERGIE/EDF/PRELEVEMENT/10/02/2026/50"},
         950},
        // Stored amounts use a point.
        {4, "12,5", {}, 0},
        {4, "12.5", {"Janvier//DIVERS/78/21/01/2026/12.5"}, 12.5},
        {3, "DIVERS", {"Janvier//DIVERS/78/21/01/2026/12.5"}, 12.5},
        {5, "", {}, 0},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(k.code) + " " + k.texte);
        const auto r = quenza::RechercheAnnee(a.m, k.code, k.texte);
        ASSERT_EQ(r.mois.size(), 12u);
        EXPECT_EQ(r.mois[6].nom, "Juillet");
        V trouves;
        for (const auto& mois : r.mois)
            for (const auto& rubrique : mois.rubriques)
                for (const auto& p : rubrique.paiements)
                    trouves.push_back(mois.nom + "/" + rubrique.nom + "/" + std::string(p.Libelle()) + "/" +
                                      std::string(p.NumCheque()) + "/" + std::string(p.Date()) + "/" +
                                      (p.montant() ? quenza::TexteNombreTrim(*p.montant()) : std::string("-")));
        EXPECT_EQ(trouves, k.trouves);
        EXPECT_DOUBLE_EQ(D(r.total), k.total);
    }

    a.m.NumCompteActif = " ";
    const auto r = quenza::RechercheAnnee(a.m, 3, "");
    ASSERT_EQ(r.mois.size(), 12u);
    for (const auto& mois : r.mois) EXPECT_TRUE(mois.rubriques.empty()) << mois.nom;
}

// The year's readers take a month's rows as the month's own reading does:
// blanks around the fields removed, a field without value empty, a free row
// "0" in every field, a forecast and a row without label left out of the view;
// the search matches each field in capitals, accented letters included. The
// shared month state is the month screens' own: the year leaves it as it was.
TEST(Douze, TheYearReadsTheRowsAsTheMonthDoes) {
    Account a;
    const std::string k30(30, ' ');
    auto& base = *a.m.BaseCompte;
    base.exec("DELETE FROM Avril");
    base.exec("INSERT INTO Avril (Montant, Rubriques, Libelle, NumCheque, Prix, Date, Poste) VALUES "
              "(' 40 ', ' SANTE ', ' MEDECIN ', ' 12 ', ' 30 ', '01/04/2026', ' X '),"
              "('0', '  0  ', 'OLD', 'OLD', 'OLD', 'OLD', 'OLD'),"
              "(NULL, 'SANTE', NULL, '13', '31', '01/04/2026', 'X'),"
              "(NULL, 'SANTE', 'LABO', NULL, NULL, NULL, NULL),"
              "('0', 'SANTE', 'PREVU', 'PREVISION', '40" + k30 + "400', '02/04/2026', ' R '),"
              "('0', 'SANTE', 'café été', '7', '5.5', '03/04/2026', 'X'),"
              "('0', 'IMPOTS', 'pleine', '8', '6', '04/04/2026', 'C'),"
              "('0', NULL, 'SANS', '9', '7', '05/04/2026', 'X')");
    const std::vector<std::string> rubriques = {"SANTE", "0", "IMPOTS", ""};
    // What a month screen reads of April, shown as the year view shows a row.
    a.m.LireMois("Avril");
    std::vector<std::vector<std::string>> attendu(rubriques.size());
    for (std::size_t k = 0; k < static_cast<std::size_t>(a.m.NbEnreg); ++k) {
        const quenza::LigneMois& l = a.m.Lignes[k];
        for (std::size_t p = 0; p < rubriques.size(); ++p)
            if (l.Rubriques == rubriques[p] && !l.Libelle.empty() && !quenza::FinitEnPrevision(l.Poste))
                attendu[p].push_back(l.Libelle + "|" + l.NumCheque + "|" + l.Date + "|" +
                                     quenza::TexteNombreTrim(*quenza::MontantPremier(l.Prix)));
    }
    EXPECT_EQ(attendu[0].size(), 3u) << "MEDECIN, LABO, café été";
    EXPECT_EQ(attendu[1].size(), 1u) << "the free row";
    const std::optional<quenza::Montant> revenu = a.m.RevenuMois;

    a.m.ResteCompte = "KEEP";
    a.m.NbEnreg = 1;
    a.m.Lignes = {quenza::LigneMois{"A", "B", "C", "D", "E", "F"}, {}};
    const auto d = quenza::LitDouze(a.m, rubriques);
    const auto& avril = d.mois.at(3);
    ASSERT_EQ(avril.rubriques.size(), rubriques.size());
    for (std::size_t p = 0; p < rubriques.size(); ++p) {
        SCOPED_TRACE(rubriques[p]);
        std::vector<std::string> lus;
        for (const auto& r : avril.rubriques[p].paiements)
            lus.push_back(std::string(r.Libelle()) + "|" + std::string(r.NumCheque()) + "|" + std::string(r.Date()) + "|" +
                          quenza::TexteNombreTrim(*r.montant()));
        EXPECT_EQ(lus, attendu[p]);
    }
    EXPECT_EQ(avril.revenu, revenu);
    EXPECT_EQ(a.m.ResteCompte, "KEEP");
    EXPECT_EQ(a.m.NbEnreg, 1);
    EXPECT_EQ(a.m.Lignes, (std::vector<quenza::LigneMois>{{"A", "B", "C", "D", "E", "F"}, {}}));

    a.m.NumCompteActif = "FAMILLE";
    a.m.ChargeRubriques();
    const struct {
        int code;
        std::string texte;
        std::vector<std::string> trouves;  // "category/label"
    } cas[] = {
        {3, "ÉTÉ", {"SANTE/café été"}},
        {3, "CAFÉ", {"SANTE/café été"}},
        {3, "PLEINE", {"IMPOTS/pleine"}},
        {3, "pleine", {}},
        {3, "MEDECIN", {"SANTE/MEDECIN"}},
        {1, "13", {"SANTE/"}},  // a row without label is found by its number
        {4, "5.5", {"SANTE/café été"}},
        {3, "SANS", {"/SANS"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.texte);
        const auto r = quenza::RechercheAnnee(a.m, c.code, c.texte);
        std::vector<std::string> trouves;
        for (const auto& rubrique : r.mois.at(3).rubriques)
            for (const auto& p : rubrique.paiements) trouves.push_back(rubrique.nom + "/" + std::string(p.Libelle()));
        EXPECT_EQ(trouves, c.trouves);
    }
}

// The texts of a year's rows are kept side by side for the whole year: each
// row gives back its own label, number, date and amount, in table order, to
// the view and to the search, whatever the lengths of its texts (none, a few
// accented letters, longer than the room many rows share) and however many
// rows there are; a copy of the year read keeps them once the read is gone.
TEST(Douze, EveryRowKeepsItsOwnTexts) {
    Account a;
    a.m.NumCompteActif = "FAMILLE";
    a.m.ChargeRubriques();
    auto& base = *a.m.BaseCompte;
    const struct {
        const char* cas;
        int lignes;
        // March's rows from i = 1...lignes: category, label, number, price, date.
        std::string choix;
    } cas[] = {
        {"many short rows", 6000,
         "CASE i % 3 WHEN 0 THEN 'IMPOTS' ELSE 'SANTE' END, 'PAIEMENT ' || i, i, i || '.25', '01/03/2026'"},
        {"long labels among short ones", 400,
         "'SANTE', CASE WHEN i % 50 = 7 THEN replace(hex(zeroblob(8000 + i * 100)), '0', 'L') ELSE 'LIGNE ' || i END, "
         "i, i, '02/03/2026'"},
        {"a label longer than the room many rows share", 3,
         "'IMPOTS', CASE i WHEN 2 THEN replace(hex(zeroblob(40000)), '0', 'é') ELSE 'court' END, NULL, '7', NULL"},
        {"fields without value", 300,
         "CASE i % 2 WHEN 0 THEN 'IMPOTS' ELSE 'SANTE' END, 'café ' || i, CASE WHEN i % 3 = 0 THEN i END, "
         "CASE WHEN i % 4 = 0 THEN 'x' ELSE i || '.5' END, CASE WHEN i % 5 = 0 THEN '03/03/2026' END"},
    };
    const std::vector<std::string> rubriques = {"SANTE", "IMPOTS", "SANTE"};
    const auto texte = [](std::string_view libelle, std::string_view numero, std::string_view date,
                          std::optional<quenza::Montant> montant) {
        return std::string(libelle) + "|" + std::string(numero) + "|" + std::string(date) + "|" +
               (montant ? quenza::TexteNombreTrim(*montant) : std::string("-"));
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        base.exec("DELETE FROM Mars");
        base.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(c.lignes) + ") INSERT INTO Mars (Rubriques, Libelle, NumCheque, Prix, Date) SELECT " +
                  c.choix + " FROM n");
        // What a month screen reads of March, by category.
        a.m.LireMois("Mars");
        std::map<std::string, std::vector<std::string>> attendu;
        for (std::size_t k = 0; k < static_cast<std::size_t>(a.m.NbEnreg); ++k) {
            const quenza::LigneMois& l = a.m.Lignes[k];
            attendu[l.Rubriques].push_back(texte(l.Libelle, l.NumCheque, l.Date, quenza::MontantPremier(l.Prix)));
        }
        std::size_t lignes = 0;
        for (const auto& [nom, textes] : attendu) lignes += textes.size();
        ASSERT_EQ(lignes, static_cast<std::size_t>(c.lignes));

        quenza::Douze copie;
        {
            const auto d = quenza::LitDouze(a.m, rubriques);
            copie = d;
        }
        const auto& mars = copie.mois.at(2);
        ASSERT_EQ(mars.rubriques.size(), rubriques.size());
        for (std::size_t p = 0; p < rubriques.size(); ++p) {
            std::vector<std::string> lus;
            for (const auto& r : mars.rubriques[p].paiements)
                lus.push_back(texte(r.Libelle(), r.NumCheque(), r.Date(), r.montant()));
            EXPECT_TRUE(MemesLignes(lus, attendu[rubriques[p]])) << rubriques[p];
        }

        const auto recherche = quenza::RechercheAnnee(a.m, 3, "");
        std::map<std::string, std::vector<std::string>> trouves;
        for (const auto& rubrique : recherche.mois.at(2).rubriques)
            for (const auto& r : rubrique.paiements)
                trouves[rubrique.nom].push_back(texte(r.Libelle(), r.NumCheque(), r.Date(), r.montant()));
        for (const auto& [nom, textes] : attendu) EXPECT_TRUE(MemesLignes(trouves[nom], textes)) << nom;
        EXPECT_EQ(trouves.size(), attendu.size());
    }
}

// The year read month by month gives each month, while it is given, as the
// year read whole holds it (rows, texts, totals), in order, and the same
// year's figures; the months given one after the other take the room the
// month before left, so a text kept too short a time would show another
// month's. The records counted are every record of the readable tables.
TEST(Douze, MonthByMonthGivesWhatTheYearReadHolds) {
    const std::string k30(30, ' ');
    const struct {
        const char* cas;
        std::vector<std::pair<std::string, std::vector<Record>>> tables;
        // Months filled with `lignes` rows each (SQL), from March on.
        int mois, lignes;
        const char* damage;  // SQL run on the file before reading, or ""
        std::size_t enregistrements;
    } cas[] = {
        {"a few rows, a refund, a forecast, a category listed twice, a missing month",
         {{"Janvier",
           {payment("SANTE", "MEDECIN", "1", "30,25") + Record{{"MontPrecedent", "1 000,5"}, {"Reste", "900"}},
            payment("IMPOTS", "REMBOURSEMENT", "2", "-40"),
            payment("SANTE", "MUTUELLE", "PREVISION", "99" + k30 + "10", "01/01", "R"),
            Record{{"Depot", "SALAIRE"}, {"Montant", "1500"}}}},
          {"Fevrier", {payment("IMPOTS", "TAXE", "3", "x"), payment("SANTE", "", "4", "5")}}},
         0, 0, "DROP TABLE Mai", 6},
        {"months of many rows and long labels, one after the other", {}, 8, 700, "", 8 * 700},
        {"every month table empty", {}, 0, 0, "", 0},
    };
    const std::vector<std::string> rubriques = {"SANTE", "IMPOTS", "SANTE"};
    // A month as the view shows it, a line for it, each category and each row.
    const auto decrit = [](const quenza::MoisDouze& mois) {
        std::vector<std::string> t = {mois.nom + " " + std::to_string(D(mois.depenses)) + " " + std::to_string(D(mois.revenu))};
        for (const auto& r : mois.rubriques) {
            t.push_back(r.nom + " " + std::to_string(D(r.total)));
            for (const auto& p : r.paiements)
                t.push_back(std::string(p.Libelle()) + "|" + std::string(p.NumCheque()) + "|" + std::string(p.Date()) + "|" +
                            std::to_string(D(p.montant())));
        }
        return t;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Account a;
        for (int n = 1; n <= 12; ++n) a.m.BaseCompte->exec("DELETE FROM " + quenza::NomTableMois(n, true));
        for (const auto& [table, lignes] : c.tables) fillTable(a.path, table, lignes);
        for (int n = 3; n < 3 + c.mois; ++n)
            a.m.BaseCompte->exec(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(c.lignes) +
                ") INSERT INTO " + quenza::NomTableMois(n, true) +
                " (Rubriques, Libelle, NumCheque, Prix, Date, Poste) SELECT CASE i % 3 WHEN 0 THEN 'IMPOTS' ELSE "
                "'SANTE' END, CASE WHEN i % 97 = 5 THEN replace(hex(zeroblob(3000 + i)), '0', '" +
                std::to_string(n % 10) + "') ELSE 'MOIS " + std::to_string(n) + " LIGNE ' || i END, i * " +
                std::to_string(n) + ", i || '.' || " + std::to_string(n) + ", '0' || " + std::to_string(n % 10) +
                " || '/2026', CASE WHEN i % 7 = 0 THEN 'R' ELSE 'X' END FROM n");
        if (*c.damage) a.m.BaseCompte->exec(c.damage);
        EXPECT_EQ(quenza::EnregistrementsDouze(a.m), c.enregistrements);

        const auto annee = quenza::LitDouze(a.m, rubriques);
        std::vector<std::vector<std::string>> donnes;
        const auto parMois = quenza::LitDouzeParMois(
            a.m, rubriques, [&](const quenza::MoisDouze& mois) { donnes.push_back(decrit(mois)); });
        ASSERT_EQ(donnes.size(), 12u);
        for (std::size_t n = 0; n < 12; ++n) EXPECT_TRUE(MemesLignes(donnes[n], decrit(annee.mois.at(n)))) << n;
        EXPECT_TRUE(parMois.mois.empty());
        EXPECT_EQ(parMois.TotalDepenses, annee.TotalDepenses);
        EXPECT_EQ(parMois.TotalRevenus, annee.TotalRevenus);
        EXPECT_EQ(parMois.SoldeOuverture, annee.SoldeOuverture);
        EXPECT_EQ(parMois.Reste, annee.Reste);
    }
}
