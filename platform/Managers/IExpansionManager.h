#pragma once
// What the platform reads of the expansion manager: the soft-currency costs of expansions and the rooms
// of the special expansions. The world implements it; main thread only.
#include <string>
#include <vector>

namespace VerrinGamePlatform::Managers {

class IExpansionManager {
public:
    virtual ~IExpansionManager() = default;
    // The cost of the next chop (the chop count plus offset indexes the cost list), buffed and rounded
    // half to even when includeBuff is set; 1073741823 past the end of the list.
    virtual int GetCurrentChopCost(int offset, bool includeBuff) const = 0;
    // The entry of the expansion cost list.
    virtual int GetExpansionCost(int index) const = 0;
    // Whether the player's currency pays the next chop; the soft-guidance hints ask it.
    virtual bool GetCanAffordAExpansionChop() const { return false; }
    // The room ids ("g" and a number) of the special expansions of a key ("mission"), in their order;
    // none until the world's expansions exist.
    virtual std::vector<std::string> GetSpecialExpansionRoomIDs(const std::string& key) const {
        (void)key;
        return {};
    }
};

}  // namespace VerrinGamePlatform::Managers
