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
