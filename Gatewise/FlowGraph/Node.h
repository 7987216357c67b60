#pragma once
// A node of a flow graph (a behaviour tree): ticked by its parent, it answers Running, Success or
// Failure. Reset stops what runs below it (actions get OnStop with interrupted true) and makes it ready
// to run again. A parent owns its children; the graph owns the root. Main thread.
#include "Gatewise/FlowGraph/NodeStatus.h"

namespace Gatewise::FlowGraph {

class Blackboard;

class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeStatus Status() const { return _status; }
    NodeStatus Tick() { return _status = OnTick(); }
    void Reset() {
        OnReset();
        _status = NodeStatus::Resting;
    }
    // Hands the graph's shared variables to the node's tasks, and on down.
    virtual void Bind(Blackboard* blackboard) = 0;

protected:
    virtual NodeStatus OnTick() = 0;
    virtual void OnReset() = 0;

private:
    NodeStatus _status = NodeStatus::Resting;
};

}  // namespace Gatewise::FlowGraph
