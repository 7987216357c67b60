/*
 * Draws one garden spot from the garden manager's plant data and plays its harvest and bonus
 * animations. ShowSpot picks the data by index and resets the spot; CountingDown then derives
 * label, stage and effects from the time it is given. _showingStage holds the stage last drawn, so
 * changes are found by comparing with it. Scale, points and sparkles each have one routine handle,
 * and a new run stops the old one first. Until Init supplies the garden manager, View finds no
 * data and the spot draws empty.
 */
#include "platform/UI/MiniEventPlantSpot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Camera/Camera.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventPlantViewData.h"
#include "platform/UI/MiniEventSeedItem.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr const char* SpotIdleClip = "Generic_Idle";
constexpr const char* SpotHarvestClip = "Generic_Harvest";

void SpotShow(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

void SpotStop(const eng::Ref<eng::ClipPlayer>& player) {
    if (eng::ClipPlayer* found = player.get()) found->stop();
}

// Takes the longest clip, so a wait of this length covers whichever one plays; a player without
// clips gives 0.
float SpotClipLength(const eng::ClipPlayer& player) {
    float longest = 0.0f;
    for (const auto& clip : player.clips()) longest = std::max(longest, clip.length);
    return longest;
}

void SpotScale(const eng::Ref<eng::SceneObject>& object, float scale) {
    if (eng::SceneObject* found = object.get()) found->transform().setLocalScale({scale, scale, scale});
}

std::string SpotCapitalised(std::string name) {
    // std::toupper is undefined for negative values, hence the cast to unsigned char first.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Maps time to progress from 0 to 1, slow at both ends. With a duration of 2, time 0.5 gives t =
// 0.5 and 0.5 * 2^-5, about 0.016; time 1 gives 0.5; time 1.5 gives about 0.984.
float SpotInOutExpo(float time, float duration, float, float) {
    // The guards make the ends exact, since the formula alone would start near 0.0005, and they
    // keep a zero duration out of the division.
    if (duration <= 0.0f || time >= duration) return 1.0f;
    if (time <= 0.0f) return 0.0f;
    const float t = time / duration * 2.0f;
    return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f))
                    : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

}  // namespace

void MiniEventPlantSpot::Init(ILocalisationProvider* localisationProvider,
                              Managers::MiniEventGardenSubmanager& gardenManager,
                              Managers::MiniEventManager* miniEventManager) {
    _localisationProvider = localisationProvider;
    _gardenManager = &gardenManager;
    _miniEventManager = miniEventManager;
}

void MiniEventPlantSpot::onCreate() {
    // An easing that is already set is kept.
    if (!_pointsEasing) _pointsEasing = SpotInOutExpo;
}

// Without a provider the key itself is shown, so labels still get some text.
std::string MiniEventPlantSpot::Text(const char* key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : std::string(key);
}

// Only the index is kept, not the pointer. Null becomes -1, which View answers with null, so the
// spot then draws as empty.
void MiniEventPlantSpot::ShowSpot(Managers::MiniEventPlantViewData* plantViewData) {
    _spotIndex = plantViewData != nullptr ? plantViewData->SpotIndex() : -1;
    ResetSpot();
}

// Finds the data again on each call, with the index checked against the current list. Don't hold
// the result across a yield or a change to the list, because it points into that list.
Managers::MiniEventPlantViewData* MiniEventPlantSpot::View() const {
    if (_gardenManager == nullptr || _spotIndex < 0) return nullptr;
    auto& views = _gardenManager->PlantViewDataList();
    return static_cast<std::size_t>(_spotIndex) < views.size() ? &views[static_cast<std::size_t>(_spotIndex)]
                                                               : nullptr;
}

// The seed type is checked as well as the entry, since it goes on to choose picture names and
// colours.
bool MiniEventPlantSpot::HasValidView() const {
    const Managers::MiniEventPlantViewData* view = View();
    if (view == nullptr) return false;
    const int seedType = view->SeedType();
    return seedType >= 0 && seedType < Managers::MiniEventGardenSubmanager::SEED_TYPE_COUNT;
}

// Returns -1 without valid data and 0 both for an unplanted spot and for a ripe plant, so 0 alone
// doesn't tell those two apart. Planted at 1000 with a ripe time of 600, the result is 400 at 1200
// and 0 from 1600 on.
int MiniEventPlantSpot::GetRipeLeftTime(std::int64_t currentTimeStamp) const {
    if (!HasValidView()) return -1;
    const std::int64_t planted = View()->PlantTimeStamp();
    if (planted < 1) return 0;
    const std::int64_t left = View()->SeedRipeTime() + planted - currentTimeStamp;
    // The clamp runs in 64 bits, so the value fits an int before the cast.
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, 1 << 30));
}

// Redraws the spot for the time `now`, which must be on the same clock as PlantTimeStamp. The
// cases run in order: bad data, nothing planted, growing, ripe. It does nothing while Harvesting()
// holds, so the label and pictures that HarvestingAnimation cleared are not drawn again under it.
void MiniEventPlantSpot::CountingDown(std::int64_t now) {
    if (Harvesting()) return;
    eng::RichLabel* label = LabelPlanting.get();
    if (!HasValidView()) {
        // Bad data draws an empty spot with no hint.
        if (label != nullptr) label->text.clear();
        ShowStage(0);
        return;
    }
    const std::int64_t planted = View()->PlantTimeStamp();
    if (planted < 1) {
        // The planting hint gives way when a plant is ready, no seed is owned or reward news
        // waits. A missing manager counts as no such reason.
        const bool pressing = (_gardenManager != nullptr && (_gardenManager->GetNumReadyPlants() > 0 ||
                                                             _gardenManager->GetOwnedSeedNum() < 1)) ||
                              (_miniEventManager != nullptr && _miniEventManager->AnyRewardNews());
        if (pressing && label != nullptr) {
            label->sceneObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
        } else if (label != nullptr) {
            // The scale is set back to 1 along with the text because an earlier pass may have
            // hidden the label by scaling it to 0.
            label->text = _hidePlantSeedText ? std::string() : Text("PLANT_SEED");
            label->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        }
        StopGrowingEffects();
        ShowStage(0);
        return;
    }
    _seedRipeTime = View()->SeedRipeTime();
    const std::int64_t elapsed = now - planted;
    if (elapsed < _seedRipeTime) {
        if (label != nullptr) {
            label->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
            label->text = Quorrel::Extensions::TimeSpanExtension::ToHoursHrsMinsSecs(
                eng::TimeSpan::FromSeconds(_seedRipeTime - elapsed));
        }
        // The grown share picks the stage in quarters. With a ripe time of 600, an elapsed 200
        // gives 0.33 and stage 2, and 450 gives exactly 0.75 and stage 4. A `now` before the
        // planting time gives a negative share and stage 1.
        const float f =
            _seedRipeTime > 0 ? static_cast<float>(elapsed) / static_cast<float>(_seedRipeTime) : 1.0f;
        const int stage = f < 0.25f ? 1 : f < 0.5f ? 2 : f < 0.75f ? 3 : 4;
        StartLoop(GrowingEffectAnim);
        StartLoop(PlantActiveAnim);
        // This must be read before ShowStage overwrites _showingStage. Only a step from the drawn
        // empty spot counts as planting; after a reset the stage is -1, so a plant that was
        // already growing appears without the pop.
        const bool planting = _showingStage == 0;
        ShowStage(stage);
        if (planting) PlaySeedPlantedSequence(false);
        return;
    }
    StopGrowingEffects();
    if (label != nullptr) {
        label->sceneObject().transform().setLocalScale(
            {READY_LABEL_SCALE, READY_LABEL_SCALE, READY_LABEL_SCALE});
        label->text = Text("READY_TO_HARVEST");
    }
    // Also read before ShowStage. The -1 left by a reset counts as well, so a spot first drawn
    // ripe plays the pop and goes on to the pulse.
    const bool ripening = _showingStage < READY_STAGE;
    ShowStage(READY_STAGE);
    if (ripening) PlaySeedPlantedSequence(true);
}

// The result must match the object names Build gives the pictures: a type named "basil" at stage 3
// becomes "Stage3_Basil". Without valid data seed type 0 is used.
std::string MiniEventPlantSpot::StageName(int stage) const {
    const int seedType = HasValidView() ? View()->SeedType() : 0;
    return "Stage" + std::to_string(stage) + "_" + SpotCapitalised(MiniEventSeedItem::SeedTypeName(seedType));
}

// Shows the one picture whose name fits the stage and hides the rest. Build makes no picture for
// stage 0, so that stage hides them all.
void MiniEventPlantSpot::ShowStage(int stage) {
    // CountingDown may ask for the same stage again and again; without this return each call would
    // flip plants at random and restart the idle clip.
    if (stage == _showingStage) return;
    _showingStage = stage;
    const std::string name = StageName(stage);
    eng::Rng& rng = eng::Rng::shared();
    for (const auto& held : HerbStages) {
        eng::SceneObject* object = held.get();
        if (object == nullptr) continue;
        const bool shown = object->name() == name;
        if (shown)
            if (eng::Image* glow = Glow.get()) {
                // The glow takes its size from the shown picture, read before the flip below, so a
                // flip made in this pass doesn't reach it.
                const eng::Vector3 scale = object->transform().lossyScale();
                glow->sceneObject().transform().setLocalScale(scale * 0.8f);
            }
        object->setActive(shown);
        // Plants face either way from one stage to the next.
        if (rng.value() < 0.5f) {
            // The flip is relative to the present facing: an x of 1 becomes -1, and a later flip
            // brings it back to 1. Hidden pictures take part too.
            eng::Vector3 scale = object->transform().localScale();
            scale.x = -scale.x;
            object->transform().setLocalScale(scale);
        }
    }
    if (eng::Image* glow = Glow.get()) {
        glow->sceneObject().setActive(stage > 0);
        if (!SeedRarityColours.empty() && HasValidView()) {
            // Only the colour follows the seed type; the glow keeps its own alpha.
            const eng::Color rarity = GetSeedColourForRarity(View()->SeedType());
            glow->color = eng::Color{rarity.r, rarity.g, rarity.b, glow->color.a};
        }
    }
    if (stage >= 1)
        if (eng::ClipPlayer* herb = HerbAnim.get()) {
            for (const auto& clip : herb->clips())
                if (eng::ClipPlayerState* state = herb->state(clip.name)) {
                    // A random speed and start point keep neighbouring plants from swaying in
                    // step.
                    state->speed = rng.range(0.25f, 0.4f);
                    state->time = rng.range(0.0f, state->length);
                }
            herb->play(SpotIdleClip);
        }
}

// White stands in for an index outside the list or an empty list, so callers can pass a seed type
// unchecked.
eng::Color MiniEventPlantSpot::GetSeedColourForRarity(int rarityIndex) const {
    if (SeedRarityColours.empty() || rarityIndex < 0 ||
        static_cast<std::size_t>(rarityIndex) >= SeedRarityColours.size())
        return eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    return SeedRarityColours[static_cast<std::size_t>(rarityIndex)];
}

void MiniEventPlantSpot::StartLoop(const eng::Ref<eng::ClipPlayer>& held) {
    eng::ClipPlayer* player = held.get();
    // CountingDown calls this on each growing pass, so a player already running must be left alone
    // or its loop would keep jumping to a new start.
    if (player == nullptr || player->isPlaying()) return;
    player->sceneObject().setActive(true);
    if (player->clips().empty()) return;
    const std::string name = player->clips().front().name;
    // The random start puts the loops of several spots out of step with each other.
    if (eng::ClipPlayerState* state = player->state(name))
        state->time = eng::Rng::shared().range(0.0f, state->length);
    player->play(name);
}

// The growing effect's object is switched off as well as stopped, while the plant's own player is
// only stopped and its object stays on.
void MiniEventPlantSpot::StopGrowingEffects() {
    if (eng::ClipPlayer* effect = GrowingEffectAnim.get()) {
        effect->stop();
        effect->sceneObject().setActive(false);
    }
    SpotStop(PlantActiveAnim);
}

// ---- Scale tweens ----

void MiniEventPlantSpot::StopScale() {
    if (_scaleRoutine.valid()) stopRoutine(_scaleRoutine);
    _scaleRoutine = {};
    // A tween cut off halfway would leave the plant at an odd size, so the scale goes back to 1
    // even when no routine was running.
    SpotScale(PlantTransform, 1.0f);
}

// SpotScale sets the three axes alike, so x stands for the whole scale.
float MiniEventPlantSpot::PlantScale() const {
    const eng::SceneObject* plant = PlantTransform.get();
    return plant != nullptr ? plant->transform().localScale().x : 1.0f;
}

// after: 0 nothing, 1 the ready pulse, 2 the pulse again.
void MiniEventPlantSpot::ScaleSequence(float from, float mid, float to, float firstSeconds,
                                       float secondSeconds, eng::Ease firstEase, eng::Ease secondEase,
                                       int after) {
    // Two routines writing the same scale would fight each other, so the old one ends before the
    // new one starts.
    StopScale();
    _scaleRoutine =
        startRoutine(ScaleRoutine(from, mid, to, firstSeconds, secondSeconds, firstEase, secondEase, after));
}

eng::Routine MiniEventPlantSpot::ScaleRoutine(float from, float mid, float to, float firstSeconds,
                                              float secondSeconds, eng::Ease firstEase, eng::Ease secondEase,
                                              int after) {
    // Leg 0 runs from `from` to `mid` and leg 1 from `mid` to `to`, each with its own length and
    // ease.
    for (int leg = 0; leg < 2; ++leg) {
        const float start = leg == 0 ? from : mid;
        const float end = leg == 0 ? mid : to;
        const float seconds = leg == 0 ? firstSeconds : secondSeconds;
        const eng::Ease ease = leg == 0 ? firstEase : secondEase;
        float passed = 0.0f;
        SpotScale(PlantTransform, start);
        while (passed < seconds) {
            co_yield nullptr;
            passed += static_cast<float>(eng::engine().time().delta);
            // Capping the time makes a leg end exactly on its end value: with a length of 0.12, a
            // frame that brings `passed` to 0.13 is evaluated at 0.12.
            SpotScale(PlantTransform,
                      start + (end - start) *
                                  eng::evaluateEase(ease, std::min(passed, seconds), seconds, 1.70158f));
        }
    }
    // The handle must be cleared first. The next sequence goes through StopScale, which would
    // otherwise stop this routine while it is still running.
    _scaleRoutine = {};
    // Values 1 and 2 take the same path. The pulse passes 2 itself, so it starts again after each
    // round until StopScale ends it.
    if (after != 0) PlayReadyToHarvestSequence();
}

// A quick swell from 1 to 1.25 and back in 0.24 seconds. With thenPulse the ready pulse follows
// when it ends.
void MiniEventPlantSpot::PlaySeedPlantedSequence(bool thenPulse) {
    if (!_playSeedPlantedSequence) return;
    ScaleSequence(1.0f, 1.25f, 1.0f, 0.12f, 0.12f, eng::Ease::InSine, eng::Ease::OutSine, thenPulse ? 1 : 0);
}

void MiniEventPlantSpot::PlayReadyToHarvestSequence() {
    if (!_playReadyToHarvestSequence) return;
    // Each round takes 2 seconds and ends at the scale it began with, so the repeats join without
    // a jump.
    ScaleSequence(0.95f, 1.05f, 0.95f, 1.0f, 1.0f, eng::Ease::InOutSine, eng::Ease::InOutSine, 2);
}

void MiniEventPlantSpot::HandleOnHurriedAnimations() {
    PlaySeedPlantedSequence(false);
}

// ---- Effects ----

void MiniEventPlantSpot::FireParticles() {
    eng::ParticleSystem* sparkle = sparkles.get();
    // The harvest relies on _showingStage still holding the ripe stage here, even though it hides
    // the pictures itself.
    if (_showingStage < 1 || sparkle == nullptr) return;
    sparkle->sceneObject().setActive(false);
    sparkle->sceneObject().transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    sparkle->sceneObject().setActive(true);
    sparkle->play();
    // A stop still pending from an earlier burst would cut this one short.
    if (_sparkleStop.valid()) stopRoutine(_sparkleStop);
    _sparkleStop = startRoutine(StopSparklesLater());
}

eng::Routine MiniEventPlantSpot::StopSparklesLater() {
    co_yield eng::WaitForSeconds{SPARKLE_SECONDS};
    // Cleared so that FireParticles and ResetSpot don't try to stop a routine that has ended.
    _sparkleStop = {};
    if (eng::ParticleSystem* sparkle = sparkles.get()) sparkle->stop();
}

bool MiniEventPlantSpot::SparklesLive() const {
    const eng::ParticleSystem* sparkle = sparkles.get();
    return sparkle != nullptr && sparkle->isPlaying();
}

// ---- Harvest ----

void MiniEventPlantSpot::ToggleTouches(bool active) {
    SpotShow(EntityRayCastTarget, active);
}

// Starts a harvest only from the drawn ripe stage, with data present, no harvest under way and no
// sparkles playing. A tap that fails one of these is dropped, not queued.
void MiniEventPlantSpot::OnClicked() {
    if (_showingStage != READY_STAGE || Harvesting() || SparklesLive() || View() == nullptr) return;
    // The clip is remembered before the harvest, so a second tap in this frame finds it.
    _playingHarvestAnimClip = SpotHarvestClip;
    // A bonus animation may hold this handle, and both move the same points display.
    if (_pointsRoutine.valid()) stopRoutine(_pointsRoutine);
    // The points and seed type are read before TryHarvestAction runs, so the label shows the
    // values of the plant being harvested.
    SetPoints(View()->HarvestPoints(), View()->BuffPoints(), View()->SeedType());
    _pointsRoutine = startRoutine(HarvestingAnimation(HARVEST_FLIGHT_SECONDS));
    View()->TryHarvestAction();
}

// The bonus is set apart, not added in: 12 and 3 give "12(+3)", and 12 and 0 give "12".
std::string MiniEventPlantSpot::PointsText(int points, int buffPoints) {
    return buffPoints != 0 ? std::to_string(points) + "(+" + std::to_string(buffPoints) + ")"
                           : std::to_string(points);
}

void MiniEventPlantSpot::SetPoints(int points, int buffPoints, int seedType) {
    eng::RichLabel* label = LabelRewardPoints.get();
    if (label == nullptr) return;
    label->text = PointsText(points, buffPoints);
    if (!SeedRarityColours.empty()) label->color = GetSeedColourForRarity(seedType);
}

void MiniEventPlantSpot::ShowPointsDisplay(bool shown) {
    SpotShow(_pointsDisplay, shown);
}

// Runs in three steps: the points and the herb's harvest clip play together, then the points do
// their scale clip, then they fly to the destination. Each player is optional, and a missing one
// leaves out its part.
eng::Routine MiniEventPlantSpot::HarvestingAnimation(float flyToDestDuration) {
    StopScale();
    ToggleTouches(false);
    if (eng::RichLabel* label = LabelPlanting.get()) label->text.clear();
    float wait = 0.0f;
    if (eng::ClipPlayer* flying = PointsFlyingUpAnim.get()) {
        ShowPointsDisplay(true);
        if (!flying->clips().empty()) flying->play(flying->clips().front().name);
        wait = SpotClipLength(*flying);
    }
    eng::ClipPlayer* herb = HerbAnim.get();
    if (herb != nullptr) {
        herb->play(_playingHarvestAnimClip);
        // The points clip sets the length of the wait; the harvest clip's own length is used only
        // when that gives 0.
        if (wait == 0.0f)
            if (const eng::ClipPlayerState* state = herb->state(_playingHarvestAnimClip))
                wait = state->length;
    }
    StopGrowingEffects();
    FireParticles();
    // The pictures are hidden directly and _showingStage stays as it was, so the next CountingDown
    // with an empty spot still sees a change and redraws.
    for (const auto& stage : HerbStages) SpotShow(stage, false);
    if (eng::Image* glow = Glow.get()) glow->sceneObject().setActive(false);
    co_yield eng::WaitForSeconds{wait};
    // Without a flying player the points were not shown before the wait, so they appear now.
    if (!PointsFlyingUpAnim) ShowPointsDisplay(true);
    // The handle is read again because the player may have gone during the wait. Rewinding and
    // sampling keeps the herb from staying in the clip's last pose.
    if ((herb = HerbAnim.get()) != nullptr) {
        herb->stop();
        if (eng::ClipPlayerState* state = herb->state(_playingHarvestAnimClip)) state->time = 0.0f;
        herb->sample();
    }
    // Touches come back before the points travel, so the flight doesn't hold up the spot.
    ToggleTouches(true);
    _playingHarvestAnimClip.clear();
    if (eng::Image* glow = Glow.get()) glow->sceneObject().setActive(false);
    if (eng::ClipPlayer* scaling = PointsScaleAnim.get()) {
        if (eng::SceneObject* display = _pointsDisplay.get())
            display->transform().setLocalPosition({0.0f, pointsAnimOffsetY, 0.0f});
        ShowPointsDisplay(true);
        if (!scaling->clips().empty()) scaling->play(scaling->clips().front().name);
        co_yield eng::WaitForSeconds{SpotClipLength(*scaling)};
    }
    eng::Routine flight = FlyPoints(flyToDestDuration);
    co_yield std::move(flight);
    // Cleared at the end so that later calls don't stop a finished routine.
    _pointsRoutine = {};
}

// Moves the points display to the destination, announces the arrival, then hides the display and
// puts it back at its origin for the next run.
eng::Routine MiniEventPlantSpot::FlyPoints(float seconds) {
    eng::SceneObject* display = _pointsDisplay.get();
    const eng::SceneObject* destination = FlyingPointsDest.get();
    if (display != nullptr && destination != nullptr) {
        // The destination is read once at the start, so the points don't follow it if it moves
        // during the flight.
        const eng::Vector3 to = destination->transform().position();
        eng::Tween::move(*display, {to.x, to.y, 0.0f}, seconds).setEase(_pointsEasing).setTarget(*this);
    }
    // The wait and the broadcast happen even when there was nothing to move, so listeners hear of
    // the arrival either way. Stopping this routine early means no broadcast.
    co_yield eng::WaitForSeconds{seconds};
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::OnPlantPointsReachDestination);
    ShowPointsDisplay(false);
    if ((display = _pointsDisplay.get()) != nullptr)
        display->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

// Shares its handle with the harvest, so whichever points animation is running is stopped first.
void MiniEventPlantSpot::TryPlayOnPlantBonusPointsAnim(int points, int buffPoints) {
    if (_pointsRoutine.valid()) stopRoutine(_pointsRoutine);
    _pointsRoutine = startRoutine(BonusPointsAnimation(points, buffPoints));
}

// Follows the harvest's steps for the points alone: the herb's clips, the stage pictures and the
// touches are left as they are.
eng::Routine MiniEventPlantSpot::BonusPointsAnimation(int points, int buffPoints) {
    if (eng::RichLabel* label = LabelPlanting.get()) label->text.clear();
    SetPoints(points, buffPoints, HasValidView() ? View()->SeedType() : 0);
    float wait = 0.0f;
    if (eng::ClipPlayer* flying = PointsFlyingUpAnim.get()) {
        ShowPointsDisplay(true);
        if (!flying->clips().empty()) flying->play(flying->clips().front().name);
        wait = SpotClipLength(*flying);
    }
    FireParticles();
    co_yield eng::WaitForSeconds{wait};
    if (!PointsFlyingUpAnim) ShowPointsDisplay(true);
    if (eng::ClipPlayer* scaling = PointsScaleAnim.get()) {
        // The points start a fifth higher than in a harvest: an offset of 50 becomes 60.
        if (eng::SceneObject* display = _pointsDisplay.get())
            display->transform().setLocalPosition({0.0f, 1.2f * pointsAnimOffsetY, 0.0f});
        ShowPointsDisplay(true);
        if (!scaling->clips().empty()) scaling->play(scaling->clips().front().name);
        co_yield eng::WaitForSeconds{SpotClipLength(*scaling)};
    }
    eng::Routine flight = FlyPoints(HARVEST_FLIGHT_SECONDS);
    co_yield std::move(flight);
    _pointsRoutine = {};
}

// ---- Reset and geometry ----

void MiniEventPlantSpot::ResetSpot() {
    SpotStop(PointsFlyingUpAnim);
    if (eng::ClipPlayer* herb = HerbAnim.get()) {
        herb->stop();
        // The remembered clip name is needed for the rewind, so it is cleared only afterwards.
        if (!_playingHarvestAnimClip.empty())
            if (eng::ClipPlayerState* state = herb->state(_playingHarvestAnimClip)) state->time = 0.0f;
        herb->sample();
    }
    _playingHarvestAnimClip.clear();
    if (_pointsRoutine.valid()) stopRoutine(_pointsRoutine);
    _pointsRoutine = {};
    // A stopped points routine can't hide its display any more, so that is done here.
    ShowPointsDisplay(false);
    for (const auto& stage : HerbStages) SpotShow(stage, false);
    // No stage has the value -1, so the next ShowStage redraws even for stage 0.
    _showingStage = -1;
    if (eng::ParticleSystem* sparkle = sparkles.get()) {
        sparkle->stop();
        sparkle->sceneObject().setActive(false);
    }
    if (_sparkleStop.valid()) stopRoutine(_sparkleStop);
    _sparkleStop = {};
    if (eng::Image* glow = Glow.get()) glow->sceneObject().setActive(false);
    StopGrowingEffects();
    StopScale();
    // A harvest stopped during its first wait has left the tap target off.
    ToggleTouches(true);
}

// Makes the whole spot in code. PointsScaleAnim and FlyingPointsDest are not set here; while they
// are empty, the scale step is skipped and the points wait in place of flying.
MiniEventPlantSpot& MiniEventPlantSpot::Build(eng::SceneObject& parent, const std::string& name,
                                              eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {180.0f, 220.0f});
    auto& spot = object.addComponent<MiniEventPlantSpot>();
    eng::SceneObject& plant = eng::UiBuilder::makeRect(object, "Plant", {0.5f, 0.45f}, {160.0f, 180.0f});
    spot.PlantTransform = plant;
    eng::SceneObject& glow = eng::UiBuilder::makeRect(plant, "Glow", {0.5f, 0.5f}, {180.0f, 180.0f});
    auto& glowImage = glow.addComponent<eng::Image>();
    glowImage.raycastTarget = false;
    glowImage.color = eng::Color{1.0f, 1.0f, 1.0f, 0.6f};
    spot.Glow = glowImage;
    // One hidden picture for each seed type and stage, named exactly as StageName spells it; a
    // change to one spelling needs the same change in the other, or no picture will show.
    for (int seed = 0; seed < Managers::MiniEventGardenSubmanager::SEED_TYPE_COUNT; ++seed)
        for (int stage = 1; stage <= READY_STAGE; ++stage) {
            eng::SceneObject& picture =
                eng::UiBuilder::makeRect(plant,
                                         "Stage" + std::to_string(stage) + "_" +
                                             SpotCapitalised(MiniEventSeedItem::SeedTypeName(seed)),
                                         {0.5f, 0.5f}, {160.0f, 180.0f});
            picture.addComponent<eng::Image>().raycastTarget = false;
            picture.setActive(false);
            spot.HerbStages.push_back(picture);
        }
    auto& herb = plant.addComponent<eng::ClipPlayer>();
    herb.addClip(SpotIdleClip, 2.0f, true);
    herb.addClip(SpotHarvestClip, 0.6f);
    spot.HerbAnim = herb;
    eng::SceneObject& growing =
        eng::UiBuilder::makeRect(object, "GrowingEffect", {0.5f, 0.3f}, {160.0f, 60.0f});
    growing.addComponent<eng::ClipPlayer>().addClip("GrowingEffect", 1.0f, true);
    spot.GrowingEffectAnim = *growing.getComponent<eng::ClipPlayer>();
    growing.setActive(false);
    eng::SceneObject& sparkle = eng::UiBuilder::makeRect(object, "Sparkles", {0.5f, 0.5f}, {10.0f, 10.0f});
    spot.sparkles = sparkle.addComponent<eng::ParticleSystem>();
    sparkle.setActive(false);
    auto& label = eng::UiBuilder::makeRect(object, "LabelPlanting", {0.5f, 0.05f}, {180.0f, 50.0f})
                      .addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    spot.LabelPlanting = label;
    eng::SceneObject& points =
        eng::UiBuilder::makeRect(object, "PointsDisplay", {0.5f, 0.7f}, {160.0f, 50.0f});
    auto& pointsLabel = points.addComponent<eng::RichLabel>();
    pointsLabel.raycastTarget = false;
    spot.LabelRewardPoints = pointsLabel;
    spot._pointsDisplay = points;
    // These 0.4 seconds are also the first wait of the harvest and bonus animations.
    points.addComponent<eng::ClipPlayer>().addClip("PointsFlyingUp", 0.4f);
    spot.PointsFlyingUpAnim = *points.getComponent<eng::ClipPlayer>();
    points.setActive(false);
    // The tap area is an object of its own, so ToggleTouches can switch it off without hiding the
    // plant.
    eng::SceneObject& target = eng::UiBuilder::makeRect(object, "TapTarget", {0.5f, 0.5f}, {180.0f, 220.0f});
    target.addComponent<eng::Image>().color = eng::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // The listener holds a handle, not a reference, so a tap after the spot is gone does nothing.
    const eng::Ref<MiniEventPlantSpot> held(&spot);
    target.addComponent<eng::Button>().onClick += [held] {
        if (MiniEventPlantSpot* tapped = held.get()) tapped->OnClicked();
    };
    spot.EntityRayCastTarget = target;
    // Indexed by seed type; a type beyond the end of the list gets white.
    spot.SeedRarityColours = {{1.0f, 1.0f, 1.0f, 1.0f},
                              {0.45f, 0.85f, 0.35f, 1.0f},
                              {0.3f, 0.6f, 1.0f, 1.0f},
                              {0.9f, 0.4f, 0.85f, 1.0f},
                              {1.0f, 0.65f, 0.2f, 1.0f}};
    return spot;
}

// Without a main camera the screen position is passed through unchanged, with z at 0.
eng::Vector3 MiniEventPlantSpot::ScreenToWorld(eng::Vector2 screen) {
    if (const eng::Camera* camera = eng::Camera::main())
        return camera->screenToWorldPoint({screen.x, screen.y, POINTER_PLANE_DISTANCE});
    return {screen.x, screen.y, 0.0f};
}

// Converts two opposite corners and takes the size from their difference. With no camera, corners
// (100, 50) and (300, 250) give a 200 by 200 rectangle at (100, 50).
eng::Rect MiniEventPlantSpot::WorldRectOf(const eng::UiRect& rect) {
    const eng::Rect screen = eng::ScreenRects::screenRectOf(rect);
    const eng::Vector3 low = ScreenToWorld({screen.x, screen.y});
    const eng::Vector3 high = ScreenToWorld({screen.xMax(), screen.yMax()});
    return eng::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

eng::Rect MiniEventPlantSpot::GetBounds() {
    const eng::UiRect* rect = sceneObject().getComponent<eng::UiRect>();
    if (rect == nullptr) return eng::Rect{};
    const eng::Vector2 size = rect->size();
    // The cached rectangle is worked out again only when the size changes; a move alone doesn't
    // refresh it.
    if (size.x != _boundsSize.x || size.y != _boundsSize.y) {
        _boundsSize = size;
        _selfBounds = WorldRectOf(*rect);
    }
    return _selfBounds;
}

// Converts the centre of the screen rectangle afresh on each call: x 100 with width 180 gives a
// screen x of 190. Without a rectangle the result is a default vector.
eng::Vector3 MiniEventPlantSpot::WorldPosition() const {
    const eng::UiRect* rect = sceneObject().getComponent<eng::UiRect>();
    if (rect == nullptr) return {};
    const eng::Rect screen = eng::ScreenRects::screenRectOf(*rect);
    return ScreenToWorld({screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f});
}

}  // namespace VerrinGamePlatform::UI
