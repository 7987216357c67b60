#pragma once
// The one animation service of the world's entities, over three back ends: the engine's state animator
// (clips entered by state hash, a float "direction" speed parameter, parts as sprite renderers, a skin
// as a sprite atlas), the skeletal player (tracks of set and queued entries, skins in the skeleton data)
// and rigged sprites (an engine-animated entity whose animation is listed in the rigger data: each
// action belongs to a view, and a view places every part and picks its sprite). Which back end an
// entity uses follows from its animation node (GameEntity::SetupAnimator); the state of each entity's
// animation lives on the entity.
//
// One per game scene, made by the scene's container; ManualStart reads the rigger data once in the
// game's start-up. It keeps the asset loader by pointer (the same container holds both). The end
// watchers run on the entities themselves, the skin and view loads are tied to the entity, and what
// outlives a call reaches this object only through a cell emptied when it goes, so nothing started
// here touches it afterwards. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Animation/RiggerData.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace eng {
class AnimationState;
class SceneObject;
class TrackEntry;
}  // namespace eng
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::Animation {

class GameEntityAnimator : public Entities::IGameEntityAnimator {
public:
    using GameEntity = Entities::GameEntity;
    using Easement = std::function<float(float)>;
    using PartSprites = std::map<std::string, std::string>;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>>;

    GameEntityAnimator();
    ~GameEntityAnimator() override;
    GameEntityAnimator(const GameEntityAnimator&) = delete;
    GameEntityAnimator& operator=(const GameEntityAnimator&) = delete;

    // Without a loader, skins and views of the engine back end never load.
    void Init(Sprites::AssetLoader* assetLoader);

    // A smooth play's length: a quarter of the target state (engine), or 0.25 of the animation's
    // duration over |speed| (skeletal).
    static constexpr float defaultSmoothTime = 0.25f;
    bool debugAnimationStates = false;
    bool DEBUG = false;

    // Animation name -> view name -> the view's parts.
    const AnimationViews& animationViews() const;
    void SetAnimationViews(AnimationViews views);

    // ---- Manager ----

    // Reads the rigger data at its address; nothing changes when no text comes back. A document that
    // does not read, or an entry or part that does not, is logged as an error naming it and left out.
    eng::Task<> ManualStart(eng::CancelToken cancellationToken);
    // Reads a rigger data text into the views (what ManualStart does with the loaded text).
    void LoadRiggerData(std::string_view text);
    void CleanupManager();

    // ---- Set-up ----

    void InitAnimator(GameEntity& entity, const std::optional<std::string>& animationName = std::nullopt,
                      eng::SceneObject* container = nullptr) override;
    void InitEngineAnimator(GameEntity& entity, const std::string& targetAnimationName);
    void InitSkeletalRig(GameEntity&, const std::string&) {}
    static void InitAnimationNode(GameEntity& entity, const std::string& targetAnimationName);
    static void InitSkinNames(GameEntity& entity, const std::string& targetAnimationName);
    static void InitActionNames(GameEntity& entity);
    void InitAnimationParts(GameEntity& entity, eng::SceneObject& animationObject,
                            const std::string& targetAnimationName);
    static std::string GetTargetAnimationName(const GameEntity& entity,
                                              const std::optional<std::string>& animationName);
    static std::map<std::string, eng::Ref<eng::Component>>& GetAnimationParts(
        GameEntity& entity, const std::string& animationName);
    bool IsLegacyAnimation(const std::string& animationName) const;
    const PartSprites& GetLegacyAnimationSpriteNames(const std::string& animationName);
    // Hides the parts until the first skin or view shows them; does nothing once they were shown.
    static void SetPartVisibility(GameEntity& entity, const std::string& animationName, bool visible);

    // ---- Playback ----

    void PlayAnimation(GameEntity& entity, const std::string& actionName, int loop, bool smooth,
                       float animationSpeed, float mixDuration, int trackIndex, Action onAnimationEnded = {},
                       const std::optional<std::string>& animationName = std::nullopt,
                       std::optional<float> animationProgress = std::nullopt) override;
    void PlayOnEngine(GameEntity& entity, const std::string& targetAnimationName,
                      const std::string& actionName, int loop, bool smooth, float animationSpeed,
                      Action onAnimationEnded, const std::optional<std::string>& animationName,
                      std::optional<float> animationProgress);
    static void PlayOnSkeletal(GameEntity& entity, const std::string& actionName, int loop, bool smooth,
                               float animationSpeed, float mixDuration, int trackIndex,
                               Action onAnimationEnded, std::optional<float> animationProgress);
    // The action on the track loop times (once, looping for 0 and -1, for loop < 1): the first set when
    // clearAndSet, the rest added; only the last carries the end callback, which runs when another entry
    // interrupts it; then, when asked, an empty entry of mix 0. An action the skeleton lacks is logged
    // and plays nothing.
    static void QueueTrackEntry(eng::AnimationState& state, const std::string& actionName, int loop,
                                bool smooth, bool addEmptyAnimation, int trackIndex, Action onAnimationEnd,
                                float animationSpeed, float mixDuration,
                                std::optional<float> animationProgress, bool clearAndSet,
                                bool isCommandSequence);
    // Sets the action on the track (after an empty lead-in of the mix when the track is idle and the
    // action plays a number of times), marking a looping current entry for the immediate queue; a single
    // play (a fresh track, or a single fire above track 0) is followed by an empty entry lasting the mix.
    // Time scale |speed|, reversed for a negative speed; a smooth mix is duration * 0.25 / |speed|; a
    // progress p starts the animation at p * duration.
    static eng::TrackEntry& SetTrackEntry(eng::AnimationState& state, const std::string& actionName, int loop,
                                          bool smooth, int trackIndex, std::optional<float> animationProgress,
                                          Action onAnimationEnd, float animationSpeed, float mixDuration,
                                          Action onAnimationStart, bool isSingleFireAnimation);
    static eng::TrackEntry& AddTrackEntry(eng::AnimationState& state, const std::string& actionName, int loop,
                                          bool smooth, int trackIndex, std::optional<float> animationProgress,
                                          Action onAnimationEnd, float animationSpeed, float mixDuration,
                                          Action onAnimationStart);
    void RunAnimationCommand(const AnimationCommand& command) override;
    void RunAnimationCommandSequence(std::vector<AnimationCommand> commands) override;
    void RunEngineCommandSequence(std::vector<AnimationCommand> commands);
    static void RunSkeletalCommandSequence(eng::AnimationState& state,
                                           const std::vector<AnimationCommand>& commands);
    void StopTrackAnimationsSkeletal(GameEntity& entity, int trackIndex) override;

    // ---- Skins and views ----

    void SwitchSkin(GameEntity& entity, const std::string& skinName,
                    const std::optional<std::string>& animationName = std::nullopt) override;
    static void SetSkeletalSkin(GameEntity& entity, const std::string& skinName);
    // Started on the entity, not awaited by the callers.
    eng::Task<> SetEngineSkin(GameEntity& entity, const std::optional<std::string>& animationName);
    eng::Task<> SwitchView(GameEntity& entity, const std::string& viewName,
                           const std::optional<std::string>& animationName);
    static bool IsSkinSkeletal(const GameEntity& entity, const std::string& skinName);
    eng::Task<bool> IsSkinEngine(GameEntity& entity, const std::string& skinName,
                                 const std::optional<std::string>& animationName);
    eng::Task<bool> IsEntitySkin(GameEntity& entity, const std::string& skinName,
                                 const std::optional<std::string>& animationName);
    // Skeletal only: skin1, then skin2 over it, as a new skin (named skin1 + skin2 when none is given).
    static void CombineSkin(GameEntity& entity, const std::string& skinName1, const std::string& skinName2,
                            const std::optional<std::string>& newSkinName = std::nullopt);
    // "MissionBird" is applied as "Missionbird".
    static std::string SkinNameFor(const std::string& skinName);

    // ---- Speed and queries (neutral answers without an animation node) ----

    void SetAnimationSpeed(GameEntity& entity, float speed) override;
    std::string GetAnimationCurrentName(const GameEntity& entity, int trackIndex = 0) const override;
    bool IsAnimationCurrent(const GameEntity& entity, int trackIndex, const std::string& name) const override;
    float GetAnimationCurrentProgress(const GameEntity& entity) const override;
    std::optional<float> TryGetInterruptProgress(const GameEntity& entity,
                                                 const std::string& expectedCurrentAction) const override;
    float GetAnimationCurrenSpeed(const GameEntity& entity) const override;
    float GetAnimationLength(const GameEntity& entity, const std::string& actionName) const override;

    // ---- Colour and alpha (the engine forms do nothing; a routine form gives the routine to run) ----

    void SetAnimationAlpha(GameEntity& entity, float alpha) override;
    void SetAnimationColor(GameEntity& entity, eng::Color color) override;
    std::optional<eng::Routine> FadeAnimationAlpha(GameEntity& entity, float duration, float endAlpha,
                                                   Action onComplete = {}, Easement easing = {});
    std::optional<eng::Routine> ColorAnimationAlpha(GameEntity& entity, float duration, eng::Color endColor,
                                                    Action onComplete = {}, Easement easing = {});
    void SetSkeletalAlpha(GameEntity& entity, float alpha);
    void SetSkeletalColor(GameEntity& entity, eng::Color color);
    std::optional<eng::Routine> FadeSkeletalAlpha(GameEntity& entity, float duration, float endAlpha,
                                                  Action onComplete, Easement easing);
    std::optional<eng::Routine> ColorSkeletalAlpha(GameEntity& entity, float duration, eng::Color endColor,
                                                   Action onComplete, Easement easing);
    void SetEngineAlpha(GameEntity&, float) {}
    void SetEngineColor(GameEntity&, eng::Color) {}
    std::optional<eng::Routine> FadeEngineAlpha(GameEntity&, float, float, Action, Easement) {
        return std::nullopt;
    }
    std::optional<eng::Routine> ColorEngineAlpha(GameEntity&, float, eng::Color, Action, Easement) {
        return std::nullopt;
    }

private:
    struct Shared;
    // True for the skeletal back end; else logs the mismatch when DEBUG is set.
    bool IsSkeletal(const GameEntity& entity) const;
    static eng::Task<> LoadViews(std::weak_ptr<Shared> shared, eng::CancelToken token);
    static eng::Task<> SetEngineSkinAsync(eng::Ref<GameEntity> entity, std::string target,
                                          Sprites::AssetLoader* loader);
    static eng::Task<> SwitchViewAsync(eng::Ref<GameEntity> entity, std::string target, std::string viewName,
                                       std::weak_ptr<Shared> shared, Sprites::AssetLoader* loader);
    static eng::Task<bool> IsSkinEngineAsync(eng::Ref<GameEntity> entity, std::string target,
                                             std::string skin, Sprites::AssetLoader* loader);

    std::shared_ptr<Shared> _shared;
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::Animation
