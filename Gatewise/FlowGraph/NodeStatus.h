#pragma once
namespace Gatewise::FlowGraph {

// Resting: not run yet in this pass of its parent; Running: asks to be ticked again next frame.
enum class NodeStatus { Resting, Running, Success, Failure };

}  // namespace Gatewise::FlowGraph
