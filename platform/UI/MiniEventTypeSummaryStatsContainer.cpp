/*
 * Groups the summary items of one event type and passes the loader and the end record on to them.
 * Build makes the items and fills _statItemTypeLookup, which Init and Setup then walk. Init has to
 * come before Setup, because the reward items load their pictures through the loader it hands out.
 */
#include "platform/UI/MiniEventTypeSummaryStatsContainer.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/MiniEventSummaryStatItem.h"

namespace VerrinGamePlatform::UI {

void MiniEventTypeSummaryStatsContainer::Init(Sprites::AssetLoader* assetLoader) {
    for (const auto& held : _statItemTypeLookup)
        if (MiniEventSummaryStatItem* item = held.get()) item->Init(assetLoader);
}

void MiniEventTypeSummaryStatsContainer::Setup(const Managers::MiniEventEndData& endData) {
    // Hides the five rarity counts together by their parent; the rewards group is not touched.
    if (endData.DataMigratedDuringEvent)
        if (eng::SceneObject* harvests = _harvestsContainer.get()) harvests->setActive(false);
    for (const auto& held : _statItemTypeLookup)
        if (MiniEventSummaryStatItem* item = held.get()) item->SetupStatItem(endData);
}

MiniEventTypeSummaryStatsContainer& MiniEventTypeSummaryStatsContainer::Build(eng::SceneObject& parent,
                                                                              const char* name) {
    eng::SceneObject& root = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.35f}, {1000, 500});
    auto& stats = root.addComponent<MiniEventTypeSummaryStatsContainer>();
    eng::SceneObject& harvests = eng::UiBuilder::makeRect(root, "Harvests", {0.5f, 0.75f}, {1000, 200});
    eng::SceneObject& rewards = eng::UiBuilder::makeRect(root, "Rewards", {0.5f, 0.25f}, {1000, 200});
    stats._harvestsContainer = harvests;
    stats._rewardsContainer = rewards;
    using T = MiniEventSummaryStatItem::StatItemTypeEnum;
    for (const T type : {T::Common, T::Uncommon, T::Rare, T::Epic, T::Legendary})
        stats._statItemTypeLookup.emplace_back(MiniEventSummaryStatItem::Build(harvests, type));
    // Milestones is a count but sits under the rewards, so it stays in view when the harvests are
    // hidden.
    for (const T type : {T::Milestones, T::Species1, T::Species2, T::ExtraReward})
        stats._statItemTypeLookup.emplace_back(MiniEventSummaryStatItem::Build(rewards, type));
    // Setup does not turn the root on, so the owner has to.
    root.setActive(false);
    return stats;
}

}  // namespace VerrinGamePlatform::UI
