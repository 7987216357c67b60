#pragma once
// Base of every behaviour attached to a scene object. The object owns its components; the engine calls
// the hooks: onCreate and onEnable at once when the component is added (onEnable only while active),
// onStart before its first update, the per-frame hooks only for components that opted in through
// setTicks, onDisable when deactivated, onDestroy when freed at the end of the frame of destroy().
#include <cstdint>

#include "engine/Fwd.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace eng {

class SceneObject;

enum TickFlags : std::uint32_t { TickNone = 0, TickUpdate = 1, TickFixedUpdate = 2, TickLateUpdate = 4 };

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    std::uint32_t ticks() const { return ticks_; }

    // Canceled when the component is freed.
    CancelToken destroyToken() const { return destroySource_.token(); }

    // Ties a task of this component to its life: `startTask(Load())`. When the component is freed the
    // task's coroutine is destroyed where it waits, never resumed, and the task ends canceled. Use it for
    // every coroutine that touches the component across a wait.
    template <class T>
    Task<T> startTask(Task<T> task) const {
        task.endWith(destroyToken());
        return task;
    }

    // Runs the routine's first step now; the routine lives while this component is active.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Destroys this component alone, at the end of the frame.
    void destroy();
    bool isPendingDestroy() const { return pendingDestroy_; }
    // Parked (setParked): its ticks are passed over.
    bool parked() const { return parked_; }

protected:
    // Opt in to per-frame calls. A change holds at once: opting in during a phase's pass still gets this
    // pass's call if the component's turn (registration order) has not come yet.
    void setTicks(std::uint32_t flags);
    // Parked, it keeps its ticks and its place in the frame's lists but gets no calls, until unparked:
    // for a component that sleeps and wakes often, at constant cost either way. Unparked during a pass
    // before its turn, it gets this pass's call.
    void setParked(bool parked);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentLists;
    friend class ComponentCensus;
    friend class TickList;

    // The frame's lists follow a change of its state.
    void refreshLists();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    std::uint32_t ticks_ = TickNone;
    bool parked_ = false;
    CancelSource destroySource_;
    std::uint64_t order_ = 0;                       // registration order; 0 until attached
    std::int32_t listIndex_[4] = {-1, -1, -1, -1};  // its place in each of the frame's lists
    static constexpr std::uint32_t NotCounted = UINT32_MAX;
    std::uint32_t censusKind_ = NotCounted;  // its kind in the engine's census, and its place there
    std::uint32_t censusSlot_ = 0;
};

}  // namespace eng
