#pragma once
// The garden event's character: it hovers beside the event entity and smiles when tapped (a smile of one
// of two kinds, its middle played once or twice, then back to hovering). A smile asked for while one
// plays is ignored. The rig also holds turn, charge, ready, fly and laugh animations that nothing plays.
//
// A component on the character's object under the event entity, made by the entity's template; the
// end of a smile reaches it bound by handle. Main thread only.
#include <map>
#include <string>

#include "platform/Entities/MiniEventCharacter.h"

namespace Glissom::Entities {

class MiniEventGardenCharacter : public VerrinGamePlatform::Entities::MiniEventCharacter {
public:
    // Animation keys to the rig's animation names.
    static const std::map<std::string, std::string>& anim();

    bool smiling = false;

    std::string AnimationName() const override { return "MiniEventCharacter"; }
    eng::Vector3 SpeechBubbleOffset() const override { return {-4.5f, 2.0f, -80.0f}; }
    void Setup(VerrinGamePlatform::Entities::MiniEventEntity& entity) override;
    void OnTouchUp() override;
    // Smile kind 1 or 2, its middle played `repeats` times.
    void Smile(int kind, int repeats);

private:
    void OnSmileEnded() { smiling = false; }
};

}  // namespace Glissom::Entities
