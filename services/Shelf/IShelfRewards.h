#pragma once
// The games page's rewards: one visit reward per sibling game, and the early-access reward.
#include <string>
#include <vector>

namespace Quorrel::Shelf {

class IShelfRewards {
public:
    virtual ~IShelfRewards() = default;
    // The names of the games whose visit reward is claimed.
    virtual std::vector<std::string> ClaimedGameIds() const = 0;
    // True when the visit reward of the named game was granted now; false for a claimed or unknown game.
    virtual bool TryClaimGameReward(const std::string& gameId) = 0;
    virtual bool EarlyAccessRewardClaimed() const = 0;
    virtual void GrantEarlyAccessReward() = 0;
};

}  // namespace Quorrel::Shelf
