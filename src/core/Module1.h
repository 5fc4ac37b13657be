// The program-wide state that screens leave for one another, and the shared
// routines every screen calls. The application makes one Module1 and hands it to
// every screen; a test makes its own. No Qt here.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/MotPasse.h"
#include "core/TableMois.h"
#include "base/db/Database.h"

namespace quenza {

// What the program asks of the world outside the bookkeeping: the time, the
// window events during a pause. The application fills them; a test replaces them.
struct Seams {
    // Today's date and time of day.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    // A pause of the given number of seconds while window events keep being
    // processed. The default waits on the steady clock (so midnight does not
    // matter) and calls processEvents between looks at the clock. Screens
    // pause through Screen::Attente, which keeps a screen replaced during the
    // pause alive until its handler has returned.
    std::function<void(double seconds)> pause;
    std::function<void()> processEvents = [] {};
    // The cost of the password hashes the program stores. Test programs lower
    // it; the program keeps the interactive cost.
    CoutHachage coutMotPasse = CoutInteractif();
    // Called by the year end after each of its file operations with the
    // operation's name (FinAnnee lists them); empty in the program. Tests stop
    // the program there.
    std::function<void(const std::string& etape)> etapeFinAnnee;
};

class Module1 {
public:
    Module1();

    Seams seams;

    // Database access.
    std::unique_ptr<db::Database> BaseCompte;
    std::unique_ptr<db::Database> BaseAutre;
    std::unique_ptr<db::Recordset> Table;
    std::string Requete;
    // The open account's database; throws db::Error when none is open.
    db::Database& BaseOuverte();

    // Opens Table on BaseCompte (or on the given database) with a selection and
    // sets Requete to its text. Closes any record set that was open.
    db::Recordset& OuvreTable(const db::Selection& selection);
    db::Recordset& OuvreTable(db::Database& base, const db::Selection& selection);

    // Files and folders. Folders end with "/".
    std::string DossierDonnees;
    std::string DossierArchives;
    std::string NomFichierCompte;
    std::string NomFichierArchive;
    std::string PrefixeFichier;
    std::string DossierSauvegarde;
    std::vector<std::string> ListeFichiers;

    // A file of the data folder by its bare name ("Encour", "Lire.ruv", ...).
    std::string Fichier(const std::string& nom) const { return DossierDonnees + nom; }

    // Language, account, month.
    std::string Langue;
    bool Francais() const { return EstFrancais(Langue); }
    // Reads the language from "Langue.dat" of the data folder into Langue.
    void LireLangue();
    std::string NumCompteActif;
    double NumMois = 0;
    std::string NomDuMois;
    std::string ResteCompte;
    // The month's figures as LireMois reads them: the previous month's closing
    // balance, the month's income and its running total. Nothing when a stored
    // amount they come from is none: the views show no figure for them.
    std::optional<Montant> ValPrecedent = Montant();
    std::optional<Montant> RevenuMois = Montant();
    std::optional<Montant> Cumul = Montant();

    // Rows of the month just loaded (row i is record i + 1; element NbEnreg empty).
    double NbEnreg = 0;
    std::vector<LigneMois> Lignes;
    std::string Reserve1, Reserve2, Reserve3;
    // The stored identity of the month row picked for a move (Mouvement -> Transfert); 0 when none.
    std::int64_t IdPaiement = 0;

    // Categories of the current language (element NbRubriques empty).
    std::vector<std::string> ListeRubriques;
    double NbRubriques = 0;

    // Start-up and login.
    int CodeAppel = 0;
    int Drapeau = 0;
    int Progression = 0;

    // Screen scaling, in percent.
    int RatioV = 0;
    int RatioH = 0;

    // Today, through the clock seam.
    Date Aujourdhui() const;
    std::string DateDuJour() const { return quenza::DateDuJour(Aujourdhui(), Francais()); }
    std::string DateLongue() const { return quenza::DateLongue(Aujourdhui(), Francais()); }

    // The year of the open account's file: the four digits before ".kad" in
    // NomFichierCompte ("" when it has none).
    std::string AnneeFichier() const;

    // Shared routines.
    void NomMois(double n);
    void ChargeRubriques();
    void FermeTable();
    // Loads the month table into Lignes and the header values; false
    // when the table (or one of its columns or pages) cannot be read.
    bool LireMois(const std::string& table);
    // Reads the month as LireMois does, giving lit each record as the walk
    // stands on it instead of keeping it: a field is read only when lit asks
    // for it (its view holds until lit returns). Lignes holds no row
    // afterwards, as after LireEnTeteMois. The records given are to be
    // forgotten when it returns false.
    bool LireMoisParChamps(const std::string& table, const std::function<void(const LigneCurseur&)>& lit);
    // Reads what a screen that shows the month's balance alone needs: NbEnreg,
    // the table's record count, and, when it has records, the header values as
    // LireMois reads them (ResteCompte, ValPrecedent, Reserve1 to Reserve3).
    // The rows and the income are left to LireMois: Lignes holds no row, and
    // Cumul and RevenuMois are 0. false, as for LireMois, when the table (or
    // one of its columns or pages) cannot be read.
    bool LireEnTeteMois(const std::string& table);
    void LigneVide(int i);

private:
    // LireMois's reading, each record given to lit, which returns the
    // record's Montant field (the income counts it); Lignes left as it was.
    template <class F>
    bool ParcourtMois(const std::string& table, F&& lit);
    // The header values read from a month with records.
    void PoseEnTete(const EnTeteBrute& entete);
};

// The table name of month n (1 to 12) in the given language; "" for any other n.
std::string NomTableMois(double n, bool francais);

}  // namespace quenza
