#pragma once
// What the entities hold of the entity animator, the one animation service of every entity over its three
// back ends: the calls entities make, each passing the entity first (GameEntityAnimator says what each
// does). The entity base keeps it for the entities derived from it. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/UI/Color.h"
#include "platform/Animation/AnimationCommand.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Entities {

class GameEntity;

class IGameEntityAnimator {
public:
    using Action = std::function<void()>;

    virtual ~IGameEntityAnimator() = default;

    virtual void InitAnimator(GameEntity& entity, const std::optional<std::string>& animationName = std::nullopt,
                              eng::SceneObject* container = nullptr) = 0;
    virtual void SwitchSkin(GameEntity& entity, const std::string& skinName,
                            const std::optional<std::string>& animationName = std::nullopt) = 0;
    virtual void PlayAnimation(GameEntity& entity, const std::string& actionName, int loop, bool smooth,
                               float animationSpeed, float mixDuration, int trackIndex,
                               Action onAnimationEnded = {},
                               const std::optional<std::string>& animationName = std::nullopt,
                               std::optional<float> animationProgress = std::nullopt) = 0;
    virtual void RunAnimationCommand(const Animation::AnimationCommand& command) = 0;
    virtual void RunAnimationCommandSequence(std::vector<Animation::AnimationCommand> commands) = 0;
    virtual void StopTrackAnimationsSkeletal(GameEntity& entity, int trackIndex) = 0;

    virtual void SetAnimationSpeed(GameEntity& entity, float speed) = 0;
    virtual std::string GetAnimationCurrentName(const GameEntity& entity, int trackIndex = 0) const = 0;
    // Whether the track plays the named animation now; an animator may answer without copying the name,
    // since a creature asks every frame.
    virtual bool IsAnimationCurrent(const GameEntity& entity, int trackIndex, const std::string& name) const {
        return GetAnimationCurrentName(entity, trackIndex) == name;
    }
    virtual float GetAnimationCurrentProgress(const GameEntity& entity) const = 0;
    virtual std::optional<float> TryGetInterruptProgress(const GameEntity& entity,
                                                         const std::string& expectedCurrentAction) const = 0;
    virtual float GetAnimationCurrenSpeed(const GameEntity& entity) const = 0;
    virtual float GetAnimationLength(const GameEntity& entity, const std::string& actionName) const = 0;

    virtual void SetAnimationAlpha(GameEntity& entity, float alpha) = 0;
    virtual void SetAnimationColor(GameEntity& entity, eng::Color color) = 0;
};

}  // namespace VerrinGamePlatform::Entities
