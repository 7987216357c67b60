#pragma once
// The benchmarks share one program; a file whose benchmarks keep state past their runs (an engine that
// must go before the statics it uses) hands its clean-up here, run after the benchmarks and before exit.
#include <functional>

namespace bench {

// Returns true, so a file can register from a namespace-scope initialiser.
bool AfterBenchmarks(std::function<void()> cleanUp);

}  // namespace bench
