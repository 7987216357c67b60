// The settings home: the debug button, which only a build with its debug menu on may show, and the
// buttons that need the server.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace settings_home_test {

using VerrinGamePlatform::UI::MenuSettingsSplashView;

class MenuSettingsSplashViewTest : public test::PlayerInventoryFixture {
protected:
    // Passes null for the services these tests do not use. The build flag, the remote setting, the
    // save and the server state must be set before this call, since the view is initialised here.
    MenuSettingsSplashView& Open() {
        auto& view = MenuSettingsSplashView::BuildScene(engine.activeScene());
        view.Init(nullptr, nullptr, nullptr, &misc, inventory.get(), nullptr, &server, &build);
        engine.tick(1.0 / 60.0);
        return view;
    }
    // Writes the flag through JSON so that only this field of the user data is named. A failed
    // assert leaves just this helper, not the test, so the caller checks the flag again through
    // the inventory.
    void SetDebugFlagInSave(bool on) {
        ASSERT_TRUE(eng::json::fromJsonOverwrite(
                        std::string(R"({"EnableDebug":)") + (on ? "true" : "false") + "}", save.userData)
                        .ok());
    }

    test::NetworkStatePlatformServer server;
};

TEST_F(MenuSettingsSplashViewTest, TheDebugButtonShowsOnlyInADebugMenuBuild) {
    struct Case {
        bool buildMenu, remote, saveFlag, shown;
    };
    // The button is expected when the build allows the menu and either the remote setting or the
    // save asks for it. For example, build on, remote off and save on shows it, while build off
    // with both others on does not.
    for (const Case c :
         {Case{false, false, true, false}, Case{false, true, true, false}, Case{false, true, false, false},
          Case{true, false, false, false}, Case{true, true, false, true}, Case{true, false, true, true}}) {
        build._debugMenuEnabled = c.buildMenu;
        setMisc({{"enableDebug", c.remote ? "true" : "false"}});
        SetDebugFlagInSave(c.saveFlag);
        ASSERT_EQ(inventory->GetIsDebugMenuEnabledInData(), c.saveFlag);
        MenuSettingsSplashView& view = Open();
        EXPECT_EQ(view.debugButton->sceneObject().activeSelf(), c.shown)
            << "build " << c.buildMenu << " remote " << c.remote << " save " << c.saveFlag;
        // Removes this round's view, so the next one starts without it.
        view.sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
}

TEST_F(MenuSettingsSplashViewTest, TheServerButtonsFollowTheConnection) {
    server.online = false;
    MenuSettingsSplashView& view = Open();
    for (const auto* button :
         {&view.helpButton, &view.newsButton, &view.communityButton, &view.linkAccountButton})
        EXPECT_FALSE(button->get()->interactable);
    EXPECT_TRUE(view.settingsButton->interactable);
    ASSERT_EQ(server.subscribers.size(), 1u);
    // The notice is sent straight to the view while server.online is still false, so the buttons
    // must come back through the notice itself.
    server.subscribers.front()->GoOnline();
    for (const auto* button :
         {&view.helpButton, &view.newsButton, &view.communityButton, &view.linkAccountButton})
        EXPECT_TRUE(button->get()->interactable);
    view.sceneObject().destroy();
    // One frame lets the destruction finish before the subscriber list is checked.
    engine.tick(1.0 / 60.0);
    EXPECT_TRUE(server.subscribers.empty()) << "left the notices as it went";
}

}  // namespace settings_home_test
}  // namespace
