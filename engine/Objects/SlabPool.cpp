/*
 * Serves small blocks from size classes under one mutex and passes larger ones to the heap.
 * allocate first pops the class's free list, then cuts from its current run, and only then asks
 * newRun for another, which maps a new arena once the last is used up. deallocate pushes the slot
 * onto its class's list; arenas go back to the system only in the destructor.
 */
#include "engine/Objects/SlabPool.h"

#include <sys/mman.h>

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define GLISSOM_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLISSOM_POOL_ASAN 1
#endif
#endif

#ifdef GLISSOM_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng {

namespace {
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
}  // namespace

SlabPool::~SlabPool() {
    for (char* arena : arenas_) {
        POOL_UNPOISON(arena, kArenaBytes);
        ::munmap(arena, kArenaBytes);
    }
}

SlabPool& SlabPool::shared() {
    // Never destroyed: objects freed by other statics' destructors come back to it.
    static SlabPool* pool = new SlabPool();
    return *pool;
}

// Classes step by 16 bytes up to 512 and by 64 above: 100 gives class 6 with 112-byte slots, 600
// gives class 33 with 640-byte slots. A size of 0 shares class 0.
std::size_t SlabPool::classOf(std::size_t size) {
    if (size <= 512) return size == 0 ? 0 : (size + 15) / 16 - 1;
    return 32 + (size - 512 + 63) / 64 - 1;
}

std::size_t SlabPool::sizeOfClass(std::size_t index) {
    return index < 32 ? (index + 1) * 16 : 512 + (index - 31) * 64;
}

std::size_t SlabPool::slotSize(std::size_t size) {
    return size > kLargest ? 0 : sizeOfClass(classOf(size));
}

// Called with mutex_ held. An arena divides into exactly 512 runs, so the equality test catches
// its end.
char* SlabPool::newRun() {
    if (arenaNext_ == arenaEnd_) {
        // Aligned to a huge page, so the kernel can back the arena with them where it allows.
        void* raw = ::mmap(nullptr, kArenaBytes + kHugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        // The extra 2 MiB leaves room to round up. A start 1 MiB past a boundary gives back 1 MiB
        // in front and 1 MiB behind; an aligned start gives back all 2 MiB behind.
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        const std::uintptr_t tail = aligned + kArenaBytes;
        if (start + kArenaBytes + kHugePage > tail)
            ::munmap(reinterpret_cast<void*>(tail), start + kArenaBytes + kHugePage - tail);
        char* arena = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
        ::madvise(arena, kArenaBytes, MADV_HUGEPAGE);  // a refusal only costs the pages' density
#endif
        POOL_POISON(arena, kArenaBytes);
        arenas_.push_back(arena);
        arenaNext_ = arena;
        arenaEnd_ = arena + kArenaBytes;
    }
    char* run = arenaNext_;
    arenaNext_ += kRunBytes;
    return run;
}

namespace {
thread_local long slotsHandedOut = 0;
}  // namespace

long SlabPool::threadAllocations() {
    return slotsHandedOut;
}

void* SlabPool::allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    ++slotsHandedOut;
    const std::size_t index = classOf(size);
    const std::size_t slot = sizeOfClass(index);
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[index];
    void* p;
    if (c.free != nullptr) {
        FreeSlot* head = c.free;
        // The link lies inside the poisoned slot, so the slot is opened before next is read.
        POOL_UNPOISON(head, slot);
        c.free = head->next;
        p = head;
    } else {
        // A fresh class has both pointers null, which counts as no room and fetches its first run.
        if (static_cast<std::size_t>(c.end - c.next) < slot) {
            c.next = newRun();
            // Rounded down to whole slots: 640-byte slots fit 102 times, leaving 256 bytes of the
            // run unused.
            c.end = c.next + kRunBytes / slot * slot;
        }
        p = c.next;
        c.next += slot;
        POOL_UNPOISON(p, slot);
    }
    ++live_;
    return p;
}

void SlabPool::deallocate(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    const std::size_t index = classOf(size);
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[index];
    auto* slot = static_cast<FreeSlot*>(p);
    // The link overwrites the block's first bytes, so it is written before the slot is poisoned.
    slot->next = c.free;
    c.free = slot;
    POOL_POISON(p, sizeOfClass(index));
    --live_;
}

std::size_t SlabPool::liveCount() const {
    std::lock_guard lock(mutex_);
    return live_;
}

std::size_t SlabPool::reservedBytes() const {
    std::lock_guard lock(mutex_);
    return arenas_.size() * kArenaBytes;
}

bool SlabPool::owns(const void* p) const {
    const auto* c = static_cast<const char*>(p);
    std::lock_guard lock(mutex_);
    for (const char* arena : arenas_)
        if (c >= arena && c < arena + kArenaBytes) return true;
    return false;
}

}  // namespace eng
