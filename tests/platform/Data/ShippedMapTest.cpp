// The shipped map and its perch rows: the layers the code places things in, the corners around the origin,
// rooms each with their expansion, the incubator's room first to open with its grow spot, flower spots
// and branch, the incubator before the moss; every perch row of a kind the rooms know, on a marker of the
// map. The map builds from the content without an error, and its authoring export writes it back as read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/TextAsset.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RecordTables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MapFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::GameMapData;
using VerrinGamePlatform::Data::MapDataItem;
using VerrinGamePlatform::Data::PerchItem;
using VerrinGamePlatform::Managers::MapManager;

// Runs the engine on the shipped content and gives the tests two views of it: the map document
// parsed straight from its text, and the perch rows loaded through their table. The log capture is
// declared after the engine, so it is made after it and destroyed before it.
class ShippedMapTest : public ::testing::Test {
protected:
    eng::Engine engine{test::shippedContentOptions()};
    test::LogCapture log;

    static const std::string& address() { return VerrinConstants::addresses().at("mapData"); }

    // Uses EXPECT rather than ASSERT because gtest's fatal checks need a function that returns
    // void. When loading or parsing fails, the failure is recorded and an empty map is returned,
    // so the caller's own checks will usually fail as well.
    GameMapData document() {
        auto handle = engine.content().loadAsset<eng::TextAsset>(address());
        const auto asset = handle.waitForCompletion();
        EXPECT_NE(asset, nullptr) << "the catalogue lists the map at its address";
        std::string error;
        auto map = asset ? MapManager::ParseMapData(asset->text(), error) : std::nullopt;
        EXPECT_TRUE(map) << error;
        return map ? *map : GameMapData{};
    }

    std::vector<std::shared_ptr<PerchItem>> perches() {
        Quorrel::Groundwell::Utilities::AssetLoader loader;
        Quorrel::Groundwell::Data::DatabaseTable<PerchItem> table(nullptr, loader, "Database_PerchData");
        auto task = table.PreloadData();
        // The preload runs as a task that moves on with the frames, so the engine is ticked before
        // its result is checked and the rows are taken.
        engine.tickFrames(3);
        EXPECT_TRUE(task.isCompletedSuccessfully() && table.IsLoaded());
        return table.GetAllItemsSynchronous(false);
    }

    // Returns pointers into the map's own item list, in document order. They hold only while that
    // map lives and its list is unchanged, so callers keep the document in a local variable.
    static std::vector<const MapDataItem*> ofSymbol(const GameMapData& map, const std::string& symbol) {
        std::vector<const MapDataItem*> out;
        for (const auto& item : map.MapItemData)
            if (item.SymbolID == symbol) out.push_back(&item);
        return out;
    }
    // The room marker nearest to the point (squared distance, the first on a tie), as the rooms read it.
    static const MapDataItem* nearestRoom(const GameMapData& map, float x, float y) {
        const MapDataItem* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const MapDataItem* room : ofSymbol(map, "RoomMarker")) {
            const float dx = room->XPos - x, dy = room->YPos - y;
            // Squared distances order the rooms just as real distances would, so no root is
            // needed. The strict comparison keeps the earlier room on a tie: from the origin,
            // rooms at (3, 4) and (0, 5) both give 25, and the first in the list stays. With no
            // room at all the result is null.
            if (dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = room;
            }
        }
        return best;
    }
};

TEST_F(ShippedMapTest, TheMapIsLaidOutAsTheGameReadsIt) {
    const GameMapData map = document();
    std::vector<std::string> layers;
    for (const auto& layer : map.LayerData) layers.push_back(layer.name);
    EXPECT_EQ(layers, (std::vector<std::string>{"5", "7", "8", "ScoreUnlockLayer_1", "ScoreUnlockLayer_2",
                                                "ScoreUnlockLayer_3", "ScoreUnlockLayer_4"}));

    // Layers and items share one set, so an item may not reuse a layer's id either. insert reports
    // false in second when the id is already there.
    std::set<std::string> ids;
    for (const auto& layer : map.LayerData) EXPECT_TRUE(ids.insert(layer.GUID).second) << layer.GUID;
    for (const auto& item : map.MapItemData) {
        SCOPED_TRACE(item.GUID + " " + item.SymbolID);
        EXPECT_TRUE(ids.insert(item.GUID).second) << "ids are unique";
        // A search backwards from position 0 can only match the first character, so this asks
        // whether the id begins with 'g'.
        EXPECT_EQ(item.GUID.rfind('g', 0), 0u);
        EXPECT_NE(std::find(layers.begin(), layers.end(), item.LayerID), layers.end());
        EXPECT_TRUE(item.materialID.empty() || VerrinConstants::addresses().ContainsKey(item.materialID));
        if (item.HexColor) {
            EXPECT_EQ(item.HexColor->size(), 8u);
        }
    }

    const auto topLeft = ofSymbol(map, "MapTopLeft");
    const auto bottomRight = ofSymbol(map, "MapBottomRight");
    // The corners are indexed below, so their number is asserted first; a missing one ends the
    // test instead of reading past the end.
    ASSERT_EQ(topLeft.size(), 1u);
    ASSERT_EQ(bottomRight.size(), 1u);
    EXPECT_LT(topLeft[0]->XPos, 0.0f);
    EXPECT_GT(topLeft[0]->YPos, 0.0f);
    // The corners have to mirror each other: a top left of (-50, 30) calls for a bottom right of
    // (50, -30). The world size expected in the build test is worked out from the top left alone
    // and depends on this.
    EXPECT_EQ(topLeft[0]->XPos, -bottomRight[0]->XPos) << "the camera's limits are kept around the origin";
    EXPECT_EQ(topLeft[0]->YPos, -bottomRight[0]->YPos);
    EXPECT_GE(ofSymbol(map, "OuterWallMarker").size(), 4u);

    // Every room is an expansion, with one order marker; set 1 order 1 is the incubator's room.
    const auto rooms = ofSymbol(map, "RoomMarker");
    EXPECT_GE(rooms.size(), 6u);
    EXPECT_LE(rooms.size(), 10u);
    // Order markers name no room; each belongs to the room marker closest to it. Moving a marker
    // or a room can therefore hand an order to another room.
    std::map<const MapDataItem*, std::vector<std::string>> orders;
    for (const auto& item : map.MapItemData)
        if (item.SymbolID.find("ExpOrderSet") != std::string::npos)
            orders[nearestRoom(map, item.XPos, item.YPos)].push_back(item.SymbolID);
    // Looking up a room with no marker gives an empty list, so both a room without an order and a
    // room with two fail here, named by the room's id.
    for (const MapDataItem* room : rooms) EXPECT_EQ(orders[room].size(), 1u) << room->GUID;
    const auto first = ofSymbol(map, "ExpOrderSet_1_1");
    ASSERT_EQ(first.size(), 1u);
    const MapDataItem* incubatorRoom = nearestRoom(map, first[0]->XPos, first[0]->YPos);
    // The symbols are collected in document order, which the egg check below relies on. Moving the
    // moss ahead of the incubator in the file would break it, even with every position unchanged.
    std::vector<std::string> inRoom;
    for (const auto& item : map.MapItemData)
        if (nearestRoom(map, item.XPos, item.YPos) == incubatorRoom) inRoom.push_back(item.SymbolID);
    for (const char* symbol : {"Incubator", "Moss", "FlowerSpot", "AttractFlowerSpawn", "Branch_01"})
        EXPECT_NE(std::find(inRoom.begin(), inRoom.end(), symbol), inRoom.end()) << symbol;
    // The room's first egg spot (the incubator's and the moss's symbols) is the incubator's.
    const auto egg = std::find_if(inRoom.begin(), inRoom.end(),
                                  [](const std::string& s) { return s == "Incubator" || s == "Moss"; });
    ASSERT_NE(egg, inRoom.end());
    EXPECT_EQ(*egg, "Incubator");
}

TEST_F(ShippedMapTest, EveryPerchRowIsOfAKnownKindAndFindsAMarkerOfTheMap) {
    const GameMapData map = document();
    const std::set<std::string> kinds = {"moth", "pupa", "leaf", "pollen", "mission"};
    const auto rows = perches();
    // Without any rows the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    std::set<std::string> mossKinds;
    for (const auto& perch : rows) {
        SCOPED_TRACE(perch->id);
        EXPECT_EQ(kinds.count(perch->slotID), 1u) << perch->slotID;
        EXPECT_FALSE(ofSymbol(map, perch->markerID).empty()) << "the lookup is exact: " << perch->markerID;
        if (perch->markerID == "Moss") mossKinds.insert(perch->slotID);
    }
    // The set must match exactly: moss needs both a leaf and a pupa row and takes no other kind.
    // Several rows of one kind count once.
    EXPECT_EQ(mossKinds, (std::set<std::string>{"leaf", "pupa"}));
}

TEST_F(ShippedMapTest, TheMapBuildsFromTheContentAndIsWrittenBackAsRead) {
    const GameMapData map = document();
    test::MapFixture built;
    auto start = built.manager.ManualStart({});
    // Building takes several frames, so the engine is ticked until the task ends, with a limit
    // that turns a hang into a failure.
    ASSERT_TRUE(test::tickUntilDone(engine, start, 30));
    ASSERT_TRUE(start.isCompletedSuccessfully());
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
    const auto& topLeft = *ofSymbol(map, "MapTopLeft")[0];
    // The rectangle starts at the left and bottom edges and spans twice the distance to the
    // origin. A top left of (-50, 30) gives x -50, y -30, width 100 and height 60.
    EXPECT_EQ(built.manager.GetWorldSize(),
              (eng::Rect{topLeft.XPos, -topLeft.YPos, -2 * topLeft.XPos, 2 * topLeft.YPos}));
    for (const auto& item : built.manager.GetMapItemsBySymbolID(std::nullopt, true))
        if (item->GetData()->isMarker) {
            // Markers are built like other items but their objects are switched off, so they can
            // be looked up without being active in the scene.
            EXPECT_FALSE(item->sceneObject().activeSelf()) << item->GetData()->GUID;
        }

    const auto exported = built.manager.ExportMap();
    ASSERT_TRUE(exported);
    // Both sides go through the same writer, so spacing in the shipped file does not matter, only
    // the data that was read.
    EXPECT_EQ(MapManager::WriteMapData(*exported), MapManager::WriteMapData(map));
}

}  // namespace
