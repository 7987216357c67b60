#pragma once
// The wisp event's reward lesson: once a node of the reward track can be claimed, the wisp mother speaks
// and the pointer leads through the status panel to the claim; in the mini-event menu the banner reads
// the menu's text and points at the first node. The claim ends it; the event's end cancels it.
#include "engine/Objects/Ref.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::UI {
class MenuMiniEventView;
}

namespace Glissom::Tutorial {

class TutorialWispClaimReward : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* MENU_NAME = "MINIEVENT";

    bool Begun() const { return _begun; }
    void TryStart();
    void OnMenuEnabled(std::string menuName);
    void OnMenuDisabled(std::string menuName);
    void OnRewardClaimed();
    void OnMiniEventEnded();

protected:
    void onStart() override;
    void onDestroy() override {
        _waiting.Clear();
        _listeners.Clear();
    }

private:
    eng::Ref<VerrinGamePlatform::UI::MenuMiniEventView> _menuMiniEvent;
    bool OnEnableInitilised = false;
    bool _begun = false;
    StepListeners _waiting, _listeners;
};

}  // namespace Glissom::Tutorial
