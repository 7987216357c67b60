/*
 * Measures the time between successive calls with one stopwatch kept in the current engine's
 * state. The two accessors return references into that state, so assigning through them changes
 * what later calls see. StopTimer starts the clock when there is none and otherwise hands over to
 * LogTime, which logs the step and starts the next.
 */
#include "extensions/Extensions/PerfStepTimer.h"

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

namespace {
struct StepTimerState {
    std::optional<eng::Stopwatch> stopwatch;
    std::function<void(const std::string&)> logDiagnostic;
};

StepTimerState& state() {
    return eng::engine().state().get<StepTimerState>();
}
}  // namespace

std::function<void(const std::string&)>& PerfStepTimer::logDiagnostic() {
    return state().logDiagnostic;
}

std::optional<eng::Stopwatch>& PerfStepTimer::_stopwatch() {
    return state().stopwatch;
}

void PerfStepTimer::StartTimer() {
    _stopwatch() = eng::Stopwatch::StartNew();
}

void PerfStepTimer::LogTime(std::string_view note) {
    auto& stopwatch = _stopwatch();
    if (!stopwatch) throw eng::InvalidOperationException("The step timer has not been started");
    stopwatch->Stop();
    std::string line = eng::format("step:{0} : {1:0}ms", note, stopwatch->ElapsedMilliseconds());
    eng::logInfo(line);
    if (const auto& diagnostic = logDiagnostic()) diagnostic(line);
    // Restarting last keeps the time spent logging and in the receiver out of the next step.
    StartTimer();
}

void PerfStepTimer::StopTimer(std::string_view note) {
    if (_stopwatch()) {
        LogTime(note);
    } else {
        StartTimer();
    }
}

}  // namespace Quorrel::Extensions
