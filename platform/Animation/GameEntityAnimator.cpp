/*
 * Plays actions, switches skins and views, and reads or sets speed, progress, colour and alpha for
 * game entities that animate either through an engine animator with sprite parts or through a
 * skeleton. Most calls branch on the entity's AnimatorType: skeletal play queues track entries,
 * while engine play starts a clip and times its end with a routine on the entity. The parts, the
 * current action and the selected skin are kept on the entity, and InitAnimator prepares it. The
 * rigger views are shared by the entities and decide which animations count as legacy, so they
 * should be loaded before entities are set up.
 */
#include "platform/Animation/GameEntityAnimator.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Animation/AnimationState.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Content/TextAsset.h"
#include "engine/Logging/Log.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"
#include "platform/Animation/AnimatorHashCache.h"
#include "platform/Animation/RiggedParts.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Animation {

using Constants::VerrinConstants;
using Entities::AnimatorType;
using Quorrel::Groundwell::Log::CLog;

// What outlives a call: the views the loads fill and read, reached by the tasks through a weak handle.
struct GameEntityAnimator::Shared {
    // Keyed by animation name. Being present here is what makes an animation legacy for
    // IsLegacyAnimation, which changes how its parts are collected, how it plays and how its skin
    // is applied.
    AnimationViews animationViews;
    // Derived from animationViews, filled on demand by GetLegacyAnimationSpriteNames and emptied
    // by CleanupManager.
    std::map<std::string, PartSprites> legacyPartSprites;
};

namespace {

// Stands for "no progress to report". It compares unequal even to itself, so it has to be tested
// with std::isnan, as TryGetInterruptProgress does.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Both 0 and -1 ask for endless play. Other negative numbers do not: -2 gives false here, so a
// skeletal entry made with it is not looped.
bool LoopsForever(int loop) {
    return loop == 0 || loop == -1;
}

// Counts frame time up to the watch time; each time it is reached one play is over, and after `loop`
// plays (never for loop 0) the animator stops and the end callback runs. Runs on the entity, asleep
// between the plays' ends: the runner sums the frame times as floats, one by one, as a loop adding them
// at each step would.
eng::Routine EndWatcher(eng::Ref<Entities::GameEntity> entity, eng::Ref<eng::Animator> animator,
                        float watchTime, int loop, std::function<void()> onAnimationEnded) {
    // The frame in which the watcher starts counts towards the first play. With a watch time of 0
    // the sum starts at 0 and the test below passes at once, so a single play ends in the very
    // first step.
    float elapsed = 0.0f < watchTime ? eng::engine().time().delta : 0.0f;
    int loops = 0;
    while (true) {
        if (elapsed >= watchTime) {
            ++loops;
            // A negative loop does not end either, because loops counts up from 1 and cannot equal
            // it.
            if (loop != 0 && loops == loop) {
                if (eng::Animator* playing = animator.get()) playing->setEnabled(false);
                // The name is cleared before the callback runs. If the callback starts another
                // action, that action sets its own name, and clearing afterwards would wipe it.
                if (Entities::GameEntity* owner = entity.get()) owner->currAnimName.clear();
                if (onAnimationEnded) onAnimationEnded();
                co_return;
            }
            // The next play counts from zero, and the time by which the last frame overshot is
            // dropped: with a watch time of 0.5 and a sum of 0.51, the 0.01 is not carried over.
            elapsed = 0.0f;
        }
        const eng::WaitForFrameTime play{watchTime, elapsed};
        co_yield play;
        elapsed = watchTime;  // woken once the sum reached it
    }
}

// The entry's speed, direction, mix, callbacks and start (the shared steps of setting and adding).
void ConfigureEntry(eng::TrackEntry& entry, bool smooth, std::optional<float> progress,
                    std::function<void()> onAnimationEnd, float speed, float mix,
                    std::function<void()> onAnimationStart) {
    // The sign goes into the reverse flag and the size into timeScale, so speed -2 becomes
    // timeScale 2 played in reverse. GetAnimationCurrenSpeed puts the two together again.
    entry.timeScale = std::fabs(speed);
    entry.reverse = speed < 0.0f;
    const float duration = entry.animationDuration();
    // Smooth play replaces the caller's mix with a share of the time the action takes at this
    // speed. A 1.2 second action at speed 2 mixes for 0.6 times defaultSmoothTime. At speed 0 the
    // division is skipped and the given mix stands.
    if (smooth && speed != 0.0f) mix = duration * GameEntityAnimator::defaultSmoothTime / std::fabs(speed);
    entry.mixDuration = mix;
    // Each listener holds its own copy of the callback, so the entry can call it long after this
    // function's arguments are gone.
    if (onAnimationEnd) entry.Interrupt.add([onAnimationEnd](eng::TrackEntry&) { onAnimationEnd(); });
    if (onAnimationStart) entry.Start.add([onAnimationStart](eng::TrackEntry&) { onAnimationStart(); });
    // Progress is a fraction of the duration: 0.25 on a 2 second action starts it at 0.5 seconds.
    if (progress) entry.animationStart = entry.animationLast = *progress * duration;
}

// A command's end callback as a play's; none stays none.
std::function<void()> ToAction(const eng::Delegate<>& callback) {
    // A lambda wrapped round an empty delegate would still test true as a function, so the empty
    // case must be kept apart for the later "is there a callback" tests to work.
    if (!callback) return {};
    return [callback] { callback(); };
}

// Can be null even for an entity whose type is SKELETAL, so callers test the result, or call
// IsSkeletal first.
eng::Skeleton* SkeletonOf(const Entities::GameEntity& entity) {
    return entity.SkeletalComponent.get();
}

// For the three moth targets it removes every "(Clone)", 7 characters each, so
// "wing(Clone)(Clone)" becomes "wing". Other targets get the name back unchanged. The result is
// the name that the new skin's atlas is asked for.
std::string MothSpriteName(const std::string& target, std::string name) {
    if (target != "MothSmall" && target != "MothMedium" && target != "MothLarge") return name;
    for (std::size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    return name;
}

}  // namespace

// The animator holds the lasting strong reference. Tasks and queued callbacks carry weak handles,
// so an expired handle tells them that the animator is gone.
GameEntityAnimator::GameEntityAnimator() : _shared(std::make_shared<Shared>()) {}

GameEntityAnimator::~GameEntityAnimator() = default;

// The pointer is kept as it is and also handed to running tasks, so the loader has to outlive
// both. While it is null, the skin and view tasks return without a change and the engine skin
// query answers false.
void GameEntityAnimator::Init(Sprites::AssetLoader* assetLoader) {
    _assetLoader = assetLoader;
}

const AnimationViews& GameEntityAnimator::animationViews() const {
    return _shared->animationViews;
}

void GameEntityAnimator::SetAnimationViews(AnimationViews views) {
    _shared->animationViews = std::move(views);
}

// ---- Manager ----

eng::Task<> GameEntityAnimator::ManualStart(eng::CancelToken cancellationToken) {
    // The load receives the shared state as a weak handle and works through that alone, so the
    // animator may be destroyed while the asset is still on its way.
    return LoadViews(_shared, std::move(cancellationToken));
}

namespace {

void ReadRiggerText(AnimationViews& views, std::string_view text) {
    // Cleared before reading, so a text that does not read leaves no views at all, not the
    // previous ones. Errors are logged whether or not a document comes back.
    views.clear();
    std::vector<std::string> errors;
    const std::optional<RiggerDataDocument> document = RiggerData::Read(text, errors);
    for (const std::string& error : errors) eng::logError("[GameEntityAnimator] " + error);
    if (document) views = RiggerData::BuildViews(*document);
}

}  // namespace

void GameEntityAnimator::LoadRiggerData(std::string_view text) {
    ReadRiggerText(_shared->animationViews, text);
}

eng::Task<> GameEntityAnimator::LoadViews(std::weak_ptr<Shared> shared, eng::CancelToken token) {
    const std::string& address = VerrinConstants::addresses().at("riggerData");
    const std::shared_ptr<eng::TextAsset> asset =
        co_await Quorrel::Groundwell::Utilities::AddressableUtility::GetAssetAsync<eng::TextAsset>(
            address, false, token);
    // Locked only after the wait. A lock taken before it would keep the state alive for the whole
    // load even with the animator gone.
    const std::shared_ptr<Shared> state = shared.lock();
    // Without an asset the views already held are left alone.
    if (!asset || !state) co_return;
    ReadRiggerText(state->animationViews, asset->text());
}

// The two are emptied together because the sprite names are derived from the views.
void GameEntityAnimator::CleanupManager() {
    _shared->animationViews.clear();
    _shared->legacyPartSprites.clear();
}

// ---- Set-up ----

std::string GameEntityAnimator::GetTargetAnimationName(const GameEntity& entity,
                                                       const std::optional<std::string>& animationName) {
    // A given name wins even when it is an empty string; the entity's type is used only when no
    // name was passed.
    return animationName ? *animationName : entity.data.entityType.value_or("");
}

void GameEntityAnimator::InitAnimator(GameEntity& entity, const std::optional<std::string>& animationName,
                                      eng::SceneObject* container) {
    const std::string target = GetTargetAnimationName(entity, animationName);
    // Has to run before the type test below, which reads the AnimatorType as this set-up leaves
    // it. For entities of another type the node, skin names, action names and parts are not filled
    // from here.
    entity.SetupAnimator(target, container);
    if (entity.AnimatorType == AnimatorType::ENGINE) InitEngineAnimator(entity, target);
}

void GameEntityAnimator::InitEngineAnimator(GameEntity& entity, const std::string& targetAnimationName) {
    InitAnimationNode(entity, targetAnimationName);
    InitSkinNames(entity, targetAnimationName);
    if (eng::SceneObject* node = entity.animationNode.get()) {
        InitActionNames(entity);
        InitAnimationParts(entity, *node, targetAnimationName);
    } else {
        CLog::Log("Couldn't find an animation node inside gameEntity that matched the name:" +
                  targetAnimationName);
    }
}

// Activates the direct child that bears the target name and deactivates the others, apart from
// those with GuidanceTargetInScene in their name, which keep their state. If several children
// share the name, all of them are activated and the last one becomes the node. With no match
// animationNode is not written.
void GameEntityAnimator::InitAnimationNode(GameEntity& entity, const std::string& targetAnimationName) {
    eng::SceneObject& object = entity.sceneObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        eng::SceneObject* child = object.child(i);
        if (child->name().find("GuidanceTargetInScene") != std::string::npos) continue;
        const bool match = child->name() == targetAnimationName;
        child->setActive(match);
        if (match) entity.animationNode = child;
    }
}

void GameEntityAnimator::InitSkinNames(GameEntity& entity, const std::string& targetAnimationName) {
    entity.skinNames = SkinFolderNames(targetAnimationName);
}

// Rebuilds the list from what the back end really holds, the animator's clips or the skeleton
// data's animations. It stays empty when the component or its data is missing.
void GameEntityAnimator::InitActionNames(GameEntity& entity) {
    entity.actionNames.clear();
    switch (entity.AnimatorType) {
        case AnimatorType::ENGINE:
            if (eng::Animator* animator = entity.Animator.get())
                for (const auto& clip : animator->clips()) entity.actionNames.push_back(clip.name);
            break;
        case AnimatorType::SKELETAL:
            if (const eng::Skeleton* skeleton = SkeletonOf(entity); skeleton && skeleton->data())
                for (const auto& animation : skeleton->data()->animations)
                    entity.actionNames.push_back(animation.name);
            break;
        case AnimatorType::NONE:
            CLog::Log(
                "Animation node exists in entity, but doesn't contain an animator component OR a skeleton "
                "component");
            break;
    }
}

// Maps object names to the components that draw them. Where two objects have the same name, the
// one collected later replaces the earlier, so part names need to be unique within an animation.
void GameEntityAnimator::InitAnimationParts(GameEntity& entity, eng::SceneObject& animationObject,
                                            const std::string& targetAnimationName) {
    std::map<std::string, eng::Ref<eng::Component>> parts;
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        std::vector<eng::MeshView*> meshes;
        // Meshes are gathered below the whole entity, while the sprite renderers further down are
        // gathered below the animation node alone.
        CollectBelow(entity.sceneObject(), meshes);
        for (eng::MeshView* mesh : meshes) parts[mesh->sceneObject().name()] = mesh;
    } else {
        // A legacy part may have no sprite yet, since SwitchViewAsync assigns it later from the
        // view. For other animations a renderer without a sprite is not taken as a part.
        const bool rigged = IsLegacyAnimation(targetAnimationName);
        std::vector<eng::SpriteRenderer*> renderers;
        CollectBelow(animationObject, renderers);
        for (eng::SpriteRenderer* renderer : renderers)
            if (rigged || renderer->sprite) parts[renderer->sceneObject().name()] = renderer;
    }
    entity.animationParts[targetAnimationName] = std::move(parts);
    // The flag must be lowered first, as SetPartVisibility returns at once while it is set. The
    // parts then stay hidden until a skin or view has been applied, so unfinished sprites are not
    // seen.
    entity.animationPartsLoaded = false;
    SetPartVisibility(entity, targetAnimationName, false);
}

// Asking for an unknown name adds an empty map for it. The reference points into the entity, so it
// must not be kept across a wait in which the entity may go.
std::map<std::string, eng::Ref<eng::Component>>& GameEntityAnimator::GetAnimationParts(
    GameEntity& entity, const std::string& animationName) {
    return entity.animationParts[animationName];
}

bool GameEntityAnimator::IsLegacyAnimation(const std::string& animationName) const {
    return _shared->animationViews.contains(animationName);
}

// The first request gathers the names across all the animation's views and stores them. An unknown
// animation is stored too, as an empty result. The reference stays valid while other animations
// are added, but not past CleanupManager.
const GameEntityAnimator::PartSprites& GameEntityAnimator::GetLegacyAnimationSpriteNames(
    const std::string& animationName) {
    auto& cache = _shared->legacyPartSprites;
    if (const auto found = cache.find(animationName); found != cache.end()) return found->second;
    PartSprites names;
    if (const auto views = _shared->animationViews.find(animationName);
        views != _shared->animationViews.end())
        for (const auto& [view, parts] : views->second)
            for (const RiggerDataItem& item : *parts) names.emplace(item.Name, item.SpriteName);
    return cache[animationName] = std::move(names);
}

// Once the parts have been shown, further calls do nothing until InitAnimationParts lowers the
// flag. A later view or skin switch therefore does not put back to 1 an alpha that was changed in
// the meantime.
void GameEntityAnimator::SetPartVisibility(GameEntity& entity, const std::string& animationName,
                                           bool visible) {
    if (entity.animationPartsLoaded) return;
    for (auto& [name, part] : entity.animationParts[animationName]) {
        eng::Component* component = part.get();
        // A part may have been destroyed since it was collected.
        if (component == nullptr) continue;
        if (entity.AnimatorType == AnimatorType::SKELETAL) {
            component->setEnabled(visible);
        } else if (auto* renderer = dynamic_cast<eng::SpriteRenderer*>(component)) {
            // Sprite parts are hidden through their alpha and their renderers stay enabled,
            // whereas skeletal meshes are switched off as components.
            GraphicExtensions::SetAlpha(*renderer, visible ? 1.0f : 0.0f);
        }
    }
    if (visible) entity.animationPartsLoaded = true;
}

// ---- Playback ----

void GameEntityAnimator::PlayAnimation(GameEntity& entity, const std::string& actionName, int loop,
                                       bool smooth, float animationSpeed, float mixDuration, int trackIndex,
                                       Action onAnimationEnded,
                                       const std::optional<std::string>& animationName,
                                       std::optional<float> animationProgress) {
    // Speed 0 has to stop here because PlayOnEngine divides by the speed. Nothing is played and
    // the end callback is not called.
    if (animationSpeed == 0.0f) return;
    const std::string target = GetTargetAnimationName(entity, animationName);
    if (debugAnimationStates)
        CLog::Log(eng::format("animation:[{0}] PlayAnimation:[{1}]", target, actionName));
    switch (entity.AnimatorType) {
        case AnimatorType::SKELETAL:
            PlayOnSkeletal(entity, actionName, loop, smooth, animationSpeed, mixDuration, trackIndex,
                           std::move(onAnimationEnded), animationProgress);
            break;
        case AnimatorType::ENGINE:
            PlayOnEngine(entity, target, actionName, loop, smooth, animationSpeed,
                         std::move(onAnimationEnded), animationName, animationProgress);
            break;
        case AnimatorType::NONE:
            // With no back end the play counts as over at once, so a caller waiting for the end,
            // such as a command sequence, can go on.
            if (onAnimationEnded) onAnimationEnded();
            break;
    }
}

void GameEntityAnimator::PlayOnEngine(GameEntity& entity, const std::string& targetAnimationName,
                                      const std::string& actionName, int loop, bool smooth,
                                      float animationSpeed, Action onAnimationEnded,
                                      const std::optional<std::string>& animationName,
                                      std::optional<float> animationProgress) {
    eng::Animator* animator = entity.Animator.get();
    if (animator == nullptr || !entity.animationNode) {
        if (onAnimationEnded) onAnimationEnded();
        return;
    }
    if (IsLegacyAnimation(targetAnimationName)) {
        // The part of the action name before the delimiter is the view to show. A name without the
        // delimiter is used whole, because find then gives npos and substr takes everything.
        const std::size_t cut =
            actionName.find(static_cast<char>(VerrinConstants::legacyAnimationViewDelimiter));
        // Not waited for: the clip below starts right away, and the view's sprites follow when the
        // atlas has loaded.
        Quorrel::Awaiting::Forget(SwitchView(entity, actionName.substr(0, cut), animationName));
    }
    // The previous watcher must go before the new clip starts, or it would later disable the
    // animator in the middle of it. Its end callback is dropped with it.
    if (entity.animationRoutine.valid()) entity.stopRoutine(entity.animationRoutine);
    // Emptied so that the test at the end of this method can tell whether a nested play has stored
    // a watcher of its own.
    entity.animationRoutine = {};
    entity.currAnimName = actionName;
    // EndWatcher disables the animator when a play ends, so each new play has to enable it again.
    animator->setEnabled(true);
    int speedHash = 0;
    // The speed reaches the clip through a controller parameter. An animator that lacks this
    // parameter is left as it is.
    if (entity.TryGetParameterHash(std::string(VerrinConstants::animationSpeedMultiplierName), *animator,
                                   speedHash))
        animator->setFloat(speedHash, animationSpeed);

    // The share of the clip still to be played. Forwards from progress 0.25 it is 0.75; backwards
    // from 0.25 it is 0.25. Backward play without a progress starts at the clip's end, so the
    // progress becomes 1 and the whole clip remains.
    float toPlay = 1.0f;
    if (animationSpeed < 0.0f) {
        toPlay = animationProgress.value_or(1.0f);
        if (!animationProgress) animationProgress = 1.0f;
    } else {
        toPlay = 1.0f - animationProgress.value_or(0.0f);
    }
    const float clipLength = GetAnimationLength(entity, actionName);
    // With 0.75 of a 2 second clip left at speed 1.5, this gives 0.75 * 2 / 1.5 = 1 second. A
    // progress of 1.5 would leave -0.5, which is raised to 0. An action without a clip has length
    // 0, so its plays are over at once.
    const float watchTime = std::fmin(1.0f, std::fmax(0.0f, toPlay)) * clipLength / std::fabs(animationSpeed);

    const int stateHash = AnimatorHashCache::GetHash(actionName);
    // Backward play has a progress by now, so the two calls without one serve forward play from
    // the default start.
    if (animationProgress) {
        if (smooth) {
            animator->crossFade(stateHash, defaultSmoothTime, 0, *animationProgress);
        } else {
            animator->play(stateHash, 0, *animationProgress);
        }
    } else if (smooth) {
        animator->crossFade(stateHash, defaultSmoothTime, 0);
    } else {
        animator->play(stateHash, 0);
    }
    // The watcher's first step runs now and may end it, and its callback may play again, which starts
    // the watcher that counts then.
    const eng::RoutineHandle watcher =
        entity.startRoutine(EndWatcher(entity, animator, watchTime, loop, std::move(onAnimationEnded)));
    // A valid handle here belongs to a play started from the callback. Overwriting it would leave
    // that newer watcher running with nothing able to stop it.
    if (!entity.animationRoutine.valid()) entity.animationRoutine = watcher;
}

void GameEntityAnimator::PlayOnSkeletal(GameEntity& entity, const std::string& actionName, int loop,
                                        bool smooth, float animationSpeed, float mixDuration, int trackIndex,
                                        Action onAnimationEnded, std::optional<float> animationProgress) {
    entity.currAnimName = actionName;
    eng::Skeleton* skeleton = SkeletonOf(entity);
    if (skeleton == nullptr) {
        if (onAnimationEnded) onAnimationEnded();
        return;
    }
    // A finite play asks for a trailing empty animation, while an endless one has no end to put it
    // after. The closing flags say that the play replaces what is on the track and is not part of
    // a command sequence.
    QueueTrackEntry(skeleton->state(), actionName, loop, smooth, !LoopsForever(loop), trackIndex,
                    std::move(onAnimationEnded), animationSpeed, mixDuration, animationProgress, true, false);
}

// Turns one request into track entries. A loop below 1 makes one entry; a loop of n makes n
// entries that each play once. With loop 3 and clearAndSet the track gets a set, two adds and
// then, if asked for, the empty animation. Without clearAndSet everything is appended behind what
// is already queued.
void GameEntityAnimator::QueueTrackEntry(eng::AnimationState& state, const std::string& actionName, int loop,
                                         bool smooth, bool addEmptyAnimation, int trackIndex,
                                         Action onAnimationEnd, float animationSpeed, float mixDuration,
                                         std::optional<float> animationProgress, bool clearAndSet,
                                         bool isCommandSequence) {
    const bool singleFire = !isCommandSequence;
    try {
        if (loop < 1) {
            if (clearAndSet) {
                SetTrackEntry(state, actionName, loop, smooth, trackIndex, animationProgress,
                              std::move(onAnimationEnd), animationSpeed, mixDuration, {}, singleFire);
            } else {
                AddTrackEntry(state, actionName, loop, smooth, trackIndex, animationProgress,
                              std::move(onAnimationEnd), animationSpeed, mixDuration, {});
            }
        } else {
            for (int play = 0; play < loop; ++play) {
                // Only the last of the repeated plays carries the callback, so it reports the end
                // of the whole request and not of each repeat.
                Action callback = play == loop - 1 ? onAnimationEnd : Action{};
                if (play == 0 && clearAndSet) {
                    SetTrackEntry(state, actionName, loop, smooth, trackIndex, animationProgress,
                                  std::move(callback), animationSpeed, mixDuration, {}, singleFire);
                } else {
                    AddTrackEntry(state, actionName, loop, smooth, trackIndex, animationProgress,
                                  std::move(callback), animationSpeed, mixDuration, {});
                }
            }
        }
    } catch (const std::invalid_argument& error) {
        // Content names the actions; one the skeleton lacks plays nothing.
        eng::logError(std::string("[GameEntityAnimator] ") + error.what());
        // Leaves before the trailing empty animation is queued, so an unknown action does not
        // blank the track.
        return;
    }
    // No mix and no delay are asked for, so this entry simply follows the last play on the track.
    if (addEmptyAnimation) state.addEmptyAnimation(trackIndex, 0.0f, 0.0f);
}

eng::TrackEntry& GameEntityAnimator::SetTrackEntry(eng::AnimationState& state, const std::string& actionName,
                                                   int loop, bool smooth, int trackIndex,
                                                   std::optional<float> animationProgress,
                                                   Action onAnimationEnd, float animationSpeed,
                                                   float mixDuration, Action onAnimationStart,
                                                   bool isSingleFireAnimation) {
    eng::TrackEntry* current = state.getCurrent(trackIndex);
    if (current != nullptr && current->loop) current->allowImmediateQueue();
    eng::TrackEntry* entry = nullptr;
    bool fresh = current == nullptr;
    // On a bare track a finite play is queued behind an empty animation, which gives it something
    // to mix from. An endless play, or one on an occupied track, is set directly.
    if (loop >= 1 && current == nullptr) {
        state.setEmptyAnimation(trackIndex, mixDuration);
        entry = &state.addAnimation(trackIndex, actionName, false, 0.0f);
        fresh = true;
    } else {
        entry = &state.setAnimation(trackIndex, actionName, LoopsForever(loop));
    }
    // A single play is followed by an empty animation if the track was bare, or if it is a lone
    // request on a track above 0. Over a running entry, loop 1 on track 1 therefore gets one
    // outside a sequence, while on track 0 it does not, and loop 2 does not on either.
    if (loop == 1 && (fresh || (trackIndex > 0 && isSingleFireAnimation))) {
        eng::TrackEntry& empty = state.addEmptyAnimation(trackIndex, mixDuration, 0.0f);
        // Ends the empty animation together with its mix, so it takes up no more track time than
        // the blend.
        empty.animationEnd = mixDuration;
    }
    ConfigureEntry(*entry, smooth, animationProgress, std::move(onAnimationEnd), animationSpeed, mixDuration,
                   std::move(onAnimationStart));
    return *entry;
}

eng::TrackEntry& GameEntityAnimator::AddTrackEntry(eng::AnimationState& state, const std::string& actionName,
                                                   int loop, bool smooth, int trackIndex,
                                                   std::optional<float> animationProgress,
                                                   Action onAnimationEnd, float animationSpeed,
                                                   float mixDuration, Action onAnimationStart) {
    // Goes behind whatever the track already holds, without the empty animations that
    // SetTrackEntry may place around a play.
    eng::TrackEntry& entry = state.addAnimation(trackIndex, actionName, LoopsForever(loop), 0.0f);
    ConfigureEntry(entry, smooth, animationProgress, std::move(onAnimationEnd), animationSpeed, mixDuration,
                   std::move(onAnimationStart));
    return entry;
}

void GameEntityAnimator::RunAnimationCommand(const AnimationCommand& command) {
    GameEntity* entity = command._gameEntity.get();
    // The command refers to its entity without keeping it alive. If the entity has gone, the
    // command is dropped and its end callback is not called.
    if (entity == nullptr) return;
    PlayAnimation(*entity, command._actionName, command._loop, command._smooth, command._animationSpeed,
                  command._mixDuration, command._trackIndex, ToAction(command._onAnimationEnd),
                  command._animationName, command._animationProgress);
}

// The first command's entity decides the back end for the whole list. On a skeleton all the
// commands are queued now on that entity's state; otherwise they are played one at a time, each
// started by the end of the one before.
void GameEntityAnimator::RunAnimationCommandSequence(std::vector<AnimationCommand> commands) {
    if (commands.empty()) return;
    GameEntity* entity = commands.front()._gameEntity.get();
    if (entity != nullptr && entity->AnimatorType == AnimatorType::SKELETAL) {
        if (eng::Skeleton* skeleton = SkeletonOf(*entity))
            RunSkeletalCommandSequence(skeleton->state(), commands);
        return;
    }
    if (entity != nullptr && entity->AnimatorType == AnimatorType::NONE && debugAnimationStates)
        CLog::Log("RunAnimationCommandSequence: the entity has no animation back end");
    // An entity without a back end comes this way too. PlayAnimation then calls each end callback
    // at once, so the sequence runs through to its last callback in order.
    RunEngineCommandSequence(std::move(commands));
}

void GameEntityAnimator::RunSkeletalCommandSequence(eng::AnimationState& state,
                                                    const std::vector<AnimationCommand>& commands) {
    if (commands.empty()) return;
    // The last command is found as the first one equal to it, so a list ending in a copy of an earlier
    // command gets no trailing empty animation.
    std::size_t last = 0;
    while (!(commands[last] == commands.back())) ++last;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const AnimationCommand& command = commands[i];
        const bool trailingEmpty = i == commands.size() - 1 && i == last && !LoopsForever(command._loop);
        // The first command replaces what is on the track and the others are appended. A list of
        // one does not count as a sequence, so it is treated like a single play. For two finite
        // commands A and B, A is set, B is added, and only B is followed by the empty animation.
        QueueTrackEntry(state, command._actionName, command._loop, command._smooth, trailingEmpty,
                        command._trackIndex, ToAction(command._onAnimationEnd), command._animationSpeed,
                        command._mixDuration, command._animationProgress, i == 0, commands.size() > 1);
    }
}

void GameEntityAnimator::RunEngineCommandSequence(std::vector<AnimationCommand> commands) {
    if (commands.empty()) return;
    // Copied, because the erase below removes the original from the list while its values are
    // still needed.
    AnimationCommand first = commands.front();
    GameEntity* entity = first._gameEntity.get();
    if (entity == nullptr) return;
    commands.erase(commands.begin());
    // The rest runs when the first ends, if this animator is still there then.
    std::weak_ptr<Shared> alive = _shared;
    // Each step owns the commands that remain and moves them on when it ends, which is why the
    // lambda is mutable and meant to run once. If the watcher of one command never finishes, as
    // with loop 0, the commands after it do not run.
    Action onEnd = [this, alive, callback = first._onAnimationEnd, rest = std::move(commands)]() mutable {
        if (callback) callback();
        // Tested after the callback, since the callback itself may destroy the animator. Past this
        // point the captured this is used.
        if (alive.expired()) return;
        RunAnimationCommandSequence(std::move(rest));
    };
    PlayAnimation(*entity, first._actionName, first._loop, first._smooth, first._animationSpeed,
                  first._mixDuration, first._trackIndex, std::move(onEnd), first._animationName,
                  first._animationProgress);
}

// Fades the track out by mixing to an empty animation that lasts just as long as the mix. Other
// tracks go on playing.
void GameEntityAnimator::StopTrackAnimationsSkeletal(GameEntity& entity, int trackIndex) {
    eng::Skeleton* skeleton = SkeletonOf(entity);
    if (skeleton == nullptr) return;
    eng::TrackEntry& empty = skeleton->state().setEmptyAnimation(trackIndex, defaultSmoothTime);
    empty.animationEnd = defaultSmoothTime;
}

// ---- Skins and views ----

std::string GameEntityAnimator::SkinNameFor(const std::string& skinName) {
    // Both SwitchSkin and IsEntitySkin pass names through here, so a question about a skin and a
    // switch to it use the same spelling. Other names come back unchanged.
    return skinName == "MissionBird" ? std::string("Missionbird") : skinName;
}

void GameEntityAnimator::SwitchSkin(GameEntity& entity, const std::string& skinName,
                                    const std::optional<std::string>& animationName) {
    // Stored before any task starts, because the skin and view tasks read the selected skin from
    // the entity when they ask for the atlas.
    entity.selectedSkin = SkinNameFor(skinName);
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        SetSkeletalSkin(entity, entity.selectedSkin);
    } else {
        Quorrel::Awaiting::Forget(SetEngineSkin(entity, animationName));
    }
}

void GameEntityAnimator::SetSkeletalSkin(GameEntity& entity, const std::string& skinName) {
    eng::Skeleton* skeleton = SkeletonOf(entity);
    if (skeleton == nullptr) return;
    if (!skeleton->setSkin(skinName))
        eng::logWarning("[GameEntityAnimator] The skeleton has no skin '" + skinName + "'");
    // The slots return to their setup pose first and the current animation is applied over it. In
    // the opposite order the reset would wipe the animated pose. Both steps run even if the skin
    // was not found.
    skeleton->setSlotsToSetupPose();
    skeleton->applyState();
}

eng::Task<> GameEntityAnimator::SetEngineSkin(GameEntity& entity,
                                              const std::optional<std::string>& animationName) {
    const std::string target = GetTargetAnimationName(entity, animationName);
    // A legacy animation takes its sprites from a view, so there is nothing to do here. The new
    // skin shows at the next SwitchView, which loads the atlas of the selected skin.
    if (entity.AnimatorType != AnimatorType::ENGINE || IsLegacyAnimation(target))
        return eng::Task<>::fromResult();
    // Started on the entity, with the target name already settled, so the task needs neither the
    // optional name nor this animator.
    return entity.startTask(SetEngineSkinAsync(entity, target, _assetLoader));
}

eng::Task<> GameEntityAnimator::SetEngineSkinAsync(eng::Ref<GameEntity> entityRef, std::string target,
                                                   Sprites::AssetLoader* loader) {
    GameEntity* entity = entityRef.get();
    if (entity == nullptr || loader == nullptr) co_return;
    // The part's current sprite names, asked again of the new skin's atlas.
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, std::string>> recorded;
    // The names are taken down before the wait, together with references to the renderers, so the
    // swap afterwards does not depend on the part map staying the same.
    for (auto& [name, part] : GetAnimationParts(*entity, target))
        if (auto* renderer = dynamic_cast<eng::SpriteRenderer*>(part.get()))
            recorded.emplace_back(renderer,
                                  renderer->sprite ? MothSpriteName(target, renderer->sprite->name()) : "");
    const std::shared_ptr<eng::SpriteAtlas> atlas =
        co_await loader->GetAnimatedEntityAtlas(target, entity->selectedSkin, entity->destroyToken());
    // The entity may have been destroyed during the wait, so the pointer from before is not used
    // again until it has been looked up anew. Without an atlas the old sprites stay in place.
    entity = entityRef.get();
    if (!atlas || entity == nullptr) co_return;
    for (auto& [renderer, spriteName] : recorded)
        if (eng::SpriteRenderer* part = renderer.get())
            part->sprite = Quorrel::Extensions::SpriteAtlasExtensions::GetSpriteCached(atlas, spriteName);
    // Brings out the parts that InitAnimationParts hid. It is reached only with an atlas, so a
    // failed load does not reveal them.
    SetPartVisibility(*entity, target, true);
}

eng::Task<> GameEntityAnimator::SwitchView(GameEntity& entity, const std::string& viewName,
                                           const std::optional<std::string>& animationName) {
    const std::string target = GetTargetAnimationName(entity, animationName);
    if (debugAnimationStates) CLog::Log(eng::format("animation:[{0}] SwitchView:[{1}]", target, viewName));
    // The shared state is passed as a weak handle, so a pending switch does not keep the views
    // alive after the animator.
    return entity.startTask(SwitchViewAsync(entity, target, viewName, _shared, _assetLoader));
}

eng::Task<> GameEntityAnimator::SwitchViewAsync(eng::Ref<GameEntity> entityRef, std::string target,
                                                std::string viewName, std::weak_ptr<Shared> shared,
                                                Sprites::AssetLoader* loader) {
    GameEntity* entity = entityRef.get();
    if (entity == nullptr || loader == nullptr) co_return;
    // The node that was current at the call is remembered. If it has been destroyed by the time
    // the atlas arrives, the switch is given up.
    const eng::Ref<eng::SceneObject> node = entity->animationNode;
    const std::shared_ptr<eng::SpriteAtlas> atlas =
        co_await loader->GetAnimatedEntityAtlas(target, entity->selectedSkin, entity->destroyToken());
    entity = entityRef.get();
    const std::shared_ptr<Shared> state = shared.lock();
    if (!atlas || entity == nullptr || !state || !node) co_return;
    // Looked up after the wait, so the views are those loaded by then. If the animation or the
    // view is unknown, the parts keep their places and sprites.
    const auto views = state->animationViews.find(target);
    if (views == state->animationViews.end()) co_return;
    const auto view = views->second.find(viewName);
    if (view == views->second.end()) co_return;
    auto& parts = GetAnimationParts(*entity, target);
    // The list is shared with the views; held here in case a reload replaces it meanwhile.
    const PartList items = view->second;
    // Only parts named by the view are touched. An item with no matching sprite renderer is
    // skipped, and a part that the view does not list stays as the previous view left it.
    for (const RiggerDataItem& item : *items) {
        const auto part = parts.find(item.Name);
        auto* renderer =
            part != parts.end() ? dynamic_cast<eng::SpriteRenderer*>(part->second.get()) : nullptr;
        if (renderer == nullptr) continue;
        // The part is placed before its sprite is looked up, so it moves even when the sprite
        // turns out to be missing.
        PlacePart(item, renderer->sceneObject());
        renderer->sprite = FindPartSprite(atlas, item.SpriteName, true);
        if (!renderer->sprite)
            eng::logError("[GameEntityAnimator] The rigger data entry '" + target + "/" + viewName +
                          "' names the sprite '" + item.SpriteName + "', which the atlas of skin '" +
                          entity->selectedSkin + "' lacks: the part '" + item.Name + "' shows nothing");
    }
    // Shows the parts for the first time after set-up; on later switches the flag makes this a
    // no-op.
    SetPartVisibility(*entity, target, true);
}

// Answers at once from the skeleton data, without changing the current skin. A missing skeleton or
// missing data counts as not having the skin.
bool GameEntityAnimator::IsSkinSkeletal(const GameEntity& entity, const std::string& skinName) {
    if (entity.AnimatorType != AnimatorType::SKELETAL) return false;
    const eng::Skeleton* skeleton = SkeletonOf(entity);
    return skeleton != nullptr && skeleton->data() != nullptr &&
           skeleton->data()->findSkin(skinName) != nullptr;
}

eng::Task<bool> GameEntityAnimator::IsSkinEngine(GameEntity& entity, const std::string& skinName,
                                                 const std::optional<std::string>& animationName) {
    return entity.startTask(
        IsSkinEngineAsync(entity, GetTargetAnimationName(entity, animationName), skinName, _assetLoader));
}

// A skin exists for an engine entity if an atlas can be had for it, so the question may cost an
// asset load. The skin comes as an argument and the entity's selected skin is neither read nor
// changed.
eng::Task<bool> GameEntityAnimator::IsSkinEngineAsync(eng::Ref<GameEntity> entityRef, std::string target,
                                                      std::string skin, Sprites::AssetLoader* loader) {
    GameEntity* entity = entityRef.get();
    if (entity == nullptr || loader == nullptr) co_return false;
    const std::shared_ptr<eng::SpriteAtlas> atlas =
        co_await loader->GetAnimatedEntityAtlas(target, skin, entity->destroyToken());
    co_return atlas != nullptr;
}

eng::Task<bool> GameEntityAnimator::IsEntitySkin(GameEntity& entity, const std::string& skinName,
                                                 const std::optional<std::string>& animationName) {
    const std::string skin = SkinNameFor(skinName);
    // The skeletal answer is known immediately and is wrapped in a finished task, so callers can
    // await both back ends in the same way.
    if (entity.AnimatorType == AnimatorType::SKELETAL)
        return eng::Task<bool>::fromResult(IsSkinSkeletal(entity, skin));
    return IsSkinEngine(entity, skin, animationName);
}

void GameEntityAnimator::CombineSkin(GameEntity& entity, const std::string& skinName1,
                                     const std::string& skinName2,
                                     const std::optional<std::string>& newSkinName) {
    if (entity.AnimatorType != AnimatorType::SKELETAL) return;
    eng::Skeleton* skeleton = SkeletonOf(entity);
    const eng::SkeletonData* data = skeleton != nullptr ? skeleton->data() : nullptr;
    const eng::Skin* first = data != nullptr ? data->findSkin(skinName1) : nullptr;
    const eng::Skin* second = data != nullptr ? data->findSkin(skinName2) : nullptr;
    // Both skins are needed. If either is missing, the skeleton keeps the skin it has.
    if (first == nullptr || second == nullptr) {
        eng::logWarning("[GameEntityAnimator] Cannot combine the skins '" + skinName1 + "' and '" +
                        skinName2 + "': the skeleton lacks one");
        return;
    }
    // Without a new name the two names are joined, so "red" and "hat" give "redhat". The entity's
    // selectedSkin is not changed by this.
    eng::Skin combined(newSkinName.value_or(skinName1 + skinName2));
    combined.addSkin(*first);
    combined.addSkin(*second);
    skeleton->setSkin(combined);
    // Unlike SetSkeletalSkin, this does not apply the animation state afterwards, so the slots
    // hold their setup pose until the state is next applied.
    skeleton->setSlotsToSetupPose();
}

// ---- Speed and queries ----

void GameEntityAnimator::SetAnimationSpeed(GameEntity& entity, float speed) {
    if (!entity.animationNode) return;
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        eng::Skeleton* skeleton = SkeletonOf(entity);
        eng::TrackEntry* entry = skeleton != nullptr ? skeleton->state().getCurrent(0) : nullptr;
        if (entry == nullptr) return;
        entry->timeScale = std::fabs(speed);
        entry->reverse = speed < 0.0f;
    } else if (entity.AnimatorType == AnimatorType::ENGINE) {
        eng::Animator* animator = entity.Animator.get();
        int hash = 0;
        if (animator != nullptr &&
            entity.TryGetParameterHash(std::string(VerrinConstants::animationSpeedMultiplierName), *animator,
                                       hash))
            animator->setFloat(hash, speed);
    }
}

// The track index matters for skeletons only; an engine animator is asked for layer 0. An empty
// name means that nothing is playing or that there is nothing to ask.
std::string GameEntityAnimator::GetAnimationCurrentName(const GameEntity& entity, int trackIndex) const {
    if (!entity.animationNode) return {};
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        const eng::Skeleton* skeleton = SkeletonOf(entity);
        const eng::TrackEntry* entry =
            skeleton != nullptr ? skeleton->state().getCurrent(trackIndex) : nullptr;
        return entry != nullptr ? entry->name() : std::string();
    }
    if (entity.AnimatorType == AnimatorType::ENGINE)
        if (const eng::Animator* animator = entity.Animator.get()) return animator->currentClipName(0);
    return {};
}

bool GameEntityAnimator::IsAnimationCurrent(const GameEntity& entity, int trackIndex,
                                            const std::string& name) const {
    if (entity.animationNode && entity.AnimatorType == AnimatorType::SKELETAL) {
        const eng::Skeleton* skeleton = SkeletonOf(entity);
        const eng::TrackEntry* entry =
            skeleton != nullptr ? skeleton->state().getCurrent(trackIndex) : nullptr;
        // Nothing playing matches an empty name, which agrees with what GetAnimationCurrentName
        // returns in that case.
        if (entry == nullptr) return name.empty();
        // The skeleton data's own name, which every skeleton of the kind shares and a frame reads
        // anyway, rather than the entry's copy of it elsewhere in memory.
        const eng::SkeletonAnimation* animation = entry->animation();
        return (animation != nullptr ? animation->name : entry->name()) == name;
    }
    return GetAnimationCurrentName(entity, trackIndex) == name;
}

// The value is not clamped and can pass 1: a track time of 3 seconds on a 2 second action gives
// 1.5. NaN means that there is nothing to measure, which is different from a play standing at 0.
float GameEntityAnimator::GetAnimationCurrentProgress(const GameEntity& entity) const {
    if (!entity.animationNode) return kNaN;
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        const eng::Skeleton* skeleton = SkeletonOf(entity);
        const eng::TrackEntry* entry = skeleton != nullptr ? skeleton->state().getCurrent(0) : nullptr;
        // An entry without an animation has no duration to measure by.
        if (entry == nullptr || entry->animationDuration() <= 0.0f) return kNaN;
        return entry->trackTime / entry->animationDuration();
    }
    if (entity.AnimatorType == AnimatorType::ENGINE)
        if (const eng::Animator* animator = entity.Animator.get())
            return animator->currentStateInfo(0).normalizedTime;
    return kNaN;
}

std::optional<float> GameEntityAnimator::TryGetInterruptProgress(
    const GameEntity& entity, const std::string& expectedCurrentAction) const {
    // A progress is of use only if the entity is still on the action the caller has in mind; for
    // another action there is no answer.
    if (entity.currAnimName != expectedCurrentAction) return std::nullopt;
    const float progress = GetAnimationCurrentProgress(entity);
    // Has to come before the clamp. std::fmax and std::fmin pass over a NaN, so the line below
    // would turn it into a believable 0.
    if (std::isnan(progress)) return std::nullopt;
    // A value beyond the end, such as 1.5, is reported as 1.
    return std::fmin(1.0f, std::fmax(0.0f, progress));
}

float GameEntityAnimator::GetAnimationCurrenSpeed(const GameEntity& entity) const {
    if (!entity.animationNode) return 1.0f;
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        const eng::Skeleton* skeleton = SkeletonOf(entity);
        const eng::TrackEntry* entry = skeleton != nullptr ? skeleton->state().getCurrent(0) : nullptr;
        if (entry == nullptr) return 1.0f;
        // Undoes the split made when the speed was set, so timeScale 2 with reverse gives -2.
        return entry->reverse ? -entry->timeScale : entry->timeScale;
    }
    if (entity.AnimatorType == AnimatorType::ENGINE) {
        const eng::Animator* animator = entity.Animator.get();
        const int hash = eng::Animator::stringToHash(VerrinConstants::animationSpeedMultiplierName);
        // The parameter is checked first, so an animator without it reports the normal speed of 1.
        if (animator != nullptr && animator->hasParameter(hash)) return animator->getFloat(hash);
    }
    return 1.0f;
}

// Gives the length at normal speed; PlayOnEngine divides it by the speed itself. An unknown action
// gives 0, and if two clips share a name the first one counts.
float GameEntityAnimator::GetAnimationLength(const GameEntity& entity, const std::string& actionName) const {
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        const eng::Skeleton* skeleton = SkeletonOf(entity);
        const eng::SkeletonAnimation* animation = skeleton != nullptr && skeleton->data() != nullptr
                                                      ? skeleton->data()->findAnimation(actionName)
                                                      : nullptr;
        return animation != nullptr ? animation->duration : 0.0f;
    }
    if (entity.AnimatorType == AnimatorType::ENGINE)
        if (const eng::Animator* animator = entity.Animator.get())
            for (const auto& clip : animator->clips())
                if (clip.name == actionName) return clip.length;
    return 0.0f;
}

// ---- Colour and alpha ----

bool GameEntityAnimator::IsSkeletal(const GameEntity& entity) const {
    // A true result guarantees a skeleton, and the skeletal setters below rely on that when they
    // use SkeletonOf without a test of their own.
    if (entity.AnimatorType == AnimatorType::SKELETAL && SkeletonOf(entity) != nullptr) return true;
    if (DEBUG) CLog::Log("Animation node doesn't contain an animator component OR a skeleton component");
    return false;
}

// Whatever is not skeletal goes the engine way, including an entity whose type is NONE. The other
// colour and fade calls choose in the same manner.
void GameEntityAnimator::SetAnimationAlpha(GameEntity& entity, float alpha) {
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        SetSkeletalAlpha(entity, alpha);
    } else {
        SetEngineAlpha(entity, alpha);
    }
}

void GameEntityAnimator::SetAnimationColor(GameEntity& entity, eng::Color color) {
    if (entity.AnimatorType == AnimatorType::SKELETAL) {
        SetSkeletalColor(entity, color);
    } else {
        SetEngineColor(entity, color);
    }
}

// Hands the fade back for the caller to start. For a skeletal entity with no skeleton there is no
// routine, and onComplete is not called, so a caller waiting on it must check the result.
std::optional<eng::Routine> GameEntityAnimator::FadeAnimationAlpha(GameEntity& entity, float duration,
                                                                   float endAlpha, Action onComplete,
                                                                   Easement easing) {
    if (entity.AnimatorType == AnimatorType::SKELETAL)
        return FadeSkeletalAlpha(entity, duration, endAlpha, std::move(onComplete), std::move(easing));
    return FadeEngineAlpha(entity, duration, endAlpha, std::move(onComplete), std::move(easing));
}

std::optional<eng::Routine> GameEntityAnimator::ColorAnimationAlpha(GameEntity& entity, float duration,
                                                                    eng::Color endColor, Action onComplete,
                                                                    Easement easing) {
    if (entity.AnimatorType == AnimatorType::SKELETAL)
        return ColorSkeletalAlpha(entity, duration, endColor, std::move(onComplete), std::move(easing));
    return ColorEngineAlpha(entity, duration, endColor, std::move(onComplete), std::move(easing));
}

void GameEntityAnimator::SetSkeletalAlpha(GameEntity& entity, float alpha) {
    // Changes the alpha alone and keeps the tint.
    if (IsSkeletal(entity)) SkeletonOf(entity)->color.a = alpha;
}

void GameEntityAnimator::SetSkeletalColor(GameEntity& entity, eng::Color color) {
    // Replaces all four channels, so an alpha set earlier is overwritten by the one in the new
    // colour.
    if (IsSkeletal(entity)) SkeletonOf(entity)->color = color;
}

std::optional<eng::Routine> GameEntityAnimator::FadeSkeletalAlpha(GameEntity& entity, float duration,
                                                                  float endAlpha, Action onComplete,
                                                                  Easement easing) {
    if (!IsSkeletal(entity)) return std::nullopt;
    // The entity's own reference is passed, not the raw pointer from SkeletonOf, because the fade
    // runs over many frames and the skeleton may go in that time.
    return Utilities::CoroutineUtils::FadeSpineSkeleton(entity.SkeletalComponent, duration, endAlpha,
                                                        std::move(onComplete), std::move(easing));
}

std::optional<eng::Routine> GameEntityAnimator::ColorSkeletalAlpha(GameEntity& entity, float duration,
                                                                   eng::Color endColor, Action onComplete,
                                                                   Easement easing) {
    // The same check as for the alpha fade: without a skeleton the caller gets no routine and the
    // completion callback is discarded.
    if (!IsSkeletal(entity)) return std::nullopt;
    return Utilities::CoroutineUtils::ColorSpineSkeleton(entity.SkeletalComponent, duration, endColor,
                                                         std::move(onComplete), std::move(easing));
}

}  // namespace VerrinGamePlatform::Animation
