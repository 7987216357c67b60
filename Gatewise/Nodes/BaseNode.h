#pragma once
// The frame every login step stands on: it times the step, logs and reports its start, tells the host
// when the step runs longer than the host's threshold (at most once a run) and when such a step stops,
// and ends the step through EndActionWithMessage with a logged result, an optional end event and the
// start-up step timer. With the server constants' DEBUG_LOGIN switch on, FakeSuccess and FakeFailure
// force the result (FakeSuccess wins).
//
// A step reads its services from the graph's shared variables, each stored as a pointer under the
// simple name of its type (Service<T>("TimeManager")); the host writes them before the graph starts and
// they outlive the graph's runs. The host itself is held by handle, so a step stopped while its scene
// goes never reaches a freed host. Owned by its graph node. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/FlowGraph/ActionTask.h"
#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/FlowGraph/GraphParameter.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"

namespace Gatewise {
class LoginCoreView;
}
namespace Gatewise::FlowGraph {
class BehaviourTreeOwner;
}

namespace Gatewise::Nodes {

class BaseNode : public FlowGraph::ActionTask {
public:
    FlowGraph::GraphParameter<bool> SendStartAnalytic{true};
    FlowGraph::GraphParameter<bool> SendEndAnalytic{false};
    FlowGraph::GraphParameter<bool> FakeSuccess{false};
    FlowGraph::GraphParameter<bool> FakeFailure{false};
    FlowGraph::GraphParameter<bool> NotifyLongExecutionTime{true};
    FlowGraph::GraphParameter<bool> ShowLongRunningUI{true};

    // The step's simple class name, which its log lines and analytics events carry.
    std::string ClassName() const;
    float ExecutionStartTime() const { return _executionStartTime; }
    float ExecutionDuration() const;
    // Strictly longer than the host's threshold (5 s without a host).
    bool LongExecution() const;

    // What the host publishes; null (or an empty token) when missing.
    LoginCoreView* _loginCoreView() const;
    FlowGraph::BehaviourTreeOwner* _behaviourTreeOwner() const;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager* _analyticsManager() const;
    eng::CancelToken _cancellationToken() const;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool interrupted) override;

    // The only way a step ends itself; message is a short text for the log.
    void EndActionWithMessage(bool success, const std::string& message);
    virtual void LogActionCompleteAnalytic(bool success);
    // None (or an empty list) sends the end event without parameters.
    virtual std::optional<std::vector<Quorrel::Groundwell::Managers::Analytics::EventParameter>>
    GetActionCompleteAnalyticParameters(bool success);

    bool Setting(const FlowGraph::GraphParameter<bool>& setting) const { return setting.Value(blackboard()); }

    template <class T>
    T* Service(const std::string& name) const {
        if (!blackboard()) return nullptr;
        T* const* value = blackboard()->GetVariable<T*>(name);
        return value ? *value : nullptr;
    }

private:
    float _executionStartTime = 0;
    bool _notifiedLongExecution = false;
};

}  // namespace Gatewise::Nodes
