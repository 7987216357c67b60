/*
 * Slow path behind get(): gives each type a program-wide index, builds its object under the lock
 * and frees the objects in reverse order.
 */
#include "engine/Runtime/StateSlots.h"

#include <stdexcept>

namespace eng {

std::size_t StateSlots::nextId() {
    static std::atomic<std::size_t> counter{0};
    const std::size_t id = counter.fetch_add(1);
    if (id >= Capacity) throw std::logic_error("Too many kinds of per-engine state");
    return id;
}

void* StateSlots::make(std::size_t id, Maker maker) {
    std::lock_guard lock(mutex_);
    if (closing_) throw std::logic_error("Per-engine state reached while the engine shuts down");
    // Another thread may have filled the slot between get()'s unlocked check and this lock.
    if (void* found = slots_[id].load(std::memory_order_acquire)) return found;
    Owned object = maker();
    void* raw = object.get();
    owned_.push_back(std::move(object));
    slots_[id].store(raw, std::memory_order_release);
    return raw;
}

StateSlots::~StateSlots() {
    std::lock_guard lock(mutex_);
    closing_ = true;
    // Emptied first, so a get() during teardown reaches make() and is refused.
    for (auto& slot : slots_) slot.store(nullptr, std::memory_order_release);
    while (!owned_.empty()) owned_.pop_back();
}

}  // namespace eng
