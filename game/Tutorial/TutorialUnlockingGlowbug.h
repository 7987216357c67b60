#pragma once
// The glowbug's introduction: once a glowbug lives in the garden with its camera points set and it is
// unlocked, it plays its introduction (the banner shows as it begins), is then pointed at, and the step
// ends when its yield is collected.
#include <string>

#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialUnlockingGlowbug : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    bool Begun() const { return _begun; }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet() const;
    void Retest(float delaySeconds);
    void TutorialStart();
    void OnIntroComplete();
    void OnGlowbugCollectYield(std::string glowbugID);

    PrerequisiteWatch _watch;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
