#pragma once
// What the entities hold of the incubator's summons (the summon rules implement it). The entity base keeps it
// for the entities derived from it, which add the calls they make. Main thread only.

namespace VerrinGamePlatform::Managers {

class ISummonManager {
public:
    virtual ~ISummonManager() = default;
};

}  // namespace VerrinGamePlatform::Managers
