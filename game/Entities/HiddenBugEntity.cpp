/*
 * Runs a hidden bug from pop-up to removal: it idles through moods until a tap finds it or its
 * wait runs out, then pops down and is cleaned up. Four routines drive it by time (mood change,
 * impatience, end of wait, stuck guard), and ChangeAnimationStates turns each state into an
 * animation sequence. A sequence's end usually starts the next step, so animation and state share
 * one chain. A tap stops the timers, pays the reward and enters FOUND, which leads through EXIT to
 * Cleanup. A body that cannot animate takes the direct path from FOUND through EXIT to Cleanup.
 */
#include "game/Entities/HiddenBugEntity.h"

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using Mood = HiddenBugEntity::AnimationStates;
using Act = HiddenBugEntity::ActionEnum;

namespace {

// Every animation of a bug body, with its length in seconds.
std::shared_ptr<const eng::SkeletonData> HiddenBugSkeleton() {
    // Built at the first call and then shared as const data by the bodies of each bug, so nothing
    // may change it per bug; the look differs by skin instead.
    static const std::shared_ptr<const eng::SkeletonData> shared = [] {
        auto made = std::make_shared<eng::SkeletonData>();
        made->slots.push_back({"body", "body", {}});
        made->skins.emplace_back("default");
        made->skins.emplace_back("LeafBug");
        made->skins.emplace_back("BarkBug");
        // Names come from GetAnimationName, which Play uses too, so the data and the commands
        // cannot drift apart. A pair that Play asks for must be added here as well.
        const auto add = [&made](Mood mood, Act action, float seconds) {
            made->animations.push_back({HiddenBugEntity::GetAnimationName(mood, action), seconds});
        };
        add(Mood::NULL_, Act::POPPINGUP, 0.5f);
        add(Mood::NULL_, Act::POPPINGDOWN, 0.5f);
        for (Mood mood : {Mood::NEUTRAL, Mood::SHOCKED, Mood::HAPPY, Mood::ANGRY, Mood::SAD, Mood::FOUND}) {
            add(mood, Act::IDLE, 0.8f);
            add(mood, Act::BLINK, 0.3f);
        }
        // The UN_ moods have a transition only: they lead out of a mood and are never idled in.
        // NEUTRAL, SHOCKED and HAPPY have none, as they are entered and left without one.
        for (Mood mood : {Mood::ANGRY, Mood::SAD, Mood::FOUND, Mood::UN_ANGRY, Mood::UN_SAD, Mood::UN_FOUND})
            add(mood, Act::TRANSITION, 0.4f);
        return std::shared_ptr<const eng::SkeletonData>(std::move(made));
    }();
    return shared;
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate HiddenBugEntity::Template() {
    return {"HiddenBug", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<HiddenBugEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {1.2f, 1.2f};
                const auto body = [&root](const char* name) {
                    eng::SceneObject& made = root.createChild(name);
                    made.addComponent<eng::Skeleton>().setData(HiddenBugSkeleton());
                    made.createChild("body");
                    return eng::Ref<eng::SceneObject>(made);
                };
                entity.BarkBugObject = body("BarkBug");
                entity.LeafBugObject = body("LeafBug");
                // Both bodies exist on each bug and the species picks one at start. This preset is
                // what a species without its own body shows.
                entity._activeBugObject = entity.BarkBugObject;
            }};
}

// Either pointer may be null. Without particles the effects are skipped, and without abilities the
// harvest multiplier is 1.
void HiddenBugEntity::InitOwn(Managers::GameParticleManager* gameParticleManager,
                              AbilityManager* abilityManager) {
    _gameParticleManager = gameParticleManager;
    _abilities = abilityManager;
}

// EXIT has no entry, since it is a state and not an animation mood. NULL_ maps to an empty name
// for the pop-up and pop-down, which belong to no mood.
const std::map<Mood, std::string>& HiddenBugEntity::AnimationMoods() {
    static const std::map<Mood, std::string> moods{
        {Mood::NEUTRAL, "neutral"},  {Mood::SHOCKED, "shocked"}, {Mood::HAPPY, "happy"},
        {Mood::ANGRY, "angry"},      {Mood::SAD, "sad"},         {Mood::FOUND, "found"},
        {Mood::UN_ANGRY, "unangry"}, {Mood::UN_SAD, "unsad"},    {Mood::UN_FOUND, "unfound"},
        {Mood::NULL_, ""},
    };
    return moods;
}

const std::map<Act, std::string>& HiddenBugEntity::AnimationActions() {
    static const std::map<Act, std::string> actions{
        {Act::NULL_, ""},    {Act::POPPINGUP, "poppingUp"}, {Act::POPPINGDOWN, "poppingDown"},
        {Act::IDLE, "Idle"}, {Act::BLINK, "Blink"},         {Act::TRANSITION, "transition"},
    };
    return actions;
}

// Joins prefix, mood and action as they are: NEUTRAL with IDLE gives "FrontView_neutralIdle",
// NULL_ with POPPINGUP gives "FrontView_poppingUp". A mood without an entry counts as empty, but
// an action missing from its map throws from at().
std::string HiddenBugEntity::GetAnimationName(AnimationStates mood, ActionEnum action) {
    const auto& moods = AnimationMoods();
    const auto found = moods.find(mood);
    return "FrontView_" + (found != moods.end() ? found->second : std::string()) +
           AnimationActions().at(action);
}

// The division is done in double and rounded up. If the score over the modifier is 45, then 45 /
// 20 = 2.25 and the result is 3.
std::int64_t HiddenBugEntity::SoftCurrencyFor(std::int32_t score) {
    const auto c = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(score) / VerrinConstants::scoreAdjustedSCModifier / 20.0));
    // The floor is 1, so a score of zero or below still pays one coin.
    return c < 2 ? 1 : c;
}

// ---- Start-up ----

void HiddenBugEntity::onStart() {
    // 1. The registry placed the bug in the world as it made it.
    // 2.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    // 3.
    const int priority = VerrinConstants::touchPriorityEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &HiddenBugEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &HiddenBugEntity::OnTouchUp),
                                          priority);
    // 4.
    if (eng::SceneObject* bark = BarkBugObject.get()) bark->setActive(false);
    if (eng::SceneObject* leaf = LeafBugObject.get()) leaf->setActive(false);
    // Must follow the hiding of both bodies, as it shows the chosen one again, and must precede
    // CreateBug, which reads the active body, its name and the skin.
    InitialiseSpecies();
    // 5.
    OnCleanup.add(eng::bind(this, &HiddenBugEntity::OnCleanupBug));
    // 6.
    if (OnInit) OnInit();
    // 7.
    _killTimer = startRoutine(KillRoutine());
    StartChangeMoodTimer();
    _sickOfWaitingTimer = startRoutine(SickOfWaitingRoutine());
    _destroyIfGetStuckTimer = startRoutine(StuckRoutine());
    // 8.
    const eng::SceneObject* body = _activeBugObject.get();
    CLog::Log("Hidden " + (body != nullptr ? body->name() : std::string()) + " entity created");
    // 9.
    CreateBug();
    // The mood and impatience routines read this flag after each wait and end themselves once it
    // is true.
    _bugBeingTerminated = false;
}

// Chooses body, skin and appearance sound by species. The object is renamed because its name is
// also the key under which CreateBug registers it with the animator and Play addresses its
// commands.
void HiddenBugEntity::InitialiseSpecies() {
    _speciesID = data.speciesIdentifier.value_or("");
    const auto choose = [this](eng::Ref<eng::SceneObject>& body, const char* name, const char* sound) {
        eng::SceneObject* object = body.get();
        if (object == nullptr) return;
        object->setName(name);
        _activeBugObject = body;
        selectedSkin = name;
        animationNode = body;
        _audioController->PlayAudioEvent(sound);
        object->setActive(true);
    };
    if (_speciesID == "LEAFBUG") {
        choose(LeafBugObject, "LeafBug", "Leafbug/Leafbug_Appear");
    } else if (_speciesID == "BARKBUG") {
        choose(BarkBugObject, "BarkBug", "Barkbug/Barkbug_Appear");
    } else {
        // CREEPYBUG uses the preset body on purpose of this branch, without a warning; an unknown
        // or empty species is logged and gets the same body. Neither sets a skin or plays a sound
        // here.
        if (_speciesID != "CREEPYBUG")
            CLog::LogWarning("WARNING Hidden bug species ID: " + _speciesID + " Doesnt exist!");
        if (eng::SceneObject* preset = _activeBugObject.get()) {
            animationNode = _activeBugObject;
            preset->setActive(true);
        }
    }
}

void HiddenBugEntity::CreateBug() {
    eng::SceneObject* body = _activeBugObject.get();
    if (body != nullptr) body->transform().setLocalScale({0.3f, 0.3f, 0.3f});
    // A body without its skeleton plays nothing: its sequences' ends would come at once, one into the next.
    if (body == nullptr || body->getComponent<eng::Skeleton>() == nullptr) _animationsActive = false;
    if (_animationsActive && body != nullptr) {
        // The animator has to know this body before the skin is switched and before BugPopUp sends
        // the first sequence.
        _gameEntityAnimator->InitAnimator(*this, body->name(), body);
        if (!selectedSkin.empty()) _gameEntityAnimator->SwitchSkin(*this, selectedSkin, body->name());
    }
    BugPopUp();
}

void HiddenBugEntity::OnCleanupBug() {
    // The slot is freed only when the room manager is the concrete RoomManager; with another
    // implementation, or null, the cast gives null and this step is skipped.
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::hiddenBug, std::nullopt, false, false, false);
    _abilityConnection.disconnect();
    StopRoutineIfRunning(_destroyIfGetStuckTimer);
}

// ---- Timers ----

void HiddenBugEntity::StopRoutineIfRunning(eng::RoutineHandle& handle) {
    if (handle.valid()) stopRoutine(handle);
    // Clearing the handle makes a second stop do nothing, so the stop methods can be called
    // repeatedly.
    handle = {};
}

// Ends the three behaviour timers for good. The stuck guard is left running on purpose of the
// exit: if a closing sequence never reports its end, that guard still removes the bug.
void HiddenBugEntity::KillAllTimers() {
    _timersStopped = true;
    StopRoutineIfRunning(_killTimer);
    StopRoutineIfRunning(_changeMoodTimer);
    StopRoutineIfRunning(_sickOfWaitingTimer);
}

void HiddenBugEntity::StartChangeMoodTimer() {
    // Once the timers are stopped no mood change comes back, also not at a sick-of-waiting sequence's end.
    if (_timersStopped) return;
    StopRoutineIfRunning(_changeMoodTimer);
    _changeMoodTimer = startRoutine(ChangeMoodRoutine());
}

eng::Routine HiddenBugEntity::KillRoutine() {
    co_yield eng::WaitForSeconds{static_cast<float>(BUG_WAIT_TIME)};
    // The routine drops its own handle first; otherwise KillAllTimers would stop the routine it is
    // being called from, before the exit begins.
    _killTimer = {};
    KillAllTimers();
    _bugBeingTerminated = true;
    ChangeAnimationStates(Mood::EXIT);
}

eng::Routine HiddenBugEntity::ChangeMoodRoutine() {
    for (;;) {
        // Alternates between NEUTRAL and a cheerful or startled mood. Since a mood's sequence also
        // ends in NEUTRAL, the way back is taken here only when the tick comes before that end, or
        // after an impatience sequence has left ANGRY or SAD standing.
        co_yield eng::WaitForSeconds{static_cast<float>(BUG_CHANGE_MOOD_TIME)};
        if (_bugBeingTerminated) co_return;
        const bool flip = eng::Rng::shared().range(0, 2) == 0;
        ChangeAnimationStates(_currentState == Mood::NEUTRAL ? (flip ? Mood::SHOCKED : Mood::HAPPY)
                                                             : Mood::NEUTRAL);
    }
}

eng::Routine HiddenBugEntity::SickOfWaitingRoutine() {
    // The interval is drawn once per bug and reused for each round, so bugs differ from one
    // another while one bug keeps a steady rhythm.
    const float every =
        static_cast<float>(eng::Rng::shared().range(BUG_SICKOFWAITING_MIN, BUG_SICKOFWAITING_MAX));
    for (;;) {
        co_yield eng::WaitForSeconds{every};
        if (_bugBeingTerminated) co_return;
        const bool flip = eng::Rng::shared().range(0, 2) == 0;
        ChangeAnimationStates(_currentState == Mood::NEUTRAL ? (flip ? Mood::ANGRY : Mood::SAD)
                                                             : Mood::NEUTRAL);
    }
}

eng::Routine HiddenBugEntity::StuckRoutine() {
    co_yield eng::WaitForSeconds{static_cast<float>(BUG_STUCK_TIME)};
    // Cleared before Cleanup so that OnCleanupBug finds no handle and does not stop the routine
    // that is still running.
    _destroyIfGetStuckTimer = {};
    KillAllTimers();
    CLog::LogError("ERROR HIDDEN BUG IS STUCK!! GUID: '" + data.GUID.value_or("") +
                   "', HomeRoomID: " + data.homeRoomID.value_or(""));
    Cleanup();
}

// ---- Moods and their sequences ----

void HiddenBugEntity::ChangeAnimationStates(AnimationStates state) {
    // The state is stored before the dispatch because IdleAndBlinkAnimation and BugSickOfWaiting
    // read their mood from it.
    _currentState = state;
    switch (state) {
        case Mood::NEUTRAL:
        case Mood::SHOCKED:
        case Mood::HAPPY:
            IdleAndBlinkAnimation(std::nullopt, std::nullopt);
            return;
        case Mood::ANGRY:
        case Mood::SAD:
            BugSickOfWaiting();
            return;
        case Mood::FOUND:
            BugFound();
            return;
        case Mood::EXIT:
            BugExit();
            return;
        default:
            CLog::Log(eng::format("Something wrong here {0}", static_cast<int>(state)));
    }
}

void HiddenBugEntity::Play(std::vector<std::pair<std::pair<AnimationStates, ActionEnum>, int>> sequence,
                           Action onEnd) {
    const eng::SceneObject* body = _activeBugObject.get();
    // A dropped sequence also drops its end action. BugFound and BugExit therefore test
    // _animationsActive themselves and move on directly, or the bug would stay until the stuck
    // guard fires.
    if (!_animationsActive || body == nullptr || sequence.empty()) return;
    std::vector<AnimationCommand> commands;
    const eng::Ref<HiddenBugEntity> self(*this);
    // A sequence replaced by the next one ends too: only the current one's end acts.
    const int round = ++_sequenceRound;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto& [animation, loop] = sequence[i];
        eng::Delegate<> end;
        // Only the last command's end acts, and only while the bug lives.
        if (i + 1 == sequence.size() && onEnd)
            end = eng::Delegate<>([self, onEnd, round] {
                // If an idle sequence is round 4 and a tap starts the FOUND sequence as round 5,
                // the idle's late end compares 4 with 5 and does nothing, so it cannot pull the
                // bug back to NEUTRAL. The handle check comes first because the callers' actions
                // hold a bare this.
                if (HiddenBugEntity* bug = self.get(); bug != nullptr && bug->_sequenceRound == round)
                    onEnd();
            });
        commands.emplace_back(this, body->name(), GetAnimationName(animation.first, animation.second), loop,
                              false, 1.0f, end);
    }
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void HiddenBugEntity::BugPopUp() {
    Play({{{Mood::NULL_, Act::POPPINGUP}, 1}, {{Mood::NEUTRAL, Act::IDLE}, 1}}, [this] {
        // Set only after the pop-up and one idle, 0.5 + 0.8 = 1.3 seconds by the skeleton's
        // lengths.
        manualInteractable = true;
        ChangeAnimationStates(Mood::NEUTRAL);
    });
}

void HiddenBugEntity::IdleAndBlinkAnimation(std::optional<AnimationStates> enterAnimation,
                                            std::optional<AnimationStates> exitAnimation) {
    const Mood mood = _currentState;
    const auto times = [] { return eng::Rng::shared().range(1, 3); };
    std::vector<std::pair<std::pair<Mood, Act>, int>> sequence;
    if (enterAnimation) sequence.push_back({{*enterAnimation, Act::TRANSITION}, 1});
    sequence.push_back({{mood, Act::IDLE}, times()});
    sequence.push_back({{mood, Act::BLINK}, 1});
    sequence.push_back({{mood, Act::IDLE}, times()});
    sequence.push_back({{mood, Act::BLINK}, 1});
    sequence.push_back({{mood, Act::IDLE}, times()});
    // Without an exit animation the end re-enters NEUTRAL, which plays this again, so a calm bug
    // loops with freshly drawn idle counts.
    if (!exitAnimation) {
        Play(std::move(sequence), [this] { ChangeAnimationStates(Mood::NEUTRAL); });
        return;
    }
    sequence.push_back({{*exitAnimation, Act::TRANSITION}, 1});
    // The state stays ANGRY or SAD here; the restarted mood timer brings back NEUTRAL at its next
    // tick.
    Play(std::move(sequence), [this] { StartChangeMoodTimer(); });
}

void HiddenBugEntity::BugSickOfWaiting() {
    // Keeps a mood tick from cutting into the angry or sad sequence, whose end starts the timer
    // again.
    StopRoutineIfRunning(_changeMoodTimer);
    const Mood mood = _currentState;
    IdleAndBlinkAnimation(mood, mood == Mood::ANGRY ? Mood::UN_ANGRY : Mood::UN_SAD);
}

void HiddenBugEntity::BugFound() {
    // OnTouchUp has stopped the timers already; repeating it covers FOUND being entered by another
    // way.
    KillAllTimers();
    if (_speciesID == "LEAFBUG" || _speciesID == "BARKBUG") {
        const bool leaf = _speciesID == "LEAFBUG";
        MessagePost<>::Instance().Broadcast(leaf ? MessageIDs::Goal_FindLeafBug
                                                 : MessageIDs::Goal_FindBarkBug);
        MessagePost<>::Instance().Broadcast(leaf ? MessageIDs::OnLeafBugFound : MessageIDs::OnBarkBugFound);
        MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    }
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
    if (!_animationsActive) {
        ChangeAnimationStates(Mood::EXIT);
        return;
    }
    // Lasts 0.4 + 2 × 0.8 + 0.4 = 2.4 seconds, then EXIT adds the 0.5 second pop-down before
    // Cleanup.
    Play({{{Mood::FOUND, Act::TRANSITION}, 1},
          {{Mood::FOUND, Act::IDLE}, 2},
          {{Mood::UN_FOUND, Act::TRANSITION}, 1}},
         [this] { ChangeAnimationStates(Mood::EXIT); });
}

void HiddenBugEntity::BugExit() {
    KillAllTimers();
    if (!_animationsActive) {
        Cleanup();
        return;
    }
    Play({{{Mood::NULL_, Act::POPPINGDOWN}, 1}}, [this] { Cleanup(); });
}

// ---- Touch and reward ----

bool HiddenBugEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool HiddenBugEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    // A tap spent on an ability ends here: the bug is not found, pays nothing and keeps its
    // timers.
    if (TakeTapAsAbilityTarget()) return true;
    manualInteractable = false;
    KillAllTimers();
    // Paid before the state changes, because without animations FOUND runs through EXIT to Cleanup
    // inside that call, and with them the reward does not depend on the sequence finishing.
    GiveRewardForFinding();
    ChangeAnimationStates(Mood::FOUND);
    if (_speciesID == "LEAFBUG") _audioController->PlayAudioEvent("Leafbug/Leafbug_Tap");
    if (_speciesID == "BARKBUG") _audioController->PlayAudioEvent("Barkbug/Barkbug_Tap");
    return true;
}

int HiddenBugEntity::GetHarvestMultiplier() {
    return _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, "upBug1", true) : 1;
}

void HiddenBugEntity::GiveRewardForFinding() {
    // One find pays once.
    if (_rewarded) return;
    _rewarded = true;
    const eng::Vector3 at = sceneObject().transform().position();
    // A draw up to 0.98 pays soft currency, the rest one hard currency coin before the multiplier.
    if (eng::Rng::shared().range(0.0f, 1.0f) <= 0.98f) {
        const std::int64_t c = SoftCurrencyFor(_playerInventory->Score());
        _playerInventory->ModifySC(c, "", false);
        const int m = GetHarvestMultiplier();
        // The bonus is booked apart from the base: with c = 3 and m = 2 the calls add 3 and 3, and
        // the particle shows 6. At m = 1 there is no second call.
        if (m > 1) _playerInventory->ModifySC(c * (m - 1), "", false);
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateSCParticle(at, static_cast<int>(c * m));
        return;
    }
    _playerInventory->ModifyHC(1, "", 1);
    // The source event names the first coin only, as the ledger's analytics always have.
    const Quorrel::Groundwell::Managers::Analytics::EventParameter species("SpeciesID", _speciesID);
    Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSource(
        *_analyticsManager, 1, "HiddenBugReward",
        std::span<const Quorrel::Groundwell::Managers::Analytics::EventParameter>(&species, 1));
    const int m = GetHarvestMultiplier();
    // Adds only what exceeds the first coin: m = 3 gives 1 + 2 = 3.
    if (m > 1) _playerInventory->ModifyHC(m - 1, "", 1);
}

}  // namespace Glissom::Entities
