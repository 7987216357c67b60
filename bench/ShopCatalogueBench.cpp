// The shop catalogue built at a game start over a large shop: 1,000 packs in 300 rows (ordered and
// random, a third of them with a saved record), the rows choosing their packs and the records made and
// bound. Goal: under 10 ms on one core, and within fifteen times a plain loop that only makes the same
// records from a map of the rows (the catalogue also checks every candidate pack's validity, binds the
// saved records and keeps its indexes). The view types of the pack names come from the platform's
// patterns, compiled once; their lookup over the 1,000 names (under 3 ms) is no slower than the same
// patterns compiled once as std::regex.
#include <benchmark/benchmark.h>

#include <memory>
#include <regex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
using VerrinGamePlatform::Data::ShopPackItem;
constexpr int ShopBenchPacks = 1000;
constexpr int ShopBenchRows = 300;

// Unique names of four view types that carry a record: O_VALUEPACK_000, O_EVENT_001, ...
std::string ShopBenchPackName(int i) {
    static const char* const prefixes[] = {"O_VALUEPACK_", "O_EVENT_", "O_MINIEVENT_", "O_DAILYDEAL_"};
    const std::string number = std::to_string(i);
    return prefixes[i % 4] + std::string(3 - number.size(), '0') + number;
}

struct ShopBenchShop {
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Data::ShopBucket saved;
    std::vector<std::string> names;

    ShopBenchShop() {
        for (int i = 0; i < ShopBenchPacks; ++i) {
            auto row = std::make_shared<ShopPackItem>();
            row->id = ShopBenchPackName(i);
            row->active = true;
            row->priceCurrency = i % 2 == 0 ? "HC_25" : "SC_1000";
            row->shortSku = i % 3 == 0 ? row->id : "-";
            row->panelSize = {i % 2};
            row->Contents = {{"SC", 100 + i}, {"HC", 5}};
            names.push_back(row->id);
            reference.ShopPackData.push_back(std::move(row));
        }
        for (int r = 0; r < ShopBenchRows; ++r) {
            auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
            row->id = r + 1;
            row->sortStyle = r % 2 == 0 ? "ordered" : "random";
            for (int i = r; i < ShopBenchPacks; i += ShopBenchRows) row->Packs.push_back(names[i]);
            reference.ShopListData.push_back(std::move(row));
            if (r % 3 == 0) saved.itemDataDict[names[r]].packName = names[r];
        }
    }
};

const ShopBenchShop& shopBenchShop() {
    static const ShopBenchShop shop;
    return shop;
}

void BM_ShopCatalogueBuildAndSync(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    const ShopBenchShop& shop = shopBenchShop();
    auto& reference = const_cast<VerrinGamePlatform::Data::Reference&>(shop.reference);
    std::size_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VerrinGamePlatform::Data::ShopBucket bucket = shop.saved;
        M::PlayerInventory inventory;
        inventory.SetShopBucketData(&bucket);
        state.ResumeTiming();
        M::ShopManager catalogue;
        catalogue.Init(inventory, &reference);
        const eng::Task<> start = catalogue.ManualStart();
        records = catalogue.ShopViewItemDetails().size();
        benchmark::DoNotOptimize(records);
        state.PauseTiming();
        eng::logger().clearEntries();
        state.ResumeTiming();
    }
    if (records != static_cast<std::size_t>(ShopBenchRows))
        state.SkipWithError(("not one record per row: " + std::to_string(records)).c_str());
    bench::nanosecondsAtMost(state, 10'000'000, {{15.0, "BM_ShopCataloguePlainLoop"}});
}
BENCHMARK(BM_ShopCatalogueBuildAndSync)->Unit(benchmark::kMillisecond);

// The yardstick: each row's first pack found in a map of the rows and its record made, nothing checked.
void BM_ShopCataloguePlainLoop(benchmark::State& state) {
    const ShopBenchShop& shop = shopBenchShop();
    for (auto _ : state) {
        std::unordered_map<std::string, const ShopPackItem*> rows;
        for (const auto& row : shop.reference.ShopPackData) rows.try_emplace(row->id, row.get());
        std::unordered_map<std::string, std::shared_ptr<M::ShopViewItemDetail>> records;
        for (const auto& list : shop.reference.ShopListData) {
            const ShopPackItem* row = rows.at(list->Packs.front());
            auto record = std::make_shared<M::ShopViewItemDetail>();
            record->Title = row->title;
            record->SKU = row->shortSku;
            record->Contents = row->Contents;
            records.emplace(row->id, std::move(record));
        }
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ShopCataloguePlainLoop)->Unit(benchmark::kMillisecond);

void BM_ShopViewTypesCompiledOnce(benchmark::State& state) {
    const ShopBenchShop& shop = shopBenchShop();
    for (auto _ : state)
        for (const std::string& name : shop.names)
            benchmark::DoNotOptimize(M::ShopManager::ShopViewItemNameToType(name));
    bench::nanosecondsAtMost(state, 3'000'000, {{1.0, "BM_ShopViewTypesStdRegex"}});
}
BENCHMARK(BM_ShopViewTypesCompiledOnce)->Unit(benchmark::kMicrosecond);

// The yardstick: the same patterns, in the same order, compiled once as std::regex.
void BM_ShopViewTypesStdRegex(benchmark::State& state) {
    const ShopBenchShop& shop = shopBenchShop();
    const auto icase = std::regex::ECMAScript | std::regex::icase;
    static const std::vector<std::regex> patterns = {std::regex("^O_BASIC_005$", icase),
                                                     std::regex("^coinsMenu", icase),
                                                     std::regex("^snail$", icase),
                                                     std::regex("^extraPopulation$", icase),
                                                     std::regex("^firstHCPurchaseHeading", icase),
                                                     std::regex("^dailyDealHeading$", icase),
                                                     std::regex("^O_BEE_BUMBLE$", icase),
                                                     std::regex(R"(^O_VALUEPACK_\d{3}$)"),
                                                     std::regex(R"(^O_MINIEVENT_\d{3}$)"),
                                                     std::regex(R"(^O_EVENT_\d{3}$)"),
                                                     std::regex(R"(^O_LIMITED_\d{3}$)"),
                                                     std::regex(R"(^O_HC\d{1}$)"),
                                                     std::regex(R"(^O_DAILYDEAL_\d{3}$)"),
                                                     std::regex("^O_BASIC_00[1-8]$"),
                                                     std::regex("^(O_BASIC_009|O_BASIC_010|O_24[3-6])$"),
                                                     std::regex("^O_HCCHAR_0[1-2]$"),
                                                     std::regex("^O_BEE_CARPENTER_0[1-2]$"),
                                                     std::regex(R"(^O_LTO_\d{3}$)"),
                                                     std::regex(R"(^O_SPECIAL_00\d{1}$)")};
    for (auto _ : state)
        for (const std::string& name : shop.names) {
            int type = -1;
            for (std::size_t i = 0; i < patterns.size() && type < 0; ++i)
                if (std::regex_search(name, patterns[i])) type = static_cast<int>(i);
            benchmark::DoNotOptimize(type);
        }
}
BENCHMARK(BM_ShopViewTypesStdRegex)->Unit(benchmark::kMicrosecond);

}  // namespace
