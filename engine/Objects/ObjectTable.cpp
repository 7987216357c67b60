/*
 * Keeps the slots that handles resolve through, with freed slots chained by nextFree from
 * freeHead_. acquire reuses the chain's head or grows the vector, and release pushes the slot
 * back. The destructor detaches objects still registered.
 */
#include "engine/Objects/ObjectTable.h"

#include <atomic>

#include "engine/Objects/Object.h"
#include "engine/Runtime/Engine.h"

namespace eng {

namespace {
std::uint32_t nextTableSerial() {
    static std::atomic<std::uint32_t> counter{0};
    return ++counter;
}
}  // namespace

// Slot 0 is never handed out, so 0 can also mark the end of the free chain.
ObjectTable::ObjectTable() : slots_(1), serial_(nextTableSerial()) {}

ObjectTable::~ObjectTable() {
    for (auto& slot : slots_)
        if (slot.object) slot.object->handleReleased();
}

ObjectTable* ObjectTable::current() {
    Engine* engine = Engine::current();
    return engine ? &engine->objects() : nullptr;
}

ObjectHandle ObjectTable::acquire(Object& object) {
    std::uint32_t index = freeHead_;
    if (index) {
        freeHead_ = slots_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = &object;
    slot.nextFree = 0;
    ++live_;
    return ObjectHandle{index, slot.generation, serial_};
}

void ObjectTable::release(const ObjectHandle& handle) {
    // A stale or foreign handle stops here, so a slot cannot enter the chain twice.
    if (!resolve(handle)) return;
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    ++slot.generation;  // every handle to the old occupant now misses
    slot.nextFree = freeHead_;
    freeHead_ = handle.index;
    --live_;
}

}  // namespace eng
