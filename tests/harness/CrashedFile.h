// Small SQLite files for the tests of copies: a sound file holding rows of one
// table, and a file as a crash leaves it (the pages of a transaction that was
// never committed written into the file, the journal that undoes them beside
// it). No Qt.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace harness {

inline void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

// A database at path with the table t(x) holding `rows` rows.
inline void makeDatabase(const std::string& path, int rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    exec(db, "PRAGMA journal_mode=DELETE");
    exec(db, "CREATE TABLE t(x TEXT)");
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
                 ") INSERT INTO t SELECT 'committed ' || i FROM n");
    sqlite3_close(db);
}

// The committed rows of t at path, opened as the engine does (a journal beside
// the file is rolled back first); -1 when the file cannot be read.
inline long long rows(const std::string& path) {
    sqlite3* db = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t WHERE x LIKE 'committed %'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// The rows of t that the file at path holds by itself, its journal ignored.
inline long long rowsWithoutJournal(const std::string& path) {
    const std::string alone = path + ".alone";
    std::filesystem::copy_file(path, alone, std::filesystem::copy_options::overwrite_existing);
    const long long n = rows(alone);
    std::filesystem::remove(alone);
    return n;
}

// Writes into `crashed` (and `crashed`-journal) the state a crash leaves in the
// middle of a transaction that rewrites every row of the sound database at
// source: the file already holds uncommitted pages. source itself is left as it
// was. A source of a few hundred rows at least spans enough pages.
inline void writeCrashedCopy(const std::string& source, const std::string& crashed) {
    namespace fs = std::filesystem;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    // A tiny page cache makes the engine write pages into the file before the commit.
    exec(db, "PRAGMA cache_size=2");
    exec(db, "BEGIN");
    exec(db, "UPDATE t SET x = 'uncommitted ' || printf('%0300d', rowid)");
    fs::copy_file(source, crashed, fs::copy_options::overwrite_existing);
    fs::copy_file(source + "-journal", crashed + "-journal", fs::copy_options::overwrite_existing);
    exec(db, "ROLLBACK");
    sqlite3_close(db);
}

}  // namespace harness
