#pragma once
// The server client as the login library builds it, against the local server on loopback through the
// engine's real HTTP client: connection, typed client, account provider and command factory over the
// small test data types. Mix it into an engine test fixture after the engine base, which it needs.
#include <gtest/gtest.h>

#include <memory>

#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "local-server/LocalServer.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"

namespace test {

class LocalServerCommandStack {
public:
    using StackClient = Stagehold::PlatformServer<AccountGameData, AccountPublicData>;
    using StackFactory = Stagehold::ServerCommands::ServerCommandFactory<AccountGameData, AccountPublicData>;
    using StackProvider = Gatewise::AccountProvider<AccountGameData, AccountPublicData>;

    LocalServerCommandStack() {
        EXPECT_TRUE(server.start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        asset.OAUTH_CLIENT_SECRET = glissom::server::LocalServerSettings{}.oauthClientSecret;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-9";
        connection = std::make_unique<Stagehold::ServerConnection>(server.platformBase());
        connection->Init(cache, credentials);
        client = std::make_unique<StackClient>(server.platformBase());
        client->Init(credentials, cache, *connection);
        provider.Init(gameData, publicData, eventBus, keyChain);
        factory = std::make_unique<StackFactory>(listener, *client, provider, build);
    }
    // The constants asset is ours: leave none pointing at it.
    ~LocalServerCommandStack() { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }
    LocalServerCommandStack(const LocalServerCommandStack&) = delete;
    LocalServerCommandStack& operator=(const LocalServerCommandStack&) = delete;

    glissom::server::LocalServer server;
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<StackClient> client;
    AccountGameData gameData;
    AccountPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    StackProvider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    Quorrel::Forgewright::BuildConfiguration build;
    std::unique_ptr<StackFactory> factory;
};

}  // namespace test
