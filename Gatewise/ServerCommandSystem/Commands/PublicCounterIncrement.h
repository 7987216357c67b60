/*
 * Declares a change to one counter, held as a key and a signed 32-bit amount that stay fixed after
 * construction.
 */
#pragma once
// Adds to one public counter.
#include <cstdint>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class PublicCounterIncrement : public ServerCommand {
public:
    PublicCounterIncrement(std::string counterKey, std::int32_t increment, CommandCallback onSuccess,
                           CommandCallback onFail, IPlatformServer& platformServer,
                           const BuildConfiguration& buildConfiguration);

    const std::string& CounterKey() const { return _counterKey; }
    // This is the amount to add, not the counter's resulting value, which comes with the answer.
    std::int32_t Increment() const { return _increment; }

protected:
    void DoExecute() override;

private:
    std::string _counterKey;
    std::int32_t _increment;
};

}  // namespace Stagehold::ServerCommands
