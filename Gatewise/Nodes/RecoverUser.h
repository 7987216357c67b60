#pragma once
// Login step "Get Remote Accounts Info": asks the server which accounts it knows for this device and
// hands them to the account provider; it succeeds when there is at least one.
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class RecoverUser : public ServerCommandNode {
protected:
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
