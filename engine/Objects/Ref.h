#pragma once
// A handle to an engine object that reads as missing once the object is freed (at the end of the frame
// in which it was destroyed). Keep Refs across frames; a raw pointer lives only within one call.
// A Ref is an index and a generation into the engine's object table: making one allocates nothing, and a
// Ref to a freed slot stays missing after a new object reuses the slot. It reads in the engine that was
// current when it was made; main thread only.
#include <cstddef>

#include "engine/Objects/Object.h"
#include "engine/Objects/ObjectTable.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) handle_ = static_cast<const Object*>(object)->handle();
    }
    Ref(T& object) : Ref(&object) {}

    T* get() const {
        if (!handle_.index) return nullptr;
        const ObjectTable* table = ObjectTable::current();
        return table ? static_cast<T*>(table->resolve(handle_)) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isMissing() const { return get() == nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    ObjectHandle handle_;
};

}  // namespace eng
