// The flower placement menu's tab rebuilt over a large stock: 300 flowers held (the five rarities at their
// four strengths and 280 region flowers), the rarity tab's rows already made (a rebuild reuses them), so
// each rebuild groups the offered flowers by set, sorts each set's strengths, re-reads nothing it need not
// and redraws the tab's buttons, each reading its count from the 300-flower stock. Goal: under 2 ms a
// rebuild on one core, and within 20 times a bare loop reading the same buttons' counts from the same
// stock.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/CompletedTag.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "services/Zendesk/ZendeskManager.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
namespace UI = VerrinGamePlatform::UI;
constexpr int kRarities = 5;
constexpr int kRegionSets = 70;
constexpr int kTiers[] = {10, 20, 50, 100};

struct FlowerStock {
    eng::Engine engine{bench::QuietEngine()};
    D::Reference reference;
    D::SummonBucket summons;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiscManager misc;
    M::PlayerInventory inventory;
    M::EntityManager registry;
    M::CollectionManager rules;
    eng::Container container;
    UI::MenuFlowerPlacementView* view = nullptr;
    std::vector<std::string> ids;

    FlowerStock() {
        for (int tier : kTiers) {
            auto row = std::make_shared<D::FlowerPercentItem>();
            row->teir = tier;
            reference.FlowerData.push_back(row);
        }
        for (int i = 1; i <= kRarities; ++i) {
            auto row = std::make_shared<D::SummoningDataItem>();
            row->traitType = "rarity";
            row->traitID = "Common";
            row->index = i;
            row->value = 10;
            row->flowerName = "FLOWER_RARITY_" + std::to_string(i);
            reference.SummoningData.push_back(row);
            for (int tier : kTiers) {
                std::string tierText = std::to_string(tier);
                ids.push_back("rarity_" + std::to_string(i) + "_" + std::string(3 - tierText.size(), '0') +
                              tierText);
            }
        }
        inventory.SetSummonBucketData(&summons);
        std::vector<std::string> stock = ids;
        for (int set = 1; set <= kRegionSets; ++set)
            for (int tier : kTiers) {
                std::string tierText = std::to_string(tier);
                stock.push_back("set_" + std::to_string(set) + "_" + std::string(3 - tierText.size(), '0') +
                                tierText);
            }
        for (const std::string& id : stock) {
            D::CompletedTag held;
            held.id = id;
            held.tag = 2;
            summons.flowerInvntry.push_back(held);
        }
        registry.Init(reference, &rules, nullptr);
        rules.Init(inventory, reference, misc, registry, analytics, nullptr, nullptr, nullptr, nullptr);
        VerrinGamePlatform::Installers::BindTemplateFactory<UI::MenuFlowerPlacementSetContainer::Factory>(
            container,
            VerrinGamePlatform::Installers::ObjectTemplate{
                UI::MenuFlowerPlacementSetContainer::TemplateName,
                &UI::MenuFlowerPlacementSetContainer::BuildTemplate},
            UI::MenuFlowerPlacementSetContainer::TemplateName);
        container.build();
        eng::SceneObject& root = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        view = &root.addComponent<UI::MenuFlowerPlacementView>();
        view->scrollContent = eng::UiBuilder::makeRect(root, "Content", {0.5f, 1.0f}, {1000.0f, 480.0f});
        view->Init(nullptr, nullptr, nullptr, &inventory, nullptr, &reference, nullptr,
                   &container.resolve<UI::MenuFlowerPlacementSetContainer::Factory>(), &rules, nullptr,
                   nullptr, nullptr, nullptr, nullptr);
        view->OpenMenuToTab(UI::MenuFlowerPlacementView::FlowerType::Rarity);
        Rebuild();
    }
    // What a rebuild that did not complete left: its error, or empty.
    std::string Rebuild() {
        const eng::Task<> rebuild =
            view->PopulateTabButtonList(UI::MenuFlowerPlacementView::FlowerType::Rarity);
        if (rebuild.isCompletedSuccessfully()) return {};
        if (!rebuild.isFaulted()) return "the rebuild waited";
        try {
            std::rethrow_exception(rebuild.exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

void BM_FlowerMenuTabRebuild(benchmark::State& state) {
    FlowerStock stock;
    const std::string failed = stock.Rebuild();
    if (!failed.empty() ||
        stock.view->Rows(UI::MenuFlowerPlacementView::FlowerType::Rarity).size() != kRarities) {
        state.SkipWithError(("the tab should have a row per rarity " + failed).c_str());
        return;
    }
    for (auto _ : state) stock.Rebuild();
    state.SetItemsProcessed(state.iterations() * static_cast<long>(stock.ids.size()));
    bench::nanosecondsAtMost(state, 2e6, {{20.0, "BM_FlowerStockCountLoop"}});
}
BENCHMARK(BM_FlowerMenuTabRebuild);

// The yardstick: the 300 counts read from the same stock, as a loop over the flower ids.
void BM_FlowerStockCountLoop(benchmark::State& state) {
    FlowerStock stock;
    for (auto _ : state) {
        int held = 0;
        for (const std::string& id : stock.ids) held += stock.inventory.GetFlowerCountInInventory(id);
        benchmark::DoNotOptimize(held);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(stock.ids.size()));
}
BENCHMARK(BM_FlowerStockCountLoop);

}  // namespace
