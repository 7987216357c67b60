#pragma once
// A test entity for trying a skeletal animation by hand: when created it sets up its animation node,
// applies its skin and logs the animation's action names; PlayAnimation then plays an action forever on
// a track. Nothing in play makes one. Needs the entity's collaborators injected like any entity.
#include <string>

#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Animation {

class SkeletalPlaybackTest : public Entities::GameEntity {
public:
    std::string animationName = "AnimationNode";
    std::string skinName = "001";

    // Sets up the node, the skin and the action names, and logs them.
    void Start();
    void PlayAnimation(const std::string& actionName, float mixDuration, int trackIndex);

protected:
    void onStart() override { Start(); }
};

}  // namespace VerrinGamePlatform::Animation
