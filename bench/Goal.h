#pragma once
// A benchmark's goals, in its label, where `make bench` reads them (scripts/bench-verdict.py prints each
// goal beside the median figure of the repetitions and whether it was met). The label holds one goal or
// several, joined by "; ":
//   "goal <figure> >= <number>"                 bytes_per_second or items_per_second at least the number
//   "goal ns <= <number>"                       time (CPU) per iteration at most the number of ns
//   "goal <figure> >= <number> x <benchmark>"   at least that many times the figure of a yardstick
//                                               benchmark of the same executable and run
//   "goal ns <= <number> x <benchmark>"         at most that many times the yardstick's time
// A time goal also holds against a yardstick where one does the same work (a plain loop, a well-kept
// library, the same frame at a smaller scale), so its verdict stands on a loaded machine.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

inline std::string goalNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// A ratio against a yardstick benchmark, by its full name ("BM_WorldFrame/300").
using Ratio = std::pair<double, std::string>;

inline std::string goalText(const std::string& figure, const std::string& sense, double number,
                            const std::string& yardstick = {}) {
    return "goal " + figure + " " + sense + " " + goalNumber(number) +
           (yardstick.empty() ? "" : " x " + yardstick);
}

inline std::string withRatios(std::string label, const std::string& figure, const std::string& sense,
                              const std::vector<Ratio>& ratios) {
    for (const auto& [ratio, yardstick] : ratios) label += "; " + goalText(figure, sense, ratio, yardstick);
    return label;
}

inline void bytesPerSecondAtLeast(benchmark::State& state, double bytesPerSecond) {
    state.SetLabel(goalText("bytes_per_second", ">=", bytesPerSecond));
}

inline void itemsPerSecondAtLeast(benchmark::State& state, double itemsPerSecond) {
    state.SetLabel(goalText("items_per_second", ">=", itemsPerSecond));
}

inline void nanosecondsAtMost(benchmark::State& state, double nanoseconds,
                              const std::vector<Ratio>& ratios = {}) {
    state.SetLabel(withRatios(goalText("ns", "<=", nanoseconds), "ns", "<=", ratios));
}

inline void bytesPerSecondAtLeastTimes(benchmark::State& state, double ratio, const std::string& yardstick) {
    state.SetLabel(goalText("bytes_per_second", ">=", ratio, yardstick));
}

inline void itemsPerSecondAtLeastTimes(benchmark::State& state, double ratio, const std::string& yardstick) {
    state.SetLabel(goalText("items_per_second", ">=", ratio, yardstick));
}

inline void timeAtMostTimes(benchmark::State& state, double ratio, const std::string& yardstick) {
    state.SetLabel(goalText("ns", "<=", ratio, yardstick));
}

}  // namespace bench
