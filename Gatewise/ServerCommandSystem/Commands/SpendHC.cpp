/*
 * Sends a hard currency spend to the client under a key made at construction. Two constructors fix
 * whether a last transaction id goes along, and DoExecute picks the matching client call.
 */
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"

#include <utility>

#include "platform-server/IPlatformServer.h"
#include "platform-server/OfflineQueueFile.h"

namespace Stagehold::ServerCommands {

// Leaves the last transaction flag at its false default, so no transaction id is sent.
SpendHC::SpendHC(std::string item, std::int32_t cost, std::int32_t quantity, CommandCallback onSuccess,
                 CommandCallback onFail, IPlatformServer& platformServer,
                 const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _idempotencyKey(OfflineQueueFile::NewId()),
      _item(std::move(item)),
      _cost(cost),
      _quantity(quantity) {}

// The flag, not the value, records that an id was given: a lastTransaction of 0 is still sent as
// 0.
SpendHC::SpendHC(std::string item, std::int32_t cost, std::int32_t quantity, std::int64_t lastTransaction,
                 CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                 const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _idempotencyKey(OfflineQueueFile::NewId()),
      _item(std::move(item)),
      _cost(cost),
      _quantity(quantity),
      _lastTransaction(lastTransaction),
      _hasLastTransaction(true) {}

void SpendHC::DoExecute() {
    // Both branches pass the same stored key; making a new one here would give each attempt a
    // different name.
    if (_hasLastTransaction) {
        Server().SpendHC(_item, _cost, _quantity, _lastTransaction, ResponseHandler<HCTransactionData>(),
                         _idempotencyKey);
    } else {
        Server().SpendHC(_item, _cost, _quantity, ResponseHandler<HCTransactionData>(), _idempotencyKey);
    }
}

}  // namespace Stagehold::ServerCommands
