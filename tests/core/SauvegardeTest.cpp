// The backup's rules without the screen: the folders a backup may not write
// into, the names of the copies, the cleaning of the backup's archives, the
// copies another program folder's backups wrote, the list in its older form
// and the date of a backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "base/files/Files.h"
#include "base/files/Verrou.h"
#include "core/Sauvegarde.h"
#include "harness/ProgramFolder.h"

namespace fs = std::filesystem;
using harness::readBytes;
using harness::writeBytes;

namespace {

// An empty temporary folder, ending with "/".
class Vide {
public:
    Vide() {
        std::random_device rd;
        path_ = (fs::temp_directory_path() / ("quenza-sauvegarde-" + std::to_string(rd()))).string() + "/";
        fs::create_directories(path_);
    }
    ~Vide() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A sound account file NOM2026.kad, made as the account creation makes one.
void compte(harness::ProgramFolder& p, const std::string& nom) { p.createAccount(nom, "X", 2026); }

// A whole backup, as the screen runs it.
quenza::EcritureSauvegarde sauvegarde(const std::string& donnees, const std::string& cible) {
    quenza::EcritureSauvegarde s(donnees, cible, donnees);
    EXPECT_TRUE(s.Prepare());
    for (const auto& c : s.Fichiers()) s.CopieFichier(c);
    EXPECT_TRUE(s.Nettoie());
    for (const auto& c : s.Archives()) s.CopieFichier(c);
    return s;
}

}  // namespace

TEST(Sauvegarde, FoldersABackupMayNotWriteInto) {
    harness::ProgramFolder programme, autre;
    Vide libre, verrouille, executable, copie;
    writeBytes(verrouille.path() + files::kFichierVerrou, "");
    writeBytes(executable.path() + quenza::kNomProgramme, "\x7f" "ELF");
    // A backup's folder holds the template's copy under its upper-case name.
    writeBytes(copie.path() + "BASE.RUV", readBytes(programme.file("Base.ruv")));
    fs::create_directories(autre.file("Archives"));

    using quenza::RefusCible;
    const struct {
        std::string cible;
        RefusCible refus;
    } cas[] = {
        {"", RefusCible::Vide},
        {"  ", RefusCible::Vide},
        {programme.path(), RefusCible::CeProgramme},
        {programme.file("Archives/"), RefusCible::CeProgramme},
        {fs::path(programme.path()).parent_path().parent_path().string() + "/", RefusCible::CeProgramme},
        {autre.path(), RefusCible::AutreProgramme},
        {autre.file("Archives/"), RefusCible::AutreProgramme},
        {autre.file("New/Sub/"), RefusCible::AutreProgramme},
        {verrouille.path(), RefusCible::AutreProgramme},
        {executable.path(), RefusCible::AutreProgramme},
        {copie.path(), RefusCible::Aucun},
        {libre.path(), RefusCible::Aucun},
        {libre.path() + "New/", RefusCible::Aucun},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cible);
        EXPECT_EQ(quenza::CibleRefusee(c.cible, programme.path(), programme.path()), c.refus);
    }
}

TEST(Sauvegarde, CleaningOfTheBackupsArchives) {
    const struct {
        const char* nom;
        bool nettoye;
    } cas[] = {
        {"ABC2003.KAD", true},  {"abc2002.kad", true},  {"ABC2004.KAD", false}, {"ABC2009.KAD", false},
        {"NOTES.TXT", false},   {"ABC2003.KADX", false}, {"X.KAD", true},       {"ABCDEFGH.kad", true},
        {"2026.kad", false},    {"2003.KAD", true},
    };
    for (const auto& c : cas) EXPECT_EQ(quenza::ArchiveANettoyer(c.nom, 2009), c.nettoye) << c.nom;
}

TEST(Sauvegarde, NamesOfTheCopies) {
    Vide d;
    writeBytes(d.path() + "abc2009.kad", "");
    EXPECT_EQ(quenza::NomCopie(d.path(), "Abc2009.kad"), "abc2009.kad") << "the spelling already there";
    EXPECT_EQ(quenza::NomCopie(d.path(), "Hélène2010.kad"), "HÉLÈNE2010.KAD");
    EXPECT_EQ(quenza::NomRestaure(d.path(), "ABC2009.KAD", true), "abc2009.kad");
    EXPECT_EQ(quenza::NomRestaure(d.path(), "LANGUE.DAT", true), "Langue.dat");
    EXPECT_EQ(quenza::NomRestaure(d.path(), "LANGUE.DAT", false), "LANGUE.DAT") << "in the archives";
}

// Two program folders, one backup folder: the second does not replace the
// first one's copies, and says which it left.
TEST(Sauvegarde, CopiesOfAnotherProgramFolderStay) {
    harness::ProgramFolder a, b;
    Vide cible;
    compte(a, "FAMILLE");
    compte(b, "FAMILLE");
    compte(b, "DUPONT");
    ASSERT_NE(readBytes(a.file("FAMILLE2026.kad")), readBytes(b.file("FAMILLE2026.kad")));

    const auto premiere = sauvegarde(a.path(), cible.path());
    EXPECT_TRUE(premiere.Refusees().empty());
    EXPECT_TRUE(premiere.ComptesSauves());
    const auto seconde = sauvegarde(b.path(), cible.path());
    EXPECT_EQ(seconde.Refusees(), (std::vector<std::string>{cible.path() + "BASE.RUV", cible.path() + "FAMILLE2026.KAD"}));
    EXPECT_EQ(readBytes(cible.path() + "FAMILLE2026.KAD"), readBytes(a.file("FAMILLE2026.kad")));
    EXPECT_EQ(readBytes(cible.path() + "DUPONT2026.KAD"), readBytes(b.file("DUPONT2026.kad")));
    EXPECT_FALSE(seconde.ComptesSauves()) << "one of its accounts is not saved";
}

namespace {

// A closed year's account file NOManneee.kad in the program folder's archives,
// as the year end leaves it.
std::string archive(harness::ProgramFolder& p, const std::string& nom, int annee) {
    fs::create_directories(p.file("Archives"));
    const std::string fichier = nom + std::to_string(annee) + ".kad";
    p.createAccount(nom, "X", annee);
    fs::rename(p.file(fichier), p.file("Archives/" + fichier));
    return p.file("Archives/" + fichier);
}

std::string ligne(const harness::ProgramFolder& p) { return files::AvecSeparateur(files::Normalise(p.path())); }

}  // namespace

// The archives' copies of two program folders sharing one backup folder: the
// second folder's backup leaves the first one's copy and names it; the first
// folder's own copy is its to replace.
TEST(Sauvegarde, ArchiveCopiesOfAnotherProgramFolderStay) {
    harness::ProgramFolder a, b;
    Vide cible;
    const std::string archivesCible = cible.path() + "Archives/";
    fs::create_directories(archivesCible);
    const std::string famille = archive(a, "FAMILLE", 2025);
    archive(b, "FAMILLE", 2025);
    const std::string dupont = archive(b, "DUPONT", 2025);
    ASSERT_TRUE(readBytes(famille) != readBytes(b.file("Archives/FAMILLE2025.kad")));

    const auto premiere = sauvegarde(a.path(), cible.path());
    EXPECT_TRUE(premiere.Refusees().empty());
    ASSERT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(famille));

    const auto seconde = sauvegarde(b.path(), cible.path());
    EXPECT_EQ(seconde.Refusees(),
              (std::vector<std::string>{cible.path() + "BASE.RUV", archivesCible + "FAMILLE2025.KAD"}));
    EXPECT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(famille)) << "the first folder's copy stays";
    EXPECT_TRUE(readBytes(archivesCible + "DUPONT2025.KAD") == readBytes(dupont));
    EXPECT_FALSE(seconde.ComptesSauves()) << "one of its archives is not saved";

    // The first folder's archive made again: its own copy is replaced.
    fs::remove(famille);
    archive(a, "FAMILLE", 2025);
    ASSERT_TRUE(readBytes(famille) != readBytes(archivesCible + "FAMILLE2025.KAD"));
    const auto troisieme = sauvegarde(a.path(), cible.path());
    EXPECT_TRUE(troisieme.Refusees().empty());
    EXPECT_TRUE(troisieme.ComptesSauves());
    EXPECT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(famille));
}

// The list names a folder's archives' copies in a section of their own, which
// the reading of the list in its earlier forms reads as another writer's (and
// keeps); a list in the older form, names alone, stays this folder's and
// vouches for no archive; an archive's copy gone from the backup (the
// cleaning of the backup's archives) is no longer named.
TEST(Sauvegarde, TheListNamesEachFoldersArchivesApart) {
    harness::ProgramFolder a, b;
    Vide cible;
    const std::string archivesCible = cible.path() + "Archives/";
    fs::create_directories(archivesCible);
    compte(a, "FAMILLE");
    const std::string famille = archive(a, "FAMILLE", 2025);
    // What an earlier version's backups left: a list of names alone, an old
    // copy of the year since closed, and an archive's copy nobody listed.
    writeBytes(cible.path() + "SAUVEGARDE.LST", "FAMILLE2025.KAD\r\n");
    writeBytes(cible.path() + "FAMILLE2025.KAD", "the year closed since");
    writeBytes(archivesCible + "FAMILLE2025.KAD", "an earlier copy");

    const auto premiere = sauvegarde(a.path(), cible.path());
    EXPECT_TRUE(premiere.Refusees().empty());
    EXPECT_FALSE(files::Existe(cible.path() + "FAMILLE2025.KAD")) << "the older list's name is this folder's";
    EXPECT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(famille));
    const std::string texte = readBytes(cible.path() + "SAUVEGARDE.LST");
    EXPECT_NE(texte.find(ligne(a) + "/Archives/\r\nFAMILLE2025.KAD\r\n"), std::string::npos) << texte;
    const auto lue = files::LitListe(cible.path() + "SAUVEGARDE.LST");
    ASSERT_TRUE(lue.has_value());
    ASSERT_EQ(lue->size(), 2u);
    EXPECT_EQ((*lue)[0].auteur, ligne(a));
    EXPECT_EQ((*lue)[0].noms, (std::vector<std::string>{"BASE.RUV", "FAMILLE2026.KAD"}));
    EXPECT_EQ((*lue)[1].auteur, ligne(a) + "/Archives/");
    EXPECT_EQ((*lue)[1].noms, std::vector<std::string>{"FAMILLE2025.KAD"});

    // Another folder's section is read back and kept as it was.
    archive(b, "FAMILLE", 2025);
    compte(b, "DUPONT");
    EXPECT_EQ(sauvegarde(b.path(), cible.path()).Refusees(),
              (std::vector<std::string>{cible.path() + "BASE.RUV", archivesCible + "FAMILLE2025.KAD"}));
    EXPECT_EQ(files::LitListe(cible.path() + "SAUVEGARDE.LST")->size(), 3u) << "no archives' section for none copied";
    EXPECT_EQ(sauvegarde(a.path(), cible.path()).Refusees(), std::vector<std::string>{});
    EXPECT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(famille));

    // The backup's copy cleaned away and the archive gone from the first
    // folder: the list no longer names it, and the other folder's copy goes in.
    fs::remove(archivesCible + "FAMILLE2025.KAD");
    fs::remove(famille);
    sauvegarde(a.path(), cible.path());
    const auto apres = files::LitListe(cible.path() + "SAUVEGARDE.LST");
    ASSERT_TRUE(apres.has_value());
    for (const auto& section : *apres) EXPECT_NE(section.auteur, ligne(a) + "/Archives/");
    const auto autre = sauvegarde(b.path(), cible.path());
    EXPECT_EQ(autre.Refusees(), std::vector<std::string>{cible.path() + "BASE.RUV"});
    EXPECT_TRUE(readBytes(archivesCible + "FAMILLE2025.KAD") == readBytes(b.file("Archives/FAMILLE2025.kad")));
}
