/*
 * Routes pooled classes' storage to the shared SlabPool, or to the plain heap under
 * AddressSanitizer, chosen at compile time.
 */
#include "engine/Objects/PoolAllocated.h"

#include "engine/Objects/SlabPool.h"

namespace eng {

#if defined(__SANITIZE_ADDRESS__)
#define GLISSOM_HEAP_OBJECTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLISSOM_HEAP_OBJECTS 1
#endif
#endif

#ifdef GLISSOM_HEAP_OBJECTS
void* PoolAllocated::operator new(std::size_t size) {
    return ::operator new(size);
}
void PoolAllocated::operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}
#else
void* PoolAllocated::operator new(std::size_t size) {
    return SlabPool::shared().allocate(size);
}
// The size picks the free list the slot joins, so it must equal the one given to operator new.
void PoolAllocated::operator delete(void* p, std::size_t size) noexcept {
    SlabPool::shared().deallocate(p, size);
}
#endif

}  // namespace eng
