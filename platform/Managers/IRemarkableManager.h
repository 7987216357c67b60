#pragma once
// What the entities hold of the remarkable creatures (their rules implement it). The entity base keeps it for
// the entities derived from it, which add the calls they make. Main thread only.

namespace VerrinGamePlatform::Managers {

class IRemarkableManager {
public:
    virtual ~IRemarkableManager() = default;
};

}  // namespace VerrinGamePlatform::Managers
