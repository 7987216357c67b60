// The server steps against the local server on loopback, through the command factory: settings and
// session set the game clock (a failed session from the device's time); the remote accounts of the
// device; the maker-account token refresh; the user download with the privacy state it brings in line,
// and the user upload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/GetSession.h"
#include "Gatewise/Nodes/GetSettings.h"
#include "Gatewise/Nodes/GetUser.h"
#include "Gatewise/Nodes/Login.h"
#include "Gatewise/Nodes/NewGame.h"
#include "Gatewise/Nodes/RecoverUser.h"
#include "Gatewise/Nodes/RefreshToken.h"
#include "Gatewise/Nodes/SaveUser.h"
#include "Gatewise/ServerCommandSystem/Commands/Login.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Runtime/Engine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Scene/SceneObject.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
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
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalSnapshot.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServerCommandStack.h"

namespace {

using namespace Gatewise;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using Factory = Stagehold::ServerCommands::ServerCommandFactory<GameData, PublicData>;
using Provider = Gatewise::AccountProvider<GameData, PublicData>;
using glissom::server::RouteFault;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

// Replaces the session flag with a plain member, so a test can state that consent was confirmed in
// this session without going through the consent step.
class SessionConsent : public GDPRConsentManager {
public:
    bool confirmed = false;
    bool ConsentConfirmedThisSession() const override { return confirmed; }
    void SetConsentConfirmedThisSession(bool value) override { confirmed = value; }
};

// The server, client, command factory, account provider and event bus come from the command stack
// base. The engine base is listed first, so it is constructed before the stack and destroyed after
// it.
class ServerStepsTest : public test::EngineTest, protected test::LocalServerCommandStack {
protected:
    ServerStepsTest() {
        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
        host->_behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(owner);
        // The null arguments are the first and the last, the last being the analytics manager, so
        // these tests watch the log and the server instead of analytics events.
        host->Initialise(nullptr, client.get(), &settings, &provider, factory.get(), &clock, &build,
                         &eventBus, &ageGate, nullptr);
        host->SetGDPRConsentManager(&consent);
        eventBus.AddListener(GlobalEventType::IncrementLoadingProgress,
                             eng::Delegate<>([this] { ++loadingProgress; }));
    }
    // Logs a new guest account in through the factory, without a graph, for tests whose step needs
    // a known user. The ASSERT inside returns from this helper alone, so the calling test carries
    // on after a failure here.
    void login() {
        provider.CreateNewGuestAccount();
        // The 6 is the guest account type, the same value the fresh-install test checks on the
        // provider.
        auto command = factory->Login(provider.GetDeviceID(), std::nullopt, std::nullopt, 6, std::nullopt,
                                      std::nullopt, std::nullopt, nullptr, nullptr);
        command->Execute();
        ASSERT_TRUE(engine.runUntil([&] { return command->IsComplete(); }, 100000, 10.0));
        // No login step runs here, so the token is handed to the client by hand, as the requests
        // that follow are made for this user.
        client->SetAccessToken(command->DataAs<Stagehold::LoginData>()->access_token);
        // The id arrives as text and is kept as a number, which serverRow() needs to find the
        // user's row.
        serverUserId = std::stoll(command->DataAs<Stagehold::LoginData>()->userAccount.user_id);
    }

    // This session's age-gate result: an adult, or the restricted result a failed check gives.
    void ageResult(bool adult) {
        using namespace Quorrel::AgeGating;
        auto snapshot = std::make_shared<AgeSignalSnapshot>();
        snapshot->Platform = AgeGatePlatform::Mock;
        if (adult) {
            snapshot->AccessStatus = AgeSignalAccessStatus::Shared;
            snapshot->HasLowerBound = true;
            snapshot->LowerBound = 21;
        } else {
            snapshot->AccessStatus = AgeSignalAccessStatus::Error;
        }
        // The cached result goes first, so the evaluation below has to ask the provider and
        // receive the snapshot just queued. This lets a test change from adult to restricted
        // partway through.
        ageGate.InvalidateSessionCache();
        ageSignals.EnqueueResult(snapshot);
        auto evaluation = ageGate.EvaluateAsync();
        ASSERT_TRUE(engine.runUntil([&] { return evaluation.isCompleted(); }));
        // An error is not a usable result until access is restricted explicitly, after the
        // evaluation has completed.
        if (!adult) ageGate.RestrictErrorAccess();
    }
    glissom::server::UserRow serverRow() {
        // The row is returned by value, so it is a picture of the moment and must be fetched again
        // after another step. The user is dereferenced unchecked, so login() has to come first.
        return server.router().withStore(
            [this](glissom::server::ServerStore& store) { return *store.user(serverUserId); });
    }
    int count(const std::string& fragment) {
        int n = 0;
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    void Run(std::unique_ptr<Nodes::ServerCommandNode> step) {
        finished.clear();
        // With both retry counts at zero, a single failed answer ends the step, which keeps the
        // expected numbers of requests, progress steps and log lines exact.
        step->NSilentRetries = 0;
        step->NNoisyRetries = 0;
        owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(
            std::make_unique<FlowGraph::ActionNode>(std::move(step))));
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
        // Answers come over loopback, so the engine runs until the graph finishes. If it never
        // does, this returns to the test with an empty list and the test's own check on the list
        // fails too.
        ASSERT_TRUE(engine.runUntil([&] { return !finished.empty(); }, 100000, 10.0));
    }

    Stagehold::PlatformSettingsManager settings;
    Quorrel::Groundwell::Managers::TimeManager clock;
    Quorrel::AgeGating::ScriptedAgeSignalProvider ageSignals;
    Quorrel::AgeGating::AgeGatePolicy policy;
    Quorrel::AgeGating::AgeGateService ageGate{&ageSignals, &policy};
    SessionConsent consent;
    LoginCoreView* host = nullptr;
    FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
    std::int64_t serverUserId = 0;
    int loadingProgress = 0;
};

TEST_F(ServerStepsTest, TheSettingsStepStoresTheSettingsAndSetsTheClockFromThem) {
    Run(std::make_unique<Nodes::GetSettings>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    ASSERT_TRUE(settings.Data);
    EXPECT_TRUE(clock.EpochSet());
    // The epoch is exactly the time in the stored settings, so it comes from the server's answer
    // and not from the device.
    EXPECT_EQ(clock.Epoch(), settings.Data->time);
}

// An answer carrying an error code is no settings: the step fails and the clock stays unset.
TEST_F(ServerStepsTest, ASettingsAnswerWithAnErrorCodeFailsTheStepAndLeavesTheClock) {
    // The fault is set for both methods, so the test does not depend on which one the settings
    // command uses.
    server.faults().set("GET", "/platform/glissom/api/settings", RouteFault{RouteFault::Kind::ErrorCode, 16, 1});
    server.faults().set("POST", "/platform/glissom/api/settings", RouteFault{RouteFault::Kind::ErrorCode, 16, 1});
    Run(std::make_unique<Nodes::GetSettings>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_FALSE(clock.EpochSet());
    EXPECT_FALSE(settings.Data);
}

TEST_F(ServerStepsTest, TheSessionStepSetsTheClockFromTheServerOrElseFromTheDevice) {
    login();
    Run(std::make_unique<Nodes::GetSession>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(clock.EpochSet());

    // The first run has set the clock, so it is invalidated. Any epoch seen after the second run
    // was then set by that run.
    clock.Invalidate();
    server.faults().set("GET", "/platform/glissom/api/session", RouteFault{RouteFault::Kind::Status, 500, -1});
    server.faults().set("POST", "/platform/glissom/api/session",
                        RouteFault{RouteFault::Kind::Status, 500, -1});
    // Read before the step starts, to bound the fallback from below. If it reads 1000 and the step
    // ends at 1002, an epoch from 1000 to 1002 passes.
    const std::int64_t before = Stagehold::PlatformSettingsManager::NowUnixSeconds();
    Run(std::make_unique<Nodes::GetSession>());
    // The step still reports failure. Setting the clock from the device keeps time available but
    // does not turn the failed session into a success.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_GE(clock.Epoch(), before);
    EXPECT_LE(clock.Epoch(), Stagehold::PlatformSettingsManager::NowUnixSeconds());
}

TEST_F(ServerStepsTest, AFreshInstallCreatesAGuestAccountAndLogsItIn) {
    // The tree is built by hand because Run takes a single step. The order carries the data:
    // NewGame creates the guest account, Login uses it to get a token, and GetSession runs once
    // the client has that token.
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
    // Copied and checked to be non-empty first. An empty string is found at position zero of any
    // text, so the search below would then fail on each line for the wrong reason.
    const std::string token = *client->AccessToken();
    ASSERT_FALSE(token.empty());
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
}

TEST_F(ServerStepsTest, TheRemoteAccountsOfTheDeviceAreHandedToTheProvider) {
    // This account exists on the device alone and has not been logged in, so the server has
    // nothing to return for it. An empty list fails the step.
    provider.CreateNewGuestAccount();
    Run(std::make_unique<Nodes::RecoverUser>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(count("GetRemoteAccounts found no accounts."), 1);

    // Now the server has seen an account from this device, so the same step finds one and hands it
    // to the provider.
    login();
    Run(std::make_unique<Nodes::RecoverUser>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    ASSERT_TRUE(provider.ExistingAccounts().has_value());
    EXPECT_EQ(provider.ExistingAccounts()->size(), 1u);
    EXPECT_EQ(count("GetRemoteAccounts found 1 accounts."), 1);

    server.faults().set("GET", "/platform/glissom/api/user/findByDeviceId",
                        RouteFault{RouteFault::Kind::Status, 500, -1});
    Run(std::make_unique<Nodes::RecoverUser>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    // A failed call and an empty list both fail the step, and the log line is what tells them
    // apart.
    EXPECT_EQ(count("GetRemoteAccounts node failed because RecoverUser server command failed."), 1);
}

TEST_F(ServerStepsTest, ARefreshStoresTheNewTokensAndARefusedOneClearsTheAccount) {
    // One hour ahead, so the server accepts the seeded refresh token in the first run.
    const std::int64_t expiresAt = std::time(nullptr) + 3600;
    server.router().withStore([expiresAt](glissom::server::ServerStore& store) {
        const std::int64_t account = store.createMakerAccount("ann@example.com", "en");
        // The token and the address seeded here must match those given to the provider below, or
        // the first refresh would be refused.
        store.addMakerToken("refresh-secret-1", "refresh", account, expiresAt);
        return 0;
    });
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-old", "refresh-secret-1", 0);
    provider.SetAccount();
    // The new expiry is the time of the answer plus 3600 seconds, so it is bounded from both
    // sides. If this reads 1000 and the step ends at 1001, values from 4600 to 4601 pass.
    const std::int64_t before = Stagehold::PlatformSettingsManager::NowUnixSeconds();
    Run(std::make_unique<Nodes::RefreshToken>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    const std::string access = provider.AccessToken();
    const std::string refresh = provider.RefreshToken();
    EXPECT_NE(access, "access-old");
    EXPECT_NE(refresh, "refresh-secret-1");
    EXPECT_FALSE(access.empty());
    EXPECT_GE(provider.TokenExpireTimestamp(), before + 3600);
    EXPECT_LE(provider.TokenExpireTimestamp(), Stagehold::PlatformSettingsManager::NowUnixSeconds() + 3600);
    // Neither the new tokens nor the refresh token that was sent may appear in any line logged so
    // far.
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.text.find(access), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(refresh), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("refresh-secret-1"), std::string::npos) << entry.text;
    }

    // The used token is refused now (invalid_grant), as is a failing call: both clear the account.
    struct Case {
        const char* name;
        bool fault;
        const char* message;
    };
    // The first row presents the seeded token a second time, and the server refuses it because it
    // has been used. The second makes the call itself fail. Both must clear the account, but each
    // has its own message.
    const Case cases[] = {
        {"refused", false, "Refresh token invalid - invalidating saved account details"},
        {"call failed", true, "Quorrel token refresh failure - invalidating saved account details"},
    };
    for (const Case& c : cases) {
        // The account is saved again for each case, because the case before it ends with the
        // account cleared.
        provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-old", "refresh-secret-1", 0);
        provider.SetAccount();
        if (c.fault)
            server.faults().set("POST", "/auth/oauth/token", RouteFault{RouteFault::Kind::Status, 500, -1});
        Run(std::make_unique<Nodes::RefreshToken>());
        EXPECT_EQ(finished, std::vector<bool>{false}) << c.name;
        EXPECT_FALSE(provider.IsAccountSelected()) << c.name;
        EXPECT_TRUE(provider.RefreshToken().empty()) << c.name;
        // The log is not emptied between the cases. One match is still right because the two
        // messages differ.
        EXPECT_EQ(count(c.message), 1) << c.name;
    }
}

TEST_F(ServerStepsTest, TheUserIsFetchedAndSavedAndARestrictedResultTurnsDataSharingOff) {
    login();
    // No age-gate result of this run: the download alone does not pass.
    Run(std::make_unique<Nodes::GetUser>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(count("Get User succeeded, but no age-gate result was available."), 1);

    // With an adult result for this session the same download now passes.
    ageResult(true);
    loadingProgress = 0;
    Run(std::make_unique<Nodes::GetUser>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(loadingProgress, 1);
    // The provider keeps the id as a 32-bit number, so the server's 64-bit id is narrowed for the
    // comparison.
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), static_cast<std::uint32_t>(serverUserId));
    // An adult result with no new consent leaves nothing to bring in line, so no privacy state is
    // saved.
    EXPECT_EQ(count("Required privacy state"), 0);

    // The upload: two progress steps on success.
    provider.SetDataSharingConsent(true);
    loadingProgress = 0;
    Run(std::make_unique<Nodes::SaveUser>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    // Two moves mark a successful upload. A failed one makes a single move, as the next test
    // shows.
    EXPECT_EQ(loadingProgress, 2);
    EXPECT_EQ(count("Returned account with id: " + std::to_string(serverUserId)), 1);
    // Data sharing is now on at the server as well, so the restricted run below has something to
    // turn off in both places.
    EXPECT_TRUE(serverRow().allowDataSharing);

    ageResult(false);
    // The restricted result makes the step do more than download: it turns data sharing off on the
    // account and saves that to the server before it ends.
    Run(std::make_unique<Nodes::GetUser>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(provider.GetDataSharingConsent());
    EXPECT_FALSE(serverRow().allowDataSharing);
    EXPECT_EQ(count("Required privacy state was saved for age result AllowUnknownRestricted."), 1);

    // Restricted with data sharing already off and no new consent: nothing to save.
    const std::size_t requests = server.requestLog().entries().size();
    Run(std::make_unique<Nodes::GetUser>());
    EXPECT_EQ(finished, std::vector<bool>{true});
    // One more request is the download itself. A save of unchanged privacy state would make it
    // two.
    EXPECT_EQ(server.requestLog().entries().size(), requests + 1);
}

TEST_F(ServerStepsTest, AConsentGivenThisSessionIsStoredAndAFailedSaveKeepsItLocal) {
    login();
    ageResult(true);
    Run(std::make_unique<Nodes::GetUser>());
    ASSERT_EQ(finished, std::vector<bool>{true});
    // The account must start without acceptance, or the later check could pass without the step
    // having done anything.
    ASSERT_FALSE(provider.GetGDPRConsent());

    // The session has confirmed consent while the account has not recorded it. The step has to
    // notice the difference, write it to the account and try to save it.
    consent.confirmed = true;
    // Only POST is made to fail on this route, so the download still works and the save that
    // follows it does not.
    server.faults().set("POST", "/platform/glissom/api/user", RouteFault{RouteFault::Kind::Status, 500, -1});
    Run(std::make_unique<Nodes::GetUser>());
    // A failed save does not fail the step. The acceptance stays on the device and the server's
    // row is unchanged, which the next two checks compare.
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(provider.GetGDPRConsent());
    EXPECT_FALSE(serverRow().gdprAcceptance);
    EXPECT_TRUE(log.contains(
        "Unable to persist the required privacy state the local restricted state remains for this session."));
    EXPECT_EQ(count("Required privacy state remains local."), 1);

    // A failed upload step: one progress step, and failure.
    loadingProgress = 0;
    // The fault is still in place, so the plain upload meets it too. Here the upload is the step's
    // whole work, so its failure is the step's result.
    Run(std::make_unique<Nodes::SaveUser>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(loadingProgress, 1);
    EXPECT_EQ(count("Something went wrong..."), 1);
}

TEST_F(ServerStepsTest, AGraphStoppedDuringTheUserDownloadInterruptsItsCommand) {
    login();
    ageResult(true);
    auto step = std::make_unique<Nodes::GetUser>();
    step->NSilentRetries = 0;
    step->NNoisyRetries = 0;
    // Kept for asking the step about its command after ownership has moved into the graph. Run is
    // not used because it would wait for the step to finish.
    Nodes::GetUser& ref = *step;
    owner->SetGraph(
        std::make_unique<FlowGraph::BehaviourTree>(std::make_unique<FlowGraph::ActionNode>(std::move(step))));
    host->LoadBlackboardVariables();
    owner->StartBehaviour();
    // A handle of the test's own, since the step lets go of its command when stopped and the
    // status is read after that.
    auto command = ref.command();
    ASSERT_TRUE(command);
    owner->StopBehaviour(false);
    EXPECT_FALSE(ref.command());
    // Checked without a tick in between, so stopping the graph has to interrupt the command right
    // away and not when its answer arrives.
    EXPECT_EQ(command->Status(), Stagehold::ServerCommands::ServerCommandStatus::Interrupted);
    // A second of engine time lets a late answer come in. The step must log no end line for it,
    // neither success nor failure.
    engine.tickSeconds(1.0);
    EXPECT_EQ(count("[GetUser - "), 0);
}

// An answer with no token in it (a bare 200 from a broken server or proxy) used to pass: the refresh
// stored an empty token, the login handed one to the client. Each fails now, the refresh keeping the
// saved details for a later try.
TEST_F(ServerStepsTest, AnAnswerWithoutATokenFailsTheRefreshAndTheLogin) {
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-old", "refresh-old", 0);
    provider.SetAccount();
    // The fault answers with status 200, so the call counts as delivered and the step has to
    // notice the missing token by itself.
    server.faults().set("POST", "/auth/oauth/token", RouteFault{RouteFault::Kind::Status, 200, -1});
    Run(std::make_unique<Nodes::RefreshToken>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    // Unlike a refused token or a failed call, which clear the account, this answer leaves the old
    // tokens and the selected account as they were.
    EXPECT_EQ(provider.AccessToken(), "access-old");
    EXPECT_EQ(provider.RefreshToken(), "refresh-old");
    EXPECT_TRUE(provider.IsAccountSelected());

    // The maker account is replaced by a guest, so that the login step has an account to log in
    // with.
    provider.CreateNewGuestAccount();
    provider.SetAccount();
    server.faults().set("POST", "/platform/glissom/api/loginNative",
                        RouteFault{RouteFault::Kind::Status, 200, -1});
    Run(std::make_unique<Nodes::Login>());
    EXPECT_EQ(finished, std::vector<bool>{false});
    // The step must name the missing token as its reason, so the failure cannot be mistaken for a
    // call that did not get through.
    EXPECT_EQ(count("Login answer carried no access token"), 1);
}

}  // namespace
