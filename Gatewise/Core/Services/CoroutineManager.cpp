#include "Gatewise/Core/Services/CoroutineManager.h"

#include <memory>
#include <utility>

#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"

namespace Gatewise {

eng::RoutineHandle CoroutineManager::RunCoroutine(eng::Routine routine) {
    return startRoutine(std::move(routine));
}

void CoroutineManager::EndCoroutine(eng::RoutineHandle handle) {
    stopRoutine(handle);
}

eng::Routine CoroutineManager::ActionAfterDelay(std::function<void()> action, float delay, bool once) {
    // Asleep between the calls (most of a garden's creatures have one of these waiting): the runner sums
    // the frame times one by one as floats, as a loop adding the frame time at each step would, so the
    // action comes in the same frame. The first step counts the frame it starts in.
    const float passed = eng::engine().time().delta;
    if (!(passed >= delay)) {
        const eng::WaitForFrameTime first{delay, passed};
        co_yield first;
    }
    for (;;) {
        if (action) action();
        if (once) {
            co_yield nullptr;
            co_return;
        }
        // The next period counts from the next frame.
        const eng::WaitForFrameTime period{delay, 0.0f};
        co_yield period;
    }
}

eng::RoutineHandle CoroutineManager::RunActionAfterDelay(std::function<void()> action, float delay,
                                                         bool once) {
    return startRoutine(ActionAfterDelay(std::move(action), delay, once));
}

eng::Routine CoroutineManager::PerformAllSequentially(std::vector<eng::Routine> routines) {
    // Held by handle: the sequence may be started on another component and outlive this one.
    eng::Ref<CoroutineManager> self = *this;
    for (eng::Routine& routine : routines) {
        CoroutineManager* runner = self.get();
        if (runner == nullptr || runner->isPendingDestroy()) co_return;
        const eng::RoutineHandle started = runner->startRoutine(std::move(routine));
        co_yield started;
    }
}

void CoroutineManager::RunCoroutinesSequentially(std::vector<eng::Routine> routines, float delay) {
    if (delay == 0) {
        startRoutine(PerformAllSequentially(std::move(routines)));
        return;
    }
    // The routines wait inside the action until it runs; the action is owned by this runner's routine.
    auto waiting = std::make_shared<std::vector<eng::Routine>>(std::move(routines));
    eng::Ref<CoroutineManager> self = *this;
    RunActionAfterDelay(
        [self, waiting] {
            if (CoroutineManager* runner = self.get())
                runner->startRoutine(runner->PerformAllSequentially(std::move(*waiting)));
        },
        delay, true);
}

std::vector<eng::RoutineHandle> CoroutineManager::PerformAllConcurrently(std::vector<eng::Routine> routines) {
    std::vector<eng::RoutineHandle> handles;
    handles.reserve(routines.size());
    for (eng::Routine& routine : routines) handles.push_back(startRoutine(std::move(routine)));
    return handles;
}

void CoroutineManager::RunCoroutinesConcurrently(std::vector<eng::Routine> routines, float delay) {
    if (delay == 0) {
        PerformAllConcurrently(std::move(routines));
        return;
    }
    auto waiting = std::make_shared<std::vector<eng::Routine>>(std::move(routines));
    eng::Ref<CoroutineManager> self = *this;
    RunActionAfterDelay(
        [self, waiting] {
            if (CoroutineManager* runner = self.get()) runner->PerformAllConcurrently(std::move(*waiting));
        },
        delay, true);
}

void CoroutineManager::StopCoroutines(const std::vector<eng::RoutineHandle>& routines) {
    for (const eng::RoutineHandle& handle : routines) stopRoutine(handle);
}

void CoroutineManager::OnGamesceneDestroyed() {
    if (isPendingDestroy()) return;
    stopAllRoutines();
}

}  // namespace Gatewise
