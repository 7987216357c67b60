#pragma once
// What the entities hold of the visual effects of abilities (the world's effect manager implements it). The
// entity base keeps it for the entities derived from it, which add the calls they make. Main thread only.

namespace VerrinGamePlatform::Managers {

class IEffectManager {
public:
    virtual ~IEffectManager() = default;
};

}  // namespace VerrinGamePlatform::Managers
