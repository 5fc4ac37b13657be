// The copy of a text of a few bytes into a store: most of the texts the
// screens keep (a date, a number, a short label) are copied in place without
// a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace memoire {

// n bytes, from one to two words of them, as a word at each end (the two may
// overlap); gives the two words or-ed together.
template <typename Mot>
[[gnu::always_inline]] inline Mot CopieBouts(char* vers, const char* de, std::size_t n) {
    Mot debut, fin;
    std::memcpy(&debut, de, sizeof(Mot));
    std::memcpy(&fin, de + n - sizeof(Mot), sizeof(Mot));
    std::memcpy(vers, &debut, sizeof(Mot));
    std::memcpy(vers + n - sizeof(Mot), &fin, sizeof(Mot));
    return debut | fin;
}

[[gnu::always_inline]] inline void CopieCourte(char* vers, std::string_view octets) {
    const std::size_t n = octets.size();
    const char* de = octets.data();
    if (n > 16) {
        std::memcpy(vers, de, n);
    } else if (n >= 8) {
        CopieBouts<std::uint64_t>(vers, de, n);
    } else if (n >= 4) {
        CopieBouts<std::uint32_t>(vers, de, n);
    } else {
        for (std::size_t i = 0; i < n; ++i) vers[i] = de[i];
    }
}

}  // namespace memoire
