#pragma once
// One stopwatch that logs the time between consecutive steps of start-up. It and the diagnostics switch
// belong to the current engine (which must exist): each engine starts with the timer not started and no
// diagnostics receiver. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Runtime/Stopwatch.h"

namespace Quorrel::Extensions {

class PerfStepTimer {
public:
    static void StartTimer();
    // Logs "step:{note} : {ms}ms" for the step that just ended and starts the next one; throws
    // InvalidOperationException before the first start.
    static void LogTime(std::string_view note);
    // The first call of a run only starts the clock.
    static void StopTimer(std::string_view note);

    static std::function<void(const std::string&)>& logDiagnostic();

private:
    static std::optional<eng::Stopwatch>& _stopwatch();
};

}  // namespace Quorrel::Extensions
