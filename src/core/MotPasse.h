// The protected form of an account's password: a salted Argon2id hash. The
// password is taken without its leading and trailing blanks; nothing keeps it
// in a form that could be turned back into the password.
#pragma once

#include <string>

namespace quenza {

// The hash to store in Usager.Passe; "" when it could not be made.
std::string ProtegeMotPasse(const std::string& motPasse);
// True when the typed password matches the stored hash.
bool VerifieMotPasse(const std::string& motPasse, const std::string& protege);

}  // namespace quenza
