// The storage menu's sorts over 1,000 stored creatures of 40 species (names, levels, yields, waits and
// sell prices looked up per tile, as the menu's sources do), 20 free slots and the buy tile. Goal: each
// of the ten sorts under 2 ms on one core, and within 40 times a plain sort of the same number of
// precomputed whole-number keys; the name sort, which makes a collation key of every name (the culture's
// order), within 100 times (56 measured).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "platform/UI/Storage/StorageItemSorter.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::UI::ScrollViewItem;
using VerrinGamePlatform::UI::ScrollViewItemTypes;
using VerrinGamePlatform::UI::SortCategories;
using VerrinGamePlatform::UI::StorageItemSorter;

constexpr int StorageBenchCreatures = 1000;

// The lambdas in sources capture this and read records and yields, so a world must stay where it
// was built: a copied or moved one would still look things up in the first.
struct StorageSortWorld {
    eng::Engine engine{bench::QuietEngine()};
    std::unordered_map<std::string, EntityDataItem> records;
    std::map<std::string, int> yields;
    std::vector<ScrollViewItem> items;
    StorageItemSorter::Sources sources;

    StorageSortWorld() {
        const char* names[] = {"Azure", "Cobalt", "Amber", "Écru", "Saffron", "Umber", "Jade", "Ochre"};
        const char* types[] = {"butterfly", "caterpillar", "pupa", "egg", "bumbleBee"};
        // The fixed seed gives each benchmark run the same creatures, so the sorts are compared on
        // equal input. Four draws are made per creature (species, type, level, name), and adding
        // or reordering one changes all the data after it.
        eng::Rng rng(7);
        std::vector<std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem>> species;
        for (int s = 0; s < 40; ++s) {
            auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
            // Ids are padded to three digits, 7 to "007" and 23 to "023", so their text order is
            // also their number order.
            item->id = (s < 10 ? "00" : "0") + std::to_string(s);
            item->size = s % 3 == 0 ? "Small" : s % 3 == 1 ? "Medium" : "Large";
            item->rarity = s % 5 == 0 ? "Epic" : "Common";
            // Runs against the id: species 0 gets 40 and species 39 gets 1.
            item->displayOrder = 40 - s;
            yields[item->id] = 10 + s;
            species.push_back(item);
        }
        for (int i = 0; i < StorageBenchCreatures; ++i) {
            // The bounds of the draws repeat the list lengths by hand (40 species, 5 types, 8
            // names), so a list and its bound must change together.
            const auto& kind = species[static_cast<std::size_t>(rng.range(0, 40))];
            EntityDataItem record;
            record.GUID = "guid-" + std::to_string(i);
            record.entityType = types[rng.range(0, 5)];
            record.speciesIdentifier = kind->id;
            record.currLevel = rng.range(0, 6);
            // The GUID is the key here and the ItemGUID below, which is how sources.record gets
            // from a tile to its record.
            records.emplace(*record.GUID, record);
            ScrollViewItem item;
            item.ItemGUID = *record.GUID;
            item.ItemType = ScrollViewItemTypes::EntityStorable;
            item.speciesItem = kind;
            // Gives names such as "Azure 007". Eight words and 40 species make at most 320
            // different names, so 1,000 creatures are sure to include equal ones.
            item.LocalisedName = std::string(names[rng.range(0, 8)]) + " " + kind->id;
            items.push_back(std::move(item));
        }
        // Free slots have no entry in records, so their lookup gives null.
        for (int i = 0; i < 20; ++i) {
            ScrollViewItem blank;
            blank.ItemGUID = "Empty_" + std::to_string(i);
            items.push_back(std::move(blank));
        }
        ScrollViewItem expand;
        expand.ItemGUID = "Expand";
        expand.ItemType = ScrollViewItemTypes::Expand;
        items.push_back(std::move(expand));

        sources.record = [this](const ScrollViewItem& item) -> const EntityDataItem* {
            const auto found = records.find(item.ItemGUID);
            return found != records.end() ? &found->second : nullptr;
        };
        sources.isSpecial = [](const std::optional<std::string>& type) { return type == "bumbleBee"; };
        // Species "005" yields 15, so at level 2 this gives 15 * 3 = 45. An id missing from yields
        // would throw.
        sources.yield = [this](const std::string& id, int level) { return yields.at(id) * (level + 1); };
        // For "005" at level 2 the wait is 15 * 60 - 2 = 898; a remarkable one takes the flat
        // 86400 without a lookup.
        sources.wait = [this](const std::string& id, bool remarkable, int level) {
            return remarkable ? 86400 : yields.at(id) * 60 - level;
        };
        sources.sellPriceInSC = [](const EntityDataItem& record) { return 3 * record.currLevel + 3; };
    }
};

void BM_StorageSort(benchmark::State& state) {
    StorageSortWorld world;
    const auto sort = static_cast<SortCategories>(state.range(0));
    for (auto _ : state) {
        // Sort works in place, so each pass needs a fresh unsorted copy, made with the clock
        // stopped. Without it, later passes would sort a list already in order.
        state.PauseTiming();
        std::vector<ScrollViewItem> items = world.items;
        state.ResumeTiming();
        StorageItemSorter::Sort(items, sort, world.sources);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(world.items.size()));
    const double times = sort == SortCategories::Name ? 100.0 : 40.0;
    bench::nanosecondsAtMost(state, 2e6, {{times, "BM_StorageSortPlainKeys"}});
}
// Both ends are included, so this runs categories 0 to 9; a new category needs a higher end.
BENCHMARK(BM_StorageSort)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// The yardstick: the same number of whole-number keys sorted with their positions.
void BM_StorageSortPlainKeys(benchmark::State& state) {
    // Built only for its item count: 1,000 creatures, 20 free slots and the buy tile make 1,021.
    StorageSortWorld world;
    std::vector<std::pair<std::int64_t, std::size_t>> keys;
    // As 1021 is prime and also the item count, the keys are 0 to 1020 once each, shuffled: 0,
    // 772, 523 and so on. With no ties, comparing the key alone settles the order.
    for (std::size_t i = 0; i < world.items.size(); ++i)
        keys.emplace_back(static_cast<std::int64_t>((i * 7919) % 1021), i);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::pair<std::int64_t, std::size_t>> copy = keys;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_StorageSortPlainKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
