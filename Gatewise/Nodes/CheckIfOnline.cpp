/*
 * Settles the online check within OnExecute, so the step never waits. A missing server counts as
 * no connection and a missing build configuration as offline play not allowed; with both missing,
 * the step succeeds.
 */
#include "Gatewise/Nodes/CheckIfOnline.h"

#include "build-settings/BuildConfiguration.h"
#include "platform-server/IPlatformServer.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Managers::Analytics::EventParameter;

void CheckIfOnline::OnExecute() {
    BaseNode::OnExecute();
    auto* server = Service<Stagehold::IPlatformServer>("IPlatformServer");
    auto* build = Service<Quorrel::Forgewright::BuildConfiguration>("BuildConfiguration");
    if (server && server->IsOnline()) {
        isOnline = true;
        EndActionWithMessage(true, "Is online OR offline play is not allowed.");
        return;
    }
    if (build && build->AllowOfflinePlay()) {
        // Must be set before EndActionWithMessage, which may build the end event from it.
        isOnline = false;
        EndActionWithMessage(false, "Is offline.");
        return;
    }
    isOnline = true;
    EndActionWithMessage(true, "Is online OR offline play is not allowed.");
}

std::optional<std::vector<EventParameter>> CheckIfOnline::GetActionCompleteAnalyticParameters(bool) {
    return std::vector<EventParameter>{EventParameter("IsOnline", isOnline ? "True" : "False")};
}

}  // namespace Gatewise::Nodes
