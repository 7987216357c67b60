// The game scene makes each entity kind through its factory with every collaborator bound: here the
// butterfly, made by the marker manager in the booted garden, hovers and flies off through the scene's
// own movement controller.
#include "game/Injection/GameInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/ChaseFairyFullEntity.h"
#include "game/Entities/ChaseFairySingleEntity.h"
#include "game/Entities/ChasePetalEntity.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Entities/ExpansionEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TempFolder.h"

namespace {
namespace game_installer_test {

// Every test passes its own temporary folder, so the game's data starts empty there and no test
// finds what another one saved. Only the data folder is changed; the rest stays as the shipped
// content's options set it.
eng::Engine::Options OptionsIn(const test::TempFolder& data) {
    eng::Engine::Options options = test::shippedContentOptions();
    options.dataFolder = data.path() / "game";
    return options;
}

// The game scene's container once the headless game has reached it; null when it did not.
eng::Container* BootedScene(eng::Engine& engine, Glissom::Injection::HeadlessGame& game) {
    // The two steps depend on each other: the run is tried only when the build succeeded, and a
    // failure of either gives null before the scene is searched.
    if (!game.Build() || !game.RunToGameScene(60.0)) return nullptr;
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    return context != nullptr ? context->SceneContainer() : nullptr;
}

TEST(GameInstallerTest, AButterflyMadeInTheGardenGetsItsServicesAndFlies) {
    // Locals are destroyed in reverse order, so the game goes first, then the log and the engine,
    // and the folder they work in goes last.
    test::TempFolder data;
    eng::Engine engine{OptionsIn(data)};
    test::LogCapture log;
    // The start-up logs in to the local server over HTTP, so the client has to be in place before
    // BootedScene builds and runs the game.
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, true});
    eng::Container* booted = BootedScene(engine, game);
    ASSERT_NE(booted, nullptr);
    eng::Container& scene = *booted;
    const auto species = scene.resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
    // The species and the room are simply the first ones found, which ties the test to no
    // particular id; front() on an empty list would be undefined, hence the assertions before each
    // use.
    ASSERT_FALSE(species.empty());
    auto& rooms = scene.resolve<VerrinGamePlatform::Managers::RoomManager>();
    ASSERT_FALSE(rooms.GetOpenRoomIntIds().empty());
    VerrinGamePlatform::Managers::RoomManager::Room* room = rooms.GetRoom(rooms.GetOpenRoomIntIds().front());
    ASSERT_NE(room, nullptr);

    auto* made = scene.resolve<Glissom::Managers::GameMarkerManager>().CreateNewMoth(
        room->Position3D, species.front(), 0.0f, std::nullopt, std::nullopt, 4242);
    // The cast gives null both when nothing was made and when another kind of entity was made, so
    // the one assertion below covers both.
    auto* moth = dynamic_cast<Glissom::Entities::MothEntity*>(made);
    ASSERT_NE(moth, nullptr);
    const std::string guid = moth->data.GUID.value_or("");
    // The entity may be destroyed while the engine ticks, which the raw pointer could not show;
    // the handle then tests false, which ends the loop and fails the assertion after it.
    const eng::Ref<Glissom::Entities::MothEntity> handle(moth);
    bool flew = false;
    // At most 900 frames of 1/60 s, which is 15 s of game time; the loop ends early on the first
    // frame that finds the butterfly flying.
    for (int frame = 0; frame < 60 * 15 && !flew && handle; ++frame) {
        engine.tick(1.0 / 60.0);
        flew = handle->IsFlying();
    }
    ASSERT_TRUE(handle) << "the butterfly is still in the garden";
    EXPECT_TRUE(flew) << "it left its hover within 15 s, in state " << handle->GetStateString();
    // The manager must know the very object that was made, under the GUID read before the frames
    // ran.
    EXPECT_EQ(scene.resolve<VerrinGamePlatform::Managers::EntityManager>().GetEntityByGUID(guid), moth);
    EXPECT_TRUE(handle->animationNode);
}

// The garden's features are made as their own classes: the map's expansion blocks over the closed rooms,
// and the decoration spots, petals and fairies the triggers and the spawn pools ask the marker manager for.
TEST(GameInstallerTest, TheGardensFeaturesAreMadeAsTheirOwnKinds) {
    test::TempFolder data;
    eng::Engine engine{OptionsIn(data)};
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, true});
    eng::Container* booted = BootedScene(engine, game);
    ASSERT_NE(booted, nullptr);
    eng::Container& scene = *booted;
    auto& markers = scene.resolve<Glissom::Managers::GameMarkerManager>();
    auto& registry = scene.resolve<VerrinGamePlatform::Managers::EntityManager>();
    using G = Glissom::Managers::GameMarkerManager;
    const auto& types = VerrinGamePlatform::Constants::VerrinConstants::entityTypes();
    const auto blocks = registry.GetEntitiesOfTypeList(types.at("TYPE_EXPANSIONBLOCK"), false);
    // Without this check an empty list would pass, since the loop below would have nothing to
    // cast.
    EXPECT_FALSE(blocks.empty());
    for (auto* block : blocks) EXPECT_NE(dynamic_cast<Glissom::Entities::ExpansionEntity*>(block), nullptr);

    const eng::Vector3 at{0.0f, 0.0f, 0.0f};
    // The order matters: the casts below pick each entity by its index, from 0 for the petal to 3
    // for the decoration spot.
    const std::vector<G::GameEntity*> made = {
        markers.CreateNewChasePetal(at, "CHASEPETAL"), markers.CreateNewChaseFairyFull(at, "CHASEFAIRY"),
        markers.CreateNewChaseFairySingle(at, "CHASEFAIRYSINGLE"),
        markers.CreateNewDecorationSlotEntity(at, "DecorationMarker", 0.0f, std::nullopt, "g9001", 1.0f,
                                              1.0f)};
    EXPECT_NE(dynamic_cast<Glissom::Entities::ChasePetalEntity*>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<ChaseFairyFullEntity*>(made[1]), nullptr);
    EXPECT_NE(dynamic_cast<Glissom::Entities::ChaseFairySingleEntity*>(made[2]), nullptr);
    EXPECT_NE(dynamic_cast<Glissom::Entities::DecorationEntity*>(made[3]), nullptr);
    // Half a second of frames lets the new entities run in the scene before they are looked up.
    for (int frame = 0; frame < 30; ++frame) engine.tick(1.0 / 60.0);
    for (G::GameEntity* entity : made) {
        // An entity that was not made has already failed its cast above; skipping it here keeps
        // its data from being read through null.
        if (entity != nullptr) {
            EXPECT_EQ(registry.GetEntityByGUID(entity->data.GUID.value_or("")), entity);
        }
    }
}

}  // namespace game_installer_test
}  // namespace
