/*
 * Moves and fades one banner with frame-stepped routines and fills its teaser from awaited sprite
 * loads. SetUp writes the texts, stores the callbacks and hang time for Moment, and for a
 * mini-event starts the load task; Moment then chains slide-in, rest and slide-out. SlideIn and
 * SlideOut run the same routines alone, with the callback they are given instead of the stored
 * ones. The routines share the panel's position and opacity, so two running at once would
 * overwrite each other. SetUp already uses the services, so Initialise has to come before it.
 */
#include "platform/UI/SlideDownPanelTemplate.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Group.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

// Leaves the teaser, the reward heading and the services unset; SetUp passes over what is missing,
// so such a banner still shows its title and description.
void SlideDownPanelTemplate::BuildPlain(eng::SceneObject& object) {
    auto& banner = object.addComponent<SlideDownPanelTemplate>();
    banner.title = object.createChild("Title").addComponent<eng::RichLabel>();
    banner.description = object.createChild("Description").addComponent<eng::RichLabel>();
}

namespace {

void ShowObject(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void SlideDownPanelTemplate::Initialise(Managers::IMiniEventManager* miniEventManager,
                                        Sprites::AssetLoader* assetLoader, Data::Reference* reference,
                                        ILocalisationProvider* localisationProvider) {
    // Plain pointers that the panel does not own: they must stay valid as long as the teaser load
    // runs, since it uses them again after a wait.
    _miniEventManager = miniEventManager;
    _assetLoader = assetLoader;
    _reference = reference;
    _localisationProvider = localisationProvider;
}

void SlideDownPanelTemplate::SetUp(SlideDownType slideType, const std::string& titleText,
                                   const std::string& descriptionText, Callback onCompleteIn,
                                   Callback onCompleteOut, float hangTime) {
    type = slideType;
    if (eng::RichLabel* label = title.get()) label->text = titleText;
    if (eng::RichLabel* label = description.get()) label->text = descriptionText;
    if (eng::RichLabel* label = _rewardTitleText.get(); label != nullptr && !_rewardTitleKey.empty()) {
        if (_localisationProvider != nullptr)
            label->text = _localisationProvider->GetString(_rewardTitleKey);
        else
            eng::logWarning("[SlideDownPanelTemplate] No localisation for the reward title " + _rewardTitleKey);
    }
    _onCompleteIn = std::move(onCompleteIn);
    _onCompleteOut = std::move(onCompleteOut);
    _hangTime = hangTime;

    if (type != SlideDownType::MiniEvent || !_eventTeaserContainer) return;
    ShowObject(_eventTeaserContainer, true);
    // No manager counts as Undefined and so shows the generic icon; Capture and Customer share one
    // icon.
    const Data::MiniEventType eventType =
        _miniEventManager != nullptr ? _miniEventManager->ActiveType() : Data::MiniEventType::Undefined;
    ShowObject(_eventIconGeneric, eventType == Data::MiniEventType::Undefined);
    ShowObject(_eventIconCapture,
               eventType == Data::MiniEventType::Capture || eventType == Data::MiniEventType::Customer);
    ShowObject(_eventIconGarden, eventType == Data::MiniEventType::Garden);
    _teaserLoad = startTask(LoadTeaserSprites());
    if (MiniEventUIVariantController* variants = _miniEventUIVariantController.get())
        variants->ManualStart(_miniEventManager, _assetLoader);
}

void SlideDownPanelTemplate::ShowForAMoment() { startRoutine(Moment()); }

void SlideDownPanelTemplate::SlideIn(Callback onComplete) { startRoutine(SlideInRoutine(std::move(onComplete))); }

void SlideDownPanelTemplate::SlideOut(Callback onComplete) { startRoutine(SlideOutRoutine(std::move(onComplete))); }

float SlideDownPanelTemplate::Height() {
    eng::UiRect* rect = sceneObject().getComponent<eng::UiRect>();
    if (rect == nullptr) rect = &sceneObject().addComponent<eng::UiRect>();
    return rect->size().y;
}

void SlideDownPanelTemplate::PlaceAt(float y) {
    eng::UiRect* rect = sceneObject().getComponent<eng::UiRect>();
    if (rect == nullptr) rect = &sceneObject().addComponent<eng::UiRect>();
    rect->setAnchoredPosition({0.0f, y});
}

eng::Routine SlideDownPanelTemplate::Moment() {
    // Nested routines step at once, so the in-callback runs in the frame the panel arrives.
    eng::Routine slideIn = SlideInRoutine(_onCompleteIn);
    co_yield std::move(slideIn);
    // Time is added after each yield, so the rest ends on the first frame that reaches the hang
    // time: 1 s at 0.3 s a frame takes four frames, 1.2 s. Zero or less skips the rest.
    for (float e = 0.0f; e < _hangTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
    }
    // The out-callback may destroy this panel, so the copy runs it, not the member.
    eng::Routine slideOut = SlideOutRoutine(_onCompleteOut);
    co_yield std::move(slideOut);
}

// Travels d + h downwards. With h = 200 and d = 310 that is 510: after 0.25 s the quartic ease-out
// stands at 0.9375, which puts the panel at 200 - 478.125 = -278.125. The callback is held by
// value because the routine outlives the call that started it.
eng::Routine SlideDownPanelTemplate::SlideInRoutine(Callback onComplete) {
    const float h = Height();
    const float d = distFromTopOfScreen;
    if (eng::Group* group = sceneObject().getComponent<eng::Group>()) group->alpha = 1.0f;
    PlaceAt(h);
    for (float e = 0.0f; e < SlideTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
        // Stops before easing past the end; the placement after the loop sets the exact resting
        // place whatever the last frame's length.
        if (e >= SlideTime) break;
        PlaceAt(h - eng::evaluateEase(eng::Ease::OutQuart, e, SlideTime, 0.0f) * (d + h));
    }
    PlaceAt(-d);
    if (onComplete) onComplete();
}

eng::Routine SlideDownPanelTemplate::SlideOutRoutine(Callback onComplete) {
    eng::Group* group = sceneObject().getComponent<eng::Group>();
    if (group == nullptr) group = &sceneObject().addComponent<eng::Group>();
    // Starts from the resting place at full opacity even when no slide-in came first.
    PlaceAt(-distFromTopOfScreen);
    group->alpha = 1.0f;
    for (float e = 0.0f; e < SlideTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
        if (e >= SlideTime) break;
        group->alpha = 1.0f - eng::evaluateEase(eng::Ease::InQuart, e, SlideTime, 0.0f);
    }
    // Opacity returns in the same step, so it is this move above the screen that keeps the faded
    // panel out of sight.
    PlaceAt(Height());
    group->alpha = 1.0f;
    // Last: the callback may hide or destroy this panel.
    if (onComplete) onComplete();
}

eng::Task<> SlideDownPanelTemplate::LoadTeaserSprites() {
    if (_miniEventManager == nullptr || _assetLoader == nullptr) {
        eng::logWarning("[SlideDownPanelTemplate] No mini-event services; the teaser shows no rewards");
        co_return;
    }
    // Copied before the first wait, so all three rewards stay those of one moment even if the
    // running event changes during the loads.
    const std::string species1 = _miniEventManager->GetRewardSpecies1();
    const std::string species2 = _miniEventManager->GetRewardSpecies2();
    const std::string decor = _miniEventManager->GetRewardDecor();
    // One after the other: the second species' container and rarity stay as they were until the
    // first sprite load has finished.
    co_await LoadSpecies(species1, _species1Container, _species1Icon, _species1Rarity);
    co_await LoadSpecies(species2, _species2Container, _species2Icon, _species2Rarity);
    if (!decor.empty()) {
        std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetDecorationSprite(decor, destroyToken());
        if (eng::Image* icon = _decorIcon.get()) icon->sprite = std::move(sprite);
    } else if constexpr (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom ||
                         Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell) {
        std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetShopSprite("ShopPresent", destroyToken());
        if (eng::Image* icon = _decorIcon.get()) icon->sprite = std::move(sprite);
    }
}

// The name and the object references are taken by value since they must last across the wait.
// rarity refers to a member of the panel and is written before the wait, so it can be read while
// the sprite still loads.
eng::Task<> SlideDownPanelTemplate::LoadSpecies(std::string speciesID, eng::Ref<eng::SceneObject> container,
                                                eng::Ref<eng::Image> icon, int& rarity) {
    ShowObject(container, !speciesID.empty());
    if (speciesID.empty()) {
        rarity = 0;
        co_return;
    }
    rarity = 0;
    if (_reference != nullptr) {
        try {
            rarity = static_cast<int>(
                Enumerations::RarityOperations::Parse(_reference->GetSpeciesRarityForID(speciesID)));
        } catch (const std::exception&) {
            // A rarity the data cannot spell names none.
            rarity = 0;
        }
    }
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetLargeButterflySprite(speciesID, destroyToken());
    if (eng::Image* image = icon.get()) image->sprite = std::move(sprite);
}

}  // namespace VerrinGamePlatform::UI
