// Builds the empty account template from its SQL text:
//   make_template Base.sql Base.ruv
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Reads the whole SQL file named by the first argument, runs it in a fresh SQLite database built
// at the target path plus ".tmp", and only then renames that file onto the target. A failure
// therefore leaves the target as it was. It returns 2 on a wrong argument count, 1 on any read,
// open, SQL or rename failure, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_template <sql file> <database file>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    std::error_code ec;
    // Drops a leftover temporary file so the SQL runs on an empty database; the error code is
    // ignored when there is none.
    std::filesystem::remove(temporary, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create %s: %s\n", temporary.c_str(), sqlite3_errmsg(db));
        // sqlite3_open can hand back a handle even when it fails, so it is closed here.
        sqlite3_close(db);
        return 1;
    }
    char* message = nullptr;
    // Runs every statement of the text in order and stops at the first that fails.
    if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], message ? message : "error");
        sqlite3_free(message);
        sqlite3_close(db);
        return 1;
    }
    sqlite3_close(db);
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::fprintf(stderr, "cannot write %s: %s\n", target.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
