#pragma once
// A flow graph: a tree of nodes under one root, run with a blackboard of shared variables. Start ticks
// the root at once; each Tick after that ticks it again until it answers Success or Failure, when the
// graph stops and OnFinish fires with the result. Stop(success) ends a running graph from outside: the
// running steps get OnStop(interrupted), then OnFinish(success) fires; on a graph that is not running it
// does nothing. Abort stops the steps the same way without firing. The blackboard must outlive the run.
// Owned by its owner component or by a test. Main thread.
#include <memory>

#include "Gatewise/FlowGraph/Node.h"
#include "engine/Signals/Multicast.h"

namespace Gatewise::FlowGraph {

class Blackboard;

class BehaviourTree {
public:
    explicit BehaviourTree(std::unique_ptr<Node> root);
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    // The graph's result once it has ended (true: success).
    eng::Multicast<bool> OnFinish;

    Node& Root() const { return *_root; }
    bool IsRunning() const { return _running; }
    Blackboard* GetBlackboard() const { return _blackboard; }

    // Does nothing while it runs.
    void Start(Blackboard& blackboard);
    void Tick();
    void Stop(bool success = true);
    void Abort();

private:
    void Finish(bool success);

    std::unique_ptr<Node> _root;
    Blackboard* _blackboard = nullptr;
    bool _running = false;
    // Counts starts, so a tick can tell that its run was stopped (or restarted) within it.
    unsigned _run = 0;
};

}  // namespace Gatewise::FlowGraph
