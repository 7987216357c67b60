/*
 * Drives one run at a time from Start to Finish or Abort, both of which reset the root.
 */
#include "Gatewise/FlowGraph/BehaviourTree.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

BehaviourTree::BehaviourTree(std::unique_ptr<Node> root) : _root(std::move(root)) {
    if (!_root) throw eng::ArgumentException("A flow graph needs a root node");
}

BehaviourTree::~BehaviourTree() {
    Abort();
}

void BehaviourTree::Start(Blackboard& blackboard) {
    if (_running) return;
    _blackboard = &blackboard;
    _root->Bind(_blackboard);
    _running = true;
    ++_run;
    Tick();
}

void BehaviourTree::Tick() {
    if (!_running) return;
    // If a step stops run 1 and a finish handler starts run 2, _running is true again but 1
    // differs from 2, so the old status is dropped.
    const unsigned run = _run;
    const NodeStatus status = _root->Tick();
    // A step may have stopped the graph (and a finish handler restarted it) during the tick.
    if (!_running || run != _run) return;
    if (status == NodeStatus::Success || status == NodeStatus::Failure) Finish(status == NodeStatus::Success);
}

void BehaviourTree::Stop(bool success) {
    if (!_running) return;
    Finish(success);
}

void BehaviourTree::Abort() {
    if (!_running) return;
    _running = false;
    _root->Reset();
}

void BehaviourTree::Finish(bool success) {
    // Cleared before the reset, so a stop hook calling Stop or Abort does nothing.
    _running = false;
    _root->Reset();
    OnFinish(success);
}

}  // namespace Gatewise::FlowGraph
