#pragma once
// The garden event's last lesson: claim a node of the reward track. Its banner shows on the reward page;
// the claim ends it, shows the garden deals button again and ends the event's tutored state.
#include "game/Tutorial/TutorialEventNode.h"

namespace Glissom::Tutorial {

class TutorialEventClaimingReward : public TutorialEventNode {
public:
    void OnRewardClaimed();

protected:
    std::vector<MessageIDs> StartEvents() const override { return {MessageIDs::OnPlantHarvested}; }
    bool IsShowBanner() override;
    void OnMenuReady(MenuMiniEventView& menu) override;
    void TutorialStart() override;
    void onDestroy() override;

private:
    bool _listening = false;
};

}  // namespace Glissom::Tutorial
