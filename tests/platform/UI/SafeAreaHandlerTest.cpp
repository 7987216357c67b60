// The safe-area fitter: its rectangle takes the safe area divided by the canvas's scale at its first
// frame and again the frame after the safe area or the orientation changes; the info button is
// interactable only with a network and the server online, and follows the server's notices.
#include "platform/UI/SafeAreaHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NetworkStatePlatformServer.h"

namespace {

using VerrinGamePlatform::UI::SafeAreaHandler;

using NetworkStateServer = test::NetworkStatePlatformServer;

class SafeAreaHandlerTest : public test::EngineTest {
protected:
    SafeAreaHandlerTest() { eng::display().setSize(1080, 1920); }

    // A full-screen canvas at the scale with the fitted rectangle, anchored and pivoted at its lower left.
    SafeAreaHandler& Make(float scale, bool withInfoButton = false) {
        eng::SceneObject& canvasObject = engine.createObject("Canvas");
        canvasObject.addComponent<eng::UiRect>();
        canvasObject.addComponent<eng::Canvas>().setScaleFactor(scale);
        eng::SceneObject& area = canvasObject.createChild("SafeArea");
        rect = &area.addComponent<eng::UiRect>();
        rect->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->setPivot({0.0f, 0.0f});
        auto& handler = area.addComponent<SafeAreaHandler>();
        if (withInfoButton) {
            button = &area.createChild("Info").addComponent<eng::Button>();
            handler.infoButton = *button;
        }
        handler.Init(nullptr, nullptr, nullptr, nullptr, &server);
        return handler;
    }

    void Frame() { engine.tick(1.0 / 60.0); }

    NetworkStateServer server;
    eng::UiRect* rect = nullptr;
    eng::Button* button = nullptr;
};

TEST_F(SafeAreaHandlerTest, TheRectangleTakesTheSafeAreaAtTheCanvasScaleAndFollowsItsChangesNextFrame) {
    eng::display().setSafeArea({0.0f, 100.0f, 1080.0f, 1700.0f});
    SafeAreaHandler& handler = Make(2.0f);
    EXPECT_FALSE(handler.initialised());
    Frame();
    EXPECT_TRUE(handler.initialised());
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vector2{0.0f, 50.0f}));
    EXPECT_EQ(rect->size(), (eng::Vector2{540.0f, 850.0f}));

    // The same orientation, a new safe area: applied on the next frame.
    eng::display().setSafeArea({40.0f, 0.0f, 1000.0f, 1920.0f});
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vector2{0.0f, 50.0f}));
    Frame();
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vector2{20.0f, 0.0f}));
    EXPECT_EQ(rect->size(), (eng::Vector2{500.0f, 960.0f}));

    // A turn of the screen applies the area again.
    eng::display().setSize(1920, 1080);
    eng::display().setSafeArea({0.0f, 0.0f, 1800.0f, 1080.0f});
    eng::display().setOrientation(eng::DisplayOrientation::LandscapeLeft);
    Frame();
    EXPECT_EQ(rect->size(), (eng::Vector2{900.0f, 540.0f}));
}

TEST_F(SafeAreaHandlerTest, TheInfoButtonIsInteractableOnlyWithANetworkAndTheServerOnline) {
    struct Case {
        bool connected, online, interactable;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.connected << c.online);
        server.connected = c.connected;
        server.online = c.online;
        Make(1.0f, true);
        EXPECT_EQ(button->interactable, c.interactable);
    }
}

TEST_F(SafeAreaHandlerTest, TheInfoButtonFollowsTheServersNoticesWhileTheHandlerLives) {
    SafeAreaHandler& handler = Make(1.0f, true);
    Frame();
    ASSERT_EQ(server.subscribers.size(), 1u);
    server.subscribers.front()->GoOffline();
    EXPECT_FALSE(button->interactable);
    server.subscribers.front()->GoOnline();
    EXPECT_TRUE(button->interactable);
    handler.sceneObject().destroy();
    Frame();
    EXPECT_TRUE(server.subscribers.empty());

    Make(1.0f);
    Frame();
    EXPECT_TRUE(server.subscribers.empty()) << "without an info button there is nothing to follow";
}

}  // namespace
