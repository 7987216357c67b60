#pragma once
// A standard allocator over the shared SlabPool (the plain heap's under AddressSanitizer), for the
// blocks a pooled object keeps beside it and reads every frame: its records' lists, a shared record made
// with std::allocate_shared. Over-aligned types and blocks above the pool's largest slot keep the heap.
#include <cstddef>
#include <new>

#include "engine/Objects/PoolAllocated.h"

namespace eng {

template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > 16)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(PoolAllocated::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > 16)
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            PoolAllocated::operator delete(p, n * sizeof(T));
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace eng
