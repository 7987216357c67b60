#include "platform/Managers/RoomManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "platform/Managers/MapItem.h"
#include "tests/support/RoomHarness.h"

namespace {

using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::RoomManager;
using Strings = std::vector<std::string>;

class RoomManagerTest : public test::RoomHarness {};

TEST_F(RoomManagerTest, PerchRowsMakeSlotsNamedByTheMarkerAndTheirIndexWithinTheirKind) {
    // A branch (a moth marker) with moth and leaf perches; moss (an egg marker) with a pupa perch only.
    Perch(1, "Branch_01", "moth", -2.0f, 1.0f);
    Perch(2, "Branch_01", "leaf", 0.0f, -1.0f);
    Perch(3, "Branch_01", "moth", 2.0f, 1.0f);
    Perch(4, "Moss", "pupa", 1.0f, 0.0f);
    Start();
    Room("g1", 0.0f, 0.0f);
    Marker("Branch_01", "g120", 0.0f, 0.0f);
    Marker("Moss", "g130", 0.0f, 0.0f);
    Marker("FlowerSpot", "g140", 1.0f, 1.0f);
    Marker("NotASlotMarker", "g150", 1.0f, 1.0f);
    Build();

    struct Case {
        SlotType type;
        Strings ids;
    };
    const Case cases[] = {
        // Perches of the marker's own kind: no slot of its own.
        {SlotType::moth, {"g120-0", "g120-1"}},
        // Ids are unique per kind, so the first leaf perch is g120-0 again.
        {SlotType::leaf, {"g120-0"}},
        // Only perches of other kinds: the marker's own slot, then the perch's.
        {SlotType::egg, {"g130"}},
        {SlotType::pupa, {"g130-0"}},
        {SlotType::pollenFlower, {"g140"}},
        {SlotType::decoration, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(rooms->GetSlotsOfTypeFromRoomID("g1", c.type, false)), c.ids) << SlotTypeName(c.type);
    EXPECT_EQ(rooms->GetSlotData(SlotType::moth, "g120")._slotType, SlotType::unknown);
    const SlotDataItem leaf = rooms->GetSlotData(SlotType::leaf, "g120-0");
    EXPECT_EQ(leaf._position, (eng::Vector3{0.0f, -1.0f, 0.0f}));
    EXPECT_EQ(leaf._roomID, "g1");
    EXPECT_EQ(leaf._roomIDInt, 1);
    EXPECT_EQ(leaf._symbolID, "Branch_01");
}

TEST_F(RoomManagerTest, AMarkerMirrorsItsPerchesOnlyAtAHorizontalScaleOfMinusOneOrBelow) {
    Perch(1, "Branch_02", "moth", 2.0f, 1.0f, -1);
    Start();
    Room("g1", 0.0f, 0.0f);
    struct Case {
        const char* guid;
        float scaleX;
        float perchX;
        int xScale;
    };
    const Case cases[] = {
        {"g201", 1.0f, 2.0f, -1}, {"g202", -1.0f, -2.0f, 1}, {"g203", -1.5f, -2.0f, 1},
        {"g204", -0.5f, 2.0f, 0}, {"g205", 0.7f, 2.0f, 0},   {"g206", 2.0f, 2.0f, -2},
    };
    for (const Case& c : cases) Marker("Branch_02", c.guid, 0.0f, 0.0f, 0.0f, c.scaleX);
    Build();
    for (const Case& c : cases) {
        const SlotDataItem slot = rooms->GetSlotData(SlotType::moth, std::string(c.guid) + "-0");
        EXPECT_FLOAT_EQ(slot._position.x, c.perchX) << c.guid;
        EXPECT_FLOAT_EQ(slot._position.y, 1.0f) << c.guid;
        EXPECT_EQ(slot._xScale, c.xScale) << c.guid;
    }
}

TEST_F(RoomManagerTest, ATurnedMarkerKeepsItsPerchesInItsOwnRoomWhileAnUnturnedOneGivesEachTheNearest) {
    // The perch sits 3 up: room g2 unturned; turned a quarter it sits 3 left, nearest g3.
    Perch(1, "Branch_03", "moth", 0.0f, 3.0f);
    Start();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 0.0f, 3.0f);
    Room("g3", -3.0f, 0.0f);
    struct Case {
        const char* guid;
        float rotation;
        const char* room;
    };
    const Case cases[] = {
        {"g301", 0.0f, "g2"}, {"g302", 90.0f, "g1"}, {"g303", 360.0f, "g2"}, {"g304", 180.0f, "g1"}};
    for (const Case& c : cases) Marker("Branch_03", c.guid, 0.0f, 0.0f, c.rotation);
    Build();
    for (const Case& c : cases)
        EXPECT_EQ(rooms->GetSlotData(SlotType::moth, std::string(c.guid) + "-0")._roomID, c.room) << c.guid;
    const SlotDataItem turned = rooms->GetSlotData(SlotType::moth, "g302-0");
    EXPECT_NEAR(turned._position.x, -3.0f, 1e-5);
    EXPECT_NEAR(turned._position.y, 0.0f, 1e-5);
}

TEST_F(RoomManagerTest, ASecondEntityInATakenSlotKeepsItOffTheEmptyListUntilBothHaveLeft) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Marker("Moss", "g10", 0.0f, 0.0f);
    Marker("Moss", "g11", 5.0f, 0.0f);
    Build();
    Open("g1");
    auto& first = Entity("egg");
    auto& second = Entity("egg");

    EXPECT_EQ(rooms->PlaceEntityInSlot(first, SlotType::egg, "g10", false), "g10");
    EXPECT_EQ(EmptyIds(SlotType::egg), Strings{"g11"});
    // Placing again changes nothing.
    EXPECT_EQ(rooms->PlaceEntityInSlot(first, SlotType::egg, "g10", false), "g10");
    EXPECT_EQ(rooms->PlaceEntityInSlot(second, SlotType::egg, "g10", false), "g10");
    EXPECT_EQ(rooms->GetSlotData(SlotType::egg, "g10")._occupiers->size(), 2u);
    // With every active slot taken a random "empty" one is a taken one; a kind without slots has none.
    auto& third = Entity("egg");
    rooms->PlaceEntityInSlot(third, SlotType::egg, "g11", false);
    EXPECT_TRUE(rooms->GetRandomEmptySlotOfType(SlotType::egg).Occupied());
    EXPECT_EQ(rooms->GetRandomEmptySlotOfType(SlotType::gift)._slotType, SlotType::unknown);
    EXPECT_TRUE(log.contains("WARNING No available slots for slotType (gift)"));
    rooms->RemoveEntityFromSlot(third, SlotType::egg, "g11", false, false, false);

    EXPECT_EQ(rooms->RemoveEntityFromSlot(first, SlotType::egg, "g10", false, false, false), "g10");
    EXPECT_EQ(EmptyIds(SlotType::egg), Strings{"g11"});
    EXPECT_EQ(rooms->GetSlotData(SlotType::egg, "g10").GetOccupier(), &second);
    rooms->RemoveEntityFromSlot(second, SlotType::egg, "g10", false, false, false);
    EXPECT_EQ(EmptyIds(SlotType::egg), (Strings{"g11", "g10"}));
    // Leaving a slot it is not in lists nothing twice.
    rooms->RemoveEntityFromSlot(second, SlotType::egg, "g10", false, false, false);
    EXPECT_EQ(EmptyIds(SlotType::egg), (Strings{"g11", "g10"}));
}

// A saved creature is seated before the saved expansions open their rooms; one that leaves in between
// (a caterpillar pupating) frees a slot of a closed room.
TEST_F(RoomManagerTest, ASlotFreedInAClosedRoomIsOfferedOnlyOnceItsRoomOpensAndThenOnce) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 20.0f, 0.0f);
    Marker("Moss", "g10", 0.0f, 0.0f);
    Marker("Moss", "g20", 20.0f, 0.0f);
    Build();
    Open("g2");
    auto& saved = Entity("caterpillar", 0.0f, 0.0f);
    ASSERT_EQ(rooms->PlaceEntityInSlot(saved, SlotType::egg, "g10", false), "g10");
    rooms->RemoveEntityFromSlot(saved, SlotType::egg, "g10", false, false, false);
    // No closed room's slot is offered.
    EXPECT_EQ(EmptyIds(SlotType::egg), Strings{"g20"});
    EXPECT_EQ(rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::egg, {0.0f, 0.0f})._slotID, "g20");

    Open("g1");
    EXPECT_EQ(EmptyIds(SlotType::egg), (Strings{"g20", "g10"}));
    EXPECT_EQ(ActiveIds(SlotType::egg), (Strings{"g20", "g10"}));
    // A room opens once; a room the map lacks (a save of an older map) opens nothing.
    Open("g1");
    Open("g99");
    EXPECT_EQ(EmptyIds(SlotType::egg), (Strings{"g20", "g10"}));
    EXPECT_EQ(rooms->GetOpenRoomIntIds(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(log.contains("The room g99 is not on the map"));
    // Two placements at the freed slot never share it.
    auto& one = Entity("egg");
    auto& two = Entity("egg");
    const std::string firstSlot =
        rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::egg, {0.0f, 0.0f})._slotID;
    rooms->PlaceEntityInSlot(one, SlotType::egg, firstSlot, false);
    const std::string secondSlot =
        rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::egg, {0.0f, 0.0f})._slotID;
    rooms->PlaceEntityInSlot(two, SlotType::egg, secondSlot, false);
    EXPECT_EQ(firstSlot, "g10");
    EXPECT_EQ(secondSlot, "g20");
    EXPECT_TRUE(EmptyIds(SlotType::egg).empty());
}

// The mended fault: two slot markers with one id listed the slot twice among the empty ones, so two
// entities could be sent to it.
TEST_F(RoomManagerTest, ARepeatedSlotMarkerIsLoggedAndTheFirstIsKeptOnce) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 20.0f, 0.0f);
    Marker("Moss", "g10", 0.0f, 0.0f);
    Marker("Moss", "g10", 20.0f, 0.0f);
    Build();
    EXPECT_TRUE(log.contains("The slot g10 of the marker g10 is repeated: the first is kept"));
    Open("g1");
    Open("g2");
    EXPECT_EQ(EmptyIds(SlotType::egg), Strings{"g10"});
    EXPECT_EQ(ActiveIds(SlotType::egg), Strings{"g10"});
    EXPECT_EQ(rooms->GetSlotData(SlotType::egg, "g10")._roomIDInt, 1);
    auto& egg = Entity("egg");
    ASSERT_EQ(rooms->PlaceEntityInSlot(egg, SlotType::egg, "g10", false), "g10");
    EXPECT_TRUE(EmptyIds(SlotType::egg).empty());
}

TEST_F(RoomManagerTest, ASlotIdTheTablesLackIsLoggedAsASlotNotFoundAndChangesNothing) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Marker("Moss", "g10", 0.0f, 0.0f);
    Build();
    Open("g1");
    auto& egg = Entity("egg");
    std::string placed = "unset";
    EXPECT_NO_THROW(placed = rooms->PlaceEntityInSlot(egg, SlotType::egg, "g404", false));
    EXPECT_EQ(placed, "");
    EXPECT_TRUE(log.contains("Couldn't find slot:egg for entityType:egg"));
    std::string removed = "unset";
    EXPECT_NO_THROW(removed = rooms->RemoveEntityFromSlot(egg, SlotType::egg, "g404", false, false, false));
    EXPECT_EQ(removed, "");
    EXPECT_TRUE(log.contains("tried to empty slot Couldn't find slot:egg for entityType:egg"));
    // A kind without any slot is not found either.
    EXPECT_EQ(rooms->PlaceEntityInSlot(egg, SlotType::gift, std::nullopt, false), "");
    EXPECT_EQ(EmptyIds(SlotType::egg), Strings{"g10"});
    EXPECT_FALSE(rooms->GetSlotData(SlotType::egg, "g10").Occupied());
}

TEST_F(RoomManagerTest, ARepeatedRoomMarkerAnUnknownPerchKindOrASlotWithoutARoomEndsTheStartNamingTheMarker) {
    {
        Room("g5", 0.0f, 0.0f);
        EXPECT_THROW(Room("g5", 1.0f, 1.0f), eng::InvalidOperationException);
        EXPECT_TRUE(log.contains("g5"));
        EXPECT_EQ(rooms->GetRoomMap().size(), 1u);
    }
    {
        Perch(7, "Branch_01", "perch", 0.0f, 0.0f);
        auto task = rooms->ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return task.isCompleted(); }, 100, 10.0));
        EXPECT_THROW(task.result(), eng::InvalidOperationException);
        EXPECT_TRUE(log.contains("Branch_01"));
        EXPECT_TRUE(log.contains("perch"));
    }
    {
        RoomManager bare;
        bare.Init(&perches, nullptr, nullptr, nullptr);
        perches.items.clear();
        auto task = bare.ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return task.isCompleted(); }, 100, 10.0));
        VerrinGamePlatform::Data::MapDataItem moss;
        moss.SymbolID = "Moss";
        moss.GUID = "g77";
        bare.CheckAddMapDataItemSlot(moss, nullptr);
        bare.GenerateInitiateInfo();
        EXPECT_THROW(bare.AssignRoomIDsToSlots(true), eng::InvalidOperationException);
        EXPECT_TRUE(log.contains("g77"));
    }
}

TEST_F(RoomManagerTest, RoomIdsReadWithOrWithoutTheirLetter) {
    struct Case {
        const char* text;
        int id;
    };
    const Case cases[] = {{"g12", 12}, {"12", 12}, {"gg7g", 7}, {"gx", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(RoomManager::ConvertRoomIDtoInteger(c.text), c.id) << c.text;
    EXPECT_TRUE(log.contains("tried to parse gx But failed. Trimmed = x"));
    EXPECT_EQ(RoomManager::ConvertRoomIDtoString(12), "g12");
}

TEST_F(RoomManagerTest, EveryRemovalFromAMissionSlotTellsTheMissionPerchChanged) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Marker("BranchMission_01", "g40", 0.0f, 0.0f);
    Build();
    Open("g1");
    int told = 0;
    auto handler = eng::Delegate<>([&told] { ++told; });
    MessagePost<>::Instance().Listen(MessageIDs::OnMissionPerchOccupierChanged, handler);
    auto& butterfly = Entity("butterfly");
    rooms->RemoveEntityFromSlot(butterfly, SlotType::mission, "g40", false, false, false);
    EXPECT_EQ(told, 1);
    rooms->PlaceEntityInSlot(butterfly, SlotType::mission, "g40", false);
    rooms->RemoveEntityFromSlot(butterfly, SlotType::mission, std::nullopt, false, false, false);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(EmptyIds(SlotType::mission), Strings{"g40"});
    EXPECT_EQ(rooms->GetMissionSlot()._slotID, "g40");
    EXPECT_EQ(rooms->GetMissionLaunchPadPos(), (eng::Vector3{-1.0f, -0.9f, 0.0f}));
}

}  // namespace

namespace {

// Room g1 holds the incubator and its egg slot g10 (the room's first) and the moss g11; room g2 the
// moss g20 and g21 and a branch whose three pupa perches make g50-0 to g50-2; room g3 is empty.
class RoomIncubatorTest : public test::RoomHarness {
protected:
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();

    RoomIncubatorTest() {
        rooms->Init(&perches, &entities, nullptr, &runner);
        for (int i = 0; i < 3; ++i) Perch(i + 1, "Branch_01", "pupa", 0.5f * static_cast<float>(i), 1.0f);
        Start();
        Room("g1", 0.0f, 0.0f);
        Room("g2", 30.0f, 0.0f);
        Room("g3", 60.0f, 0.0f);
        Marker("Incubator", "g10", 0.0f, 0.0f);
        Marker("Moss", "g11", 0.0f, 6.0f);
        Marker("Moss", "g20", 30.0f, 0.0f);
        Marker("Moss", "g21", 31.0f, 0.0f);
        Marker("Branch_01", "g50", 30.0f, 2.0f);
        Build();
    }

    void OpenAll() {
        for (const char* room : {"g1", "g2", "g3"}) Open(room);
    }
    void FindIncubator() {
        Entity("summonSpot", 0.0f, 0.0f);
        rooms->SetIncubatorEggSlotID();
    }
};

using VerrinGamePlatform::Data::SlotType;
using Strings = std::vector<std::string>;

TEST_F(RoomIncubatorTest, TheIncubatorsEggSlotIsTheFirstOfItsRoomAndTheEggCapacityCountsAroundIt) {
    int told = 0;
    MessagePost<>::Instance().Listen(MessageIDs::OnIncubatorHasID, eng::Delegate<>([&told] { ++told; }));
    EXPECT_FALSE(rooms->IsIncubatorSlotAssigned());
    FindIncubator();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.contains("Incubator egg slot ID: g10, incubator room ID: g1 >>>"));
    ASSERT_TRUE(rooms->GetIncubatorEggSlot().has_value());
    EXPECT_EQ(rooms->GetIncubatorEggSlot()->_slotID, "g10");

    OpenAll();
    rooms->PlaceEntityInSlot(Entity("pupa", 30.0f, 2.0f), SlotType::pupa, "g50-0", false);
    rooms->PlaceEntityInSlot(Entity("pupa", 30.0f, 2.0f), SlotType::pupa, "g50-1", false);
    // 4 empty egg slots + 1 empty pupa slot - 3 active pupa slots - the free incubator slot.
    EXPECT_EQ(rooms->GetEmptyEggSlotsCount(), 4 + 1 - 3 - 1);
    rooms->PlaceEntityInSlot(Entity("egg"), SlotType::egg, "g10", false);
    EXPECT_EQ(rooms->GetEmptyEggSlotsCount(), 3 + 1 - 3 - 0);

    // The pupae's room g2 and the incubator's slot are no place to lay an egg.
    EXPECT_EQ(Ids(rooms->GetEmptyEggSlots()), Strings{"g11"});
    EXPECT_EQ(rooms->GetNearestEmptyEggSlot({30.0f, 0.0f})._slotID, "g11");
    // A pupa goes where the room's first egg slot and first pupa slot are both free: none is now.
    EXPECT_EQ(rooms->GetNearestEmptyPupaSlot({30.0f, 0.0f})._slotID, "");
}

TEST_F(RoomIncubatorTest,
       AnEggSavedWithinAboutThreeUnitsOfTheIncubatorSlotIsSeatedThereAndOtherwiseElsewhere) {
    std::vector<std::string> spawned;
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnIncubatorOnStartSpawn,
        eng::Delegate<std::string>([&spawned](std::string id) { spawned.push_back(id); }));
    // Saved creatures are seated before the saved rooms open.
    auto& near = Entity("egg", 3.0f, 0.0f);
    auto& far = Entity("egg", 3.2f, 0.0f);
    // Until the incubator's slot is known the seating waits, retrying each second.
    rooms->CheckPlaceEntityInIncubatorSlot(near);
    rooms->CheckPlaceEntityInIncubatorSlot(far);
    engine.tickSeconds(2.5f, 0.1f);
    EXPECT_TRUE(spawned.empty());
    FindIncubator();
    ASSERT_TRUE(engine.runUntil([&] { return !spawned.empty(); }, 100, 10.0));
    engine.tickSeconds(1.5f, 0.1f);

    EXPECT_EQ(spawned, Strings{near.data.GUID.value_or("")});
    EXPECT_EQ(rooms->GetSlotData(SlotType::egg, "g10").GetOccupier(), &near);
    EXPECT_EQ(rooms->GetSlotData(SlotType::egg, "g11").GetOccupier(), &far);
}

// A room laid out as the shipped incubator's room: a grow spot's egg slot g12 about 2.7 units beside the
// incubator's slot g10, within the seat's reach. A creature saved on the spot goes back to it, and only a
// record that stands nearest the incubator's slot is seated in the incubator.
class RoomIncubatorBesideTest : public test::RoomHarness {
protected:
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();

    RoomIncubatorBesideTest() {
        rooms->Init(&perches, &entities, nullptr, &runner);
        Start();
        Room("g1", 0.0f, 0.0f);
        Marker("Incubator", "g10", 0.0f, 0.0f);
        Marker("Moss", "g12", 2.6f, -0.6f);
        Build();
        Entity("summonSpot", 0.0f, 0.0f);
        rooms->SetIncubatorEggSlotID();
    }
};

TEST_F(RoomIncubatorBesideTest, ACreatureSavedOnTheGrowSpotBesideTheIncubatorGoesBackToItsSpot) {
    struct Case {
        const char* saved;
        float x, y;
        const char* slot;
    };
    for (const Case& c : {Case{"a caterpillar on the spot, raised as it sits", 2.6f, -0.1f, "g12"},
                          Case{"an egg in the incubator", 0.0f, 0.0f, "g10"},
                          Case{"an egg nearer the incubator than the spot", 1.2f, 0.0f, "g10"}}) {
        SCOPED_TRACE(c.saved);
        auto& creature = Entity("caterpillar", c.x, c.y);
        rooms->CheckPlaceEntityInIncubatorSlot(creature);
        EXPECT_EQ(rooms->GetSlotData(SlotType::egg, c.slot).GetOccupier(), &creature);
        const char* other = std::string(c.slot) == "g10" ? "g12" : "g10";
        EXPECT_FALSE(rooms->GetSlotData(SlotType::egg, other).HasOccupier(&creature));
        rooms->RemoveEntityFromSlot(creature, SlotType::egg, std::string(c.slot), false, false, false);
    }
}

TEST_F(RoomIncubatorTest, AWanderingTargetIsNeverTheIncubatorsNorTheMissionBirdsRoomWhileAnotherIsOpen) {
    FindIncubator();
    Room("g4", 90.0f, 0.0f);
    Entity("missionBird", 30.0f, 0.0f);
    OpenAll();
    Open("g4");
    const std::vector<SlotType> none;
    struct Case {
        std::vector<int> excluded;
        std::set<int> answers;
    };
    const Case cases[] = {{{}, {3, 4}}, {{3}, {4}}, {{3, 4}, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(rooms->GetRandomLowPopRoom(none, none, &c.excluded, nullptr).first);
        EXPECT_EQ(seen, c.answers) << c.excluded.size();
    }
}

}  // namespace

namespace {

// A marker with an object of its own: its centre is its record's point and half its sprite's size, and a
// mirrored one also shifts its perches by its width.
TEST_F(RoomManagerTest, AMarkersObjectGivesItsCentreItsScaleAndTheWidthAMirroredPerchIsShiftedBy) {
    Perch(1, "Branch_02", "moth", 2.0f, 1.0f, -1);
    Start();
    Room("g1", 0.0f, 0.0f);
    struct Case {
        const char* guid;
        float scaleX;
        eng::Vector3 spot;
        int xScale;
    };
    // A sprite 2 wide and 1 high, so the centre is (1, 0.5) and the width shift 2.
    const Case cases[] = {{"g61", 1.0f, {3.0f, 1.5f, 0.0f}, -1}, {"g62", -1.0f, {-3.0f, 1.5f, 0.0f}, 1}};
    for (const Case& c : cases) {
        auto& object = engine.createObject(c.guid);
        object.transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
        auto& renderer = object.addComponent<eng::SpriteRenderer>();
        eng::SpriteDefinition definition{"Branch", {0, 0, 40, 20}, {0.5f, 0.5f}, 20.0f, {}};
        renderer.sprite =
            std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Tex", 40, 20));
        auto& item = object.addComponent<VerrinGamePlatform::Managers::MapItem>();
        VerrinGamePlatform::Data::MapDataItem data;
        data.SymbolID = "Branch_02";
        data.GUID = c.guid;
        data.scaleX = 5.0f;  // the object's own scale stands
        rooms->CheckAddMapDataItemSlot(data, &item);
    }
    Build();
    for (const Case& c : cases) {
        const SlotDataItem slot = rooms->GetSlotData(SlotType::moth, std::string(c.guid) + "-0");
        EXPECT_NEAR(slot._position.x, c.spot.x, 1e-5) << c.guid;
        EXPECT_NEAR(slot._position.y, c.spot.y, 1e-5) << c.guid;
        EXPECT_EQ(slot._xScale, c.xScale) << c.guid;
    }
}

}  // namespace
