/*
 * Turns changes of a component's state into engine calls. The setters ignore a repeated value and
 * store a new one first, then have the engine refile the component where its lists are affected.
 * Hooks come last, so one that calls back in finds flags and lists already settled. Routines go
 * through the engine's runner, which knows them by this component's address.
 */
#include "engine/Scene/Component.h"

#include "engine/Logging/Guarded.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"

namespace eng {

Component::Component() = default;

Component::~Component() {
    // Freed without the engine's teardown (its object is being freed directly): still end its routines.
    if (!destroyed_) {
        detail::guarded([this] { destroySource_.cancel(); });  // a destructor must not throw
        if (auto* e = Engine::current()) {
            e->routines().stopAll(this);
            e->forgetComponent(this);
        }
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::refreshLists() {
    if (order_ == 0) return;  // set up before it was attached
    engine().refreshComponent(this);
}

void Component::setTicks(std::uint32_t flags) {
    if (ticks_ == flags) return;
    ticks_ = flags;
    refreshLists();
}

void Component::setParked(bool parked) {
    if (parked_ == parked) return;
    parked_ = parked;
    if (order_ != 0) engine().reparkComponent(this);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabledCalled_ pairs the hooks: enabling under an inactive object runs no onEnable, so
    // disabling again runs no onDisable.
    if (enabled && isActiveAndEnabled() && !enabledCalled_) {
        enabledCalled_ = true;
        refreshLists();
        detail::guarded([this] { onEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        refreshLists();
        // enabled_ is already false here, so a routine that onDisable tries to start is refused.
        engine().routines().stopAll(this);
        detail::guarded([this] { onDisable(); });
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        logError("Routine not started: the object '" + (owner_ ? owner_->name() : "") + "' is inactive.");
        return {};
    }
    // The handle may already read as done, since the first step can finish the routine.
    return engine().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle handle) {
    engine().routines().stop(handle);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(this);
}

void Component::destroy() {
    if (pendingDestroy_) return;
    pendingDestroy_ = true;
    refreshLists();  // no longer starts
    engine().queueDestroy(this);
}

}  // namespace eng
