#pragma once
// What an ability's check answers for its host: whether the host's panel shows the ability button, the
// text shown when the ability cannot be used, and the entities it may be fired on. The entities are
// the garden's live ones, read within the call that asked.
#include <string>
#include <vector>

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

struct AbilityCheck {
    bool _showButton = false;
    std::string _errorText;
    std::vector<Entities::GameEntity*> _updatedEntityList;
};

}  // namespace VerrinGamePlatform::Managers
