#pragma once
// The decoration-spot step: once the player holds a decoration and has placed none, the first decoration
// slot and its unlock button are pointed at until a spot is unlocked. While no slot can be targeted it
// looks again each second.
#include <string>

#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialClearingDecorSpot : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float LookAgainSeconds = 1.0f;

    bool Begun() const { return _begun; }
    // A decoration held and none placed: the decoration steps' common prerequisite.
    static bool DecorationHeldAndNonePlaced(const Services& services);

protected:
    void onStart() override;

private:
    void Retest(float delaySeconds);
    void TutorialStart();
    void TargetSlot();
    void OnDecorSpotUnlocked(std::string slotID);

    PrerequisiteWatch _watch;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
