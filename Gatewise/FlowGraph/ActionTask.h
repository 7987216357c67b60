#pragma once
// Base of a flow graph's action step. The runtime calls OnExecute when the step starts, OnUpdate on each
// later tick while it runs, and OnStop once per run: with interrupted false after the step ended itself
// through EndAction, true when it was stopped from outside (its graph stopped, its branch reset). A run
// ends once; a second EndAction, or one outside a run, is ignored. Work that waits across frames goes
// through startTask, which ties it to the step's run, so it never resumes into a step that is gone or
// into a later run of it.
// Owned by its node, which its graph owns. Main thread.
#include <string>

#include "Gatewise/FlowGraph/NodeStatus.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Gatewise::FlowGraph {

class Blackboard;

class ActionTask {
public:
    ActionTask() = default;
    virtual ~ActionTask();
    ActionTask(const ActionTask&) = delete;
    ActionTask& operator=(const ActionTask&) = delete;

    bool IsRunning() const { return _state == State::Running; }

    // The runtime's side.
    void Bind(Blackboard* blackboard) { _blackboard = blackboard; }
    // Starts or updates the run; Running until the step has ended, then its result until Reset.
    NodeStatus Execute();
    // A running step is stopped as interrupted; an ended one is made ready to run again. Either way the
    // run's lifetime token is canceled and a fresh one made for the next run.
    void Reset();

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop(bool interrupted) { (void)interrupted; }

    void EndAction(bool success);
    // The graph's shared variables; null before the graph first starts.
    Blackboard* blackboard() const { return _blackboard; }
    // The current run's token: canceled when the step is reset or goes.
    eng::CancelToken lifetimeToken() const { return _lifetime.token(); }
    template <class T>
    eng::Task<T> startTask(eng::Task<T> task) const {
        task.endWith(_lifetime.token());
        return task;
    }

private:
    enum class State { Idle, Running, Ended };

    State _state = State::Idle;
    bool _success = false;
    Blackboard* _blackboard = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace Gatewise::FlowGraph
