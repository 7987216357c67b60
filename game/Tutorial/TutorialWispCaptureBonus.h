#pragma once
// The lesson of the capture bonus, 2.5 s after the step is made: the pointer shows the first free wisp
// and its panel's info button; the banner reads the panel's text while the wisp's panel is open. The
// bonus panel opening, a catch or the event's end ends it; skipped outside a wisp event and ended when
// no wisp is there (logged when none is free).
#include "engine/Objects/Ref.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispCaptureBonus : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float StartDelay = 2.5f;
    static constexpr const char* WispStatusPanel = "EntityStatusWispBaby";

    void TutorialStart();
    void OnEnd();
    void OnStatusOpen(std::string panelName);
    void OnStatusClosed(std::string panelName);

protected:
    void onStart() override;
    void onDestroy() override { _listeners.Clear(); }

private:
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _wisp;
    StepListeners _listeners;
};

}  // namespace Glissom::Tutorial
