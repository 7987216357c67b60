/*
 * Builds the garden that the frog and food tests run in. The constructor prices two foods,
 * registers how a food entity is made from its saved record, and puts the cage to the left of the
 * origin. makeFrog then adds a frog wired to that cage, to the shared markers and to test hooks
 * that log flower queries and presented rewards. Tests act on the frog or the inventory, advance
 * frames, and read the outcome from those logs and from count.
 */
#include "tests/game/Entities/FrogFixture.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CustomItemValue.h"

namespace test {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;

FrogFixture::FrogFixture() {
    rareFlowers();
    setMisc({});
    price("FROGFOOD_A", "FlyFat", 2);
    price("FROGFOOD_B", "FlyThin", 5);
    registry.AddEntityCreationFunc(
        VerrinConstants::entityTypes().at("TYPE_FROGFOOD"),
        [this](EntityDataItem& record) -> VerrinGamePlatform::Entities::GameEntity* {
            eng::SceneObject& object = engine.createObject("FrogFood");
            FrogFoodEntity::Template().build(object);
            auto& made = *object.getComponent<FrogFoodEntity>();
            animated(made);
            // The record is applied after animated, so the food already has its services when its
            // data arrives.
            made.SetData(record);
            return &made;
        });
    eng::SceneObject& cage = engine.createObject("FrogFoodArea");
    cage.transform().setLocalPosition({-4.0f, 1.0f, 0.0f});
    cageItem = cage.addComponent<VerrinGamePlatform::Managers::MapItem>();
}

void FrogFixture::animated(VerrinGamePlatform::Entities::GameEntity& entity) {
    // The qualified call runs the base Init itself, even if the entity's class overrides it.
    entity.VerrinGamePlatform::Entities::GameEntity::Init(
        garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles, *touches,
        *interfaceLayer, animator, flights, reticles, rewardIcons, *inventory, expansion, misc, dialogs,
        pollen, summons, reference, miniEvents, events, decorations, abilities, effects, collection,
        remarkables, audio, analytics, frogTheming);
}

void FrogFixture::price(const char* key, const char* name, int value) {
    VerrinGamePlatform::Data::CustomItemValue item;
    item.key = key;
    item.name = name;
    item.value = value;
    // The entry is appended, so pricing the same key twice leaves two entries.
    misc.miscDict->customItemValues.push_back(item);
}

int FrogFixture::count(SpawnsListType list, const std::string& id) {
    const auto* counts = inventory->GetFlowersInWorldOrInCage(list);
    const auto found = counts->find(id);
    // An id with no entry counts as zero, and find leaves the map as it was.
    return found == counts->end() ? 0 : found->second;
}

FrogFixture::FrogEntity& FrogFixture::makeFrog(bool unlocked) {
    // The tutorial is completed before the frog exists, so its first frame already sees it
    // unlocked.
    if (unlocked) inventory->CompleteTutorial("unlockFrog");
    eng::SceneObject& object = engine.createObject("Frog");
    FrogEntity::Template().build(object);
    auto& made = *object.getComponent<FrogEntity>();
    made.InitOwn(&markers, nullptr, nullptr, {}, {}, nullptr);
    animated(made);
    made.data.GUID = "g77";
    made.data.entityType = VerrinConstants::entityTypes().at("TYPE_FLOWERFROG");
    made.data.speciesIdentifier = "Frog";
    made.data.SetPos(0.0f, 0.0f, 0.0f);
    made.cageBack = cageItem;
    // The range is logged before the food is looked up, so a query that pays nothing still adds an
    // entry to ranges.
    made.flowerQuery = [this](const std::string& food, int minHC, int maxHC) {
        ranges.push_back({minHC, maxHC});
        if (empty.count(food) > 0) return std::string();
        return std::string(food == "FROGFOOD_B" ? "rarity_3_010" : "rarity_3_100");
    };
    made.OnRewardPresented.add([this](std::string flower, float wm) { shows.push_back({flower, wm}); });
    // Data, cage and hooks are all set before the frog is placed and registered, because the frame
    // that follows starts it with them.
    made.PlaceEntityInWorld();
    made.RegisterEntityWithEntityManager();
    frame();
    return made;
}

}  // namespace test
