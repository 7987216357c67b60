/*
 * Refuses to build a slot whose object was given from outside; a derived slot overrides build
 * instead.
 */
#include "engine/Injection/detail/Slot.h"

#include <utility>

#include "engine/Injection/InjectionException.h"

namespace eng::detail {

Slot::Slot(std::string shownName) : name(std::move(shownName)) {}

Slot::~Slot() = default;

void* Slot::build(Container&) {
    throw InjectionException("The given " + name + " is no longer available");
}

}  // namespace eng::detail
