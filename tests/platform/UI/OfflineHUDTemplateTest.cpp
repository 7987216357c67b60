// The offline icon: shown when made unless the device has a network and the server client is online,
// then following the client's notices from its start until it is destroyed.
#include "platform/UI/OfflineHUDTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NetworkStatePlatformServer.h"

namespace {
namespace offline_icon_test {

using VerrinGamePlatform::UI::OfflineHUDTemplate;

using OnlineStateServer = test::NetworkStatePlatformServer;

class OfflineHUDTemplateTest : public test::EngineTest {
protected:
    // Builds a fresh layer and icon on each call and points icon at the newest one. The icon is
    // assigned before Init because the tests read its state straight after Make, with no tick
    // between.
    OfflineHUDTemplate& Make() {
        eng::SceneObject& layer = engine.createObject("offlineHUDLayer");
        auto& hud = layer.addComponent<OfflineHUDTemplate>();
        icon = &layer.createChild("Icon").addComponent<eng::Image>();
        hud._offlineModeIcon = *icon;
        hud.Init(&server);
        return hud;
    }
    bool Shown() const { return icon->sceneObject().activeSelf(); }

    OnlineStateServer server;
    eng::Image* icon = nullptr;
};

TEST_F(OfflineHUDTemplateTest, TheIconShowsUnlessTheDeviceHasANetworkAndTheServerIsOnline) {
    struct Case {
        bool connected, online, shown;
    };
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        // Prints the two flags as words, so a failure in the second case is marked "falsetrue".
        SCOPED_TRACE(::testing::Message() << c.connected << c.online);
        server.connected = c.connected;
        server.online = c.online;
        // A new component for each case, so the state comes from Init and not from a notice.
        Make();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(OfflineHUDTemplateTest, TheIconFollowsTheServersNoticesFromItsStartUntilItGoes) {
    OfflineHUDTemplate& hud = Make();
    EXPECT_TRUE(server.subscribers.empty()) << "it listens from its start";
    // The first tick runs the component's start, and only then does it subscribe.
    engine.tick(1.0 / 60.0);
    ASSERT_EQ(server.subscribers.size(), 1u);
    // The notice goes straight to the subscriber and the server's own flags stay as they were, so
    // the icon must follow the call itself.
    server.subscribers.front()->GoOffline();
    EXPECT_TRUE(Shown());
    server.subscribers.front()->GoOnline();
    EXPECT_FALSE(Shown());
    hud.sceneObject().destroy();
    // The subscription is looked for again only after a tick has let the destruction take effect;
    // hud must not be used from here on.
    engine.tick(1.0 / 60.0);
    EXPECT_TRUE(server.subscribers.empty());
}

}  // namespace offline_icon_test
}  // namespace
