#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/ProgramFolder.h"
#include "base/files/Files.h"

#include <unistd.h>

namespace fs = std::filesystem;
using harness::readBytes;
using harness::writeBytes;

TEST(Files, PatternsMatchWhateverTheLetterCase) {
    struct Case {
        const char* nom;
        const char* motifs;
        bool attendu;
    };
    const Case cases[] = {
        {"FAMILLE2026.kad", "*.kad", true},
        {"famille2026.KAD", "*.kad", true},
        {"Base.Ruv", "*.ruv;*.kad;*.dat", true},
        {"Langue.DAT", "*.Ruv;*.kad;*.dat", true},
        {"notes.txt", "*.Ruv;*.kad;*.dat", false},
        {"kad", "*.kad", false},
        {"FAMILLE2026.kad.partial", "*.kad", false},
        {"Base.ruv", "b?SE.RUV", true},
        {"Bse.ruv", "b?se.ruv", false},
        {"abcbc", "a*bc", true},  // the "*" takes back what it first gave up
        {"anything", "*", true},
        {"x.kad", ";;*.kad;", true},  // empty patterns between ";" match nothing and stop nothing
        {"x.kad", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(files::CorrespondMotif(c.nom, c.motifs), c.attendu) << c.nom << " / " << c.motifs;
}

TEST(Files, ListsAndFindsFilesWhateverTheLetterCase) {
    harness::ProgramFolder folder;  // holds Base.ruv
    const std::string dir = folder.path();
    for (const char* nom : {"zeta2026.KAD", "Alpha2026.kad", "beta2025.Kad", "notes.txt"}) writeBytes(dir + nom, nom);
    fs::create_directories(dir + "Dossier.kad");  // a folder is no file, whatever its name

    EXPECT_EQ(files::ListeFichiers(dir, "*.kad"), (std::vector<std::string>{"Alpha2026.kad", "beta2025.Kad", "zeta2026.KAD"}));
    EXPECT_EQ(files::ListeFichiers(dir, "*.ruv;*.TXT"), (std::vector<std::string>{"Base.ruv", "notes.txt"}));
    EXPECT_TRUE(files::ListeFichiers(dir + "missing", "*").empty());
    EXPECT_EQ(files::ListeDossiers(dir), (std::vector<std::string>{"Dossier.kad"}));

    EXPECT_EQ(files::TrouveFichier(dir, "ALPHA2026.KAD"), "Alpha2026.kad");
    EXPECT_EQ(files::TrouveFichier(dir, "base.RUV"), "Base.ruv");
    EXPECT_EQ(files::TrouveFichier(dir, "gamma2026.kad"), "");
    EXPECT_EQ(files::TrouveFichier(dir + "missing/", "Base.ruv"), "");
    // Two names differing only in case: the exact one is found.
    writeBytes(dir + "ALPHA2026.KAD", "other");
    EXPECT_EQ(files::TrouveFichier(dir, "ALPHA2026.KAD"), "ALPHA2026.KAD");
    EXPECT_EQ(files::TrouveFichier(dir, "Alpha2026.kad"), "Alpha2026.kad");
}

// Same bytes, read past the first block; a missing file or a folder is never
// the same as anything.
TEST(Files, SameContents) {
    harness::ProgramFolder folder;
    const std::string dir = folder.path();
    const std::string gros(200000, 'a');
    std::string presque = gros;
    presque.back() = 'b';
    struct Cas {
        const char* cas;
        std::string a, b;
        bool meme;
    };
    const Cas cas[] = {{"empty", "", "", true},           {"same", "abc", "abc", true},
                       {"one byte apart", "abc", "abd", false}, {"longer", "abc", "abcd", false},
                       {"large", gros, gros, true},       {"large, the last byte apart", gros, presque, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        writeBytes(dir + "a", c.a);
        writeBytes(dir + "b", c.b);
        EXPECT_EQ(files::MemeContenu(dir + "a", dir + "b"), c.meme);
    }
    fs::create_directories(dir + "folder");
    EXPECT_FALSE(files::MemeContenu(dir + "a", dir + "missing"));
    EXPECT_FALSE(files::MemeContenu(dir + "missing", dir + "missing"));
    EXPECT_FALSE(files::MemeContenu(dir + "folder", dir + "folder"));
}

TEST(Files, SafeCopyReplacesTheDestinationOrLeavesItAsItWas) {
    harness::ProgramFolder folder;
    const std::string dir = folder.path();
    writeBytes(dir + "source.kad", "new contents");
    writeBytes(dir + "target.kad", "old contents");
    writeBytes(dir + "target.kad.partial", "left over by a copy that was cut short");

    ASSERT_TRUE(files::CopieSure(dir + "source.kad", dir + "target.kad"));
    EXPECT_EQ(readBytes(dir + "target.kad"), "new contents");
    EXPECT_FALSE(fs::exists(dir + "target.kad.partial"));

    // Failures: the source is missing, the destination's folder is missing, the
    // destination is a folder that the renaming cannot replace.
    writeBytes(dir + "target.kad", "old contents");
    EXPECT_FALSE(files::CopieSure(dir + "missing.kad", dir + "target.kad"));
    EXPECT_EQ(readBytes(dir + "target.kad"), "old contents");
    EXPECT_FALSE(fs::exists(dir + "target.kad.partial"));

    EXPECT_FALSE(files::CopieSure(dir + "source.kad", dir + "no-folder/target.kad"));
    EXPECT_FALSE(fs::exists(dir + "no-folder"));

    fs::create_directories(dir + "folder.kad");
    writeBytes(dir + "folder.kad/inside", "kept");
    EXPECT_FALSE(files::CopieSure(dir + "source.kad", dir + "folder.kad"));
    EXPECT_TRUE(fs::is_directory(dir + "folder.kad"));
    EXPECT_EQ(readBytes(dir + "folder.kad/inside"), "kept");
    EXPECT_FALSE(fs::exists(dir + "folder.kad.partial"));
}

// A file written through its temporary name: replaced whole, or left as it was
// with no temporary file behind; what runs before the rename sees the old file.
TEST(Files, WriteThroughATemporaryName) {
    harness::ProgramFolder folder;
    const std::string fichier = folder.file("Liste.dat");
    writeBytes(fichier, "ancien");
    std::string vuAvantRenommage;
    EXPECT_TRUE(files::EcritParTemporaire(
        fichier, [](const std::string& t) { writeBytes(t, "nouveau"); return true; }, files::Ecriture::Echange,
        [&] { vuAvantRenommage = readBytes(fichier) + "/" + readBytes(fichier + ".tmp"); }));
    EXPECT_EQ(vuAvantRenommage, "ancien/nouveau");
    EXPECT_EQ(readBytes(fichier), "nouveau");
    EXPECT_FALSE(fs::exists(fichier + ".tmp"));

    // The temporary file refused as incomplete, then a destination that is a
    // folder: nothing replaced, nothing left.
    EXPECT_FALSE(files::EcritParTemporaire(fichier, [](const std::string& t) { writeBytes(t, "moitie"); return false; }));
    EXPECT_EQ(readBytes(fichier), "nouveau");
    const std::string dossier = folder.file("Dossier");
    fs::create_directories(dossier + "/dedans");
    EXPECT_FALSE(files::EcritContenu(dossier, "x"));
    EXPECT_TRUE(fs::is_directory(dossier + "/dedans"));
    // A folder in the way of the temporary name stays, and nothing is written.
    fs::create_directories(fichier + files::SuffixeTemporaire(files::Ecriture::Copie));
    EXPECT_FALSE(files::EcritContenu(fichier, "x"));
    EXPECT_TRUE(fs::is_directory(fichier + files::SuffixeTemporaire(files::Ecriture::Copie)));
    EXPECT_EQ(readBytes(fichier), "nouveau");
    // The same bytes again: the file is left as it is (the folder in the way
    // of the temporary name shows that nothing was written).
    EXPECT_TRUE(files::EcritContenu(fichier, "nouveau"));
    EXPECT_EQ(readBytes(fichier), "nouveau");
    EXPECT_FALSE(files::EcritContenu(fichier, "nouveaux"));
    EXPECT_FALSE(files::EcritContenu(fichier, "Nouveau"));
    fs::remove(fichier + files::SuffixeTemporaire(files::Ecriture::Copie));

    EXPECT_TRUE(files::EcritContenu(fichier, std::string("a\0b", 3)));
    EXPECT_EQ(readBytes(fichier), std::string("a\0b", 3));
    EXPECT_EQ(files::ListeFichiers(folder.path(), "*"), (std::vector<std::string>{"Base.ruv", "Liste.dat"}));
    // A file put in place needs a temporary file to exist.
    EXPECT_FALSE(files::MetEnPlace(folder.file("absent"), fichier));
    EXPECT_EQ(readBytes(fichier), std::string("a\0b", 3));
}

// A file read whole, whatever its size; nothing for what is no regular file.
TEST(Files, AFileIsReadWhole) {
    harness::ProgramFolder folder;
    std::string grand;
    for (int i = 0; grand.size() < 300000; ++i) grand += std::to_string(i) + "\r\n";
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {{"vide.dat", ""}, {"Encour", "ENCOUR\r\n"}, {"nul.dat", std::string("a\0b", 3)}, {"grand.dat", grand}};
    for (const auto& c : cas) {
        writeBytes(folder.file(c.nom), c.octets);
        EXPECT_EQ(files::LitContenu(folder.file(c.nom)), c.octets) << c.nom;
    }
    EXPECT_EQ(files::LitContenu(folder.file("absent.dat")), std::nullopt);
    fs::create_directories(folder.file("Dossier.dat"));
    EXPECT_EQ(files::LitContenu(folder.file("Dossier.dat")), std::nullopt);
}

// The path of the file this process has open as fd.
std::string CheminOuvert(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// Every write through a temporary name flushes the complete temporary file to
// the disk before it takes the real name: at the flush the file still holds
// its old bytes. A flush that fails stops the write there: nothing is renamed,
// the file keeps its old bytes, and the write says it failed.
TEST(Files, TemporaryFileFlushedBeforeItsRename) {
    harness::ProgramFolder folder;
    const std::string source = folder.file("source.kad"), fichier = folder.file("Fichier.dat");
    writeBytes(source, "nouveau");
    struct Flush {
        std::string chemin, temporaire, enPlace;
    };
    std::vector<Flush> flushes;
    bool echoue = false;
    files::seams::fsync = [&](int fd) {
        const std::string chemin = CheminOuvert(fd);
        flushes.push_back({chemin, readBytes(chemin), readBytes(fichier)});
        if (!echoue) return ::fsync(fd);
        errno = EIO;
        return -1;
    };
    struct Retire {
        ~Retire() { files::seams::fsync = nullptr; }
    } retire;
    const struct {
        const char* cas;
        std::function<bool()> ecrit;
        std::string attendu;
        bool temporaireAuDemandeur;  // after a failure, the temporary file is its caller's to remove
    } cas[] = {
        {"a copy", [&] { return files::CopieSure(source, fichier); }, "nouveau", false},
        {"bytes", [&] { return files::EcritContenu(fichier, "contenu"); }, "contenu", false},
        {"a list", [&] { return files::EcritListe(fichier, {{"/q/", {"A.KAD"}}}); }, "/q/\r\nA.KAD\r\n", false},
        {"a file put in place",
         [&] {
             writeBytes(fichier + ".tmp", "en place");
             return files::MetEnPlace(fichier + ".tmp", fichier);
         },
         "en place", true},
    };
    for (const bool echec : {false, true}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.cas) + (echec ? ", the flush failing" : ""));
            writeBytes(fichier, "ancien");
            flushes.clear();
            echoue = echec;
            EXPECT_EQ(c.ecrit(), !echec);
            ASSERT_EQ(flushes.size(), 1u) << "the flush goes through the system's call";
            EXPECT_NE(flushes[0].chemin, fichier) << "flushed under its temporary name";
            EXPECT_EQ(flushes[0].temporaire, c.attendu);
            EXPECT_EQ(flushes[0].enPlace, "ancien");
            EXPECT_EQ(readBytes(fichier), echec ? "ancien" : c.attendu);
            EXPECT_EQ(files::Existe(flushes[0].chemin), echec && c.temporaireAuDemandeur);
            files::Supprime(flushes[0].chemin);
        }
    }
}
