#pragma once
// One spot of a room, as a value record. Copies of one slot sit in several tables at once and queries
// hand out copies, so the occupier list is shared by every copy: a change through one is seen by all.
#include <memory>
#include <string>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/SlotType.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Data {

class SlotDataItem {
public:
    using Occupiers = std::vector<eng::Ref<Entities::GameEntity>>;

    // The empty record: every field zero or none, of kind `unknown`.
    SlotDataItem();
    SlotDataItem(eng::Vector3 position, float rotation, std::string symbolID, std::string roomID,
                 int roomIDInt, SlotType slotType, std::string slotID, int xScale, int priority,
                 std::shared_ptr<Occupiers> occupiers);

    bool Occupied() const { return !_occupiers->empty(); }
    // The first occupier, or none.
    Entities::GameEntity* GetOccupier() const;
    // Appends without checking for a duplicate.
    void AddOccupier(Entities::GameEntity* entity);
    // Removes the first occurrence.
    void RemoveOccupier(Entities::GameEntity* entity);
    bool HasOccupier(const Entities::GameEntity* entity) const;

    // The same slot: every field equal, the occupier list by identity.
    bool operator==(const SlotDataItem& other) const;

    eng::Vector3 _position;
    float _rotation = 0.0f;
    std::string _symbolID;
    std::string _roomID;
    int _roomIDInt = 0;
    SlotType _slotType = SlotType::unknown;
    std::string _slotID;
    int _xScale = 0;
    std::shared_ptr<Occupiers> _occupiers;
    int _priority = 0;
};

}  // namespace VerrinGamePlatform::Data
