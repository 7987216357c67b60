/*
 * Builds a three-room garden around a real room manager and registry, with recorders standing in
 * for animation and movement. The constructor works in a fixed order: species, map layer, rooms,
 * slots, open rooms, and finally the message counters. Tests then add butterflies one at a time,
 * advance frames of 0.02 s, end flights through the recorder and read the slots and counts that
 * result.
 */
#include "tests/game/Entities/MothMovementFixture.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/LayerDataItem.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace test {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Ends the newest flight of the butterfly. The record and its callback stay in the list, so a
// second call runs the same callback again, and a cancelled flight can still be made to arrive.
void MothMovementRecorder::arrive(const std::string& guid) {
    // Cleared before the callback, which therefore sees a butterfly at rest. If the callback
    // starts another flight, the 2 nodes that flight sets are left standing.
    nodes[guid] = 0;
    for (auto it = migrations.rbegin(); it != migrations.rend(); ++it) {
        if (it->guid != guid) continue;
        // A copy, since the callback may record a new migration and so invalidate the iterator;
        // nothing touches the iterator after the call.
        const Action finish = it->onFinish;
        if (finish) finish();
        return;
    }
    ADD_FAILURE() << "no migration of " << guid;
}

// The pointer leads into the vector, so use it before the next request is recorded.
const MothMovementRecorder::Migration* MothMovementRecorder::last(const std::string& guid) const {
    for (auto it = migrations.rbegin(); it != migrations.rend(); ++it)
        if (it->guid == guid) return &*it;
    return nullptr;
}

MothMovementFixture::MothMovementFixture() {
    std::vector<std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem>> species;
    for (const auto& [id, size] :
         {std::pair{"S1", "Medium"}, std::pair{"S2", "Small"}, std::pair{"S3", "Large"}}) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
        item->id = id;
        item->size = size;
        item->rarity = "Common";
        // The same wait at each stage keeps the timing independent of a butterfly's level.
        item->stageWait = item->stageWait0 = item->stageWait1 = item->stageWait2 = item->stageWait3 =
            item->stageWait4 = item->stageWait5 = 2.0f;
        species.push_back(item);
    }
    table<VerrinGamePlatform::Data::SpeciesItem>().items = species;
    reference.ManualStart();
    VerrinGamePlatform::Data::GameMapData mapData;
    VerrinGamePlatform::Data::LayerDataItem entitiesLayer;
    // The butterflies made below carry this name as their layerID, so the two must change
    // together.
    entitiesLayer.name = "7";
    entitiesLayer.GUID = "g900";
    mapData.LayerData = {entitiesLayer};
    garden.manager.SetMapData(std::move(mapData));
    auto loading = garden.manager.LoadMap({});
    // Loading finishes over several frames, so the engine is run until it completes; the rooms are
    // set up only after that.
    EXPECT_TRUE(engine.runUntil([&] { return loading.isCompleted(); }, 100, 10.0));

    registry.Init(reference, &collection, roomManager.get());
    roomManager->Init(&perches, &registry, nullptr, runner);
    auto start = roomManager->ManualStart(RoomManager::GameSymbolLookup());
    EXPECT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
    roomManager->AddRoomMarker("g1", {0.0f, 0.0f, 0.0f});
    roomManager->AddRoomMarker("g2", {20.0f, 0.0f, 0.0f});
    roomManager->AddRoomMarker("g3", {40.0f, 0.0f, 0.0f});
    marker("Branch_01", "g11", 2.0f, 1.0f);
    marker("Branch_01", "g12", -3.0f, 2.0f, -1.0f);
    marker("BranchMission_01", "g15", 0.0f, -3.0f);
    marker("Branch_01", "g21", 21.0f, 0.0f);
    marker("Branch_01", "g31", 41.0f, 0.0f);
    // Both calls follow the last marker, so they work on the full set of rooms and slots.
    roomManager->GenerateInitiateInfo();
    roomManager->AssignRoomIDsToSlots(true);
    // Room g3 gets no such message and stays closed, which leaves g31 as the slot in a closed
    // room.
    for (const char* room : {"g1", "g2"})
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionOpened, std::string(room));
    markers.Init(registry, *inventory, time, nullptr, roomManager.get(), nullptr, nullptr, nullptr);
    // Subscribed after the setup above, so messages sent while the garden was being built are not
    // counted.
    for (MessageIDs id :
         {MessageIDs::OnEnterPerching, MessageIDs::OnExitPerching, MessageIDs::OnEnterPreHovering,
          MessageIDs::OnExitPreHovering, MessageIDs::OnEnterHovering, MessageIDs::OnExitHovering,
          MessageIDs::OnEntityReadyToCollectYield, MessageIDs::OnForestCreatureDestroyed,
          MessageIDs::OnEntityEnterMissionPerch})
        listen(id);
    VerrinConstants::gameLoadSequence() = 1;
}

MothMovementFixture::~MothMovementFixture() = default;

void MothMovementFixture::marker(const std::string& symbol, const std::string& guid, float x, float y,
                                 float scaleX) {
    VerrinGamePlatform::Data::MapDataItem data;
    data.SymbolID = symbol;
    data.GUID = guid;
    data.XPos = x;
    data.YPos = y;
    data.scaleX = scaleX;
    data.scaleY = 1.0f;
    roomManager->CheckAddMapDataItemSlot(data, nullptr);
}

// Each payload type has its own message post, so the id is subscribed on both and counts whichever
// form is broadcast.
void MothMovementFixture::listen(MessageIDs id) {
    const int key = static_cast<int>(id);
    MessagePost<>::Instance().Listen(key, [this, key] { ++counts[key]; });
    MessagePost<std::string>::Instance().Listen(key, [this, key](const std::string&) { ++counts[key]; });
}

// Returns a reference into the map, so a test can set the count to 0 before the step it wants to
// measure. An id not heard yet is inserted as 0.
int& MothMovementFixture::count(MessageIDs id) {
    return counts[static_cast<int>(id)];
}

MothMovementFixture::MothEntity& MothMovementFixture::moth(eng::Vector2 at, bool ready,
                                                           const std::string& species) {
    eng::SceneObject& copy = engine.createObject("Moth");
    MothEntity::Template().build(copy);
    auto& made = *copy.getComponent<MothEntity>();
    injectBase(made);
    made.InitOwn(markers, nullptr, *roomManager, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The first butterfly gets GUID g501 and creature ID 81, the next g502 and 82, clear of the
    // room and slot GUIDs.
    made.data.GUID = "g" + std::to_string(500 + ++_made);
    made.data.entityType = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    made.data.layerID = "7";
    made.data.speciesIdentifier = species;
    made.data.currLevel = 1;
    made.data.fuseLevel = 1;
    made.data.uniqueCreatureID = 80 + _made;
    // The species' wait, as the yield's own start-up step sets it.
    made.waitTime = reference.GetSpecies(species) ? reference.GetWaitTimeForSpecies(species, 1) : 0;
    // When ready, the stamp lies exactly one wait back, so the 2 minutes have just passed;
    // otherwise the wait starts now. An unknown species has a wait of 0, which makes both cases
    // the same.
    made.data.lastTimeStamp = now() - (ready ? made.waitTime : 0);
    // The position goes into the record before the butterfly is placed in the world.
    made.data.SetPos(at.x, at.y, 0.0f);
    made.PlaceEntityInWorld();
    made.RegisterEntityWithEntityManager();
    // The list holds the record by the time it is tied to the butterfly.
    inventory->AddToCreatures(made.data);
    made.TieRecordToLife();
    frame();
    return made;
}

void MothMovementFixture::injectBase(VerrinGamePlatform::Entities::GameEntity& entity) {
    // The qualified name picks the base class's Init even if the entity's own class declares
    // another. The two recorders enter here, as animator and movement controller.
    entity.VerrinGamePlatform::Entities::GameEntity::Init(
        garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles, *touches,
        *interfaceLayer, motions, flights, reticles, rewardIcons, *inventory, expansion, misc, dialogs,
        pollen, summons, reference, miniEvents, events, decorations, abilities, effects, collection,
        remarkables, audio, analytics, theming);
}

void MothMovementFixture::frame() {
    engine.tick(0.02);
}

void MothMovementFixture::run(double seconds) {
    // The small margin absorbs rounding in the summed steps, so 0.1 s gives 5 frames and not a
    // sixth. A part of a frame rounds up: 0.05 s runs 3 frames.
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += 0.02) engine.tick(0.02);
}

MothMovementFixture::SlotDataItem MothMovementFixture::slot(SlotType type, const std::string& slotID) const {
    // Returned by value, so the result is a snapshot; ask again after a frame that may change the
    // slot.
    return roomManager->GetSlotData(type, slotID);
}

bool MothMovementFixture::holds(const std::string& slotID, const MothEntity& entity) const {
    return slot(SlotType::moth, slotID).HasOccupier(&entity);
}

eng::Vector2 MothMovementFixture::at2D(const MothEntity& entity) {
    const eng::Vector3 at = entity.sceneObject().transform().position();
    return {at.x, at.y};
}

}  // namespace test
