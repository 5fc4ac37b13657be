/*
 * Makes a uniquely named temporary program folder seeded with the built template, removes it on
 * destruction, and offers plain helpers over its files and database tables. createAccount copies
 * the template into an account file, then runs the program's account preparation and user
 * registration on it, so it needs the folder's Base.ruv. setColumn and rows open the database file
 * anew on each call and walk a recordset in stored order.
 */
#include "harness/ProgramFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/MotPasse.h"
#include "base/db/Database.h"
#include "base/files/Files.h"

namespace fs = std::filesystem;

namespace harness {

ProgramFolder::ProgramFolder() {
    // The static counter gives folders made in one process distinct names, and the process id
    // keeps concurrent test processes apart.
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("quenza-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Any existing folder of that name is cleared first, so each folder starts empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path_ = dir.string() + "/";
    fs::copy_file(QUENZA_TEMPLATE_PATH, path_ + "Base.ruv");
}

ProgramFolder::~ProgramFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ProgramFolder::setLanguage(const std::string& langue) { quenza::EcrireLangue(file("Langue.dat"), langue); }

std::string ProgramFolder::createAccount(const std::string& name, const std::string& password, int year) {
    const std::string path = file(name + std::to_string(year) + ".kad");
    // A failed copy throws here instead of letting the database be opened on a file that is not
    // there.
    if (!files::CopieSure(file("Base.ruv"), path)) throw std::runtime_error("cannot copy the template to " + path);
    auto base = db::Database::open(path);
    quenza::PrepareNouveauCompte(*base);
    // The password passes through the same capitals and trimming steps before it is hashed, as the
    // header describes for the creation screen.
    const std::string typed = quenza::Trim(quenza::Majuscules(password));
    quenza::InscritUsager(*base, name, quenza::ProtegeMotPasse(typed, quenza::CoutMinimal()));
    return path;
}

std::string readBytes(const std::string& path) {
    // A missing file leaves the stream failed, so nothing is inserted and the result is empty.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // trunc replaces the whole file, and binary keeps the bytes untranslated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void setColumn(const std::string& dbPath, const std::string& table, int record, const std::string& column,
               const std::string& value) {
    auto base = db::Database::open(dbPath);
    db::Recordset rs(*base, db::Selection{table, {}});
    rs.MoveFirst();
    // Records count from 1, so the loop takes n-1 steps; a record of 1 or less stays on the first
    // one.
    for (int k = 1; k < record && !rs.EOF_(); ++k) rs.MoveNext();
    // Past the end, exactly one record is appended: asking for record 5 of a 3-record table adds a
    // fourth, not a fifth.
    if (rs.EOF_()) rs.AddNew();
    else rs.Edit();
    rs.Set(column, value);
    rs.Update();
}

std::vector<std::map<std::string, std::string>> rows(const std::string& dbPath, const std::string& table) {
    auto base = db::Database::open(dbPath);
    db::Recordset rs(*base, db::Selection{table, {}});
    std::vector<std::map<std::string, std::string>> out;
    // These columns are read for every table not named below.
    static const std::vector<std::string> monthColumns = {"Depot",   "Montant",   "Reste",   "MontPrecedent",
                                                          "Reserve", "Rubriques", "Libelle", "NumCheque",
                                                          "Prix",    "Date",      "Poste"};
    std::vector<std::string> columns;
    if (table == "Usager") columns = {"NumCompte", "Passe"};
    else if (table == "Mois") columns = {"Encour"};
    else if (table == "Rubriques" || table == "Rubriqueseng") columns = {"Rubrique"};
    else columns = monthColumns;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        std::map<std::string, std::string> row;
        for (const auto& c : columns) {
            auto v = rs.Value(c);
            // A null column reads as the text "<NULL>", which keeps it distinct from an empty
            // string.
            row[c] = v ? *v : std::string("<NULL>");
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace harness
