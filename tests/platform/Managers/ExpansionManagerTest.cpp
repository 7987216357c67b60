// The expansions over a row of rooms: which expansion may be chopped, what each chop costs, what opening
// one does, the save's chops at start-up and the affordability notices; and the shipped map chopped
// through from a new save.
#include "platform/Managers/ExpansionManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/ExpansionBucket.h"
#include "platform/Data/GameMapData.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/ShippedContent.h"

namespace {
namespace expansion_test {

using namespace VerrinGamePlatform;
using Constants::VerrinConstants;
using Managers::ExpansionManager;
using Managers::MessageIDs;
using Managers::MessagePost;
using Managers::RoomManager;

constexpr std::int64_t Now = 1'800'000'000;

// Wires real room, expansion and buff managers to the inventory fixture. Tests lay out rooms with
// Garden, load the prices and sort with Sort, then chop. The opening messages are collected in
// openedRooms, goals and roomsOpened.
class ExpansionManagerTest : public test::PlayerInventoryFixture {
protected:
    ExpansionManagerTest() {
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Each emplace fills an optional that the next line reaches through, so these lines have
        // to run from the outermost to the innermost.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        time.SetEpoch(Now);
        // This row is built by hand, so OnAfterDeserialize has to be called here as well, and the
        // row is in the table before the reference data starts.
        auto half = std::make_shared<Data::BuffItem>();
        half->id = "B_EXPAND_HALF";
        half->multipliers = "multExpansionCost:0.5";
        half->OnAfterDeserialize();
        table<Data::BuffItem>().items.push_back(half);
        reference.ManualStart();
        buffManager.Init(time, reference, inventory.get(), build, settings);

        // The two managers point at each other. Rooms take the address of expansions before that
        // object is initialised, so both Init calls have to be done before any marker is added.
        rooms.Init(nullptr, nullptr, &expansions, nullptr);
        expansions.Init(&rooms, inventory.get(), misc, &buffManager);
        opened = Listen<std::string>(MessageIDs::OnExpansionOpened, openedRooms);
        MessagePost<>::Instance().Listen(MessageIDs::Goal_OpenExpansion, [this] { ++goals; });
        MessagePost<>::Instance().Listen(MessageIDs::OnRoomOpened, [this] { ++roomsOpened; });
    }

    // The handler keeps a reference to the vector, not a copy, so the vector must outlive every
    // broadcast that can still reach it. The fixture passes its own member.
    template <class T>
    static eng::Delegate<T> Listen(MessageIDs id, std::vector<T>& into) {
        eng::Delegate<T> handler = [&into](T value) { into.push_back(std::move(value)); };
        MessagePost<T>::Instance().Listen(id, handler);
        return handler;
    }

    // Rooms "g10", "g20", ... ten units apart, each with the order marker given (none for "").
    void Garden(const std::vector<std::string>& orders) {
        // Each marker lies 0.4 off its room on both axes, about 0.57 away, while the next room is
        // 9.6 further along x, so its nearest room is never in doubt. Marker GUIDs start at g100
        // and stay clear of the room ids for up to nine rooms.
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const float x = 10.0f * static_cast<float>(i);
            rooms.AddRoomMarker(Room(i), {x, 0.0f, 0.0f});
            if (orders[i].empty()) continue;
            Data::MapDataItem marker;
            marker.SymbolID = "ExpOrderSet_" + orders[i];
            marker.GUID = "g" + std::to_string(100 + i);
            marker.XPos = x + 0.4f;
            marker.YPos = 0.4f;
            expansions.AddExpansionOrderMarker(marker);
        }
    }
    // Index 0 gives "g10" and index 5 gives "g60".
    static std::string Room(std::size_t index) { return "g" + std::to_string(10 * (index + 1)); }

    // The twelve default prices cover chop indexes 0 to 11. The test that runs past the end of the
    // list passes a shorter one.
    void Sort(const std::string& costs = "[100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650]") {
        setMisc({{"expansionChopCosts", costs}});
        expansions.SortExpansionObjects(false, 2.0f);
    }

    // Chops one at a time and takes no SC, since IncrementNumChops only counts. A test about
    // paying has to call ModifySC itself.
    void Chop(const std::string& roomID, int times) {
        for (int i = 0; i < times; ++i) expansions.IncrementNumChops(roomID, 1);
    }

    // Writes the balance straight into the save, so negative amounts are possible, then announces
    // the change. The message carries 0 whatever the amount, so a listener has to read the balance
    // from the inventory.
    void SetSC(std::int64_t amount) {
        save.playerBucket.Inventory.hd = amount;
        MessagePost<std::string, int>::Instance().Broadcast(MessageIDs::OnCurrencyChanged, std::string("SC"),
                                                            0);
    }

    Stagehold::PlatformSettingsManager settings;
    Managers::BuffManager buffManager;
    RoomManager rooms;
    ExpansionManager expansions;
    std::vector<std::string> openedRooms;
    eng::Delegate<std::string> opened;
    // Counts openings reached by chopping. Openings from the save, special expansions and
    // secondaries leave it alone, while roomsOpened also counts a secondary.
    int goals = 0;
    int roomsOpened = 0;
};

TEST_F(ExpansionManagerTest, AChopCostsTheEntryOfTheChopsMadeAndPastTheListTheWarningPrice) {
    Garden({"1_1", "1_2", "1_3"});
    Sort("[100, 150, 200, 250, 300, 350, 400]");
    EXPECT_EQ(expansions.GetCurrentSCChopCost(0, false), 100) << "a new save has no chops";
    EXPECT_EQ(expansions.GetCurrentChopCost(0, false), 100);
    Chop(Room(0), 5);
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    EXPECT_EQ(expansions.GetCurrentSCChopCost(0, false), 350)
        << "after one opened expansion, the sixth entry";
    // The first argument looks ahead from the chops already made. After five chops, 1 reads entry
    // 6, the last of the seven, and 2 asks for entry 7, which gives NoExpansionCost and the
    // warning. The log is therefore checked on both sides of that call.
    EXPECT_EQ(expansions.GetCurrentSCChopCost(1, false), 400);
    EXPECT_FALSE(log.contains("Something is wrong with the expansion costs list."));
    EXPECT_EQ(expansions.GetCurrentSCChopCost(2, false), ExpansionManager::NoExpansionCost);
    EXPECT_TRUE(log.contains("Something is wrong with the expansion costs list."));
    // GetExpansionCost takes the list index itself and ignores the chops made, so 0 is still 100
    // here.
    EXPECT_EQ(expansions.GetExpansionCost(0), 100);
    EXPECT_EQ(expansions.GetExpansionCost(7), ExpansionManager::NoExpansionCost);
}

// The mended fault: a save that never chopped reads -1 chops, which priced its first two chops alike; the
// tutorial's top-up for a room then summed 100 short of its five chops, and the last one took the SC
// below 0.
TEST_F(ExpansionManagerTest, ANewSavesChopsPriceInTurnAndTheTopUpPaysForEveryOne) {
    Garden({"1_1", "1_2"});
    Sort("[100, 150, 200, 250, 300, 350, 400]");
    ASSERT_EQ(inventory->GetTotalChops(), -1);
    // The -1 counts as no chops when pricing: one ahead is entry 1, 150. The five chops of the
    // room then cost 100 + 150 + 200 + 250 + 300 = 1000.
    EXPECT_EQ(expansions.GetCurrentSCChopCost(1, false), 150);
    EXPECT_EQ(expansions.GetSCForRemainingChops(Room(0)), 1000);

    struct Case {
        std::int64_t held, given;
    };
    // The top-up does not fill a gap. A balance short by even 1 gets the full 1000, so 999 becomes
    // 1999, and a debt is cleared on top, so -50 gets 1050. The case with 0 has to stay last,
    // because the paying loop below starts from the 1000 it leaves.
    const Case cases[] = {{999, 1000}, {1000, 0}, {-50, 1050}, {0, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        SetSC(c.held);
        EXPECT_EQ(expansions.TopUpSCForRemainingChops(Room(0)), c.given);
        EXPECT_EQ(inventory->GetSC(), c.held + c.given);
    }
    // From 0, topped up: every chop is paid, and nothing is left over.
    for (int chop = 0; chop < VerrinConstants::MAX_CHOPS; ++chop) {
        // Two chops have cost 100 and 150 by now, so 200 + 250 + 300 = 750 remain.
        if (chop == 2) {
            EXPECT_EQ(expansions.GetSCForRemainingChops(Room(0)), 750);
        }
        // The price is read before the chop is counted, because counting it moves the current
        // price on to the next entry.
        const int price = expansions.GetCurrentSCChopCost(0, true);
        ASSERT_GE(inventory->GetSC(), price) << "chop " << chop;
        inventory->ModifySC(-price, {}, true);
        expansions.IncrementNumChops(Room(0), 1);
    }
    EXPECT_EQ(inventory->GetSC(), 0);
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    EXPECT_EQ(expansions.GetSCForRemainingChops(Room(0)), 0);
}

TEST_F(ExpansionManagerTest, ABuffedPriceRoundsHalvesToEven) {
    struct Case {
        int cost;
        int buffed;
    };
    // Half of 125 is 62.5, which goes down to the even 62, while half of 135 is 67.5, which goes
    // up to the even 68. Likewise 0.5 becomes 0 and 1.5 becomes 2, so a buffed chop can cost
    // nothing.
    const Case cases[] = {{125, 62}, {135, 68}, {100, 50}, {1, 0}, {3, 2}};
    buffManager.ManualStart();
    buffManager.ApplyBuff("B_EXPAND_HALF", 60);
    Garden({"1_1"});
    Data::MapDataItem marker;
    marker.SymbolID = "ExpOrderSet_1_1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // Each case gets its own manager, sorted once with a one-entry price list. No chops are
        // ever made, so offset 0 always reads that entry.
        ExpansionManager priced;
        priced.Init(&rooms, inventory.get(), misc, &buffManager);
        priced.AddExpansionOrderMarker(marker);
        setMisc({{"expansionChopCosts", "[" + std::to_string(c.cost) + "]"}});
        priced.SortExpansionObjects(false, 2.0f);
        EXPECT_EQ(priced.GetCurrentSCChopCost(0, true), c.buffed);
        EXPECT_EQ(priced.GetCurrentSCChopCost(0, false), c.cost);
    }
}

TEST_F(ExpansionManagerTest, OpeningAnExpansionActivatesTheNextOrderAndTheLastOfSetOneEveryOtherSet) {
    // A marker's suffix is its set and its order within the set. Set 1 has two orders, set 2 has
    // two, set 3 has one, and "mission" is a special set that chopping through set 1 does not
    // activate.
    Garden({"1_1", "1_2", "2_1", "3_1", "2_2", "mission_1"});
    Sort();
    EXPECT_EQ(expansions.GetActiveRoomIDs(), (std::vector<std::string>{Room(0)})) << "only (1, 1) at first";
    Chop(Room(0), 4);
    EXPECT_TRUE(expansions.GetIsExpansionClosed(Room(0))) << "four chops leave it closed";
    EXPECT_TRUE(openedRooms.empty());
    Chop(Room(0), 1);
    EXPECT_EQ(expansions.GetActiveRoomIDs(), (std::vector<std::string>{Room(1)}));
    Chop(Room(1), 5);
    EXPECT_EQ(expansions.GetActiveRoomIDs(), (std::vector<std::string>{Room(2), Room(3)}))
        << "the first order of every other set, the special one left out";
    Chop(Room(2), 5);
    // Opening (2, 1) adds (2, 2) alone. (3, 1) was already active and stays so, because sets after
    // the first advance independently.
    EXPECT_EQ(expansions.GetActiveRoomIDs(), (std::vector<std::string>{Room(3), Room(4)}));
    EXPECT_EQ(openedRooms, (std::vector<std::string>{Room(0), Room(1), Room(2)}));
    EXPECT_EQ(goals, 3);
    EXPECT_EQ(expansions.GetOpenRoomIDs(), openedRooms);
    EXPECT_EQ(expansions.GetClosedRoomIDs(), (std::vector<std::string>{Room(3), Room(4), Room(5)}));
}

TEST_F(ExpansionManagerTest, ASecondaryExpansionOpensWithItsPrimaryAndLeavesThePrice) {
    // The third number makes "1_1_1" a secondary of (1, 1), so both rooms belong to the same order
    // and set.
    Garden({"1_1", "1_1_1", "1_2"});
    Sort();
    EXPECT_EQ(expansions.GetRoomIDsForExpansionOrderSet(1, 1), (std::vector<std::string>{Room(0), Room(1)}));
    Chop(Room(0), 5);
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(1)));
    EXPECT_EQ(inventory->GetNumChopsForRoomID(Room(1)), VerrinConstants::MAX_CHOPS) << "granted in the save";
    EXPECT_EQ(inventory->GetTotalChops(), 10);
    // Ten chops stand in the save, but the price is entry 5, 350. Had the granted chops counted,
    // it would be entry 10, 600.
    EXPECT_EQ(expansions.GetCurrentSCChopCost(0, false), 350) << "the secondary's chops leave the price";
    // The secondary's message comes before that of the primary which opened it.
    EXPECT_EQ(openedRooms, (std::vector<std::string>{Room(1), Room(0)}));
    EXPECT_EQ(roomsOpened, 2);
    EXPECT_EQ(goals, 1) << "only the chopped primary counts as a goal";
}

TEST_F(ExpansionManagerTest, OpeningRunsTheTriggersHidesTheFillersAndTellsTheGardenOnce) {
    Garden({"1_1", "1_2", "mission_1"});
    auto& filler = engine.createObject("filler");
    filler.addComponent<eng::SpriteRenderer>();
    auto& item = filler.addComponent<Managers::MapItem>();
    // The filler is about 0.7 from the first room, within the distance of 2 that Sort passes, and
    // it is registered before the sort that assigns it to that room.
    filler.transform().setLocalPosition({0.5f, 0.5f, 0.0f});
    expansions.RegisterExpansionFiller(item);
    std::vector<std::string> ran;
    expansions.AddExpansionTrigger(Room(0), [&] { ran.push_back("first"); });
    expansions.AddExpansionTrigger(Room(0), [&] { ran.push_back("second"); });
    std::vector<std::string> cleared;
    auto connection =
        expansions.OnExpansionCleared.connect([&](const std::string& id) { cleared.push_back(id); });
    Sort();
    const auto* fillers = expansions.GetExpansionFillersForRoomID(Room(0));
    ASSERT_NE(fillers, nullptr);
    EXPECT_EQ(fillers->size(), 1u);

    Chop(Room(0), 5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(filler.activeInHierarchy());
    EXPECT_EQ(cleared, (std::vector<std::string>{Room(0)}));
    EXPECT_EQ(openedRooms, (std::vector<std::string>{Room(0)}));

    // The room is already open, so this call must run no trigger and send no further message or
    // goal.
    expansions.SetExpansionOpen(Room(0), true);
    EXPECT_EQ(ran.size(), 2u) << "an open expansion opens once";
    EXPECT_EQ(openedRooms.size(), 1u);
    EXPECT_EQ(goals, 1);

    expansions.SetExpansionOpen(Room(2), false);
    EXPECT_EQ(expansions.GetSpecialExpansionRoomIDs("mission"), (std::vector<std::string>{Room(2)}));
    EXPECT_TRUE(expansions.GetSpecialExpansion("mission")._isOpen);
    EXPECT_EQ(openedRooms.back(), Room(2));
    EXPECT_EQ(goals, 1) << "a special expansion is not chopped";
    EXPECT_FALSE(expansions.GetSpecialExpansions("nobody").has_value());
    // An unknown name gives an empty optional from the plural getter, but an expansion with an
    // empty _roomID from this one, so callers have to check the id.
    EXPECT_EQ(expansions.GetSpecialExpansion("nobody")._roomID, "");
}

TEST_F(ExpansionManagerTest, TheSavesFullRoomsOpenOnlyOnceTheStartHasReachedTheExpansions) {
    Garden({"1_1", "1_2", "1_3"});
    Sort();
    // These chops go straight into the inventory, past the expansion manager, so the save holds
    // full rooms whose expansions are still closed, as after loading. The last two ids are not in
    // the garden.
    inventory->IncrementExpansionChops(Room(0), 5);
    inventory->IncrementExpansionChops(Room(1), 3);
    inventory->IncrementExpansionChops("g999", 5);
    inventory->IncrementExpansionChops("g998", 2);

    // The load sequence is shared by the whole program and keeps its value between tests, so a
    // test that depends on it sets it first. At 0 InitialiseExpansions opens nothing, and at 1 the
    // same call does.
    VerrinConstants::gameLoadSequence() = 0;
    expansions.InitialiseExpansions();
    EXPECT_TRUE(openedRooms.empty());
    EXPECT_TRUE(expansions.GetIsExpansionClosed(Room(0)));

    VerrinConstants::gameLoadSequence() = 1;
    expansions.InitialiseExpansions();
    EXPECT_EQ(openedRooms, (std::vector<std::string>{Room(0)}));
    // Three saved chops are short of five, so the second room becomes choppable but stays closed.
    EXPECT_EQ(expansions.GetActiveRoomIDs(), (std::vector<std::string>{Room(1)}));
    EXPECT_EQ(goals, 0) << "a saved opening is no new goal";
    for (const auto& [room, chops] : std::vector<std::pair<std::string, int>>{{"g999", 5}, {"g998", 2}}) {
        EXPECT_TRUE(log.contains("chop(s) of the room " + room)) << room;
        EXPECT_EQ(inventory->GetNumChopsForRoomID(room), chops) << "a room the map lacks stays in the save";
    }
}

TEST_F(ExpansionManagerTest, TheAffordabilityIsToldOnEachChangeAndWhileAChopStaysAffordable) {
    Garden({"1_1"});
    Sort();
    std::vector<bool> told;
    auto connection = expansions.OnChopAffordStatusChanged.connect([&](bool can) { told.push_back(can); });
    struct Step {
        std::int64_t sc;
        std::vector<bool> toldSoFar;
    };
    // The first chop costs 100, and holding exactly 100 is enough. Being unable to pay at the
    // start is not announced. Each change while a chop is affordable repeats true, but false is
    // told once, on the drop to 10, and not again at 5.
    const Step steps[] = {
        {0, {}},
        {99, {}},
        {100, {true}},
        {500, {true, true}},
        {10, {true, true, false}},
        {5, {true, true, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sc);
        SetSC(step.sc);
        EXPECT_EQ(told, step.toldSoFar);
    }
    expansions.CleanupManager();
    SetSC(1000);
    EXPECT_EQ(told.size(), 3u) << "cleaned up, it no longer listens";
}

TEST_F(ExpansionManagerTest, TheShippedMapOpensNothingForANewSaveAndItsCostsPriceEveryChop) {
    std::ifstream file(std::string(GLISSOM_CONTENT_DIR) + "/Data/MapData/mapData.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto map = Managers::MapManager::ParseMapData(text.str(), error);
    ASSERT_TRUE(map) << error;
    std::string costs;
    const eng::json::Value table = test::readShippedTable("MiscData");
    const eng::json::Value* items = table.find("_items");
    ASSERT_TRUE(items != nullptr && items->asArray() != nullptr);
    for (const eng::json::Value& item : *items->asArray()) {
        const eng::json::Value* key = item.find("key");
        const eng::json::Value* value = item.find("value");
        if (key != nullptr && value != nullptr && key->asString() != nullptr &&
            value->asString() != nullptr && *key->asString() == "expansionChopCosts")
            costs = *value->asString();
    }
    ASSERT_FALSE(costs.empty());

    auto start = rooms.ManualStart(RoomManager::GameSymbolLookup());
    ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
    eng::Vector3 incubator;
    for (const Data::MapDataItem& item : map->MapItemData) {
        const eng::Vector3 position{item.XPos, item.YPos, item.ZPos};
        if (item.SymbolID == "RoomMarker") rooms.AddRoomMarker(item.GUID, position);
        if (item.SymbolID == "Incubator") incubator = position;
        if (item.SymbolID.find("ExpOrderSet") != std::string::npos) expansions.AddExpansionOrderMarker(item);
    }
    // This runs once every room marker is in and before the sort, which matches order markers to
    // rooms.
    rooms.GenerateInitiateInfo();
    Sort(costs);
    VerrinConstants::gameLoadSequence() = 1;
    expansions.InitialiseExpansions();
    EXPECT_TRUE(rooms.GetOpenRoomIntIds().empty()) << "a new save has no open room";

    const std::string first = expansions.GetActiveRoomIDs().at(0);
    Chop(first, 5);
    ASSERT_EQ(rooms.GetOpenRoomIntIds().size(), 1u);
    EXPECT_EQ(RoomManager::ConvertRoomIDtoString(rooms.GetOpenRoomIntIds()[0]),
              rooms.GetNearestRoomToPoint(incubator))
        << "the first expansion is the incubator's room";

    // Every further chop of every choppable expansion has its own price, and nothing is left over.
    int chops = 5;
    // The front room is read afresh on every pass, since five chops open it, take it off the
    // active list and may activate others. The loop ends when nothing is left to chop.
    while (!expansions.GetActiveRoomIDs().empty()) {
        const std::string room = expansions.GetActiveRoomIDs().front();
        for (int i = 0; i < VerrinConstants::MAX_CHOPS; ++i, ++chops) {
            // Asked before each chop, so even the very last one must still find a price in the
            // list.
            EXPECT_LT(expansions.GetCurrentSCChopCost(0, false), ExpansionManager::NoExpansionCost)
                << room << i;
            expansions.IncrementNumChops(room, 1);
        }
    }
    EXPECT_EQ(rooms.GetOpenRoomIntIds().size(), rooms.GetRoomMap().size() - 1) << "all but the mission room";
    // chops now equals the number of chops made here, so the last used index is chops - 1 and
    // index chops must already be past the end. A price added to or removed from the shipped list
    // breaks one of these two checks.
    EXPECT_LT(expansions.GetExpansionCost(chops - 1), ExpansionManager::NoExpansionCost);
    EXPECT_EQ(expansions.GetExpansionCost(chops), ExpansionManager::NoExpansionCost)
        << "one price per chop, none to spare";
    EXPECT_FALSE(log.contains("Something is wrong with the expansion costs list."));
}

}  // namespace expansion_test
}  // namespace
