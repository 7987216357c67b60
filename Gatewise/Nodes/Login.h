#pragma once
// Login step "Login Quorrel Game Server": logs the chosen account in and keeps what the server returns
// (the access token for the client, the account and user ids in the local save, the analytics user id).
// The access token never appears in a message or log line.
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class Login : public ServerCommandNode {
protected:
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
