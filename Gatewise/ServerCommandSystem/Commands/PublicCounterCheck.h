/*
 * Declares a read of one counter, chosen by a text key that the command owns and does not change
 * after construction.
 */
#pragma once
// Reads one public counter.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class PublicCounterCheck : public ServerCommand {
public:
    PublicCounterCheck(std::string counterKey, CommandCallback onSuccess, CommandCallback onFail,
                       IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    // The reference is valid while the command lives.
    const std::string& CounterKey() const { return _counterKey; }

protected:
    void DoExecute() override;

private:
    std::string _counterKey;
};

}  // namespace Stagehold::ServerCommands
