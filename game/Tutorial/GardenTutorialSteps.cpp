/*
 * Ties the class names of the garden's tutorial steps to the types built for them, and tells
 * whether a tutorial id belongs to one of those steps. Registration fills the selector's step
 * classes, fifteen by type alone and the expansion step through a maker that also sets its index.
 * IsGardenTutorialStep compares the selector's nodes with the name table here, not with what was
 * registered, so its answer does not depend on registration having run.
 */
#include "game/Tutorial/GardenTutorialSteps.h"

#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/TutorialClearingDecorSpot.h"
#include "game/Tutorial/TutorialCollectingFrogFood.h"
#include "game/Tutorial/TutorialCollectingNectar.h"
#include "game/Tutorial/TutorialExpansion.h"
#include "game/Tutorial/TutorialFeedingFrog.h"
#include "game/Tutorial/TutorialHarvestingFlower.h"
#include "game/Tutorial/TutorialLeavingGlowbug.h"
#include "game/Tutorial/TutorialPlacingDecor.h"
#include "game/Tutorial/TutorialShiftingFlower.h"
#include "game/Tutorial/TutorialSpawningBeefly.h"
#include "game/Tutorial/TutorialSpawningGlowbug.h"
#include "game/Tutorial/TutorialUnlockingBeefly.h"
#include "game/Tutorial/TutorialUnlockingFrog.h"
#include "game/Tutorial/TutorialUnlockingGlowbug.h"
#include "game/Tutorial/TutorialUpgradingFlower.h"
#include "game/Tutorial/TutorialWaitingFlower.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Tutorial {

namespace {

using VerrinGamePlatform::Tutorials::TutorialNode;

// Holds the same sixteen names that are registered below. A step class added there must be added
// here too, or IsGardenTutorialStep answers false for it.
constexpr const char* StepClassNames[] = {
    "TutorialCollectingNectar", "TutorialHarvestingFlower",  "TutorialShiftingFlower",
    "TutorialWaitingFlower",    "TutorialUpgradingFlower",   "TutorialCollectingFrogFood",
    "TutorialUnlockingFrog",    "TutorialFeedingFrog",       "TutorialSpawningBeefly",
    "TutorialUnlockingBeefly",  "TutorialSpawningGlowbug",   "TutorialUnlockingGlowbug",
    "TutorialLeavingGlowbug",   "TutorialClearingDecorSpot", "TutorialPlacingDecor",
    "TutorialExpansion"};

// The chain's expansion step opens set 1's first expansion.
constexpr int ChainExpansionOrder = 1;

}  // namespace

void RegisterGardenTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector) {
    selector.RegisterStepClass<TutorialCollectingNectar>("TutorialCollectingNectar");
    selector.RegisterStepClass<TutorialHarvestingFlower>("TutorialHarvestingFlower");
    selector.RegisterStepClass<TutorialShiftingFlower>("TutorialShiftingFlower");
    selector.RegisterStepClass<TutorialWaitingFlower>("TutorialWaitingFlower");
    selector.RegisterStepClass<TutorialUpgradingFlower>("TutorialUpgradingFlower");
    selector.RegisterStepClass<TutorialCollectingFrogFood>("TutorialCollectingFrogFood");
    selector.RegisterStepClass<TutorialUnlockingFrog>("TutorialUnlockingFrog");
    selector.RegisterStepClass<TutorialFeedingFrog>("TutorialFeedingFrog");
    selector.RegisterStepClass<TutorialSpawningBeefly>("TutorialSpawningBeefly");
    selector.RegisterStepClass<TutorialUnlockingBeefly>("TutorialUnlockingBeefly");
    selector.RegisterStepClass<TutorialSpawningGlowbug>("TutorialSpawningGlowbug");
    selector.RegisterStepClass<TutorialUnlockingGlowbug>("TutorialUnlockingGlowbug");
    selector.RegisterStepClass<TutorialLeavingGlowbug>("TutorialLeavingGlowbug");
    selector.RegisterStepClass<TutorialClearingDecorSpot>("TutorialClearingDecorSpot");
    selector.RegisterStepClass<TutorialPlacingDecor>("TutorialPlacingDecor");
    RegisterExpansionTutorialStep(selector);
}

void RegisterExpansionTutorialStep(VerrinGamePlatform::Tutorials::TutorialSelector& selector) {
    // The return type is spelled out because the lambda would otherwise deduce a plain value and
    // return a copy of the step, not the component that sits on the object.
    selector.StepClasses["TutorialExpansion"] = [](eng::SceneObject& object) -> TutorialNode& {
        auto& step = object.addComponent<TutorialExpansion>();
        // Set once addComponent has returned, so code that runs during that call does not see this
        // index yet.
        step._roomIndex = ChainExpansionOrder;
        return step;
    };
}

bool IsGardenTutorialStep(const VerrinGamePlatform::Tutorials::TutorialSelector& selector,
                          const std::string& tutorialID) {
    // The first node with the id settles the answer, and later nodes with the same id are not
    // looked at. A node whose class is TutorialPlacingFlower gives false, as that name is not in
    // the table; so does an id no node has.
    for (const auto& step : selector.TutorialNodes) {
        if (step.TutorialID != tutorialID) continue;
        for (const char* name : StepClassNames)
            if (step.StepClass == name) return true;
        return false;
    }
    return false;
}

}  // namespace Glissom::Tutorial
