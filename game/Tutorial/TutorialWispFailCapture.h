#pragma once
// The lesson of a missed capture: the next attempt of any rarity is made to miss (unless it is the
// fourth miss in a row, which the rules always catch); the net and HC captures are held off, and the miss
// (or the event's end) ends the step. Skipped outside a wisp event.
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispFailCapture : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    void OnEnd();

protected:
    void onStart() override;
    void onDestroy() override { _listeners.Clear(); }

private:
    StepListeners _listeners;
};

}  // namespace Glissom::Tutorial
