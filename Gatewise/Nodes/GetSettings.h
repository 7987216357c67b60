#pragma once
// Login step "Get Platform Settings": fetches the platform settings, hands them to the settings
// manager and sets the game clock from their time (the device's own when the answer came from the
// offline cache).
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class GetSettings : public ServerCommandNode {
protected:
    void OnExecute() override;
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
