// The headless game as `make run` starts it, on the shipped content and a local server whose database
// lives in the data folder: two runs in a row, each in an engine of its own as two processes would be,
// go from the start-up scene through the login to the game scene on the one local account, the scripted
// player pressing the login screens' buttons; a server lost part-way through the login brings up the
// server error screen, whose retry the player presses once the server is back.
#include "game/Injection/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "game/Managers/ScriptedPlayer.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/Http/RouteFault.h"
#include "local-server/LocalServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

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
    eng::Engine::Options options = test::engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

std::string logTail(const test::LogCapture& log) {
    std::string tail;
    const auto entries = log.entries();
    for (std::size_t i = entries.size() > 40 ? entries.size() - 40 : 0; i < entries.size(); ++i)
        tail += entries[i].text + "\n";
    return tail;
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

Outcome runOnce(const test::TempFolder& data) {
    eng::Engine engine(gameOptions(data));
    test::LogCapture log;
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Outcome run;
    Glissom::Injection::HeadlessGame game(
        {data.path() / "server", [&run](const std::string& line) { run.steps.push_back(line); }});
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

TEST(HeadlessGameTest, AServerLostPartWayShowsTheErrorScreenAndTheRetryFinishesTheLoginOnceItIsBack) {
    test::TempFolder data;
    eng::Engine engine(gameOptions(data));
    test::LogCapture log;
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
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
        eng::Engine engine(gameOptions(data));
        test::LogCapture log;
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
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

}  // namespace
