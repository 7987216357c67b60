// The game manager's small managers and adaptive music: the layers and base selection for an awakeness
// and a score, and in the headless game's own game scene the managers' start and clean-up steps, the
// game's forest and calendar in the platform's places, a silent empty forest, the music started by the
// first book claim, a gift kept when every gift slot is taken, and a calendar claim that a restart does
// not pay again.
#include "game/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameCalendarManager.h"
#include "game/Managers/GameForestManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/ICalendarManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Glissom::Managers::GameManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// The layers' split draws on the engine's shared generator.
class GameManagerMusicLayersTest : public test::EngineTest {};

TEST_F(GameManagerMusicLayersTest, TheBaseSelectionAndLayersFollowTheAwakenessAndTheScore) {
    struct Case {
        const char* name;
        float awakeness;
        int score;
        std::optional<int> baseSelection;
        float total;
    };
    const Case cases[] = {{"an empty forest", 0.0f, 500, std::nullopt, 0.0f},
                          {"no score", 1.0f, 0, std::nullopt, 0.0f},
                          {"all ready at 800", 1.0f, 800, 5, 4.9f},
                          {"all ready past 800", 1.0f, 5000, 5, 4.9f},
                          {"half ready at 400", 0.5f, 400, 2, 0.7f * std::pow(0.25f, 0.6f) * 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameManager::MusicLayers music = GameManager::MusicLayersFor(c.awakeness, c.score);
        EXPECT_EQ(music.baseSelection, c.baseSelection);
        EXPECT_NEAR(music.total, c.total, 1e-4f);
        EXPECT_NEAR(std::accumulate(music.layers.begin(), music.layers.end(), 0.0f), c.total, 1e-3f);
        for (float layer : music.layers) {
            EXPECT_GE(layer, 0.0f);
            EXPECT_LE(layer, 1.0f);
        }
    }
}

TEST_F(GameManagerMusicLayersTest, TheBaseSelectionRoundsHalvesToEvenAndIsAtLeastOne) {
    struct Case {
        float ratio;
        std::optional<int> selection;
    };
    const Case cases[] = {{0.0f, std::nullopt}, {-0.1f, std::nullopt}, {0.05f, 1}, {0.5f, 2},
                          {0.7f, 4},            {0.9f, 4},             {1.0f, 5}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::BaseSelectionFor(c.ratio), c.selection) << c.ratio;
}

// The headless game without its scripted player, started by each test; the steps the manager reports are
// kept in order.
class GameManagerMusicTest : public ::testing::Test {
protected:
    GameManagerMusicTest() {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        EXPECT_TRUE(game.Build());
        EXPECT_TRUE(game.RunToGameScene(60.0));
    }

    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }

    GameManager* Manager() { return dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager()); }
    eng::Container& Scene() {
        auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    bool Restart() {
        eng::Task<> reset = game.Project().resolve<VerrinGameCore>().ResetAsync(false);
        engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
        auto& core = game.Project().resolve<VerrinGameCore>();
        auto started = [&] { return core.IsLoaded() && Manager() != nullptr && Manager()->HasStarted(); };
        engine.runUntil(started, 100000, 60.0);
        return started();
    }
    std::vector<std::size_t> Positions(const std::vector<std::string>& order) const {
        std::vector<std::size_t> at;
        for (const std::string& step : order) {
            const auto found = std::find(steps.begin(), steps.end(), step);
            EXPECT_NE(found, steps.end()) << step;
            at.push_back(static_cast<std::size_t>(found - steps.begin()));
        }
        return at;
    }
    // Progress worth uploading, so the clean-up's save goes up and the next login keeps it.
    void MakeProgress() { Save().expansionBucket.numberExpansionChopped = 1; }
    Glissom::Data::Server::GlissomGameData& Save() {
        return game.Project().resolve<Glissom::Data::Server::GlissomGameData>();
    }

    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    Glissom::Injection::HeadlessGame game{{{}, [this](const std::string& line) { steps.push_back(line); }, nullptr, false}};
};

TEST_F(GameManagerMusicTest, TheSmallManagersStartAndCleanAtTheirStepsAndTheGamesClassesTakeThePlatformsPlaces) {
    ASSERT_NE(Manager(), nullptr);
    const std::vector<std::size_t> start = Positions({"Expansions initialised: 0 open", "Goals started",
                                                      "Decorations ready: 0 spots unlocked",
                                                      "Hints started: waiting for the unlock score",
                                                      "Calendar started: today's reward open", "Gifts started",
                                                      "Save loop started", "Leaderboards started",
                                                      "Game scene loaded: score 0"});
    EXPECT_TRUE(std::is_sorted(start.begin(), start.end()));
    EXPECT_NE(dynamic_cast<Glissom::Managers::GameForestManager*>(
                  &Scene().resolve<VerrinGamePlatform::Managers::ForestManager>()),
              nullptr);
    EXPECT_EQ(Scene().resolve<VerrinGamePlatform::Managers::CalendarManager>().FACT_COUNT(), 21);
    // The reminders read the same calendar.
    EXPECT_EQ(&Scene().resolve<VerrinGamePlatform::Managers::ICalendarManager>(),
              static_cast<VerrinGamePlatform::Managers::ICalendarManager*>(
                  &Scene().resolve<VerrinGamePlatform::Managers::CalendarManager>()));

    steps.clear();
    ASSERT_TRUE(Restart());
    const std::vector<std::size_t> cleanUp = Positions(
        {"Cleaned up: SoftGuidanceManager", "Cleaned up: GameEntityAnimator", "Cleaned up: GameLeaderBoardManager", "Cleaned up: CoroutineManager",
         "Cleaned up: StaticInterfaceLayer", "Cleaned up: CalendarManager", "Cleaned up: RoomManager",
         "Cleaned up: CameraManager", "Cleaned up: GameGoalsManager", "Cleaned up: GameGiftManager",
         "Cleaned up: StatsManager", "Cleaned up: MenuSceneController",
         "Game managers cleaned up"});
    EXPECT_TRUE(std::is_sorted(cleanUp.begin(), cleanUp.end()));
}

TEST_F(GameManagerMusicTest, AnEmptyForestIsSilentAndTheFirstBookClaimStartsTheMusic) {
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // A new player's garden holds no egg, caterpillar, butterfly, pupa or pollen flower, and scores 0.
    EXPECT_FALSE(manager->MusicEventStarted());
    EXPECT_EQ(manager->CalculateForestAwakenessLevels(), 0.0f);
    manager->CalculateAudioMusicAndAmbienceLayers(-1.0f);
    auto& audio = eng::FakeAudioSystem::current();
    EXPECT_EQ(audio.parameter("gusts_of_wind"), 1.0f);
    EXPECT_EQ(audio.parameter("baseSelection"), std::nullopt);
    for (const char* layer : {"volume01", "volume02", "volume03", "volume04", "volume05", "volume06", "volume07"})
        EXPECT_EQ(audio.parameter(layer), 0.0f) << layer;
    EXPECT_EQ(manager->LastAwakeness(), 0.0f);
    EXPECT_GT(manager->LastMusicChangeTimestamp(), 0.0f);

    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPediaClaimed, std::string("S001"));
    EXPECT_TRUE(manager->MusicEventStarted());

    ASSERT_TRUE(Restart());
    EXPECT_FALSE(Manager()->MusicEventStarted());
}

TEST_F(GameManagerMusicTest, TheAwakenessIsTheReadyShareAndAFedCaterpillarOutsideTheIncubatorIsNotReady) {
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& markers = Scene().resolve<Glissom::Managers::GameMarkerManager>();
    const eng::Vector3 away = VerrinGamePlatform::Constants::VerrinConstants::CAMERA_START_POS;
    VerrinGamePlatform::Entities::GameEntity* egg = markers.CreateNewEgg(away, "A01");
    VerrinGamePlatform::Entities::GameEntity* caterpillar =
        markers.CreateNewCaterpillar(away, "A01", 0.0f, std::nullopt, std::nullopt, -1);
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(caterpillar, nullptr);
    egg->timeLeft = 0;
    caterpillar->timeLeft = 0;
    // The ready egg is awake; the caterpillar, its timer out but away from the incubator, is not.
    EXPECT_FLOAT_EQ(manager->CalculateForestAwakenessLevels(), 0.5f);
    // A hidden creature is no part of the garden.
    caterpillar->sceneObject().setActive(false);
    EXPECT_FLOAT_EQ(manager->CalculateForestAwakenessLevels(), 1.0f);
    caterpillar->sceneObject().setActive(true);
    egg->timeLeft = 30;
    EXPECT_FLOAT_EQ(manager->CalculateForestAwakenessLevels(), 0.0f);
}

// Each creature that gets ready sends a cue, and each answer counts the whole garden: a frame's cues are
// answered once, at its end, with the garden as the frame left it.
TEST_F(GameManagerMusicTest, AFramesMusicCuesAreAnsweredOnceAtItsEnd) {
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& markers = Scene().resolve<Glissom::Managers::GameMarkerManager>();
    VerrinGamePlatform::Entities::GameEntity* egg =
        markers.CreateNewEgg(VerrinGamePlatform::Constants::VerrinConstants::CAMERA_START_POS, "A01");
    ASSERT_NE(egg, nullptr);
    egg->timeLeft = 30;
    engine.tick(0.02);
    auto& audio = eng::FakeAudioSystem::current();
    const auto windCalls = [&] {
        return std::count_if(audio.calls().begin(), audio.calls().end(), [](const std::string& call) {
            return call.find("gusts_of_wind") != std::string::npos;
        });
    };
    const auto before = windCalls();
    for (int i = 0; i < 20; ++i)
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityReadyToHatch,
                                                       egg->data.GUID.value_or(""));
    egg->timeLeft = 0;
    EXPECT_EQ(windCalls(), before);
    engine.tick(0.02);
    EXPECT_EQ(windCalls(), before + 1);
    EXPECT_GT(manager->LastAwakeness(), 0.0f);
    engine.tick(0.02);
    EXPECT_EQ(windCalls(), before + 1);
}

TEST_F(GameManagerMusicTest, AGiftReceivedWithEveryGiftSlotTakenIsKeptAndARestartKeepsItOnce) {
    auto& rooms = Scene().resolve<VerrinGamePlatform::Managers::RoomManager>();
    auto& markers = Scene().resolve<Glissom::Managers::GameMarkerManager>();
    using VerrinGamePlatform::Data::SlotType;
    // Each free gift slot of the open rooms (the shipped map's one gift spot lies in a closed room) gets a
    // leaf, so none is left.
    const std::vector<VerrinGamePlatform::Data::SlotDataItem> free = rooms.GetAllSlotsOfType(SlotType::gift, true);
    for (const auto& slot : free) {
        VerrinGamePlatform::Entities::GameEntity* leaf = markers.CreateNewCaterpillarLeaf(slot._position, "", 0.0f);
        ASSERT_NE(leaf, nullptr);
        rooms.PlaceEntityInSlot(*leaf, SlotType::gift, slot._slotID, true);
    }
    EXPECT_TRUE(rooms.GetAllSlotsOfType(SlotType::gift, true).empty());
    MakeProgress();

    Scene().resolve<VerrinGamePlatform::Managers::GiftManager>().ReceiveGift(
        42, "Ana", "", 1000, std::vector<Stagehold::MailAttachment>{{"SC_5", 1, ""}}, std::string("EmailChest"));
    ASSERT_EQ(Save().playerBucket.storedGifts.size(), 1u);
    EXPECT_EQ(Save().playerBucket.storedGifts.front().RelatedMailID, 42);

    ASSERT_TRUE(Restart());
    ASSERT_EQ(Save().playerBucket.storedGifts.size(), 1u);
    EXPECT_EQ(Save().playerBucket.storedGifts.front().RelatedMailID, 42);
}

TEST_F(GameManagerMusicTest, TodaysCalendarRewardIsPaidOnceAcrossARestart) {
    auto& inventory = Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    auto& calendar = Scene().resolve<VerrinGamePlatform::Managers::CalendarManager>();
    // A score that makes the first day's reward worth something: (1000 + 100) / 25 / 10 rounds to 4.
    Save().playerBucket.Inventory.score = 1000;
    MakeProgress();
    const std::int64_t before = inventory.GetSC();
    const int paid = calendar.ClaimTodayReward();
    EXPECT_EQ(paid, 40);
    EXPECT_EQ(inventory.GetSC(), before + paid);
    EXPECT_TRUE(calendar.HasTodayRewardClaimed());

    ASSERT_TRUE(Restart());
    // The next scene's calendar and inventory read the saved claim.
    auto& nextInventory = Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    auto& nextCalendar = Scene().resolve<VerrinGamePlatform::Managers::CalendarManager>();
    EXPECT_TRUE(nextCalendar.HasTodayRewardClaimed());
    EXPECT_EQ(nextCalendar.ClaimTodayReward(), 0);
    EXPECT_EQ(nextInventory.GetSC(), before + paid);
    EXPECT_TRUE(std::find(steps.begin(), steps.end(), "Calendar started: today's reward claimed") != steps.end());
}

TEST_F(GameManagerMusicTest, ARunLogsTheCalendarsClaimStateStreakAndRunningEvents) {
    // The local server runs a set event and the garden event today; the claim state, the streak and the
    // bank follow the calendar's start.
    const std::vector<std::size_t> at =
        Positions({"Set events loading", "Calendar started: today's reward open",
                   "Calendar streak: 0 day(s) claimed before today, the beetle "
                   "bank holding 0 HC"});
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    const auto running = std::find_if(steps.begin(), steps.end(), [](const std::string& step) {
        return step.rfind("Calendar events running: calendar_event_", 0) == 0;
    });
    ASSERT_NE(running, steps.end());
    EXPECT_NE(running->find("(event), garden_"), std::string::npos) << *running;
    // Below the calendar's unlock score no alarm is set, so the set events hear no start.
    EXPECT_FALSE(log.contains("EventManager OnEventStartedHandle"));
}

}  // namespace
