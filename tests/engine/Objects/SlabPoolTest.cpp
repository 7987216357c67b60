/*
 * Checks the pool that hands out small memory slots by size class: rounding, layout, reuse, growth
 * over several arenas, threads, and the fallback to the heap for large requests. Most tests build
 * a pool of their own, so live counts start at zero and don't depend on each other. Memory goes
 * back with the size it was requested with, not the rounded slot size. The last tests exist only
 * in builds with the address sanitizer, as they need its poisoning.
 */
#include "engine/Objects/SlabPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/Objects/PoolAllocated.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature; both end in this one
// switch. The feature test sits in a nested #if because a compiler without __has_feature could not
// parse it in the same condition.
#define SLAB_POOL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLAB_POOL_TEST_ASAN 1
#endif
#endif
#ifdef SLAB_POOL_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {
namespace slab_pool_test {

TEST(SlabPoolTest, RequestsTakeTheSlotOfTheirSizeClass) {
    struct Case {
        std::size_t request, slot;
    };
    // The expected sizes fit steps of 16 bytes up to 512 and of 64 above: 17 gives 32, 88 gives
    // 96, 513 gives 576. Zero bytes still take a real slot, while 8193 exceeds the largest class
    // and gives 0, meaning no slot.
    for (const Case c : {Case{0, 16}, Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{88, 96}, Case{512, 512},
                         Case{513, 576}, Case{3900, 3904}, Case{8192, 8192}, Case{8193, 0}})
        EXPECT_EQ(eng::SlabPool::slotSize(c.request), c.slot) << c.request;
}

TEST(SlabPoolTest, SlotsOfASizeLieSideBySideAndAFreedOneIsTakenNext) {
    eng::SlabPool pool;
    std::vector<char*> slots;
    slots.reserve(100);
    // The counter belongs to the thread and keeps running across pools, so only the difference is
    // meaningful.
    const long countedBefore = eng::SlabPool::threadAllocations();
    for (int i = 0; i < 100; ++i) slots.push_back(static_cast<char*>(pool.allocate(88)));
    EXPECT_EQ(eng::SlabPool::threadAllocations() - countedBefore, 100) << "each slot counts as an allocation";
    // A request for 88 bytes takes a 96-byte slot, so neighbours start 96 bytes apart.
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(slots[i] - slots[i - 1], 96) << i;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots[0]) % 64, 0u) << "runs start on a cache line";
    EXPECT_EQ(pool.liveCount(), 100u);

    // Another size takes a run of its own, not the gaps between these.
    char* other = static_cast<char*>(pool.allocate(40));
    EXPECT_TRUE(other < slots.front() || other >= slots.back() + 96);

    pool.deallocate(slots[10], 88);
    pool.deallocate(slots[20], 88);
    // Freed slots come back last in, first out: 20 was freed after 10 and is therefore taken
    // first.
    EXPECT_EQ(pool.allocate(88), slots[20]);
    EXPECT_EQ(pool.allocate(88), slots[10]);
    // The 100 slots of 88 bytes plus the one of 40; the two freed slots were both taken again.
    EXPECT_EQ(pool.liveCount(), 101u);
    EXPECT_TRUE(pool.owns(other));
    int onStack = 0;
    EXPECT_FALSE(pool.owns(&onStack));
}

TEST(SlabPoolTest, SlotsKeepTheirContentAcrossRunsAndArenas) {
    // Enough 4 KiB slots to fill more than one arena, each written whole: an overlap shows as a changed
    // pattern, a slot past its run's end as a crash or a sanitizer report.
    eng::SlabPool pool;
    // Fifty slots more than one arena could hold even with no overhead, so a second arena must be
    // reserved.
    const std::size_t count = eng::SlabPool::kArenaBytes / 4096 + 50;
    std::vector<unsigned char*> slots;
    for (std::size_t i = 0; i < count; ++i) {
        auto* p = static_cast<unsigned char*>(pool.allocate(4096));
        // Neighbouring slots get different bytes; the pattern repeats every 256 slots. It is
        // checked only after the last allocation, so that damage done by later slots is seen too.
        std::memset(p, static_cast<int>(i & 0xff), 4096);
        slots.push_back(p);
    }
    EXPECT_GE(pool.reservedBytes(), 2 * eng::SlabPool::kArenaBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const auto expected = static_cast<unsigned char>(i & 0xff);
        ASSERT_TRUE(std::all_of(slots[i], slots[i] + 4096, [&](unsigned char b) { return b == expected; }))
            << i;
    }
    for (auto* p : slots) pool.deallocate(p, 4096);
    EXPECT_EQ(pool.liveCount(), 0u);
}

TEST(SlabPoolTest, LargeRequestsGoToTheHeap) {
    eng::SlabPool pool;
    void* large = pool.allocate(eng::SlabPool::kLargest + 1);
    EXPECT_FALSE(pool.owns(large));
    // Heap blocks stay out of the live count, and deallocate recognises them by the size passed
    // in.
    EXPECT_EQ(pool.liveCount(), 0u);
    pool.deallocate(large, eng::SlabPool::kLargest + 1);
}

TEST(SlabPoolTest, ThreadsGetSlotsNoOtherHolds) {
    eng::SlabPool pool;
    constexpr int kThreads = 4, kEach = 2000;
    // Sized before the threads start, so the reference each thread holds to its own vector stays
    // valid and no lock is needed.
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &mine = kept[t]] {
            for (int i = 0; i < kEach; ++i) {
                void* p = pool.allocate(48);
                // Every third slot goes straight back, so freeing and allocating overlap between
                // threads. Each thread frees 667 of its 2000 slots and keeps 1333, which makes
                // 5332 in total.
                if (i % 3 == 0)
                    pool.deallocate(p, 48);
                else
                    mine.push_back(p);
            }
        });
    for (auto& thread : threads) thread.join();
    std::set<void*> all;
    for (const auto& mine : kept) all.insert(mine.begin(), mine.end());
    std::size_t total = 0;
    for (const auto& mine : kept) total += mine.size();
    // The set drops duplicates, so equal sizes mean that no slot was given out twice.
    EXPECT_EQ(all.size(), total);
    EXPECT_EQ(pool.liveCount(), total);
}

#ifdef SLAB_POOL_TEST_ASAN
TEST(SlabPoolTest, SlotsNotHandedOutArePoisoned) {
    eng::SlabPool pool;
    auto* slot = static_cast<char*>(pool.allocate(64));
    EXPECT_FALSE(__asan_region_is_poisoned(slot, 64));
    EXPECT_TRUE(__asan_address_is_poisoned(slot + 64)) << "the run's untouched rest";
    pool.deallocate(slot, 64);
    EXPECT_TRUE(__asan_address_is_poisoned(slot));
    EXPECT_TRUE(__asan_address_is_poisoned(slot + 63));
    // The death test runs the read in a child process; the volatile variable keeps the compiler
    // from dropping it.
    EXPECT_DEATH(
        {
            volatile char c = slot[8];
            (void)c;
        },
        "use-after-poison");
}

struct Pooled : eng::PoolAllocated {
    virtual ~Pooled() = default;
    int value = 7;
};

TEST(SlabPoolTest, PooledClassesUseTheHeapUnderTheSanitizer) {
    // So a use after free of an engine object is found with the heap's quarantine.
    Pooled* volatile one = new Pooled;
    EXPECT_FALSE(eng::SlabPool::shared().owns(one));
    const volatile char* bytes = reinterpret_cast<const volatile char*>(one);
    delete one;
    EXPECT_DEATH(
        {
            volatile char c = bytes[0];
            (void)c;
        },
        "heap-use-after-free");
}
#endif

}  // namespace slab_pool_test
}  // namespace
