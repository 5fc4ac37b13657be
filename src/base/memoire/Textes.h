// Texts kept side by side in pieces that never move: the rows of a screen
// keep views of them, each text taking its length and no room of its own.
#pragma once

#include <cstddef>
#include <vector>

namespace memoire {

class Textes {
public:
    // Where the pieces come from: the heap, or the shared blocks of huge
    // pages (PrendEnBloc) the rows themselves are cut from.
    enum class Source { kTas, kBlocs };
    // Pieces of `morceau` bytes; a text above a quarter of that has a piece
    // of its own.
    Textes(Source source, std::size_t morceau) : source_(source), morceau_(morceau) {}
    Textes(const Textes&) = delete;
    Textes& operator=(const Textes&) = delete;
    ~Textes();

    // Room for n bytes, which stay where they are while the store lives.
    char* Place(std::size_t n) {
        if (n > reste_) [[unlikely]]
            return NouveauMorceau(n);
        char* p = libre_;
        libre_ += n;
        reste_ -= n;
        return p;
    }

private:
    char* NouveauMorceau(std::size_t n);
    struct Morceau {
        char* octets;
        std::size_t taille;
    };
    Source source_;
    std::size_t morceau_;
    std::vector<Morceau> morceaux_;
    char* libre_ = nullptr;  // the room left in the last piece
    std::size_t reste_ = 0;
};

}  // namespace memoire
