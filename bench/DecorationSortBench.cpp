// The decoration menu's five sorts over 300 owned pieces of the shipped decoration table (its records in
// turn), in the shipped garden with the English texts: one iteration sorts a fresh copy of the list one
// way. Each under 2 ms on one core, and within a ratio of the yardstick: the same copy sorted by the bare
// decoration id with no key taken, the least a sort of the list does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "bench/Goal.h"
#include "bench/MixedGarden.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/Decoration/DecorationSort.h"

namespace {

constexpr int kSortPieces = 300;
using VerrinGamePlatform::UI::DecorationSort;

struct SortGarden {
    bench::LivingGarden garden{0, false, true};
    eng::Container* scene = nullptr;
    std::vector<VerrinGamePlatform::Data::DecorData> pieces;
    std::string error;

    SortGarden() {
        error = garden.error;
        if (!error.empty()) return;
        scene = bench::SceneOf(*garden.engine);
        auto& inventory = scene->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
        const auto& records = scene->resolve<VerrinGamePlatform::Data::Reference>().DecorData;
        if (records.empty()) {
            error = "no decoration records";
            return;
        }
        for (int i = 0; i < kSortPieces; ++i)
            inventory.AddToDecorInventory(records[static_cast<std::size_t>(i) % records.size()]->id);
        pieces = inventory.GetDecorationStorage();
    }
};

// One garden for the group's benchmarks: its boot is not what they measure.
SortGarden& Garden() {
    static SortGarden garden;
    return garden;
}

void DecorationSortYardstick(benchmark::State& state) {
    SortGarden& garden = Garden();
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    for (auto _ : state) {
        auto pieces = garden.pieces;
        std::sort(pieces.begin(), pieces.end(),
                  [](const auto& a, const auto& b) { return a.decorID.value_or("") < b.decorID.value_or(""); });
        benchmark::DoNotOptimize(pieces.data());
    }
    state.counters["pieces"] = static_cast<double>(garden.pieces.size());
}
BENCHMARK(DecorationSortYardstick)->Unit(benchmark::kMicrosecond);

void DecorationSortEachWay(benchmark::State& state) {
    SortGarden& garden = Garden();
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    const auto method = static_cast<DecorationSort::Method>(state.range(0));
    auto& decorations = garden.scene->resolve<VerrinGamePlatform::Managers::DecorationManager>();
    auto& texts = garden.scene->resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    for (auto _ : state) {
        auto pieces = garden.pieces;
        DecorationSort::Apply(method, pieces, decorations, &texts);
        benchmark::DoNotOptimize(pieces.data());
    }
    state.counters["pieces"] = static_cast<double>(garden.pieces.size());
    bench::nanosecondsAtMost(state, 2e6, {{5.0, "DecorationSortYardstick"}});
}
BENCHMARK(DecorationSortEachWay)
    ->ArgName("method")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
