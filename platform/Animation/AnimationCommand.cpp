/*
 * Builds animation commands and compares them. The two shorter constructors pass their arguments
 * on to the full one with fixed values for the track and mix, so the fields are filled in one
 * place.
 */
#include "platform/Animation/AnimationCommand.h"

#include <utility>

#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Animation {

AnimationCommand::AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                                   std::string actionName, int loop, bool smooth, float animationSpeed,
                                   float mixDuration, int trackIndex, eng::Delegate<> onAnimationEnd,
                                   std::optional<float> animationProgress)
    : _gameEntity(gameEntity),
      _animationName(std::move(animationName)),
      _actionName(std::move(actionName)),
      _loop(loop),
      _smooth(smooth),
      _animationSpeed(animationSpeed),
      _mixDuration(mixDuration),
      _trackIndex(trackIndex),
      _onAnimationEnd(std::move(onAnimationEnd)),
      _animationProgress(animationProgress) {}

// The seventh argument is the mix, not the track: a call ending in 0.2f, 1 gives mix 0.2 on track
// 1, while one ending in just 1 gives a mix of 1.0 on track 0.
AnimationCommand::AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                                   std::string actionName, int loop, bool smooth, float animationSpeed,
                                   float mixDuration, eng::Delegate<> onAnimationEnd,
                                   std::optional<float> animationProgress)
    : AnimationCommand(gameEntity, std::move(animationName), std::move(actionName), loop, smooth,
                       animationSpeed, mixDuration, 0, std::move(onAnimationEnd), animationProgress) {}

AnimationCommand::AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                                   std::string actionName, int loop, bool smooth, float animationSpeed,
                                   eng::Delegate<> onAnimationEnd, std::optional<float> animationProgress)
    : AnimationCommand(gameEntity, std::move(animationName), std::move(actionName), loop, smooth,
                       animationSpeed, 0.0f, 0, std::move(onAnimationEnd), animationProgress) {}

// Compares stored values, not their effect: loops 0 and -1 both play forever yet differ, and an
// absent progress differs from 0. Floats are compared exactly, so a speed worked out in two ways
// may not match. A field added to the class must be added here too, or commands that differ in it
// would compare equal.
bool AnimationCommand::operator==(const AnimationCommand& other) const {
    return _gameEntity == other._gameEntity && _animationName == other._animationName &&
           _actionName == other._actionName && _loop == other._loop && _smooth == other._smooth &&
           _animationSpeed == other._animationSpeed && _mixDuration == other._mixDuration &&
           _trackIndex == other._trackIndex && _onAnimationEnd == other._onAnimationEnd &&
           _animationProgress == other._animationProgress;
}

}  // namespace VerrinGamePlatform::Animation
