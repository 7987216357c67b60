#pragma once
// What an interface element needs of the skeletal player: set an animation on a track, looping or not.
// The skeletal player's component implements it on the skeleton's object. Main thread only.
#include <string>

namespace VerrinGamePlatform::UI {

class ISpineAnimationState {
public:
    virtual void SetAnimation(int trackIndex, const std::string& animationName, bool loop) = 0;

protected:
    ~ISpineAnimationState() = default;
};

}  // namespace VerrinGamePlatform::UI
