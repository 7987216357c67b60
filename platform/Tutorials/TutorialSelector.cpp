/*
 * Turns the authored chain into live steps and keeps it moving. ManualStart filters TutorialNodes
 * into _unfinishedList, a delayed routine makes objects for the templates whose previous step is
 * complete, and each step's end starts that routine again. Init, the step classes and
 * TutorialNodes must be in place before ManualStart, and TutorialNodes must not change afterwards,
 * because _unfinishedList points into it. Steps call back through three handlers, where
 * _processingTutorialID says which step holds the start. Completion is read from the player
 * inventory and reported through the tutorial manager.
 */
#include "platform/Tutorials/TutorialSelector.h"

#include <algorithm>
#include <set>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "engine/Logging/Log.h"
#include "engine/Regex/Regex.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Tutorials {

namespace {

constexpr const char* LogPrefix = "[TutorialSelector] ";

}  // namespace

// Entity types blocked from the grant of a listed step until its end: cn1 blocks both types, exp3
// only TYPE_INCUBATOR. Keep these keys apart from those of the until table: the block list holds a
// type once, so freeing it for one table would also drop the other's block.
const std::map<std::string, std::vector<std::string>>& TutorialSelector::BLOCK_ENTITY_DURING_STEP_DICT() {
    static const std::map<std::string, std::vector<std::string>> table{
        {"TYPE_POLLENFLOWER", {"cn1", "cn2"}},
        {"TYPE_INCUBATOR",
         {"fcat", "pw1", "ph1", "hrvhd1", "exp3", "cn1", "plfl1", "flw1", "hrvfl1", "cn2", "collectFly",
          "unlockFrog", "feedFrog"}},
    };
    return table;
}

// Each type is blocked while its step waits in _unfinishedList and is freed when that step is
// granted its start, not when it finishes. A step that is complete, inactive or absent at
// ManualStart blocks nothing.
const std::map<std::string, std::string>& TutorialSelector::BLOCK_ENTITY_UNTIL_STEP_DICT() {
    static const std::map<std::string, std::string> table{
        {"TYPE_DECORATIONSLOT", "clearingSpot"},
        {"TYPE_FLOWERSPOT", "atrct4"},
        {"TYPE_SUMMONFLOWER", "collectFly"},
    };
    return table;
}

// The whole id must match, with at least one word character after the prefix: MINI_EVENT_TUT_1 is
// an event step, MINI_EVENT_TUT_ alone and cn1 are not.
bool TutorialSelector::IsEventTutorial(const std::string& tutorialID) {
    static const eng::Regex TUTORIAL_EVENT_REGEX("^MINI_EVENT_TUT_\\w+$");
    return TUTORIAL_EVENT_REGEX.isMatch(tutorialID);
}

void TutorialSelector::Init(TutorialManager& tutorialManager, Quorrel::Groundwell::TouchManager* touchManager,
                            const TutorialNode::Services& services) {
    _tutorialManager = &tutorialManager;
    _touchManager = touchManager;
    _services = services;
}

// A failed load leaves TutorialNodes as it was. A successful one replaces the templates, so it
// must come before ManualStart takes pointers to them.
bool TutorialSelector::LoadPackagedChain() {
    TutorialChainAsset asset;
    if (!Quorrel::Groundwell::Configuration::ConfigurationAssets::Load("TutorialSelector", asset))
        return false;
    TutorialNodes = std::move(asset.TutorialNodes);
    return true;
}

// Without an inventory or its tutorial data every step reads as not complete.
bool TutorialSelector::IsComplete(const std::string& tutorialID) const {
    return _services.playerInventory != nullptr &&
           _services.playerInventory->TutorialBucketData() != nullptr &&
           _services.playerInventory->IsTutorialStepComplete(tutorialID);
}

void TutorialSelector::CheckChain() {
    _inactive.clear();
    std::map<std::string, const TutorialStepTemplate*> byID;
    for (const TutorialStepTemplate& node : TutorialNodes) {
        if (node.TutorialID.empty() || !byID.emplace(node.TutorialID, &node).second) {
            eng::logWarning(std::string(LogPrefix) +
                            "A step without an id or with the id of an earlier one is left out: '" +
                            node.TutorialID + "'");
            _inactive.push_back(node.TutorialID);
        }
    }
    std::set<const TutorialStepTemplate*> left;
    for (const TutorialStepTemplate& node : TutorialNodes) {
        if (std::find(_inactive.begin(), _inactive.end(), node.TutorialID) != _inactive.end()) {
            left.insert(&node);
            continue;
        }
        if (!node.PreviousTutorialID.empty() && !byID.contains(node.PreviousTutorialID)) {
            eng::logWarning(std::string(LogPrefix) + "Step '" + node.TutorialID +
                            "' names an unknown previous step '" + node.PreviousTutorialID +
                            "': it stays inactive");
            left.insert(&node);
            continue;
        }
        // Following the previous ids from here comes back here only on a cycle.
        const TutorialStepTemplate* at = &node;
        // With A after B and B after A, the walk from A goes B, A and stops on the cycle. A step C
        // after A walks A, B, A and so on without meeting itself, so the hop limit is what ends
        // the loop; C is not marked here and just waits for A to be complete.
        for (std::size_t hops = 0; hops <= TutorialNodes.size() && at != nullptr; ++hops) {
            auto previous = at->PreviousTutorialID.empty() ? byID.end() : byID.find(at->PreviousTutorialID);
            at = previous == byID.end() ? nullptr : previous->second;
            if (at == &node) break;
        }
        if (at == &node) {
            eng::logWarning(std::string(LogPrefix) + "Step '" + node.TutorialID +
                            "' is on a cycle of previous steps: it stays inactive");
            left.insert(&node);
        }
    }
    std::vector<std::string> missingClasses;
    // Steps refused above are skipped, so this log names only those lacking a class. A step that
    // follows one of them still passes and waits in _unfinishedList until the save shows its
    // previous step complete.
    for (const TutorialStepTemplate& node : TutorialNodes) {
        if (left.contains(&node)) {
            if (std::find(_inactive.begin(), _inactive.end(), node.TutorialID) == _inactive.end())
                _inactive.push_back(node.TutorialID);
            continue;
        }
        if (!StepClasses.contains(node.StepClass)) {
            _inactive.push_back(node.TutorialID);
            missingClasses.push_back(node.TutorialID);
        }
    }
    if (!missingClasses.empty()) {
        std::string ids;
        for (const std::string& id : missingClasses) ids += (ids.empty() ? "" : ", ") + id;
        eng::logInfo(std::string(LogPrefix) + std::to_string(missingClasses.size()) +
                     " steps wait for their step class and stay inactive: " + ids);
    }
}

// Rebuilds the run from the save. CheckChain must come first, since the filter below reads the
// _inactive list it fills; the kept templates stay in chain order.
void TutorialSelector::ManualStart() {
    if (_services.guidancePanel != nullptr) _services.guidancePanel->ResetPanel();
    CheckChain();
    _unfinishedList.clear();
    for (const TutorialStepTemplate& node : TutorialNodes) {
        if (IsComplete(node.TutorialID)) continue;
        if (std::find(_inactive.begin(), _inactive.end(), node.TutorialID) != _inactive.end()) continue;
        _unfinishedList.push_back(&node);
    }
    ActiveTopTutorial(ActivationDelay);
}

void TutorialSelector::Cleanup() {
    stopAllRoutines();
    _unfinishedList.clear();
    if (_listeningForEventEnd) {
        Managers::MessagePost<>::Instance().Unlisten(
            Managers::MessageIDs::OnMiniEventEnded,
            eng::bind(this, &TutorialSelector::ForceFinishAllEventTutorials));
        _listeningForEventEnd = false;
    }
    const auto& children = sceneObject().children();
    // Goes from the last child to the first, so a child leaving the list does not shift those
    // still to be destroyed.
    for (std::size_t i = children.size(); i-- > 0;) children[i]->destroy();
}

void TutorialSelector::ActiveTopTutorial(float delaySec) {
    startRoutine(Activate(delaySec));
}

// The empty list is handled before touches are switched off, so the end of the last step causes no
// pause in input. Otherwise touches stay off for the delay and come back just before the new steps
// are made.
eng::Routine TutorialSelector::Activate(float delaySec) {
    if (_unfinishedList.empty()) {
        // Every step the chain holds is done; a step this build cannot run is not.
        const bool allDone = std::all_of(_inactive.begin(), _inactive.end(),
                                         [this](const std::string& id) { return IsComplete(id); });
        if (allDone && _services.playerInventory != nullptr &&
            _services.playerInventory->TutorialBucketData() != nullptr)
            _services.playerInventory->TutorialBucketData()->allComplete = true;
        co_return;
    }
    if (_touchManager != nullptr) _touchManager->EnableTouches(false);
    const eng::WaitForSeconds wait{delaySec};
    co_yield wait;
    if (_touchManager != nullptr) _touchManager->EnableTouches(true);
    ActivateReadyTemplates();
}

void TutorialSelector::ActivateReadyTemplates() {
    std::vector<const TutorialStepTemplate*> nodesToActive;
    for (const TutorialStepTemplate* node : _unfinishedList)
        if (node->PreviousTutorialID.empty() || IsComplete(node->PreviousTutorialID))
            nodesToActive.push_back(node);
    if (nodesToActive.empty()) return;
    // Runs before the ready templates leave _unfinishedList, so a step activated in this very pass
    // still gets its type blocked. The block then stays in the interface's list until
    // OnTutorialStartHandle lifts it.
    for (const auto& [key, id] : BLOCK_ENTITY_UNTIL_STEP_DICT())
        if (std::any_of(_unfinishedList.begin(), _unfinishedList.end(),
                        [&id](const TutorialStepTemplate* node) { return node->TutorialID == id; }))
            SwitchEntityStatusInteractable(key, false);
    for (const TutorialStepTemplate* node : nodesToActive) {
        auto maker = StepClasses.find(node->StepClass);
        if (maker == StepClasses.end()) continue;
        // The object is named by the step's id, which is how ActiveStep finds it later.
        eng::SceneObject& object = sceneObject().createChild(node->TutorialID);
        TutorialNode& step = maker->second(object);
        node->ApplyTo(step);
        step.InitManagers(_services);
        // The handlers hold a reference that can turn null rather than a bare pointer: a step
        // calling after the selector is gone is refused the start, and its finish or cancel does
        // nothing.
        step.InitActions(
            [self = eng::Ref<TutorialSelector>(*this)](const std::string& id) {
                TutorialSelector* still = self.get();
                return still != nullptr && still->OnTutorialStartHandle(id);
            },
            [self = eng::Ref<TutorialSelector>(*this)](const std::string& id) {
                if (TutorialSelector* still = self.get()) still->OnTutorialFinishHandle(id);
            },
            [self = eng::Ref<TutorialSelector>(*this)](const std::string& id) {
                if (TutorialSelector* still = self.get()) still->OnTutorialCanceled(id);
            });
    }
    // Activated templates leave the list, so a later pass cannot make a second copy of a running
    // step. A cancelled step therefore comes back only after ManualStart rebuilds the list.
    std::erase_if(_unfinishedList, [&nodesToActive](const TutorialStepTemplate* node) {
        return std::find(nodesToActive.begin(), nodesToActive.end(), node) != nodesToActive.end();
    });
}

// Grants the start if nobody holds it or the same step asks again. While cn1 holds it, cn2 gets
// false and nothing changes, so the refusal must stay ahead of the block switches.
bool TutorialSelector::OnTutorialStartHandle(const std::string& tutorialID) {
    if (!_processingTutorialID.empty() && _processingTutorialID != tutorialID) return false;
    for (const auto& [key, ids] : BLOCK_ENTITY_DURING_STEP_DICT())
        if (std::find(ids.begin(), ids.end(), tutorialID) != ids.end())
            SwitchEntityStatusInteractable(key, false);
    for (const auto& [key, id] : BLOCK_ENTITY_UNTIL_STEP_DICT())
        if (id == tutorialID) SwitchEntityStatusInteractable(key, true);
    if (IsEventTutorial(tutorialID)) {
        // The bus keeps one copy of a handler, so a repeated grant listens once.
        Managers::MessagePost<>::Instance().Listen(
            Managers::MessageIDs::OnMiniEventEnded,
            eng::bind(this, &TutorialSelector::ForceFinishAllEventTutorials));
        _listeningForEventEnd = true;
    }
    _processingTutorialID = tutorialID;
    if (_tutorialManager != nullptr) _tutorialManager->TutorialStart(tutorialID);
    return true;
}

void TutorialSelector::OnTutorialFinishHandle(const std::string& tutorialID) {
    for (const auto& [key, ids] : BLOCK_ENTITY_DURING_STEP_DICT())
        if (std::find(ids.begin(), ids.end(), tutorialID) != ids.end())
            SwitchEntityStatusInteractable(key, true);
    if (IsEventTutorial(tutorialID)) {
        Managers::MessagePost<>::Instance().Unlisten(
            Managers::MessageIDs::OnMiniEventEnded,
            eng::bind(this, &TutorialSelector::ForceFinishAllEventTutorials));
        _listeningForEventEnd = false;
    }
    // Only the holder's end frees the grant and its guidance: a step that runs without it (the wisp
    // lessons, or one whose work was done already) must not free the grant of the step that holds it.
    if (_processingTutorialID.empty() || _processingTutorialID == tutorialID) {
        _processingTutorialID.clear();
        if (_services.guidancePanel != nullptr) _services.guidancePanel->ResetPanel();
    }
    // A cancelled step goes through the same release as a finished one but is not reported
    // complete, so steps that name it as their previous one keep waiting.
    if (!_tutorialCancelFlag && _tutorialManager != nullptr) _tutorialManager->TutorialComplete(tutorialID);
    if (tutorialID == FirstLifeCycleStep) {
        if (_services.staticInterfaceLayer != nullptr)
            _services.staticInterfaceLayer->OpenTutorialFinishedSlideDown();
        if (_services.playerInventory != nullptr)
            _services.playerInventory->ModifySC(FirstLifeCycleStepSC, "", true);
    }
    // Comes last so that the next pass checks previous steps after TutorialComplete has been
    // called. Only exp3 skips the half second of waiting.
    ActiveTopTutorial(tutorialID == NoDelayStep ? 0.0f : ActivationDelay);
}

// The flag is up only during this direct call, so a later ordinary finish is reported as usual.
void TutorialSelector::OnTutorialCanceled(const std::string& tutorialID) {
    _tutorialCancelFlag = true;
    OnTutorialFinishHandle(tutorialID);
    _tutorialCancelFlag = false;
}

// Goes over the whole chain rather than the live steps, so event steps not yet activated are
// reported complete too.
void TutorialSelector::ForceFinishAllEventTutorials() {
    if (_tutorialManager == nullptr) return;
    for (const TutorialStepTemplate& node : TutorialNodes)
        if (IsEventTutorial(node.TutorialID)) _tutorialManager->TutorialComplete(node.TutorialID);
}

// Blocks are not counted: blocking a type twice adds one entry, and a single unblock frees it. The
// list holds the value found for the type's name, not the name itself, and an unknown name is
// ignored.
void TutorialSelector::SwitchEntityStatusInteractable(const std::string& entityType, bool interactable) {
    UI::StaticInterfaceLayer* layer = _services.staticInterfaceLayer;
    if (layer == nullptr) return;
    const std::string* type = Constants::VerrinConstants::entityTypes().find(entityType);
    if (type == nullptr) return;
    std::vector<std::string>& list = layer->_blockingStatusByTutorial;
    auto at = std::find(list.begin(), list.end(), *type);
    if (!interactable && at == list.end()) list.push_back(*type);
    if (interactable && at != list.end()) list.erase(at);
}

// A step that has ended is still returned until its object is being destroyed, so callers that
// need a running step must also look at Ended().
TutorialNode* TutorialSelector::ActiveStep(const std::string& tutorialID) const {
    eng::SceneObject* object = sceneObject().findChild(tutorialID);
    if (object == nullptr || object->isPendingDestroy()) return nullptr;
    return object->getComponent<TutorialNode>();
}

}  // namespace VerrinGamePlatform::Tutorials
