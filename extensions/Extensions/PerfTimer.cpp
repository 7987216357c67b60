/*
 * Times an object's life: the constructor starts a stopwatch, and Dispose stops it, logs the
 * elapsed time and passes a shorter line to the engine's receiver when one is set.
 */
#include "extensions/Extensions/PerfTimer.h"

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

namespace {
struct PerfTimerSwitch {
    std::function<void(const std::string&)> logDiagnostic;
};
}  // namespace

std::function<void(const std::string&)>& PerfTimer::logDiagnostic() {
    return eng::engine().state().get<PerfTimerSwitch>().logDiagnostic;
}

PerfTimer::PerfTimer(std::string text) : m_Text(std::move(text)), m_Stopwatch(eng::Stopwatch::StartNew()) {}

PerfTimer::~PerfTimer() {
    // A Dispose made by hand has already set the flag, so the destructor does not log the same
    // scope twice.
    if (!disposed_) Dispose();
}

void PerfTimer::Dispose() {
    disposed_ = true;
    m_Stopwatch.Stop();
    const auto ms = m_Stopwatch.ElapsedMilliseconds();
    eng::logInfo(eng::format("<color=red>Profiled {0}: {1:0.00}ms</color>", m_Text, ms));
    std::string shortLine = eng::format("{0} : {1:0:00}", m_Text, ms);
    if (const auto& diagnostic = logDiagnostic()) diagnostic(shortLine);
}

}  // namespace Quorrel::Extensions
