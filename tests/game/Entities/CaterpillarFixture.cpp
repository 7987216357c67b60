/*
 * Builds the garden that the caterpillar tests run in, and implements the animation recorder. The
 * constructor fills the species table, loads a map with one layer, lays out three rooms with their
 * slots and opens two of them, then gives the marker manager factories for leaves and
 * caterpillars. The maker methods build an entity from its template, inject the shared
 * collaborators, fill its data and place it. Tests then move time on with run() and read results
 * through saved(), leaf(), count() and the recorder.
 */
#include "tests/game/Entities/CaterpillarFixture.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/LayerDataItem.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace test {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Returns an empty list when nothing was recorded. A clip played once at double speed reads
// "Stage1_hungrytoready 1 2".
std::vector<std::string> RecordingEntityAnimator::last() const {
    std::vector<std::string> out;
    if (sequences.empty()) return out;
    for (const Command& c : sequences.back())
        out.push_back(c._actionName + " " + std::to_string(c._loop) + " " + eng::format("{0}", c._animationSpeed));
    return out;
}

void RecordingEntityAnimator::finishLast() {
    ASSERT_FALSE(sequences.empty());
    // The callback is copied before it is called, because it may record a new sequence; that can
    // reallocate the vector and would invalidate a reference into it.
    const eng::Delegate<> end = sequences.back().back()._onAnimationEnd;
    if (end) end();
}

bool RecordingEntityAnimator::finish(const std::string& clip) {
    // Goes from newest to oldest and matches a sequence by its last clip alone. Empty sequences
    // are skipped before back() is touched, and a match counts as found even when it has no end
    // callback.
    for (auto it = sequences.rbegin(); it != sequences.rend(); ++it) {
        if (it->empty() || it->back()._actionName != clip) continue;
        const eng::Delegate<> end = it->back()._onAnimationEnd;
        if (end) end();
        return true;
    }
    return false;
}

bool RecordingEntityAnimator::played(const std::string& clip) const {
    for (const auto& sequence : sequences)
        for (const Command& c : sequence)
            if (c._actionName == clip) return true;
    return false;
}

CaterpillarFixture::CaterpillarFixture() {
    auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
    species->id = "S1";
    species->size = "Medium";
    species->rarity = "Common";
    // The wait is in minutes: 2 gives the waitTime of 120 seconds that the tests expect.
    species->stageWait = 2.0f;
    species->stageYeild0 = 10;
    species->stageYeild1 = 21;
    species->stageYeild2 = 30;
    species->stageYeild3 = 41;
    table<VerrinGamePlatform::Data::SpeciesItem>().items = {species};
    reference.ManualStart();
    VerrinGamePlatform::Data::GameMapData mapData;
    VerrinGamePlatform::Data::LayerDataItem entitiesLayer;
    // The layer's name has to equal the layerID that the maker methods write into their entities.
    entitiesLayer.name = "7";
    entitiesLayer.GUID = "g900";
    mapData.LayerData = {entitiesLayer};
    garden.manager.SetMapData(std::move(mapData));
    auto loading = garden.manager.LoadMap({});
    // EXPECT is used because a fatal assertion contains a return with a value-less statement that
    // constructors do not accept.
    EXPECT_TRUE(engine.runUntil([&] { return loading.isCompleted(); }, 100, 10.0));

    registry.Init(reference, &collection, roomManager.get());
    roomManager->Init(&perches, &registry, nullptr, runner);
    // Perch positions are offsets from a marker with the same symbol: the Moss pupa perch at +1
    // gives x = 1 for g11 and x = 41 for g31. The Incubator symbol gets no pupa perch, which
    // leaves g2 without a pupa slot.
    perch(1, "Moss", "pupa", 1.0f, 0.0f);
    perch(2, "Moss", "leaf", -1.0f, 0.0f);
    perch(3, "Incubator", "leaf", -1.0f, 0.0f);
    auto start = roomManager->ManualStart(RoomManager::GameSymbolLookup());
    EXPECT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
    roomManager->AddRoomMarker("g1", {0.0f, 0.0f, 0.0f});
    roomManager->AddRoomMarker("g2", {20.0f, 0.0f, 0.0f});
    roomManager->AddRoomMarker("g3", {40.0f, 0.0f, 0.0f});
    marker("Moss", "g11", 0.0f, 0.0f);
    marker("Incubator", "g21", 20.0f, 0.0f);
    marker("Moss", "g31", 40.0f, 0.0f);
    roomManager->GenerateInitiateInfo();
    roomManager->AssignRoomIDsToSlots(true);
    // Rooms are opened after their slots have been assigned; g3 is left closed for the tests that
    // need a room to open later.
    open("g1");
    open("g2");

    markers.Init(registry, *inventory, time, nullptr, roomManager.get(), nullptr, nullptr, nullptr);
    // The marker manager calls this whenever it needs a leaf. Collaborators are injected before
    // InitOwn(), the same order the maker methods below keep.
    markers.SetKindFactory("TYPE_CATERPILLARLEAF", [this]() -> VerrinGamePlatform::Entities::GameEntity* {
        eng::SceneObject& copy = engine.createObject("CaterpillarLeaf");
        CaterpillarLeafEntity::Template().build(copy);
        auto* made = copy.getComponent<CaterpillarLeafEntity>();
        inject(*made);
        made->InitOwn(*roomManager);
        return made;
    });
    markers.SetKindFactory("TYPE_CATERPILLAR", [this]() -> VerrinGamePlatform::Entities::GameEntity* {
        eng::SceneObject& copy = engine.createObject("Caterpillar");
        CaterpillarEntity::Template().build(copy);
        auto* made = copy.getComponent<CaterpillarEntity>();
        inject(*made);
        made->InitOwn(markers, nullptr, *roomManager, nullptr);
        return made;
    });
    markers.ManualStart();
    // Listening begins at the end of the set-up, so messages sent while the garden was built are
    // not counted.
    for (MessageIDs id : {MessageIDs::OnEntityReadyToMove, MessageIDs::OnEntityReadyToBeFed, MessageIDs::OnEntityFed,
                          MessageIDs::OnCaterpillarBecamePupa, MessageIDs::Goal_FeedCaterpillar,
                          MessageIDs::OnCaterpillarMovingStart, MessageIDs::OnCaterpillarMovingEnd,
                          MessageIDs::OnEggHatched, MessageIDs::OnForestCreatureDestroyed})
        listen(id);
}

CaterpillarFixture::~CaterpillarFixture() = default;

void CaterpillarFixture::listen(MessageIDs id) {
    const int key = static_cast<int>(id);
    // Both message forms add to the same counter, so a test need not know whether an id is sent
    // with a payload.
    MessagePost<>::Instance().Listen(key, [this, key] { ++counts[key]; });
    MessagePost<std::string>::Instance().Listen(key, [this, key](const std::string&) { ++counts[key]; });
}

// An id not heard yet is created with 0, so checks for zero work. An id that was never passed to
// listen() stays at 0 whatever is sent.
int& CaterpillarFixture::count(MessageIDs id) { return counts[static_cast<int>(id)]; }

void CaterpillarFixture::perch(int id, const std::string& markerID, const std::string& kind, float x, float y) {
    auto row = std::make_shared<VerrinGamePlatform::Data::PerchItem>();
    row->id = id;
    row->markerID = markerID;
    row->slotID = kind;
    row->position = {x, y, 0.0f};
    row->xScale = 1;
    row->priority = 0;
    // The row is filled by hand and not read from data, so the step that follows deserializing has
    // to be called here.
    row->OnAfterDeserialize();
    perches.items.push_back(row);
}

void CaterpillarFixture::marker(const std::string& symbol, const std::string& guid, float x, float y) {
    VerrinGamePlatform::Data::MapDataItem data;
    data.SymbolID = symbol;
    data.GUID = guid;
    data.XPos = x;
    data.YPos = y;
    data.scaleX = 1.0f;
    data.scaleY = 1.0f;
    roomManager->CheckAddMapDataItemSlot(data, nullptr);
}

void CaterpillarFixture::open(const std::string& roomID) {
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionOpened, roomID);
}

CaterpillarFixture::CaterpillarEntity& CaterpillarFixture::caterpillar(int level, const std::string& eggSlot,
                                                                       std::int64_t waited) {
    eng::SceneObject& copy = engine.createObject("Caterpillar");
    CaterpillarEntity::Template().build(copy);
    auto& made = *copy.getComponent<CaterpillarEntity>();
    inject(made);
    made.InitOwn(markers, nullptr, *roomManager, nullptr);
    const eng::Vector3 seat =
        roomManager->GetSlotData(SlotType::egg, eggSlot)._position + VerrinGamePlatform::Constants::VerrinConstants::CATERPILLAR_OFFSET;
    // The makers share one counter and start from 500, 600 and 700, which keeps their GUIDs apart
    // in a small test. The first caterpillar made gets g501 and creature ID 71.
    made.data.GUID = "g" + std::to_string(500 + ++_made);
    made.data.entityType = "caterpillar";
    made.data.layerID = "7";
    made.data.speciesIdentifier = "S1";
    made.data.currLevel = level;
    made.data.uniqueCreatureID = 70 + _made;
    made.data.lastTimeStamp = now() - waited;
    made.data.SetPos(seat.x, seat.y, seat.z);
    made.PlaceEntityInWorld();
    made.RegisterEntityWithEntityManager();
    roomManager->PlaceEntityInSlot(made, SlotType::egg, eggSlot, false);
    // The record is copied from data that is already complete, and it is in the creature list
    // before it is tied to the entity's life.
    inventory->AddToCreatures(made.data);
    made.TieRecordToLife();
    return made;
}

CaterpillarFixture::GrowSpotEntity& CaterpillarFixture::growSpot(float x, float y) {
    eng::SceneObject& copy = engine.createObject("GrowSpot");
    GrowSpotEntity::Template().build(copy);
    auto& made = *copy.getComponent<GrowSpotEntity>();
    inject(made);
    made.InitOwn(*roomManager);
    made.data.GUID = "g" + std::to_string(600 + ++_made);
    made.data.entityType = "growSpot";
    made.data.layerID = "7";
    made.data.SetPos(x, y, 0.0f);
    made.PlaceEntityInWorld();
    // Unlike the other two makers, this one neither registers the entity nor seats it in a slot
    // itself.
    return made;
}

TestEntity& CaterpillarFixture::occupant(const std::string& type, SlotType slotType, const std::string& slotID) {
    auto& made = engine.createObject(type).addComponent<TestEntity>();
    inject(made);
    made.data.GUID = "g" + std::to_string(700 + ++_made);
    made.data.entityType = type;
    made.data.layerID = "7";
    const eng::Vector3 at = roomManager->GetSlotData(slotType, slotID)._position;
    made.data.SetPos(at.x, at.y, at.z);
    made.PlaceEntityInWorld();
    made.RegisterEntityWithEntityManager();
    // Without a slot ID the entity is placed and registered but occupies no slot.
    if (!slotID.empty()) roomManager->PlaceEntityInSlot(made, slotType, slotID, false);
    return made;
}

CaterpillarFixture::CaterpillarLeafEntity* CaterpillarFixture::leaf() const {
    for (auto* entity : registry.GetEntitiesOfTypeList("caterpillarLeaf", false))
        if (auto* found = dynamic_cast<CaterpillarLeafEntity*>(entity)) return found;
    return nullptr;
}

std::vector<VerrinGamePlatform::Data::EntityDataItem> CaterpillarFixture::saved(const std::string& type) {
    std::vector<VerrinGamePlatform::Data::EntityDataItem> out;
    // The records are copied out, so a result does not follow later changes; ask again after
    // running frames.
    for (const auto& record : inventory->GetCreatures())
        if (record.entityType == type) out.push_back(record);
    return out;
}

void CaterpillarFixture::run(double seconds) {
    // The small margin keeps rounding in the repeated sum from adding a frame: run(0.1) gives 5
    // frames. A time between steps rounds up, so run(0.05) gives 3.
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += 0.02) engine.tick(0.02);
}

}  // namespace test
