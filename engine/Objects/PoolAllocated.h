#pragma once
// A base whose class-wide operator new and delete take slots of the shared SlabPool (the plain heap's
// under AddressSanitizer, so a use after free is still caught there). A class with a virtual destructor
// has its deleting destructor pass its own size, so every subclass gets slots of its own size.
#include <cstddef>
#include <new>

namespace eng {

struct PoolAllocated {
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Over-aligned types keep the heap.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(p, align);
    }
};

}  // namespace eng
