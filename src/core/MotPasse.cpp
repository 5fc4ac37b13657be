/*
 * Hashes and checks account passwords in libsodium's crypto_pwhash string form, trimming the typed
 * password the same way on both sides.
 */
#include "core/MotPasse.h"

#include <sodium.h>

#include "core/Conventions.h"

namespace quenza {

namespace {
// The static local runs sodium_init once; if it fails, every hash is "" and every check false.
bool pret() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

CoutHachage CoutInteractif() { return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}; }

CoutHachage CoutMinimal() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::string ProtegeMotPasse(const std::string& motPasse, const CoutHachage& cout) {
    if (!pret()) return {};
    const std::string clair = Trim(motPasse);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, clair.data(), clair.size(), cout.operations, cout.memoire) != 0)
        return {};
    return hash;
}

bool VerifieMotPasse(const std::string& motPasse, const std::string& protege) {
    // A stored text of STRBYTES or more cannot be the terminated hash string libsodium reads, so
    // it is refused first.
    if (!pret() || protege.empty() || protege.size() >= crypto_pwhash_STRBYTES) return false;
    const std::string clair = Trim(motPasse);
    return crypto_pwhash_str_verify(protege.c_str(), clair.data(), clair.size()) == 0;
}

}  // namespace quenza
