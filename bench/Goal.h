#pragma once
// A benchmark's goal, in its label, where `make bench` reads it (scripts/bench-verdict.py prints each
// goal beside the figure measured and whether it was met). The label reads
//   "goal <figure> >= <number>"                 bytes_per_second or items_per_second at least the number
//   "goal ns <= <number>"                       time (CPU) per iteration at most the number of ns
//   "goal <figure> >= <number> x <benchmark>"   at least that many times the figure of a yardstick
//                                               benchmark of the same executable and run
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline std::string goalNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

inline void bytesPerSecondAtLeast(benchmark::State& state, double bytesPerSecond) {
    state.SetLabel("goal bytes_per_second >= " + goalNumber(bytesPerSecond));
}

inline void itemsPerSecondAtLeast(benchmark::State& state, double itemsPerSecond) {
    state.SetLabel("goal items_per_second >= " + goalNumber(itemsPerSecond));
}

inline void nanosecondsAtMost(benchmark::State& state, double nanoseconds) {
    state.SetLabel("goal ns <= " + goalNumber(nanoseconds));
}

inline void bytesPerSecondAtLeastTimes(benchmark::State& state, double ratio, const std::string& yardstick) {
    state.SetLabel("goal bytes_per_second >= " + goalNumber(ratio) + " x " + yardstick);
}

}  // namespace bench
