// The headless game as `make run` starts it, on the shipped content and a local server whose database
// lives in the data folder: two runs in a row, each in an engine of its own as two processes would be,
// go from the start-up scene through the login to the game scene on the one local account.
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
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

struct Outcome {
    bool reachedGameScene = false;
    std::string userId;
    std::vector<std::string> steps;
    int logins = 0;
};

Outcome runOnce(const test::TempFolder& data) {
    eng::Engine::Options options = test::engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    eng::Engine engine(options);
    test::LogCapture log;
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Outcome run;
    Glissom::Injection::HeadlessGame game(
        {data.path() / "server", [&run](const std::string& line) { run.steps.push_back(line); }});
    EXPECT_TRUE(game.Build());
    run.reachedGameScene = game.RunToGameScene(60.0);
    run.userId = game.LocalUserID();
    for (const auto& request : game.Server().requestLog().entries())
        run.logins += request.path.find("/loginNative") != std::string::npos;
    if (!run.reachedGameScene) {
        std::string tail;
        const auto& entries = log.entries();
        for (std::size_t i = entries.size() > 40 ? entries.size() - 40 : 0; i < entries.size(); ++i)
            tail += entries[i].text + "\n";
        ADD_FAILURE() << "the start-up did not reach the game scene; the log ends:\n" << tail;
    }
    EXPECT_EQ(&engine.sceneDirector().activeScene(), engine.sceneDirector().findScene("GameScene"));
    return run;
}

TEST(HeadlessGameTest, TwoRunsInARowReachTheGameSceneOnTheSameLocalAccount) {
    test::TempFolder data;
    const Outcome first = runOnce(data);
    ASSERT_TRUE(first.reachedGameScene);
    ASSERT_FALSE(first.userId.empty());
    EXPECT_EQ(first.logins, 1);
    const Outcome second = runOnce(data);
    ASSERT_TRUE(second.reachedGameScene);
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(second.logins, 1);
    EXPECT_NE(std::find(second.steps.begin(), second.steps.end(), "Save loop started"), second.steps.end());
}

}  // namespace
