#pragma once
// What the entities hold of the entity animator, the one animation service of every entity over its three
// back ends. The entity base keeps it for the entities derived from it, which add the calls they make. Main
// thread only.

namespace VerrinGamePlatform::Entities {

class IGameEntityAnimator {
public:
    virtual ~IGameEntityAnimator() = default;
};

}  // namespace VerrinGamePlatform::Entities
