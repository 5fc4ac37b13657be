// The rule an account name follows, typed at creation or read back from a file.
#include <gtest/gtest.h>

#include <string>

#include "core/Compte.h"

TEST(NomCompte, FollowsTheFileNameRule) {
    const struct {
        std::string nom;
        bool accepte;
    } cas[] = {
        {"FAMILLE", true},
        {"MA BANQUE", true},
        {"A.B", true},
        {"\xC3\x89PARGNE", true},                 // "ÉPARGNE"
        {"\xF0\x9F\x8F\xA0", true},               // a character beyond the basic plane
        {std::string(200, 'A'), true},
        {"", false},
        {std::string(201, 'A'), false},
        {"A/B", false},
        {"A\\B", false},
        {"..", false},
        {"A..B", false},
        {"A\tB", false},
        {std::string("A\0B", 3), false},
        {"A\x7F" "B", false},
        {"A\xC2\x85" "B", false},                 // U+0085, a control character
        {"A\xE2\x80\x8B" "B", false},             // U+200B, zero-width space
        {"A\xE2\x80\xAE" "B", false},             // U+202E, right-to-left override
        {"A\xEF\xBB\xBF" "B", false},             // U+FEFF
        {"A\xFF" "B", false},                     // no UTF-8
        {"A\xC3", false},                         // cut short
        {"A\xC0\xAF" "B", false},                 // "/" in an overlong form
        {"A\xED\xA0\x80" "B", false},             // a surrogate
    };
    for (const auto& c : cas) EXPECT_EQ(quenza::NomCompteAcceptable(c.nom), c.accepte) << c.nom;
}
