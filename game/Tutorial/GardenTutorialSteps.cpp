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
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Tutorial {

namespace {

using VerrinGamePlatform::Tutorials::TutorialNode;

constexpr const char* StepClassNames[] = {
    "TutorialCollectingNectar", "TutorialHarvestingFlower",  "TutorialShiftingFlower",
    "TutorialWaitingFlower",    "TutorialUpgradingFlower",   "TutorialCollectingFrogFood",
    "TutorialUnlockingFrog",    "TutorialFeedingFrog",       "TutorialSpawningBeefly",
    "TutorialUnlockingBeefly",  "TutorialSpawningGlowbug",   "TutorialUnlockingGlowbug",
    "TutorialLeavingGlowbug",   "TutorialClearingDecorSpot", "TutorialPlacingDecor",
    "TutorialExpansion"};

template <class Step>
void Register(VerrinGamePlatform::Tutorials::TutorialSelector& selector, const char* name) {
    selector.StepClasses[name] = [](eng::SceneObject& object) -> TutorialNode& {
        return object.addComponent<Step>();
    };
}

// The chain's expansion step opens set 1's first expansion.
constexpr int ChainExpansionOrder = 1;

}  // namespace

void RegisterGardenTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector) {
    Register<TutorialCollectingNectar>(selector, "TutorialCollectingNectar");
    Register<TutorialHarvestingFlower>(selector, "TutorialHarvestingFlower");
    Register<TutorialShiftingFlower>(selector, "TutorialShiftingFlower");
    Register<TutorialWaitingFlower>(selector, "TutorialWaitingFlower");
    Register<TutorialUpgradingFlower>(selector, "TutorialUpgradingFlower");
    Register<TutorialCollectingFrogFood>(selector, "TutorialCollectingFrogFood");
    Register<TutorialUnlockingFrog>(selector, "TutorialUnlockingFrog");
    Register<TutorialFeedingFrog>(selector, "TutorialFeedingFrog");
    Register<TutorialSpawningBeefly>(selector, "TutorialSpawningBeefly");
    Register<TutorialUnlockingBeefly>(selector, "TutorialUnlockingBeefly");
    Register<TutorialSpawningGlowbug>(selector, "TutorialSpawningGlowbug");
    Register<TutorialUnlockingGlowbug>(selector, "TutorialUnlockingGlowbug");
    Register<TutorialLeavingGlowbug>(selector, "TutorialLeavingGlowbug");
    Register<TutorialClearingDecorSpot>(selector, "TutorialClearingDecorSpot");
    Register<TutorialPlacingDecor>(selector, "TutorialPlacingDecor");
    selector.StepClasses["TutorialExpansion"] = [](eng::SceneObject& object) -> TutorialNode& {
        auto& step = object.addComponent<TutorialExpansion>();
        step._roomIndex = ChainExpansionOrder;
        return step;
    };
}

bool IsGardenTutorialStep(const VerrinGamePlatform::Tutorials::TutorialSelector& selector,
                          const std::string& tutorialID) {
    for (const auto& step : selector.TutorialNodes) {
        if (step.TutorialID != tutorialID) continue;
        for (const char* name : StepClassNames)
            if (step.StepClass == name) return true;
        return false;
    }
    return false;
}

}  // namespace Glissom::Tutorial
