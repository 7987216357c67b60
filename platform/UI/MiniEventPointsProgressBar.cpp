/*
 * Follows the event manager's points and rewards with two groups that take turns on screen, the
 * progress bar and the reward indicator. A new total passes through three numbers: _pointsCache
 * takes it at once, _targetPoints after the delay, and _currentPoints catches up while Fill runs;
 * UpdatePoints draws from the last. ShowProgressBar puts the bar back at full alpha, and
 * FadeToRewards swaps it for the indicator only from that state, so showing has to come first.
 * Enable does the setup for both onEnable and Init, since the manager may arrive after the
 * component was enabled.
 */
#include "platform/UI/MiniEventPointsProgressBar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MiniEventPointsSprite.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

namespace {

using Utilities::CoroutineUtils;

// A missing group counts as transparent, which makes FadeToRewards leave the display alone.
float GroupAlpha(const eng::Ref<eng::Group>& group) {
    const eng::Group* found = group.get();
    return found != nullptr ? found->alpha : 0.0f;
}

void SetGroupAlpha(const eng::Ref<eng::Group>& group, float alpha) {
    if (eng::Group* found = group.get()) found->alpha = alpha;
}

// Turns a named curve into the function of 0 to 1 that RotateBy takes. The curve is captured by
// value because the function is called after this one has returned.
CoroutineUtils::Easement Eased(eng::Ease ease) {
    return [ease](float t) { return eng::evaluateEase(ease, t, 1.0f, 0.0f); };
}

// One turn, measured from where the previous one ended: with the values below the angle runs 10,
// -10, 5, -5 and 0 degrees in 0.8 s.
struct WiggleTurn {
    float degrees;
    float seconds;
    eng::Ease ease;
};

// Adds up to 0, so each wiggle ends where it began.
constexpr WiggleTurn WiggleTurns[] = {
    {10.0f, 0.25f, eng::Ease::InSine},    {-20.0f, 0.2f, eng::Ease::InOutSine},
    {15.0f, 0.15f, eng::Ease::InOutSine}, {-10.0f, 0.1f, eng::Ease::InOutSine},
    {5.0f, 0.1f, eng::Ease::InOutSine},
};
// Seconds at rest between two wiggles, so a new one begins about every 2.8 s.
constexpr float WigglePause = 2.0f;

}  // namespace

// Progress and reward are siblings with a group each, so that one can fade out while the other
// stays hidden. The widgets are only created here; without a manager from Init, Enable does
// nothing.
MiniEventPointsProgressBar& MiniEventPointsProgressBar::Build(eng::SceneObject& parent) {
    eng::SceneObject& root =
        eng::UiBuilder::makeRect(parent, "MiniEventPointsProgressBar", {0.5f, 0.5f}, {360.0f, 90.0f});
    auto& bar = root.addComponent<MiniEventPointsProgressBar>();
    eng::SceneObject& progress = eng::UiBuilder::makeRect(root, "Progress", {0.5f, 0.5f}, {360.0f, 90.0f});
    bar._progressGroup = progress.addComponent<eng::Group>();
    bar._progressSlider = eng::UiBuilder::makeRect(progress, "Slider", {0.55f, 0.5f}, {280.0f, 40.0f})
                              .addComponent<eng::Slider>();
    bar._progressText = eng::UiBuilder::makeRect(progress, "Text", {0.55f, 0.5f}, {280.0f, 40.0f})
                            .addComponent<eng::RichLabel>();
    bar._pointsImage = eng::UiBuilder::makeRect(progress, "PointsIcon", {0.08f, 0.5f}, {70.0f, 70.0f})
                           .addComponent<eng::Image>();
    // The count and the touch area hang under this object, so they turn with it when Wiggle
    // rotates it.
    eng::SceneObject& reward = eng::UiBuilder::makeRect(root, "Reward", {0.5f, 0.5f}, {120.0f, 120.0f});
    auto& rewardGroup = reward.addComponent<eng::Group>();
    rewardGroup.alpha = 0.0f;
    bar._rewardGroup = rewardGroup;
    bar._rewardAttentionText = eng::UiBuilder::makeRect(reward, "Count", {0.8f, 0.8f}, {60.0f, 60.0f})
                                   .addComponent<eng::RichLabel>();
    eng::SceneObject& collider =
        eng::UiBuilder::makeRect(reward, "TouchArea", {0.5f, 0.5f}, {120.0f, 120.0f});
    // Off from the start, matching the indicator's alpha of 0; SwapToRewards turns it on.
    collider.setActive(false);
    bar._rewardCollider = collider;
    return bar;
}

void MiniEventPointsProgressBar::Init(
    Managers::MiniEventManager* miniEventManager,
    Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
    Quorrel::Groundwell::TouchManager* touchManager, StaticInterfaceLayer* staticInterfaceLayer,
    Sprites::AssetLoader* assetLoader) {
    // The services are stored before the call of Enable below, which uses the manager, the texts
    // and the asset loader at once.
    _miniEventManager = miniEventManager;
    _localisationProvider = localisationProvider;
    _touchManager = touchManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _assetLoader = assetLoader;
    // Given its services after it was enabled: it takes them up as an enabling would.
    if (isActiveAndEnabled()) Enable();
}

void MiniEventPointsProgressBar::onCreate() {
    // Taken before any fill has enlarged the object: Fill scales from this value, so a later
    // reading could keep part of the enlargement.
    _defaultScale = sceneObject().transform().localScale();
}

void MiniEventPointsProgressBar::onStart() {
    Quorrel::Groundwell::TouchManager* touches = _touchManager.get();
    // The flag keeps the two actions from being registered a second time.
    if (touches == nullptr || _touchesRegistered) return;
    _touchesRegistered = true;
    const int priority = Constants::VerrinConstants::touchPriorityDraggableEntity;
    touches->RegisterDownButtonAction(
        sceneObject(), eng::bindFunc(this, &MiniEventPointsProgressBar::OnTouchDown), priority);
    touches->RegisterUpButtonAction(sceneObject(),
                                    eng::bindFunc(this, &MiniEventPointsProgressBar::OnTouchUp), priority);
}

void MiniEventPointsProgressBar::onEnable() {
    Enable();
}

void MiniEventPointsProgressBar::Enable() {
    // An enabling ahead of Init ends here; Init then runs this method again.
    if (_miniEventManager == nullptr) return;
    _pointsChanged = _miniEventManager->OnPointsChangedAction.connect(
        eng::bind(this, &MiniEventPointsProgressBar::OnPointsChanged));
    _rewardClaimed = _miniEventManager->OnRewardClaimedAction.connect(
        eng::bind(this, &MiniEventPointsProgressBar::OnRewardClaimed));
    _eventCompleted = _miniEventManager->OnMiniEventCompleted.connect(
        eng::bind(this, &MiniEventPointsProgressBar::OnEventCompleted));
    // All three numbers start equal, so points from before the enabling are drawn at once and not
    // animated. OnPointsChanged reads the total with the same argument, which keeps its difference
    // comparable.
    _pointsCache = _currentPoints = _targetPoints = _miniEventManager->GetPoints(false);
    // Comes before FadeToRewards, which does nothing unless the progress group is at full alpha.
    ShowProgressBar();
    StartRewardWiggle();
    if (!RecordsExist()) return;
    UpdatePoints();
    FadeToRewards();
    SetupPointsIcon();
}

void MiniEventPointsProgressBar::onDisable() {
    _pointsChanged.disconnect();
    _rewardClaimed.disconnect();
    _eventCompleted.disconnect();
    StopAllRoutines();
}

// Also serves as the null check for the manager: UpdatePoints and ShowProgressBar use the pointer
// freely once this has returned true.
bool MiniEventPointsProgressBar::RecordsExist() const {
    return _miniEventManager != nullptr && _miniEventManager->AnyEventActive() &&
           _miniEventManager->HasRewardPath();
}

// ---- Taps ----

bool MiniEventPointsProgressBar::OnTouchDown(eng::Vector2) {
    return _miniEventManager != nullptr && _miniEventManager->AnyEventActive();
}

// The tap counts as handled while an event runs, even if the interface layer is gone and no page
// opens.
bool MiniEventPointsProgressBar::OnTouchUp(eng::Vector2) {
    if (_miniEventManager == nullptr || !_miniEventManager->AnyEventActive()) return false;
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->OpenMiniEventRewardView();
    return true;
}

// Brings a faded bar back for the Capture and Customer events only. With a claimable reward it
// does nothing, so the indicator is not replaced by the bar. A persistent bar has no timed fade to
// undo.
void MiniEventPointsProgressBar::OnEntityTapped() {
    if (_rewardBarIsPersistent || _miniEventManager == nullptr) return;
    const Data::MiniEventType type = _miniEventManager->ActiveType();
    const bool wisp = type == Data::MiniEventType::Capture || type == Data::MiniEventType::Customer;
    if (wisp && !_miniEventManager->IsThereAClaimableReward()) ShowProgressBar();
}

// ---- Notifications ----

void MiniEventPointsProgressBar::OnPointsChanged(int, int) {
    // The arguments are ignored and the gain is worked out from the total: with 120 in the cache
    // and a total of 150 the difference is 30, and a repeated call finds 0.
    const int total = _miniEventManager->GetPoints(false);
    const int delta = total - _pointsCache;
    _pointsCache = total;
    // The manager may tell one harvest twice.
    if (delta == 0) return;
    startRoutine(DelayedPoints(delta));
}

// Each change waits in a routine of its own and carries its difference, not the total, so
// overlapping waits add up: gains of 30 and 20 raise the target by 50 in two steps.
eng::Routine MiniEventPointsProgressBar::DelayedPoints(int delta) {
    eng::WaitForSeconds wait{_animationDelay};
    co_yield std::move(wait);
    _targetPoints += delta;
    AnimateProgress();
}

// The count comes from the manager and not from the list passed in. Once nothing is left to claim
// the bar returns; until then only the number on the indicator changes.
void MiniEventPointsProgressBar::OnRewardClaimed(const std::vector<std::string>&, bool) {
    const int unclaimed = _miniEventManager->GetUnclaimedRewardCount();
    if (unclaimed < 1) {
        ShowProgressBar();
        return;
    }
    if (eng::RichLabel* count = _rewardAttentionText.get()) count->text = std::to_string(unclaimed);
}

// Needed even when no points are added: completion lifts the rule in UpdatePoints that holds the
// slider full, and Fill redraws once when there is nothing to fill.
void MiniEventPointsProgressBar::OnEventCompleted() {
    AnimateProgress();
}

// ---- Display ----

int MiniEventPointsProgressBar::NormalizePoints(int points) const {
    return _miniEventManager != nullptr ? _miniEventManager->MapPointsToCurrentPrestige(points) : points;
}

// Without a manager the answer is -1, the same as past every node; UpdatePoints checks
// RecordsExist first and so does not mistake one for the other.
int MiniEventPointsProgressBar::FindRewardLevel(int points) const {
    // The manager maps the raw total to the cycle itself: mapping it here first would map twice.
    return _miniEventManager != nullptr ? _miniEventManager->GetNextRewardIndexForPoints(points) : -1;
}

void MiniEventPointsProgressBar::UpdatePoints() {
    if (!RecordsExist()) return;
    eng::Slider* slider = _progressSlider.get();
    eng::RichLabel* text = _progressText.get();
    const int shown = _currentPoints;
    const int index = FindRewardLevel(shown);
    // The sign is tested before the cast, as -1 would turn into a huge unsigned number. Past the
    // path the bar is full and shows a word instead of numbers.
    if (index < 0 || static_cast<std::size_t>(index) >= _miniEventManager->RewardNodeList().size()) {
        if (slider != nullptr) slider->setValue(1.0f);
        if (text != nullptr) text->text = Localise("MAX");
        return;
    }
    // Example: nodes at 100 and 250 and 160 points in the cycle give index 1, a level from 100 to
    // 250 and the text "60 / 150". The first level has no node before it and starts at 0.
    const int inCycle = NormalizePoints(shown);
    const int levelStart = index == 0 ? 0 : _miniEventManager->GetPointsForIndex(index - 1);
    const int levelEnd = _miniEventManager->GetPointsForIndex(index);
    // A total below the level's start is shown whole instead of as a negative gain: 20 points with
    // a start of 100 read as 20.
    const int gained = inCycle - levelStart < 0 ? inCycle : inCycle - levelStart;
    const int needed = levelEnd - levelStart;
    const float m = _progressBarMinValue;
    // The share is fitted into the range from m to 1: 60 of 150 with m at 0.1 gives 0.1 + 0.4 *
    // 0.9 = 0.46. A level without length counts as full, which also avoids a division by zero.
    float value =
        needed > 0 ? m + static_cast<float>(gained) / static_cast<float>(needed) * (1.0f - m) : 1.0f;
    // Past the last node and not yet completed: the grand prize waits, so the bar stays full.
    if (inCycle != shown && !_miniEventManager->IsMiniEventCompleted()) value = 1.0f;
    if (slider != nullptr) slider->setValue(value);
    if (text != nullptr) text->text = std::to_string(gained) + " / " + std::to_string(needed);
}

void MiniEventPointsProgressBar::AnimateProgress() {
    // A running fill is replaced by one that starts at the number on show, so the count goes on
    // from there without a jump.
    StopRoutine(_animationRoutine);
    ShowProgressBar();
    _animationRoutine = startRoutine(Fill());
}

eng::Routine MiniEventPointsProgressBar::Fill() {
    const int start = _currentPoints;
    if (start == _targetPoints) {
        UpdatePoints();
        co_return;
    }
    float t = 0.0f;
    while (true) {
        co_yield nullptr;
        // Tested before t grows, so the step that passes the full second is still drawn, clamped
        // to the curve's end, where the points meet the target and the scale its default.
        if (t >= BAR_ANIMATION_TIME) break;
        t += eng::engine().time().delta;
        const float e = std::clamp(
            eng::evaluateEase(eng::Ease::OutSine, std::clamp(t / BAR_ANIMATION_TIME, 0.0f, 1.0f), 1.0f, 0.0f),
            0.0f, 1.0f);
        // The cast drops the fraction: from 100 towards 150, an e of 0.33 adds 16.5 and shows 116.
        _currentPoints = start + static_cast<int>(e * static_cast<float>(_targetPoints - start));
        UpdatePoints();
        // Starts 10% too large and shrinks back as e grows: 1.05 times the default at e = 0.5.
        sceneObject().transform().setLocalScale(_defaultScale * (1.1f - 0.1f * e));
    }
    // The routine is about to end, so its handle is dropped and no later call tries to stop it.
    _animationRoutine.reset();
    FadeToRewards();
}

void MiniEventPointsProgressBar::ShowProgressBar() {
    // Stopped before the alphas are set, or a swap under way would go on changing them.
    StopRoutine(_fadeRoutine);
    SetGroupAlpha(_progressGroup, 1.0f);
    SetGroupAlpha(_rewardGroup, 0.0f);
    if (eng::SceneObject* collider = _rewardCollider.get()) collider->setActive(false);
    // With a persistent bar, no running event or path, or reward news, no new fade timer is
    // started.
    if (_rewardBarIsPersistent || !RecordsExist() || _miniEventManager->AnyRewardNews()) return;
    // Every show that gets here starts the wait afresh, so repeated taps keep the bar up.
    StopRoutine(_rewardBarDelayedFadeRoutine);
    _rewardBarDelayedFadeRoutine = startRoutine(DelayedFade());
}

eng::Routine MiniEventPointsProgressBar::DelayedFade() {
    eng::WaitForSeconds wait{REWARD_BAR_SHOW_DURATION};
    co_yield std::move(wait);
    eng::Routine fade = CoroutineUtils::FadeCanvasGroup(_progressGroup, GROUP_FADE_TIME, 0.0f);
    co_yield std::move(fade);
}

void MiniEventPointsProgressBar::FadeToRewards() {
    if (_miniEventManager == nullptr) return;
    const int unclaimed = _miniEventManager->GetUnclaimedRewardCount();
    // An alpha below 1 means that the bar is fading or already gone, so a second swap cannot start
    // over the first.
    if (unclaimed <= 0 || GroupAlpha(_progressGroup) < 1.0f) return;
    if (eng::RichLabel* count = _rewardAttentionText.get()) count->text = std::to_string(unclaimed);
    StopRoutine(_fadeRoutine);
    // Both would otherwise drive the alpha of the progress group at the same time.
    StopRoutine(_rewardBarDelayedFadeRoutine);
    _fadeRoutine = startRoutine(SwapToRewards());
}

// The fades run one after the other, 0.4 s each. The touch area goes on only when the bar has
// gone, and the message goes out once the indicator is fully visible.
eng::Routine MiniEventPointsProgressBar::SwapToRewards() {
    eng::Routine out = CoroutineUtils::FadeCanvasGroup(_progressGroup, GROUP_FADE_TIME, 0.0f);
    co_yield std::move(out);
    if (eng::SceneObject* collider = _rewardCollider.get()) collider->setActive(true);
    eng::Routine in = CoroutineUtils::FadeCanvasGroup(_rewardGroup, GROUP_FADE_TIME, 1.0f);
    co_yield std::move(in);
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::OnMiniEventRewardClaimable);
}

void MiniEventPointsProgressBar::StartRewardWiggle() {
    StopRoutine(_wiggleRoutine);
    _wiggleRoutine = startRoutine(Wiggle());
}

// Runs from the enabling on, also while the indicator is transparent, so the swap need not start
// it. Without a reward group it ends at once.
eng::Routine MiniEventPointsProgressBar::Wiggle() {
    const eng::Ref<eng::SceneObject> indicator =
        _rewardGroup ? eng::Ref<eng::SceneObject>(_rewardGroup.get()->sceneObject())
                     : eng::Ref<eng::SceneObject>();
    if (!indicator) co_return;
    while (true) {
        for (const WiggleTurn& turn : WiggleTurns) {
            eng::Routine step = CoroutineUtils::RotateBy(indicator, turn.seconds, {0.0f, 0.0f, -1.0f},
                                                         turn.degrees, {}, {}, Eased(turn.ease));
            co_yield std::move(step);
        }
        eng::WaitForSeconds pause{WigglePause};
        co_yield std::move(pause);
    }
}

// LoadPointsIcon uses the loader and the manager without checks: the loader is checked here, and
// Enable calls this only with a manager set.
void MiniEventPointsProgressBar::SetupPointsIcon() {
    if (_assetLoader == nullptr || !_pointsImage) return;
    startTask(LoadPointsIcon());
}

eng::Task<> MiniEventPointsProgressBar::LoadPointsIcon() {
    // A failed load leaves the previous sprite.
    std::shared_ptr<eng::Sprite> sprite =
        co_await MiniEventPointsSprite::Load(*_assetLoader, MiniEventPointsSprite::IconName(*_miniEventManager),
                                             "MiniEventPointsProgressBar", "points icon");
    // The image is looked up after the load, not before, because it may be gone by then.
    if (eng::Image* image = _pointsImage.get(); image != nullptr && sprite) image->sprite = std::move(sprite);
}

// ---- Helpers ----

void MiniEventPointsProgressBar::StopRoutine(std::optional<eng::RoutineHandle>& routine) {
    // An empty handle is skipped, so this may be called for a routine that was never started or is
    // already stopped.
    if (routine) stopRoutine(*routine);
    routine.reset();
}

void MiniEventPointsProgressBar::StopAllRoutines() {
    StopRoutine(_animationRoutine);
    StopRoutine(_fadeRoutine);
    StopRoutine(_wiggleRoutine);
}

// Without a provider the key itself is shown, so the full bar still reads "MAX".
std::string MiniEventPointsProgressBar::Localise(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::UI
