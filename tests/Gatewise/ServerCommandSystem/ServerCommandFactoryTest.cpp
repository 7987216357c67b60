// The command factory over the typed client against the local server on loopback, through the
// engine's real HTTP client, with the account provider holding the local account record.
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"
#include "Gatewise/ServerCommandSystem/Commands/Login.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServerCommandStack.h"

namespace {

using namespace Stagehold::ServerCommands;
using glissom::server::LocalServer;
using glissom::server::RouteFault;
using glissom::server::ServerRequest;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using Factory = ServerCommandFactory<GameData, PublicData>;
using Provider = Gatewise::AccountProvider<GameData, PublicData>;
using UserResponse = Client::UserDataResponse;

// Runs commands through the whole path from factory to local server and back. The engine fixture
// is the first base, so it is constructed before the server, client, provider and factory of the
// command stack and destroyed after them.
class ServerCommandFactoryTest : public test::EngineTest, protected test::LocalServerCommandStack {
protected:
    // Reachability is shared by the whole process. It is restored here and not only at the end of
    // a test, because a failed ASSERT leaves a test early and would otherwise put the following
    // ones offline.
    ~ServerCommandFactoryTest() override { Stagehold::ServerUtils::NetworkReachable() = true; }

    // Waits for completion and not for a change of status, so silent retries pass unnoticed within
    // the wait. A timeout fails the test but returns only from this helper.
    void waitFor(const std::shared_ptr<ServerCommand>& command) {
        ASSERT_TRUE(engine.runUntil([&] { return command->IsComplete(); }, 100000, 10.0));
    }

    // Logs in and downloads the user into the account provider, as the login flow does.
    void loginAndDownload() {
        // The steps build on each other: the guest account supplies the device id for the login,
        // the login supplies the access token for the client, and the download made with it fills
        // the provider. Tests that save or change currency start from this state.
        provider.CreateNewGuestAccount();
        auto login = factory->Login(provider.GetDeviceID(), std::nullopt, std::nullopt, 6, std::nullopt,
                                    std::nullopt, std::nullopt, nullptr, nullptr);
        login->Execute();
        waitFor(login);
        ASSERT_EQ(login->Status(), ServerCommandStatus::Success);
        client->SetAccessToken(login->DataAs<Stagehold::LoginData>()->access_token);
        // The login reports the id as text; as a number it selects this player's entries in
        // ledger().
        userId = std::stoll(login->DataAs<Stagehold::LoginData>()->userAccount.user_id);
        auto user = factory->GetUser(nullptr, nullptr);
        user->Execute();
        waitFor(user);
        ASSERT_EQ(user->Status(), ServerCommandStatus::Success);
        // Until the download is loaded the provider has no server-side user game. The nonzero id
        // checked next shows that the record has arrived, and the save test builds on that id.
        provider.LoadUserData(*user->Data());
        ASSERT_NE(provider.GetLocalSaveUserGameID(), 0u);
    }

    // The store is touched only inside the function given to withStore(), and the entries are
    // returned by value, so the caller keeps no reference into a running server.
    std::vector<glissom::server::ServerStore::LedgerEntry> ledger() {
        return server.router().withStore(
            [this](glissom::server::ServerStore& store) { return store.ledger(userId); });
    }
    // Each kind of currency change has its own queue file. One file being present is enough for
    // something to be still waiting, so false means that all three queues are gone.
    bool currencyQueued() {
        return cache.IsFilePresent("SPEND_HC") || cache.IsFilePresent("INIT_HC") ||
               cache.IsFilePresent("ADD_HC");
    }

    std::int64_t userId = 0;  // of the last login

    // The method is checked as well as the path because the user download uses the same path.
    // Uploads that were answered with an injected fault are in the log too, so failed attempts
    // count.
    std::vector<ServerRequest> uploads() {
        std::vector<ServerRequest> out;
        for (const auto& r : server.requestLog().entries())
            if (r.method == "POST" && r.path == "/platform/glissom/api/user") out.push_back(r);
        return out;
    }
};

TEST_F(ServerCommandFactoryTest, EachCallMakesANewListenedCommandThatIsNotExecuted) {
    // Two calls with the same arguments must still give two commands, since each one carries its
    // own status and attempts.
    auto first = factory->CheckNews(nullptr, nullptr);
    auto second = factory->CheckNews(nullptr, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(listener.IsListening(*first));
    EXPECT_TRUE(listener.IsListening(*second));
    // The listener already knows the command before it runs, so it misses nothing from the first
    // attempt on. The caller has to call Execute(); the factory does not.
    EXPECT_EQ(first->Status(), ServerCommandStatus::Undetermined);
    EXPECT_EQ(first->Attempts(), 0);
    auto coupon = factory->CouponRedeem("SPRING", nullptr, nullptr);
    EXPECT_EQ(coupon->CouponCode(), "SPRING");
    EXPECT_TRUE(coupon->PermissibleErrors().count(50));
}

TEST_F(ServerCommandFactoryTest, TheSettingsCommandReadsTheServersSettings) {
    auto settings = factory->GetSettings(nullptr, nullptr);
    settings->Execute();
    waitFor(settings);
    EXPECT_EQ(settings->Status(), ServerCommandStatus::Success);
    // The cast opens up the accessors of the settings command. It yields null if the factory made
    // another type, and the next line depends on it not being null.
    auto typed = std::dynamic_pointer_cast<GetSettings>(settings);
    EXPECT_TRUE(typed->HasJSON());
    ASSERT_TRUE(typed->PlatformSettingsData().has_value());
    EXPECT_FALSE(typed->MaintenanceActive());
}

// Sends each command once to a real server, which guards against arguments or routes that only a
// scripted answer would accept.
TEST_F(ServerCommandFactoryTest, TheCatalogueReachesTheServerWithItsArguments) {
    loginAndDownload();
    using Make = std::function<std::shared_ptr<ServerCommand>()>;
    // The entries are functions, so a command is made only when its turn comes. Their order
    // matters: the balance is initialised before it is changed, and the sum at the end of the test
    // relies on these very amounts.
    const std::vector<std::pair<std::string, Make>> commands = {
        {"GetAccounts", [&] { return factory->GetAccounts(nullptr, nullptr); }},
        {"GetSession", [&] { return factory->GetSession(nullptr, nullptr); }},
        {"CheckMailbox", [&] { return factory->CheckMailbox(nullptr, nullptr); }},
        {"CheckNews", [&] { return factory->CheckNews(nullptr, nullptr); }},
        {"CheckGlobalNews", [&] { return factory->CheckGlobalNews(nullptr, nullptr); }},
        {"InitialiseHCBalance", [&] { return factory->InitialiseHCBalance("start", 10, nullptr, nullptr); }},
        {"AddHC", [&] { return factory->AddHC("video", 5, nullptr, nullptr); }},
        {"SpendHC", [&] { return factory->SpendHC("hurry", -3, 1, nullptr, nullptr); }},
        {"PublicCounterIncrement",
         [&] { return factory->PublicCounterIncrement("likes", 2, nullptr, nullptr); }},
        {"PublicCounterCheck", [&] { return factory->PublicCounterCheck("likes", nullptr, nullptr); }},
        {"PublicCountersCheckAll", [&] { return factory->PublicCountersCheckAll(nullptr, nullptr); }},
        {"GetFriendCode", [&] { return factory->GetFriendCode(nullptr, nullptr); }},
        {"GetFriends", [&] { return factory->GetFriends(nullptr, nullptr); }},
        {"SetDisplayDetails", [&] { return factory->SetDisplayDetails("Ann", "pic-1", nullptr, nullptr); }},
        {"SubscribeToNewsletter",
         [&] { return factory->SubscribeToNewsletter("ann@example.com", "en", nullptr, nullptr); }},
        {"RecoverUser", [&] { return factory->RecoverUser(provider.GetDeviceID(), nullptr, nullptr); }},
    };
    for (const auto& [name, make] : commands) {
        SCOPED_TRACE(name);
        auto command = make();
        // Without retries a refused first attempt cannot be covered up by a later one that
        // succeeds.
        command->NSilentRetries = 0;
        command->NNoisyRetries = 0;
        command->Execute();
        waitFor(command);
        EXPECT_EQ(command->Status(), ServerCommandStatus::Success);
        // Success alone would not do, because an offline answer can also count as success.
        EXPECT_TRUE(command->ExecutedOnline());
        EXPECT_EQ(command->ClassName(), name);
    }
    // The answer to one more spend reports the balance after all the changes: 10 to start, plus 5,
    // minus 3, minus 1 makes 11. Spends are given as negative amounts.
    auto spent = std::dynamic_pointer_cast<Stagehold::ServerCommands::SpendHC>(
        factory->SpendHC("hurry", -1, 1, nullptr, nullptr));
    spent->Execute();
    waitFor(spent);
    ASSERT_NE(spent->DataAs<Stagehold::HCTransactionData>(), nullptr);
    EXPECT_EQ(spent->DataAs<Stagehold::HCTransactionData>()->current_hc, 10 + 5 - 3 - 1);
}

TEST_F(ServerCommandFactoryTest, OfflineTheTwinsAnswerInsideExecuteAndThePolicyReadsTheirCodes) {
    loginAndDownload();
    // Fetched once while online, so that there is a settings cache to answer from later.
    auto settings = factory->GetSettings(nullptr, nullptr);
    settings->Execute();
    waitFor(settings);
    // Offline play has to be allowed before the commands run, since it decides how their offline
    // codes are judged.
    build.allowOfflinePlay = true;
    // Going offline takes both steps, the reachability flag and the client's own mode; the tests
    // change the two together.
    Stagehold::ServerUtils::NetworkReachable() = false;
    client->GoOffline();

    // From the settings cache: OFFLINE_OK, complete when Execute returns.
    auto cached = factory->GetSettings(nullptr, nullptr);
    // No engine tick lies between this call and the checks, so the completed task shows that the
    // answer came inside ExecuteAsync().
    eng::Task<void> wait = cached->ExecuteAsync({});
    EXPECT_TRUE(wait.isCompletedSuccessfully());
    EXPECT_EQ(cached->Status(), ServerCommandStatus::Success);
    EXPECT_FALSE(cached->ExecutedOnline());
    // The offline code stays on the command although it succeeded, so HasError() must not be read
    // as failure.
    EXPECT_TRUE(cached->HasError(41));

    // No offline form: OFFLINE_NOPE fails at once while offline play is allowed.
    int failed = 0;
    auto session = factory->GetSession(nullptr, [&](ServerCommand&) { ++failed; });
    session->Execute();
    // The retry allowances were left as they are, so this failure does not come from having used
    // them up.
    EXPECT_EQ(session->Status(), ServerCommandStatus::Fail);
    EXPECT_EQ(failed, 1);
    // The coupon answers OFFLINE_ERROR: a retry, never a failure, while offline.
    auto coupon = factory->CouponRedeem("SPRING", nullptr, nullptr);
    // With no silent retries left, the first refusal goes straight to the noisy stage.
    coupon->NSilentRetries = 0;
    coupon->Execute();
    EXPECT_EQ(coupon->Status(), ServerCommandStatus::RetryNoisy);
    // The coupon is still waiting to retry, so it is interrupted before the test goes on.
    coupon->Interrupt();

    // Queued: a spend answers OFFLINE_OK and succeeds.
    auto spend = factory->SpendHC("hurry", -1, 1, nullptr, nullptr);
    spend->Execute();
    EXPECT_EQ(spend->Status(), ServerCommandStatus::Success);
    Stagehold::ServerUtils::NetworkReachable() = true;
}

TEST_F(ServerCommandFactoryTest, ASaveKeepsTheLocalUserGameIdInStepWithTheServer) {
    loginAndDownload();
    const std::uint32_t serverId = provider.GetLocalSaveUserGameID();
    const std::uint32_t sequence = provider.GetLocalSaveSequence();

    // Already in step: the record is not written again for the id.
    log.clear();
    // Empty until the success callback runs, so a callback that was never called cannot be
    // mistaken for one that reported id 0.
    std::optional<std::uint32_t> heard;
    // Version 0 leaves the server version test out, so only the handling of the id can decide the
    // outcome.
    auto same = factory->SaveUserInAccountProvider(
        0, [&](ServerCommand&, std::uint32_t id) { heard = id; }, nullptr);
    same->Execute();
    waitFor(same);
    ASSERT_EQ(same->Status(), ServerCommandStatus::Success);
    EXPECT_EQ(heard, serverId);
    // The log line is the trace of a rewrite, so its absence shows that equal ids cause no write.
    EXPECT_FALSE(log.contains("Setting local UserGameID"));
    // The client counted the provider's own user game up.
    EXPECT_EQ(provider.GetLocalSaveSequence(), sequence + 1);

    // Out of step: the server answers with another user game (here a scripted answer), and the record
    // takes its id before the caller hears of the save.
    auto* fake = new eng::FakeHttpClient();
    // The engine takes ownership, and the raw pointer is kept only for scripting the answer. From
    // here on requests no longer reach the local server.
    eng::setHttpClient(std::unique_ptr<eng::HttpClient>(fake));
    // The first save raised the local sequence by one and this save raises it again, so the
    // scripted answer uses sequence + 2. That keeps the sequences level and leaves the id, 100
    // higher, as the difference.
    fake->respond(server.platformBase() + "/glissom/api/user", 200,
                  "{\"errors\":[],\"serverVersion\":1,\"user\":{\"id\":\"u\"},\"userGame\":{\"id\":" +
                      std::to_string(serverId + 100) + ",\"save_seq\":" + std::to_string(sequence + 2) +
                      "}}");
    // Sampled inside the callback, because a look after the save would not tell whether the id was
    // written before or after the caller was told.
    std::optional<std::uint32_t> localWhenHeard;
    auto other = factory->SaveUserInAccountProvider(
        0,
        [&](ServerCommand&, std::uint32_t id) {
            heard = id;
            localWhenHeard = provider.GetLocalSaveUserGameID();
        },
        nullptr);
    other->Execute();
    waitFor(other);
    ASSERT_EQ(other->Status(), ServerCommandStatus::Success);
    EXPECT_EQ(heard, serverId + 100);
    EXPECT_EQ(localWhenHeard, serverId + 100);
    EXPECT_TRUE(log.contains("Setting local UserGameID:" + std::to_string(serverId + 100)));
}

TEST_F(ServerCommandFactoryTest, ARetriedSaveUploadsTheBucketsAsTheyWereWhenTheCommandWasMade) {
    loginAndDownload();
    // Set before the factory makes the command, since the save takes its picture of the buckets at
    // that moment and not at Execute().
    gameData.coins = 5;
    // The fault answers the first two uploads with status 500 and then lifts, so the third attempt
    // succeeds and three uploads are logged.
    server.faults().set("POST", "/platform/glissom/api/user", RouteFault{RouteFault::Kind::Status, 500, 2});
    auto save = factory->SaveUserInAccountProvider(0, nullptr, nullptr);
    save->Execute();
    gameData.coins = 99;  // changed before the silent retries
    waitFor(save);
    ASSERT_EQ(save->Status(), ServerCommandStatus::Success);
    auto sent = uploads();
    // Must hold before the third upload is read by index below. If the buckets were read anew for
    // each attempt, the second and third would carry 99 coins and not 5.
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& upload : sent)
        EXPECT_NE(upload.body.find("\"userGameBucket\":{\"coins\":5,"), std::string::npos);
    // Each upload carries its attempt number.
    EXPECT_NE(sent[2].body.find("\"attempt_times\":3"), std::string::npos);
}

TEST_F(ServerCommandFactoryTest, ASaveAnsweredByAnotherServerVersionAsksForARestart) {
    loginAndDownload();
    int restarts = 0;
    eng::Connection c = listener.OnRequiresGameRestart.connect([&](ServerCommand&) { ++restarts; });
    // Expecting 2 while the server reports 1 names two different versions, so the save restarts
    // although the server accepted it.
    auto mismatch = factory->SaveUserInAccountProvider(2, nullptr, nullptr);  // the server runs version 1
    mismatch->Execute();
    waitFor(mismatch);
    EXPECT_EQ(mismatch->Status(), ServerCommandStatus::Restart);
    // The listener passes the restart on once, without any callback given to the command itself.
    EXPECT_EQ(restarts, 1);
    // The same upload with expected version 0 succeeds, so the restart above came from the version
    // comparison alone.
    auto none = factory->SaveUserInAccountProvider(0, nullptr, nullptr);
    none->Execute();
    waitFor(none);
    EXPECT_EQ(none->Status(), ServerCommandStatus::Success);
    EXPECT_TRUE(std::dynamic_pointer_cast<Factory::SaveUserCommand>(none)->IsServerVersionValid());
}

TEST_F(ServerCommandFactoryTest, InvalidatingTheAccountLogsOutAndDeletesEveryCacheFileButTheSettings) {
    loginAndDownload();
    auto settings = factory->GetSettings(nullptr, nullptr);
    settings->Execute();
    waitFor(settings);
    // The files must exist first; otherwise the checks after the invalidation would pass on files
    // that were never written.
    ASSERT_TRUE(cache.IsFilePresent("SETTINGS"));
    ASSERT_TRUE(cache.IsFilePresent("LOGIN_DATA"));
    ASSERT_TRUE(cache.IsFilePresent("USER_DATA"));

    provider.Invalidate();
    // Invalidating the account goes through a Logout command made under the listener, not through
    // a direct call to the client.
    EXPECT_TRUE(listener.HasAny<Logout>());
    EXPECT_TRUE(log.contains("PlatformServer logging out - keepSettings: True"));
    EXPECT_TRUE(cache.IsFilePresent("SETTINGS"));
    // Goes through the whole table of cache names, so a cache file added there later is checked
    // without a change to this test.
    for (const auto& [key, name] : Stagehold::Constants::CacheFileNames()) {
        if (key == "SETTINGS") continue;
        EXPECT_FALSE(cache.IsFilePresent(key)) << key;
    }
    // The provider's own save lies outside the server cache and has to go as well, or the old
    // account would still be found locally.
    EXPECT_FALSE(engine.storage().exists("localSaveData.json"));
}

// A currency command whose answer is lost after the server booked it tries again under the key it was
// made with, whether the retry goes online or is queued offline and replayed: the ledger books it once.
TEST_F(ServerCommandFactoryTest, ACurrencyChangeWhoseAnswerIsLostIsBookedOnceAcrossItsRetries) {
    build.allowOfflinePlay = true;  // so an offline answer is the command's success
    const std::string api = "/platform/glissom/api/hc/";
    // Names one way to change the currency, the route on which its answer gets lost and the single
    // amount that must end up in the ledger.
    struct Case {
        const char* name;
        std::string route;
        std::function<std::shared_ptr<ServerCommand>()> make;
        std::int64_t change;  // what the ledger books of it
    };
    const std::vector<Case> cases = {
        {"initial balance", api + "initialise",
         [&] { return factory->InitialiseHCBalance("GameStart::InitialiseBalance", 40, nullptr, nullptr); },
         40},
        {"earning", api + "earn", [&] { return factory->AddHC("quest", 10, nullptr, nullptr); }, 10},
        {"earning after a transaction", api + "earn",
         [&] { return factory->AddHC("chest", 7, 1, nullptr, nullptr); }, 7},
        {"spend", api + "spend", [&] { return factory->SpendHC("seed", -3, 1, nullptr, nullptr); }, -3},
        {"spend after a transaction", api + "spend",
         [&] { return factory->SpendHC("hurry", -2, 1, 1, nullptr, nullptr); }, -2},
    };
    int players = 0;
    // Five cases run twice, which makes ten players: once the lost answer is made good by a second
    // request, once by a queued change that is replayed later.
    for (const bool retryOffline : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (retryOffline ? ", retried offline" : ", retried online"));
            // A new player each time, so an initial balance is one the server books.
            client->Logout(false);
            // Set before the login below, which creates the player for this device. The counter
            // runs on over both rounds, so no device id comes back.
            Stagehold::Constants::_uniqueIdentifierOverride() = "device-ledger-" + std::to_string(++players);
            loginAndDownload();
            // Drops one answer only, so the first attempt books the change unheard and the next
            // request on this route is answered.
            server.faults().set("POST", c.route, RouteFault{RouteFault::Kind::Drop, 0, 1});
            // Made after the login, so that the key fixed here belongs to a change of the new
            // player.
            std::shared_ptr<ServerCommand> command = c.make();
            command->Execute();
            if (retryOffline) {
                // The connection may be cut only after the first attempt has failed; any earlier
                // and the server would not have booked it, leaving no double booking to guard
                // against. IsComplete() ends the wait if the command finishes without a retry.
                ASSERT_TRUE(engine.runUntil(
                    [&] {
                        return command->Status() == ServerCommandStatus::RetrySilent || command->IsComplete();
                    },
                    100000, 10.0));
                Stagehold::ServerUtils::NetworkReachable() = false;
                client->GoOffline();
            }
            waitFor(command);
            EXPECT_EQ(command->Status(), ServerCommandStatus::Success);
            // Proves that the first answer really was lost; a success on the first attempt would
            // test nothing about retries.
            EXPECT_GT(command->Attempts(), 1);
            if (retryOffline) {
                // The command has already succeeded at this point, although its retry exists only
                // as an entry in the offline queue.
                EXPECT_TRUE(currencyQueued());
                Stagehold::ServerUtils::NetworkReachable() = true;
                client->GoOnline();
                // Going online starts the replay, which runs on over later ticks. The ledger may
                // be read only when it has ended and the queue is empty.
                ASSERT_TRUE(engine.runUntil([&] { return !client->Replaying(); }, 100000, 10.0));
                EXPECT_FALSE(currencyQueued());
            }
            std::vector<std::int64_t> booked;
            for (const auto& entry : ledger()) booked.push_back(entry.delta);
            // The list of entries is compared and not their sum, so a second booking shows
            // plainly: an earning of 10 booked twice would read 10, 10.
            EXPECT_EQ(booked, std::vector<std::int64_t>{c.change});
            // Keeps a fault that was not used up from hitting the next case, since two cases share
            // the earning route and two the spending route.
            server.faults().clearAll();
        }
    }
}

}  // namespace
