// The scripted player's following of the garden's tutorial where it meets the player's own plays: the
// first room is opened as the expansion step shows it, with the coins the step gave and at the foliage
// its pointer is on; without the step running (a chain that has not reached it) the player tops itself
// up as before. While the frog-food step runs, the frog is fed as its pointer shows. Whichever other garden
// step holds the tutorial (and with it, for most, the incubator) is followed as its pointer shows: the
// butterfly dragged over the nectar clump the arrow is on, the flower's menu opened for its first shift or
// its upgrade, and the entity a tap pointer is on (the ready flower, a pick-up flower, the frog's corner,
// the glowbug, a covered decoration spot) tapped through the touch routing.
#include <string>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Tutorial/GardenTutorialSteps.h"
#include "game/Tutorial/TutorialClearingDecorSpot.h"
#include "game/Tutorial/TutorialCollectingNectar.h"
#include "game/Tutorial/TutorialExpansion.h"
#include "game/Tutorial/TutorialFeedingFrog.h"
#include "game/Tutorial/TutorialShiftingFlower.h"
#include "game/Tutorial/TutorialUpgradingFlower.h"
#include "game/Tutorial/TutorialWaitingFlower.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTarget.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

template <class T>
T* TutorialService() {
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<T>() : nullptr;
}

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

// The entity the pointer's target of that name sits on, or null.
GameEntity* PointedAt(GuidanceTargetNames name) {
    const auto* targets = TutorialService<VerrinGamePlatform::Tutorials::GuidanceTargetManager>();
    auto* target = targets != nullptr ? targets->TryGetGuidanceTarget(name) : nullptr;
    eng::SceneObject* on = target != nullptr ? target->sceneObject().parent() : nullptr;
    return on != nullptr ? on->getComponent<GameEntity>() : nullptr;
}

// The garden entity the step's first live tap pointer is on, as the panel resolves its task list: the
// first task whose target exists. Null when that one is no tap on an entity (a menu's button, a drag).
GameEntity* TapPointedAt(const VerrinGamePlatform::Tutorials::TutorialNode& step) {
    const auto* panel = step.Managers().guidancePanel;
    const auto* targets = TutorialService<VerrinGamePlatform::Tutorials::GuidanceTargetManager>();
    if (panel == nullptr || targets == nullptr) return nullptr;
    for (const auto& task : panel->Tasks()) {
        if (targets->TryGetGuidanceTarget(task.GuidanceTargetName) == nullptr) continue;
        return task.GuidanceAction == GuidanceActions::Tap ? PointedAt(task.GuidanceTargetName) : nullptr;
    }
    return nullptr;
}

// The pollen menu shown and settled in front, or null.
VerrinGamePlatform::UI::MenuPollenView* SettledPollenMenu() {
    auto* menu =
        eng::engine().sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::MenuPollenView>();
    const auto* layer = TutorialService<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (menu == nullptr || layer == nullptr || layer->ChangingLayer() ||
        layer->CurrentLayer() != &menu->sceneObject())
        return nullptr;
    return menu;
}

// The garden's frog, or null.
const Entities::FrogEntity* FirstShownFrog() {
    const auto* entities = TutorialService<VerrinGamePlatform::Managers::EntityManager>();
    if (entities == nullptr) return nullptr;
    const auto& type = VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_FLOWERFROG");
    for (auto* entity : entities->GetEntitiesOfTypeList(type, true))
        if (const auto* frog = dynamic_cast<const Entities::FrogEntity*>(entity)) return frog;
    return nullptr;
}

// Game seconds a step's act is given to land before the next.
constexpr double GardenStepActSeconds = 3.0;
// Game seconds a butterfly is given to perch before it is dragged in flight.
constexpr double PerchWaitSeconds = 10.0;
// Game seconds the upgrade step's presses are given to take.
constexpr double UpgradeTrySeconds = 30.0;

}  // namespace

bool ScriptedPlayer::FollowGardenStep() {
    using VerrinGamePlatform::Tutorials::TutorialSelector;
    auto* selector = TutorialService<TutorialSelector>();
    if (selector == nullptr || selector->ProcessingTutorialID().empty()) return false;
    const std::string id = selector->ProcessingTutorialID();
    auto* step = selector->ActiveStep(id);
    if (step == nullptr || step->Ended() || !Tutorial::IsGardenTutorialStep(*selector, id)) return false;
    const double now = eng::engine().time().time;
    if (_gardenStepFollowed != id) {
        _gardenStepFollowed = id;
        _gardenStepActedAt = -1;
        _gardenStepSince = now;
    }
    if (_gardenStepActedAt >= 0 && now - _gardenStepActedAt < GardenStepActSeconds) return false;
    const auto acted = [&](const std::string& line) {
        if (!line.empty()) Say("Tutorial " + id + ": " + line);
        _gardenStepActedAt = now;
        return true;
    };
    const auto tap = [&](const GameEntity& entity, const std::string& line) {
        const auto point = ClearTapPoint(entity);
        if (!point) return false;
        eng::input().script().tap(*point);
        return acted(line);
    };
    auto* flower = FirstShown<Entities::PollenFlowerEntity>();
    if (dynamic_cast<Tutorial::TutorialCollectingNectar*>(step) != nullptr) {
        // The routine pointer runs from the butterfly to the clump the arrow is on.
        auto* moth = dynamic_cast<Entities::MothEntity*>(PointedAt(GuidanceTargetNames::MothPollenRoutine));
        const GameEntity* clump = PointedAt(GuidanceTargetNames::Pollen);
        // Taken from its perch, as the drag elsewhere is; one that keeps flying is taken in flight.
        const bool waitForPerch =
            moth != nullptr && !moth->IsPerching() && now - _gardenStepSince < PerchWaitSeconds;
        if (moth == nullptr || clump == nullptr || waitForPerch || !DragMothOver(*moth, *clump)) return false;
        return acted("the butterfly is dragged over the nectar the arrow shows");
    }
    if (dynamic_cast<Tutorial::TutorialShiftingFlower*>(step) != nullptr) {
        // A shift launched earlier runs to its end and is harvested first; then the menu's first shift.
        auto* rules = TutorialService<VerrinGamePlatform::Managers::PollenManager>();
        auto* inventory = TutorialService<VerrinGamePlatform::Managers::PlayerInventory>();
        if (flower == nullptr || rules == nullptr || inventory == nullptr || flower->Working() ||
            flower->Ready())
            return false;
        return LaunchFirstShift(*flower, *rules, *inventory);
    }
    // The frog-food step is fed by its own follower; the wisp lessons' pointers that show while it holds
    // the tutorial are theirs, not its.
    if (dynamic_cast<Tutorial::TutorialWaitingFlower*>(step) != nullptr ||
        dynamic_cast<Tutorial::TutorialFeedingFrog*>(step) != nullptr)
        return false;
    if (dynamic_cast<Tutorial::TutorialUpgradingFlower*>(step) != nullptr) {
        // An upgrade that has not taken within the while is left: the step holds no touch, and pressing
        // on for good would keep the run's own plays (its summons) from their turn.
        if (now - _gardenStepSince > UpgradeTrySeconds) return false;
        if (auto* menu = SettledPollenMenu()) {
            auto* button = menu->upgradePollenFlowerButton.get();
            if (button == nullptr || !button->sceneObject().activeInHierarchy()) return false;
            if (!TapButton(button->sceneObject())) menu->OnUpgradeFlowerButtonPressed();
            return acted("the flower's menu's upgrade is pressed");
        }
        const GameEntity* pointed = PointedAt(GuidanceTargetNames::PollenFlower);
        return pointed != nullptr && tap(*pointed, "the flower the pointer shows is tapped for its menu");
    }
    if (dynamic_cast<Tutorial::TutorialClearingDecorSpot*>(step) != nullptr) {
        // The spot's tap opens its panel, whose unlock button uncovers it.
        UnlockDecorationSpot();
        return acted({});
    }
    const GameEntity* pointed = TapPointedAt(*step);
    return pointed != nullptr && tap(*pointed, "taps what the pointer shows");
}

int ScriptedPlayer::OpenFirstRoomWithTheTutorial(VerrinGamePlatform::Managers::ExpansionManager& expansions,
                                                 VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                                 VerrinGamePlatform::Managers::EntityManager& entities,
                                                 Gatewise::IPersistenceManager* persistence) {
    using VerrinGamePlatform::Tutorials::TutorialSelector;
    const Report say = [this](const std::string& line) { Say(line); };
    auto* selector = TutorialService<TutorialSelector>();
    const auto* step = selector != nullptr ? dynamic_cast<const Tutorial::TutorialExpansion*>(
                                                 selector->ActiveStep(TutorialSelector::NoDelayStep))
                                           : nullptr;
    if (step == nullptr || step->Ended() || step->Room().empty())
        return OpenFirstRoom(expansions, inventory, entities, persistence, say);
    const auto* foliage = PointedAt(VerrinGamePlatform::Tutorials::GuidanceTargetNames::Foliage);
    Say("Tutorial " + step->TutorialID + ": the step gave " + std::to_string(step->Given()) +
        " SC for room " + step->Room() + " (" + std::to_string(inventory.GetSC()) +
        " held); the pointer shows " +
        (foliage != nullptr ? "the foliage " + foliage->data.GUID.value_or("")
                            : std::string("no foliage yet")));
    return OpenFirstRoom(expansions, inventory, entities, persistence, say, false);
}

void ScriptedPlayer::WatchGardenTutorial() {
    FollowFrogFoodStep();
    auto* manager = TutorialService<VerrinGamePlatform::Tutorials::TutorialManager>();
    if (manager == _tutorialWatched) return;
    _tutorialWatched = manager;
    _tutorialBegun = {};
    _tutorialCompleted = {};
    if (manager == nullptr) return;
    // Handlers bound on the player: skipped once it is gone.
    const eng::Ref<ScriptedPlayer> self(*this);
    auto tell = [self](const std::string& id, const char* what) {
        auto* player = self.get();
        auto* selector = TutorialService<VerrinGamePlatform::Tutorials::TutorialSelector>();
        if (player == nullptr || selector == nullptr || !Tutorial::IsGardenTutorialStep(*selector, id))
            return;
        player->Say("Garden tutorial: step " + id + " " + what);
    };
    _tutorialBegun = manager->OnTutorialBegin.connect([tell](const std::string& id) { tell(id, "begins"); });
    _tutorialCompleted =
        manager->OnTutorialComplete.connect([tell](const std::string& id) { tell(id, "complete"); });
}

bool ScriptedPlayer::TutorialExpansionPending() const {
    using VerrinGamePlatform::Tutorials::TutorialSelector;
    const auto* selector = TutorialService<TutorialSelector>();
    auto* inventory = TutorialService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (selector == nullptr || inventory == nullptr) return false;
    if (const auto* step = dynamic_cast<const Tutorial::TutorialExpansion*>(
            selector->ActiveStep(TutorialSelector::NoDelayStep)))
        return !step->Ended() && step->Room().empty();
    for (const auto* node : selector->UnfinishedList())
        if (node->TutorialID == TutorialSelector::NoDelayStep)
            return node->PreviousTutorialID.empty() ||
                   inventory->IsTutorialStepComplete(node->PreviousTutorialID);
    return false;
}

void ScriptedPlayer::FollowFrogFoodStep() {
    // While the frog-food step holds the tutorial (the incubator waits for it), its pointer runs from the
    // caged food to the frog: the player feeds the frog then, not only once its life cycle is through.
    auto* selector = TutorialService<VerrinGamePlatform::Tutorials::TutorialSelector>();
    if (selector == nullptr || selector->ProcessingTutorialID().empty()) return;
    const auto* step = dynamic_cast<const Tutorial::TutorialFeedingFrog*>(
        selector->ActiveStep(selector->ProcessingTutorialID()));
    if (step == nullptr || step->Ended()) return;
    // The step may come after this run fed the frog (the frog's corner records its own step, and the
    // feeding step follows at the next step's end): it asks for a feeding of its own.
    if (const int seen = step->sceneObject().instanceId(); seen != _frogStepSeen) {
        _frogStepSeen = seen;
        _frogFed = false;
        _frogTries = 0;
    }
    if (_frogFed) return;
    // Not through an open menu, a notice or the curtain (the mini event's cover the garden), nor while
    // touches are off: once the frog and its food show clear of the interface.
    const auto* layer = TutorialService<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    const auto* touches = TutorialService<Quorrel::Groundwell::TouchManager>();
    if (layer == nullptr || !layer->NoMenuShowing() || (touches != nullptr && !touches->TouchesEnabled()))
        return;
    const auto* frog = FirstShownFrog();
    if (frog == nullptr || !ClearTapPoint(*frog)) return;
    for (const auto* food : frog->CagedFood())
        if (!ClearTapPoint(*food)) return;
    PlayFrog(true);
}

}  // namespace Glissom::Managers
