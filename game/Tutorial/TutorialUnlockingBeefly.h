#pragma once
// The bee-fly's introduction, a silent step: once a bee-fly lives in the garden with its camera points
// set and it is unlocked, it plays its introduction and the step ends at once.
#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialUnlockingBeefly : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet() const;
    void Retest(float delaySeconds);
    void TutorialStart();

    PrerequisiteWatch _watch;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
