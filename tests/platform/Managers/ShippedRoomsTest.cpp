// The shipped map's rooms, replayed as the game's start builds them: every slot marker and perch lands in
// a room of the map, the walls walk along their markers without crossing and hold every room, and once
// every room is open each slot is offered once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/TextAsset.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RecordTables.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/MathUtils.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedContent.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::GameMapData;
using VerrinGamePlatform::Data::MapDataItem;
using VerrinGamePlatform::Data::PerchItem;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MapManager;
using VerrinGamePlatform::Managers::RoomManager;
using VerrinGamePlatform::Utilities::MathUtils;

// Two segments cross when each one's ends lie strictly on either side of the other.
bool Cross(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
    // The result is the z part of the cross product of q - p and r - p, so its sign tells which
    // side of the line through p and q the point r lies on. With p (0,0) and q (2,0), r (1,1)
    // gives 2 and r (1,-1) gives -2.
    const auto side = [](eng::Vector2 p, eng::Vector2 q, eng::Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // A product is negative when its two ends have opposite signs. An end lying exactly on the
    // other line gives 0, so segments that merely touch, or overlap on one line, do not count as
    // crossing.
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

// Tests each pair of edges that share no corner, edge i running from point i to the next one. With
// four points the pairs are 0-2 and 1-3. An empty polygon or a triangle has no such pair and
// passes, so callers that need a real outline must check the size as well.
bool SimplePolygon(const MathUtils::Polygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
            if (Cross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) return false;
        }
    return true;
}

class ShippedRoomsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the engine is up before SetUp
    // loads content through it, and the perch table outlives the room manager that is given its
    // address.
    eng::Engine engine{test::shippedContentOptions()};
    test::LogCapture log;
    test::FakeDatabaseTable<PerchItem> perches;
    RoomManager rooms;
    GameMapData map;

    void SetUp() override {
        auto handle = engine.content().loadAsset<eng::TextAsset>(VerrinConstants::addresses().at("mapData"));
        const auto asset = handle.waitForCompletion();
        ASSERT_NE(asset, nullptr);
        std::string error;
        auto document = MapManager::ParseMapData(asset->text(), error);
        ASSERT_TRUE(document) << error;
        map = *document;

        Quorrel::Groundwell::Utilities::AssetLoader loader;
        Quorrel::Groundwell::Data::DatabaseTable<PerchItem> table(nullptr, loader, "Database_PerchData");
        auto load = table.PreloadData();
        engine.tickFrames(3);
        ASSERT_TRUE(load.isCompletedSuccessfully());
        // The real table and its loader are locals that end with SetUp, so the rows are handed to
        // the fixture's fake table. The tests later read the same rows the rooms were built from.
        perches.items = table.GetAllItemsSynchronous(false);
        ASSERT_FALSE(perches.items.empty());

        // The start-up order: the rooms' start, the map's items, then its completion.
        rooms.Init(&perches, nullptr, nullptr, nullptr);
        auto start = rooms.ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
        ASSERT_TRUE(start.isCompletedSuccessfully());
        for (const MapDataItem& item : map.MapItemData) {
            // Each item is offered as a slot whatever its symbol. The symbol checks below add room
            // and wall markers besides, and an item with none of those three symbols adds no
            // marker.
            rooms.CheckAddMapDataItemSlot(item, nullptr);
            const eng::Vector3 position{item.XPos, item.YPos, item.ZPos};
            if (item.SymbolID == "RoomMarker") rooms.AddRoomMarker(item.GUID, position);
            if (item.SymbolID == "OuterWallMarker") rooms.AddOuterWallMarker(item.GUID, position);
            if (item.SymbolID == "InnerWallMarker_01") rooms.AddInnerWallMarker("01", item.GUID, position);
        }
        rooms.GenerateInitiateInfo();
        ASSERT_NO_THROW(rooms.AssignRoomIDsToSlots(true));
    }

    // Every slot of the map, by kind and id.
    std::vector<SlotDataItem> AllSlots() const {
        // Slots are gathered room by room, and a null list means the room has none of that kind. A
        // slot that was seated in no room is therefore absent here, which the comparison with the
        // map's markers brings to light.
        std::vector<SlotDataItem> slots;
        for (const auto& room : rooms.GetRoomMap())
            for (const auto& list : room->slots)
                if (list) slots.insert(slots.end(), list->begin(), list->end());
        return slots;
    }
};

TEST_F(ShippedRoomsTest, EverySlotMarkerAndPerchLandsInARoomOfTheMap) {
    std::set<std::string> markers;
    for (const MapDataItem& item : map.MapItemData)
        for (const auto& [symbol, type] : RoomManager::GameSymbolLookup())
            if (item.SymbolID == symbol) markers.insert(item.GUID);
    // Without this check a map with no slot markers would compare two empty sets and pass.
    ASSERT_FALSE(markers.empty());

    std::set<std::string> seated;
    for (const SlotDataItem& slot : AllSlots()) {
        const RoomManager::Room* room = rooms.GetRoom(slot._roomIDInt);
        ASSERT_NE(room, nullptr) << slot._slotID;
        EXPECT_EQ(slot._roomID, room->RoomID) << slot._slotID;
        // A perch's slot id is the marker's GUID, a dash and an index, so "m7-2" counts for marker
        // "m7". An id without a dash is kept whole, because substr accepts npos as its length.
        // This relies on GUIDs that contain no dash themselves.
        seated.insert(slot._slotID.substr(0, slot._slotID.find('-')));
    }
    EXPECT_EQ(seated, markers) << "every slot marker makes a slot of its own or perches";
    // Each perch row of a marker on the map made its spot: the marker's id and the row's index in its kind.
    const std::map<std::string, SlotType> kinds = {{"moth", SlotType::moth},
                                                   {"pupa", SlotType::pupa},
                                                   {"leaf", SlotType::leaf},
                                                   {"pollen", SlotType::pollen},
                                                   {"mission", SlotType::mission}};
    std::map<std::pair<std::string, std::string>, int> indexes;
    int spots = 0;
    for (const auto& perch : perches.items) {
        // A new key starts at 0, so the rows of one marker symbol are numbered separately for each
        // kind. Rows moth, pupa, moth of the same symbol get 0, 0 and 1. The order of the rows
        // thus decides the ids.
        const int index = indexes[{perch->markerID, perch->slotID}]++;
        // A kind missing from the map above makes at() throw, which fails the test instead of
        // passing over the row.
        const SlotType kind = kinds.at(perch->slotID);
        for (const MapDataItem& item : map.MapItemData) {
            // One perch row serves each map item with its symbol, so two such items give two spots
            // with the same index and different GUIDs.
            if (item.SymbolID != perch->markerID) continue;
            const std::string id = item.GUID + "-" + std::to_string(index);
            EXPECT_EQ(rooms.GetSlotData(kind, id)._slotType, kind) << id;
            ++spots;
        }
    }
    EXPECT_GT(spots, 0);
}

TEST_F(ShippedRoomsTest, TheWallsWalkAlongTheirMarkersAndHoldEveryRoom) {
    const auto outer = rooms.GetOuterWalls();
    std::size_t outerMarkers = 0;
    for (const MapDataItem& item : map.MapItemData)
        outerMarkers += item.SymbolID == "OuterWallMarker" ? 1 : 0;
    // Equal counts show that the walk did not lose a marker on its way round; a shorter walk could
    // still be a simple polygon.
    EXPECT_EQ(outer.size(), outerMarkers);
    EXPECT_TRUE(SimplePolygon(outer)) << "the outer walk crosses itself";
    for (const auto& room : rooms.GetRoomMap())
        EXPECT_TRUE(MathUtils::PointInPolygon(room->Position2D, outer)) << room->RoomID;
    for (const auto& inner : rooms.GetInnerWalls())
        EXPECT_TRUE(SimplePolygon(inner)) << "an inner walk crosses itself";
    EXPECT_FALSE(log.contains("Wall array is empty"));
}

TEST_F(ShippedRoomsTest, OnceEveryRoomIsOpenEachSlotIsOfferedOnce) {
    for (const auto& room : rooms.GetRoomMap()) rooms.OnRoomOpenedHandle(room->RoomID);
    for (int t = 0; t < VerrinGamePlatform::Data::SlotTypeCount; ++t) {
        const auto type = static_cast<SlotType>(t);
        // Multisets keep repeated ids, so a slot offered twice stays visible. The comparison with
        // a plain set further down then finds it: {a, a} has size 2, its set only 1.
        std::multiset<std::string> offered;
        for (const SlotDataItem& slot : rooms.GetAllSlotsOfType(type, true)) offered.insert(slot._slotID);
        std::multiset<std::string> active;
        for (const SlotDataItem& slot : rooms.GetAllSlotsOfType(type, false)) active.insert(slot._slotID);
        EXPECT_EQ(offered, active) << SlotTypeName(type);
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), offered.size())
            << SlotTypeName(type);
    }
    // The loop would also pass if there were no slots at all, so at least one moth slot has to
    // exist.
    EXPECT_GT(rooms.GetNumberOfSlotsByType(SlotType::moth, false), 0);
}

}  // namespace
