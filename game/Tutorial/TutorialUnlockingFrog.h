#pragma once
// The frog step: once the score reaches "frogUnlckScr" the score expansion that lies within 5 units of
// the frog is pointed at until the frog is unlocked; with no such expansion the step ends 1 s after its
// start. While the frog is missing it looks again each second.
#include <string>

#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialUnlockingFrog : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float ScoreDelay = 5.0f;
    static constexpr float NearFrog = 5.0f;
    static constexpr float NoExpansionSeconds = 1.0f;
    static constexpr float LookAgainSeconds = 1.0f;

    bool Begun() const { return _begun; }
    // The expansion pointed at, or none.
    const VerrinGamePlatform::Entities::GameEntity* Expansion() const { return _expansion.get(); }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet() const;
    void Retest(float delaySeconds);
    void TutorialStart();
    void PointAtExpansion();
    void OnFrogUnlocked(std::string frogID);

    PrerequisiteWatch _watch;
    bool _begun = false;
    bool _scheduled = false;
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _expansion;
};

}  // namespace Glissom::Tutorial
