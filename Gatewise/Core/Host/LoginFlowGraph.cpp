#include "Gatewise/Core/Host/LoginFlowGraph.h"

#include <utility>

#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BinarySelector.h"
#include "Gatewise/FlowGraph/RepeatUntilSuccess.h"
#include "Gatewise/FlowGraph/Selector.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/CheckIfOnline.h"
#include "Gatewise/Nodes/CheckVersion.h"
#include "Gatewise/Nodes/Conditions/RequiresGdprConsent.h"
#include "Gatewise/Nodes/EvaluateAgeGate.h"
#include "Gatewise/Nodes/GetAccount.h"
#include "Gatewise/Nodes/GetCMPConsent.h"
#include "Gatewise/Nodes/GetDLC.h"
#include "Gatewise/Nodes/GetGDPRConsent.h"
#include "Gatewise/Nodes/GetLocalAccount.h"
#include "Gatewise/Nodes/GetLocalTime.h"
#include "Gatewise/Nodes/GetSession.h"
#include "Gatewise/Nodes/GetSettings.h"
#include "Gatewise/Nodes/GetUser.h"
#include "Gatewise/Nodes/HandlePendingEmailConfirmation.h"
#include "Gatewise/Nodes/HasPendingEmailConfirmation.h"
#include "Gatewise/Nodes/HasRemoteAccounts.h"
#include "Gatewise/Nodes/LoadAssets.h"
#include "Gatewise/Nodes/Login.h"
#include "Gatewise/Nodes/NewGame.h"
#include "Gatewise/Nodes/RecoverUser.h"
#include "Gatewise/Nodes/RequestATT.h"
#include "Gatewise/Nodes/SetAccountType.h"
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

std::unique_ptr<Node> inOrder(std::unique_ptr<Node> first, std::unique_ptr<Node> second) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::move(first)).Add(std::move(second));
    return sequence;
}

// The account to log in with: the one recorded on this device; else, when the server knows accounts
// made on this device before, the one the player picks among them; else a new guest account.
std::unique_ptr<Node> chooseAccount() {
    auto selector = std::make_unique<Selector>();
    selector->Add(step<Nodes::GetLocalAccount>());
    selector->Add(inOrder(step<Nodes::RecoverUser>(),
                          std::make_unique<BinarySelector>(std::make_unique<Nodes::HasRemoteAccounts>(),
                                                           screenStep<Nodes::GetAccount>(), nullptr)));
    selector->Add(screenStep<Nodes::NewGame>());
    return selector;
}

}  // namespace

std::unique_ptr<Node> LoginFlowGraph::BuildRoot() {
    auto root = std::make_unique<Sequence>();
    // Offline play, where the build allows it, goes on from here without the server.
    root->Add(reportedStep<Nodes::CheckIfOnline>());
    root->Add(reportedStep<Nodes::GetSettings>());
    // The version check and the downloads read the settings fetched just above.
    root->Add(screenStep<Nodes::CheckVersion>());
    root->Add(step<Nodes::EvaluateAgeGate>());
    // Every run: the host resets the consent state, the SDK learns of changed rules only through its
    // update, and privacy start-up (which error reports wait for) completes only after it.
    root->Add(step<Nodes::GetCMPConsent>());
    root->Add(step<Nodes::RequestATT>());
    root->Add(chooseAccount());
    root->Add(step<Nodes::SetAccountType>());
    root->Add(when<Nodes::HasPendingEmailConfirmation>(screenStep<Nodes::HandlePendingEmailConfirmation>()));
    root->Add(when<Conditions::RequiresGdprConsent>(screenStep<Nodes::GetGDPRConsent>()));
    root->Add(reportedStep<Nodes::Login>());
    root->Add(firstOf(step<Nodes::GetSession>(), step<Nodes::GetLocalTime>()));
    // The user's save, after the age gate's result of this run that it reads.
    root->Add(reportedStep<Nodes::GetUser>());
    root->Add(std::make_unique<RepeatUntilSuccess>(
        firstOf(reportedStep<Nodes::GetDLC>(), screenStep<Nodes::ShowDLCError>())));
    root->Add(step<Nodes::LoadAssets>());
    return root;
}

std::unique_ptr<BehaviourTree> LoginFlowGraph::Build() {
    return std::make_unique<BehaviourTree>(BuildRoot());
}

}  // namespace Gatewise
