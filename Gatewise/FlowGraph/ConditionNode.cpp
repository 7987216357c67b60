/*
 * Takes ownership of the condition and refuses null, since Bind, OnTick and Condition dereference
 * it unchecked.
 */
#include "Gatewise/FlowGraph/ConditionNode.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

ConditionNode::ConditionNode(std::unique_ptr<ConditionTask> condition) : _condition(std::move(condition)) {
    if (!_condition) throw eng::ArgumentException("A condition node needs a condition");
}

}  // namespace Gatewise::FlowGraph
