/*
 * Sends a source and a starting balance to the platform server, with a key that identifies the
 * change.
 */
#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"

#include <utility>

#include "platform-server/IPlatformServer.h"
#include "platform-server/OfflineQueueFile.h"

namespace Stagehold::ServerCommands {

// The key is made here and not in DoExecute, so repeated executions of one command share it, while
// a second command object gets its own.
InitialiseHCBalance::InitialiseHCBalance(std::string source, std::int32_t startBalance,
                                         CommandCallback onSuccess, CommandCallback onFail,
                                         IPlatformServer& platformServer,
                                         const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _idempotencyKey(OfflineQueueFile::NewId()),
      _source(std::move(source)),
      _startBalance(startBalance) {}

// The balance is passed on unchanged, with no range check here.
void InitialiseHCBalance::DoExecute() {
    Server().InitialiseHCBalance(_source, _startBalance, ResponseHandler<HCTransactionData>(),
                                 _idempotencyKey);
}

}  // namespace Stagehold::ServerCommands
