#pragma once
// Runs the tutorial chain: holds the ordered step templates, activates (makes under its own object) each
// step whose previous step is complete, grants the start to one step at a time, blocks some entity
// types' interactions during or until given steps (the interface root's tutorial block list), and
// activates the next steps whenever one ends. One per game scene, a component on its own object; the
// step copies are its children. Its routines and message-bus handler are bound to it. A template whose
// previous id names no template, or that sits on a cycle of previous ids, or whose step class this build
// lacks, is left inactive (logged). Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "platform/Tutorials/TutorialNode.h"
#include "platform/Tutorials/TutorialStepTemplate.h"

namespace Quorrel::Groundwell {
class TouchManager;
}

namespace VerrinGamePlatform::Tutorials {

class TutorialManager;

class TutorialSelector : public eng::Component {
public:
    // Adds a step class's component to a new step object and returns it.
    using StepMaker = std::function<TutorialNode&(eng::SceneObject&)>;

    static const std::map<std::string, std::vector<std::string>>& BLOCK_ENTITY_DURING_STEP_DICT();
    static const std::map<std::string, std::string>& BLOCK_ENTITY_UNTIL_STEP_DICT();
    static bool IsEventTutorial(const std::string& tutorialID);
    static constexpr const char* FirstLifeCycleStep = "eh2";
    static constexpr const char* NoDelayStep = "exp3";
    static constexpr std::int64_t FirstLifeCycleStepSC = 25;
    static constexpr float ActivationDelay = 0.5f;

    std::vector<TutorialStepTemplate> TutorialNodes;
    // The step classes this build has, by the name the templates give.
    std::map<std::string, StepMaker> StepClasses;
    // A step class under its name in the chain's templates.
    template <class Step, class Object>
    static TutorialNode& AddStep(Object& object) {
        return object.template addComponent<Step>();
    }
    template <class Step>
    void RegisterStepClass(const std::string& name) {
        StepClasses[name] = [](eng::SceneObject& object) -> TutorialNode& { return AddStep<Step>(object); };
    }

    void Init(TutorialManager& tutorialManager, Quorrel::Groundwell::TouchManager* touchManager,
              const TutorialNode::Services& services);
    // Reads the packaged chain into TutorialNodes; false (logged) when the asset is missing or broken.
    bool LoadPackagedChain();

    void ManualStart();
    void Cleanup();
    void ActiveTopTutorial(float delaySec);
    bool OnTutorialStartHandle(const std::string& tutorialID);
    void OnTutorialFinishHandle(const std::string& tutorialID);
    void OnTutorialCanceled(const std::string& tutorialID);
    void ForceFinishAllEventTutorials();
    void SwitchEntityStatusInteractable(const std::string& entityType, bool interactable);

    const std::string& ProcessingTutorialID() const { return _processingTutorialID; }
    // Templates not complete and not activated in this run, in order.
    const std::vector<const TutorialStepTemplate*>& UnfinishedList() const { return _unfinishedList; }
    // Ids the load check left inactive.
    const std::vector<std::string>& InactiveIDs() const { return _inactive; }
    // The live step of that id, if activated and not yet gone.
    TutorialNode* ActiveStep(const std::string& tutorialID) const;

private:
    void CheckChain();
    bool IsComplete(const std::string& tutorialID) const;
    eng::Routine Activate(float delaySec);
    void ActivateReadyTemplates();

    TutorialManager* _tutorialManager = nullptr;
    Quorrel::Groundwell::TouchManager* _touchManager = nullptr;
    TutorialNode::Services _services;
    std::vector<const TutorialStepTemplate*> _unfinishedList;
    std::vector<std::string> _inactive;
    std::string _processingTutorialID;
    bool _tutorialCancelFlag = false;
    bool _listeningForEventEnd = false;
};

}  // namespace VerrinGamePlatform::Tutorials
