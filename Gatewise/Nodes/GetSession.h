#pragma once
// Login step that opens the play session and sets the game clock from the server's time, or from the
// device's when the session cannot be had (the step then fails, with the clock still set).
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class GetSession : public ServerCommandNode {
protected:
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
