/*
 * Files components into one list per phase and runs the frame's passes over them. Registration
 * gives an order number and a census entry; refresh then works out list membership afresh from the
 * component's flags, so it can follow any change of them. The start pass marks a component started
 * and refiles it, which is how it reaches its tick lists.
 */
#include "engine/Scene/ComponentLists.h"

#include "engine/Logging/Guarded.h"
#include "engine/Scene/Component.h"

namespace eng {

namespace {
struct PhaseFlag {
    ComponentLists::Phase phase;
    std::uint32_t flag;
};
constexpr PhaseFlag tickPhases[] = {{ComponentLists::FixedUpdate, TickFixedUpdate},
                                    {ComponentLists::Update, TickUpdate},
                                    {ComponentLists::LateUpdate, TickLateUpdate}};
}  // namespace

ComponentLists::ComponentLists()
    : lists_{TickList(Start), TickList(FixedUpdate), TickList(Update), TickList(LateUpdate)} {}

void ComponentLists::registerComponent(Component& component) {
    // Orders begin at 1 because 0 means unattached; registering again keeps the first order.
    if (component.order_ == 0) component.order_ = nextOrder_++;
    census_.add(component);
}

void ComponentLists::refresh(Component& component) {
    if (component.order_ == 0) return;  // not attached yet: attach refreshes it
    // enabledCalled_ is "active and enabled" as the hooks saw it: onEnable ran without an onDisable.
    const bool live = !component.destroyed_ && component.enabledCalled_;
    // A pending destroy only bars the start: a started component stays in its tick lists until it
    // is disabled or torn down.
    if (live && !component.started_ && !component.pendingDestroy_)
        lists_[Start].add(component);
    else
        lists_[Start].remove(component);
    // With ticks_ 5 (update 1, late update 4), a component joins Update and LateUpdate once
    // started, and leaves FixedUpdate.
    for (const auto& [phase, flag] : tickPhases) {
        if (live && component.started_ && (component.ticks_ & flag))
            lists_[phase].add(component);
        else
            lists_[phase].remove(component);
    }
}

void ComponentLists::repark(Component& component) {
    for (auto& list : lists_) list.repark(component);
}

void ComponentLists::forget(Component& component) {
    for (auto& list : lists_) list.remove(component);
    census_.remove(component);
}

void ComponentLists::runStarts() {
    lists_[Start].pass(nextOrder_, [this](Component* c, std::uint64_t, TickList::DirectUpdate) {
        // Marked and refiled before the hook, so a failing onStart is not run again.
        c->started_ = true;
        refresh(*c);
        detail::guarded([c] { c->onStart(); });
    });
}

void ComponentLists::runTicks(std::uint32_t flag) {
    // Components registered during this pass begin with the next frame.
    for (const auto& [phase, phaseFlag] : tickPhases) {
        if (phaseFlag != flag) continue;
        if (flag == TickUpdate) updateTurn_ = 0;
        lists_[phase].pass(nextOrder_, [this, flag](Component* c, std::uint64_t order,
                                                    TickList::DirectUpdate direct) {
            // While order 7 updates, hadUpdateTurn is true for 6 but false for 7 and 8.
            if (flag == TickUpdate) updateTurn_ = order;
            detail::guarded([c, flag, direct] {
                if (direct != nullptr)
                    direct(*c);
                else if (flag == TickUpdate)
                    c->onUpdate();
                else if (flag == TickFixedUpdate)
                    c->onFixedUpdate();
                else
                    c->onLateUpdate();
            });
        });
        if (flag == TickUpdate) updateTurn_ = UINT64_MAX;
    }
}

}  // namespace eng
