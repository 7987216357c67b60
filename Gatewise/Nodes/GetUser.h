#pragma once
// Login step "Load Remote User Data": downloads the user into the account provider, then brings the
// account's privacy state in line with this session: a GDPR consent given in this run is stored, and a
// restricted age result turns data sharing off. When either changed, the user is saved as a second
// command held by the step; a failed save keeps the restricted state locally and still succeeds. It
// fails when no age-gate result of this run is there.
#include <string>

#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class GetUser : public ServerCommandNode {
protected:
    std::shared_ptr<ServerCommand> CreateCommand() override;

private:
    void HandleUserLoaded(ServerCommand& command);
    void SavePrivacyState(const std::string& report, const std::string& decision);
};

}  // namespace Gatewise::Nodes
