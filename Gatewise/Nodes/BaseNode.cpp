/*
 * Carries a login step from start to end: OnExecute stamps the time and announces the start,
 * OnUpdate watches for a long run, and EndActionWithMessage reports and ends it. OnStop closes a
 * long-run notice that was given. Services and settings are looked up on the blackboard at each
 * use, and a missing service skips its report.
 */
#include "Gatewise/Nodes/BaseNode.h"

#include <typeinfo>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/TypeName.h"
#include "extensions/Extensions/PerfStepTimer.h"
#include "platform-server/Constants.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
using Quorrel::Groundwell::Managers::Analytics::EventParameter;

namespace {
constexpr float DefaultLongRunningThreshold = 5.0f;

float realtimeNow() {
    return eng::engine().time().realtimeSinceStartup();
}
}  // namespace

// typeid on *this gives the derived step's type, so renaming a step class also renames its log
// lines, analytics events and timer.
std::string BaseNode::ClassName() const {
    return Quorrel::Groundwell::Interfaces::ISceneLoader::ShortTypeName(
        eng::demangledTypeName(typeid(*this)));
}

// No end time is recorded, so the value keeps growing after the step ends, until the next
// OnExecute.
float BaseNode::ExecutionDuration() const {
    return realtimeNow() - _executionStartTime;
}

bool BaseNode::LongExecution() const {
    LoginCoreView* host = _loginCoreView();
    return ExecutionDuration() > (host ? host->LongRunningNodeThreshold() : DefaultLongRunningThreshold);
}

LoginCoreView* BaseNode::_loginCoreView() const {
    if (!blackboard()) return nullptr;
    // The host is stored as an eng::Ref, not a raw pointer, so Service<LoginCoreView> would find
    // nothing: the blackboard matches the exact type.
    const eng::Ref<LoginCoreView>* host = blackboard()->GetVariable<eng::Ref<LoginCoreView>>("LoginCoreView");
    return host ? host->get() : nullptr;
}

FlowGraph::BehaviourTreeOwner* BaseNode::_behaviourTreeOwner() const {
    return Service<FlowGraph::BehaviourTreeOwner>("BehaviourTreeOwner");
}

AnalyticsManager* BaseNode::_analyticsManager() const {
    return Service<AnalyticsManager>("AnalyticsManager");
}

eng::CancelToken BaseNode::_cancellationToken() const {
    return blackboard() ? blackboard()->GetVariableValue<eng::CancelToken>("CancellationToken")
                        : eng::CancelToken();
}

void BaseNode::OnExecute() {
    // The same object serves repeated runs, so the flag and the start time must be renewed before
    // the host hears of the start.
    _notifiedLongExecution = false;
    _executionStartTime = realtimeNow();
    const std::string started = "LoginCore_" + ClassName() + "Started";
    eng::logInfo(started);
    if (Setting(SendStartAnalytic))
        if (AnalyticsManager* analytics = _analyticsManager()) analytics->LogEvent(started);
    if (LoginCoreView* host = _loginCoreView()) host->NotifyNodeStarted(*this, Setting(ShowLongRunningUI));
}

void BaseNode::OnUpdate() {
    if (Setting(NotifyLongExecutionTime) && !_notifiedLongExecution && LongExecution()) {
        // Limits the notice to one per run: with a 5 s threshold and updates at 4.9, 5.1 and 5.2
        // s, only the one at 5.1 notifies.
        _notifiedLongExecution = true;
        if (LoginCoreView* host = _loginCoreView()) host->NotifyLongRunningNode(*this);
    }
}

void BaseNode::OnStop(bool interrupted) {
    (void)interrupted;
    if (!Setting(NotifyLongExecutionTime)) return;
    // The two flags can differ: a step that crosses the threshold after its last OnUpdate logs
    // LongExecution True and _notifiedLongExecution False, and the host gets no completion call.
    eng::logInfo(ClassName() + " stopped - duration: " + std::to_string(ExecutionDuration()) +
                 ", LongExecution: " + (LongExecution() ? "True" : "False") +
                 ", _notifiedLongExecution: " + (_notifiedLongExecution ? "True" : "False"));
    if (_notifiedLongExecution)
        if (LoginCoreView* host = _loginCoreView()) host->NotifyLongRunningNodeComplete(*this);
}

void BaseNode::EndActionWithMessage(bool success, const std::string& message) {
    Quorrel::Extensions::PerfStepTimer::StopTimer(ClassName());
    // Sent before the fake settings are looked at, so the event carries the step's real result: a
    // failure forced to succeed is still reported as Failed.
    if (Setting(SendEndAnalytic)) LogActionCompleteAnalytic(success);
    if (Stagehold::Constants::DEBUG_LOGIN()) {
        if (Setting(FakeSuccess)) {
            eng::logInfo("[" + ClassName() + " - <color=yellow>Fake Success</color>]: " + message);
            EndAction(true);
            // Returning here keeps EndAction to a single call and lets FakeSuccess win over
            // FakeFailure.
            return;
        }
        if (Setting(FakeFailure)) {
            eng::logInfo("[" + ClassName() + " - <color=yellow>Fake Failure</color>]: " + message);
            EndAction(false);
            return;
        }
    }
    eng::logInfo("[" + ClassName() + " - " + (success ? "Success" : "Failed") + "]: " + message);
    EndAction(success);
}

void BaseNode::LogActionCompleteAnalytic(bool success) {
    AnalyticsManager* analytics = _analyticsManager();
    if (!analytics) return;
    // For example, LoginCore_CheckIfOnlineSuccess.
    const std::string name = "LoginCore_" + ClassName() + (success ? "Success" : "Failed");
    auto parameters = GetActionCompleteAnalyticParameters(success);
    if (parameters && !parameters->empty())
        analytics->LogEvent(name, std::span<const EventParameter>(*parameters));
    else
        analytics->LogEvent(name);
}

std::optional<std::vector<EventParameter>> BaseNode::GetActionCompleteAnalyticParameters(bool success) {
    (void)success;
    return std::nullopt;
}

}  // namespace Gatewise::Nodes
