#pragma once
// One process-wide stopwatch that logs the time between consecutive steps of start-up. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Stopwatch.h"

namespace Quorrel::Extensions {

class PerfStepTimer {
public:
    static void StartTimer();
    // Logs "step:{note} : {ms}ms" for the step that just ended and starts the next one; throws
    // InvalidOperationException before the first start.
    static void LogTime(std::string_view note);
    // The first call of a run only starts the clock.
    static void StopTimer(std::string_view note);

    static inline std::function<void(const std::string&)> logDiagnostic;

    // Back to "not started", as at process start; the game itself never does this.
    static void ResetForTesting() { _stopwatch.reset(); }

private:
    static inline std::optional<eng::Stopwatch> _stopwatch;
};

}  // namespace Quorrel::Extensions
