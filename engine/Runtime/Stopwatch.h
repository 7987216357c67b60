#pragma once
// Measures real elapsed time. Tests can replace the time source for every stopwatch of the current engine
// (each engine starts with the real one; without an engine stopwatches read the real one).
#include <cstdint>
#include <functional>

namespace eng {

class Stopwatch {
public:
    // Milliseconds of a monotonic clock.
    using TimeSource = std::function<double()>;

    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    bool IsRunning() const { return running_; }
    double ElapsedMillisecondsExact() const;
    std::int64_t ElapsedMilliseconds() const { return static_cast<std::int64_t>(ElapsedMillisecondsExact()); }

    // Needs an engine; an empty source restores the real one.
    static void setTimeSourceForTesting(TimeSource source);

private:
    static double now();
    bool running_ = false;
    double startedAt_ = 0;
    double elapsed_ = 0;
};

}  // namespace eng
