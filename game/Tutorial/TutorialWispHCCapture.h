#pragma once
// The lesson of the net capture, 1.5 s after the step is made: one net given (once: the grant is recorded
// in the save, so a step run again after a kill gives none), the next two attempts of the common rarities
// caught and, of the two rarest, the next caught and the one after missed; the pointer shows the first
// free wisp and the panel's net button. A catch or the event's end ends it; skipped outside a wisp event,
// ended (logged) when no wisp is free.
#include "engine/Objects/Ref.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispHCCapture : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float StartDelay = 1.5f;
    static constexpr const char* NetItem = "WispNets";

    const VerrinGamePlatform::Entities::GameEntity* TargetWisp() const;
    void TutorialStart();
    void OnEnd();

protected:
    void onStart() override;
    void onDestroy() override { _listeners.Clear(); }

private:
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _wisp;
    StepListeners _listeners;
};

}  // namespace Glissom::Tutorial
