/*
 * Plays reward videos against a fake ad service and a clock the tests set, then checks what the
 * manager pays, counts, saves and blocks. A play registers success and failure callbacks, the fake
 * service's callbacks stand in for the ad's life, and ticks of engine time bring on the late
 * outcomes. The wiring comes first, and the start is left to each test, because what the start
 * finds in the save, the score and the misc values decides how it behaves. State lives in the
 * inventory's bucket, so a second manager wired to the same inventory acts as a restarted game.
 * The later tests cover hurry charges, the buttons that spend them and the prize wheel.
 */
#include "platform/Managers/RewardVideoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Ads/MaxAdsManager.h"
#include "services/Singular/SingularController.h"
#include "tests/support/RewardVideoFixture.h"

namespace {
namespace reward_video_test {

using VerrinGamePlatform::Managers::AdPlacement;
using VerrinGamePlatform::Managers::IRewardVideoManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::RewardVideoManager;

// The rules over an inventory with a video ready, the interface root and the attribution front.
class RewardVideoManagerTest : public test::RewardVideoFixture {
protected:
    // The attribution front is started before the manager is wired to it. The manager's own
    // ManualStart stays out of here, since some tests must first set a score, a misc value or a
    // saved time, and one plays before any start.
    RewardVideoManagerTest() {
        singular.ManualStart(std::nullopt);
        Wire(videos);
    }

    // Also used for second managers. They share the inventory, root and service with the first, so
    // what one stores the next one finds at its start.
    void Wire(RewardVideoManager& manager) {
        manager.Init(*inventory, misc, &ads, &time, &root, &saveLoop, &runner, &analytics, &singular);
    }
    // Looked up afresh on each call: the last test replaces the inventory, and a reference kept
    // from before would point into the destroyed one.
    VerrinGamePlatform::Data::RewardVideoBucket& bucket() { return *inventory->RewardVideoData(); }

    // The returned connections must be kept in actions. Dropping them takes the two callbacks off,
    // and results would then stay empty whatever the video did.
    void play() {
        actions = videos.TryPlayVideo([this] { results.push_back("success"); },
                                      [this] { results.push_back("fail"); }, AdPlacement::HURRY_ABILITY);
    }
    // Matches the whole log line, so shows for another placement such as HURRY_EGG are not
    // counted.
    int shows() const {
        return static_cast<int>(
            std::count(service.calls().begin(), service.calls().end(), "showRewarded unit HURRY_ABILITY"));
    }
    bool savingBlocked() const { return !saveLoop.blockers.empty(); }

    // Declared before videos and so destroyed after it, because the manager is handed this
    // controller's address.
    Quorrel::Singular::SingularController singular;
    VerrinGamePlatform::UI::StaticInterfaceLayer& root =
        eng::engine().createObject("root").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    RewardVideoManager videos;
    // Assigning a new value ends the connections held before, which is how a test detaches its
    // callbacks.
    IRewardVideoManager::VideoActions actions;
    std::vector<std::string> results;
};

TEST_F(RewardVideoManagerTest, ARewardedVideoPaysOnceCountsTheWatchAndLetsSavingGoInTheSameCall) {
    videos.ManualStart();
    play();
    EXPECT_EQ(shows(), 1);
    EXPECT_TRUE(savingBlocked()) << "no save while the video shows";
    EXPECT_TRUE(results.empty());

    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    EXPECT_TRUE(results.empty()) << "paid when the show completes, at its close";
    // A second reward before the close must not add a second payment: the close below finds one
    // success and one watch.
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_FALSE(savingBlocked());
    EXPECT_EQ(bucket().totalVideosWatched, 1);
    EXPECT_EQ(bucket().numberOfVideosWatchedToday, 1);
    EXPECT_EQ(bucket().lastVideoWatchedTimestamp, kStart);

    // The service tells the reward and the close again: nothing more is paid or counted.
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    // Four seconds run past the 3 s wait for a late reward, so a failure wrongly queued by the
    // repeated close would have shown up by now.
    engine.tickSeconds(4.0);
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(bucket().totalVideosWatched, 1);
    EXPECT_FALSE(savingBlocked());
}

TEST_F(RewardVideoManagerTest, ARewardWithinThreeSecondsOfTheCloseCountsAndLaterTheVideoFailsOnce) {
    videos.ManualStart();
    struct Case {
        double rewardAfter;  // seconds after the close; negative for never
        std::vector<std::string> results;
    };
    // With 2.5 the reward falls inside the 3 s wait and pays. With -1.0 none is sent, so the wait
    // runs out and the failure callback runs.
    for (const Case& c : {Case{2.5, {"success"}}, Case{-1.0, {"fail"}}}) {
        SCOPED_TRACE(c.rewardAfter);
        results.clear();
        play();
        service.callbacks().hidden("unit");
        EXPECT_FALSE(savingBlocked()) << "the close lets saving go";
        // The close alone decides nothing. Saving is released at once, while the result stays open
        // until a reward comes or the wait ends.
        EXPECT_TRUE(videos.IsWaitingForLateSuccess());
        if (c.rewardAfter >= 0) {
            engine.tickSeconds(c.rewardAfter);
            service.callbacks().rewarded("unit");
        }
        // Takes the first case to 6.5 s after the close and the second to 4 s, both beyond the
        // wait, so an extra failure after the late success would be seen.
        engine.tickSeconds(4.0);
        EXPECT_EQ(results, c.results);
        EXPECT_FALSE(videos.IsVideoShowing());
        // A reward after the wait pays nothing more.
        service.callbacks().rewarded("unit");
        EXPECT_EQ(results, c.results);
    }
    // Two videos were closed but one was rewarded, and the reward sent after the second one's wait
    // added nothing.
    EXPECT_EQ(bucket().totalVideosWatched, 1);
}

// The ads library's grace after the close is 3 s: a reward 4 s after it completes the show as failed,
// and neither it nor a second report pays or counts anything.
TEST_F(RewardVideoManagerTest, ARewardAfterTheGraceCompletesFalseAndGrantsNothing) {
    videos.ManualStart();
    play();
    service.callbacks().displayed("unit");
    service.callbacks().hidden("unit");
    // The wait has already ended in failure when the rewards arrive, so both find no show left to
    // complete.
    engine.tickSeconds(4.0);
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");
    engine.tickSeconds(4.0);
    EXPECT_EQ(results, std::vector<std::string>{"fail"});
    // The counters are optional values, and one that was never written counts as zero here.
    EXPECT_EQ(bucket().totalVideosWatched.value_or(0), 0);
    EXPECT_EQ(bucket().numberOfVideosWatchedToday.value_or(0), 0);
    EXPECT_FALSE(savingBlocked());
    EXPECT_FALSE(videos.IsVideoShowing());
}

TEST_F(RewardVideoManagerTest, EveryEndClearsBothListsSoAnEarlierVideosCallbacksNeverRunAgain) {
    videos.ManualStart();
    play();
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    // The second set of connections is held in a local until the end of the test; as a discarded
    // temporary it would take "fail 2" off before the display failure.
    IRewardVideoManager::VideoActions second =
        videos.TryPlayVideo([this] { results.push_back("success 2"); },
                            [this] { results.push_back("fail 2"); }, AdPlacement::HURRY_EGG);
    // Had the first video's failure callback stayed in the list, this would add "fail" beside
    // "fail 2".
    service.callbacks().displayFailed("unit", 3, "no fill");
    EXPECT_EQ(results, (std::vector<std::string>{"success", "fail 2"}))
        << "the first video's failure callback went with its success";
    // Both connection sets are still held at this point, so the empty lists come from the manager
    // clearing them and not from callbacks disconnecting.
    EXPECT_TRUE(videos.OnVideoFailedAction.empty());
    EXPECT_TRUE(videos.OnVideoSuccessAction.empty());
    EXPECT_FALSE(savingBlocked());
}

TEST_F(RewardVideoManagerTest, AVideoWhoseEndNeverComesFailsOnceTheAppIsBackAndSavingIsLetGo) {
    videos.ManualStart();
    play();
    eng::engine().application().fireFocus(false);
    // Time spent away does not run the wait down: 30 s pass and the video still counts as showing,
    // with saving blocked.
    engine.tickSeconds(30.0);
    EXPECT_TRUE(savingBlocked()) << "away while the video shows";
    eng::engine().application().fireFocus(true);
    engine.tickSeconds(2.0);
    EXPECT_TRUE(results.empty()) << "its end may still come";
    // Makes 3.5 s since focus returned. The failure falls between 2 s and 3.5 s after the return,
    // which leaves a late close or reward time to arrive first.
    engine.tickSeconds(1.5);
    EXPECT_EQ(results, std::vector<std::string>{"fail"});
    EXPECT_FALSE(savingBlocked());
    // A late close after that changes nothing.
    service.callbacks().hidden("unit");
    engine.tickSeconds(4.0);
    EXPECT_EQ(results, std::vector<std::string>{"fail"});
}

// Four plays in turn: before the start, with no video ready, a real show, and one on top of that
// show. The three refusals fail within the call, and the single blocker left belongs to the show.
TEST_F(RewardVideoManagerTest, WithoutAVideoOrWhileOneShowsThePlayFailsAtOnceAndBlocksNothing) {
    play();
    EXPECT_EQ(results, std::vector<std::string>{"fail"}) << "not started: no video";
    videos.ManualStart();
    service.setReady("unit", false);
    play();
    service.setReady("unit", true);
    play();
    play();
    EXPECT_EQ(results, (std::vector<std::string>{"fail", "fail", "fail"}));
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(saveLoop.blockers.size(), 1u);
}

TEST_F(RewardVideoManagerTest, EndedConnectionsTakeTheCallersResultsOff) {
    videos.ManualStart();
    play();
    // Drops both callbacks while the video is still showing. The manager's own count does not hang
    // on them, so the watch is recorded without telling the caller.
    actions = {};
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(bucket().totalVideosWatched, 1) << "the watch still counts";
}

TEST_F(RewardVideoManagerTest, ThePoolGainsOneChargePerWholeCooldownUpToItsSize) {
    videos.ManualStart();
    EXPECT_EQ(videos.MaxVideoHurryCharges(), 4) << "a misc value of 0 keeps the built-in pool";
    EXPECT_EQ(videos.EntityHurryCooldown(), 7200);
    struct Case {
        std::int64_t since;  // seconds since the last refill
        std::int64_t charges;
        std::int64_t refill;  // the refill time after the calculation
    };
    // Starting from one charge, 18000 s is 2.5 cooldowns of 7200 s, so two charges are added and
    // the refill time moves to now; the spare 3600 s are not carried over. At 7199 s nothing is
    // gained and the refill time stays, so the wait goes on. Nine cooldowns would make ten
    // charges, but the pool stops at 4.
    for (const Case& c : {Case{18000, 3, kStart}, Case{7199, 1, kStart - 7199}, Case{7200 * 9, 4, kStart}}) {
        SCOPED_TRACE(c.since);
        bucket().hurryCharges = 1;
        bucket().lastHurryChargePoolRefresh = kStart - c.since;
        EXPECT_EQ(videos.CalculateVideoHurryCharges(), c.charges);
        EXPECT_EQ(bucket().hurryCharges, c.charges);
        EXPECT_EQ(bucket().lastHurryChargePoolRefresh, c.refill);
    }
    // The last case left a full pool. The check on the interface root needs both a charge and a
    // ready video, so taking the video away turns it false.
    EXPECT_TRUE(root.EntityCanUseVideoHurryCheck());
    service.setReady("unit", false);
    EXPECT_FALSE(root.EntityCanUseVideoHurryCheck()) << "charges but no video";
}

TEST_F(RewardVideoManagerTest, ASavedPoolOutsideItsBoundsGivesNothingAndTakesNothing) {
    videos.ManualStart();
    struct Case {
        std::int64_t charges;
        std::int64_t refill;
        std::int64_t read;
        std::int64_t refillAfter;
    };
    // Nine charges are cut to 4, and the five cooldowns passed leave the refill time alone because
    // the pool is full. Minus three is raised to 0. A refill time one day ahead keeps its 2
    // charges but is pulled back to now, as it would otherwise hold up refills for that day.
    for (const Case& c : {Case{9, kStart - 7200 * 5, 4, kStart - 7200 * 5}, Case{-3, kStart, 0, kStart},
                          Case{2, kStart + 86400, 2, kStart}}) {
        SCOPED_TRACE(c.charges);
        bucket().hurryCharges = c.charges;
        bucket().lastHurryChargePoolRefresh = c.refill;
        EXPECT_EQ(videos.CalculateVideoHurryCharges(), c.read);
        EXPECT_EQ(bucket().hurryCharges, c.read);
        EXPECT_EQ(bucket().lastHurryChargePoolRefresh, c.refillAfter);
    }
    // Three corrected saves leave three error lines in the log.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 3u);
    // Counted from now, the future refill comes back one cooldown on.
    time.set_Epoch(kStart + 7200);
    // Continues from the last case: 2 charges with the refill time reset to kStart, plus one whole
    // cooldown, make 3.
    EXPECT_EQ(videos.CalculateVideoHurryCharges(), 3);
}

TEST_F(RewardVideoManagerTest, TheMiniEventPrimaryHurryIsUsableOnlyAfterItsCooldown) {
    videos.ManualStart();
    // The limit itself is still too early: 5400 s is refused and 5401 s is accepted, for the
    // primary and the secondary hurry alike.
    for (const auto& [since, usable] : {std::pair{5400, false}, std::pair{5401, true}}) {
        bucket().lastMiniEventPrimaryHurryTimestamp = kStart - since;
        EXPECT_EQ(root.MiniEventCanUsePrimaryVideoHurryCheck(), usable) << since;
        bucket().lastMiniEventSecondaryHurryTimestamp = kStart - since;
        EXPECT_EQ(videos.MiniEventCanUseSecondaryVideoHurryCheck(), usable) << since;
    }
    // The loop ended with the hurry usable at 5401 s. A watched video starts the cooldown again,
    // so the check turns false at once.
    videos.HandleMiniEventPrimaryHurryVideoWatched();
    EXPECT_FALSE(root.MiniEventCanUsePrimaryVideoHurryCheck());
    videos.CleanupManager();
    // The root outlives the manager, so cleanup must empty the check it installed there; a check
    // left behind would call into a manager that may be gone.
    EXPECT_FALSE(static_cast<bool>(root.MiniEventCanUsePrimaryVideoHurryCheck));
}

TEST_F(RewardVideoManagerTest, TheSnailsAreaOpeningUnlocksVideosOnceWithAFullPoolAndNewRewards) {
    // Raises the score the unlock needs, and must come before the start, which then leaves the
    // manager uninitialised.
    setMisc({{"snailUnlckScr", "100"}});
    videos.ManualStart();
    EXPECT_FALSE(videos.IsManagerInitialised());
    int unlocked = 0;
    // The connection has to be held for as long as the count is wanted.
    eng::Connection told = videos.OnVideosUnlocked.connect([&unlocked] { ++unlocked; });
    bucket().hurryCharges = 1;
    MessagePost<>::Instance().Broadcast(MessageIDs::OnAdCreatureUnlocked);
    // The repeated message is ignored: the unlock event fires once and the pool, filled from 1 to
    // 4, is not topped up again.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnAdCreatureUnlocked);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(bucket().hurryCharges, 4) << "filled to the pool's size, not past it";
    EXPECT_EQ(bucket().playerWheelRewards.size(), 6u);
    // Reaching the score of 100 finishes the initialisation with no second ManualStart.
    inventory->SetPlayerScore(100);
    EXPECT_TRUE(videos.IsManagerInitialised()) << "the score reaching the unlock starts it";
}

TEST_F(RewardVideoManagerTest, AdRevenueIsReportedToAnalyticsAndAttribution) {
    videos.ManualStart();
    service.callbacks().revenuePaid("unit", "network", "REWARDED", 0.25);
    // Revenue from a unit other than the manager's is passed over, so the 0.5 must not appear
    // among the attribution calls.
    service.callbacks().revenuePaid("other unit", "network", "REWARDED", 0.5);
    const auto& calls = eng::FakeAttributionService::current().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "adRevenue network USD 0.25"), 1);
    // Counts revenue lines of whatever amount, which would also catch the other unit's report or a
    // doubled one.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("adRevenue"); }),
              1);
}

// A video button leaves the manager's events without asking it, also once the manager has gone.
TEST_F(RewardVideoManagerTest, AVideoButtonOutlivingTheManagerNeverReachesIt) {
    // Held by pointer so that it can be destroyed in the middle of the test, while the button it
    // served lives on.
    auto manager = std::make_unique<RewardVideoManager>();
    Wire(*manager);
    manager->ManualStart();
    eng::SceneObject& object = eng::engine().createObject("button");
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<VerrinGamePlatform::UI::InterfaceButton>();
    button.isVideoHurryButton = true;
    int hurried = 0;
    button.SetUpVideoHurryButton([&hurried] { ++hurried; }, manager.get(), nullptr, 0, AdPlacement::HURRY_EGG,
                                 {});
    button.OnWatchButtonPressed(AdPlacement::HURRY_EGG, {});
    EXPECT_TRUE(manager->IsVideoShowing());
    manager->CleanupManager();
    manager.reset();
    // Switching the object off and on and going online run the button's own paths after the
    // manager is destroyed, where a pointer still in use would be followed.
    object.setActive(false);
    object.setActive(true);
    button.GoOnline();
    // The ad service still reports on the show the destroyed manager began; this must not reach
    // the button's hurry.
    service.callbacks().rewarded("unit");
    EXPECT_EQ(hurried, 0);
}

TEST_F(RewardVideoManagerTest, AButtonHiddenBeforeTheRewardTakesNeitherTheChargeNorTheHurry) {
    videos.ManualStart();
    eng::SceneObject& object = eng::engine().createObject("button");
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<VerrinGamePlatform::UI::InterfaceButton>();
    button.isVideoHurryButton = true;
    int hurried = 0;
    bucket().hurryCharges = 4;
    // The first pass hides the button before the reward: no hurry runs and the pool stays at 4.
    // The second leaves it shown, so one hurry runs and takes one charge, giving 3. Both videos
    // still count as watched.
    for (bool hideFirst : {true, false}) {
        button.SetUpVideoHurryButton([&hurried] { ++hurried; }, &videos, nullptr, 0, AdPlacement::HURRY_EGG,
                                     {});
        button.OnWatchButtonPressed(AdPlacement::HURRY_EGG, {});
        if (hideFirst) button.HandleVideoButtonHide();
        service.callbacks().rewarded("unit");
        service.callbacks().hidden("unit");
        service.setReady("unit", true);
    }
    EXPECT_EQ(hurried, 1);
    EXPECT_EQ(bucket().hurryCharges, 3) << "the charge goes with the hurry, in the reward's call";
    EXPECT_EQ(bucket().totalVideosWatched, 2);
}

// ---- The prize wheel ----

TEST_F(RewardVideoManagerTest, SoftCurrencyAmountsAreRoundedDownToTheirStep) {
    // The step grows with the amount: 937 drops to 500 and 480 to 400, while 45 loses only 5 and 7
    // is left as it is.
    for (const auto& [before, after] :
         {std::pair{937, 500}, std::pair{1099, 1000}, std::pair{480, 400}, std::pair{75, 50},
          std::pair{45, 40}, std::pair{10, 10}, std::pair{7, 7}})
        EXPECT_EQ(RewardVideoManager::RoundDownToRewardStep(before), after) << before;
    inventory->SetPlayerScore(3000);
    std::set<int> seen;
    // At a score of 3000 the raw draw lies between 800 and 1100, so it rounds to 500 or 1000. Two
    // hundred draws make it very unlikely that one of the two is missed.
    for (int draw = 0; draw < 200; ++draw) seen.insert(videos.CalculateSoftCurrencyReward(1));
    EXPECT_EQ(seen, (std::set<int>{500, 1000})) << "drawn between 800 and 1100 before the step";
    inventory->SetPlayerScore(2);
    // A very low score may round to nothing; no minimum amount is put in its place.
    EXPECT_EQ(videos.CalculateSoftCurrencyReward(2), 0);
}

TEST_F(RewardVideoManagerTest, TheWheelsTiersAndItemStringsFollowItsLayout) {
    inventory->SetPlayerScore(3000);
    videos.ManualStart();
    ASSERT_EQ(bucket().playerWheelRewards.size(), 6u) << "a first start renews the whole wheel";
    for (int wedge = 0; wedge < 6; ++wedge) {
        SCOPED_TRACE(wedge);
        const auto& reward = videos.CurrentRewards()[static_cast<std::size_t>(wedge)];
        EXPECT_TRUE(reward.isActive);
        // The wheel in memory and the saved list must agree wedge by wedge, since a restart
        // without a renewal rebuilds the wheel from the save.
        EXPECT_EQ(bucket().playerWheelRewards[static_cast<std::size_t>(wedge)].item, reward.item);
        // Tiers in the layout count from 1, so the table of prize tiers is indexed with the tier
        // less one.
        const int tier = RewardVideoManager::_wedgeLayout[static_cast<std::size_t>(wedge)];
        EXPECT_EQ(videos.GetRewardColour(wedge),
                  videos.PrizeTiers()[static_cast<std::size_t>(tier - 1)].colour);
        const std::string art = videos.GetGameRewardItemString(wedge);
        if (tier == 1) {
            EXPECT_EQ(art, "sc_small");
        } else if (tier == 2) {
            EXPECT_EQ(art, "sc_big");
        } else if (tier == 3) {
            // Tier 3 is drawn from several items, so one of four names is accepted where the other
            // tiers have a fixed one.
            EXPECT_TRUE(art == "twig" || art == "leaf" || art == "sap" || art == "hc") << art;
        } else if (tier == 4) {
            EXPECT_EQ(art, "hc");
        }
    }
    EXPECT_EQ(videos.GetRewardItemString(0, true), "HC");
    // The kill-and-restart test relies on this amount: its expected balances are the old one plus
    // 5.
    EXPECT_EQ(videos.GetRewardAmount(0), 5);
}

TEST_F(RewardVideoManagerTest, OnceTheFourUpperWedgesAreWonOnlyTierOneRolls) {
    videos.ManualStart();
    // Winning a wedge uses it up, in memory and in the saved list, and this leaves wedges 2 and 5.
    for (int wedge : {0, 1, 3, 4}) videos.RewardPlayer(wedge);
    for (int wedge : {0, 1, 3, 4}) {
        EXPECT_FALSE(videos.IsRewardActive(wedge));
        EXPECT_EQ(bucket().playerWheelRewards[static_cast<std::size_t>(wedge)].isActive, false);
    }
    std::set<int> rolled;
    for (int spin = 0; spin < 100; ++spin) rolled.insert(videos.PrizeRoll());
    EXPECT_EQ(rolled, (std::set<int>{2, 5}));
    videos.RewardPlayer(2);
    // Keeps the roll from running out of wedges, however many prizes were won since the last
    // renewal.
    EXPECT_TRUE(videos.IsRewardActive(2)) << "a tier-1 wedge is never used up";
}

TEST_F(RewardVideoManagerTest, TheWheelIsRenewedAtAStartADayOnOrWhenItsSavedListHasAHole) {
    videos.ManualStart();
    videos.RewardPlayer(0);
    bucket().numberOfVideosWatchedToday = 3;
    struct Case {
        std::int64_t lastRenewal;
        bool hole;
        bool renewed;
    };
    // One hour after a renewal with a whole list, the used wedge stays used. The same hour with a
    // missing item renews the wheel. Exactly 86400 s is already a day, so the limit is included.
    for (const Case& c : {Case{kStart - 3600, false, false}, Case{kStart - 3600, true, true},
                          Case{kStart - 86400, false, true}}) {
        SCOPED_TRACE(c.lastRenewal);
        RewardVideoManager again;
        Wire(again);
        // Set again on each pass, because a renewal in the pass before would have made the wedge
        // active.
        bucket().playerWheelRewards[0].isActive = false;
        inventory->SetLastVideoRewardRefreshTimeStamp(c.lastRenewal);
        if (c.hole) bucket().playerWheelRewards[3].item.reset();
        again.ManualStart();
        EXPECT_EQ(again.IsRewardActive(0), c.renewed);
        EXPECT_EQ(inventory->GetLastVideoRewardRefreshTimeStamp(), c.lastRenewal)
            << "the renewal time waits for the wheel's countdown";
        // Takes this manager's hooks off the shared root before the local object is destroyed at
        // the end of the pass.
        again.CleanupManager();
    }
    EXPECT_FALSE(bucket().numberOfVideosWatchedToday.has_value()) << "a day on clears today's videos";
}

// A saved renewal ahead of the clock (a clock set back, or the start after a run whose game time ran
// ahead) counts from now, warned: the wheel keeps its used wedges and renews a day from now.
TEST_F(RewardVideoManagerTest, ASavedRenewalAheadOfTheClockCountsFromNowAndKeepsTheWheel) {
    videos.ManualStart();
    videos.RewardPlayer(0);
    RewardVideoManager again;
    Wire(again);
    inventory->SetLastVideoRewardRefreshTimeStamp(kStart + 1200);
    again.ManualStart();
    EXPECT_FALSE(again.IsRewardActive(0)) << "not renewed";
    EXPECT_EQ(inventory->GetLastVideoRewardRefreshTimeStamp(), kStart);
    EXPECT_EQ(again.GetRewardRefreshSecondsLeft(), 86400);
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
    const std::vector<std::string> warned = log.lines(eng::LogType::Warning);
    // One warning and no error: a clock set back is an expected state that the manager corrects,
    // by moving the saved time to now.
    EXPECT_EQ(
        std::count_if(warned.begin(), warned.end(),
                      [](const std::string& line) { return line.find("renewal time") != std::string::npos; }),
        1);
    again.CleanupManager();
}

TEST_F(RewardVideoManagerTest, TheCountdownRenewsOnceADayAndStoresTheRenewal) {
    inventory->SetLastVideoRewardRefreshTimeStamp(kStart - 3600);
    videos.ManualStart();
    int renewed = 0;
    eng::Connection told = videos.OnRewardsRequireRefresh.connect([&renewed] { ++renewed; });
    // One hour of the day is gone, so 82800 s are left.
    EXPECT_EQ(videos.GetRewardRefreshSecondsLeft(), 86400 - 3600);
    time.set_Epoch(kStart + 86400 - 3600);
    // Reading the countdown is what carries out the renewal: it finds the day over, fires the
    // event, stores the current time and answers with a full day.
    EXPECT_EQ(videos.GetRewardRefreshSecondsLeft(), 86400);
    EXPECT_EQ(renewed, 1);
    EXPECT_EQ(inventory->GetLastVideoRewardRefreshTimeStamp(), kStart + 86400 - 3600);
    // The stored time is now current, so a second read at the same moment must not fire the event
    // again.
    EXPECT_EQ(videos.GetRewardRefreshSecondsLeft(), 86400);
    EXPECT_EQ(renewed, 1);
}

// A watched video's claim and its grant: killed after each step and started again from what was on
// disk, the player ends with the wedge's reward once.
TEST_F(RewardVideoManagerTest, AWheelRewardIsGrantedOnceAcrossAKillAndARestart) {
    videos.ManualStart();
    const std::int64_t before = hc();
    // Snapshots of the save are kept from before the video, after the watched video and after the
    // claim. Each is later loaded as if the game had been killed at that moment.
    std::vector<std::string> disk{save.ToJson()};
    play();
    // Replaces the callback that play registered with one that marks a reward as claimable. It
    // must be connected before the reward arrives.
    actions.success = videos.OnVideoSuccessAction.connect([this] { videos.SetClaimState(true); });
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    disk.push_back(save.ToJson());
    EXPECT_TRUE(videos.ClaimWheelReward(0));
    // The first claim uses up the claim state, so a second call grants nothing.
    EXPECT_FALSE(videos.ClaimWheelReward(0)) << "one claim, one grant";
    disk.push_back(save.ToJson());
    EXPECT_EQ(hc(), before + 5);

    // Killed before the video, nothing is owed. Killed after the watch, the saved claim is still
    // open and the restart grants 5. Killed after the claim, the 5 are already in the save and are
    // not given twice.
    const std::vector<std::int64_t> expected{before, before + 5, before + 5};
    for (std::size_t i = 0; i < disk.size(); ++i) {
        SCOPED_TRACE("killed after step " + std::to_string(i));
        // Must come before the inventory is replaced, since this manager was wired to the old one.
        videos.CleanupManager();
        save.FromJsonOverwrite(disk[i]);
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        RewardVideoManager restarted;
        Wire(restarted);
        restarted.ManualStart();
        restarted.ClaimWheelReward(0);
        // The second call checks that a claim restored from disk is also good for one grant.
        restarted.ClaimWheelReward(0);
        EXPECT_EQ(hc(), expected[i]);
        restarted.CleanupManager();
    }
}

}  // namespace reward_video_test
}  // namespace
