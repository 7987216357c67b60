#pragma once
// The login flow graph, built by code. In order: the online check, the settings (which the version check
// and the downloads read), the version check (waiting on the player's answer to an update notice), the
// age gate, the advertising-consent update (every run), the tracking decision, the account (the one
// recorded on the device; else one the server knows for the device, as the player picks it; else a new
// guest account), its type into "_accountType", a pending e-mail confirmation, the privacy-policy
// acceptance when the account has none, the login, the session (the device's time when the session
// fails), the user's save (after this run's age gate), the data downloads (after a download error, once
// the player has seen it, the downloads run again), and the game's assets. The graph succeeds exactly
// when the player may enter the game; any other failure ends it with failure, and the login core then
// runs a fresh graph.
//
// Build gives a new graph for each host; tests may run it, or graphs of their own, through the host.
#include <memory>

namespace Gatewise::FlowGraph {
class BehaviourTree;
class Node;
}  // namespace Gatewise::FlowGraph

namespace Gatewise {

class LoginFlowGraph {
public:
    LoginFlowGraph() = delete;

    static std::unique_ptr<FlowGraph::BehaviourTree> Build();
    // The root alone, to place inside a test's own graph.
    static std::unique_ptr<FlowGraph::Node> BuildRoot();
};

}  // namespace Gatewise
