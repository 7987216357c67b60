// The garden's assembly and its entities: a code-built map loaded through the real map, rooms, expansions
// and registry, with test kinds standing in for the kinds' classes. Marker entities come from the map,
// saved creatures from the save, room contents when a room opens; records are made, saved once and tied
// to the entity's own end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Rendering/LineStrip.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancelToken.h"
#include "game/Effects/CloudEffect.h"
#include "game/Effects/EffectTemplates.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/GameMapData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Glissom::Effects::CloudEffect;
using Glissom::Managers::GameMarkerManager;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::GameMapData;
using VerrinGamePlatform::Data::LayerDataItem;
using VerrinGamePlatform::Data::MapDataItem;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::ExpansionManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::RoomManager;

// Stands in for a kind's class: the base entity wired to the registry, rooms, map and save.
class TestKind : public GameEntity {
public:
    // Each factory calls this before handing the entity to the manager. The entity keeps plain
    // addresses, so the four managers must outlive it.
    void Wire(EntityManager& entities, RoomManager& rooms, VerrinGamePlatform::Managers::MapManager& map,
              VerrinGamePlatform::Managers::PlayerInventory& inventory) {
        _entityManager = &entities;
        _roomManager = &rooms;
        _mapManager = &map;
        _playerInventory = &inventory;
    }
};

// Looks the key up with at(), so a misspelt key throws here instead of quietly comparing against
// an empty type name.
const std::string& Type(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

// Builds a map item on layer "7". That is the name of the one layer in Garden, not its GUID
// "g100", so a new marker lands in a layer that exists.
MapDataItem Marker(const char* guid, const char* symbol, float x, float y, float z = 0.0f) {
    MapDataItem item;
    item.GUID = guid;
    item.LayerID = "7";
    item.SymbolID = symbol;
    item.isMarker = true;
    item.XPos = x;
    item.YPos = y;
    item.ZPos = z;
    item.scaleX = 1.0f;
    item.scaleY = 1.0f;
    return item;
}

// Two rooms ten apart; the first is the first expansion and holds a flower spot, a moss patch and a
// decoration marker. A frog, an expansion block, a launch pad and a cloud stand in the world; one item
// carries an id above every other.
GameMapData Garden() {
    GameMapData map;
    LayerDataItem layer;
    layer.name = "7";
    layer.GUID = "g100";
    map.LayerData = {layer};
    // The lower corner must stay the last item: the broken-map test removes it with pop_back, and
    // GardenWithBranch inserts its markers just before it.
    map.MapItemData = {
        Marker("g10", "MapTopLeft", -20.0f, 30.0f),
        Marker("g1", "RoomMarker", 0.0f, 0.0f),
        Marker("g2", "RoomMarker", 10.0f, 0.0f),
        Marker("g3", "ExpOrderSet_1_1", 0.4f, 0.4f),
        Marker("g4", "FlowerSpot", 1.0f, 1.0f),
        Marker("g5", "Moss", -1.0f, 1.0f),
        Marker("g6", "DecorationMarker", 1.0f, -1.0f),
        Marker("g7", "Frog", 10.0f, 1.0f),
        Marker("g8", "BlockFoliage_01_Active", 10.0f, 20.0f, 3.0f),
        Marker("g9", "BranchMission_01", 0.0f, 0.0f, 0.0f),
        Marker("g900", "SUN", 11.0f, 0.0f),
        Marker("g12", "CloudMarker", 2.0f, 3.0f),
        Marker("g11", "MapBottomRight", 20.0f, -30.0f),
    };
    return map;
}

// Base for the suites below. It joins the real managers to one another, lets tests plant records
// in the save through Saved(), runs the start with Load() and opens a room with Open(). Count()
// then shows what lives in the registry and SavedOf() what the save holds.
class GameMarkerManagerTest : public test::PlayerInventoryFixture {
protected:
    // The kinds the test gives a class; the others have none yet.
    static constexpr const char* Kinds[] = {"TYPE_BUTTERFLY",      "TYPE_FLOWERFROG",   "TYPE_FROGFOOD",
                                            "TYPE_LAUNCHPAD",      "TYPE_POLLENFLOWER", "TYPE_EXPANSIONBLOCK",
                                            "TYPE_GROWSPOT",       "TYPE_PUPA",         "TYPE_BUMBLEBEE",
                                            "TYPE_DECORATIONSLOT", "TYPE_HIDDENBUG"};

    // The rooms, registry and expansions refer to one another, so all three exist as members first
    // and exchange addresses here. The marker manager comes last because it takes all of them.
    GameMarkerManagerTest() {
        rooms->Init(nullptr, &entities, &expansions, nullptr);
        entities.Init(reference, &collection, rooms.get());
        expansions.Init(rooms.get(), inventory.get(), misc, nullptr);
        VerrinGamePlatform::Installers::BindTemplateFactory<CloudEffect::Factory>(
            effects, Glissom::Effects::EffectTemplates::CloudEffect(), "cloudEffect");
        // The container has to be built before the cloud factory is resolved from it below. The
        // manager receives that factory's address, not one of its own making.
        effects.build();
        markers.Init(entities, *inventory, time, &map.manager, rooms.get(), &expansions,
                     &effects.resolve<CloudEffect::Factory>());
        // TYPE_CARPENTERBEE is absent from Kinds on purpose for the tests: two of them need a kind
        // that has no factory. The lambda copies the key because it runs long after this loop has
        // ended.
        for (const char* key : Kinds)
            markers.SetKindFactory(key, [this, key]() -> GameEntity* {
                auto& entity = engine.createObject(key).addComponent<TestKind>();
                entity.Wire(entities, *rooms, map.manager, *inventory);
                return &entity;
            });
        setMisc({{"expansionChopCosts", "[100, 150, 200, 250, 300]"}});
        // The message post is a shared instance that outlives the fixture, and the delegate
        // captures this. The destructor therefore has to take the same delegate off again, or a
        // later test's map would call into a destroyed fixture.
        MessagePost<>::Instance().Listen(MessageIDs::OnProcessMapItemsCompleted, completed);
    }

    ~GameMarkerManagerTest() override {
        MessagePost<>::Instance().Unlisten(MessageIDs::OnProcessMapItemsCompleted, completed);
    }

    // The game's start as far as the garden: the rooms, the markers, then the map and its completion.
    void Load(GameMapData data = Garden()) {
        // The room start is a task, so the engine is pumped until it ends. The markers are started
        // only after that, and the map is loaded last.
        auto start = rooms->ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
        start.result();
        markers.ManualStart();
        // Has to come before the map is read: entities made during the load take new ids, and an
        // id still waiting in the save must not be among them.
        markers.ReserveSavedCreatureIds();
        map.manager.SetMapData(std::move(data));
        auto load = map.manager.LoadMap(eng::CancelToken{});
        // Waits for the completion message as well as the task, so a test that continues from here
        // sees the garden after the message has gone out.
        ASSERT_TRUE(engine.runUntil([&] { return load.isCompleted() && completions > 0; }, 100, 10.0));
        // A failed load also counts as completed, as the broken-map test shows. Asking for the
        // result rethrows the failure, so it cannot pass unnoticed.
        load.result();
    }

    // Chops one at a time up to the limit, which opens the room with this marker id. The engine is
    // not pumped afterwards, so the tests rely on the room's contents being made within the last
    // chop.
    void Open(const std::string& roomID) {
        for (int i = 0; i < VerrinConstants::MAX_CHOPS; ++i) expansions.IncrementNumChops(roomID, 1);
    }

    // Counts entities in the registry, not records. The two can differ: a frog is alive without a
    // record, and a record whose kind has no class has no entity.
    std::size_t Count(const char* key) const {
        return entities.GetEntitiesOfTypeList(Type(key), false).size();
    }
    // Returns the inventory's own list, so a push_back before Load() is what the last run would
    // have saved. References into it do not survive the list growing or losing a record.
    std::vector<EntityDataItem>& Saved() { return inventory->GetCreatures(); }
    std::size_t SavedOf(const char* key) {
        std::size_t n = 0;
        for (const auto& record : Saved()) n += record.entityType == Type(key) ? 1 : 0;
        return n;
    }

    // Fills only what a restored creature needs here. The layer, state and creature id keep their
    // defaults, and the depth is zero.
    static EntityDataItem Record(const char* key, const char* guid, float x, float y) {
        EntityDataItem record;
        record.entityType = Type(key);
        record.GUID = guid;
        record.speciesIdentifier = "S01";
        record.SetPos(x, y, 0.0f);
        return record;
    }

    test::MapFixture map;
    eng::Container effects;
    EntityManager entities;
    std::unique_ptr<RoomManager> rooms = std::make_unique<RoomManager>();
    ExpansionManager expansions;
    // Declared after the managers whose addresses it holds, so it is destroyed before them.
    GameMarkerManager markers;
    int completions = 0;
    // Kept as a member so that Listen and Unlisten are given the same delegate.
    eng::Delegate<> completed = [this] { ++completions; };
};

// The three entities at load are the frog g7, the block g8 and the launch pad g9. The cloud and
// the SUN item add nothing to the registry, and g4, g5 and g6 appear only once room g1 opens.
TEST_F(GameMarkerManagerTest, AFreshSaveMakesOnlyTheMarkerEntitiesAndOpeningTheRoomRunsItsTriggers) {
    Load();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count("TYPE_FLOWERFROG"), 1u);
    EXPECT_EQ(Count("TYPE_EXPANSIONBLOCK"), 1u);
    EXPECT_EQ(Count("TYPE_LAUNCHPAD"), 1u);
    EXPECT_EQ(entities.GetAllEntities().size(), 3u) << "room contents wait for the room";
    EXPECT_TRUE(Saved().empty()) << "marker entities are not saved";

    Open("g1");
    EXPECT_EQ(Count("TYPE_POLLENFLOWER"), 1u);
    EXPECT_EQ(Count("TYPE_GROWSPOT"), 1u);
    EXPECT_EQ(Count("TYPE_DECORATIONSLOT"), 1u);
    ASSERT_EQ(Saved().size(), 1u) << "of the room's contents only the flower is saved";
    const EntityDataItem& flower = Saved().front();
    EXPECT_EQ(flower.entityType, Type("TYPE_POLLENFLOWER"));
    EXPECT_EQ(flower.speciesIdentifier, "FlowerSpot");
    EXPECT_EQ(flower.GUID, "g4");
    // The marker lies at depth 0, so the 5 comes from the flower's kind and not from the map.
    EXPECT_EQ(flower.GetPos()[2], 5.0f);
    // An entity made from a marker keeps the marker's id, so the moss patch can be found as g5
    // although it has no record.
    GameEntity* moss = entities.GetEntityByGUID("g5");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->data.speciesIdentifier, "Moss");
    EXPECT_EQ(moss->data.layerID, "7");
}

TEST_F(GameMarkerManagerTest, MarkerEntitiesStandWhereTheirKindPutsThem) {
    Load();
    struct Case {
        const char* guid;
        std::array<float, 3> pos;
    };
    // The block moves from (10, 20, 3) to (13.6, 23.5, 10), a shift of 3.6 and 3.5 with a new
    // depth. The launch pad moves from the origin by -0.5 and 0.9. The frog stays exactly on its
    // marker. The comparison allows a small tolerance because the shifts are float sums.
    for (const Case& c : {Case{"g8", {13.6f, 23.5f, 10.0f}}, Case{"g9", {-0.5f, 0.9f, 0.0f}},
                          Case{"g7", {10.0f, 1.0f, 0.0f}}}) {
        GameEntity* entity = entities.GetEntityByGUID(c.guid);
        ASSERT_NE(entity, nullptr) << c.guid;
        const auto pos = entity->data.GetPos();
        EXPECT_NEAR(pos[0], c.pos[0], 1e-5) << c.guid;
        EXPECT_NEAR(pos[1], c.pos[1], 1e-5) << c.guid;
        EXPECT_NEAR(pos[2], c.pos[2], 1e-5) << c.guid;
    }
}

TEST_F(GameMarkerManagerTest, ACloudMarkerStartsADriftingCloudInItsLayer) {
    Load();
    ASSERT_EQ(map.manager.GetGameLayers().size(), 1u);
    const eng::SceneObject& layer = map.manager.GetGameLayers().front().second->sceneObject();
    const CloudEffect* cloud = nullptr;
    // A cloud is not in the registry, so it cannot be looked up by id. The search goes through the
    // direct children of the layer for one carrying the component.
    for (const auto& child : layer.children())
        if (const auto* found = child->getComponent<CloudEffect>()) cloud = found;
    ASSERT_NE(cloud, nullptr) << "placed under the marker's layer";
    // The local position is relative to the layer, so it can be compared with the marker's own
    // coordinates (2, 3).
    const eng::Vector3 at = cloud->sceneObject().transform().localPosition();
    EXPECT_NEAR(at.x, 2.0f, 1e-5);
    EXPECT_NEAR(at.y, 3.0f, 1e-5);
}

TEST_F(GameMarkerManagerTest, AMapIdAboveEveryEntityIdRaisesTheCounter) {
    // The saved g40 is the highest id among the entities, while the map's g900 belongs to an item
    // that makes none. A counter fed by entities alone would give g41 below; counting map items
    // gives g901.
    Saved().push_back(Record("TYPE_BUTTERFLY", "g40", 1.0f, 1.0f));
    Load();
    GameEntity* bee = markers.CreateNewFrogFood({0, 0, 0}, "F01");
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->data.GUID, "g901");
}

TEST_F(GameMarkerManagerTest, AReloadRestoresThePollenFlowerWithoutASecondOne) {
    // The flower as the last run saved it, in the room's flower slot, with the room fully chopped.
    Saved().push_back(Record("TYPE_POLLENFLOWER", "g4", 1.5f, 0.5f));
    Load();
    // Checked before the room opens, so this flower can only have come from the save. The spot's
    // trigger has not run yet.
    ASSERT_EQ(Count("TYPE_POLLENFLOWER"), 1u) << "restored from its record";
    Open("g1");
    EXPECT_EQ(Count("TYPE_POLLENFLOWER"), 1u) << "the spot's trigger only moves the restored flower";
    EXPECT_EQ(SavedOf("TYPE_POLLENFLOWER"), 1u);
    GameEntity* flower = entities.GetEntityByGUID("g4");
    ASSERT_NE(flower, nullptr);
    // Reads the scene transform to see the move itself: the record placed the flower at (1.5,
    // 0.5), and opening the room brings it to its marker at (1, 1).
    const eng::Vector3 at = flower->sceneObject().transform().position();
    EXPECT_NEAR(at.x, 1.0f, 1e-5);
    EXPECT_NEAR(at.y, 1.0f, 1e-5);
}

TEST_F(GameMarkerManagerTest, ABrokenMapStopsTheLoadAndLeavesTheSavedCreatures) {
    Saved().push_back(Record("TYPE_BUTTERFLY", "g40", 1.0f, 1.0f));
    GameMapData broken = Garden();
    broken.MapItemData.pop_back();  // no lower corner: the world has no size
    // Load() is not usable here, since it waits for the completion message and rethrows the
    // failure. The same steps are repeated with the wait on the task alone.
    auto start = rooms->ManualStart(RoomManager::GameSymbolLookup());
    ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
    markers.ManualStart();
    map.manager.SetMapData(std::move(broken));
    auto load = map.manager.LoadMap(eng::CancelToken{});
    ASSERT_TRUE(engine.runUntil([&] { return load.isCompleted(); }, 100, 10.0));
    // The exception stays in the finished task until the result is asked for, so the wait above
    // ends normally and the throw happens here.
    EXPECT_ANY_THROW(load.result());
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().front().GUID, "g40");
}

TEST_F(GameMarkerManagerTest, ASavedRecordOfAKindWithoutAClassStaysAndMakesNothing) {
    // One type the game has no kind of, one kind whose class is not in the game yet, one with a class.
    Saved().push_back(Record("TYPE_BUTTERFLY", "g40", 1.0f, 1.0f));
    // Starts from a valid type because Record() goes through Type(), which throws on a name
    // outside the table. The unknown name is then written over it.
    EntityDataItem unknown = Record("TYPE_BUTTERFLY", "g41", 1.0f, 1.0f);
    unknown.entityType = "noSuchType";
    Saved().push_back(unknown);
    // The id lies above the map's g900, so it decides the counter: the next new id is g951, even
    // though this record made no entity.
    Saved().push_back(Record("TYPE_CARPENTERBEE", "g950", 1.0f, 1.0f));
    Load();
    EXPECT_NE(entities.GetEntityByGUID("g40"), nullptr);
    EXPECT_EQ(Saved().size(), 3u) << "every record stays in the save";
    for (const char* guid : {"g41", "g950"})
        EXPECT_TRUE(log.contains(std::string("saved record ") + guid)) << guid;
    EXPECT_EQ(entities.GetNewGUID(), "g951") << "a kept record's id, above the map's, is never handed out again";
}

// ---- Entity creation ----

class EntityCreationTest : public GameMarkerManagerTest {
protected:
    // Starts the marker manager without loading a map, so the id counter depends only on what each
    // test feeds it. After "g20", for example, the next id is g21.
    EntityCreationTest() { markers.ManualStart(); }
    // The inventory's running count, from which a creature made without an id takes its number.
    std::int32_t CreatureCount() const { return inventory->GetRecordedCreatureCount(); }
};

TEST_F(EntityCreationTest, ACreatureMadeWithAnIdKeepsItAndOneMadeWithoutTakesTheCount) {
    const std::int32_t before = CreatureCount();
    GameEntity* moth = markers.CreateNewMoth({1, 2, 3}, "M01", 0.0f, std::nullopt, std::nullopt, 12);
    ASSERT_NE(moth, nullptr);
    EXPECT_EQ(moth->data.uniqueCreatureID, 12);
    EXPECT_EQ(CreatureCount(), before) << "a given id leaves the running count";

    GameEntity* bee = markers.CreateNewBumbleBee({0, 0, 0}, "B01");
    ASSERT_NE(bee, nullptr);
    // The creature takes the count as it was and the count then moves on: from a count of 0 it
    // would get id 0 and leave 1. The moth's 12 does not disturb that sequence.
    EXPECT_EQ(bee->data.uniqueCreatureID, before);
    EXPECT_EQ(CreatureCount(), before + 1);

    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].uniqueCreatureID, 12);
    EXPECT_EQ(Saved()[1].uniqueCreatureID, before);
    // The saved copies carry the ids the entities registered under, so the save names them.
    EXPECT_EQ(Saved()[0].GUID, moth->data.GUID);
    EXPECT_EQ(Saved()[1].GUID, bee->data.GUID);
    bee->Cleanup();
    ASSERT_EQ(Saved().size(), 1u) << "the new creature's own end finds its saved copy";
    EXPECT_EQ(Saved()[0].uniqueCreatureID, 12);
}

TEST_F(EntityCreationTest, ANewRecordHoldsTheFreshValues) {
    // Sets the clock before the frog is made, so the stamp in its record and the timestamp read
    // afterwards are the same.
    time.SetEpoch(1'800'000'000);
    GameEntity* frog = markers.CreateNewFrog({4, 5, 6}, "Frog", 90.0f, std::string(), std::string("g77"));
    ASSERT_NE(frog, nullptr);
    const EntityDataItem& r = frog->data;
    EXPECT_EQ(r.lastTimeStamp, time.GetCurrentTimestamp());
    EXPECT_EQ(r.speciesIdentifier, "Frog");
    EXPECT_EQ(r.state, -1);
    EXPECT_EQ(r.shift, -1);
    EXPECT_EQ(r.layerID, "7") << "an empty layer takes the entities' layer";
    EXPECT_EQ(r.GUID, "g77");
    EXPECT_EQ(r.rotation, 90.0f);
    EXPECT_EQ(r.entityType, Type("TYPE_FLOWERFROG"));
    // The list must be present and empty, which differs from an optional that was never set. The
    // two checks together tell those states apart.
    ASSERT_TRUE(r.generatedNectar.has_value());
    EXPECT_TRUE(r.generatedNectar->empty());
    ASSERT_TRUE(r.effectFlag.has_value());
    EXPECT_TRUE(Saved().empty());
}

// A missing layer and an empty one are different requests. Without a layer the hidden bug goes to
// its kind's own "5"; with an empty string it goes to "7" like the other entities. A named layer
// is taken as it is.
TEST_F(EntityCreationTest, ANewEntityTakesTheGivenLayerOrItsKindsDefault) {
    using Make =
        GameEntity* (GameMarkerManager::*)(eng::Vector3, const std::string&, float,
                                           const GameMarkerManager::Layer&, const GameMarkerManager::Guid&);
    struct Case {
        Make make;
        std::optional<std::string> given;
        const char* expected;
    };
    const Case cases[] = {
        {&GameMarkerManager::CreateNewHiddenBug, std::nullopt, "5"},
        {&GameMarkerManager::CreateNewHiddenBug, std::string(), "7"},
        {&GameMarkerManager::CreateNewHiddenBug, std::string("3"), "3"},
        {&GameMarkerManager::CreateNewFrogFood, std::nullopt, "7"},
        {&GameMarkerManager::CreateNewFrogFood, std::string("8"), "8"},
    };
    for (const Case& c : cases) {
        // Default arguments do not apply through a member pointer, so rotation, layer and id are
        // all written out, unlike in the direct calls elsewhere.
        GameEntity* made = (markers.*c.make)({0, 0, 0}, "X01", 0.0f, c.given, std::nullopt);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->data.layerID, c.expected) << c.given.value_or("(none)");
    }
}

TEST_F(EntityCreationTest, AListedRecordIsNotAddedTwice) {
    EntityDataItem record = Record("TYPE_BUTTERFLY", "g50", 0.0f, 0.0f);
    // Puts the record in the list first, so the save request below meets one already there. The
    // entity is still made; only the second entry is left out.
    inventory->AddToCreatures(record);
    // The registry's save hook, as a caller asking it to save a record the list already holds.
    ASSERT_NE(entities.CreateEntityFromData(record, true), nullptr);
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(EntityCreationTest, OnlyAnEntitysOwnEndTakesItsRecordOutOfTheSave) {
    Saved().push_back(Record("TYPE_PUPA", "g60", 0.0f, 0.0f));
    Saved().push_back(Record("TYPE_PUPA", "g61", 0.0f, 0.0f));
    // Turns the planted records into entities under their saved ids. Only then can ending an
    // entity show whether its record goes with it.
    markers.CreateCreatures();
    GameEntity* food = markers.CreateNewFrogFood({0, 0, 0}, "F01");
    ASSERT_NE(food, nullptr);
    food->Cleanup();
    EXPECT_EQ(Saved().size(), 2u) << "an unsaved kind's end leaves the save";

    GameEntity* ending = entities.GetEntityByGUID("g60");
    GameEntity* staying = entities.GetEntityByGUID("g61");
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(staying, nullptr);
    // The two ways of ending differ in the save: Cleanup() takes the entity's record out, while
    // CleanupWithScene() leaves it. Of g60 and g61 only the second remains.
    ending->Cleanup();
    staying->CleanupWithScene();
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().front().GUID, "g61") << "the scene's teardown keeps the creature for the next start";
}

TEST_F(EntityCreationTest, FoodTheFrogMakesBeforeTheSavedCreaturesReturnTakesNoneOfTheirIds) {
    Saved().push_back(Record("TYPE_PUPA", "g1", 0.0f, 0.0f));
    // Moves the counter past the saved g1, so the food gets g2. Without this the counter would not
    // know of g1 yet, and the pupa could find its id taken when it returns.
    markers.ReserveSavedCreatureIds();
    // The frog fills its cage as the map is read, before the saved creatures come back.
    GameEntity* food = markers.CreateNewFrogFood({0, 0, 0}, "F01");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->data.GUID, "g2");
    markers.CreateCreatures();
    GameEntity* pupa = entities.GetEntityByGUID("g1");
    ASSERT_NE(pupa, nullptr);
    EXPECT_EQ(pupa->data.entityType, Type("TYPE_PUPA"));
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().front().GUID, "g1") << "the saved creature comes back under the id the game knows it by";
}

TEST_F(EntityCreationTest, TwoSavedRecordsOfOneIdEachEndOnlyTheirOwn) {
    // Both records carry g60 and differ only in x, 0 and 1. That difference is what later tells
    // which of them was removed.
    Saved().push_back(Record("TYPE_PUPA", "g60", 0.0f, 0.0f));
    Saved().push_back(Record("TYPE_PUPA", "g60", 1.0f, 0.0f));
    markers.CreateCreatures();
    ASSERT_EQ(Count("TYPE_PUPA"), 2u);
    // Copies the id out of the list, because the second creature's Cleanup() removes the record
    // that holds it.
    const std::string renamed = *Saved()[1].GUID;
    ASSERT_NE(renamed, "g60") << "the second record takes the id its entity registered under";
    GameEntity* second = entities.GetEntityByGUID(renamed);
    ASSERT_NE(second, nullptr);
    second->Cleanup();
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().front().GUID, "g60");
    EXPECT_EQ(Saved().front().GetPos()[0], 0.0f) << "the first creature's record stays";
}

TEST_F(EntityCreationTest, ANewEntityWithoutAnIdGetsTheNextOneAndARecordOnlyOneAtOnce) {
    entities.UpdateHighestGUID("g20");
    GameEntity* food = markers.CreateNewFrogFood({0, 0, 0}, "F01");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->data.GUID, "g21");
    // Read after the food is made, so the comparison covers the egg alone whatever the food did to
    // the count.
    const std::int32_t before = CreatureCount();
    const EntityDataItem egg =
        markers.CreateNewEggDataItem({1, 1, 0}, "E01", 0.0f, std::nullopt, std::nullopt, 1.0f, 1.0f);
    // Making only a record still uses up an id and a creature number: the food took g21, so the
    // egg takes g22. No factory is needed, since no entity is made.
    EXPECT_EQ(egg.GUID, "g22");
    EXPECT_EQ(egg.entityType, Type("TYPE_EGG"));
    EXPECT_EQ(egg.uniqueCreatureID, before);
    EXPECT_TRUE(Saved().empty()) << "the record is for the caller to store";
}

TEST_F(EntityCreationTest, AKindWithoutAClassMakesNothingAndARecordOnlyCarriesItsMaterial) {
    // Callers get null for a kind without a factory, yet the save grows by one record all the
    // same. A null result therefore does not mean that nothing changed.
    EXPECT_EQ(markers.CreateNewCarpenterBee({0, 0, 0}, "C01"), nullptr);
    EXPECT_EQ(SavedOf("TYPE_CARPENTERBEE"), 1u) << "the saved kind's record is kept for when its class lands";
    const EntityDataItem bug =
        markers.CreteNewEntityDataItemOfType({0, 0, 0}, "H01", "TYPE_HIDDENBUG", false, 0.0f, std::nullopt,
                                             std::nullopt, 0.0f, 0.0f, std::string("mat"), 7);
    EXPECT_EQ(bug.spriteTypeID, "mat");
    EXPECT_EQ(bug.uniqueCreatureID, 7);
}

// ---- Debug aids and the mini-event room ----

// Remembers the event rooms it is handed.
class RecordingMiniEvents : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    // Both questions are answered with no, so no event counts as current or next while the map is
    // read.
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    // Keeps a copy of the id and not the item, so the list can still be read whatever becomes of
    // the item. Repeated calls add repeated entries, which lets a test see a second handover.
    void SetMinieventRoomMapItem(VerrinGamePlatform::Managers::MapItem& mapItem) override {
        rooms.push_back(mapItem.GetData()->GUID);
    }
    std::vector<std::string> rooms;
};

// The garden with a branch of three moth perches (priorities 0, 1, 2) in the first room and a mini-event
// room, its rooms neighbours; grow-spot markers carry a hidden sprite and a child, as the kind's template
// does.
class DebugAidsTest : public GameMarkerManagerTest {
protected:
    // Runs after the base constructor and replaces part of its wiring before anything is started.
    // The three perches have ids 1 to 3 but priorities 0 to 2, so a test can tell which of the two
    // numbers was used.
    DebugAidsTest() {
        for (int i = 0; i < 3; ++i) {
            auto perch = std::make_shared<VerrinGamePlatform::Data::PerchItem>();
            perch->id = i + 1;
            perch->markerID = "Branch_01";
            perch->slotID = "moth";
            perch->position = {0.5f * static_cast<float>(i), 1.0f, 0.0f};
            perch->priority = i;
            // The perches are built in code and not read from a table, so the step that follows
            // deserializing is called by hand.
            perch->OnAfterDeserialize();
            perches.items.push_back(perch);
        }
        // The base gave the rooms no perch table and the markers no mini-event manager. Both are
        // initialised again here with those added and the other arguments unchanged.
        rooms->Init(&perches, &entities, &expansions, nullptr);
        markers.Init(entities, *inventory, time, &map.manager, rooms.get(), &expansions,
                     &effects.resolve<CloudEffect::Factory>(), &miniEvents);
        markers.SetKindFactory("TYPE_GROWSPOT", [this]() -> GameEntity* {
            eng::SceneObject& object = engine.createObject("TYPE_GROWSPOT");
            // The sprite starts switched off and the object has a child, so the slot test can see
            // that the debug marker turns the one on and hides the other.
            object.addComponent<eng::SpriteRenderer>().setEnabled(false);
            object.createChild("shadow");
            auto& entity = object.addComponent<TestKind>();
            entity.Wire(entities, *rooms, map.manager, *inventory);
            return &entity;
        });
    }

    static GameMapData GardenWithBranch() {
        GameMapData data = Garden();
        // The rooms close enough to be neighbours, so the closed one is fenced off once the first opens.
        for (MapDataItem& item : data.MapItemData)
            if (item.GUID == "g2") item.XPos = 7.0f;
        // Inserts before the last item, which keeps the lower corner at the end as in Garden. The
        // second mini-event symbol differs only by its suffix and is there to be passed over.
        data.MapItemData.insert(data.MapItemData.end() - 1, {Marker("g13", "Branch_01", -1.0f, -1.0f),
                                                             Marker("g14", "MiniEventRoom", 10.0f, 2.0f),
                                                             Marker("g15", "MiniEventRoom_02", 10.0f, 3.0f)});
        return data;
    }

    std::vector<GameEntity*> GrowSpots() const {
        return entities.GetEntitiesOfTypeList(Type("TYPE_GROWSPOT"), false);
    }

    // Destruction may be deferred, so an object can still be reachable while already marked for
    // it. Either state counts as gone, and no frame has to be pumped first.
    static bool Gone(const eng::SceneObject* object) {
        return object == nullptr || object->isPendingDestroy();
    }

    test::FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    RecordingMiniEvents miniEvents;
};

TEST_F(DebugAidsTest, WithTheSlotSwitchOnEveryMothSlotIsMarkedByNameAndPriorityTint) {
    // Set before Load(), because the slots are marked during the start and the test calls nothing
    // else to draw them.
    markers.DEBUG_SLOTS = true;
    Load(GardenWithBranch());
    struct Case {
        const char* name;
        eng::Color tint;
    };
    // The name joins the marker id, the slot's number, the marker's symbol and the room id. The
    // number runs 0, 1, 2 like the priorities, not 1 to 3 like the perch ids, and the tint goes
    // red, green, blue in the same order.
    const Case cases[] = {
        {"slot_g13-0-Branch_01-g1", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"slot_g13-1-Branch_01-g1", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"slot_g13-2-Branch_01-g1", {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    const std::vector<GameEntity*> spots = GrowSpots();
    // The moss patch would add a grow spot of its own, but its room has not been opened, so only
    // the three slots are counted.
    ASSERT_EQ(spots.size(), std::size(cases)) << "one marker per moth slot, nothing else yet";
    for (const Case& c : cases) {
        const GameEntity* found = nullptr;
        for (const GameEntity* spot : spots)
            if (spot->sceneObject().name() == c.name) found = spot;
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->data.speciesIdentifier, "000") << c.name;
        const auto* sprite = found->sceneObject().getComponent<eng::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->enabled()) << c.name;
        EXPECT_EQ(sprite->color.r, c.tint.r) << c.name;
        EXPECT_EQ(sprite->color.g, c.tint.g) << c.name;
        EXPECT_EQ(sprite->color.b, c.tint.b) << c.name;
        EXPECT_FALSE(found->sceneObject().child(0)->activeSelf()) << c.name;
    }
    EXPECT_TRUE(Saved().empty()) << "debug markers are not saved";
}

TEST_F(DebugAidsTest, WithoutTheSwitchesOrTheGrowSpotClassNothingIsDrawn) {
    Load(GardenWithBranch());
    EXPECT_TRUE(GrowSpots().empty());
    markers.DrawPoints(std::vector<GameMarkerManager::Polygon>{{{0, 0}, {2, 0}, {2, 2}}});
    Open("g1");
    EXPECT_EQ(markers.lines.size(), 1u) << "with the wall switch off a cleared expansion leaves the drawing";
    EXPECT_TRUE(markers.nodes.empty()) << "the polygon list draws lines alone";

    // Without the grow-spot class no marker is made, and that is told once.
    markers.SetKindFactory("TYPE_GROWSPOT", nullptr);
    // Taken after the room opened, so the moss patch's own grow spot is already included and only
    // a debug marker could change the number.
    const std::size_t before = GrowSpots().size();
    markers.TestSlots();
    markers.DrawNode({0, 0, 0}, "g1", {});
    EXPECT_EQ(GrowSpots().size(), before);
    EXPECT_TRUE(markers.nodes.empty());
    std::size_t told = 0;
    // Both calls above need the missing class, yet the log must hold a single warning. Two would
    // mean that every attempt reports it again.
    for (const std::string& line : log.lines(eng::LogType::Warning))
        told += line.find("grow-spot kind has no class") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1u);
}

TEST_F(DebugAidsTest, WithTheWallSwitchOnAClearedExpansionRedrawsTheWalls) {
    markers.DEBUG_WALLS = true;
    Load(GardenWithBranch());
    // The named form draws a line and also one node per corner, here three. A node's name ends in
    // the corner's index and the polygon's name, so the last corner of "w" is number 2.
    markers.DrawPoints(GameMarkerManager::NamedPolygons{{"w", {{0, 0}, {2, 0}, {2, 2}}}});
    ASSERT_EQ(markers.lines.size(), 1u);
    ASSERT_EQ(markers.nodes.size(), 3u);
    const GameEntity& corner = *markers.nodes[2].get();
    EXPECT_EQ(corner.sceneObject().name(), "ROOM_NODE_DEBUG_2_w");
    EXPECT_EQ(corner.data.GetPos()[2], -50.0f) << "drawn in front of the point";
    EXPECT_EQ(corner.sceneObject().transform().localScale().x, 2.0f);
    EXPECT_EQ(corner.sceneObject().getComponent<eng::SpriteRenderer>()->color.r, 0.0f) << "cyan";
    // Copies the handles, because opening the room empties and refills the manager's lists. The
    // old drawing could not be checked through them afterwards.
    const auto drawnLine = markers.lines.front();
    const auto drawnNode = markers.nodes.front();

    Open("g1");
    EXPECT_TRUE(Gone(drawnLine.get())) << "the old drawing is cleared";
    // The handle is tested for null first, since the scene object can only be reached through an
    // entity that still exists.
    EXPECT_TRUE(drawnNode.get() == nullptr || Gone(&drawnNode.get()->sceneObject()));
    EXPECT_TRUE(markers.nodes.empty()) << "walls alone carry no nodes";
    const auto& walls = rooms->GetExpansionWalls();
    ASSERT_FALSE(walls.empty()) << "the second room is still closed";
    ASSERT_EQ(markers.lines.size(), walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const auto* line = markers.lines[i].get()->getComponent<eng::LineStrip>();
        ASSERT_NE(line, nullptr);
        // Each strip repeats its first point at the end to close the outline, so a wall of four
        // corners is drawn with five points.
        ASSERT_EQ(line->points.size(), walls[i].size() + 1) << "closed";
        EXPECT_EQ(line->points.front().x, walls[i].front().x);
        EXPECT_EQ(line->points.back().y, walls[i].front().y);
    }
}

TEST_F(DebugAidsTest, TheMiniEventRoomIsHandedOverOnceAndOnlyByItsExactSymbol) {
    Load(GardenWithBranch());
    // Comparing the whole list checks two things at once: g15 with its longer symbol is not handed
    // over, and g14 does not appear twice.
    EXPECT_EQ(miniEvents.rooms, std::vector<std::string>{"g14"});
}

}  // namespace
