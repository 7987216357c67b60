// The bonus chest menu over the real rewarded videos and the real mini-event rules, opened through the
// rules' OpenBonusChest and the interface root: its lines, the watch button as the video gap, the
// connection and a playing video stand, and what an opening by an ad token, by a video with or without
// its reward, or by HC spends and gives.
#include "platform/UI/MenuEventBonusChestView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/MiniEventBonusChestItem.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace bonus_chest_test {

using VerrinGamePlatform::Managers::IRewardVideoManager;
using VerrinGamePlatform::Managers::MiniEventManager;
using VerrinGamePlatform::Managers::RewardVideoManager;
using VerrinGamePlatform::UI::MenuEventBonusChestView;

// The rewarded videos as a game with ad tokens has them: a token held is spent instead of a video.
class TokenVideos : public IRewardVideoManager {
public:
    // Keeps references only, so both objects must outlive this one. In the fixture they come from
    // the base class, which is constructed earlier and destroyed later.
    TokenVideos(RewardVideoManager& videos, VerrinGamePlatform::Managers::PlayerInventory& inventory)
        : _videos(videos), _inventory(inventory) {}
    // One entry for each check, whether or not a token was held, so a test can count how often the
    // menu asked.
    std::vector<std::string> contexts;

    // A quantity that was never set counts as zero tokens.
    int Tokens() const { return _inventory.RewardVideoData()->AdTokenQuantity.value_or(0); }
    bool HasValidAdTokens() const override { return Tokens() > 0; }
    // Runs exactly one of the two actions, before it returns. With 2 tokens, 1 is left and
    // skipWatch runs; with none, the quantity is untouched and onWatch runs.
    void CheckAdTokenWatch(Action onWatch, Action skipWatch, const std::string& context) override {
        contexts.push_back(context);
        if (!HasValidAdTokens()) {
            onWatch();
            return;
        }
        // Deducted before the action runs, so whatever skipWatch triggers already sees the lower
        // count.
        _inventory.RewardVideoData()->AdTokenQuantity = Tokens() - 1;
        skipWatch();
    }
    VideoActions TryPlayVideo(Action onSuccess, Action onFail,
                              VerrinGamePlatform::Managers::AdPlacement placement) override {
        return _videos.TryPlayVideo(std::move(onSuccess), std::move(onFail), placement);
    }
    void ClearUIActions() override { _videos.ClearUIActions(); }
    void HandleEntityHurryVideoWatched() override { _videos.HandleEntityHurryVideoWatched(); }
    void HandleMiniEventPrimaryHurryVideoWatched() override {
        _videos.HandleMiniEventPrimaryHurryVideoWatched();
    }
    void HandleMiniEventSecondaryHurryVideoWatched() override {
        _videos.HandleMiniEventSecondaryHurryVideoWatched();
    }

private:
    RewardVideoManager& _videos;
    VerrinGamePlatform::Managers::PlayerInventory& _inventory;
};

class MenuEventBonusChestViewTest : public test::VideoChestFixture {
protected:
    MenuEventBonusChestViewTest() {
        // There is no entry for the name of SC, which is why the chest lines below show an amount
        // followed by a space and nothing more.
        texts.texts = {{"MINI_EVENT_CHANCE", "Chance {0}"},
                       {"EVENT", "Event"},
                       {"WISP_TITLE_RARITY", "{0} wisp"},
                       {"HC_PLURAL", "gems"},
                       {"MINI_EVENT_BUY_BONUS_CHEST", "Open for {0} {1}?"},
                       {"NO_VIDEO_AVAILABLE", "No video"}};
        events.Init(nullptr, reference, *inventory, nullptr, &dialogs, &root, nullptr, calendar, time,
                    nullptr, nullptr, misc, analytics, &random, entities, nullptr, nullptr, nullptr);
        // The manager is bound twice: code asking for the concrete class gets the real one, while
        // code asking for the interface gets the wrapper that spends tokens first.
        game.bindInstance<RewardVideoManager>(videos);
        game.bindInstance<IRewardVideoManager>(tokenVideos);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<Stagehold::IPlatformServer>(server);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<VerrinGamePlatform::UI::IDialogManager>(dialogs);
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
        // Against a price of 30, a single charge leaves 70 and a double one would leave 40, so the
        // two cannot be confused.
        inventory->ModifyHC(100, "test", 1);
    }
    ~MenuEventBonusChestViewTest() override {
        // The reference can be empty here, for instance when the test's chest was never opened.
        if (MenuEventBonusChestView* menu = opened.get()) menu->sceneObject().destroy();
        engine.tick(1.0 / 60.0);
        // The menus hold a bare pointer to the container, which is destroyed with this class's
        // members, so it is cleared first.
        menus.SetSceneContainer(nullptr);
    }

    // Ticks before it looks, so at least one frame passes. It gives up silently after 120 frames,
    // about 2 s, and leaves it to the caller's checks to notice.
    void Settle() {
        for (int frame = 0; frame < 120; ++frame) {
            engine.tick(1.0 / 60.0);
            if (!menus.LoadingScene && !root.ChangingLayer()) return;
        }
    }
    // Two lines, 5 SC at 25 % and 7 SC at 75 %, for 30 HC, opened as the rules open it.
    MenuEventBonusChestView* Open() {
        // Lets an earlier load or layer change finish before the rules are asked to open the
        // chest.
        Settle();
        // The lists are parallel: index 0 pairs 25 % with 5 SC and index 1 pairs 75 % with 7 SC.
        if (!events.OpenBonusChest(30, {25, 75}, {5, 7}, {"SC", "SC"})) return nullptr;
        Settle();
        Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
        if (!menus.IsMenuShowing("MINIEVENT_BONUS_CHEST", &shown)) return nullptr;
        // Remembered so that the destructor can remove a menu that is still open. A menu of
        // another type would give null, which the tests assert against.
        opened = dynamic_cast<MenuEventBonusChestView*>(shown);
        return opened.get();
    }
    bool Showing() { return menus.IsMenuShowing("MINIEVENT_BONUS_CHEST"); }
    // The tests pass 0 because the player starts without SC.
    std::int64_t Given(std::int64_t before) const { return sc() - before; }

    test::NetworkStatePlatformServer server;
    test::FakeLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    VerrinGamePlatform::Managers::CalendarManager calendar;
    MiniEventManager events;
    TokenVideos tokenVideos{videos, *inventory};
    // Declared after the objects bound into it, so it is destroyed before them.
    eng::Container game;
    eng::Ref<MenuEventBonusChestView> opened;
};

TEST_F(MenuEventBonusChestViewTest, AChestOpenedByAnAdTokenSpendsOneTokenAndGrantsOneLine) {
    // Two tokens, so that a second spend would show as 0 left instead of 1.
    inventory->RewardVideoData()->AdTokenQuantity = 2;
    MenuEventBonusChestView* menu = Open();
    ASSERT_NE(menu, nullptr);
    menu->_watchButton->onClick();
    menu->_watchButton->onClick();  // a second press, the chest already opened
    Settle();
    EXPECT_EQ(tokenVideos.Tokens(), 1);
    // A single entry shows that the second press never got as far as asking for a token.
    EXPECT_EQ(tokenVideos.contexts, std::vector<std::string>{"MINI_EVENT_BONUS_CHEST"});
    const std::int64_t given = Given(0);
    // The line is drawn by chance, so either amount is right. Two grants would give 10, 12 or 14
    // and fail.
    EXPECT_TRUE(given == 5 || given == 7) << given;
    EXPECT_EQ(hc(), 100) << "a token costs no HC";
    EXPECT_EQ(inventory->GetLastMiniEventPrimaryHurryTimestamp(), kStart) << "the token starts the video gap";
    EXPECT_FALSE(Showing());
    // An opened chest is no longer on record, whereas one whose video brought no reward stays
    // there and can still be opened.
    EXPECT_FALSE(events.RecordedBonusChest().has_value());
}

TEST_F(MenuEventBonusChestViewTest, AChestVideoWithoutRewardSpendsNothing) {
    MenuEventBonusChestView* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->WatchButton().IsInteractable());
    menu->_watchButton->onClick();
    ASSERT_TRUE(menu->PlayingAd());
    EXPECT_TRUE(menu->ignoreBackButton());
    // Pressed while the video plays; the frames of Settle then give a close the time to show
    // itself, if one had begun.
    menu->OnCloseButtonPressed();
    Settle();
    EXPECT_TRUE(Showing()) << "the close button is inert while the video plays";
    service.callbacks().displayed("unit");
    service.callbacks().hidden("unit");  // closed before its reward
    // Waiting 4 s before the checks means that a grant arriving late would be caught too.
    engine.tickSeconds(4.0);
    EXPECT_EQ(sc(), 0);
    EXPECT_EQ(hc(), 100);
    EXPECT_EQ(inventory->GetLastMiniEventPrimaryHurryTimestamp(), 0) << "the video gap is not spent";
    EXPECT_TRUE(events.RecordedBonusChest().has_value());
    EXPECT_FALSE(menu->PlayingAd());
    EXPECT_FALSE(menu->_blocker->activeSelf());
    EXPECT_TRUE(Showing());

    // The next video, watched to its reward, opens it once.
    VideoReady(true);
    menu->_watchButton->onClick();
    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");  // told again, late
    service.callbacks().hidden("unit");
    engine.tickSeconds(4.0);
    EXPECT_TRUE(Given(0) == 5 || Given(0) == 7) << Given(0);
    // Not an exact comparison as in the token test, because seconds have been ticked since the
    // clock stood at kStart.
    EXPECT_GE(inventory->GetLastMiniEventPrimaryHurryTimestamp(), kStart);
    EXPECT_FALSE(Showing());
}

TEST_F(MenuEventBonusChestViewTest, AChestBoughtWithTwoConfirmationsChargesOnce) {
    MenuEventBonusChestView* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->_purchaseWithHCButtonCostLabel->text, "30");
    // Both presses come before any confirmation, so two dialogs are open at once, each with its
    // own confirm action.
    menu->_purchaseWithHCButton->onClick();
    menu->_purchaseWithHCButton->onClick();
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].text, "Open for 30 gems?");
    dialogs.opened[0].confirm();
    dialogs.opened[1].confirm();
    // The charge is delayed: 0.05 s still lies within the wait, and the further 0.2 s with the
    // frames of Settle goes past it.
    engine.tickSeconds(0.05);
    EXPECT_EQ(hc(), 100) << "nothing before the wait";
    engine.tickSeconds(0.2);
    Settle();
    EXPECT_EQ(hc(), 70);
    EXPECT_TRUE(Given(0) == 5 || Given(0) == 7) << Given(0);
    EXPECT_FALSE(Showing());
}

TEST_F(MenuEventBonusChestViewTest, TheLinesAndTheWatchButtonTellWhatTheChestHoldsAndWhetherAVideoCanOpenIt) {
    // 5000 s since the last video leaves 400 s of the 5400 s gap, so the chest opens with its
    // video held back.
    inventory->SetLastMiniEventPrimaryHurryTimestamp(kStart - 5000);
    MenuEventBonusChestView* menu = Open();
    ASSERT_NE(menu, nullptr);
    const auto line = [&](int index) { return menu->_chestItems[index].get()->_itemContent->text; };
    EXPECT_EQ(line(0), "Chance 25% <color=#FF82F7>5 </color>");
    EXPECT_EQ(line(1), "Chance 75% <color=#FF82F7>7 </color>");
    // The chest fills two lines, so the third is free for trying other items. Here the name is
    // built from two texts: "Event" put into "{0} wisp".
    menu->_chestItems[2].get()->SetChestItemInfo(10, 3, "wisp_03");
    EXPECT_EQ(line(2), "Chance 10% <color=#FF82F7>3 Event wisp</color>");
    // An amount of 1 is not written out, and with no name either the coloured part stays empty.
    menu->_chestItems[2].get()->SetChestItemInfo(25, 1, "SC");
    EXPECT_EQ(line(2), "Chance 25% <color=#FF82F7></color>") << "one of an item without a name";

    // Within 5400 s of the last mini-event video: shown, but a press tells why.
    EXPECT_FALSE(menu->VideoAvailable());
    EXPECT_TRUE(menu->_watchButton->sceneObject().activeSelf());
    EXPECT_FALSE(menu->WatchButton().IsInteractable());
    menu->_watchButtonInterface->CheckThrowToolTip();
    EXPECT_NE(root.CurrentToolTip(), nullptr);

    // Offline the watch button is dimmed and takes no press.
    time.set_Epoch(kStart + 1000);
    root.BlockerPressed();
    menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->WatchButton().IsInteractable());
    // The chest has been opened twice by now; a subscription left behind by the first opening
    // would make this 2.
    ASSERT_EQ(server.subscribers.size(), 1u);
    server.subscribers.front()->GoOffline();
    EXPECT_FALSE(menu->_watchButton->interactable);
    // Exact comparison is sound here, as 0.5 and 1.0 are both represented exactly in a float.
    EXPECT_EQ(menu->_watchButtonInterface->background->color.a, 0.5f);
    server.subscribers.front()->GoOnline();
    EXPECT_EQ(menu->_watchButtonInterface->background->color.a, 1.0f);
}

}  // namespace bonus_chest_test
}  // namespace
