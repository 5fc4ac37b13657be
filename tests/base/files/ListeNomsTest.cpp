// The list file the backups keep of the names they wrote, by program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/files/Files.h"

namespace fs = std::filesystem;

namespace {

// Truncates before writing, so each case below fully replaces the bytes of the one before instead
// of adding to them.
void write(const std::string& chemin, const std::string& bytes) {
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads raw bytes with no line-end translation, so the CRLF endings that EcritListe writes can be
// compared exactly.
std::string read(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder named after the process id, so test processes running at the same time never
// share one; it is emptied on entry and removed on exit.
struct Dossier {
    fs::path dir = fs::temp_directory_path() / ("quenza-listenoms-" + std::to_string(::getpid()));
    Dossier() {
        // Clears whatever an earlier run with the same process id left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Dossier() { fs::remove_all(dir); }
};

}  // namespace

TEST(ListeNoms, SectionsWrittenAndReadBack) {
    Dossier d;
    const std::string liste = (d.dir / "LISTE").string();

    // The list file does not exist yet: a missing list reads as an empty list, not as nullopt.
    const auto aucune = files::LitListe(liste);
    ASSERT_TRUE(aucune.has_value()) << "no list yet is no damage";
    EXPECT_TRUE(aucune->empty());

    // The middle section has no names, to show that a folder with no names still keeps its own
    // line.
    const std::vector<files::SectionListe> sections = {{"/home/a/Quenza/", {"ABC2009.KAD", "Lire.ruv"}},
                                                     {"/home/b/Quenza/", {}},
                                                     {"/home/c/Quenza/", {"BASE.RUV"}}};
    ASSERT_TRUE(files::EcritListe(liste, sections));
    // Each section is its folder line followed by its names, and every line ends with CRLF. The
    // empty section is its folder line alone.
    EXPECT_EQ(read(liste), "/home/a/Quenza/\r\nABC2009.KAD\r\nLire.ruv\r\n/home/b/Quenza/\r\n/home/c/Quenza/\r\nBASE.RUV\r\n");
    const auto lue = files::LitListe(liste);
    ASSERT_TRUE(lue.has_value());
    ASSERT_EQ(lue->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*lue)[i].auteur, sections[i].auteur);
        EXPECT_EQ((*lue)[i].noms, sections[i].noms);
    }
    // A successful write leaves no ".partial" file beside the list.
    EXPECT_FALSE(fs::exists(liste + ".partial"));

    // What could not be read back as written is not written at all.
    const std::vector<std::vector<files::SectionListe>> refusees = {
        {{"/home/a/Quenza/", {"two\nlines.dat"}}},
        {{"/home/a/Quenza/", {"../notes.kad"}}},
        {{"/home/a/Quenza/", {""}}},
        {{"home/a/Quenza/", {"A.KAD"}}},
        {{"/home/a/Quenza", {"A.KAD"}}},
        {{"/home/a\r\n/", {"A.KAD"}}},
    };
    // Each refused write must leave the three sections written above readable. The cases are a
    // name with a line break, a parent-folder name, an empty name, a folder that is not absolute,
    // one without its closing slash and one holding a line end.
    for (const auto& r : refusees) {
        EXPECT_FALSE(files::EcritListe(liste, r)) << r.front().auteur;
        EXPECT_EQ(files::LitListe(liste)->size(), 3u);
    }
    // A list that cannot be written leaves the old one.
    EXPECT_FALSE(files::EcritListe((d.dir / "missing" / "LISTE").string(), sections));
}

// The list of the older form names no writer: its names are read as one
// section whose writer is "".
TEST(ListeNoms, OlderFormIsOneSectionWithoutWriter) {
    Dossier d;
    const std::string liste = (d.dir / "LISTE").string();
    // Names ended by CRLF with no folder line before them.
    write(liste, "ABC2009.KAD\r\nLire.ruv\r\n");
    const auto lue = files::LitListe(liste);
    ASSERT_TRUE(lue.has_value());
    ASSERT_EQ(lue->size(), 1u);
    EXPECT_EQ(lue->front().auteur, "");
    EXPECT_EQ(lue->front().noms, (std::vector<std::string>{"ABC2009.KAD", "Lire.ruv"}));
}

// A damaged list vouches for no file: it is read as nothing at all.
TEST(ListeNoms, DamagedListsAreNotRead) {
    Dossier d;
    const std::string liste = (d.dir / "LISTE").string();
    const struct {
        const char* cas;
        std::string bytes;
    } cas[] = {
        {"names before a writer", "ABC2009.KAD\r\n/home/a/Quenza/\r\nLire.ruv\r\n"},
        {"names alone, cut short", "ABC2009.KAD\r\nLir"},
        {"last line cut short", "/home/a/Quenza/\r\nABC2009.KAD\r\nLir"},
        {"lines ended by LF alone", "/home/a/Quenza/\nABC2009.KAD\n"},
        {"a name outside the folder", "/home/a/Quenza/\r\n../notes.kad\r\n"},
        {"a relative path", "/home/a/Quenza/\r\nsub/x.kad\r\n"},
        {"an empty line", "/home/a/Quenza/\r\n\r\nABC2009.KAD\r\n"},
        {"a dot", "/home/a/Quenza/\r\n..\r\n"},
        {"a NUL", std::string("/home/a/Quenza/\r\nA\0B.KAD\r\n", 26)},
        {"bytes of another file", std::string("SQLite format 3\0\x10\0\x01\x01", 20)},
    };
    // Each case must give nullopt, not an empty list, so a damaged list is told apart from a
    // missing one.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        write(liste, c.bytes);
        EXPECT_FALSE(files::LitListe(liste).has_value());
    }
    // An empty file is a valid list with no sections.
    write(liste, "");
    ASSERT_TRUE(files::LitListe(liste).has_value());
    EXPECT_TRUE(files::LitListe(liste)->empty());
    // A folder at the list's path reads as damage, unlike a list that does not exist.
    fs::remove(liste);
    fs::create_directories(liste);
    EXPECT_FALSE(files::LitListe(liste).has_value()) << "a folder in the list's place";
}

TEST(ListeNoms, NamesCompareWithoutLetterCase) {
    // MemeNomFichier ignores letter case but compares the whole name, so an extra suffix makes the
    // names differ.
    EXPECT_TRUE(files::MemeNomFichier("Lire.ruv", "LIRE.RUV"));
    EXPECT_FALSE(files::MemeNomFichier("Lire.ruv", "Lire.ruv.partial"));
}
