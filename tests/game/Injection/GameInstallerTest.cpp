// The game's installer in the game scene the headless game builds: the scene's container binds the particle
// manager and makes the effects from their shipped templates.
#include "game/Injection/GameInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Effects/GemParticle.h"
#include "game/Effects/GenericSparkle.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameParticleManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace game_installer_test {

class GameInstallerTest : public ::testing::Test {
protected:
    test::TempFolder data;
    eng::Engine engine{[this] {
        eng::Engine::Options options = test::engineOptions();
        options.dataFolder = data.path() / "game";
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    test::LogCapture log;
};

TEST_F(GameInstallerTest, TheGameScenesContainerHoldsTheParticleManagerAndTheEffectsFactories) {
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0));
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    ASSERT_NE(context, nullptr);
    eng::Container* container = context->SceneContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isBound<Glissom::Managers::GameParticleManager>());
    EXPECT_TRUE(container->isBound<Glissom::Effects::GemParticle::Factory>())
        << "bound though nothing makes one";
    // The effects run in the scene as it is; the manager itself needs the garden's map.
    auto& sparkle = container->resolve<Glissom::Effects::GenericSparkle::Factory>().Create();
    const eng::Ref<eng::SceneObject> held(sparkle.sceneObject());
    engine.tick(0.02);
    sparkle.sceneObject().getComponent<eng::ParticleSystem>()->stop();
    engine.tick(0.02);
    EXPECT_TRUE(held.isMissing()) << "gone when its system stopped";
}

}  // namespace game_installer_test
}  // namespace
