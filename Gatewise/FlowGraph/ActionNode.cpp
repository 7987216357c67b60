/*
 * Rejects a null action at construction, so the node's other methods can use _action without a
 * check.
 */
#include "Gatewise/FlowGraph/ActionNode.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

ActionNode::ActionNode(std::unique_ptr<ActionTask> action) : _action(std::move(action)) {
    if (!_action) throw eng::ArgumentException("An action node needs an action");
}

}  // namespace Gatewise::FlowGraph
