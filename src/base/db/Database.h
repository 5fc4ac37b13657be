// Account files are SQLite databases. This layer gives the program what it needs
// of a database engine: open a file, select the records of one table (all of them
// or those whose columns equal given values), walk them in stored order, read and
// write columns by name, append and delete records, and group writes in a
// transaction. It knows nothing of Qt.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

// Any failure of the engine or of this layer: a file that is not a database, a
// missing table, a refused table name, a write that failed.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// The tables an account file holds. Only these names ever reach an SQL text.
bool isKnownTable(const std::string& name);

class Database {
public:
    // Opens an existing file for reading and writing; throws Error when the file
    // does not exist or is not a database.
    static std::unique_ptr<Database> open(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // true while the file at path() is the one this connection opened (neither
    // removed nor replaced by another) and no transaction is open nor any
    // statement under way (the statements kept for the next cursors are
    // reset): the connection then serves as well as a new one. A change
    // written into the file meanwhile, by this process or another, is seen by
    // the engine itself at the next read.
    bool sameFileAsOpened() const;
    // The bytes of the file's pages kept in memory from earlier reads.
    std::int64_t cachedBytes() const;

    // Runs a statement that returns no row (used by transactions and tools).
    void exec(const std::string& sql);

private:
    friend class Cursor;
    Database(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    // A cursor's statement, reset, kept for the next cursor of the same text
    // with the table's columns it was checked against: a month's read walks
    // the same two selections each time, and preparing them and reading the
    // table's columns again costs as much as reading a few hundred records.
    // The statement is prepared again by the engine itself when the file's
    // tables change; its count of such preparations, kept with it, tells
    // that the columns kept may no longer be the table's.
    struct Preparee {
        std::string sql;
        sqlite3_stmt* stmt = nullptr;
        std::vector<std::string> tableColumns;
        int preparations = 0;
    };
    static constexpr std::size_t kPrepareesGardees = 32;  // the twelve months' two walks and a few more
    std::vector<Preparee> preparees_;

    sqlite3* db_;
    std::string path_;
    // The file's identity when opened.
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

// One column compared for text equality in a selection.
struct Condition {
    std::string column;
    std::string value;
};

// "Select * from <table>" with an optional " WHERE a = ? AND b = ?": the table
// name is checked, the values are always bound parameters.
struct Selection {
    std::string table;
    std::vector<Condition> where;
    std::string text() const;  // the selection as SQL, for display and logs
};

// A walk through the records of a selection in stored order that keeps none of
// them: for reading a whole table once. The values of the current record stay
// valid until the next call to Next.
class Cursor {
public:
    // Throws Error for an unknown table, a missing table or column, like Recordset.
    Cursor(Database& db, const Selection& selection);
    // A walk through the given columns alone (Column and Value count within
    // them), over the first `limit` records when limit is not negative. Reading
    // a few columns of many records, or a few records, costs what they hold.
    // Throws Error when the table lacks one of the columns.
    Cursor(Database& db, const Selection& selection, const std::vector<std::string>& columns, int limit = -1);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // The columns walked through, and all those of the table.
    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<std::string>& tableColumns() const { return tableColumns_; }
    // The position of a column (throws when the table has no such column).
    int Column(const std::string& column) const;
    // Moves to the next record: false past the last one; throws Error when the
    // engine fails.
    bool Next();
    std::int64_t RowId() const;
    // Column of the current record: std::nullopt when it holds no value (NULL).
    // Written out in each reader: a month's walk reads thousands of fields.
    std::optional<std::string_view> Value(int column) const {
        if (column < 0 || column >= static_cast<int>(columns_.size())) NoSuchColumn();
        // The value is taken once and its text and length read from it: the
        // statement is looked up once instead of twice. The connection is used
        // by one thread at a time.
        sqlite3_value* value = sqlite3_column_value(stmt_, column + 1);
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!text) return std::nullopt;
        return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }

private:
    // Prepares the selection of the given columns (all of them without),
    // or takes the statement kept for its text when it still reads the table
    // as it was checked: its first record is then read at once.
    void ouvre(const Selection& selection, const std::vector<std::string>* columns, int limit);
    bool reprend(const Selection& selection);
    [[noreturn]] static void NoSuchColumn();

    Database& db_;
    std::string table_;
    std::vector<std::string> tableColumns_;
    std::vector<std::string> columns_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    int preparations_ = 0;  // the engine's preparations of stmt_ when the columns were checked
    // The first record was read as the statement was taken back: Next gives
    // it without a step.
    bool premierLu_ = false;
    bool premier_ = false;
};

// The number of records of a known table. Walks every page of the table, so a
// damaged page is an Error as it is to a Cursor. Throws Error for an unknown or
// missing table.
std::int64_t RecordCount(Database& db, const std::string& table);

// A record set in the manner of the program's screens: the selected records in
// stored order (insertion order), one current record, edits written back at once.
class Recordset {
public:
    Recordset(Database& db, Selection selection);

    int RecordCount() const;
    bool EOF_() const;  // past the last record (or no record at all)
    bool BOF_() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int AbsolutePosition() const { return pos_; }  // 0-based, -1 when none
    std::int64_t RowId() const;                     // stored identity of the current record

    // Column of the current record: std::nullopt when it holds no value (NULL).
    std::optional<std::string> Value(const std::string& column) const;
    // The position of a column, for loops that read many records (throws when
    // the table has no such column), and the value at that position.
    int Column(const std::string& column) const { return columnIndex(column); }
    const std::optional<std::string>& Value(int column) const;
    // The text of a column; a column without a value gives "".
    std::string Text(const std::string& column) const;
    bool IsNull(const std::string& column) const { return !Value(column).has_value(); }

    // Edit: change columns of the current record, then Update writes them.
    // AddNew: start a new record (every column without value), set columns, then
    // Update appends it and makes it the current record.
    void Edit();
    void AddNew();
    void Set(const std::string& column, const std::string& value);
    void SetNull(const std::string& column);
    void Update();
    // Deletes the current record from the file; the set keeps no current record
    // until the next move.
    void Delete();
    // Moves to the record whose stored identity is rowid; false when it is gone.
    bool Seek(std::int64_t rowid);

    const Selection& selection() const { return selection_; }

private:
    struct Row {
        std::int64_t rowid;
        std::vector<std::optional<std::string>> values;
        bool deleted = false;
    };
    int columnIndex(const std::string& column) const;
    const Row& current() const;

    Database& db_;
    Selection selection_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    int pos_ = -1;
    enum class Mode { None, Edit, AddNew } mode_ = Mode::None;
    Row pending_;
    std::vector<bool> dirty_;
};

// Opens an account file as the program does, so that a journal left beside it
// by a crash is rolled back first, then runs the engine's integrity check.
// Returns "" when the file is a sound database, otherwise what is wrong with it
// (a missing file, a file that is not a database, damaged pages, a journal
// that cannot be rolled back).
std::string VerifieFichier(const std::string& path);

// The pages of files SQLite keeps in the slots of huge pages reserved for
// them; and the huge page of slots kept empty for the next pages given back
// to the system.
std::size_t PagesEnSlots();
void RendPageGardee();

// Groups the writes of one user action: committed by commit(), rolled back when it
// goes out of scope without commit (an exception, an early return).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace db
