#pragma once
// The second capture lesson: the pointer shows the free wisp of the highest species id and the panel's
// tap capture. A second later after the catch the wisp mother speaks, the camera goes back to her and the
// step ends. Skipped outside a wisp event; ended when no free wisp is there.
#include "engine/Objects/Ref.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispSecondCapture : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float SpeechDelay = 1.0f;

    const VerrinGamePlatform::Entities::GameEntity* TargetWisp() const;
    void OnCaptured();
    void OnMiniEventEnded();

protected:
    void onStart() override;
    void onDestroy() override { _listeners.Clear(); }

private:
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _wisp;
    StepListeners _listeners;
    bool _ending = false;
};

}  // namespace Glissom::Tutorial
