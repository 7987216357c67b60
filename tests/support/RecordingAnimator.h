/*
 * Keeps one list of clips that serves both as the record of requests and as the source for
 * queries. PlayAnimation and the command calls append to it, Actions and GetAnimationCurrentName
 * read it, and End takes callbacks out of it. No time passes here, so a clip does not finish by
 * itself.
 */
#pragma once
// An entity animator that plays nothing and records every clip asked of it, in order, with its loop
// count, speed, start progress and end callback; a test ends clips by action to run their callbacks. The
// current animation of an entity is the last clip recorded for it; lengths are 1 s unless set. An entity
// fixture.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace test {

class RecordingAnimator : public VerrinGamePlatform::Entities::IGameEntityAnimator {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    struct Clip {
        eng::Ref<GameEntity> entity;
        std::string action;
        int loop = 0;
        float speed = 1.0f;
        std::optional<float> progress;
        std::function<void()> onEnd;
    };
    // Ended clips stay in the list, so they still show in Actions and can still be the current
    // animation.
    std::vector<Clip> clips;
    // Keyed by action name alone, so a length applies to every entity.
    std::map<std::string, float> lengths;

    // Ends every recorded clip of that action (of that entity, when given): their callbacks run once.
    int End(const std::string& action, const GameEntity* entity = nullptr) {
        // Callbacks are gathered before any runs, because one may start another animation, and
        // growing the list during the loop would invalidate its references. Clips added that way
        // are not ended by this call.
        std::vector<std::function<void()>> callbacks;
        for (Clip& clip : clips) {
            // Clips without a callback are passed over and not counted: three matching clips of
            // which one has a callback give a result of 1.
            if (clip.action != action || (entity != nullptr && clip.entity.get() != entity) || !clip.onEnd)
                continue;
            callbacks.push_back(std::move(clip.onEnd));
            // A moved-from function has no specified content, so it is emptied explicitly to keep
            // a later End from running it again.
            clip.onEnd = {};
        }
        for (auto& callback : callbacks) callback();
        return static_cast<int>(callbacks.size());
    }
    std::vector<std::string> Actions(const GameEntity& entity) const {
        std::vector<std::string> out;
        for (const Clip& clip : clips)
            if (clip.entity.get() == &entity) out.push_back(clip.action);
        return out;
    }

    void InitAnimator(GameEntity&, const std::optional<std::string>&, eng::SceneObject*) override {}
    // The skin is kept without its entity, so requests for different entities mix in one list in
    // call order.
    void SwitchSkin(GameEntity&, const std::string& skinName, const std::optional<std::string>&) override {
        skins.push_back(skinName);
    }
    void PlayAnimation(GameEntity& entity, const std::string& actionName, int loop, bool,
                       float animationSpeed, float, int, Action onAnimationEnded,
                       const std::optional<std::string>&, std::optional<float> progress) override {
        clips.push_back({eng::Ref<GameEntity>(entity), actionName, loop, animationSpeed, progress,
                         std::move(onAnimationEnded)});
    }
    void RunAnimationCommand(const VerrinGamePlatform::Animation::AnimationCommand& command) override {
        std::function<void()> end;
        // Left empty when the command has no callback; a wrapper made regardless would look like a
        // callback to End and be counted.
        if (command._onAnimationEnd) end = [d = command._onAnimationEnd] { d(); };
        clips.push_back({command._gameEntity, command._actionName, command._loop, command._animationSpeed,
                         command._animationProgress, end});
    }
    void RunAnimationCommandSequence(
        std::vector<VerrinGamePlatform::Animation::AnimationCommand> commands) override {
        // The whole sequence is recorded at once, without waiting for one clip to end before the
        // next.
        for (const auto& command : commands) RunAnimationCommand(command);
    }
    void StopTrackAnimationsSkeletal(GameEntity&, int) override {}
    void SetAnimationSpeed(GameEntity&, float) override {}
    std::string GetAnimationCurrentName(const GameEntity& entity, int) const override {
        // Searched from the newest clip back: after "idle" and then "walk" the answer is "walk".
        // The track is ignored, and an entity with no clip gives an empty string.
        for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
            if (clip->entity.get() == &entity) return clip->action;
        return {};
    }
    float GetAnimationCurrentProgress(const GameEntity&) const override { return 0.0f; }
    std::optional<float> TryGetInterruptProgress(const GameEntity&, const std::string&) const override {
        return std::nullopt;
    }
    float GetAnimationCurrenSpeed(const GameEntity&) const override { return 1.0f; }
    float GetAnimationLength(const GameEntity&, const std::string& actionName) const override {
        const auto found = lengths.find(actionName);
        return found != lengths.end() ? found->second : 1.0f;
    }
    void SetAnimationAlpha(GameEntity&, float) override {}
    void SetAnimationColor(GameEntity&, eng::Color) override {}

    std::vector<std::string> skins;
};

}  // namespace test
