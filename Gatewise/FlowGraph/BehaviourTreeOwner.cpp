/*
 * Forwards component events to the graph and, after each call that may start or end it, matches
 * the frame updates to whether it still runs.
 */
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"

namespace Gatewise::FlowGraph {

void BehaviourTreeOwner::SetGraph(std::unique_ptr<BehaviourTree> graph) {
    if (_graph) _graph->Abort();
    _graph = std::move(graph);
    FollowRunning();
}

void BehaviourTreeOwner::StartBehaviour() {
    if (!_graph || _graph->IsRunning()) return;
    _graph->Start(_blackboard);
    // Start already ticks once, so a short graph may have finished here and needs no updates.
    FollowRunning();
}

void BehaviourTreeOwner::StopBehaviour(bool success) {
    if (!_graph) return;
    _graph->Stop(success);
    FollowRunning();
}

void BehaviourTreeOwner::onEnable() {
    if (StartOnEnable) StartBehaviour();
}

void BehaviourTreeOwner::onUpdate() {
    if (_graph) _graph->Tick();
    // Switches updates off in the same frame the graph ends.
    FollowRunning();
}

void BehaviourTreeOwner::onDestroy() {
    if (_graph) _graph->Abort();
}

void BehaviourTreeOwner::FollowRunning() {
    // Only a running graph asks for the frame's update.
    setTicks(IsRunning() ? eng::TickUpdate : eng::TickNone);
}

}  // namespace Gatewise::FlowGraph
