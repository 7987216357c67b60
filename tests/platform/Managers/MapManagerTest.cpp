// The map: layers and items made from the document in order, each item shown from its record (markers
// processed, listed and switched off), processors called as items are made, completion actions one frame
// after the build and before the world is measured, the world's collider and the camera's limits, objects
// placed in the world, and a broken document stopping the start with its item named.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AssetType.h"
#include "engine/Files/Storage.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Signals/Delegate.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Text/FormatException.h"
#include "platform/Constants/VerrinConstants.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MapFixture.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::GameMapData;
using VerrinGamePlatform::Data::LayerDataItem;
using VerrinGamePlatform::Data::MapDataItem;
using VerrinGamePlatform::Managers::MapItem;
using VerrinGamePlatform::Managers::MapManager;

// Items refer to a layer by its name, not by its GUID: an item whose LayerID is "5" goes under the
// layer named "5", here the one with GUID g100. The GUID only identifies the layer's own record.
LayerDataItem Layer(const char* name, float z, const char* guid) {
    LayerDataItem layer;
    layer.name = name;
    layer.ZPos = z;
    layer.GUID = guid;
    return layer;
}

// Builds an untinted, untiled record at scale 1. The rotation is 360 because that is how the
// export writes an item that has not been turned, so a plain item comes back with the value it
// started with.
MapDataItem Item(const char* guid, const char* layer, const char* symbol, bool marker, float x, float y,
                 float z = 0.0f) {
    MapDataItem item;
    item.GUID = guid;
    item.LayerID = layer;
    item.SymbolID = symbol;
    item.isMarker = marker;
    item.XPos = x;
    item.YPos = y;
    item.ZPos = z;
    item.scaleX = 1.0f;
    item.scaleY = 1.0f;
    item.rotation = 360.0f;
    return item;
}

// The address is looked up under the same key that the lit trees carry as their materialID, so the
// test content and the manager's lookup meet at one asset.
const std::string& MaterialAddress() { return VerrinConstants::addresses().at("lightRayMat"); }

// Three layers, the two corners around the origin, a tinted and turned tree, a tiled patch of moss, two
// trees of one material, a rock no atlas holds and a room marker; the layers of the items go 5, 5, 7, 7,
// 5, 8, 8, 7.
GameMapData Garden() {
    // Several tests rely on positions in this list: index 5 is the rock, index 6 the bottom right
    // corner, and the broken documents insert at 2 and 3. Adding or moving an item here means
    // going through those indices and the counts of eight.
    GameMapData map;
    map.LayerData = {Layer("5", 10.0f, "g100"), Layer("7", 0.0f, "g101"), Layer("8", -5.0f, "g102")};
    // Its own z of 1 is relative to its layer. Layer "5" stands at z 10, so the tree ends up at
    // world z 11.
    MapDataItem tree = Item("g2", "5", "Tree_01", false, 3.0f, 4.0f, 1.0f);
    tree.scaleX = 2.0f;
    tree.scaleY = 1.5f;
    tree.rotation = 90.0f;
    tree.HexColor = "33669980";
    MapDataItem moss = Item("g4", "7", "Moss", false, 1.0f, 2.0f);
    moss.scaleX = moss.scaleY = 1.5f;
    moss.isTiled = true;
    moss.tileSizeX = 6.0f;
    moss.tileSizeY = 2.0f;
    moss.HexColor = "FF0000";
    MapDataItem lit = Item("g5", "5", "Tree_01", false, -3.0f, -4.0f);
    lit.materialID = "lightRayMat";
    MapDataItem litToo = Item("g8", "7", "Tree_01", false, 7.0f, 7.0f);
    litToo.materialID = "lightRayMat";
    // The two corner markers set the world's size, so a start without one of them fails. The rock
    // is named for a sprite that the fixture's atlas is not given.
    map.MapItemData = {Item("g1", "5", "MapTopLeft", true, -20.0f, 15.0f),
                       tree,
                       Item("g3", "7", "RoomMarker", true, 0.0f, 0.0f),
                       moss,
                       lit,
                       Item("g6", "8", "Rock_99", false, 5.0f, 5.0f),
                       Item("g7", "8", "MapBottomRight", true, 20.0f, -15.0f),
                       litToo};
    return map;
}

// What a processor saw of each item as it was made.
struct Seen {
    // Values are copied while the processor runs, because the same item changes afterwards: its
    // sprite is set later, so reading it after the build would hide the order being tested.
    std::string guid;
    bool hadSprite = false;
    bool active = false;
    eng::Vector3 position;
};

// A component owned by the engine, so its two methods can be bound as map subscriptions. Process
// fills one entry for each item, Complete one for each finished build.
class Recorder : public eng::Component {
public:
    std::vector<Seen> seen;
    std::vector<int> completions;
    // Starts as a non-empty rectangle on purpose. An empty value after a build then proves that
    // Complete ran and read the size before it was measured, not that the field was never written.
    eng::Rect worldSizeAtCompletion{1, 1, 1, 1};
    // Not owned, and set by the fixture's constructor. It has to be in place before a build, since
    // Complete reads through it without a check.
    const MapManager* manager = nullptr;

    // An ignored item has no scene object, so attachedToObject is tested before sceneObject() is
    // used. Such an item is recorded as inactive at the zero position. For the others the position
    // is the local one, relative to the layer.
    void Process(const MapDataItem& record, MapItem& item) {
        seen.push_back({record.GUID, item.GetSprite() != nullptr,
                        item.attachedToObject && item.sceneObject().activeSelf(),
                        item.attachedToObject ? item.sceneObject().transform().localPosition() : eng::Vector3{}});
    }
    // The frame number lets a test say exactly which frame the actions ran in, and one entry per
    // call shows a repeated run.
    void Complete() {
        completions.push_back(static_cast<int>(eng::engine().time().frameCount));
        worldSizeAtCompletion = manager->GetWorldSize();
    }
};

class MapManagerTest : public test::EngineTest {
protected:
    MapManagerTest() {
        // Only these two sprites can be found. The rock is left out so that the case of an item
        // without a sprite is part of each garden build.
        map.levelAtlas({"Tree_01", "Moss"});
        engine.content().addAsset(MaterialAddress(), eng::AssetType::Material, "{}");
        recorder.manager = &map.manager;
    }

    MapManager& manager() { return map.manager; }
    // Kept apart from the constructor so that a test chooses whether to watch. It must come before
    // the build, as processors are called while the items are made and a late subscriber would
    // miss them.
    void subscribe() {
        manager().AddOnProcessMapItem(eng::bind(&recorder, &Recorder::Process));
        manager().AddOnProcessMapItemsComplete(eng::bind(&recorder, &Recorder::Complete));
    }
    // Builds the garden's document and lets its last frame pass.
    eng::Task<> build(GameMapData data = Garden()) {
        // Ticks the engine until the task ends, since material loads and the final frame need
        // frames to pass. The task is returned whatever its outcome, so the caller has to check
        // that it completed successfully.
        manager().SetMapData(std::move(data));
        auto task = manager().LoadMap({});
        test::tickUntilDone(engine, task);
        return task;
    }
    // Counts in listing order, which goes layer by layer. For "Tree_01" in the garden 0 is g2, 1
    // is g5 and 2 is g8. An index past the end throws from at() and fails the test.
    eng::SceneObject& itemObject(const char* symbol, std::size_t nth = 0) {
        auto items = manager().GetMapItemsBySymbolID(std::string(symbol), false);
        return items.at(nth)->sceneObject();
    }
    eng::SpriteRenderer& rendererOf(const char* symbol, std::size_t nth = 0) {
        return *itemObject(symbol, nth).getComponent<eng::SpriteRenderer>();
    }
    static std::vector<std::string> guids(const std::vector<eng::Ref<MapItem>>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item->GetData()->GUID);
        return out;
    }

    // The engine comes from the base class and so exists before this map, and the map exists
    // before the constructor body fills its atlas and hands its manager to the recorder.
    test::MapFixture map;
    Recorder& recorder = engine.createObject("Recorder").addComponent<Recorder>();
};

TEST_F(MapManagerTest, LayersAndItemsAreMadeInDocumentOrderUnderTheRoot) {
    ASSERT_TRUE(build().isCompletedSuccessfully());
    const auto& layers = manager().GetGameLayers();
    ASSERT_EQ(layers.size(), 3u);
    const std::pair<const char*, float> expected[] = {{"5", 10.0f}, {"7", 0.0f}, {"8", -5.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].first);
        eng::SceneObject& layer = layers[i].second->sceneObject();
        EXPECT_EQ(layers[i].first, expected[i].first);
        EXPECT_EQ(layer.name(), expected[i].first);
        EXPECT_EQ(layer.parent(), &map.root);
        EXPECT_EQ(layer.transform().position(), (eng::Vector3{0, 0, expected[i].second}));
    }
    // Children are compared by name, and each object is named after its symbol. Layer "5" gets g1,
    // g2 and g5 in that order, although g3 and g4 of another layer stand between them in the
    // document.
    const std::vector<std::string> onFive = {"MapTopLeft", "Tree_01", "Tree_01"};
    std::vector<std::string> names;
    for (const auto& child : layers[0].second->sceneObject().children()) names.push_back(child->name());
    EXPECT_EQ(names, onFive);
    EXPECT_EQ(itemObject("Tree_01").transform().position(), (eng::Vector3{3, 4, 11})) << "placed in its layer";
}

TEST_F(MapManagerTest, EachItemShowsItsRecord) {
    ASSERT_TRUE(build().isCompletedSuccessfully());
    // The tree: scaled with z 0, turned a quarter clockwise, its colour's last two digits the alpha.
    eng::SceneObject& tree = itemObject("Tree_01");
    EXPECT_EQ(tree.transform().localScale(), (eng::Vector3{2.0f, 1.5f, 0.0f}));
    // Turning the object's own x axis shows the direction without depending on how angles are
    // stored: a quarter turn clockwise takes (1, 0) to (0, -1).
    const eng::Vector3 right = tree.transform().rotation() * eng::Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 0.0f, 1e-6f);
    EXPECT_NEAR(right.y, -1.0f, 1e-6f) << "a rotation of 90 turns the item clockwise";
    const eng::SpriteRenderer& treeRenderer = rendererOf("Tree_01");
    ASSERT_NE(treeRenderer.sprite, nullptr);
    EXPECT_EQ(treeRenderer.sprite->name(), "Tree_01");
    EXPECT_EQ(treeRenderer.sortingLayerName, "GameLayer");
    EXPECT_NEAR(treeRenderer.color.r, 0x33 / 255.0f, 1e-6f);
    // Hex 80 is 128, and 128 / 255 is 0.502, so the comparison with 0.5 needs the wider tolerance.
    EXPECT_NEAR(treeRenderer.color.a, 0.5f, 0.01f) << "hex 80 is about half";
    EXPECT_EQ(treeRenderer.drawMode, eng::SpriteDrawMode::Simple);

    // The moss: tiled at its drawn size, keeping its scale; six digits are opaque.
    const eng::SpriteRenderer& moss = rendererOf("Moss");
    EXPECT_EQ(moss.drawMode, eng::SpriteDrawMode::Tiled);
    EXPECT_EQ(moss.size, (eng::Vector2{6.0f, 2.0f}));
    EXPECT_EQ(itemObject("Moss").transform().localScale(), (eng::Vector3{1.5f, 1.5f, 0.0f}));
    EXPECT_EQ(moss.color, (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // The lit trees: no colour keeps the template's, and the material is loaded once for both.
    for (std::size_t nth : {1u, 2u}) {
        SCOPED_TRACE(nth);
        EXPECT_EQ(rendererOf("Tree_01", nth).color, (eng::Color{1, 1, 1, 1}));
        EXPECT_EQ(rendererOf("Tree_01", nth).sharedMaterial, MaterialAddress());
    }
    EXPECT_EQ(engine.content().readCount(MaterialAddress()), 1);

    // The rock: no level atlas holds it, so it has no sprite.
    EXPECT_EQ(rendererOf("Rock_99").sprite, nullptr);
    // spriteLoaded means the sprite step is over for this item, not that a sprite was found. Code
    // waiting on the flag would otherwise wait forever for the rock.
    EXPECT_TRUE(manager().GetMapItemsBySymbolID(std::string("Rock_99"), true).at(0)->spriteLoaded);
}

TEST_F(MapManagerTest, AColourAbsentKeepsTheTemplatesOneAndOneThatDoesNotReadGivesOpaqueWhite) {
    // The template is tinted because the usual one is white, which would make "keeps the
    // template's colour" and "falls back to white" look the same.
    test::MapFixture tinted(nullptr, {"Tinted", [](eng::SceneObject& object) {
                                          object.addComponent<eng::SpriteRenderer>().color = {0.2f, 0.4f, 0.6f,
                                                                                              0.8f};
                                          object.addComponent<MapItem>();
                                      }});
    tinted.levelAtlas({"Tree_01"});
    GameMapData data;
    data.LayerData = {Layer("5", 0.0f, "g10")};
    MapDataItem plain = Item("g1", "5", "Tree_01", false, 0, 0);
    MapDataItem broken = Item("g2", "5", "Tree_01", false, 0, 0);
    broken.HexColor = "nothex";
    data.MapItemData = {plain, broken};
    tinted.manager.SetMapData(data);
    auto task = tinted.manager.LoadMap({});
    // Read without a tick: no item names a material, so both are made within the LoadMap call. The
    // document has no corner markers, so this test stops short of the world's measure and does not
    // ask how the task ended.
    auto items = tinted.manager.GetMapItemsBySymbolID(std::string("Tree_01"), true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->spriteRenderer()->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(items[1]->spriteRenderer()->color, (eng::Color{1, 1, 1, 1}));
}

TEST_F(MapManagerTest, MarkersAreProcessedLikeAnyItemListedAndNeverSeen) {
    subscribe();
    ASSERT_TRUE(build().isCompletedSuccessfully());
    ASSERT_EQ(recorder.seen.size(), 8u);
    const std::vector<std::string> order = {"g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(recorder.seen[i].guid, order[i]);
        EXPECT_FALSE(recorder.seen[i].hadSprite) << "processors see an item before its sprite is set";
    }
    // The local position is seen here, so z is the record's own 1 and not the 11 it has in the
    // world.
    EXPECT_EQ(recorder.seen[1].position, (eng::Vector3{3, 4, 1})) << "and after it is placed";
    for (const char* marker : {"MapTopLeft", "RoomMarker", "MapBottomRight"}) {
        SCOPED_TRACE(marker);
        auto listed = manager().GetMapItemsBySymbolID(std::string(marker), true);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_TRUE(listed[0]->spriteLoaded);
        EXPECT_EQ(listed[0]->GetSprite(), nullptr);
        EXPECT_FALSE(listed[0]->sceneObject().activeSelf()) << "a marker is switched off";
    }
    // The marker is already off when its processor runs, while the tree is on. A processor that
    // needs a marker's object must not expect it to be active.
    EXPECT_FALSE(recorder.seen[0].active);
    EXPECT_TRUE(recorder.seen[1].active);
}

TEST_F(MapManagerTest, CompletionActionsRunOneFrameAfterTheBuildAndBeforeTheWorldIsMeasured) {
    subscribe();
    // Without materials to load, every item is made within the call.
    GameMapData data = Garden();
    // A material load could spread the build over several frames. Without one the frame count
    // below depends only on the manager's own wait.
    for (MapDataItem& item : data.MapItemData) item.materialID.clear();
    manager().SetMapData(data);
    // Taken before the call, so that the completion frame can be checked as exactly one later,
    // neither in the same frame nor two on.
    const int startFrame = static_cast<int>(engine.time().frameCount);
    auto task = manager().LoadMap({});
    EXPECT_EQ(recorder.seen.size(), 8u);
    EXPECT_TRUE(recorder.completions.empty());
    EXPECT_EQ(manager().GetWorldSize(), eng::Rect{});
    engine.tick(1.0 / 60.0);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(recorder.completions, (std::vector<int>{startFrame + 1}));
    EXPECT_EQ(recorder.worldSizeAtCompletion, eng::Rect{}) << "the first build's actions see no world size";
    // From the corners (-20, 15) and (20, -15): the rectangle starts at the smallest x and y, is
    // 20 - (-20) = 40 wide and 15 - (-15) = 30 high. The collider takes the same size.
    EXPECT_EQ(manager().GetWorldSize(), (eng::Rect{-20, -15, 40, 30}));
    EXPECT_TRUE(log.contains("world positions: -20, -15, 40, 30"));
    const eng::BoxShape2* collider = map.root.getComponent<eng::BoxShape2>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->size, (eng::Vector2{40, 30}));
}

TEST_F(MapManagerTest, TheCameraPansOverTheRootWithinHalfTheWorldAroundTheOrigin) {
    eng::SceneObject& holder = engine.createObject("Camera");
    auto& touch = holder.addComponent<Quorrel::Groundwell::TouchManager>();
    auto& camera = holder.addComponent<Quorrel::Groundwell::CameraManager>();
    camera.Init(touch);
    // A second map in the same engine, this time given a camera. The camera is initialised first,
    // since the map registers its root with it straight away.
    test::MapFixture watched(&camera);
    watched.levelAtlas({"Tree_01"});
    EXPECT_EQ(camera.GetCameraTouchObject(), &watched.root) << "registered when the map is initialised";
    watched.manager.SetMapData(Garden());
    auto task = watched.manager.LoadMap({});
    ASSERT_TRUE(test::tickUntilDone(engine, task));
    // Half of the 40 by 30 world: the camera may move 20 units sideways and 15 up or down from the
    // origin.
    EXPECT_EQ(camera.xMapBoundary, 20.0f);
    EXPECT_EQ(camera.yMapBoundary, 15.0f);
}

TEST_F(MapManagerTest, SubscribingAgainRunsAnActionOnceAndMovesItToTheEnd) {
    std::vector<std::string> calls;
    eng::Delegate<const MapDataItem&, MapItem&> first(
        [&](const MapDataItem& record, MapItem&) { calls.push_back("first " + record.GUID); });
    eng::Delegate<const MapDataItem&, MapItem&> second(
        [&](const MapDataItem& record, MapItem&) { calls.push_back("second " + record.GUID); });
    manager().AddOnProcessMapItem(first);
    manager().AddOnProcessMapItem(second);
    // The list goes from first, second to second, first: the repeated subscription replaces the
    // earlier one and does not add a call. Processors that depend on each other are therefore
    // ordered by their last subscription.
    manager().AddOnProcessMapItem(first);
    GameMapData data;
    data.LayerData = {Layer("5", 0, "g9")};
    // Both corners are here because build() runs on to the measure, which needs them.
    data.MapItemData = {Item("g1", "5", "MapTopLeft", true, -1, 1), Item("g2", "5", "MapBottomRight", true, 1, -1)};
    ASSERT_TRUE(build(data).isCompletedSuccessfully());
    EXPECT_EQ(calls, (std::vector<std::string>{"second g1", "first g1", "second g2", "first g2"}));
}

TEST_F(MapManagerTest, ItemsAreListedByLayerInTheOrderOfEachLayersFirstItem) {
    ASSERT_TRUE(build().isCompletedSuccessfully());
    // No symbol means all items. Layer "5" is first met at g1, "7" at g3 and "8" at g6, and within
    // each group the items keep document order, so g5 comes before g3.
    EXPECT_EQ(guids(manager().GetMapItemsBySymbolID(std::nullopt, false)),
              (std::vector<std::string>{"g1", "g2", "g5", "g3", "g4", "g8", "g6", "g7"}));
    EXPECT_EQ(guids(manager().GetMapItemsBySymbolID(std::string("Tree_01"), true)),
              (std::vector<std::string>{"g2", "g5", "g8"}));
    EXPECT_TRUE(manager().GetMapItemsBySymbolID(std::string("Nothing"), false).empty());
}

TEST_F(MapManagerTest, IgnoredSymbolsAreProcessedWithoutAWorldObjectAndLeftOutOfThePhysicalList) {
    subscribe();
    // Has to be set before the build, because whether an item gets a world object is settled when
    // it is made.
    manager().enableIgnore = true;
    ASSERT_TRUE(build().isCompletedSuccessfully());
    ASSERT_EQ(recorder.seen.size(), 8u);
    EXPECT_EQ(recorder.seen[2].guid, "g3") << "the room marker is still processed";
    // The second argument asks for physical items only. With false the ignored marker is still
    // found, with its record but no object, so a caller must check attachedToObject before using
    // sceneObject().
    auto all = manager().GetMapItemsBySymbolID(std::string("RoomMarker"), false);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0]->attachedToObject);
    EXPECT_EQ(all[0]->GetData()->GUID, "g3");
    EXPECT_TRUE(manager().GetMapItemsBySymbolID(std::string("RoomMarker"), true).empty());
    EXPECT_EQ(manager().GetGameLayers()[1].second->sceneObject().childCount(), 2u) << "moss and a tree only";
}

TEST_F(MapManagerTest, TwoLayersOfOneNameAreBothMadeAndItemsGoUnderTheFirst) {
    GameMapData data = Garden();
    data.LayerData.push_back(Layer("7", 3.0f, "g103"));
    ASSERT_TRUE(build(data).isCompletedSuccessfully());
    // Four layer objects stand under the root, but the list looked up by name holds three. Child 1
    // is the first "7" and takes g3, g4 and g8, while the later one stays empty.
    ASSERT_EQ(map.root.childCount(), 4u);
    EXPECT_EQ(map.root.child(3)->name(), "7");
    EXPECT_EQ(map.root.child(3)->childCount(), 0u);
    EXPECT_EQ(map.root.child(1)->childCount(), 3u);
    EXPECT_EQ(manager().GetGameLayers().size(), 3u);
}

TEST_F(MapManagerTest, PlacingAnObjectTurnsItCounterClockwiseAndKeepsItsScaleWhereAskedTo) {
    ASSERT_TRUE(build().isCompletedSuccessfully());
    eng::SceneObject& bee = engine.createObject("Bee");
    bee.transform().setLocalScale({0.5f, 0.25f, 3.0f});
    // A scale of 0 means "leave this axis as it is", so both axes keep their values. The angle
    // turns the other way from a map record's: 90 here sends the x axis to (0, 1), where the
    // tree's 90 sent it to (0, -1).
    manager().PlaceObjectInWorld(bee, {1, 2, 3}, 90.0f, "7", 0.0f, 0.0f);
    EXPECT_EQ(bee.parent(), &manager().GetGameLayers()[1].second->sceneObject());
    EXPECT_EQ(bee.transform().localPosition(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(bee.transform().localScale(), (eng::Vector3{0.5f, 0.25f, 3.0f}));
    const eng::Vector3 right = bee.transform().rotation() * eng::Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 0.0f, 1e-6f);
    EXPECT_NEAR(right.y, 1.0f, 1e-6f) << "a quarter turn counter-clockwise";

    // Each axis is decided by itself: x becomes 2, y keeps 0.25 because 0 was passed, and z has no
    // argument and stays 3.
    manager().PlaceObjectInWorld(bee, {4, 5, 6}, 0.0f, "8", 2.0f, 0.0f);
    EXPECT_EQ(bee.transform().localScale(), (eng::Vector3{2.0f, 0.25f, 3.0f}));
    // An unknown layer name is refused before anything is changed, so the object keeps both the
    // parent and the position from the call above.
    manager().PlaceObjectInWorld(bee, {7, 7, 7}, 0.0f, "no such layer", 9.0f, 9.0f);
    EXPECT_EQ(bee.parent(), &manager().GetGameLayers()[2].second->sceneObject()) << "an unknown layer: nothing";
    EXPECT_EQ(bee.transform().localPosition(), (eng::Vector3{4, 5, 6}));
}

TEST_F(MapManagerTest, ACancelDuringTheLastFrameSkipsTheActionsAndTheMeasure) {
    subscribe();
    eng::CancelSource cancel;
    manager().SetMapData(Garden());
    auto task = manager().LoadMap(cancel.token());
    cancel.cancel();
    engine.tickFrames(2);
    // Only the end of the task is asked for, not how it ended. What matters is that no action ran,
    // and that no size or collider was left behind.
    EXPECT_TRUE(task.isCompleted());
    EXPECT_TRUE(recorder.completions.empty());
    EXPECT_EQ(manager().GetWorldSize(), eng::Rect{});
    EXPECT_EQ(map.root.getComponent<eng::BoxShape2>(), nullptr);
}

TEST_F(MapManagerTest, AMapFreedWhileAMaterialLoadsEndsItsBuildCanceledAndTouchesNothing) {
    subscribe();
    // Held before the build starts, so that the load is still open when the map is destroyed.
    engine.content().holdKey(MaterialAddress());
    manager().SetMapData(Garden());
    auto task = manager().LoadMap({});
    engine.tickFrames(2);
    ASSERT_FALSE(task.isCompleted());
    // The five are g1 to g5. The lit tree's processor has already run, since processors are called
    // before the item's material is waited for.
    EXPECT_EQ(recorder.seen.size(), 5u) << "the build waits at the first lit tree";
    // The load is answered only after the map is gone, so the build resumes with its owner
    // destroyed. It has to notice that before it touches a layer or makes g6.
    map.root.destroy();
    engine.tickFrames(1);
    engine.content().completeHeld(MaterialAddress());
    engine.tickFrames(3);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_EQ(recorder.seen.size(), 5u);
    EXPECT_TRUE(recorder.completions.empty());
}

TEST_F(MapManagerTest, FadesMoveTheAlphaAndAFadeOutSwitchesTheItemOffWithItsAlphaBack) {
    ASSERT_TRUE(build().isCompletedSuccessfully());
    // Index 1 is g5, the tree without a colour, so its alpha starts at 1.
    MapItem& tree = *manager().GetMapItemsBySymbolID(std::string("Tree_01"), true).at(1);
    int done = 0;
    tree.FadeSprite(0.5f, 0.25f, [&] { ++done; });
    engine.tickSeconds(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(tree.spriteRenderer()->color.a, 0.25f);

    // The fade starts from 0.25, the alpha the first fade left. That value, not 1, is put back
    // once the object is off.
    tree.FadeOutSprite(0.5f, [&] { ++done; });
    engine.tickSeconds(1.0);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(tree.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(tree.spriteRenderer()->color.a, 0.25f) << "shown at its old alpha when switched on";
}

TEST_F(MapManagerTest, TheExportRebuildsTheDocumentFromTheObjectsLayerByLayer) {
    GameMapData data = Garden();
    // The tree in layer "5" is reached first and keeps g2, so the rock is the one renumbered. It
    // gets g103, one past the highest number in the document, which belongs to a layer (g102):
    // items and layers share one range of ids.
    data.MapItemData[5].GUID = "g2";  // the rock repeats the tree's id
    ASSERT_TRUE(build(data).isCompletedSuccessfully());
    // The suffix that marks a copied object must not get into the document, and the export below
    // gives plain "RoomMarker" again.
    itemObject("RoomMarker").setName("RoomMarker(Clone)");  // a marker's symbol is its object's name
    const auto exported = manager().ExportMap();
    ASSERT_TRUE(exported);
    std::vector<std::string> layers, order;
    for (const auto& layer : exported->LayerData) layers.push_back(layer.name + "@" + layer.GUID);
    for (const auto& item : exported->MapItemData) order.push_back(item.GUID + " " + item.SymbolID);
    EXPECT_EQ(layers, (std::vector<std::string>{"5@g100", "7@g101", "8@g102"}));
    EXPECT_EQ(order, (std::vector<std::string>{"g1 MapTopLeft", "g2 Tree_01", "g5 Tree_01", "g3 RoomMarker",
                                               "g4 Moss", "g8 Tree_01", "g103 Rock_99", "g7 MapBottomRight"}));
    EXPECT_TRUE(log.contains("GUID collision detected! g103"));
    // A missing sprite is logged but does not drop the item: the rock is still exported under its
    // symbol.
    EXPECT_TRUE(log.contains("missing sprite from object: Rock_99 in parentLayer: 8"));
    const MapDataItem& tree = exported->MapItemData[1];
    EXPECT_EQ(tree.HexColor, "33669980");
    EXPECT_EQ(tree.rotation, 90.0f);
    EXPECT_EQ(tree.ZPos, 1.0f);
    // Index 2 is g5. White is written as no colour at all, which matches the record it was made
    // from.
    EXPECT_EQ(exported->MapItemData[2].HexColor, std::nullopt) << "opaque white is left out";
    EXPECT_EQ(exported->MapItemData[2].rotation, 360.0f) << "an unturned item reads 360";
    // The moss came in as "FF0000". Its opaque alpha is written out as FF, so the text changes
    // while the colour does not.
    EXPECT_EQ(exported->MapItemData[4].HexColor, "FF0000FF") << "colours are written with eight digits";
    EXPECT_TRUE(exported->MapItemData[4].isTiled);
    EXPECT_EQ(exported->MapItemData[4].tileSizeX, 6.0f);

    // One child without the layer component ends the whole export with no result. It is not
    // skipped, so a partial document is never returned.
    map.root.createChild("Stray");
    EXPECT_FALSE(manager().ExportMap()) << "every child of the root is a layer";
    EXPECT_TRUE(log.contains("A child of MapManager needs a GameLayer component."));
}

// A document read from the content as the start reads it.
class MapStartTest : public MapManagerTest {
protected:
    // Puts the text at the address the start reads from, so it has to be called before start().
    // Leaving it out is how the missing document is tested.
    void ship(const std::string& text) {
        engine.content().addTextAsset(VerrinConstants::addresses().at("mapData"), text);
    }
    eng::Task<> start() {
        auto task = manager().ManualStart({});
        test::tickUntilDone(engine, task);
        return task;
    }
};

TEST_F(MapStartTest, TheStartReadsTheDocumentFromTheContentAndASecondStartDoesNothing) {
    subscribe();
    ship(MapManager::WriteMapData(Garden()));
    auto first = start();
    ASSERT_TRUE(first.isCompletedSuccessfully());
    EXPECT_TRUE(manager().initialised);
    EXPECT_EQ(recorder.seen.size(), 8u);
    EXPECT_EQ(recorder.completions.size(), 1u);
    for (const char* line : {"MapManager: ManualStart()", "MapManager: fetching map json",
                             "MapManager: map json fetched", "MapManager: deserialising json",
                             "MapManager: json deserialised", "MapManager: Map loaded"})
        EXPECT_TRUE(log.contains(line)) << line;

    auto second = manager().ManualStart({});
    EXPECT_TRUE(second.isCompletedSuccessfully()) << "at once";
    // The second task is already complete, so these frames are there to catch work it might have
    // left running, such as a second set of items or layers.
    engine.tickFrames(3);
    EXPECT_EQ(recorder.seen.size(), 8u);
    EXPECT_EQ(recorder.completions.size(), 1u);
    EXPECT_EQ(map.root.childCount(), 3u);

    // Cleanup forgets the layers and items and clears the initialised flag, but the measured size
    // can still be read afterwards.
    manager().CleanupManager();
    EXPECT_FALSE(manager().initialised);
    EXPECT_TRUE(manager().GetGameLayers().empty());
    EXPECT_TRUE(manager().GetMapItemsBySymbolID(std::nullopt, false).empty());
    EXPECT_EQ(manager().GetWorldSize(), (eng::Rect{-20, -15, 40, 30})) << "the world size stays";
}

// A broken document: the start ends with an error naming what it met, and what was made stays.
struct Broken {
    const char* name;
    // A function and not a finished string, so the document is written when the test calls it,
    // with the engine fixture in place, and not while the cases are being registered.
    std::function<std::string()> document;
    const char* logged;
    // Counts the processor calls and also the items still listed after the failure, which the test
    // expects to be equal.
    std::size_t itemsMade;
    bool completed;  // the completion actions ran
};

class BrokenMapTest : public MapStartTest, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenMapTest, TheStartEndsWithTheErrorAndTheItemsMadeStay) {
    subscribe();
    const Broken& c = GetParam();
    ship(c.document());
    auto task = start();
    ASSERT_TRUE(task.isFaulted());
    EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    EXPECT_EQ(recorder.seen.size(), c.itemsMade);
    EXPECT_EQ(manager().GetMapItemsBySymbolID(std::nullopt, false).size(), c.itemsMade);
    EXPECT_EQ(recorder.completions.size(), c.completed ? 1u : 0u);
    // Empty in the missing corner case too, although that build gets as far as the measure: a size
    // is set only when both corners are found.
    EXPECT_EQ(manager().GetWorldSize(), eng::Rect{});
}

// Inserts before the item now at that index, so with 3 the new item follows g1, g2 and g3. The
// index may be at most 8, the end of the list.
GameMapData WithItem(std::size_t at, const MapDataItem& item) {
    GameMapData data = Garden();
    data.MapItemData.insert(data.MapItemData.begin() + static_cast<std::ptrdiff_t>(at), item);
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenMapTest,
    testing::Values(
        Broken{"NotJson", [] { return std::string("{\"LayerData\": [oops"); }, "does not read", 0, false},
        Broken{"WrongType", [] { return std::string(R"({"LayerData": 5, "MapItemData": []})"); },
               "does not read", 0, false},
        Broken{"UnknownLayer",
               [] { return MapManager::WriteMapData(WithItem(3, Item("g40", "9", "Tree_01", false, 0, 0))); },
               "item g40 (Tree_01) names the layer '9'", 3, false},
        Broken{"UnknownMaterial",
               [] {
                   // Inserted at 2, this item is the third and is counted as made: its processor
                   // runs before its material is looked up. The unknown layer case, inserted at 3,
                   // also gives 3, because that item fails before it is made.
                   MapDataItem item = Item("g41", "7", "Tree_01", false, 0, 0);
                   item.materialID = "noSuchMaterial";
                   return MapManager::WriteMapData(WithItem(2, item));
               },
               "item g41 (Tree_01) names the material 'noSuchMaterial'", 3, false},
        Broken{"MissingCorner",
               [] {
                   GameMapData data = Garden();
                   // Index 6 is the bottom right corner. The other seven items are made and the
                   // completion actions run, and only the measure after them finds the corner
                   // missing.
                   data.MapItemData.erase(data.MapItemData.begin() + 6);
                   return MapManager::WriteMapData(data);
               },
               "the map has no 'MapBottomRight' item", 7, true}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

TEST_F(MapStartTest, AMissingDocumentEndsTheStartWithAnError) {
    auto task = start();
    ASSERT_TRUE(task.isFaulted());
    EXPECT_TRUE(log.contains("the map document 'Assets/Glissom/Data/MapData/mapData.json' could not be loaded"));
}

TEST_F(MapStartTest, TheDocumentIsWrittenBackAsReadAndAnAbsentColourStaysAbsent) {
    // With false the text has no spaces or line breaks, which the exact searches below depend on.
    const std::string written = MapManager::WriteMapData(Garden(), false);
    std::string error;
    const auto read = MapManager::ParseMapData(written, error);
    ASSERT_TRUE(read) << error;
    // Comparing the text and not the fields also fixes the key order and the number format, such
    // as 1.0 for a whole float.
    EXPECT_EQ(MapManager::WriteMapData(*read, false), written);
    EXPECT_EQ(written.find("\"HexColor\":null"), std::string::npos);
    EXPECT_FALSE(read->MapItemData[0].HexColor.has_value());
    EXPECT_EQ(read->MapItemData[1].HexColor, "33669980");
    EXPECT_NE(written.find(R"("ZPos":1.0,"YPos":4.0,"scaleY":1.5,"rotation":90.0,"scaleX":2.0,"XPos":3.0,"HexColor":"33669980","LayerID":"5")"),
              std::string::npos)
        << "the keys in record order: " << written;
}

// Decorations placed in the entities' layer over a decoration data file in the private data folder.
class DecorationAnchorTest : public MapManagerTest {
protected:
    // No map is built in these tests, so the layer is made by hand. The component is what makes
    // the export treat this child of the root as a layer.
    DecorationAnchorTest() { entities.addComponent<VerrinGamePlatform::Managers::GameLayer>(); }

    // A decoration as the entities' layer holds it; its parts down to `depth` (3: the positioner and its
    // sprite, 16 × 16 world units with the pivot at the centre).
    eng::SceneObject& decoration(const std::string& name, const std::string& spriteName, int depth,
                                 eng::Vector3 at = {}) {
        eng::SceneObject& placed = entities.createChild(name);
        eng::SceneObject* part = &placed;
        const char* parts[] = {"DecorScalerX", "DecorScalerY", "DecorPositioner"};
        // Each part is nested in the one before. A depth of 2 stops at the second scaler, which
        // gives a decoration without the positioner the measurement needs.
        for (int i = 0; i < depth; ++i) part = &part->createChild(parts[i]);
        if (depth == 3) {
            part->transform().setLocalPosition(at);
            eng::SpriteDefinition definition;
            definition.name = spriteName;
            definition.rect = {0, 0, 160, 160};
            definition.pixelsPerUnit = 10.0f;
            part->createChild("Art").addComponent<eng::SpriteRenderer>().sprite =
                std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Tex", 160, 160));
        }
        return placed;
    }
    // The file lies under the engine's storage root, so the path can only be built while an engine
    // is running.
    static std::string path() {
        return eng::engine().storage().root().string() + "/" + MapManager::DecorationDataFile;
    }
    static void writeFile(const std::string& text) {
        // The folder need not exist in a fresh storage root, so it is made before the file is
        // written.
        std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
        ASSERT_TRUE(eng::engine().storage().writeText(path(), text));
    }
    // A missing file reads as "(none)", which lets one comparison cover both an unchanged file and
    // one that was never created.
    static std::string readFile() { return eng::engine().storage().readText(path()).value_or("(none)"); }

    eng::SceneObject& entities = map.root.createChild("7");
};

TEST_F(DecorationAnchorTest, AnchorsAreMeasuredFromThePlacedSpritesAndWrittenOneItemALine) {
    // The second item of a sprite name is the one measured; an item without a sprite name is left alone.
    writeFile(R"({"DataValid":true,"_items":[)"
              R"({"id":"d1","spriteName":"Bench","anchorX":0.1,"anchorY":0.1},)"
              R"({"id":"d2","spriteName":"Lamp","anchorX":0.25,"anchorY":0.75,"active":true,"value":40},)"
              R"({"id":"d3","spriteName":"Bench","anchorX":0.5,"anchorY":0.5,"effectX":1.5},)"
              R"({"id":"d4","spriteName":""}]})");
    // (-3 + 8) / 16 = 0.3125 and (8 + 1) / 16 = 0.5625: both halves, rounded to the even digit.
    decoration("DecorationEntity_01", "Bench(Clone) ", 3, {-3.0f, -1.0f, 0.0f});
    // Its sprite name matches d2, so d2 keeping 0.25 and 0.75 below shows that an incomplete
    // decoration is passed over without writing anything.
    decoration("DecorationEntity_02", "Lamp", 2);                             // its positioner is missing
    // Complete in its parts and also named for d2's sprite. Only the object's name keeps it from
    // being measured.
    decoration("PerchEntity_01", "Lamp", 3, {1.0f, 1.0f, 0.0f});              // not a decoration
    map.root.createChild("Decorations7").createChild("DecorationEntity_03");  // not a layer

    // The result counts measured decorations, here only DecorationEntity_01. Its sprite is called
    // "Bench(Clone) ", so the copy suffix and the trailing space are removed before it is matched
    // with "Bench".
    EXPECT_EQ(manager().ExportDecorationAnchors(), 1);

    const std::string item =
        R"("title":"","sciName":"","desc":"","setName":"",%s"effectName":"",%s"spriteName":"%s","active":%s,)"
        R"("fact":"","value":%s,"abilityID":"","decorType":0})";
    // Fills the five gaps of the template in the order anchors, effects, sprite, active, value.
    // The remaining fields are the defaults the export writes for keys that were absent from the
    // input.
    auto line = [&](const char* id, const char* anchors, const char* effects, const char* sprite,
                    const char* active, const char* value) {
        char out[512];
        std::snprintf(out, sizeof out, item.c_str(), anchors, effects, sprite, active, value);
        return std::string(R"({"id":")") + id + "\"," + out;
    };
    // Each item after the first begins its line with the comma, and an empty line stands before
    // the closing bracket. d4 came in with only an id and an empty sprite name and goes out with
    // all its fields.
    const std::string expected =
        R"({"DataValid":true,"_items":[)" +
        line("d1", R"("anchorX":0.1,"anchorY":0.1,)", R"("effectX":0.0,"effectY":0.0,)", "Bench", "false",
             "0") +
        "\n," +
        line("d2", R"("anchorX":0.25,"anchorY":0.75,)", R"("effectX":0.0,"effectY":0.0,)", "Lamp", "true",
             "40") +
        "\n," +
        line("d3", R"("anchorX":0.312,"anchorY":0.562,)", R"("effectX":1.5,"effectY":0.0,)", "Bench", "false",
             "0") +
        "\n," +
        line("d4", R"("anchorX":0.0,"anchorY":0.0,)", R"("effectX":0.0,"effectY":0.0,)", "", "false", "0") +
        "\n\n]}";
    EXPECT_EQ(readFile(), expected);
    EXPECT_TRUE(log.contains(
        "[Anchor Math] Sprite: Bench | Old Anchors: (0.5, 0.5) -> Calculated New Anchors: (0.312, 0.562)"));
    EXPECT_TRUE(
        log.contains("Calculated coordinates for 1 entities inside Layer 7. Export Complete: " + path()));

    // Measured again, nothing moves: no second anchor line, the same file.
    EXPECT_EQ(manager().ExportDecorationAnchors(), 1);
    EXPECT_EQ(readFile(), expected);
    // The log still holds the line from the first export, so a total of one means the second added
    // none. The new anchors are compared after rounding; 0.3125 against the stored 0.312 would
    // otherwise count as a move each time.
    std::size_t anchorLines = 0;
    for (const std::string& logged : log.lines(eng::LogType::Log))
        anchorLines += logged.find("[Anchor Math]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(anchorLines, 1u);
}

struct BrokenDecorationFile {
    const char* name;
    // No value means the file is not written at all, which differs from a file with broken text.
    std::optional<std::string> text;
    // Empty for the missing file, because that message ends with the storage path, which is known
    // only while the test runs.
    const char* error;
};

class DecorationAnchorFailureTest : public DecorationAnchorTest,
                                    public testing::WithParamInterface<BrokenDecorationFile> {};

TEST_P(DecorationAnchorFailureTest, EndsTheExportWithItsErrorAndLeavesTheFile) {
    const BrokenDecorationFile& broken = GetParam();
    if (broken.text) writeFile(*broken.text);
    // A complete decoration is in place, so the failure can come only from the file and not from
    // having nothing to measure.
    decoration("DecorationEntity_01", "Bench", 3, {1.0f, 1.0f, 0.0f});
    // A failed export gives no value. That is different from 0, which would be a count.
    EXPECT_EQ(manager().ExportDecorationAnchors(), std::nullopt);
    const std::string expectedError =
        std::string(broken.error) +
        (broken.text ? "" : "Source decoration data file not found at path target location: " + path());
    bool logged = false;
    for (const std::string& line : log.lines(eng::LogType::Error))
        logged |= line.find(expectedError) != std::string::npos;
    EXPECT_TRUE(logged) << expectedError;
    // For the missing file this also checks that the failed export did not create one.
    EXPECT_EQ(readFile(), broken.text.value_or("(none)"));
    EXPECT_FALSE(log.contains("Export Complete"));
}

// Text that does not parse, a list where an object is expected and an object without "_items" all
// end in the same error, so a file without the list is not taken for an empty one.
INSTANTIATE_TEST_SUITE_P(
    Files, DecorationAnchorFailureTest,
    testing::Values(BrokenDecorationFile{"Missing", std::nullopt, ""},
                    BrokenDecorationFile{"NotJson", std::string("{\"DataValid\":true,\"_items\":[{"),
                                         "Failed to deserialize JSON data correctly."},
                    BrokenDecorationFile{"WrongKind", std::string("[1,2]"),
                                         "Failed to deserialize JSON data correctly."},
                    BrokenDecorationFile{"NoItems", std::string("{\"DataValid\":true}"),
                                         "Failed to deserialize JSON data correctly."}),
    [](const testing::TestParamInfo<BrokenDecorationFile>& info) { return std::string(info.param.name); });

}  // namespace
