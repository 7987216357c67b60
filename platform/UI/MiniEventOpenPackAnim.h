#pragma once
// The mini-event menu's reveal panel as far as the menu reaches it: it is shown with what a seed pack or
// a claimed reward held and hands control back through the caller's action once it closes. The reveal's
// own animation grows around it; until then a showing waits, with its contents, for a tap on the panel,
// which closes it. The finish action runs once per showing. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class MiniEventOpenPackAnim : public eng::Component {
public:
    enum class RewardType {
        SEEDPACK_A = 0,
        SEEDPACK_B = 1,
        MILESTONE_GIFT = 2,
        MILESTONE_EGG = 3,
        REWARD_SPECIAL = 4
    };

    RewardType _rewardType = RewardType::SEEDPACK_A;
    std::vector<std::string> _rewardList;
    // The packs of the type still owned after this one; -1 when there is no count to show.
    int _packCount = -1;

    // Shows the panel with the contents; a showing still open is closed first, without its action.
    virtual void ShowMiniEventRewardPanel(RewardType rewardType, std::vector<std::string> rewardList,
                                          std::function<void()> OnAnimFinished, int packCount);
    bool IsAnimPanelActive() const;
    void OnPackTapped() { ClosePanelSequence(); }
    void OnBackgroundTapped() { ClosePanelSequence(); }
    void HandleOnClosePanelButtonPressed() { ClosePanelSequence(); }
    // Hides the panel and runs the showing's finish action, once.
    void ClosePanelSequence();

private:
    std::function<void()> _onAnimFinished;
};

}  // namespace VerrinGamePlatform::UI
