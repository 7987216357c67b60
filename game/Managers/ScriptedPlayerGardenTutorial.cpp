// The scripted player's following of the garden's tutorial where it meets the player's own plays: the
// first room is opened as the expansion step shows it, with the coins the step gave and at the foliage
// its pointer is on; without the step running (a chain that has not reached it) the player tops itself
// up as before. While the frog-food step runs, the frog is fed as its pointer shows.
#include <string>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Tutorial/GardenTutorialSteps.h"
#include "game/Tutorial/TutorialExpansion.h"
#include "game/Tutorial/TutorialFeedingFrog.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidanceTarget.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

template <class T>
T* TutorialService() {
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<T>() : nullptr;
}

// The entity the pointer's target of that name sits on, or null.
const VerrinGamePlatform::Entities::GameEntity* PointedAt(
    VerrinGamePlatform::Tutorials::GuidanceTargetNames name) {
    const auto* targets = TutorialService<VerrinGamePlatform::Tutorials::GuidanceTargetManager>();
    const auto* target = targets != nullptr ? targets->TryGetGuidanceTarget(name) : nullptr;
    const eng::SceneObject* on = target != nullptr ? target->sceneObject().parent() : nullptr;
    return on != nullptr ? on->getComponent<VerrinGamePlatform::Entities::GameEntity>() : nullptr;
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

}  // namespace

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
    if (selector == nullptr || selector->ProcessingTutorialID().empty() || _frogFed) return;
    const auto* step = dynamic_cast<const Tutorial::TutorialFeedingFrog*>(
        selector->ActiveStep(selector->ProcessingTutorialID()));
    if (step == nullptr || step->Ended()) return;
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
