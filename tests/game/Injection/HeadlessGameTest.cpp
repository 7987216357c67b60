// The headless game as `make run` starts it, on the shipped content and a local server whose database
// lives in the data folder: two runs in a row, each in an engine of its own as two processes would be,
// go from the start-up scene through the login to the game scene on the one local account, the scripted
// player pressing the login screens' buttons; a server lost part-way through the login brings up the
// server error screen, whose retry the player presses once the server is back. The played runs go on from
// any saved garden: ten in a row, a stop at each step of the life cycle, and the program itself stopped by
// real signals.
#include "game/Injection/HeadlessGame.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerData/AccountTokenProtection.h"
#include "Groundwell/Core/GroundwellConstants.h"
#include "engine/Files/SecureKeyStore.h"
#include "engine/Files/Storage.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Json/Value.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Label.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/GameSpawnManager.h"
#include "game/Managers/GardenCensus.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Tutorial/GardenTutorialSteps.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/Http/RouteFault.h"
#include "local-server/LocalServer.h"
#include "platform-server/Constants.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using Glissom::Data::Server::GlissomGameData;
using Glissom::Managers::ScriptedPlayer;
using glissom::server::RouteFault;

const std::string AcceptsConsent = "LoginGDPRView: presses AcceptPrivacyPolicy \"Accept\"";

struct Outcome {
    bool reachedGameScene = false;
    std::string userId;
    std::vector<std::string> steps;
    std::vector<std::string> answers;
    int logins = 0;
};

eng::Engine::Options gameOptions(const test::TempFolder& data) {
    return test::headlessGameOptions(data);
}

// What one run of the game has as its process would: an engine over the data folder with the shipped
// content, its log captured, and the real HTTP client.
struct GameProcess {
    explicit GameProcess(const test::TempFolder& data) : engine(gameOptions(data)) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    }
    eng::Engine engine;
    test::LogCapture log;
};

// The lines of the run that start so.
std::vector<std::string> linesStarting(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string logTail(const test::LogCapture& log) {
    return log.tail(40);
}

// What a label of the screen in front reads: the child of its root of that name (or its "Text").
std::string screenText(eng::Engine& engine, const std::string& screen, const std::string& path) {
    eng::Scene* scene = engine.sceneDirector().findScene(screen);
    if (scene == nullptr || scene->rootObjects().empty()) return "<no screen>";
    eng::SceneObject* object = scene->rootObjects().front().get();
    std::string rest = path;
    while (object != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        object = object->findChild(rest.substr(0, slash));
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    const eng::Label* label = object != nullptr ? object->getComponent<eng::Label>() : nullptr;
    return label != nullptr ? label->text : "<no label>";
}

// One run, killed at its end; the player plays the first life cycle only when asked to.
Outcome runOnce(const test::TempFolder& data, bool playsFirstLifeCycle = false) {
    GameProcess process(data);
    eng::Engine& engine = process.engine;
    const test::LogCapture& log = process.log;
    Outcome run;
    Glissom::Injection::HeadlessGame game({data.path() / "server",
                                           [&run](const std::string& line) { run.steps.push_back(line); },
                                           nullptr, true, playsFirstLifeCycle});
    EXPECT_TRUE(game.Build());
    run.reachedGameScene = game.RunToGameScene(60.0);
    run.userId = game.LocalUserID();
    if (ScriptedPlayer* player = game.Player()) run.answers = player->Answers();
    for (const auto& request : game.Server().requestLog().entries())
        run.logins += request.path.find("/loginNative") != std::string::npos;
    if (!run.reachedGameScene)
        ADD_FAILURE() << "the start-up did not reach the game scene; the log ends:\n" << logTail(log);
    EXPECT_EQ(&engine.sceneDirector().activeScene(), engine.sceneDirector().findScene("GameScene"));
    return run;
}

// A run given up part-way through its start-up (its time spent: a machine too slow, a stop) tears the
// project down while the loading screen may still stand; nothing left in the scenes reaches back into
// what went first (the sanitizers would stop the test).
TEST(HeadlessGameTest, AStartUpCutShortAtAnyPointTearsDownCleanly) {
    for (const double seconds : {0.0, 0.02, 0.05, 0.1, 0.2, 0.4}) {
        SCOPED_TRACE(seconds);
        test::TempFolder data;
        auto process = std::make_unique<GameProcess>(data);
        Glissom::Injection::HeadlessGame::Options options{};
        options.serverDataDir = data.path() / "server";
        auto game = std::make_unique<Glissom::Injection::HeadlessGame>(options);
        ASSERT_TRUE(game->Build());
        game->RunToGameScene(seconds);
        game.reset();
        process.reset();
    }
}

TEST(HeadlessGameTest, TwoRunsInARowReachTheGameSceneOnTheSameLocalAccount) {
    test::TempFolder data;
    const Outcome first = runOnce(data);
    ASSERT_TRUE(first.reachedGameScene);
    ASSERT_FALSE(first.userId.empty());
    EXPECT_EQ(first.logins, 1);
    // A new player is asked for consent once, on the consent screen, and accepts it there.
    EXPECT_EQ(first.answers,
              (std::vector<std::string>{"LoginGDPRView: presses AcceptPrivacyPolicy \"Accept\""}));
    const Outcome second = runOnce(data);
    ASSERT_TRUE(second.reachedGameScene);
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(second.logins, 1);
    EXPECT_EQ(second.answers, std::vector<std::string>{});
    EXPECT_NE(std::find(second.steps.begin(), second.steps.end(), "Save loop started"), second.steps.end());
}

// The login's last step loads the game's downloaded values through the game's own loader, which takes
// the maker-account switch from them: off before the run, the shipped value turns it on.
TEST(HeadlessGameTest, TheLoginsAssetStepTakesTheMakerAccountSwitchFromTheGamesLoader) {
    test::TempFolder data;
    GameProcess process(data);
    bool& makerLogin = Quorrel::Groundwell::GroundwellConstants::ENABLE_QUORREL_LOGIN();
    makerLogin = false;
    Glissom::Injection::HeadlessGame game({data.path() / "server", nullptr, nullptr, false});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0)) << logTail(process.log);
    EXPECT_TRUE(makerLogin);
    EXPECT_TRUE(process.log.contains("GroundwellConstants.ENABLE_QUORREL_LOGIN: True"));
    EXPECT_TRUE(process.log.contains("[LoadAssets - Success]: Assets loaded"));
    EXPECT_FALSE(process.log.contains("No assets to load"));
}

// A new save opens no room: the first run chops the incubator's room open, five chops each paid from
// soft currency topped up where the player was short, and saves that; the next run opens it from the save,
// chops nothing and starts with the balance the first left. Each run ends as a killed process does, with
// no orderly stop and nothing saved at its end: the save the chops queued is what carries them.
TEST(HeadlessGameTest, TheFirstRunChopsTheIncubatorsRoomOpenAndTheNextOpensItFromTheSave) {
    test::TempFolder data;
    const Outcome first = runOnce(data);
    ASSERT_TRUE(first.reachedGameScene);
    const std::vector<std::string> chops = linesStarting(first.steps, "Chop ");
    ASSERT_EQ(chops.size(), 5u) << joined(first.steps);
    std::int64_t balance = 0;
    for (const std::string& line : linesStarting(first.steps, "SC topped up by "))
        balance += std::stoll(line.substr(std::string("SC topped up by ").size()));
    for (std::size_t i = 0; i < chops.size(); ++i) {
        SCOPED_TRACE(chops[i]);
        EXPECT_TRUE(chops[i].starts_with("Chop " + std::to_string(i + 1) + " of the incubator's room g56: "));
        const std::size_t paid = chops[i].find(": ") + 2;
        const std::size_t left = chops[i].find(" SC, ") + 5;
        balance -= std::stoll(chops[i].substr(paid));
        EXPECT_GE(std::stoll(chops[i].substr(left)), 0);
    }
    EXPECT_EQ(linesStarting(first.steps, "The incubator's room g56 opened").size(), 1u)
        << joined(first.steps);
    EXPECT_EQ(linesStarting(first.steps, "Rooms: "), std::vector<std::string>{"Rooms: 8, open: g56"});
    EXPECT_NE(std::find(first.steps.begin(), first.steps.end(), "Expansions initialised: 0 open"),
              first.steps.end())
        << joined(first.steps);

    const Outcome second = runOnce(data);
    ASSERT_TRUE(second.reachedGameScene);
    EXPECT_EQ(linesStarting(second.steps, "Chop ").size(), 0u) << joined(second.steps);
    EXPECT_EQ(linesStarting(second.steps, "SC topped up by ").size(), 0u) << joined(second.steps);
    // Each top-up and chop changed the saved balance once.
    EXPECT_EQ(
        linesStarting(second.steps, "Player inventory wired to the save: "),
        std::vector<std::string>{"Player inventory wired to the save: HC 0, SC " + std::to_string(balance)});
    EXPECT_NE(std::find(second.steps.begin(), second.steps.end(), "Expansions initialised: 1 open"),
              second.steps.end())
        << joined(second.steps);
    EXPECT_NE(std::find(second.steps.begin(), second.steps.end(), "The incubator's room g56 is open"),
              second.steps.end());
    EXPECT_EQ(linesStarting(second.steps, "Rooms: "), std::vector<std::string>{"Rooms: 8, open: g56"});
}

// What a run asked of the disk through the engine's storage: each file's writes in order (the bytes
// written; the account record's with its tokens deciphered, so a token written again under a fresh IV
// shows as the same content) and the syncs.
struct DiskUse {
    std::map<std::string, std::vector<std::string>> writes;  // by file name
    int fileSyncs = 0;
    int folderSyncs = 0;
    // The upload's local copy and how often the server was asked for or sent the user's save.
    std::string localCopy;
    int saveRequests = 0;

    int total() const {
        int count = 0;
        for (const auto& [name, contents] : writes) count += static_cast<int>(contents.size());
        return count;
    }
    void Observe(const eng::Storage::FileEvent& event) {
        using Kind = eng::Storage::FileEvent::Kind;
        if (event.kind == Kind::Write)
            writes[event.path.filename().string()].emplace_back(event.bytes.begin(), event.bytes.end());
        fileSyncs += event.kind == Kind::FileSync;
        folderSyncs += event.kind == Kind::FolderSync;
    }
    void DecipherAccountTokens(eng::Storage& storage) {
        eng::SecureKeyStore keys(storage);
        Gatewise::AccountTokenProtection tokens(keys);
        for (std::string& content : writes["localSaveData.json"]) {
            std::optional<eng::json::Value> record = eng::json::Value::parse(content);
            if (!record || !(*record)["userAccount"].isObject()) continue;
            for (const char* key : {"access_token", "refresh_token"})
                if (const std::string* stored = (*record)["userAccount"][key].asString())
                    (*record)["userAccount"].set(key, tokens.Unprotect(*stored));
            content = record->dump();
        }
    }
};

// One run that plays the life cycle, as `make run` does: its steps, the player's censuses and the step it
// failed on, if any; killed at its end.
struct Played {
    bool through = false;
    std::vector<std::string> steps;
    std::vector<Glissom::Managers::GardenCensus> censuses;
    std::vector<std::string> goals;
    std::string failedStep;
    std::int32_t nextCreatureID = 0;
    // A sound the audio controller dropped, asked for before its set-up.
    bool soundDropped = false;
    std::shared_ptr<DiskUse> disk = std::make_shared<DiskUse>();
    // For a run stopped part-way: the garden when it stopped, and whether the orderly stop saved it.
    std::optional<Glissom::Managers::GardenCensus> atStop, afterStop;
    bool stopSaved = false;
    std::string stopLog;
    // The mini event's points and the wisps its save counts in the garden: as the save held them when the
    // garden's rooms were told, and as the run's last save written left them.
    struct WispTally {
        std::int64_t points = 0;
        int wisps = 0;
        bool operator==(const WispTally&) const = default;
    };
    std::optional<WispTally> wispsAtStart, wispsSaved;
    // What the last save written held, then what each save begun after it held: a save writes its local
    // copy as its upload starts, so a kill before the answer leaves the restart any of these.
    std::vector<WispTally> wispsSavedOrBegun;
    // The mini-event manager's errors logged in the run.
    std::vector<std::string> miniEventErrors;
};

Played::WispTally TallyOf(const GlissomGameData& save) {
    const auto& bucket = save.miniEventTarsuBucket;
    Played::WispTally tally;
    tally.points = bucket.rewardData.playerPoints.value_or(0);
    for (const std::int32_t count : bucket.wispData.WispsInForest) tally.wisps += count;
    return tally;
}

// Uploads of the save that the server answers late stay in flight over many frames, so a yield can come
// while one built before it is still uploading.
constexpr int SlowSaveMilliseconds = 1500;

// Where a played run stops part-way: at the first step reported that starts with `line`; with the orderly
// stop Ctrl-C asks for (the game saves, then goes), or killed there (torn down with nothing more saved)
// once a save begun after that step has been written.
struct StopAt {
    const char* line;
    bool clean;
    // Stop only once saving is held back by the step under way and no save is in flight, so the stop's
    // own save is the one asked for while held back.
    bool whileSavesHeld = false;
};

struct PlaySettings {
    explicit PlaySettings(double stepTimeoutSeconds = 30.0 * 60.0, int saveDelayMs = 0,
                          double frameSeconds = 0.0, std::optional<StopAt> stop = std::nullopt)
        : stepTimeoutSeconds(stepTimeoutSeconds),
          saveDelayMs(saveDelayMs),
          frameSeconds(frameSeconds),
          stop(stop) {}
    double stepTimeoutSeconds;
    int saveDelayMs;
    double frameSeconds;
    std::optional<StopAt> stop;
    // The server's folder when not the data folder's "server": the program keeps it in the game's.
    std::filesystem::path serverDir;
    // Run once the garden's rooms are told, before the player takes its first census.
    std::function<void()> beforePlay;
    // Run as the game manager has started the tutorial, before its first steps are made.
    std::function<void()> atTutorialsStarted;
    // The event after the garden event's early end a wisp capture event, as in `make run`.
    bool wispEvent = true;
    // Or a customer orders event.
    bool customerEvent = false;
    // A run after the capture event's first ends that event early for a customer orders event, as in
    // `make run`.
    bool customerAfterCapture = true;
};

Played play(const test::TempFolder& data, const PlaySettings& settings) {
    GameProcess process(data);
    Played run;
    process.engine.storage().setObserver(
        [disk = run.disk](const eng::Storage::FileEvent& event) { disk->Observe(event); });
    // The stop: the step seen, then (for a kill) a save begun after it and written.
    bool seen = false, savingAfter = false, savedAfter = false;
    Glissom::Injection::HeadlessGame* playing = nullptr;
    Glissom::Injection::HeadlessGame::Options options{
        settings.serverDir.empty() ? data.path() / "server" : settings.serverDir,
        [&](const std::string& line) {
            run.steps.push_back(line);
            seen = seen || (settings.stop && line.starts_with(settings.stop->line));
            if (line.starts_with("Rooms: ") && playing != nullptr && !run.wispsAtStart)
                run.wispsAtStart = TallyOf(playing->Project().resolve<GlissomGameData>());
            if (settings.beforePlay && line.starts_with("Rooms: ")) settings.beforePlay();
            if (settings.atTutorialsStarted && line == "Tutorials started") settings.atTutorialsStarted();
        },
        nullptr, true, true};
    options.playsWispEvent = settings.wispEvent;
    options.playsCustomerEvent = settings.customerEvent;
    options.playsCustomerEventAfterCapture = settings.customerAfterCapture;
    int savesBegun = 0, savesEnded = 0;
    if (settings.stop)
        options.stopRequested = [&] {
            // Once the step is seen the player stops playing, so the stop, which a kill holds back until
            // a save has been written, comes after that step and no later one, however slow the save.
            if (seen && playing != nullptr)
                if (ScriptedPlayer* player = playing->Player()) player->playsFirstLifeCycle = false;
            if (seen && settings.stop->whileSavesHeld) {
                const bool held = playing->Project().resolve<Gatewise::IPersistenceManager>().IsSavingBlocked();
                // A save still in flight as the summon holds saves back: the frames wait for its answer
                // on the wall clock, so a loaded machine's slow answer cannot outlast the summon's frames.
                if (held && savesBegun != savesEnded) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return held && savesBegun == savesEnded;
            }
            return seen && (settings.stop->clean || savedAfter);
        };
    options.stepTimeoutSeconds = settings.stepTimeoutSeconds;
    options.frameSeconds = settings.frameSeconds;
    Glissom::Injection::HeadlessGame game(options);
    playing = &game;
    EXPECT_TRUE(game.Build());
    auto& persistence = game.Project().resolve<Gatewise::IPersistenceManager>();
    // What a save is built from is taken as it begins: an upload in flight may see later changes.
    std::optional<Played::WispTally> saving;
    const eng::Connection preSave = persistence.OnPreSave.connect([&] {
        savingAfter = savingAfter || seen;
        ++savesBegun;
        saving = TallyOf(game.Project().resolve<GlissomGameData>());
        run.wispsSavedOrBegun.push_back(*saving);
    });
    const eng::Connection postSave = persistence.OnPostSave.connect([&](bool ok) {
        savedAfter = savedAfter || (savingAfter && ok);
        ++savesEnded;
        if (ok && saving) {
            run.wispsSaved = saving;
            run.wispsSavedOrBegun.assign(1, *saving);
        }
    });
    if (settings.saveDelayMs > 0)
        game.Server().faults().set("POST", "/platform/glissom/api/user",
                                   RouteFault{RouteFault::Kind::Delay, settings.saveDelayMs, -1});
    run.through = game.RunToGameScene(600.0);
    if (settings.stop) {
        if (!game.StopAsked())
            ADD_FAILURE() << "the run was not stopped at \"" << settings.stop->line << "\"\n"
                          << joined(run.steps);
        run.atStop = ScriptedPlayer::CensusNow();
        if (settings.stop->clean) {
            run.stopSaved = game.StopCleanly(60.0);
            // The save is built during the stop's frames, in which a step under way may have ended.
            run.afterStop = ScriptedPlayer::CensusNow();
            run.stopLog = process.log.tail(40);
        }
    }
    if (ScriptedPlayer* player = game.Player()) {
        run.censuses = player->Censuses();
        run.goals = player->Goals();
        run.failedStep = player->FailedStep();
    }
    // What the next summon would be given: the counter the save carries on.
    run.nextCreatureID = game.Project().resolve<GlissomGameData>().creatureBucket.CumulativeCreatureCount;
    run.soundDropped = process.log.contains("before Setup! Ignoring.");
    for (const std::string& line : process.log.lines(eng::LogType::Error))
        if (line.find("[MiniEventManager]") != std::string::npos) run.miniEventErrors.push_back(line);
    process.engine.storage().setObserver({});
    run.disk->DecipherAccountTokens(process.engine.storage());
    run.disk->localCopy =
        std::filesystem::path(Stagehold::Constants::CacheFileNames().at("USER_DATA")).filename().string();
    for (const auto& request : game.Server().requestLog().entries())
        run.disk->saveRequests += request.path.ends_with("/api/user");
    return run;
}

Played playOnce(const test::TempFolder& data, double stepTimeoutSeconds = 30.0 * 60.0, int saveDelayMs = 0) {
    return play(data, PlaySettings(stepTimeoutSeconds, saveDelayMs));
}

// The life cycle's reports, in the order they came.
std::vector<std::string> lifeCycleLines(const std::vector<std::string>& steps) {
    std::vector<std::string> found;
    for (const std::string& line : steps)
        for (const char* start :
             {"OnEggSummoned", "OnCaterpillarBecamePupa", "OnPupaBecameMoth", "OnEntityCollectYield"})
            if (line.starts_with(start)) found.push_back(line);
    return found;
}

// The creature a report names: "... (creature 3)".
std::string creatureOf(const std::string& line) {
    const std::size_t at = line.rfind("(creature ");
    return at == std::string::npos ? std::string() : line.substr(at);
}

// In the opened room the first run plays the life cycle through the touches and the panels: each creature
// from its summoned egg through the pupa to the butterfly keeps one creature id, and each butterfly's first
// yield pays; the census comes first, before anything is done, and then each game minute. The game is saved
// at the end, its saves answered late; the next run, killed as the first was, restores the same garden (the
// last yield's currency too), prints it first and then summons one more, its creature id following the
// first run's.
TEST(HeadlessGameTest, TheRunRaisesTwoButterfliesFromSummonedEggsAndTheNextRestoresTheSameGarden) {
    test::TempFolder data;
    const Played first = playOnce(data, 30.0 * 60.0, SlowSaveMilliseconds);
    ASSERT_FALSE(first.censuses.empty()) << joined(first.steps);
    const std::vector<std::string> lines = lifeCycleLines(first.steps);
    ASSERT_GE(lines.size(), 3u) << joined(first.steps);
    EXPECT_TRUE(lines[0].starts_with("OnEggSummoned: an egg of A01 lies in the incubator (creature "))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("OnCaterpillarBecamePupa: the caterpillar of A01 is a pupa"))
        << lines[1];
    EXPECT_TRUE(lines[2].starts_with("OnPupaBecameMoth: the pupa of A01 is a butterfly")) << lines[2];
    const std::string creature = creatureOf(lines[0]);
    EXPECT_FALSE(creature.empty());
    EXPECT_EQ(creatureOf(lines[1]), creature);
    EXPECT_EQ(creatureOf(lines[2]), creature);
    // The restored garden comes first, then a census each game minute.
    const auto census = std::find_if(first.steps.begin(), first.steps.end(),
                                     [](const std::string& line) { return line.starts_with("Census at "); });
    const auto summoned = std::find(first.steps.begin(), first.steps.end(), lines[0]);
    EXPECT_LT(census, summoned);
    for (std::size_t i = 1; i + 1 < first.censuses.size(); ++i)
        EXPECT_NEAR(first.censuses[i].gameSeconds - first.censuses[i - 1].gameSeconds, 60.0, 3.0);

    ASSERT_TRUE(first.through) << joined(first.steps);
    // The tutorial's life-cycle steps, followed as a player would: each begins after the last one is
    // complete, through the first hatch ("eh2") to the first harvest; the flower step ends unbegun, its
    // start refused while the attract step holds it.
    std::vector<std::string> tutorial;
    for (const std::string& line : first.steps)
        if (line.starts_with("Tutorial step '")) tutorial.push_back(line);
    auto at = tutorial.begin();
    for (const std::string id : {"atrct4", "ew1", "eh2", "fcat", "pw1", "ph1", "hrvhd1"}) {
        at = std::find(at, tutorial.end(), "Tutorial step '" + id + "' begins");
        at = std::find(at, tutorial.end(), "Tutorial step '" + id + "' is complete");
        ASSERT_NE(at, tutorial.end()) << id << "\n" << joined(tutorial);
    }
    EXPECT_NE(std::find(tutorial.begin(), tutorial.end(), "Tutorial step 'fplc1' is complete"), tutorial.end());
    // Then the garden's steps, each holding the incubator until the player has done what its pointer
    // shows: the expansion step ends unbegun (the room is open already), then the nectar, the flower's
    // shift, its wait and harvest, and the nectar again; the second egg is summoned only after that.
    at = std::find(at, tutorial.end(), "Tutorial step 'exp3' is complete");
    ASSERT_NE(at, tutorial.end()) << joined(tutorial);
    for (const std::string id : {"cn1", "plfl1", "flw1", "hrvfl1", "cn2"}) {
        at = std::find(at, tutorial.end(), "Tutorial step '" + id + "' begins");
        at = std::find(at, tutorial.end(), "Tutorial step '" + id + "' is complete");
        ASSERT_NE(at, tutorial.end()) << id << "\n" << joined(tutorial);
    }
    const auto gardenStepsDone =
        std::find(first.steps.begin(), first.steps.end(), "Tutorial step 'cn2' is complete");
    ASSERT_EQ(lines.size(), 8u) << joined(lines);
    // Two creatures, each through the four in order under one id; the second is summoned once the
    // first flies, so their lines may interleave.
    std::map<std::string, std::vector<std::string>> byCreature;
    for (const std::string& line : lines)
        byCreature[creatureOf(line)].push_back(line.substr(0, line.find(':')));
    ASSERT_EQ(byCreature.size(), 2u) << joined(lines);
    const auto secondSummon =
        std::find_if(first.steps.begin(), first.steps.end(), [&](const std::string& line) {
            return line.starts_with("OnEggSummoned") && creatureOf(line) != creature;
        });
    EXPECT_LT(gardenStepsDone, secondSummon) << joined(first.steps);
    for (const auto& [id, sequence] : byCreature)
        EXPECT_EQ(sequence, (std::vector<std::string>{"OnEggSummoned", "OnCaterpillarBecamePupa",
                                                      "OnPupaBecameMoth", "OnEntityCollectYield"}))
            << id;
    for (const std::string& line : lines)
        if (line.starts_with("OnEntityCollectYield")) {
            EXPECT_EQ(line.find(" paid +0 SC"), std::string::npos) << line << ": the yield pays SC";
        }
    EXPECT_EQ(first.censuses.back().Count("butterfly"), 2);
    // The local server's garden mini event, through its screens: the free pack the garden page claims as
    // it shows is opened on the reveal panel, a seed is dragged onto a spot, the new event's fertiliser
    // ripens it at once, and the harvest pays points.
    const auto seeds = std::find_if(first.steps.begin(), first.steps.end(), [](const std::string& line) {
        return line.starts_with("Mini event seeds: the pack held ");
    });
    EXPECT_NE(seeds, first.steps.end()) << joined(first.steps);
    const auto garden = std::find_if(first.steps.begin(), first.steps.end(), [](const std::string& line) {
        return line.starts_with("Mini event garden: harvests spot ") && !line.ends_with(" for 0 points");
    });
    EXPECT_NE(garden, first.steps.end()) << joined(first.steps);
    EXPECT_LT(seeds, garden);
    // The event's entity presents the new event and becomes ready, each step told once.
    const auto told = [](const Played& run, const std::string& line) {
        return std::count(run.steps.begin(), run.steps.end(), line);
    };
    const std::string presents = "The mini event's entity presents the event";
    const std::string ready = "The mini event's entity is ready: a tap opens the event's panel";
    EXPECT_EQ(told(first, presents), 1) << joined(first.steps);
    EXPECT_EQ(told(first, ready), 1) << joined(first.steps);
    // The audio was set up before the first sound: none of the life cycle's was dropped.
    EXPECT_FALSE(first.soundDropped);
    const Glissom::Managers::GardenCensus& last = first.censuses.back();

    // Each file was written only when its content changed: the settings and the account record once per
    // change, the upload's local copy at most once per request, each write with one sync of the file
    // and one of its folder.
    const DiskUse& disk = *first.disk;
    ASSERT_GT(disk.total(), 0);
    for (const auto& [name, contents] : disk.writes)
        for (std::size_t i = 1; i < contents.size(); ++i)
            EXPECT_NE(contents[i], contents[i - 1])
                << name << ": write " << i + 1 << " of " << contents.size() << " changed nothing";
    ASSERT_TRUE(disk.writes.contains("localSaveData.json"));
    ASSERT_TRUE(disk.writes.contains(disk.localCopy));
    EXPECT_LE(static_cast<int>(disk.writes.at(disk.localCopy).size()), disk.saveRequests);
    EXPECT_LE(disk.fileSyncs, disk.total());
    EXPECT_LE(disk.folderSyncs, disk.total());

    // The second run is looked at only up to its summon: a short step time-out ends it soon after.
    const Played second = playOnce(data, 60.0);
    ASSERT_FALSE(second.censuses.empty()) << joined(second.steps);
    // The local server's calendar ends the first run's event early on a later run: its summary opens
    // and is told with its medal, once, and the next event is presented and becomes ready.
    const auto summaries = std::count_if(second.steps.begin(), second.steps.end(), [](const std::string& line) {
        return line.starts_with("Mini event summary: the medal ");
    });
    EXPECT_EQ(summaries, 1) << joined(second.steps);
    EXPECT_EQ(told(second, presents), 1) << joined(second.steps);
    EXPECT_EQ(told(second, ready), 1) << joined(second.steps);
    EXPECT_TRUE(second.censuses.front().SameGarden(last)) << joined(last.Lines()) << "\n--- restored:\n"
                                                          << joined(second.censuses.front().Lines());
    const std::vector<std::string> again = lifeCycleLines(second.steps);
    ASSERT_FALSE(again.empty()) << joined(second.steps);
    EXPECT_TRUE(again[0].starts_with("OnEggSummoned")) << again[0];
    // The id counter goes on from the save: no id of the first run is handed out again.
    const std::string id = creatureOf(again[0]);
    ASSERT_FALSE(id.empty()) << again[0];
    EXPECT_GE(std::stoi(id.substr(std::string("(creature ").size())), first.nextCreatureID) << again[0];
}

// Frames twelve times the length of `make run`'s: the frame time stays fixed, and game minutes take a
// twelfth of the frames, so many runs stay affordable; the player's half-second steps still span more
// than one. A run whose saves are answered late on the wall clock keeps the engine's shorter frames.
constexpr double LongFrames = 0.2;

// The creatures of a census: the garden's, those in storage and the butterfly away on a mission.
int creaturesOf(const Glissom::Managers::GardenCensus& census) {
    const bool away = census.mission.find(" away on it") != std::string::npos ||
                      census.mission.find(" back by the pad") != std::string::npos;
    return static_cast<int>(census.entities.size()) - census.Count("summonSpot") + census.stored + away;
}

// The player inventory of the game scene up now.
VerrinGamePlatform::Managers::PlayerInventory& sceneInventory() {
    auto* context =
        eng::engine().sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    return context->SceneContainer()->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
}

// Ten runs in a row on one data folder, each in an engine of its own as ten processes would be: every run
// goes through, starting from the garden the last one left (money and creatures never go backwards), and
// once the garden reaches its cap the runs go on by the rules or end at once, saying why, with the goal
// line true to the garden. Two runs at the cap are given what the rules ask for going on: the third the
// score that unlocks storage (it stores a butterfly and raises one), the tenth the SC of the next room's
// chops (it chops the room open and raises one there).
TEST(HeadlessGameTest, TenRunsOnOneDataFolderEachGoOnFromTheLastAndKeepToTheRulesAtTheCap) {
    test::TempFolder data;
    std::optional<Glissom::Managers::GardenCensus> last;
    bool reachedCap = false;
    int stores = 0;
    constexpr std::int64_t ChopsGrant = 25000;
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE("run " + std::to_string(number));
        PlaySettings settings(30.0 * 60.0, 0, LongFrames);
        if (number == 3) settings.beforePlay = [] { sceneInventory().SetPlayerScore(30); };
        if (number == 10) settings.beforePlay = [] { sceneInventory().ModifySC(ChopsGrant, {}, true); };
        const Played run = play(data, settings);
        ASSERT_TRUE(run.through) << joined(run.steps);
        ASSERT_FALSE(run.censuses.empty()) << joined(run.steps);
        ASSERT_FALSE(run.goals.empty()) << joined(run.steps);
        const Glissom::Managers::GardenCensus& first = run.censuses.front();
        if (last) {
            Glissom::Managers::GardenCensus left = *last;
            if (number == 10) left.sc += ChopsGrant;
            EXPECT_TRUE(first.SameGarden(left)) << joined(left.Lines()) << "\n--- restored:\n"
                                                << joined(first.Lines());
            EXPECT_GE(first.sc, last->sc);
        }
        int creatures = last ? creaturesOf(*last) : 0;
        for (const auto& census : run.censuses) {
            EXPECT_GE(creaturesOf(census), creatures) << joined(census.Lines());
            creatures = creaturesOf(census);
            EXPECT_LE(census.population, census.populationCap) << joined(census.Lines());
        }
        // The goal line the run ended on says why it ended.
        EXPECT_TRUE(run.goals.back().starts_with("the run ends now")) << joined(run.goals);
        // At the cap a run goes on by a chop or a store, or ends at once saying nothing is left to do.
        const bool atCap = std::any_of(run.goals.begin(), run.goals.end(), [](const std::string& goal) {
            return goal.find("at its cap") != std::string::npos;
        });
        reachedCap = reachedCap || atCap;
        if (atCap) {
            const bool wentOn =
                !linesStarting(run.steps, "Chop ").empty() || !linesStarting(run.steps, "Stored: ").empty();
            EXPECT_TRUE(wentOn || run.goals.back().starts_with("the run ends now, with nothing left to do"))
                << joined(run.goals);
        }
        EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
        stores += static_cast<int>(linesStarting(run.steps, "Stored: ").size());
        last = run.censuses.back();
    }
    EXPECT_TRUE(reachedCap);
    ASSERT_TRUE(last.has_value());
    // Storage opens at score 10 with the local server's overlay, so each run at the cap may store one.
    EXPECT_GE(stores, 1);
    EXPECT_EQ(last->stored, stores) << joined(last->Lines());
    // The incubator's room, the mission area's (open from the first butterfly's score) and the chopped one.
    EXPECT_EQ(last->openRooms.size(), 3u) << joined(last->Lines());
}

// The garden's hints as the played run sees them: below the unlock score they are held back (the run
// is told how many are ready to show); at it, each shows with its word on what it hints at, one at a
// time, each ended before the next.
TEST(HeadlessGameTest, AGardenBelowTheUnlockScoreHoldsItsHintsBackAndAtItShowsThemOneAtATime) {
    test::TempFolder data;
    const Played below = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(below.through) << joined(below.steps);
    EXPECT_TRUE(linesStarting(below.steps, "Hint shown: ").empty()) << joined(below.steps);
    EXPECT_FALSE(linesStarting(below.steps, "Hints held back below a score of 90: ").empty())
        << joined(below.steps);

    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.beforePlay = [] { sceneInventory().SetPlayerScore(90); };
    const Played at = play(data, settings);
    ASSERT_TRUE(at.through) << joined(at.steps);
    ASSERT_FALSE(linesStarting(at.steps, "Hint shown: ").empty()) << joined(at.steps);
    bool showing = false;
    for (const std::string& line : at.steps) {
        if (line.starts_with("Hint shown: ")) {
            EXPECT_FALSE(showing) << "a second hint while one shows:\n" << joined(at.steps);
            EXPECT_NE(line.find("\" ("), std::string::npos) << line;
            showing = true;
        }
        if (line.starts_with("Hint ended: ")) showing = false;
    }
    EXPECT_TRUE(linesStarting(at.steps, "Error").empty()) << joined(at.steps);
}

// A gift box and a hidden bug in the garden: the played run taps each once, as a player would, and tells
// what each paid; the census shows the box until it is opened.
TEST(HeadlessGameTest, APlayedRunOpensTheGiftBoxAndTapsTheHiddenBugItFindsOnce) {
    test::TempFolder data;
    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.beforePlay = [] {
        auto* context =
            eng::engine().sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        ASSERT_NE(context, nullptr);
        eng::Container& scene = *context->SceneContainer();
        // The rooms of the garden's gift slot and hidden-bug slot, chopped open.
        auto& expansions = scene.resolve<VerrinGamePlatform::Managers::ExpansionManager>();
        for (const char* room : {"g71", "g77"})
            for (int chop = 0; chop < 5 && expansions.GetIsExpansionClosed(room); ++chop)
                expansions.IncrementNumChops(room, 1);
        Stagehold::MailAttachment coins;
        coins.itemName = "HC_2";
        coins.itemQuantity = 1;
        scene.resolve<VerrinGamePlatform::Managers::GiftManager>().ReceiveGift(
            3, "Ann", "", 0, std::vector<Stagehold::MailAttachment>{coins}, std::nullopt);
        auto bug = scene.resolve<Glissom::Managers::GameSpawnManager>().GetEntitySpawnItem("LEAFBUG");
        ASSERT_TRUE(bug.has_value());
        scene.resolve<VerrinGamePlatform::Managers::EntitySpawnManager>().DebugFillAllSlotsOfType(*bug, 1);
    };
    const Played run = play(data, settings);
    ASSERT_TRUE(run.through) << joined(run.steps);
    const std::vector<std::string> opened = linesStarting(run.steps, "Gift: the gift box ");
    ASSERT_EQ(opened.size(), 1u) << joined(run.steps);
    EXPECT_NE(opened[0].find("1 reward(s) (HC_2): 2 HC"), std::string::npos) << opened[0];
    const std::vector<std::string> found = linesStarting(run.steps, "Hidden bug: the LEAFBUG was found: ");
    ASSERT_EQ(found.size(), 1u) << joined(run.steps);
    EXPECT_NE(found[0].find(" SC"), std::string::npos) << found[0];
    ASSERT_FALSE(run.censuses.empty());
    EXPECT_EQ(run.censuses.front().giftBoxes, 1) << joined(run.censuses.front().Lines());
    // The decoration the first spot's goal gives sends a gift of its own; one box is opened a run.
    EXPECT_EQ(linesStarting(run.steps, "Decoration DECOR_002A used its ability getGiftFromFrog").size(), 1u)
        << joined(run.steps);
    // It went on its spot through the decoration menu, which the census then tells.
    EXPECT_EQ(linesStarting(run.steps, "Decoration DECOR_002A placed on the spot ").size(), 1u) << joined(run.steps);
    EXPECT_FALSE(run.censuses.back().decorationsPlaced.empty()) << joined(run.censuses.back().Lines());
    // The admin mail the run ends with leaves its own box.
    const int mailBoxes = static_cast<int>(linesStarting(run.steps, "Mail: the admin mail's gift box ").size());
    EXPECT_EQ(run.censuses.back().giftBoxes, 1 + mailBoxes) << joined(run.censuses.back().Lines());
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

// The played run launches the idle flower's shifts through its menu, as a finger would (the first, and
// the bee-fly's once the nectar is eaten): each offer read is followed by one start, charged the price
// the menu showed, before the next offer.
TEST(HeadlessGameTest, APlayedRunLaunchesPollenShiftsThroughTheFlowersMenuEachOnceAtItsPrice) {
    test::TempFolder data;
    const Played run = playOnce(data);
    ASSERT_TRUE(run.through) << joined(run.steps);
    const std::string offer = "The pollen flower's menu offers shift 1 for ";
    const std::string launch = "Nectar shift 1 launched through the pollen flower's menu for ";
    std::vector<std::string> paired;
    std::optional<std::string> price;
    for (const std::string& line : run.steps) {
        if (line.starts_with(offer)) {
            EXPECT_FALSE(price.has_value()) << "an offer without its start before: " << line;
            const std::string shown = line.substr(offer.size(), line.find(" (") - offer.size());
            price = shown == "Free" ? "0" : shown;
        } else if (line.starts_with(launch)) {
            ASSERT_TRUE(price.has_value()) << "a start no offer came before: " << line;
            EXPECT_TRUE(line.starts_with(launch + *price + " SC: ")) << line;
            paired.push_back(line);
            price.reset();
        }
    }
    EXPECT_FALSE(price.has_value()) << "the last offer was not started";
    ASSERT_GE(paired.size(), 1u) << joined(run.steps);
    bool working = false;
    for (const auto& census : run.censuses)
        for (const auto& entry : census.entities)
            working = working || (entry.type == "hdFlower" && entry.state.starts_with("working shift 1,"));
    EXPECT_TRUE(working) << joined(run.censuses.back().Lines());
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

// Once the life cycle is through the played run opens the prize wheel, watches one video the ads stand-in
// plays through, spins and is granted the wedge it landed on once (the currency it paid is the wedge's
// amount), then closes the menu back to the bottom bar; a spin an earlier run left owed (killed after its
// video) is spun without a video. The census then tells the videos and no spin owed.
TEST(HeadlessGameTest, APlayedRunSpinsThePrizeWheelAfterOneScriptedVideoAndIsGrantedItsWedgeOnce) {
    for (const bool owedAtStart : {false, true}) {
        SCOPED_TRACE(owedAtStart ? "a spin owed at the start" : "a new garden");
        test::TempFolder data;
        PlaySettings settings(30.0 * 60.0, 0, LongFrames);
        int grants = 0;
        eng::Connection granted;
        settings.beforePlay = [&] {
            auto* context = eng::engine()
                                .sceneDirector()
                                .findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
            ASSERT_NE(context, nullptr);
            eng::Container& scene = *context->SceneContainer();
            granted = scene.resolve<VerrinGamePlatform::Managers::RewardVideoManager>()
                          .OnVideoRewardGranted.connect([&grants] { ++grants; });
            if (owedAtStart)
                scene.resolve<VerrinGamePlatform::Managers::PlayerInventory>().SetWheelRewardClaimStatus(
                    true);
        };
        const Played run = play(data, settings);
        ASSERT_TRUE(run.through) << joined(run.steps);
        EXPECT_EQ(linesStarting(run.steps, "Prize wheel: a video watched (scripted); a spin is owed").size(),
                  owedAtStart ? 0u : 1u)
            << joined(run.steps);
        EXPECT_EQ(linesStarting(run.steps, "Prize wheel: a spin an earlier run left is owed").size(),
                  owedAtStart ? 1u : 0u);
        EXPECT_TRUE(linesStarting(run.steps, "Prize wheel: could not").empty()) << joined(run.steps);
        std::vector<std::string> spins;
        for (const std::string& line : linesStarting(run.steps, "Prize wheel: "))
            if (line.find(" degrees in ") != std::string::npos) spins.push_back(line);
        ASSERT_EQ(spins.size(), 1u) << joined(run.steps);
        EXPECT_EQ(grants, 1);
        // "... onto wedge 4 (SC x5): 5 SC; no spin owed": a currency wedge pays its amount once.
        const std::string& spin = spins[0];
        const std::size_t open = spin.find(" ("), times = spin.find(" x", open),
                          close = spin.find("): ", open);
        ASSERT_TRUE(open != std::string::npos && times < close && close != std::string::npos) << spin;
        const std::string item = spin.substr(open + 2, times - open - 2);
        const std::string amount = spin.substr(times + 2, close - times - 2);
        const std::string paid = spin.substr(close + 3, spin.find(';', close) - close - 3);
        const std::string expected =
            item == "SC" || item == "HC" ? amount + " " + item : "nothing in currency";
        EXPECT_EQ(paid, expected) << spin;
        EXPECT_TRUE(spin.ends_with("; no spin owed")) << spin;
        EXPECT_EQ(linesStarting(run.steps, "Prize wheel: the menu is closed; the bottom bar is back").size(),
                  1u)
            << joined(run.steps);
        ASSERT_FALSE(run.censuses.empty());
        const Glissom::Managers::GardenCensus& last = run.censuses.back();
        EXPECT_EQ(last.videosWatched, owedAtStart ? 0 : 1) << joined(last.Lines());
        EXPECT_FALSE(last.spinOwed);
        EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
    }
}

// The local overlay opens the calendar at a score of 10: a played run opens it through the bottom bar once
// and claims today's reward through today's cell, the beetle bank saving 2 HC; the next run of that day
// finds today claimed, says so and saves nothing more (a next run after midnight claims its own day once).
TEST(HeadlessGameTest, APlayedRunClaimsTodaysRewardThroughTheCalendarOnceAndTheNextRunFindsItClaimed) {
    test::TempFolder data;
    const Played first = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(first.through) << joined(first.steps);
    EXPECT_EQ(linesStarting(first.steps, "Calendar: opened through the bottom bar").size(), 1u)
        << joined(first.steps);
    const std::vector<std::string> claimed =
        linesStarting(first.steps, "Calendar: today's reward claimed through today's cell: ");
    ASSERT_EQ(claimed.size(), 1u) << joined(first.steps);
    EXPECT_TRUE(claimed[0].ends_with("the beetle bank 0 -> 2 HC (\"Saved: 2\")")) << claimed[0];

    const Played second = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(second.through) << joined(second.steps);
    EXPECT_EQ(linesStarting(second.steps, "Calendar: opened through the bottom bar").size(), 1u);
    const std::vector<std::string> again =
        linesStarting(second.steps, "Calendar: today's reward claimed through today's cell: ");
    const std::vector<std::string> already =
        linesStarting(second.steps, "Calendar: today's reward was claimed already; ");
    EXPECT_EQ(again.size() + already.size(), 1u) << joined(second.steps);
    if (!already.empty()) {
        EXPECT_TRUE(already[0].ends_with("the beetle bank holding 2 HC")) << already[0];
    }
    if (!again.empty()) {
        EXPECT_TRUE(again[0].ends_with("the beetle bank 2 -> 4 HC (\"Saved: 4\")")) << again[0];
    }
    for (const Played* run : {&first, &second})
        EXPECT_TRUE(linesStarting(run->steps, "Calendar: could not").empty()) << joined(run->steps);
}

// The first run ends the local server's garden event early; the capture event that follows runs in the
// second: the player claims the ready wisp mother, her burst comes into the garden, and the player taps
// wisps and tries their captures, each caught or escaped.
TEST(HeadlessGameTest, TheRunAfterTheGardenEventPlaysTheWispCaptureEventAndTriesToCatchItsWisps) {
    test::TempFolder data;
    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.wispEvent = true;
    const Played first = play(data, settings);
    ASSERT_TRUE(first.through) << joined(first.steps);
    const Played second = play(data, settings);
    ASSERT_TRUE(second.through) << joined(second.steps);
    EXPECT_FALSE(linesStarting(second.steps, "Wisp event: a burst came into the garden").empty())
        << joined(second.steps);
    const std::vector<std::string> tries = linesStarting(second.steps, "Tapped wisp ");
    ASSERT_FALSE(tries.empty()) << joined(second.steps);
    for (const std::string& line : tries)
        EXPECT_TRUE(line.ends_with(": caught") || line.ends_with(": it escaped")) << line;
}

// The run after the garden event plays a customer orders event: its wisps are caught for order items,
// the customer page opens once they make the first orders achievable, and one order is served and paid.
TEST(HeadlessGameTest, TheRunAfterTheGardenEventServesOneCustomerOrderAndTellsItsPoints) {
    test::TempFolder data;
    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.customerEvent = true;
    const Played first = play(data, settings);
    ASSERT_TRUE(first.through) << joined(first.steps);
    const Played second = play(data, settings);
    ASSERT_TRUE(second.through) << joined(second.steps);
    EXPECT_FALSE(linesStarting(second.steps, "Customer event: opened the customer page, first orders: ").empty())
        << joined(second.steps);
    const std::vector<std::string> served = linesStarting(second.steps, "Customer event: served order ");
    ASSERT_EQ(served.size(), 1u) << joined(second.steps);
    EXPECT_NE(served[0].find(" points; the event's points 0 -> "), std::string::npos) << served[0];
}

// The third run on a folder ends the capture event the second run played and plays the customer orders
// event that follows it: one order served and its points told.
TEST(HeadlessGameTest, TheThirdRunEndsTheCaptureEventAndServesOneOrderOfTheCustomerEventAfterIt) {
    test::TempFolder data;
    const PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    const Played first = play(data, settings);
    ASSERT_TRUE(first.through) << joined(first.steps);
    const Played second = play(data, settings);
    ASSERT_TRUE(second.through) << joined(second.steps);
    EXPECT_FALSE(linesStarting(second.steps, "Wisp event: a burst came into the garden").empty())
        << joined(second.steps);
    EXPECT_TRUE(linesStarting(second.steps, "Customer event: ").empty()) << joined(second.steps);
    const Played third = play(data, settings);
    ASSERT_TRUE(third.through) << joined(third.steps);
    const std::vector<std::string> served = linesStarting(third.steps, "Customer event: served order ");
    ASSERT_EQ(served.size(), 1u) << joined(third.steps);
    EXPECT_NE(served[0].find(" points; the event's points "), std::string::npos) << served[0];
    for (const Played* run : {&first, &second, &third}) {
        EXPECT_TRUE(linesStarting(run->steps, "Error").empty()) << joined(run->steps);
        EXPECT_TRUE(run->miniEventErrors.empty()) << joined(run->miniEventErrors);
    }
}

// A capture tried through the wisp's panel pays, and takes the wisp off the saved counts, in the frame it
// is tried. Killed once a save after the first try has been written, the restart restores the points and
// the wisps that save counted, so no wisp is paid for twice; a third run on the folder reads the capture
// event's saved gifts without an error.
TEST(HeadlessGameTest, AWispCaptureCutByAKillIsPaidOnceAndTheRestartRestoresWhatTheSaveCounted) {
    test::TempFolder data;
    // The restart plays on in the same capture event.
    PlaySettings plain(30.0 * 60.0, 0, LongFrames);
    plain.customerAfterCapture = false;
    const Played first = play(data, plain);
    ASSERT_TRUE(first.through) << joined(first.steps);
    PlaySettings killing(30.0 * 60.0, 0, LongFrames, StopAt{"Tapped wisp ", false});
    killing.customerAfterCapture = false;
    const Played killed = play(data, killing);
    const std::vector<std::string> tries = linesStarting(killed.steps, "Tapped wisp ");
    ASSERT_FALSE(tries.empty()) << joined(killed.steps);
    ASSERT_TRUE(killed.wispsSaved.has_value());
    // A catch told before the kill is in the save's points: "(45% to catch, +20) ... caught".
    if (tries[0].ends_with(": caught")) {
        const std::size_t plus = tries[0].find(", +");
        ASSERT_NE(plus, std::string::npos) << tries[0];
        EXPECT_GE(killed.wispsSaved->points, std::stoi(tries[0].substr(plus + 3))) << tries[0];
    }

    const Played restarted = play(data, plain);
    ASSERT_TRUE(restarted.through) << joined(restarted.steps);
    ASSERT_TRUE(restarted.wispsAtStart.has_value());
    const auto& possible = killed.wispsSavedOrBegun;
    EXPECT_NE(std::find(possible.begin(), possible.end(), *restarted.wispsAtStart), possible.end())
        << "restarted with " << restarted.wispsAtStart->points << " points, " << restarted.wispsAtStart->wisps
        << " wisps; the last save written held " << killed.wispsSaved->points << " points, "
        << killed.wispsSaved->wisps << " wisps";
    int outcomes = 0;
    for (const std::string& line : linesStarting(restarted.steps, "Tapped wisp "))
        outcomes += line.ends_with(": caught") || line.ends_with(": it escaped");
    EXPECT_LE(outcomes, restarted.wispsAtStart->wisps) << joined(restarted.steps);
    for (const Played* run : {&first, &killed, &restarted})
        EXPECT_TRUE(run->miniEventErrors.empty()) << joined(run->miniEventErrors);
}

// The played run posts the server's own mail (gems attached) once per data folder. Stopped right after
// the post (the orderly stop SIGTERM asks for), the restart posts nothing; a mailbox check brings the
// mail, its notice is tapped away and its gift box holds the gems, paid once at most; a later run posts
// nothing. The stop's own save may check the mailbox first (its gap since the last check may be over):
// then the stopped run hands the gift over and the restart finds its box without the mail.
TEST(HeadlessGameTest, TheAdminMailPostedBeforeAStopArrivesOnTheRestartAndIsPaidOnce) {
    test::TempFolder data;
    const char* postLine = "Mail: an admin mail (id ";
    const Played posted = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{postLine, true}));
    ASSERT_EQ(linesStarting(posted.steps, postLine).size(), 1u) << joined(posted.steps);

    const Played resumed = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(resumed.through) << joined(resumed.steps) << "\n--- POSTED:\n" << joined(posted.steps);
    EXPECT_TRUE(linesStarting(resumed.steps, postLine).empty()) << joined(resumed.steps);
    std::vector<std::string> arrived;
    for (const std::string& line : linesStarting(resumed.steps, "Mail: the admin mail "))
        if (line.ends_with(" arrived, its notice tapped away") || line.ends_with(" arrived, its notice closed") ||
            line.ends_with(" did not come again; it was paid on an earlier run"))
            arrived.push_back(line);
    EXPECT_EQ(arrived.size(), 1u) << joined(resumed.steps);
    // The box is found by the mail's play, or (restored with the save) opened by the garden's play first.
    std::vector<std::string> box = linesStarting(resumed.steps, "Mail: the admin mail's gift box ");
    if (box.empty())
        for (const std::string& line : linesStarting(resumed.steps, "Gift: the gift box "))
            if (line.find("(HC x7)") != std::string::npos) box.push_back(line);
    ASSERT_EQ(box.size(), 1u) << joined(resumed.steps);
    EXPECT_TRUE(box[0].find("holding 7 HC") != std::string::npos || box[0].find("(HC x7)") != std::string::npos)
        << box[0];

    const Played later = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(later.through) << joined(later.steps);
    EXPECT_TRUE(linesStarting(later.steps, postLine).empty()) << joined(later.steps);
    EXPECT_TRUE(linesStarting(later.steps, "Mail: the admin mail's gift box ").empty()) << joined(later.steps);
    const std::vector<std::string> earlier = linesStarting(later.steps, "Mail: the admin mail ");
    ASSERT_EQ(earlier.size(), 1u) << joined(later.steps);
    EXPECT_TRUE(earlier[0].ends_with(" came on an earlier run")) << earlier[0];
    // The box pays when the garden's play opens it (one box a run): once at most.
    int paid = 0;
    for (const Played* run : {&posted, &resumed, &later}) {
        EXPECT_TRUE(linesStarting(run->steps, "Error").empty()) << joined(run->steps);
        for (const std::string& line : linesStarting(run->steps, "Gift: the gift box "))
            paid += line.find("(HC x7): 7 HC") != std::string::npos;
    }
    EXPECT_LE(paid, 1);
}

// The played run adds a friend the local server knows by code through the social menu and sends the day's
// free gift once per data folder. Stopped right after the gift went (the orderly stop SIGTERM asks for),
// the restart sends nothing more and finds the one point the gift earned.
TEST(HeadlessGameTest, APlayedRunGiftsAFriendAddedByCodeOnceAndTheRestartKeepsTheOnePoint) {
    test::TempFolder data;
    const char* sentLine = "Social: the daily gift went to Garden Pal through the send button";
    const Played sent = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{sentLine, true}));
    EXPECT_EQ(linesStarting(sent.steps, "Social: Garden Pal was added by the code typed as \"gardenpal\"").size(), 1u)
        << joined(sent.steps);
    const std::vector<std::string> gift = linesStarting(sent.steps, sentLine);
    ASSERT_EQ(gift.size(), 1u) << joined(sent.steps);
    EXPECT_TRUE(gift[0].ends_with("level 0 with 0 point(s) before, level 0 with 1 point(s) now")) << gift[0];

    const Played later = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(later.through) << joined(later.steps);
    EXPECT_TRUE(linesStarting(later.steps, sentLine).empty()) << joined(later.steps);
    const std::vector<std::string> earlier =
        linesStarting(later.steps, "Social: the daily gift went to Garden Pal on an earlier run; ");
    ASSERT_EQ(earlier.size(), 1u) << joined(later.steps);
    EXPECT_TRUE(earlier[0].ends_with("level 0 with 1 point(s)")) << earlier[0];
    for (const Played* run : {&sent, &later}) {
        EXPECT_TRUE(linesStarting(run->steps, "Error").empty()) << joined(run->steps);
        EXPECT_TRUE(linesStarting(run->steps, "Social: could not").empty()) << joined(run->steps);
    }
}

// The played run opens the settings home from the heads-up display, the settings view and, from the
// home's link-account button, the account menu, whose connect button opens the maker's login screen in
// the game; closing it goes back to the account menu. A release build shows no debug button.
TEST(HeadlessGameTest, APlayedRunOpensTheSettingsAndTheMakersLoginScreenFromTheAccountMenu) {
    test::TempFolder data;
    const Played run = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(run.through) << joined(run.steps);
    EXPECT_EQ(linesStarting(run.steps, "Settings: the home shows no debug button and the link-account button").size(),
              1u)
        << joined(run.steps);
    EXPECT_EQ(linesStarting(run.steps, "Settings: the view shows music at 50% and 1 language(s)").size(), 1u)
        << joined(run.steps);
    EXPECT_EQ(linesStarting(run.steps, "Account: the maker's login screen opened from the account menu").size(), 1u)
        << joined(run.steps);
    EXPECT_EQ(linesStarting(run.steps, "Account: the login screen closed back to the account menu").size(), 1u)
        << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Settings: could not").empty()) << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

// Once the life cycle is through the played run leafs through the book's sets chapter by the next-page
// button: every set page from the first to the chapter's last is told once, in order, with the sets it
// shows; the set taller than a page is told on each of its pages with its page in the title.
TEST(HeadlessGameTest, APlayedRunLeafsThroughEverySetsPageAndTellsItsSets) {
    test::TempFolder data;
    const Played run = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(run.through) << joined(run.steps);
    const std::vector<std::string> opened = linesStarting(run.steps, "Book: opened from the bottom bar");
    ASSERT_EQ(opened.size(), 1u) << joined(run.steps);
    // "Book: 11 pages (Contents 1, Sets 8, EventSets 2), open at ...": the sets chapter's page count.
    int setsPages = 0;
    for (const std::string& line : run.steps) {
        const std::size_t at = line.find(", Sets ");
        if (line.starts_with("Book: ") && line.find(" pages (") != std::string::npos &&
            at != std::string::npos) {
            setsPages = std::stoi(line.substr(at + std::string(", Sets ").size()));
            break;
        }
    }
    ASSERT_GT(setsPages, 2) << joined(run.steps);
    const std::vector<std::string> told = linesStarting(run.steps, "Book: Sets page ");
    ASSERT_EQ(told.size(), static_cast<std::size_t>(setsPages - 1)) << joined(run.steps);
    std::vector<std::string> spread;
    for (std::size_t i = 0; i < told.size(); ++i) {
        const std::string page = "Book: Sets page " + std::to_string(i + 2) + " (book page ";
        EXPECT_TRUE(told[i].starts_with(page)) << told[i];
        EXPECT_EQ(told[i].find(" shows no set"), std::string::npos) << told[i];
        for (const char* part : {" (1/2), ", " (2/2), "})
            if (told[i].find(part) != std::string::npos) spread.push_back(part);
    }
    EXPECT_EQ(spread, (std::vector<std::string>{" (1/2), ", " (2/2), "})) << joined(told);
    EXPECT_TRUE(linesStarting(run.steps, "Book: could not").empty()) << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

// The local server's tuning opens missions in a new garden: once the life cycle is through, the first run
// drags a qualified butterfly onto the launch pad, starts the bird's first mission on its panel, waits the
// mission out and claims it at the bird; the next run finds the butterfly back once, the reward granted once,
// and plays no second mission.
TEST(HeadlessGameTest, AGardenWithMissionsOpenFliesAndClaimsOneMissionAndTheNextRunFindsItDone) {
    test::TempFolder data;
    const Played first = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(first.through) << joined(first.steps);
    for (const char* step : {"A butterfly of ", "Mission mission_001 started at the bird",
                             "Mission mission_001 is over: tapped", "The mission is claimed"})
        EXPECT_EQ(std::count_if(first.steps.begin(), first.steps.end(),
                                [step](const std::string& line) {
                                    return line.starts_with(step) &&
                                           (std::string(step) != "A butterfly of " ||
                                            line.find("launch pad") != std::string::npos);
                                }),
                  1)
            << step << "\n"
            << joined(first.steps);
    // The claim pays the first mission's 100 SC (a yield may land in the same moment).
    const std::vector<std::string> claimed = linesStarting(first.steps, "The mission is claimed: +");
    ASSERT_EQ(claimed.size(), 1u) << joined(first.steps);
    EXPECT_GE(std::stoi(claimed[0].substr(std::string("The mission is claimed: +").size())), 100)
        << claimed[0];
    EXPECT_TRUE(linesStarting(first.steps, "Error").empty()) << joined(first.steps);
    ASSERT_FALSE(first.censuses.empty());
    const Glissom::Managers::GardenCensus& last = first.censuses.back();
    EXPECT_EQ(last.Count("butterfly"), 2) << joined(last.Lines());

    const Played second = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(second.through) << joined(second.steps);
    ASSERT_FALSE(second.censuses.empty());
    EXPECT_TRUE(second.censuses.front().SameGarden(last)) << joined(last.Lines()) << "\n--- restored:\n"
                                                          << joined(second.censuses.front().Lines());
    EXPECT_TRUE(linesStarting(second.steps, "Mission ").empty()) << joined(second.steps);
}

// A mission longer than half of what a step may be awaited is left alone (an older garden's current
// mission can last hours): with a step timeout of 5.5 game minutes the first mission's 3 minutes are too
// long, and the run ends through without starting it.
TEST(HeadlessGameTest, AMissionLongerThanTheRunWaitsIsNotStarted) {
    test::TempFolder data;
    const Played run = play(data, PlaySettings(5.5 * 60.0, 0, LongFrames));
    ASSERT_TRUE(run.through) << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Mission ").empty()) << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

// Killed while the butterfly is away, once the start's save is written: the restart finds the mission
// running with the butterfly in its record only, waits it out and claims it, paying the reward once; it
// drags no butterfly and starts nothing again.
TEST(HeadlessGameTest, AMissionKilledWhileRunningResumesOnTheRestartAndIsClaimedOnce) {
    test::TempFolder data;
    const Played first = play(
        data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{"Mission mission_001 is under way", false}));
    ASSERT_TRUE(first.atStop.has_value());
    EXPECT_NE(first.atStop->mission.find(" away on it"), std::string::npos) << first.atStop->mission;
    EXPECT_EQ(first.atStop->Count("butterfly"), 1) << joined(first.atStop->Lines());

    // The restart's steps may last longer than twice the mission, so the player waits it out however
    // soon the rest of its run is through.
    const Played second = play(data, PlaySettings(90.0 * 60.0, 0, LongFrames));
    ASSERT_TRUE(second.through) << joined(second.steps);
    ASSERT_FALSE(second.censuses.empty());
    const Glissom::Managers::GardenCensus& restored = second.censuses.front();
    EXPECT_NE(restored.mission.find("\"mission_001\" running"), std::string::npos) << restored.mission;
    EXPECT_EQ(restored.Count("butterfly"), 1) << joined(restored.Lines());
    for (const std::string& line : second.steps) {
        EXPECT_EQ(line.find("onto the launch pad"), std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("Mission mission_001 started")) << line;
    }
    const std::vector<std::string> claimed = linesStarting(second.steps, "The mission is claimed: +");
    ASSERT_EQ(claimed.size(), 1u) << joined(second.steps);
    EXPECT_GE(std::stoi(claimed[0].substr(std::string("The mission is claimed: +").size())), 100)
        << claimed[0];
    EXPECT_TRUE(linesStarting(second.steps, "Error").empty()) << joined(second.steps);
}

// The orderly stop asked for while a summon holds saves back (its roll has spent the flowers, its egg is
// not made yet) and no save is in flight: the stop lets the summon finish and then saves, so the restart
// finds the currency, the shop's purchases and the egg the stop had, and summons that egg no more.
TEST(HeadlessGameTest, AnOrderlyStopDuringASummonSavesOnceTheSummonIsThrough) {
    test::TempFolder data;
    const Played first =
        play(data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{"Attract: ", true, true}));
    ASSERT_TRUE(first.atStop.has_value() && first.afterStop.has_value());
    EXPECT_TRUE(first.stopSaved) << joined(first.steps) << "\n--- the stop's log:\n" << first.stopLog;
    EXPECT_EQ(linesStarting(first.steps, "Stopping: saving is held back").size(), 1u) << joined(first.steps);
    EXPECT_EQ(first.afterStop->Count("egg"), 1) << joined(first.afterStop->Lines());

    const Played second = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{"OnEggSummoned", true}));
    ASSERT_FALSE(second.censuses.empty()) << joined(second.steps);
    const Glissom::Managers::GardenCensus& restored = second.censuses.front();
    EXPECT_EQ(restored.sc, first.afterStop->sc) << joined(restored.Lines());
    EXPECT_EQ(restored.hc, first.afterStop->hc) << joined(restored.Lines());
    EXPECT_EQ(restored.shopPurchases, first.afterStop->shopPurchases) << joined(restored.Lines());
    EXPECT_EQ(restored.Count("egg"), 1) << joined(restored.Lines());
    EXPECT_TRUE(linesStarting(second.steps, "Attract: the incubator summons egg 1").empty())
        << joined(second.steps);
}

// The game stopped at each step of a creature's life cycle, in turn on one data folder (each restart is
// stopped at the next step), with the orderly stop of Ctrl-C or killed once the step's save is written:
// each restart goes on from the saved step (the step is not done again, the garden is the one the stop
// saved, nothing the player earned is lost), and the last one goes through.
class HeadlessGameStopTest : public ::testing::TestWithParam<bool> {};

TEST_P(HeadlessGameStopTest, StoppedAtEachStepOfTheLifeCycleTheRestartGoesOnFromTheSavedStep) {
    const bool clean = GetParam();
    struct Point {
        const char* step;
        const char* line;
        // Whether the step itself may come again after the restart: a summon under way is not saved,
        // and a hatch or an emergence under way is played again from the ready egg or pupa.
        bool again;
    };
    const Point points[] = {
        {"attract", "Attract: ", true},
        {"egg", "OnEggSummoned", false},
        {"hatch", "The egg hatched", true},
        {"feeding 1", "Feeding 1 ", false},
        {"feeding 2", "Feeding 2 ", false},
        {"feeding 3", "Feeding 3 ", false},
        {"pupa", "OnCaterpillarBecamePupa", false},
        {"emergence", "The pupa of ", true},
        {"yield", "OnEntityCollectYield", false},
    };
    test::TempFolder data;
    std::optional<Played> stopped;
    std::string stopLine;
    for (const Point& point : points) {
        SCOPED_TRACE(std::string("stopped at ") + point.step);
        Played run = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames, StopAt{point.line, clean}));
        ASSERT_TRUE(run.failedStep.empty()) << joined(run.steps);
        ASSERT_TRUE(run.atStop.has_value());
        if (stopped) {
            ASSERT_FALSE(run.censuses.empty()) << joined(run.steps);
            const auto& restored = run.censuses.front();
            // A step under way at the stop (a summon, a hatch, an emergence) may be saved before or
            // after it: only an orderly stop between steps saves the very garden it stopped in.
            if (clean && stopLine.size() > 0) {
                EXPECT_TRUE(restored.SameGarden(*stopped->atStop) || restored.SameGarden(*stopped->afterStop))
                    << joined(stopped->atStop->Lines()) << "\n--- restored:\n"
                    << joined(restored.Lines());
            } else {
                // What was spent between the last census and the stop stays spent: an orderly stop keeps
                // the SC it stopped with (or had once the step under way ended), a kill what it last saved.
                const auto floor = clean ? std::min(stopped->atStop->sc, stopped->afterStop->sc)
                                         : (stopped->censuses.empty() ? 0 : stopped->censuses.back().sc);
                EXPECT_GE(restored.sc, floor) << joined(stopped->steps) << "\n--- at the stop:\n"
                                              << joined(stopped->atStop->Lines()) << "\n--- restored:\n"
                                              << joined(restored.Lines()) << "\n--- the restart:\n"
                                              << joined(run.steps) << "\n--- the stop's log:\n"
                                              << stopped->stopLog;
                EXPECT_GE(creaturesOf(restored), creaturesOf(stopped->censuses.back()));
            }
            EXPECT_EQ(std::count(run.steps.begin(), run.steps.end(), stopLine), 0) << stopLine;
        }
        const auto at = std::find_if(run.steps.begin(), run.steps.end(),
                                     [&](const std::string& line) { return line.starts_with(point.line); });
        ASSERT_NE(at, run.steps.end()) << joined(run.steps);
        stopLine = point.again ? std::string() : *at;
        if (clean) {
            EXPECT_TRUE(run.stopSaved || point.again) << joined(run.steps);
        }
        stopped = std::move(run);
    }
    const Played last = play(data, PlaySettings(30.0 * 60.0, 0, LongFrames));
    EXPECT_TRUE(last.through) << joined(last.steps);
    EXPECT_EQ(std::count(last.steps.begin(), last.steps.end(), stopLine), 0) << stopLine;
    ASSERT_FALSE(last.censuses.empty());
    EXPECT_GE(last.censuses.back().Count("butterfly"), 2) << joined(last.censuses.back().Lines());
}

INSTANTIATE_TEST_SUITE_P(Stops, HeadlessGameStopTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OrderlyStop") : std::string("Killed");
                         });

// ---- The program itself ----

struct Launched {
    pid_t pid = -1;
    int out = -1;
    std::string text;
};

Launched launch(const std::string& dataDir) {
    Launched game;
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe";
        return game;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = GLISSOM_GAME_PROGRAM;
    std::string flag = "--data-dir";
    std::string dir = dataDir;
    char* argv[] = {program.data(), flag.data(), dir.data(), nullptr};
    const int rc = posix_spawn(&game.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        ADD_FAILURE() << "spawn failed";
        close(fds[0]);
        return game;
    }
    game.out = fds[0];
    return game;
}

// Reads the program's output until it holds the text (true) or the output ends or time runs out.
bool readUntil(Launched& game, const std::string& wanted, int seconds = 600) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[4096];
    while (game.text.find(wanted) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd ready{game.out, POLLIN, 0};
        if (poll(&ready, 1, 1000) <= 0) continue;
        const ssize_t n = read(game.out, buffer, sizeof buffer);
        if (n <= 0) return false;
        game.text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The exit status once the output has ended.
int finish(Launched& game) {
    readUntil(game, "\x01 never printed");
    close(game.out);
    int status = 0;
    waitpid(game.pid, &status, 0);
    return status;
}

// The game as its own program, stopped by real signals part-way through a caterpillar's feedings: Ctrl-C
// stops it in order (saved, exit 130) after the first feeding, and the program started again feeds on
// from the second; a SIGKILL ends it on the spot at that feeding, and the game started once more (here,
// in this process) goes on from the save and plays the run through, no feeding of the caterpillar done
// twice.
TEST(HeadlessGameTest, CtrlCAndAKillOfTheProgramMidFeedingLeaveASaveTheRestartsFeedOnFrom) {
    test::TempFolder data;
    const std::string gameDir = (data.path() / "game").string();
    Launched first = launch(gameDir);
    ASSERT_TRUE(readUntil(first, "Feeding 1 of the caterpillar")) << first.text;
    const std::string creature =
        creatureOf(first.text.substr(0, first.text.find('\n', first.text.find("Feeding 1 of"))));
    ASSERT_FALSE(creature.empty()) << first.text;
    kill(first.pid, SIGINT);
    const int interrupted = finish(first);
    ASSERT_TRUE(WIFEXITED(interrupted)) << first.text;
    EXPECT_EQ(WEXITSTATUS(interrupted), 130) << first.text;
    EXPECT_NE(first.text.find("Stopping: the game is saved"), std::string::npos) << first.text;

    // The caterpillar restored after its first feeding gets its leaf and is fed the second.
    Launched second = launch(gameDir);
    ASSERT_TRUE(readUntil(second, "Feeding 2 of the caterpillar")) << second.text;
    EXPECT_EQ(second.text.find("Feeding 1 of the caterpillar"), std::string::npos) << second.text;
    kill(second.pid, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(finish(second))) << second.text;

    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.serverDir = data.path() / "game" / "server";
    const Played third = play(data, settings);
    EXPECT_TRUE(third.through) << joined(third.steps);
    for (const std::string& line : third.steps)
        EXPECT_FALSE(line.starts_with("Feeding 1 of the caterpillar") && creatureOf(line) == creature)
            << line;
}

// A step the player awaits longer than the step time-out ends the play with an error naming it; the run
// then reports it has not gone through.
TEST(HeadlessGameTest, AStepNotReachedInTimeEndsTheRunWithAnErrorNamingIt) {
    test::TempFolder data;
    const Played run = playOnce(data, 90.0);
    EXPECT_FALSE(run.through);
    ASSERT_FALSE(run.failedStep.empty()) << joined(run.steps);
    EXPECT_NE(std::find(run.steps.begin(), run.steps.end(),
                        "Error: " + run.failedStep + " was not reached within 1 game minutes"),
              run.steps.end())
        << joined(run.steps);
}

TEST(HeadlessGameTest, AServerLostPartWayShowsTheErrorScreenAndTheRetryFinishesTheLoginOnceItIsBack) {
    test::TempFolder data;
    GameProcess process(data);
    eng::Engine& engine = process.engine;
    const test::LogCapture& log = process.log;
    Glissom::Injection::HeadlessGame game({data.path() / "server", nullptr});
    ASSERT_TRUE(game.Build());
    glissom::server::LocalServer& server = game.Server();
    ScriptedPlayer& player = *game.Player();

    game.StartRun();
    ASSERT_TRUE(engine.runUntil([&] { return log.contains("[Login - Success]"); }, 100000000, 60.0))
        << logTail(log);
    server.stop();
    ASSERT_TRUE(
        engine.runUntil([&] { return player.ShownScreen() == "LoginServerErrorView"; }, 100000000, 60.0))
        << logTail(log);
    // A lost connection: no server codes, the default texts, a retry.
    EXPECT_EQ(screenText(engine, "LoginServerErrorView", "Title"), "Connection problem");
    EXPECT_EQ(screenText(engine, "LoginServerErrorView", "ConfirmButton/Text"), "Retry");
    const std::size_t pressedWhileDown = player.Answers().size();
    ASSERT_TRUE(server.start());

    ASSERT_TRUE(game.RunToGameScene(60.0)) << logTail(log);
    EXPECT_EQ(&engine.sceneDirector().activeScene(), engine.sceneDirector().findScene("GameScene"));
    const std::vector<std::string>& answers = player.Answers();
    ASSERT_GT(answers.size(), pressedWhileDown);
    EXPECT_EQ(answers.back(), "LoginServerErrorView \"Connection problem\": presses ConfirmButton \"Retry\"");
    // The retried command carried the login on: no attempt of the login flow failed.
    EXPECT_FALSE(log.contains("Graph finished with success: False")) << logTail(log);
    EXPECT_FALSE(game.LocalUserID().empty());
}

TEST(HeadlessGameTest, ARestartAndADownloadErrorAreAnsweredOnTheErrorScreenAndTheLoginGoesOn) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        RouteFault fault;
        const char* answer;
        const char* logged;  // what shows the flow took the answer
    };
    const Case cases[] = {
        {"restart code on the login", "POST", "/platform/glissom/api/loginNative",
         RouteFault{RouteFault::Kind::ErrorCode, 1, 1},
         "LoginServerErrorView \"Connection problem\": presses ConfirmButton \"Okay\"",
         "Reset without logout."},
        {"manifest missing", "GET", "/platform/download/v1/_manifest.json",
         RouteFault{RouteFault::Kind::Status, 404, 1},
         "LoginServerErrorView \"Connection problem\": presses ConfirmButton \"Retry\"",
         "DLC error so DLC retrieval flow repeats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        GameProcess process(data);
        eng::Engine& engine = process.engine;
        const test::LogCapture& log = process.log;
        Glissom::Injection::HeadlessGame game({data.path() / "server", nullptr});
        ASSERT_TRUE(game.Build());
        game.Server().faults().set(c.method, c.path, c.fault);
        ASSERT_TRUE(game.RunToGameScene(60.0)) << logTail(log);
        EXPECT_EQ(&engine.sceneDirector().activeScene(), engine.sceneDirector().findScene("GameScene"));
        EXPECT_EQ(game.Player()->Answers(), (std::vector<std::string>{AcceptsConsent, c.answer}));
        EXPECT_TRUE(log.contains(c.logged)) << logTail(log);
        EXPECT_FALSE(game.LocalUserID().empty());
    }
}

// A stop asked for part-way (the flag Ctrl-C sets) is heard by the frame loop: the run ends there, and
// the orderly stop saves through the save loop once it runs, by the loop's own rules (a player who has
// made no progress is not saved); before it runs there is nothing to save.
TEST(HeadlessGameTest, AStopAskedForEndsTheRunAndTheSaveLoopSavesBeforeTheGameStops) {
    struct Case {
        const char* name;
        const char* askedAtStep;
        const char* notReached;  // a later step the run would have reported
        bool progressed;         // the player has opened an expansion when the stop comes
        bool saved;
        int uploads;  // the saves the stop sends
        const char* stopLine;
    };
    const Case cases[] = {
        {"before the login", "Project container built", "Logged in as", false, true, 0,
         "Stopping: the save loop has not started, so there is nothing to save"},
        {"once the save loop runs", "Save loop started", "Deferred save started", true, true, 1,
         "Stopping: the game is saved"},
        {"a new player", "Save loop started", "Deferred save started", false, false, 0,
         "Stopping: the save loop made no save (the log says why)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        GameProcess process(data);
        const test::LogCapture& log = process.log;
        bool stop = false;
        std::vector<std::string> steps;
        Glissom::Injection::HeadlessGame game({data.path() / "server",
                                               [&](const std::string& line) {
                                                   steps.push_back(line);
                                                   stop = stop || line == c.askedAtStep;
                                               },
                                               [&stop] { return stop; }});
        ASSERT_TRUE(game.Build());
        EXPECT_FALSE(game.RunToGameScene(60.0)) << logTail(log);
        ASSERT_TRUE(game.StopAsked());
        // The run ended where the stop was asked for, not at the end of the start-up.
        EXPECT_EQ(std::find_if(steps.begin(), steps.end(),
                               [&](const std::string& step) { return step.starts_with(c.notReached); }),
                  steps.end());
        if (c.progressed)
            game.Project().resolve<GlissomGameData>().expansionBucket.numberExpansionChopped = 1;
        auto uploads = [&game] {
            int count = 0;
            for (const auto& request : game.Server().requestLog().entries())
                count += request.method == "POST" && request.path.ends_with("/api/user");
            return count;
        };
        const int uploadsBefore = uploads();
        EXPECT_EQ(game.StopCleanly(60.0), c.saved) << logTail(log);
        EXPECT_EQ(uploads() - uploadsBefore, c.uploads);
        EXPECT_EQ(steps.back(), c.stopLine);
    }
}

// A data folder the server's downloads cannot be written to ends the build with the path and the reason.
TEST(HeadlessGameTest, DownloadsThatCannotBePublishedAreReportedWithThePathAndTheReason) {
    test::TempFolder data;
    eng::Engine engine(gameOptions(data));
    test::LogCapture log;
    // A file where the downloads' folder goes: not writable whoever runs the test.
    std::filesystem::create_directories(data.path() / "server");
    data.put("server/downloads", "in the way");
    std::vector<std::string> steps;
    Glissom::Injection::HeadlessGame game(
        {data.path() / "server", [&steps](const std::string& line) { steps.push_back(line); }});
    EXPECT_FALSE(game.Build());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "The downloadable data could not be published: cannot make the folder " +
                                (data.path() / "server" / "downloads" / "v1").string() + ": Not a directory");
}

// A save whose tutorial has come to the first expansion (the garden's later steps complete): the expansion step
// gives the coins the room's five chops cost, the player taps the foliage its pointer shows and chops with
// them, never below 0, and the room's opening ends the step; the player gives itself nothing.
TEST(HeadlessGameTest, TheFirstExpansionStepPaysTheChopsThePlayerMakesAsItsPointerShows) {
    test::TempFolder data;
    PlaySettings settings(30.0 * 60.0, 0, LongFrames);
    settings.atTutorialsStarted = [] {
        auto* context =
            eng::engine().sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        ASSERT_NE(context, nullptr);
        auto& selector = context->SceneContainer()->resolve<VerrinGamePlatform::Tutorials::TutorialSelector>();
        // The life cycle's steps before it done, and the garden's steps after it, so that only it runs.
        for (const auto& step : selector.TutorialNodes)
            if (step.TutorialID != "exp3") sceneInventory().CompleteTutorial(step.TutorialID);
        // As a start from that save: the chain read again.
        selector.ManualStart();
    };
    const Played run = play(data, settings);
    ASSERT_TRUE(run.through) << joined(run.steps);
    const std::vector<std::string> followed = linesStarting(run.steps, "Tutorial exp3: the step gave ");
    ASSERT_EQ(followed.size(), 1u) << joined(run.steps);
    EXPECT_NE(followed[0].find("gave 4650 SC for room g56"), std::string::npos) << followed[0];
    EXPECT_NE(followed[0].find("the pointer shows the foliage "), std::string::npos) << followed[0];
    EXPECT_TRUE(linesStarting(run.steps, "SC topped up by ").empty()) << joined(run.steps);
    const std::vector<std::string> chops = linesStarting(run.steps, "Chop ");
    EXPECT_EQ(chops.size(), 5u) << joined(run.steps);
    for (const std::string& chop : chops) EXPECT_EQ(chop.find(" -"), std::string::npos) << chop;
    EXPECT_FALSE(linesStarting(run.steps, "The incubator's room g56 opened").empty()) << joined(run.steps);
    EXPECT_EQ(linesStarting(run.steps, "Garden tutorial: step exp3 "),
              (std::vector<std::string>{"Garden tutorial: step exp3 begins", "Garden tutorial: step exp3 complete"}))
        << joined(run.steps);
    EXPECT_TRUE(linesStarting(run.steps, "Error").empty()) << joined(run.steps);
}

}  // namespace
