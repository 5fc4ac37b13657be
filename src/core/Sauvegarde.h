// The backup's rules: which files a backup copies and under which names, which
// copies it may replace, what it deletes of its earlier copies, the list of the
// files it wrote (kept by program folder); the names a restore gives; what the
// cleaning of the backup's archives deletes; the folders a backup may not
// write into. The backup screen shows the progress, pauses between the steps
// and tells what went wrong.
#pragma once

#include <string>
#include <vector>

#include "base/files/Files.h"

namespace quenza {

// The files of the data folder that make a backup (the archives: every file).
inline constexpr const char* kMotifsSauvegarde = "*.Ruv;*.kad;*.dat";
// The list the backups keep in their folder of the files they wrote there, by
// program folder: the only files a later backup of the same program folder
// may delete or replace. A program folder's copies in the backup's "Archives"
// sub-folder have a section of their own, whose line is the program folder's
// followed by "/Archives/" ("/home/a/Quenza//Archives/"): no program folder is
// spelt so, and a list reader that knows no such section keeps it as another
// folder's.
inline constexpr const char* kListeSauvegarde = "SAUVEGARDE.LST";
// The program itself, as it stands in its folder.
inline constexpr const char* kNomProgramme = "Quenza";

// An account file's name: it ends with ".kad", in any letter case.
bool NomFichierCompte(const std::string& nom);

// A program folder, this copy's or another's: it holds the template under the
// program's own spelling "Base.ruv" (a backup's copy is "BASE.RUV"), the
// program, or the lock's file.
bool EstDossierProgramme(const std::string& dossier);

enum class RefusCible {
    Aucun,           // the backup may write there
    Vide,            // no folder given
    CeProgramme,     // this program's folder, one of its folders or a folder that holds it
    AutreProgramme,  // another copy's program folder or one of its folders
};
// Whether a backup (or the cleaning of its archives) may use the folder cible
// (absolute, "" when none was given); programme is this copy's folder and
// donnees the data folder the settings name.
RefusCible CibleRefusee(const std::string& cible, const std::string& programme, const std::string& donnees);

// The name a backup copy of the file nom takes in dossier: nom in upper case,
// in the spelling of a file already there under that name in any letter case
// (a medium that ignores letter case keeps it anyway).
std::string NomCopie(const std::string& dossier, const std::string& nom);
// The name a restored file takes in dossier: the name of the file already
// there in any letter case, otherwise (fichiersProgramme) the program's own
// name for one of its small files, otherwise nom as it stands in the backup.
std::string NomRestaure(const std::string& dossier, const std::string& nom, bool fichiersProgramme);

// The cleaning of the backup's archives: an account file whose year is at most
// the current year less six goes (a name that reads no year counts as year 0);
// any other file stays.
bool ArchiveANettoyer(const std::string& nom, int anneeCourante);

// One file to copy, paths in full.
struct Copie {
    std::string source;
    std::string destination;
};

// What became of one copy.
enum class IssueCopie { Copiee, Endommagee, Echec };

// A backup of the data folder donnees into cible (both ending with "/"), made
// for the program folder programme, step by step: Prepare, then CopieFichier
// for each of Fichiers(); Nettoie; CopieFichier for each of Archives(); the
// settings written (with today's date only when ComptesSauves());
// ActualiseReglages. A backup deletes no archive's copy; it replaces none that
// another program folder's backups wrote.
class EcritureSauvegarde {
public:
    EcritureSauvegarde(std::string donnees, std::string cible, const std::string& programme);

    // Reads the list and sets out the data folder's files and archives to
    // copy. A copy that another program folder's backups wrote, in the backup
    // folder or in its archives, is not replaced: it is set apart (Refusees).
    // The list is then written: this folder's sections name its earlier files
    // and the new set before anything is copied, so that a backup cut short
    // leaves none of its files unlisted (of its earlier archives' copies,
    // those still there). A list in the form kept before lists were kept by
    // program folder (names alone) is this folder's own, and names no archive;
    // a damaged list vouches for no file. False when the list cannot be
    // written: nothing may be copied then.
    bool Prepare();
    const std::vector<Copie>& Fichiers() const { return fichiers_; }
    // Copies one file through a temporary name. An account file is copied only
    // when it is a sound account file: a damaged one never takes an earlier
    // copy's place.
    IssueCopie CopieFichier(const Copie& copie);
    // Once the data folder's files are copied: of the files this folder's
    // backups wrote before, those the new set no longer holds are deleted (an
    // older copy stays when its new copy failed; a file another program
    // folder's backups wrote stays), and the list is written again. False when
    // the list cannot be written.
    bool Nettoie();
    // The archives to copy, into the backup's "Archives" sub-folder.
    const std::vector<Copie>& Archives() const { return archives_; }
    // Every account file of the set (at least one) was copied: the date of the
    // backup may be recorded.
    bool ComptesSauves() const { return comptesDus_ > 0 && comptesCopies_ == comptesDus_; }
    // The backup's copy of "Sauve.ruv" made again from the data folder's, once
    // the settings are written. False when that copy failed.
    bool ActualiseReglages();

    const std::string& Liste() const { return liste_; }
    // The backup's copies that another program folder's backups wrote, left as they were.
    const std::vector<std::string>& Refusees() const { return refusees_; }
    // The account files of the data folder that are damaged, not copied.
    const std::vector<std::string>& Endommages() const { return endommages_; }
    // The files that could not be copied.
    const std::vector<std::string>& Echecs() const { return echecs_; }

private:
    bool EcritListe(const std::vector<std::string>& siens);
    bool ListeParUnAutre(const std::string& nom, bool archive) const;

    std::string donnees_, cible_, auteur_, auteurArchives_, liste_;
    std::vector<files::SectionListe> autres_;
    std::vector<std::string> anciens_;   // what this folder's backups wrote before
    std::vector<std::string> archivesSiennes_;  // this folder's copies in the archives
    std::vector<Copie> fichiers_, archives_;
    std::vector<std::string> nouveaux_;  // the names of the set in the backup, refused ones included
    std::vector<std::string> refusees_, endommages_, echecs_;
    int comptesDus_ = 0, comptesCopies_ = 0;
};

// The restore's files, in full: the backup's files of the patterns (they go
// into the data folder), then its archives (into the data folder's "Archives").
std::vector<std::string> FichiersARestaurer(const std::string& sauvegarde);
std::vector<std::string> ArchivesARestaurer(const std::string& sauvegarde);
// The copy of one restored file into dossier, under NomRestaure
// (fichiersProgramme for the data folder itself).
Copie CopieRestauree(const std::string& source, const std::string& dossier, bool fichiersProgramme);
// Copies one restored file. A journal left beside the account file it
// replaces is rolled back (or dropped) first, so that no journal of the old
// file is rolled into the new one. False when the copy failed.
bool RestaureFichier(const Copie& copie);

}  // namespace quenza
