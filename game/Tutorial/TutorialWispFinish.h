#pragma once
// The wisp event's closing lesson: outside a wisp event it is skipped; otherwise it waits for a press on
// the interface blocker, at which the wisp mother speaks for 10 s and the camera goes to her; the step
// ends a second later, or at the event's end.
#include "engine/Signals/Connection.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispFinish : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float SpeechSeconds = 10.0f;
    static constexpr float EndDelay = 1.0f;

    void OnBlockerPressed();
    void OnMiniEventEnded();

protected:
    void onStart() override;
    void onDestroy() override {
        _pressed.disconnect();
        _listeners.Clear();
    }

private:
    eng::Connection _pressed;
    StepListeners _listeners;
    bool _ending = false;
};

}  // namespace Glissom::Tutorial
