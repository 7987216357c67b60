/*
 * Declares a command that holds the id of one mail; MarkListAsRead does the same for several in
 * one request.
 */
#pragma once
// Marks one mail read (queued while offline).
#include <cstdint>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class MarkAsRead : public ServerCommand {
public:
    MarkAsRead(std::int32_t id, CommandCallback onSuccess, CommandCallback onFail,
               IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    // Returns the id as it was given; no range check is made.
    std::int32_t ID() const { return _iD; }

protected:
    void DoExecute() override;

private:
    std::int32_t _iD;
};

}  // namespace Stagehold::ServerCommands
