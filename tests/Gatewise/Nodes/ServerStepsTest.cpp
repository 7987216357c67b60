// The settings and session steps against the local server on loopback, through the command factory:
// each sets the game clock, and a failed session falls back to the device's time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/LoginCoreView.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/GetSession.h"
#include "Gatewise/Nodes/GetSettings.h"
#include "Gatewise/Nodes/Login.h"
#include "Gatewise/Nodes/NewGame.h"
#include "Gatewise/ServerCommandSystem/Commands/Login.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Core/Engine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Scene/SceneObject.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/LocalServer.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/LoginData.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using Factory = Stagehold::ServerCommands::ServerCommandFactory<GameData, PublicData>;
using Provider = Gatewise::AccountProvider<GameData, PublicData>;
using glissom::server::RouteFault;

class ServerStepsTest : public test::EngineTest {
protected:
    ServerStepsTest() {
        EXPECT_TRUE(server.start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "garden";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        asset.OAUTH_CLIENT_SECRET = glissom::server::LocalServerSettings{}.oauthClientSecret;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-9";
        connection = std::make_unique<Stagehold::ServerConnection>(server.platformBase());
        connection->Init(cache, credentials);
        client = std::make_unique<Client>(server.platformBase());
        client->Init(credentials, cache, *connection);
        provider.Init(gameData, publicData, eventBus, keyChain);
        factory = std::make_unique<Factory>(listener, *client, provider, build);

        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
        host->_behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(owner);
        host->Initialise(nullptr, client.get(), &settings, &provider, factory.get(), &clock, &build,
                         &eventBus, nullptr, nullptr);
    }
    ~ServerStepsTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    void login() {
        provider.CreateNewGuestAccount();
        auto command = factory->Login(provider.GetDeviceID(), std::nullopt, std::nullopt, 6, std::nullopt,
                                      std::nullopt, std::nullopt, nullptr, nullptr);
        command->Execute();
        ASSERT_TRUE(engine.runUntil([&] { return command->IsComplete(); }, 100000, 10.0));
        client->SetAccessToken(command->DataAs<Stagehold::LoginData>()->access_token);
    }

    void Run(std::unique_ptr<Nodes::ServerCommandNode> step) {
        finished.clear();
        step->NSilentRetries = 0;
        step->NNoisyRetries = 0;
        owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(
            std::make_unique<FlowGraph::ActionNode>(std::move(step))));
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
        ASSERT_TRUE(engine.runUntil([&] { return !finished.empty(); }, 100000, 10.0));
    }

    glissom::server::LocalServer server;
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
    GameData gameData;
    PublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    Provider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    Quorrel::Forgewright::BuildConfiguration build;
    std::unique_ptr<Factory> factory;
    Stagehold::PlatformSettingsManager settings;
    Quorrel::Groundwell::Managers::TimeManager clock;
    LoginCoreView* host = nullptr;
    FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
};

TEST_F(ServerStepsTest, TheSettingsStepStoresTheSettingsAndSetsTheClockFromThem) {
    Run(std::make_unique<Nodes::GetSettings>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    ASSERT_TRUE(settings.Data);
    EXPECT_TRUE(clock.EpochSet());
    EXPECT_EQ(clock.Epoch(), settings.Data->time);
}

TEST_F(ServerStepsTest, TheSessionStepSetsTheClockFromTheServerOrElseFromTheDevice) {
    login();
    Run(std::make_unique<Nodes::GetSession>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(clock.EpochSet());

    clock.Invalidate();
    server.faults().set("GET", "/platform/garden/api/session", RouteFault{RouteFault::Kind::Status, 500, -1});
    server.faults().set("POST", "/platform/garden/api/session",
                        RouteFault{RouteFault::Kind::Status, 500, -1});
    const std::int64_t before = Stagehold::PlatformSettingsManager::NowUnixSeconds();
    Run(std::make_unique<Nodes::GetSession>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_GE(clock.Epoch(), before);
    EXPECT_LE(clock.Epoch(), Stagehold::PlatformSettingsManager::NowUnixSeconds());
}

TEST_F(ServerStepsTest, AFreshInstallCreatesAGuestAccountAndLogsItIn) {
    auto sequence = std::make_unique<FlowGraph::Sequence>();
    sequence->Add(std::make_unique<FlowGraph::ActionNode>(std::make_unique<Nodes::GetSettings>()));
    sequence->Add(std::make_unique<FlowGraph::ActionNode>(std::make_unique<Nodes::NewGame>()));
    sequence->Add(std::make_unique<FlowGraph::ActionNode>(std::make_unique<Nodes::Login>()));
    sequence->Add(std::make_unique<FlowGraph::ActionNode>(std::make_unique<Nodes::GetSession>()));
    owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(std::move(sequence)));
    owner->Graph()->OnFinish += eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
    host->LoadBlackboardVariables();
    owner->StartBehaviour();
    ASSERT_TRUE(engine.runUntil([&] { return !finished.empty(); }, 100000, 10.0));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(provider.IsAccountSelected());
    EXPECT_EQ(provider.GetAccountType(), 6);  // GUEST
    EXPECT_FALSE(provider.GetLocalSaveAccountID().empty());
    EXPECT_TRUE(clock.EpochSet());
    // The token reached the client, and no log line carries it.
    ASSERT_TRUE(client->AccessToken().has_value());
    const std::string token = *client->AccessToken();
    ASSERT_FALSE(token.empty());
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
}

}  // namespace
