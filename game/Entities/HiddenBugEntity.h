#pragma once
// A small bug that pops out of the scenery at a hidden-bug slot for at most 20 s. While out it changes
// its mood every few seconds and turns angry or sad when it has waited long. A tap before it hides gives
// soft currency (with a small chance one hard currency instead), counts for the goals and the critter
// board, and sends it back down; untouched, it pops down when its time is up. Bugs are never saved.
//
// Its four timers are its own routines: stopping them stops every mood change, also the one that
// resumes after a sick-of-waiting sequence, so a found bug plays its found sequence to the end. The
// stuck guard is left running by the stop, and removes a bug still there 25 s after it started.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it
// and its routines end with it. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Managers {
class AbilityManager;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class HiddenBugEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<HiddenBugEntity> {};
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;

    // The bug's mood. NULL_ stands for the design's NULL, which C++ keeps for the null pointer macro.
    enum class AnimationStates : std::int32_t {
        NEUTRAL = 0,
        SHOCKED = 1,
        HAPPY = 2,
        ANGRY = 3,
        SAD = 4,
        FOUND = 5,
        EXIT = 6,
        UN_ANGRY = 7,
        UN_SAD = 8,
        UN_FOUND = 9,
        NULL_ = 10,
    };
    enum class ActionEnum : std::int32_t {
        NULL_ = 0,
        POPPINGUP = 1,
        POPPINGDOWN = 2,
        IDLE = 3,
        BLINK = 4,
        TRANSITION = 5
    };

    static constexpr int BUG_WAIT_TIME = 20;
    static constexpr int BUG_CHANGE_MOOD_TIME = 4;
    static constexpr int BUG_SICKOFWAITING_MIN = 8;
    static constexpr int BUG_SICKOFWAITING_MAX = 12;
    static constexpr int BUG_STUCK_TIME = 25;

    // Without the particles no sparkle or coin shows; without the ability rules no multiplier (1).
    using Inject = EntityDeps<eng::Optional<Managers::GameParticleManager>, eng::Optional<AbilityManager>>;
    template <class... Base>
    void Init(Managers::GameParticleManager* gameParticleManager, AbilityManager* abilityManager,
              Base&&... base) {
        InitOwn(gameParticleManager, abilityManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameParticleManager* gameParticleManager, AbilityManager* abilityManager);

    // The kind's shipped template: the entity and its touch box on the root, the bodies "BarkBug" and
    // "LeafBug" (each a skeleton with the bug's animations and its own skin); the bark bug is the preset.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    eng::Ref<eng::SceneObject> BarkBugObject;
    eng::Ref<eng::SceneObject> LeafBugObject;
    std::string _speciesID;
    eng::Ref<eng::SceneObject> _activeBugObject;
    AnimationStates _currentState = AnimationStates::NEUTRAL;
    static const std::map<AnimationStates, std::string>& AnimationMoods();
    static const std::map<ActionEnum, std::string>& AnimationActions();
    Action OnInit;
    bool _bugBeingTerminated = false;
    bool _animationsActive = true;

    static std::string GetAnimationName(AnimationStates mood, ActionEnum action);
    // The soft currency a find pays before the multiplier: ceil(score / 20), at least 1.
    static std::int64_t SoftCurrencyFor(std::int32_t score);

    void InitialiseSpecies();
    void CreateBug();
    void ChangeAnimationStates(AnimationStates state);
    void BugPopUp();
    void BugSickOfWaiting();
    void BugFound();
    void BugExit();
    // Stops the kill, change-mood and sick-of-waiting timers (and a change-mood timer resumed after a
    // sick-of-waiting sequence); the stuck guard runs on.
    void KillAllTimers();
    int GetHarvestMultiplier();
    void GiveRewardForFinding();
    bool TimersStopped() const { return _timersStopped; }
    // Whether a tap has found it (and paid its reward).
    bool Found() const { return _rewarded; }

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

protected:
    void onStart() override;

private:
    void IdleAndBlinkAnimation(std::optional<AnimationStates> enterAnimation,
                               std::optional<AnimationStates> exitAnimation);
    void Play(std::vector<std::pair<std::pair<AnimationStates, ActionEnum>, int>> sequence, Action onEnd);
    void StartChangeMoodTimer();
    eng::Routine KillRoutine();
    eng::Routine ChangeMoodRoutine();
    eng::Routine SickOfWaitingRoutine();
    eng::Routine StuckRoutine();
    void StopRoutineIfRunning(eng::RoutineHandle& handle);
    void OnCleanupBug();

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    AbilityManager* _abilities = nullptr;
    eng::Connection _abilityConnection;
    eng::RoutineHandle _killTimer;
    eng::RoutineHandle _changeMoodTimer;
    eng::RoutineHandle _sickOfWaitingTimer;
    eng::RoutineHandle _destroyIfGetStuckTimer;
    bool _timersStopped = false;
    bool _rewarded = false;
    int _sequenceRound = 0;
};

}  // namespace Glissom::Entities
