#pragma once
// One action an entity asks its animator to play, as data: which entity and animation node, the action,
// how often (0 and -1 forever, N >= 1 N times, any other negative once), smooth or not, speed (negative
// plays backwards, 0 nothing), the skeletal mix and track, the end callback and where in the action to
// start (0 to 1). Commands compare equal field by field; callbacks compare as delegates do (the same
// method on the same object, or copies of one delegate). Plain value.
#include <optional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Signals/Delegate.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Animation {

class AnimationCommand {
public:
    eng::Ref<Entities::GameEntity> _gameEntity;
    // None plays on the node named as the entity's type.
    std::optional<std::string> _animationName;
    std::string _actionName;
    int _loop = 0;
    bool _smooth = false;
    float _animationSpeed = 1.0f;
    float _mixDuration = 0.0f;
    int _trackIndex = 0;
    eng::Delegate<> _onAnimationEnd;
    std::optional<float> _animationProgress;

    AnimationCommand() = default;
    AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                     std::string actionName, int loop, bool smooth, float animationSpeed, float mixDuration,
                     int trackIndex, eng::Delegate<> onAnimationEnd = {},
                     std::optional<float> animationProgress = std::nullopt);
    // Track 0.
    AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                     std::string actionName, int loop, bool smooth, float animationSpeed, float mixDuration,
                     eng::Delegate<> onAnimationEnd = {},
                     std::optional<float> animationProgress = std::nullopt);
    // Mix 0, track 0.
    AnimationCommand(Entities::GameEntity* gameEntity, std::optional<std::string> animationName,
                     std::string actionName, int loop, bool smooth, float animationSpeed,
                     eng::Delegate<> onAnimationEnd = {},
                     std::optional<float> animationProgress = std::nullopt);

    bool operator==(const AnimationCommand& other) const;
};

}  // namespace VerrinGamePlatform::Animation
