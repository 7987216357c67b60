/*
 * Sends a hard-currency addition to the platform server under a key made once per command. The
 * constructor used decides whether DoExecute passes a last transaction id.
 */
#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"

#include <utility>

#include "platform-server/IPlatformServer.h"
#include "platform-server/OfflineQueueFile.h"

namespace Stagehold::ServerCommands {

// Leaves _hasLastTransaction false, so the 0 in _lastTransaction is a placeholder that is not
// sent.
AddHC::AddHC(std::string source, std::int32_t amount, CommandCallback onSuccess, CommandCallback onFail,
             IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _idempotencyKey(OfflineQueueFile::NewId()),
      _source(std::move(source)),
      _amount(amount) {}

// The flag, not the value, records that an id was given: a lastTransaction of 0 is still sent.
AddHC::AddHC(std::string source, std::int32_t amount, std::int64_t lastTransaction, CommandCallback onSuccess,
             CommandCallback onFail, IPlatformServer& platformServer,
             const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _idempotencyKey(OfflineQueueFile::NewId()),
      _source(std::move(source)),
      _amount(amount),
      _lastTransaction(lastTransaction),
      _hasLastTransaction(true) {}

void AddHC::DoExecute() {
    if (_hasLastTransaction) {
        // The key comes from the member; a new one made here would make a retry look like a second
        // change.
        Server().AddHC(_source, _amount, _lastTransaction, ResponseHandler<HCTransactionData>(),
                       _idempotencyKey);
    } else {
        Server().AddHC(_source, _amount, ResponseHandler<HCTransactionData>(), _idempotencyKey);
    }
}

}  // namespace Stagehold::ServerCommands
