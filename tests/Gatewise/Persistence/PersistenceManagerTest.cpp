// The save loop over the real command factory and typed client, answered by the engine's scripted HTTP
// client, on the manual clock.
#include "Gatewise/Persistence/PersistenceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace persistence_manager_test {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

// Game data whose validity a test can switch by hand. coins and note are inherited, so the tests
// set them directly and then look for them in the uploaded body.
class SaveGameData : public test::AccountGameData {
public:
    bool DataValid() const override { return valid; }
    static void describe(eng::json::Members<SaveGameData>& m) {
        // A pointer to an inherited member has the base class's type, while these members are
        // registered for SaveGameData, hence the casts. The key must stay "coins", because tests
        // search the upload body for text such as "coins":2.
        m.member("coins", static_cast<std::int32_t SaveGameData::*>(&SaveGameData::coins))
            .member("note", static_cast<std::string SaveGameData::*>(&SaveGameData::note));
    }
    bool valid = true;
};

using GameData = SaveGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using Factory = Stagehold::ServerCommands::ServerCommandFactory<GameData, PublicData>;
using Manager = Gatewise::PersistenceManager<GameData, PublicData>;

// Replaces two judgements of the account provider with plain flags and leaves the rest of it as it
// is. The defaults, not broken and with progress, let a save through, so a test changes just the
// flag whose refusal it wants to see.
class SaveProvider : public Gatewise::AccountProvider<GameData, PublicData> {
public:
    bool GetIsSaveDataUnusualAndProbablyBroken() const override { return broken; }
    bool IsGameProgressStarted() const override { return progress; }
    bool broken = false;
    bool progress = true;
};

// Stands in for the login core with a settable loaded flag. Tests also raise the inherited
// OnIsLoggedInChanged by hand to play a logout.
class FakeLoginCore : public Gatewise::ILoginCoreStatus {
public:
    bool IsCoreLoaded() const override { return loaded; }
    bool loaded = true;
};

// The settings asset, the connection, the client and userUrl() all build on this one root. If one
// of them differed, the scripted answers would be registered for another address than the one the
// uploads go to.
constexpr const char* Base = "https://platform.example.test";
// Compared as a whole line, colour markup included. The same line is logged when a caller blocks
// saving and when the loop is stopped, so its count alone does not tell the two apart.
constexpr const char* BlockedLine =
    "[PersistenceManager.SaveGameAsync] Saves are blocked or disabled - <color=red>no save was made</color>.";

class PersistenceManagerTest : public test::EngineTest {
public:
    // Brings the manager to the point where one StartSaveLoop() is enough for a save to go out.
    // The constants are injected before the connection and client are built, and the account, user
    // game id and data state are in place before a test body runs.
    PersistenceManagerTest() {
        asset.APINAME = "garden";
        asset.PRODUCTION_SERVER_URL = Base;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-1";
        connection = std::make_unique<Stagehold::ServerConnection>(Base);
        connection->Init(cache, credentials);
        client = std::make_unique<Client>(Base);
        client->Init(credentials, cache, *connection);
        client->ResumeConnection("device-1", "token-1");
        provider.Init(gameData, publicData, eventBus, keyChain);
        provider.CreateNewGuestAccount();
        provider.SetAccount();
        // Id 0 makes a save skip itself, so a new guest account gets a nonzero id here. It is the
        // same 5 that the scripted answer returns as the user game's id.
        provider.SetLocalSaveUserGameID(5);
        // Data marked as cleared counts as not yet loaded and its save is refused. No load takes
        // place in this fixture, so the mark is taken off by hand.
        gameData.cleared = false;
        factory = std::make_unique<Factory>(listener, *client, provider, build);
        manager.Init(loginCore, foundationCore, gameData, build, configuration, provider, *client, settings,
                     *factory, eventBus);
        // A default answer, so that tests which don't care about the save sequence still get a
        // successful upload. A later call replaces the number, as the save sequence test does with
        // 7 and then 90.
        answerSaves(1);
    }

    static std::string userUrl() { return std::string(Base) + "/garden/api/user"; }
    // Every later upload is answered with this save sequence.
    void answerSaves(int saveSeq) {
        http->respond(userUrl(), 200,
                      "{\"errors\":[],\"user\":{\"id\":\"u1\"},\"userGame\":{\"id\":5,\"save_seq\":" +
                          std::to_string(saveSeq) + "}}");
    }
    // Copies of the requests sent to the user address so far, in the order recorded. Requests to
    // other addresses are left out, so the size is the number of uploads. The record is not
    // cleared between the cases of a test.
    std::vector<eng::FakeHttpClient::Recorded> uploads() const {
        std::vector<eng::FakeHttpClient::Recorded> out;
        for (const auto& r : http->requests())
            if (r.request.url == userUrl()) out.push_back(r);
        return out;
    }
    // Returns the first header with exactly this name, or an empty string when there is none.
    // Callers pass the save-seq value to std::stoi, which throws on an empty string, so a missing
    // header fails the test instead of reading as 0.
    static std::string header(const eng::HttpRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers)
            if (key == name) return value;
        return {};
    }
    // Counts entries equal to the whole text; a longer line that merely includes it is not
    // counted. That makes it fit for checks that a line was logged exactly once or not at all.
    int countLines(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries())
            if (e.text == text) ++n;
        return n;
    }

    // A borrowed pointer to the engine's own client. The cast is on a reference, so it throws if
    // the engine runs with some other client, and the fixture fails before any test step.
    eng::FakeHttpClient* http = &dynamic_cast<eng::FakeHttpClient&>(eng::httpClient());
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
    GameData gameData;
    PublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    SaveProvider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Configuration::FoundationConfiguration configuration;
    Quorrel::Groundwell::Core::FoundationCore foundationCore;
    Stagehold::PlatformSettingsManager settings;
    FakeLoginCore loginCore;
    std::unique_ptr<Factory> factory;
    // Declared last and so destroyed first: the manager is initialised with the members above it,
    // which therefore still exist while it is torn down.
    Manager manager;
};

// With the time scale at 0, a loop that counted scaled time would not get to its first save.
// Unscaled, 19.8 s gives no upload, 20.3 s gives the first and 40.3 s the second. The checks keep
// a few ticks away from 20 and 40, so rounding of the 0.1 s steps does not decide them.
TEST_F(PersistenceManagerTest, TheLoopForcesASaveEveryTwentySecondsOfUnscaledTime) {
    engine.tick(0.1);
    manager.StartSaveLoop();
    int postSaves = 0;
    auto post = manager.OnPostSave.connect([&](bool ok) { postSaves += ok ? 1 : 0; });
    engine.setTimeScale(0.0f);
    engine.tickSeconds(19.8, 0.1);
    EXPECT_EQ(uploads().size(), 0u);
    engine.tickSeconds(0.5, 0.1);
    EXPECT_EQ(uploads().size(), 1u);
    engine.tickSeconds(20.0, 0.1);
    EXPECT_EQ(uploads().size(), 2u);
    EXPECT_EQ(postSaves, 2);
}

// The first queued save goes out on the next tick because nothing else is running. The second is
// queued while that upload is held; after the release, 4.6 s is too early and 5.2 s is enough, far
// short of the regular 20 s.
TEST_F(PersistenceManagerTest, ASaveQueuedWhileOneRunsGoesOutFiveSecondsLater) {
    manager.StartSaveLoop();
    http->hold(userUrl());
    manager.QueueSave();
    engine.tick(0.1);
    ASSERT_EQ(uploads().size(), 1u);
    manager.QueueSave();  // a save runs: this one waits for the loop's shorter timer
    http->releaseHeld(userUrl());
    engine.tickSeconds(4.6, 0.1);
    EXPECT_EQ(uploads().size(), 1u);
    engine.tickSeconds(0.6, 0.1);
    EXPECT_EQ(uploads().size(), 2u);
}

TEST_F(PersistenceManagerTest, SavingIsBlockedByEachCallerUntilThatCallerLiftsIt) {
    manager.StartSaveLoop();
    // Blocks are kept per caller address, so these variables serve only as two distinct identities
    // and their values play no part.
    int a = 0, b = 0;
    manager.BlockSaving(&a);
    manager.BlockSaving(&a);
    manager.BlockSaving(&b);
    manager.UnblockSaving(&a);  // one call lifts a's block, however often it was set
    EXPECT_TRUE(manager.IsSavingBlocked());
    manager.StopSaveLoop();
    manager.StartSaveLoop();  // restarting the loop does not clear the blocks
    EXPECT_TRUE(manager.IsSavingBlocked());
    // 40.5 s covers the tries at 20 s and 40 s. Both are refused, which gives the two blocked
    // lines and no upload.
    engine.tickSeconds(40.5, 0.1);
    EXPECT_EQ(uploads().size(), 0u);
    EXPECT_EQ(countLines(BlockedLine), 2);  // the loop still tries every 20 s
    int never = 0;
    // This caller holds no block, so lifting one must change nothing: b's block still stands
    // afterwards.
    manager.UnblockSaving(&never);
    EXPECT_TRUE(manager.IsSavingBlocked());
    manager.UnblockSaving(&b);
    EXPECT_FALSE(manager.IsSavingBlocked());
    // The loop kept its rhythm while blocked. Half a second has passed since the try at 40 s, so
    // another 20 s reaches the one at 60 s, which now uploads.
    engine.tickSeconds(20.0, 0.1);
    EXPECT_EQ(uploads().size(), 1u);
}

// Each case starts from a state in which a save would succeed and spoils one thing, so the logged
// line shows which check refused. Only the progress case expects OnPreSave: that check comes after
// the event, the others before it.
TEST_F(PersistenceManagerTest, EachRefusalEndsTheAttemptWithItsLineAndNoUpload) {
    struct Case {
        std::string name;
        std::function<void(PersistenceManagerTest&)> arrange;
        std::string line;
        bool preSave;
    };
    const std::vector<Case> cases = {
        {"loop not active", [](PersistenceManagerTest& t) { t.manager.StopSaveLoop(); }, BlockedLine, false},
        {"user game id 0", [](PersistenceManagerTest& t) { t.provider.SetLocalSaveUserGameID(0); },
         "[PersistenceManager.SaveGameAsync] SaveGameAsync was invoked, but the UserID is 0 - skipping.",
         false},
        {"no account",
         [](PersistenceManagerTest& t) {
             // The id is set again after invalidating, so that the check for id 0 cannot be what
             // ends the attempt and the missing account is what gets reported.
             t.provider.Invalidate();
             t.provider.SetLocalSaveUserGameID(5);
         },
         "Attempt to save when not logged in", false},
        {"data invalid", [](PersistenceManagerTest& t) { t.gameData.valid = false; },
         "Data invalid, save disabled!", false},
        {"data cleared", [](PersistenceManagerTest& t) { t.gameData.cleared = true; },
         "Attempt to save prior to the data being loaded - save blocked. Would otherwise save blank data.",
         false},
        {"no progress", [](PersistenceManagerTest& t) { t.provider.progress = false; },
         "Attempted to save but player hasn't made enough progress.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The case before ended with the loop stopped and may have spoiled the account, the id or
        // the data. All of it is put back here; otherwise a later case could be refused for an
        // earlier case's reason.
        manager.StartSaveLoop();
        provider.SetAccount();
        provider.SetLocalSaveUserGameID(5);
        gameData.valid = true;
        gameData.cleared = false;
        provider.progress = true;
        c.arrange(*this);
        int preSaves = 0, postSaves = 0;
        auto pre = manager.OnPreSave.connect([&] { ++preSaves; });
        auto post = manager.OnPostSave.connect([&](bool) { ++postSaves; });
        eng::Task<bool> attempt = manager.SaveGameAsync();
        engine.tickFrames(3);
        ASSERT_TRUE(attempt.isCompletedSuccessfully());
        EXPECT_FALSE(attempt.result());
        EXPECT_EQ(countLines(c.line), 1);
        EXPECT_EQ(preSaves, c.preSave ? 1 : 0);
        EXPECT_EQ(postSaves, 0);
        EXPECT_EQ(uploads().size(), 0u);
        manager.StopSaveLoop();
    }
}

TEST_F(PersistenceManagerTest, OnlyOneSaveIsInFlightAndAWaitingOneSendsTheDataAsItIsThen) {
    manager.StartSaveLoop();
    http->hold(userUrl());
    gameData.coins = 1;
    eng::Task<bool> direct = manager.SaveGameAsync();
    engine.tick(0.1);
    ASSERT_EQ(uploads().size(), 1u);
    // The data changes while the first upload is out; an emergency save and a second direct call come.
    gameData.coins = 2;
    // Low memory triggers the emergency save. It has to queue behind the held upload just as the
    // second direct call does.
    eng::engine().application().fireLowMemory();
    eng::Task<bool> second = manager.SaveGameAsync();
    engine.tickFrames(10, 0.1);
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_TRUE(manager.IsUploading());
    http->releaseHeld(userUrl());
    ASSERT_TRUE(engine.runUntil([&] { return direct.isCompleted() && second.isCompleted(); }, 200));
    EXPECT_TRUE(direct.result());
    EXPECT_TRUE(second.result());
    const auto sent = uploads();
    // One upload for the first call, one for the emergency save and one for the second call.
    // Waiting saves are not merged, and each reads the data when its turn comes, so the last two
    // both carry coins 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].request.body.content.find("\"coins\":1"), std::string::npos);
    int lastSequence = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        const int sequence = std::stoi(header(sent[i].request, "save-seq"));
        EXPECT_GT(sequence, lastSequence);
        lastSequence = sequence;
        // Every upload after the change carries the changed data.
        if (i > 0) {
            EXPECT_NE(sent[i].request.body.content.find("\"coins\":2"), std::string::npos);
        }
        // No two uploads were out at once: each was sent after the one before was answered.
        if (i > 0) {
            EXPECT_GT(sent[i].frame, sent[i - 1].frame);
        }
    }
}

// The game's deliberate saves are made while the loop is stopped (a restart has stopped it before the
// tear-down); a reset's passes the progress and wipe checks, a tear-down's passes the progress check (a
// new player's first steps survive the restart) but not a save that looks wiped, and never asks for
// another restart.
TEST_F(PersistenceManagerTest, DeliberateSavesGoWhileTheLoopIsStoppedAndATearDownRefusesOnlyAWipedSave) {
    using Kind = Gatewise::IPersistenceManager::DeliberateSave;
    struct Case {
        std::string name;
        Kind kind;
        bool progress;
        bool broken;
        bool uploads;
    };
    const std::vector<Case> cases = {
        {"tear-down with progress", Kind::TearDown, true, false, true},
        {"tear-down without progress", Kind::TearDown, false, false, true},
        {"tear-down of a save that looks wiped", Kind::TearDown, false, true, false},
        {"reset garden", Kind::Reset, false, true, true},
    };
    // A regular save of data that looks wiped asks for a restart through this event. The count
    // must stay 0 here, since a deliberate save may refuse but must not start another restart.
    int restarts = 0;
    eng::Delegate<> onRestart([&] { ++restarts; });
    eventBus.AddListener(GlobalEventType::RestartWithoutLogout, onRestart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Recorded requests add up over the cases while the log is cleared for each, so uploads
        // are measured as a difference: one more for an accepted save, none for a refused one.
        const std::size_t before = uploads().size();
        provider.progress = c.progress;
        provider.broken = c.broken;
        ASSERT_FALSE(manager.IsSavingActive());
        eng::Task<bool> save = manager.SaveDeliberatelyAsync(c.kind);
        ASSERT_TRUE(engine.runUntil([&] { return save.isCompleted(); }, 200));
        ASSERT_TRUE(save.isCompletedSuccessfully());
        EXPECT_EQ(save.result(), c.uploads);
        EXPECT_EQ(uploads().size(), before + (c.uploads ? 1 : 0));
        EXPECT_EQ(countLines("Attempted to save but player hasn't made enough progress."), 0);
        EXPECT_EQ(countLines("[PersistenceManager] The tear-down's save looks wiped - no save was made."),
                  c.uploads ? 0 : 1);
        EXPECT_EQ(countLines(BlockedLine), 0);
    }
    EXPECT_EQ(restarts, 0);
    // The loop's own saves still refuse while it is stopped.
    provider.progress = true;
    // With progress made and the data sound again, the stopped loop is the only reason left for
    // the regular save to be refused.
    provider.broken = false;
    eng::Task<bool> regular = manager.SaveGameAsync();
    engine.tickFrames(2);
    ASSERT_TRUE(regular.isCompletedSuccessfully());
    EXPECT_FALSE(regular.result());
    EXPECT_EQ(countLines(BlockedLine), 1);
    // The listener writes to a local of this test while the event bus belongs to the fixture and
    // outlives the body, so it is taken off before that local goes away.
    eventBus.RemoveListener(GlobalEventType::RestartWithoutLogout, onRestart);
}

// The tear-down takes the data back to its defaults right after asking for its save: the save takes the
// data at the call, and still waits for the upload before it.
TEST_F(PersistenceManagerTest, ATearDownSaveTakesTheDataAtTheCallAndUploadsItAfterTheUploadBeforeIt) {
    manager.StartSaveLoop();
    http->hold(userUrl());
    gameData.coins = 1;
    eng::Task<bool> first = manager.SaveGameAsync();
    engine.tick(0.1);
    ASSERT_EQ(uploads().size(), 1u);
    manager.StopSaveLoop();
    gameData.coins = 2;
    eng::Task<bool> tearDown =
        manager.SaveDeliberatelyAsync(Gatewise::IPersistenceManager::DeliberateSave::TearDown);
    // Either change would spoil a save that read the data late: coins would go out as 0, and the
    // cleared mark would have it refused. The upload still carries 2, the value at the call.
    gameData.coins = 0;
    gameData.cleared = true;
    engine.tickFrames(5, 0.1);
    EXPECT_EQ(uploads().size(), 1u) << "one upload at a time";
    http->releaseHeld(userUrl());
    ASSERT_TRUE(engine.runUntil([&] { return first.isCompleted() && tearDown.isCompleted(); }, 200));
    EXPECT_TRUE(tearDown.result());
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].request.body.content.find("\"coins\":2"), std::string::npos);
    EXPECT_GT(std::stoi(header(sent[1].request, "save-seq")), std::stoi(header(sent[0].request, "save-seq")));
}

// Attempts 1 to 3 each ask for a restart and stop the loop. Attempt 4 leaves the restart count at
// 3, raises OnDataWipeRecoveryFailed once and keeps the loop active. No attempt uploads the
// suspect data.
TEST_F(PersistenceManagerTest, AWipedSaveRestartsThreeTimesThenHandsTheCaseToTheGame) {
    provider.broken = true;
    int restarts = 0, failed = 0;
    eng::Delegate<> onRestart([&] { ++restarts; });
    eventBus.AddListener(GlobalEventType::RestartWithoutLogout, onRestart);
    auto recovery = manager.OnDataWipeRecoveryFailed.connect([&] { ++failed; });
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        manager.StartSaveLoop();  // the game starts the loop again after each restart
        eng::Task<bool> save = manager.SaveGameAsync();
        engine.tickFrames(2);
        ASSERT_TRUE(save.isCompletedSuccessfully());
        EXPECT_FALSE(save.result());
        EXPECT_EQ(restarts, std::min(attempt, 3));
        EXPECT_EQ(failed, attempt == 4 ? 1 : 0);
        EXPECT_EQ(manager.IsSavingActive(), attempt == 4);  // a restart stops the loop
    }
    EXPECT_TRUE(log.contains("[DATA WIPE] broken or unusual data detected - reloading. Attempts: 3"));
    EXPECT_TRUE(log.contains("Reloads unsuccessful. Attempts: 4. Preventing player accessing their save."));
    EXPECT_TRUE(log.contains("reloading from server."));
    EXPECT_EQ(uploads().size(), 0u);
    // A sound check sets the count back.
    provider.broken = false;
    // After four broken results, one sound check clears the count. The next broken one is
    // therefore a first attempt again and asks for a restart, the fourth in total, instead of
    // going to the recovery handler.
    EXPECT_TRUE(manager.CheckAndHandleBrokenData());
    provider.broken = true;
    EXPECT_FALSE(manager.CheckAndHandleBrokenData());
    EXPECT_EQ(restarts, 4);
    eventBus.RemoveListener(GlobalEventType::RestartWithoutLogout, onRestart);
}

// Nobody is connected to OnDataWipeRecoveryFailed here. The first three checks return false as
// usual, and the fourth, with no one to hand the case to, throws.
TEST_F(PersistenceManagerTest, AWipedSaveWithoutAHandlerFailsAfterTheThirdReload) {
    provider.broken = true;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager.CheckAndHandleBrokenData());
    EXPECT_THROW(manager.CheckAndHandleBrokenData(), std::runtime_error);
}

TEST_F(PersistenceManagerTest, StartingAndStoppingRaiseTheirEventsOncePerChange) {
    int started = 0, stopped = 0;
    auto s1 = manager.OnSavingStarted.connect([&] { ++started; });
    auto s2 = manager.OnSavingStopped.connect([&] { ++stopped; });
    // Stopping a loop that isn't running raises nothing. Of the two starts that follow, the second
    // first stops the running loop, which gives two started events and one stopped event.
    manager.StopSaveLoop();
    EXPECT_EQ(stopped, 0);
    manager.StartSaveLoop();
    manager.StartSaveLoop();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(stopped, 1);
    loginCore.OnIsLoggedInChanged(false);
    EXPECT_EQ(stopped, 2);
    EXPECT_TRUE(log.contains("PersistenceManager.HandleIsLoggedInChanged - stopping loop"));
    // Losing focus forces a save attempt even now, but the logout has already stopped the loop.
    // The attempt therefore ends with the blocked line and uploads nothing.
    foundationCore.OnAppFocusChange(false);
    engine.tickFrames(2);
    EXPECT_TRUE(log.contains("Game minimised, forcing save"));
    EXPECT_EQ(countLines(BlockedLine), 1);
    EXPECT_EQ(uploads().size(), 0u);
}

// The loop ends with an error, yet IsSavingActive() stays true, so that flag does not prove that a
// loop is still running. 25 s goes past the first 20 s mark to show that no save follows.
TEST_F(PersistenceManagerTest, ALoopStartedBeforeTheLoginCoreIsLoadedEndsWithItsError) {
    loginCore.loaded = false;
    manager.StartSaveLoop();
    engine.tickSeconds(25.0, 0.1);
    EXPECT_TRUE(log.contains("LoginCore must be loaded before starting the persistence manager"));
    EXPECT_TRUE(manager.IsSavingActive());
    EXPECT_EQ(uploads().size(), 0u);
}

// The local sequence goes from 40 to 41 for the upload, and the answer of 7 is lower, so 41 stays
// in both the provider and its user game. The later answer of 90 is higher and is taken over.
TEST_F(PersistenceManagerTest, ASuccessfulUploadKeepsTheHigherSaveSequence) {
    manager.StartSaveLoop();
    provider.SetLocalSaveSequence(40);
    answerSaves(7);
    eng::Task<bool> save = manager.SaveGameAsync();
    ASSERT_TRUE(engine.runUntil([&] { return save.isCompleted(); }, 100));
    EXPECT_TRUE(save.result());
    // The upload carried 41, the next number; the server's lower answer does not take it back.
    EXPECT_EQ(header(uploads().back().request, "save-seq"), "41");
    EXPECT_EQ(provider.GetLocalSaveSequence(), 41u);
    EXPECT_EQ(provider.LocalUserGame().save_seq, 41u);
    answerSaves(90);
    save = manager.SaveGameAsync();
    ASSERT_TRUE(engine.runUntil([&] { return save.isCompleted(); }, 100));
    EXPECT_EQ(provider.GetLocalSaveSequence(), 90u);
}

TEST_F(PersistenceManagerTest, AFailedUploadReportsTheErrorThenAFailedPostSave) {
    manager.StartSaveLoop();
    http->respond(userUrl(), 200, "{\"errors\":[7]}");
    // The player confirms each noisy retry, as the error dialog would, until the command fails.
    std::shared_ptr<Stagehold::ServerCommands::ServerCommand> noisy;
    // Holds a shared reference, so the command stays alive until the loop below runs it again,
    // outside the event that reported it.
    auto confirm = listener.OnRequiresNoisyRetry.connect(
        [&](Stagehold::ServerCommands::ServerCommand& command) { noisy = command.shared_from_this(); });
    std::vector<std::string> trail;
    auto error =
        manager.OnErrorDuringSave.connect([&](const std::shared_ptr<Manager::UserDataResponse>& data) {
            trail.push_back(data ? "error data" : "error");
        });
    auto post = manager.OnPostSave.connect([&](bool ok) { trail.push_back(ok ? "post ok" : "post failed"); });
    eng::Task<bool> save = manager.SaveGameAsync();
    // The limit of 400 ticks, 40 s on the manual clock, keeps a command that retries without end
    // from hanging the test.
    for (int i = 0; i < 400 && !save.isCompleted(); ++i) {
        // The variable is emptied before Execute() runs, so a retry request raised during that
        // call is kept for a later tick and not wiped out.
        if (noisy) std::exchange(noisy, nullptr)->Execute();
        engine.tick(0.1);
    }
    ASSERT_TRUE(save.isCompleted());
    EXPECT_FALSE(save.result());
    EXPECT_EQ(trail, (std::vector<std::string>{"error data", "post failed"}));
}

}  // namespace persistence_manager_test
}  // namespace
