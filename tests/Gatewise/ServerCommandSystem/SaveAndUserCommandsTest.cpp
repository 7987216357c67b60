// The user-save commands and the settings command over the typed client, answered by the engine's
// scripted HTTP client.
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"
#include "Gatewise/ServerCommandSystem/Commands/GetUser.h"
#include "Gatewise/ServerCommandSystem/Commands/RecoverUser.h"
#include "Gatewise/ServerCommandSystem/Commands/SaveUser.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Stagehold::ServerCommands;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using S = ServerCommandStatus;

constexpr const char* PlatformBase = "https://platform.example.test";

// Puts a real typed client on top of the fake HTTP client, so the commands are tested together
// with the parsing, caching and save counting beneath them. Members are destroyed in reverse
// order, so the client goes before the connection, credentials and cache it was initialised with.
class SaveAndUserCommandsTest : public test::EngineTest {
protected:
    // The game constants and the device id are set before the connection and client are built, and
    // the connection is initialised before the client receives it. Resuming with a ready token
    // lets the tests send user calls without a login first.
    SaveAndUserCommandsTest() {
        asset.APINAME = "garden";
        asset.PRODUCTION_SERVER_URL = PlatformBase;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-1";
        connection = std::make_unique<Stagehold::ServerConnection>(PlatformBase);
        connection->Init(cache, credentials);
        client = std::make_unique<Client>(PlatformBase);
        client->Init(credentials, cache, *connection);
        client->ResumeConnection("device-1", "token-1");
        // The local record starts at save sequence 3, so one upload takes it to 4.
        game.id = 5;
        game.save_seq = 3;
    }

    // The "garden" part must match the APINAME set in the constructor; otherwise scripted answers
    // are registered under an address the client does not call.
    static std::string url(const std::string& resource) {
        return std::string(PlatformBase) + "/garden/api/" + resource;
    }
    void answerUser(const std::string& body) {
        http->respondOnce(url("user"), eng::FakeHttpClient::answer(200, body));
    }
    // Both records are raw JSON fragments that bring their own leading comma, so an empty string
    // leaves that record out of the answer altogether.
    static std::string userBody(const std::string& user, const std::string& userGame, int serverVersion = 1) {
        return "{\"errors\":[],\"serverVersion\":" + std::to_string(serverVersion) + user + userGame + "}";
    }

    template <class T, class... A>
    std::shared_ptr<T> make(A&&... args) {
        return std::make_shared<T>(
            std::forward<A>(args)..., [this](ServerCommand&) { ++successes; },
            [this](ServerCommand&) { ++failures; }, *client, build);
    }
    // Waits only until the status leaves Executing, not until the command is complete. A first
    // attempt that ends in RetrySilent is thus visible before its retry. The ASSERT leaves this
    // helper alone, so the calling test carries on after a timeout.
    void run(const std::shared_ptr<ServerCommand>& command) {
        command->Execute();
        ASSERT_TRUE(engine.runUntil([&] { return command->Status() != S::Executing; }, 1000));
    }

    // Borrowed from the engine, not owned. The cast to a reference throws if the installed client
    // is not the fake, so the base fixture must have put it in place before this member is
    // initialised.
    eng::FakeHttpClient* http = &dynamic_cast<eng::FakeHttpClient&>(eng::httpClient());
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
    Quorrel::Forgewright::BuildConfiguration build;
    Stagehold::User user;
    Stagehold::UserGame<PublicData> game;
    int successes = 0;
    int failures = 0;
};

// Each of the three flags is enough by itself to ask for a restart, although the answer has status
// 200 and an empty error list. A restart is not reported as a failure, so the failure callback
// stays silent.
TEST_F(SaveAndUserCommandsTest, AResetOrMaintainedUserRecordRestartsWithoutAnErrorCode) {
    struct Case {
        std::string name, user, userGame;
        bool userMaintenance, gameMaintenance, reset;
    };
    const std::vector<Case> cases = {
        {"reset user game", ",\"user\":{\"id\":\"u1\"}", ",\"userGame\":{\"id\":5,\"reset\":true}", false,
         false, true},
        {"user in maintenance", ",\"user\":{\"id\":\"u1\",\"maintenance\":true}", ",\"userGame\":{\"id\":5}",
         true, false, false},
        {"user game in maintenance", ",\"user\":{\"id\":\"u1\"}",
         ",\"userGame\":{\"id\":5,\"maintenance\":true}", false, true, false},
    };
    // Each download carries a higher save sequence than the local copy the one before left.
    int sequence = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string userGame = c.userGame;
        // Inserts the sequence just before the closing brace, so the fragment must end in one: on
        // the first pass {"id":5,"maintenance":true} would become
        // {"id":5,"maintenance":true,"save_seq":1}.
        userGame.insert(userGame.size() - 1, ",\"save_seq\":" + std::to_string(++sequence));
        answerUser(userBody(c.user, userGame));
        auto command = make<GetUser<GameData, PublicData>>();
        run(command);
        EXPECT_EQ(command->Status(), S::Restart);
        EXPECT_FALSE(command->HasAnyServerErrorCode());
        EXPECT_EQ(command->UserMaintenance(), c.userMaintenance);
        EXPECT_EQ(command->UserGameMaintenance(), c.gameMaintenance);
        EXPECT_EQ(command->UserGameReset(), c.reset);
        EXPECT_EQ(failures, 0);
    }
    // Sequence 10 lies above the three used in the loop, so this record too is newer than the
    // local copy.
    answerUser(userBody(",\"user\":{\"id\":\"u1\"}", ",\"userGame\":{\"id\":5,\"save_seq\":10}"));
    auto plain = make<GetUser<GameData, PublicData>>();
    run(plain);
    EXPECT_EQ(plain->Status(), S::Success);
    ASSERT_NE(plain->UserData(), nullptr);
    EXPECT_EQ(plain->UserData()->userGame.id, 5u);
}

// A download whose answer does not read: with a local copy the command succeeds on it and shows the
// refusal (40); without one it is a failed answer, retried.
TEST_F(SaveAndUserCommandsTest, AnUnreadableDownloadSucceedsOnTheLocalCopyAndShowsTheRefusal) {
    for (const bool localCopy : {true, false}) {
        SCOPED_TRACE(localCopy ? "with a local copy" : "without a local copy");
        // Each round starts without a cached download; otherwise the second round would find the
        // copy that the first one left.
        cache.DeleteCacheFile("USER_DATA");
        if (localCopy) {
            // A readable download with sequence 4 becomes the local copy that the broken answer
            // must fall back on.
            answerUser(userBody(",\"user\":{\"id\":\"u1\"}", ",\"userGame\":{\"id\":5,\"save_seq\":4}"));
            auto first = make<GetUser<GameData, PublicData>>();
            run(first);
            ASSERT_EQ(first->Status(), S::Success);
        }
        // The text breaks off inside a key, so it is not valid JSON even though a sequence of 9
        // can be seen in it. Reading 4 back below proves that nothing was taken from this answer.
        answerUser("{\"errors\":[],\"userGame\":{\"id\":5,\"save_seq\":9},\"userGameBu");
        auto command = make<GetUser<GameData, PublicData>>();
        run(command);
        // The code is present in both rounds, so a command that succeeded can still report an
        // error; the status has to be read as well.
        EXPECT_TRUE(command->HasError(40));
        if (localCopy) {
            EXPECT_EQ(command->Status(), S::Success);
            ASSERT_NE(command->UserData(), nullptr);
            EXPECT_TRUE(command->UserData()->localCopy);
            EXPECT_EQ(command->UserData()->userGame.save_seq, 4u);
        } else {
            EXPECT_EQ(command->Status(), S::RetrySilent);
        }
        // Without a local copy the command is still in its retry state here, so it is interrupted
        // before the test lets go of it.
        command->Interrupt();
    }
}

// The factory's download marks the game data wiped when the server reports the user game reset, before
// the restart that report brings, so the game's start-up answers the wipe once the save has loaded.
TEST_F(SaveAndUserCommandsTest, TheFactorysDownloadMarksTheGameDataWipedWhenTheServerReportsAReset) {
    // The provider and the factory are given these objects, so they are declared first and
    // destroyed last.
    GameData data;
    PublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus bus;
    Stagehold::KeyChainManager keys;
    Gatewise::AccountProvider<GameData, PublicData> provider;
    provider.Init(data, publicData, bus, keys);
    ServerCommandListener listener;
    ServerCommandFactory<GameData, PublicData> factory(listener, *client, provider, build);
    struct Case {
        const char* userGame;
        S status;
        bool wiped;
    };
    const Case cases[] = {
        {",\"userGame\":{\"id\":5,\"save_seq\":1}", S::Success, false},
        {",\"userGame\":{\"id\":5,\"reset\":true,\"save_seq\":2}", S::Restart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userGame);
        // The flag belongs to data, which the cases share, so it is cleared to show only what this
        // download did.
        data.wiped = false;
        answerUser(userBody(",\"user\":{\"id\":\"u1\"}", c.userGame));
        // No callbacks are passed, so the wiped mark must come from what the factory itself
        // attaches to the command, even when the outcome is Restart and not Success.
        auto command = factory.GetUser(nullptr, nullptr);
        run(command);
        EXPECT_EQ(command->Status(), c.status);
        EXPECT_EQ(data.wiped, c.wiped);
    }
}

TEST_F(SaveAndUserCommandsTest, AnAnswerWithoutAUserRecordKeepsTheFlagOfThePreviousAnswer) {
    // One command is executed twice on purpose: the flag under test lives in the command and would
    // not survive a new one. The expected version 0 keeps the version test from causing the
    // restart.
    auto command = make<SaveUser<GameData, PublicData>>(&user, &game, std::string("{}"), 0);
    answerUser(userBody(",\"user\":{\"id\":\"u1\",\"maintenance\":true}", ",\"userGame\":{\"id\":5}"));
    run(command);
    EXPECT_EQ(command->Status(), S::Restart);
    // This answer has no user record at all, which is not the same as a record without the flag.
    // The earlier value stands, so the second run restarts as well.
    answerUser(userBody("", ",\"userGame\":{\"id\":5}"));
    run(command);
    EXPECT_TRUE(command->UserMaintenance());
    EXPECT_EQ(command->Status(), S::Restart);
}

// Zero means that a side names no version. Returned 7 against expected 6 restarts, while 7 against
// 0 and 0 against 6 pass just as 6 against 6 does.
TEST_F(SaveAndUserCommandsTest, TheServerVersionTestFailsOnlyWhenBothSidesNameDifferentVersions) {
    struct Case {
        int returned, expected;
        S status;
    };
    for (const Case& c :
         std::vector<Case>{{7, 6, S::Restart}, {7, 0, S::Success}, {0, 6, S::Success}, {6, 6, S::Success}}) {
        SCOPED_TRACE(std::to_string(c.returned) + " vs " + std::to_string(c.expected));
        answerUser(userBody(",\"user\":{\"id\":\"u1\"}", ",\"userGame\":{\"id\":5}", c.returned));
        auto command = make<SaveUser<GameData, PublicData>>(&user, &game, std::string("{}"), c.expected);
        run(command);
        EXPECT_EQ(command->Status(), c.status);
        EXPECT_EQ(command->IsServerVersionValid(), c.status == S::Success);
        // The comparison is logged in each case, passing ones included, with the returned version
        // first and the expected one second.
        EXPECT_TRUE(log.contains("UserData ServerVersion = " + std::to_string(c.returned) +
                                 " <==> PlatformSettings ServerVersion = " + std::to_string(c.expected)));
    }
}

// Here the command gets a pointer to the bucket object where the other saves pass ready JSON text,
// so turning it into JSON is part of what is tested.
TEST_F(SaveAndUserCommandsTest, TheObjectFormUploadsTheBucketObjectAndCountsTheAttempt) {
    GameData buckets;
    buckets.coins = 8;
    answerUser(userBody(",\"user\":{\"id\":\"u1\"}", ",\"userGame\":{\"id\":5}"));
    auto command = make<SaveUser<GameData, PublicData>>(&user, &game, &buckets, true, 0);
    run(command);
    EXPECT_EQ(command->Status(), S::Success);
    // The counts show up in the fixture's own record, which means the command works on the
    // caller's object through the pointer and not on a copy.
    EXPECT_EQ(game.attempt_times, 1);
    EXPECT_EQ(game.save_seq, 4u);  // the client counts the shared record up
    const std::string& text = http->requests().back().request.body.content;
    EXPECT_NE(text.find("\"coins\":8"), std::string::npos);
}

TEST_F(SaveAndUserCommandsTest, SettingsWithTheMaintenanceFlagRestartAndMissingSettingsRetry) {
    http->respondOnce(url("settings"),
                      eng::FakeHttpClient::answer(200, "{\"maintenance\":true,\"errors\":[]}"));
    auto maintained = make<GetSettings>();
    run(maintained);
    EXPECT_EQ(maintained->Status(), S::Restart);
    EXPECT_TRUE(maintained->MaintenanceActive());
    EXPECT_EQ(failures, 0);

    // An empty body and a body that is not JSON are treated alike: despite status 200 no settings
    // are stored, and the command goes into a silent retry.
    for (const std::string body : {"", "not settings"}) {
        SCOPED_TRACE(body);
        http->respondOnce(url("settings"), eng::FakeHttpClient::answer(200, body));
        auto empty = make<GetSettings>();
        run(empty);
        EXPECT_EQ(empty->Status(), S::RetrySilent);
        EXPECT_FALSE(empty->HasJSON());
        // Stays an empty optional when nothing could be read, so callers must test it before use.
        EXPECT_FALSE(empty->PlatformSettingsData().has_value());
        empty->Interrupt();
    }
}

// The settings answer is kept as text, but the error codes it carries are the answer's: a restart code
// restarts, another code fails, and neither is taken for settings.
TEST_F(SaveAndUserCommandsTest, TheErrorCodesOfASettingsAnswerDecideItAsEveryOtherAnswersDo) {
    // Covers three outcomes of a 200 answer: no code succeeds, code 1 restarts and code 16 fails,
    // although the last body also holds a time that could pass for settings.
    struct Case {
        const char* body;
        S status;
        int failures;
    };
    const Case cases[] = {
        {"{\"time\":1700000000,\"errors\":[]}", S::Success, 0},
        {"{\"errors\":[1]}", S::Restart, 0},
        {"{\"time\":1700000000,\"errors\":[16]}", S::Fail, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The counters belong to the fixture and would add up over the cases.
        failures = 0;
        successes = 0;
        http->respondOnce(url("settings"), eng::FakeHttpClient::answer(200, c.body));
        auto settings = make<GetSettings>();
        // With both retry allowances at zero the first error answer is final, so code 16 ends in
        // Fail with one failure callback and no retry status in between.
        settings->NSilentRetries = 0;
        settings->NNoisyRetries = 0;
        run(settings);
        EXPECT_EQ(settings->Status(), c.status);
        EXPECT_EQ(failures, c.failures);
        // A restart calls neither callback, so for code 1 both counters stay at zero.
        EXPECT_EQ(successes, c.status == S::Success ? 1 : 0);
    }
}

TEST_F(SaveAndUserCommandsTest, RecoveryAsksForTheDevicesAccounts) {
    http->respondOnce(
        url("user/findByDeviceId"),
        eng::FakeHttpClient::answer(200, "{\"errors\":[],\"users\":[{\"user\":{\"id\":\"u9\"}}]}"));
    // The device id asked about is an argument of the command and need not be the client's own,
    // which is "device-1" here.
    auto command = make<RecoverUser<PublicData>>("device-42");
    run(command);
    EXPECT_EQ(command->Status(), S::Success);
    // The response is fetched by its type, so the pointer is checked before use, and the list size
    // before its first element is read.
    auto answer = command->DataAs<RecoverUser<PublicData>::Response>();
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->users.size(), 1u);
    EXPECT_EQ(answer->users[0].user.id, "u9");
}

}  // namespace
