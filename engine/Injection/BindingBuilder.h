#pragma once
// Returned by the container's bind calls, to finish a single binding: make it eager, or give it a factory.
#include <type_traits>
#include <utility>

#include "engine/Injection/Container.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/detail/SingleSlot.h"

namespace eng {

template <class T>
class BindingBuilder {
public:
    BindingBuilder(Container& container, detail::SingleSlot<T>& slot)
        : container_(&container), slot_(&slot) {}

    // Built while the container is built, in binding order, instead of on first request.
    BindingBuilder& eager() {
        container_->checkOpen(slot_->name);
        slot_->eager = true;
        return *this;
    }

    // Built by creator(container) instead of by the default constructor. The creator returns
    // std::unique_ptr<T> (the container owns the object) or Made<T> (the object and an optional
    // disposer); either way the container then gives the object its Inject dependencies.
    template <class F>
    BindingBuilder& fromFactory(F creator) {
        static_assert(std::is_invocable_v<F&, Container&>,
                      "fromFactory takes a callable of (eng::Container&)");
        static_assert(std::is_convertible_v<std::invoke_result_t<F&, Container&>, Made<T>>,
                      "fromFactory's callable must return std::unique_ptr<T> or eng::Made<T>");
        container_->checkOpen(slot_->name);
        if (slot_->object) throw InjectionException(slot_->name + " is already built");
        slot_->creator = [creator = std::move(creator)](Container& container) mutable -> Made<T> {
            return creator(container);
        };
        return *this;
    }

private:
    Container* container_;
    detail::SingleSlot<T>* slot_;
};

}  // namespace eng
