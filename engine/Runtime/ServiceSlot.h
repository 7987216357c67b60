#pragma once
// The stand-in of an outside SDK that the design reaches as a process-wide instance, held per engine:
// the Default fake, made on first use, until the app or a test sets another. For .cpp files: it needs
// the engine. Main thread, like the engine's other state.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

namespace detail {
template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> service;
};
}  // namespace detail

template <class Interface, class Default>
Interface& slotService() {
    auto& slot = engine().state().get<detail::ServiceSlot<Interface>>();
    if (!slot.service) slot.service = std::make_unique<Default>();
    return *slot.service;
}

// what: the setter's name, for the error when nothing is given.
template <class Interface>
void setSlotService(std::unique_ptr<Interface> service, const char* what) {
    if (!service) throw std::invalid_argument(std::string(what) + ": nothing given");
    engine().state().get<detail::ServiceSlot<Interface>>().service = std::move(service);
}

}  // namespace eng
