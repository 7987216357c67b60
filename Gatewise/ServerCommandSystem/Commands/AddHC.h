#pragma once
// Adds hard currency from a source (queued while offline); with or without the last transaction id,
// which chooses the client's overload at every attempt.
#include <cstdint>
#include <string>
#include <utility>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class AddHC : public ServerCommand {
public:
    AddHC(std::string source, std::int32_t amount, CommandCallback onSuccess, CommandCallback onFail,
          IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);
    AddHC(std::string source, std::int32_t amount, std::int64_t lastTransaction, CommandCallback onSuccess,
          CommandCallback onFail, IPlatformServer& platformServer,
          const BuildConfiguration& buildConfiguration);

    const std::string& Source() const { return _source; }
    std::int32_t Amount() const { return _amount; }
    std::int64_t LastTransaction() const { return _lastTransaction; }
    bool HasLastTransaction() const { return _hasLastTransaction; }
    // Names this change on every try (online header, queued record id), so the server books it once.
    const std::string& IdempotencyKey() const { return _idempotencyKey; }
    // A change that already has its name (one kept in the save since it was made) goes under it.
    void SetIdempotencyKey(std::string key) { _idempotencyKey = std::move(key); }

protected:
    void DoExecute() override;

private:
    std::string _idempotencyKey;  // made with the command, kept across its retries
    std::string _source;
    std::int32_t _amount;
    std::int64_t _lastTransaction = 0;
    bool _hasLastTransaction = false;
};

}  // namespace Stagehold::ServerCommands
