/*
 * Runs the ads library's actions and timers on the main thread through one scene component. Other
 * threads come in by Post, which hands the action to the engine's queue, while main-thread code
 * takes Instance() and starts routines on it. Both ways share one state slot of the engine, which
 * holds the runner's reference and the generation of the queue.
 */
#include "services/Ads/AdsCoroutineRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Ads {

namespace {

// The runner of this engine and the generation of its queue: a reset moves the generation on, and an
// action posted under an older one is dropped when its turn comes.
struct RunnerState {
    eng::Ref<AdsCoroutineRunner> instance;
    std::atomic<std::uint64_t> generation{0};
};

RunnerState& State() {
    return eng::engine().state().get<RunnerState>();
}

// The action is taken by value so that the coroutine's frame owns it during the wait; a reference
// could outlive what it refers to.
eng::Routine AfterDelay(std::function<void()> action, float delaySeconds) {
    co_yield eng::WaitForSecondsRealtime{delaySeconds};
    action();
}

}  // namespace

AdsCoroutineRunner& AdsCoroutineRunner::Instance() {
    if (AdsCoroutineRunner* runner = State().instance.get()) return *runner;
    eng::Engine& engine = eng::engine();
    eng::SceneObject& object = engine.createObject(ObjectName);
    engine.sceneDirector().keepAcrossLoads(object);
    // Nothing is recorded here: onCreate stores the new runner in State(), where the next call
    // finds it.
    return object.addComponent<AdsCoroutineRunner>();
}

bool AdsCoroutineRunner::HasInstance() {
    return eng::Engine::current() != nullptr && State().instance.get() != nullptr;
}

void AdsCoroutineRunner::Post(std::function<void()> action) {
    if (!action) return;
    eng::Engine* engine = eng::Engine::current();
    if (engine == nullptr) return;
    // The slot is made on first use; state slots may be reached from any thread.
    const std::uint64_t generation = engine->state().get<RunnerState>().generation.load();
    // The generation is read when posting and compared when running. An action posted under
    // generation 0 is dropped if a reset has made it 1 by its turn.
    engine->post([generation, action = std::move(action)] {
        if (State().generation.load() == generation) action();
    });
}

void AdsCoroutineRunner::ResetStaticState() {
    RunnerState& state = State();
    state.instance = {};
    state.generation.fetch_add(1);
}

eng::RoutineHandle AdsCoroutineRunner::RunCoroutine(eng::Routine routine) {
    if (!routine.valid()) throw std::invalid_argument("routine");
    return startRoutine(std::move(routine));
}

eng::RoutineHandle AdsCoroutineRunner::RunAfterDelay(std::function<void()> action, float delaySeconds) {
    return RunCoroutine(AfterDelay(std::move(action), std::max(0.0f, delaySeconds)));
}

void AdsCoroutineRunner::StopCoroutineIfRunning(eng::RoutineHandle& handle) {
    // The caller's handle is emptied first, so it ends up empty even when there is no engine left
    // to stop the routine in.
    const eng::RoutineHandle stopped = std::exchange(handle, eng::RoutineHandle{});
    if (!stopped.valid() || eng::Engine::current() == nullptr) return;
    eng::engine().routines().stop(stopped);
}

void AdsCoroutineRunner::StopRunningCoroutine(eng::RoutineHandle handle) {
    stopRoutine(handle);
}

void AdsCoroutineRunner::onCreate() {
    RunnerState& state = State();
    if (state.instance.get() != nullptr && state.instance.get() != this) {
        sceneObject().destroy();
        return;
    }
    state.instance = *this;
}

void AdsCoroutineRunner::onDestroy() {
    RunnerState& state = State();
    // The check matters for a duplicate that destroys itself: its end must not erase the entry of
    // the runner that stays.
    if (state.instance.get() == this) state.instance = {};
}

}  // namespace Quorrel::Ads
