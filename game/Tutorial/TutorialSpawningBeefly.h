#pragma once
// The bee-fly's arrival, a silent step: once the bee-fly is unlocked, none lives in the garden and the
// incubator has finished loading, one bee-fly is given and the step ends.
#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialSpawningBeefly : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float ScoreDelay = 10.0f;

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet() const;
    void Retest(float delaySeconds);
    void TutorialStart();

    PrerequisiteWatch _watch;
    bool _scheduled = false;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
