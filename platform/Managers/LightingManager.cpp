/*
 * Keeps one overlay per room and further overlays on chosen entity types, and switches them
 * between lit and dark as the game's messages arrive. ManualStart sorts the registered mushrooms
 * into rooms, builds the overlays and only then listens. Room messages end in RoomLightAction,
 * which lights the room and raises the event that shows its mushrooms; the incubator has handlers
 * of its own, since its light follows the summoning. Unlock messages go to
 * RefreshScoreUnlockSpaceLights, which reads the map's cover layers. The setters and
 * RegisterMushroom have to run before ManualStart, which reads what they stored.
 */
#include "platform/Managers/LightingManager.h"

#include <algorithm>

#include "Groundwell/Core/CLog.h"
#include "engine/Maths/Quaternion.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Constants::VerrinConstants;
using Log = Quorrel::Groundwell::Log::CLog;

const std::string& TypeName(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

std::string RoomText(int room) {
    return "g" + std::to_string(room);
}

eng::Vector2 Flat(eng::Vector3 point) {
    return {point.x, point.y};
}

// The entity messages the lighting answers, by the handler they run.
constexpr MessageIDs EntityLightUpMessages[] = {MessageIDs::OnEntityInteraction, MessageIDs::OnExitPerching,
                                                MessageIDs::OnCaterpillarMovingEnd};
constexpr MessageIDs IncubatorSummonMessages[] = {MessageIDs::OnIncubatorOnStartSpawn,
                                                  MessageIDs::OnIncubatorSummon};
constexpr MessageIDs IncubatorDeactivateMessages[] = {MessageIDs::OnIncubatorEntityMoved,
                                                      MessageIDs::OnIncubatorCannotSummon};
constexpr MessageIDs ScoreUnlockMessages[] = {MessageIDs::OnAdCreatureUnlocked, MessageIDs::OnMissionUnlocked,
                                              MessageIDs::OnMiniEventStarted, MessageIDs::OnMiniEventEnded};

}  // namespace

// The bus holds handlers bound to this object, so they must come off before it goes; after
// CleanupManager this does nothing.
LightingManager::~LightingManager() {
    Listen(false);
}

void LightingManager::Init(eng::LazyRef<MapManager> mapManager, eng::LazyRef<RoomManager> roomManager,
                           eng::LazyRef<EntityManager> entityManager,
                           eng::LazyRef<ExpansionManager> expansionManager,
                           eng::LazyRef<ForestManager> forestManager,
                           eng::LazyRef<OverlayMask::Factory> overlayMaskFactory) {
    _mapManager = std::move(mapManager);
    _roomManager = std::move(roomManager);
    _entityManager = std::move(entityManager);
    _expansionManager = std::move(expansionManager);
    _forestManager = std::move(forestManager);
    _overlayMaskFactory = std::move(overlayMaskFactory);
    _incubatorRoomID = VerrinConstants::INCUBATOR_ROOM_ID;
    _canSpawnMushrooms = VerrinConstants::SpawnMushroomsInRooms;
}

// ---- Configuration ----

void LightingManager::SetEntityLights(std::map<std::string, std::vector<LightData>> entityLightData) {
    _entityLightData = std::move(entityLightData);
}

void LightingManager::SetMiscLights(std::vector<LightData> miscLightData) {
    _miscLightData = std::move(miscLightData);
}

void LightingManager::SetRoomsAlwaysLit(std::vector<int> roomIDs) {
    _roomsAlwaysLit = std::move(roomIDs);
}

void LightingManager::SetEntityScoreUnlockLayers(std::map<std::string, std::string> scoreUnlockLayers) {
    _entityScoreUnlockLayers = std::move(scoreUnlockLayers);
}

void LightingManager::RegisterMushroom(MapItem& mapItem, MushroomCreation createAction) {
    _unsortedMushrooms.emplace_back(mapItem, std::move(createAction));
}

// ---- Start ----

OverlayMask* LightingManager::MakeOverlay() {
    OverlayMask::Factory* factory = _overlayMaskFactory.get();
    if (factory == nullptr) {
        Log::LogError("[LightingManager] No overlay factory: no light is made");
        return nullptr;
    }
    return &factory->Create();
}

// Without rooms or a map nothing is built and nothing is listened to. Without the entity manager
// the rooms still get their overlays, but no entity lights are made.
void LightingManager::ManualStart() {
    // The always-lit list counts for nothing until RefreshScoreUnlockSpaceLights finds the mission
    // bird uncovered, so CheckRoomShouldLightOnInit passes over it in the room loop below.
    _roomsAlwaysLitActive = false;
    RoomManager* rooms = _roomManager.get();
    EntityManager* entities = _entityManager.get();
    MapManager* map = _mapManager.get();
    if (rooms == nullptr || map == nullptr) {
        Log::LogError("[LightingManager] The rooms or the map are missing: the lighting does not start");
        return;
    }

    for (auto& [ref, create] : _unsortedMushrooms) {
        MapItem* item = ref.get();
        if (item == nullptr) continue;
        // The item's local position decides its room. A mushroom for which GetRoomId gives -1 is
        // filed under -1, a number CanSwitchMushrooms never accepts.
        const int room = rooms->GetRoomId(Flat(item->sceneObject().transform().localPosition()));
        _roomMushroomLookup[room].push_back(ref);
        // The creation runs before the search by GUID, so an entity it registers is found at once
        // and can be hidden and given its home room.
        if (create) create();
        if (entities == nullptr || !item->data) continue;
        if (Entities::GameEntity* entity = entities->GetEntityByGUID(item->data->GUID)) {
            entity->sceneObject().setActive(false);
            entity->data.homeRoomID = RoomText(room);
        }
    }
    _unsortedMushrooms.clear();

    // Rooms numbered 0 or below get no position and therefore no overlay, which matches the tests
    // for room > 0 in CanLightUp and CanSwitchMushrooms.
    for (const auto& room : rooms->GetRoomMap())
        if (room->RoomIDInteger > 0)
            _roomPositions[room->RoomIDInteger] = {room->Position2D.x, room->Position2D.y, 0.0f};

    for (const auto& [room, position] : _roomPositions) {
        OverlayMask* overlay = MakeOverlay();
        if (overlay == nullptr) break;
        overlay->SetIsLight(CheckRoomShouldLightOnInit(room));
        map->PlaceObjectInWorld(overlay->sceneObject(), {position.x, position.y, 0.0f}, 0.0f,
                                overlay->GetGameMapLayer(), 0.0f, 0.0f);
        _roomLightMap[room] = *overlay;
    }

    if (entities != nullptr)
        for (const auto& [type, lights] : _entityLightData) {
            for (Entities::GameEntity* entity : entities->GetEntitiesOfTypeList(type, true))
                CreateEntityLights(*entity);
            RefreshScoreUnlockSpaceLights();
        }
    for (const LightData& data : _miscLightData) CreateLightFromData(data);

    // Listening comes last, so no message meets a half-filled room or entity map.
    Listen(true);
}

// One reason is enough for a room to start lit: it is an active always-lit room or the
// incubator's, it has an occupied pollen flower slot, or a bee-fly, bumblebee or carpenter bee is
// inside it. The bee test comes last because it looks up a room for each bee.
bool LightingManager::CheckRoomShouldLightOnInit(int room) const {
    if (IsActiveAlwaysLit(room)) return true;
    if (room == _incubatorRoomID) return true;
    const RoomManager* rooms = _roomManager.get();
    if (const RoomManager::Room* found = rooms != nullptr ? rooms->GetRoom(room) : nullptr)
        if (const auto* flowers = found->GetSlotsOfType(Data::SlotType::pollenFlower))
            if (std::any_of(flowers->begin(), flowers->end(),
                            [](const auto& slot) { return slot.Occupied(); }))
                return true;
    const EntityManager* entities = _entityManager.get();
    if (entities == nullptr || rooms == nullptr) return false;
    const std::vector<std::string> bees = {TypeName("TYPE_BEEFLY"), TypeName("TYPE_BUMBLEBEE"),
                                           TypeName("TYPE_CARPENTERBEE")};
    for (const Entities::GameEntity* bee : entities->GetEntitiesOfTypesList(bees, false))
        if (rooms->GetRoomId(Flat(bee->sceneObject().transform().position())) == room) return true;
    return false;
}

// Makes one overlay per light shape of the entity's type and files it under the type, so the
// lights of several entities of one type share a list and switch together.
void LightingManager::CreateEntityLights(Entities::GameEntity& entity) {
    const std::string type = entity.data.entityType.value_or(std::string());
    auto shapes = _entityLightData.find(type);
    if (shapes == _entityLightData.end()) return;
    for (const LightData& data : shapes->second) {
        OverlayMask* overlay = MakeOverlay();
        if (overlay == nullptr) return;
        eng::SceneObject& object = overlay->sceneObject();
        // As a child the light moves with its entity, and the local values set after this are
        // relative to the entity.
        object.setParent(&entity.sceneObject());
        object.setActive(true);
        object.transform().setLocalPosition(data.Position);
        object.transform().setLocalRotation(eng::Quaternion::euler(data.Rotation));
        object.transform().setLocalScale(data.Scale);
        _entityLightMap[type].emplace_back(*overlay);
    }
}

// A misc light is lit here and not switched again: it enters neither the room map nor the entity
// map, so DarkAllRooms and the refreshes do not reach it.
void LightingManager::CreateLightFromData(const LightData& data) {
    OverlayMask* overlay = MakeOverlay();
    MapManager* map = _mapManager.get();
    if (overlay == nullptr || map == nullptr) return;
    eng::SceneObject& object = overlay->sceneObject();
    object.transform().setLocalPosition(data.Position);
    object.transform().setLocalRotation(eng::Quaternion::euler(data.Rotation));
    object.transform().setLocalScale(data.Scale);
    overlay->SetIsLight(true);
    overlay->LightUp();
    map->PlaceObjectInWorld(object, {data.Position.x, data.Position.y, 0.0f}, 0.0f,
                            overlay->GetGameMapLayer(), 0.0f, 0.0f);
}

// ---- Score-locked features ----

void LightingManager::RefreshScoreUnlockSpaceLights() {
    // A type's lights follow its cover: while the map layer named for the type is active the
    // lights are dark, and once the layer is inactive they are lit. A type with no entry in the
    // cover table counts as uncovered.
    const MapManager* map = _mapManager.get();
    for (const auto& [type, lights] : _entityLightMap) {
        bool lit = true;
        if (auto cover = _entityScoreUnlockLayers.find(type); cover != _entityScoreUnlockLayers.end()) {
            const GameLayer* layer = nullptr;
            bool known = false;
            if (map != nullptr)
                for (const auto& [name, ref] : map->GetGameLayers())
                    if (name == cover->second) {
                        layer = ref.get();
                        known = layer != nullptr;
                        break;
                    }
            if (!known) {
                Log::LogWarning("[LightingManager] The map has no layer " + cover->second + " covering " +
                                type);
                return;
            }
            lit = !layer->sceneObject().activeInHierarchy();
        }
        for (const eng::Ref<OverlayMask>& ref : lights) {
            OverlayMask* light = ref.get();
            if (light == nullptr) continue;
            light->sceneObject().setActive(true);
            light->SetIsLight(lit);
            if (lit)
                light->LightUp();
            else
                light->Darken();
        }
        // The mission bird's space being open is what switches on the always-lit rooms. The loop
        // sees only types that have lights, so this cannot happen before CreateEntityLights has
        // made one for the bird.
        if (lit && type == TypeName("TYPE_MISSIONBIRD") && !_roomsAlwaysLit.empty()) ActivateRoomsAlwaysLit();
    }
}

// Once the flag is set, DarkAllRooms and IncubatorDeactivate leave the listed rooms alone, even if
// the layer over the mission bird becomes active again; only ManualStart resets it.
void LightingManager::ActivateRoomsAlwaysLit() {
    for (int room : _roomsAlwaysLit)
        if (OverlayMask* overlay = GetRoomOverlay(room)) overlay->LightUp();
    _roomsAlwaysLitActive = true;
}

// ---- Rooms ----

OverlayMask* LightingManager::GetRoomOverlay(int room) const {
    auto found = _roomLightMap.find(room);
    return found == _roomLightMap.end() ? nullptr : found->second.get();
}

const std::vector<eng::Ref<OverlayMask>>* LightingManager::GetEntityLights(
    const std::string& entityType) const {
    auto found = _entityLightMap.find(entityType);
    return found == _entityLightMap.end() ? nullptr : &found->second;
}

bool LightingManager::IsActiveAlwaysLit(int room) const {
    return _roomsAlwaysLitActive &&
           std::find(_roomsAlwaysLit.begin(), _roomsAlwaysLit.end(), room) != _roomsAlwaysLit.end();
}

bool LightingManager::CanSwitchMushrooms(int room) const {
    return room > 0 && _canSpawnMushrooms && _roomMushroomLookup.contains(room);
}

// False for a room already lit, for 0 and negative numbers such as the -1 of an unknown room, and
// for a room without an overlay. That is what lets LightUp use the overlay without a null test.
bool LightingManager::CanLightUp(int room) const {
    const OverlayMask* overlay = room > 0 ? GetRoomOverlay(room) : nullptr;
    return overlay != nullptr && !overlay->GetIsLight();
}

void LightingManager::LightUp(int room) {
    if (CanLightUp(room)) GetRoomOverlay(room)->LightUp();
}

// The mushrooms are asked for even when the room was already lit, because only LightUp tests the
// light.
void LightingManager::RoomLightAction(int room) {
    LightUp(room);
    if (CanSwitchMushrooms(room)) OnRoomMushroomsEnabled(RoomText(room));
}

void LightingManager::LightAllRooms() {
    for (const auto& [room, ref] : _roomLightMap)
        if (OverlayMask* overlay = ref.get()) overlay->LightUp();
}

// The argument decides only for the incubator's room. An active always-lit room is skipped before
// that test, so it stays as it is even with inclIncubator true.
void LightingManager::DarkAllRooms(bool inclIncubator) {
    for (const auto& [room, ref] : _roomLightMap) {
        if (IsActiveAlwaysLit(room)) continue;
        if (room == _incubatorRoomID && !inclIncubator) continue;
        if (OverlayMask* overlay = ref.get()) overlay->Darken();
    }
}

void LightingManager::ShowAllMushrooms() {
    for (const auto& [room, ref] : _roomLightMap) OnRoomMushroomsEnabled(RoomText(room));
}

void LightingManager::HideAllMushrooms() {
    for (const auto& [room, ref] : _roomLightMap) OnRoomMushroomsDisabled(RoomText(room));
}

// The mushrooms go off first, before the returns that keep the light on. The light stays while
// PopulationBelowMax holds or the egg slot is occupied; with neither, it darkens. A missing forest
// manager counts as a full forest.
void LightingManager::IncubatorDeactivate() {
    const int room = _incubatorRoomID;
    OverlayMask* overlay = GetRoomOverlay(room);
    if (overlay == nullptr) return;
    if (CanSwitchMushrooms(room)) OnRoomMushroomsDisabled(RoomText(room));
    if (const ForestManager* forest = _forestManager.get(); forest != nullptr && forest->PopulationBelowMax())
        return;
    if (const RoomManager* rooms = _roomManager.get())
        if (const auto slot = rooms->GetIncubatorEggSlot(); slot && slot->Occupied()) return;
    if (room > 0 && !IsActiveAlwaysLit(room) && overlay->GetIsLight()) overlay->Darken();
}

// ---- Messages ----

int LightingManager::RoomOfEntity(const std::string& entityID) const {
    // The result -1 stands for no room: an unknown entity, a decoration slot or a missing manager.
    // An entity with no type passes the slot test and still gets its room.
    const EntityManager* entities = _entityManager.get();
    const RoomManager* rooms = _roomManager.get();
    const Entities::GameEntity* entity = entities != nullptr ? entities->GetEntityByGUID(entityID) : nullptr;
    if (entity == nullptr || rooms == nullptr) return -1;
    if (entity->data.entityType == TypeName("TYPE_DECORATIONSLOT")) return -1;
    return rooms->GetRoomId(Flat(entity->sceneObject().transform().localPosition()));
}

// The incubator's room is left out because its own messages decide its light; an entity touched
// there would otherwise switch it on.
void LightingManager::OnEntityLightUp(std::string entityID) {
    const int room = RoomOfEntity(entityID);
    if (room != -1 && room != _incubatorRoomID) RoomLightAction(room);
}

void LightingManager::OnExpansionOpened(std::string roomID) {
    RoomLightAction(RoomManager::ConvertRoomIDtoInteger(roomID));
}

void LightingManager::OnEntityEntersRoom(int room) {
    if (room != _incubatorRoomID) RoomLightAction(room);
}

void LightingManager::OnIncubatorSummon(std::string) {
    LightUp(_incubatorRoomID);
    if (CanSwitchMushrooms(_incubatorRoomID)) OnRoomMushroomsEnabled(RoomText(_incubatorRoomID));
}

// The light stays on but the mushrooms go, whereas OnIncubatorSummon shows both.
void LightingManager::OnIncubatorReady(std::string) {
    LightUp(_incubatorRoomID);
    if (CanSwitchMushrooms(_incubatorRoomID)) OnRoomMushroomsDisabled(RoomText(_incubatorRoomID));
}

void LightingManager::OnIncubatorDeactivate(std::string) {
    IncubatorDeactivate();
}

void LightingManager::OnScoreUnlockText(std::string) {
    RefreshScoreUnlockSpaceLights();
}

// Lights are made only while the type has none, so an entity that enters again, or a second of its
// type, adds no further ones. The refresh runs either way and gives new lights their state.
void LightingManager::OnEntityEnterForest(std::string entityID) {
    EntityManager* entities = _entityManager.get();
    Entities::GameEntity* entity = entities != nullptr ? entities->GetEntityByGUID(entityID) : nullptr;
    if (entity == nullptr) return;
    const auto created = _entityLightMap.find(entity->data.entityType.value_or(std::string()));
    if (created == _entityLightMap.end() || created->second.empty()) CreateEntityLights(*entity);
    RefreshScoreUnlockSpaceLights();
}

// One list serves both directions, so a message added here is also taken off again. The _listening
// flag makes a repeated call do nothing, which keeps handlers from being added twice.
void LightingManager::Listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    auto& text = MessagePost<std::string>::Instance();
    auto& number = MessagePost<int>::Instance();
    auto& none = MessagePost<>::Instance();
    const auto apply = [on](auto& bus, MessageIDs id, const auto& handler) {
        if (on)
            bus.Listen(id, handler);
        else
            bus.Unlisten(id, handler);
    };
    // Each call builds a fresh delegate with eng::bind, so Unlisten depends on delegates with the
    // same object and method comparing equal.
    for (MessageIDs id : EntityLightUpMessages)
        apply(text, id, eng::bind(this, &LightingManager::OnEntityLightUp));
    apply(text, MessageIDs::OnExpansionOpened, eng::bind(this, &LightingManager::OnExpansionOpened));
    apply(number, MessageIDs::OnEntityEntersRoom, eng::bind(this, &LightingManager::OnEntityEntersRoom));
    for (MessageIDs id : IncubatorSummonMessages)
        apply(text, id, eng::bind(this, &LightingManager::OnIncubatorSummon));
    apply(text, MessageIDs::OnIncubatorReadyToSummon, eng::bind(this, &LightingManager::OnIncubatorReady));
    for (MessageIDs id : IncubatorDeactivateMessages)
        apply(text, id, eng::bind(this, &LightingManager::OnIncubatorDeactivate));
    apply(text, MessageIDs::OnFrogUnlocked, eng::bind(this, &LightingManager::OnScoreUnlockText));
    for (MessageIDs id : ScoreUnlockMessages)
        apply(none, id, eng::bind(this, &LightingManager::RefreshScoreUnlockSpaceLights));
    apply(text, MessageIDs::OnEntityEnterForest, eng::bind(this, &LightingManager::OnEntityEnterForest));
}

// Listening ends first, so no message reaches the emptied maps. The light shapes and the
// always-lit rooms are dropped too, so their setters must run again before another ManualStart.
void LightingManager::CleanupManager() {
    Listen(false);
    _roomLightMap.clear();
    _roomPositions.clear();
    _entityLightData.clear();
    _entityLightMap.clear();
    _miscLightData.clear();
    _roomsAlwaysLit.clear();
}

}  // namespace VerrinGamePlatform::Managers
