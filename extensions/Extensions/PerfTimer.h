#pragma once
// Logs how long a scope lived: "<color=red>Profiled {label}: {ms}ms</color>" when disposed (at the end
// of its scope, unless disposed earlier by hand).
#include <functional>
#include <string>

#include "engine/Runtime/Stopwatch.h"

namespace Quorrel::Extensions {

class PerfTimer {
public:
    explicit PerfTimer(std::string text);
    ~PerfTimer();
    PerfTimer(const PerfTimer&) = delete;
    PerfTimer& operator=(const PerfTimer&) = delete;

    void Dispose();

    // Receives the short line "{label} : {ms as 0:00}"; nobody sets it at present. The current engine's
    // (which must exist): empty in every new engine.
    static std::function<void(const std::string&)>& logDiagnostic();

private:
    std::string m_Text;
    eng::Stopwatch m_Stopwatch;
    bool disposed_ = false;
};

}  // namespace Quorrel::Extensions
