// The writes of the month in progress and of the category list, on account
// files made by the program's own routines, without Qt.
#include <gtest/gtest.h>

#include <functional>

#include "core/Conventions.h"
#include "core/Ecritures.h"
#include "harness/MonthTable.h"
#include "harness/ProgramFolder.h"

using harness::MonthTable;

namespace {

// An amount of that many cents.
quenza::Montant M(std::int64_t centimes) { return *quenza::Montant::DeCentimes(centimes); }

using Rows = std::vector<std::map<std::string, std::string>>;

// The name of the month table that every Compte builds and that every write here targets; a call
// on any other table name, such as "PasUnMois", finds no table.
const std::string kMois = "Decembre";

// An account whose December is the given table, open.
class Compte {
public:
    // The account file is made first, then the test's December is written into it, and only then
    // is the connection opened, so every write and every check in a test works on the table the
    // test built.
    explicit Compte(const MonthTable& table) {
        path_ = folder_.createAccount("FAMILLE", "SECRET");
        table.write(path_, kMois);
        base_ = db::Database::open(path_);
    }
    // The open connection itself, which the tests use to add triggers to the file before a write.
    db::Database& base() { return *base_; }
    const std::string& path() const { return path_; }
    // A new EcrituresCompte is built on each call, always over the same connection, so tests can
    // call ecritures() again between writes.
    quenza::EcrituresCompte ecritures() { return quenza::EcrituresCompte(*base_); }
    // Rows are read back through the file's path rather than through base_, so each check shows
    // what the writes left in the file.
    Rows rows(const std::string& table = kMois) const { return harness::rows(path_, table); }
    // The stored identity of December's record n (from 0).
    std::int64_t id(std::size_t n) {
        // The recordset steps forward n times from the first record; for example id(2) moves twice
        // and returns the third record's rowid.
        db::Recordset rs(*base_, {kMois, {}});
        rs.MoveFirst();
        for (std::size_t i = 0; i < n; ++i) rs.MoveNext();
        return rs.RowId();
    }
    // December's record n as a modification or an erasure picks it.
    quenza::LigneChoisie choisi(std::size_t n) {
        // Pairs the rowid with the six columns in the order Rubriques, Libelle, NumCheque, Prix,
        // Date, Poste, the same order Lane uses; rows().at(n) throws std::out_of_range when
        // December has no record n.
        const auto r = rows().at(n);
        return {id(n), {r.at("Rubriques"), r.at("Libelle"), r.at("NumCheque"), r.at("Prix"), r.at("Date"), r.at("Poste")}};
    }

private:
    // Members are destroyed in reverse order, so base_ closes its connection before folder_ goes
    // away with the account file.
    harness::ProgramFolder folder_;
    std::string path_;
    std::unique_ptr<db::Database> base_;
};

// The draws on the reserve write the system's separator: fixed for the tests.
class Separateur {
public:
    // Fixes the separator for the lifetime of this object; declared at the top of a loop body, it
    // is restored at the end of each case, before the next case sets its own.
    explicit Separateur(char c) { quenza::FixeSeparateurDecimal(c); }
    ~Separateur() { quenza::RetablitSeparateurDecimal(); }
};

// Only the amount and the number vary. The stored Poste comes from the write and not from "?": the
// tests expect "C" for the number "CARTE" and "X" for the default "1234".
quenza::LigneMois Paiement(const std::string& prix, const std::string& numero = "1234") {
    return {"ASSURANCES", "MUTUELLE", numero, prix, "14/12/2026", "?"};
}

// A reserve pair whose first part holds 100 and whose second part is 400; the payment and
// modification cases trace their draws from these two numbers.
const std::string kPaire = MonthTable::reservePair("100", " 400");

// The blanks between a direct debit's monthly amount and its total in Prix, as in "30" + k30 + "
// 360" for 30 a month over 12 months.
const std::string k30(30, ' ');

// A month with a cheque, a free row and a direct debit.
const MonthTable kPlans = MonthTable()
                              .balance("1000")
                              .payment("MAISON", "LOYER", "1", "650")
                              .freeRow()
                              .directDebit("ASSURANCES", "MUTUELLE", 45.5, 12, "10/12/2026");

// A direct debit as its wizard gives it; its Prix is the write's.
const quenza::LigneMois kNouvelle{"ENERGIE", "GAZ", "PRELEVEMENT", "", "01/12/2026", "P"};

// Turns a row that was read back into a LigneMois, so that one EXPECT_EQ compares all six columns
// at once.
quenza::LigneMois Lane(const std::map<std::string, std::string>& r) {
    return {r.at("Rubriques"), r.at("Libelle"), r.at("NumCheque"), r.at("Prix"), r.at("Date"), r.at("Poste")};
}

}  // namespace

// Each typed form has its comma turned into a point and its blanks removed; a form that is still
// too long is cut to plain cents, so "1.23456789012345678" becomes "1.23".
TEST(Ecritures, AmountIsStoredInAFormItsReadersTakeWhole) {
    const struct {
        const char* tape;
        const char* stocke;
    } cases[] = {
        {"40", "40"},
        {"2,50", "2.50"},
        {" 30,5 ", "30.5"},
        {"-12,5", "-12.5"},
        {"999999999999,99", "999999999999.99"},
        // Typed with blanks, longer than a half: its digits alone.
        {"100 000 000 000,50", "100000000000.50"},
        // Still longer once the blanks are gone: the plain form, to the cent.
        {"0000000000000012,5", "12.50"},
        {"1.23456789012345678", "1.23"},
        {"-0099999999999,994", "-99999999999.99"},
    };
    // Each case is checked three ways: the stored text, that it fits in a half, and that reading
    // it back gives the typed amount.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tape);
        const std::string stocke = quenza::MontantStocke(c.tape);
        EXPECT_EQ(stocke, c.stocke);
        EXPECT_TRUE(quenza::TientDansMoitie(stocke));
        // Read back as a row's amount, it is the amount typed, to the cent.
        EXPECT_EQ(quenza::MontantPremier(stocke), quenza::LitMontantTape(c.tape).montant);
    }
}

TEST(Ecritures, PaymentTakesTheFirstFreeRecordAndMovesTheBalance) {
    const std::string b15(15, ' ');
    // A reserve holding only 3 under a total of 400. In the small-reserve cases, 20 - 25.5 = -5.5;
    // drawing the 3 leaves -2.5, and the total grows to 403.
    const std::string petite = "3" + std::string(17, ' ') + " 400";
    const struct {
        const char* quoi;
        std::string reste, paire, prix;
        std::string resteApres, paireApres;
        char separateur = '.';  // the system's, which an overdraft left is written with
    } cases[] = {
        {"no draw", "100", kPaire, "30,5", "69.5", kPaire},
        {"reserve covers", "20", kPaire, "50", "0", "70" + b15 + " 400"},
        {"reserve falls short", "20", kPaire, "150", "-30", "0" + b15 + " 500"},
        {"no reserve", "20", "0", "30", "-10", "0"},
        // Already overdrawn: the whole reserve is drawn and is to be set aside again.
        {"already overdrawn", "-200", kPaire, "10", "-110", "0" + b15 + " 500", ','},
        {"small reserve, decimal comma", "20", petite, "25,5", "-2,5", "0" + b15 + " 403", ','},
        {"small reserve, decimal point", "20", petite, "25,5", "-2.5", "0" + b15 + " 403", '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        Separateur sep(c.separateur);
        // The reserve fills the Reserve column of three records: "10" in the first, the pair in
        // the second and the date in the third. The size stays at 3 because the payment takes the
        // free record and does not append a new one.
        Compte compte(MonthTable()
                          .balance(c.reste)
                          .reserve("10", c.paire, "01/12/2026")
                          .payment("SANTE", "MEDECIN", "1", "25")
                          .freeRow());
        // The shown balance "999" plays no part here: every expected Reste is c.reste less the
        // amount. For example, in "reserve falls short", 20 - 150 = -130; drawing the whole 100
        // gives -30, and the total grows from 400 to 500.
        const auto fin = compte.ecritures().EnregistrePaiement(kMois, Paiement(c.prix, "CARTE"), "999");
        EXPECT_EQ(fin.Reste, c.resteApres);
        EXPECT_EQ(fin.PaireReserve, c.paireApres);
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].at("Reste"), c.resteApres);
        EXPECT_EQ(r[1].at("Reserve"), c.paireApres);
        EXPECT_EQ(r[0].at("Libelle"), "MEDECIN");
        EXPECT_EQ(r[1].at("Rubriques"), "ASSURANCES");
        EXPECT_EQ(r[1].at("Prix"), quenza::MontantStocke(c.prix));
        EXPECT_EQ(r[1].at("Poste"), "C");
        EXPECT_EQ(r[0].at("Reserve"), "10");
        EXPECT_EQ(r[2].at("Reserve"), "01/12/2026");
    }
}

TEST(Ecritures, PaymentIntoATableWithoutARecordTwoOrWithoutRecords) {
    Separateur sep('.');
    {
        // A table without a second record holds a reserve of 0: nothing drawn,
        // and the record appended for the row keeps its "0".
        Compte compte(MonthTable().balance("20").payment("SANTE", "MEDECIN", "1", "25"));
        // 20 - 30 = -10; with no second record there is no reserve to draw, so the appended
        // record's Reserve is "0".
        const auto fin = compte.ecritures().EnregistrePaiement(kMois, Paiement("30"), "999");
        EXPECT_EQ(fin.Reste, "-10");
        EXPECT_EQ(fin.PaireReserve, "0");
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].at("Reste"), "-10");
        EXPECT_EQ(r[1].at("Prix"), "30");
        EXPECT_EQ(r[1].at("Poste"), "X");
        EXPECT_EQ(r[1].at("Reserve"), "0");
    }
    {
        // An empty table: the balance shown, less the payment, in a new record 1.
        Compte compte(MonthTable{});
        // With no record to hold a balance, the shown "100" is used: 100 - 40 = 60.
        compte.ecritures().EnregistrePaiement(kMois, Paiement("40"), "100");
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("Reste"), "60");
        EXPECT_EQ(r[0].at("Rubriques"), "ASSURANCES");
        EXPECT_EQ(r[0].at("Reserve"), "0");
    }
}

TEST(Ecritures, AmountTypedLongerThanAHalfIsReadBackWhole) {
    // Two free records, so the payment lands in record 0, which also holds the balance.
    Compte compte(MonthTable().balance("200000000000").freeRow().freeRow());
    compte.ecritures().EnregistrePaiement(kMois, Paiement("100 000 000 000,50"), "0");
    Rows r = compte.rows();
    EXPECT_EQ(r[0].at("Prix"), "100000000000.50");
    EXPECT_EQ(quenza::MontantPremier(r[0].at("Prix")), M(100000000000'50));
    // 200000000000 - 100000000000.50 = 99999999999.5. Reste is written without the trailing zero
    // that Prix keeps.
    EXPECT_EQ(r[0].at("Reste"), "99999999999.5");

    // The new amount is 0.25 below the old one, so the balance rises by 0.25 to 99999999999.75.
    ASSERT_TRUE(compte.ecritures().ModifiePaiement(kMois, compte.choisi(0),
                                        {"ASSURANCES", "MUTUELLE", "1234", "100 000 000 000,25", "14/12/2026"}));
    r = compte.rows();
    EXPECT_EQ(r[0].at("Prix"), "100000000000.25");
    EXPECT_EQ(r[0].at("Reste"), "99999999999.75");
}

TEST(Ecritures, PaymentIntoAMissingTableFailsAndWritesNothing) {
    Compte compte(MonthTable().balance("100").freeRow());
    const Rows avant = compte.rows();
    // The unknown table makes the write throw db::Error, and the rows read before and after are
    // identical.
    EXPECT_THROW(compte.ecritures().EnregistrePaiement("PasUnMois", Paiement("40"), "100"), db::Error);
    EXPECT_EQ(compte.rows(), avant);
}

TEST(Ecritures, ModificationMovesTheBalanceByTheDifference) {
    // Each case moves the balance by old amount minus new amount. For "decimal comma typed", 100 +
    // 40 - 2.5 = 137.5; for "reserve covers", 20 + 40 - 90 = -30, which the reserve pays, leaving
    // " 70" held and the 400 total unchanged.
    Separateur sep('.');
    const std::string paire = "100" + std::string(15, ' ') + "400";
    const struct {
        const char* quoi;
        std::string reste, paire, montant;
        std::string resteApres, paireApres, prixApres;
    } cases[] = {
        {"smaller amount", "100", paire, "30", "110", paire, "30"},
        {"greater amount", "100", paire, "70", "70", paire, "70"},
        {"same amount", "100,5", paire, "40", "100,5", paire, "40"},
        {"decimal comma typed", "100", paire, "2,50", "137.5", paire, "2.50"},
        {"reserve covers", "20", paire, "90", "0", " 70" + std::string(15, ' ') + " 400", "90"},
        {"reserve falls short", "20", paire, "190", "-30", " 0" + std::string(15, ' ') + " 400", "190"},
        {"no reserve", "20", "0", "90", "-30", "0", "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        // The reserve is given without a date here; the table has only the two payment records,
        // and the second record's Reserve holds the pair.
        Compte compte(MonthTable()
                          .balance(c.reste)
                          .reserve("10", c.paire)
                          .payment("VOITURE", "PLEIN", "123", "40", "01/01/2026")
                          .payment("SANTE", "PHARMACIE", "CARTE", "9", "01/01/2026", "C"));
        // Record 0's number becomes "CARTE", yet its Poste is still expected as "X". In the "same
        // amount" case the balance keeps its typed form "100,5", since the difference is zero.
        ASSERT_TRUE(compte.ecritures().ModifiePaiement(kMois, compte.choisi(0),
                                            {"VOITURE", "PLEIN SUPER", "CARTE", c.montant, "05/01/2026"}));
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].at("Reste"), c.resteApres);
        EXPECT_EQ(r[1].at("Reserve"), c.paireApres);
        EXPECT_EQ(r[0].at("Prix"), c.prixApres);
        EXPECT_EQ(r[0].at("Libelle"), "PLEIN SUPER");
        EXPECT_EQ(r[0].at("NumCheque"), "CARTE");
        EXPECT_EQ(r[0].at("Poste"), "X");
        EXPECT_EQ(r[1].at("Libelle"), "PHARMACIE");
    }
}

TEST(Ecritures, ModificationGivesATableOfOneRecordItsReservePair) {
    Separateur sep('.');
    // Balance 20 with one payment of 40; changing it to 90 gives 20 + 40 - 90 = -30.
    Compte compte(MonthTable().balance("20").payment("VOITURE", "PLEIN", "123", "40"));
    ASSERT_TRUE(compte.ecritures().ModifiePaiement(kMois, compte.choisi(0),
                                        {"VOITURE", "PLEIN", "123", "90", "01/01/2026"}));
    const Rows r = compte.rows();
    ASSERT_EQ(r.size(), 2u);
    // No reserve to draw from; a second record is appended, and both its Reserve and its Rubriques
    // hold "0".
    EXPECT_EQ(r[0].at("Reste"), "-30");
    EXPECT_EQ(r[1].at("Reserve"), "0");
    EXPECT_EQ(r[1].at("Rubriques"), "0");
}

TEST(Ecritures, ErasureFreesTheRowAndGivesItsAmountBack) {
    Compte compte(MonthTable()
                      .balance("100")
                      .payment("VOITURE", "PLEIN", "123", "40")
                      .directDebit("ASSURANCES", "MUTUELLE", 45.5, 12));
    // Record 1 is the direct debit of 45.5 a month. Erasing it gives back 45.5, so 100 + 45.5 =
    // 145.5, and every column of the row becomes "0".
    ASSERT_TRUE(compte.ecritures().EffacePaiement(kMois, compte.choisi(1)));
    const Rows r = compte.rows();
    EXPECT_EQ(r[0].at("Reste"), "145.5");
    EXPECT_EQ(r[0].at("Libelle"), "PLEIN");
    for (const char* colonne : {"Rubriques", "Libelle", "NumCheque", "Prix", "Date", "Poste"})
        EXPECT_EQ(r[1].at(colonne), "0") << colonne;
}

// The balance a modification or an erasure computes is stored rounded to
// cents: -55543.25 + 55555.55 in binary is 12.3000000000029.
TEST(Ecritures, BalanceComputedByAModificationOrAnErasureIsInCents) {
    Separateur sep('.');
    for (const bool efface : {false, true}) {
        SCOPED_TRACE(efface ? "erasure" : "modification");
        Compte compte(MonthTable().balance("-55543.25").payment("VOITURE", "ACHAT", "123", "55555.55"));
        if (efface) ASSERT_TRUE(compte.ecritures().EffacePaiement(kMois, compte.choisi(0)));
        else ASSERT_TRUE(compte.ecritures().ModifiePaiement(kMois, compte.choisi(0),
                                                 {"VOITURE", "ACHAT", "123", "0.5", "01/01/2026"}));
        // The modification gives -55543.25 + 55555.55 - 0.5 = 11.8; the erasure gives back the
        // whole amount, for 12.3.
        EXPECT_EQ(compte.rows().at(0).at("Reste"), efface ? "12.3" : "11.8");
    }
}

TEST(Ecritures, RowChangedOrErasedMeanwhileIsLeftAlone) {
    Compte compte(MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40").freeRow());
    const Rows avant = compte.rows();
    // Three picks that no longer match: a different Prix, record 0's columns under record 1's
    // rowid, and a rowid of 0. Both writes must refuse each of them and change nothing.
    quenza::LigneChoisie change = compte.choisi(0);
    change.ligne.Prix = "41";
    quenza::LigneChoisie autre = compte.choisi(0);
    autre.id = compte.id(1);
    quenza::LigneChoisie aucun = compte.choisi(0);
    aucun.id = 0;
    for (const auto& choisi : {change, autre, aucun}) {
        EXPECT_FALSE(compte.ecritures().ModifiePaiement(kMois, choisi, {"VOITURE", "X", "1", "10", "01/01/2026"}));
        EXPECT_FALSE(compte.ecritures().EffacePaiement(kMois, choisi));
        EXPECT_EQ(compte.rows(), avant);
    }
}

TEST(Ecritures, IncomeTakesTheFirstFreeSlotOrANewRecord) {
    {
        Compte compte(MonthTable().balance("100").income("SALAIRE", "2100").records(3));
        // The amount is trimmed and its comma becomes a point. The balance is 100 + 300.5 = 400.5,
        // and the income goes into record 1's Depot beside SALAIRE.
        EXPECT_EQ(compte.ecritures().EnregistreRevenu(kMois, "PRIME", " 300,5 ", "999"), "400.5");
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].at("Depot"), "SALAIRE");
        EXPECT_EQ(r[1].at("Depot"), "PRIME");
        EXPECT_EQ(r[1].at("Montant"), "300.5");
        EXPECT_EQ(r[0].at("Reste"), "400.5");
    }
    {
        // There is only one record, so the income is appended as a new record. Its own Reste is
        // "0", since only record 0 carries the month's balance.
        Compte compte(MonthTable().balance("100").income("SALAIRE", "2100"));
        EXPECT_EQ(compte.ecritures().EnregistreRevenu(kMois, "PRIME", "300", "999"), "400");
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[1].at("Depot"), "PRIME");
        EXPECT_EQ(r[1].at("Reste"), "0");
        EXPECT_EQ(r[0].at("Reste"), "400");
    }
}

TEST(Ecritures, MoveRefilesOnlyTheRowStillShown) {
    const MonthTable table =
        MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40").payment("VOITURE", "PNEUS", "124", "90");
    {
        Compte compte(table);
        // Letter case aside, the row shows what it holds.
        ASSERT_TRUE(compte.ecritures().DeplacePaiement(kMois, compte.id(1), "voiture", "pneus", "ENTRETIEN"));
        const Rows r = compte.rows();
        EXPECT_EQ(r[1].at("Rubriques"), "ENTRETIEN");
        EXPECT_EQ(r[1].at("Libelle"), "PNEUS");
        EXPECT_EQ(r[0].at("Rubriques"), "VOITURE");
        EXPECT_EQ(r[0].at("Reste"), "100");
    }
    const struct {
        const char* quoi;
        int record;  // -1: none picked, 2: no such record
        const char* rubrique;
        const char* libelle;
    } refus[] = {
        {"other label", 1, "VOITURE", "PLEIN"},
        {"other category", 1, "SANTE", "PNEUS"},
        {"no such record", 2, "VOITURE", "PNEUS"},
        {"none picked", -1, "VOITURE", "PNEUS"},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.quoi);
        Compte compte(table);
        const Rows avant = compte.rows();
        // -1 gives the rowid 0, 2 gives a rowid 100 past record 1 where no record stands, and any
        // other value gives record 1's real rowid.
        const std::int64_t id = c.record < 0 ? 0 : c.record == 2 ? compte.id(1) + 100 : compte.id(1);
        EXPECT_FALSE(compte.ecritures().DeplacePaiement(kMois, id, c.rubrique, c.libelle, "ENTRETIEN"));
        EXPECT_EQ(compte.rows(), avant);
    }
}

TEST(Ecritures, RenameRewritesTheListedNamesInOrder) {
    Compte compte(MonthTable{});
    const Rows avant = compte.rows("Rubriques");
    ASSERT_GE(avant.size(), 3u);
    std::vector<std::string> liste;
    for (const auto& r : avant) liste.push_back(r.at("Rubrique"));
    // An extra empty entry after the names. nombre below counts only the real names, and the test
    // later checks that this entry stays empty.
    liste.emplace_back();
    const int nombre = static_cast<int>(avant.size());
    // Position 1 is renamed in the table and also in liste itself, which the check of liste[1]
    // shows.
    compte.ecritures().RenommeRubrique("Rubriques", liste, nombre, 1, "LOISIRS");
    const Rows apres = compte.rows("Rubriques");
    ASSERT_EQ(apres.size(), avant.size());
    for (std::size_t i = 0; i < apres.size(); ++i)
        EXPECT_EQ(apres[i].at("Rubrique"), i == 1 ? "LOISIRS" : avant[i].at("Rubrique"));

    EXPECT_EQ(liste[1], "LOISIRS");

    // A position outside the list renames nothing.
    compte.ecritures().RenommeRubrique("Rubriques", liste, nombre, nombre, "AUTRE");
    EXPECT_EQ(compte.rows("Rubriques"), apres);
    compte.ecritures().RenommeRubrique("Rubriques", liste, nombre, -1, "AUTRE");
    EXPECT_EQ(compte.rows("Rubriques"), apres);
    EXPECT_EQ(liste.back(), "");
    // The count and the position are valid here, so only the missing table makes the call throw
    // db::Error.
    EXPECT_THROW(compte.ecritures().RenommeRubrique("PasUneTable", liste, nombre, 0, "X"), db::Error);
}

TEST(Ecritures, CategoryAddedLastAndErasedByItsPlace) {
    Compte compte(MonthTable{});
    const Rows avant = compte.rows("Rubriques");
    ASSERT_GE(avant.size(), 3u);
    // Leading and trailing blanks are trimmed, and the name keeps its letter case; it is appended
    // as the last record.
    compte.ecritures().AjouteRubrique("Rubriques", "  Jardin ");
    Rows r = compte.rows("Rubriques");
    ASSERT_EQ(r.size(), avant.size() + 1);
    EXPECT_EQ(r.back().at("Rubrique"), "Jardin");

    // Erasing position 1 shifts the names that follow, so the old third name becomes the second.
    compte.ecritures().EffaceRubrique("Rubriques", 1);
    r = compte.rows("Rubriques");
    ASSERT_EQ(r.size(), avant.size());
    EXPECT_EQ(r[0], avant[0]);
    EXPECT_EQ(r[1], avant[2]);

    // -1 and one past the last position both leave the list as it was.
    for (int hors : {-1, static_cast<int>(r.size())}) {
        compte.ecritures().EffaceRubrique("Rubriques", hors);
        EXPECT_EQ(compte.rows("Rubriques"), r);
    }
}

TEST(Ecritures, ReserveKeepsWhatItHoldsAndSetsTheTotal) {
    // The reserve holds "150,5" under a total of 450, with a balance of 100.
    Compte compte(MonthTable().balance("100").reserve("10", MonthTable::reservePair("150,5", " 450"), "01/11/2026"));
    // Typed with a comma and blanks: stored as the income is.
    const auto ecrite = compte.ecritures().EnregistreReserve(kMois, " 25,5 ", 12, "14/12/2026");
    ASSERT_TRUE(ecrite);
    EXPECT_EQ(ecrite->Reserve1, "25.5");
    EXPECT_EQ(ecrite->Reserve2, "150.5" + std::string(17, ' ') + " 306");
    EXPECT_EQ(ecrite->Reserve3, "14/12/2026");
    const Rows r = compte.rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].at("Reserve"), "25.5");
    EXPECT_EQ(r[1].at("Reserve"), ecrite->Reserve2);
    EXPECT_EQ(r[2].at("Reserve"), "14/12/2026");
    // Setting a reserve leaves the balance as it was.
    EXPECT_EQ(r[0].at("Reste"), "100");
}

TEST(Ecritures, ReserveIntoAnEmptyTableAndOneHoldingTooMuch) {
    {
        Compte compte(MonthTable{});
        // An empty table gets three records: "10", then "0" held under a total of 10 × 12 = 120,
        // then the date.
        const auto ecrite = compte.ecritures().EnregistreReserve(kMois, "10", 12, "14/12/2026");
        ASSERT_TRUE(ecrite);
        EXPECT_EQ(ecrite->Reserve2, "0" + std::string(17, ' ') + " 120");
        const Rows r = compte.rows();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[1].at("Reserve"), ecrite->Reserve2);
    }
    // What it holds, written back, takes more than a half ("1.2345678912E+105"),
    // or is no finite amount once rounded to cents.
    for (const char* tient : {"1234567.8912E99", "1E999"}) {
        SCOPED_TRACE(tient);
        Compte compte(MonthTable().balance("100").reserve("10", MonthTable::reservePair(tient, " 450"), "01/11/2026"));
        const Rows avant = compte.rows();
        // The held part cannot be written back as a stored amount, so the write returns a false
        // value and leaves every row as it was.
        EXPECT_FALSE(compte.ecritures().EnregistreReserve(kMois, "10", 12, "14/12/2026"));
        EXPECT_EQ(compte.rows(), avant);
    }
}

// A new direct debit takes the first free row, then a new record; its Prix is
// made of the amounts typed.
TEST(Ecritures, DirectDebitTakesTheFirstFreeRowThenANewRecord) {
    Compte compte(kPlans);
    const quenza::LigneMois attendue{"ENERGIE", "GAZ", "PRELEVEMENT", "30" + k30 + " 360", "01/12/2026", "P"};
    // A monthly 30 over 12 months gives a total of 360; it takes the free record 1 between the
    // cheque and the direct debit.
    compte.ecritures().EnregistreEcheance(kMois, kNouvelle, M(30'00), 12, false);
    auto rows = compte.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Lane(rows[1]), attendue);
    EXPECT_EQ(rows[0].at("Libelle"), "LOYER");
    EXPECT_EQ(rows[2].at("Libelle"), "MUTUELLE");

    // With no free row left, the same write appends record 3.
    compte.ecritures().EnregistreEcheance(kMois, kNouvelle, M(30'00), 12, false);
    rows = compte.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Lane(rows[3]), attendue);

    // A forecast keeps the sign position of its monthly amount.
    compte.ecritures().EnregistreEcheance(kMois, {"ENERGIE", "BOIS", "PREVISION", "", "01/12/2026", "R"}, M(30'00), 12, true);
    EXPECT_EQ(compte.rows().at(4).at("Prix"), " 30" + k30 + " 360");
}

// The picked record rewritten or made free; nothing written when it is gone or
// holds another row than the one picked.
TEST(Ecritures, DirectDebitModifiedOrErasedWhenStillThePickedOne) {
    {
        Compte compte(kPlans);
        // 50 a month over 10 months gives a total of 500. The Nombre form puts 20 blanks between
        // the two amounts, while NumCheque stays "PRELEVEMENT" and Poste stays "P".
        ASSERT_TRUE(compte.ecritures().ModifieEcheance(kMois, compte.choisi(2), "MUTUELLE SANTE", M(50'00), 10,
                                                       quenza::FormeMensuel::Nombre, "15/12/2026"));
        const auto rows = compte.rows();
        EXPECT_EQ(Lane(rows[2]), (quenza::LigneMois{"ASSURANCES", "MUTUELLE SANTE", "PRELEVEMENT",
                                                    "50" + std::string(20, ' ') + " 500", "15/12/2026", "P"}));
        EXPECT_EQ(rows[0].at("Libelle"), "LOYER");
    }
    {
        Compte compte(kPlans);
        // The erased plan's row becomes what LigneMois::Libre() gives.
        ASSERT_TRUE(compte.ecritures().EffaceEcheance(kMois, compte.choisi(2)));
        EXPECT_EQ(Lane(compte.rows()[2]), quenza::LigneMois::Libre());
    }
    {
        Compte compte(kPlans);
        quenza::LigneChoisie autre = compte.choisi(2);
        // The Prix no longer matches the one stored, so the pick is refused even though its rowid
        // is right.
        autre.ligne.Prix = "45.5" + k30 + " 500";
        quenza::LigneChoisie aucun = compte.choisi(2);
        aucun.id = 0;
        quenza::LigneChoisie parti = compte.choisi(2);
        parti.id += 100;
        const Rows avant = compte.rows();
        for (const auto& choisi : {autre, aucun, parti}) {
            EXPECT_FALSE(compte.ecritures().ModifieEcheance(kMois, choisi, "X", M(50'00), 10, quenza::FormeMensuel::Nombre,
                                                            "15/12/2026"));
            EXPECT_FALSE(compte.ecritures().EffaceEcheance(kMois, choisi));
            EXPECT_EQ(compte.rows(), avant);
        }
    }
}

// The row picked on a screen, then changed by another connection before the
// write: the write finds it changed and leaves it.
TEST(Ecritures, RowChangedByAnotherConnectionIsNoLongerThePickedOne) {
    Compte compte(kPlans);
    const quenza::LigneChoisie cheque = compte.choisi(0);
    const quenza::LigneChoisie prelevement = compte.choisi(2);
    {
        // The second connection writes and then closes at the end of the block, before any write
        // through the test's own connection.
        auto autre = db::Database::open(compte.path());
        autre->exec("UPDATE Decembre SET Prix = '651' WHERE rowid = " + std::to_string(cheque.id));
        autre->exec("UPDATE Decembre SET Date = '11/12/2026' WHERE rowid = " + std::to_string(prelevement.id));
    }
    const Rows avant = compte.rows();
    // The cheque's Prix and the direct debit's Date changed after they were picked, so each of the
    // four writes returns false and nothing is written.
    EXPECT_FALSE(compte.ecritures().ModifiePaiement(kMois, cheque, {"MAISON", "LOYER", "1", "600", "01/12/2026"}));
    EXPECT_FALSE(compte.ecritures().EffacePaiement(kMois, cheque));
    EXPECT_FALSE(compte.ecritures().ModifieEcheance(kMois, prelevement, "MUTUELLE", M(50'00), 10,
                                                    quenza::FormeMensuel::Nombre, "15/12/2026"));
    EXPECT_FALSE(compte.ecritures().EffaceEcheance(kMois, prelevement));
    EXPECT_EQ(compte.rows(), avant);
}

// The income adds its amount to the balance the file holds when it is written,
// not to the one the screen read when it opened.
TEST(Ecritures, IncomeAddsToTheBalanceReadInsideItsTransaction) {
    Compte compte(MonthTable().balance("100").payment("SANTE", "MEDECIN", "1", "25"));
    const std::string resteAffiche = compte.rows().at(0).at("Reste");
    {
        // Another connection records a payment after the screen opened.
        auto autre = db::Database::open(compte.path());
        // 100 - 40 leaves 60 in the file, while the screen still shows 100.
        quenza::EcrituresCompte(*autre).EnregistrePaiement(kMois, Paiement("40"), resteAffiche);
    }
    ASSERT_EQ(compte.rows().at(0).at("Reste"), "60");
    // The income adds to the 60 the file holds: 60 + 300.5 = 360.5, not 100 + 300.5.
    EXPECT_EQ(compte.ecritures().EnregistreRevenu(kMois, "PRIME", "300,5", resteAffiche), "360.5");
    EXPECT_EQ(compte.rows().at(0).at("Reste"), "360.5");
    // A month without records has no balance of its own: the one shown stands.
    Compte vide(MonthTable{});
    // With no record there is no balance in the file, so the shown 100 is used: 100 + 300 = 400.
    EXPECT_EQ(vide.ecritures().EnregistreRevenu(kMois, "PRIME", "300", "100"), "400");
    const Rows r = vide.rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at("Reste"), "400");
    EXPECT_EQ(r[0].at("Depot"), "PRIME");
}

// Every write that takes a typed amount refuses one past the limit of amounts
// (and a monthly amount whose total is past it) before writing anything.
TEST(Ecritures, AmountPastTheLimitIsRefusedAndNothingWritten) {
    using Quoi = quenza::MontantTropGrand::Quoi;
    using F = quenza::FormeMensuel;
    // Each case pairs a write with the kind of refusal expected. For the reserve's total,
    // 100000000000 × 12 = 1200000000000, which is past the limit.
    const struct {
        const char* quoi;
        Quoi refus;
        std::function<void(Compte&)> ecrit;
    } cases[] = {
        {"payment", Quoi::Montant,
         [](Compte& c) { c.ecritures().EnregistrePaiement(kMois, Paiement("1 000 000 000 000"), "0"); }},
        {"payment, not finite", Quoi::Montant,
         [](Compte& c) { c.ecritures().EnregistrePaiement(kMois, Paiement("1E999"), "0"); }},
        {"modification", Quoi::Montant,
         [](Compte& c) {
             // -100000000000 is refused, while -99999999999.99 is accepted by the income write
             // further down.
             c.ecritures().ModifiePaiement(kMois, c.choisi(0), {"MAISON", "LOYER", "1", "-100000000000", "01/12/2026"});
         }},
        {"income", Quoi::Montant, [](Compte& c) { c.ecritures().EnregistreRevenu(kMois, "PRIME", "1000000000000", "0"); }},
        {"reserve", Quoi::Montant,
         [](Compte& c) { c.ecritures().EnregistreReserve(kMois, "1000000000000", 1, "14/12/2026"); }},
        {"reserve's total", Quoi::Total,
         [](Compte& c) { c.ecritures().EnregistreReserve(kMois, "100000000000", 12, "14/12/2026"); }},
        {"direct debit's total", Quoi::Total,
         [](Compte& c) { c.ecritures().EnregistreEcheance(kMois, kNouvelle, M(100000000000'00), 12, true); }},
        {"plan modified, its total", Quoi::Total,
         [](Compte& c) {
             c.ecritures().ModifieEcheance(kMois, c.choisi(2), "X", M(100000000000'00), 12, F::DeuxDecimales,
                                           "01/12/2026");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        Compte compte(kPlans);
        const Rows avant = compte.rows();
        try {
            c.ecrit(compte);
            // Reached only when the write did not throw. Any exception other than MontantTropGrand
            // leaves the test through gtest.
            ADD_FAILURE() << "not refused";
        } catch (const quenza::MontantTropGrand& e) {
            EXPECT_EQ(e.quoi(), c.refus);
        }
        EXPECT_EQ(compte.rows(), avant);
    }
    // At the limit itself, the amount is written, when the balance it leaves
    // stays within the range of amounts.
    Compte couvert(MonthTable().balance("999999999999.99").payment("MAISON", "LOYER", "1", "650").freeRow());
    // 999999999999.99 - 999999999999.99 leaves a balance of exactly 0.
    EXPECT_NO_THROW(couvert.ecritures().EnregistrePaiement(kMois, Paiement("999999999999,99"), "0"));
    EXPECT_EQ(couvert.rows().at(0).at("Reste"), "0");
    // A balance the payment would take past the range is never written.
    Compte compte(kPlans);
    const Rows avant = compte.rows();
    // kPlans's balance of 1000 less 999999999999.99 gives -999999999998.99, past the range, so it
    // throws MontantHorsLimite and writes nothing.
    EXPECT_THROW(compte.ecritures().EnregistrePaiement(kMois, Paiement("999999999999,99"), "0"),
                 quenza::MontantHorsLimite);
    EXPECT_EQ(compte.rows(), avant);
    // 1000 - 99999999999.99 = -99999999998.99, which stays within the range.
    EXPECT_NO_THROW(compte.ecritures().EnregistreRevenu(kMois, "PRIME", "-99999999999.99", "0"));
    EXPECT_NO_THROW(compte.ecritures().EnregistreEcheance(kMois, kNouvelle, M(99999999999'99), 1, true));
}

// A write that the database refuses part-way (a trigger aborts one of its
// statements): the month and the category list as they were.
TEST(Ecritures, WriteRefusedPartWayLeavesTheFileAsItWas) {
    // Each trigger aborts with RAISE(ABORT) on the statement it matches. The write must throw
    // db::Error, and both tables must read as they did before the write.
    const std::string balance = "BEFORE UPDATE OF Reste ON Decembre";
    const struct {
        const char* quoi;
        std::string declencheur;
        std::function<void(Compte&)> ecrit;
    } cases[] = {
        {"payment", balance, [](Compte& c) { c.ecritures().EnregistrePaiement(kMois, Paiement("30"), "0"); }},
        {"modification", balance,
         [](Compte& c) { c.ecritures().ModifiePaiement(kMois, c.choisi(0), {"MAISON", "LOYER", "1", "600", "01/12/2026"}); }},
        {"erasure", balance, [](Compte& c) { c.ecritures().EffacePaiement(kMois, c.choisi(0)); }},
        {"income", balance, [](Compte& c) { c.ecritures().EnregistreRevenu(kMois, "PRIME", "300", "0"); }},
        {"move", "BEFORE UPDATE OF Rubriques ON Decembre",
         [](Compte& c) { c.ecritures().DeplacePaiement(kMois, c.id(0), "MAISON", "LOYER", "SANTE"); }},
        // The date goes last, on record 3.
        {"reserve", "BEFORE UPDATE OF Reserve ON Decembre WHEN NEW.Reserve = '14/12/2026'",
         [](Compte& c) { c.ecritures().EnregistreReserve(kMois, "10", 12, "14/12/2026"); }},
        {"direct debit", "BEFORE UPDATE OF Prix ON Decembre",
         [](Compte& c) { c.ecritures().EnregistreEcheance(kMois, kNouvelle, M(30'00), 12, false); }},
        {"plan modified", "BEFORE UPDATE OF Prix ON Decembre",
         [](Compte& c) {
             c.ecritures().ModifieEcheance(kMois, c.choisi(2), "X", M(30'00), 12, quenza::FormeMensuel::Nombre,
                                           "01/12/2026");
         }},
        {"plan erased", "BEFORE UPDATE OF Prix ON Decembre",
         [](Compte& c) { c.ecritures().EffaceEcheance(kMois, c.choisi(2)); }},
        // The names are rewritten in order: the last one fails.
        {"category renamed", "BEFORE UPDATE ON Rubriques WHEN OLD.rowid = (SELECT MAX(rowid) FROM Rubriques)",
         [](Compte& c) {
             std::vector<std::string> liste;
             for (const auto& r : c.rows("Rubriques")) liste.push_back(r.at("Rubrique"));
             c.ecritures().RenommeRubrique("Rubriques", liste, static_cast<int>(liste.size()), 0, "LOISIRS");
         }},
        {"category added", "BEFORE INSERT ON Rubriques",
         [](Compte& c) { c.ecritures().AjouteRubrique("Rubriques", "JARDIN"); }},
        {"category erased", "BEFORE DELETE ON Rubriques", [](Compte& c) { c.ecritures().EffaceRubrique("Rubriques", 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        // kPlans with a reserve added, so that the reserve and plan cases find records to update.
        Compte compte(MonthTable(kPlans).reserve("10", kPaire, "01/11/2026"));
        // The trigger is created through the test's own connection before the write runs.
        compte.base().exec("CREATE TRIGGER refus " + c.declencheur + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        const Rows mois = compte.rows();
        const Rows rubriques = compte.rows("Rubriques");
        EXPECT_THROW(c.ecrit(compte), db::Error);
        EXPECT_EQ(compte.rows(), mois);
        EXPECT_EQ(compte.rows("Rubriques"), rubriques);
    }
}
