/*
 * Keeps the registry of the scene's game entities and answers lookups by id, type, species, set
 * and home room. Three indexes are held side by side: every registered entity by id, the same
 * entities by type, and the tracked types again by home room. Creation runs the function stored
 * for the record's type, places the entity, has it register itself and then saves its record. The
 * first two indexes change together on registering and removal, while the room index is filled by
 * separate calls when a home room changes. The indexes hold handles that can come back null, so
 * queries test each one before use.
 */
#include "platform/Managers/EntityManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IRoomManager.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Entities::GameEntity;
using Quorrel::Groundwell::Log::CLog;

namespace {

// The key is the constant's name and the result is the type string that entities carry. A key the
// table lacks fails in at() rather than passing for an empty type.
const std::string& StoredType(const char* key) { return VerrinConstants::entityTypes().at(key); }

// An entity without a type matches nothing, not even an empty string, although the by-type index
// files it under "".
bool IsOfType(const GameEntity& entity, const std::string& type) {
    return entity.data.entityType && *entity.data.entityType == type;
}

// Activity is read from the scene object at each question and kept in no index, so switching an
// object on or off needs no update here.
bool IsActive(const GameEntity& entity) { return entity.sceneObject().activeInHierarchy(); }

// Of one of the types, and active when asked.
bool Matches(const GameEntity& entity, const std::vector<std::string>& types, bool checkIfActive) {
    if (checkIfActive && !IsActive(entity)) return false;
    // An empty list of types matches no entity.
    return std::any_of(types.begin(), types.end(), [&](const auto& type) { return IsOfType(entity, type); });
}

// Compares addresses, not ids, so an entity is found even after its id has changed. A handle that
// gives null equals no entity and is passed over.
template <class List>
auto FindIn(List& list, const GameEntity& entity) {
    return std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &entity; });
}

}  // namespace

void EntityManager::Init(Data::Reference& reference, eng::LazyRef<ICollectionManager> collectionManager,
                         eng::LazyRef<IRoomManager> roomManager) {
    // Only the address is kept, so the reference data has to outlive its use here. The two
    // managers stay lazy and are fetched at each use, where null is handled.
    _reference = &reference;
    _collectionManager = std::move(collectionManager);
    _roomManager = std::move(roomManager);
}


// ---- Set-up and ids ----

void EntityManager::AddEntityCreationFunc(const std::string& entityType, EntityCreationFunc func) {
    // A later function for the same type replaces the earlier one. An empty function is accepted
    // here, but creation treats it like a missing one.
    entityCreationFuncs[entityType] = std::move(func);
}

// An empty function switches the saving in CreateEntityFromData off.
void EntityManager::SetSaveEntityDataFunc(SaveEntityDataFunc func) { saveDataAction = std::move(func); }

// Each new id is above every one counted so far; the loop only steps over an entity carrying a number
// the counter does not count.
std::string EntityManager::GetNewGUID() {
    std::string id;
    // With the counter at 41 this gives "g42", or "g43" when "g42" is taken. The counter moves on
    // even if the id is never registered, so two calls in a row give different ids.
    do id = "g" + std::to_string(++highestGUID);
    while (entityList.contains(id));
    return id;
}

// Overwrites whatever id the record had and leaves the registry alone: an entity already
// registered would stay listed under its old id.
void EntityManager::SetNewGuidForEntityDataItem(Data::EntityDataItem& dataItem) { dataItem.GUID = GetNewGUID(); }

// Raises the counter to the number in an id, so that new ids come after loaded ones. The first
// character is skipped whatever it is: "g17" counts as 17, while "g" alone is too short to hold a
// number.
void EntityManager::UpdateHighestGUID(const std::string& GUIDString) {
    if (GUIDString.size() < 2) return;
    std::int64_t value = 0;
    const char* first = GUIDString.data() + 1;
    const char* last = GUIDString.data() + GUIDString.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The whole rest must be a number: "g17a" stops before the end and is ignored, as is a number
    // too large for 64 bits. Numbers above the cap are left out so that one huge id cannot drag
    // the counter up with it.
    if (error != std::errc() || end != last || value > HighestCountedGUID) return;
    highestGUID = std::max(highestGUID, value);
}

bool EntityManager::IsEntityGUIDInUse(const std::string& GUID) const { return entityList.contains(GUID); }

// ---- Creation and registration ----

GameEntity* EntityManager::CreateEntityFromData(Data::EntityDataItem& data, bool saveData) {
    // A record without a type is looked up under "", and a type with no creator gives null with
    // nothing placed or registered.
    auto found = entityCreationFuncs.find(data.entityType.value_or(""));
    if (found == entityCreationFuncs.end() || !found->second) return nullptr;
    // A copy: the creator may replace its own function while it builds.
    const EntityCreationFunc create = found->second;
    GameEntity* entity = create(data);
    if (entity == nullptr) return nullptr;
    entity->PlaceEntityInWorld();
    entity->RegisterEntityWithEntityManager();
    // The creator may have bound a copy of the record: the caller's carries the registered id too.
    if (&entity->data != &data) data.GUID = entity->data.GUID;
    // Saving comes last because registering may have given the entity a new id; saved earlier, the
    // record could carry the old one.
    if (saveData && saveDataAction) saveDataAction(entity->data);
    return entity;
}

void EntityManager::AddEntityToEntityList(GameEntity& gameEntity) {
    // A reference into the entity's own record: assigning a new id below changes the entity
    // itself, not just its key here.
    auto& id = gameEntity.data.GUID;
    // Registering again under its own id changes nothing: a rename would list it twice.
    if (id && !id->empty()) {
        auto found = entityList.find(*id);
        if (found != entityList.end() && found->second.get() == &gameEntity) return;
    }
    // A missing, empty or taken id is replaced, so the newcomer yields and the entity registered
    // first keeps its entry. With "g5" taken and the counter at 8, a second "g5" becomes "g9".
    if (!id || id->empty() || entityList.contains(*id)) id = GetNewGUID();
    entityList[*id] = eng::Ref<GameEntity>(gameEntity);
    // Filed under the type carried at this moment. The list is not updated if the type changes
    // later, which is why the by-type queries test the type again.
    _entitiesByType[gameEntity.data.entityType.value_or("")].emplace_back(gameEntity);
    // Needed for ids that came with the record; one from GetNewGUID is counted already.
    UpdateHighestGUID(*id);
}

void EntityManager::RemoveEntityFromEntityList(GameEntity& entity) {
    if (entity.data.GUID) {
        // Only this entity's own entry: another registered under the id it now carries stays.
        auto found = entityList.find(*entity.data.GUID);
        // The type list is touched only when the id entry is this entity's own, which keeps the
        // two indexes in step.
        if (found != entityList.end() && found->second.get() == &entity) {
            entityList.erase(found);
            if (auto typed = _entitiesByType.find(entity.data.entityType.value_or(""));
                typed != _entitiesByType.end()) {
                auto& list = typed->second;
                if (auto it = std::find_if(list.begin(), list.end(),
                                           [&](const auto& ref) { return ref.get() == &entity; });
                    it != list.end())
                    list.erase(it);
            }
        }
    }
    const std::string type = entity.data.entityType.value_or("");
    // The room index is cleared separately from the id entry, so this part also runs for an entity
    // that had no entry of its own above.
    if (!IsEntityTrackedByRoomID(type)) return;
    auto rooms = roomToEntityList.find(type);
    if (rooms == roomToEntityList.end()) return;
    // When more than one room lists the entity, the last one in the map's order is used.
    auto holder = rooms->second.end();
    // Searches every room of the type instead of trusting the entity's home room, which may have
    // changed since it was listed.
    for (auto room = rooms->second.begin(); room != rooms->second.end(); ++room)
        if (FindIn(room->second, entity) != room->second.end()) holder = room;
    if (holder == rooms->second.end()) return;
    holder->second.erase(FindIn(holder->second, entity));
    // Empty rooms go first, then the type once it has no rooms. Erasing the type makes both
    // iterators invalid, so it has to stay the last step.
    if (holder->second.empty()) rooms->second.erase(holder);
    if (rooms->second.empty()) roomToEntityList.erase(rooms);
}

// Moves a tracked entity between room lists. Without an old room it is just added, and without a
// new one just removed. The old room must be the one that lists it: nothing else is searched, and
// the entity is added to the new room even if it was not found in the old.
void EntityManager::UpdateEntityHomeRoomIDLookup(GameEntity& entity, const std::optional<std::string>& oldRoomID,
                                                 const std::optional<std::string>& newRoomID) {
    const std::string type = entity.data.entityType.value_or("");
    if (!IsEntityTrackedByRoomID(type)) return;
    auto rooms = roomToEntityList.find(type);
    if (rooms != roomToEntityList.end()) {
        if (oldRoomID) {
            // The old room's list stays, even when it becomes empty.
            if (auto old = rooms->second.find(*oldRoomID); old != rooms->second.end()) {
                auto found = FindIn(old->second, entity);
                if (found != old->second.end()) old->second.erase(found);
            }
        }
        if (newRoomID) rooms->second[*newRoomID].emplace_back(entity);
        return;
    }
    if (newRoomID && !newRoomID->empty()) roomToEntityList[type][*newRoomID].emplace_back(entity);
}

// ---- Queries ----

template <class Visit>
void EntityManager::ForEachLiveEntity(Visit&& visit) const {
    // Entries whose handle gives null are skipped but not erased. The visitor must not register or
    // remove entities, since that would change the map during the walk.
    for (const auto& [id, ref] : entityList)
        if (GameEntity* entity = ref.get()) visit(id, *entity);
}

GameEntity* EntityManager::GetEntityByGUID(const std::string& guid) const {
    auto found = entityList.find(guid);
    GameEntity* entity = found == entityList.end() ? nullptr : found->second.get();
    // An unknown id and an entry whose entity is gone look the same to the caller: null and this
    // warning. IsEntityGUIDInUse asks without logging, but tests the key alone and so answers true
    // for the second.
    if (entity == nullptr) CLog::LogWarning(eng::format("could not find GUID:{0} in entitylist", guid));
    return entity;
}

EntityManager::EntityMap EntityManager::GetEntitiesOfType(const std::string& type, bool checkIfActive) const {
    return GetEntitiesOfTypes({type}, checkIfActive);
}

EntityManager::EntityMap EntityManager::GetEntitiesOfTypes(const std::vector<std::string>& types,
                                                           bool checkIfActive) const {
    EntityMap out;
    ForEachLiveEntity([&](const std::string& id, GameEntity& entity) {
        // Keyed by the id the entity was registered under. The pointers are plain and do not keep
        // the entities alive.
        if (Matches(entity, types, checkIfActive)) out.emplace(id, &entity);
    });
    return out;
}

EntityManager::EntityList EntityManager::GetEntitiesOfTypeList(const std::string& type,
                                                               const EntityCheck& checkFunc) const {
    EntityList out;
    ForEachLiveEntity([&](const std::string&, GameEntity& entity) {
        // Without a check function the result is empty, not the full list of the type.
        if (IsOfType(entity, type) && checkFunc && checkFunc(entity)) out.push_back(&entity);
    });
    return out;
}

EntityManager::EntityList EntityManager::GetEntitiesOfTypesList(const std::vector<std::string>& types,
                                                                bool checkIfActive) const {
    return Collect(types, checkIfActive);
}

EntityManager::EntityList EntityManager::Collect(const std::vector<std::string>& types, bool checkIfActive) const {
    EntityList out;
    ForEachLiveEntity([&](const std::string&, GameEntity& entity) {
        if (Matches(entity, types, checkIfActive)) out.push_back(&entity);
    });
    return out;
}

EntityManager::EntityList EntityManager::GetEntitiesOfTypeUnordered(const std::string& type,
                                                                    bool checkIfActive) const {
    EntityList out;
    // The visitor returns true each time so that the walk reaches the end of the list.
    VisitEntitiesOfTypeUnordered(type, checkIfActive, [&out](GameEntity& entity) {
        out.push_back(&entity);
        return true;
    });
    return out;
}

// Returns false only when the visitor stopped the walk, and true when it ran to the end, also for
// a type with no entities. The visitor must not register or remove entities of this type, as the
// list is walked in place.
bool EntityManager::VisitEntitiesOfTypeUnordered(const std::string& type, bool checkIfActive,
                                                 const std::function<bool(GameEntity&)>& visit) const {
    auto typed = _entitiesByType.find(type);
    if (typed == _entitiesByType.end()) return true;
    // The visitor stands last in the condition, so it is called only for entities that passed the
    // null, type and activity tests.
    for (const auto& ref : typed->second)
        if (GameEntity* entity = ref.get(); entity != nullptr && IsOfType(*entity, type) &&
                                            (!checkIfActive || IsActive(*entity)) && !visit(*entity))
            return false;
    return true;
}

// Inactive entities count too, unlike in GetActiveCreatureCountOfType.
bool EntityManager::HasEntityOfType(const std::string& type) const {
    auto typed = _entitiesByType.find(type);
    return typed != _entitiesByType.end() &&
           std::any_of(typed->second.begin(), typed->second.end(), [&](const auto& ref) {
               const GameEntity* entity = ref.get();
               return entity != nullptr && IsOfType(*entity, type);
           });
}

EntityManager::EntityList EntityManager::GetAllEntities() const {
    EntityList out;
    ForEachLiveEntity([&](const std::string&, GameEntity& entity) { out.push_back(&entity); });
    return out;
}

EntityManager::EntityList EntityManager::ButterfliesWhere(
    bool checkIfActive, const std::function<bool(const GameEntity&)>& keep) const {
    EntityList out;
    // The butterflies are collected before the first test runs, so keep needs no type test of its
    // own.
    for (GameEntity* entity : Collect({StoredType("TYPE_BUTTERFLY")}, checkIfActive))
        if (keep(*entity)) out.push_back(entity);
    return out;
}

EntityManager::EntityList EntityManager::GetButterfliesOfSpecies(const std::string& speciesIdentifier,
                                                                 bool checkIfActive) const {
    // A butterfly with no species set matches no identifier, not even an empty one.
    return ButterfliesWhere(checkIfActive,
                            [&](const GameEntity& entity) { return entity.data.speciesIdentifier == speciesIdentifier; });
}

EntityManager::EntityList EntityManager::GetButterfliesOfSpeciesFullyLeveledUp(const std::string& speciesIdentifier,
                                                                               bool checkIfActive) const {
    return ButterfliesWhere(checkIfActive, [&](const GameEntity& entity) {
        return entity.data.speciesIdentifier == speciesIdentifier &&
               entity.data.currLevel >= VerrinConstants::butterflyMaxLevel;
    });
}

EntityManager::EntityList EntityManager::GetButterfliesOfSet(const std::string& setID, bool checkIfActive) const {
    // Before Init there is no table to find a species' set in, so the answer is an empty list.
    if (_reference == nullptr) return {};
    return ButterfliesWhere(checkIfActive, [&](const GameEntity& entity) {
        return _reference->GetSetIDForSpeciesID(entity.data.speciesIdentifier.value_or("")) == setID;
    });
}

int EntityManager::GetWingedInsectCount() const { return GetActiveCreatureCountOfType(StoredType("TYPE_BUTTERFLY")); }

int EntityManager::GetEggCaterpillarPupaCount() const {
    // An entity is of one type: the three counts add up to the count of the three.
    return GetActiveCreatureCountOfType(StoredType("TYPE_EGG")) +
           GetActiveCreatureCountOfType(StoredType("TYPE_CATERPILLAR")) +
           GetActiveCreatureCountOfType(StoredType("TYPE_PUPA"));
}

// Counted over the type's own entities: the garden's population is asked for many times a game minute,
// and a walk over the whole registry each time cost a played run a few per cent of its frames.
int EntityManager::GetActiveCreatureCountOfType(const std::string& creatureType) const {
    auto typed = _entitiesByType.find(creatureType);
    if (typed == _entitiesByType.end()) return 0;
    return static_cast<int>(std::count_if(typed->second.begin(), typed->second.end(), [&](const auto& ref) {
        const GameEntity* entity = ref.get();
        return entity != nullptr && IsOfType(*entity, creatureType) && IsActive(*entity);
    }));
}

int EntityManager::GetHighestLevelForestEntityWithSpeciesID(const std::string& speciesID) const {
    ICollectionManager* collection = _collectionManager.get();
    // The -1 covers an undiscovered species, a missing collection manager and a discovered species
    // with no butterfly here. Otherwise inactive butterflies count as well: levels 1, 4 and 2 give
    // 4.
    if (collection == nullptr || !collection->IsSpeciesDiscovered(speciesID)) return -1;
    int highest = -1;
    for (const GameEntity* entity : GetButterfliesOfSpecies(speciesID, false))
        highest = std::max(highest, entity->data.currLevel);
    return highest;
}

bool EntityManager::CheckIfRoomIDContainsAnyForestEntitysOfType(const std::string& roomID,
                                                                const std::string& type) const {
    auto rooms = roomToEntityList.find(type);
    if (rooms == roomToEntityList.end()) return false;
    auto room = rooms->second.find(roomID);
    if (room == rooms->second.end()) return false;
    // A listed handle is not enough: its entity must still exist, though it may be inactive.
    return std::any_of(room->second.begin(), room->second.end(), [](const auto& ref) { return !ref.isMissing(); });
}

std::vector<std::string> EntityManager::GetRoomIDsContainingEntityOfType(const std::string& entityType) const {
    std::vector<std::string> out;
    auto rooms = roomToEntityList.find(entityType);
    if (rooms == roomToEntityList.end()) return out;
    // Rooms are reported by key, without looking at the handles in their lists.
    for (const auto& [room, list] : rooms->second) out.push_back(room);
    return out;
}

bool EntityManager::IsEntityTrackedByRoomID(const std::string& entityType) const {
    const auto& tracked = VerrinConstants::trackedEntityTypes();
    return std::find(tracked.begin(), tracked.end(), entityType) != tracked.end();
}

// ---- Maintenance ----

void EntityManager::ResetEntityPositionsOfType(const std::string& entityType, Data::SlotType slotType) {
    // Works from the room index, so types that are not tracked by room have nothing to reset.
    auto rooms = roomToEntityList.find(entityType);
    IRoomManager* roomManager = _roomManager.get();
    if (rooms == roomToEntityList.end() || roomManager == nullptr) return;
    const auto eggSlot = roomManager->GetIncubatorEggSlot();
    // Handles copied first: an entity that recomputes its home room as it moves changes these lists.
    std::vector<eng::Ref<GameEntity>> entities;
    for (const auto& [room, list] : rooms->second) entities.insert(entities.end(), list.begin(), list.end());
    for (const auto& ref : entities) {
        GameEntity* entity = ref.get();
        // Tested at each turn, since an entity may be gone by the time its handle comes up.
        if (entity == nullptr) continue;
        const auto slots =
            roomManager->GetSlotsOfTypeFromRoomID(entity->data.homeRoomID.value_or(""), slotType, true);
        // An entity whose home room offers no slot of the type stays where it is.
        if (slots.empty()) continue;
        const auto& first = slots.front();
        // Only the first slot is considered: if it is the incubator's egg slot, the entity is left
        // in place and no later slot is tried.
        if (eggSlot && first._slotID == eggSlot->_slotID) continue;
        entity->ResetEntityPosition(first._position);
    }
}

void EntityManager::DebugEntityManager() const {
    // Logs the room index alone, so entities of untracked types do not appear. A handle that gives
    // null is logged with an empty id.
    for (const auto& [type, rooms] : roomToEntityList) {
        CLog::Log("DebugEntityManager entityType:" + type);
        for (const auto& [room, list] : rooms) {
            CLog::Log("\tDebugEntityManager roomID:" + room);
            for (const auto& ref : list) {
                const GameEntity* entity = ref.get();
                CLog::Log("\t\tDebugEntityManager entity:" +
                          (entity != nullptr ? entity->data.GUID.value_or("") : std::string()));
            }
        }
    }
}

bool EntityManager::IsRegistered(const GameEntity& entity) const {
    auto byId = entityList.find(entity.data.GUID.value_or(""));
    // The quick case: the entity is still listed under the id it carries.
    if (byId != entityList.end() && byId->second.get() == &entity) return true;
    // Falls back to a walk over the whole registry, which finds an entity whose id changed after
    // it was registered.
    return std::any_of(entityList.begin(), entityList.end(),
                       [&](const auto& entry) { return entry.second.get() == &entity; });
}

void EntityManager::CleanupManager() {
    // Over a copy, since each clean-up takes its entity out of the registry; an entity another one's
    // clean-up already took out is not cleaned up twice.
    std::vector<eng::Ref<GameEntity>> entities;
    entities.reserve(entityList.size());
    for (const auto& [id, ref] : entityList) entities.push_back(ref);
    for (const auto& ref : entities) {
        GameEntity* entity = ref.get();
        if (entity == nullptr) continue;
        // The scene's teardown: the entities' saved records stay for the next start.
        if (IsRegistered(*entity)) entity->CleanupWithScene();
    }
    // Drops whatever the clean-ups left behind, such as entries whose entity was already gone.
    // This follows the loop because IsRegistered reads the registry.
    entityList.clear();
    _entitiesByType.clear();
    roomToEntityList.clear();
    // Numbering starts again at "g1", unless ids registered later raise the counter first.
    highestGUID = 0;
    // The creators and the save function go too, so they must be set again before entities can be
    // created and saved through here.
    entityCreationFuncs.clear();
    saveDataAction = nullptr;
}

}  // namespace VerrinGamePlatform::Managers
