#pragma once
// The shared runner of frame-stepped work for plain objects: delayed and repeating actions, routines
// started and stopped by handle, and lists of routines run one after another or all together. One
// instance, on its own persistent object "CoroutineManager" made by the login library's installer;
// callers hold it by its class. Every routine it starts is owned by this component, so none outlives it;
// the game's clean-up stops them all through OnGamesceneDestroyed. Main thread only.
#include <functional>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace Gatewise {

class CoroutineManager : public eng::Component {
public:
    // The name of the persistent object the runner lives on.
    static constexpr const char* ObjectName = "CoroutineManager";

    eng::RoutineHandle RunCoroutine(eng::Routine routine);
    void EndCoroutine(eng::RoutineHandle handle);

    // Makes, without starting it, a routine that sums the scaled frame time from the frame it starts
    // in and calls the action each time the sum reaches delay: once, or every period (the sum starts
    // from 0 again, the overshoot dropped) until stopped. A once-routine ends the frame after its call.
    static eng::Routine ActionAfterDelay(std::function<void()> action, float delay, bool once = true);
    eng::RoutineHandle RunActionAfterDelay(std::function<void()> action, float delay, bool once = true);

    // A routine that starts each routine of the list on this runner in turn and waits until it has
    // ended before starting the next. Started on another component, it ends when this runner goes.
    eng::Routine PerformAllSequentially(std::vector<eng::Routine> routines);
    // The sequence at once when delay is exactly 0; otherwise after delay seconds of scaled time.
    void RunCoroutinesSequentially(std::vector<eng::Routine> routines, float delay = 0);
    // Starts every routine at once, in list order, without waiting; gives their handles.
    std::vector<eng::RoutineHandle> PerformAllConcurrently(std::vector<eng::Routine> routines);
    // That at once when delay is exactly 0; otherwise through a once-action after delay seconds.
    void RunCoroutinesConcurrently(std::vector<eng::Routine> routines, float delay = 0);
    void StopCoroutines(const std::vector<eng::RoutineHandle>& routines);

    // Stops every routine this runner runs; nothing once the runner is being destroyed.
    void OnGamesceneDestroyed();
};

}  // namespace Gatewise
