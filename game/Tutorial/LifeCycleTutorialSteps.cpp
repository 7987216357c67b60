/*
 * Registers the step classes that run from placing flowers and attracting an egg to fusing moths,
 * and holds the helpers such steps share. The waits work by polling: WhenFound and
 * WhenIncubatorOccupied repeat FirstOfType between timed pauses until it gives what they need,
 * then call the given function once. The helpers keep no state between calls and read the services
 * from the step they are given.
 */
#include "game/Tutorial/LifeCycleTutorialSteps.h"

#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/TutorialAttractingEgg.h"
#include "game/Tutorial/TutorialFeedingCaterpillar.h"
#include "game/Tutorial/TutorialFusingMoths.h"
#include "game/Tutorial/TutorialHarvestingMoth.h"
#include "game/Tutorial/TutorialHatchingEgg.h"
#include "game/Tutorial/TutorialHatchingPupa.h"
#include "game/Tutorial/TutorialHurryingEgg.h"
#include "game/Tutorial/TutorialMovingCaterpillar.h"
#include "game/Tutorial/TutorialPlacingFlower.h"
#include "game/Tutorial/TutorialWaitingEgg.h"
#include "game/Tutorial/TutorialWaitingPupa.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/TutorialNode.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Tutorial {

void RegisterLifeCycleTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector) {
    selector.RegisterStepClass<TutorialAttractingEgg>("TutorialAttractingEgg");
    selector.RegisterStepClass<TutorialPlacingFlower>("TutorialPlacingFlower");
    selector.RegisterStepClass<TutorialWaitingEgg>("TutorialWaitingEgg");
    selector.RegisterStepClass<TutorialHurryingEgg>("TutorialHurryingEgg");
    selector.RegisterStepClass<TutorialHatchingEgg>("TutorialHatchingEgg");
    selector.RegisterStepClass<TutorialFeedingCaterpillar>("TutorialFeedingCaterpillar");
    selector.RegisterStepClass<TutorialMovingCaterpillar>("TutorialMovingCaterpillar");
    selector.RegisterStepClass<TutorialWaitingPupa>("TutorialWaitingPupa");
    selector.RegisterStepClass<TutorialHatchingPupa>("TutorialHatchingPupa");
    selector.RegisterStepClass<TutorialHarvestingMoth>("TutorialHarvestingMoth");
    selector.RegisterStepClass<TutorialFusingMoths>("TutorialFusingMoths");
}

// Takes the first entity in the manager's order, inactive ones included, since the list is asked
// for with false. No manager, a key missing from the table and an empty list all give null, so
// callers can't tell these apart.
VerrinGamePlatform::Entities::GameEntity* FirstOfType(const VerrinGamePlatform::Tutorials::TutorialNode& step,
                                                      const char* typeKey) {
    const auto* entities = step.Managers().entityManager;
    if (entities == nullptr) return nullptr;
    const auto& types = VerrinGamePlatform::Constants::VerrinConstants::entityTypes();
    const std::string* type = types.find(typeKey);
    if (type == nullptr) return nullptr;
    const auto list = entities->GetEntitiesOfTypeList(*type, false);
    return list.empty() ? nullptr : list.front();
}

void SetTasks(const VerrinGamePlatform::Tutorials::TutorialNode& step,
              std::initializer_list<VerrinGamePlatform::Tutorials::GuidanceTask> tasks) {
    // The parentheses matter: with braces the vector's element type would be deduced as the
    // initializer list itself, not as a task.
    if (auto* panel = step.Managers().guidancePanel) panel->SetTasks(std::vector(tasks));
}

// Without a localisation provider the raw tutorial id serves as the banner and the raw key as the
// filling, so there is still text to show.
std::string BannerFilledWith(const VerrinGamePlatform::Tutorials::TutorialNode& step, const char* fillKey) {
    auto* texts = step.Managers().localisationProvider;
    std::string banner = texts != nullptr ? texts->GetString(step.TutorialID) : step.TutorialID;
    // Only the first placeholder is filled, and 3 is its length: in "Feed {0} now" it is found at
    // 5, and characters 5 to 7 are replaced. A text without one is returned as it is.
    if (const auto at = banner.find("{0}"); at != std::string::npos)
        banner.replace(at, 3, texts != nullptr ? texts->GetString(fillKey) : std::string(fillKey));
    return banner;
}

// Looks before it waits, so an entity already there is handed over without a pause; otherwise it
// looks again every so many seconds, with no limit on the tries. The step and the key's characters
// are not copied, so both must stay valid until the routine ends.
eng::Routine WhenFound(const VerrinGamePlatform::Tutorials::TutorialNode& step, const char* typeKey,
                       std::function<void(VerrinGamePlatform::Entities::GameEntity&)> then, float every) {
    VerrinGamePlatform::Entities::GameEntity* found = FirstOfType(step, typeKey);
    while (found == nullptr) {
        co_yield eng::WaitForSeconds{every};
        found = FirstOfType(step, typeKey);
    }
    then(*found);
}

eng::Routine WhenIncubatorOccupied(const VerrinGamePlatform::Tutorials::TutorialNode& step,
                                   std::function<void()> then) {
    // No incubator yet is waited for like one not yet occupied.
    for (;;) {
        // Only the first incubator is looked at, and the cast passes a null through as null. As
        // the state is read every half second, the call can come that much late, and an occupied
        // spell that starts and ends between two looks is missed.
        const auto* incubator = dynamic_cast<Entities::IncubatorEntity*>(FirstOfType(step, "TYPE_INCUBATOR"));
        if (incubator != nullptr && incubator->state == Entities::IncubatorEntity::IncubatorState::occupied)
            break;
        co_yield eng::WaitForSeconds{0.5f};
    }
    then();
}

void AfterSharedDelay(VerrinGamePlatform::Tutorials::TutorialNode& step, float seconds,
                      std::function<void()> action) {
    Gatewise::CoroutineManager* runner = step.Managers().coroutineManager;
    // With no runner the delay is skipped: the action runs at once, before this function returns,
    // so callers must be ready for both orders.
    if (runner == nullptr) {
        action();
        return;
    }
    const eng::Ref<VerrinGamePlatform::Tutorials::TutorialNode> self(step);
    runner->RunActionAfterDelay(
        [self, action = std::move(action)] {
            // The step may be gone when the delay is over, and the action may use it, so it runs
            // only if the reference still gives a step.
            if (self.get() != nullptr) action();
        },
        seconds, true);
}

void ListenFor(VerrinGamePlatform::Managers::MessageIDs id, const eng::Delegate<std::string>& handler,
               bool once) {
    VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Listen(id, handler, once);
}

// Uses the same std::string post as ListenFor, so it takes the id and handler that were given
// there.
void StopListening(VerrinGamePlatform::Managers::MessageIDs id, const eng::Delegate<std::string>& handler) {
    VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Unlisten(id, handler);
}

}  // namespace Glissom::Tutorial
