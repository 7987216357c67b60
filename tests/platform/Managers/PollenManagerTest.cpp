// The nectar rules: the clump split, the shift yield, the cap and its text, the places nectar lands in a
// room (free slots first, stacking, a room without slots), the nectar records, and the pick-up by a
// dragged butterfly or bee-fly.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Managers/PollenManager.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace pollen_manager_test {

using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::PollenManager;
using ClumpType = PollenManager::ClumpType;

// Rooms by x as the strip does, with pollen slots of room "g1" laid out by the test.
class PollenRooms : public test::StripRooms {
public:
    std::vector<SlotDataItem> pollenSlots;
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string& roomID, SlotType type,
                                                       bool) const override {
        if (type != SlotType::pollen || roomID != "g1") return {};
        return pollenSlots;
    }
};

class Multipliers : public test::RecordingBuffManager {
public:
    float produced = 1.0f;
    float GetMultiplierPollenProduced() const override { return produced; }
};

// A clump as its flower sees it: its death tells the flower (here, the test) once.
class Clump : public GameEntity {
public:
    std::vector<std::pair<GameEntity*, int>> deaths;
    std::function<void()> onDeath;
    void StartDeath(GameEntity* consumer, int leftover) override {
        deaths.emplace_back(consumer, leftover);
        if (onDeath) onDeath();
    }
};

// A butterfly or bee-fly that records what it is given.
class Creature : public GameEntity {
public:
    std::vector<std::pair<int, int>> given;
    int maxLevel = 10;
    int fullFeedback = 0;
    void NectarCollected(int nectar, int target) override {
        given.emplace_back(nectar, target);
        data.currNectar += nectar;
        if (data.currNectar >= target && data.entityType == std::string("butterfly")) {
            data.currNectar -= target;
            data.currLevel += 1;
        }
    }
    int GetMaxLevel() const override { return maxLevel; }
    void ShowFullFeedback() override { ++fullFeedback; }
};

class PollenManagerTest : public test::GameEntityFixture {
protected:
    PollenManagerTest() {
        manager.Init(pollenRooms, registry, localisation, reference, multipliers);
        for (int id = 1; id <= 3; ++id) {
            auto row = std::make_shared<VerrinGamePlatform::Data::NectarFlowerItem>();
            row->id = id;
            row->yeild = id * 10;
            row->time = static_cast<float>(id) * 5.0f;
            row->cost = id * 100;
            row->upgradeCost = id * 1000;
            reference.NectarFlowerData.push_back(row);
        }
    }

    SlotDataItem Slot(const std::string& id, eng::Vector3 at) {
        SlotDataItem slot;
        slot._slotID = id;
        slot._position = at;
        slot._roomID = "g1";
        slot._slotType = SlotType::pollen;
        slot._occupiers = std::make_shared<SlotDataItem::Occupiers>();
        return slot;
    }
    test::TestEntity& Flower(const std::string& guid) {
        auto& flower = makeEntity(guid);
        flower.data.GUID = guid;
        flower.data.entityType = "hdFlower";
        return flower;
    }
    Clump& LandedClump(GameEntity& flower, ClumpType type, eng::Vector3 at) {
        auto& clump = engine.createObject("clump").addComponent<Clump>();
        clump.storedNectarTarget = static_cast<int>(type);
        clump.sceneObject().transform().setPosition(at);
        manager.AddPollenToFlower(flower, clump);
        // As the flower does: a dying clump leaves its list at once.
        clump.onDeath = [this, &flower, &clump] { manager.RemovePollenFromFlower(flower, clump); };
        return clump;
    }
    Creature& MakeCreature(const char* type, eng::Vector3 at) {
        auto& creature = engine.createObject(type).addComponent<Creature>();
        creature.data.entityType = type;
        creature.data.speciesIdentifier = "S1";
        creature.data.currLevel = 1;
        creature.data.fuseLevel = 1;
        creature.sceneObject().transform().setLocalPosition(at);
        return creature;
    }

    PollenRooms pollenRooms;
    Multipliers multipliers;
    PollenManager manager;
};

TEST_F(PollenManagerTest, NectarSplitsIntoTheLargestClumpsOfWhichTwoFit) {
    using T = ClumpType;
    struct Case {
        int nectar;
        PollenManager::ClumpMap split;
    };
    const Case cases[] = {
        {100, {{T::NECTAR_CLUMP_TYPE_5, 2}}},
        {60, {{T::NECTAR_CLUMP_TYPE_4, 3}}},
        {50, {{T::NECTAR_CLUMP_TYPE_4, 2}, {T::NECTAR_CLUMP_TYPE_2, 2}}},
        {45, {{T::NECTAR_CLUMP_TYPE_4, 2}, {T::NECTAR_CLUMP_TYPE_1, 5}}},
        {25, {{T::NECTAR_CLUMP_TYPE_3, 2}, {T::NECTAR_CLUMP_TYPE_1, 5}}},
        {11, {{T::NECTAR_CLUMP_TYPE_2, 2}, {T::NECTAR_CLUMP_TYPE_1, 1}}},
        {10, {{T::NECTAR_CLUMP_TYPE_2, 2}}},
        {7, {{T::NECTAR_CLUMP_TYPE_1, 7}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.CalculatePollenClumpsForNum(c.nectar), c.split) << c.nectar;
        int count = -1;
        manager.ComputeClumpMap(c.nectar, count);
        int expected = 0;
        for (const auto& [type, n] : c.split) expected += n;
        EXPECT_EQ(count, expected) << c.nectar;
    }
}

TEST_F(PollenManagerTest, AShiftsNectarGrowsWithTheLevelAndTheBuffRoundingUp) {
    // The third row yields 30: level 4 adds 2 x 3 x 3 = 18, and a buff of 1.5 makes 72.
    multipliers.produced = 1.5f;
    EXPECT_EQ(manager.GetPollenProducedForShift(3, 4, true), 72);
    EXPECT_EQ(manager.GetPollenProducedForShift(3, 4, false), 48);
    EXPECT_EQ(manager.GetPollenProducedForShift(1, 1, false), 10);
    multipliers.produced = 1.05f;
    EXPECT_EQ(manager.GetPollenProducedForShift(1, 1, true), 11) << "rounded up";
    EXPECT_EQ(manager.GetTimeSpanForShift(2, false).TotalSeconds(), 600.0);
    EXPECT_EQ(manager.GetShiftsCount(), 3);
    EXPECT_EQ(manager.GetUpgradeCost(), (std::vector<int>{1000, 2000, 3000}));

    // The offer keeps the price of its first request and follows the multiplier for its nectar.
    const auto first = manager.GetPollenShiftItemForShiftIDFlowerLevel(2, 1);
    reference.NectarFlowerData[1]->cost = 1;
    multipliers.produced = 2.0f;
    const auto again = manager.GetPollenShiftItemForShiftIDFlowerLevel(2, 1);
    EXPECT_EQ(again.cost, first.cost);
    EXPECT_EQ(again.yield, 20);
    EXPECT_EQ(again.buffedYield, 40);
}

TEST_F(PollenManagerTest, TheCapIsAThousandPerActiveFlowerAndReachingItIsAllowed) {
    EXPECT_TRUE(manager.PollenTotalExceedsMax(1)) << "no flower, no room for nectar";
    EXPECT_EQ(manager.GetTotalCurrentPollen(), "0/0");
    auto& one = Flower("f1");
    auto& two = Flower("f2");
    one.RegisterEntityWithEntityManager();
    two.RegisterEntityWithEntityManager();
    pollenRooms.pollenSlots = {Slot("p1", {0, 0, 0})};
    manager.InitialisePollenInRoom(one, "g1", 1250);
    EXPECT_EQ(manager.GetTotalCurrentPollen(), "1,250/2,000");
    manager.InitialisePollenInRoom(one, "g1", 750);
    EXPECT_FALSE(manager.PollenTotalExceedsMax(0)) << "at the cap";
    EXPECT_TRUE(manager.PollenTotalExceedsMax(1));
    for (int i = 0; i < 3000; ++i) manager.RemoveFromPollenTotal(5);
    EXPECT_EQ(manager.TotalCurrentPollen(), 0) << "never below nothing";
}

TEST_F(PollenManagerTest, NewNectarTakesFreeSlotsFirstThenStacksNearerTheViewer) {
    auto& flower = Flower("f1");
    pollenRooms.pollenSlots = {Slot("p1", {1, 0, 0}), Slot("p2", {2, 0, 0}), Slot("p3", {3, 0, 0})};
    // Two 5-clumps in three free slots: two distinct slots at their own places.
    const auto two = manager.GeneratePollenInRoom(flower, "g1", 10);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0].place.slotID, two[1].place.slotID);
    for (const auto& entry : two) EXPECT_EQ(entry.place.position.z, 0.0f);

    // Five 1-clumps: every slot once at z 0, the rest stacked at -1, -2, ... on the same x and y.
    const auto five = manager.GeneratePollenInRoom(flower, "g1", 5);
    ASSERT_EQ(five.size(), 5u);
    std::set<std::pair<std::string, float>> places;
    for (const auto& entry : five) {
        places.insert({entry.place.slotID, entry.place.position.z});
        EXPECT_FLOAT_EQ(entry.place.position.x, static_cast<float>(entry.place.slotID.back() - '0'));
    }
    EXPECT_EQ(places.size(), 5u) << "no place is used twice";
    int stacked = 0;
    for (const auto& [slot, z] : places) {
        EXPECT_LE(z, 0.0f);
        if (z < 0.0f) ++stacked;
    }
    EXPECT_EQ(stacked, 2);
    EXPECT_EQ(manager.TotalCurrentPollen(), 15);
}

TEST_F(PollenManagerTest, ARoomWithoutPollenSlotsLaysItsNectarWhereTheFlowerStands) {
    auto& flower = Flower("f1");
    flower.sceneObject().transform().setLocalPosition({4, 5, 0});
    const auto map = manager.GeneratePollenInRoom(flower, "g1", 3);
    ASSERT_EQ(map.size(), 3u) << "none of the nectar is lost";
    for (const auto& entry : map) {
        EXPECT_FLOAT_EQ(entry.place.position.x, 4.0f);
        EXPECT_FLOAT_EQ(entry.place.position.y, 5.0f);
    }
    EXPECT_EQ(manager.TotalCurrentPollen(), 3);
}

TEST_F(PollenManagerTest, RecordsOfTheRoomCountTheirClumpsAndBrokenOnesCountOne) {
    struct Case {
        std::vector<std::string> records;
        int nectar;
    };
    const Case cases[] = {
        {{"g1_p1_5", "g1_p2_1"}, 51},
        {{"g2_p1_5"}, 0},                        // another room's
        {{"g1_p1_x", "g1_p1_9", "g1_p1_0"}, 3},  // a type that does not read or lies outside 1 to 5
        {{"", "g1", "g1_p1"}, 3},                // under three parts: a 1-clump of the home room
        {{"g1_p1_4_extra"}, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.SimplifyPollenData("g1", c.records), c.nectar) << c.records.size();
    EXPECT_EQ(PollenManager::NectarRecord("g1", "p3", ClumpType::NECTAR_CLUMP_TYPE_4), "g1_p3_4");
    // A room id holding a '_' reads back what was written for it, and not its neighbour's records.
    EXPECT_EQ(
        manager.SimplifyPollenData(
            "g1_b", {PollenManager::NectarRecord("g1_b", "p1", ClumpType::NECTAR_CLUMP_TYPE_3), "g1_p1_5"}),
        10);
}

TEST_F(PollenManagerTest, OnlyButterfliesAndTheBeeFlyWithinTwoUnitsPickUpNectar) {
    auto& flower = Flower("f1");
    Clump& clump = LandedClump(flower, ClumpType::NECTAR_CLUMP_TYPE_1, {0, 0, 0});
    for (const char* type : {"butterflyVisitor", "hdFlower", "bumbleBee"}) {
        Creature& other = MakeCreature(type, {0, 0, 0});
        manager.CheckPickupWithEntity(other);
        EXPECT_TRUE(other.given.empty()) << type;
    }
    Creature& far = MakeCreature("butterfly", {2.0f, 0.1f, -50.0f});
    manager.CheckPickupWithEntity(far);
    EXPECT_TRUE(clump.deaths.empty()) << "just beyond reach";
    EXPECT_TRUE(PollenManager::CanEntityPickupNectar({2, 0, -50}, {0, 0, 0}, 2.0f)) << "z is ignored";
}

TEST_F(PollenManagerTest, AButterflySpreadsAFiftyOverItsLevelsAndTheRestIsLeftOver) {
    auto& flower = Flower("f1");
    Clump& clump = LandedClump(flower, ClumpType::NECTAR_CLUMP_TYPE_5, {0, 0, 0});
    Creature& butterfly = MakeCreature("butterfly", {0.5f, 0.5f, 0});
    butterfly.data.currLevel = 1;
    butterfly.data.fuseLevel = 3;
    int stored = 0;
    const auto targets = reference.GetNectarTargetForEntity(butterfly.data, stored);
    ASSERT_EQ(targets.size(), 3u);
    manager.CheckPickupWithEntity(butterfly);
    ASSERT_EQ(clump.deaths.size(), 1u);
    int given = 0;
    for (const auto& [nectar, target] : butterfly.given) given += nectar;
    EXPECT_EQ(given + clump.deaths[0].second, 50) << "every unit goes to a level or back to the garden";
    EXPECT_EQ(clump.deaths[0].first, &butterfly);
    ASSERT_FALSE(butterfly.given.empty());
    EXPECT_EQ(butterfly.given[0], (std::pair<int, int>{std::min(50, targets[0]), targets[0]}));

    // Taken once: the next frame passes over it.
    manager.CheckPickupWithEntity(butterfly);
    EXPECT_EQ(clump.deaths.size(), 1u);
}

TEST_F(PollenManagerTest, ABeeFlyNeedingThreeTakesThreeOfATwentyAndAFullOnePassesOver) {
    misc.miscDict->beeflyStageDetails.resize(1);
    misc.miscDict->beeflyStageDetails[0].pollenTarget = 10;
    auto& flower = Flower("f1");
    Clump& first = LandedClump(flower, ClumpType::NECTAR_CLUMP_TYPE_4, {0, 0, 0});
    Creature& beeFly = MakeCreature("beeFly", {0, 0, 0});
    beeFly.data.currStage = 1;
    beeFly.data.currNectar = 7;
    manager.CheckPickupWithEntity(beeFly);
    ASSERT_EQ(first.deaths.size(), 1u);
    EXPECT_EQ(first.deaths[0].second, 17);
    EXPECT_EQ(beeFly.given, (std::vector<std::pair<int, int>>{{3, 10}}));

    Clump& second = LandedClump(flower, ClumpType::NECTAR_CLUMP_TYPE_1, {0, 0, 0});
    manager.CheckPickupWithEntity(beeFly);
    EXPECT_TRUE(second.deaths.empty()) << "full";

    // A downloaded stage table without the bee-fly's stage gives it no target: it takes nothing.
    misc.miscDict->beeflyStageDetails.clear();
    beeFly.data.currNectar = 0;
    manager.CheckPickupWithEntity(beeFly);
    EXPECT_TRUE(second.deaths.empty()) << "no stage, no target";

    // A butterfly at its top level is told so instead.
    Creature& top = MakeCreature("butterfly", {0, 0, 0});
    top.maxLevel = 1;
    manager.CheckPickupWithEntity(top);
    EXPECT_TRUE(second.deaths.empty());
    EXPECT_GE(top.fullFeedback, 1);
}

TEST_F(PollenManagerTest, AClumpInReachIsTakenAfterAnEarlierPickUpOneClumpPerFlowerAFrame) {
    auto& one = Flower("f1");
    auto& two = Flower("f2");
    // The first clump of the first flower is out of reach; the two next to it are not.
    Clump& away = LandedClump(one, ClumpType::NECTAR_CLUMP_TYPE_1, {9, 9, 0});
    Clump& near1 = LandedClump(one, ClumpType::NECTAR_CLUMP_TYPE_1, {0, 0, 0});
    Clump& near2 = LandedClump(one, ClumpType::NECTAR_CLUMP_TYPE_1, {0.2f, 0, 0});
    Clump& other = LandedClump(two, ClumpType::NECTAR_CLUMP_TYPE_1, {0, 0.2f, 0});
    Creature& butterfly = MakeCreature("butterfly", {0, 0, 0});
    manager.CheckPickupWithEntity(butterfly);
    EXPECT_EQ(near1.deaths.size(), 1u);
    EXPECT_TRUE(near2.deaths.empty()) << "one clump per flower in a call";
    EXPECT_EQ(other.deaths.size(), 1u) << "the other flower's clump in the same call";

    // After a first pick-up, a clump in reach behind one out of reach is still taken.
    manager.CheckPickupWithEntity(butterfly);
    EXPECT_EQ(near2.deaths.size(), 1u);
    EXPECT_TRUE(away.deaths.empty());
}

}  // namespace pollen_manager_test
}  // namespace
