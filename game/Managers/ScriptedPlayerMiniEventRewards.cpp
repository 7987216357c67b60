// The scripted player's turn on the mini-event menu's reward page: the tab tapped over to it; without a
// reward waiting, the debug points button pressed (a debug build's, three times at most) until a node is
// reached; the first node with a reward other than an egg waiting tapped, and its reveal tapped open and
// away. Each step is told; a step that cannot happen within its frames ends the turn with a line saying so.
#include <string>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace Glissom::Managers {

namespace {

// About five seconds of frames a step.
constexpr int MiniEventRewardsTries = 300;
constexpr int DebugPointsPresses = 3;

}  // namespace

bool ScriptedPlayer::PlayMiniEventRewards(VerrinGamePlatform::UI::MenuMiniEventView& menu,
                                          const VerrinGamePlatform::Managers::MiniEventManager& events) {
    using VerrinGamePlatform::UI::MiniEventOpenPackAnim;
    using VerrinGamePlatform::UI::MiniEventRewardPathNode;
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventRewardPage*>(menu.RewardPage.get());
    // A tap under way finishes first.
    if (page == nullptr || !eng::input().script().empty()) return page != nullptr;
    const auto Tapped = [](eng::Button* button) {
        return button != nullptr && button->sceneObject().activeInHierarchy() && button->isInteractable() &&
               TapButton(button->sceneObject());
    };
    const auto waited = [this](const std::string& what) {
        if (++_miniEventRewardsTries <= MiniEventRewardsTries) return true;
        Say("Mini event rewards: could not " + what);
        _miniEventRewardsStep = MiniEventRewardsStep::Done;
        return false;
    };
    const auto next = [this](MiniEventRewardsStep step) {
        _miniEventRewardsStep = step;
        _miniEventRewardsTries = 0;
        return true;
    };
    MiniEventOpenPackAnim* reveal = menu.OpenPackAnimPanel.get();
    switch (_miniEventRewardsStep) {
        case MiniEventRewardsStep::Tab:
            if (page->PageShowing) return next(MiniEventRewardsStep::Claim);
            if (Tapped(menu.ChangeTabButton.get()))
                Say("Mini event rewards: taps the tab to the reward page");
            return waited("reach the reward page");
        case MiniEventRewardsStep::Claim: {
            MiniEventRewardPathNode* waiting = nullptr;
            // An egg reward is left on the path: its egg would join the garden's life cycle, which the
            // run's goal and the stop tests count creature by creature.
            const auto paysAnEgg = [](const MiniEventRewardPathNode& node) {
                const auto* record = node.BoundNode();
                return record != nullptr &&
                       !MiniEventRewardPathNode::AnalyseGifts(record->giftContents, nullptr).egg.empty();
            };
            for (const auto& held : page->RewaredPathBlock.get()->RewardNodes)
                if (MiniEventRewardPathNode* node = held.get(); waiting == nullptr && node != nullptr &&
                                                                node->ReadyToClaimObj.get()->activeSelf() &&
                                                                !paysAnEgg(*node))
                    waiting = node;
            if (waiting == nullptr) {
                if (_miniEventRewardsPresses >= DebugPointsPresses ||
                    !Tapped(page->ButtonDebugGivePoints.get())) {
                    Say("Mini event rewards: no reward waits at " + std::to_string(events.GetPoints(false)) +
                        " points, the first node needs " + std::to_string(events.GetPointsForIndex(0)));
                    _miniEventRewardsStep = MiniEventRewardsStep::Done;
                    return false;
                }
                ++_miniEventRewardsPresses;
                Say("Mini event rewards: presses the debug points button");
                return waited("see the points arrive");
            }
            const int index = waiting->BoundIndex();
            const int claims = events.GetMilestoneClaimedCount(index);
            if (!TapButton(waiting->sceneObject())) return waited("tap a node with a reward waiting");
            _miniEventRewardsNode = index;
            _miniEventRewardsClaims = claims;
            return next(MiniEventRewardsStep::Reveal);
        }
        case MiniEventRewardsStep::Reveal: {
            if (_miniEventRewardsClaims >= 0) {
                const int claims = events.GetMilestoneClaimedCount(_miniEventRewardsNode);
                if (claims == _miniEventRewardsClaims) return waited("see the node's claim");
                Say("Mini event rewards: at " + std::to_string(events.GetPoints(false)) +
                    " points, taps node " + std::to_string(_miniEventRewardsNode) + ", claimed " +
                    std::to_string(claims) + " time(s)");
                _miniEventRewardsClaims = -1;
            }
            if (reveal != nullptr && reveal->IsAnimPanelActive()) {
                using States = MiniEventOpenPackAnim::PackStates;
                const States state = reveal->PackState();
                if ((state == States::IDLE || state == States::OPENED) && Tapped(reveal->TapButton.get()))
                    Say(state == States::IDLE ? "Mini event rewards: taps the reward's reveal open"
                                              : "Mini event rewards: taps the opened reward away");
                return waited("close the reward's reveal");
            }
            _miniEventRewardsStep = MiniEventRewardsStep::Done;
            return false;
        }
        case MiniEventRewardsStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
