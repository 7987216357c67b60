/*
 * Declares a command without fields of its own: it takes no key, and what it holds is in
 * ServerCommand.
 */
#pragma once
// Reads every public counter.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class PublicCountersCheckAll : public ServerCommand {
public:
    PublicCountersCheckAll(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                           const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
