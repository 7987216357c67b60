/*
 * The condition is checked once per pass and the chosen branch kept in _branch, so later ticks
 * resume it even if the condition's answer has changed. A pass ends through OnReset, which makes
 * the next tick check again.
 */
#include "Gatewise/FlowGraph/BinarySelector.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

BinarySelector::BinarySelector(std::unique_ptr<ConditionTask> condition, std::unique_ptr<Node> whenTrue,
                               std::unique_ptr<Node> whenFalse)
    : _condition(std::move(condition)), _whenTrue(std::move(whenTrue)), _whenFalse(std::move(whenFalse)) {
    if (!_condition) throw eng::ArgumentException("A binary selector needs a condition");
}

void BinarySelector::Bind(Blackboard* blackboard) {
    _condition->Bind(blackboard);
    if (_whenTrue) _whenTrue->Bind(blackboard);
    if (_whenFalse) _whenFalse->Bind(blackboard);
}

NodeStatus BinarySelector::OnTick() {
    if (!_decided) {
        _branch = _condition->Check() ? _whenTrue.get() : _whenFalse.get();
        _decided = true;
    }
    // A missing branch still counts as a decision, so _decided must be cleared here or the
    // condition would not be tested next time.
    if (!_branch) {
        OnReset();
        return NodeStatus::Success;
    }
    const NodeStatus status = _branch->Tick();
    if (status != NodeStatus::Running) OnReset();
    return status;
}

void BinarySelector::OnReset() {
    // Only the chosen branch can have run, so the other needs no reset.
    if (_branch && _branch->Status() != NodeStatus::Resting) _branch->Reset();
    _branch = nullptr;
    _decided = false;
}

}  // namespace Gatewise::FlowGraph
