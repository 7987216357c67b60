#pragma once
// Login step "Refresh Quorrel Login Token": trades the stored maker-account refresh token for new
// tokens. Offline it succeeds at once without starting (no start log or event). A refused token, or a
// failed call, clears the saved account details; an answer that carries no token of its own fails and
// keeps them. Neither token appears in a message or a log line.
#include "Gatewise/Nodes/ServerCommandNode.h"

namespace Gatewise::Nodes {

class RefreshToken : public ServerCommandNode {
public:
    static constexpr const char* GrantType = "refresh_token";

protected:
    void OnExecute() override;
    std::shared_ptr<ServerCommand> CreateCommand() override;
};

}  // namespace Gatewise::Nodes
