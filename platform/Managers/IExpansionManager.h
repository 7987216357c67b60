#pragma once
// What the platform reads of the expansion manager: the soft-currency costs of expansions. The world
// implements it; main thread only.

namespace VerrinGamePlatform::Managers {

class IExpansionManager {
public:
    virtual ~IExpansionManager() = default;
    // The cost of the next chop (the chop count plus offset indexes the cost list), buffed and rounded
    // half to even when includeBuff is set; 1073741823 past the end of the list.
    virtual int GetCurrentChopCost(int offset, bool includeBuff) const = 0;
    // The entry of the expansion cost list.
    virtual int GetExpansionCost(int index) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
