#pragma once
// The ads library's own runner: one persistent object "[Quorrel.Ads] Coroutine Runner", made on first use
// and kept across scene loads, that runs the library's delayed actions in real (unscaled) time, so a
// paused game still retries its loads and ends a closed ad's grace. Post is the one entry another thread
// may call: the action joins the engine's hand-over queue and runs, in order, on the main thread at the
// start of the next frame (one that throws is logged and the rest still run). A second runner made while
// one exists destroys itself. Everything but Post is main thread only.
#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace Quorrel::Ads {

class AdsCoroutineRunner : public eng::Component {
public:
    static constexpr const char* ObjectName = "[Quorrel.Ads] Coroutine Runner";

    // The runner, made on demand.
    static AdsCoroutineRunner& Instance();
    static bool HasInstance();
    // Thread-safe: queues the action for the main thread; none is ignored, and so is one posted with no
    // engine running.
    static void Post(std::function<void()> action);
    // Forgets the runner and drops every action queued and not yet run.
    static void ResetStaticState();

    // Throws std::invalid_argument("routine") for an empty routine.
    eng::RoutineHandle RunCoroutine(eng::Routine routine);
    // Runs the action once the delay (at least 0) has passed in real time.
    eng::RoutineHandle RunAfterDelay(std::function<void()> action, float delaySeconds);
    // Stops the routine when it still runs and empties the handle.
    static void StopCoroutineIfRunning(eng::RoutineHandle& handle);
    void StopRunningCoroutine(eng::RoutineHandle handle);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace Quorrel::Ads
