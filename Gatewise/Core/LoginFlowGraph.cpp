#include "Gatewise/Core/LoginFlowGraph.h"

#include <utility>

#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BinarySelector.h"
#include "Gatewise/FlowGraph/RepeatUntilSuccess.h"
#include "Gatewise/FlowGraph/Selector.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/Conditions/RequiresGdprConsent.h"
#include "Gatewise/Nodes/EvaluateAgeGate.h"
#include "Gatewise/Nodes/GetCMPConsent.h"
#include "Gatewise/Nodes/GetDLC.h"
#include "Gatewise/Nodes/GetGDPRConsent.h"
#include "Gatewise/Nodes/GetLocalTime.h"
#include "Gatewise/Nodes/GetSession.h"
#include "Gatewise/Nodes/GetSettings.h"
#include "Gatewise/Nodes/LoadAssets.h"
#include "Gatewise/Nodes/Login.h"
#include "Gatewise/Nodes/NewGame.h"
#include "Gatewise/Nodes/RequestATT.h"
#include "Gatewise/Nodes/ShowDLCError.h"

namespace Gatewise {

using namespace FlowGraph;
namespace Conditions = Quorrel::Gatewise::Scripts::Nodes::Conditions;

namespace {

template <class Step>
std::unique_ptr<Node> step() {
    return std::make_unique<ActionNode>(std::make_unique<Step>());
}

// A step that waits on the player's answer to a screen of its own: the busy indicator hides, and its
// waiting is not reported as running long.
template <class Step>
std::unique_ptr<Node> screenStep() {
    auto action = std::make_unique<Step>();
    action->ShowLongRunningUI.SetValue(false);
    action->NotifyLongExecutionTime.SetValue(false);
    return std::make_unique<ActionNode>(std::move(action));
}

template <class Step>
std::unique_ptr<Node> reportedStep() {
    auto action = std::make_unique<Step>();
    action->SendEndAnalytic.SetValue(true);
    return std::make_unique<ActionNode>(std::move(action));
}

template <class Condition>
std::unique_ptr<Node> when(std::unique_ptr<Node> then) {
    return std::make_unique<BinarySelector>(std::make_unique<Condition>(), std::move(then), nullptr);
}

std::unique_ptr<Node> firstOf(std::unique_ptr<Node> first, std::unique_ptr<Node> second) {
    auto selector = std::make_unique<Selector>();
    selector->Add(std::move(first)).Add(std::move(second));
    return selector;
}

}  // namespace

std::unique_ptr<Node> LoginFlowGraph::BuildRoot() {
    auto root = std::make_unique<Sequence>();
    // The online check and the version check stand at the head of the flow, the version check after
    // the settings it reads.
    root->Add(reportedStep<Nodes::GetSettings>());
    root->Add(step<Nodes::EvaluateAgeGate>());
    // Every run: the host resets the consent state, the SDK learns of changed rules only through its
    // update, and privacy start-up (which error reports wait for) completes only after it.
    root->Add(step<Nodes::GetCMPConsent>());
    root->Add(step<Nodes::RequestATT>());
    // The local account, when one is recorded, is chosen ahead of a new guest account here.
    root->Add(screenStep<Nodes::NewGame>());
    root->Add(when<Conditions::RequiresGdprConsent>(screenStep<Nodes::GetGDPRConsent>()));
    root->Add(reportedStep<Nodes::Login>());
    root->Add(firstOf(step<Nodes::GetSession>(), step<Nodes::GetLocalTime>()));
    // The user's save is fetched (and a fresh one saved) here, after the age gate it reads.
    root->Add(std::make_unique<RepeatUntilSuccess>(
        firstOf(reportedStep<Nodes::GetDLC>(), screenStep<Nodes::ShowDLCError>())));
    root->Add(step<Nodes::LoadAssets>());
    return root;
}

std::unique_ptr<BehaviourTree> LoginFlowGraph::Build() {
    return std::make_unique<BehaviourTree>(BuildRoot());
}

}  // namespace Gatewise
