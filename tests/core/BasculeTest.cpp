// The roll-over's bookkeeping without a screen: what is taken, carried and
// written, the reserve month after month, a failure that leaves the file as it
// was, and the year end's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/Bascule.h"
#include "core/TableMois.h"
#include "harness/MonthRecords.h"
#include "harness/ProgramFolder.h"

using namespace harness;
namespace fs = std::filesystem;

namespace {

const std::string k20(20, ' ');

// An account FAMILLE of 2026 open with month `mois` in progress, in French,
// with a '.' decimal separator.
struct Compte {
    explicit Compte(double mois = 3) {
        folder.setLanguage("Français");
        m.DossierDonnees = folder.path();
        m.DossierArchives = folder.path() + "Archives/";
        m.LireLangue();
        fichier = folder.createAccount("FAMILLE", "SECRET", 2026);
        m.NomFichierCompte = "FAMILLE2026.kad";
        m.BaseCompte = db::Database::open(fichier);
        m.PrefixeFichier = "FAMILLE";
        m.NumCompteActif = "FAMILLE";
        m.NumMois = mois;
        m.NomMois(mois);
        ecritMois(mois);
    }
    ~Compte() {
        m.FermeTable();
        m.BaseCompte.reset();
    }
    void ecritMois(double mois) {
        auto base = db::Database::open(fichier);
        base->exec("UPDATE Mois SET Encour = '" + quenza::TexteNombreTrim(mois) + "'");
    }
    std::vector<Record> table(const std::string& nom) const { return harness::rows(fichier, nom); }
    std::string encour() const { return harness::rows(fichier, "Mois").at(0).at("Encour"); }

    Separator point{'.'};
    harness::ProgramFolder folder;
    quenza::Module1 m;
    std::string fichier;
};

// A header-only record of a new month: "0" everywhere but the given columns.
Record zeros(const Record& r = {}) {
    Record out;
    for (const auto& c : quenza::ColonnesMois()) out[c] = "0";
    return out + r;
}

// March: a balance of 1000 with two payments and an income, a direct debit that
// goes on, one paid off, one without label, a forecast and a reserve of 100 a
// month (300 accumulated, 250 still to set aside).
std::vector<Record> mars() {
    return {
        payment("MAISON", "LOYER", "1204518", "650", "05/03/2026", "X") +
            Record{{"Reste", "1000"}, {"MontPrecedent", "900"}, {"Reserve", "100"}, {"Depot", "SALAIRE"},
                   {"Montant", "2100"}},
        payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "45.5" + std::string(30, ' ') + "455", "10/03/2026", "P") +
            Record{{"Reserve", quenza::FaitPaire(" 300", " 250", 20)}},
        payment("ENERGIE", "GAZ", "PRELEVEMENT", "30" + std::string(31, ' ') + "30", "12/03/2026", "P") +
            Record{{"Reserve", "01/01/2026"}},
        payment("SANTE", "CARTE", "CARTE", "18.90", "15/03/2026", "C"),
        payment("VOITURE", "", "PRELEVEMENT", "99" + std::string(31, ' ') + "990", "01/03/2026", "P"),
        payment("VACANCES", "VOYAGE", "PREVISION", "120,25" + std::string(26, ' ') + "1202,5", "01/03/2026", "R"),
        payment("0", "0", "0", "0", "0", "0"),
    };
}

}  // namespace

// The month's rows checked one by one against the roll-over's rules.
TEST(Bascule, TakesCarriesAndWritesTheNextMonth) {
    Compte c;
    fillTable(c.fichier, "Mars", mars());
    fillTable(c.fichier, "Avril", {payment("MAISON", "ANCIEN", "1", "5")});
    const auto resume = quenza::BasculeMois(c.m, 3);

    EXPECT_EQ(resume.titre, "Avril");
    EXPECT_EQ(resume.ResteFinMois, "1000");
    const std::vector<std::string> vide(8, "");
    auto avec = [&](std::size_t i, const std::string& v) {
        auto t = vide;
        t[i] = v;
        return t;
    };
    auto deux = [&](std::size_t i, const std::string& a, std::size_t j, const std::string& b) {
        auto t = vide;
        t[i] = a;
        t[j] = b;
        return t;
    };
    EXPECT_EQ(resume.TabPrelLibelle, deux(1, "MUTUELLE", 2, "GAZ"));
    EXPECT_EQ(resume.TabPrelMontant, deux(1, "45.5", 2, "30"));
    EXPECT_EQ(resume.TabPreviLibelle, avec(5, "VOYAGE"));
    EXPECT_EQ(resume.TabPreviMontant, avec(5, "120.25"));
    EXPECT_DOUBLE_EQ(resume.MontantReserve.EnDouble(), 100);
    EXPECT_DOUBLE_EQ(resume.Cumul.EnDouble(), 45.5 + 30 + 100);
    EXPECT_DOUBLE_EQ(resume.TotalRubrique.EnDouble(), 120.25);

    // April: the two items still running, then the header record 3 appended;
    // what April held before is gone.
    const auto avril = c.table("Avril");
    ASSERT_EQ(avril.size(), 3u);
    EXPECT_EQ(avril[0], zeros(payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "45.5" + k20 + "409.5", "10/03/2026",
                                      "P") +
                              Record{{"Reste", "704.25"}, {"MontPrecedent", "1000"}, {"Reserve", "100"}}));
    EXPECT_EQ(avril[1], zeros(payment("VACANCES", "VOYAGE", "PREVISION", "120.25" + k20 + "1082.25", "01/03/2026",
                                      "R") +
                              Record{{"Reserve", " 400" + k20 + " 150"}}));
    EXPECT_EQ(avril[2], zeros({{"Reserve", "01/01/2026"}}));
    EXPECT_EQ(c.encour(), "4");
    // March is not written.
    EXPECT_EQ(c.table("Mars").at(1).at("Prix"), "45.5" + std::string(30, ' ') + "455");

    EXPECT_EQ(c.m.NumMois, 4);
    EXPECT_EQ(c.m.NomDuMois, "Avril");
    EXPECT_EQ(c.m.ResteCompte, "704.25");
    EXPECT_EQ(c.m.Reserve2, " 400" + k20 + " 150");
}

// Nothing carried: three header records; a balance stored with a comma is
// carried as stored and read with its decimals; the new balance takes the
// system's separator.
TEST(Bascule, EmptyMonthGetsThreeHeaderRecords) {
    for (char separateur : {'.', ','}) {
        Compte c(5);
        Separator sep(separateur);
        fillTable(c.fichier, "Mai", {zeros({{"Reste", "12,5"}, {"Reserve", "0"}})});
        const auto resume = quenza::BasculeMois(c.m, 5);
        EXPECT_DOUBLE_EQ(resume.Cumul.EnDouble(), 0);
        const auto juin = c.table("Juin");
        ASSERT_EQ(juin.size(), 3u);
        const std::string reste = separateur == ',' ? "12,5" : "12.5";
        // A month that never held a reserve ("0") leaves it empty.
        EXPECT_EQ(juin[0], zeros({{"Reste", reste}, {"MontPrecedent", "12,5"}, {"Reserve", ""}}));
        EXPECT_EQ(juin[1], zeros({{"Reserve", ""}}));
        EXPECT_EQ(juin[2], zeros({{"Reserve", ""}}));
    }
}

// A direct debit of 50 over 12 months: taken twelve times, carried eleven.
TEST(Bascule, DirectDebitRunsItsTwelveMonths) {
    Separator point('.');
    quenza::MoisCloture mois;
    mois.Reste = "1000";
    mois.lignes = {{"ASSURANCES", "MUTUELLE", "PRELEVEMENT", "50" + std::string(31, ' ') + "600", "01/01/2026", "P"}};
    double pris = 0;
    for (int n = 1; n <= 12; ++n) {
        const auto b = quenza::CalculeBascule(mois, "x");
        pris += b.resume.Cumul.EnDouble();
        EXPECT_EQ(b.resume.TabPrelMontant.at(0), "50");
        if (n == 1) {
            EXPECT_EQ(b.suivant.lignes.at(0).Prix, "50" + k20 + "550");
        }
        if (n < 12) {
            ASSERT_EQ(b.suivant.lignes.size(), 1u) << n;
        } else {
            EXPECT_TRUE(b.suivant.lignes.empty());
        }
        mois.lignes = b.suivant.lignes;
        mois.Reste = b.suivant.Reste;
    }
    EXPECT_DOUBLE_EQ(pris, 600);
    EXPECT_EQ(mois.Reste, "400");
}

// The reserve sets aside its monthly amount until nothing is left to set
// aside, then keeps what it has accumulated.
TEST(Bascule, ReserveMonthAfterMonthUntilItEnds) {
    Compte c(1);
    fillTable(c.fichier, "Janvier",
              {zeros({{"Reste", "1000"}, {"Reserve", "100"}}), zeros({{"Reserve", " 0" + k20 + " 250"}}),
               zeros({{"Reserve", "01/01/2026"}})});
    struct Etape {
        double coupe;
        std::string reste, reserve1, reserve2;
    } etapes[] = {
        {100, "900", "100", " 100" + k20 + " 150"},
        {100, "800", "100", " 200" + k20 + " 50"},
        {50, "750", "", " 250" + k20 + " 0"},
        {0, "750", "", " 250" + k20 + " 0"},
    };
    int mois = 1;
    for (const auto& e : etapes) {
        const auto resume = quenza::BasculeMois(c.m, mois);
        ++mois;
        const auto t = c.table(quenza::NomTableMois(mois, true));
        SCOPED_TRACE(mois);
        EXPECT_DOUBLE_EQ(resume.MontantReserve.EnDouble(), e.coupe);
        EXPECT_DOUBLE_EQ(resume.Cumul.EnDouble(), e.coupe);
        EXPECT_EQ(t.at(0).at("Reste"), e.reste);
        EXPECT_EQ(t.at(0).at("Reserve"), e.reserve1);
        EXPECT_EQ(t.at(1).at("Reserve"), e.reserve2);
        EXPECT_EQ(t.at(2).at("Reserve"), "01/01/2026");
    }
}

// Amounts are rounded to cents; one that does not fit its half is refused.
TEST(Bascule, AmountsRoundedToCentsAndTooLongRefused) {
    Separator point('.');
    quenza::MoisCloture mois;
    mois.Reste = "100";
    mois.lignes = {{"A", "ARRONDI", "PRELEVEMENT", "10.125" + std::string(20, ' ') + "100.011", "", "P"}};
    const auto b = quenza::CalculeBascule(mois, "x");
    EXPECT_EQ(b.suivant.lignes.at(0).Prix, "10.13" + k20 + "89.88");
    EXPECT_EQ(b.suivant.Reste, "89.87");

    // A remaining total of 99999999999998.75 and an accumulated reserve of
    // 99999999999999.25 need more than 15 characters.
    quenza::MoisCloture article = mois;
    article.lignes = {{"A", "ENORME", "PRELEVEMENT", "0.25" + std::string(20, ' ') + "99999999999999", "", "P"}};
    quenza::MoisCloture reserve = mois;
    reserve.lignes.clear();
    reserve.Reserve1 = "0.25";
    reserve.Reserve2 = "99999999999999" + std::string(20, ' ') + "10";
    for (const auto* cas : {&article, &reserve}) {
        try {
            quenza::CalculeBascule(*cas, "x");
            ADD_FAILURE() << "an amount of more than 15 characters was accepted";
        } catch (const quenza::ErreurCloture& e) {
            EXPECT_EQ(e.motif(), quenza::ErreurCloture::MontantTropLong);
        }
    }
}

// Amounts of a damaged month outside the range of amounts, read or computed
// (a sum, a difference, the balance): refused as too long, naming the stored
// text they came from, never carried. A text beyond the range of a double is
// refused as no finite number.
TEST(Bascule, AmountsOutsideTheRangeAreRefused) {
    Separator point('.');
    const std::string grand = "1.7E+308", max = "999999999999.99", min = "-99999999999.99";
    using Motif = quenza::ErreurCloture::Motif;
    const struct {
        const char* cas;
        std::string reste, reserve1, reserve2;
        std::vector<quenza::LigneMois> lignes;
        Motif motif;
        std::string detail;
    } cas[] = {
        {"an instalment read beyond the range", "100", "", "", {{"A", "REMB", "PRELEVEMENT", "-" + grand + k20 + "-" + grand, "", "P"}},
         Motif::MontantTropLong, "-" + grand},
        {"a balance read beyond the range", grand, "", "", {}, Motif::MontantTropLong, grand},
        {"a reserve read beyond the range", "100", grand, grand + k20 + grand, {}, Motif::MontantTropLong, grand},
        {"a balance of no finite number", "1e999", "", "", {}, Motif::MontantNonFini, "1e999"},
        {"a direct debit of no finite number", "100", "", "", {{"A", "UN", "PRELEVEMENT", "-1e999", "", "P"}},
         Motif::MontantNonFini, "-1e999"},
        {"two direct debits", "100", "", "", {{"A", "UN", "PRELEVEMENT", max + k20 + max, "", "P"},
                                               {"B", "DEUX", "PRELEVEMENT", max + k20 + max, "", "P"}},
         Motif::MontantTropLong, max + k20 + max},
        {"remaining total", "100", "", "", {{"A", "UN", "PRELEVEMENT", min + k20 + max, "", "P"}},
         Motif::MontantTropLong, min + k20 + max},
        {"balance less the forecasts", min, "", "", {{"A", "PROJET", "PREVISION", "0.01" + k20 + "0.01", "", "R"}},
         Motif::MontantTropLong, min},
        {"reserve accumulated", "100", "10", max + k20 + "10", {}, Motif::MontantTropLong, max + k20 + "10"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        quenza::MoisCloture mois;
        mois.Reste = c.reste;
        mois.Reserve1 = c.reserve1;
        mois.Reserve2 = c.reserve2;
        mois.lignes = c.lignes;
        try {
            const auto b = quenza::CalculeBascule(mois, "x");
            ADD_FAILURE() << "carried as balance " << b.suivant.Reste;
        } catch (const quenza::ErreurCloture& e) {
            EXPECT_EQ(e.motif(), c.motif);
            EXPECT_EQ(std::string(e.what()), c.detail);
        }
    }
}

// A write that fails in the middle (the next month refuses new rows, after it
// has been emptied and Mois advanced) leaves the file byte for byte as it was,
// and the shared state too.
TEST(Bascule, FailureInTheMiddleLeavesTheFileAsItWas) {
    Compte c;
    fillTable(c.fichier, "Mars", mars());
    fillTable(c.fichier, "Avril", {payment("MAISON", "ANCIEN", "1", "5")});
    {
        auto base = db::Database::open(c.fichier);
        base->exec("CREATE TRIGGER refus BEFORE INSERT ON Avril BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    const std::string avant = harness::readBytes(c.fichier);
    c.m.ResteCompte = "avant";
    EXPECT_THROW(quenza::BasculeMois(c.m, 3), db::Error);
    EXPECT_EQ(harness::readBytes(c.fichier), avant);
    EXPECT_EQ(c.m.NumMois, 3);
    EXPECT_EQ(c.m.ResteCompte, "avant");

    // A closing month that cannot be read: nothing written either.
    {
        auto base = db::Database::open(c.fichier);
        base->exec("DROP TRIGGER refus");
        base->exec("ALTER TABLE Mars RENAME TO Perdu");
    }
    const std::string sansMars = harness::readBytes(c.fichier);
    EXPECT_THROW(quenza::BasculeMois(c.m, 3), db::Error);
    EXPECT_EQ(harness::readBytes(c.fichier), sansMars);
}

TEST(Bascule, NextMonthHoldingPaymentsOrIncome) {
    const struct {
        const char* cas;
        std::vector<Record> avril;
        bool occupe;
    } cas[] = {
        {"template", {zeros()}, false},
        {"carried rows and headers",
         {payment("A", "MUTUELLE", "PRELEVEMENT", "1" + k20 + "2", "", "P") + Record{{"Reste", "10"}},
          payment("B", "VOYAGE", "PREVISION", "1" + k20 + "2", "", "R"), zeros({{"Reserve", "x"}})},
         false},
        {"a payment", {zeros(), payment("MAISON", "LOYER", "1", "650")}, true},
        {"a card payment", {payment("SANTE", "PHARMACIE", "CARTE", "9", "", "C")}, true},
        {"an income", {zeros({{"Depot", "SALAIRE"}, {"Montant", "2100"}})}, true},
        {"empty", {}, false},
    };
    for (const auto& k : cas) {
        Compte c;
        fillTable(c.fichier, "Avril", k.avril);
        EXPECT_EQ(quenza::MoisOccupe(*c.m.BaseCompte, "Avril"), k.occupe) << k.cas;
    }
}

// ---------------------------------------------------------------------------
// The year end.

namespace {

struct Annee : Compte {
    Annee() : Compte(12) {
        fillTable(fichier, "Decembre",
                  {payment("MAISON", "LOYER", "1", "650") + Record{{"Reste", "1500"}, {"Reserve", "100"}},
                   payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "40" + k20 + "120", "", "P") +
                       Record{{"Reserve", " 200" + k20 + " 300"}},
                   payment("ENERGIE", "GAZ", "PRELEVEMENT", "30" + k20 + "30", "", "P") +
                       Record{{"Reserve", "01/06/2026"}}});
        auto base = db::Database::open(fichier);
        base->exec("INSERT INTO Rubriques VALUES ('JARDIN')");
        m.DossierSauvegarde.clear();
    }
    std::string modele() const { return folder.file("Base.ruv"); }
    std::string nouveau() const { return folder.file("FAMILLE2027.kad"); }
    std::string archives() const { return m.DossierArchives; }
};

std::vector<std::string> fichiers(const std::string& dossier) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FinAnnee, NewYearFileFromTheOldDecember) {
    Annee a;
    const auto anciennesRubriques = harness::rows(a.fichier, "Rubriques");
    const auto anciennesEng = harness::rows(a.fichier, "Rubriqueseng");
    const auto usager = harness::rows(a.fichier, "Usager");
    const std::string ancien = harness::readBytes(a.fichier);

    quenza::FinAnnee fin(a.m, a.modele());
    const auto resume = fin.Construit();
    EXPECT_EQ(resume.titre, "Janvier");
    EXPECT_DOUBLE_EQ(resume.Cumul.EnDouble(), 40 + 30 + 100);
    // Built under a name the login does not list.
    EXPECT_FALSE(fs::exists(a.nouveau()));
    EXPECT_TRUE(fs::exists(a.nouveau() + ".temp"));
    fin.Installe();

    EXPECT_EQ(a.m.NomFichierCompte, "FAMILLE2027.kad");
    EXPECT_EQ(a.m.NomFichierArchive, "FAMILLE2026.kad");
    ASSERT_TRUE(a.m.BaseCompte);
    EXPECT_EQ(a.m.BaseCompte->path(), a.nouveau());
    EXPECT_EQ(a.m.NumMois, 1);
    EXPECT_EQ(a.m.NomDuMois, "Janvier");
    EXPECT_EQ(a.m.ResteCompte, "1330");

    const auto data = fichiers(a.folder.path());
    EXPECT_EQ(std::count(data.begin(), data.end(), "FAMILLE2026.kad"), 0);
    EXPECT_EQ(std::count_if(data.begin(), data.end(), [](const std::string& n) { return n.find(".temp") != n.npos; }),
              0);
    EXPECT_EQ(harness::readBytes(a.archives() + "FAMILLE2026.kad"), ancien);

    EXPECT_EQ(harness::rows(a.nouveau(), "Rubriques"), anciennesRubriques);
    EXPECT_EQ(harness::rows(a.nouveau(), "Rubriqueseng"), anciennesEng);
    EXPECT_EQ(harness::rows(a.nouveau(), "Usager"), usager);
    EXPECT_EQ(harness::rows(a.nouveau(), "Mois"), (std::vector<Record>{{{"Encour", "1"}}}));
    // January: the template's record holds the header values, then the item carried.
    const auto janvier = harness::rows(a.nouveau(), "Janvier");
    ASSERT_EQ(janvier.size(), 3u);
    EXPECT_EQ(janvier[0], zeros({{"Reste", "1330"}, {"MontPrecedent", "1500"}, {"Reserve", "100"}}));
    EXPECT_EQ(janvier[1], zeros(payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "40" + k20 + "80", "", "P") +
                                Record{{"Reserve", " 300" + k20 + " 200"}}));
    EXPECT_EQ(janvier[2], zeros({{"Reserve", "01/06/2026"}}));
    // The English months of the new file are the template's.
    EXPECT_EQ(harness::rows(a.nouveau(), "January"), std::vector<Record>{zeros()});
}

TEST(FinAnnee, CleaningDeletesOnlyOldAccountYearFiles) {
    Annee a;
    fs::create_directories(a.archives());
    const std::vector<std::string> noms = {"FAMILLE2021.kad", "FAMILLE2022.kad", "AUTRE2020.KAD", "notes.kad",
                                           "2019.kad",        "FAMILLE2020.txt", "FAMILLE20x1.kad"};
    for (const auto& n : noms) harness::writeBytes(a.archives() + n, "x");
    quenza::FinAnnee fin(a.m, a.modele());
    fin.Construit();
    fin.Installe();
    fin.Nettoie();
    EXPECT_EQ(fichiers(a.archives()),
              (std::vector<std::string>{"2019.kad", "FAMILLE2020.txt", "FAMILLE2022.kad", "FAMILLE2026.kad",
                                        "FAMILLE20x1.kad", "notes.kad"}));
}

TEST(FinAnnee, RefusedWhenTheNewYearFileExists) {
    for (const char* nom : {"FAMILLE2027.kad", "famille2027.KAD"}) {
        Annee a;
        harness::writeBytes(a.folder.file(nom), "autre");
        const std::string avant = harness::readBytes(a.fichier);
        quenza::FinAnnee fin(a.m, a.modele());
        try {
            fin.Construit();
            FAIL() << "the year end replaced " << nom;
        } catch (const quenza::ErreurCloture& e) {
            EXPECT_EQ(e.motif(), quenza::ErreurCloture::AnneeExiste);
        }
        EXPECT_EQ(harness::readBytes(a.folder.file(nom)), "autre");
        EXPECT_EQ(harness::readBytes(a.fichier), avant);
        EXPECT_FALSE(fs::exists(a.archives()));
    }
}

// A failure after the new file is built (the archives cannot be written) or
// while it is built (no user row): the old year stays, open, and nothing of
// the new year is left.
TEST(FinAnnee, FailureLeavesTheOldYearAndNoHalfFile) {
    {
        Annee a;
        harness::writeBytes(a.folder.file("Archives"), "not a folder");
        const std::string avant = harness::readBytes(a.fichier);
        quenza::FinAnnee fin(a.m, a.modele());
        fin.Construit();
        try {
            fin.Installe();
            FAIL() << "the archives were written";
        } catch (const quenza::ErreurCloture& e) {
            EXPECT_EQ(e.motif(), quenza::ErreurCloture::Archive);
        }
        EXPECT_EQ(fichiers(a.folder.path()),
                  (std::vector<std::string>{"Archives", "Base.ruv", "FAMILLE2026.kad", "Langue.dat"}));
        EXPECT_EQ(harness::readBytes(a.fichier), avant);
        ASSERT_TRUE(a.m.BaseCompte);
        EXPECT_EQ(a.m.BaseCompte->path(), a.fichier);
        EXPECT_EQ(a.m.NomFichierCompte, "FAMILLE2026.kad");
    }
    {
        Annee a;
        auto base = db::Database::open(a.fichier);
        base->exec("DELETE FROM Usager");
        quenza::FinAnnee fin(a.m, a.modele());
        EXPECT_THROW(fin.Construit(), db::Error);
        EXPECT_EQ(fichiers(a.folder.path()), (std::vector<std::string>{"Base.ruv", "FAMILLE2026.kad", "Langue.dat"}));
    }
}
