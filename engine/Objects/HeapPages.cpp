#include "engine/Objects/HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_PAGES_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_PAGES_OFF 1
#endif
#endif

namespace eng {

namespace {

[[maybe_unused]] constexpr std::uintptr_t kHeapHugePage = std::uintptr_t{2} << 20;
// What each growth of the heap reserves ahead of the request: a thousand creatures' garden keeps its
// heap well within it, so the advised reserve holds what the game makes after it.
[[maybe_unused]] constexpr int kHeapReserve = 64 << 20;

// Where the heap's mapping begins, as the kernel lists it; `otherwise` when it is not listed.
[[maybe_unused]] std::uintptr_t HeapStart(std::uintptr_t otherwise) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return otherwise;
    std::uintptr_t start = otherwise;
    char line[512];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        if (std::strstr(line, "[heap]") == nullptr) continue;
        start = static_cast<std::uintptr_t>(std::strtoull(line, nullptr, 16));
        break;
    }
    std::fclose(maps);
    return start;
}

bool Advise() {
#if defined(HEAP_PAGES_OFF) || !defined(MADV_HUGEPAGE) || !defined(M_TOP_PAD)
    return false;
#else
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Kept, not trimmed back to the kernel after a tear-down, so the next garden's blocks land in it.
    if (mallopt(M_TOP_PAD, kHeapReserve) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * kHeapReserve) == 0)
        return false;
    // Blocks past the heap's free top make it grow now, by the reserve with them.
    constexpr int kMostBlocks = 64;
    void* blocks[kMostBlocks];
    int count = 0;
    while (count < kMostBlocks && reinterpret_cast<std::uintptr_t>(sbrk(0)) == before)
        blocks[count++] = std::malloc(64 << 10);
    for (int k = 0; k < count; ++k) std::free(blocks[k]);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= before) return false;
    // The heap's own mapping only, from its first whole huge page: advice over what lies below it
    // would reach other mappings.
    const std::uintptr_t first = (HeapStart(before) + kHeapHugePage - 1) & ~(kHeapHugePage - 1);
    if (end <= first) return false;
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE) == 0;
#endif
}

}  // namespace

bool HeapPages::adviseHuge() {
    static const bool advised = Advise();
    return advised;
}

}  // namespace eng
