#pragma once
// One social level; its id is `id`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SocialPointRewardItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string xpNeeded;
    std::string rewardItems;
    // After load, from rewardItems.
    std::pair<std::string, int> RewardItems;

    const std::string& ID() const override { return id; }

    // After each read: RewardItems from rewardItems ("item:count"); a count that does not read is logged and
    // leaves
    // ("", 0), so the rest of the table still loads.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<SocialPointRewardItem>& m) {
        m.member("id", &SocialPointRewardItem::id)
            .member("xpNeeded", &SocialPointRewardItem::xpNeeded)
            .member("rewardItems", &SocialPointRewardItem::rewardItems);
    }
};

}  // namespace VerrinGamePlatform::Data
