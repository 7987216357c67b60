// The game scene makes each entity kind through its factory with every collaborator bound: here the
// butterfly, made by the marker manager in the booted garden, hovers and flies off through the scene's
// own movement controller.
#include "game/Injection/GameInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/MothEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TempFolder.h"

namespace {
namespace game_installer_test {

TEST(GameInstallerTest, AButterflyMadeInTheGardenGetsItsServicesAndFlies) {
    test::TempFolder data;
    eng::Engine engine{[&data] {
        eng::Engine::Options options = test::shippedContentOptions();
        options.dataFolder = data.path() / "game";
        return options;
    }()};
    test::LogCapture log;
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, true});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0));
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    ASSERT_NE(context, nullptr);
    eng::Container& scene = *context->SceneContainer();
    const auto species = scene.resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
    ASSERT_FALSE(species.empty());
    auto& rooms = scene.resolve<VerrinGamePlatform::Managers::RoomManager>();
    ASSERT_FALSE(rooms.GetOpenRoomIntIds().empty());
    VerrinGamePlatform::Managers::RoomManager::Room* room = rooms.GetRoom(rooms.GetOpenRoomIntIds().front());
    ASSERT_NE(room, nullptr);

    auto* made = scene.resolve<Glissom::Managers::GameMarkerManager>().CreateNewMoth(
        room->Position3D, species.front(), 0.0f, std::nullopt, std::nullopt, 4242);
    auto* moth = dynamic_cast<Glissom::Entities::MothEntity*>(made);
    ASSERT_NE(moth, nullptr);
    const std::string guid = moth->data.GUID.value_or("");
    const eng::Ref<Glissom::Entities::MothEntity> handle(moth);
    bool flew = false;
    for (int frame = 0; frame < 60 * 15 && !flew && handle; ++frame) {
        engine.tick(1.0 / 60.0);
        flew = handle->IsFlying();
    }
    ASSERT_TRUE(handle) << "the butterfly is still in the garden";
    EXPECT_TRUE(flew) << "it left its hover within 15 s, in state " << handle->GetStateString();
    EXPECT_EQ(scene.resolve<VerrinGamePlatform::Managers::EntityManager>().GetEntityByGUID(guid), moth);
    EXPECT_TRUE(handle->animationNode);
}

}  // namespace game_installer_test
}  // namespace
