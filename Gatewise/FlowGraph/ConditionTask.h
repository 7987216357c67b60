#pragma once
// Base of a flow graph's condition test: OnCheck answers at once; Invert turns the answer round.
// Owned by its node. Main thread.
namespace Gatewise::FlowGraph {

class Blackboard;

class ConditionTask {
public:
    virtual ~ConditionTask() = default;

    bool Invert = false;

    void Bind(Blackboard* blackboard) { _blackboard = blackboard; }
    bool Check() { return OnCheck() != Invert; }

protected:
    virtual bool OnCheck() = 0;
    Blackboard* blackboard() const { return _blackboard; }

private:
    Blackboard* _blackboard = nullptr;
};

}  // namespace Gatewise::FlowGraph
