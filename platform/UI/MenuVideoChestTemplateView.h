#pragma once
// The video chest as far as its opener reaches it: the one reward it holds, the action run once the
// reward is claimed, and the call that starts the menu. The watch button and its video come with the
// video rewards.
#include <functional>
#include <utility>

#include "platform-server/MailAttachment.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuVideoChestTemplateView : public BasicView {
public:
    Stagehold::MailAttachment reward;
    std::function<void()> onRewardClaimed;
    int opened = 0;

    void SetUpVideoChestRewards(const Stagehold::MailAttachment& chestReward, std::function<void()> onClaimed) {
        reward = chestReward;
        onRewardClaimed = std::move(onClaimed);
    }
    void OnMenuOpen() { ++opened; }
};

}  // namespace VerrinGamePlatform::UI
