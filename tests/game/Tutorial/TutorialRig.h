#pragma once
// The tutorial engine over a test's garden: the real selector (with the game's garden step classes), the
// manager, the guidance registry, the scene-target factory and the panel on the test's interface root.
// A test gives it the services its garden has, then starts a chain whose earlier steps the save already
// holds complete. Lives as long as the test's engine.
#include <functional>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/GardenTutorialSteps.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace test::tutorial {

using VerrinGamePlatform::Tutorials::TutorialNode;
using VerrinGamePlatform::Tutorials::TutorialStepTemplate;

struct TutorialRig {
    VerrinGamePlatform::Tutorials::GuidanceTargetManager targets;
    VerrinGamePlatform::Tutorials::GuidanceTargetInScene::Factory sceneTargets;
    VerrinGamePlatform::Tutorials::TutorialManager manager;
    VerrinGamePlatform::Tutorials::GuidancePanel* panel = nullptr;
    VerrinGamePlatform::Tutorials::TutorialSelector* selector = nullptr;
    VerrinGamePlatform::Managers::PlayerInventory* inventory = nullptr;

    // The services not given (null) are filled from the rig: the panel, the target factory and the root.
    void Build(eng::Engine& engine, VerrinGamePlatform::UI::StaticInterfaceLayer& root,
               VerrinGamePlatform::Managers::PlayerInventory& playerInventory,
               Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analytics,
               TutorialNode::Services services) {
        inventory = &playerInventory;
        _engine = &engine;
        panel = &VerrinGamePlatform::Tutorials::GuidancePanel::BuildDefault(root.sceneObject());
        panel->Init(targets);
        sceneTargets.Init(targets);
        _touches = &engine.createObject("TutorialTouch").addComponent<Quorrel::Groundwell::TouchManager>();
        _analytics = &analytics;
        services.playerInventory = &playerInventory;
        services.guidancePanel = panel;
        services.sceneTargetFactory = &sceneTargets;
        services.staticInterfaceLayer = &root;
        _services = services;
        MakeSelector();
    }

    // One template of the step class, its previous step complete in the save.
    static TutorialStepTemplate Step(const std::string& stepClass, const std::string& id,
                                     const std::string& previous = "done") {
        TutorialStepTemplate made;
        made.StepClass = stepClass;
        made.TutorialID = id;
        made.PreviousTutorialID = previous;
        return made;
    }
    // The chain of one step after a complete one; its object is made 0.5 s on and starts a frame later.
    void Start(const TutorialStepTemplate& step) {
        selector->TutorialNodes = {step};
        if (!step.PreviousTutorialID.empty()) {
            // The chain names its previous step, already complete.
            inventory->CompleteTutorial(step.PreviousTutorialID);
            selector->TutorialNodes.insert(selector->TutorialNodes.begin(),
                                           Step("TutorialWaitingFlower", step.PreviousTutorialID, ""));
        }
        selector->ManualStart();
    }
    // A kill: the selector and its steps go with the scene, and the next start's selector activates what
    // the save does not hold complete.
    void Restart() {
        auto chain = selector->TutorialNodes;
        Kill();
        selector->TutorialNodes = std::move(chain);
        selector->ManualStart();
    }
    // The selector and its steps gone, a new one waiting for a chain.
    void Kill() {
        selector->Cleanup();
        selector->sceneObject().destroy();
        MakeSelector();
    }
    template <class Step>
    Step* Live(const std::string& id) const {
        return dynamic_cast<Step*>(selector->ActiveStep(id));
    }
    bool Complete(const std::string& id) const { return inventory->IsTutorialStepComplete(id); }

private:
    void MakeSelector() {
        selector = &_engine->createObject("TutorialSelector")
                        .addComponent<VerrinGamePlatform::Tutorials::TutorialSelector>();
        Glissom::Tutorial::RegisterGardenTutorialSteps(*selector);
        if (registerMore) registerMore(*selector);
        manager.Init(*inventory, eng::LazyRef<VerrinGamePlatform::Tutorials::TutorialSelector>(selector),
                     *_analytics, nullptr);
        selector->Init(manager, _touches, _services);
    }

    eng::Engine* _engine = nullptr;
    Quorrel::Groundwell::TouchManager* _touches = nullptr;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager* _analytics = nullptr;
    TutorialNode::Services _services;

public:
    // Step classes beyond the garden's, registered on every selector the rig makes.
    std::function<void(VerrinGamePlatform::Tutorials::TutorialSelector&)> registerMore;
};

}  // namespace test::tutorial
