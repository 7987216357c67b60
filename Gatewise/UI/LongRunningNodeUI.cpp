/*
 * Shows a notice while nodes run long and hides it after the last one completes, with a delay
 * against flicker. A counter tracks the overlapping nodes, and at most one pending hide routine is
 * kept.
 */
#include "Gatewise/UI/LongRunningNodeUI.h"

#include <string>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Gatewise::UI {

namespace {
// Show time and node start times are subtracted from this value, so all must come from the same
// clock.
float realtimeNow() {
    return eng::engine().time().realtimeSinceStartup();
}
}  // namespace

void LongRunningNodeUI::onStart() {
    LoginCoreView* host = _loginCoreView.get();
    if (!host) return;
    _longRunning =
        host->OnLongRunningNode.connect([this](Nodes::BaseNode& node) { HandleOnLongRunningNode(node); });
    _longRunningComplete = host->OnLongRunningNodeComplete.connect(
        [this](Nodes::BaseNode& node) { HandleOnLongRunningNodeComplete(node); });
    _nodeStarted = host->OnNodeStarted.connect(
        [this](Nodes::BaseNode& node, bool show) { HandleOnNodeStarted(node, show); });
}

void LongRunningNodeUI::HandleOnLongRunningNode(Nodes::BaseNode& node) {
    eng::logInfo(node.ClassName() + " node is running long");
    // Only the step from 0 to 1 shows the notice; further long nodes just raise the count.
    if (_longRunningNodeCount++ != 0) return;
    StopHide();
    ShowInfo();
}

void LongRunningNodeUI::ShowInfo() {
    _showStartTime = realtimeNow();
    _onShowInfo();
}

void LongRunningNodeUI::HandleOnLongRunningNodeComplete(Nodes::BaseNode& node) {
    eng::logInfo("Long-running node " + node.ClassName() + " completed after " +
                 std::to_string(realtimeNow() - node.ExecutionStartTime()));
    // Only the step from 1 to 0 starts the hide.
    if (_longRunningNodeCount-- != 1) return;
    StopHide();
    _hideCoroutine = startRoutine(HideInfoAfterDelay());
}

eng::Routine LongRunningNodeUI::HideInfoAfterDelay() {
    const float remaining = _minShowTime - (realtimeNow() - _showStartTime);
    const LoginCoreView* host = _loginCoreView.get();
    const float floor =
        (host ? host->LongRunningNodeThreshold() : LoginCoreView::DefaultLongRunningNodeThreshold) +
        _hideBufferTime;
    // Waits for the longer of the two. With a minimum of 3 s, shown 1 s ago, and a floor of 0.75
    // s, it waits 2 s; shown 10 s ago, it waits 0.75 s.
    co_yield eng::WaitForSecondsRealtime{remaining > floor ? remaining : floor};
    _onHideInfo();
    _hideCoroutine = {};
}

void LongRunningNodeUI::HandleOnNodeStarted(Nodes::BaseNode& node, bool shouldShowLongRunningUI) {
    (void)node;
    // Hides at once, even if nothing is shown, and leaves the count to the completions.
    if (shouldShowLongRunningUI) return;
    StopHide();
    _onHideInfo();
}

void LongRunningNodeUI::StopHide() {
    if (!_hideCoroutine.valid()) return;
    stopRoutine(_hideCoroutine);
    _hideCoroutine = {};
}

}  // namespace Gatewise::UI
