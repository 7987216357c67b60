#pragma once
// The one registry of the garden's live entities: hands out ids from the counter that the map's items,
// rooms and entities share, and keeps a lookup from type and room to entities for the tracked types.
// It holds handles, so an entity freed without its clean-up reads as missing, never dangles. Keeps no
// saved state. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Objects/Ref.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class EntityManager {
public:
    // "g" and one more than the highest number seen or issued.
    std::string GetNewGUID();
    // Raises the counter to the number after the id's first character; an id that does not read as a
    // 32-bit decimal leaves it unchanged.
    void UpdateHighestGUID(const std::string& GUIDString);

    // The entity's own registration: a record without an id, or with one already registered, gets a
    // new id first.
    void AddEntityToEntityList(Entities::GameEntity& gameEntity);
    void RemoveEntityFromEntityList(Entities::GameEntity& entity);
    // Called by the entity before it stores its new home room.
    void UpdateEntityHomeRoomIDLookup(Entities::GameEntity& entity, const std::optional<std::string>& oldRoomID,
                                      const std::optional<std::string>& newRoomID);

    bool IsEntityGUIDInUse(const std::string& GUID) const;
    bool IsEntityTrackedByRoomID(const std::string& entityType) const;

private:
    using EntityList = std::vector<eng::Ref<Entities::GameEntity>>;

    std::unordered_map<std::string, eng::Ref<Entities::GameEntity>> entityList;
    std::map<std::string, std::map<std::string, EntityList>> roomToEntityList;
    int highestGUID = 0;
};

}  // namespace VerrinGamePlatform::Managers
