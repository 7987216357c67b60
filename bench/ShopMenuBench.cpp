// The shop menu's column over a large shop: 300 view items, two in three half-width gem packs (paired
// into grid rows) and one in three full-width bumblebee offers, each shown with its record and placed,
// as each opening composes it: the blocks the last opening made, set aside, shown again (the first
// opening makes them from their templates). Goals: composing the whole column under 2 ms on one core,
// and on any machine within 32 times a plain loop that makes as many bare objects under one parent (what
// 2 ms was where the goal was set); and the build the menu runs at each opening, one item a frame, under
// 0.2 ms a frame (the engine's own frame included).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "bench/SaveInventory.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/Shop/MenuShopView.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::UI::MenuShopView;
constexpr int ShopMenuBenchItems = 300;

// One engine for the file's benchmarks: a catalogue of 300 rows and the menu's scene injected from a
// game-scene container holding it.
struct ShopMenuBenchWorld {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Data::VerrinGameSaveData save;
    bench::SaveInventory inventory{save};
    M::ShopManager shop;
    eng::Container game;
    MenuShopView* menu = nullptr;
    // The items as the menu composes them: view type and record.
    std::vector<std::pair<ShopViewItemTypes, std::shared_ptr<M::ShopViewItemDetail>>> items;

    ShopMenuBenchWorld() {
        for (int i = 0; i < ShopMenuBenchItems; ++i) {
            const bool gems = i % 3 != 2;
            auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
            // Two gem packs and a bumblebee, then the next three: names the view types know.
            pack->id = gems ? "O_HC" + std::to_string(i % 10) : "O_BEE_BUMBLE";
            pack->active = true;
            pack->priceCurrency = gems ? "" : "HC_50";
            pack->shortSku = gems ? pack->id : "-";
            pack->contents = {gems ? "HC:100" : "bumbleBee:1"};
            if (gems) pack->panelSize = {1};
            pack->OnAfterDeserialize();
            auto record = std::make_shared<M::ShopViewItemDetail>();
            const ShopViewItemTypes type = gems ? ShopViewItemTypes::HardCoin : ShopViewItemTypes::BumbleBee;
            record->Init(type, *pack);
            items.emplace_back(type, std::move(record));
            auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
            row->id = i + 1;
            row->sortStyle = "ordered";
            row->packs = row->Packs = {pack->id};
            reference.ShopListData.push_back(std::move(row));
            reference.ShopPackData.push_back(std::move(pack));
        }
        shop.Init(inventory, &reference);
        const eng::Task<> start = shop.ManualStart();
        shop.SetSkuPrice({});
        game.bindInstance<M::ShopManager>(shop);
        game.build();
        VerrinGamePlatform::UI::MenuSceneContext::SetParentContainer(&game);
        menu = &MenuShopView::BuildScene(engine.createScene("MenuShop"));
        engine.tick(1.0 / 60.0);
        eng::logger().clearEntries();
    }
    ~ShopMenuBenchWorld() { VerrinGamePlatform::UI::MenuSceneContext::ClearParentContainer(&game); }

    // The column emptied, its objects freed (the blocks it set aside for reuse too).
    void Clear() {
        menu->ClearColumn();
        for (const auto& child : menu->sceneObject().children())
            if (child->name() == "SpareBlocks") child->destroy();
        for (const auto& child : menu->ContentGroup->sceneObject().children()) child->destroy();
        engine.tick(1.0 / 60.0);
        eng::logger().clearEntries();
    }
};

ShopMenuBenchWorld& shopMenuBenchWorld() {
    static ShopMenuBenchWorld* world = [] {
        auto* made = new ShopMenuBenchWorld();
        bench::AfterBenchmarks([made] { delete made; });
        return made;
    }();
    return *world;
}

void BM_ShopMenuComposeColumn(benchmark::State& state) {
    ShopMenuBenchWorld& world = shopMenuBenchWorld();
    const int count = bench::SizeOf(state.range(0), 30);
    std::size_t rows = 0;
    for (auto _ : state) {
        // As each opening's build: the last column's blocks set aside, then shown again in the new one.
        world.menu->ClearColumn();
        for (int i = 0; i < count; ++i) {
            const auto& [type, record] = world.items[static_cast<std::size_t>(i)];
            world.menu->RefreshShopViewItemDetail(type, record);
        }
    }
    rows = world.menu->ContentGroup->sceneObject().childCount();
    world.Clear();
    // Two gem packs a row, a bumblebee each.
    if (rows != static_cast<std::size_t>(2 * ((count + 2) / 3)))
        state.SkipWithError(("not one row a pair and one a bumblebee: " + std::to_string(rows)).c_str());
    bench::nanosecondsAtMost(state, 2'000'000, {{32.0, "BM_ShopMenuPlainObjects/300"}});
}
BENCHMARK(BM_ShopMenuComposeColumn)->Arg(ShopMenuBenchItems)->Unit(benchmark::kMicrosecond);

// The yardstick: as many bare objects with a rectangle made and put under one parent.
void BM_ShopMenuPlainObjects(benchmark::State& state) {
    ShopMenuBenchWorld& world = shopMenuBenchWorld();
    const int count = bench::SizeOf(state.range(0), 30);
    eng::SceneObject& parent = world.menu->ContentGroup->sceneObject();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            eng::SceneObject& object = world.engine.createObject("Block");
            object.addComponent<eng::UiRect>();
            object.setParent(&parent);
        }
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopMenuPlainObjects)->Arg(ShopMenuBenchItems)->Unit(benchmark::kMicrosecond);

// One frame of the opening's build: the engine's frame with the item of that frame composed.
void BM_ShopMenuBuildFrame(benchmark::State& state) {
    ShopMenuBenchWorld& world = shopMenuBenchWorld();
    world.menu->RefreshMenu(false);
    for (auto _ : state) {
        world.engine.tick(1.0 / 60.0);
        if (!world.menu->Building()) {
            state.PauseTiming();
            world.menu->RefreshMenu(false);
            state.ResumeTiming();
        }
    }
    // The build under way runs out, outside the timing.
    world.engine.tickFrames(ShopMenuBenchItems + 5, 1.0 / 60.0);
    world.Clear();
    bench::nanosecondsAtMost(state, 200'000);
}
BENCHMARK(BM_ShopMenuBuildFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
