#pragma once
// The frame's lists of components, one per phase: those waiting for their start, and for each of the
// fixed update, update and late update those that opted in to it, are started, and are active and
// enabled. A frame visits only these, in registration order, so an idle component costs nothing per
// frame. A component is moved between the lists when its state changes (refresh), and taken out of all
// of them when it is torn down or freed (forget). Owned by the Engine; main thread only.
#include <cstdint>

#include "engine/Scene/ComponentCensus.h"
#include "engine/Scene/TickList.h"

namespace eng {

class Component;

class ComponentLists {
public:
    enum Phase { Start = 0, FixedUpdate = 1, Update = 2, LateUpdate = 3, PhaseCount = 4 };

    ComponentLists();
    ComponentLists(const ComponentLists&) = delete;
    ComponentLists& operator=(const ComponentLists&) = delete;

    // Gives the component its registration order; its lists follow with refresh.
    void registerComponent(Component& component);
    // Puts the component in exactly the lists its state calls for.
    void refresh(Component& component);
    void forget(Component& component);
    // Its lists' entries follow its parked mark.
    void repark(Component& component);

    // onStart for the waiting components registered before the pass began.
    void runStarts();
    // One tick flag's hook (TickUpdate, TickFixedUpdate or TickLateUpdate) for its list.
    void runTicks(std::uint32_t flag);

    std::size_t count(Phase phase) const { return lists_[phase].size(); }
    // The registered components that are not yet torn down or freed, by dynamic type.
    const ComponentCensus& census() const { return census_; }
    // Whether a component of this order has had its turn in this frame's update pass: once the pass has
    // gone past it, or ended (until the next frame's pass begins).
    bool hadUpdateTurn(std::uint64_t order) const { return order < updateTurn_; }

private:
    std::uint64_t nextOrder_ = 1;
    std::uint64_t updateTurn_ = UINT64_MAX;  // the order whose update runs now
    TickList lists_[PhaseCount];
    ComponentCensus census_;
};

}  // namespace eng
