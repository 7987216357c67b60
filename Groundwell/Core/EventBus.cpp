#include "Groundwell/Core/EventBus.h"

namespace Quorrel::Groundwell::Core::Events {

void EventBus::AddListener(GlobalEventType eventType, const Handler& eventHandler) {
    _eventMap[eventType].add(eventHandler);
}

void EventBus::RemoveListener(GlobalEventType eventType, const Handler& eventHandler) {
    auto it = _eventMap.find(eventType);
    if (it != _eventMap.end()) it->second.remove(eventHandler);
}

void EventBus::FireEvent(GlobalEventType eventType) {
    auto it = _eventMap.find(eventType);
    if (it == _eventMap.end() || it->second.empty()) return;
    // Copy: a handler may add the first entry of another event, which must not disturb this fire.
    eng::Multicast<> handlers = it->second;
    handlers.invoke();
}

}  // namespace Quorrel::Groundwell::Core::Events
