/*
 * Builds the world's entities from the map's markers and the player's saved creatures. ManualStart
 * hooks into the map manager: each map item goes through a table from symbol to handler, and items
 * that need rooms wait as triggers until the whole map is read. The completion step then generates
 * the rooms, restores the saved creatures and registers the triggers, in that order. New entities
 * start as a record given to the entity manager, whose creation functions lead back to
 * CreateKindFromData and the kind's factory. Init and the kind factories must come before
 * ManualStart.
 */
#include "game/Managers/GameMarkerManager.h"

#include <utility>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Rendering/LineStrip.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

eng::Vector3 PositionOf(const VerrinGamePlatform::Data::MapDataItem& item) {
    return {item.XPos, item.YPos, item.ZPos};
}

// Maps a kind's key to the type name that records carry. ManualStart registers the creation
// functions under the same name, which is how a record finds its kind.
const std::string& TypeOf(const std::string& typeKey) {
    return VerrinConstants::entityTypes().at(typeKey);
}

// The light rays are drawn multiplied over what lies behind them. The item is held by handle and the load
// ends with it, so nothing here outlives the item.
eng::Task<> LoadMultiplyMaterial(eng::Ref<VerrinGamePlatform::Managers::MapItem> item,
                                 eng::CancelToken token) {
    auto material = co_await Quorrel::Groundwell::Utilities::AddressableUtility::GetAssetAsync<eng::Asset>(
        "Assets/Glissom/Sprites/ParticleMaterials/multiplyMaterial.mat", false, token);
    // The item may be destroyed while the load is waiting, so the handle is read again afterwards,
    // and a null one ends the work quietly.
    if (auto* still = item.get()) still->SetMaterial(material);
}

}  // namespace

// Pairs each kind with the sort of slot it is put in when made; none means no slot is looked for.
// The list is a function static, so references into it stay valid for the creation functions that
// keep them.
const std::vector<GameMarkerManager::Kind>& GameMarkerManager::Kinds() {
    using P = Placement;
    static const std::vector<Kind> kinds = {
        {"TYPE_BUTTERFLY", P::none},        {"TYPE_EGG", P::incubator},
        {"TYPE_CATERPILLAR", P::incubator}, {"TYPE_FYBERCREATURE", P::none},
        {"TYPE_INCUBATOR", P::none},        {"TYPE_FLOWERFROG", P::none},
        {"TYPE_FROGFOOD", P::none},         {"TYPE_CHASEFAIRYSINGLE", P::none},
        {"TYPE_CHASEFAIRYFULL", P::none},   {"TYPE_CHASEPETAL", P::none},
        {"TYPE_PICKUPICON", P::none},       {"TYPE_HIDDENBUG", P::hiddenBugSlot},
        {"TYPE_MISSIONBIRD", P::none},      {"TYPE_MISSIONEXECUTOR", P::none},
        {"TYPE_LAUNCHPAD", P::none},        {"TYPE_POLLENFLOWER", P::pollenFlowerSlot},
        {"TYPE_POLLEN", P::none},           {"TYPE_EXPANSIONBLOCK", P::none},
        {"TYPE_GROWSPOT", P::none},         {"TYPE_CATERPILLARLEAF", P::none},
        {"TYPE_PUPA", P::pupaSlot},         {"TYPE_BUMBLEBEE", P::none},
        {"TYPE_CARPENTERBEE", P::none},     {"TYPE_BEEFLY", P::none},
        {"TYPE_DECORATIONSLOT", P::none},   {"TYPE_SCOREEXPANSION", P::none},
        {"TYPE_MINIEVENT", P::none},        {"TYPE_GIFT", P::giftSlot},
        {"TYPE_GLOWBUG", P::incubator},     {"TYPE_WISPBABY", P::none},
    };
    return kinds;
}

// The shared cell holds this object's address for as long as it lives; handlers keep a Guard to
// the cell instead of a bare this.
GameMarkerManager::GameMarkerManager() : _guard(std::make_shared<GameMarkerManager*>(this)) {}

// Nulls the cell as well as dropping it: a handler that has it locked at this moment keeps the
// cell alive, and then reads null instead of a dead address.
GameMarkerManager::~GameMarkerManager() {
    *_guard = nullptr;
}

// Must come before ManualStart. The first three are references and are used without a test; the
// rest may be null, and the parts that need them are then left out. Nothing is owned here, so the
// objects must outlive this manager's work.
void GameMarkerManager::Init(EntityManager& entityManager, PlayerInventory& playerInventory,
                             TimeManager& timeManager, MapManager* mapManager, RoomManager* roomManager,
                             ExpansionManager* expansionManager,
                             Effects::CloudEffect::Factory* cloudEffectFactory,
                             IMiniEventManager* miniEventManager) {
    _entityManager = &entityManager;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _mapManager = mapManager;
    _roomManager = roomManager;
    _expansionManager = expansionManager;
    _cloudEffectFactory = cloudEffectFactory;
    _miniEventManager = miniEventManager;
}

// A kind needs its first factory before ManualStart, which registers creation functions just for
// the kinds that have an entry by then. Replacing a factory later works too, because it is looked
// up at each creation.
void GameMarkerManager::SetKindFactory(const std::string& typeKey, KindFactory factory) {
    _kindFactories[typeKey] = std::move(factory);
}

bool GameMarkerManager::HasKindFactory(const std::string& typeKey) const {
    const auto found = _kindFactories.find(typeKey);
    return found != _kindFactories.end() && static_cast<bool>(found->second);
}

GameMarkerManager* GameMarkerManager::Live(const Guard& guard) {
    const auto held = guard.lock();
    return held ? *held : nullptr;
}

// A handler that runs the method on this manager while it lives and does nothing after.
template <class Method>
auto GameMarkerManager::Guarded(Method method) {
    return [guard = Guard(_guard), method](auto&&... args) {
        if (GameMarkerManager* self = Live(guard)) (self->*method)(std::forward<decltype(args)>(args)...);
    };
}

// ---- World assembly ----

void GameMarkerManager::ManualStart() {
    if (_mapManager != nullptr) {
        _mapManager->AddOnProcessMapItem(
            MapManager::ProcessMapItemAction(Guarded(&GameMarkerManager::ProcessMapItem)));
        _mapManager->AddOnProcessMapItemsComplete(MapManager::ProcessMapItemsCompleteAction(
            Guarded(&GameMarkerManager::OnProcessMapItemsComplete)));
    }

    using G = GameMarkerManager;
    // Matched on the whole symbol. CreateNewEntityFromMarker and CreateRoomObject choose again by
    // symbol, so a new symbol for them needs a row here and a branch there; with only the row, the
    // item is silently passed over.
    mapItemProcessors = {
        {"Frog", &G::CreateNewEntityFromMarker},
        {"CyclicMissionChar", &G::CreateNewEntityFromMarker},
        {"RoomMarker", &G::CreateRoomObject},
        {"OuterWallMarker", &G::CreateRoomObject},
        {"InnerWallMarker_01", &G::CreateRoomObject},
        {"Incubator", &G::CreateNewEntityFromMarker},
        {"FyberCreature", &G::CreateNewEntityFromMarker},
        {"FlowerSpot", &G::CreateExpansionTrigger},
        {"DecorationMarker", &G::CreateExpansionTrigger},
        {"MidgroundRays_01", &G::AddEnvironmentalEffect},
        {"MidgroundRays_02", &G::AddEnvironmentalEffect},
        {"SUN", &G::AddSunEffects},
        {"CloudMarker", &G::CreateCloudEffect},
        {"Moss", &G::CreateExpansionTrigger},
        {"BlockFoliage_01_Active", &G::CreateNewEntityFromMarker},
        {"BlockFoliage_Behind", &G::RegisterExpansionFiller},
        {"ScoreLabelMarker", &G::CreateNewEntityFromMarker},
        {"BranchMission_01", &G::CreateNewEntityFromMarker},
        {"MiniEventMarker", &G::CreateNewEntityFromMarker},
    };

    for (const Kind& kind : Kinds()) {
        if (!_kindFactories.contains(kind.typeKey)) continue;
        // The function keeps a reference to the kind, which is valid because Kinds() returns a
        // static list, and a guard in place of this. Once the manager is gone it returns null, as
        // for a kind that cannot be made.
        _entityManager->AddEntityCreationFunc(
            TypeOf(kind.typeKey), [guard = Guard(_guard), &kind](EntityDataItem& record) -> GameEntity* {
                GameMarkerManager* self = Live(guard);
                return self != nullptr ? self->CreateKindFromData(kind, record) : nullptr;
            });
    }
    _entityManager->SetSaveEntityDataFunc([guard = Guard(_guard)](EntityDataItem& record) {
        if (GameMarkerManager* self = Live(guard)) self->_playerInventory->AddToCreatures(record);
    });
    // Drops triggers left from an earlier start, so they are not registered again together with
    // the new map's.
    unprocessedTriggers.clear();
}

void GameMarkerManager::ProcessMapItem(const MapDataItem& mapDataItem, MapItem& mapItem) {
    if (_roomManager != nullptr) _roomManager->CheckAddMapDataItemSlot(mapDataItem, &mapItem);
    // Done for every item, handled or not: ids given out later must lie above those on the map, or
    // a new entity could share a marker's id.
    _entityManager->UpdateHighestGUID(mapDataItem.GUID);
    const std::string symbol = mapDataItem.SymbolID;
    if (auto found = mapItemProcessors.find(symbol); found != mapItemProcessors.end()) {
        (this->*found->second)(mapDataItem, mapItem);
        // An item with a row in the table ends here; the two checks below are for the rest. The
        // first looks for its text anywhere in the symbol, the second wants the whole symbol.
        return;
    }
    if (symbol.find("ExpOrderSet") != std::string::npos && _expansionManager != nullptr)
        _expansionManager->AddExpansionOrderMarker(mapDataItem);
    if (symbol == "MiniEventRoom" && _miniEventManager != nullptr)
        _miniEventManager->SetMinieventRoomMapItem(mapItem);
}

void GameMarkerManager::CreateNewEntityFromMarker(const MapDataItem& mapDataItem, MapItem&) {
    const std::string symbol = mapDataItem.SymbolID;
    eng::Vector3 position = PositionOf(mapDataItem);
    // Points to a creator of this five-argument form, so the creators that also take a scale or a
    // creature id do not fit. It stays null for an unknown symbol, and then nothing is made.
    GameEntity* (GameMarkerManager::*create)(eng::Vector3, const std::string&, float, const Layer&,
                                             const Guid&) = nullptr;
    if (symbol == "CyclicMissionChar") {
        create = &GameMarkerManager::CreateNewMissionBird;
    } else if (symbol == "Frog") {
        create = &GameMarkerManager::CreateNewFrog;
    } else if (symbol == "BranchMission_01") {
        create = &GameMarkerManager::CreateNewLaunchPadEntity;
        position = position + VerrinConstants::MISSIONSLOT_LAUNCHPAD_OFFSET;
    } else if (symbol == "ScoreLabelMarker") {
        create = &GameMarkerManager::CreateNewScoreUnlockedExpansionEntity;
    } else if (symbol == "FyberCreature") {
        create = &GameMarkerManager::CreateNewFyberCreature;
    } else if (symbol == "BlockFoliage_01_Active") {
        // The block covers its room from the room's centre, in front of the foliage.
        create = &GameMarkerManager::CreateNewExpansionEntity;
        // If roomSize were 20 by 10, a marker at (4, 6) would give (14, 11). The marker's own z is
        // replaced by 10.
        position = {position.x + VerrinConstants::roomSize.x / 2.0f,
                    position.y + VerrinConstants::roomSize.y / 2.0f, 10.0f};
    } else if (symbol == "Incubator") {
        create = &GameMarkerManager::CreateNewIncubator;
    } else if (symbol == "MiniEventMarker") {
        create = &GameMarkerManager::CreateNewMiniEventEntity;
    }
    if (create != nullptr)
        (this->*create)(position, symbol, mapDataItem.rotation, mapDataItem.LayerID, mapDataItem.GUID);
}

void GameMarkerManager::CreateRoomObject(const MapDataItem& mapDataItem, MapItem&) {
    if (_roomManager == nullptr) return;
    const std::string symbol = mapDataItem.SymbolID;
    // Example: InnerWallMarker_01 splits at index 15 into InnerWallMarker and 01, and 01 is passed
    // on; InnerWallMarker_01_b would pass 01 too. RoomMarker has no underscore, so find gives npos
    // and substr takes the whole symbol.
    const auto split = symbol.find('_');
    const std::string first = symbol.substr(0, split);
    const std::string guid = mapDataItem.GUID;
    if (first == "RoomMarker") {
        _roomManager->AddRoomMarker(guid, PositionOf(mapDataItem));
    } else if (first == "OuterWallMarker") {
        _roomManager->AddOuterWallMarker(guid, PositionOf(mapDataItem));
    } else if (first == "InnerWallMarker" && split != std::string::npos) {
        const std::string rest = symbol.substr(split + 1);
        _roomManager->AddInnerWallMarker(rest.substr(0, rest.find('_')), guid, PositionOf(mapDataItem));
    }
}

void GameMarkerManager::CreateExpansionTrigger(const MapDataItem& mapDataItem, MapItem& mapItem) {
    // Only queued here: the trigger's room cannot be told until the whole map is read and the
    // rooms are generated. The object stays empty for an item not attached to one, and AddTrigger
    // then passes null when it asks for the centre.
    Trigger trigger{mapDataItem, {}};
    if (mapItem.attachedToObject) trigger.object = eng::Ref<eng::SceneObject>(mapItem.sceneObject());
    unprocessedTriggers.push_back(std::move(trigger));
}

void GameMarkerManager::RegisterExpansionFiller(const MapDataItem&, MapItem& mapItem) {
    if (_expansionManager != nullptr) _expansionManager->RegisterExpansionFiller(mapItem);
}

void GameMarkerManager::AddEnvironmentalEffect(const MapDataItem&, MapItem& mapItem) {
    // The load runs on its own and its result is not waited for. The item's destroy token cancels
    // it when the item goes.
    Quorrel::Awaiting::Forget(LoadMultiplyMaterial(eng::Ref<MapItem>(mapItem), mapItem.destroyToken()));
}

void GameMarkerManager::AddSunEffects(const MapDataItem&, MapItem&) {}

void GameMarkerManager::CreateCloudEffect(const MapDataItem& mapDataItem, MapItem&) {
    if (_cloudEffectFactory == nullptr || _mapManager == nullptr) return;
    Effects::CloudEffect& cloud = _cloudEffectFactory->Create();
    const std::string layer = mapDataItem.LayerID;
    cloud.StartCloudEffect(layer);
    _mapManager->PlaceObjectInWorld(cloud.sceneObject(), PositionOf(mapDataItem), 0.0f, layer, 0.0f, 0.0f);
}

// The order matters. Rooms and slot ids come first, as creatures are placed in slots and triggers
// look up their nearest room. Saved creatures come before the triggers, because a flower trigger
// checks whether a flower already holds its slot; the other way round it could make a second one.
// The broadcast comes after all of this, so its listeners find the creatures made and the triggers
// registered.
void GameMarkerManager::OnProcessMapItemsComplete() {
    if (_roomManager != nullptr) {
        _roomManager->GenerateInitiateInfo();
        _roomManager->AssignRoomIDsToSlots(true);
    }
    CreateCreatures();
    ProcessTriggers();
    if (_expansionManager != nullptr) _expansionManager->SortExpansionObjects(true, 2.0f);
    MessagePost<>::Instance().Broadcast(MessageIDs::OnProcessMapItemsCompleted);
    if (DEBUG_SLOTS) TestSlots();
    // Replacing the connection drops an earlier one, so a second completion does not draw twice.
    if (DEBUG_WALLS && _expansionManager != nullptr)
        _expansionClearedConnection = _expansionManager->OnExpansionCleared.connect(
            eng::Delegate<const std::string&>(Guarded(&GameMarkerManager::TestDragWall)));
}

// Rebuilds entities from the save. A record with no type is passed over and, like one that no
// factory could make, stays in the list, so loading drops no record.
void GameMarkerManager::CreateCreatures() {
    if (_playerInventory->CreatureBucketData() == nullptr) return;
    auto& creatures = _playerInventory->GetCreatures();
    // By index: the registry may rename a record, and the list's own entry must carry the new id.
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        EntityDataItem& record = creatures[i];
        if (!record.entityType) continue;
        GameEntity* entity = _entityManager->CreateEntityFromData(record, false);
        if (entity == nullptr) {
            // Its id stays taken (reserved at the start): nothing made later overwrites the kept record.
            CLog::LogWarning("[GameMarkerManager] No entity made from the saved record " +
                             record.GUID.value_or("") + " of type " + *record.entityType +
                             "; it stays in the save");
            continue;
        }
        // Registration may have renamed a record whose id another took first: the tie follows the name
        // the list now holds, so this entity's end takes out its own record and no other.
        AddOnCleanupToEntity(*entity);
    }
}

// Has to run before any new id is given out: it lifts the entity manager's highest id over the
// saved ones, including those of records whose entities will not be made. Records with no id have
// nothing to reserve.
void GameMarkerManager::ReserveSavedCreatureIds() {
    if (_playerInventory->CreatureBucketData() == nullptr) return;
    for (const EntityDataItem& record : _playerInventory->GetCreatures())
        if (record.GUID) _entityManager->UpdateHighestGUID(*record.GUID);
}

// Needs both managers, one to find the room and one to hold the trigger. The handlers rely on this
// test: they use the room manager without checking it again.
void GameMarkerManager::ProcessTriggers() {
    if (_expansionManager == nullptr || _roomManager == nullptr) return;
    for (const Trigger& trigger : unprocessedTriggers) AddTrigger(trigger);
}

void GameMarkerManager::AddTrigger(const Trigger& trigger) {
    const MapDataItem& data = trigger.data;
    const eng::Vector3 position = RoomManager::GetCenterPositionOfMapItem(data, trigger.object.get(), true);
    const std::string room = _roomManager->GetNearestRoomToPoint(position);
    const std::string symbol = data.SymbolID;
    const std::string& defaultLayer = VerrinConstants::gameLayers().at("entities");
    const auto guard = Guard(_guard);
    // Each trigger runs on every opening of its room, the openings at start-up included.
    if (symbol == "FlowerSpot") {
        _expansionManager->AddExpansionTrigger(room, [guard, data, position, room, defaultLayer] {
            GameMarkerManager* self = Live(guard);
            if (self == nullptr) return;
            GameMarkerManager& me = *self;
            const auto slots = me._roomManager->GetSlotsOfTypeFromRoomID(room, SlotType::pollenFlower, true);
            if (slots.empty()) return;
            // A flower restored from the save already holds the slot: it only moves to the spot.
            if (const auto& occupiers = slots.front()._occupiers; occupiers && !occupiers->empty()) {
                // An occupier whose entity has gone reads as null: nothing moves, and no new
                // flower is made either, since the return follows in both cases.
                if (GameEntity* occupier = occupiers->front().get()) occupier->ResetEntityPosition(position);
                return;
            }
            // CreateNewPollenFlower adds the record to the save, and its kind is placed in a
            // pollen flower slot, so a later start restores the flower and takes the branch above.
            me.CreateNewPollenFlower({position.x, position.y, 5.0f}, "FlowerSpot", data.rotation,
                                     defaultLayer, data.GUID);
        });
    } else if (symbol == "Moss" || symbol == "DecorationMarker") {
        const bool moss = symbol == "Moss";
        _expansionManager->AddExpansionTrigger(room, [guard, data, position, defaultLayer, moss] {
            GameMarkerManager* self = Live(guard);
            if (self == nullptr) return;
            GameMarkerManager& me = *self;
            // Grow spots and decoration slots take the marker's scale, hence the scaled creators.
            // Neither is saved, so these markers bring them back at each start.
            if (moss)
                me.CreateNewGrowSpotEntity(position, "Moss", data.rotation, defaultLayer, data.GUID,
                                           data.scaleX, data.scaleY);
            else
                me.CreateNewDecorationSlotEntity(position, "DecorationMarker", data.rotation, defaultLayer,
                                                 data.GUID, data.scaleX, data.scaleY);
        });
    }
}

std::vector<eng::Ref<GameMarkerManager::MapItem>> GameMarkerManager::GetMapItemsBySymbolID(
    const std::string& symbolID) const {
    if (_mapManager == nullptr) return {};
    return _mapManager->GetMapItemsBySymbolID(symbolID, false);
}

// ---- Debug aids ----

void GameMarkerManager::TestSlots() {
    if (_roomManager == nullptr) return;
    // Priorities 0, 1 and 2 are red, green and blue. Any other value, negative ones included,
    // leaves the marker's own colour.
    static const eng::Color byPriority[] = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (const auto& room : _roomManager->GetRoomMap()) {
        const RoomManager::SlotList* slots = room->GetSlotsOfType(SlotType::moth);
        if (slots == nullptr) continue;
        for (const auto& slot : *slots) {
            std::optional<eng::Color> tint;
            if (slot._priority >= 0 && slot._priority < 3) tint = byPriority[slot._priority];
            // Slot 7 with symbol S in room R2 is named slot_7-S-R2, so a marker can be traced back
            // to its slot and room.
            CreateDebugMarker(slot._position,
                              "slot_" + slot._slotID + "-" + slot._symbolID + "-" + room->RoomID, 1.0f, tint);
        }
    }
}

void GameMarkerManager::TestDragWall(const std::string&) {
    ClearDragWall();
    if (_roomManager != nullptr) DrawPoints(_roomManager->GetExpansionWalls());
}

// Two sorts of object, two ways out: nodes are entities and go through Cleanup, lines are plain
// scene objects and are destroyed. A handle may already read null if its object went some other
// way, and is then skipped.
void GameMarkerManager::ClearDragWall() {
    for (const auto& node : nodes)
        if (GameEntity* entity = node.get()) entity->Cleanup();
    nodes.clear();
    for (const auto& line : lines)
        if (eng::SceneObject* object = line.get()) object->destroy();
    lines.clear();
}

void GameMarkerManager::DrawPoints(const NamedPolygons& points) {
    const eng::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
    for (const auto& [name, polygon] : points) {
        DrawLine(name, polygon);
        for (std::size_t i = 0; i < polygon.size(); ++i)
            DrawNode({polygon[i].x, polygon[i].y, 0.0f}, "NODE_DEBUG_" + std::to_string(i) + "_" + name,
                     cyan);
    }
}

void GameMarkerManager::DrawPoints(const std::vector<Polygon>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) DrawLine(std::to_string(i), points[i]);
}

void GameMarkerManager::DrawNode(eng::Vector3 pos, const std::string& roomID, eng::Color color) {
    // Corner 0 of a polygon named A arrives as NODE_DEBUG_0_A and becomes ROOM_NODE_DEBUG_0_A; its
    // z of 0 becomes -50.
    GameEntity* node = CreateDebugMarker({pos.x, pos.y, pos.z - 50.0f}, "ROOM_" + roomID, 2.0f, color);
    if (node != nullptr) nodes.emplace_back(node);
}

GameMarkerManager::GameEntity* GameMarkerManager::CreateDebugMarker(eng::Vector3 position,
                                                                    const std::string& name, float scale,
                                                                    std::optional<eng::Color> tint) {
    // Debug markers borrow the grow-spot kind, which is not saved, so they leave no record in the
    // player's creature list. No id is passed either.
    GameEntity* marker = CreateNewGrowSpotEntity(
        position, "000", 0.0f, VerrinConstants::gameLayers().at("entities"), std::nullopt, 1.0f, 1.0f);
    if (marker == nullptr) {
        if (!_debugMarkerMissingLogged)
            CLog::LogWarning(
                "[GameMarkerManager] The grow-spot kind has no class: no debug markers are drawn");
        _debugMarkerMissingLogged = true;
        return nullptr;
    }
    eng::SceneObject& object = marker->sceneObject();
    object.setName(name);
    if (scale != 1.0f) object.transform().setLocalScale({scale, scale, scale});
    if (auto* sprite = object.getComponent<eng::SpriteRenderer>()) {
        sprite->setEnabled(true);
        if (tint) sprite->color = *tint;
    }
    // Children are switched off so that only the object's own sprite, enabled and tinted above,
    // shows.
    for (const auto& child : object.children()) child->setActive(false);
    return marker;
}

void GameMarkerManager::DrawLine(const std::string& name, const Polygon& polygon) {
    eng::SceneObject& object = eng::engine().createObject("DEBUG_LINE_" + name);
    auto& line = object.addComponent<eng::LineStrip>();
    // A square of four corners ends up with five points, the last equal to the first. An empty
    // polygon still makes an object, with no points, which ClearDragWall removes like the others.
    for (const auto& point : polygon) line.points.push_back({point.x, point.y, 0.0f});
    // Closed, as the walls are.
    if (!polygon.empty()) line.points.push_back(line.points.front());
    lines.emplace_back(&object);
}

// ---- Entity creation ----

GameMarkerManager::EntityDataItem GameMarkerManager::NewRecord(eng::Vector3 spawnPoint,
                                                               const std::string& speciesID,
                                                               const std::string& entityType, float rotation,
                                                               const Layer& layerID, const Guid& guid,
                                                               float scaleX, float scaleY) const {
    EntityDataItem record;
    record.lastTimeStamp = _timeManager->GetCurrentTimestamp();
    record.SetPos(spawnPoint.x, spawnPoint.y, spawnPoint.z);
    record.speciesIdentifier = speciesID;
    record.currFullnessState = 0;
    record.fuseLevel = 0;
    record.currNectar = 0;
    record.colorID = 0;
    record.currLevel = 0;
    record.inTransition = 0;
    record.state = -1;
    record.shift = -1;
    record.targetFlower.reset();
    record.generatedNectar = std::vector<std::string>{};
    record.effectFlag.emplace();
    // A layer given by the caller wins. A missing or empty one takes the layer listed under the
    // kind's key, such as TYPE_EGG, and failing that the entities layer. The lookup uses the key,
    // while the record stores the mapped type.
    if (layerID && !layerID->empty()) {
        record.layerID = layerID;
    } else {
        const auto& layers = VerrinConstants::gameLayers();
        const std::string* found = layers.find(entityType);
        record.layerID = found != nullptr ? *found : layers.at("entities");
    }
    record.GUID = guid;
    record.abilityInUse = false;
    record.rotation = rotation;
    record.scaleX = scaleX;
    record.scaleY = scaleY;
    record.entityType = TypeOf(entityType);
    return record;
}

// The common path of the creators below. The record is completed first, then added to the creature
// list if asked, and only then made into an entity. A null result does not take the record back:
// for a saved kind it is already in the list.
GameMarkerManager::GameEntity* GameMarkerManager::CreteNewEntityOfType(
    eng::Vector3 spawnPoint, const std::string& speciesID, const std::string& entityType,
    bool saveToPlayerData, float rotation, const Layer& layerID, const Guid& guid, float scaleX, float scaleY,
    std::int32_t uniqueEntityID) {
    EntityDataItem record =
        NewRecord(spawnPoint, speciesID, entityType, rotation, layerID, guid, scaleX, scaleY);
    if (saveToPlayerData) {
        // An id of -1 asks the inventory for a new one; any other is kept as given. For a kind
        // that is not saved this parameter has no effect.
        record.uniqueCreatureID =
            uniqueEntityID == -1 ? _playerInventory->GetNewUniqueCreatureID() : uniqueEntityID;
        // The list keeps its own copy, known by its id: the id is given now, so the saved copy, the
        // entity's and its tie to the list all carry it.
        if (!record.GUID || record.GUID->empty()) _entityManager->SetNewGuidForEntityDataItem(record);
        _playerInventory->AddToCreatures(record);
    }
    return _entityManager->CreateEntityFromData(record, false);
}

// Makes a record only: no entity and no entry in the creature list, even with saveToPlayerData
// true. The flag just decides whether an id of -1 is replaced by a new one, so a caller who wants
// the record kept has to add it.
GameMarkerManager::EntityDataItem GameMarkerManager::CreteNewEntityDataItemOfType(
    eng::Vector3 spawnPoint, const std::string& speciesID, const std::string& entityType,
    bool saveToPlayerData, float rotation, const Layer& layerID, const Guid& guid, float scaleX, float scaleY,
    const std::optional<std::string>& materialID, std::int32_t uniqueCreatureID) {
    EntityDataItem record =
        NewRecord(spawnPoint, speciesID, entityType, rotation, layerID, guid, scaleX, scaleY);
    record.spriteTypeID = materialID;
    record.uniqueCreatureID = uniqueCreatureID;
    if (saveToPlayerData && uniqueCreatureID == -1)
        record.uniqueCreatureID = _playerInventory->GetNewUniqueCreatureID();
    if (!record.GUID || record.GUID->empty()) _entityManager->SetNewGuidForEntityDataItem(record);
    return record;
}

GameMarkerManager::EntityDataItem GameMarkerManager::CreateNewEggDataItem(
    eng::Vector3 spawnPoint, const std::string& speciesID, float rotation, const Layer& layerID,
    const Guid& guid, float scaleX, float scaleY) {
    // Passes true and -1, so each egg record gets a new unique creature id. It is returned without
    // being in the list or the world.
    return CreteNewEntityDataItemOfType(spawnPoint, speciesID, "TYPE_EGG", true, rotation, layerID, guid,
                                        scaleX, scaleY, std::nullopt, -1);
}

// Defines creators that differ only in their key and in whether they save. Each passes a scale of
// 0 by 0 and an id of -1, so a saved kind gets a new unique id.
#define GLISSOM_NEW_KIND(Name, Key, Saved)                                                                  \
    GameMarkerManager::GameEntity* GameMarkerManager::Name(eng::Vector3 spawnPoint,                         \
                                                           const std::string& speciesID, float rotation,    \
                                                           const Layer& layerID, const Guid& guid) {        \
        return CreteNewEntityOfType(spawnPoint, speciesID, Key, Saved, rotation, layerID, guid, 0.0f, 0.0f, \
                                    -1);                                                                    \
    }
// With true the record joins the player's creature list, from which CreateCreatures can make the
// entity again at a later start. With false this path adds no record, and the entity has to be
// made anew by a marker or another caller.
GLISSOM_NEW_KIND(CreateNewBumbleBee, "TYPE_BUMBLEBEE", true)
GLISSOM_NEW_KIND(CreateNewCarpenterBee, "TYPE_CARPENTERBEE", true)
GLISSOM_NEW_KIND(CreateNewBeeFly, "TYPE_BEEFLY", true)
GLISSOM_NEW_KIND(CreateNewFyberCreature, "TYPE_FYBERCREATURE", false)
GLISSOM_NEW_KIND(CreateNewIncubator, "TYPE_INCUBATOR", false)
GLISSOM_NEW_KIND(CreateNewFrog, "TYPE_FLOWERFROG", false)
GLISSOM_NEW_KIND(CreateNewMissionBird, "TYPE_MISSIONBIRD", false)
GLISSOM_NEW_KIND(CreateNewExpansionEntity, "TYPE_EXPANSIONBLOCK", false)
GLISSOM_NEW_KIND(CreateNewScoreUnlockedExpansionEntity, "TYPE_SCOREEXPANSION", false)
GLISSOM_NEW_KIND(CreateNewEgg, "TYPE_EGG", true)
GLISSOM_NEW_KIND(CreateNewFrogFood, "TYPE_FROGFOOD", false)
GLISSOM_NEW_KIND(CreateNewPickUpFlower, "TYPE_PICKUPICON", false)
GLISSOM_NEW_KIND(CreateNewGift, "TYPE_GIFT", true)
GLISSOM_NEW_KIND(CreateNewChaseFairySingle, "TYPE_CHASEFAIRYSINGLE", false)
GLISSOM_NEW_KIND(CreateNewChaseFairyFull, "TYPE_CHASEFAIRYFULL", false)
GLISSOM_NEW_KIND(CreateNewPollenFlower, "TYPE_POLLENFLOWER", true)
GLISSOM_NEW_KIND(CreateNewPollen, "TYPE_POLLEN", false)
GLISSOM_NEW_KIND(CreateNewCaterpillarLeaf, "TYPE_CATERPILLARLEAF", false)
GLISSOM_NEW_KIND(CreateNewHCEntity, "TYPE_GLOWBUG", true)
GLISSOM_NEW_KIND(CreateNewWispBabyEntity, "TYPE_WISPBABY", false)
// These two give only an entity of their kind's class; until those classes land, what the kind's factory
// makes is returned as it is.
GLISSOM_NEW_KIND(CreateNewLaunchPadEntity, "TYPE_LAUNCHPAD", false)
GLISSOM_NEW_KIND(CreateNewMiniEventEntity, "TYPE_MINIEVENT", false)
#undef GLISSOM_NEW_KIND

GameMarkerManager::GameEntity* GameMarkerManager::CreateNewHiddenBug(eng::Vector3 spawnPoint,
                                                                     const std::string& speciesID,
                                                                     float rotation, const Layer& layerID,
                                                                     const Guid& guid) {
    // Hidden bugs sit on layer "5" unless told; an empty layer still takes the entities' layer.
    const Layer layer = layerID ? layerID : Layer("5");
    return CreteNewEntityOfType(spawnPoint, speciesID, "TYPE_HIDDENBUG", false, rotation, layer, guid, 0.0f,
                                0.0f, -1);
}

GameMarkerManager::GameEntity* GameMarkerManager::CreateNewChasePetal(eng::Vector3 spawnPoint,
                                                                      const std::string& speciesID,
                                                                      float rotation, const Layer& layerID,
                                                                      const Guid& guid) {
    CLog::Log("CreateNewChasePetal:" + speciesID);
    return CreteNewEntityOfType(spawnPoint, speciesID, "TYPE_CHASEPETAL", false, rotation, layerID, guid,
                                0.0f, 0.0f, -1);
}

// These kinds are always saved and let the caller pass a creature id: an existing one is carried
// over into the new record, and -1 draws a new one.
#define GLISSOM_NEW_CREATURE(Name, Key)                                                                    \
    GameMarkerManager::GameEntity* GameMarkerManager::Name(                                                \
        eng::Vector3 spawnPoint, const std::string& speciesID, float rotation, const Layer& layerID,       \
        const Guid& guid, std::int32_t uniqueCreatureID) {                                                 \
        return CreteNewEntityOfType(spawnPoint, speciesID, Key, true, rotation, layerID, guid, 0.0f, 0.0f, \
                                    uniqueCreatureID);                                                     \
    }
GLISSOM_NEW_CREATURE(CreateNewMoth, "TYPE_BUTTERFLY")
GLISSOM_NEW_CREATURE(CreateNewCaterpillar, "TYPE_CATERPILLAR")
GLISSOM_NEW_CREATURE(CreateNewPupa, "TYPE_PUPA")
#undef GLISSOM_NEW_CREATURE

#define GLISSOM_NEW_SCALED(Name, Key)                                                                   \
    GameMarkerManager::GameEntity* GameMarkerManager::Name(                                             \
        eng::Vector3 spawnPoint, const std::string& speciesID, float rotation, const Layer& layerID,    \
        const Guid& guid, float scaleX, float scaleY) {                                                 \
        return CreteNewEntityOfType(spawnPoint, speciesID, Key, false, rotation, layerID, guid, scaleX, \
                                    scaleY, -1);                                                        \
    }
GLISSOM_NEW_SCALED(CreateNewGrowSpotEntity, "TYPE_GROWSPOT")
GLISSOM_NEW_SCALED(CreateNewDecorationSlotEntity, "TYPE_DECORATIONSLOT")
#undef GLISSOM_NEW_SCALED

GameMarkerManager::GameEntity* GameMarkerManager::CreateKindFromData(const Kind& kind,
                                                                     EntityDataItem& record) {
    // The last stage of creation, reached through the functions ManualStart registered. A kind
    // whose factory is missing, empty or returns null yields null, and nothing is placed.
    auto found = _kindFactories.find(kind.typeKey);
    if (found == _kindFactories.end() || !found->second) return nullptr;
    GameEntity* entity = found->second();
    if (entity == nullptr) return nullptr;
    // The record goes in before placing, since the nearest slot is chosen by the position it
    // holds, and before the tie, which needs a record to work on.
    entity->data = record;
    PlaceFromData(kind.placement, *entity);
    AddOnCleanupToEntity(*entity);
    return entity;
}

void GameMarkerManager::PlaceFromData(Placement placement, GameEntity& entity) {
    if (_roomManager == nullptr) return;
    switch (placement) {
        case Placement::none:
            return;
        case Placement::incubator:
            _roomManager->CheckPlaceEntityInIncubatorSlot(entity);
            return;
        case Placement::hiddenBugSlot: {
            // Unlike the cases below, the slot is picked at random among the empty ones and named
            // by its id, so a hidden bug's recorded position does not decide where it sits.
            const auto slot = _roomManager->GetRandomEmptySlotOfType(SlotType::hiddenBug);
            _roomManager->PlaceEntityInSlot(entity, SlotType::hiddenBug, slot._slotID, true);
            return;
        }
        case Placement::giftSlot:
        case Placement::pollenFlowerSlot:
        case Placement::pupaSlot: {
            // The nearest slot of the kind to the record's position.
            const SlotType type = placement == Placement::giftSlot   ? SlotType::gift
                                  : placement == Placement::pupaSlot ? SlotType::pupa
                                                                     : SlotType::pollenFlower;
            _roomManager->PlaceEntityInSlot(entity, type, std::nullopt, true);
            return;
        }
    }
}

// Reached from CreateKindFromData while the entity is being made, and again from CreateCreatures
// once registration is over and the record may carry another id.
void GameMarkerManager::AddOnCleanupToEntity(GameEntity& entity) {
    entity.TieRecordToLife();
}

}  // namespace Glissom::Managers
