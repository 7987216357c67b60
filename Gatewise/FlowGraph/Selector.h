#pragma once
// Runs its children in order until one succeeds: the first success succeeds it; all failing (or none
// there) fails.
#include "Gatewise/FlowGraph/Composite.h"

namespace Gatewise::FlowGraph {

class Selector : public Composite {
protected:
    NodeStatus OnTick() override { return RunChildren(NodeStatus::Success); }
};

}  // namespace Gatewise::FlowGraph
