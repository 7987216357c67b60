// One grid search across a 256 x 256 grid with a third of its cells blocked (a fixed seed), corner to
// corner with heavy diagonals. Goal: under 2 ms on one core for the path found with the straight-step
// estimate. The same search with the diagonal estimate runs into the expansion limit (5000 nodes) before
// it gets there: that is the most one search can cost, measured beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "extensions/Extensions/NavigationPathFinder.h"

namespace {

using Quorrel::Extensions::GridPosition;
using Quorrel::Extensions::HeuristicMethod;
using Quorrel::Extensions::NavigationPathFinder;

constexpr int kSide = 256;

struct BlockedGrid {
    std::vector<std::uint8_t> blocked;

    BlockedGrid() : blocked(static_cast<std::size_t>(kSide * kSide)) {
        std::mt19937 random(1234567u);
        for (auto& cell : blocked) cell = random() % 3 == 0 ? 1 : 0;
        blocked.front() = 0;
        blocked.back() = 0;
    }
    bool valid(const GridPosition& p) const {
        return p.X() >= 0 && p.X() < kSide && p.Y() >= 0 && p.Y() < kSide;
    }
    bool isBlocked(const GridPosition& p) const {
        return blocked[static_cast<std::size_t>(p.Y() * kSide + p.X())] != 0;
    }
};

void Search(benchmark::State& state, HeuristicMethod method, bool expectPath) {
    eng::Engine engine(bench::QuietEngine());
    const BlockedGrid grid;
    NavigationPathFinder finder;
    finder.SetIsValidCoord([&grid](const GridPosition& p) { return grid.valid(p); });
    finder.SetIsBlocked([&grid](const GridPosition& p) { return grid.isBlocked(p); });
    finder.SetAllowDiagonals(true);
    finder.SetHeavyDiagonals(true);
    finder.SetMethod(method);
    const GridPosition start(0, 0);
    const GridPosition dest(kSide - 1, kSide - 1);
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = finder.FindPath(start, dest);
        if (path.has_value() != expectPath) throw std::runtime_error("the search did not end as expected");
        length = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["path_nodes"] = static_cast<double>(length);
}
void FindPathAcrossABlockedGrid(benchmark::State& state) {
    Search(state, HeuristicMethod::Manhattan, true);
    bench::nanosecondsAtMost(state, 2e6);
}
void SearchUpToTheExpansionLimit(benchmark::State& state) {
    Search(state, HeuristicMethod::Diagonal, false);
}
BENCHMARK(FindPathAcrossABlockedGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchUpToTheExpansionLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
