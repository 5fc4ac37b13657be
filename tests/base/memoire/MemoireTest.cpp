// The stores cut from shared blocks and the stores of their own pages: each
// keeps what was written into it whatever the others do, across blocks, when
// stores grow, when stores go in any order, in blocks kept and taken again
// and once the blocks kept are given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include <sys/mman.h>

#include "base/memoire/Memoire.h"

namespace {

using Bloc = std::vector<std::uint32_t, memoire::EnBlocs<std::uint32_t>>;

// The value at i of store k.
std::uint32_t Valeur(std::size_t k, std::size_t i) { return static_cast<std::uint32_t>(k * 1'000'003u + i); }

// Whether the system backs the 4 KB page p lies in.
bool Resident(const void* p) {
    unsigned char etat = 0;
    void* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{4095});
    return mincore(page, 4096, &etat) == 0 && (etat & 1);
}

bool Intact(const Bloc& b, std::size_t k) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] != Valeur(k, i)) return false;
    return true;
}

}  // namespace

TEST(Memoire, StoresCutFromBlocksKeepTheirContentWhateverTheOthersDo) {
    // Sizes from a few bytes to past the largest cut from a block (a quarter
    // of a block), many of them: several blocks are filled, given back and
    // taken again.
    const std::size_t tailles[] = {1, 3, 1000, 60'000, 300'000, 1'200'000};
    std::vector<Bloc> stores;
    for (int tour = 0; tour < 8; ++tour)
        for (const std::size_t n : tailles) {
            Bloc& b = stores.emplace_back();
            const std::size_t k = stores.size() - 1;
            // Grown one value at a time: every store given back on the way.
            for (std::size_t i = 0; i < n; ++i) b.push_back(Valeur(k, i));
        }
    for (std::size_t k = 0; k < stores.size(); ++k) EXPECT_TRUE(Intact(stores[k], k)) << k;
    // Every other store goes, then new ones take their place.
    for (std::size_t k = 0; k < stores.size(); k += 2) Bloc().swap(stores[k]);
    for (std::size_t k = 0; k < stores.size(); k += 2) {
        stores[k].resize(tailles[(k / 2) % std::size(tailles)]);
        for (std::size_t i = 0; i < stores[k].size(); ++i) stores[k][i] = Valeur(k, i);
    }
    for (std::size_t k = 0; k < stores.size(); ++k) EXPECT_TRUE(Intact(stores[k], k)) << k;
    // A copy, then everything goes in the reverse order.
    const Bloc copie = stores[5];
    EXPECT_TRUE(Intact(copie, 5));
    while (!stores.empty()) stores.pop_back();
    EXPECT_TRUE(Intact(copie, 5));
    // The blocks kept given back: new stores take blocks anew.
    memoire::RendBlocsLibres();
    for (std::size_t k = 0; k < 20; ++k) {
        Bloc& b = stores.emplace_back();
        for (std::size_t i = 0; i < 100'000; ++i) b.push_back(Valeur(k, i));
    }
    for (std::size_t k = 0; k < stores.size(); ++k) EXPECT_TRUE(Intact(stores[k], k)) << k;
    EXPECT_TRUE(Intact(copie, 5));
}

TEST(Memoire, ALargeStoreHasWholePagesOfItsOwn) {
    for (const std::size_t n : {std::size_t{10}, std::size_t{300'000}, std::size_t{1'000'000}}) {
        std::vector<std::uint64_t, memoire::GrandeMemoire<std::uint64_t>> v(n);
        std::iota(v.begin(), v.end(), std::uint64_t{7});
        v.resize(n + n / 2 + 1, 1);
        EXPECT_EQ(v[n - 1], n + 6);
        EXPECT_EQ(v.back(), 1u);
        if (n * sizeof(std::uint64_t) >= memoire::GrandeMemoire<std::uint64_t>::kSeuil) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % memoire::kPageGrande, 0u) << "on a huge page's boundary";
        }
    }
}

TEST(Memoire, SlotsKeepTheirContentAndTheirEmptyPagesGoBack) {
    constexpr std::size_t kTaille = 4376;
    const std::size_t parPage = memoire::kPageGrande / kTaille;
    memoire::Casiers casiers(kTaille, 4 * memoire::kPageGrande);
    ASSERT_EQ(casiers.taille(), kTaille);
    const auto ecrit = [](void* p, std::size_t k) { std::memset(p, static_cast<int>(k % 251), kTaille); };
    const auto intact = [](const void* p, std::size_t k) {
        const auto* octets = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < kTaille; ++i)
            if (octets[i] != k % 251) return false;
        return true;
    };
    // Every slot of the reserve, then none.
    std::vector<void*> pris;
    while (void* p = casiers.prend()) {
        ASSERT_TRUE(casiers.contient(p));
        ecrit(p, pris.size());
        pris.push_back(p);
    }
    ASSERT_EQ(pris.size(), 4 * parPage);
    EXPECT_EQ(casiers.pris(), pris.size());
    for (std::size_t k = 0; k < pris.size(); ++k) EXPECT_TRUE(intact(pris[k], k)) << k;
    // Every third slot given back and taken again, written anew.
    for (std::size_t k = 0; k < pris.size(); k += 3) casiers.rend(pris[k]);
    EXPECT_EQ(casiers.pris(), pris.size() - (pris.size() + 2) / 3);
    for (std::size_t k = 0; k < pris.size(); k += 3) {
        pris[k] = casiers.prend();
        ASSERT_NE(pris[k], nullptr);
        ecrit(pris[k], k + 7);
    }
    EXPECT_EQ(casiers.prend(), nullptr);
    for (std::size_t k = 0; k < pris.size(); ++k) EXPECT_TRUE(intact(pris[k], k % 3 ? k : k + 7)) << k;

    // The slots of the first two pages given back, in reverse order: the first
    // page emptied is kept until the second one empties, which is kept in turn.
    const void* page0 = pris[0];
    const void* page1 = pris[parPage];
    for (std::size_t k = parPage; k-- > 0;) casiers.rend(pris[k]);
    EXPECT_TRUE(Resident(page0));
    for (std::size_t k = 2 * parPage; k-- > parPage;) casiers.rend(pris[k]);
    EXPECT_FALSE(Resident(page0));
    EXPECT_TRUE(Resident(page1));
    casiers.rendPageGardee();
    EXPECT_FALSE(Resident(page1));
    EXPECT_EQ(casiers.pris(), 2 * parPage);
    // The other pages kept what they held; the pages given back serve again.
    for (std::size_t k = 2 * parPage; k < pris.size(); ++k) EXPECT_TRUE(intact(pris[k], k % 3 ? k : k + 7)) << k;
    std::vector<void*> encore;
    while (void* p = casiers.prend()) {
        ecrit(p, 3);
        encore.push_back(p);
    }
    EXPECT_EQ(encore.size(), 2 * parPage);
    for (void* p : encore) EXPECT_TRUE(intact(p, 3));
    for (std::size_t k = 2 * parPage; k < pris.size(); ++k) EXPECT_TRUE(intact(pris[k], k % 3 ? k : k + 7)) << k;
}
