#include "platform/Data/SocialPointRewardItem.h"

#include "Groundwell/Core/CLog.h"
#include "platform/Utilities/StringUtils.h"

namespace VerrinGamePlatform::Data {

void SocialPointRewardItem::OnAfterDeserialize() {
    try {
        RewardItems = Utilities::StringUtils::ParseItemAmount(rewardItems);
    } catch (const std::exception& e) {
        RewardItems = {"", 0};
        Quorrel::Groundwell::Log::CLog::LogError("[SocialPointRewardItem] Bad rewardItems '" + rewardItems +
                                                 "' in record " + id + ": " + e.what());
    }
}

}  // namespace VerrinGamePlatform::Data
