#pragma once
// The slot of an object the container builds itself: default-constructed, or made by the binding's
// creator, then injected.
#include <functional>

#include "engine/Injection/Container.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/TypeName.h"
#include "engine/Injection/detail/Slot.h"

namespace eng::detail {

template <class T>
class SingleSlot : public Slot {
public:
    SingleSlot() : Slot(typeName<T>()) {}

    void* build(Container& container) override { return container.buildSingle<T>(*this); }

    std::function<Made<T>(Container&)> creator;  // empty: default-construct
};

}  // namespace eng::detail
