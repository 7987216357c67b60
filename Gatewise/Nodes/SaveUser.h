#pragma once
// Login step "Save User Data": uploads the account provider's save, expecting the server version of
// the platform settings.
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class SaveUser : public ServerCommandNode {
protected:
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
