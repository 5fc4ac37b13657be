// Test support without Qt: a temporary program folder made from the built
// template, accounts made there by the program's own creation routines, and
// plain reads of files and tables. Usable by the Qt-free tests of core and the
// platform layers as well as by the screen tests.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace harness {

// A temporary program folder holding Base.ruv, removed afterwards.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    // The folder, ending with "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    // Writes "Langue.dat" ("Français" or "English").
    void setLanguage(const std::string& langue);
    // Makes an account file as the account creation does, through the same
    // routines: the template copied to NAME<year>.kad, ten categories in each
    // language, Mois "1", then the Usager row with the protected password (in
    // capitals, as typed into the creation screen). The hash is made at the
    // least cost (quenza::CoutMinimal): tests make accounts by the hundred.
    // Returns the file's path.
    std::string createAccount(const std::string& name, const std::string& password, int year = 2026);

private:
    std::string path_;
};

// Reads a whole file's bytes ("" when missing).
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

// Writes one column of record n (from 1) of a table of a database file, the
// record appended when the table holds fewer. For the tables a month-table
// builder does not cover (Mois, Usager, the categories).
void setColumn(const std::string& dbPath, const std::string& table, int record, const std::string& column,
               const std::string& value);

// The rows of a table of a database file, all columns by name, in stored order.
std::vector<std::map<std::string, std::string>> rows(const std::string& dbPath, const std::string& table);

}  // namespace harness
