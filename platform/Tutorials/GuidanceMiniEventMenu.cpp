/*
 * Decides which attention markers and planting hints one page of the event menu shows, from the
 * garden's state, reward news and tutorial progress. Init on a showing page, onEnable and the
 * managers' signals lead to HandleGuidanceTasks, which picks the garden or the reward rules by
 * page type. Nothing is updated piecemeal: once a garden event is confirmed, a refresh hides what
 * its page may show and then shows what applies. Pulses are kept as routine handles in _fades, so
 * a refresh can stop the old ones before it starts new ones.
 */
#include "platform/Tutorials/GuidanceMiniEventMenu.h"

#include <cstddef>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/UI/Image.h"
#include "platform/Data/MiniEventData.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/ScaleUIOscillatorComponent.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Tutorials {

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* held = object.get()) held->setActive(shown);
}

}  // namespace

// onEnable may already have run without managers and so connected to nothing; a showing page
// therefore repeats its two steps here. A hidden page needs only the pointers, since onEnable does
// the rest later.
void GuidanceMiniEventMenu::Init(Managers::MiniEventManager* miniEventManager,
                                 Managers::MiniEventGardenSubmanager* miniEventGardenSubManager,
                                 Managers::PlayerInventory* playerInventory) {
    _miniEventManager = miniEventManager;
    _gardenSubManager = miniEventGardenSubManager;
    _playerInventory = playerInventory;
    // Injected while the page already shows: it listens from now on.
    if (sceneObject().activeInHierarchy() && enabled()) {
        HandleGuidanceTasks();
        SubscribeListeners();
    }
}

void GuidanceMiniEventMenu::onEnable() {
    HandleGuidanceTasks();
    SubscribeListeners();
}

void GuidanceMiniEventMenu::onDisable() {
    UnSubscribeListeners();
}

void GuidanceMiniEventMenu::SubscribeListeners() {
    // Clearing first keeps one connection per signal when both onEnable and Init come through
    // here; otherwise one change would refresh the page twice.
    UnSubscribeListeners();
    const auto refresh = [this] { HandleGuidanceTasks(); };
    if (_miniEventManager != nullptr) {
        _listeners.push_back(
            _miniEventManager->OnPointsChangedAction.connect([refresh](int, int) { refresh(); }));
        _listeners.push_back(_miniEventManager->OnRewardClaimedAction.connect(
            [refresh](const std::vector<std::string>&, bool) { refresh(); }));
    }
    if (_gardenSubManager != nullptr)
        for (eng::Multicast<>* changed :
             {&_gardenSubManager->OnPlantSpotChangedAction, &_gardenSubManager->OnSeedChangedAction,
              &_gardenSubManager->OnPackChangedAction, &_gardenSubManager->OnFertiliserChangedAction})
            _listeners.push_back(changed->connect(refresh));
}

void GuidanceMiniEventMenu::UnSubscribeListeners() {
    _listeners.clear();
}

void GuidanceMiniEventMenu::HandleGuidanceTasks() {
    switch (_miniEventPageType) {
        case MiniEventTabType::Garden:
            HandleGardenGuidanceTasks();
            return;
        case MiniEventTabType::Reward:
            HandleRewardGuidanceTasks();
            return;
    }
    // Both enumerators return above, so only a number outside the enum gets here.
    throw eng::ArgumentOutOfRangeException("_miniEventPageType");
}

// Both pages' rules dereference the two managers after this test without checking again, so the
// null checks have to stay in it.
bool GuidanceMiniEventMenu::GardenEventRuns() const {
    if (_miniEventManager == nullptr || _gardenSubManager == nullptr) return false;
    const Data::MiniEventData* record = _miniEventManager->ActiveMiniEvent();
    return record != nullptr && record->type == Data::MiniEventType::Garden;
}

void GuidanceMiniEventMenu::StopTabPulse() {
    if (UI::ScaleUIOscillatorComponent* pulse = _tabButtonUIOscillator.get()) pulse->EndScaleOscillation();
}

void GuidanceMiniEventMenu::StartTabPulse() {
    if (UI::ScaleUIOscillatorComponent* pulse = _tabButtonUIOscillator.get()) pulse->StartScaleOscillation();
}

// The fades stop before anything is hidden, so no old pulse keeps writing alpha beside a new one
// on the same image. Alpha itself is not reset, which lets a hint that stays up carry on from its
// present brightness.
void GuidanceMiniEventMenu::DisableAllGardenGuidance() {
    for (const eng::RoutineHandle& fade : _fades) stopRoutine(fade);
    _fades.clear();
    Show(_changeTabButtonAttentionObject, false);
    for (const auto& hint : _seedPlantingGuidanceObjectArray) Show(hint, false);
    Show(_fertiliserButtonAttentionObject, false);
    Show(_specialDealsButtonAttentionObject, false);
    Show(_premiumSeedBagButtonAttentionObject, false);
}

void GuidanceMiniEventMenu::DisableAllRewardsGuidance() {
    Show(_changeTabButtonAttentionObject, false);
}

// The fertiliser and premium-pack markers are decided on their own and can show beside the rest.
// The others are ranked and the first match wins: a ready harvest (no further marker), reward
// news, planting hints, then the special-deals marker.
void GuidanceMiniEventMenu::HandleGardenGuidanceTasks() {
    if (!GardenEventRuns()) return;
    Managers::MiniEventGardenSubmanager& garden = *_gardenSubManager;
    // Read before the hiding below, which would erase it; entry i belongs to hint i and later
    // tells its fade whether to start from 0.
    std::vector<bool> shownBefore;
    for (const auto& hint : _seedPlantingGuidanceObjectArray)
        shownBefore.push_back(hint.get() != nullptr && hint.get()->activeSelf());
    DisableAllGardenGuidance();
    if (garden.GetOwnedFertiliserNum() > 0 && garden.CheckGardenForPlants())
        Show(_fertiliserButtonAttentionObject, true);
    if (garden.GetOwnedSeedPackNum(Enumerations::MiniEventSeedPackTypes::seedPackB) > 0)
        Show(_premiumSeedBagButtonAttentionObject, true);
    if (garden.AnyPlantReadyToHarvest()) {
        StopTabPulse();
        return;
    }
    if (_miniEventManager->AnyRewardNews()) {
        Show(_changeTabButtonAttentionObject, true);
        StartTabPulse();
        return;
    }
    StopTabPulse();
    // With an empty spot, a seed count of 2 takes this branch, while a count of 1 goes on to the
    // deals check. Inside it, an unfinished tutorial step ends the refresh without trying the
    // deals marker.
    if (garden.IsThereAnEmptyPlantSpot() && garden.GetOwnedSeedNum() >= 2) {
        if (_playerInventory == nullptr || !_playerInventory->IsTutorialStepComplete(PlantingHintsAfterStep))
            return;
        for (std::size_t type = 0; type < _seedPlantingGuidanceObjectArray.size(); ++type) {
            // The array index is the seed type: with counts 2, 0 and 1, the first and third hints
            // show.
            if (garden.GetOwnedSeedNum(static_cast<int>(type)) < 1) continue;
            eng::SceneObject* hint = _seedPlantingGuidanceObjectArray[type].get();
            if (hint == nullptr) continue;
            hint->setActive(true);
            if (_fadeInSeedGuidance)
                if (eng::Image* image = hint->getComponent<eng::Image>())
                    _fades.push_back(
                        startRoutine(GuidanceFadeAnimation(eng::Ref<eng::Image>(image), shownBefore[type])));
        }
    } else if (!_miniEventManager->IsEventDealsViewed()) {
        Show(_specialDealsButtonAttentionObject, true);
    }
}

// The mirror of the garden page: here the marker and pulse on the page switch send the player back
// to the garden. Reward news holds them back, because there is still something to see on this
// page; otherwise a ready plant, or an empty spot with at least one seed, is enough.
void GuidanceMiniEventMenu::HandleRewardGuidanceTasks() {
    if (!GardenEventRuns()) return;
    const Managers::MiniEventGardenSubmanager& garden = *_gardenSubManager;
    DisableAllRewardsGuidance();
    StopTabPulse();
    const bool plantable = garden.IsThereAnEmptyPlantSpot() && garden.GetOwnedSeedNum() >= 1;
    if (!_miniEventManager->AnyRewardNews() && (plantable || garden.AnyPlantReadyToHarvest())) {
        Show(_changeTabButtonAttentionObject, true);
        StartTabPulse();
    }
}

eng::Routine GuidanceMiniEventMenu::GuidanceFadeAnimation(eng::Ref<eng::Image> guidanceImage,
                                                          bool skipInitialFade) {
    // A hint that was already up keeps its alpha; starting from 0 again would make it blink at
    // every refresh.
    if (!skipInitialFade)
        if (eng::Image* image = guidanceImage.get()) image->color.a = 0.0f;
    // The image is held by a Ref and tested before each pair of fades, so the pulse ends by itself
    // once the image is gone.
    while (guidanceImage) {
        eng::Routine brighten =
            Utilities::CoroutineUtils::FadeImage(guidanceImage, HintFadeSeconds, HintHighAlpha);
        co_yield std::move(brighten);
        eng::Routine dim = Utilities::CoroutineUtils::FadeImage(guidanceImage, HintFadeSeconds, HintLowAlpha);
        co_yield std::move(dim);
    }
}

}  // namespace VerrinGamePlatform::Tutorials
