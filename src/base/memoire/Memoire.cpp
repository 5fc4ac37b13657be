#include "base/memoire/Memoire.h"
#include "base/memoire/Textes.h"

#include <mutex>
#include <vector>

#include <sys/mman.h>

namespace memoire {

void* PrendPages(std::size_t taille, std::size_t alignement) {
    // The mapping is made one alignment larger, and what lies outside the
    // aligned pages given back.
    void* brut = mmap(nullptr, taille + alignement, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (brut == MAP_FAILED) throw std::bad_alloc();
    const auto debut = reinterpret_cast<std::uintptr_t>(brut);
    const std::uintptr_t aligne = (debut + alignement - 1) & ~(std::uintptr_t{alignement} - 1);
    if (aligne > debut) munmap(brut, aligne - debut);
    if (const std::size_t apres = alignement - (aligne - debut); apres > 0)
        munmap(reinterpret_cast<void*>(aligne + taille), apres);
    madvise(reinterpret_cast<void*>(aligne), taille, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligne);
}

void RendPages(void* pages, std::size_t taille) noexcept { munmap(pages, taille); }

namespace {

// A block: its head, then the stores cut from it one after the other.
constexpr std::size_t kBloc = 2 * kPageGrande;
struct Tete {
    std::size_t pris = 0;     // the bytes cut, the head included
    std::size_t vivants = 0;  // the stores cut and not given back
};
// A store larger than this has pages of its own.
constexpr std::size_t kPlusGrandEnBloc = kBloc / 4;

std::mutex verrou;
Tete* courant = nullptr;  // the block stores are cut from
// Blocks whose stores are all gone, kept (a few) for the next stores: a
// year's screen shown again writes into pages it already has.
constexpr std::size_t kGardes = 2;
std::vector<Tete*> libres;

Tete* BlocDe(void* p) {
    return reinterpret_cast<Tete*>(reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t{kBloc} - 1));
}

// A block whose stores are all gone: kept, or given back.
void Libere(Tete* bloc) {
    if (libres.size() < kGardes) {
        *bloc = Tete{sizeof(Tete), 0};
        libres.push_back(bloc);
    } else {
        RendPages(bloc, kBloc);
    }
}

}  // namespace

void* PrendEnBloc(std::size_t octets, std::size_t alignement) {
    if (octets > kPlusGrandEnBloc) return PrendPages(EnPagesGrandes(octets));
    if (octets == 0) octets = 1;
    std::lock_guard<std::mutex> garde(verrou);
    for (;;) {
        if (courant) {
            const std::size_t debut = (courant->pris + alignement - 1) / alignement * alignement;
            if (debut + octets <= kBloc) {
                courant->pris = debut + octets;
                ++courant->vivants;
                return reinterpret_cast<char*>(courant) + debut;
            }
            // The block is full: it goes back once its stores are gone.
            Tete* plein = courant;
            courant = nullptr;
            if (plein->vivants == 0) Libere(plein);
        }
        if (!libres.empty()) {
            courant = libres.back();
            libres.pop_back();
        } else {
            courant = new (PrendPages(kBloc, kBloc)) Tete{sizeof(Tete), 0};
        }
    }
}

void RendEnBloc(void* p, std::size_t octets) noexcept {
    if (!p) return;
    if (octets == 0) octets = 1;
    if (octets > kPlusGrandEnBloc) {
        RendPages(p, EnPagesGrandes(octets));
        return;
    }
    std::lock_guard<std::mutex> garde(verrou);
    Tete* bloc = BlocDe(p);
    if (--bloc->vivants > 0) return;
    if (bloc == courant) courant = nullptr;
    Libere(bloc);
}

void RendBlocsLibres() {
    std::lock_guard<std::mutex> garde(verrou);
    for (Tete* bloc : libres) RendPages(bloc, kBloc);
    libres.clear();
}

Casiers::Casiers(std::size_t taille, std::size_t reserve)
    : taille_(taille < 8 ? 8 : (taille + 7) / 8 * 8), parPage_(static_cast<std::uint32_t>(kPageGrande / taille_)) {
    if (taille_ > kPageGrande) return;
    try {
        reserve_ = EnPagesGrandes(reserve);
        // Reserved, not taken: the system backs a page at its first write.
        void* region = PrendPages(reserve_);
        debut_ = reinterpret_cast<std::uintptr_t>(region);
        fin_ = debut_ + reserve_;
        pages_.resize(reserve_ / kPageGrande);
    } catch (const std::bad_alloc&) {
        reserve_ = 0;
        pages_.clear();
    }
}

Casiers::~Casiers() {
    if (reserve_) RendPages(reinterpret_cast<void*>(debut_), reserve_);
}

void* Casiers::prend() noexcept {
    std::lock_guard<std::mutex> garde(verrou_);
    for (std::size_t i = premiere_; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        void* p = nullptr;
        if (page.libre) {
            p = page.libre;
            page.libre = *static_cast<void**>(p);
        } else if (page.coupes < parPage_) {
            p = reinterpret_cast<void*>(debut_ + i * kPageGrande + std::size_t{page.coupes} * taille_);
            ++page.coupes;
        } else {
            continue;
        }
        premiere_ = i;
        ++page.vivants;
        ++pris_;
        if (gardee_ == i) gardee_ = SIZE_MAX;
        return p;
    }
    premiere_ = pages_.size();
    return nullptr;
}

void Casiers::rend(void* p) noexcept {
    if (!p) return;
    std::lock_guard<std::mutex> garde(verrou_);
    const std::size_t i = (reinterpret_cast<std::uintptr_t>(p) - debut_) / kPageGrande;
    Page& page = pages_[i];
    *static_cast<void**>(p) = page.libre;
    page.libre = p;
    --pris_;
    if (i < premiere_) premiere_ = i;
    if (--page.vivants > 0) return;
    // Empty: kept for the next slots, the one kept before going back.
    if (gardee_ != SIZE_MAX) rendPage(gardee_);
    gardee_ = i;
}

void Casiers::rendPage(std::size_t i) noexcept {
    madvise(reinterpret_cast<void*>(debut_ + i * kPageGrande), kPageGrande, MADV_DONTNEED);
    pages_[i] = Page{};
}

std::size_t Casiers::pris() const {
    std::lock_guard<std::mutex> garde(verrou_);
    return pris_;
}

void Casiers::rendPageGardee() noexcept {
    std::lock_guard<std::mutex> garde(verrou_);
    if (gardee_ != SIZE_MAX) rendPage(gardee_);
    gardee_ = SIZE_MAX;
}

Textes::~Textes() {
    for (const Morceau& m : morceaux_) {
        if (source_ == Source::kBlocs) RendEnBloc(m.octets, m.taille);
        else ::operator delete(m.octets);
    }
}

char* Textes::NouveauMorceau(std::size_t n) {
    const bool apart = n > morceau_ / 4;
    const std::size_t taille = apart ? n : morceau_;
    morceaux_.reserve(morceaux_.size() + 1);
    auto* octets = static_cast<char*>(source_ == Source::kBlocs ? PrendEnBloc(taille, 1) : ::operator new(taille));
    morceaux_.push_back({octets, taille});
    if (apart) return octets;
    libre_ = octets + n;
    reste_ = taille - n;
    return octets;
}

}  // namespace memoire
