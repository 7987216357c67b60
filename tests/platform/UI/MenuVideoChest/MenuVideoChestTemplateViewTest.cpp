// The video chest menu opened through the interface root: its reward's text, the watch button as the
// video and the connection stand, and one claim per watched video however often the menu opens, the
// button is pressed or the ads library tells the reward.
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace video_chest_menu_test {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MenuVideoChestTemplateView;

// Joins three parts: the video chest fixture's root, menus and fake ads, a container built here
// for the view's services, and two counters. The tests tell a single grant from a double one by
// claims and goals, so each test starts with both at zero.
class MenuVideoChestTemplateViewTest : public test::VideoChestFixture {
protected:
    MenuVideoChestTemplateViewTest() {
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = "B_VIDEO";
        buff->name = "BUFF_VIDEO";
        buff->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(buff);
        reference.ManualStart();
        // The game scene's services, from which the menu scene's own container injects its view.
        game.bindInstance<VerrinGamePlatform::Managers::RewardVideoManager>(videos);
        // The instances are bound before build(), and the finished container is then handed to the
        // menus. A new service that the view needs has to be bound in this group, ahead of the
        // build.
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<Stagehold::IPlatformServer>(server);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<Quorrel::Groundwell::Managers::TimeManager>(time);
        game.bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
        MessagePost<>::Instance().Listen(MessageIDs::Goal_WatchVideo, eng::Delegate<>([this] { ++goals; }));
    }

    // Opens the menu with this chest; the claim grants its reward as the gift's opening would.
    MenuVideoChestTemplateView* Open(const std::string& item, int quantity) {
        // An earlier load or layer change has to end first, otherwise the request would meet a
        // root that is still busy.
        Settle();
        Stagehold::MailAttachment reward{item, quantity, ""};
        // The reward is captured by value because the claim runs long after Open has returned and
        // its local is gone.
        root.OpenVideoChestMenu(reward, [this, reward] {
            ++claims;
            inventory->GiveItems(reward.itemName, reward.itemQuantity, "videoChest");
        });
        Settle();
        Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
        // A menu that did not come up gives nullptr, so the tests assert on the result before they
        // use it.
        if (!menus.IsMenuShowing("VIDEO_CHEST", &shown)) return nullptr;
        // The cast gives null for a view of another type. The Ref keeps hold of the view for the
        // destructor, which has to find out whether it still exists.
        opened = dynamic_cast<MenuVideoChestTemplateView*>(shown);
        return opened.get();
    }
    // The menu goes while the server it listens to is still there.
    ~MenuVideoChestTemplateViewTest() override {
        // Members are destroyed after this body, so the menu's teardown and the one tick that
        // follows it still find the server and the container alive.
        if (MenuVideoChestTemplateView* menu = opened.get()) menu->sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
    // Frames until no menu loads and no layer changes.
    void Settle() {
        // At least one frame runs before the first check, so a load requested just now can start.
        // After 120 frames, two seconds, it gives up without a failure, and the caller's own
        // checks show the trouble.
        for (int frame = 0; frame < 120; ++frame) {
            engine.tick(1.0 / 60.0);
            if (!menus.LoadingScene && !root.ChangingLayer()) return;
        }
    }
    void Press(MenuVideoChestTemplateView& menu) { menu._watchButton->onClick(); }
    // Counts exact matches in the fake service's call log. A video shown for another unit or
    // placement would not be counted.
    int Shows() const {
        return static_cast<int>(std::count(service.calls().begin(), service.calls().end(),
                                           "showRewarded unit DEFAULT_VIDEO_WHEEL"));
    }

    // Declared before the container that binds it, so it is destroyed after the container.
    test::NetworkStatePlatformServer server;
    eng::Container game;
    eng::Ref<MenuVideoChestTemplateView> opened;
    int claims = 0;
    int goals = 0;
};

TEST_F(MenuVideoChestTemplateViewTest, TheRewardReadsAsItsNameItsCountOrABuffsHours) {
    struct Case {
        std::string item;
        int quantity;
        std::string text;
    };
    // A buff's quantity reads as minutes cut to whole hours: 120 gives 2h, and 1 gives 0h. An
    // empty text means the expectation is built from an earlier case, so the single SC has to
    // stand before the three.
    const Case cases[] = {
        {"B_VIDEO", 120, "BUFF_VIDEO\n2h"},
        {"B_VIDEO", 1, "BUFF_VIDEO\n0h"},
        {"SC", 1, ""},
        {"SC", 3, ""},
    };
    std::string oneItem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + std::to_string(c.quantity));
        MenuVideoChestTemplateView* menu = Open(c.item, c.quantity);
        ASSERT_NE(menu, nullptr);
        const std::string shown = menu->_videoChestRewardLabel->text;
        // The name of a single SC is taken from the label itself, so the test does not depend on
        // how that item is called.
        if (c.item == "SC" && c.quantity == 1) oneItem = shown;
        if (!c.text.empty()) {
            EXPECT_EQ(shown, c.text);
        } else if (c.quantity > 1) {
            // The suffix is written out for the one case with a larger count. Another quantity in
            // the table needs this line changed too.
            EXPECT_EQ(shown, oneItem + " x3");
        }
        // oneItem stays empty through the buff cases, so this check gains its meaning from the SC
        // case with quantity 1 onwards.
        EXPECT_FALSE(oneItem.find(" x") != std::string::npos) << "one item shows only its name";
        EXPECT_EQ(menu->_videoChestContainsLabel->text, "FYBER_CHEST_CONTAINS");
        EXPECT_EQ(menu->_externalTitleLabel->text, "FYBER_VIDEO_CHEST");
        // Each case leaves through the blocker and settles, so the next opening does not start on
        // top of this one.
        root.BlockerPressed();
        Settle();
    }
}

TEST_F(MenuVideoChestTemplateViewTest, TwoOpeningsAndOneVideoGrantOneChest) {
    // The balance is compared as a difference, which leaves the test free of the fixture's
    // starting amount.
    const std::int64_t before = sc();
    int closes = 0;
    eng::Connection closed = videos.OnVideoMenuClosed.connect([&] { ++closes; });
    MenuVideoChestTemplateView* menu = Open("SC", 40);
    ASSERT_NE(menu, nullptr);
    // Each Open hands over its own claim handler, so two have been passed by now. If both ran,
    // claims would be 2 and the balance would rise by 80 instead of 40.
    ASSERT_EQ(Open("SC", 40), menu) << "the cached menu opens again before any close";
    Press(*menu);
    Press(*menu);
    EXPECT_EQ(Shows(), 1) << "a press while the video plays plays none";
    // While the video plays, the blocker is up and the back button is ignored, so the player
    // cannot leave the menu before the reward is settled.
    EXPECT_TRUE(menu->PlayingAd());
    EXPECT_TRUE(menu->ignoreBackButton());
    EXPECT_TRUE(menu->_blocker->sceneObject().activeSelf());

    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");  // told again, late
    service.callbacks().hidden("unit");
    // The claim and the closing take time after the video is hidden. Four seconds let them run out
    // before the counts are read.
    engine.tickSeconds(4.0);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(sc() - before, 40) << "the chest's reward is granted once";
    EXPECT_EQ(goals, 1);
    EXPECT_TRUE(menu->RewardClaimable());
    EXPECT_FALSE(menu->_blocker->sceneObject().activeSelf());
    EXPECT_EQ(inventory->RewardVideoData()->lastVideoMenuCloseTimestamp, kStart);
    EXPECT_EQ(closes, 1) << "the claim closed the menu once, though it opened twice";

    // Pressed again after the claim, nothing plays and nothing more is granted.
    Press(*menu);
    // The closed view is still reachable through the pointer, so a late press can arrive. The log
    // must still hold the one earlier show.
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(claims, 1);
}

TEST_F(MenuVideoChestTemplateViewTest, AFailedVideoGrantsNothingAndTheButtonWaitsForTheNext) {
    MenuVideoChestTemplateView* menu = Open("SC", 40);
    ASSERT_NE(menu, nullptr);
    Press(*menu);
    // Readiness goes before the failure is reported, so the menu finds no next video when it looks
    // again. With one still ready, the button would have stayed live.
    service.setReady("unit", false);
    service.callbacks().displayFailed("unit", 3, "no fill");
    EXPECT_EQ(claims, 0);
    EXPECT_FALSE(menu->PlayingAd());
    EXPECT_FALSE(menu->_blocker->sceneObject().activeSelf());
    EXPECT_FALSE(menu->VideoAvailable());
    EXPECT_TRUE(menu->_watchButton->sceneObject().activeSelf()) << "shown anyway, disabled";
    EXPECT_FALSE(menu->WatchInteractable());
    EXPECT_TRUE(menu->_watchButtonInterface->NotInteractableAction) << "its press tells why";

    // The menu is neither closed nor reopened here. The news of a ready video alone has to bring
    // the button back.
    VideoReady(true);
    EXPECT_TRUE(menu->VideoAvailable());
    EXPECT_TRUE(menu->WatchInteractable());
    EXPECT_TRUE(menu->_watchButtonInterface->Interactable());
}

TEST_F(MenuVideoChestTemplateViewTest, OfflineTheWatchButtonTakesNoPress) {
    MenuVideoChestTemplateView* menu = Open("SC", 40);
    ASSERT_NE(menu, nullptr);
    // Guards front() below and shows that opening the menu subscribed to the connection state
    // exactly once.
    ASSERT_EQ(server.subscribers.size(), 1u);
    server.subscribers.front()->GoOffline();
    EXPECT_FALSE(menu->_watchButtonInterface->Interactable());
    // The wrapper and the engine button beneath it must both be off, since either one could
    // otherwise take the press.
    EXPECT_FALSE(menu->_watchButton->interactable);
    server.subscribers.front()->GoOnline();
    EXPECT_TRUE(menu->_watchButtonInterface->Interactable());
}

}  // namespace video_chest_menu_test
}  // namespace
