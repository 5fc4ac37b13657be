/*
 * Exercises db::Database and the db::Recordset, db::Cursor and db::Transaction types built on it,
 * each test working on a fresh copy of the template Base.ruv made by the fixture. Recordsets move
 * over the records of a selection and edit them in place, while cursors read chosen columns
 * forward only, up to a limit. The free functions RecordCount and PagesEnSlots report a table's
 * size and the page slots SQLite holds. Several tests open two connections on one file to check
 * that what one writes the other reads, and that statements left on a connection never serve stale
 * results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "harness/ProgramFolder.h"
#include "base/db/Database.h"

namespace {

class Database : public ::testing::Test {
protected:
    // Declared before path because members are built in declaration order and path's initializer
    // asks folder for a file name.
    harness::ProgramFolder folder;
    std::string path = folder.file("T2026.kad");
    // std::filesystem::copy_file throws when the target already exists, so each test relies on
    // getting its own folder.
    void SetUp() override { std::filesystem::copy_file(folder.file("Base.ruv"), path); }
};

TEST_F(Database, TemplateHoldsEmptyAccountTablesAndOneZeroRecordPerMonth) {
    auto base = db::Database::open(path);
    // An empty condition list selects every record of the table.
    for (const char* table : {"Usager", "Mois", "Rubriques", "Rubriqueseng"})
        EXPECT_EQ(db::Recordset(*base, {table, {}}).RecordCount(), 0) << table;
    // Month tables exist under both French and English names, each holding exactly one record.
    for (const char* table : {"Janvier", "Aout", "Decembre", "January", "August", "December"}) {
        db::Recordset rs(*base, {table, {}});
        ASSERT_EQ(rs.RecordCount(), 1) << table;
        // Every listed column of that record holds the text "0", not null.
        for (const char* column : {"Depot", "Montant", "Reste", "MontPrecedent", "Reserve", "Rubriques", "Libelle",
                                   "NumCheque", "Prix", "Date", "Poste"})
            EXPECT_EQ(rs.Value(column), std::optional<std::string>("0")) << table << "." << column;
    }
}

TEST_F(Database, RecordsComeBackInStoredOrderAndEditsStayInPlace) {
    auto base = db::Database::open(path);
    {
        db::Recordset rs(*base, {"Rubriques", {}});
        for (const char* name : {"ZETA", "ALPHA", "MU"}) {
            rs.AddNew();
            rs.Set("Rubrique", name);
            rs.Update();
        }
        // In stored order ZETA comes first, so it becomes AAA; had records come back sorted by
        // name, ALPHA would be renamed instead and the list would read AAA, MU, ZETA.
        rs.MoveFirst();
        rs.Edit();
        rs.Set("Rubrique", "AAA");
        rs.Update();
    }
    // A second Recordset reads what the first one's Updates left in the table.
    db::Recordset rs(*base, {"Rubriques", {}});
    std::vector<std::string> names;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) names.push_back(rs.Text("Rubrique"));
    EXPECT_EQ(names, (std::vector<std::string>{"AAA", "ALPHA", "MU"}));
}

TEST_F(Database, NullIsToldApartFromEmptyText) {
    auto base = db::Database::open(path);
    {
        db::Recordset rs(*base, {"Janvier", {}});
        rs.AddNew();
        // Only Depot is set, and to an empty string; Montant is left untouched.
        rs.Set("Depot", "");
        rs.Update();
    }
    db::Recordset rs(*base, {"Janvier", {}});
    // The added record comes last, after the template's zero record.
    rs.MoveLast();
    EXPECT_EQ(rs.Value("Depot"), std::optional<std::string>(""));
    EXPECT_FALSE(rs.IsNull("Depot"));
    // A column not set on AddNew is null rather than the "0" the template holds, yet Text still
    // gives an empty string for it.
    EXPECT_TRUE(rs.IsNull("Montant"));
    EXPECT_EQ(rs.Text("Montant"), "");
}

TEST_F(Database, ComparedValuesAreParametersNotSql) {
    auto base = db::Database::open(path);
    {
        db::Recordset rs(*base, {"Rubriques", {}});
        for (const char* name : {"A'B", "X\" OR 1=1 --", "PLAIN"}) {
            rs.AddNew();
            rs.Set("Rubrique", name);
            rs.Update();
        }
    }
    struct Case {
        std::string value;
        int expected;
    };
    // The stored quotes only match when compared literally: "A'B" and the double-quoted text each
    // find their one record, "' OR '1'='1" finds none, and "plain" finds none because PLAIN
    // differs in case.
    for (const Case& c : {Case{"A'B", 1}, Case{"' OR '1'='1", 0}, Case{"X\" OR 1=1 --", 1}, Case{"plain", 0}}) {
        db::Recordset rs(*base, {"Rubriques", {{"Rubrique", c.value}}});
        EXPECT_EQ(rs.RecordCount(), c.expected) << c.value;
    }
}

TEST_F(Database, UnknownTablesAndColumnsAreRefused) {
    auto base = db::Database::open(path);
    // Table names must match a table of the file exactly: the schema table, SQL appended to a
    // name, a lower-case "janvier" and an empty name all throw.
    for (const char* table : {"sqlite_master", "Janvier; DROP TABLE Mois", "janvier", ""})
        EXPECT_THROW(db::Recordset(*base, {table, {}}), db::Error) << table;
    // A condition's column name is checked like a table name instead of being pasted into SQL.
    EXPECT_THROW(db::Recordset(*base, {"Janvier", {{"Rubriques = Rubriques OR 1", "x"}}}), db::Error);
    db::Recordset rs(*base, {"Janvier", {}});
    EXPECT_THROW(rs.Value("Nope"), db::Error);
}

// A cursor over some columns gives them in the order asked for, over at most
// `limit` records, and refuses a column the table lacks; the record count
// counts every record.
// The pages SQLite writes of a file take slots of their own while the
// connection lives, and leave them when it closes; the pages it reads are the
// file's own, mapped, and take none; what is read is what was written, the
// rows spread over far more pages than the first ones a connection takes from
// the heap.
TEST_F(Database, PagesWrittenTakeSlotsWhileTheirConnectionLivesPagesReadNone) {
    {
        auto base = db::Database::open(path);
        // Emptying Avril first leaves exactly the 30000 rows inserted below.
        base->exec("DELETE FROM Avril");
        base->exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
            "INSERT INTO Avril (Libelle, Prix) SELECT printf('PAIEMENT NUMERO %d', i), printf('%d.25', i) FROM n");
        // The inserted rows fill more than 200 pages, held in slots while this connection is open.
        EXPECT_GT(db::PagesEnSlots(), 200u);
    }
    // Closing the only connection at the end of the block gives every slot back.
    EXPECT_EQ(db::PagesEnSlots(), 0u);
    auto base = db::Database::open(path);
    std::int64_t lignes = 0, somme = 0;
    {
        // No limit is given, so the cursor walks all 30000 records.
        db::Cursor rs(*base, {"Avril", {}}, {"Libelle", "Prix"});
        while (rs.Next()) {
            ++lignes;
            const std::string attendu = "PAIEMENT NUMERO " + std::to_string(lignes);
            // Each row's label carries its number, so the check also shows that records come back
            // in insertion order.
            if (rs.Value(0) != std::optional<std::string_view>(attendu)) ADD_FAILURE() << "row " << lignes;
            // std::stoll stops at the dot, so a Prix of "7.25" adds 7 and the sum is 1 + 2 + ... +
            // 30000 = 450015000.
            somme += std::stoll(std::string(*rs.Value(1)));
        }
    }
    EXPECT_EQ(lignes, 30000);
    EXPECT_EQ(somme, std::int64_t{30000} * 30001 / 2);
    // Reading all those pages back took no slots.
    EXPECT_EQ(db::PagesEnSlots(), 0u);
    auto autre = db::Database::open(path);
    EXPECT_EQ(db::RecordCount(*autre, "Avril"), 30000);
    // Written again on the connection that read it.
    base->exec("UPDATE Avril SET Prix = '1.00'");
    // Writing again on the same connection takes slots anew, while the other open connection still
    // counts every record.
    EXPECT_GT(db::PagesEnSlots(), 200u);
    EXPECT_EQ(db::RecordCount(*autre, "Avril"), 30000);
    base.reset();
    autre.reset();
    // With both connections closed, no slot remains.
    EXPECT_EQ(db::PagesEnSlots(), 0u);
}

TEST_F(Database, ACursorWalksTheColumnsAskedForOverTheRecordsAskedFor) {
    auto base = db::Database::open(path);
    base->exec("DELETE FROM Mars");
    // Record i gets Libelle "Li", a Prix of i*10 except a null for i = 2, and a Poste of "X" when
    // i is odd or "P" when it is even: L2 is ('L2', NULL, 'P') and L3 is ('L3', '30', 'X').
    for (int i = 1; i <= 5; ++i)
        base->exec("INSERT INTO Mars (Libelle, Prix, Poste) VALUES ('L" + std::to_string(i) + "', " +
                   (i == 2 ? std::string("NULL") : "'" + std::to_string(i * 10) + "'") + ", '" +
                   (i % 2 ? "X" : "P") + "')");
    // Renders each record as its values joined by "|", writing NULL for a null value.
    const auto lit = [](db::Cursor& rs) {
        std::vector<std::string> lus;
        while (rs.Next()) {
            std::string ligne;
            for (std::size_t c = 0; c < rs.columns().size(); ++c) {
                const auto v = rs.Value(static_cast<int>(c));
                ligne += (c ? "|" : "") + (v ? std::string(*v) : std::string("NULL"));
            }
            lus.push_back(ligne);
        }
        return lus;
    };
    using V = std::vector<std::string>;
    // A limit of -1 reads every matching record and 0 reads none; the limit counts records after
    // the condition, so Poste = P matches L2 and L4 and a limit of 1 keeps L2.
    const struct {
        db::Selection selection;
        V colonnes;
        int limite;
        V attendu;
    } cas[] = {
        {{"Mars", {}}, {"Prix", "Libelle"}, -1, {"10|L1", "NULL|L2", "30|L3", "40|L4", "50|L5"}},
        {{"Mars", {}}, {"Libelle"}, 2, {"L1", "L2"}},
        {{"Mars", {}}, {"Libelle"}, 0, {}},
        {{"Mars", {{"Poste", "P"}}}, {"Libelle", "Poste"}, 1, {"L2|P"}},
        {{"Mars", {{"Poste", "X"}}}, {"Prix"}, -1, {"10", "30", "50"}},
    };
    for (const auto& c : cas) {
        db::Cursor rs(*base, c.selection, c.colonnes, c.limite);
        EXPECT_EQ(rs.columns(), c.colonnes);
        // tableColumns lists all 11 columns of Mars, whatever columns were asked for.
        EXPECT_EQ(rs.tableColumns().size(), 11u);
        // Column gives a name's position in the asked-for list, not in the table.
        EXPECT_EQ(rs.Column(c.colonnes.back()), static_cast<int>(c.colonnes.size()) - 1);
        EXPECT_EQ(lit(rs), c.attendu) << c.selection.text() << " " << c.limite;
    }
    EXPECT_THROW(db::Cursor(*base, {"Mars", {}}, {"Libelle", "Nope"}), db::Error);
    EXPECT_THROW(db::Cursor(*base, {"Mars", {}}, {"Libelle\" FROM Mars; --"}), db::Error);
    // Asking for no column at all is refused.
    EXPECT_THROW(db::Cursor(*base, {"Mars", {}}, {}), db::Error);
    EXPECT_THROW(db::Cursor(*base, {"Inconnu", {}}, {"Libelle"}), db::Error);

    EXPECT_EQ(db::RecordCount(*base, "Mars"), 5);
    // Avril still holds the template's single zero record, since the fixture's copy is fresh.
    EXPECT_EQ(db::RecordCount(*base, "Avril"), 1);
    base->exec("DELETE FROM Avril");
    EXPECT_EQ(db::RecordCount(*base, "Avril"), 0);
    EXPECT_THROW(db::RecordCount(*base, "Mars; DROP TABLE Avril"), db::Error);
    base->exec("DROP TABLE Mai");
    // RecordCount looks the table up in the current schema, so a table dropped after opening
    // throws.
    EXPECT_THROW(db::RecordCount(*base, "Mai"), db::Error);
}

// A cursor takes the statement a cursor of the same selection left on its
// connection: what it reads is still what a connection opened anew reads,
// after the table's columns changed, through this connection or another one,
// the table was dropped or made again, or its records changed; and a
// connection reads its own file only.
TEST_F(Database, ACursorOnAConnectionReadsWhatANewConnectionReads) {
    // A second copy of the template, used to check that a connection reads its own file and not
    // this one.
    const std::string autreFichier = folder.file("T2027.kad");
    std::filesystem::copy_file(folder.file("Base.ruv"), autreFichier);
    // What the cursors of a few selections read, each its error, columns and records.
    const auto lectures = [](db::Database& base) {
        const struct {
            db::Selection selection;
            std::vector<std::string> colonnes;  // all of them when empty
            int limite;
        } selections[] = {
            {{"Mars", {}}, {"Libelle", "Prix"}, -1},
            {{"Mars", {{"Poste", "P"}}}, {"Libelle"}, 2},
            {{"Mars", {}}, {}, -1},
            {{"Avril", {}}, {"Libelle"}, -1},
        };
        std::vector<std::string> lu;
        for (const auto& s : selections) {
            try {
                // The two-argument form reads every column of the table and is given no limit.
                const auto rs = s.colonnes.empty() ? std::make_unique<db::Cursor>(base, s.selection)
                                                   : std::make_unique<db::Cursor>(base, s.selection, s.colonnes, s.limite);
                std::string t;
                for (const auto& c : rs->tableColumns()) t += c + ",";
                t += "|";
                for (const auto& c : rs->columns()) t += c + ",";
                while (rs->Next()) {
                    t += "|" + std::to_string(rs->RowId());
                    for (std::size_t c = 0; c < rs->columns().size(); ++c) {
                        const auto v = rs->Value(static_cast<int>(c));
                        t += ":" + (v ? std::string(*v) : std::string("NULL"));
                    }
                }
                lu.push_back(t);
            } catch (const db::Error& e) {
                lu.push_back(std::string("error ") + e.what());
            }
        }
        return lu;
    };
    const struct {
        const char* cas;
        bool autre;  // the change is made through another connection
        const char* sql;
    } cas[] = {
        {"nothing changed", false, ""},
        {"a column added", false, "ALTER TABLE Mars ADD COLUMN Note TEXT"},
        {"a column added by another connection", true, "ALTER TABLE Mars ADD COLUMN Note TEXT"},
        {"a column not read dropped", true, "ALTER TABLE Mars DROP COLUMN Depot"},
        {"a column read renamed", true, "ALTER TABLE Mars RENAME COLUMN Prix TO Cout"},
        {"the column of the condition renamed", false, "ALTER TABLE Mars RENAME COLUMN Poste TO Genre"},
        {"the table dropped", true, "DROP TABLE Mars"},
        {"the table made again", true,
         "DROP TABLE Mars; CREATE TABLE Mars (Poste TEXT, Prix TEXT, Libelle TEXT); "
         "INSERT INTO Mars VALUES ('P', '1', 'UN'), ('X', '2', 'DEUX')"},
        {"records added by another connection", true,
         "INSERT INTO Mars (Libelle, Prix, Poste) VALUES ('AJOUT', '5', 'P'), ('AJOUT 2', NULL, 'P')"},
        {"another table's column dropped", true, "ALTER TABLE Avril DROP COLUMN Libelle"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Each case restores the template over path; the previous case's connection was destroyed
        // at the end of its loop body, before this copy.
        std::filesystem::copy_file(folder.file("Base.ruv"), path, std::filesystem::copy_options::overwrite_existing);
        auto base = db::Database::open(path);
        // Three records: L1 and L3 under Poste P, and L2 under X with a null Prix.
        base->exec("INSERT INTO Mars (Libelle, Prix, Poste) VALUES ('L1', '10', 'P'), ('L2', NULL, 'X'), ('L3', '30', 'P')");
        const auto avant = lectures(*base);
        // Reading twice on one connection reuses the statements the first reading left, and must
        // give the same strings.
        EXPECT_EQ(lectures(*base), avant) << "read twice";
        EXPECT_TRUE(base->sameFileAsOpened());
        // The other connection lives only for this statement, so the change is made and that
        // connection closed before base reads again.
        if (c.autre) db::Database::open(path)->exec(c.sql);
        else if (*c.sql) base->exec(c.sql);
        const auto apres = lectures(*base);
        EXPECT_EQ(apres, lectures(*db::Database::open(path)));
        // Every case with SQL changes some reading; dropping Avril's Libelle, for one, turns the
        // Avril selection into an error.
        EXPECT_EQ(apres == avant, !*c.sql) << "the change is seen";
        // The other file holds its own records.
        auto autre = db::Database::open(autreFichier);
        EXPECT_EQ(lectures(*autre), lectures(*db::Database::open(autreFichier)));
        // The other file lacks L1 to L3, so its readings differ from this file's.
        EXPECT_NE(lectures(*autre), apres);
    }
}

// A connection with a cursor under way is not one to take as new; once the
// cursor is gone, the statement it leaves is no longer under way.
TEST_F(Database, ACursorUnderWayKeepsTheConnectionFromServingAsNew) {
    auto base = db::Database::open(path);
    // The second round runs with the statement the first round's cursor left on the connection.
    for (int fois = 0; fois < 2; ++fois) {
        {
            db::Cursor rs(*base, {"Janvier", {}}, {"Reste"});
            ASSERT_TRUE(rs.Next());
            // While the cursor stands on a record, its statement is under way.
            EXPECT_FALSE(base->sameFileAsOpened()) << fois;
        }
        EXPECT_TRUE(base->sameFileAsOpened()) << fois;
    }
}

TEST_F(Database, EncourAcceptsTextAndNumber) {
    auto base = db::Database::open(path);
    // The same column takes a text '1' and an integer 7, and Text gives both as their digits.
    base->exec("INSERT INTO Mois VALUES ('1')");
    base->exec("INSERT INTO Mois VALUES (7)");
    db::Recordset rs(*base, {"Mois", {}});
    rs.MoveFirst();
    EXPECT_EQ(rs.Text("Encour"), "1");
    rs.MoveNext();
    EXPECT_EQ(rs.Text("Encour"), "7");
}

TEST_F(Database, TransactionNotCommittedLeavesTheFileAsBefore) {
    // The file's bytes before any change, kept to compare after the rollback.
    const std::string before = harness::readBytes(path);
    {
        auto base = db::Database::open(path);
        // Destroyed at the end of the block without a commit, the transaction undoes both the edit
        // and the added record.
        db::Transaction t(*base);
        db::Recordset rs(*base, {"Janvier", {}});
        rs.MoveFirst();
        rs.Edit();
        rs.Set("Reste", "123.45");
        rs.Update();
        rs.AddNew();
        rs.Set("Rubriques", "VOITURE");
        rs.Update();
        // no commit: the action failed part-way
    }
    // Not a byte of the file changed.
    EXPECT_EQ(harness::readBytes(path), before);
    auto base = db::Database::open(path);
    db::Recordset rs(*base, {"Janvier", {}});
    EXPECT_EQ(rs.RecordCount(), 1);
    // A new Recordset starts on its first record, so Text reads it without MoveFirst.
    EXPECT_EQ(rs.Text("Reste"), "0");
}

TEST_F(Database, CommittedTransactionIsKept) {
    {
        auto base = db::Database::open(path);
        db::Transaction t(*base);
        db::Recordset rs(*base, {"Janvier", {}});
        // Edit applies to the first record, where the Recordset starts.
        rs.Edit();
        rs.Set("Reste", "9");
        rs.Update();
        t.commit();
    }
    auto base = db::Database::open(path);
    EXPECT_EQ(db::Recordset(*base, {"Janvier", {}}).Text("Reste"), "9");
}

TEST_F(Database, DeleteRemovesTheCurrentRecordAndMoveNextGoesOn) {
    auto base = db::Database::open(path);
    {
        db::Recordset rs(*base, {"Rubriques", {}});
        for (const char* name : {"A", "B", "C"}) {
            rs.AddNew();
            rs.Set("Rubrique", name);
            rs.Update();
        }
        // MoveFirst then MoveNext stands on B; after Delete, MoveNext goes on to C.
        rs.MoveFirst();
        rs.MoveNext();
        rs.Delete();
        rs.MoveNext();
        EXPECT_EQ(rs.Text("Rubrique"), "C");
        // The count already leaves out the deleted record.
        EXPECT_EQ(rs.RecordCount(), 2);
    }
    db::Recordset rs(*base, {"Rubriques", {}});
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveLast();
    EXPECT_EQ(rs.Text("Rubrique"), "C");
}

TEST_F(Database, FilesThatAreNoDatabaseOrMissingAreRefused) {
    harness::writeBytes(folder.file("bad.kad"), "this is not a database, just some text\n");
    harness::writeBytes(folder.file("empty.kad"), "");
    // Text that is no database is refused, and a missing file is refused rather than created.
    EXPECT_THROW(db::Database::open(folder.file("bad.kad")), db::Error);
    EXPECT_THROW(db::Database::open(folder.file("missing.kad")), db::Error);
    // An empty file is a database without tables: opening works, a selection fails.
    auto empty = db::Database::open(folder.file("empty.kad"));
    // The empty file opened, but it holds no Usager table.
    EXPECT_THROW(db::Recordset(*empty, {"Usager", {}}), db::Error);
}

TEST_F(Database, AccountFilesKeepTheRollbackJournal) {
    auto base = db::Database::open(path);
    db::Recordset rs(*base, {"Janvier", {}});
    rs.Edit();
    rs.Set("Reste", "1");
    rs.Update();
    // No -wal file appears after a write, so the connection does not journal in WAL mode.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

}  // namespace
