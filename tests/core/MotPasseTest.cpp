#include <gtest/gtest.h>

#include <sodium.h>

#include "core/MotPasse.h"

TEST(MotPasse, StoredFormIsASaltedHashCheckedWithoutBlanks) {
    const quenza::CoutHachage cout = quenza::CoutMinimal();
    const std::string stored = quenza::ProtegeMotPasse("  SECRET ", cout);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("SECRET"), std::string::npos);
    EXPECT_NE(stored, quenza::ProtegeMotPasse("SECRET", cout));  // salted: never the same text twice
    struct Case {
        const char* typed;
        bool ok;
    };
    for (const Case& c : {Case{"SECRET", true}, Case{" SECRET  ", true}, Case{"secret", false}, Case{"SECRE", false},
                          Case{"", false}}) {
        EXPECT_EQ(quenza::VerifieMotPasse(c.typed, stored), c.ok) << c.typed;
    }
    EXPECT_FALSE(quenza::VerifieMotPasse("SECRET", ""));
    EXPECT_FALSE(quenza::VerifieMotPasse("SECRET", "SECRET"));  // a clear text is never accepted as a hash
}

// A hash carries the cost it was made at; the default is the interactive cost,
// and a hash made at the least cost is still checked.
TEST(MotPasse, HashCarriesItsCost) {
    const quenza::CoutHachage interactif = quenza::CoutInteractif();
    EXPECT_EQ(interactif.operations, crypto_pwhash_OPSLIMIT_INTERACTIVE);
    EXPECT_EQ(interactif.memoire, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    const quenza::CoutHachage minimal = quenza::CoutMinimal();
    ASSERT_LT(minimal.memoire, interactif.memoire);

    const std::string parDefaut = quenza::ProtegeMotPasse("SECRET");
    const std::string bas = quenza::ProtegeMotPasse("SECRET", minimal);
    ASSERT_FALSE(parDefaut.empty());
    ASSERT_FALSE(bas.empty());
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(parDefaut.c_str(), interactif.operations, interactif.memoire), 0);
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(bas.c_str(), minimal.operations, minimal.memoire), 0);
    EXPECT_NE(crypto_pwhash_str_needs_rehash(bas.c_str(), interactif.operations, interactif.memoire), 0);
    EXPECT_TRUE(quenza::VerifieMotPasse("SECRET", bas));
    EXPECT_FALSE(quenza::VerifieMotPasse("SECRE", bas));
}
