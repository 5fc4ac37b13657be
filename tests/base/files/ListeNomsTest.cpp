// The list file a backup keeps of the names it wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/files/Files.h"

namespace fs = std::filesystem;

TEST(ListeNoms, WrittenAndReadBackKeepingOnlyPlainNames) {
    const fs::path dir = fs::temp_directory_path() / ("quenza-listenoms-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string liste = (dir / "LISTE").string();

    EXPECT_TRUE(sys::LitListeNoms(liste).empty()) << "no list yet";
    ASSERT_TRUE(sys::EcritListeNoms(liste, {"ABC2009.KAD", "Lire.ruv", "two\nlines.dat"}));
    EXPECT_EQ(sys::LitListeNoms(liste), (std::vector<std::string>{"ABC2009.KAD", "Lire.ruv"}));
    EXPECT_FALSE(fs::exists(liste + ".partial"));

    // A list edited by hand never names a file outside its folder.
    std::ofstream(liste, std::ios::binary) << "../notes.kad\r\n/etc/x.dat\r\n..\r\n\r\nOK.DAT\n";
    EXPECT_EQ(sys::LitListeNoms(liste), std::vector<std::string>{"OK.DAT"});

    // A list that cannot be written leaves the old one.
    EXPECT_FALSE(sys::EcritListeNoms((dir / "missing" / "LISTE").string(), {"A.KAD"}));
    fs::remove_all(dir);
}

TEST(ListeNoms, NamesCompareWithoutLetterCase) {
    EXPECT_TRUE(sys::MemeNomFichier("Lire.ruv", "LIRE.RUV"));
    EXPECT_FALSE(sys::MemeNomFichier("Lire.ruv", "Lire.ruv.partial"));
}
