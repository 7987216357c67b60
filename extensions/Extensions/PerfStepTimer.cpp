#include "extensions/Extensions/PerfStepTimer.h"

#include "engine/Core/InvalidOperationException.h"
#include "engine/Core/Log.h"
#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

void PerfStepTimer::StartTimer() {
    _stopwatch = eng::Stopwatch::StartNew();
}

void PerfStepTimer::LogTime(std::string_view note) {
    if (!_stopwatch) throw eng::InvalidOperationException("The step timer has not been started");
    _stopwatch->Stop();
    std::string line = eng::format("step:{0} : {1:0}ms", note, _stopwatch->ElapsedMilliseconds());
    eng::logInfo(line);
    if (logDiagnostic) logDiagnostic(line);
    StartTimer();
}

void PerfStepTimer::StopTimer(std::string_view note) {
    if (_stopwatch) {
        LogTime(note);
    } else {
        StartTimer();
    }
}

}  // namespace Quorrel::Extensions
