#pragma once
// The benchmarks share one program; a file whose benchmarks keep state past their runs (an engine that
// must go before the statics it uses) hands its clean-up here, run after the benchmarks and before exit.
#include <functional>

namespace bench {

// Returns true, so a file can register from a namespace-scope initialiser.
bool AfterBenchmarks(std::function<void()> cleanUp);

// How many times the program's operator new has run so far on this thread: a benchmark that must not allocate compares
// two readings. Every plain form of new and delete is the program's own (over malloc and free), so each
// pair matches; the aligned forms stay the library's.
long AllocationCount();
// The allocations made over `frames` frames of `frame` seconds each of an engine (anything with tick).
template <class Engine>
long AllocationsOverFrames(Engine& engine, int frames, double frame) {
    const long before = AllocationCount();
    for (int i = 0; i < frames; ++i) engine.tick(frame);
    return AllocationCount() - before;
}

// `--smoke` (the test build's run of each group): every case runs once to show it still works, so a case
// sized by its argument takes `smokeSize` instead, the smallest that exercises the same code.
bool Smoke();
inline int SizeOf(long asked, int smokeSize) {
    return Smoke() ? smokeSize : static_cast<int>(asked);
}

}  // namespace bench
