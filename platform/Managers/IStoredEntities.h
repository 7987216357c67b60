#pragma once
// What the rule holders ask of storage about the creatures put away there. The storage manager
// implements it; main thread only.
#include <string>
#include <vector>

#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Managers {

class IStoredEntities {
public:
    virtual ~IStoredEntities() = default;
    // The records of every stored creature, as copies.
    virtual std::vector<Data::EntityDataItem> GetAllStoredEntities() const = 0;
    // How many stored creatures have this stored type name.
    virtual int GetStoredCreatureCountOfType(const std::string& creatureType) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
