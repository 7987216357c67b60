// The entity's wall-clock timer and its toast, the hurry, the skip and the cap, the timed ability
// effects and the floating feedback (declared in the timer, effects and feedback sections of
// GameEntity.h).
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Entities {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;
using Utilities::CoroutineUtils;

namespace {

// The prices and the analytics take 32-bit amounts; a remainder or cost beyond them is capped.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int64_t GameEntity::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

std::int64_t GameEntity::RemainingSeconds() const {
    // With stamp 1000, a wait of 60 and the clock at 1045, 15 seconds remain. Past the end the
    // result goes negative, and callers clamp it where they need to.
    return data.lastTimeStamp + waitTime - Now();
}

eng::RoutineHandle GameEntity::StartEverySecond(void (GameEntity::*step)()) {
    // The first step of the routine runs inside startRoutine, before the caller holds its handle; a step
    // due then is left to the caller, which refreshes at once anyway.
    auto handle = std::make_shared<eng::RoutineHandle>();
    // The step shares the handle's box with this method, so the value stored after startRoutine
    // returns is seen by later steps.
    eng::RoutineHandle started = startRoutine(CoroutineUtils::DelayAction(
        1.0f,
        [this, step, handle] {
            if (handle->valid()) (this->*step)();
        },
        true));
    *handle = started;
    return started;
}

// ---- Timer ----

void GameEntity::StartTimer() {
    maturing = false;
    // The old routine ends first, so a restart does not leave two of them stepping the same timer.
    stopRoutine(timerRoutine);
    timerRoutine = StartEverySecond(&GameEntity::UpdateTimeLeft);
    // Refreshes at once instead of a second later, and completes here if the wait has already run
    // out. timerRoutine must be set before this, because completion compares and stops it.
    UpdateTimeLeft();
    if (auto* toast = Timer.get()) toast->SetVisible(false, true, true, true);
}

void GameEntity::StopTimer() {
    stopRoutine(timerRoutine);
    timerRoutine = {};
    // Takes the remainder at the moment of stopping. It is not clamped and nothing completes here,
    // even if the wait has run out.
    timeLeft = RemainingSeconds();
}

void GameEntity::UpdateTimeLeft() {
    UI::ToastTemplate* toast = Timer.get();
    // Without a toast the whole step is skipped: timeLeft keeps its old value and the wait does
    // not complete, however long ago it ran out.
    if (toast == nullptr) return;
    const std::int64_t before = timeLeft;
    timeLeft = RemainingSeconds();
    if (timeLeft <= 0) {
        timeLeft = 0;
        maturing = false;
    }
    // Compared after the clamp, so a timer that stays at zero does not report a change again.
    if (timeLeft != before) OnTimeLeftUpdated();
    UI::SpriteProgressBar* bar = toast->enableProgressBar ? toast->progressbar.get() : nullptr;
    std::string text;
    if (timeLeft != 0) {
        text = Quorrel::Extensions::TimeSpanExtension::ToPrettyString(eng::TimeSpan::FromSeconds(timeLeft));
        // The bar shows the share already waited: 50 seconds left of 200 give 1 - 0.25 = 0.75. The
        // division is done in double, as both counts are whole numbers.
        if (bar) bar->SetProgress(static_cast<float>(1.0 - static_cast<double>(timeLeft) / waitTime));
    } else if (bar) {
        bar->SetEnabled(false);
    }
    if (eng::WorldText* label = toast->label.get()) label->text = text;
    // The rest is completion, reached once the remainder is zero.
    if (timeLeft > 0) return;

    maturing = false;
    // Taken out before it runs, so a charge is made once even if completion comes round again.
    if (Action onMature = std::exchange(OnMatureComplete, nullptr)) onMature();
    // OnTimerComplete may start a new timer and overwrite timerRoutine, so the handle of the
    // finished one is kept to stop the right routine.
    const eng::RoutineHandle finished = timerRoutine;
    OnTimerComplete();
    stopRoutine(finished);
    // A derived entity that began its next wait in OnTimerComplete keeps that timer and its bar.
    if (timerRoutine != finished) return;
    timerRoutine = {};
    // The toast is looked up again because OnTimerComplete may have changed what the entity shows.
    if (auto* still = Timer.get(); still && still->enableProgressBar)
        if (UI::SpriteProgressBar* full = still->progressbar.get()) full->SetProgress(1.0f);
}

void GameEntity::UpdateTimeStamp() {
    // Restarts the wait: the remainder is the full waitTime again.
    data.lastTimeStamp = Now();
}

void GameEntity::Mature() {
    // Ends the wait by moving the stamp back, not by completing: with the clock at 5000 and a wait
    // of 600 the stamp becomes 4400 and the remainder 0. The next UpdateTimeLeft completes it. The
    // old stamp is kept for CancelMature.
    maturing = true;
    originalTimeStamp = data.lastTimeStamp;
    data.lastTimeStamp = Now() - waitTime;
}

void GameEntity::MatureWithHC(Action onComplete, bool free) {
    // The price follows timeLeft as last refreshed, not a new reading of the clock.
    const std::int64_t cost = free ? 0 : _playerInventory->CalcHCForSeconds(ToInt32(timeLeft));
    // When the player has too little, the purchase dialog opens and the call ends: the stamp is
    // untouched and onComplete is not run.
    if (_playerInventory->GetHC() < cost) {
        _dialogManager->OpenBuyHCDialog();
        return;
    }
    _audioController->PlayAudioEvent("GUI/Button_Hurry");
    // Nothing is charged yet. The cost is fixed now, and UpdateTimeLeft makes the charge when the
    // wait completes, so CancelMature can still drop it before then. This must be set before the
    // refresh below.
    OnMatureComplete = [this, cost, onComplete = std::move(onComplete)] { ChargeHurry(cost, onComplete); };
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityHurried, data.GUID.value_or(""));
    Mature();
    // Completes and charges within this call instead of at the next second. Without a toast it
    // returns early, and the charge stays pending in OnMatureComplete.
    UpdateTimeLeft();
}

void GameEntity::ChargeHurry(std::int64_t cost, const Action& onComplete) {
    const std::string species = data.speciesIdentifier.value_or("");
    // The inventory gets the full 64-bit amount, negated because it is spent; the analytics and
    // the floating text get the capped one. A free hurry passes through here too, with cost 0.
    _playerInventory->ModifyHC(-cost, "hurryEntity__" + data.entityType.value_or("") + " :: id: " + species,
                               1);
    const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {{"SpeciesID", species}};
    Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
        *_analyticsManager, ToInt32(cost), "MatureEntity", parameters);
    AnnounceHCSpent(ToInt32(cost));
    // Runs last, so the caller's action finds the charge already made.
    if (onComplete) onComplete();
}

void GameEntity::CancelMature() {
    // Dropping the action removes the pending charge together with the caller's callback.
    OnMatureComplete = nullptr;
    // Relies on an earlier Mature or SkipForward, which save the stamp restored here.
    data.lastTimeStamp = originalTimeStamp;
}

void GameEntity::SkipForward() {
    // When the skip covers the whole remainder, Mature sets the stamp to exactly the end of the
    // wait instead of somewhere past it. Neither branch refreshes the display; the next timer step
    // does.
    if (SKIP_SECONDS >= timeLeft) {
        Mature();
        return;
    }
    // Saved before the change, so CancelMature can undo this skip; a second skip overwrites it and
    // then just the latter can be undone.
    originalTimeStamp = data.lastTimeStamp;
    data.lastTimeStamp -= SKIP_SECONDS;
}

void GameEntity::SkipForwardWithVideo(Action OnComplete) {
    // The stamp moves first, so the callback finds the wait already shortened. It is called
    // without a test and must hold a function.
    SkipForward();
    OnComplete();
}

void GameEntity::LimitWaitingTime(std::int32_t maxSeconds) {
    // Shortens a wait but does not lengthen it. With the clock at 5000, a wait of 600 and a limit
    // of 100, the stamp becomes 4500, which leaves 4500 + 600 - 5000 = 100. timeLeft follows at
    // the next refresh.
    if (maxSeconds < timeLeft) data.lastTimeStamp = Now() + maxSeconds - waitTime;
}

// ---- Timed effects ----

void GameEntity::StartEffectTimer() {
    stopRoutine(effectTimerRoutine);
    effectTimerRoutine = StartEverySecond(&GameEntity::CheckEffects);
    // Effects that ran out before the timer started end now instead of a second later.
    CheckEffects();
}

void GameEntity::StopEffectTimer() {
    // The effects stay in the record; they are just not tested for expiry until the timer starts
    // again or RefreshAbilities runs.
    stopRoutine(effectTimerRoutine);
    effectTimerRoutine = {};
}

void GameEntity::SplitEffects(std::vector<std::string>* running, std::vector<std::string>& expired) const {
    const std::int64_t now = Now();
    // Callers must have checked that the record exists. Ids are appended, so the lists should come
    // in empty.
    for (const auto& [abilityID, effect] : *data.effectFlag) {
        const auto [duration, start] = effect;
        // Effects without a time limit store 0 for both and never expire.
        const bool timed = duration >= 1 && start >= 1;
        // Ordered so that no saved stamp, however far off, overflows the sum.
        if (timed && start - now <= -static_cast<std::int64_t>(duration)) {
            // An effect of 60 seconds begun at 1000 expires at exactly 1060, where -60 <= -60; at
            // 1059 it still runs.
            expired.push_back(abilityID);
        } else if (running) {
            // Effects without a limit land here too. A null list means the caller wants just the
            // expired ids.
            running->push_back(abilityID);
        }
    }
}

void GameEntity::CheckEffects() {
    if (!data.effectFlag) return;
    std::vector<std::string> expired;
    SplitEffects(nullptr, expired);
    // Ending an effect may take it out of the record, so the ids are collected first.
    for (const auto& abilityID : expired) _abilityManager->EndAbility(*this, abilityID);
}

void GameEntity::RefreshAbilities() {
    if (!data.effectFlag) return;
    std::vector<std::string> running;
    std::vector<std::string> expired;
    // Each id goes into one list, so no effect is both refreshed and ended. Both lists hold
    // copies, so the calls below may change the record.
    SplitEffects(&running, expired);
    for (const auto& abilityID : running) _abilityManager->RefreshAbility(*this, abilityID);
    for (const auto& abilityID : expired) _abilityManager->EndAbility(*this, abilityID);
}

// ---- Feedback ----

namespace {

// Destroys the object once the icon's fade has ended.
UI::RewardIconTemplate::Callback DestroyOnFade(eng::SceneObject* object) {
    // Holds the object by handle, so if it went before the fade ended, the callback does nothing.
    return [made = eng::Ref<eng::SceneObject>(object)] {
        if (eng::SceneObject* still = made.get()) still->destroy();
    };
}

// The icon's parent object, which the icon's fade takes away with it.
eng::SceneObject* IconParent(const UI::RewardIconTemplate& rewardIcon) {
    const eng::SpriteRenderer* icon = rewardIcon.icon.get();
    return icon != nullptr ? icon->sceneObject().parent() : nullptr;
}

}  // namespace

void GameEntity::AnnounceHCSpent(int hcCost) {
    // A free hurry shows nothing, and log10 below has no finite value for 0.
    if (hcCost == 0) return;
    FloatingIcon floating;
    floating.offset = _hcRewardIconSpawnPoint;
    if (static_cast<int>(VerrinConstants::GAME_TYPE) < 2) floating.scale = {0.7f, 0.7f, 0.7f};
    // The pair sits further apart the more digits the cost has.
    const float c = (std::trunc(std::log10(static_cast<float>(hcCost))) * 0.15f + 1.0f) * 0.5f;
    // Widened before the minus sign, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    floating.label = std::to_string(-static_cast<std::int64_t>(hcCost));
    // The label sits at -c and the icon at +c: a cost of 5 gives (0 + 1) * 0.5 = 0.5, a cost of
    // 120 gives (2 * 0.15 + 1) * 0.5 = 0.65.
    floating.labelStart = {-c, -0.875f, -1.0f};
    floating.itemID = "HC";
    floating.iconStart = {c, -0.875f, -1.0f};
    floating.iconSize = VerrinConstants::RewardIconSize * 0.75f;
    floating.fadeForm = true;
    auto& motion = floating.motion;
    // Both parts keep their x and sink by 1.75, from -0.875 to -2.625, so the pair stays together.
    motion.labelEnd = {-c, -2.625f, -1.0f};
    motion.iconEnd = {c, -2.625f, -1.0f};
    motion.moveDuration = 1.5f;
    motion.fadeInDuration = 0.1f;
    motion.fadeOutDuration = 0.25f;
    motion.waitDuration = 1.1f;
    motion.moveEasing = Easing::Sinusoidal::Out;
    motion.fadeEasing = Easing::Sinusoidal::Out;
    // The float runs as its own task and nobody waits for it; the description is moved in because
    // this call's local ends first.
    Quorrel::Awaiting::Forget(startTask(FloatIconAsync(std::move(floating))));
}

void GameEntity::AnnounceAbilityUsed(const std::string& abilityName, SparkleAction sparkleAction,
                                     const std::optional<std::string>& itemID,
                                     std::optional<float> itemSize) {
    FloatingIcon floating;
    // An entity facing the other way mirrors its icon back, so the text reads.
    if (sceneObject().transform().localScale().x < 0.0f) floating.scale.x = -1.0f;
    floating.label = abilityName;
    floating.labelStart = {0.0f, -1.5f, -1.0f};
    floating.itemID = itemID.value_or("Ability");
    floating.iconStart = {0.0f, 0.0f, -1.0f};
    floating.iconSize = itemSize.value_or(VerrinConstants::RewardIconSize);
    auto& motion = floating.motion;
    // Icon and label both rise by 4.6, from 0 to 4.6 and from -1.5 to 3.1, so the gap of 1.5
    // between them holds.
    motion.iconEnd = {0.0f, 4.6f, -1.0f};
    motion.labelEnd = {0.0f, 3.1f, -1.0f};
    motion.moveDuration = 2.0f;
    motion.fadeInDuration = 0.5f;
    motion.fadeOutDuration = 0.5f;
    motion.waitDuration = 1.0f;
    motion.moveEasing = Easing::Elastic::Out;
    motion.fadeEasing = Easing::Sinusoidal::Out;
    floating.sparkle = std::move(sparkleAction);
    Quorrel::Awaiting::Forget(startTask(FloatIconAsync(std::move(floating))));
}

// Takes the description by value: the task outlives the caller and reads it after suspending.
eng::Task<> GameEntity::FloatIconAsync(FloatingIcon floating) {
    UI::RewardIconTemplate& made = _rewardIconFactory->Create();
    const eng::Ref<UI::RewardIconTemplate> rewardIcon(made);
    auto& transform = made.sceneObject().transform();
    const eng::Vector3 scale = transform.localScale();
    // Multiplies the scale the icon was made with instead of replacing it, so a factor of -1 on x
    // just mirrors it.
    transform.setLocalScale(
        {scale.x * floating.scale.x, scale.y * floating.scale.y, scale.z * floating.scale.z});
    made.AddRewardIconToGameObject(sceneObject(), floating.offset);
    made.SetUpLabel(floating.label, floating.labelStart);
    co_await made.SetUpIcon(floating.itemID, floating.iconStart, floating.iconSize);
    // The icon may have been destroyed while its setup was awaited, so it is fetched again through
    // the handle; `made` and `transform` must not be used from here on.
    UI::RewardIconTemplate* icon = rewardIcon.get();
    if (icon == nullptr) co_return;
    const auto& m = floating.motion;
    UI::RewardIconTemplate::Callback destroy = DestroyOnFade(IconParent(*icon));
    // The fade-in duration is passed in this form alone; the other has no use for it.
    if (floating.fadeForm) {
        icon->AnimateFadeAllToPoint(floating.iconStart, m.iconEnd, floating.labelStart, m.labelEnd, m.moveDuration,
                                    0.0f, m.fadeInDuration, m.fadeOutDuration, m.waitDuration, 0.0f, 0.0f, 0.0f,
                                    0.0f, {}, {}, {}, {}, std::move(destroy), m.moveEasing, m.fadeEasing);
    } else {
        icon->AnimateAllToPoint(floating.iconStart, m.iconEnd, floating.labelStart, m.labelEnd, m.moveDuration, 0.0f,
                                m.fadeOutDuration, m.waitDuration, 0.0f, 0.0f, 0.0f, {}, {}, {}, {},
                                std::move(destroy), m.moveEasing, m.fadeEasing);
    }
    if (!floating.sparkle) co_return;
    // The sparkle comes halfway through the move: after 1 second for a move of 2.
    startRoutine(CoroutineUtils::DelayAction(
        floating.motion.moveDuration * 0.5f, [rewardIcon, sparkle = std::move(floating.sparkle)] {
            // The icon may be gone by now. Its position is read at this moment, so the sparkle
            // appears where the icon has got to, not where it started.
            const UI::RewardIconTemplate* still = rewardIcon.get();
            const eng::SpriteRenderer* image = still != nullptr ? still->icon.get() : nullptr;
            if (image != nullptr) sparkle(image->sceneObject().transform().position());
        }));
}

void GameEntity::ScaleSequence(float actionTime, Easement easement) {
    const eng::Ref<eng::SceneObject> object(sceneObject());
    const eng::Ref<GameEntity> self(this);
    // Grows from 1 to 2, and the completion callback starts the way back, so the whole sequence
    // takes twice actionTime. The sizes are fixed and do not depend on the object's current scale.
    startRoutine(CoroutineUtils::ScaleTransform(
        object, actionTime, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f},
        [self, object, actionTime, easement] {
            // The first half ends on a later frame, so the entity is looked up again; if it has
            // gone, the second half is not started.
            if (GameEntity* entity = self.get())
                entity->startRoutine(CoroutineUtils::ScaleTransform(object, actionTime, {2.0f, 2.0f, 2.0f},
                                                                    {1.0f, 1.0f, 1.0f}, {}, easement));
        },
        easement));
}

}  // namespace VerrinGamePlatform::Entities
