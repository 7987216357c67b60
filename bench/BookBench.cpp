// The book's set pages over a large collection: 200 sets of 1 to 12 species of the three sizes, laid
// out as a rebuild does (rows cached once per set, the sets packed onto pages, the ids of every page
// listed). Goals: the whole layout under 5 ms on one core, and on any machine within 350 times a plain
// loop over the same tiles (each tile's size looked up by its size word and summed into its set's rows),
// what 5 ms was where the goal was set (the loop took 14 us there, the layout 0.35 ms).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/UI/Book/SetsLayout.h"

namespace {

using VerrinGamePlatform::UI::SetsLayout;
constexpr int BookBenchSets = 200;

struct BookBenchWorld {
    eng::Engine engine{bench::QuietEngine()};
    std::vector<std::pair<SetsLayout::SetPtr, SetsLayout::SpeciesList>> sets;

    explicit BookBenchWorld(int setCount) {
        const char* sizes[] = {"Small", "Medium", "Large"};
        for (int s = 0; s < setCount; ++s) {
            auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
            set->setID = "SET_" + std::to_string(s);
            SetsLayout::SpeciesList species;
            const int count = 1 + (s * 7) % 12;
            for (int i = 0; i < count; ++i) {
                auto one = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
                one->id = std::to_string(s * 12 + i);
                one->size = sizes[(s + i) % 3];
                species.push_back(std::move(one));
            }
            sets.emplace_back(std::move(set), std::move(species));
        }
    }
};

BookBenchWorld& bookBenchWorld(int setCount) {
    static std::map<int, BookBenchWorld*> worlds;
    auto found = worlds.find(setCount);
    if (found != worlds.end()) return *found->second;
    auto* made = new BookBenchWorld(setCount);
    worlds[setCount] = made;
    bench::AfterBenchmarks([made] { delete made; });
    return *made;
}

SetsLayout MakeLayout() {
    SetsLayout layout;
    layout.LayoutWidth = 600.0f;
    layout.PageHeight = 1000.0f;
    layout.settings._usePredeterminedButtonSizes = true;
    layout.settings._adjustHorizontalSpacing = true;
    layout.settings._centerWholeRow = true;
    layout.settings._verticalRowSpacing = 10.0f;
    layout.settings._minHorizontalSpeciesSpacing = 10.0f;
    return layout;
}

void BM_BookSetsLayout(benchmark::State& state) {
    const int count = bench::SizeOf(state.range(0), 20);
    BookBenchWorld& world = bookBenchWorld(count);
    SetsLayout layout = MakeLayout();
    int pages = 0;
    std::size_t idPages = 0;
    for (auto _ : state) {
        layout.Rebuild(world.sets);
        pages = layout.GeneratePageLookup(nullptr, 0.0f, {});
        idPages = layout.BuildPageIDLookup().size();
        benchmark::DoNotOptimize(idPages);
    }
    eng::logger().clearEntries();
    if (layout.RowLayoutsComputed() != static_cast<std::size_t>(count))
        state.SkipWithError("the rows of a set were computed more than once");
    if (pages < 2 || idPages + 1 != static_cast<std::size_t>(pages))
        state.SkipWithError(("pages not listed: " + std::to_string(pages)).c_str());
    bench::nanosecondsAtMost(state, 5'000'000, {{350.0, "BM_BookSetsPlainTiles/200"}});
}
BENCHMARK(BM_BookSetsLayout)->Arg(BookBenchSets)->Unit(benchmark::kMicrosecond);

// The yardstick: each tile's size looked up by its size word and its width summed into rows of its set.
void BM_BookSetsPlainTiles(benchmark::State& state) {
    const int count = bench::SizeOf(state.range(0), 20);
    BookBenchWorld& world = bookBenchWorld(count);
    const std::map<std::string, std::pair<float, float>> sizes{
        {"Small", {100.0f, 75.0f}}, {"Medium", {150.0f, 100.0f}}, {"Large", {200.0f, 125.0f}}};
    for (auto _ : state) {
        float total = 0.0f;
        for (const auto& [set, species] : world.sets) {
            float row = 0.0f;
            for (const auto& one : species) {
                const auto& size = sizes.at(one->size);
                row += size.first;
                if (row > 600.0f) {
                    total += size.second;
                    row = size.first;
                }
            }
            total += row;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BookSetsPlainTiles)->Arg(BookBenchSets)->Unit(benchmark::kMicrosecond);

}  // namespace
