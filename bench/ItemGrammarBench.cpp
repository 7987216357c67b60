// Classifying item strings of mixed kinds (currencies, decorations, flowers, eggs, buffs, seeds,
// unknowns) with the game database's grammar. The goal is 500,000 strings a second or more on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Goal.h"
#include "engine/Random/Rng.h"
#include "platform/Data/Reference.h"

namespace {

// Builds a repeatable list of 100,000 strings from a table of 30 samples, then times passes over
// it through one Reference made before the clock starts. The fixed seed gives each run the same
// mixture, so rates from different runs can be compared.
std::vector<std::string> mixedItems(std::size_t count) {
    const std::vector<std::string> kinds = {
        "HC",           "SC_250",      "HC_50",          "FB_10",        "DECOR_012B",      "012C",
        "rarity_3_050", "size_2|100",  "set_12_020",     "setEgg_7_100", "egg_104|050",     "egg_104",
        "egg_common",   "adult_012_3", "B_DoubleNectar", "WB_Speed",     "seedPackA_4",     "rose_seed",
        "fertiliserB",  "glowbug_3",   "glowbug2",       "WispNets_5",   "WispHurryItem_2", "EXPDRESC_A_3",
        "FlyThin_2",    "Score",       "mystery_item",   "HD_7",         "WispBurst_1",     "piggyBank"};
    std::vector<std::string> out;
    out.reserve(count);
    eng::Rng rng(12345);
    for (std::size_t i = 0; i < count; ++i) {
        std::string item = kinds[static_cast<std::size_t>(rng.range(0, static_cast<int>(kinds.size())))];
        out.push_back(std::move(item));
    }
    return out;
}

void BM_ClassifyItemStrings(benchmark::State& state) {
    const VerrinGamePlatform::Data::Reference reference;
    // The list is drawn before the timed loop, so string building costs nothing in the figure.
    const auto items = mixedItems(100000);
    std::vector<std::string> groups;
    for (auto _ : state) {
        int sum = 0;
        // The categories are added up so that no call's result goes unused and can be dropped.
        for (const auto& item : items) sum += static_cast<int>(reference.GetCategoryForItem(item, groups));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(items.size()));
    // At 500,000 a second, one pass over the 100,000 strings has to finish within 200 ms.
    bench::itemsPerSecondAtLeast(state, 500000);
}
BENCHMARK(BM_ClassifyItemStrings)->Unit(benchmark::kMillisecond);

}  // namespace
