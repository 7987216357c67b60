// The spawn pools' items over the real spawner, rooms, registry and marker manager: which pool ids can be
// drawn when, what a draw makes and where, and what the start-up hands the spawner.
#include "game/Managers/GameSpawnManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace game_spawn_test {

using Glissom::Managers::GameMarkerManager;
using Glissom::Managers::GameSpawnManager;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::EntitySpawnManager;
using VerrinGamePlatform::Managers::RoomManager;
using VerrinGamePlatform::Managers::SpawnsListType;
using Pool = eng::FlatMap<std::string, std::int32_t>;

// Stands in for a kind's class: the base entity, registered with the registry.
class SpawnedKind : public GameEntity {
public:
    // Sets the registry by hand, since the entity is added to a bare scene object and gets it from
    // nowhere else in these tests.
    void Wire(EntityManager& entities) { _entityManager = &entities; }
};

// Room g1 holds two hidden-bug spots (rotation 30), a petal spot (rotation 40), a frog-treat spot and an
// attraction-flower spot, and is open. The kinds listed in Kinds have a class; a test takes one away with
// NoClass.
class GameSpawnManagerTest : public test::PlayerInventoryFixture {
protected:
    // A fixed moment, so that pool refills and timers do not depend on the real clock.
    static constexpr std::int64_t Start = 1'800'000'000;
    // Keys of the platform's type table. They tell the marker manager which kind each factory
    // makes.
    static constexpr const char* Kinds[] = {"TYPE_HIDDENBUG", "TYPE_CHASEPETAL", "TYPE_CHASEFAIRYFULL",
                                            "TYPE_FROGFOOD", "TYPE_PICKUPICON"};

    // The spawn manager is declared after the managers it is given, so it is destroyed before
    // them.
    EntityManager entities;
    RoomManager rooms;
    EntitySpawnManager spawner;
    GameMarkerManager markers;
    GameSpawnManager spawns;
    Gatewise::CoroutineManager* runner = nullptr;
    // The entities made by the factories, in the order they were made. The factories are the only
    // writers, so an empty list means that no kind was built.
    std::vector<GameEntity*> made;

    GameSpawnManagerTest() {
        // The registry and the rooms point at each other, so each is handed the other's address
        // before the rooms start.
        entities.Init(reference, &collection, &rooms);
        rooms.Init(nullptr, &entities, nullptr, nullptr);
        auto started = rooms.ManualStart(RoomManager::GameSymbolLookup());
        // The rooms start over several frames; markers are added only after that has finished.
        EXPECT_TRUE(engine.runUntil([&] { return started.isCompleted(); }, 100, 10.0));
        time.SetEpoch(Start);
        rooms.AddRoomMarker("g1", {0.0f, 0.0f, 0.0f});
        Marker("HiddenBugSpawn", "g101", 1.0f, 30.0f);
        Marker("HiddenBugSpawn", "g102", 2.0f, 30.0f);
        Marker("PetalSpawn", "g111", 11.0f, 40.0f);
        Marker("FrogTreatSpawn", "g121", 21.0f, 0.0f);
        Marker("AttractFlowerSpawn", "g131", 31.0f, 0.0f);
        // The slots exist only once the markers are in, and they need their room ids before the
        // message opens g1.
        rooms.GenerateInitiateInfo();
        rooms.AssignRoomIDsToSlots(true);
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
            VerrinGamePlatform::Managers::MessageIDs::OnExpansionOpened, std::string("g1"));

        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        spawner.Init(rooms, entities, time, misc, *inventory, runner, nullptr);
        markers.Init(entities, *inventory, time, nullptr, &rooms, nullptr, nullptr);
        // The key is captured by value because the loop variable is gone by the time a factory
        // runs.
        for (const char* key : Kinds)
            markers.SetKindFactory(key, [this, key]() -> GameEntity* {
                auto& entity = engine.createObject(key).addComponent<SpawnedKind>();
                entity.Wire(entities);
                made.push_back(&entity);
                return &entity;
            });
        markers.ManualStart();
        spawns.Init(spawner, markers, misc, *inventory, nullptr);
        // Unlocking compares the player's score with the fairy score of 35 set here. It can be set
        // after Init because the rule reads it when it is asked.
        setMisc({{"fairyUnlockScore", "35"}, {"avgEventSpawnTime", "900"}, {"rangeEventSpawnTime", "300"}});
        // Both pools count as refreshed just now, so a start does not refill them over what a test
        // has put in.
        inventory->SetEntitySpawnPoolRefreshTimeStamp(Start);
        inventory->SetFlowerSpawnPoolRefreshTimeStamp(Start);
    }

    // The random generator is shared by the whole process; numbers left in its queue would steer
    // the draws of a later test.
    ~GameSpawnManagerTest() override { eng::Rng::shared().clearScript(); }

    // Passes a marker the way map data does. The x values differ from spot to spot, so a test can
    // tell from an entity's place which slot it took.
    void Marker(const std::string& symbol, const std::string& guid, float x, float rotation) {
        VerrinGamePlatform::Data::MapDataItem data;
        data.SymbolID = symbol;
        data.GUID = guid;
        data.XPos = x;
        data.rotation = rotation;
        data.scaleX = 1.0f;
        data.scaleY = 1.0f;
        rooms.CheckAddMapDataItemSlot(data, nullptr);
    }

    // The items are built from the ids in the pool, so the pool has to be filled first; filling it
    // alone would leave a new id without an item.
    void SetPool(const Pool& pool) {
        inventory->GetEntitySpawnPool() = pool;
        spawns.BuildSpawnEntityItems();
    }
    // Written straight into the save, past whatever the inventory does when a score changes.
    void SetScore(std::int32_t score) { save.playerBucket.Inventory.score = score; }

    // The ids a hundred simulated draws give, the pool topped up before each.
    std::set<std::string> Picks(const Pool& pool) {
        // A hundred draws make a missed id very unlikely: with odds of 1 in 4, all of them miss
        // with a chance of 0.75 to the power 100.
        std::set<std::string> picked;
        for (int i = 0; i < 100; ++i) {
            // A draw takes one from the count of the id it picks, so without the refill a pool of
            // 1 would be used up after the first draw.
            SetPool(pool);
            // A draw that finds nothing unlocked gives no id and leaves the set as it is.
            if (const auto id = spawns.SimulateRandomEntitySpawn()) picked.insert(*id);
        }
        return picked;
    }

    // An empty factory takes the kind's class away, and the unlock rules then treat the kind as
    // locked.
    void NoClass(const char* typeKey) { markers.SetKindFactory(typeKey, nullptr); }

    // An id without an item reads as locked too, so a true result also proves that the item
    // exists.
    bool Unlocked(const std::string& poolID) {
        const auto item = spawns.GetEntitySpawnItem(poolID);
        return item && item->IsUnlocked();
    }
};

TEST_F(GameSpawnManagerTest, BeforeTheEggTutorialOnlyNothingIsPickedAndAfterItBothByTheirCounts) {
    const Pool pool{{"LEAFBUG", 3}, {"NOTHING", 1}};
    // A locked id takes no part in the draw, so its count of 3 does not weigh against NOTHING.
    EXPECT_EQ(Picks(pool), std::set<std::string>{"NOTHING"});
    EXPECT_TRUE(made.empty());

    inventory->CompleteTutorial("eh2");
    EXPECT_EQ(Picks(pool), (std::set<std::string>{"LEAFBUG", "NOTHING"}));
    // A draw of 1 to 4 over the counts in key order: 1 to 3 the leaf bug, 4 nothing; the pick takes one.
    SetPool(pool);
    eng::Rng::shared().queueInts({4});
    EXPECT_EQ(spawns.SimulateRandomEntitySpawn(), "NOTHING");
    // NOTHING is down to 0 after the first pick, so the counts now add up to 3 and a draw of 3
    // still falls on the leaf bug.
    eng::Rng::shared().queueInts({3});
    EXPECT_EQ(spawns.SimulateRandomEntitySpawn(), "LEAFBUG");
    // An id that is used up stays in the pool with a count of 0; it is not removed.
    EXPECT_EQ(inventory->GetEntitySpawnPool(), (Pool{{"LEAFBUG", 2}, {"NOTHING", 0}}));
    // Simulated: nothing was made.
    EXPECT_TRUE(made.empty());
}

TEST_F(GameSpawnManagerTest, EachPoolIdUnlocksByItsOwnRuleAskedWhenTheSpawnerDraws) {
    struct Case {
        const char* poolID;
        SlotType slot;
        bool mirrored;
    };
    // The pool is not filled here: an item can be asked for by its id alone, whether or not the
    // pool holds it.
    for (const Case c :
         {Case{"LEAFBUG", SlotType::hiddenBug, true}, Case{"BARKBUG", SlotType::hiddenBug, true},
          Case{"CHASEFAIRY", SlotType::hiddenBug, true}, Case{"CHASEPETAL", SlotType::petalSpawn, false},
          Case{"FROGFOOD_B", SlotType::frogFood, false}, Case{"NOTHING", SlotType::unknown, false}}) {
        const auto item = spawns.GetEntitySpawnItem(c.poolID);
        ASSERT_TRUE(item) << c.poolID;
        EXPECT_EQ(item->SpeciesID(), c.poolID);
        EXPECT_EQ(item->SlotType(), c.slot) << c.poolID;
        EXPECT_EQ(item->FlipEntity(), c.mirrored) << c.poolID;
        EXPECT_EQ(item->RotationOffset(), 0);
        EXPECT_FALSE(item->OnPostSpawnCallback());
        // NOTHING has no function to make an entity, so drawing it uses up a count and puts
        // nothing in the garden.
        EXPECT_EQ(static_cast<bool>(item->CreateEntityFunc()), std::string(c.poolID) != "NOTHING")
            << c.poolID;
    }

    // Items built before the change see it: the rules are asked at each draw.
    const auto fairy = spawns.GetEntitySpawnItem("CHASEFAIRY");
    const auto frogFood = spawns.GetEntitySpawnItem("FROGFOOD_B");
    // The score must be above the limit, not equal to it: with a limit of 35, a score of 35 stays
    // locked and 36 unlocks.
    SetScore(35);
    EXPECT_FALSE(fairy->IsUnlocked());
    EXPECT_FALSE(Unlocked("CHASEPETAL"));
    SetScore(36);
    EXPECT_TRUE(fairy->IsUnlocked());
    EXPECT_TRUE(Unlocked("CHASEPETAL"));
    // The score opens only the fairy and the petal. The frog food and the leaf bug each wait for a
    // tutorial of their own.
    EXPECT_FALSE(frogFood->IsUnlocked());
    EXPECT_FALSE(Unlocked("LEAFBUG"));
    inventory->CompleteTutorial("unlockFrog");
    EXPECT_TRUE(frogFood->IsUnlocked());
    EXPECT_TRUE(Unlocked("NOTHING"));
}

TEST_F(GameSpawnManagerTest, AFairyOrPetalIsDrawnFromOneAboveTheUnlockScore) {
    const Pool pool{{"CHASEFAIRY", 1}, {"CHASEPETAL", 1}};
    SetScore(35);
    // With every id locked, all hundred draws come back without an id, though the pool is not
    // empty.
    EXPECT_TRUE(Picks(pool).empty());
    SetScore(36);
    EXPECT_EQ(Picks(pool), (std::set<std::string>{"CHASEFAIRY", "CHASEPETAL"}));
}

TEST_F(GameSpawnManagerTest, APoolIdTheTableDoesNotKnowGetsNoItemAndIsNeverDrawn) {
    // The unknown id is passed over while the items are built and does not keep the known one
    // beside it from getting its item.
    SetPool({{"CREEPYBUG", 5}, {"LEAFBUG", 1}});
    EXPECT_FALSE(spawner.CachedEntitySpawnData.contains("CREEPYBUG"));
    EXPECT_TRUE(spawner.CachedEntitySpawnData.contains("LEAFBUG"));
    // Alone in the pool, its count of 5 still gives nothing to draw.
    EXPECT_TRUE(Picks({{"CREEPYBUG", 5}}).empty());
    // An id that enters the pool after the items were built has none until they are rebuilt.
    inventory->GetEntitySpawnPool() = Pool{{"NOTHING", 1}};
    // The pool holds an id that needs no unlocking, so the only thing it lacks is its item.
    EXPECT_EQ(spawns.SimulateRandomEntitySpawn(), std::nullopt);
    spawns.BuildSpawnEntityItems();
    EXPECT_EQ(spawns.SimulateRandomEntitySpawn(), "NOTHING");
}

TEST_F(GameSpawnManagerTest, ALeafBugTakesItsSlotsRotationNegatedAndAPetalItsSlotsRotation) {
    // The two kinds have different rules, the tutorial for the leaf bug and the score for the
    // petal, so both are met before drawing.
    inventory->CompleteTutorial("eh2");
    SetScore(36);
    SetPool({{"LEAFBUG", 1}});
    // A real draw this time, not a simulated one. With one id in the pool the result is fixed, and
    // the entity is made.
    ASSERT_EQ(spawner.GenerateRandomEntity(false), "LEAFBUG");
    SetPool({{"CHASEPETAL", 1}});
    ASSERT_EQ(spawner.GenerateRandomEntity(false), "CHASEPETAL");
    ASSERT_EQ(made.size(), 2u);
    const auto& types = VerrinGamePlatform::Constants::VerrinConstants::entityTypes();
    EXPECT_EQ(made[0]->data.entityType, types.at("TYPE_HIDDENBUG"));
    EXPECT_EQ(made[0]->data.speciesIdentifier, "LEAFBUG");
    // Both hidden-bug spots are turned by 30, so it does not matter which one is drawn. The leaf
    // bug is a mirrored kind and ends at -30; the petal is not mirrored and keeps its 40.
    EXPECT_FLOAT_EQ(made[0]->data.rotation, -30.0f);
    EXPECT_EQ(made[1]->data.entityType, types.at("TYPE_CHASEPETAL"));
    EXPECT_FLOAT_EQ(made[1]->data.rotation, 40.0f);
}

TEST_F(GameSpawnManagerTest, AKindWithoutItsClassYetIsNeverDrawnAndKeepsItsCount) {
    NoClass("TYPE_FROGFOOD");
    // The tutorial is done on purpose, so the missing class is the only thing left that can hold
    // the frog food back.
    inventory->CompleteTutorial("unlockFrog");
    SetPool({{"FROGFOOD_B", 1}});
    EXPECT_FALSE(Unlocked("FROGFOOD_B"));
    EXPECT_EQ(spawner.GenerateRandomEntity(false), std::nullopt);
    // The draw fails before a count is taken, so the food is still there once its kind has a
    // class.
    EXPECT_EQ(inventory->GetEntitySpawnPool(), (Pool{{"FROGFOOD_B", 1}}));
    // The same rule holds for frog food that is asked for as a flower.
    EXPECT_FALSE(spawns.GetFlowerSpawnItem("FROGFOOD_A").IsUnlocked());
    EXPECT_TRUE(made.empty());
}

TEST_F(GameSpawnManagerTest, WithoutThePickUpFlowersClassAHarvestPlacesNoFlowerTheSaveWouldCount) {
    NoClass("TYPE_PICKUPICON");
    // A new save: the flower pool is due for its refill at the start.
    inventory->SetFlowerSpawnPoolRefreshTimeStamp(0);
    spawns.ManualStart();
    // The default flower and the random one both need the pick-up kind, so neither is handed over.
    // The lookup by id is still given, because it also serves the frog food.
    EXPECT_FALSE(spawner.DefaultFlowerSpawn);
    EXPECT_FALSE(spawner.GetRandomFlowerSpawnFunc);
    EXPECT_TRUE(spawner.GetGameFlowerItemByID);
    // The refill that was due is left out, so no flowers pile up in the pool for a kind that
    // cannot be made.
    EXPECT_TRUE(inventory->GetFlowerSpawnPool().empty());
    // The room's one attraction-flower spot. It is free, so a refusal below is not for want of a
    // place.
    const auto slot = rooms.GetAllSlotsOfType(SlotType::summonFlower, true).at(0);
    EXPECT_FALSE(spawner.CheckFlowerSpawn(slot, false, false));
    EXPECT_FALSE(spawner.CheckFlowerSpawn(slot, true, true));
    // A flower entered here without its entity would be counted by the save but could not be seen
    // in the garden.
    EXPECT_TRUE(inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld)->empty());
    EXPECT_TRUE(made.empty());
}

TEST_F(GameSpawnManagerTest, FlowerItemsAreFrogFoodForTheFrogsIdsAndPickUpFlowersFromTheNinthSummon) {
    // The list comes from the platform's constants, so an id added there is checked here as well.
    for (const std::string& id : VerrinGamePlatform::Constants::VerrinConstants::FrogFoodIdentifiers()) {
        const auto item = spawns.GetFlowerSpawnItem(id);
        EXPECT_EQ(item.SlotType(), SlotType::frogFood) << id;
        EXPECT_FALSE(item.IsUnlocked()) << id;
    }
    inventory->CompleteTutorial("unlockFrog");
    EXPECT_TRUE(spawns.GetFlowerSpawnItem("FROGFOOD_EVENT_B").IsUnlocked());

    const auto flower = spawns.GetFlowerSpawnItem("F7");
    EXPECT_EQ(flower.SpeciesID(), "F7");
    EXPECT_EQ(flower.SlotType(), SlotType::summonFlower);
    EXPECT_FALSE(flower.FlipEntity());
    // Eight summons are not enough and the ninth unlocks. The item was built before either change,
    // so it reads the count each time it is asked.
    inventory->ModifyNumSummons(8);
    EXPECT_FALSE(flower.IsUnlocked());
    inventory->ModifyNumSummons(1);
    EXPECT_TRUE(flower.IsUnlocked());
}

TEST_F(GameSpawnManagerTest, TheStartHandsTheSpawnerItsFlowerSourcesItemsSavedFlowersAndTimer) {
    // The second id has no place in the table, so the start must build one item from this pool of
    // two.
    inventory->GetEntitySpawnPool() = Pool{{"LEAFBUG", 1}, {"CREEPYBUG", 1}};
    *inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld) = Pool{{"F3", 1}};
    // No draw at the timer's first, immediate tick: the leaf bug is still locked.
    spawns.ManualStart();
    ASSERT_TRUE(spawner.DefaultFlowerSpawn);
    EXPECT_EQ(spawner.DefaultFlowerSpawn->SlotType(), SlotType::summonFlower);
    ASSERT_TRUE(spawner.GetGameFlowerItemByID);
    // The lookup sorts ids by itself: a frog food id gets the frog's slot, although it is asked
    // for as a flower.
    EXPECT_EQ(spawner.GetGameFlowerItemByID("FROGFOOD_A").SlotType(), SlotType::frogFood);
    ASSERT_TRUE(spawner.GetRandomFlowerSpawnFunc);
    // No collection manager to pick a flower: the id is empty.
    EXPECT_EQ(spawner.GetRandomFlowerSpawnFunc().SpeciesID(), "");
    EXPECT_EQ(spawner.CachedEntitySpawnData.size(), 1u);
    EXPECT_TRUE(spawner.CachedEntitySpawnData.contains("LEAFBUG"));
    // The saved flower is back in its slot, through the pick-up flower's kind.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->data.speciesIdentifier, "F3");
    // 31 is the x of the room's only attraction-flower spot, so the flower went back into a slot
    // of the right type.
    EXPECT_FLOAT_EQ(made[0]->data.GetPos()[0], 31.0f);
    // The timer is started as part of the start-up, so the spawner needs no further call to begin
    // drawing.
    EXPECT_TRUE(spawner.IsEntitySpawnTimerRunning());
}

TEST_F(GameSpawnManagerTest, ItemsOutlivingTheManagerMakeAndUnlockNothing) {
    inventory->CompleteTutorial("eh2");
    // Kept outside the inner scope, so that the item lives on after the manager that built it.
    std::optional<GameSpawnManager::SpawnEntityItem> item;
    {
        GameSpawnManager gone;
        gone.Init(spawner, markers, misc, *inventory, nullptr);
        item = gone.GetEntitySpawnItem("LEAFBUG");
        // Unlocked while its manager is alive, so the change below can only come from the
        // manager's end.
        EXPECT_TRUE(item->IsUnlocked());
    }
    EXPECT_FALSE(item->IsUnlocked());
    // The function itself can still be called; with its manager gone it returns null and leaves
    // the marker manager's factories untouched.
    EXPECT_EQ(item->CreateEntityFunc()({}, "LEAFBUG", 0.0f, std::nullopt, std::nullopt), nullptr);
    EXPECT_TRUE(made.empty());
}

}  // namespace game_spawn_test
}  // namespace
