// The scripted player's way to the first room, in the headless game's own game scene on the shipped map:
// it does only the chops the save lacks, each through the room's block at its price, gives soft currency only
// to a player short of what is left to pay, and never takes the balance below zero.
#include "game/Managers/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using Glissom::Managers::ScriptedPlayer;
using VerrinGamePlatform::Managers::ExpansionManager;
using VerrinGamePlatform::Managers::PlayerInventory;

eng::Engine::Options gameOptions(const test::TempFolder& data) {
    eng::Engine::Options options = test::engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

std::size_t countStarting(const std::vector<std::string>& lines, const std::string& start) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.starts_with(start);
    return count;
}

TEST(ScriptedPlayerTest, OpensTheFirstRoomWithTheChopsTheSaveLacksAndTopsUpOnlyWhenShort) {
    struct Case {
        const char* name;
        int savedChops;
        std::int64_t savedSC;
        std::size_t chops;
        std::size_t topUps;
    };
    const Case cases[] = {
        {"a new save", 0, 0, 5, 1},  // one top-up pays every chop
        {"a run killed after three chops", 3, 0, 2, 1},
        {"a player who can pay", 2, 100000, 3, 0},
        {"a room already open", 5, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        eng::Engine engine(gameOptions(data));
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        Glissom::Injection::HeadlessGame game({{}, nullptr, nullptr, false});
        ASSERT_TRUE(game.Build());
        ASSERT_TRUE(game.RunToGameScene(60.0));
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        ASSERT_NE(context, nullptr);
        auto& expansions = context->SceneContainer()->resolve<ExpansionManager>();
        auto& inventory = context->SceneContainer()->resolve<PlayerInventory>();
        auto& entities = context->SceneContainer()->resolve<VerrinGamePlatform::Managers::EntityManager>();
        const std::string room = "g56";
        if (c.savedChops > 0) expansions.IncrementNumChops(room, c.savedChops);
        inventory.ModifySC(c.savedSC - inventory.GetSC(), {}, true);

        std::vector<std::string> lines;
        std::int64_t given = 0;
        const int made = ScriptedPlayer::OpenFirstRoom(
            expansions, inventory, entities, nullptr, [&](const std::string& line) {
                lines.push_back(line);
                if (line.starts_with("SC topped up by "))
                    given += std::stoll(line.substr(std::string("SC topped up by ").size()));
                // The balance after each step is never below zero.
                EXPECT_GE(inventory.GetSC(), 0) << line;
            });
        EXPECT_EQ(static_cast<std::size_t>(made), c.chops);
        EXPECT_EQ(countStarting(lines, "Chop "), c.chops);
        EXPECT_EQ(countStarting(lines, "SC topped up by "), c.topUps);
        EXPECT_EQ(inventory.GetNumChopsForRoomID(room), 5);
        EXPECT_FALSE(expansions.GetIsExpansionClosed(room));
        // What was given less what the chops cost is what the balance moved by.
        std::int64_t paid = 0;
        for (const std::string& line : lines)
            if (line.starts_with("Chop ")) paid += std::stoll(line.substr(line.find(": ") + 2));
        EXPECT_EQ(inventory.GetSC(), c.savedSC + given - paid);
        // The chops went through the room's block, which goes with the opened room.
        engine.tick(0.1);
        bool blockLeft = false;
        for (auto* block : entities.GetEntitiesOfTypeList(
                 VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_EXPANSIONBLOCK"),
                 false))
            blockLeft = blockLeft || block->data.homeRoomID == room;
        EXPECT_FALSE(blockLeft);
    }
}

// A world piece under the interface: the tap point the player picks is one the touch routing passes on to
// the piece. A 1000 x 1000 screen, the camera 100 in front of the plane, an interface panel over the left
// half; the piece is a box of 20 world units (about a sixth of the screen) at the given place.
class Tapped : public eng::Component {
public:
    int taps = 0;
    bool OnDown(eng::Vector2) { return true; }
    bool OnUp(eng::Vector2) {
        ++taps;
        return true;
    }
};

TEST(ScriptedPlayerTest, TapsAPartOfAPieceTheInterfaceLeavesClear) {
    struct Case {
        const char* name;
        float x;
        bool reachable;
        bool middle;
    };
    const Case cases[] = {
        {"in the clear", 30.0f, true, true},
        {"its middle under the interface", -3.0f, true, false},
        {"all of it under the interface", -30.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine engine(test::engineOptions());
        eng::display().setSize(1000, 1000);
        eng::SceneObject& cameraObject = engine.createObject("Main Camera");
        eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
        cameraObject.transform().setPosition({0, 0, -100});
        engine.createObject("EventSystem").addComponent<eng::EventSystem>();
        eng::input().setDeviceType(eng::DeviceType::Handheld);
        auto& cameras = engine.createObject("CameraManager").addComponent<Quorrel::Groundwell::CameraManager>();
        auto& touches = engine.createObject("TouchManager").addComponent<Quorrel::Groundwell::TouchManager>();
        cameras.Init(touches);
        eng::SceneObject& canvasObject = engine.activeScene().createObject("Canvas");
        canvasObject.addComponent<eng::UiRect>();
        canvasObject.addComponent<eng::Canvas>();
        canvasObject.addComponent<eng::GraphicRaycaster>();
        auto& panel = canvasObject.createChild("panel").addComponent<eng::UiRect>();
        panel.setAnchors({0, 0}, {0.5f, 1});
        panel.setSizeDelta({0, 0});
        panel.sceneObject().addComponent<eng::Image>();
        eng::SceneObject& piece = engine.createObject("piece");
        piece.transform().setPosition({c.x, 0, 0});
        piece.addComponent<eng::BoxShape2>().size = {20, 20};
        auto& tapped = piece.addComponent<Tapped>();
        touches.RegisterDownButtonAction(piece, eng::bindFunc(&tapped, &Tapped::OnDown));
        touches.RegisterUpButtonAction(piece, eng::bindFunc(&tapped, &Tapped::OnUp));
        engine.tick(0.02);
        touches.FindGraphicRaycasters();

        const auto point = ScriptedPlayer::ClearTapPoint(tapped);
        ASSERT_EQ(point.has_value(), c.reachable);
        if (!point) continue;
        const eng::Vector3 middle = camera.worldToScreenPoint({c.x, 0, 0});
        EXPECT_EQ(*point == eng::Vector2(middle.x, middle.y), c.middle);
        eng::input().script().tap(*point);
        while (!eng::input().script().empty()) engine.tick(0.02);
        engine.tick(0.02);
        EXPECT_EQ(tapped.taps, 1);
    }
}

}  // namespace
