#include <gtest/gtest.h>

#include "core/MotPasse.h"

TEST(MotPasse, StoredFormIsASaltedHashCheckedWithoutBlanks) {
    const std::string stored = quenza::ProtegeMotPasse("  SECRET ");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("SECRET"), std::string::npos);
    EXPECT_NE(stored, quenza::ProtegeMotPasse("SECRET"));  // salted: never the same text twice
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
