// The bookkeeping of the month roll-over and of the year end, without Qt: what
// a closing month gives to the next one (the instalments taken, the reserve set
// aside, the rows carried, the header values), the writing of the month opened
// in one transaction, and the year end's file work (the new year's file, the
// move of the closed year into the archives, the cleaning of old archives).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Module1.h"
#include "core/Montant.h"
#include "core/TableMois.h"
#include "base/db/Database.h"

namespace quenza {

// A refusal or a failure of the roll-over or the year end that is not an error
// of the database engine.
class ErreurCloture : public std::runtime_error {
public:
    enum Motif {
        MontantTropLong,  // an amount that does not fit its half of a pair
        MontantNonFini,   // an amount of the closing month that is no finite number
        AnneeInconnue,    // the open file's name holds no year
        AnneeExiste,      // the new year's file is already there
        Modele,           // the template could not be copied
        Archive,          // the closed year could not be put into the archives
        Installation,     // the new year's file could not be put in place
        Nettoyage,        // an old archive could not be deleted
        Ouverture,        // the new year's file is in place but could not be opened
    };
    ErreurCloture(Motif motif, const std::string& detail) : std::runtime_error(detail), motif_(motif) {}
    Motif motif() const { return motif_; }

private:
    Motif motif_;
};

// A month table as the roll-over reads it: its rows (trimmed) and its header
// values ("" for a record the table does not hold).
struct MoisCloture {
    std::vector<LigneMois> lignes;
    std::string Reste, Reserve1, Reserve2, Reserve3;
};

// Reads a month table; throws db::Error when it cannot be read (never leaves
// values of another month).
MoisCloture LitMoisCloture(db::Database& base, const std::string& table);

// What the roll-over took: element i of the four lists refers to row i of the
// closing month (empty for a row that is neither a direct debit nor a forecast).
struct ResumeBascule {
    std::string titre;  // the name of the month opened
    std::vector<std::string> TabPrelLibelle, TabPrelMontant, TabPreviLibelle, TabPreviMontant;
    Montant MontantReserve;     // the amount set aside for the reserve
    Montant Cumul;              // the direct debits' instalments and the reserve's amount
    Montant TotalRubrique;      // the forecasts' instalments
    std::string ResteFinMois;   // the closing balance as stored
};

// What the month opened receives.
struct MoisOuvert {
    std::vector<LigneMois> lignes;  // the direct debits and forecasts carried, in order
    std::string MontPrecedent, Reste, Reserve1, Reserve2, Reserve3;
};

struct Bascule {
    ResumeBascule resume;
    MoisOuvert suivant;
};

// The roll-over core: one instalment of every direct debit and forecast with a
// label, the paid-off ones dropped, the reserve's monthly amount set aside (at
// most what is still to set aside), the new balance. Throws ErreurCloture
// (MontantTropLong) when an amount to write does not fit its half of a pair, or
// when an amount it reads or computes is outside the range of amounts
// (Montant), (MontantNonFini) when an amount it reads is no finite number
// (MontantNonFini of Montant.h): the detail is the stored text it came from.
Bascule CalculeBascule(const MoisCloture& mois, const std::string& titre);

// The month in progress of table Mois; throws db::Error when it cannot be read.
// The value is returned as stored, in or out of 1 to 12 (0 for a text without number).
double LitMoisEnCours(db::Database& base);
// Writes the month in progress (appends the row when Mois has none).
void EcritMoisEnCours(db::Database& base, int mois);
// Appends the carried rows to a month table, then writes the header values
// into records 1 to 3 (appending all-"0" records where needed).
void EcritMoisOuvert(db::Database& base, const std::string& table, const MoisOuvert& suivant);

// True when a month table holds a payment or an income: a row that is not free
// and is neither a direct debit nor a forecast, or an income slot in use.
bool MoisOccupe(db::Database& base, const std::string& table);

// The month roll-over of month `mois` (1 to 11) of the open account file, in one
// transaction: the next month emptied and rebuilt, the month in progress
// advanced. On success the shared state follows (NumMois, NomDuMois, ResteCompte,
// Reserve1 to Reserve3); on failure (db::Error, ErreurCloture) the file and the
// shared state are as they were.
ResumeBascule BasculeMois(Module1& m, int mois);

// The year end of the open account file (its December closed), step by step:
// Construit builds the next year's file completely under a temporary name,
// Installe puts it in place and moves the closed year into the archives,
// Nettoie deletes the archives older than five years. A step that fails throws
// and leaves either the state before the year end or the complete new one; a
// year end cut short by a crash is finished or undone at the next start
// (ReprendFinsAnnee, core/Reprise.h).
class FinAnnee {
public:
    // modele: the path of the template "Base.ruv".
    FinAnnee(Module1& m, std::string modele);

    // Checks the years and the names, copies the template to a temporary file of
    // the data folder and fills it: the categories of both languages, the user
    // row, Mois at January, January from the old December.
    ResumeBascule Construit();
    // The closed year's file copied into the archives folder, the new file
    // renamed to its real name, the closed file removed from the data folder, the
    // new file opened as the account file (NomFichierCompte). On failure the old
    // file is open again and nothing of the new year is left in the data folder.
    void Installe();
    // Deletes the archived account year files (a name, four digits, ".kad")
    // older than the new year less five; other files stay. Throws
    // ErreurCloture(Nettoyage) naming the files that could not be deleted.
    void Nettoie();

    const std::string& nouveau() const { return nouveau_; }  // "FAMILLE2027.kad"
    const std::string& ancien() const { return ancien_; }    // "FAMILLE2026.kad"
    int annee() const { return annee_; }                     // the new year

private:
    void Abandonne();
    // Tells the seam etapeFinAnnee that a file operation is done: "modele.partial"
    // (the template copied beside the temporary file), "modele" (the temporary
    // file in place), "transaction" (its contents written, not yet committed),
    // "construit", "archives" (the folder made), "archive.partial", "archive",
    // "installe" (the new file renamed into place), "ancien" (the old file
    // removed), "ouvert", and "nettoie" after each old archive deleted.
    void Etape(const char* nom);

    Module1& m_;
    std::string modele_;
    std::string ancien_, nouveau_, temporaire_;
    int annee_ = 0;
    Bascule bascule_;
    bool construit_ = false;
};

}  // namespace quenza
