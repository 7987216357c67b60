// The spawn pools and the local reminders in the headless game: each starts at its step of the game
// manager's sequence, the reminders follow the application's focus with the shipped texts, and a restart
// cleans the old scene's subscription so one loss of focus schedules one set.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Notifications/FakeLocalNotifications.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace spawns_and_notifications {

using VerrinGamePlatform::SceneManagement::VerrinGameCore;

class GameManagerNotificationsTest : public ::testing::Test {
protected:
    GameManagerNotificationsTest() {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        EXPECT_TRUE(game.Build());
        EXPECT_TRUE(game.RunToGameScene(60.0));
    }

    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }

    eng::Container& Scene() {
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }

    // Where the first step starting with the text is.
    std::size_t At(const std::string& step) const {
        const auto found = std::find_if(steps.begin(), steps.end(),
                                        [&](const std::string& line) { return line.starts_with(step); });
        EXPECT_NE(found, steps.end()) << step;
        return static_cast<std::size_t>(found - steps.begin());
    }

    bool Restart() {
        eng::Task<> reset = game.Project().resolve<VerrinGameCore>().ResetAsync(false);
        engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
        auto& core = game.Project().resolve<VerrinGameCore>();
        auto manager = [] {
            return dynamic_cast<Glissom::Managers::GameManager*>(VerrinGameCore::FetchGameManager());
        };
        auto started = [&] { return core.IsLoaded() && manager() != nullptr && manager()->HasStarted(); };
        engine.runUntil(started, 100000, 60.0);
        return started();
    }

    // The player leaves the game and comes back; what was scheduled while away.
    std::vector<eng::FakeLocalNotifications::Scheduled> LeaveAndCount() {
        engine.application().fireFocus(false);
        engine.tickFrames(2);
        auto scheduled = device().pending();
        engine.application().fireFocus(true);
        engine.tickFrames(2);
        return scheduled;
    }

    static eng::FakeLocalNotifications& device() { return eng::FakeLocalNotifications::current(); }

    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    Glissom::Injection::HeadlessGame game{
        {{}, [this](const std::string& line) { steps.push_back(line); }, nullptr, false}};
};

TEST_F(GameManagerNotificationsTest,
       TheRemindersStartAfterTheSummoningSlotsAndTheSpawnPoolsAfterTheDecorations) {
    EXPECT_LT(At("Map read"), At("Local notifications started"));
    EXPECT_LT(At("Local notifications started"), At("Game load sequence 1"));
    EXPECT_LT(At("Decorations ready"), At("Spawn pools started"));
    EXPECT_LT(At("Spawn pools started"), At("Save loop started"));

    auto& spawner = Scene().resolve<VerrinGamePlatform::Managers::EntitySpawnManager>();
    // The pick-up flowers fill the flower pool; a new player's stay locked until the eighth summon.
    ASSERT_TRUE(spawner.DefaultFlowerSpawn);
    EXPECT_FALSE(spawner.DefaultFlowerSpawn->IsUnlocked());
    EXPECT_TRUE(spawner.GetRandomFlowerSpawnFunc);
    EXPECT_TRUE(spawner.GetGameFlowerItemByID);
    // The shipped pool names no id the game's table knows; the timer still runs on the shipped timing.
    EXPECT_TRUE(spawner.CachedEntitySpawnData.empty());
    EXPECT_TRUE(spawner.IsEntitySpawnTimerRunning());
    EXPECT_TRUE(device().channels().contains("game_channel"));
}

TEST_F(GameManagerNotificationsTest,
       LeavingTheGameSchedulesTheDayReminderWithTheShippedTextsAndARestartKeepsOneSet) {
    const auto away = LeaveAndCount();
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].notification.title, "Glissom");
    EXPECT_FALSE(away[0].notification.text.empty());
    EXPECT_TRUE(device().pending().empty()) << "coming back cancels what was scheduled";
    EXPECT_TRUE(device().violations().empty());

    steps.clear();
    ASSERT_TRUE(Restart());
    EXPECT_LT(At("Cleaned up: CameraManager"), At("Cleaned up: GameNotificationManager"));
    EXPECT_LT(At("Cleaned up: GameNotificationManager"), At("Game managers cleaned up"));
    EXPECT_EQ(LeaveAndCount().size(), 1u);
}

}  // namespace spawns_and_notifications
}  // namespace
