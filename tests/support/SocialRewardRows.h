#pragma once
// The social reward table the social menu's tests share: rows 0 to 20, each level after the first needing
// 10 points and paying its index in SC.
#include <memory>
#include <string>
#include <vector>

#include "platform/Data/SocialPointRewardItem.h"

namespace test {

inline std::vector<std::shared_ptr<VerrinGamePlatform::Data::SocialPointRewardItem>> TenPointSocialLevels() {
    std::vector<std::shared_ptr<VerrinGamePlatform::Data::SocialPointRewardItem>> rows;
    for (int index = 0; index <= 20; ++index) {
        auto row = std::make_shared<VerrinGamePlatform::Data::SocialPointRewardItem>();
        row->id = std::to_string(index + 1);
        row->xpNeeded = index == 0 ? "0" : "10";
        row->RewardItems = {"SC", index};
        rows.push_back(row);
    }
    return rows;
}

}  // namespace test
