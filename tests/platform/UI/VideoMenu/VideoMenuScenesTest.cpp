// The prize wheel's and the ad-token dialog's scenes as the game loads them: registered with the menu
// scenes, built by code, their views injected from the game scene's container through the menu-scene
// controller, and opened by their keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/Injection/Container.h"
#include "engine/UI/Button.h"
#include "platform/UI/AdTokenDialogView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace video_menu_scenes_test {

using VerrinGamePlatform::UI::AdTokenDialogView;
using VerrinGamePlatform::UI::MenuSceneContext;
using VerrinGamePlatform::UI::MenuSceneController;
using VerrinGamePlatform::UI::MenuVideoTemplateView;

// The server client outlives the menus, which let go of it only when the engine frees them.
struct VideoMenuScenesServer {
    test::NetworkStatePlatformServer server;
};

class VideoMenuScenesTest : public VideoMenuScenesServer, public test::StaticInterfaceLayerFixture {
protected:
    VideoMenuScenesTest() {
        MenuSceneController::RegisterMenuScenes();
        game.bindInstance<Stagehold::IPlatformServer>(server);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
        game.build();
        menus.SetSceneContainer(&game);
    }
    ~VideoMenuScenesTest() override { menus.SetSceneContainer(nullptr); }

    eng::Container game;
};

TEST_F(VideoMenuScenesTest, TheVideoKeyOpensTheWheelInjectedFromTheGameScene) {
    root->OpenVideoMenu();
    Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return Settled() && menus.IsMenuShowing("VIDEO", &shown); }));
    auto* wheel = dynamic_cast<MenuVideoTemplateView*>(shown);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(root->CurrentLayer(), &wheel->sceneObject());
    EXPECT_TRUE(wheel->IsLoaded());
    ASSERT_EQ(server.subscribers.size(), 1u) << "injected with the game scene's server client";
    EXPECT_TRUE(wheel->WatchButton().IsOnline());
    EXPECT_EQ(wheel->_prizeWedgesArray.size(), 6u);
    // Without the reward rules the menu offers nothing.
    EXPECT_FALSE(wheel->_watchButton.get()->sceneObject().activeSelf());
    EXPECT_FALSE(wheel->_claimButton.get()->sceneObject().activeSelf());
    EXPECT_FALSE(log.contains("is not built yet"));

    // Its close button takes the player back to the garden.
    wheel->_closeButton.get()->onClick();
    EXPECT_TRUE(FramesUntil([&] { return Settled() && root->NoMenuShowing(); }));
}

TEST_F(VideoMenuScenesTest, AnAdTokenDialogOpenedOfflineOffersTheVideoOnlyOnceOnline) {
    server.online = false;
    AdTokenDialogView* dialog = nullptr;
    root->OpenDialog("AD_TOKEN_DIALOG",
                     [&](eng::SceneObject& menu) { dialog = menu.getComponent<AdTokenDialogView>(); });
    ASSERT_TRUE(FramesUntil([&] { return dialog != nullptr; }));
    Frame(2);
    eng::Button* watch = dialog->watchButton.get()->Button();
    EXPECT_FALSE(dialog->IsOnline());
    EXPECT_FALSE(watch->interactable);
    ASSERT_EQ(server.subscribers.size(), 1u);
    server.subscribers[0]->GoOnline();
    EXPECT_TRUE(watch->interactable);
    server.subscribers[0]->GoOffline();
    EXPECT_FALSE(watch->interactable);
    EXPECT_EQ(root->DialogCount(), 1u);
}

TEST_F(VideoMenuScenesTest, AMenuSceneBuiltWithoutAGameSceneInjectsNothingAndSaysSo) {
    menus.SetSceneContainer(nullptr);
    EXPECT_EQ(MenuSceneContext::ParentContainer(), nullptr);
    AdTokenDialogView& dialog = AdTokenDialogView::BuildScene(engine.activeScene());
    Frame();
    EXPECT_TRUE(log.contains("No game scene container"));
    EXPECT_FALSE(dialog.IsOnline());
    EXPECT_TRUE(server.subscribers.empty());
}

}  // namespace video_menu_scenes_test
}  // namespace
