#pragma once
// A handle to an engine object that reads as missing once the object is freed (at the end of the frame
// in which it was destroyed). Keep Refs across frames; a raw pointer lives only within one call.
#include <memory>

#include "engine/Core/Object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) anchor_ = static_cast<const Object*>(object)->anchor();
    }
    Ref(T& object) : Ref(&object) {}

    T* get() const {
        auto a = anchor_.lock();
        return a ? static_cast<T*>(*a) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isMissing() const { return get() == nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    std::weak_ptr<Object*> anchor_;
};

}  // namespace eng
