#pragma once
// The pick-up flower step: from the ninth summon, once the incubator is ready to summon and the start is
// granted, the player is shown a pick-up flower (one is spawned in the empty summon-flower slot nearest
// SPAWN_FOOD_POS when none lies in the garden) until one is collected. While no pick-up flower can be
// targeted it looks again each second.
#include <string>

#include "engine/Maths/Vector2.h"
#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialCollectingFrogFood : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr int SummonsBeforeStart = 9;
    static constexpr float ScoreDelay = 5.0f;
    static constexpr float IncubatorDelay = 0.1f;
    static constexpr float LookAgainSeconds = 1.0f;
    eng::Vector2 SPAWN_FOOD_POS{0.0f, -30.0f};

    bool Begun() const { return _begun; }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet();
    void Retest(float delaySeconds);
    void TutorialStart();
    void TargetFlower();
    void OnPickUpFlowerCollected(std::string entityID);

    PrerequisiteWatch _watch;
    bool _begun = false;
    bool _scheduled = false;
};

}  // namespace Glissom::Tutorial
