/*
 * Helpers for the program's files on a POSIX system: folder listings filtered by case-insensitive
 * wildcard patterns, whole-file reads that follow a file that grows, and writes that go through a
 * temporary file flushed to the disk and renamed over the target. The list file, made of writer
 * lines between slashes followed by bare names, each line ended by CR LF, is read here and written
 * through that same temporary-file write. Path helpers trim, normalise and compare folders. File
 * system errors come back as false, an empty result or no value.
 */
#include "base/files/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace files {

namespace {

// Lowered through unsigned char so that bytes above 127 do not reach tolower as negative values,
// which it does not accept.
char bas(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string enMinuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), bas);
    return s;
}

// '?' takes any one character, '*' any run, and other characters compare without case. After a
// mismatch the last star takes one more character: "ab.txt" against "*.txt" retries at "b.txt",
// then ".txt", which matches. Stars left at the pattern's end match nothing.
bool correspond(const char* nom, const char* motif) {
    // iterative wildcard match with backtracking on the last "*"
    const char* star = nullptr;
    const char* reprise = nullptr;
    while (*nom) {
        if (*motif == '?' || (*motif && *motif != '*' && bas(*motif) == bas(*nom))) {
            ++nom;
            ++motif;
        } else if (*motif == '*') {
            star = motif++;
            reprise = nom;
        } else if (star) {
            motif = star + 1;
            nom = ++reprise;
        } else {
            return false;
        }
    }
    while (*motif == '*') ++motif;
    return *motif == '\0';
}

// Case-insensitive order, with ties broken by byte order so that names differing only in case keep
// a fixed order: "a" before "B", and "A" before "a".
bool avant(const std::string& a, const std::string& b) {
    const std::string la = enMinuscules(a), lb = enMinuscules(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

// Patterns are separated by ';' and empty ones are skipped, so "" matches nothing. With "*.a;*.b"
// the pieces end at 3 and at 7, the string's size, and the loop then stops as debut reaches 8.
bool CorrespondMotif(const std::string& nom, const std::string& motifs) {
    std::size_t debut = 0;
    while (debut <= motifs.size()) {
        const std::size_t fin = std::min(motifs.find(';', debut), motifs.size());
        const std::string motif = motifs.substr(debut, fin - debut);
        if (!motif.empty() && correspond(nom.c_str(), motif.c_str())) return true;
        debut = fin + 1;
    }
    return false;
}

std::vector<std::string> ListeFichiers(const std::string& dossier, const std::string& motifs) {
    std::vector<std::string> noms;
    std::error_code ec;
    // An error of the walk ends it and keeps the names already gathered. An entry whose type
    // cannot be read is skipped, and links are judged by what they point to.
    for (fs::directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        const std::string nom = it->path().filename().string();
        if (CorrespondMotif(nom, motifs)) noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end(), avant);
    return noms;
}

std::vector<std::string> ListeDossiers(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (it->is_directory(ec2)) noms.push_back(it->path().filename().string());
    }
    std::sort(noms.begin(), noms.end(), avant);
    return noms;
}

// The exact name wins wherever it appears. Otherwise the first case-insensitive match in directory
// order is returned, or "" when there is none.
std::string TrouveFichier(const std::string& dossier, const std::string& nom) {
    const std::string cherche = enMinuscules(nom);
    std::error_code ec;
    std::string trouve;
    for (fs::directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidat = it->path().filename().string();
        if (enMinuscules(candidat) != cherche) continue;
        if (candidat == nom) return candidat;  // the exact name first
        if (trouve.empty()) trouve = candidat;
    }
    return trouve;
}

std::string AvecSeparateur(const std::string& dossier) {
    // An empty folder stays empty rather than becoming "/".
    if (dossier.empty() || dossier.back() == '/') return dossier;
    return dossier + "/";
}

bool Existe(const std::string& chemin) {
    std::error_code ec;
    return fs::exists(chemin, ec);
}

namespace {

// A file open for reading, closed when it goes. Opened without waiting: a
// pipe of that name is no file to read and must not hold the program.
class Lecteur {
public:
    explicit Lecteur(const std::string& chemin) : fd_(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~Lecteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;

    // The size of a regular file; nothing for anything else or a file not open.
    std::optional<std::size_t> taille() const {
        struct stat st {};
        // Only a regular file gives a size; a negative st_size is refused before the cast.
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return std::nullopt;
        return static_cast<std::size_t>(st.st_size);
    }
    // Reads up to n bytes into data, past interruptions; the number read
    // (fewer at the file's end), nothing on an error.
    std::optional<std::size_t> lit(char* data, std::size_t n) {
        std::size_t lus = 0;
        while (lus < n) {
            const ssize_t r = ::read(fd_, data + lus, n - lus);
            // An interrupted read is retried without losing what was read.
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return std::nullopt;
            if (r == 0) break;
            lus += static_cast<std::size_t>(r);
        }
        return lus;
    }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> LitContenu(const std::string& chemin) {
    Lecteur f(chemin);
    const auto taille = f.taille();
    if (!taille) return std::nullopt;
    // One byte more than the file's size: a file read short of it, or grown
    // meanwhile, is read on to its end.
    std::string contenu(*taille + 1, '\0');
    auto lus = f.lit(contenu.data(), contenu.size());
    while (lus && *lus == contenu.size()) {
        const std::size_t avant = contenu.size();
        // For example, a file announced at 10 bytes that reaches 15 fills the 11-byte buffer,
        // which grows to 22; 4 more bytes are read, giving 15.
        contenu.resize(avant * 2);
        const auto suite = f.lit(contenu.data() + avant, contenu.size() - avant);
        if (!suite) return std::nullopt;
        lus = avant + *suite;
    }
    if (!lus) return std::nullopt;
    contenu.resize(*lus);
    return contenu;
}

namespace {

// The data of a file flushed to the disk.
bool Synchronise(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The descriptor is opened only to flush the file. A failed close also counts as a failure.
    const bool synchronise = (seams::fsync ? seams::fsync(fd) : ::fsync(fd)) == 0;
    return ::close(fd) == 0 && synchronise;
}

// Removes a file left by a write; a folder of that name is none of ours.
void RetireTemporaire(const std::string& chemin) {
    std::error_code ec;
    // symlink_status judges a link by itself, so a link to a folder is removed and the folder it
    // points to is kept.
    if (!fs::is_directory(fs::symlink_status(chemin, ec))) fs::remove(chemin, ec);
}

}  // namespace

// The data is flushed before the rename, so the target is only replaced by a file whose bytes are
// on the disk. On failure the target is left as it was.
bool MetEnPlace(const std::string& temporaire, const std::string& chemin) {
    if (!Synchronise(temporaire)) return false;
    std::error_code ec;
    fs::rename(temporaire, chemin, ec);
    return !ec;
}

// A stale temporary file is removed first. complet runs only after remplit succeeds and before the
// move. On any failure the temporary file is removed and the target is left untouched.
bool EcritParTemporaire(const std::string& chemin, const std::function<bool(const std::string& temporaire)>& remplit,
                        Ecriture ecriture, const std::function<void()>& complet) {
    const std::string temporaire = EnTemporaire(chemin, ecriture);
    RetireTemporaire(temporaire);
    if (!remplit(temporaire)) {
        RetireTemporaire(temporaire);
        return false;
    }
    if (complet) complet();
    if (!MetEnPlace(temporaire, chemin)) {
        RetireTemporaire(temporaire);
        return false;
    }
    return true;
}

bool EcritContenu(const std::string& chemin, const std::string& contenu, Ecriture ecriture) {
    // A file that holds these bytes already stays as it is: written before
    // through the same routine, it is on the disk, and rewriting it would
    // only wait on the disk again.
    {
        Lecteur f(chemin);
        // A missing or irregular file has no size, compares unequal and goes on to the write.
        if (f.taille() == contenu.size()) {
            std::string present(contenu.size(), '\0');
            if (f.lit(present.data(), present.size()) == contenu.size() && present == contenu) return true;
        }
    }
    return EcritParTemporaire(
        chemin,
        [&contenu](const std::string& temporaire) {
            std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
            out.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
            out.close();
            // fail is checked after close, so a flush that fails on close counts as a failed
            // write.
            return !out.fail();
        },
        ecriture);
}

// copiee is called once the copy is complete and before it replaces the destination.
bool CopieSure(const std::string& source, const std::string& destination, const std::function<void()>& copiee) {
    return EcritParTemporaire(
        destination,
        [&source](const std::string& temporaire) {
            std::error_code ec;
            fs::copy_file(source, temporaire, fs::copy_options::overwrite_existing, ec);
            return !ec;
        },
        Ecriture::Copie, copiee);
}

bool Supprime(const std::string& chemin) {
    std::error_code ec;
    // Also false when there was nothing to remove.
    return fs::remove(chemin, ec) && !ec;
}

// Sizes are compared first, then 64 KiB blocks in step. The loop ends when either stream reaches
// its end. Two empty files are equal because both reach their end on the first read.
bool MemeContenu(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (!fs::is_regular_file(a, ec) || !fs::is_regular_file(b, ec)) return false;
    const auto taille = fs::file_size(a, ec);
    if (ec || fs::file_size(b, ec) != taille || ec) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ta(1 << 16), tb(1 << 16);
    while (fa && fb) {
        fa.read(ta.data(), static_cast<std::streamsize>(ta.size()));
        fb.read(tb.data(), static_cast<std::streamsize>(tb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ta.begin(), ta.begin() + fa.gcount(), tb.begin())) return false;
    }
    return !fa.bad() && !fb.bad() && fa.eof() && fb.eof();
}

// Only ASCII letters are folded, through tolower.
bool MemeNomFichier(const std::string& a, const std::string& b) { return enMinuscules(a) == enMinuscules(b); }

namespace {

// One path component on one line. The three-byte string is built with its length so that the NUL
// is among the refused characters; a plain literal would stop before it.
bool nomSimple(const std::string& ligne) {
    return !ligne.empty() && ligne != "." && ligne != ".." && ligne.find('/') == std::string::npos &&
           ligne.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// At least two characters, from "//" up, with a slash at each end.
bool ligneAuteur(const std::string& ligne) {
    return ligne.size() > 1 && ligne.front() == '/' && ligne.back() == '/' &&
           ligne.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

// A missing file, not even a dangling link, reads as an empty list. A file that is not regular or
// cannot be read gives no list. Names that come before any writer line form one section with an
// empty writer.
std::optional<std::vector<SectionListe>> LitListe(const std::string& chemin) {
    std::vector<SectionListe> sections;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(chemin, ec))) return sections;
    if (!fs::is_regular_file(chemin, ec)) return std::nullopt;
    std::ifstream in(chemin, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string contenu{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        const std::size_t fin = contenu.find("\r\n", debut);
        if (fin == std::string::npos) return std::nullopt;  // cut short
        const std::string ligne = contenu.substr(debut, fin - debut);
        debut = fin + 2;
        if (ligneAuteur(ligne)) {
            // The older form names no writer at all.
            if (!sections.empty() && sections.front().auteur.empty()) return std::nullopt;
            sections.push_back({ligne, {}});
        } else if (nomSimple(ligne)) {
            if (sections.empty()) sections.push_back({"", {}});
            sections.back().noms.push_back(ligne);
        } else {
            return std::nullopt;
        }
    }
    return sections;
}

bool EcritListe(const std::string& chemin, const std::vector<SectionListe>& sections) {
    std::string contenu;
    for (const auto& section : sections) {
        // An empty writer fails this test, so the older form is never written. Any bad line fails
        // the whole write before any file is touched.
        if (!ligneAuteur(section.auteur)) return false;
        contenu += section.auteur + "\r\n";
        for (const auto& nom : section.noms) {
            if (!nomSimple(nom)) return false;
            contenu += nom + "\r\n";
        }
    }
    return EcritContenu(chemin, contenu);
}

bool CreeDossier(const std::string& dossier) {
    std::error_code ec;
    // The error is ignored: success is judged by the folder being there afterwards, so a folder
    // that already existed also gives true.
    fs::create_directories(dossier, ec);
    return fs::is_directory(dossier, ec);
}

std::string SansSeparateur(std::string dossier) {
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    return dossier;
}

std::string Normalise(const std::string& dossier) {
    std::error_code ec;
    // Links are resolved for the part of the path that exists. If resolution fails, the path is
    // normalised by its text alone.
    fs::path p = fs::weakly_canonical(fs::path(SansSeparateur(dossier)), ec);
    if (ec) p = fs::path(SansSeparateur(dossier)).lexically_normal();
    return SansSeparateur(p.string());
}

// Paths are compared component by component, so "/media2" is not within "/media", while a plain
// prefix test would say it is. A folder counts as within itself.
bool DansDossier(const std::string& dossier, const std::string& base) {
    const fs::path d = Normalise(dossier), b = Normalise(base);
    auto id = d.begin();
    for (auto ib = b.begin(); ib != b.end(); ++ib, ++id) {
        if (id == d.end() || *id != *ib) return false;
    }
    return true;
}

bool DossierLisible(const std::string& dossier) {
    std::error_code ec;
    const fs::path p = Normalise(dossier);
    if (!fs::is_directory(p, ec)) return false;
    // A folder counts as readable only if a listing of it can be opened.
    fs::directory_iterator essai(p, ec);
    return !ec;
}

bool EstAmovible(const std::string& chemin) {
    if (chemin.empty()) return false;
    const std::string n = Normalise(chemin);
    for (const char* racine : {"/media", "/run/media"})
        if (n != racine && DansDossier(n, racine)) return true;
    return false;
}

}  // namespace files
