// The check of an account file before it is copied: sound, damaged, not a
// database, and a file left by a crash with its journal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "harness/CrashedFile.h"
#include "base/db/Database.h"

namespace fs = std::filesystem;

namespace {

// A folder under the system's temporary directory, named after the process and the current test,
// emptied on creation and removed on destruction, with errors ignored.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("quenza-verifie-" + std::to_string(::getpid()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// Opening for input and output overwrites bytes in place at `at` without truncating; only a file
// that does not exist yet is created, by the second open.
void writeBytes(const std::string& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(path, std::ios::binary | std::ios::out);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(VerifieFichier, TellsSoundFilesFromDamagedOnes) {
    TempFolder dir;
    const std::string sound = dir.file("SOUND.KAD");
    harness::makeDatabase(sound, 400);
    // An empty result means the file passed the check.
    EXPECT_EQ(db::VerifieFichier(sound), "");
    // The sound file still holds all 400 rows after being checked.
    EXPECT_EQ(harness::rows(sound), 400) << "the check changes nothing";

    // Damaged: a page of the table overwritten, the file cut short, not a
    // database at all, missing.
    const std::string overwritten = dir.file("PAGE.KAD"), cut = dir.file("CUT.KAD");
    fs::copy_file(sound, overwritten);
    // 200 bytes of 0xff land at offset 8193, inside the third 4096-byte block.
    writeBytes(overwritten, std::string(200, '\xff'), 4096 * 2 + 1);
    fs::copy_file(sound, cut);
    fs::resize_file(cut, fs::file_size(cut) / 2);
    const std::string text = dir.file("TEXT.KAD");
    writeBytes(text, "account 2009");
    for (const std::string& path : {overwritten, cut, text, dir.file("MISSING.KAD")}) {
        SCOPED_TRACE(path);
        EXPECT_NE(db::VerifieFichier(path), "");
    }
}

TEST(VerifieFichier, RollsBackTheJournalLeftByACrash) {
    TempFolder dir;
    const std::string source = dir.file("SOURCE.KAD"), left = dir.file("LEFT.KAD");
    harness::makeDatabase(source, 500);
    harness::writeCrashedCopy(source, left);
    // Read without its journal, the crashed copy shows uncommitted pages, so its row count is off.
    ASSERT_NE(harness::rowsWithoutJournal(left), 500) << "the file alone holds uncommitted pages";

    // The check rolls the journal back into the file and then removes it.
    EXPECT_EQ(db::VerifieFichier(left), "");
    EXPECT_FALSE(fs::exists(left + "-journal"));
    EXPECT_EQ(harness::rowsWithoutJournal(left), 500) << "the file alone is the committed state";
}
