#pragma once
// The typed platform server client against a local server on loopback, through the engine's real HTTP
// client, composed as the game composes it: credentials, the enciphered offline cache and the connection.
// A fixture of this folder derives from it, owns its server and calls `connect` once the server listens.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "platform-server/Constants.h"
#include "platform-server/LoginData.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSaveTypes.h"

namespace test {

class ClientOverServer : public EngineTest {
public:
    using Client = Stagehold::PlatformServer<TestGameData, TestPublicData>;

protected:

    ClientOverServer() {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
    }
    ~ClientOverServer() override { Stagehold::ServerUtils::NetworkReachable() = true; }

    // Points the server constants at the server and makes the client.
    void connect(const std::string& platformBase) {
        asset.PRODUCTION_SERVER_URL = platformBase;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        newClient(platformBase);
    }
    // A new client over the same data folder, as after a restart of the game.
    void newClient(const std::string& platformBase) {
        client.reset();
        connection.reset();
        credentials = std::make_unique<Stagehold::ServerCredentials>();
        connection = std::make_unique<Stagehold::ServerConnection>(platformBase);
        connection->Init(cache, *credentials);
        client = std::make_unique<Client>(platformBase);
        client->Init(*credentials, cache, *connection);
    }

    void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(engine.runUntil(done, 1000000, 30.0)); }

    // Logs the device in and keeps the token, as the login step does.
    Stagehold::LoginData login(const std::string& device = "device-7") {
        std::optional<Stagehold::LoginData> answer;
        client->Login(device, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt,
                      [&](Stagehold::LoginData& d) { answer = d; });
        waitFor([&] { return answer.has_value(); });
        client->SetAccessToken(answer->access_token);
        return *answer;
    }
    void goOffline() {
        Stagehold::ServerUtils::NetworkReachable() = false;
        client->GoOffline();
    }
    void goOnline() {
        Stagehold::ServerUtils::NetworkReachable() = true;
        client->GoOnline();
    }

    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    std::unique_ptr<Stagehold::ServerCredentials> credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
};

}  // namespace test
