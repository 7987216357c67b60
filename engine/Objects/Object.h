#pragma once
// Base of every engine object (scene objects, components, assets): a name and a nonzero instance id.
// Made in the shared pool's slots (SlabPool), so the objects of a kind lie together.
#include <cstdint>
#include <string>

#include "engine/Objects/ObjectTable.h"
#include "engine/Objects/PoolAllocated.h"

namespace eng {

class Object : public PoolAllocated {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t instanceId() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // What Ref<T> holds: this object's slot in the current engine's table, taken on first need. Empty
    // without an engine, and once the object was torn down or freed. Main thread only.
    ObjectHandle handle() const;

private:
    friend class ObjectTable;
    friend class Engine;

    // Gives the slot back: from now on every handle to this object reads as missing.
    void releaseHandle();
    // The table went first.
    void handleReleased() {
        table_ = nullptr;
        handle_ = {};
        released_ = true;
    }

    std::int32_t instanceId_;
    std::string name_;
    mutable ObjectHandle handle_;
    mutable ObjectTable* table_ = nullptr;
    bool released_ = false;
};

}  // namespace eng
