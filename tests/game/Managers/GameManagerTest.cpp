// The game manager in the headless game's own game scene, on the shipped content and an in-memory local
// server: its start-up steps in order (the bucket hand-over, the load sequence, the scene-loaded flag),
// the saved zoom, a broken save and a failing step, the player inventory wired to the save (currencies
// in the player bucket, the score mirrored to the public data), the grants stored with every room
// closed, the deferred save, the clean-up's order and the message buses it empties, a restart that
// brings up a new manager wired to the saved progress and creatures, and the save reset's compensation.
#include "game/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "build-settings/BuildConfiguration.h"
#include "platform-server/IPlatformServer.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/SceneManagement/VerrinErrorDialogController.h"
#include "platform/SceneManagement/VerrinErrorDialogView.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Effects/DustParticle.h"
#include "game/Effects/LeafParticle.h"
#include "game/Injection/GameSceneContext.h"
#include "Groundwell/Core/TimeManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/LightingManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/SummonManager.h"
#include "game/Injection/HeadlessGame.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "engine/Camera/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/HUD/IOffScreenIndicatorPanel.h"
#include "platform/UI/OffScreenIndicatorPanel.h"
#include "platform/UI/OffScreenIndicatorView.h"
#include "platform/UI/ActivedBuffItem.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/DialogPresses.h"
#include "tests/support/TempFolder.h"

namespace {

using Glissom::Data::Server::GlissomGameData;
using Glissom::Data::Server::GlissomPublicData;
using Glissom::Injection::GameSceneContext;
using Glissom::Managers::GameManager;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// The headless game, started by the test; each step the manager reports is kept with the load sequence
// and the interface root's scene-loaded flag as they stood then, and handed to the test's own reaction.
class GameManagerFixture : public ::testing::Test {
protected:
    struct Seen {
        std::string line;
        int loadSequence;
        bool sceneLoaded;
    };

    GameManagerFixture() { eng::setHttpClient(std::make_unique<eng::CurlHttpClient>()); }

    void Start() {
        EXPECT_TRUE(game.Build());
        EXPECT_TRUE(game.RunToGameScene(60.0)) << LogTail();
    }

    void Record(const std::string& line) {
        auto* layer =
            engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        steps.push_back(line);
        seen.push_back({line, VerrinGamePlatform::Constants::VerrinConstants::gameLoadSequence(),
                        layer != nullptr && layer->GameSceneLoaded});
        if (onStep) onStep(line);
    }

    // Where each step is in the order seen; fails for a step not seen.
    std::vector<std::size_t> Positions(const std::vector<std::string>& order) const {
        std::vector<std::size_t> at;
        for (const std::string& step : order) {
            const auto found = std::find(steps.begin(), steps.end(), step);
            EXPECT_NE(found, steps.end()) << step;
            at.push_back(static_cast<std::size_t>(found - steps.begin()));
        }
        return at;
    }

    // Waits until the scene core has loaded a game scene whose manager has started.
    bool WaitForStart() {
        auto& core = game.Project().resolve<VerrinGameCore>();
        auto started = [&] { return core.IsLoaded() && Manager() != nullptr && Manager()->HasStarted(); };
        engine.runUntil(started, 100000, 60.0);
        return started();
    }

    // Restarts the game scene and waits until a new manager has started.
    bool Restart() {
        eng::Task<> reset = game.Project().resolve<VerrinGameCore>().ResetAsync(false);
        engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
        return WaitForStart();
    }

    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }

    std::string LogTail() const {
        return log.tail(30);
    }

    GameManager* Manager() { return dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager()); }
    eng::Container& Scene() {
        auto* context = engine.sceneDirector().findFirstActiveComponent<GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    PlayerInventory& Inventory() { return Scene().resolve<PlayerInventory>(); }
    GlissomGameData& Save() { return game.Project().resolve<GlissomGameData>(); }

    bool Saw(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    std::vector<Seen> seen;
    std::function<void(const std::string&)> onStep;
    // The player leaves the garden as the start-up made it.
    Glissom::Injection::HeadlessGame game{
        {{}, [this](const std::string& line) { Record(line); }, nullptr, false}};
};

class GameManagerTest : public GameManagerFixture {
protected:
    GameManagerTest() { Start(); }
};

TEST_F(GameManagerTest, StartsInOrderAndOpensTheCurtainOnceTheSaveLoopRuns) {
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->HasStarted());
    const std::vector<std::string> order = {"Game database ready",
                                            "Entity animator ready: 2 rigged animations",
                                            "Rooms ready",
                                            "Save buckets handed to the player inventory",
                                            "Storage ready: 0 stored",
                                            "Player inventory wired to the save: HC 0, SC 0",
                                            "Map read",
                                            "Camera at zoom 0.5",
                                            "Game load sequence 1",
                                            "Expansions initialised: 0 open",
                                            "Decorations ready: 0 spots unlocked",
                                            "Save loop started",
                                            "Loading curtain opening",
                                            "Game scene loaded: score 0",
                                            "Environmental effects started",
                                            "Loading curtain open: the garden shows"};
    const std::vector<std::size_t> at = Positions(order);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));

    // The load sequence turns 1 once the tutorials' place is passed, the scene counts as loaded once
    // the curtain opens, and neither before.
    const std::size_t loadSequenceOne = at[8];
    const std::size_t sceneLoaded = at[13];
    for (const Seen& step : seen) {
        SCOPED_TRACE(step.line);
        const auto index = static_cast<std::size_t>(&step - seen.data());
        EXPECT_EQ(step.loadSequence, index >= loadSequenceOne ? 1 : 0);
        EXPECT_EQ(step.sceneLoaded, index >= sceneLoaded);
    }

    // The garden's leaves and dust drift in the shipped map's effects layer.
    auto& map = Scene().resolve<VerrinGamePlatform::Managers::MapManager>();
    const eng::SceneObject* effects = nullptr;
    for (const auto& [name, layer] : map.GetGameLayers())
        if (name == "8" && layer.get() != nullptr) effects = &layer.get()->sceneObject();
    ASSERT_NE(effects, nullptr);
    const auto* leaves = engine.sceneDirector().findFirstActiveComponent<Glissom::Effects::LeafParticle>();
    const auto* dust = engine.sceneDirector().findFirstActiveComponent<Glissom::Effects::DustParticle>();
    ASSERT_NE(leaves, nullptr);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(leaves->sceneObject().parent(), effects);
    EXPECT_EQ(dust->sceneObject().parent(), effects);

    // The buckets are the save's own, handed over by reference; the user bucket is the game's.
    PlayerInventory& inventory = Inventory();
    GlissomGameData& save = Save();
    const std::vector<std::pair<const void*, const void*>> buckets = {
        {inventory.SummonBucketData(), &save.summonBucket},
        {inventory.ExpansionBucketData(), &save.expansionBucket},
        {inventory.StorageBucketData(), &save.storageBucket},
        {inventory.DecorationBucketData(), &save.decorationBucket},
        {inventory.CollectionBucketData(), &save.collectionBucket},
        {inventory.GoalBucketData(), &save.goalBucket},
        {inventory.UserBucketData(), &save.userData},
        {inventory.TutorialBucketData(), &save.tutorialBucket},
        {inventory.MissionBucketData(), &save.missionBucket},
        {inventory.ShopBucketData(), &save.shopBucket},
        {inventory.ShopOfferBucketData(), &save.shopOfferBucket},
        {inventory.BuffBucketData(), &save.buffBucket},
        {inventory.RewardVideoData(), &save.rewardVideoBucket},
        {inventory.CreatureBucketData(), &save.creatureBucket},
        {inventory.MiniEventBucket(), &save.miniEventTarsuBucket},
        {inventory.TimeBucketData(), &save.timeBucket},
        {inventory.LeaderboardBucket(), &save.leaderboardBucket},
    };
    for (std::size_t i = 0; i < buckets.size(); ++i) EXPECT_EQ(buckets[i].first, buckets[i].second) << "bucket " << i;
    EXPECT_NE(static_cast<const void*>(inventory.UserBucketData()),
              &static_cast<VerrinGamePlatform::Data::VerrinGameSaveData&>(save).userData)
        << "not the platform's bucket of the same name";

    auto* layer =
        engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->GameSceneLoaded);
    EXPECT_TRUE(static_cast<bool>(layer->OnGameExitPromptFired));

    // The scene's singles that the platform binds come from the scene's container.
    EXPECT_NO_THROW(Scene().resolve<VerrinGamePlatform::Managers::RandomManager>());
    // The spawn pools serve the movement under its interface: one object.
    EXPECT_EQ(&Scene().resolve<VerrinGamePlatform::Managers::IEntitySpawnManager>(),
              &Scene().resolve<VerrinGamePlatform::Managers::EntitySpawnManager>());
    EXPECT_NE(Scene().resolve<VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup>().GetSprite(
                  "LevelIndicator", "indicator_Full"),
              nullptr)
        << "the shipped always-loaded atlases";

    EXPECT_FALSE(manager->HasStartedDeferredSave());
    engine.runUntil([&] { return manager->HasStartedDeferredSave(); }, 60 * 6, 30.0);
    EXPECT_TRUE(manager->HasStartedDeferredSave()) << "one more save 5 s after the start-up";
}

TEST_F(GameManagerTest, CurrenciesLiveInThePlayerBucketAndTheScoreIsMirroredToThePublicData) {
    PlayerInventory& inventory = Inventory();
    Save().playerBucket.Inventory.fb.reset();
    EXPECT_EQ(inventory.GetHC(), 0) << "an unset balance reads as 0";
    inventory.SetHC(40);
    inventory.ModifySC(15);
    EXPECT_EQ(Save().playerBucket.Inventory.fb, 40);
    EXPECT_EQ(Save().playerBucket.Inventory.hd, 15);
    Save().playerBucket.Inventory.hd = 90;
    EXPECT_EQ(inventory.GetSC(), 90);

    inventory.SetPlayerScore(7);
    EXPECT_EQ(game.Project().resolve<GlissomPublicData>().score, 7);
    game.Project().resolve<GlissomPublicData>().socialLevel = 4;
    EXPECT_EQ(inventory.GetSocialScore(), 4);
}

TEST_F(GameManagerTest, GrantsWithEveryRoomClosedAreCountedAndStoredPastTheForestsCap) {
    PlayerInventory& inventory = Inventory();
    auto& storage = Save().storageBucket.storageItems;
    const std::size_t before = storage.size();

    inventory.TriggerOnGetEggMultiple("A01", 2);
    ASSERT_EQ(storage.size(), before + 2);
    EXPECT_EQ(inventory.GetSpeciesGivenCount("A01"), 2);
    const auto& egg = storage[before];
    EXPECT_EQ(egg.entityType, "egg");
    EXPECT_EQ(egg.speciesIdentifier, "A01");
    EXPECT_EQ(egg.lastTimeStamp, 0) << "a gifted egg's timer is already over";
    ASSERT_TRUE(egg.GUID.has_value());
    EXPECT_NE(egg.GUID, storage[before + 1].GUID);
    EXPECT_NE(egg.uniqueCreatureID, storage[before + 1].uniqueCreatureID);

    // An egg item names its species in its first group.
    inventory.TriggerOnGetEggMultiple("egg_002", 1);
    EXPECT_EQ(storage.back().speciesIdentifier, "002");
    EXPECT_EQ(inventory.GetSpeciesGivenCount("002"), 1);

    struct Case {
        int level;
        int fuseLevel;
        int highestAfter;
    };
    // The forest's cap is 1 with every room closed: the first butterfly joins the garden, the rest are
    // stored.
    const Case cases[] = {{3, 2, 3}, {1, 0, 3}, {0, 1, 3}, {5, 4, 5}};
    int matured = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Manager()->OnGetButterfly("A02", c.level);
        const auto& butterfly = matured == 0 ? Save().creatureBucket.creatures.back() : storage.back();
        EXPECT_EQ(butterfly.entityType, "butterfly");
        EXPECT_EQ(butterfly.currLevel, c.level);
        EXPECT_EQ(butterfly.fuseLevel, c.fuseLevel);
        EXPECT_EQ(inventory.GetHighestLevelOfSpeciesOwned("A02"), c.highestAfter);
        EXPECT_EQ(inventory.GetSpeciesMaturedCount("A02"), ++matured);
    }
}

TEST_F(GameManagerTest, ARestartCleansTheManagerUpAndTheNextPassWiresANewOneToTheSavedProgressAndZoom) {
    GameManager* first = Manager();
    ASSERT_NE(first, nullptr);
    Inventory().SetHC(12);
    EXPECT_TRUE(Saw("Camera at zoom 0.5")) << "a new device's zoom";
    game.Project().resolve<Quorrel::Groundwell::CameraManager>().SetZoomLevel(0.8f);
    // The first expansion counts as progress worth uploading.
    Save().expansionBucket.numberExpansionChopped = 1;
    eng::Task<bool> saved = game.Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
    engine.runUntil([&] { return saved.isCompleted(); }, 100000, 30.0);
    ASSERT_TRUE(saved.isCompletedSuccessfully() && saved.result()) << LogTail();

    auto& core = game.Project().resolve<VerrinGameCore>();
    eng::Task<> reset = core.ResetAsync(false);
    engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
    ASSERT_TRUE(reset.isCompleted());
    EXPECT_TRUE(Saw("Game managers cleaned up")) << LogTail();
    // The saves wrote the camera's zoom into the device's settings, which the next scene starts from. The
    // running mini event may have begun its close-up on the garden before the last of them; without it,
    // the zoom is the player's 0.8.
    VerrinGamePlatform::Data::VerrinLocalSettingsData written;
    written.LoadState();
    const std::string zoom = eng::format("{0:0.##}", written.ZoomLevel.Value());
    if (!log.contains("introducing the event")) {
        EXPECT_EQ(zoom, "0.8");
    }
    WaitForStart();
    ASSERT_NE(Manager(), nullptr) << LogTail();
    EXPECT_TRUE(Manager()->HasStarted());
    // The new scene's inventory is wired again, to the save the process kept.
    EXPECT_TRUE(Saw("Player inventory wired to the save: HC 12, SC 0"));
    EXPECT_EQ(Inventory().GetHC(), 12);
    EXPECT_TRUE(Saw("Camera at zoom " + zoom)) << zoom;
}

// A save reset sets the balance to the compensation rather than adding it, through the apology's button.
// Raised while the game runs, the press clears the buckets, uploads the reset save and restarts without
// logging out; found while the save loaded, it only sets the balance, once.
TEST_F(GameManagerTest, ASaveResetCompensatesThePlayerAndRestartsOnlyWhenItComesWhileTheGameRuns) {
    Inventory().SetHC(40);
    Inventory().TriggerOnGetEggMultiple("A01", 1);
    ASSERT_FALSE(Save().storageBucket.storageItems.empty());

    // The restart tears the inventory down at once, so the balance it was given is watched as it is set.
    std::vector<std::int64_t> setTo;
    Inventory().AddOnSetHCEvent(
        eng::Delegate<std::int64_t>([&setTo](std::int64_t value) { setTo.push_back(value); }));
    std::size_t storedBeforeReset = 0;
    Inventory().AddOnSetHCEvent(eng::Delegate<std::int64_t>(
        [&, this](std::int64_t) { storedBeforeReset = Save().storageBucket.storageItems.size(); }));
    game.Project().resolve<Quorrel::Groundwell::Core::Events::EventBus>().FireEvent(
        Quorrel::Groundwell::Core::Events::GlobalEventType::ResetSaveData);
    EXPECT_TRUE(Saw("Save reset: the apology is up"));
    EXPECT_TRUE(setTo.empty()) << "nothing changes before the press";
    const std::string apology = test::PressDialogOkay();
    EXPECT_NE(apology.find("Here is 10 VarEduzudi"), std::string::npos) << apology;
    engine.runUntil([&] { return Saw("Save reset: HC set to 10, restarting"); }, 600, 30.0);
    EXPECT_TRUE(Saw("Save reset: HC set to 10, restarting"));
    EXPECT_EQ(setTo, std::vector<std::int64_t>{10}) << "set to the compensation, not raised by it";
    EXPECT_EQ(storedBeforeReset, 0u) << "the buckets were cleared first";
    engine.runUntil([&] { return Saw("Game managers cleaned up"); }, 100000, 30.0);
    WaitForStart();
    ASSERT_NE(Manager(), nullptr) << LogTail();
    const auto restarts = std::count(steps.begin(), steps.end(), "Game managers cleaned up");
    EXPECT_EQ(restarts, 1) << "one press, one restart";

    // Found wiped while loading: the next scene sets the balance at once (a kill before the apology is
    // pressed keeps it), shows the apology and clears the flag; its press changes nothing, and there is
    // no restart.
    Inventory().SetHC(3);
    Save().DataWipedPreloadGlissom = true;
    steps.clear();
    ASSERT_TRUE(Restart()) << LogTail();
    EXPECT_TRUE(Saw("Save reset: the apology is up"));
    EXPECT_TRUE(Saw("Save reset while loading: HC set to 10"));
    EXPECT_EQ(Inventory().GetHC(), 10) << "given before the press";
    EXPECT_FALSE(Save().DataWipedPreloadGlissom);
    const std::size_t stepsBeforePress = steps.size();
    EXPECT_FALSE(test::PressDialogOkay().empty());
    engine.tickSeconds(1.0, 0.02);
    // The garden plays on meanwhile: the mini event's entity may tell its presentation, and the tutorial
    // its first step.
    std::vector<std::string> afterPress;
    for (auto line = steps.begin() + static_cast<std::ptrdiff_t>(stepsBeforePress); line != steps.end(); ++line)
        if (!line->starts_with("The mini event's entity ") && !line->starts_with("Tutorial step "))
            afterPress.push_back(*line);
    EXPECT_EQ(afterPress, std::vector<std::string>{}) << "no restart, nothing given twice";
    EXPECT_EQ(Inventory().GetHC(), 10);
}

// The camera starts at the device's saved zoom, or at the start zoom for a saved -0.1 or less.
class GameManagerZoomTest : public GameManagerFixture,
                            public ::testing::WithParamInterface<std::pair<float, const char*>> {};

TEST_P(GameManagerZoomTest, TheCameraStartsAtTheSavedZoomAboveMinusATenth) {
    VerrinGamePlatform::Data::VerrinLocalSettingsData settings;
    settings.SetLoadComplete();
    settings.ZoomLevel.SetValue(GetParam().first);
    settings.SaveState(true);
    Start();
    EXPECT_TRUE(Saw(std::string("Camera at zoom ") + GetParam().second)) << LogTail();
}

INSTANTIATE_TEST_SUITE_P(SavedZooms, GameManagerZoomTest,
                         ::testing::Values(std::pair{-0.1f, "0.45"}, std::pair{-3.0f, "0.45"},
                                           std::pair{0.0f, "0"}, std::pair{-0.09f, "-0.09"}));

// A save the server holds at a high sequence with no progress in it reads as wiped: each game scene
// stops at its check, before anything starts or is logged to analytics, until the recovery menu opens.
TEST_F(GameManagerTest, ASaveFlaggedBrokenStopsTheStartBeforeAnythingRuns) {
    const std::int64_t user = std::stoll(game.LocalUserID());
    game.Server().router().withStore([&](glissom::server::ServerStore& store) {
        glissom::server::UserRow row = *store.user(user);
        row.saveSeq = 50;
        store.saveUserGame(row);
    });
    auto* analytics = dynamic_cast<eng::FakeAnalyticsService*>(&eng::analyticsService());
    ASSERT_NE(analytics, nullptr);
    auto entered = [analytics] {
        const auto& events = analytics->events();
        return std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "EnterGameScene"; });
    };
    const auto enteredBefore = entered();
    steps.clear();
    auto& core = game.Project().resolve<VerrinGameCore>();
    eng::Task<> reset = core.ResetAsync(false);
    engine.runUntil([&] { return Saw("The save data is broken: the game scene does not start"); }, 100000, 60.0);
    ASSERT_TRUE(Saw("The save data is broken: the game scene does not start")) << LogTail();
    EXPECT_FALSE(Saw("Game database ready"));
    EXPECT_EQ(entered(), enteredBefore) << "no \"EnterGameScene\" for the stopped start";

    // The persistence manager reloads the save a few times; left broken, the recovery menu comes up,
    // and no start has gone past its check.
    auto recovery = [this] {
        return engine.sceneDirector().findFirstActiveComponent<Gatewise::UI::LoginDataWipeHandlingView>() != nullptr;
    };
    engine.runUntil(recovery, 100000, 60.0);
    EXPECT_TRUE(recovery()) << LogTail();
    EXPECT_GE(std::count(steps.begin(), steps.end(), "The save data is broken: the game scene does not start"), 2);
    EXPECT_FALSE(Saw("Game database ready"));
    EXPECT_EQ(entered(), enteredBefore);
}

// A step that throws ends the start there: the error is logged as an exception and the start-up error
// dialog comes up, offering the restart; the curtain stays closed and the save on disk is not written.
TEST(GameManagerFailingStepTest, AStepThatThrowsShowsTheErrorDialogAndLeavesTheSaveOnDisk) {
    test::TempFolder data;
    eng::Engine::Options options = test::engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    eng::Engine engine{options};
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    test::LogCapture log;
    // Every file of the data folder but the log, as it stands.
    auto files = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            if (!entry.is_regular_file() || entry.path().filename() == "glissom.log") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            contents[entry.path().string()] = text.str();
        }
        return contents;
    };
    std::map<std::string, std::string> atFailure;
    bool thrown = false;
    auto report = [&](const std::string& line) {
        if (thrown || line.rfind("Camera at zoom", 0) != 0) return;
        thrown = true;
        atFailure = files();
        throw std::runtime_error("the camera could not start");
    };
    Glissom::Injection::HeadlessGame game{{{}, report}};
    ASSERT_TRUE(game.Build());
    game.StartRun();
    auto& dialog = game.Project().resolve<VerrinGamePlatform::SceneManagement::VerrinErrorDialogController>();
    auto dialogShown = [&] {
        return engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::SceneManagement::VerrinErrorDialogView>() !=
               nullptr;
    };
    engine.runUntil(dialogShown, 100000, 60.0);
    ASSERT_TRUE(thrown);
    ASSERT_TRUE(dialogShown()) << "the start-up error dialog";
    EXPECT_TRUE(dialog.IsCurrentlyHandlingError());
    EXPECT_TRUE(log.contains("the camera could not start"));
    auto* manager = dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->StoppedByError());
    EXPECT_FALSE(manager->HasStarted());
    EXPECT_FALSE(engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>()->GameSceneLoaded);
    // Long past the save loop's timers and the deferred save's wait: nothing is written.
    engine.tickSeconds(12.0, 0.1);
    EXPECT_EQ(files(), atFailure);
}

// The clean-up takes the managers down in their order and empties the message buses, whoever listened;
// the server prompts, present once while the scene is up (the login screens' listeners are gone with
// their scene), go with it.
TEST_F(GameManagerTest, TheCleanUpRunsInItsOrderAndLeavesNoListenerOnTheMessageBuses) {
    using VerrinGamePlatform::Managers::MessageIDs;
    using VerrinGamePlatform::Managers::MessagePost;
    auto& listener = game.Project().resolve<Stagehold::ServerCommands::ServerCommandListener>();
    auto& login = game.Project().resolve<Gatewise::LoginCore>();
    EXPECT_EQ(listener.OnRequiresNoisyRetry.count(), 1u);
    EXPECT_EQ(login.OnRestartWithoutLogoutRequired.count(), 1u);

    int heard = 0;
    constexpr auto id = MessageIDs::OnEntityDestroyed;
    MessagePost<>::Instance().Listen(id, [&] { ++heard; });
    MessagePost<std::string>::Instance().Listen(id, [&](const std::string&) { ++heard; });
    MessagePost<int>::Instance().Listen(id, [&](const int&) { ++heard; });
    MessagePost<std::string, int>::Instance().Listen(id, [&](const std::string&, const int&) { ++heard; });
    MessagePost<std::string, std::string>::Instance().Listen(
        id, [&](const std::string&, const std::string&) { ++heard; });
    auto broadcast = [] {
        MessagePost<>::Instance().Broadcast(id);
        MessagePost<std::string>::Instance().Broadcast(id, "g1");
        MessagePost<int>::Instance().Broadcast(id, 1);
        MessagePost<std::string, int>::Instance().Broadcast(id, "g1", 1);
        MessagePost<std::string, std::string>::Instance().Broadcast(id, "g1", "g2");
    };
    broadcast();
    ASSERT_EQ(heard, 5);

    std::size_t prompts = 99;
    onStep = [&](const std::string& line) {
        if (line != "Game managers cleaned up") return;
        heard = 0;
        broadcast();
        prompts = listener.OnRequiresNoisyRetry.count() + login.OnRestartWithoutLogoutRequired.count();
    };
    steps.clear();
    ASSERT_TRUE(Restart()) << LogTail();
    const std::vector<std::string> order = {
        "Message buses cleared",
        "Cleaned up: EntityManager",
        "Cleaned up: ExpansionManager",
        "Cleaned up: DecorationManager",
        "Cleaned up: GameEntityAnimator",
        "Cleaned up: CoroutineManager",
        "Cleaned up: PlayerInventory",
        "Cleaned up: MapManager",
        "Cleaned up: StaticInterfaceLayer",
        "Cleaned up: RoomManager",
        "Cleaned up: CameraManager",
        "Cleaned up: MenuSceneController",
        "Game managers cleaned up",
        "Game database ready"};
    const std::vector<std::size_t> at = Positions(order);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(heard, 0) << "no handler left on any message bus";
    EXPECT_EQ(prompts, 0u);
    // The new scene's manager installs its own, once.
    EXPECT_EQ(listener.OnRequiresNoisyRetry.count(), 1u);
}

// A server command that asks for a restart gets the game's restart dialog, and only its press restarts
// the game without logging out.
TEST_F(GameManagerTest, ARestartAskedForByTheServerWaitsForTheRestartDialogsPress) {
    struct Command : Stagehold::ServerCommands::ServerCommand {
        using ServerCommand::ServerCommand;
        void DoExecute() override {}
    };
    auto command = std::make_shared<Command>(nullptr, nullptr, game.Project().resolve<Stagehold::IPlatformServer>(),
                                             game.Project().resolve<Quorrel::Forgewright::BuildConfiguration>());
    steps.clear();
    game.Project().resolve<Gatewise::LoginCore>().OnRestartWithoutLogoutRequired(*command);
    engine.tickSeconds(1.0, 0.02);
    EXPECT_FALSE(Saw("Game managers cleaned up")) << "nothing before the press";
    EXPECT_FALSE(test::PressDialogOkay().empty()) << LogTail();
    engine.runUntil([&] { return Saw("Game managers cleaned up"); }, 100000, 30.0);
    EXPECT_TRUE(Saw("Game managers cleaned up"));
    EXPECT_TRUE(WaitForStart()) << LogTail();
    EXPECT_TRUE(Saw("Game database ready")) << "the game came back without a new login's account choice";
}

// The creatures of the save stay whole across restarts: the live entities tied to their records end
// with the scene without taking the records along, and the next start finds every one.
TEST_F(GameManagerTest, ARestartAndASecondStartLeaveTheSavesCreaturesWhole) {
    // An entity of the save's record, as the world's creator makes one, tied to its record.
    struct Creature : VerrinGamePlatform::Entities::GameEntity {
        void Wire(VerrinGamePlatform::Managers::EntityManager& entities, PlayerInventory& inventory) {
            _entityManager = &entities;
            _playerInventory = &inventory;
        }
    };
    // Progress worth uploading, so the clean-up's save goes up and the next login keeps it.
    Save().expansionBucket.numberExpansionChopped = 1;
    auto populate = [this] {
        auto& entities = Scene().resolve<VerrinGamePlatform::Managers::EntityManager>();
        for (auto& record : Save().creatureBucket.creatures) {
            auto& creature = engine.createObject(record.GUID.value_or("creature")).addComponent<Creature>();
            creature.Wire(entities, Inventory());
            creature.data = record;
            creature.TieRecordToLife();
            creature.RegisterEntityWithEntityManager();
        }
        // The butterflies: the map's own entities (the incubator) are there too.
        return entities.GetEntitiesOfTypeList("butterfly", false).size();
    };
    for (const char* guid : {"g101", "g102", "g103"}) {
        VerrinGamePlatform::Data::EntityDataItem record;
        record.GUID = guid;
        record.entityType = "butterfly";
        record.speciesIdentifier = "A01";
        Inventory().AddToCreatures(record);
    }
    ASSERT_EQ(populate(), 3u);

    auto guids = [this] {
        std::vector<std::string> ids;
        for (const auto& record : Save().creatureBucket.creatures) ids.push_back(record.GUID.value_or(""));
        return ids;
    };
    const std::vector<std::string> expected = {"g101", "g102", "g103"};
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(Restart()) << LogTail();
        EXPECT_EQ(guids(), expected);
        // The garden makes the saved butterflies itself now, each once.
        EXPECT_EQ(Scene().resolve<VerrinGamePlatform::Managers::EntityManager>()
                      .GetEntitiesOfTypeList("butterfly", false)
                      .size(),
                  3u);
    }
}

}  // namespace

// The collection manager answers the platform's collection questions in the game scene, handed its
// collaborators once the scene's container is built; the summon manager and its pool's factory come
// from the same container.
TEST_F(GameManagerTest, TheGameScenesCollectionQuestionsGoToTheWiredCollectionManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& collection = Scene().resolve<ICollectionManager>();
    EXPECT_EQ(&collection, static_cast<ICollectionManager*>(&Scene().resolve<CollectionManager>()));
    EXPECT_FALSE(collection.IsSetAvailable("no such set"));
    EXPECT_EQ(collection.GetHighestLevelOwnedSpeciesByID("001"), -1);
    EXPECT_NO_THROW(Scene().resolve<SummonManager>());
    EXPECT_NO_THROW(Scene().resolve<SummoningPool::Factory>());
}

// The inventory's prices ask the game scene's expansion manager, bound under its interface; sorted from
// the shipped map's markers on a new save, it has no room open and the incubator's room to chop first.
// The lighting is there, never started.
TEST_F(GameManagerTest, TheGameScenesExpansionQuestionsGoToTheExpansionManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& expansions = Scene().resolve<ExpansionManager>();
    EXPECT_EQ(&Scene().resolve<IExpansionManager>(), static_cast<IExpansionManager*>(&expansions));
    EXPECT_TRUE(expansions.GetOpenRoomIDs().empty());
    EXPECT_EQ(expansions.GetActiveRoomIDs(), std::vector<std::string>{"g56"});
    EXPECT_EQ(expansions.GetRoomIDsForExpansionOrderSet(1, 1), std::vector<std::string>{"g56"});
    EXPECT_EQ(Scene().resolve<LightingManager>().GetRoomOverlay(1), nullptr);
}

// The platform's buff and ability managers answer in the game scene; the buffs start with the save's
// bucket, so a granted buff item is stored and scales its quantity rather than being dropped.
TEST_F(GameManagerTest, AGrantedBuffIsStoredAndScalesItsQuantityInTheGameScene) {
    using namespace VerrinGamePlatform::Managers;
    auto& buffs = Scene().resolve<BuffManager>();
    EXPECT_EQ(&Scene().resolve<IBuffManager>(), static_cast<IBuffManager*>(&buffs));
    EXPECT_EQ(&Scene().resolve<IAbilityManager>(),
              static_cast<IAbilityManager*>(&Scene().resolve<AbilityManager>()));
    EXPECT_FLOAT_EQ(buffs.GetMultiplierTimeEgg(), 1.0f);
    Inventory().GiveItems("B_FAST_EGGS", 30, "test");
    const auto& ends = Save().buffBucket.buffs;
    ASSERT_EQ(ends.count("B_FAST_EGGS"), 1u);
    EXPECT_GT(ends.at("B_FAST_EGGS"), Scene().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp());
    EXPECT_TRUE(buffs.IsActive("B_FAST_EGGS"));
    EXPECT_FLOAT_EQ(buffs.GetMultiplierTimeEgg(), 0.5f);
    EXPECT_FALSE(log.contains("dropped the grant of buff"));
}

// The decoration rules answer in the game scene under their interface, which the game database reads;
// started with the shipped spot prices, the first spot is free and the next costs the list's second
// entry; a decoration won in play counts as unseen, on the bottom bar's badge too, and makes its book
// group claimable.
TEST_F(GameManagerTest, TheGameScenesDecorationsAreTheDecorationManagerStartedWithTheShippedPrices) {
    using namespace VerrinGamePlatform::Managers;
    auto& decorations = Scene().resolve<DecorationManager>();
    EXPECT_EQ(&Scene().resolve<IDecorationManager>(), static_cast<IDecorationManager*>(&decorations));
    EXPECT_TRUE(decorations.IsSlotForSale());
    EXPECT_EQ(decorations.GetUnlockCostSC(false), 0);
    decorations.UnlockSlot("g900");
    EXPECT_EQ(decorations.GetUnlockCostSC(true), 150);
    EXPECT_EQ(decorations.GetDecorSetByID("DECOR_041A"), "1");
    Inventory().GiveItems("DECOR_033A", 1, "test");
    EXPECT_EQ(decorations.GetUnseenDecorationCount(), 1);
    const auto& badge = Scene().resolve<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>().hooks;
    ASSERT_TRUE(badge.GetUnseenDecorationCount);
    EXPECT_EQ(badge.GetUnseenDecorationCount(), 1) << "the bottom bar's decoration badge";
    EXPECT_TRUE(decorations.IsDecorGroupPediaClaimable("033"));
    const auto& reference = Scene().resolve<VerrinGamePlatform::Data::Reference>();
    EXPECT_FALSE(reference.CanUnlockDecorationWithHC("DECOR_033A")) << "owned already";
    // The mended fault: a mission decoration's set is none of the set table's, and the answer threw.
    for (const char* mission : {"DECOR_041A", "DECOR_041B"})
        EXPECT_FALSE(reference.CanUnlockDecorationWithHC(mission));
}

// The heads-up display starts with the game scene: the counters show the saved totals and follow each
// change, and a granted buff shows in the buff column at once.
TEST_F(GameManagerTest, TheHeadsUpDisplayStartsWithTheSavedTotalsAndFollowsTheirChanges) {
    const std::vector<std::size_t> at = Positions({"Game scene loaded: score 0", "Top-left layer started"});
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    const auto column = std::find_if(steps.begin(), steps.end(),
                                     [](const std::string& line) { return line.rfind("Buff column started", 0) == 0; });
    ASSERT_NE(column, steps.end());
    EXPECT_GT(static_cast<std::size_t>(column - steps.begin()), at[1]);
    EXPECT_TRUE(Saw("HUD counters: HC 0, SC 0"));
    auto& topLeft = Scene().resolve<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
    EXPECT_EQ(topLeft.SCLabel.get()->text, "0");
    Inventory().ModifySC(1500);
    engine.tickFrames(90, 1.0 / 60.0);
    EXPECT_EQ(topLeft.SCLabel.get()->text, "1,500");
    EXPECT_TRUE(Saw("HUD counters: HC 0, SC 1,500"));

    Inventory().GiveItems("B_FAST_EGGS", 30, "test");
    auto& buffs = Scene().resolve<VerrinGamePlatform::UI::TopRightItemsContainer>();
    ASSERT_NE(buffs.BuffIcon("B_FAST_EGGS"), nullptr);
    EXPECT_TRUE(buffs.BuffIcon("B_FAST_EGGS")->sceneObject().activeInHierarchy());
}

// Storage answers the game scene's storage totals and stored-creature questions: a granted expansion
// resource reaches its cache, and the collection rules ask it what is stored.
TEST_F(GameManagerTest, TheGameScenesStorageIsTheStorageManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& storage = Scene().resolve<StorageManager>();
    EXPECT_EQ(&Scene().resolve<IStorageManager>(), static_cast<IStorageManager*>(&storage));
    EXPECT_EQ(&Scene().resolve<IStoredEntities>(), static_cast<IStoredEntities*>(&storage));
    const int twig = storage.Resources().Twig;
    Inventory().GiveItems("EXPDRESC_A", 3, "test");
    EXPECT_EQ(storage.Resources().Twig, twig + 3);
    VerrinGamePlatform::Data::EntityDataItem record;
    record.entityType = "butterfly";
    record.speciesIdentifier = "001";
    record.GUID = "g77";
    storage.StoreEntity(record, false, true);
    EXPECT_TRUE(Scene().resolve<ICollectionManager>().DoesSpeciesExistInForestOrStorage("001"));
}

// The game scene's world reticles tell the interface's off-screen panel: a reticle shown on an object far
// to the right of the view gets a shown arrow on the panel, at the right edge of the safe area; hidden,
// the arrow goes.
TEST_F(GameManagerTest, AReticleShownOnATargetOffScreenGetsAnArrowOnTheInterfacesPanel) {
    using VerrinGamePlatform::Effects::IReticleTemplate;
    using VerrinGamePlatform::HUD::OffScreenIndicatorPanel;
    auto& panel = Scene().resolve<OffScreenIndicatorPanel>();
    EXPECT_EQ(&Scene().resolve<VerrinGamePlatform::HUD::IOffScreenIndicatorPanel>(),
              static_cast<VerrinGamePlatform::HUD::IOffScreenIndicatorPanel*>(&panel));
    const eng::Rect safeArea = eng::display().safeArea();
    const eng::Rect bounds = panel.Bounds();
    EXPECT_FLOAT_EQ(bounds.x, safeArea.x);
    EXPECT_FLOAT_EQ(bounds.width, safeArea.width);
    EXPECT_FLOAT_EQ(bounds.height, safeArea.height);

    // The headless scene has no camera of its own; the garden's view is one at the origin.
    auto& cameras = Scene().resolve<Quorrel::Groundwell::CameraManager>();
    if (cameras.mainCamera() == nullptr) {
        eng::SceneObject& eyeObject = engine.sceneDirector().activeScene().createObject("GardenCamera");
        eyeObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        cameras.setMainCamera(&eyeObject.addComponent<eng::Camera>());
    }
    eng::Camera* camera = cameras.mainCamera();
    ASSERT_NE(camera, nullptr);
    const eng::Vector3 eye = camera->sceneObject().transform().position();
    eng::SceneObject& target = engine.sceneDirector().activeScene().createObject("FarFlower");
    target.transform().setPosition({eye.x + 100000.0f, eye.y, 0.0f});
    IReticleTemplate& reticle = Scene().resolve<IReticleTemplate::Factory>().Create();
    reticle.AddReticleToGameObject(target, {}, IReticleTemplate::ReticleMode::Select);
    reticle.SetVisible(true, true, 0.0f, 0.5f, 0.5f, 1.0f, 0.0f, 0.8f, 1.0f);
    engine.tickFrames(2, 1.0 / 60.0);

    // The reticle registers its own object, which now sits on the target.
    ASSERT_EQ(target.childCount(), 1u);
    eng::SceneObject& reticleObject = *target.child(0);
    ASSERT_EQ(panel.IndicatorCount(), 1u);
    const VerrinGamePlatform::HUD::OffScreenIndicatorView* arrow = panel.ViewOf(reticleObject);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->sceneObject().activeInHierarchy());
    EXPECT_NEAR(arrow->sceneObject().transform().position().x, bounds.x + bounds.width, 1.0f);

    reticle.SetVisible(false, true, 0.0f, 0.5f, 0.5f, 1.0f, 0.0f, 0.8f, 1.0f);
    EXPECT_EQ(panel.IndicatorCount(), 0u);
}
