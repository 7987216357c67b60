#pragma once
// The first capture lesson: the wisp mother speaks, and 5 s later the pointer shows the wisp of the
// lowest species id and the panel's tap capture (its net and HC captures held off). The first catch (or
// the event's end) returns to the bare interface half a second later and ends the step. Outside a wisp
// event the lesson is skipped for good.
#include "engine/Objects/Ref.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}

namespace Glissom::Tutorial {

class TutorialWispFirstCapture : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float StartDelay = 5.0f;
    static constexpr float EndDelay = 0.5f;

    // The wisp the lesson points at, once begun.
    const VerrinGamePlatform::Entities::GameEntity* TargetWisp() const;
    void TutorialStart();
    void OnCaptured();

protected:
    void onStart() override;
    void onDestroy() override { _listeners.Clear(); }

private:
    eng::Ref<VerrinGamePlatform::Entities::MiniEventEntity> _wispMother;
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _wisp;
    StepListeners _listeners;
    bool _ending = false;
};

}  // namespace Glissom::Tutorial
