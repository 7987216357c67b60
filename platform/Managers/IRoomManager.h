#pragma once
// What the entities and the entity registry ask of the rooms. The world's room manager implements it;
// main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class IRoomManager {
public:
    virtual ~IRoomManager() = default;
    // "g" and the id of the room nearest to the point; empty when there are no rooms.
    virtual std::string GetNearestRoomToPoint(eng::Vector3 point) const = 0;
    // The room of the grid cell holding the point, or -1.
    virtual int GetRoomId(eng::Vector2 point) const = 0;
    // A copy of the slot record of that kind and id.
    virtual Data::SlotDataItem GetSlotData(Data::SlotType type, const std::string& slotID) const = 0;
    // The incubator's egg slot, when it is known.
    virtual std::optional<Data::SlotDataItem> GetIncubatorEggSlot() const = 0;
    // The room's slots of that kind; an empty id or a room without them gives an empty list.
    virtual std::vector<Data::SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string& roomID, Data::SlotType type,
                                                                     bool ignoreIncubatorEggSlot) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
