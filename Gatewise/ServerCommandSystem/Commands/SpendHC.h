#pragma once
// Spends hard currency on an item (queued while offline); with or without the last transaction id,
// which chooses the client's overload at every attempt.
#include <cstdint>
#include <string>
#include <utility>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class SpendHC : public ServerCommand {
public:
    SpendHC(std::string item, std::int32_t cost, std::int32_t quantity, CommandCallback onSuccess,
            CommandCallback onFail, IPlatformServer& platformServer,
            const BuildConfiguration& buildConfiguration);
    SpendHC(std::string item, std::int32_t cost, std::int32_t quantity, std::int64_t lastTransaction,
            CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
            const BuildConfiguration& buildConfiguration);

    const std::string& Item() const { return _item; }
    std::int32_t Cost() const { return _cost; }
    std::int32_t Quantity() const { return _quantity; }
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
    std::string _item;
    std::int32_t _cost;
    std::int32_t _quantity;
    std::int64_t _lastTransaction = 0;
    bool _hasLastTransaction = false;
};

}  // namespace Stagehold::ServerCommands
