#pragma once
// The glowbug's arrival, a silent step: 2 s after it is made, once the glowbug is unlocked, none lives in
// the garden, the incubator has finished loading and an egg slot is free, a glowbug staying 3 days is
// given and the step ends.
#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialSpawningGlowbug : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float FirstLookSeconds = 2.0f;
    static constexpr float ScoreDelay = 10.0f;
    static constexpr int StayDays = 3;

    void ManualStart();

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
