// File-system services: files listed by patterns (without regard to letter
// case), a file found whatever the case of its name, a copy that never leaves a
// half file under a real name, folders written with "/" at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files/Temporaires.h"

namespace files {

// "*.kad" or "*.Ruv;*.kad;*.dat": "*" any run, "?" one character, letters of
// any case.
bool CorrespondMotif(const std::string& nom, const std::string& motifs);
// Names (not paths) of the regular files of dossier that match, sorted by name
// without regard to letter case. A missing folder gives an empty list.
std::vector<std::string> ListeFichiers(const std::string& dossier, const std::string& motifs);
// The names of the sub-folders of dossier, sorted.
std::vector<std::string> ListeDossiers(const std::string& dossier);
// The name of the file of dossier whose name equals nom without regard to
// letter case ("" when there is none).
std::string TrouveFichier(const std::string& dossier, const std::string& nom);
// dossier with "/" at its end.
std::string AvecSeparateur(const std::string& dossier);
bool Existe(const std::string& chemin);
// The bytes of the regular file chemin, read whole; nothing when it is
// missing, is no regular file (a folder, a pipe) or cannot be read.
std::optional<std::string> LitContenu(const std::string& chemin);

// Writes the file chemin through a temporary file beside it (its temporary
// name for that write, Temporaires.h): `remplit` makes the temporary file
// (true when it is complete), which is then flushed to the disk and renamed
// over chemin; `complet`, when given, runs just before the rename. False when
// anything failed: chemin is then as it was and the temporary file gone (a
// folder in its way stays). Every file the program writes outside the
// database engine goes through here.
bool EcritParTemporaire(const std::string& chemin, const std::function<bool(const std::string& temporaire)>& remplit,
                        Ecriture ecriture = Ecriture::Copie, const std::function<void()>& complet = {});
// The bytes of contenu written into chemin that way; a file that holds them
// already is left as it is.
bool EcritContenu(const std::string& chemin, const std::string& contenu, Ecriture ecriture = Ecriture::Copie);
// A file made complete under a temporary name put in its place: flushed to the
// disk, then renamed over chemin. False when either failed; a failed flush
// renames nothing.
bool MetEnPlace(const std::string& temporaire, const std::string& chemin);

// What a test may replace of the writes through a temporary name.
namespace seams {
// The flush of a file to the disk, with the file open as fd: 0 when done, -1
// (errno set) when not, as fsync. Empty in the program: fsync itself.
inline std::function<int(int fd)> fsync;
}  // namespace seams

// Copies source to destination through a temporary file beside it
// (EnTemporaire(destination)), then renames it over the destination. False
// when anything failed (the destination is then as it was). copiee, when
// given, runs once the temporary file is complete, before the rename.
bool CopieSure(const std::string& source, const std::string& destination, const std::function<void()>& copiee = {});
bool Supprime(const std::string& chemin);
// Two regular files that hold the same bytes (false when one cannot be read).
bool MemeContenu(const std::string& a, const std::string& b);

// Two file names that are the same without regard to letter case.
bool MemeNomFichier(const std::string& a, const std::string& b);

// A list file that several writers keep in one folder, of the files each wrote
// there: each section opens with its writer's line (an absolute folder ending
// with "/") and names that writer's files, one plain name a line; every line
// ends with CR LF.
struct SectionListe {
    std::string auteur;
    std::vector<std::string> noms;
};
// The sections of the list file chemin (none when there is no file). A list of
// the older form, names alone without any writer's line, is one section whose
// writer is "". Nothing (std::nullopt) when the file is damaged: it cannot be
// read, a line is neither a writer's nor a plain file name (empty, ".", "..",
// holding "/" or a NUL), names stand before a writer's line that follows them,
// or its last line was cut short. A damaged list vouches for no file.
std::optional<std::vector<SectionListe>> LitListe(const std::string& chemin);
// Writes the list file chemin through a temporary file renamed over it. False
// (the file as it was) when the write failed or a writer or a name cannot be
// read back as one.
bool EcritListe(const std::string& chemin, const std::vector<SectionListe>& sections);

// A folder without its trailing "/" (the root stays "/").
std::string SansSeparateur(std::string dossier);
// The absolute form of a folder, links resolved where it exists, without its
// trailing "/".
std::string Normalise(const std::string& dossier);
// dossier is base or lies inside it (both normalised first).
bool DansDossier(const std::string& dossier, const std::string& base);
// dossier is a folder whose contents can be listed.
bool DossierLisible(const std::string& dossier);
// chemin lies on removable media (a volume mounted under /media or /run/media).
bool EstAmovible(const std::string& chemin);
bool CreeDossier(const std::string& dossier);

}  // namespace files
