#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "core/Compte.h"
#include "core/HandOff.h"
#include "core/Module1.h"
#include "core/Releve.h"
#include "core/TableMois.h"
#include "core/Zoom.h"
#include "harness/ProgramFolder.h"

namespace {

// An account file opened as BaseCompte, in a program folder of its own.
class Module1 : public ::testing::Test {
protected:
    harness::ProgramFolder folder;
    quenza::Module1 m;

    void SetUp() override {
        folder.setLanguage("Français");
        m.DossierDonnees = folder.path();
        m.LireLangue();
        const std::string path = folder.file("FAMILLE2026.kad");
        std::filesystem::copy_file(folder.file("Base.ruv"), path);
        m.BaseCompte = db::Database::open(path);
        m.NomFichierCompte = "FAMILLE2026.kad";
    }

    // Replaces the records of a month table: each row lists the eleven columns
    // in ColonnesMois order; std::nullopt leaves a column without a value.
    void fill(const std::string& table, const std::vector<std::vector<std::optional<std::string>>>& records) {
        m.BaseCompte->exec("DELETE FROM " + table);
        db::Recordset rs(*m.BaseCompte, {table, {}});
        for (const auto& record : records) {
            rs.AddNew();
            for (std::size_t c = 0; c < record.size(); ++c)
                if (record[c]) rs.Set(quenza::ColonnesMois()[c], *record[c]);
            rs.Update();
        }
    }
};

quenza::Montant Centimes(std::int64_t centimes) { return *quenza::Montant::DeCentimes(centimes); }

using Compte = Module1;  // the new account's defaults, read back through Module1
using R = std::vector<std::optional<std::string>>;

TEST_F(Module1, LireMoisLoadsRowsHeaderReserveAndIncome) {
    //            Depot    Montant  Reste   MontPrec  Reserve   Rubriques   Libelle  NumCheque Prix  Date   Poste
    fill("Mars", {R{"SALAIRE", "100", "850.5", "1200,75", "50", "0", "X", "X", "X", "X", "X"},
                  R{"0", "-30", "0", "0", "50               200", " VOITURE ", " ESSENCE ", "12", "40.5", "01/03", "X"},
                  R{"PRIME", "25", "0", "0", "01/03/2026", "MAISON", "LOYER", "PRELEVEMENT",
                    "500" + std::string(30, ' ') + "6000", "01/01", "P"},
                  R{"0", "12,5", "0", "0", "0", "  0  ", "OLD", "OLD", "OLD", "OLD", "OLD"}});
    m.NomMois(3);
    ASSERT_EQ(m.NomDuMois, "Mars");
    m.LireMois(m.NomDuMois);

    EXPECT_EQ(m.NbEnreg, 4);
    EXPECT_EQ(m.RevenuMois, Centimes(137'00));  // 100 + 25 + 12 (no comma step); -30 not subtracted
    EXPECT_EQ(m.Cumul, Centimes(137'00));
    EXPECT_EQ(m.ResteCompte, "850.5");
    EXPECT_EQ(m.ValPrecedent, Centimes(1200'75));  // the roll-over's decimal comma is kept
    EXPECT_EQ(m.Reserve1, "50");
    EXPECT_EQ(m.Reserve2, "50               200");
    EXPECT_EQ(m.Reserve3, "01/03/2026");
    ASSERT_EQ(m.Lignes.size(), 5u);
    // row 0 is free: "0" in all six columns, whatever its other columns hold
    EXPECT_EQ(m.Lignes[0], quenza::LigneMois::Libre());
    EXPECT_EQ(m.Lignes[1].Rubriques, "VOITURE");
    EXPECT_EQ(m.Lignes[1].Libelle, "ESSENCE");
    EXPECT_EQ(m.Lignes[2].Prix, "500" + std::string(30, ' ') + "6000");
    EXPECT_EQ(m.Lignes[2].Poste, "P");
    EXPECT_EQ(m.Lignes[3].Rubriques, "0");  // blanks around 0 still make a free row
    EXPECT_EQ(m.Lignes[3].Libelle, "0");
    EXPECT_EQ(m.Lignes[4].Rubriques, "");   // element NbEnreg stays empty
}

// A field is read without the blanks on either side of it, whichever side
// holds them, and only those.
TEST_F(Module1, LireMoisTakesTheBlanksAroundEachFieldAway) {
    const struct {
        const char *stocke, *lu;
    } cas[] = {
        {"LOYER", "LOYER"}, {"LOYER   ", "LOYER"}, {"   LOYER", "LOYER"}, {" LO YER ", "LO YER"},
        {"L", "L"},         {"L ", "L"},           {" ", ""},             {"", ""},
        {"\tL\t", "\tL\t"},
    };
    std::vector<R> records;
    for (const auto& c : cas) records.push_back(R{"0", "0", "0", "0", "0", c.stocke, c.stocke, "1", "2", c.stocke, c.stocke});
    fill("Mars", records);
    ASSERT_TRUE(m.LireMois("Mars"));
    ASSERT_EQ(m.NbEnreg, static_cast<double>(std::size(cas)));
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        SCOPED_TRACE(std::string("\"") + cas[k].stocke + "\"");
        EXPECT_EQ(m.Lignes[k].Rubriques, cas[k].lu);
        EXPECT_EQ(m.Lignes[k].Libelle, cas[k].lu);
        EXPECT_EQ(m.Lignes[k].Date, cas[k].lu);
        EXPECT_EQ(m.Lignes[k].Poste, cas[k].lu);
    }
}

TEST_F(Module1, LireMoisKeepsPreviousValuesWhereNothingCanBeRead) {
    m.ResteCompte = "KEEP";
    m.ValPrecedent = Centimes(7'00);
    m.Reserve1 = "R1";
    m.Reserve2 = "R2";
    m.Reserve3 = "R3";

    fill("Avril", {});
    m.LireMois("Avril");
    EXPECT_EQ(m.NbEnreg, 0);
    EXPECT_EQ(m.Lignes.size(), 1u);
    EXPECT_EQ(m.RevenuMois, quenza::Montant());
    EXPECT_EQ(m.ResteCompte, "KEEP");
    EXPECT_EQ(m.ValPrecedent, Centimes(7'00));
    EXPECT_EQ(m.Reserve1, "R1");

    // one record without Reste, MontPrecedent or Montant; no records 2 and 3
    fill("Mai", {R{"0", std::nullopt, std::nullopt, std::nullopt, "77", std::nullopt, "L", "N", "P", "D", "X"}});
    m.LireMois("Mai");
    EXPECT_EQ(m.NbEnreg, 1);
    EXPECT_EQ(m.ResteCompte, "KEEP");
    EXPECT_EQ(m.ValPrecedent, Centimes(7'00));
    EXPECT_EQ(m.Reserve1, "77");
    EXPECT_EQ(m.Reserve2, "R2");
    EXPECT_EQ(m.Reserve3, "R3");
    EXPECT_EQ(m.Lignes[0].Rubriques, "");  // Rubriques without a value: an occupied row with no category
    EXPECT_EQ(m.Lignes[0].Libelle, "L");

    // a table that does not exist changes nothing but the counts
    m.LireMois("Inconnu");
    EXPECT_EQ(m.NbEnreg, 0);
    EXPECT_EQ(m.ResteCompte, "KEEP");
    EXPECT_EQ(m.Table, nullptr);
}

// The hub's reading of a month gives the header values and the record count
// that the whole month's reading gives, from the same state before, and leaves
// no row of another month behind: the rows and the income are LireMois's.
TEST_F(Module1, LireEnTeteMoisReadsTheHeaderAsLireMoisDoes) {
    const std::string k15(15, ' ');
    const struct {
        const char* quoi;
        const char* table;
        std::vector<R> records;
        bool recree = false;  // made again with five columns and one record
    } cas[] = {
        {"records with a header",
         "Mars",
         {R{"SALAIRE", "100", "850.5", "1200,75", "50", "AUTO", "A", "1", "10", "01/03", "X"},
          R{"0", "0", "0", "0", "50" + k15 + "200", "0", "0", "0", "0", "0", "0"},
          R{"0", "0", "0", "0", "01/03/2026", "MAISON", "B", "2", "20", "02/03", "X"},
          R{"0", "0", "9", "9", "9", "MAISON", "C", "3", "30", "03/03", "X"}}},
        {"fields without value, no third record",
         "Mars",
         {R{"0", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "AUTO", "A", "1", "10", "01/03", "X"},
          R{"0", "0", "0", "0", "77", "AUTO", "B", "2", "20", "02/03", "X"}}},
        {"a balance that is no amount", "Mars", {R{"0", "0", "ABC", "ABC", "0", "0", "0", "0", "0", "0", "0"}}},
        {"a table without records", "Mars", {}},
        {"a missing table", "Inconnu", {}},
        {"a table that lacks columns", "Mai", {}, true},
    };
    fill("Avril", {R{"0", "0", "0", "0", "0", "VOITURE", "ESSENCE", "12", "40", "01/04", "X"}});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.recree) {
            m.BaseCompte->exec(std::string("DROP TABLE ") + c.table);
            m.BaseCompte->exec(std::string("CREATE TABLE ") + c.table +
                               " (Depot TEXT, Montant TEXT, Reste TEXT, MontPrecedent TEXT, Reserve TEXT)");
            m.BaseCompte->exec(std::string("INSERT INTO ") + c.table + " VALUES ('0', '0', '850.5', '1200', '50')");
        } else if (std::string(c.table) != "Inconnu") {
            fill(c.table, c.records);
        }
        struct Etat {
            bool lu;
            double nbEnreg;
            std::optional<quenza::Montant> valPrecedent;
            std::string reste, reserve1, reserve2, reserve3;
        };
        const auto lecture = [this, &c](bool entete) {
            m.ResteCompte = "KEEP";
            m.ValPrecedent = Centimes(700);
            m.Reserve1 = "R1";
            m.Reserve2 = "R2";
            m.Reserve3 = "R3";
            m.LireMois("Avril");  // rows of another month
            const bool lu = entete ? m.LireEnTeteMois(c.table) : m.LireMois(c.table);
            EXPECT_TRUE(m.BaseCompte->sameFileAsOpened()) << "a read leaves no transaction open";
            return Etat{lu, m.NbEnreg, m.ValPrecedent, m.ResteCompte, m.Reserve1, m.Reserve2, m.Reserve3};
        };
        const Etat mois = lecture(false);
        const Etat entete = lecture(true);
        EXPECT_EQ(entete.lu, mois.lu);
        EXPECT_EQ(entete.nbEnreg, mois.nbEnreg);
        EXPECT_EQ(entete.valPrecedent, mois.valPrecedent);
        EXPECT_EQ(entete.reste, mois.reste);
        EXPECT_EQ(entete.reserve1, mois.reserve1);
        EXPECT_EQ(entete.reserve2, mois.reserve2);
        EXPECT_EQ(entete.reserve3, mois.reserve3);
        ASSERT_EQ(m.Lignes.size(), 1u) << "no row of another month";
        EXPECT_EQ(m.Lignes[0], quenza::LigneMois{});
        EXPECT_EQ(m.RevenuMois, quenza::Montant());
    }
}

// Each reading writes over the rows the reading before left: a field without
// a value reads "", a free row "0" everywhere, and rows past the month's end
// are gone, whatever the rows held.
TEST_F(Module1, LireMoisWritesOverWhatTheMonthReadBeforeLeft) {
    const std::string longue = "UN LIBELLE BIEN PLUS LONG QUE QUINZE";
    fill("Mars", {R{"0", "0", "0", "0", "0", "AUTO", longue, "1234", "10" + std::string(20, ' ') + "20", "01/03", "P"},
                  R{"0", "0", "0", "0", "0", "MAISON", longue, "1235", "30", "02/03", "X"},
                  R{"0", "0", "0", "0", "0", "LOISIRS", longue, "1236", "40", "03/03", "X"}});
    fill("Avril", {R{"0", "0", "0", "0", "0", "0", "A", "B", "C", "D", "E"},
                   R{"0", "0", "0", "0", "0", "AUTO", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}});
    // One column of the rows loaded.
    const auto colonne = [this](std::string quenza::LigneMois::*champ) {
        std::vector<std::string> valeurs;
        for (const auto& ligne : m.Lignes) valeurs.push_back(ligne.*champ);
        return valeurs;
    };
    m.LireMois("Mars");
    m.Lignes.push_back({"EN", "TROP", "EN", "TROP", "EN", "TROP"});  // a row a screen appended
    m.LireMois("Avril");
    EXPECT_EQ(m.NbEnreg, 2);
    ASSERT_EQ(m.Lignes.size(), 3u);
    EXPECT_EQ(m.Lignes[0], quenza::LigneMois::Libre());
    EXPECT_EQ(m.Lignes[1], (quenza::LigneMois{"AUTO", "", "", "", "", ""}));
    EXPECT_EQ(m.Lignes[2], quenza::LigneMois{});

    m.LireMois("Mars");
    EXPECT_EQ(m.NbEnreg, 3);
    EXPECT_EQ(colonne(&quenza::LigneMois::Libelle), (std::vector<std::string>{longue, longue, longue, ""}));
    EXPECT_EQ(m.Lignes[0].Prix, "10" + std::string(20, ' ') + "20");
    EXPECT_EQ(colonne(&quenza::LigneMois::Rubriques), (std::vector<std::string>{"AUTO", "MAISON", "LOISIRS", ""}));
    m.LireMois("Inconnu");
    EXPECT_EQ(colonne(&quenza::LigneMois::Libelle), std::vector<std::string>{""});
}

TEST_F(Module1, ChargeRubriquesFollowsTheLanguage) {
    m.BaseCompte->exec("INSERT INTO Rubriques VALUES (' LOYER '), ('AUTO'), ('NOEL')");
    m.BaseCompte->exec("INSERT INTO Rubriqueseng VALUES ('RENT')");
    m.ChargeRubriques();
    EXPECT_EQ(m.NbRubriques, 3);
    EXPECT_EQ(m.ListeRubriques, (std::vector<std::string>{"LOYER", "AUTO", "NOEL", ""}));

    m.Langue = "English";
    m.ChargeRubriques();
    EXPECT_EQ(m.NbRubriques, 1);
    EXPECT_EQ(m.ListeRubriques, (std::vector<std::string>{"RENT", ""}));

    m.BaseCompte->exec("DELETE FROM Rubriqueseng");
    m.ChargeRubriques();
    EXPECT_EQ(m.NbRubriques, 0);
    EXPECT_EQ(m.ListeRubriques, (std::vector<std::string>{""}));
}

TEST_F(Module1, NomMoisLeavesTheNameForMonthsOutOfRange) {
    struct Case {
        const char* langue;
        double n;
        const char* expected;
    };
    for (const Case& c : {Case{"Français", 1, "Janvier"}, Case{"Français", 8, "Aout"}, Case{"Français", 12, "Decembre"},
                          Case{"English", 2, "February"}, Case{"francais", 12, "December"},
                          Case{"Français", 13, "KEPT"}, Case{"Français", 0, "KEPT"}, Case{"English", 2.5, "KEPT"}}) {
        m.Langue = c.langue;
        m.NomDuMois = "KEPT";
        m.NomMois(c.n);
        EXPECT_EQ(m.NomDuMois, c.expected) << c.langue << " " << c.n;
    }
}

TEST_F(Module1, FreeRowReuseFromTheTopOrAppend) {
    fill("Juin", {R{"0", "0", "100", "0", "0", "LOYER", "A", "1", "1", "D", "X"},
                  R{"0", "0", "0", "0", "0", " 0 ", "0", "0", "0", "0", "0"},
                  R{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    const quenza::LigneMois p{"AUTO", "ESSENCE", "CARTE", "40", "02/06", "C"};
    {
        db::Recordset rs(*m.BaseCompte, {"Juin", {}});
        quenza::EcritPaiement(rs, p, false);  // record 2 is the first free one
    }
    {
        db::Recordset rs(*m.BaseCompte, {"Juin", {}});
        quenza::EcritPaiement(rs, p, true);  // record 3 is free but last: never examined
    }
    db::Recordset rs(*m.BaseCompte, {"Juin", {}});
    ASSERT_EQ(rs.RecordCount(), 4);
    std::vector<std::string> categories;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) categories.push_back(rs.Text("Rubriques"));
    EXPECT_EQ(categories, (std::vector<std::string>{"LOYER", "AUTO", "0", "AUTO"}));
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_EQ(rs.Text("Reste"), "0");  // the other lanes of a reused record stay
    rs.MoveLast();
    EXPECT_EQ(rs.Text("Depot"), "0");  // an appended record gets "0" in the other lanes
    EXPECT_EQ(rs.Text("MontPrecedent"), "0");
    EXPECT_EQ(rs.Text("Poste"), "C");
}

TEST(TableMois, PairReadsFirstAndLastFifteenCharacters) {
    struct Case {
        std::string paire;
        std::int64_t first, second;  // in cents
    };
    for (const Case& c : {Case{quenza::FaitPaire("-12.5", " 75", 15), -12'50, 75'00},
                          Case{quenza::FaitPaire("500", " 6000", 30), 500'00, 6000'00},
                          Case{quenza::FaitPaire("12,5", "1 000,25", 17), 12'50, 1000'25},
                          Case{"0", 0, 0}}) {
        EXPECT_EQ(quenza::MontantPremier(c.paire), Centimes(c.first)) << c.paire;
        EXPECT_EQ(quenza::MontantSecond(c.paire), Centimes(c.second)) << c.paire;
    }
    // without the comma step a decimal comma stops the reading
    EXPECT_EQ(quenza::MontantPremier(quenza::FaitPaire("12,5", "3", 15), false), Centimes(12'00));
}

TEST(Zoom, ScreenSizesGiveTheDesignRatiosAndBoundsOutside) {
    struct Case {
        long h, w;
        int v, ratioH;
    };
    for (const Case& c : {Case{600 * 15, 800 * 15, 96, 100}, Case{768 * 15, 1024 * 15, 123, 128},
                          Case{1024 * 15, 1280 * 15, 165, 160}, Case{1080 * 15, 1920 * 15, 174, 175},
                          Case{9000, 12000, 96, 100}, Case{17000, 21000, 182, 175},
                          Case{2160 * 15, 3840 * 15, 182, 175}, Case{480 * 15, 640 * 15, 96, 100}}) {
        const auto r = quenza::CalculeRatios(c.h, c.w);
        EXPECT_EQ(r.RatioV, c.v) << c.h;
        EXPECT_EQ(r.RatioH, c.ratioH) << c.w;
    }
    EXPECT_EQ(quenza::ArrondiPair(quenza::Echelle(3200, 123)), 3936);
    EXPECT_EQ(quenza::ArrondiPair(2.5), 2);
    EXPECT_EQ(quenza::ArrondiPair(3.5), 4);
}

TEST_F(Compte, NewAccountGetsDefaultsInOneTransaction) {
    quenza::RemplitNouveauCompte(*m.BaseCompte, "FAMILLE", "hash");
    m.ChargeRubriques();
    EXPECT_EQ(m.NbRubriques, 10);
    EXPECT_EQ(m.ListeRubriques[6], "PRELEVEMENT");
    m.Langue = "English";
    m.ChargeRubriques();
    EXPECT_EQ(m.ListeRubriques[6], "TAKING");
    auto mois = harness::rows(folder.file("FAMILLE2026.kad"), "Mois");
    ASSERT_EQ(mois.size(), 1u);
    EXPECT_EQ(mois[0]["Encour"], "1");
    EXPECT_EQ(m.AnneeFichier(), "2026");
}

// The password change writes the first user row only and gives its account
// name; a file without a user row is refused and stays as it was.
TEST_F(Compte, PasswordChangeRewritesTheFirstUserRow) {
    const std::string path = folder.file("FAMILLE2026.kad");
    EXPECT_THROW(quenza::ChangeMotPasse(*m.BaseCompte, "nouveau"), db::Error);
    EXPECT_TRUE(harness::rows(path, "Usager").empty());

    quenza::RemplitNouveauCompte(*m.BaseCompte, " FAMILLE ", "ancien");
    harness::setColumn(path, "Usager", 2, "Passe", "autre");
    EXPECT_EQ(quenza::ChangeMotPasse(*m.BaseCompte, " nouveau "), "FAMILLE");
    const auto usagers = harness::rows(path, "Usager");
    ASSERT_EQ(usagers.size(), 2u);
    EXPECT_EQ(usagers[0].at("Passe"), "nouveau");
    EXPECT_EQ(usagers[1].at("Passe"), "autre");
}

// The take-back of a month rewrites the Mois row, or makes it in a file that
// has none.
TEST_F(Compte, TakeBackOfAMonthWritesTheMoisRow) {
    const std::string path = folder.file("FAMILLE2026.kad");
    quenza::ReprendMois(*m.BaseCompte, 7);
    auto mois = harness::rows(path, "Mois");
    ASSERT_EQ(mois.size(), 1u);
    EXPECT_EQ(mois[0].at("Encour"), "7");
    EXPECT_EQ(quenza::MoisOuverture(*m.BaseCompte), 7);

    quenza::ReprendMois(*m.BaseCompte, 11);
    mois = harness::rows(path, "Mois");
    ASSERT_EQ(mois.size(), 1u);
    EXPECT_EQ(mois[0].at("Encour"), "11");
}

}  // namespace

// The statement read straight from the month's table is the one made from the
// month LireMois loads, in either reading of the amounts; the module is left
// with the header values and the income LireMois gives, and no row. A month
// that cannot be read gives none.
TEST_F(Module1, TheStatementReadFromTheTableIsTheOneOfTheMonthLoaded) {
    const std::string k30(30, ' ');
    fill("Mars", {R{"SALAIRE", "1500", "850.5", "1200,75", "50", "AUTO", "ESSENCE", "1", "40", "01/03", "X"},
                  R{"0", "0", "0", "0", "50" + std::string(15, ' ') + "200", "0", "0", "0", "0", "0", "0"},
                  R{"0", "0", "0", "0", "01/03/2026", "MAISON", "LOYER", "2", "12,50", "02/03", "X"},
                  R{"0", "0", "0", "0", "0", "AUTO", "ASSURANCE", "PRELEVEMENT", "150" + k30 + "900", "03/03", "P"},
                  R{"0", "0", "0", "0", "0", "AUTO", "PNEUS", "PREVISION", "60" + k30 + "120", "04/03", "R"},
                  R{"0", "0", "0", "0", "0", " MAISON ", "  PEINTURE ", " 7 ", " 1,5 ", " 05/03 ", "X"},
                  R{"0", "0", "0", "0", "0", "MAISON", std::nullopt, "8", "9", "06/03", "X"},
                  R{"0", "0", "0", "0", "0", "VACANCES", "HOTEL", "9", "300", "07/03", "X"},
                  R{"0", "0", "0", "0", "0", "AUTO", "PEAGE", "10", "ABC", "08/03", "X"}});
    m.NomDuMois = "Mars";
    m.ListeRubriques = {"AUTO", "MAISON", "AUTO", ""};
    m.NbRubriques = 3;
    const auto lignes = [](const quenza::RubriqueReleve& r) {
        std::vector<std::vector<std::string>> out;
        for (const auto& l : r.lignes)
            out.push_back({std::string(l.Libelle), std::string(l.NumCheque), std::string(l.Date),
                           l.montant ? std::to_string(l.montant->Centimes()) : "none",
                           l.montantImprime ? std::to_string(l.montantImprime->Centimes()) : "none"});
        return out;
    };
    ASSERT_TRUE(m.LireMois("Mars"));
    const quenza::Releve attendu = quenza::FaitReleve(m);
    const auto revenu = m.RevenuMois;
    const auto reste = m.ResteCompte;
    const auto nbEnreg = m.NbEnreg;
    ASSERT_EQ(attendu.rubriques.size(), 3u);
    ASSERT_EQ(attendu.rubriques[1].lignes.size(), 2u) << "the month holds the rows the statement is made of";

    const std::optional<quenza::Releve> lu = quenza::LitReleve(m);
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->rubriques.size(), attendu.rubriques.size());
    for (std::size_t c = 0; c < attendu.rubriques.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(lu->rubriques[c].nom, attendu.rubriques[c].nom);
        EXPECT_EQ(lignes(lu->rubriques[c]), lignes(attendu.rubriques[c]));
        EXPECT_EQ(lu->rubriques[c].TotalRubrique, attendu.rubriques[c].TotalRubrique);
        EXPECT_EQ(lu->rubriques[c].TotalRubriqueImprime, attendu.rubriques[c].TotalRubriqueImprime);
    }
    EXPECT_EQ(lu->NomDuMois, "Mars");
    EXPECT_EQ(lu->Reserve, attendu.Reserve);
    EXPECT_EQ(lu->TotalDepenses, attendu.TotalDepenses);
    EXPECT_EQ(lu->TotalRevenus, attendu.TotalRevenus);
    EXPECT_EQ(lu->ValPrecedent, attendu.ValPrecedent);
    EXPECT_EQ(lu->Reste, attendu.Reste);
    EXPECT_EQ(m.RevenuMois, revenu);
    EXPECT_EQ(m.ResteCompte, reste);
    EXPECT_EQ(m.NbEnreg, nbEnreg);
    ASSERT_EQ(m.Lignes.size(), 1u);
    EXPECT_EQ(m.Lignes[0], quenza::LigneMois{});

    m.NomDuMois = "Inconnu";
    EXPECT_FALSE(quenza::LitReleve(m));
    EXPECT_EQ(m.NbEnreg, 0);
}
