// The prize-wheel menu over the real reward rules, player inventory and ads library: its scene built and
// injected as the game builds it, a video watched through the ads service's answers, the spin and its
// grant, and kills at each step of a spin.
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Injection/Container.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/VideoMenu/PrizeWedge.h"
#include "services/Ads/MaxAdsManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/RewardVideoFixture.h"

namespace {
namespace video_menu_test {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::RewardVideoManager;
using VerrinGamePlatform::UI::MenuSceneContext;
using VerrinGamePlatform::UI::MenuVideoTemplateView;

// Over an inventory with a video ready; the game scene's container holds the rules, the
// inventory, the clock, the server client and the texts, and the menu scene is built over it.
// The server client outlives the menu, which lets go of it only when the engine frees it.
struct MenuVideoServer {
    test::NetworkStatePlatformServer server;
};

// The server's struct is the first base, so it is constructed before the fixture that holds the
// engine and destroyed after it.
class MenuVideoTemplateViewTest : public MenuVideoServer, public test::RewardVideoFixture {
protected:
    // The rules come first because Build() binds the manager that StartRules() creates.
    MenuVideoTemplateViewTest() {
        StartRules();
        view = &Build();
    }
    // This runs before the members are destroyed, so the menu scene context does not keep a
    // pointer to a container that is gone.
    ~MenuVideoTemplateViewTest() override { MenuSceneContext::ClearParentContainer(game.get()); }

    // Makes a new rules manager over whatever inventory is current, so after a restart it must be
    // called once the new inventory is in place. Init hands over the collaborators before
    // ManualStart sets the manager going.
    void StartRules() {
        videos = std::make_unique<RewardVideoManager>();
        videos->Init(*inventory, misc, &ads, &time, nullptr, &saveLoop, &runner, &analytics);
        videos->ManualStart();
    }

    // Binds the objects the menu asks for into a new container. The container is built and set as
    // the parent before the scene is, because the view gets its dependencies from there; one frame
    // then runs before a test sees the view.
    MenuVideoTemplateView& Build() {
        game = std::make_unique<eng::Container>();
        game->bindInstance<RewardVideoManager>(*videos);
        game->bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game->bindInstance<Quorrel::Groundwell::Managers::TimeManager>(time);
        game->bindInstance<Stagehold::IPlatformServer>(server);
        game->bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game->bindInstance<Quorrel::Audio::IAudioController>(audio);
        game->build();
        MenuSceneContext::SetParentContainer(game.get());
        MenuVideoTemplateView& built = MenuVideoTemplateView::BuildScene(engine.activeScene());
        engine.tick(kFrame);
        return built;
    }

    // A restart from what the disk held: the rules and the menu made again over it.
    void Restart(const std::string& disk) {
        // The old objects are taken down from the outside in: the view goes first, with a frame
        // for the engine to free it, then the rules are cleaned up while their inventory still
        // exists, and the container is cleared from the context before it is freed. Only then is
        // the save overwritten and a new inventory started from it.
        view->sceneObject().destroy();
        engine.tick(kFrame);
        videos->CleanupManager();
        MenuSceneContext::ClearParentContainer(game.get());
        game.reset();
        save.FromJsonOverwrite(disk);
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        StartRules();
        view = &Build();
    }

    // Three seconds pass after the menu opens, which tests that depend on the clock must count in.
    void Open() {
        view->OnMenuOpen();
        engine.tickSeconds(3.0, kFrame);
    }
    // A watched video through the ads service.
    void Watch() {
        // The answers come in the order of a video watched to its end: displayed, rewarded,
        // hidden. Tests that need another order call the callbacks themselves.
        view->OnWatchButtonPressed();
        service.callbacks().displayed("unit");
        service.callbacks().rewarded("unit");
        service.callbacks().hidden("unit");
    }
    // A spin of five turns onto the wedge, 10 degrees past.
    void Spin(int wedge) {
        // The numbers are queued before the spin draws them: first the full turns, then the wedge,
        // then the extra angle. Queuing them in another order would swap turns and wedge.
        eng::Rng::shared().queueInts({5, wedge});
        eng::Rng::shared().queueFloat(10.0f);
        view->PlayRewardWheelAnimation();
    }
    // Reads the button object's own active flag, whatever the state of its parents.
    bool Shown(const eng::Ref<eng::Button>& button) const { return button.get()->sceneObject().activeSelf(); }
    bool Claimed() const { return inventory->GetWheelRewardClaimStatus(); }
    VerrinGamePlatform::UI::PrizeWedge& Wedge(int i) {
        return *view->_prizeWedgesArray[static_cast<std::size_t>(i)].get();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    test::FakeLocalisationProvider texts;
    // The container is declared after the manager it is bound to, so it is destroyed first.
    std::unique_ptr<RewardVideoManager> videos;
    std::unique_ptr<eng::Container> game;
    // Not owned: the view belongs to the scene, and Restart() points this at the new one.
    MenuVideoTemplateView* view = nullptr;
};

TEST_F(MenuVideoTemplateViewTest, TheSpinPassesAWedgeEveryFifthOfASecondAndLandsOnThePrize) {
    struct Case {
        int prize;
        float extra;
        bool legacy;
        float rotation, seconds, rewardExtra;
    };
    for (const Case& c :
         {Case{2, 10.0f, false, 1945.0f, 6.4833f, -5.0f}, Case{2, 10.0f, true, 2005.0f, 6.6833f, -5.0f},
          Case{5, 3.0f, false, 2118.0f, 7.06f, -12.0f}}) {
        // With six wedges of 60 degrees, the first case is 5 turns (1800), two wedges (120) and 25
        // degrees into the prize: half a wedge, 30, less the 5 of the reward's extra angle. The
        // older wheel goes one wedge further, to 2005. At 300 degrees a second a wedge passes in
        // 0.2 seconds, so 1945 degrees take 6.4833 seconds.
        const MenuVideoTemplateView::Spin spin =
            MenuVideoTemplateView::PlanSpin(6, c.prize, 5, c.extra, c.legacy);
        EXPECT_FLOAT_EQ(spin.rotation, c.rotation);
        EXPECT_NEAR(spin.seconds, c.seconds, 1e-3);
        EXPECT_FLOAT_EQ(spin.rewardExtraAngle, c.rewardExtra);
    }

    // The menu's own spin: six wedges, prize 2, five turns and 10 degrees past.
    inventory->SetWheelRewardClaimStatus(true);
    Open();
    ASSERT_TRUE(view->RewardClaimable());
    EXPECT_TRUE(Shown(view->_claimButton));
    Spin(2);
    EXPECT_EQ(view->LastPrize(), 2);
    EXPECT_FLOAT_EQ(view->LastSpinRotation(), 1945.0f);
    EXPECT_NEAR(view->LastSpinSeconds(), 6.48f, 0.01f);
    EXPECT_TRUE(view->ignoreBackButton()) << "the back key cannot close a turning wheel";
    EXPECT_FALSE(Shown(view->_claimButton));
    // Just short of the spin's 6.48 seconds; the 0.1 seconds after it carry the wheel past its
    // stop, so the grant and the start of the wedge's show are pinned to the landing.
    engine.tickSeconds(6.4, kFrame);
    EXPECT_TRUE(Claimed()) << "nothing is granted while the wheel turns";
    EXPECT_FALSE(Wedge(2).IsPresenting());
    engine.tickSeconds(0.1, kFrame);
    EXPECT_FALSE(Claimed());
    EXPECT_TRUE(Wedge(2).IsPresenting());
    // The whole turn: 1945 degrees clockwise, 145 past the last full turn.
    EXPECT_NEAR(view->_rotatingObject.get()->transform().localRotation().z,
                eng::Quaternion::angleAxis(145.0f, {0, 0, -1}).z, 1e-3);
}

TEST_F(MenuVideoTemplateViewTest, AVideoWatchedBeforeTheMenuClosedShowsTheClaimWhenItReopens) {
    int watched = 0;
    // Kept in a named variable because the same delegate has to be passed to Unlisten at the end.
    eng::Delegate<> counter([&watched] { ++watched; });
    MessagePost<>::Instance().Listen(MessageIDs::Goal_WatchVideo, counter);
    Open();
    EXPECT_TRUE(Shown(view->_watchButton));
    EXPECT_FALSE(Shown(view->_claimButton));
    view->OnWatchButtonPressed();
    // The menu counts as playing from the press on, before the service has given any answer.
    EXPECT_TRUE(view->PlayingAd());
    EXPECT_TRUE(view->_blocker.get()->sceneObject().activeSelf())
        << "the blocker is up while the video plays";
    EXPECT_TRUE(view->ignoreBackButton());
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    EXPECT_TRUE(Claimed()) << "the claim is saved with the watch";
    EXPECT_EQ(watched, 1);
    view->OnMenuClose();
    // Taken with the claim earned but not spent, which is the state the restart below begins from.
    const std::string disk = save.ToJson();

    // The first pass opens the same menu again and the second builds everything anew from the
    // save. No pass spins the wheel, so the claim must last through both.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "reopened");
        if (restarted) Restart(disk);
        Open();
        EXPECT_TRUE(view->RewardClaimable());
        EXPECT_TRUE(Shown(view->_claimButton));
        EXPECT_FALSE(Shown(view->_watchButton));
        view->OnMenuClose();
    }
    // The counter refers to a local variable, so it must be taken off the shared message post
    // before the test returns.
    MessagePost<>::Instance().Unlisten(MessageIDs::Goal_WatchVideo, counter);
}

TEST_F(MenuVideoTemplateViewTest, AFailedVideoGoesBackToTheWatchButtonWithoutAClaim) {
    Open();
    view->OnWatchButtonPressed();
    // The service answers with a failure and no reward, so the menu must leave its playing state
    // by this path alone: blocker down, no claim, and the watch button back.
    service.callbacks().displayFailed("unit", 3, "no fill");
    EXPECT_FALSE(view->PlayingAd());
    EXPECT_FALSE(Claimed());
    EXPECT_FALSE(view->_blocker.get()->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(view->_claimButton));
    EXPECT_TRUE(Shown(view->_watchButton));
}

// Killed at each step of a spin and started again from what was on disk, the player ends with the
// wedge's reward once: the grant and the end of the claim are saved together, before the wedge's show.
TEST_F(MenuVideoTemplateViewTest, AKillDuringTheWheelsAnimationKeepsTheRewardOnceAndNoClaim) {
    const std::int64_t before = hc();
    Open();
    Watch();
    // Wedge 0 needs 1825 degrees, about 6.1 seconds.
    Spin(0);  // the tier-4 wedge: 5 HC
    struct Step {
        const char* when;
        double after;  // seconds since the previous step
        bool claim;
        std::int64_t hc;
    };
    // The delays add up to 3, 7 and 11 seconds from the start of the spin. The wheel stops at
    // about 6.1 and the wedge's show takes some two and a half seconds more, so the moments fall
    // before the grant, inside the show and after it.
    const std::vector<Step> steps = {
        {"while the wheel turns", 3.0, true, before},
        {"during the wedge's show", 4.0, false, before + 5},
        {"after the show", 4.0, false, before + 5},
    };
    // The saves are all taken from one unbroken run before any restart, so a restart cannot change
    // what a later step finds on disk.
    std::vector<std::string> disk;
    for (const Step& step : steps) {
        engine.tickSeconds(step.after, kFrame);
        disk.push_back(save.ToJson());
    }
    ASSERT_FALSE(view->SpinningWheel());
    EXPECT_EQ(hc(), before + 5);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::string("killed ") + steps[i].when);
        // Each pass replaces the whole state with one saved moment, so what an earlier pass
        // granted does not carry over.
        Restart(disk[i]);
        EXPECT_EQ(videos->CheckClaimState(), steps[i].claim);
        EXPECT_EQ(hc(), steps[i].hc);
        Open();
        EXPECT_EQ(Shown(view->_claimButton), steps[i].claim);
        // What the reopened menu lets the player do: spin the claim that was left, if any.
        if (steps[i].claim)
            Spin(0);
        else
            view->PlayRewardWheelAnimation();
        // Covers a whole spin and its show. The first save holds the old balance and a claim, so
        // its spin brings the 5; the other two already hold the 5, and a press without a claim
        // must add nothing.
        engine.tickSeconds(10.0, kFrame);
        EXPECT_EQ(hc(), before + 5) << "one video, one reward";
        EXPECT_FALSE(Claimed());
        view->OnMenuClose();
    }
}

TEST_F(MenuVideoTemplateViewTest, AMenuClosedDuringTheShowKeepsTheRewardAndPutsTheWedgeBack) {
    const std::int64_t before = hc();
    Open();
    Watch();
    Spin(0);
    // The wheel stops at about 6.1 seconds, so this falls inside the wedge's show, after the grant
    // has been saved.
    engine.tickSeconds(7.5, kFrame);
    ASSERT_TRUE(Wedge(0).IsPresenting());
    // Taken before closing: during the show the wedge hangs under the blocker, and closing must
    // return it to this parent at its old place among its siblings.
    eng::SceneObject* wheel = view->_rotatingObject.get();
    view->OnMenuClose();
    EXPECT_EQ(hc(), before + 5);
    EXPECT_FALSE(Claimed());
    EXPECT_FALSE(Wedge(0).IsPresenting());
    EXPECT_EQ(Wedge(0).sceneObject().parent(), wheel);
    EXPECT_EQ(Wedge(0).sceneObject().siblingIndex(), 0);
    EXPECT_FALSE(view->SpinningWheel());
    Open();
    EXPECT_TRUE(Shown(view->_watchButton)) << "back to a video, no spin owed";
    EXPECT_FALSE(Shown(view->_claimButton));
}

TEST_F(MenuVideoTemplateViewTest, LateAndRepeatedAdAnswersGrantNothingExtra) {
    const std::int64_t before = hc();
    Open();
    Watch();
    // Watch() has already delivered a reward and closed the video, so this answer comes late and
    // for the same video, while the claim is still open.
    service.callbacks().rewarded("unit");
    Spin(0);
    engine.tickSeconds(10.0, kFrame);
    // The service tells the reward again after the spin, and the spin is pressed again.
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    // The repeated answers get time to take effect, if they had any, before the spin is pressed
    // without a claim.
    engine.tickSeconds(4.0, kFrame);
    view->PlayRewardWheelAnimation();
    engine.tickSeconds(10.0, kFrame);
    EXPECT_EQ(hc(), before + 5);
    EXPECT_FALSE(Claimed());
    // The amount can still be read after the wedge is used up; winning it ends its active state
    // and leaves its data.
    EXPECT_EQ(videos->GetRewardAmount(0), 5);
    EXPECT_FALSE(videos->IsRewardActive(0)) << "a won wedge above the first tier is used up";
}

TEST_F(MenuVideoTemplateViewTest, AnUnknownRewardInTheSavedWheelGrantsNothingAndEndsTheClaim) {
    const std::int64_t hcBefore = hc();
    const std::int64_t scBefore = sc();
    // The wheel is refreshed once a day, so a stamp only 60 seconds old keeps the saved prizes
    // through the restart. With an expired stamp the wheel would be drawn again and the unknown
    // item lost.
    inventory->SetLastVideoRewardRefreshTimeStamp(kStart - 60);
    inventory->RewardVideoData()->playerWheelRewards[0].item = "NOT_AN_ITEM";
    inventory->SetWheelRewardClaimStatus(true);
    // Goes through the save, so the unknown item reaches the rules the way a stored one does.
    Restart(save.ToJson());
    Open();
    Spin(0);
    engine.tickSeconds(10.0, kFrame);
    EXPECT_EQ(hc(), hcBefore);
    EXPECT_EQ(sc(), scBefore);
    // The claim ends even though neither currency changed, and the log names the item that could
    // not be granted.
    EXPECT_FALSE(Claimed());
    EXPECT_TRUE(log.contains("NOT_AN_ITEM"));
}

TEST_F(MenuVideoTemplateViewTest, TheWatchButtonFollowsVideosAndTheConnection) {
    // The service has no video before the menu opens, so the menu's first look at the ads finds
    // none.
    service.setReady("unit", false);
    ads.PreloadAd();
    Open();
    // Reads the button afresh at each call, because the flag changes with the ads and the
    // connection.
    auto pressable = [this] { return view->_watchButton.get()->interactable; };
    EXPECT_TRUE(Shown(view->_watchButton)) << "shown without a video, but not pressable";
    EXPECT_FALSE(pressable());
    ASSERT_TRUE(view->_watchButtonInterface.get()->NotInteractableAction)
        << "a press tells there is no video";
    EXPECT_FLOAT_EQ(view->_watchButtonInterface.get()->background.get()->color.a, 0.5f);

    // The ready flag is set before the loaded answer is sent, so that a listener asking the
    // service during that answer finds a video.
    service.setReady("unit", true);
    service.callbacks().loaded("unit");
    EXPECT_TRUE(view->VideoAvailable());
    EXPECT_TRUE(pressable());
    EXPECT_FLOAT_EQ(view->_watchButtonInterface.get()->background.get()->color.a, 1.0f);

    // One subscriber means the menu was given this server client and registered with it; the check
    // stops the test before the entry is used.
    ASSERT_EQ(server.subscribers.size(), 1u);
    server.subscribers[0]->GoOffline();
    EXPECT_FALSE(pressable()) << "offline, no video can be asked for";
    server.subscribers[0]->GoOnline();
    EXPECT_TRUE(pressable());
}

TEST_F(MenuVideoTemplateViewTest, TheCountdownShowsMinutesAndSecondsBelowAnHourAndHoursAndMinutesAbove) {
    // The unit letters come from the texts, so the expected strings depend on these entries and on
    // the {0} in the refresh line.
    texts.texts = {{"H", "h"}, {"M", "m"}, {"S", "s"}, {"FYBER_PRIZES_REFRESH", "Prizes refresh in {0}"}};
    struct Case {
        int seconds;
        const char* text;
    };
    // 3599 is 59 minutes and 59 seconds; below a minute the minutes are left out. From 3600 on the
    // seconds are dropped and the text ends in a space. 90061 is 25 hours, 1 minute and 1 second:
    // hours are not turned into days. Zero gives an empty text.
    for (const Case& c :
         {Case{3599, "59m 59s"}, Case{59, "59s"}, Case{3600, "1h 0m "}, Case{90061, "25h 1m "}, Case{0, ""}})
        EXPECT_EQ(MenuVideoTemplateView::CountdownText(c.seconds, &texts), c.text) << c.seconds;

    // Leaves 125 seconds of the day-long wait. Open() uses three of them, so the label shows 122
    // seconds, 2m 2s.
    inventory->SetLastVideoRewardRefreshTimeStamp(kStart - 86400 + 125);
    Restart(save.ToJson());
    Open();
    EXPECT_EQ(view->_prizeRefreshLabel.get()->text, "Prizes refresh in 2m 2s");
}

}  // namespace video_menu_test
}  // namespace
