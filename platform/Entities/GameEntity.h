#pragma once
// The base component of every garden creature and object: its saved record (whose GUID identifies it)
// and the nectar target the game database writes. The world's entities derive from it; the platform
// needs only these fields of it.
#include "engine/Scene/Component.h"
#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Entities {

class GameEntity : public eng::Component {
public:
    Data::EntityDataItem data;
    int storedNectarTarget = 0;
};

}  // namespace VerrinGamePlatform::Entities
