#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/FichiersAnnee.h"
#include "core/Module1.h"
#include "core/TableMois.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own holding account files copied from the template.
class Dossier {
public:
    Dossier() {
        std::random_device rd;
        path_ = (fs::temp_directory_path() / ("quenza-table-" + std::to_string(rd()))).string() + "/";
        fs::create_directories(path_ + "Archives");
    }
    ~Dossier() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string copieModele(const std::string& nom) const {
        fs::copy_file(QUENZA_TEMPLATE_PATH, path_ + nom);
        return path_ + nom;
    }

private:
    std::string path_;
};

// Replaces the records of a table: each record names its columns; the others hold "0".
void Remplit(db::Database& base, const std::string& table, const std::vector<quenza::Voie>& enregistrements) {
    base.exec("DELETE FROM " + table);
    db::Recordset rs(base, {table, {}});
    for (const auto& voie : enregistrements) quenza::AjouteEnregistrement(rs, voie);
}

std::vector<std::string> Colonne(db::Database& base, const std::string& table, const std::string& colonne) {
    std::vector<std::string> valeurs;
    db::Recordset rs(base, {table, {}});
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) valeurs.push_back(rs.Text(colonne));
    return valeurs;
}

}  // namespace

TEST(TableMois, HeaderValuesOfRecordsOneToThree) {
    Dossier d;
    auto base = db::Database::open(d.copieModele("FAMILLE2026.kad"));
    Remplit(*base, "Mars",
            {{{"Reste", "850.5"}, {"MontPrecedent", "1200,75"}, {"Reserve", "50"}},
             {{"Reserve", "100               200"}, {"Reste", "ignored"}},
             {{"Reserve", "01/03/2026"}},
             {{"Reserve", "not a header"}}});
    db::Recordset rs(*base, {"Mars", {}});
    const quenza::EnTeteMois e = quenza::LitEnTete(rs);
    EXPECT_EQ(e.enregistrements, 4);
    EXPECT_EQ(e.Reste, "850.5");
    EXPECT_EQ(e.MontPrecedent, "1200,75");
    EXPECT_EQ(e.Reserve1, "50");
    EXPECT_EQ(e.Reserve2, "100               200");
    EXPECT_EQ(e.Reserve3, "01/03/2026");

    // Fewer records: the missing ones read "".
    Remplit(*base, "Avril", {{{"Reste", "10"}}});
    db::Recordset avril(*base, {"Avril", {}});
    const quenza::EnTeteMois a = quenza::LitEnTete(avril);
    EXPECT_EQ(a.enregistrements, 1);
    EXPECT_EQ(a.Reste, "10");
    EXPECT_EQ(a.Reserve1, "0");
    EXPECT_EQ(a.Reserve2, "");
    EXPECT_EQ(a.Reserve3, "");
}

TEST(TableMois, WriteIntoRecordNAppendsWhatIsMissing) {
    struct Case {
        int avant;   // records in the table
        int numero;  // record written
        std::vector<std::string> reserves;  // Reserve of every record afterwards
    } cases[] = {
        {3, 2, {"0", "X", "0"}},
        {1, 3, {"0", "0", "X"}},
        {0, 1, {"X"}},
        {0, 2, {"0", "X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.avant) + " records, write " + std::to_string(c.numero));
        Dossier d;
        auto base = db::Database::open(d.copieModele("FAMILLE2026.kad"));
        Remplit(*base, "Mai", std::vector<quenza::Voie>(static_cast<std::size_t>(c.avant)));
        {
            db::Recordset rs(*base, {"Mai", {}});
            quenza::EcritEnregistrement(rs, c.numero, {{"Reserve", "X"}});
        }
        EXPECT_EQ(Colonne(*base, "Mai", "Reserve"), c.reserves);
        // Appended records are full records of "0".
        for (const auto& r : Colonne(*base, "Mai", "Rubriques")) EXPECT_EQ(r, "0");
    }
}

TEST(TableMois, MonthsToGo) {
    struct Case {
        std::int64_t reste, mensuel;  // in cents
        const char* attendu;
    } cases[] = {
        {600'00, 50'00, "12 Mois"}, {100'00, 30'00, "3 Mois"}, {110'00, 20'00, "6 Mois"},  // 5.5 rounds up
        {0, 50'00, "0 Mois"},       {600'00, 0, ""},           {0, 0, ""},
        {123456'00, 1'00, "123456 Mois"}, {-30'00, 20'00, "-2 Mois"},  // -1.5: halves away from zero
        {999999999999'99, 1, "99999999999999 Mois"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reste) + " / " + std::to_string(c.mensuel));
        EXPECT_EQ(quenza::NombreDeMois(*quenza::Montant::DeCentimes(c.reste), *quenza::Montant::DeCentimes(c.mensuel)),
                  c.attendu);
    }
}

TEST(TableMois, DrawOnTheReserve) {
    const std::string b15(15, ' ');
    struct Case {
        const char* nom;
        double solde;  // the balance once the payment is counted
        std::string paire;
        quenza::RegleTirage regle;
        const char* reste;
        std::string paireApres;
        bool tire;
    } cases[] = {
        {"positive balance", 19.5, "100" + b15 + "400", quenza::RegleTirage::Paiement, "19.5", "100" + b15 + "400", false},
        {"no reserve", -10, "0", quenza::RegleTirage::Paiement, "-10", "0", false},
        {"payment covered", -30, "100" + b15 + "400", quenza::RegleTirage::Paiement, "0", "70" + b15 + " 400", true},
        {"payment beyond", -130, "100" + b15 + "400", quenza::RegleTirage::Paiement, "-30", "0" + b15 + " 500", true},
        {"comma halves", -1, "3,5" + b15 + "400", quenza::RegleTirage::Paiement, "0", "2.5" + b15 + " 400", true},
        {"modification covered", -30, "100" + b15 + "400", quenza::RegleTirage::Modification, "0",
         " 70" + b15 + " 400", true},
        {"modification beyond", -130, "100" + b15 + "400", quenza::RegleTirage::Modification, "-30",
         " 0" + b15 + " 400", true},
    };
    quenza::FixeSeparateurDecimal('.');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        const quenza::Tirage t = quenza::TireSurReserve(*quenza::Montant::Arrondi(c.solde), c.paire, c.regle);
        EXPECT_EQ(t.Reste, c.reste);
        EXPECT_EQ(t.PaireReserve, c.paireApres);
        EXPECT_EQ(t.tire, c.tire);
    }
    // A payment's remaining overdraft is written with the system's separator.
    quenza::FixeSeparateurDecimal(',');
    EXPECT_EQ(quenza::TireSurReserve(*quenza::Montant::Arrondi(-5.5), "3" + b15 + "400", quenza::RegleTirage::Paiement).Reste, "-2,5");
    EXPECT_EQ(quenza::TireSurReserve(*quenza::Montant::Arrondi(-5.5), "3" + b15 + "400", quenza::RegleTirage::Modification).Reste, "-2.5");
    quenza::RetablitSeparateurDecimal();
}

// A reserve's pair that is no amount never makes a figure that is none: a
// reserve whose available amount is none is not drawn on (its pair stays as
// it stands); a draw that needs a second half that is none, or would take it
// past the limit of an amount, is refused.
TEST(TableMois, DrawOnAReservePairThatIsNoAmount) {
    const std::string b15(15, ' ');
    const quenza::Montant moins30 = *quenza::Montant::DeCentimes(-3000);
    for (auto regle : {quenza::RegleTirage::Paiement, quenza::RegleTirage::Modification}) {
        for (const std::string& paire : {"1e999" + b15 + "400", "-1e999" + b15 + "400", "1E+16" + b15 + "400"}) {
            SCOPED_TRACE(paire);
            const quenza::Tirage t = quenza::TireSurReserve(moins30, paire, regle);
            EXPECT_FALSE(t.tire);
            EXPECT_EQ(t.Reste, "-30");
            EXPECT_EQ(t.PaireReserve, paire);
        }
    }
    for (const std::string& paire : {"100" + b15 + "1e999", "100" + b15 + "999999999999.99"}) {
        SCOPED_TRACE(paire);
        EXPECT_THROW(quenza::TireSurReserve(*quenza::Montant::DeCentimes(-20000), paire, quenza::RegleTirage::Paiement),
                     quenza::MontantHorsLimite);
    }
}

TEST(TableMois, RoundingToCents) {
    struct Case {
        double valeur;
        std::int64_t attendu;  // in cents
    } cases[] = {{2.675, 268}, {1.005, 101}, {-1.005, -101}, {99.9999999999999, 100'00},
                 {0.004, 0},   {-0.005, -1}, {1234567.891, 1234567'89}};
    // The same whatever the system's decimal separator.
    for (char separateur : {'.', ','}) {
        quenza::FixeSeparateurDecimal(separateur);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.valeur) + " " + separateur);
            EXPECT_EQ(quenza::Montant::Arrondi(c.valeur), quenza::Montant::DeCentimes(c.attendu));
        }
    }
    quenza::RetablitSeparateurDecimal();
    EXPECT_EQ(quenza::EcritMontant(*quenza::Montant::Arrondi(99.9999999999999)), " 100");
    EXPECT_EQ(quenza::EcritMontant(*quenza::Montant::DeCentimes(50)), " .5");
}

TEST(FichiersAnnee, YearOfAFileName) {
    struct Case {
        const char* nom;
        const char* annee;
    } cases[] = {{"FAMILLE2026.kad", "2026"}, {"/a/b/FAMILLE2025.KAD", "2025"}, {"X2026.kadx", ""},
                 {"FAMILLE26.kad", ""},       {"FAMILLEABCD.kad", ""},          {".kad", ""},
                 {"2026.kad", ""},            {"/a/2026.kad", ""},              {"X2026.KAD", "2026"}};
    for (const auto& c : cases) EXPECT_EQ(quenza::AnneeDuNom(c.nom), c.annee) << c.nom;
}

TEST(FichiersAnnee, OpenAYearAndComeBack) {
    Dossier d;
    quenza::Module1 m;
    m.DossierDonnees = d.path();
    m.DossierArchives = d.path() + "Archives/";
    m.PrefixeFichier = "FAMILLE";
    d.copieModele("FAMILLE2026.kad");
    d.copieModele("Archives/famille2024.kad");  // found whatever the letter case
    std::ofstream(d.path() + "Archives/FAMILLE2023.kad") << "not a database";
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_EQ(m.NomFichierCompte, "FAMILLE2026.kad");
    const std::string courant = m.BaseCompte->path();

    // Refused: the open file and the names stay as they were.
    struct Refus {
        bool archive;
        const char* annee;
    };
    for (const Refus& r : {Refus{true, "2025"}, Refus{true, "2023"}, Refus{true, "24"}, Refus{true, "../2024"},
                           Refus{true, "20244"}, Refus{true, "2019"}, Refus{false, "2027"},
                           Refus{false, "../../etc/x"}}) {
        SCOPED_TRACE(std::string(r.archive ? "archive " : "current ") + r.annee);
        EXPECT_FALSE(quenza::OuvreAnnee(m, r.archive, r.annee));
        ASSERT_TRUE(m.BaseCompte);
        EXPECT_EQ(m.BaseCompte->path(), courant);
        EXPECT_EQ(m.NomFichierCompte, "FAMILLE2026.kad");
        EXPECT_EQ(m.NomFichierArchive, "");
    }

    ASSERT_TRUE(quenza::OuvreAnnee(m, true, "2024"));
    EXPECT_EQ(m.NomFichierArchive, "famille2024.kad");
    EXPECT_EQ(m.BaseCompte->path(), d.path() + "Archives/famille2024.kad");
    EXPECT_EQ(m.NomFichierCompte, "FAMILLE2026.kad");

    ASSERT_TRUE(quenza::RouvreAnneeCourante(m));
    EXPECT_EQ(m.BaseCompte->path(), courant);

    // A current file that vanished: the archive stays open.
    quenza::OuvreAnnee(m, true, "2024");
    fs::remove(courant);
    EXPECT_FALSE(quenza::RouvreAnneeCourante(m));
    EXPECT_EQ(m.BaseCompte->path(), d.path() + "Archives/famille2024.kad");
}

// Opening the year already open keeps its connection, and with it the pages
// read; what was written into the file meanwhile is read, and a file put in
// the place of the one open, a connection holding many pages or one left in a
// transaction is opened anew.
TEST(FichiersAnnee, TheYearAlreadyOpenStaysOpenWhileItIsTheSameFile) {
    Dossier d;
    quenza::Module1 m;
    m.DossierDonnees = d.path();
    m.PrefixeFichier = "FAMILLE";
    const std::string fichier = d.copieModele("FAMILLE2026.kad");
    const auto rubriques = [&] { return Colonne(*m.BaseCompte, "Rubriques", "Rubrique"); };
    const auto ecrit = [](const std::string& chemin, const char* rubrique) {
        auto base = db::Database::open(chemin);
        base->exec("DELETE FROM Rubriques");
        db::Recordset rs(*base, {"Rubriques", {}});
        rs.AddNew();
        rs.Set("Rubrique", rubrique);
        rs.Update();
    };
    ecrit(fichier, "LOYER");
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    const db::Database* ouverte = m.BaseCompte.get();
    EXPECT_EQ(rubriques(), std::vector<std::string>{"LOYER"});

    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_EQ(m.BaseCompte.get(), ouverte);

    // Written by another connection: read through the one kept.
    ecrit(fichier, "GAZ");
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_EQ(m.BaseCompte.get(), ouverte);
    EXPECT_EQ(rubriques(), std::vector<std::string>{"GAZ"});

    // Another file renamed into its place.
    const std::string autre = d.copieModele("AUTRE.kad");
    ecrit(autre, "EAU");
    fs::rename(autre, fichier);
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_NE(m.BaseCompte.get(), ouverte);
    EXPECT_EQ(rubriques(), std::vector<std::string>{"EAU"});

    // Pages kept beyond what a month's screen reads: opened anew, the memory
    // given back.
    ouverte = m.BaseCompte.get();
    m.BaseCompte->exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO Janvier (Libelle, Prix) SELECT printf('PAIEMENT NUMERO %d', i), '12.50' FROM n");
    ASSERT_GT(m.BaseCompte->cachedBytes(), 1 << 20);
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_NE(m.BaseCompte.get(), ouverte);
    EXPECT_LT(m.BaseCompte->cachedBytes(), 1 << 20);

    // A transaction left open on it.
    ouverte = m.BaseCompte.get();
    m.BaseCompte->exec("BEGIN");
    ASSERT_TRUE(quenza::OuvreAnnee(m, false, "2026"));
    EXPECT_NE(m.BaseCompte.get(), ouverte);

    // Removed: refused, as any file that cannot be opened.
    fs::remove(fichier);
    EXPECT_FALSE(quenza::OuvreAnnee(m, false, "2026"));
}

// A half of a pair for an amount within the limit fits the 15 characters its
// readers take, whole.
TEST(TableMois, HalfOfAPairWithinTheLimit) {
    struct Case {
        std::int64_t centimes;
        std::string moitie;
    } cases[] = {{12'50, " 12.5"}, {50, " .5"}, {-3'00, "-3"}, {999999999999'99, "999999999999.99"},
                 {-99999999999'99, "-99999999999.99"}, {99999999999'99, " 99999999999.99"}};
    for (const auto& c : cases) {
        const quenza::Montant montant = *quenza::Montant::DeCentimes(c.centimes);
        EXPECT_EQ(quenza::MoitieMontant(montant), c.moitie) << c.centimes;
        EXPECT_TRUE(quenza::TientDansMoitie(c.moitie));
        const std::string paire = quenza::FaitPaire(c.moitie, c.moitie, 20);
        EXPECT_EQ(quenza::MontantPremier(paire), montant);
        EXPECT_EQ(quenza::MontantSecond(paire), montant);
    }
}

// The month tables mark a free record with the category "0": no category bears
// that name, nor an empty one.
TEST(TableMois, CategoryNames) {
    struct Case {
        std::string nom;
        bool admis;
    } cases[] = {{"LOYER", true}, {"0", false}, {" 0 ", false}, {"", false}, {"   ", false},
                 {"00", true},    {"0 A", true}, {"É", true}};
    for (const auto& c : cases) EXPECT_EQ(quenza::NomRubriqueAcceptable(c.nom), c.admis) << '"' << c.nom << '"';
}

// A new row's category is picked by its position in the list: outside the
// list, or on a name no category may bear, there is none to pick.
TEST(TableMois, CategoryPickedByPosition) {
    const std::vector<std::string> liste{"LOYER", "0", " ", "EDF"};
    const struct {
        int position;
        bool choisie;
    } cases[] = {{0, true}, {3, true}, {1, false}, {2, false}, {-1, false}, {4, false}, {1000, false}};
    for (const auto& c : cases) EXPECT_EQ(quenza::RubriqueChoisissable(liste, c.position), c.choisie) << c.position;
    EXPECT_FALSE(quenza::RubriqueChoisissable({}, 0));
}

// The income a row's Montant field adds: the amount read without the comma
// step, when the text reads as an amount with it and is above 0; a text that
// reads as no amount (beyond the range) makes the income no figure.
TEST(TableMois, IncomeOfARow) {
    struct Case {
        const char* montant;                 // the field; nullptr for one without value
        std::optional<std::int64_t> revenu;  // the income from 10.00, in cents; none for no figure
    } cases[] = {
        {"100", 110'00},        {" 25.5 ", 35'50},          {"+7.05", 17'05},   {"0.5", 10'50},
        {"12,5", 22'00},        {"12,75", 22'00},           {",5", 10'00},      {"12.5,", 22'50},
        {"1.234", 11'23},       {"1.235", 11'24},           {"-30", 10'00},     {"0", 10'00},
        {"", 10'00},            {"   ", 10'00},             {"1e3", 1010'00},   {"1,2,3", 11'00},
        {"12 5", 135'00},       {"abc", 10'00},      {"12abc", 22'00},   {"1e300", std::nullopt},
        {"9999999999999.99", std::nullopt},                 {"99999999999.99", 100000000009'99},
        {"5,1e300", std::nullopt}, {nullptr, 10'00},
        // Zeros and near zeros, told from the "0" a payment's record holds.
        {"00", 10'00},          {" 0", 10'00},              {"0 ", 10'00},      {"05", 15'00},
        {"0.01", 10'01},        {"0,5", 10'00},             {"-0", 10'00},      {"1", 11'00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.montant ? c.montant : "(no value)");
        quenza::Total revenu;
        revenu.Ajoute(quenza::Montant::DeCentimes(10'00));
        quenza::AjouteRevenu(revenu, c.montant ? std::optional<std::string_view>(c.montant) : std::nullopt);
        EXPECT_EQ(revenu.Valeur(), c.revenu ? quenza::Montant::DeCentimes(*c.revenu) : std::nullopt);
    }
}
