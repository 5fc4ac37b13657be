#include "base/db/Database.h"

#include <sqlite3.h>

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/memoire/Memoire.h"

namespace db {

namespace {

constexpr std::array kKnownTables = {
    "Usager",    "Mois",     "Rubriques", "Rubriqueseng", "Janvier",  "Fevrier", "Mars",
    "Avril",     "Mai",      "Juin",      "Juillet",      "Aout",     "Septembre", "Octobre",
    "Novembre",  "Decembre", "January",   "February",     "March",    "April",   "May",
    "June",      "July",     "August",    "September",    "October",  "November", "December"};

[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
    std::string message = what;
    if (db) {
        message += ": ";
        message += sqlite3_errmsg(db);
    }
    throw Error(code, message);
}

// The steps every statement goes through, each failure thrown as an Error.
sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, "cannot prepare \"" + sql + "\"");
    return stmt;
}

// Binds a text, or NULL when value is null.
void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const std::string* value) {
    const int rc = value ? sqlite3_bind_text(stmt, index, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT)
                         : sqlite3_bind_null(stmt, index);
    if (rc != SQLITE_OK) fail(db, rc, "cannot bind a value");
}

// true while a row is available
bool Step(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db, rc, "statement failed");
}

// A statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db), stmt_(Prepare(db, sql)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const std::optional<std::string>& value) { Bind(db_, stmt_, index, value ? &*value : nullptr); }
    bool step() { return Step(db_, stmt_); }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

std::string quote(const std::string& identifier) { return "\"" + identifier + "\""; }

// The pages SQLite keeps of the files read (up to 16 MB a connection, see
// Database::open) are taken from slots of huge pages: a page read for the
// first time then costs one fault per 2 MB instead of one per 4 KB, and the
// pages of a connection closed go back to the system as the heap's did. Any
// other memory SQLite asks for is the heap's.
// The most of a file mapped into memory to be read (see Database::open).
constexpr std::int64_t kTailleProjetee = std::int64_t{1} << 30;

memoire::Casiers* pagesLues = nullptr;  // kept to the end: connections may close after main
int taillePage = 0;                     // what SQLite asks for a page of 4 KB and its header

void* Prend(int n) {
    if (n == taillePage)
        if (void* p = pagesLues->prend()) return p;
    return std::malloc(static_cast<std::size_t>(n));
}
void Rend(void* p) {
    if (pagesLues->contient(p)) pagesLues->rend(p);
    else std::free(p);
}
void* Agrandit(void* p, int n) {
    if (!pagesLues->contient(p)) return std::realloc(p, static_cast<std::size_t>(n));
    if (n <= taillePage) return p;
    void* nouveau = std::malloc(static_cast<std::size_t>(n));
    if (!nouveau) return nullptr;
    std::memcpy(nouveau, p, static_cast<std::size_t>(taillePage));
    pagesLues->rend(p);
    return nouveau;
}
int Taille(void* p) {
    if (!p) return 0;
    return pagesLues->contient(p) ? taillePage : static_cast<int>(malloc_usable_size(p));
}
int Arrondi(int n) { return (n + 7) & ~7; }
int Debut(void*) { return SQLITE_OK; }
void Fin(void*) {}

// Before SQLite's first use in the process; when SQLite was already in use,
// it keeps its own memory.
void PrepareSqlite() {
    static const bool prete = [] {
        int entete = 0;
        if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &entete) != SQLITE_OK || entete <= 0) return false;
        taillePage = 4096 + entete;
        // Room for the pages of four connections at their 16 MB.
        pagesLues = new memoire::Casiers(static_cast<std::size_t>(taillePage), std::size_t{64} << 20);
        static const sqlite3_mem_methods methodes = {Prend, Rend, Agrandit, Taille, Arrondi, Debut, Fin, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methodes) == SQLITE_OK;
    }();
    (void)prete;
}

}  // namespace

std::size_t PagesEnSlots() { return pagesLues ? pagesLues->pris() : 0; }

void RendPageGardee() {
    if (pagesLues) pagesLues->rendPageGardee();
}

bool isKnownTable(const std::string& name) {
    return std::any_of(kKnownTables.begin(), kKnownTables.end(), [&](const char* t) { return name == t; });
}

std::unique_ptr<Database> Database::open(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw Error(SQLITE_CANTOPEN, "cannot open " + path + ": no such file");
    PrepareSqlite();
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = "cannot open " + path;
        if (handle) {
            message += std::string(": ") + sqlite3_errmsg(handle);
            sqlite3_close(handle);
        }
        throw Error(rc, message);
    }
    std::unique_ptr<Database> database(new Database(handle, path));
    struct stat fichier {};
    if (::stat(path.c_str(), &fichier) == 0) {
        database->device_ = static_cast<std::uint64_t>(fichier.st_dev);
        database->inode_ = static_cast<std::uint64_t>(fichier.st_ino);
    }
    sqlite3_busy_timeout(handle, 2000);
    // Reading the schema tells a database from any other file. The rollback
    // journal keeps a closed account file one self-contained file.
    database->exec("PRAGMA journal_mode=DELETE");
    // The year's screens read every month again at each choice: up to 16 MB
    // of the file stay in memory (SQLite's own 2 MB hold a year of about
    // 2,500 rows a month; past that every page was read from the file again).
    database->exec("PRAGMA cache_size=-16384");
    // The pages read are the file's own, as the system keeps them, mapped
    // into the process instead of copied into SQLite's cache: a year read
    // takes no memory of its own for them, which the system would have to
    // clear first. SQLite's cache keeps the pages written.
    database->exec("PRAGMA mmap_size=" + std::to_string(kTailleProjetee));
    database->exec("SELECT count(*) FROM sqlite_master");
    return database;
}

std::string VerifieFichier(const std::string& path) {
    try {
        auto database = Database::open(path);
        Statement check(database->handle(), "PRAGMA integrity_check");
        std::string problems;
        while (check.step()) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            const std::string line = text ? text : "";
            if (line == "ok") continue;
            if (!problems.empty()) problems += "; ";
            problems += line;
        }
        return problems;
    } catch (const Error& e) {
        return e.what();
    }
}

Database::~Database() {
    for (const Preparee& p : preparees_) sqlite3_finalize(p.stmt);
    sqlite3_close_v2(db_);
}

bool Database::sameFileAsOpened() const {
    struct stat fichier {};
    if (inode_ == 0 || ::stat(path_.c_str(), &fichier) != 0 || static_cast<std::uint64_t>(fichier.st_dev) != device_ ||
        static_cast<std::uint64_t>(fichier.st_ino) != inode_ || sqlite3_get_autocommit(db_) == 0)
        return false;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db_, nullptr); s; s = sqlite3_next_stmt(db_, s))
        if (sqlite3_stmt_busy(s)) return false;
    return true;
}

std::int64_t Database::cachedBytes() const {
    int courant = 0, maximum = 0;
    if (sqlite3_db_status(db_, SQLITE_DBSTATUS_CACHE_USED, &courant, &maximum, 0) != SQLITE_OK) return 0;
    return courant;
}

void Database::exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Error(rc, sql + ": " + text);
    }
}

std::string Selection::text() const {
    std::string sql = "Select * from " + table;
    for (std::size_t i = 0; i < where.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + where[i].column + " = ?";
    return sql;
}

namespace {

// The columns of a known table, in stored order; throws Error for an unknown
// or missing table.
std::vector<std::string> TableColumns(Database& database, const std::string& table) {
    if (!isKnownTable(table)) throw Error(SQLITE_ERROR, "unknown table \"" + table + "\"");
    std::vector<std::string> columns;
    {
        Statement info(database.handle(), "PRAGMA table_info(" + quote(table) + ")");
        while (info.step()) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
    }
    if (columns.empty()) throw Error(SQLITE_ERROR, "no such table: " + table);
    return columns;
}

int ColumnIndex(const std::vector<std::string>& columns, const std::string& column, const std::string& table) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == column) return static_cast<int>(i);
    throw Error(SQLITE_ERROR, "no column " + column + " in " + table);
}

}  // namespace

Cursor::Cursor(Database& database, const Selection& selection) : db_(database), table_(selection.table) {
    ouvre(selection, nullptr, -1);
}

Cursor::Cursor(Database& database, const Selection& selection, const std::vector<std::string>& columns, int limit)
    : db_(database), table_(selection.table) {
    ouvre(selection, &columns, limit);
}

void Cursor::ouvre(const Selection& selection, const std::vector<std::string>* columns, int limit) {
    if (!isKnownTable(table_)) throw Error(SQLITE_ERROR, "unknown table \"" + table_ + "\"");
    std::string liste;
    if (columns) {
        for (const std::string& column : *columns) {
            if (!liste.empty()) liste += ", ";
            liste += quote(column);
        }
    } else {
        liste = "*";
    }
    sql_ = "SELECT rowid, " + liste + " FROM " + quote(table_);
    for (std::size_t i = 0; i < selection.where.size(); ++i)
        sql_ += (i == 0 ? " WHERE " : " AND ") + quote(selection.where[i].column) + " = ?";
    sql_ += " ORDER BY rowid";
    if (limit >= 0) sql_ += " LIMIT " + std::to_string(limit);

    const bool repris = reprend(selection);
    if (!repris) tableColumns_ = TableColumns(db_, table_);
    try {
        // Two lists of columns may make one text: each column is checked.
        if (columns) {
            for (const std::string& column : *columns) ColumnIndex(tableColumns_, column, table_);
            if (columns->empty()) throw Error(SQLITE_ERROR, "no column to read in " + table_);
            columns_ = *columns;
        } else {
            columns_ = tableColumns_;
        }
        for (const Condition& condition : selection.where) ColumnIndex(tableColumns_, condition.column, table_);
        if (repris) return;
        stmt_ = Prepare(db_.handle(), sql_);
        preparations_ = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
        for (std::size_t i = 0; i < selection.where.size(); ++i)
            Bind(db_.handle(), stmt_, static_cast<int>(i) + 1, &selection.where[i].value);
    } catch (...) {
        sqlite3_finalize(stmt_);  // the destructor of an object not made does not run
        throw;
    }
}

bool Cursor::reprend(const Selection& selection) {
    auto& gardees = db_.preparees_;
    const auto p = std::find_if(gardees.begin(), gardees.end(), [this](const auto& g) { return g.sql == sql_; });
    if (p == gardees.end()) return false;
    Database::Preparee gardee = std::move(*p);
    gardees.erase(p);
    bool lie = true;
    for (std::size_t i = 0; i < selection.where.size() && lie; ++i) {
        const std::string& v = selection.where[i].value;
        lie = sqlite3_bind_text(gardee.stmt, static_cast<int>(i) + 1, v.data(), static_cast<int>(v.size()),
                                SQLITE_TRANSIENT) == SQLITE_OK;
    }
    // The first step reads the file's tables: a statement the engine had to
    // prepare again may read a table whose columns are no longer those kept,
    // and one that fails is left to a statement made anew to tell why.
    const int rc = lie ? sqlite3_step(gardee.stmt) : SQLITE_ERROR;
    if ((rc != SQLITE_ROW && rc != SQLITE_DONE) ||
        sqlite3_stmt_status(gardee.stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != gardee.preparations) {
        sqlite3_finalize(gardee.stmt);
        return false;
    }
    stmt_ = gardee.stmt;
    tableColumns_ = std::move(gardee.tableColumns);
    preparations_ = gardee.preparations;
    premierLu_ = true;
    premier_ = rc == SQLITE_ROW;
    return true;
}

Cursor::~Cursor() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    auto& gardees = db_.preparees_;
    // Kept while the columns it was checked against are still the table's
    // as the engine last prepared it, once for each text.
    if (sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0) != preparations_ ||
        std::any_of(gardees.begin(), gardees.end(), [this](const auto& g) { return g.sql == sql_; })) {
        sqlite3_finalize(stmt_);
        return;
    }
    try {
        if (gardees.size() >= Database::kPrepareesGardees) {
            sqlite3_finalize(gardees.front().stmt);
            gardees.erase(gardees.begin());
        }
        gardees.push_back({std::move(sql_), stmt_, std::move(tableColumns_), preparations_});
    } catch (...) {
        sqlite3_finalize(stmt_);
    }
}

int Cursor::Column(const std::string& column) const { return ColumnIndex(columns_, column, table_); }

bool Cursor::Next() {
    if (premierLu_) {
        premierLu_ = false;
        return premier_;
    }
    return Step(db_.handle(), stmt_);
}

std::int64_t Cursor::RowId() const { return sqlite3_column_int64(stmt_, 0); }

void Cursor::NoSuchColumn() { throw Error(SQLITE_RANGE, "no such column"); }

std::int64_t RecordCount(Database& database, const std::string& table) {
    if (!isKnownTable(table)) throw Error(SQLITE_ERROR, "unknown table \"" + table + "\"");
    Statement count(database.handle(), "SELECT count(*) FROM " + quote(table));
    return count.step() ? sqlite3_column_int64(count.get(), 0) : 0;
}

Recordset::Recordset(Database& database, Selection selection) : db_(database), selection_(std::move(selection)) {
    Cursor select(db_, selection_);
    columns_ = select.columns();
    while (select.Next()) {
        Row row;
        row.rowid = select.RowId();
        row.values.reserve(columns_.size());
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const auto value = select.Value(static_cast<int>(c));
            if (value)
                row.values.emplace_back(std::in_place, *value);
            else
                row.values.emplace_back(std::nullopt);
        }
        rows_.push_back(std::move(row));
    }
    pos_ = rows_.empty() ? -1 : 0;
}

int Recordset::columnIndex(const std::string& column) const {
    return ColumnIndex(columns_, column, selection_.table);
}

int Recordset::RecordCount() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.deleted; }));
}

bool Recordset::EOF_() const { return pos_ < 0 || pos_ >= static_cast<int>(rows_.size()); }
bool Recordset::BOF_() const { return pos_ < 0 || rows_.empty(); }

void Recordset::MoveFirst() {
    pos_ = 0;
    while (pos_ < static_cast<int>(rows_.size()) && rows_[pos_].deleted) ++pos_;
    if (pos_ >= static_cast<int>(rows_.size())) pos_ = static_cast<int>(rows_.size());
}

void Recordset::MoveLast() {
    pos_ = static_cast<int>(rows_.size()) - 1;
    while (pos_ >= 0 && rows_[pos_].deleted) --pos_;
    if (pos_ < 0) pos_ = static_cast<int>(rows_.size());
}

void Recordset::MoveNext() {
    if (pos_ >= static_cast<int>(rows_.size())) throw Error(SQLITE_ERROR, "no current record");
    ++pos_;
    while (pos_ < static_cast<int>(rows_.size()) && rows_[pos_].deleted) ++pos_;
}

void Recordset::MovePrevious() {
    --pos_;
    while (pos_ >= 0 && rows_[pos_].deleted) --pos_;
}

const Recordset::Row& Recordset::current() const {
    if (EOF_() || rows_[pos_].deleted) throw Error(SQLITE_ERROR, "no current record");
    return rows_[pos_];
}

std::int64_t Recordset::RowId() const { return current().rowid; }

std::optional<std::string> Recordset::Value(const std::string& column) const {
    const int c = columnIndex(column);
    if (mode_ != Mode::None) return pending_.values[c];
    return current().values[c];
}

const std::optional<std::string>& Recordset::Value(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size())) throw Error(SQLITE_RANGE, "no such column");
    return mode_ != Mode::None ? pending_.values[column] : current().values[column];
}

std::string Recordset::Text(const std::string& column) const { return Value(column).value_or(std::string()); }

void Recordset::Edit() {
    pending_ = current();
    dirty_.assign(columns_.size(), false);
    mode_ = Mode::Edit;
}

void Recordset::AddNew() {
    pending_ = Row{0, std::vector<std::optional<std::string>>(columns_.size()), false};
    dirty_.assign(columns_.size(), false);
    mode_ = Mode::AddNew;
}

void Recordset::Set(const std::string& column, const std::string& value) {
    if (mode_ == Mode::None) throw Error(SQLITE_ERROR, "Set without Edit or AddNew");
    const int c = columnIndex(column);
    pending_.values[c] = value;
    dirty_[c] = true;
}

void Recordset::SetNull(const std::string& column) {
    if (mode_ == Mode::None) throw Error(SQLITE_ERROR, "SetNull without Edit or AddNew");
    const int c = columnIndex(column);
    pending_.values[c].reset();
    dirty_[c] = true;
}

void Recordset::Update() {
    if (mode_ == Mode::None) throw Error(SQLITE_ERROR, "Update without Edit or AddNew");
    std::vector<int> changed;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (dirty_[c]) changed.push_back(static_cast<int>(c));
    const std::string table = quote(selection_.table);
    if (mode_ == Mode::Edit) {
        if (!changed.empty()) {
            std::string sql = "UPDATE " + table + " SET ";
            for (std::size_t i = 0; i < changed.size(); ++i)
                sql += (i ? ", " : "") + quote(columns_[changed[i]]) + " = ?";
            sql += " WHERE rowid = ?";
            Statement update(db_.handle(), sql);
            int index = 1;
            for (int c : changed) update.bind(index++, pending_.values[c]);
            sqlite3_bind_int64(update.get(), index, pending_.rowid);
            update.step();
        }
        rows_[pos_] = pending_;
    } else {
        std::string sql = "INSERT INTO " + table;
        if (changed.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (std::size_t i = 0; i < changed.size(); ++i) {
                names += (i ? ", " : "") + quote(columns_[changed[i]]);
                marks += i ? ", ?" : "?";
            }
            sql += " (" + names + ") VALUES (" + marks + ")";
        }
        Statement insert(db_.handle(), sql);
        int index = 1;
        for (int c : changed) insert.bind(index++, pending_.values[c]);
        insert.step();
        pending_.rowid = sqlite3_last_insert_rowid(db_.handle());
        rows_.push_back(pending_);
        pos_ = static_cast<int>(rows_.size()) - 1;
    }
    mode_ = Mode::None;
}

void Recordset::Delete() {
    const Row& row = current();
    Statement del(db_.handle(), "DELETE FROM " + quote(selection_.table) + " WHERE rowid = ?");
    sqlite3_bind_int64(del.get(), 1, row.rowid);
    del.step();
    rows_[pos_].deleted = true;
}

bool Recordset::Seek(std::int64_t rowid) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].rowid == rowid && !rows_[i].deleted) {
            pos_ = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

Transaction::Transaction(Database& database) : db_(database) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.exec("ROLLBACK");
        } catch (const Error&) {
            // the engine has already rolled back
        }
    }
}

void Transaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace db
