#pragma once
// Sets the starting hard-currency balance of a new player.
#include <cstdint>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class InitialiseHCBalance : public ServerCommand {
public:
    InitialiseHCBalance(std::string source, std::int32_t startBalance, CommandCallback onSuccess,
                        CommandCallback onFail, IPlatformServer& platformServer,
                        const BuildConfiguration& buildConfiguration);

    const std::string& Source() const { return _source; }
    std::int32_t StartBalance() const { return _startBalance; }
    // Names this change on every try (online header, queued record id), so the server books it once.
    const std::string& IdempotencyKey() const { return _idempotencyKey; }

protected:
    void DoExecute() override;

private:
    std::string _idempotencyKey;  // made with the command, kept across its retries
    std::string _source;
    std::int32_t _startBalance;
};

}  // namespace Stagehold::ServerCommands
