/*
 * Adds up time over start and stop pairs, in milliseconds, reading the engine's replacement source
 * when one is set and the steady clock otherwise.
 */
#include "engine/Runtime/Stopwatch.h"

#include <chrono>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

namespace {
struct StopwatchSource {
    Stopwatch::TimeSource source;
};
}  // namespace

double Stopwatch::now() {
    if (Engine* e = Engine::current()) {
        // find(): reading a time never makes the slot.
        if (const auto* s = e->state().find<StopwatchSource>(); s != nullptr && s->source) return s->source();
    }
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::setTimeSourceForTesting(TimeSource s) {
    engine().state().get<StopwatchSource>().source = std::move(s);
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch w;
    w.Start();
    return w;
}

void Stopwatch::Start() {
    // A second start keeps the first start time, so no running time is lost.
    if (running_) return;
    running_ = true;
    startedAt_ = now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    // Runs add up: 30 ms, a pause, then 20 ms gives 50.
    elapsed_ += now() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    elapsed_ = 0;
}

double Stopwatch::ElapsedMillisecondsExact() const {
    // Adds the open run without closing it, so reading never disturbs the measurement.
    return running_ ? elapsed_ + (now() - startedAt_) : elapsed_;
}

}  // namespace eng
