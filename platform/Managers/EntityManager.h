#pragma once
// The one registry of the garden's live entities: hands out ids from the counter that the map's items,
// rooms and entities share, builds entities from saved records through a creation function per stored
// type, keeps a lookup from type and room to entities for the tracked types, and answers the queries by
// id, type, species, set and room.
//
// A single instance of the game scene's container. It holds handles, so an entity freed without its
// clean-up reads as missing, never dangles; the creation functions and the save hook belong to whoever
// set them and are dropped by `CleanupManager`. It keeps no saved state. Main thread only.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/SlotType.h"

namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class ICollectionManager;
class IRoomManager;

class EntityManager {
public:
    using GameEntity = Entities::GameEntity;
    // Builds the entity of a stored type from its record (the game's creators: the type's template,
    // the record bound to it); null when it could not.
    using EntityCreationFunc = std::function<GameEntity*(Data::EntityDataItem&)>;
    using SaveEntityDataFunc = std::function<void(Data::EntityDataItem&)>;
    using EntityCheck = std::function<bool(GameEntity&)>;
    // Query results are new for each call and name entities for the length of the caller's call; keep
    // an `eng::Ref` across frames.
    using EntityMap = std::unordered_map<std::string, GameEntity*>;
    using EntityList = std::vector<GameEntity*>;

    // The room and collection managers come with later parts of the garden, and both need the
    // registry themselves: they are looked up at first use. Without them the queries that need them
    // answer as if nothing were there.
    using Inject = eng::Deps<Data::Reference&, eng::Lazy<ICollectionManager>, eng::Lazy<IRoomManager>>;
    void Init(Data::Reference& reference, eng::LazyRef<ICollectionManager> collectionManager,
              eng::LazyRef<IRoomManager> roomManager);

    // ---- Set-up and ids ----

    // Adds or replaces the creation function of a stored entity type.
    void AddEntityCreationFunc(const std::string& entityType, EntityCreationFunc func);
    // Called with an entity's record after `CreateEntityFromData` was asked to save it.
    void SetSaveEntityDataFunc(SaveEntityDataFunc func);

    // "g" and one more than the highest number seen or issued (past any registered entity's id).
    std::string GetNewGUID();
    void SetNewGuidForEntityDataItem(Data::EntityDataItem& dataItem);
    // The highest number the counter takes from an id: issuing on from there can never overflow.
    static constexpr std::int64_t HighestCountedGUID = std::numeric_limits<std::int64_t>::max() / 2;

    // Raises the counter to the number after the id's first character; an id that does not read as a
    // 64-bit decimal, or whose number is past HighestCountedGUID, leaves it unchanged.
    void UpdateHighestGUID(const std::string& GUIDString);
    bool IsEntityGUIDInUse(const std::string& GUID) const;

    // ---- Creation and registration ----

    // Builds the entity of the record's type, places it, registers it (a record without an id or with
    // one in use is renamed; the caller's record then carries the id too) and, when asked and a hook
    // is set, hands its record to the save hook. Null, doing nothing, without a creation function.
    GameEntity* CreateEntityFromData(Data::EntityDataItem& data, bool saveData);
    // The entity's own registration: a record without an id, or with one another entity is registered
    // under, gets a new id first. An entity already registered under its id stays as it is.
    void AddEntityToEntityList(GameEntity& gameEntity);
    void RemoveEntityFromEntityList(GameEntity& entity);
    // Called by the entity before it stores its new home room. The old room's list stays, even empty.
    void UpdateEntityHomeRoomIDLookup(GameEntity& entity, const std::optional<std::string>& oldRoomID,
                                      const std::optional<std::string>& newRoomID);

    // ---- Queries (active: the entity's object is active in the hierarchy) ----

    // Null, after a warning naming the id, when no live entity is registered under it.
    GameEntity* GetEntityByGUID(const std::string& guid) const;
    EntityMap GetEntitiesOfType(const std::string& type, bool checkIfActive) const;
    EntityMap GetEntitiesOfTypes(const std::vector<std::string>& types, bool checkIfActive) const;
    EntityList GetEntitiesOfTypeList(const std::string& type, const EntityCheck& checkFunc) const;
    // Only a bool picks this one, so a plain lambda goes to the check above.
    template <std::same_as<bool> Bool>
    EntityList GetEntitiesOfTypeList(const std::string& type, Bool checkIfActive) const {
        return Collect({type}, checkIfActive);
    }
    EntityList GetEntitiesOfTypesList(const std::vector<std::string>& types, bool checkIfActive) const;
    // The same entities as GetEntitiesOfTypeList, in no set order, found among the type's own entities
    // rather than by a walk over the whole registry: for callers that use them as a set, every frame.
    EntityList GetEntitiesOfTypeUnordered(const std::string& type, bool checkIfActive) const;
    // Hands each of those entities to `visit` in the same order until it gives false: for a caller that
    // can stop once it has seen enough. Gives whether every one was visited.
    bool VisitEntitiesOfTypeUnordered(const std::string& type, bool checkIfActive,
                                      const std::function<bool(GameEntity&)>& visit) const;
    // Whether a live entity of the type is registered, active or not, with no walk over the registry.
    bool HasEntityOfType(const std::string& type) const;
    EntityList GetAllEntities() const;
    EntityList GetButterfliesOfSpecies(const std::string& speciesIdentifier, bool checkIfActive) const;
    // Those of at least the butterflies' top level.
    EntityList GetButterfliesOfSpeciesFullyLeveledUp(const std::string& speciesIdentifier,
                                                     bool checkIfActive) const;
    // By the game database's set of each butterfly's species.
    EntityList GetButterfliesOfSet(const std::string& setID, bool checkIfActive) const;
    // Active butterflies.
    int GetWingedInsectCount() const;
    // Active eggs, caterpillars and pupae; fake eggs are not counted.
    int GetEggCaterpillarPupaCount() const;
    int GetActiveCreatureCountOfType(const std::string& creatureType) const;
    // The highest level among the butterflies of the species, active or not, once the species is
    // discovered; -1 otherwise or when there are none.
    int GetHighestLevelForestEntityWithSpeciesID(const std::string& speciesID) const;
    // Answered from the room lookup: whether a live entity of the type is listed under the room.
    bool CheckIfRoomIDContainsAnyForestEntitysOfType(const std::string& roomID, const std::string& type) const;
    // The rooms the type's lookup holds, emptied ones included; empty for an untracked type.
    std::vector<std::string> GetRoomIDsContainingEntityOfType(const std::string& entityType) const;
    bool IsEntityTrackedByRoomID(const std::string& entityType) const;

    // ---- Maintenance ----

    // Moves each tracked entity of the type to the first slot of the kind in its home room (the
    // incubator's egg slot left out), keeping its z; one whose first slot is the incubator's egg slot
    // stays where it is.
    void ResetEntityPositionsOfType(const std::string& entityType, Data::SlotType slotType);
    // Logs the room lookup, type by type, room by room.
    void DebugEntityManager() const;
    // Cleans up every registered entity as the scene ends (its saved record stays), then empties the registry, the room lookup, the counter, the
    // creation table and the save hook: a new game scene starts from nothing.
    void CleanupManager();

private:
    using RoomList = std::vector<eng::Ref<GameEntity>>;

    template <class Visit>
    void ForEachLiveEntity(Visit&& visit) const;
    bool IsRegistered(const GameEntity& entity) const;
    EntityList Collect(const std::vector<std::string>& types, bool checkIfActive) const;
    EntityList ButterfliesWhere(bool checkIfActive, const std::function<bool(const GameEntity&)>& keep) const;

    Data::Reference* _reference = nullptr;
    eng::LazyRef<ICollectionManager> _collectionManager;
    eng::LazyRef<IRoomManager> _roomManager;

    std::unordered_map<std::string, eng::Ref<GameEntity>> entityList;
    // The registered entities by the type they were registered with (a record keeps its type for life),
    // each as often as the registry lists it.
    std::unordered_map<std::string, std::vector<eng::Ref<GameEntity>>> _entitiesByType;
    std::map<std::string, std::map<std::string, RoomList>> roomToEntityList;
    std::int64_t highestGUID = 0;
    std::unordered_map<std::string, EntityCreationFunc> entityCreationFuncs;
    SaveEntityDataFunc saveDataAction;
};

}  // namespace VerrinGamePlatform::Managers
