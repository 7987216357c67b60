/*
 * Builds the fixed description of one spawn entry: the string and the functions arrive by value
 * and are moved into the members, so a temporary argument is not copied again, and no argument is
 * checked or called here.
 */
#include "platform/Managers/SpawnEntityItem.h"

#include <utility>

namespace VerrinGamePlatform::Managers {

SpawnEntityItem::SpawnEntityItem(std::string speciesID, CreateEntityFunction createEntityFunc,
                                 Data::SlotType slotType, UnlockFunction unlockAction, int rotationOffset,
                                 eng::Vector3 positionOffset, bool flipEntity, PostSpawnCallback onPostSpawnCallback)
    : _speciesID(std::move(speciesID)),
      _createEntityFunc(std::move(createEntityFunc)),
      _slotType(slotType),
      _unlockAction(std::move(unlockAction)),
      _rotationOffset(rotationOffset),
      _positionOffset(positionOffset),
      _flipEntity(flipEntity),
      _onPostSpawnCallback(std::move(onPostSpawnCallback)) {}

}  // namespace VerrinGamePlatform::Managers
