// The backup screen: first opening, backup, refused targets, restore, a copy
// that fails, damaged account files and journals left by a crash, cleaning of
// the backup's archives, nothing starting twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/HandOff.h"
#include "harness/Harness.h"
#include "harness/CrashedFile.h"
#include "base/files/Files.h"
#include "base/files/Verrou.h"

namespace fs = std::filesystem;
using harness::readBytes;
using harness::writeBytes;

namespace {

std::string tempPath(const QTemporaryDir& d) { return d.path().toStdString(); }

std::vector<std::string> filesOf(const std::string& dir) { return files::ListeFichiers(dir, "*"); }

void writeSettings(harness::Harness& h, const std::string& backup, const std::string& date = "01/02/2026",
                   const std::string& data = {}) {
    quenza::EcrireReglagesSauvegarde(h.folder.file("Sauve.ruv"), {backup, data.empty() ? h.folder.path() : data, date});
}

// A sound account file at path: the template with its user row and its month
// in progress.
void writeAccount(harness::Harness& h, const std::string& path) {
    fs::copy_file(h.folder.file("Base.ruv"), path, fs::copy_options::overwrite_existing);
    harness::setColumn(path, "Usager", 1, "NumCompte", "ABC");
    harness::setColumn(path, "Mois", 1, "Encour", "1");
}

// A sound account file that also holds the table t of `rows` rows (CrashedFile.h).
void writeAccountRows(harness::Harness& h, const std::string& path, int rows) {
    writeAccount(h, path);
    harness::makeDatabase(path, rows);
}

std::vector<std::string> settings(harness::Harness& h) { return quenza::LireLignes(h.folder.file("Sauve.ruv")); }

// The names the list in the backup folder save gives to the backups of h's
// program folder ({"(damaged)"} when the list cannot be read).
std::vector<std::string> listed(harness::Harness& h, const std::string& save) {
    const auto sections = files::LitListe(save + "SAUVEGARDE.LST");
    if (!sections) return {"(damaged)"};
    std::vector<std::string> noms;
    for (const auto& section : *sections)
        if (section.auteur == files::AvecSeparateur(files::Normalise(h.folder.path())))
            noms.insert(noms.end(), section.noms.begin(), section.noms.end());
    return noms;
}

}  // namespace

TEST(Sauvegarde, FirstOpeningWritesDefaults) {
    struct Case {
        const char* langue;
        const char* sauveRuv;  // nullptr: no file
        const char* status;    // text before the path
    };
    const Case cases[] = {
        {"Français", nullptr, "PREMIERE SAUVEGARDE 14/12/2026\n\n Chemin "},
        {"English", nullptr, "FIRST SAFEGUARD 12/14/2026\n\n Path "},
        {"Français", "/x/\r\n/y/\r\n", "PREMIERE SAUVEGARDE 14/12/2026\n\n Chemin "},  // cut short
        {"English", "", "FIRST SAFEGUARD 12/14/2026\n\n Path "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + (c.sauveRuv ? " short file" : " no file"));
        harness::Harness h(c.langue);
        QTemporaryDir home;
        h.app.homeFolder = tempPath(home);
        if (c.sauveRuv) writeBytes(h.folder.file("Sauve.ruv"), c.sauveRuv);
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("Sauvegarde"));

        const std::string expectedFolder = tempPath(home) + "/Ostrel/Quenza";
        std::string programFolder = h.folder.path();
        programFolder.pop_back();
        EXPECT_EQ(settings(h), (std::vector<std::string>{expectedFolder, programFolder, "14/12/2026"}));
        EXPECT_EQ(h.label("Text2"), QString::fromUtf8(c.status) + QString::fromStdString(expectedFolder));
        EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text(), QString());
        EXPECT_EQ(h.m.DossierSauvegarde, expectedFolder + "/");
        EXPECT_FALSE(h.m.BaseCompte) << "the account database stays closed on this screen";
        EXPECT_FALSE(h.visible("Dir1"));
        EXPECT_FALSE(h.visible("Frame1"));

        // Leaving goes through the login.
        h.clickToolbar(7);
        EXPECT_EQ(h.screenName(), "MotDePasse");
    }
}

TEST(Sauvegarde, BackupWritesTheSetUnderUpperCaseNames) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        QTemporaryDir target;
        const std::string save = tempPath(target) + "/";
        const std::string data = h.folder.path();
        writeBytes(data + "Lire.ruv", "lire");
        writeAccount(h, data + "Abc2009.kad");
        writeBytes(data + "Encour", "ENCOUR\r\n");
        fs::create_directories(data + "Archives");
        writeAccountRows(h, data + "Archives/Abc2008.kad", 3);
        // What the target held before: files of the set's names (written over,
        // in the spelling they have there) and a person's own files.
        writeBytes(save + "LIRE.RUV", "old lire");
        writeBytes(save + "OLD2001.KAD", "not written by this program");
        writeBytes(save + "abc2009.kad", "old copy, other case");
        writeBytes(save + "notes.txt", "mine");
        fs::create_directories(save + "sub");
        writeBytes(save + "sub/keep.kad", "in a sub-folder");
        fs::create_directories(save + "Archives");
        writeBytes(save + "Archives/ABC2008.KAD", "old 2008");
        writeBytes(save + "Archives/abc2008.kad", "old 2008, other case");
        writeSettings(h, "/nowhere/");

        ASSERT_TRUE(h.open("Sauvegarde"));
        h.typeEnter(QString::fromStdString(tempPath(target)));  // no trailing "/"

        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        EXPECT_EQ(filesOf(save), (std::vector<std::string>{"abc2009.kad", "BASE.RUV", "LANGUE.DAT", "LIRE.RUV",
                                                           "notes.txt", "OLD2001.KAD", "SAUVE.RUV", "SAUVEGARDE.LST"}));
        EXPECT_EQ(readBytes(save + "abc2009.kad"), readBytes(data + "Abc2009.kad"));
        EXPECT_EQ(readBytes(save + "LIRE.RUV"), "lire");
        EXPECT_EQ(readBytes(save + "notes.txt"), "mine");
        EXPECT_EQ(readBytes(save + "OLD2001.KAD"), "not written by this program");
        EXPECT_EQ(readBytes(save + "BASE.RUV"), readBytes(data + "Base.ruv"));
        EXPECT_EQ(readBytes(save + "sub/keep.kad"), "in a sub-folder");
        EXPECT_EQ(listed(h, save),
                  (std::vector<std::string>{"abc2009.kad", "BASE.RUV", "LANGUE.DAT", "LIRE.RUV", "SAUVE.RUV"}));
        EXPECT_EQ(filesOf(save + "Archives"), (std::vector<std::string>{"ABC2008.KAD", "abc2008.kad"}));
        EXPECT_EQ(harness::rows(save + "Archives/ABC2008.KAD"), 3);
        EXPECT_EQ(readBytes(save + "Archives/abc2008.kad"), "old 2008, other case");

        const std::string date = h.m.Francais() ? "14/12/2026" : "12/14/2026";
        EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, date}));
        EXPECT_EQ(readBytes(save + "SAUVE.RUV"), readBytes(data + "Sauve.ruv"));
        EXPECT_EQ(h.m.DossierSauvegarde, save);
        const QString status = h.m.Francais() ? "DERNIERE SAUVEGARDE " + QString::fromStdString(date) + "\n\n Chemin  "
                                              : "LAST SAFEGUARD " + QString::fromStdString(date) + "\n\n Path  ";
        EXPECT_EQ(h.label("Text2"), status + QString::fromStdString(save));
        EXPECT_FALSE(h.visible("Frame1"));
        // Back to the idle state: the toolbar works again.
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(3));
    }
}

TEST(Sauvegarde, PreparedBackupUsesTheFolderLists) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    fs::create_directories(save + "Famille");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.clickToolbar(1);
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    EXPECT_FALSE(bar->buttonEnabled(1));
    EXPECT_FALSE(bar->buttonEnabled(3));
    EXPECT_FALSE(bar->buttonEnabled(5));
    EXPECT_TRUE(bar->buttonEnabled(7));
    EXPECT_TRUE(h.visible("Dir1") && h.visible("Drive1") && h.visible("Command1"));
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().toStdString(), save);

    // Picking the sub-folder in the folder list puts it into the folder box.
    auto* dir = h.find<ui::ListBox>("Dir1");
    int row = -1;
    for (int i = 0; i < dir->count(); ++i)
        if (dir->item(i)->text().trimmed() == "Famille") row = i;
    ASSERT_GE(row, 0);
    h.clickList(row, "Dir1");
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().toStdString(), save + "Famille/");

    h.clickButton("Command1");
    EXPECT_TRUE(files::Existe(save + "Famille/LANGUE.DAT"));
    EXPECT_TRUE(fs::is_directory(save + "Famille/Archives"));
    EXPECT_EQ(quenza::LigneTexte(settings(h), 0), save + "Famille/");
    EXPECT_FALSE(h.visible("Dir1"));
}

TEST(Sauvegarde, RefusesTargetsThatWouldLoseFiles) {
    harness::Harness h("English");
    const std::string data = h.folder.path();
    writeBytes(data + "notes.txt", "mine");
    writeBytes(data + "Abc2009.kad", "account");
    fs::create_directories(data + "Archives");
    writeSettings(h, "/nowhere/");
    const std::string before = readBytes(data + "Sauve.ruv");
    ASSERT_TRUE(h.open("Sauvegarde"));

    struct Case {
        std::string typed;
        const char* message;
    };
    const Case cases[] = {
        {data, "The safeguard cannot be written into the program's folder"},
        {data.substr(0, data.size() - 1), "The safeguard cannot be written into the program's folder"},
        {data + "Archives", "The safeguard cannot be written into the program's folder"},
        {data + "Archives/../Archives/New", "The safeguard cannot be written into the program's folder"},
        // Folders that hold the program's folder.
        {fs::path(data).parent_path().parent_path().string(), "The safeguard cannot be written into the program's folder"},
        {"..", "The safeguard cannot be written into the program's folder"},
        {"/", "The safeguard cannot be written into the program's folder"},
        {"Inside", "The safeguard cannot be written into the program's folder"},  // relative: the program folder's
        {"", "Give the folder of the safeguard."},
        {"   ", "Give the folder of the safeguard."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed: '" + c.typed + "'");
        h.dialogs.shown.clear();
        h.erase();  // the folder proposed again
        h.typeEnter(QString::fromStdString(c.typed));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(c.message)) << h.lastMessage().toStdString();
        EXPECT_EQ(filesOf(data), (std::vector<std::string>{"Abc2009.kad", "Base.ruv", "Langue.dat", "notes.txt",
                                                           "Sauve.ruv"}));
        EXPECT_EQ(readBytes(data + "Sauve.ruv"), before);
        EXPECT_FALSE(files::Existe(data + "Inside"));
        EXPECT_TRUE(filesOf(data + "Archives").empty());
    }
}

TEST(Sauvegarde, BackupDeletesOnlyTheFilesItWrote) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeBytes(data + "Lire.ruv", "lire 1");
    writeAccount(h, data + "Abc2009.kad");
    writeAccount(h, data + "Abc2010.kad");
    // A folder of a person's own files with the extensions of the set.
    const std::vector<std::pair<std::string, std::string>> theirs = {
        {"budget.dat", "budget"}, {"config.ruv", "config"}, {"OLD.KAD", "old"}, {"NOTES.TXT", "notes"}};
    for (const auto& [name, bytes] : theirs) writeBytes(save + name, bytes);
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(readBytes(save + "ABC2009.KAD"), readBytes(data + "Abc2009.kad"));
    EXPECT_EQ(readBytes(save + "LIRE.RUV"), "lire 1");

    // The next backup: an account file is gone from the data folder, and the
    // target shows a copy in another spelling, as a medium that ignores
    // letter case keeps the name it had.
    fs::remove(data + "Abc2009.kad");
    writeBytes(data + "Lire.ruv", "lire 2");
    fs::rename(save + "LIRE.RUV", save + "Lire.ruv");
    h.erase();  // the folder typed again
    h.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(filesOf(save), (std::vector<std::string>{"ABC2010.KAD", "BASE.RUV", "budget.dat", "config.ruv",
                                                       "LANGUE.DAT", "Lire.ruv", "NOTES.TXT", "OLD.KAD", "SAUVE.RUV",
                                                       "SAUVEGARDE.LST"}));
    EXPECT_EQ(readBytes(save + "Lire.ruv"), "lire 2");
    for (const auto& [name, bytes] : theirs) EXPECT_EQ(readBytes(save + name), bytes) << name;
    EXPECT_EQ(listed(h, save),
              (std::vector<std::string>{"ABC2010.KAD", "BASE.RUV", "LANGUE.DAT", "Lire.ruv", "SAUVE.RUV"}));
}

// Two program folders backing up into one folder: each backup deletes only
// what a backup of its own program folder wrote there and no longer writes.
TEST(Sauvegarde, TwoProgramFoldersShareABackupFolder) {
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    harness::Harness a;
    writeAccount(a, a.folder.path() + "Famille2026.kad");
    writeAccount(a, a.folder.path() + "Famille2025.kad");
    writeSettings(a, save);
    ASSERT_TRUE(a.open("Sauvegarde"));
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    const std::string famille2026 = readBytes(save + "FAMILLE2026.KAD");
    ASSERT_EQ(famille2026, readBytes(a.folder.path() + "Famille2026.kad"));
    {
        harness::Harness b("English");
        writeAccountRows(b, b.folder.path() + "Dupont2026.kad", 2);
        writeSettings(b, save);
        const std::string langue = readBytes(save + "LANGUE.DAT"), reglages = readBytes(save + "SAUVE.RUV");
        ASSERT_TRUE(b.open("Sauvegarde"));
        b.typeEnter(QString::fromStdString(save));
        // The program's small files of the same names are the first folder's
        // copies: they stay, and the second folder is told.
        ASSERT_EQ(b.dialogs.shown.size(), 1u);
        EXPECT_EQ(b.lastMessage(), QString::fromStdString("These copies are another program folder's: they are not replaced.\n" +
                                                          save + "BASE.RUV\n" + save + "LANGUE.DAT\n" + save +
                                                          "SAUVE.RUV"));
        EXPECT_TRUE(readBytes(save + "FAMILLE2026.KAD") == famille2026) << "the first folder's copy is kept";
        EXPECT_EQ(readBytes(save + "LANGUE.DAT"), langue);
        EXPECT_EQ(readBytes(save + "SAUVE.RUV"), reglages);
        EXPECT_TRUE(files::Existe(save + "FAMILLE2025.KAD"));
        EXPECT_EQ(harness::rows(save + "DUPONT2026.KAD"), 2);
        EXPECT_EQ(listed(a, save), (std::vector<std::string>{"BASE.RUV", "FAMILLE2025.KAD", "FAMILLE2026.KAD",
                                                             "LANGUE.DAT", "SAUVE.RUV"}));
        EXPECT_EQ(listed(b, save), (std::vector<std::string>{"DUPONT2026.KAD"}));
    }
    // The first folder again, an account gone from it: its old copy goes, the
    // other folder's files stay, those of the same names as well.
    fs::remove(a.folder.path() + "Famille2025.kad");
    a.erase();
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    EXPECT_EQ(filesOf(save), (std::vector<std::string>{"BASE.RUV", "DUPONT2026.KAD", "FAMILLE2026.KAD", "LANGUE.DAT",
                                                       "SAUVE.RUV", "SAUVEGARDE.LST"}));
    EXPECT_EQ(harness::rows(save + "DUPONT2026.KAD"), 2);
    EXPECT_EQ(listed(a, save),
              (std::vector<std::string>{"BASE.RUV", "FAMILLE2026.KAD", "LANGUE.DAT", "SAUVE.RUV"}));
}

// A list that cannot be trusted deletes nothing; the backup lists its own new
// set in its place.
TEST(Sauvegarde, DamagedListDeletesNothing) {
    const struct {
        const char* cas;
        std::function<std::string(const std::string& auteur)> liste;
    } cas[] = {
        {"names without their program folder before a section",
         [](const std::string& auteur) { return "OLD2001.KAD\r\n" + auteur + "\r\nBUDGET.DAT\r\n"; }},
        {"cut short", [](const std::string& auteur) { return auteur + "\r\nOLD2001.KAD\r\nBUDGET.DAT\r\nBAS"; }},
        {"a line that names no file",
         [](const std::string& auteur) { return auteur + "\r\nOLD2001.KAD\r\n../BUDGET.DAT\r\nBUDGET.DAT\r\n"; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        harness::Harness h;
        QTemporaryDir target;
        const std::string save = tempPath(target) + "/";
        writeAccount(h, h.folder.path() + "Abc2026.kad");
        writeBytes(save + "OLD2001.KAD", "not this backup's");
        writeBytes(save + "BUDGET.DAT", "mine");
        writeBytes(save + "SAUVEGARDE.LST", c.liste(files::AvecSeparateur(files::Normalise(h.folder.path()))));
        writeSettings(h, save);
        ASSERT_TRUE(h.open("Sauvegarde"));
        h.typeEnter(QString::fromStdString(save));
        ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        EXPECT_EQ(readBytes(save + "OLD2001.KAD"), "not this backup's");
        EXPECT_EQ(readBytes(save + "BUDGET.DAT"), "mine");
        EXPECT_EQ(readBytes(save + "ABC2026.KAD"), readBytes(h.folder.path() + "Abc2026.kad"));
        EXPECT_EQ(listed(h, save), (std::vector<std::string>{"ABC2026.KAD", "BASE.RUV", "LANGUE.DAT", "SAUVE.RUV"}));
    }
}

// The files of a folder (not its sub-folders) and their bytes.
std::map<std::string, std::string> snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& name : filesOf(dir)) files[name] = readBytes(dir + name);
    return files;
}

void putBack(const std::string& dir, const std::map<std::string, std::string>& files) {
    for (const auto& name : filesOf(dir)) fs::remove(dir + name);
    for (const auto& [name, bytes] : files) writeBytes(dir + name, bytes);
}

// A list in the form kept before lists were kept by program folder (names
// alone) is this folder's own: the backup cleans what it names and no longer
// writes, and lists its files as this folder's.
TEST(Sauvegarde, ListOfTheOlderFormIsThisFoldersOwn) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeAccount(h, data + "Abc2010.kad");
    writeBytes(save + "ABC2009.KAD", "the year closed since");
    writeBytes(save + "ABC2010.KAD", "older copy");
    writeBytes(save + "LANGUE.DAT", "older copy");
    writeBytes(save + "BUDGET.DAT", "mine");
    writeBytes(save + "SAUVEGARDE.LST", "ABC2009.KAD\r\nABC2010.KAD\r\nLANGUE.DAT\r\n");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));
    h.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(filesOf(save), (std::vector<std::string>{"ABC2010.KAD", "BASE.RUV", "BUDGET.DAT", "LANGUE.DAT",
                                                       "SAUVE.RUV", "SAUVEGARDE.LST"}));
    EXPECT_EQ(readBytes(save + "ABC2010.KAD"), readBytes(data + "Abc2010.kad"));
    EXPECT_EQ(readBytes(save + "BUDGET.DAT"), "mine");
    EXPECT_EQ(listed(h, save), (std::vector<std::string>{"ABC2010.KAD", "BASE.RUV", "LANGUE.DAT", "SAUVE.RUV"}));
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "14/12/2026");
}

// Two program folders holding an account of the same name: the second
// folder's backup leaves the first one's copy, says so and does not date the
// backup; the first folder's restore brings back its own account.
TEST(Sauvegarde, ABackupNeverReplacesAnotherProgramFoldersCopy) {
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    harness::Harness a;
    a.folder.createAccount("FAMILLE", "SECRET", 2026);
    writeSettings(a, save);
    const std::string famille = readBytes(a.folder.file("FAMILLE2026.kad"));
    ASSERT_TRUE(a.open("Sauvegarde"));
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    {
        harness::Harness b("English");
        b.folder.createAccount("FAMILLE", "OTHER", 2026);
        b.folder.createAccount("DUPONT", "OTHER", 2026);
        ASSERT_NE(readBytes(b.folder.file("FAMILLE2026.kad")), famille);
        writeSettings(b, save);
        ASSERT_TRUE(b.open("Sauvegarde"));
        b.typeEnter(QString::fromStdString(save));
        ASSERT_EQ(b.dialogs.shown.size(), 1u);
        EXPECT_TRUE(b.lastMessage().startsWith("These copies are another program folder's: they are not replaced."));
        EXPECT_TRUE(b.lastMessage().contains(QString::fromStdString("\n" + save + "FAMILLE2026.KAD")));
        EXPECT_FALSE(b.lastMessage().contains("DUPONT"));
        EXPECT_TRUE(readBytes(save + "FAMILLE2026.KAD") == famille) << "the first folder's copy stays";
        EXPECT_TRUE(readBytes(save + "DUPONT2026.KAD") == readBytes(b.folder.file("DUPONT2026.kad")));
        EXPECT_EQ(quenza::LigneTexte(settings(b), 2), "01/02/2026") << "one of the accounts is not saved";
    }
    // The first folder's account changes after its backup; the restore
    // brings back the copy its own backup wrote.
    writeAccountRows(a, a.folder.file("FAMILLE2026.kad"), 3);
    a.clickToolbar(3);
    a.clickButton("Command2");
    EXPECT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    EXPECT_TRUE(readBytes(a.folder.file("FAMILLE2026.kad")) == famille);
}

// The same in the backup's archives: the second folder's backup leaves the
// first one's copy of a closed year and names it; the first folder's restore
// brings back its own.
TEST(Sauvegarde, ABackupNeverReplacesAnotherProgramFoldersArchive) {
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const auto archive = [](harness::Harness& h, const char* motDePasse) {
        h.folder.createAccount("FAMILLE", motDePasse, 2025);
        fs::create_directories(h.folder.file("Archives"));
        fs::rename(h.folder.file("FAMILLE2025.kad"), h.folder.file("Archives/FAMILLE2025.kad"));
        return readBytes(h.folder.file("Archives/FAMILLE2025.kad"));
    };
    harness::Harness a;
    const std::string famille = archive(a, "SECRET");
    writeSettings(a, save);
    ASSERT_TRUE(a.open("Sauvegarde"));
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    {
        harness::Harness b("English");
        ASSERT_TRUE(archive(b, "OTHER") != famille);
        writeSettings(b, save);
        ASSERT_TRUE(b.open("Sauvegarde"));
        b.typeEnter(QString::fromStdString(save));
        ASSERT_EQ(b.dialogs.shown.size(), 1u);
        EXPECT_TRUE(b.lastMessage().startsWith("These copies are another program folder's: they are not replaced."));
        EXPECT_TRUE(b.lastMessage().endsWith(QString::fromStdString("\n" + save + "Archives/FAMILLE2025.KAD")))
            << b.lastMessage().toStdString();
        EXPECT_TRUE(readBytes(save + "Archives/FAMILLE2025.KAD") == famille) << "the first folder's copy stays";
        EXPECT_EQ(quenza::LigneTexte(settings(b), 2), "01/02/2026") << "its archive is not saved";
    }
    writeBytes(a.folder.file("Archives/FAMILLE2025.kad"), "changed since");
    a.clickToolbar(3);
    a.clickButton("Command2");
    EXPECT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    EXPECT_TRUE(readBytes(a.folder.file("Archives/FAMILLE2025.kad")) == famille);
}

// A backup copy that another program folder's backups still write stays when
// this folder's backups no longer write it: both sections name it, as lists
// written before a backup refused another folder's copies do.
TEST(Sauvegarde, BackupKeepsACopyAnotherProgramFolderStillWrites) {
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    harness::Harness a;
    harness::ProgramFolder b;  // the other program folder
    writeAccount(a, a.folder.file("Famille2026.kad"));
    writeAccount(a, a.folder.file("Famille2025.kad"));
    writeSettings(a, save);
    ASSERT_TRUE(a.open("Sauvegarde"));
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    // The other folder's backup wrote its account's copy over the first's.
    auto sections = files::LitListe(save + "SAUVEGARDE.LST");
    ASSERT_TRUE(sections.has_value());
    ASSERT_EQ(sections->size(), 1u);
    sections->push_back({files::AvecSeparateur(files::Normalise(b.path())), {"FAMILLE2026.KAD"}});
    ASSERT_TRUE(files::EcritListe(save + "SAUVEGARDE.LST", *sections));
    writeAccountRows(a, b.file("Famille2026.kad"), 2);
    fs::copy_file(b.file("Famille2026.kad"), save + "FAMILLE2026.KAD", fs::copy_options::overwrite_existing);

    // The first folder no longer holds that account: its backup keeps the
    // copy, and no longer names it as its own.
    fs::remove(a.folder.file("Famille2026.kad"));
    a.erase();
    a.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(a.dialogs.shown.empty()) << a.lastMessage().toStdString();
    EXPECT_EQ(harness::rows(save + "FAMILLE2026.KAD"), 2);
    EXPECT_TRUE(files::Existe(save + "FAMILLE2025.KAD"));
    EXPECT_EQ(listed(a, save), (std::vector<std::string>{"BASE.RUV", "FAMILLE2025.KAD", "LANGUE.DAT", "SAUVE.RUV"}));
}

// Another copy's program folder, or a folder inside it, is refused as this
// program's own: nothing there changes.
TEST(Sauvegarde, RefusesAnotherProgramFolder) {
    harness::Harness h("English");
    QTemporaryDir locked;
    harness::ProgramFolder other;
    other.createAccount("FAMILLE", "SECRET", 2026);
    fs::create_directories(other.file("Archives"));
    writeBytes(other.file("Archives/FAMILLE2001.KAD"), "an archive");
    writeBytes(tempPath(locked) + "/" + files::kFichierVerrou, "");
    writeSettings(h, "/nowhere/");
    writeAccount(h, h.folder.file("Famille2026.kad"));
    ASSERT_TRUE(h.open("Sauvegarde"));
    const auto before = snapshot(other.path()), archives = snapshot(other.file("Archives/"));

    const std::string message = "The safeguard cannot be written into the folder of another copy of the program";
    for (const std::string& typed : {other.path(), other.file("Archives"), other.file("New/"), tempPath(locked)}) {
        SCOPED_TRACE(typed);
        h.dialogs.shown.clear();
        h.erase();
        h.typeEnter(QString::fromStdString(typed));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(QString::fromStdString(message))) << h.lastMessage().toStdString();
        EXPECT_EQ(snapshot(other.path()), before);
        EXPECT_FALSE(files::Existe(other.file("New")));
        EXPECT_TRUE(filesOf(tempPath(locked)) == std::vector<std::string>{files::kFichierVerrou});

        // Nor are its archives cleaned.
        h.dialogs.shown.clear();
        h.clickToolbar(5);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(QString::fromStdString(message)));
        EXPECT_EQ(snapshot(other.file("Archives/")), archives);
    }
}

// Runs a backup into save in a child process that ends at once at its step
// `killAt` (each look at window events and each pause is a step); returns the
// number of steps the child went through when it was not killed.
int backupInChild(harness::Harness& h, const std::string& save, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        int steps = 0;
        auto step = [&] {
            if (++steps == killAt) _exit(200);
        };
        h.m.seams.processEvents = step;
        h.m.seams.pause = [&](double) { step(); };
        // Nothing is painted here: the painter's worker threads stayed in the parent.
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        h.find<ui::EntryBox>("Text1")->setText(QString::fromStdString(save));
        h.find<QPushButton>("Command1")->click();
        _exit(std::min(steps, 199));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Sauvegarde, BackupCutShortLosesNothingItDidNotWrite) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeBytes(data + "Lire.ruv", "lire 1");
    writeAccount(h, data + "Abc2009.kad");
    writeAccount(h, data + "Abc2010.kad");
    const std::map<std::string, std::string> theirs = {{"budget.dat", "budget"}, {"OLD.KAD", "old"}};
    for (const auto& [name, bytes] : theirs) writeBytes(save + name, bytes);
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));
    h.typeEnter(QString::fromStdString(save));
    ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    const auto previous = snapshot(save);

    // The next backup (a file gone, a file changed, a new file, an archive),
    // cut short at each of its steps in turn, some copies made or not: the
    // settings keep the date of the last whole backup.
    fs::remove(data + "Abc2009.kad");
    writeBytes(data + "Lire.ruv", "lire 2");
    writeAccount(h, data + "Abc2011.kad");
    fs::create_directories(data + "Archives");
    writeAccount(h, data + "Archives/Abc2008.kad");
    writeSettings(h, save, "01/02/2026");
    const std::string reglages = readBytes(data + "Sauve.ruv");
    const int steps = backupInChild(h, save, 0);
    ASSERT_GT(steps, 3);
    ASSERT_LT(steps, 199);
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "14/12/2026") << "the whole backup is dated";
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        putBack(save, previous);
        fs::remove_all(save + "Archives");
        writeBytes(data + "Sauve.ruv", reglages);
        ASSERT_EQ(backupInChild(h, save, k), 200);
        EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "01/02/2026"}));
        const auto after = snapshot(save);
        const auto enListe = listed(h, save);
        for (const auto& [name, bytes] : theirs) EXPECT_EQ(after.count(name) ? after.at(name) : "(gone)", bytes) << name;
        for (const auto& [name, bytes] : after) {
            if (theirs.count(name) || name == "SAUVEGARDE.LST") continue;
            EXPECT_TRUE(std::count(enListe.begin(), enListe.end(), name)) << name << " is not listed";
            const std::string source = files::TrouveFichier(data, name);
            const bool fresh = !source.empty() && bytes == readBytes(data + source);
            const bool old = previous.count(name) && previous.at(name) == bytes;
            EXPECT_TRUE(fresh || old) << name << " is neither the new copy nor the old one";
        }
    }

    // The next whole backup mends whatever the cut left.
    h.dialogs.shown.clear();
    h.typeEnter(QString::fromStdString(save));
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(filesOf(save), (std::vector<std::string>{"ABC2010.KAD", "ABC2011.KAD", "BASE.RUV", "budget.dat",
                                                       "LANGUE.DAT", "LIRE.RUV", "OLD.KAD", "SAUVE.RUV",
                                                       "SAUVEGARDE.LST"}));
    EXPECT_EQ(readBytes(save + "LIRE.RUV"), "lire 2");
}

TEST(Sauvegarde, DamagedAccountFilesKeepTheirPreviousCopy) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        harness::Harness h(langue);
        QTemporaryDir target;
        const std::string save = tempPath(target) + "/";
        const std::string data = h.folder.path();
        writeAccount(h, data + "Abc2009.kad");
        writeAccount(h, data + "Abc2010.kad");
        fs::create_directories(data + "Archives");
        writeAccount(h, data + "Archives/Abc2008.kad");
        writeSettings(h, save);
        ASSERT_TRUE(h.open("Sauvegarde"));
        h.typeEnter(QString::fromStdString(save));
        ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        const std::string good2009 = readBytes(save + "ABC2009.KAD"), good2008 = readBytes(save + "Archives/ABC2008.KAD");

        // Damage: a file cut short, an archive that is no database at all.
        fs::resize_file(data + "Abc2009.kad", fs::file_size(data + "Abc2009.kad") / 2);
        writeBytes(data + "Archives/Abc2008.kad", "account 2008");
        writeAccountRows(h, data + "Abc2010.kad", 4);  // a sound change
        h.erase();  // the folder typed again
        h.typeEnter(QString::fromStdString(save));

        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        const QString expected =
            (h.m.Francais() ? QString("Ces fichiers de compte sont endommagés : leur copie précédente est gardée.")
                            : QString("These account files are damaged: their previous copy is kept.")) +
            "\n" + QString::fromStdString(data + "Abc2009.kad") + "\n" +
            QString::fromStdString(data + "Archives/Abc2008.kad");
        EXPECT_EQ(h.lastMessage(), expected);
        EXPECT_EQ(readBytes(save + "ABC2009.KAD"), good2009);
        EXPECT_EQ(readBytes(save + "Archives/ABC2008.KAD"), good2008);
        EXPECT_EQ(harness::rows(save + "ABC2010.KAD"), 4);
        EXPECT_TRUE(listed(h, save).size() == 5u) << "the kept copy stays the backup's own";

        // Mended, the file is backed up again.
        writeAccount(h, data + "Abc2009.kad");
        h.dialogs.shown.clear();
        h.typeEnter(QString::fromStdString(save));
        EXPECT_EQ(h.dialogs.shown.size(), 1u) << "the archive is still damaged";
        EXPECT_FALSE(h.lastMessage().contains("Abc2009"));
        EXPECT_EQ(readBytes(save + "ABC2009.KAD"), readBytes(data + "Abc2009.kad"));
    }
}

TEST(Sauvegarde, BackupRollsBackAJournalLeftByACrash) {
    harness::Harness h;
    QTemporaryDir target, scratch;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    const std::string sound = tempPath(scratch) + "/sound.kad";
    writeAccountRows(h, sound, 500);
    harness::writeCrashedCopy(sound, data + "Abc2009.kad");
    ASSERT_NE(harness::rowsWithoutJournal(data + "Abc2009.kad"), 500) << "the file holds uncommitted pages";
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.typeEnter(QString::fromStdString(save));
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(harness::rowsWithoutJournal(save + "ABC2009.KAD"), 500) << "the copy holds the committed state only";
    EXPECT_TRUE(filesOf(save + "Archives").empty());
    EXPECT_FALSE(files::Existe(data + "Abc2009.kad-journal"));
    EXPECT_EQ(harness::rowsWithoutJournal(data + "Abc2009.kad"), 500);
}

TEST(Sauvegarde, RestoreLeavesNoJournalOfTheReplacedFile) {
    harness::Harness h;
    QTemporaryDir backup, scratch;
    const std::string save = tempPath(backup) + "/";
    const std::string data = h.folder.path();
    // The data folder: an account and an archive left by a crash, each with its journal.
    const std::string lost = tempPath(scratch) + "/lost.kad";
    harness::makeDatabase(lost, 500);
    fs::create_directories(data + "Archives");
    harness::writeCrashedCopy(lost, data + "abc2009.kad");
    harness::writeCrashedCopy(lost, data + "Archives/ABC2008.KAD");
    // The backup: other contents.
    harness::makeDatabase(save + "ABC2009.KAD", 5);
    fs::create_directories(save + "Archives");
    harness::makeDatabase(save + "Archives/ABC2008.KAD", 6);
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.clickToolbar(3);
    h.clickButton("Command2");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_FALSE(files::Existe(data + "abc2009.kad-journal"));
    EXPECT_FALSE(files::Existe(data + "Archives/ABC2008.KAD-journal"));
    EXPECT_EQ(harness::rows(data + "abc2009.kad"), 5);
    EXPECT_EQ(harness::rows(data + "Archives/ABC2008.KAD"), 6);
    EXPECT_EQ(filesOf(data + "Archives"), std::vector<std::string>{"ABC2008.KAD"});
}

TEST(Sauvegarde, RestoreFillsTheProgramFolderWhateverTheSettingsSay) {
    harness::Harness h("English");
    QTemporaryDir backup, stale;
    const std::string save = tempPath(backup) + "/";
    const std::string data = h.folder.path();
    writeBytes(save + "LIRE.RUV", "from the backup");
    // Line 2 names the folder the program stood in before it moved.
    writeSettings(h, save, "01/02/2026", tempPath(stale) + "/");
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.clickToolbar(3);
    h.clickButton("Command2");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(readBytes(data + "Lire.ruv"), "from the backup");
    EXPECT_TRUE(filesOf(tempPath(stale)).empty());
    EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "12/14/2026"}));
}

TEST(Sauvegarde, RestoreReplacesInAnyCaseAndKeepsOtherFiles) {
    harness::Harness h;
    QTemporaryDir backup;
    const std::string save = tempPath(backup) + "/";
    const std::string data = h.folder.path();
    // The data folder: a newer copy of the account (another letter case), a
    // file the backup does not hold.
    writeBytes(data + "abc2009.kad", "newer, not backed up");
    writeBytes(data + "Only2009.kad", "only here");
    // The backup.
    writeBytes(save + "ABC2009.KAD", "from the backup");
    writeBytes(save + "LIRE.RUV", "lire from the backup");
    writeBytes(save + "run.sh", "#!/bin/sh\n");
    fs::create_directories(save + "Archives");
    writeBytes(save + "Archives/ABC2008.KAD", "2008 from the backup");
    writeSettings(h, save);
    h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE");
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.clickToolbar(3);
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    for (int k : {1, 3, 5}) EXPECT_FALSE(bar->buttonEnabled(k)) << k;
    EXPECT_TRUE(bar->buttonEnabled(7)) << "the way out";
    EXPECT_TRUE(h.visible("Command2"));
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().toStdString(), save);

    // Enter while the restore is prepared starts no backup over the folder.
    h.erase();
    h.typeEnter(QString::fromStdString(save));
    EXPECT_FALSE(files::Existe(save + "LANGUE.DAT"));
    EXPECT_EQ(readBytes(data + "abc2009.kad"), "newer, not backed up");
    EXPECT_EQ(h.screenName(), "Sauvegarde");

    h.clickButton("Command2");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(readBytes(data + "abc2009.kad"), "from the backup");
    EXPECT_FALSE(files::Existe(data + "ABC2009.KAD")) << "no second copy beside the replaced file";
    EXPECT_EQ(readBytes(data + "Only2009.kad"), "only here");
    EXPECT_EQ(readBytes(data + "Lire.ruv"), "lire from the backup") << "the program's own name for its file";
    EXPECT_FALSE(files::Existe(data + "run.sh"));
    EXPECT_EQ(readBytes(data + "Archives/ABC2008.KAD"), "2008 from the backup");
    EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "14/12/2026"}));
    EXPECT_EQ(h.screenName(), "MotDePasse");
}

// "Restaurer" clicked by mistake: the screen is left through the login, by
// the mouse or by the keyboard alone, and no file of the data folder changes.
TEST(Sauvegarde, PreparedRestoreCanBeLeft) {
    const struct {
        const char* how;
        std::function<void(harness::Harness&)> leave;
    } ways[] = {
        {"mouse", [](harness::Harness& h) { h.clickToolbar(7); }},
        {"keyboard", [](harness::Harness& h) {
             // Tab from the folder box round to "Quitter", then Space.
             for (int i = 0; i < 12 && h.focusName() != "Button7"; ++i) h.key(Qt::Key_Tab);
             ASSERT_EQ(h.focusName(), "Button7");
             h.key(Qt::Key_Space);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        harness::Harness h;
        QTemporaryDir backup;
        const std::string save = tempPath(backup) + "/";
        const std::string data = h.folder.path();
        writeAccount(h, data + "Abc2009.kad");
        fs::create_directories(data + "Archives");
        writeBytes(data + "Archives/ABC2008.KAD", "2008 here");
        writeBytes(save + "ABC2009.KAD", "from the backup");
        fs::create_directories(save + "Archives");
        writeBytes(save + "Archives/ABC2008.KAD", "2008 from the backup");
        writeSettings(h, save);
        ASSERT_TRUE(h.open("Sauvegarde"));
        const auto before = snapshot(data), archivesBefore = snapshot(data + "Archives");

        h.clickToolbar(3);
        ASSERT_TRUE(h.visible("Command2"));
        ASSERT_EQ(h.focusName(), "Text1");
        way.leave(h);
        EXPECT_EQ(h.screenName(), "MotDePasse");
        EXPECT_EQ(snapshot(data), before);
        EXPECT_EQ(snapshot(data + "Archives"), archivesBefore);
        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    }
}

TEST(Sauvegarde, FilesThatCannotBeCopiedAreNamed) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeBytes(data + "Lire.ruv", "lire");
    fs::create_directories(data + "Archives");
    writeAccount(h, data + "Archives/Abc2008.kad");
    // Names taken by folders: the copies cannot land there.
    fs::create_directories(save + "LIRE.RUV");
    fs::create_directories(save + "Archives/ABC2008.KAD");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.typeEnter(QString::fromStdString(save));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const QString message = h.lastMessage();
    EXPECT_TRUE(message.startsWith("Ces fichiers n'ont pas pu être copiés :")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromStdString(data + "Lire.ruv")));
    EXPECT_TRUE(message.contains(QString::fromStdString(data + "Archives/Abc2008.kad")));
    EXPECT_FALSE(message.contains("Langue.dat"));
    // The rest of the set is there; no account file was saved, so the date
    // of the last backup stays.
    EXPECT_EQ(readBytes(save + "LANGUE.DAT"), readBytes(data + "Langue.dat"));
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "01/02/2026");
    EXPECT_TRUE(fs::is_directory(save + "LIRE.RUV"));
}

TEST(Sauvegarde, CleaningDeletesOnlyOldAccountFiles) {
    harness::Harness h;
    h.now = harness::Instant(2009, 6, 1);
    QTemporaryDir backup;
    const std::string save = tempPath(backup) + "/";
    const std::string arch = save + "Archives/";
    fs::create_directories(arch);
    for (const char* name : {"ABC2003.KAD", "abc2002.kad", "ABC2004.KAD", "ABC2009.KAD", "NOTES.TXT", "X.KAD"})
        writeBytes(arch + name, name);
    writeBytes(save + "ABC2001.KAD", "not in the archives");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    h.clickToolbar(5);
    EXPECT_EQ(filesOf(arch), (std::vector<std::string>{"ABC2004.KAD", "ABC2009.KAD", "NOTES.TXT"}));
    EXPECT_TRUE(files::Existe(save + "ABC2001.KAD"));
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.m.DossierSauvegarde, save);
    EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(5));
}

TEST(Sauvegarde, CleaningWithoutArchivesOrFolder) {
    harness::Harness h("English");
    QTemporaryDir backup;
    writeSettings(h, tempPath(backup) + "/");
    ASSERT_TRUE(h.open("Sauvegarde"));
    h.clickToolbar(5);  // no "Archives" there
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.screenName(), "Sauvegarde");

    h.find<ui::EntryBox>("Text1")->clear();
    h.clickToolbar(5);
    EXPECT_EQ(h.lastMessage(), "Give the folder of the safeguard.");
    EXPECT_TRUE(files::Existe(h.folder.file("Base.ruv")));
}

TEST(Sauvegarde, CleaningRefusesTheBackupsRefusedFolders) {
    harness::Harness h("English");
    const std::string data = h.folder.path();
    fs::create_directories(data + "Archives");
    writeBytes(data + "Archives/ABC2001.KAD", "the program's own archive");
    writeSettings(h, "/nowhere/");
    ASSERT_TRUE(h.open("Sauvegarde"));

    for (const std::string& typed : {data, fs::path(data).parent_path().parent_path().string()}) {
        SCOPED_TRACE(typed);
        h.dialogs.shown.clear();
        h.find<ui::EntryBox>("Text1")->setText(QString::fromStdString(typed));
        h.clickToolbar(5);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith("The safeguard cannot be written into the program's folder"));
        EXPECT_EQ(readBytes(data + "Archives/ABC2001.KAD"), "the program's own archive");
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(5));
    }
}

TEST(Sauvegarde, NothingStartsWhileABackupRuns) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    int depth = 0, deepest = 0, pauses = 0;
    bool toolbarEnabled = false;
    h.m.seams.pause = [&](double seconds) {
        EXPECT_DOUBLE_EQ(seconds, 0.5);
        ++pauses;
        deepest = std::max(deepest, ++depth);
        auto* bar = h.find<ui::Toolbar>("Toolbar1");
        for (int k : {1, 3, 5, 7}) toolbarEnabled = toolbarEnabled || bar->buttonEnabled(k);
        // A person pressing Enter, clicking the buttons and the toolbar now
        // (once: a run started from here would pause again one level deeper).
        if (depth == 1) {
            QTest::keyClick(h.find<ui::EntryBox>("Text1"), Qt::Key_Return);
            h.find<QPushButton>("Command1")->click();
            h.find<QPushButton>("Command2")->click();
            for (int k : {1, 3, 5, 7}) emit bar->ButtonClick(k);
        }
        --depth;
    };
    h.typeEnter(QString::fromStdString(save));
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(deepest, 1) << "a second run started inside the first";
    EXPECT_FALSE(toolbarEnabled);
    EXPECT_EQ(h.screenName(), "Sauvegarde");
    EXPECT_FALSE(h.visible("Command2"));
    EXPECT_TRUE(files::Existe(save + "LANGUE.DAT"));
}

// The check before a copy takes the place of an earlier one asks for an account
// file: a sound database is not enough. The same message as for a damaged
// file, and the earlier copy stays.
TEST(Sauvegarde, FileThatIsNoAccountFileKeepsItsPreviousCopy) {
    const struct {
        const char* cas;
        std::function<void(harness::Harness&, const std::string&)> abime;
    } cas[] = {
        {"empty file", [](harness::Harness&, const std::string& f) { writeBytes(f, ""); }},
        {"the template", [](harness::Harness& h, const std::string& f) {
             fs::copy_file(h.folder.file("Base.ruv"), f, fs::copy_options::overwrite_existing);
         }},
        {"no user row", [](harness::Harness&, const std::string& f) {
             db::Database::open(f)->exec("DELETE FROM Usager");
         }},
        {"no month in progress", [](harness::Harness&, const std::string& f) {
             db::Database::open(f)->exec("DELETE FROM Mois");
         }},
        {"a month table gone", [](harness::Harness&, const std::string& f) {
             auto base = db::Database::open(f);
             base->exec("DROP TABLE Mai");
             base->exec("DROP TABLE May");
         }},
        {"another database", [](harness::Harness&, const std::string& f) {
             fs::remove(f);
             harness::makeDatabase(f, 3);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        harness::Harness h;
        QTemporaryDir target;
        const std::string save = tempPath(target) + "/";
        const std::string data = h.folder.path();
        writeAccount(h, data + "Abc2009.kad");
        fs::create_directories(data + "Archives");
        writeAccount(h, data + "Archives/Abc2008.kad");
        writeSettings(h, save);
        ASSERT_TRUE(h.open("Sauvegarde"));
        h.typeEnter(QString::fromStdString(save));
        ASSERT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        const std::string good2009 = readBytes(save + "ABC2009.KAD"), good2008 = readBytes(save + "Archives/ABC2008.KAD");

        c.abime(h, data + "Abc2009.kad");
        c.abime(h, data + "Archives/Abc2008.kad");
        writeBytes(data + "New2010.kad", "");  // no earlier copy: none made either
        h.typeEnter(QString::fromStdString(save));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Ces fichiers de compte sont endommagés : leur copie précédente est gardée.") +
                                       "\n" + QString::fromStdString(data + "Abc2009.kad") + "\n" +
                                       QString::fromStdString(data + "New2010.kad") + "\n" +
                                       QString::fromStdString(data + "Archives/Abc2008.kad"));
        EXPECT_EQ(readBytes(save + "ABC2009.KAD"), good2009);
        EXPECT_EQ(readBytes(save + "Archives/ABC2008.KAD"), good2008);
        EXPECT_FALSE(files::Existe(save + "NEW2010.KAD"));
    }
}

// The writes of "Sauve.ruv" and of the backup's list of its own files are
// checked: a failure is told. A list that cannot be written stops the backup
// before any copy.
TEST(Sauvegarde, WritesThatFailAreTold) {
    // "Sauve.ruv" at the first opening, after a backup and after a restore: its
    // temporary name is taken by a folder that cannot be removed.
    {
        harness::Harness h("English");
        QTemporaryDir home, target;
        h.app.homeFolder = tempPath(home);
        const std::string save = tempPath(target) + "/";
        fs::create_directories(h.folder.file("Sauve.ruv.tmp/x"));
        ASSERT_TRUE(h.open("Sauvegarde"));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), "The file could not be written: Sauve.ruv");

        // The attempt's date, then the first opening's settings again when the
        // screen comes back to its idle state: each failure is told.
        h.dialogs.shown.clear();
        h.clickToolbar(1);
        h.typeEnter(QString::fromStdString(save));
        ASSERT_EQ(h.dialogs.shown.size(), 2u) << h.lastMessage().toStdString();
        for (const auto& d : h.dialogs.shown) EXPECT_EQ(d.text, "The file could not be written: Sauve.ruv");
        EXPECT_EQ(readBytes(save + "LANGUE.DAT"), readBytes(h.folder.file("Langue.dat")));

        h.dialogs.shown.clear();
        h.clickToolbar(3);
        h.find<ui::EntryBox>("Text1")->setText(QString::fromStdString(save));  // no settings to propose it
        h.clickButton("Command2");
        ASSERT_EQ(h.dialogs.shown.size(), 1u) << h.dialogs.shown.front().text.toStdString();
        EXPECT_EQ(h.lastMessage(), "The file could not be written: Sauve.ruv");
    }
    // The backup's list.
    {
        harness::Harness h;
        QTemporaryDir target;
        const std::string save = tempPath(target) + "/";
        writeSettings(h, save);
        fs::create_directories(save + "SAUVEGARDE.LST.partial/x");
        ASSERT_TRUE(h.open("Sauvegarde"));
        h.typeEnter(QString::fromStdString(save));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Le fichier n'a pas pu être écrit : ") +
                                       QString::fromStdString(save + "SAUVEGARDE.LST"));
        EXPECT_TRUE(filesOf(save).empty()) << "no copy";
        EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "01/02/2026") << "nothing was saved";
        EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(3));
    }
}

// A backup that copied no account file leaves the date of the last one, even
// when the program's small files were copied: the reminder goes on.
TEST(Sauvegarde, BackupThatCopiedNoAccountFileKeepsTheLastDate) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeAccount(h, data + "Abc2026.kad");
    fs::create_directories(data + "Archives");
    writeAccount(h, data + "Archives/Abc2025.kad");
    writeSettings(h, save);
    // The account files land on names taken by folders; the small files copy.
    fs::create_directories(save + "ABC2026.KAD");
    fs::create_directories(save + "Archives/ABC2025.KAD");
    ASSERT_TRUE(h.open("Sauvegarde"));
    h.typeEnter(QString::fromStdString(save));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith(QString::fromUtf8("Ces fichiers n'ont pas pu être copiés :")));
    EXPECT_EQ(readBytes(save + "LANGUE.DAT"), readBytes(data + "Langue.dat"));
    EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "01/02/2026"}));
    EXPECT_EQ(h.label("Text2"), "DERNIERE SAUVEGARDE 01/02/2026\n\n Chemin  " + QString::fromStdString(save));

    // One account file copied, the archived one: the account of this year is
    // still not saved, and the date stays.
    fs::remove(save + "Archives/ABC2025.KAD");
    h.dialogs.shown.clear();
    h.erase();  // the folder typed again
    h.typeEnter(QString::fromStdString(save));
    ASSERT_EQ(h.dialogs.shown.size(), 1u) << "the account of this year still cannot be copied";
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "01/02/2026");

    // Every account file copied: the date is today's, in the backup's copy of
    // the settings too.
    fs::remove(save + "ABC2026.KAD");
    h.dialogs.shown.clear();
    h.erase();
    h.typeEnter(QString::fromStdString(save));
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "14/12/2026");
    EXPECT_EQ(readBytes(save + "SAUVE.RUV"), readBytes(data + "Sauve.ruv"));
}

// An archive saved while the account file of the year is damaged: the accounts
// are not saved, and the date of the last backup stays.
TEST(Sauvegarde, BackupThatSkippedADamagedAccountKeepsTheLastDate) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeBytes(data + "Abc2026.kad", "no account file");
    fs::create_directories(data + "Archives");
    writeAccount(h, data + "Archives/Abc2025.kad");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));
    h.typeEnter(QString::fromStdString(save));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith(QString::fromUtf8("Ces fichiers de compte sont endommagés")));
    EXPECT_EQ(readBytes(save + "Archives/ABC2025.KAD"), readBytes(data + "Archives/Abc2025.kad"));
    EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "01/02/2026"}));
    EXPECT_EQ(h.label("Text2"), "DERNIERE SAUVEGARDE 01/02/2026\n\n Chemin  " + QString::fromStdString(save));
}
