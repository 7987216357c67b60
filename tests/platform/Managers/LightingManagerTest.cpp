// The room lighting, started as a game that lights its garden would start it: overlays over the rooms
// numbered above 0, lights up as creatures enter rooms and as expansions open, the incubator's room, the
// score-locked features' lights under their cover layers, and the mushroom switch.
#include "platform/Managers/LightingManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "platform/Data/GameMapData.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/MapFixture.h"
#include "tests/support/SpriteContent.h"

namespace {
namespace lighting_test {

using namespace VerrinGamePlatform;
using Managers::LightingManager;
using Managers::MessageIDs;
using Managers::MessagePost;
using Managers::OverlayMask;

// Each call puts the mask on a new scene object, so no two rooms share one. The object belongs to
// the engine, and the caller gets only a reference to it.
class OverlayFactory : public OverlayMask::Factory {
public:
    OverlayMask& Create() override {
        return eng::engine().createObject("Overlay").addComponent<OverlayMask>();
    }
};

// The switches this game leaves off, settable.
class SwitchedLighting : public LightingManager {
public:
    // Writes straight into the manager's inherited fields. The tests call it after Init and before
    // ManualStart, because the start already acts on the incubator's room by lighting it.
    void Switches(int incubatorRoom, bool mushrooms) {
        _incubatorRoomID = incubatorRoom;
        _canSpawnMushrooms = mushrooms;
    }
};

// The shared set-up is three rooms side by side, 10 units apart, and a loaded map with three
// layers. The fixture's own manager is initialised here but not started, so tests that run a local
// manager over the same map and rooms hear only that one.
class LightingManagerTest : public test::RoomHarness {
protected:
    LightingManagerTest() {
        Start();
        // Rooms are added in the order of their numbers: g0 becomes room 0, g1 room 1 and g2 room
        // 2. The tests address the same room by number in int messages and by GUID in text ones.
        Room("g0", -10.0f, 0.0f);
        Room("g1", 0.0f, 0.0f);
        Room("g2", 10.0f, 0.0f);
        Build();
        rooms->SetupGridRoomLookup({40.0f, 20.0f});

        Data::GameMapData document;
        for (const char* name : {"5", "Cover", "BirdCover"}) {
            Data::LayerDataItem layer;
            layer.name = name;
            // The size is read before the push, so the GUIDs run g300, g301, g302 and stay clear
            // of the rooms' g0 to g2.
            layer.GUID = std::string("g") + std::to_string(300 + document.LayerData.size());
            document.LayerData.push_back(layer);
        }
        // The document is moved into the manager, and the load is ticked to its end, since Layer
        // and the cover lookups need the layers to exist.
        map.manager.SetMapData(std::move(document));
        auto load = map.manager.LoadMap({});
        EXPECT_TRUE(test::tickUntilDone(engine, load));

        lighting.Init(&map.manager, rooms.get(), &entities, nullptr, nullptr, &overlays);
        enabled = MushroomsInto(lighting.OnRoomMushroomsEnabled, enabledRooms);
        disabled = MushroomsInto(lighting.OnRoomMushroomsDisabled, disabledRooms);
    }

    // The list is captured by reference, so it must outlive the returned connection, and the
    // caller must keep that connection for as long as it wants to listen.
    static eng::Connection MushroomsInto(eng::Multicast<const std::string&>& event,
                                         std::vector<std::string>& into) {
        return event.connect([&into](const std::string& room) { into.push_back(room); });
    }

    GameEntity& Placed(const std::string& type, float x, float y) {
        GameEntity& entity = Entity(type, x, y);
        entity.sceneObject().transform().setLocalPosition({x, y, 0.0f});
        return entity;
    }

    void Mushroom(float x, float y) {
        auto& object = engine.createObject("Mushroom");
        object.addComponent<eng::SpriteRenderer>();
        object.transform().setLocalPosition({x, y, 0.0f});
        lighting.RegisterMushroom(object.addComponent<Managers::MapItem>(), [this] { ++mushroomsMade; });
    }

    eng::SceneObject& Layer(const std::string& name) {
        for (const auto& [layerName, layer] : map.manager.GetGameLayers())
            if (layerName == name) return layer->sceneObject();
        // A misspelt layer name ends the test here, as there is no layer to return a reference to.
        throw std::logic_error("no layer " + name);
    }

    // Messages travel on a separate post for each payload type: GUIDs go through this string post,
    // room numbers through the int one.
    static void Text(MessageIDs id, const std::string& payload) {
        MessagePost<std::string>::Instance().Broadcast(id, payload);
    }

    test::MapFixture map;
    OverlayFactory overlays;
    SwitchedLighting lighting;
    // Declared before the connections that write into them, so the lists are destroyed after
    // those.
    std::vector<std::string> enabledRooms;
    std::vector<std::string> disabledRooms;
    eng::Connection enabled;
    eng::Connection disabled;
    int mushroomsMade = 0;
};

TEST_F(LightingManagerTest, RoomZeroNeverLightsNorDarkensWhateverTheMessages) {
    struct Case {
        int incubatorRoom;
        // For room 0 this is false, so the blocks that use the overlay are skipped and the two
        // expectations below it are not read.
        bool overlayOverIncubator;
        bool incubatorLitAfterSummon;
        bool incubatorLitAfterItMoved;
    };
    // Room 0 has no overlay at all; a numbered incubator's room is lit by a summon and darkened once it
    // has moved on in a full garden.
    const Case cases[] = {{0, false, false, false}, {1, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incubatorRoom);
        SwitchedLighting local;
        local.Init(&map.manager, rooms.get(), &entities, nullptr, nullptr, &overlays);
        local.Switches(c.incubatorRoom, true);
        local.ManualStart();
        EXPECT_EQ(local.GetRoomOverlay(0), nullptr) << "no overlay over room 0";
        EXPECT_EQ(local.GetRoomOverlay(c.incubatorRoom) != nullptr, c.overlayOverIncubator);
        if (OverlayMask* incubator = local.GetRoomOverlay(c.incubatorRoom)) {
            EXPECT_TRUE(incubator->GetIsLight()) << "the incubator's room starts lit";
            // Darkened by hand, so that finding it lit later proves a message lit it and not the
            // start.
            incubator->Darken();
        }
        local.RoomLightAction(0);
        MessagePost<int>::Instance().Broadcast(MessageIDs::OnEntityEntersRoom, 0);
        Text(MessageIDs::OnExpansionOpened, "g0");
        Text(MessageIDs::OnIncubatorSummon, "g900");
        if (OverlayMask* incubator = local.GetRoomOverlay(c.incubatorRoom)) {
            EXPECT_EQ(incubator->GetIsLight(), c.incubatorLitAfterSummon);
        }
        Text(MessageIDs::OnIncubatorEntityMoved, "g900");
        if (OverlayMask* incubator = local.GetRoomOverlay(c.incubatorRoom)) {
            EXPECT_EQ(incubator->GetIsLight(), c.incubatorLitAfterItMoved);
        }
        EXPECT_EQ(local.GetRoomOverlay(0), nullptr);
        // Stops this manager's listening before the next case broadcasts the same messages.
        local.CleanupManager();
    }
}

TEST_F(LightingManagerTest, ARoomLightsAsACreatureEntersItOrItsExpansionOpens) {
    lighting.ManualStart();
    ASSERT_NE(lighting.GetRoomOverlay(1), nullptr);
    ASSERT_NE(lighting.GetRoomOverlay(2), nullptr);
    EXPECT_FALSE(lighting.GetRoomOverlay(1)->GetIsLight());
    EXPECT_FALSE(lighting.GetRoomOverlay(2)->GetIsLight());
    MessagePost<int>::Instance().Broadcast(MessageIDs::OnEntityEntersRoom, 1);
    EXPECT_TRUE(lighting.GetRoomOverlay(1)->GetIsLight());
    Text(MessageIDs::OnExpansionOpened, "g2");
    EXPECT_TRUE(lighting.GetRoomOverlay(2)->GetIsLight());
    // Puts the rooms back to dark, so the interaction below has to light room 2 by itself.
    lighting.DarkAllRooms(false);
    EXPECT_FALSE(lighting.GetRoomOverlay(1)->GetIsLight());
    // At x 10.5 the butterfly stands in g2, placed at x 10, so its interaction must light room 2
    // and leave room 1 dark.
    GameEntity& butterfly = Placed("butterfly", 10.5f, 0.5f);
    Text(MessageIDs::OnEntityInteraction, *butterfly.data.GUID);
    EXPECT_TRUE(lighting.GetRoomOverlay(2)->GetIsLight()) << "the entity's own room";
    EXPECT_FALSE(lighting.GetRoomOverlay(1)->GetIsLight());

    lighting.CleanupManager();
    Text(MessageIDs::OnExpansionOpened, "g1");
    EXPECT_EQ(lighting.GetRoomOverlay(1), nullptr) << "cleaned up, nothing is kept or heard";
}

TEST_F(LightingManagerTest, MushroomsSwitchOnlyWhileTheySpawnInRooms) {
    struct Case {
        bool canSpawnMushrooms;
        std::vector<std::string> enabled;
        std::vector<std::string> disabled;
    };
    // With the switch on and the incubator in room 1, its entity moving on disables g1, a creature
    // entering room 2 enables g2, and the summon enables g1 again. Opening g0 adds nothing,
    // although a mushroom stands there, and neither does the start.
    const Case cases[] = {{false, {}, {}}, {true, {"g2", "g1"}, {"g1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canSpawnMushrooms);
        // The lists belong to the fixture and would otherwise carry one case's rooms into the
        // next.
        enabledRooms.clear();
        disabledRooms.clear();
        SwitchedLighting local;
        local.Init(&map.manager, rooms.get(), &entities, nullptr, nullptr, &overlays);
        local.Switches(1, c.canSpawnMushrooms);
        auto on = MushroomsInto(local.OnRoomMushroomsEnabled, enabledRooms);
        auto off = MushroomsInto(local.OnRoomMushroomsDisabled, disabledRooms);
        // One mushroom for each room, in the order g1, g2, g0.
        for (float x : {0.5f, 10.5f, -10.5f}) {
            auto& object = engine.createObject("Mushroom");
            object.transform().setLocalPosition({x, 0.5f, 0.0f});
            local.RegisterMushroom(object.addComponent<Managers::MapItem>(), [this] { ++mushroomsMade; });
        }
        local.ManualStart();
        Text(MessageIDs::OnIncubatorEntityMoved, "g900");
        MessagePost<int>::Instance().Broadcast(MessageIDs::OnEntityEntersRoom, 2);
        Text(MessageIDs::OnExpansionOpened, "g0");
        Text(MessageIDs::OnIncubatorSummon, "g900");
        EXPECT_EQ(enabledRooms, c.enabled);
        EXPECT_EQ(disabledRooms, c.disabled);
        local.CleanupManager();
    }
    // Three mushrooms in each of two cases make 6, so they are made with the switch off as well.
    EXPECT_EQ(mushroomsMade, 6) << "each registered mushroom is made at the start";
}

TEST_F(LightingManagerTest, AnUnknownCoverLayerStopsTheRefreshWhereItStands) {
    struct Case {
        const char* frogCover;
        bool frogLit;
        bool birdLit;
        bool roomsAlwaysLit;
    };
    // Types refresh in name order: the frog's before the mission bird's, whose cover is hidden.
    const Case cases[] = {
        {"NoSuchLayer", false, false, false}, {"Cover", false, true, true}, {"BirdCover", true, true, true}};
    Layer("BirdCover").setActive(false);
    // The prefix sorts this type ahead of missionBird, which the first case depends on.
    Placed("aaFrog", 0.5f, 0.5f);
    Placed("missionBird", 10.5f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frogCover);
        SwitchedLighting local;
        local.Init(&map.manager, rooms.get(), &entities, nullptr, nullptr, &overlays);
        local.SetEntityLights(
            {{"aaFrog", {LightingManager::LightData{}}}, {"missionBird", {LightingManager::LightData{}}}});
        local.SetEntityScoreUnlockLayers({{"aaFrog", c.frogCover}, {"missionBird", "BirdCover"}});
        // Listing room 2 is not enough: it resists darkening only once the refresh has reached its
        // end and activated the list.
        local.SetRoomsAlwaysLit({2});
        local.ManualStart();
        ASSERT_NE(local.GetEntityLights("aaFrog"), nullptr);
        ASSERT_NE(local.GetEntityLights("missionBird"), nullptr);
        EXPECT_EQ(local.GetEntityLights("aaFrog")->at(0)->GetIsLight(), c.frogLit);
        EXPECT_EQ(local.GetEntityLights("missionBird")->at(0)->GetIsLight(), c.birdLit);
        EXPECT_EQ(local.RoomsAlwaysLitActive(), c.roomsAlwaysLit);
        // Everything is lit first, so a room found dark afterwards was darkened by the next call.
        // Room 1, which is not on the list, shows that the call works in each case.
        local.LightAllRooms();
        local.DarkAllRooms(false);
        EXPECT_EQ(local.GetRoomOverlay(2)->GetIsLight(), c.roomsAlwaysLit)
            << "an active always-lit room stays lit";
        EXPECT_FALSE(local.GetRoomOverlay(1)->GetIsLight());
        local.CleanupManager();
    }
    // The missing layer is reported by name in the log and does not throw, which is why the first
    // case could carry on to its checks.
    EXPECT_TRUE(log.contains("NoSuchLayer"));
}

}  // namespace lighting_test
}  // namespace
