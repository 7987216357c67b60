#pragma once
// A node with ordered children that it runs one at a time, resuming a running child on the next tick.
#include <memory>
#include <vector>

#include "Gatewise/FlowGraph/Node.h"

namespace Gatewise::FlowGraph {

class Composite : public Node {
public:
    // Returns this composite, for building a graph in one expression.
    Composite& Add(std::unique_ptr<Node> child);
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    void Bind(Blackboard* blackboard) override;

protected:
    // Runs the children from the current one on: a child answering `stopOn` ends the pass with it; a
    // running child pauses the pass; when every child answered the other way, the pass ends with that.
    NodeStatus RunChildren(NodeStatus stopOn);
    void OnReset() override;

private:
    std::vector<std::unique_ptr<Node>> _children;
    std::size_t _current = 0;
};

}  // namespace Gatewise::FlowGraph
