#include "Gatewise/Nodes/ShowDLCError.h"

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"

namespace Gatewise::Nodes {

void ShowDLCError::OnExecute() {
    BaseNode::OnExecute();
    DLCManager* manager = Service<DLCManager>("DLCManager");
    if (!manager) {
        EndActionWithMessage(false, "No DLCManager");
        return;
    }
    _processed = manager->OnDLCErrorProcessed.connect([this] { HandleOnDLCErrorProcessed(); });
    manager->RegisterDLCError();
}

void ShowDLCError::HandleOnDLCErrorProcessed() {
    if (auto* analytics = _analyticsManager()) analytics->LogEvent("LoginCore_OnDLCErrorProcessed");
    _processed = {};
    EndActionWithMessage(false, "Force node failure after DLC error so DLC retrieval flow repeats.");
}

void ShowDLCError::OnStop(bool interrupted) {
    _processed = {};
    BaseNode::OnStop(interrupted);
}

}  // namespace Gatewise::Nodes
