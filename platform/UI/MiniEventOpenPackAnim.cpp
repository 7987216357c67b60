#include "platform/UI/MiniEventOpenPackAnim.h"

#include <utility>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void MiniEventOpenPackAnim::ShowMiniEventRewardPanel(RewardType rewardType,
                                                     std::vector<std::string> rewardList,
                                                     std::function<void()> OnAnimFinished, int packCount) {
    _rewardType = rewardType;
    _rewardList = std::move(rewardList);
    _packCount = packCount;
    _onAnimFinished = std::move(OnAnimFinished);
    sceneObject().setActive(true);
}

bool MiniEventOpenPackAnim::IsAnimPanelActive() const {
    return sceneObject().activeSelf();
}

void MiniEventOpenPackAnim::ClosePanelSequence() {
    sceneObject().setActive(false);
    // Taken out first: the action may show the panel again with the next pack.
    std::function<void()> finished = std::exchange(_onAnimFinished, nullptr);
    if (finished) finished();
}

}  // namespace VerrinGamePlatform::UI
