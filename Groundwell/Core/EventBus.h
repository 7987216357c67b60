#pragma once
// App-wide events without payload: one handler list per event, fired synchronously. Bound once as a
// single instance; main thread only. A handler added twice runs twice; removal takes the last-added
// equal handler; a fire calls the list as it stood when it began; a throwing handler ends the fire.
// A listener that is an engine object (eng::bind(this, &T::Method) in a component) is skipped once it
// has been freed, so a forgotten RemoveListener cannot reach freed memory.
#include <map>

#include "Groundwell/Core/GlobalEventType.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::Core::Events {

class EventBus {
public:
    using Handler = eng::Delegate<>;

    void AddListener(GlobalEventType eventType, const Handler& eventHandler);
    void RemoveListener(GlobalEventType eventType, const Handler& eventHandler);
    void FireEvent(GlobalEventType eventType);

private:
    // Entries are never removed; an entry may hold an empty list.
    std::map<GlobalEventType, eng::Multicast<>> _eventMap;
};

}  // namespace Quorrel::Groundwell::Core::Events
