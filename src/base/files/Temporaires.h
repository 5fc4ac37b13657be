// The names the program's writes give a file until it is complete, in one
// table, and the sweep at start of what such writes, cut short by a crash, a
// kill or a power cut, left behind.
#pragma once

#include <string>

namespace files {

// The writes that go through a temporary name.
enum class Ecriture {
    // A file written whole beside its real name, flushed to the disk, then
    // renamed over it: the copies (CopieSure), the contents (EcritContenu),
    // the backup's list of written files and the printouts.
    Copie,
    // A hand-off file rewritten whole (the same steps as Copie, its own name
    // kept from earlier versions).
    Echange,
    // The new year's file while the year end builds it. The file and its
    // journal are the year end's state, finished or undone by the start's
    // resumption of a year end cut short; they are never swept by name.
    Construction,
    // A new account's file until its password is stored.
    Creation,
};

// What a write cut short leaves under its temporary name and the start sweeps.
enum Restes : unsigned {
    kLeFichier = 1,     // the file under its temporary name
    kSaCopie = 2,       // the copy to that name cut short: the name and the Copie suffix
    kSesJournaux = 4,   // the database engine's files beside it: "-journal", "-wal", "-shm"
};

struct NomTemporaire {
    Ecriture ecriture;
    const char* suffixe;  // added to the real name
    // The real names of the files written that way, as patterns (ListeFichiers)
    // of the program folder and of its "Archives" sub-folder.
    const char* noms;
    const char* nomsArchives;
    unsigned restes;  // Restes
};

// Every temporary name of the program. The start sweeps what they name, in
// the program folder and in its "Archives"; no real name ends with one of
// them, so that no account file, archive, template or backup copy is swept.
inline constexpr NomTemporaire kNomsTemporaires[] = {
    {Ecriture::Copie, ".partial", "*.kad;*.ruv;*.dat;*.pdf", "*.kad", kLeFichier},
    {Ecriture::Echange, ".tmp", "Encour;*.ruv;*.dat", "", kLeFichier},
    {Ecriture::Construction, ".temp", "*.kad", "", kSaCopie},
    // Any name: the account's name is the person's.
    {Ecriture::Creation, ".creation", "*", "", kLeFichier | kSaCopie | kSesJournaux},
};

// The suffix of a write's temporary name.
const char* SuffixeTemporaire(Ecriture ecriture);
// chemin (a path or a name) under its temporary name for that write.
std::string EnTemporaire(const std::string& chemin, Ecriture ecriture = Ecriture::Copie);

// The patterns (ListeFichiers) of the names the start sweeps: in the program
// folder, or in its "Archives".
std::string MotifsRestes(bool archives);
// Removes from the program folder dossier and from its "Archives" the regular
// files that writes cut short left under a temporary name; other files stay.
// Returns how many were removed.
int BalaieRestes(const std::string& dossier);

}  // namespace files
