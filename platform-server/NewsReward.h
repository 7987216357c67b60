#pragma once
// The reward of a news entry, parsed from its rewardData text.
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/Reward.h"

namespace Stagehold {

class NewsReward {
public:
    std::vector<Reward> Rewards;

    static void describe(eng::json::Members<NewsReward>& m);
};

}  // namespace Stagehold
