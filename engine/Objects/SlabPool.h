#pragma once
// Where the engine's many small long-lived objects live (scene objects, components, routines and their
// frames): one slot per object in runs of same-sized slots, the runs cut in turn from large arenas that
// the kernel may back with huge pages. So the objects of one kind lie side by side, and a frame that
// visits a thousand creatures walks a few pages instead of thousands. Slots of a size are reused last
// freed first. Thread-safe. Process-wide, like the heap it stands beside, and never torn down, so an
// object freed during the program's exit still finds it.
//
// Under AddressSanitizer the pooled classes allocate from the plain heap instead (`PoolAllocated`), so
// a use after free is still found with the heap's quarantine; the pool itself poisons every slot that is
// not handed out, so a stray read of one is reported too.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace eng {

class SlabPool {
public:
    // Objects larger than this go to the heap.
    static constexpr std::size_t kLargest = 8192;
    static constexpr std::size_t kRunBytes = 64 * 1024;
    static constexpr std::size_t kArenaBytes = 32 * 1024 * 1024;

    SlabPool() = default;
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    static SlabPool& shared();

    // 16-byte aligned; `size` as given to deallocate later.
    void* allocate(std::size_t size);
    void deallocate(void* p, std::size_t size) noexcept;

    // The slot size a request of `size` bytes takes (0: the heap's).
    static std::size_t slotSize(std::size_t size);
    // Slots handed out and not given back.
    std::size_t liveCount() const;
    // Slots handed out to the calling thread so far, by every pool: an allocation as any other to a
    // benchmark that counts them.
    static long threadAllocations();
    // Bytes taken from the system for arenas.
    std::size_t reservedBytes() const;
    // Whether `p` lies in one of this pool's arenas.
    bool owns(const void* p) const;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;  // the current run's untouched part
        char* end = nullptr;
    };
    static constexpr std::size_t kClasses = 32 + (kLargest - 512) / 64;
    static std::size_t classOf(std::size_t size);
    static std::size_t sizeOfClass(std::size_t index);
    char* newRun();

    mutable std::mutex mutex_;
    SizeClass classes_[kClasses];
    std::vector<char*> arenas_;
    char* arenaNext_ = nullptr;
    char* arenaEnd_ = nullptr;
    std::size_t live_ = 0;
};

}  // namespace eng
