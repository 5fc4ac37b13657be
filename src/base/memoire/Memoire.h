// Memory for the large transient stores of the year's screens (the rows of a
// year read, the grid's cells and texts): taken from the system in whole huge
// pages where it offers them, so that the first writes into a store fault
// once per 2 MB instead of once per 4 KB page. A fault costs microseconds: the
// thousands of a year's rows cost more than writing them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace memoire {

constexpr std::size_t kPageGrande = std::size_t{2} << 20;  // a huge page

// size bytes (a multiple of kPageGrande) on a boundary of `alignement` (a
// multiple of kPageGrande), advised to be backed by huge pages. Throws
// std::bad_alloc.
void* PrendPages(std::size_t taille, std::size_t alignement = kPageGrande);
void RendPages(void* pages, std::size_t taille) noexcept;

// The bytes PrendPages takes for n bytes: whole huge pages.
inline std::size_t EnPagesGrandes(std::size_t octets) {
    return (octets + kPageGrande - 1) / kPageGrande * kPageGrande;
}

// An allocator for one large store: from 1 MB, its own huge pages; below,
// the heap.
template <class T>
struct GrandeMemoire {
    using value_type = T;
    GrandeMemoire() = default;
    template <class U>
    GrandeMemoire(const GrandeMemoire<U>&) {}

    static constexpr std::size_t kSeuil = std::size_t{1} << 20;

    T* allocate(std::size_t n) {
        if (n > (SIZE_MAX - 2 * kPageGrande) / sizeof(T)) throw std::bad_alloc();
        const std::size_t octets = n * sizeof(T);
        if (octets < kSeuil) return static_cast<T*>(::operator new(octets));
        return static_cast<T*>(PrendPages(EnPagesGrandes(octets)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t octets = n * sizeof(T);
        if (octets < kSeuil) ::operator delete(p);
        else RendPages(p, EnPagesGrandes(octets));
    }
    template <class U>
    bool operator==(const GrandeMemoire<U>&) const {
        return true;
    }
};

// Many small stores that live and go together (the rows of each category of
// each month of a year read): cut one after the other from blocks of huge
// pages shared by all. Once every store cut from a block is gone, the block
// is kept for the next stores (two blocks at most, 8 MB) or given back to the
// system. A store larger than a quarter of a block has pages of its own.
void* PrendEnBloc(std::size_t octets, std::size_t alignement);
void RendEnBloc(void* p, std::size_t octets) noexcept;
// Gives back to the system the blocks kept for the next stores.
void RendBlocsLibres();

template <class T>
struct EnBlocs {
    using value_type = T;
    EnBlocs() = default;
    template <class U>
    EnBlocs(const EnBlocs<U>&) {}

    T* allocate(std::size_t n) {
        if (n > (SIZE_MAX - 2 * kPageGrande) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(PrendEnBloc(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { RendEnBloc(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const EnBlocs<U>&) const {
        return true;
    }
};

// Slots of one size for many small stores that come and go one by one, in
// any order (the pages SQLite keeps of the files it reads): cut from the huge
// pages of a region reserved once, which the system backs only where slots
// were written. A huge page whose slots are all given back goes back to the
// system, except one kept for the next slots.
class Casiers {
public:
    // Slots of `taille` bytes (a multiple of 8, at most a huge page) in up to
    // `reserve` bytes (whole huge pages). Without the region (the system
    // refused it), every prend() gives nullptr.
    Casiers(std::size_t taille, std::size_t reserve);
    ~Casiers();
    Casiers(const Casiers&) = delete;
    Casiers& operator=(const Casiers&) = delete;

    std::size_t taille() const { return taille_; }
    // A slot, or nullptr when every slot is taken.
    void* prend() noexcept;
    // Gives back a slot of prend().
    void rend(void* p) noexcept;
    bool contient(const void* p) const noexcept {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        return a >= debut_ && a < fin_;
    }
    // The slots taken.
    std::size_t pris() const;
    // Gives back to the system the huge page kept empty, if any.
    void rendPageGardee() noexcept;

private:
    struct Page {
        std::uint32_t coupes = 0;   // the slots cut so far, one after the other
        std::uint32_t vivants = 0;  // the slots taken and not given back
        void* libre = nullptr;      // the slots given back, each naming the next
    };
    void rendPage(std::size_t i) noexcept;

    std::size_t taille_;
    std::uint32_t parPage_;
    std::uintptr_t debut_ = 0, fin_ = 0;
    std::size_t reserve_ = 0;
    mutable std::mutex verrou_;
    std::vector<Page> pages_;
    std::size_t premiere_ = 0;   // no page before this one has a slot free
    std::size_t gardee_ = SIZE_MAX;  // the empty page kept, if any
    std::size_t pris_ = 0;
};

}  // namespace memoire
