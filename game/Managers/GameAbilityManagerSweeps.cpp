// The garden-wide sweeps: the frog fed with all its caged food, every ready butterfly harvested, the
// roaming frog food and the pick-up flowers collected, the small gifts opened, the butterflies calmed or
// excited. Each works through a list taken when it fires, held by handle, so an entity that leaves the
// garden meanwhile (a collected flower, an opened gift) is passed over, not touched.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Objects/Ref.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/GiftEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PickUpFlowerEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GameAbilityFireShapes.h"
#include "game/Managers/GameAbilityManager.h"
#include "platform/Managers/AbilityManager.h"

namespace Glissom::Managers {

namespace {

using SweepGameEntity = VerrinGamePlatform::Entities::GameEntity;

// The entities of the list that are of the kind and pass the predicate, by handle, in list order.
template <class Kind>
std::vector<eng::Ref<Kind>> SweepHeld(const std::vector<SweepGameEntity*>& entities,
                                      const std::function<bool(const Kind&)>& keep) {
    std::vector<eng::Ref<Kind>> held;
    for (SweepGameEntity* entity : entities)
        if (auto* kind = dynamic_cast<Kind*>(entity); kind != nullptr && (!keep || keep(*kind)))
            held.emplace_back(kind);
    return held;
}

// Acts on each held entity that is still there.
template <class Kind, class Act>
void SweepEach(const std::vector<eng::Ref<Kind>>& held, Act act) {
    for (const eng::Ref<Kind>& handle : held)
        if (Kind* entity = handle.get()) act(*entity);
}

// The sweep's shape: the host's flag, the work, then the end (the flag stays on the host, so only the
// host's first use is announced). Butterflies and pollen flowers host no sweep: one carrying a sweep's
// flag has it from a saved record and is fired again at its making, which sweeps nothing.
template <class Work>
void SweepOnHost(GameAbilityManager& self, VerrinGamePlatform::Managers::AbilityManager& registry,
                 SweepGameEntity& host, const char* abilityID, Work work) {
    if (AbilityFire::HostsNoAbility(host)) return;
    self.ApplyAbility(host, abilityID, false);
    work();
    registry.EndAbility(host, abilityID);
}

}  // namespace

// ---- Checks ----

GameAbilityManager::CheckResult GameAbilityManager::BulkFeedFrogCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_FROGFOOD",
        [this](const GameEntity& entity) {
            const auto* food = dynamic_cast<const FrogFoodEntity*>(&entity);
            return food != nullptr && IsInCageFly(*food);
        },
        "ABILITY_ERROR_60");
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAllMothsCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BUTTERFLY",
        [this](const GameEntity& entity) {
            const auto* butterfly = dynamic_cast<const MothEntity*>(&entity);
            return butterfly != nullptr && IsMothReady(*butterfly);
        },
        "ABILITY_ERROR_60");
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAllFliesCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_FROGFOOD",
        [this](const GameEntity& entity) {
            const auto* food = dynamic_cast<const FrogFoodEntity*>(&entity);
            return food != nullptr && !IsInCageFly(*food);
        },
        "");
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAttractflowersCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_PICKUPICON", [](const GameEntity&) { return true; }, "ABILITY_ERROR_49");
}

GameAbilityManager::CheckResult GameAbilityManager::OpenSmallGiftsCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_GIFT",
        [](const GameEntity& entity) {
            const auto* gift = dynamic_cast<const Glissom::Entities::GiftEntity*>(&entity);
            return gift != nullptr && gift->IsSmallGift();
        },
        "");
}

GameAbilityManager::CheckResult GameAbilityManager::ExciteButterfliesCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BUTTERFLY", [](const GameEntity&) { return true; }, "");
}

// ---- Fires ----

void GameAbilityManager::BulkFeedFrog(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "bulkFeedFrog", [this] {
        // The frog eats first; the food still caged after the feeding then shrinks away. With no frog in
        // the garden the caged food still goes.
        const auto frogs = SweepHeld<Glissom::Entities::FrogEntity>(EntitiesOfType("TYPE_FLOWERFROG"), {});
        if (!frogs.empty())
            if (Glissom::Entities::FrogEntity* frog = frogs.front().get()) frog->BulkFeedFrog();
        SweepEach(SweepHeld<FrogFoodEntity>(EntitiesOfType("TYPE_FROGFOOD"),
                                            [this](const FrogFoodEntity& food) { return IsInCageFly(food); }),
                  [](FrogFoodEntity& food) { food.ScaleOutSequence(); });
    });
}

void GameAbilityManager::HarvestAllMoths(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "harvestAllButterflies", [this] {
        const auto ready =
            SweepHeld<MothEntity>(EntitiesOfType("TYPE_BUTTERFLY"),
                                  [this](const MothEntity& butterfly) { return IsMothReady(butterfly); });
        // One after another, 0.05 s apart, in the registry's order.
        for (std::size_t index = 0; index < ready.size(); ++index)
            if (MothEntity* butterfly = ready[index].get())
                butterfly->TryHarvestDelay(static_cast<float>(index) * 0.05f);
    });
}

void GameAbilityManager::HarvestAllFlies(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "harvestAllFlies", [this] {
        SweepEach(
            SweepHeld<FrogFoodEntity>(EntitiesOfType("TYPE_FROGFOOD"),
                                      [this](const FrogFoodEntity& food) { return !IsInCageFly(food); }),
            [](FrogFoodEntity& food) { food.HarvestFrogFoodInWorld(); });
    });
}

void GameAbilityManager::HarvestAttractflowers(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "hrvstAtrctFlw1", [this] {
        SweepEach(SweepHeld<Glissom::Entities::PickUpFlowerEntity>(EntitiesOfType("TYPE_PICKUPICON"), {}),
                  [](Glissom::Entities::PickUpFlowerEntity& flower) { flower.CollectFlower(); });
    });
}

void GameAbilityManager::OpenSmallGifts(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "openSmallGifts", [this] {
        // A large gift stays shut.
        SweepEach(SweepHeld<Glissom::Entities::GiftEntity>(
                      EntitiesOfType("TYPE_GIFT"),
                      [](const Glissom::Entities::GiftEntity& gift) { return gift.IsSmallGift(); }),
                  [](Glissom::Entities::GiftEntity& gift) { gift.ProcessGift(); });
    });
}

void GameAbilityManager::CalmButterflies(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "calmBfly1", [this] {
        SweepEach(SweepHeld<MothEntity>(EntitiesOfType("TYPE_BUTTERFLY"), {}),
                  [](MothEntity& butterfly) { butterfly.ForceLand(); });
    });
}

void GameAbilityManager::ExciteButterflies(GameEntity& entity) {
    SweepOnHost(*this, *_abilityManager, entity, "exciteBfly1", [this] {
        SweepEach(SweepHeld<MothEntity>(EntitiesOfType("TYPE_BUTTERFLY"), {}), [this](MothEntity& butterfly) {
            if (IsMothReady(butterfly))
                butterfly.TryHarvest();
            else
                butterfly.ForceTakeOff();
        });
    });
}

}  // namespace Glissom::Managers
