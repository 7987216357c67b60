// The scripted player follows the tutorial's flower step as a person would before the garden's first
// summon: it waits for the step to begin, opens the flower menu from the incubator's region spot, and then
// does whatever the step's pointer shows (a tab, the tutorial's flower, place, close) one press a step, and
// attracts once the three flowers are placed and the attract button is given back.
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Managers/ShownMenu.h"
#include "game/Tutorial/TutorialPlacingFlower.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MenuFlowerPlacementView;
using TutorialTarget = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

template <class T>
T* TutorialShown() {
    return eng::engine().sceneDirector().findFirstActiveComponent<T>();
}

// Game seconds the flower step is awaited at the most: it begins 5.5 s after it is made.
constexpr double FlowerStepWaitSeconds = 20.0;

bool PressTutorialButton(eng::Button* button) {
    if (button == nullptr) return false;
    button->invoke();
    return true;
}

}  // namespace

void ScriptedPlayer::WatchTutorial() {
    auto* selector = _tutorialSelector.get();
    if (selector == nullptr) {
        selector = TutorialShown<VerrinGamePlatform::Tutorials::TutorialSelector>();
        if (selector == nullptr) return;
        _tutorialSelector = *selector;
        _tutorialToldBegun.clear();
        _tutorialCompleteTold = -1;
    }
    if (const std::string& holder = selector->ProcessingTutorialID(); holder != _tutorialToldBegun) {
        _tutorialToldBegun = holder;
        if (!holder.empty()) Say("Tutorial step '" + holder + "' begins");
    }
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    const auto* inventory = container != nullptr
                                ? container->tryResolve<VerrinGamePlatform::Managers::PlayerInventory>()
                                : nullptr;
    const auto* bucket = inventory != nullptr ? inventory->TutorialBucketData() : nullptr;
    if (bucket == nullptr) return;
    const auto& complete = bucket->completelist;
    const auto count = static_cast<std::ptrdiff_t>(complete.size());
    // The list only grows in a run: the ids past those told are the new ones; the saved ones are not told.
    if (_tutorialCompleteTold < 0) _tutorialCompleteTold = count;
    for (; _tutorialCompleteTold < count; ++_tutorialCompleteTold)
        Say("Tutorial step '" + complete[static_cast<std::size_t>(_tutorialCompleteTold)] + "' is complete");
}

bool ScriptedPlayer::FollowTutorialFlowers(Entities::IncubatorEntity& incubator,
                                           VerrinGamePlatform::UI::StaticInterfaceLayer& layer) {
    auto* step = TutorialShown<Tutorial::TutorialPlacingFlower>();
    if (step == nullptr || step->Ended()) return false;
    if (!step->Begun()) {
        // It begins as the incubator becomes ready; one made again after a restart may have missed that
        // and never begin: the player does not wait for it for good, and attracts with its own flowers.
        const double now = eng::engine().time().time;
        if (!_tutorialFlowersToldWaiting) {
            Say("Tutorial: the flower step is awaited before the first attract");
            _tutorialFlowersWaitSince = now;
        }
        _tutorialFlowersToldWaiting = true;
        if (now - _tutorialFlowersWaitSince < FlowerStepWaitSeconds) return true;
        if (!_tutorialFlowersGivenUp)
            Say("Tutorial: the flower step has not begun; the player's own flowers serve");
        _tutorialFlowersGivenUp = true;
        return false;
    }
    if (layer.ChangingLayer()) return true;
    using FlowerType = MenuFlowerPlacementView::FlowerType;
    const auto* summons = step->Managers().summonManager;
    const bool placed = summons != nullptr && summons->IsFlowerPlaced(FlowerType::Region) &&
                        summons->IsFlowerPlaced(FlowerType::Rarity) &&
                        summons->IsFlowerPlaced(FlowerType::Size);
    auto* menu = ShownMenu<MenuFlowerPlacementView>(eng::engine().sceneDirector());
    if (menu == nullptr) {
        if (!placed) {
            Say("Tutorial: the incubator's region spot opens the flower menu, as the pointer shows");
            incubator.OpenFlowerMenuFromPlacementSpot("region");
            return true;
        }
        // The attract button is the step's again once the three flowers are in.
        if (PressPanelButton(layer._entityStatusIncubator.get(), 0)) {
            Say("Attract: the incubator summons with the tutorial's three flowers");
            return true;
        }
        // Where nothing lies over it: the nectar the garden's steps leave on the ground may cover it.
        if (const auto point = ReachingTapPoint(incubator)) eng::input().script().tap(*point);
        return true;
    }
    // The tutorial's flower shown on the pointer's tab is selected; a tab, place or close is pressed.
    const auto select = [&](std::size_t index) {
        if (index >= step->FLOWERS_TO_PLACE.size()) return;
        auto* button = menu->ButtonOf(step->FLOWERS_TO_PLACE[index]);
        if (button != nullptr && button->OnButtonPress) button->OnButtonPress();
    };
    switch (step->TracedTarget()) {
        case TutorialTarget::ReginFlower:
            select(0);
            break;
        case TutorialTarget::RarityFlower:
            select(1);
            break;
        case TutorialTarget::SizeFlower:
            select(2);
            break;
        case TutorialTarget::FlowerMenuRegionTab:
            PressTutorialButton(menu->RegionTabButton.get());
            break;
        case TutorialTarget::FlowerMenuRarityTab:
            PressTutorialButton(menu->RarityTabButton.get());
            break;
        case TutorialTarget::FlowerMenuSizeTab:
            PressTutorialButton(menu->SizeTabButton.get());
            break;
        case TutorialTarget::FlowerMenuPlaceButton:
            if (menu->placeButton.get() != nullptr && PressTutorialButton(menu->placeButton->Button()))
                if (const auto id = menu->PlacedFlowerID(menu->SelectedTab()))
                    Say("Tutorial: placed the " + *id);
            break;
        case TutorialTarget::FlowerMenuCloseButton:
            Say("Tutorial: the three flowers are placed; the menu closed");
            menu->OnClosePressed();
            break;
        default:
            break;
    }
    return true;
}

void ScriptedPlayer::AnswerReviewPrompt() {
    // Looked for in its own scene: a search of every scene would walk the whole garden every frame.
    auto* prompt = ShownMenu<VerrinGamePlatform::UI::BasicPromptView>(eng::engine().sceneDirector());
    if (prompt == nullptr) {
        _reviewPromptSeen = {};
        return;
    }
    const double now = eng::engine().time().realtime;
    if (_reviewPromptSeen.get() != &prompt->sceneObject()) {
        _reviewPromptSeen = prompt->sceneObject();
        _reviewPromptSince = now;
    }
    if (now - _reviewPromptSince < ReadingSeconds) return;
    // The review's own variation, when it is the one up.
    for (const auto& variation : prompt->promptVariations)
        if (auto* shown = variation.get(); shown != nullptr && shown->sceneObject().activeInHierarchy())
            prompt = shown;
    eng::Button* no = prompt->button1.get();
    if (no == nullptr || !no->isInteractable()) return;
    const eng::RichLabel* title = prompt->title.get();
    Say("A prompt \"" + (title != nullptr ? title->text : std::string()) + "\": presses its first button");
    no->invoke();
    _reviewPromptSince = now + PatienceSeconds;
}

}  // namespace Glissom::Managers
