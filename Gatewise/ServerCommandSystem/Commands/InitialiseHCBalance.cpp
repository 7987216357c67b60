#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

InitialiseHCBalance::InitialiseHCBalance(std::string source, std::int32_t startBalance,
                                         CommandCallback onSuccess, CommandCallback onFail,
                                         IPlatformServer& platformServer,
                                         const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _source(std::move(source)),
      _startBalance(startBalance) {}

void InitialiseHCBalance::DoExecute() {
    Server().InitialiseHCBalance(_source, _startBalance, ResponseHandler<HCTransactionData>());
}

}  // namespace Stagehold::ServerCommands
