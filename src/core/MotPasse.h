// The protected form of an account's password: a salted Argon2id hash. The
// password is taken without its leading and trailing blanks; nothing keeps it
// in a form that could be turned back into the password.
#pragma once

#include <cstddef>
#include <string>

namespace quenza {

// What a hash costs to make: libsodium's operations and memory limits.
struct CoutHachage {
    unsigned long long operations;
    std::size_t memoire;
};
// The interactive cost: every hash the program stores is made at it.
CoutHachage CoutInteractif();
// The least cost libsodium accepts. Only test programs, which make hundreds of
// accounts, use it (through Seams::coutMotPasse); a hash made at it is as
// valid, only weaker.
CoutHachage CoutMinimal();

// The hash to store in Usager.Passe; "" when it could not be made.
std::string ProtegeMotPasse(const std::string& motPasse, const CoutHachage& cout = CoutInteractif());
// True when the typed password matches the stored hash.
bool VerifieMotPasse(const std::string& motPasse, const std::string& protege);

}  // namespace quenza
