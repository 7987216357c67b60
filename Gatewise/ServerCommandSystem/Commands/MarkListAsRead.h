/*
 * Declares a command that owns its list of mail ids, so later changes to the caller's vector do
 * not reach the request.
 */
#pragma once
// Marks a list of mails read (queued while offline).
#include <cstdint>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class MarkListAsRead : public ServerCommand {
public:
    MarkListAsRead(std::vector<std::int32_t> ids, CommandCallback onSuccess, CommandCallback onFail,
                   IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    // Gives a reference to the command's own list, so copy it if it must outlive the command.
    const std::vector<std::int32_t>& IDs() const { return _iDs; }

protected:
    void DoExecute() override;

private:
    std::vector<std::int32_t> _iDs;
};

}  // namespace Stagehold::ServerCommands
