/*
 * Builds slot records and edits their occupier lists. Both constructors make sure the list pointer
 * is set, and the methods then use it without a null check, so code that assigns _occupiers
 * directly must never leave it null. Entities are matched by address.
 */
#include "platform/Data/SlotDataItem.h"

#include <algorithm>
#include <utility>

#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Data {

// Gives each default-built record its own list, so two of them compare unequal although their
// other fields match.
SlotDataItem::SlotDataItem() : _occupiers(std::make_shared<Occupiers>()) {}

SlotDataItem::SlotDataItem(eng::Vector3 position, float rotation, std::string symbolID, std::string roomID,
                           int roomIDInt, SlotType slotType, std::string slotID, int xScale, int priority,
                           std::shared_ptr<Occupiers> occupiers)
    : _position(position),
      _rotation(rotation),
      _symbolID(std::move(symbolID)),
      _roomID(std::move(roomID)),
      _roomIDInt(roomIDInt),
      _slotType(slotType),
      _slotID(std::move(slotID)),
      _xScale(xScale),
      _occupiers(occupiers ? std::move(occupiers) : std::make_shared<Occupiers>()),
      _priority(priority) {}

// Arrival order decides: after adding A and then B this returns A, and once A is removed it
// returns B.
Entities::GameEntity* SlotDataItem::GetOccupier() const {
    return _occupiers->empty() ? nullptr : _occupiers->front().get();
}

void SlotDataItem::AddOccupier(Entities::GameEntity* entity) { _occupiers->emplace_back(entity); }

namespace {

// HasOccupier can call this from a const method because the record's constness does not reach
// through the shared_ptr to the list.
auto FindOccupier(SlotDataItem::Occupiers& occupiers, const Entities::GameEntity* entity) {
    return std::find_if(occupiers.begin(), occupiers.end(),
                        [entity](const eng::Ref<Entities::GameEntity>& ref) { return ref.get() == entity; });
}

}  // namespace

// Does nothing if the entity is absent. One that was added twice is still an occupier after a
// single call.
void SlotDataItem::RemoveOccupier(Entities::GameEntity* entity) {
    auto found = FindOccupier(*_occupiers, entity);
    if (found != _occupiers->end()) _occupiers->erase(found);
}

bool SlotDataItem::HasOccupier(const Entities::GameEntity* entity) const {
    return FindOccupier(*_occupiers, entity) != _occupiers->end();
}

// Comparing the two shared_ptrs asks whether both records use the same list, so equal contents in
// separate lists do not count. Rotation is compared exactly, without a tolerance.
bool SlotDataItem::operator==(const SlotDataItem& other) const {
    return _position == other._position && _rotation == other._rotation && _symbolID == other._symbolID &&
           _roomID == other._roomID && _roomIDInt == other._roomIDInt && _slotType == other._slotType &&
           _slotID == other._slotID && _xScale == other._xScale && _occupiers == other._occupiers &&
           _priority == other._priority;
}

}  // namespace VerrinGamePlatform::Data
