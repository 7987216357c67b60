#pragma once
// The slot table behind Ref<T>: each slot holds one live object and a generation that is bumped when the
// object goes, so a handle to a freed slot reads as missing even once a new object reuses the slot.
// Owned by the Engine (one table per engine); main thread only. An object takes a slot on first need
// (the first handle made to it) and gives it back when it is freed or torn down.
#include <cstdint>
#include <vector>

namespace eng {

class Object;

// An index into one table, the generation of the slot when the handle was made, and the table's serial
// (so a handle from another engine never resolves). Index 0 is no object.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t table = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class ObjectTable {
public:
    ObjectTable();
    // Objects that outlive the table (assets still held) forget their slots; their handles read missing.
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The current engine's table, or null without an engine.
    static ObjectTable* current();

    ObjectHandle acquire(Object& object);
    void release(const ObjectHandle& handle);
    Object* resolve(const ObjectHandle& handle) const {
        if (handle.table != serial_ || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };
    std::vector<Slot> slots_;  // slot 0 stays empty
    std::uint32_t freeHead_ = 0;
    std::size_t live_ = 0;
    std::uint32_t serial_;
};

}  // namespace eng
