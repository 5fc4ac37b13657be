// The backup screen: first opening, backup, refused targets, restore, a copy
// that fails, cleaning of the backup's archives, nothing starting twice.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/HandOff.h"
#include "harness/Harness.h"
#include "platform/system/Files.h"

namespace fs = std::filesystem;
using harness::readBytes;
using harness::writeBytes;

namespace {

// The temporary directory's path has no trailing slash; callers add "/" where the screen is
// expected to store one.
std::string tempPath(const QTemporaryDir& d) { return d.path().toStdString(); }

// The expected lists in these tests give names in case-insensitive alphabetical order, as
// ListeFichiers returns them.
std::vector<std::string> filesOf(const std::string& dir) { return sys::ListeFichiers(dir, "*"); }

// Sauve.ruv holds three lines: backup folder, program folder, date. The default date is not the
// 14/12/2026 a run writes, so a test can tell whether the screen rewrote the file.
void writeSettings(harness::Harness& h, const std::string& backup, const std::string& date = "01/02/2026") {
    quenza::EcrireFichier(h.folder.file("Sauve.ruv"),
                          {quenza::LigneFichier::Texte(backup), quenza::LigneFichier::Texte(h.folder.path()),
                           quenza::LigneFichier::Texte(date)});
}

std::vector<std::string> settings(harness::Harness& h) { return quenza::LireLignes(h.folder.file("Sauve.ruv")); }

}  // namespace

TEST(Sauvegarde, FirstOpeningWritesDefaults) {
    struct Case {
        const char* langue;
        const char* sauveRuv;  // nullptr: no file
        const char* status;    // text before the path
    };
    // A missing file, an empty one and one cut off after two lines all count as a first opening.
    // The status gives the date day first in French and month first in English.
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
        // Redirecting the home folder makes the default backup folder land under a fixed sub-path
        // of the temporary directory.
        h.app.homeFolder = tempPath(home);
        if (c.sauveRuv) writeBytes(h.folder.file("Sauve.ruv"), c.sauveRuv);
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("Sauvegarde"));

        const std::string expectedFolder = tempPath(home) + "/Ostrel/Quenza";
        std::string programFolder = h.folder.path();
        // The program folder is stored without its trailing slash, while DossierSauvegarde keeps
        // one for the backup folder.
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
        writeBytes(data + "Abc2009.kad", "account 2009");
        writeBytes(data + "Encour", "ENCOUR\r\n");
        fs::create_directories(data + "Archives");
        writeBytes(data + "Archives/Abc2008.kad", "account 2008");
        // What the target held before: an older backup and a person's own files.
        writeBytes(save + "LIRE.RUV", "old lire");
        writeBytes(save + "OLD2001.KAD", "stale backup");
        writeBytes(save + "abc2009.kad", "old copy, other case");
        writeBytes(save + "notes.txt", "mine");
        fs::create_directories(save + "sub");
        writeBytes(save + "sub/keep.kad", "in a sub-folder");
        fs::create_directories(save + "Archives");
        writeBytes(save + "Archives/ABC2008.KAD", "old 2008");
        writeBytes(save + "Archives/abc2008.kad", "old 2008, other case");
        // The stored folder points nowhere usable; the folder typed below is the one used and then
        // saved.
        writeSettings(h, "/nowhere/");

        ASSERT_TRUE(h.open("Sauvegarde"));
        // The folder is typed without "/", yet the settings and DossierSauvegarde end with one.
        h.typeEnter(QString::fromStdString(tempPath(target)));  // no trailing "/"

        EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
        EXPECT_EQ(filesOf(save), (std::vector<std::string>{"ABC2009.KAD", "BASE.RUV", "LANGUE.DAT", "LIRE.RUV",
                                                           "notes.txt", "SAUVE.RUV"}));
        EXPECT_EQ(readBytes(save + "ABC2009.KAD"), "account 2009");
        EXPECT_EQ(readBytes(save + "LIRE.RUV"), "lire");
        EXPECT_EQ(readBytes(save + "notes.txt"), "mine");
        // Each file keeps its bytes, but it is written under an upper-case name whatever case it
        // has in the data folder.
        EXPECT_EQ(readBytes(save + "BASE.RUV"), readBytes(data + "Base.ruv"));
        EXPECT_EQ(readBytes(save + "sub/keep.kad"), "in a sub-folder");
        EXPECT_EQ(filesOf(save + "Archives"), std::vector<std::string>{"ABC2008.KAD"});
        EXPECT_EQ(readBytes(save + "Archives/ABC2008.KAD"), "account 2008");

        const std::string date = h.m.Francais() ? "14/12/2026" : "12/14/2026";
        EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, date}));
        // The backup's SAUVE.RUV already holds the new folder and date, so the settings are
        // rewritten before that file is copied.
        EXPECT_EQ(readBytes(save + "SAUVE.RUV"), readBytes(data + "Sauve.ruv"));
        EXPECT_EQ(h.m.DossierSauvegarde, save);
        // After a backup, the status has two spaces after the path label, where the first-opening
        // text has one.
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

    // Toolbar button 1 prepares a backup: it shows the folder list, drive list and Command1, and
    // it disables every toolbar button except the one that leaves.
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
    // Folder list entries may carry padding, so the row is matched on trimmed text.
    int row = -1;
    for (int i = 0; i < dir->count(); ++i)
        if (dir->item(i)->text().trimmed() == "Famille") row = i;
    ASSERT_GE(row, 0);
    h.clickList(row, "Dir1");
    // Picking a sub-folder appends its name and a slash to the folder box.
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().toStdString(), save + "Famille/");

    // Command1 runs the backup into the picked sub-folder, saves that folder as the first settings
    // line and hides the lists.
    h.clickButton("Command1");
    EXPECT_TRUE(sys::Existe(save + "Famille/LANGUE.DAT"));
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
    // A refused folder may be the program folder with or without its slash, a folder inside it, a
    // path whose ".." leads back inside, or a relative name, which resolves against the program
    // folder. Blank input gets its own message.
    const Case cases[] = {
        {data, "The safeguard cannot be written into the program's folder"},
        {data.substr(0, data.size() - 1), "The safeguard cannot be written into the program's folder"},
        {data + "Archives", "The safeguard cannot be written into the program's folder"},
        {data + "Archives/../Archives/New", "The safeguard cannot be written into the program's folder"},
        {"Inside", "The safeguard cannot be written into the program's folder"},  // relative: the program folder's
        {"", "Give the folder of the safeguard."},
        {"   ", "Give the folder of the safeguard."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed: '" + c.typed + "'");
        h.dialogs.shown.clear();
        h.typeEnter(QString::fromStdString(c.typed));
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(h.lastMessage().startsWith(c.message)) << h.lastMessage().toStdString();
        // After each refusal, the data folder has gained no file, the Archives folder is still
        // empty and Sauve.ruv is unchanged.
        EXPECT_EQ(filesOf(data), (std::vector<std::string>{"Abc2009.kad", "Base.ruv", "Langue.dat", "notes.txt",
                                                           "Sauve.ruv"}));
        EXPECT_EQ(readBytes(data + "Sauve.ruv"), before);
        EXPECT_FALSE(sys::Existe(data + "Inside"));
        EXPECT_TRUE(filesOf(data + "Archives").empty());
    }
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

    // Toolbar button 3 prepares a restore: all four toolbar buttons are disabled, Command2 appears
    // and the folder box holds the stored backup folder.
    h.clickToolbar(3);
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    for (int k : {1, 3, 5, 7}) EXPECT_FALSE(bar->buttonEnabled(k)) << k;
    EXPECT_TRUE(h.visible("Command2"));
    EXPECT_EQ(h.find<ui::EntryBox>("Text1")->text().toStdString(), save);

    // Enter while the restore is prepared starts no backup over the folder.
    h.typeEnter(QString::fromStdString(save));
    EXPECT_FALSE(sys::Existe(save + "LANGUE.DAT"));
    EXPECT_EQ(readBytes(data + "abc2009.kad"), "newer, not backed up");
    EXPECT_EQ(h.screenName(), "Sauvegarde");

    h.clickButton("Command2");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(readBytes(data + "abc2009.kad"), "from the backup");
    // The restored file takes the place of the existing one whatever its case, so no upper-case
    // twin appears beside it.
    EXPECT_FALSE(sys::Existe(data + "ABC2009.KAD")) << "no second copy beside the replaced file";
    EXPECT_EQ(readBytes(data + "Only2009.kad"), "only here");
    EXPECT_EQ(readBytes(data + "Lire.ruv"), "lire from the backup") << "the program's own name for its file";
    // Only the set's files come back; an unrelated file in the backup is not copied into the data
    // folder.
    EXPECT_FALSE(sys::Existe(data + "run.sh"));
    EXPECT_EQ(readBytes(data + "Archives/ABC2008.KAD"), "2008 from the backup");
    EXPECT_EQ(settings(h), (std::vector<std::string>{save, data, "14/12/2026"}));
    // A finished restore ends on the login, with the settings naming the backup folder, the data
    // folder and the run's date.
    EXPECT_EQ(h.screenName(), "MotDePasse");
}

TEST(Sauvegarde, FilesThatCannotBeCopiedAreNamed) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    const std::string data = h.folder.path();
    writeBytes(data + "Lire.ruv", "lire");
    fs::create_directories(data + "Archives");
    writeBytes(data + "Archives/Abc2008.kad", "2008");
    // Names taken by folders: the copies cannot land there.
    fs::create_directories(save + "LIRE.RUV");
    fs::create_directories(save + "Archives/ABC2008.KAD");
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    // Copies blocked by folders do not stop the run: the rest is copied, and a single message
    // lists each source path that failed.
    h.typeEnter(QString::fromStdString(save));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const QString message = h.lastMessage();
    // The default Harness gives the French texts, hence the French message here.
    EXPECT_TRUE(message.startsWith("Ces fichiers n'ont pas pu être copiés :")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromStdString(data + "Lire.ruv")));
    EXPECT_TRUE(message.contains(QString::fromStdString(data + "Archives/Abc2008.kad")));
    EXPECT_FALSE(message.contains("Langue.dat"));
    // The rest of the set is there, and the attempt is dated.
    EXPECT_EQ(readBytes(save + "LANGUE.DAT"), readBytes(data + "Langue.dat"));
    // The date is written even though some copies failed.
    EXPECT_EQ(quenza::LigneTexte(settings(h), 2), "14/12/2026");
    EXPECT_TRUE(fs::is_directory(save + "LIRE.RUV"));
}

TEST(Sauvegarde, CleaningDeletesOnlyOldAccountFiles) {
    harness::Harness h;
    // The clock is set to June (tm_mon counts from 0) 2009, with mktime left to decide daylight
    // saving time.
    std::tm tm{};
    tm.tm_year = 2009 - 1900;
    tm.tm_mon = 5;
    tm.tm_mday = 1;
    tm.tm_hour = 10;
    tm.tm_isdst = -1;
    h.now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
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
    // Only the Archives sub-folder is cleaned; an old account file at the backup's top level is
    // left.
    EXPECT_TRUE(sys::Existe(save + "ABC2001.KAD"));
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.m.DossierSauvegarde, save);
    // Once cleaning ends, its toolbar button is enabled again and the stored backup folder is
    // unchanged.
    EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonEnabled(5));
}

TEST(Sauvegarde, CleaningWithoutArchivesOrFolder) {
    harness::Harness h("English");
    QTemporaryDir backup;
    writeSettings(h, tempPath(backup) + "/");
    ASSERT_TRUE(h.open("Sauvegarde"));
    // With no Archives folder, cleaning does nothing and shows no message.
    h.clickToolbar(5);  // no "Archives" there
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.screenName(), "Sauvegarde");

    h.find<ui::EntryBox>("Text1")->clear();
    h.clickToolbar(5);
    EXPECT_EQ(h.lastMessage(), "Give the folder of the safeguard.");
    // With the box empty, cleaning only asks for a folder; it does not fall back to the program
    // folder, whose Base.ruv survives.
    EXPECT_TRUE(sys::Existe(h.folder.file("Base.ruv")));
}

TEST(Sauvegarde, NothingStartsWhileABackupRuns) {
    harness::Harness h;
    QTemporaryDir target;
    const std::string save = tempPath(target) + "/";
    writeSettings(h, save);
    ASSERT_TRUE(h.open("Sauvegarde"));

    // depth counts nested pause calls; deepest above 1 would mean a second run started while the
    // first one was paused.
    int depth = 0, deepest = 0, pauses = 0;
    bool toolbarEnabled = false;
    h.m.seams.pause = [&](double seconds) {
        EXPECT_DOUBLE_EQ(seconds, 0.5);
        ++pauses;
        deepest = std::max(deepest, ++depth);
        auto* bar = h.find<ui::Toolbar>("Toolbar1");
        // At every pause, all four toolbar buttons must be disabled.
        for (int k : {1, 3, 5, 7}) toolbarEnabled = toolbarEnabled || bar->buttonEnabled(k);
        // A person pressing Enter, clicking the buttons and the toolbar now
        // (once: a run started from here would pause again one level deeper).
        if (depth == 1) {
            QTest::keyClick(h.find<ui::EntryBox>("Text1"), Qt::Key_Return);
            h.find<QPushButton>("Command1")->click();
            h.find<QPushButton>("Command2")->click();
            // Emitting ButtonClick directly reaches the screen even while the buttons are
            // disabled, so the screen itself must ignore these clicks during a run.
            for (int k : {1, 3, 5, 7}) emit bar->ButtonClick(k);
        }
        --depth;
    };
    h.typeEnter(QString::fromStdString(save));
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(deepest, 1) << "a second run started inside the first";
    EXPECT_FALSE(toolbarEnabled);
    EXPECT_EQ(h.screenName(), "Sauvegarde");
    // After the run, the restore button is hidden again and the backup has been written.
    EXPECT_FALSE(h.visible("Command2"));
    EXPECT_TRUE(sys::Existe(save + "LANGUE.DAT"));
}
