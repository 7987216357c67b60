/*
 * Drives a real EntitySpawnManager against a live room manager, entity registry, saved inventory
 * and coroutine runner, and checks what gets spawned, where, and what it does to the saved pools.
 * The fixture builds one room of slots. Items made by `Item` carry a creator that logs into
 * `made`, so a test reads a spawn's result there and in the inventory's pools. Chance is steered
 * through the shared random generator, whose queued ints and floats are consumed in order, so the
 * queue must match the order in which the manager draws. Time comes from a fixed game clock for
 * pool refills and from engine ticks for the spawn timer.
 */
#include "platform/Managers/EntitySpawnManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace spawn_test {

using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::EntitySpawnManager;
using VerrinGamePlatform::Managers::RoomManager;
using VerrinGamePlatform::Managers::SpawnEntityItem;
using VerrinGamePlatform::Managers::SpawnsListType;
using Pool = eng::FlatMap<std::string, std::int32_t>;

// A spawned or moving entity: registered with the registry, and recording who touched it.
class SpawnedEntity : public GameEntity {
public:
    // The pointer is stored first because the registering call takes no argument and so has to
    // find the manager through the entity itself.
    void Register(EntityManager& entityManager) {
        _entityManager = &entityManager;
        RegisterEntityWithEntityManager();
    }
    // Notes the caller and reports no hit, so a pickup check can be followed by looking at who
    // asked, without the entity reacting to it.
    bool CheckCollision(const GameEntity* other) const override {
        touchedBy.push_back(other);
        return false;
    }
    // Mutable because the collision check that fills it is const. Entries pile up over an entity's
    // life; nothing clears them.
    mutable std::vector<const GameEntity*> touchedBy;
};

// One call of an item's creator, with the position and rotation exactly as the manager passed
// them, offsets already applied. `layerOrIdGiven` is true when either optional argument held a
// value.
struct Made {
    std::string species;
    eng::Vector3 position;
    float rotation = 0.0f;
    bool layerOrIdGiven = false;
};

// Room g1 at the origin holds five hidden-bug spots (x 1 to 5), two petal spots (x 11, 12) and two
// attraction-flower spots (x 21, 22); it opens in each test that needs free slots. The game clock stands
// at `Start` and the misc values hold the flower pool's tuning; each test gives the timing values it needs.
class EntitySpawnManagerTest : public test::PlayerInventoryFixture {
protected:
    // Large enough that a refresh stamp of 0 lies far more than a day back, which is how a test
    // makes a pool count as never refilled.
    static constexpr std::int64_t Start = 1'800'000'000;

    // The spawner is handed references to the registry and the rooms, so it is declared after
    // them: members are destroyed in reverse order, and it goes first.
    EntityManager entities;
    RoomManager rooms;
    Gatewise::CoroutineManager* runner = nullptr;
    EntitySpawnManager spawner;
    std::vector<Made> made;
    int postSpawns = 0;

    EntitySpawnManagerTest() {
        entities.Init(reference, &collection, &rooms);
        rooms.Init(nullptr, &entities, nullptr, nullptr);
        // The start is asynchronous and advances only while the engine is run, so the fixture
        // pumps frames until it completes before adding any markers.
        auto started = rooms.ManualStart(RoomManager::GameSymbolLookup());
        EXPECT_TRUE(engine.runUntil([&] { return started.isCompleted(); }, 100, 10.0));
        time.SetEpoch(Start);
        rooms.AddRoomMarker("g1", {0.0f, 0.0f, 0.0f});
        // Markers go in by rising x, and tests lean on that order: index i of the hidden-bug slots
        // stands at x = i + 1, so index 0 is x 1 and index 3 is x 4.
        for (int i = 1; i <= 5; ++i) Marker("HiddenBugSpawn", "g" + std::to_string(100 + i), static_cast<float>(i));
        for (int i = 1; i <= 2; ++i) Marker("PetalSpawn", "g" + std::to_string(110 + i), 10.0f + static_cast<float>(i));
        for (int i = 1; i <= 2; ++i)
            Marker("AttractFlowerSpawn", "g" + std::to_string(120 + i), 20.0f + static_cast<float>(i));
        // Runs after all markers are in, since the slots are then tied to the room whose opening
        // makes them free.
        rooms.GenerateInitiateInfo();
        rooms.AssignRoomIDsToSlots(true);
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        spawner.Init(rooms, entities, time, misc, *inventory, runner, nullptr);
        setMisc({{"SpwnFlwrsNum", "3"},
                 {"SpwnFlwrsPoolSize", "12"},
                 {"SpwnFlwrsRefreshDuration", "14400"},
                 {"SpwnFlwrsEmptyPoolNominator", "1"}});
        // Both pools counted as refilled just now, so no refill runs unless a test asks for one.
        inventory->SetEntitySpawnPoolRefreshTimeStamp(Start);
        inventory->SetFlowerSpawnPoolRefreshTimeStamp(Start);
    }

    // The generator is shared by the whole process, so values left queued by one test would
    // otherwise steer the draws of the next.
    ~EntitySpawnManagerTest() override { eng::Rng::shared().clearScript(); }

    // The symbol decides the slot type, for example PetalSpawn gives a `petalSpawn` slot. Only x
    // varies, so a spawn's x is enough to tell which slot it took.
    void Marker(const std::string& symbol, const std::string& guid, float x) {
        VerrinGamePlatform::Data::MapDataItem data;
        data.SymbolID = symbol;
        data.GUID = guid;
        data.XPos = x;
        data.scaleX = 1.0f;
        data.scaleY = 1.0f;
        rooms.CheckAddMapDataItemSlot(data, nullptr);
    }

    // Reaches the room manager through the global message post rather than a direct call. Until it
    // is sent, the room's slots exist but do not count as free.
    static void OpenRoom() {
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
            VerrinGamePlatform::Managers::MessageIDs::OnExpansionOpened, std::string("g1"));
    }

    // Values are strings, as in the misc table. Tests call this before `ManualStart`, after which
    // the manager's AVG and RANGE members hold them as numbers.
    void Timing(const std::string& average, const std::string& range) {
        setMisc({{"avgEventSpawnTime", average}, {"rangeEventSpawnTime", range}});
    }

    // The returned function holds the type by value but the fixture by pointer, so an item may
    // outlive this call but must not be used after the fixture is gone. Entities made here are not
    // put in the registry by the creator.
    SpawnEntityItem::CreateEntityFunction Maker(const std::string& type) {
        return [this, type](eng::Vector3 at, const std::string& species, float rotation,
                            const std::optional<std::string>& layerID,
                            const std::optional<std::string>& id) -> GameEntity* {
            auto& entity = engine.createObject(species).addComponent<SpawnedEntity>();
            entity.data.entityType = type;
            entity.data.speciesIdentifier = species;
            entity.data.SetPos(at.x, at.y, at.z);
            made.push_back({species, at, rotation, layerID.has_value() || id.has_value()});
            return &entity;
        };
    }

    // With `creates` false the item has no creator function, which makes it a blank entry: it can
    // be drawn and uses up its count, but nothing appears. The null fourth argument means no
    // unlock condition.
    SpawnEntityItem Item(const std::string& id, SlotType slotType, bool creates = true) {
        return SpawnEntityItem(id, creates ? Maker("spawned") : nullptr, slotType, nullptr, 0, {}, false,
                               [this] { ++postSpawns; });
    }

    // The key must equal the id used in the pool, since a pool entry without a cached item is
    // never drawn. Caching the same id again replaces the item.
    void Cache(const std::string& id, SlotType slotType, bool creates = true) {
        spawner.CachedEntitySpawnData.insert_or_assign(id, Item(id, slotType, creates));
    }

    void SetPool(const Pool& pool) { inventory->GetEntitySpawnPool() = pool; }
    // Returns the live saved pool by reference, so a later read shows what the manager has changed
    // since.
    const Pool& EntityPool() { return inventory->GetEntitySpawnPool(); }
    const Pool& InWorld() { return *inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld); }

    // Counts occupied slots too, so an index keeps naming the same slot after spawns. The result
    // is a copy: fetch it again to see a new occupier. An index past the end throws.
    SlotDataItem Slot(SlotType type, std::size_t index) const { return rooms.GetAllSlotsOfType(type, false).at(index); }
    std::vector<float> MadeXs() const {
        std::vector<float> xs;
        for (const Made& m : made) xs.push_back(m.position.x);
        return xs;
    }

    // The type is set before registering, so the registry sees the entity with its type already in
    // place.
    SpawnedEntity& Registered(const std::string& type) {
        auto& entity = engine.createObject(type).addComponent<SpawnedEntity>();
        entity.data.entityType = type;
        entity.Register(entities);
        return entity;
    }
};

// Follows the set-up order from start to first spawn. Flower sources come before `ManualStart`,
// because the refill inside it draws flowers from them. Entity items may come later, because that
// refill only stores ids and counts, but they must be cached before the timer starts, because the
// first draw happens at once.
TEST_F(EntitySpawnManagerTest, TheSpawnSetUpsOrderFillsANewSavesPoolsAndDrawsAtOnce) {
    OpenRoom();
    Timing("900", "300");
    misc.miscDict->dailyEntitySpawnPool.resize(2);
    misc.miscDict->dailyEntitySpawnPool[0].speciesID = "LEAFBUG";
    misc.miscDict->dailyEntitySpawnPool[0].count = 2;
    misc.miscDict->dailyEntitySpawnPool[1].speciesID = "NOTHING";
    misc.miscDict->dailyEntitySpawnPool[1].count = 1;
    // A new save: neither pool was ever refilled, one flower lies in the garden.
    inventory->SetEntitySpawnPoolRefreshTimeStamp(0);
    inventory->SetFlowerSpawnPoolRefreshTimeStamp(0);
    *inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld) = Pool{{"F2", 1}};

    // As the game's spawn set-up: the flower sources, the start, the items, the saved flowers, the timer.
    spawner.DefaultFlowerSpawn = Item("F1", SlotType::summonFlower);
    spawner.GetGameFlowerItemByID = [this](const std::string& id) { return Item(id, SlotType::summonFlower); };
    spawner.ManualStart();
    // No random flower function is set, so the three flowers asked for by SpwnFlwrsNum are all the
    // default one, giving F1 a count of 3.
    EXPECT_EQ(EntityPool(), (Pool{{"LEAFBUG", 2}, {"NOTHING", 1}}));
    EXPECT_EQ(inventory->GetFlowerSpawnPool(), (Pool{{"F1", 3}}));
    Cache("LEAFBUG", SlotType::hiddenBug);
    Cache("NOTHING", SlotType::unknown, false);
    spawner.SpawnSerialisedFlowersInWorld();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].species, "F2");
    // Bringing back a saved flower does not count it a second time.
    EXPECT_EQ(InWorld(), (Pool{{"F2", 1}}));
    // Queued only now, so that restoring the saved flower cannot use these up. With LEAFBUG 2 and
    // NOTHING 1 the draw runs from 1 to 3, and 1 falls on LEAFBUG; 0 then picks the first free
    // slot, at x 1.
    eng::Rng::shared().queueInts({1, 0});
    spawner.StartEntitySpawnTimer();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].species, "LEAFBUG");
    EXPECT_EQ(made[1].position.x, 1.0f);
    EXPECT_EQ(EntityPool(), (Pool{{"LEAFBUG", 1}, {"NOTHING", 1}}));
}

// A wait is mean minus range plus the draw times twice the range, rounded up. With 600 and 120, a
// draw of 0.5 gives 480 + 120 = 600, and 0.001 gives 480.24, which becomes 481. Both ends, 480 and
// 720, can occur.
TEST_F(EntitySpawnManagerTest, TimedWaitsAreWholeSecondsWithinTheRangeAroundTheMean) {
    Timing("600", "120");
    spawner.ManualStart();
    EXPECT_EQ(spawner.AVG_TIME_BETWEEN_SPAWN_EVENTS, 600);
    EXPECT_EQ(spawner.RANGE_TIME_BETWEEN_SPAWN_EVENTS, 120);

    eng::Rng::shared().queueFloats({0.0f, 0.5f, 1.0f, 0.001f, 0.999f});
    for (int expected : {480, 600, 720, 481, 720}) EXPECT_EQ(spawner.GetSpawnDuration(), expected);
    for (int i = 0; i < 500; ++i) {
        const int wait = spawner.GetSpawnDuration();
        ASSERT_GE(wait, 480);
        ASSERT_LE(wait, 720);
    }
    // Nothing spawned yet: the last timed spawn counts as long ago.
    EXPECT_EQ(spawner.GetRemainingSpawnTime(), 0);
}

TEST_F(EntitySpawnManagerTest, TheFirstTimedSpawnComesWhenTheTimerStartsAndTheNextOneWaitLater) {
    OpenRoom();
    Timing("600", "120");
    Cache("LEAFBUG", SlotType::hiddenBug);
    SetPool({{"LEAFBUG", 3}});
    spawner.ManualStart();
    // The first wait (none, whatever it draws), the draw of the entry and of its slot, then the next wait.
    eng::Rng::shared().queueFloats({0.0f, 0.5f});
    eng::Rng::shared().queueInts({1, 0});
    spawner.StartEntitySpawnTimer();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].species, "LEAFBUG");
    EXPECT_EQ(EntityPool().at("LEAFBUG"), 2);
    EXPECT_TRUE(spawner.IsEntitySpawnTimerRunning());
    // No float left means the next wait was already drawn inside the start call, not when the
    // first one ran out.
    EXPECT_EQ(eng::Rng::shared().scriptedFloatsLeft(), 0u);

    // Ten seconds short of the 600-second wait, so the second spawn must not have come yet.
    engine.tickSeconds(590.0, 1.0);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_TRUE(engine.runUntil([&] { return made.size() == 2u; }, 100, 10.0, 1.0));
    EXPECT_EQ(EntityPool().at("LEAFBUG"), 1);
    EXPECT_TRUE(spawner.IsEntitySpawnTimerRunning());
}

TEST_F(EntitySpawnManagerTest, WithoutATimedWaitOfASecondTheTimerStaysStoppedAndDrawsNothing) {
    OpenRoom();
    Cache("LEAFBUG", SlotType::hiddenBug);
    struct Case {
        std::optional<std::string> average;
        std::optional<std::string> range;
    };
    // The missing case has to come first, because misc values set by `Timing` stay for the later
    // cases. A mean of 0 with a range of 300 shows that the range alone cannot start the timer,
    // though some waits drawn from it would be positive.
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"0", "0"}, Case{"0", "300"}, Case{"-5", "0"}}) {
        if (c.average) Timing(*c.average, *c.range);
        SetPool({{"LEAFBUG", 3}});
        // Cleared per case, so the message of an earlier case cannot satisfy the check of a later
        // one.
        log.clear();
        spawner.ManualStart();
        spawner.StartEntitySpawnTimer();
        engine.tickFrames(120);
        EXPECT_FALSE(spawner.IsEntitySpawnTimerRunning()) << c.average.value_or("missing");
        EXPECT_TRUE(made.empty()) << c.average.value_or("missing");
        EXPECT_EQ(EntityPool().at("LEAFBUG"), 3) << c.average.value_or("missing");
        EXPECT_TRUE(log.contains("the spawn timer stays stopped")) << c.average.value_or("missing");
    }
}

// Only legal entries share the draw: CHASEPETAL 2 and NOTHING 1 make it run from 1 to 3, so 1 and
// 2 give the petal and 3 the blank, while the larger counts of BARKBUG and FROGFOOD_B do not shift
// it.
TEST_F(EntitySpawnManagerTest, ADrawPicksEachEntryByItsCountAndTheBlankEntryCreatesNothing) {
    OpenRoom();
    Cache("CHASEPETAL", SlotType::petalSpawn);
    Cache("NOTHING", SlotType::unknown, false);
    // An entry without an item, or with no free slot of its kind, is never drawn.
    Cache("FROGFOOD_B", SlotType::frogFood);
    struct Case {
        int k;
        bool dryRun;
        std::string drawn;
        std::size_t madeCount;
    };
    for (const Case& c : {Case{1, false, "CHASEPETAL", 1}, Case{2, false, "CHASEPETAL", 1}, Case{3, false, "NOTHING", 0},
                          Case{2, true, "CHASEPETAL", 0}}) {
        made.clear();
        postSpawns = 0;
        SetPool({{"BARKBUG", 5}, {"CHASEPETAL", 2}, {"FROGFOOD_B", 4}, {"NOTHING", 1}});
        eng::Rng::shared().queueInt(c.k);
        // A petal takes one of the two petal slots.
        if (c.drawn == "CHASEPETAL") eng::Rng::shared().queueInt(1);
        EXPECT_EQ(spawner.GenerateRandomEntity(c.dryRun), c.drawn) << c.k;
        EXPECT_EQ(eng::Rng::shared().scriptedIntsLeft(), 0u) << c.k;
        // The count drops in the dry run as well, from 2 to 1. A dry run also draws the slot; it
        // skips just the creation and the post-spawn callback.
        EXPECT_EQ(EntityPool().at(c.drawn), c.drawn == "NOTHING" ? 0 : 1) << c.k;
        EXPECT_EQ(EntityPool().at("BARKBUG"), 5);
        EXPECT_EQ(EntityPool().at("FROGFOOD_B"), 4);
        ASSERT_EQ(made.size(), c.madeCount) << c.k;
        EXPECT_EQ(postSpawns, static_cast<int>(c.madeCount)) << c.k;
        if (c.madeCount == 1) {
            EXPECT_GT(made[0].position.x, 10.0f);
            EXPECT_FALSE(made[0].layerOrIdGiven);
        }
        // The petal leaves its slot again for the next case.
        for (const SlotDataItem& slot : rooms.GetAllSlotsOfType(SlotType::petalSpawn, false))
            if (GameEntity* petal = slot.GetOccupier())
                rooms.RemoveEntityFromSlot(*petal, SlotType::petalSpawn, slot._slotID, false, false, true);
        EXPECT_EQ(rooms.GetAllSlotsOfType(SlotType::petalSpawn, true).size(), 2u);
    }
}

// With no legal count there is no entry to pick, and the result is an empty optional. That differs
// from drawing the blank entry, which returns its id.
TEST_F(EntitySpawnManagerTest, NothingLegalDrawsNothingAndLeavesTheCounts) {
    Cache("LEAFBUG", SlotType::hiddenBug);
    Cache("NOTHING", SlotType::unknown, false);
    // The room is closed: no hidden-bug slot is free; the blank entry is used up.
    SetPool({{"LEAFBUG", 2}, {"NOTHING", 0}});
    EXPECT_EQ(spawner.GenerateRandomEntity(false), std::nullopt);
    EXPECT_EQ(EntityPool(), (Pool{{"LEAFBUG", 2}, {"NOTHING", 0}}));
    // Set before the room opens: LEAFBUG then has a count, an item and free slots, so this switch
    // alone is what stops the draw.
    spawner.SPAWN_ENTITIES = false;
    OpenRoom();
    EXPECT_EQ(spawner.GenerateRandomEntity(false), std::nullopt);
    EXPECT_TRUE(made.empty());
}

// The day must be exceeded: 86401 seconds refills, 86400 does not. A refill sets the listed
// species to the daily count, so LEAFBUG goes from 1 to 3, not 4, and leaves other entries alone.
// The last case holds back because NOTHING needs no slot and still has a count of 1; a forced
// refill ignores the elapsed time.
TEST_F(EntitySpawnManagerTest, TheEntityPoolRefillsOnceItsLegalCountsAreUsedUpAndADayHasPassed) {
    misc.miscDict->dailyEntitySpawnPool.resize(1);
    misc.miscDict->dailyEntitySpawnPool[0].speciesID = "LEAFBUG";
    misc.miscDict->dailyEntitySpawnPool[0].count = 3;
    // LEAFBUG still has a count but no free slot (the room is closed), so the pool counts as used up.
    Cache("LEAFBUG", SlotType::hiddenBug);
    Cache("NOTHING", SlotType::unknown, false);
    struct Case {
        std::int64_t lastRefill;
        bool force;
        int nothing;
        bool refilled;
    };
    const std::int64_t now = time.GetCurrentTimestamp();
    for (const Case& c : {Case{now - 86401, false, 0, true}, Case{now - 86400, false, 0, false},
                          Case{now, true, 0, true}, Case{now - 86401, false, 1, false}}) {
        SetPool({{"BARKBUG", 2}, {"LEAFBUG", 1}, {"NOTHING", c.nothing}});
        inventory->SetEntitySpawnPoolRefreshTimeStamp(c.lastRefill);
        spawner.CheckToRepopulateEntitySpawnPool(c.force);
        EXPECT_EQ(EntityPool(), (Pool{{"BARKBUG", 2}, {"LEAFBUG", c.refilled ? 3 : 1}, {"NOTHING", c.nothing}}))
            << now - c.lastRefill;
        EXPECT_EQ(inventory->EntitySpawnPoolRefreshTimeStamp(), c.refilled ? now : c.lastRefill);
    }
}

TEST_F(EntitySpawnManagerTest, ASpawnIsPlacedByItsOffsetsAndSeatedInItsSlot) {
    OpenRoom();
    int callbacks = 0;
    const SpawnEntityItem bug("LEAFBUG", Maker("hiddenBug"), SlotType::hiddenBug, [] { return true; }, 30,
                              {1.0f, 2.0f, 3.0f}, true, [&] { ++callbacks; });
    SlotDataItem slot = Slot(SlotType::hiddenBug, 1);
    // Changes the local copy alone; the rotation used is that of the slot passed in, not one
    // looked up again in the room.
    slot._rotation = 15.0f;
    EXPECT_EQ(spawner.SpawnEntityInWorld(bug, slot), "LEAFBUG");
    ASSERT_EQ(made.size(), 1u);
    // The slot stands at x 2, and the offsets 1, 2, 3 are added to it, giving 3, 2, 3. The
    // rotation is the slot's 15 plus the item's 30, negated: -45.
    EXPECT_EQ(made[0].position, (eng::Vector3{3.0f, 2.0f, 3.0f}));
    EXPECT_EQ(made[0].rotation, -45.0f);
    EXPECT_TRUE(Slot(SlotType::hiddenBug, 1).Occupied());
    EXPECT_EQ(rooms.GetAllSlotsOfType(SlotType::hiddenBug, true).size(), 4u);
    EXPECT_EQ(callbacks, 1);

    // A spawn that takes no slot stands at the origin, unturned.
    EXPECT_EQ(spawner.SpawnEntityInWorld(bug, SlotDataItem()), "LEAFBUG");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].position, eng::Vector3());
    EXPECT_EQ(made[1].rotation, -0.0f);
    EXPECT_EQ(rooms.GetAllSlotsOfType(SlotType::hiddenBug, true).size(), 4u);
}

// Slots at x 4 and 5 are taken first, so a batch of five uses the empty ones at 1, 2 and 3, then
// starts again from the first active slot for the remaining two. A batch is therefore never cut
// short for lack of empty slots here, and a slot can receive a second spawn.
TEST_F(EntitySpawnManagerTest, ABatchFillsTheEmptySlotsAndThenTheFirstActiveOnes) {
    OpenRoom();
    const SpawnEntityItem bug = Item("LEAFBUG", SlotType::hiddenBug);
    spawner.SpawnEntityInWorld(bug, Slot(SlotType::hiddenBug, 3));
    spawner.SpawnEntityInWorld(bug, Slot(SlotType::hiddenBug, 4));
    made.clear();
    spawner.SpawnEntitiesInWorld(bug, 5);
    EXPECT_EQ(MadeXs(), (std::vector<float>{1, 2, 3, 1, 2}));

    // With enough empty slots, each goes into the first one left.
    made.clear();
    const SpawnEntityItem petal = Item("CHASEPETAL", SlotType::petalSpawn);
    spawner.SpawnEntitiesInWorld(petal, 2);
    EXPECT_EQ(MadeXs(), (std::vector<float>{11, 12}));
    // Near a point: the nearest empty slot each time.
    made.clear();
    const SpawnEntityItem flower = Item("F1", SlotType::summonFlower);
    // From x 30 the slot at 22 is 8 away and the one at 21 is 9 away, so the order is the reverse
    // of the slot list.
    spawner.SpawnEntitiesInWorld(flower, 2, eng::Vector2{30.0f, 0.0f});
    EXPECT_EQ(MadeXs(), (std::vector<float>{22, 21}));
}

// Draws 0 and 1 of six succeed and take an F1; the others fail. The number of failed harvests does
// not change these odds, it merely grows by one with each failure, while the pool stays as it was.
TEST_F(EntitySpawnManagerTest, TheFlowerRollSucceedsForTwoDrawsOfSixHoweverManyHarvestsFailed) {
    OpenRoom();
    spawner.DefaultFlowerSpawn = Item("F1", SlotType::summonFlower);
    const SlotDataItem slot = Slot(SlotType::summonFlower, 0);
    int successes = 0;
    for (int harvests : {0, 3, 6, 40}) {
        for (std::int32_t seed = 1; seed <= 12; ++seed) {
            inventory->GetFlowerSpawnPool() = Pool{{"F1", 2}, {"F2", 1}};
            inventory->SetFlowerSpawnPoolData("HarvestsAfterRefresh", harvests);
            // A separate generator with the same seed foretells the shared one's first draw, so
            // the test needs no fixed table of results. It holds as long as the roll makes this
            // draw first.
            const bool expected = eng::Rng(seed).range(0, 6) < 2;
            eng::Rng::shared().seed(seed);
            made.clear();
            EXPECT_EQ(spawner.CheckFlowerSpawn(slot, false, false), expected) << harvests << " " << seed;
            successes += expected ? 1 : 0;
            if (expected) {
                EXPECT_EQ(inventory->GetFlowerSpawnPool(), (Pool{{"F1", 1}, {"F2", 1}}));
                EXPECT_EQ(inventory->GetFlowerSpawnPoolData("HarvestsAfterRefresh"), harvests);
                ASSERT_EQ(made.size(), 1u);
                EXPECT_EQ(made[0].position.x, 21.0f);
            } else {
                EXPECT_EQ(inventory->GetFlowerSpawnPool(), (Pool{{"F1", 2}, {"F2", 1}}));
                EXPECT_EQ(inventory->GetFlowerSpawnPoolData("HarvestsAfterRefresh"), harvests + 1);
                EXPECT_TRUE(made.empty());
            }
        }
    }
    // Four harvest counts times twelve seeds make 48 rolls. These bounds make sure that both
    // outcomes were really met.
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, 48);
    // The in-world count is not reset between rolls, so it adds up to the number of successes.
    EXPECT_EQ(InWorld().at("F1"), successes);
}

// The chance is the nominator divided by the harvests, and a draw equal to it still spawns: 1 / 4
// = 0.25, so 0.25 succeeds and 0.26 fails. With no harvests yet, a nominator of 1 spawns even on a
// draw of 1.0, while a nominator of 0 does not spawn even on 0.0.
TEST_F(EntitySpawnManagerTest, AnEmptyFlowerPoolSpawnsByTheNominatorOverTheHarvestsWhenAllowed) {
    OpenRoom();
    spawner.DefaultFlowerSpawn = Item("F1", SlotType::summonFlower);
    const SlotDataItem slot = Slot(SlotType::summonFlower, 0);
    struct Case {
        std::string nominator;
        int harvests;
        float draw;
        bool allowed;
        bool spawns;
        std::string logged;
    };
    for (const Case& c : {Case{"1", 4, 0.25f, true, true, "emtpyPoolSpawnChance 0.25"},
                          Case{"1", 4, 0.26f, true, false, "emtpyPoolSpawnChance 0.25"},
                          Case{"1", 4, 0.0f, false, false, ""}, Case{"1", 0, 1.0f, true, true, ""},
                          Case{"0", 0, 0.0f, true, false, ""}}) {
        setMisc({{"SpwnFlwrsEmptyPoolNominator", c.nominator}});
        inventory->SetFlowerSpawnPoolData("HarvestsAfterRefresh", c.harvests);
        made.clear();
        log.clear();
        eng::Rng::shared().queueFloat(c.draw);
        EXPECT_EQ(spawner.CheckFlowerSpawn(slot, false, c.allowed), c.spawns) << c.harvests << " " << c.draw;
        EXPECT_EQ(made.size(), c.spawns ? 1u : 0u);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.logged)) << c.draw;
        }
        // A case that ends before drawing leaves its float queued, and the next case would then
        // read the wrong one.
        eng::Rng::shared().clearScript();
    }
    // The first and the fourth case are the ones that place a flower.
    EXPECT_EQ(InWorld().at("F1"), 2);
}

TEST_F(EntitySpawnManagerTest, ALockedFlowerIsNeverPlacedAndLeavesThePoolAsItWas) {
    OpenRoom();
    bool unlocked = false;
    const auto flower = [&](const std::string& id) {
        // The flag is captured by reference, so flipping it changes the items the spawner already
        // stores, with no need to set them again.
        return SpawnEntityItem(id, Maker("spawned"), SlotType::summonFlower,
                               [&unlocked] { return unlocked; });
    };
    spawner.DefaultFlowerSpawn = flower("F1");
    spawner.GetGameFlowerItemByID = flower;
    setMisc({{"SpwnFlwrsEmptyPoolNominator", "1"}});
    const SlotDataItem slot = Slot(SlotType::summonFlower, 0);
    // Each round tries three routes: a pool draw, a forced spawn and an empty-pool spawn. While
    // locked, all three return false, and a refused pool draw neither uses up the F2 nor counts as
    // a failed harvest.
    for (bool open : {false, true}) {
        unlocked = open;
        made.clear();
        inventory->GetFlowerSpawnPool() = Pool{{"F2", 2}};
        inventory->SetFlowerSpawnPoolData("HarvestsAfterRefresh", 0);
        eng::Rng::shared().queueInts({0});
        EXPECT_EQ(spawner.CheckFlowerSpawn(slot, false, false), open) << "from the pool";
        EXPECT_EQ(inventory->GetFlowerSpawnPool(), (open ? Pool{{"F2", 1}} : Pool{{"F2", 2}}));
        EXPECT_EQ(inventory->GetFlowerSpawnPoolData("HarvestsAfterRefresh"), 0) << "no failed draw counted";
        EXPECT_EQ(spawner.CheckFlowerSpawn(slot, true, false), open) << "forced";
        inventory->GetFlowerSpawnPool() = Pool{};
        eng::Rng::shared().queueFloat(0.0f);
        EXPECT_EQ(spawner.CheckFlowerSpawn(slot, false, true), open) << "from an empty pool";
        EXPECT_EQ(made.size(), open ? 3u : 0u);
        eng::Rng::shared().clearScript();
    }
    // In the unlocked round the pool draw placed F2, while the forced and the empty-pool spawns
    // both placed the default F1.
    EXPECT_EQ(InWorld(), (Pool{{"F1", 2}, {"F2", 1}})) << "only the flowers placed are counted";
}

// The wait must be longer than the 14400 seconds set in the fixture, so 14401 refills and 14400
// does not. Unlike the entity pool, this one is replaced as a whole: OLD vanishes, and the three
// draws F1, F2, F1 give counts of 2 and 1. The harvest counter restarts at 0.
TEST_F(EntitySpawnManagerTest, TheFlowerPoolRefillsAfterItsCooldownWithTheGamesFlowers) {
    int drawnFlowers = 0;
    spawner.GetRandomFlowerSpawnFunc = [&] {
        return Item(++drawnFlowers % 2 == 1 ? "F1" : "F2", SlotType::summonFlower);
    };
    inventory->GetFlowerSpawnPool() = Pool{{"OLD", 4}};
    inventory->SetFlowerSpawnPoolData("HarvestsAfterRefresh", 7);
    const std::int64_t now = time.GetCurrentTimestamp();
    inventory->SetFlowerSpawnPoolRefreshTimeStamp(now - 14400);
    spawner.CheckToRepopulateFlowerSpawnPool();
    EXPECT_EQ(inventory->GetFlowerSpawnPool(), (Pool{{"OLD", 4}}));
    inventory->SetFlowerSpawnPoolRefreshTimeStamp(now - 14401);
    spawner.CheckToRepopulateFlowerSpawnPool();
    EXPECT_EQ(inventory->GetFlowerSpawnPool(), (Pool{{"F1", 2}, {"F2", 1}}));
    EXPECT_EQ(inventory->FlowerSpawnPoolRefreshTimeStamp(), now);
    EXPECT_EQ(inventory->GetFlowerSpawnPoolData("HarvestsAfterRefresh"), 0);
}

TEST_F(EntitySpawnManagerTest, SavedFlowersComeBackUnlessTheTutorialBlocksThem) {
    OpenRoom();
    spawner.DefaultFlowerSpawn = Item("F1", SlotType::summonFlower);
    auto& root = engine.createObject("StaticInterfaceLayer").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    // A second `Init` swaps in the interface layer, which the fixture leaves null, so that the
    // tutorial's blocking list can be consulted.
    spawner.Init(rooms, entities, time, misc, *inventory, runner, &root);
    // Blocked comes first, so the second round also shows that the spawner turns `SPAWN_FLOWERS`
    // back on once the block is lifted.
    for (bool blocked : {true, false}) {
        root._blockingStatusByTutorial = blocked ? std::vector<std::string>{"summonFlower"} : std::vector<std::string>{};
        *inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld) = Pool{{"", 1}, {"F1", 2}};
        eng::Rng::shared().queueInts({0, 0});
        spawner.SpawnSerialisedFlowersInWorld();
        EXPECT_EQ(spawner.SPAWN_FLOWERS, !blocked);
        EXPECT_EQ(made.size(), blocked ? 0u : 2u);
        EXPECT_EQ(InWorld(), blocked ? (Pool{{"", 1}, {"F1", 2}}) : (Pool{{"F1", 2}}));
        // Runs last because, when not blocked, this forced spawn adds a flower of its own and
        // would upset the counts checked above.
        EXPECT_EQ(spawner.CheckFlowerSpawn(Slot(SlotType::summonFlower, 0), true, true), !blocked);
    }
}

TEST_F(EntitySpawnManagerTest, OnlyAMovingButterflyTouchesThePetalsAndTheFairies) {
    SpawnedEntity& petal = Registered("chasePetal");
    SpawnedEntity& full = Registered("chaseFairyFull");
    SpawnedEntity& single = Registered("chaseFairySingle");
    SpawnedEntity& bug = Registered("hiddenBug");
    // The butterfly goes last, since recorded touches are never cleared: the lists must stay empty
    // up to then and hold exactly that one entity afterwards. The second mover shares its prefix,
    // which shows that the whole type name has to match.
    for (const char* mover : {"bumblebee", "butterflyVisitor", "butterfly"}) {
        SpawnedEntity& entity = Registered(mover);
        spawner.CheckPickupWithEntity(entity);
        const std::vector<const GameEntity*> expected =
            std::string(mover) == "butterfly" ? std::vector<const GameEntity*>{&entity} : std::vector<const GameEntity*>{};
        for (SpawnedEntity* candidate : {&petal, &full, &single}) EXPECT_EQ(candidate->touchedBy, expected) << mover;
        EXPECT_TRUE(bug.touchedBy.empty());
    }
}

TEST_F(EntitySpawnManagerTest, CleanupAndTheManagersEndStopTheTimer) {
    OpenRoom();
    // A range of 0 makes every wait exactly 600 seconds.
    Timing("600", "0");
    SetPool({{"LEAFBUG", 5}});
    Cache("LEAFBUG", SlotType::hiddenBug);
    spawner.DefaultFlowerSpawn = Item("F1", SlotType::summonFlower);
    spawner.ManualStart();
    spawner.StartEntitySpawnTimer();
    ASSERT_EQ(made.size(), 1u);
    spawner.CleanupManager();
    EXPECT_FALSE(spawner.IsEntitySpawnTimerRunning());
    EXPECT_TRUE(spawner.CachedEntitySpawnData.empty());
    EXPECT_FALSE(spawner.DefaultFlowerSpawn.has_value());
    EXPECT_EQ(spawner.GetGameFlowerSpawnItemID(), "");

    {
        // A fresh manager has no timed spawn behind it, so it spawns at once and lowers the shared
        // pool from 4 to 3. It is then destroyed with its timer still running, while the coroutine
        // runner lives on.
        EntitySpawnManager other;
        other.Init(rooms, entities, time, misc, *inventory, runner, nullptr);
        other.CachedEntitySpawnData.insert_or_assign("LEAFBUG", Item("LEAFBUG", SlotType::hiddenBug));
        other.ManualStart();
        other.StartEntitySpawnTimer();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_TRUE(other.IsEntitySpawnTimerRunning());
    }
    // Longer than two full waits, so a surviving timer of either manager would have spawned again.
    // Three bugs and three free slots remain, so a lack of either cannot explain the silence.
    engine.tickSeconds(1300.0, 1.0);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(EntityPool().at("LEAFBUG"), 3);
}

}  // namespace spawn_test
}  // namespace
