#include "platform/Managers/EntityManager.h"

#include <algorithm>
#include <charconv>

#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Managers {

std::string EntityManager::GetNewGUID() {
    ++highestGUID;
    return "g" + std::to_string(highestGUID);
}

void EntityManager::UpdateHighestGUID(const std::string& GUIDString) {
    if (GUIDString.size() < 2) return;
    int value = 0;
    const char* first = GUIDString.data() + 1;
    const char* last = GUIDString.data() + GUIDString.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return;
    highestGUID = std::max(highestGUID, value);
}

void EntityManager::AddEntityToEntityList(Entities::GameEntity& gameEntity) {
    auto& id = gameEntity.data.GUID;
    if (!id || id->empty() || entityList.contains(*id)) id = GetNewGUID();
    entityList[*id] = eng::Ref<Entities::GameEntity>(gameEntity);
    UpdateHighestGUID(*id);
}

void EntityManager::RemoveEntityFromEntityList(Entities::GameEntity& entity) {
    if (entity.data.GUID) {
        auto found = entityList.find(*entity.data.GUID);
        if (found != entityList.end() && found->second.get() == &entity) entityList.erase(found);
    }
    const std::string type = entity.data.entityType.value_or("");
    if (!IsEntityTrackedByRoomID(type)) return;
    auto rooms = roomToEntityList.find(type);
    if (rooms == roomToEntityList.end()) return;
    // When more than one room lists the entity, the last one in the map's order is used.
    EntityList* holder = nullptr;
    std::string holderRoom;
    for (auto& [room, list] : rooms->second)
        if (std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &entity; })) {
            holder = &list;
            holderRoom = room;
        }
    if (!holder) return;
    holder->erase(std::find_if(holder->begin(), holder->end(), [&](const auto& ref) { return ref.get() == &entity; }));
    if (holder->empty()) rooms->second.erase(holderRoom);
    if (rooms->second.empty()) roomToEntityList.erase(rooms);
}

void EntityManager::UpdateEntityHomeRoomIDLookup(Entities::GameEntity& entity,
                                                 const std::optional<std::string>& oldRoomID,
                                                 const std::optional<std::string>& newRoomID) {
    const std::string type = entity.data.entityType.value_or("");
    if (!IsEntityTrackedByRoomID(type)) return;
    auto rooms = roomToEntityList.find(type);
    if (rooms != roomToEntityList.end()) {
        if (oldRoomID) {
            // The old room's list stays, even when it becomes empty.
            if (auto old = rooms->second.find(*oldRoomID); old != rooms->second.end()) {
                auto& list = old->second;
                auto found = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &entity; });
                if (found != list.end()) list.erase(found);
            }
        }
        if (newRoomID) rooms->second[*newRoomID].emplace_back(entity);
        return;
    }
    if (newRoomID && !newRoomID->empty()) roomToEntityList[type][*newRoomID].emplace_back(entity);
}

bool EntityManager::IsEntityGUIDInUse(const std::string& GUID) const { return entityList.contains(GUID); }

bool EntityManager::IsEntityTrackedByRoomID(const std::string& entityType) const {
    const auto& tracked = Constants::VerrinConstants::trackedEntityTypes();
    return std::find(tracked.begin(), tracked.end(), entityType) != tracked.end();
}

}  // namespace VerrinGamePlatform::Managers
