#pragma once
// Binds the parts of the login library that are generic in a game's save data and public data: its
// account provider (for games that use the library's own), and its server client with the command
// factory, the save loop and the purchase service. Each binding is one object per container, made on
// first need; the save loop is made when the container is built. An alias hands out the object its
// target resolves to.
//
// The server address reaches only the connection and the server client, through their factories: no
// string is bound, so another class that asks for one does not receive it. Likewise the staging switch
// reaches only the purchase service.
#include <memory>
#include <string>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/Persistence/PersistenceManager.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Injection/Container.h"
#include "platform-server/IAPService.h"
#include "platform-server/IIAPService.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"

namespace Gatewise {

template <class TGameData, class TPublicData>
class ConcreteGameDataInstallerUtility {
public:
    using Provider = AccountProvider<TGameData, TPublicData>;
    using Client = Stagehold::PlatformServer<TGameData, TPublicData>;
    using Factory = Stagehold::ServerCommands::ServerCommandFactory<TGameData, TPublicData>;
    using SaveLoop = PersistenceManager<TGameData, TPublicData>;

    ConcreteGameDataInstallerUtility() = delete;

    static void BuildAccountProvider(eng::Container& container) {
        container.bind<TGameData>();
        container.bind<TPublicData>();
        container.alias<Stagehold::IServerGameData, TGameData>();
        container.bind<Provider>();
        container.alias<IAccountProvider, Provider>();
        container.alias<IAccountGDPRProvider, Provider>();
        container.alias<Stagehold::IServerPublicData, TPublicData>();
    }

    static void BuildPlatformServer(eng::Container& container, const std::string& serverUrl,
                                    bool useStagingServer) {
        container.bind<Stagehold::ServerCredentials>();
        container.bind<Stagehold::ServerConnection>().fromFactory([serverUrl](eng::Container&) {
            return std::make_unique<Stagehold::ServerConnection>(serverUrl);
        });
        container.bind<Stagehold::ServerOfflineCache>();
        container.bind<Client>().fromFactory(
            [serverUrl](eng::Container&) { return std::make_unique<Client>(serverUrl); });
        container.alias<Stagehold::IPlatformServer, Client>();
        container.bind<Stagehold::ServerCommands::IServerCommandFactory, Factory>();
        container.bind<SaveLoop>().eager();
        container.alias<IPersistenceManager, SaveLoop>();
        container.bindInterfaces<Stagehold::IAPService, Stagehold::IIAPService>().fromFactory(
            [useStagingServer](eng::Container&) {
                return std::make_unique<Stagehold::IAPService>(useStagingServer);
            });
    }
};

}  // namespace Gatewise
