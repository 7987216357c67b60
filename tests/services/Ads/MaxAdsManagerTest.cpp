/*
 * Drives the rewarded-ad manager against a recording ad service and a test engine. A manager first
 * needs the sale choice, then its start; the service's initialised answer leads to the first load,
 * and a show then runs through displayed, rewarded and hidden answers to one completion. Most
 * tests play the service themselves by calling its callbacks by hand and moving time with engine
 * ticks. Retries after failed loads and the wait for a late reward depend on that time, so the
 * order of answers and ticks is part of each test.
 */
#include "services/Ads/MaxAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ads/FakeAdService.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "services/Ads/AdsCoroutineRunner.h"
#include "tests/support/EngineTest.h"

namespace {
namespace max_ads_test {

using Quorrel::Ads::MaxAdsManager;

class MaxAdsManagerTest : public test::EngineTest {
protected:
    eng::FakeAdService& service = eng::FakeAdService::current();
    MaxAdsManager ads{"unit"};
};

TEST_F(MaxAdsManagerTest, TheServiceStartsOnlyAfterTheSaleChoiceAndOnlyOnce) {
    // The id passed with this refused start is not remembered: the later start without one leaves
    // the service with no user id.
    ads.Initialise(std::string("7"));
    EXPECT_EQ(service.initialiseCount(), 0);
    EXPECT_TRUE(log.contains(
        "[MAX] Refusing to initialise before SetDataSharing has applied the user's sale/sharing choice."));

    ads.ApplyDoNotSellMetaData(true);
    // The argument means "do not sell", so true is logged as its opposite, allowed=False.
    EXPECT_TRUE(log.contains("[MAX] Data sharing configured: allowed=False."));
    ads.Initialise(std::nullopt);
    ads.Initialise(std::string("8"));
    EXPECT_EQ(service.initialiseCount(), 1);
    EXPECT_EQ(service.doNotSell(), true);
    EXPECT_FALSE(service.userId().has_value()) << "started without an id; the second call did nothing";
    EXPECT_TRUE(ads.IsInitialiseRequested());
}

TEST_F(MaxAdsManagerTest, AnAdIsLoadedOnceTheServiceIsUpAndItsAvailabilityIsTold) {
    int available = 0;
    int unavailable = 0;
    // One Callback object is used for both registrations, so the manager can recognise the second
    // as the same handler.
    const MaxAdsManager::Callback onAvailable([&] { ++available; });
    ads.RegisterRewardedVideoAvailable(onAvailable);
    ads.RegisterRewardedVideoAvailable(onAvailable);
    ads.RegisterRewardedVideoUnavailable(MaxAdsManager::Callback([&] { ++unavailable; }));
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::string("7"));
    EXPECT_EQ(service.userId(), "7");

    service.callbacks().initialised();
    // The repeated answer must not ask for a second load, which the count of 1 below confirms.
    service.callbacks().initialised();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(std::count(service.calls().begin(), service.calls().end(), "loadRewarded unit"), 1);

    service.callbacks().loaded("another unit");
    EXPECT_EQ(available, 0) << "another unit's answer is ignored";
    service.setReady("unit", true);
    service.callbacks().loaded("unit");
    EXPECT_EQ(available, 1) << "registered twice, kept once";
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // A failed load is told to the handlers as unavailability as well as being logged.
    service.callbacks().loadFailed("unit", 3, "no fill");
    EXPECT_EQ(unavailable, 1);
    EXPECT_TRUE(log.contains("[MAX] Rewarded load failed: 3 - no fill"));
}

TEST_F(MaxAdsManagerTest, TheServicesAnswersAfterTheManagerIsGoneReachNothing) {
    auto gone = std::make_unique<MaxAdsManager>("unit");
    gone->ApplyDoNotSellMetaData(false);
    gone->Initialise(std::nullopt);
    // A copy taken while the manager lives, like an answer already under way when it is destroyed.
    // Calling it later must not touch the manager.
    const eng::AdService::Callbacks kept = service.callbacks();
    gone.reset();
    ASSERT_TRUE(static_cast<bool>(kept.initialised));
    kept.initialised();
    kept.loaded("unit");
    EXPECT_FALSE(static_cast<bool>(service.callbacks().initialised)) << "unhooked when it went";
}

// Only the last manager started hears the service; a clean-up forgets the start and the choice, and a
// disposal also lets every handler go.
TEST_F(MaxAdsManagerTest, TheLastStartedManagerIsHookedAndCleanupAndDisposeLetGo) {
    int firstHeard = 0;
    int secondHeard = 0;
    ads.RegisterRewardedVideoAvailable(MaxAdsManager::Callback([&] { ++firstHeard; }));
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::nullopt);
    service.callbacks().initialised();
    MaxAdsManager second{"unit"};
    second.RegisterRewardedVideoAvailable(MaxAdsManager::Callback([&] { ++secondHeard; }));
    second.ApplyDoNotSellMetaData(false);
    // Starting the second manager takes over the service's callbacks, so the answers that follow
    // reach it and not the first.
    second.Initialise(std::nullopt);
    service.callbacks().initialised();
    service.callbacks().loaded("unit");
    EXPECT_EQ(firstHeard, 0) << "unhooked when the second started";
    EXPECT_EQ(secondHeard, 1);

    second.Cleanup();
    EXPECT_FALSE(static_cast<bool>(service.callbacks().loaded));
    EXPECT_FALSE(second.IsInitialiseRequested());
    EXPECT_FALSE(second.IsDataSharingConfigured());
    second.Initialise(std::nullopt);
    // One start for each manager so far. Cleanup also dropped the sale choice, so this attempt did
    // not get through.
    EXPECT_EQ(service.initialiseCount(), 2) << "refused again until the choice is applied";

    second.ApplyDoNotSellMetaData(false);
    second.Initialise(std::nullopt);
    second.Dispose();
    second.ApplyDoNotSellMetaData(false);
    // Starting over after the disposal does not bring the old handlers back, so the count stays
    // where it was.
    second.Initialise(std::nullopt);
    service.callbacks().initialised();
    service.callbacks().loaded("unit");
    EXPECT_EQ(secondHeard, 1) << "its handlers went with the disposal";
}

// A started manager with an ad ready, and every event it raises written down in order.
class MaxAdsShowTest : public MaxAdsManagerTest {
protected:
    // The handlers are registered before the start, so that no event goes unrecorded. No loaded
    // answer is given here; the ad is simply marked ready.
    MaxAdsShowTest() {
        ads.RegisterRewardedVideoOpened(Note("opened"));
        ads.RegisterRewardedVideoRewarded(Note("rewarded"));
        ads.RegisterRewardedVideoClosed(Note("closed"));
        ads.RegisterRewardedVideoFailed(Note("failed"));
        ads.RegisterRewardedVideoClicked(Note("clicked"));
        ads.RegisterRewardedVideoAvailable(Note("available"));
        ads.RegisterRewardedVideoUnavailable(Note("unavailable"));
        ads.RegisterRewardedVideoCompleted(
            MaxAdsManager::CompletedCallback([this](bool success) { events.push_back(success ? "completed true" : "completed false"); }));
        ads.RegisterAdRevenuePaid(MaxAdsManager::RevenueCallback([this](const Quorrel::Ads::AdRevenueInfo& info) {
            revenues.push_back(info);
            events.push_back("revenue");
        }));
        ads.ApplyDoNotSellMetaData(false);
        ads.Initialise(std::nullopt);
        service.callbacks().initialised();
        service.setReady("unit", true);
    }

    MaxAdsManager::Callback Note(std::string what) {
        return MaxAdsManager::Callback([this, what] { events.push_back(what); });
    }
    // Shows the ad the way the service does: it is no longer ready once shown.
    bool Show() {
        // Each show begins with an empty record, so the expectations list what happened since this
        // call.
        events.clear();
        const bool shown = ads.TryShowRewardedVideo("HURRY_EGG");
        if (shown) service.setReady("unit", false);
        return shown;
    }
    const eng::AdService::Callbacks& answer() {
        // The caller runs a function from this copy, which stays alive even if a handler changes
        // the service's own callbacks meanwhile.
        callbacks = service.callbacks();
        return callbacks;
    }

    eng::AdService::Callbacks callbacks;
    std::vector<std::string> events;
    std::vector<Quorrel::Ads::AdRevenueInfo> revenues;
};

TEST_F(MaxAdsShowTest, ARewardReportedTwiceCompletesOnce) {
    ASSERT_TRUE(Show());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "not while a show resolves";
    answer().displayed("unit");
    // Every answer is given twice, and a reward arrives again after the close. Each may count
    // once.
    answer().displayed("unit");
    answer().rewarded("unit");
    answer().rewarded("unit");
    answer().hidden("unit");
    answer().rewarded("unit");
    answer().hidden("unit");
    // Longer than the grace after the close, so a second, late completion would have shown up by
    // now.
    engine.tickSeconds(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "rewarded", "closed", "completed true"}));
    EXPECT_FALSE(ads.IsRewardedVideoShowing());
    EXPECT_EQ(std::count(service.calls().begin(), service.calls().end(), "loadRewarded unit"), 1)
        << "the close loads the next ad";
}

// A reward within the close's grace (3 s) still completes the show; a later one is ignored.
TEST_F(MaxAdsShowTest, ARewardAfterTheCloseCountsOnlyWithinTheGrace) {
    struct Case {
        double rewardAfter;
        std::vector<std::string> events;
    };
    // At 2 s the show is still open to its reward and completes with true. In the other case it
    // has completed with false at 3 s, and the reward at 4 s finds no show to belong to.
    for (const Case& c : {Case{2.0, {"closed", "rewarded", "completed true"}},
                          Case{4.0, {"closed", "completed false"}}}) {
        SCOPED_TRACE(c.rewardAfter);
        ASSERT_TRUE(Show());
        answer().hidden("unit");
        engine.tickSeconds(c.rewardAfter);
        answer().rewarded("unit");
        engine.tickSeconds(5.0);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(ads.IsRewardedVideoShowing());
        // Showing used up the ad, and the next round needs one ready again.
        service.setReady("unit", true);
    }
}

TEST_F(MaxAdsShowTest, AFailedDisplayFailsOnceAndAfterTheRewardRaisesNothing) {
    ASSERT_TRUE(Show());
    service.setReady("unit", true);  // the service got its next ad meanwhile
    answer().displayFailed("unit", 7, "broken");
    answer().displayFailed("unit", 7, "broken");
    // The second failure finds the show already ended and adds nothing. "available" follows
    // because the next ad is ready by then.
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "completed false", "available"}));
    EXPECT_TRUE(log.contains("[MAX] Rewarded display failed: 7 - broken"));

    ASSERT_TRUE(Show());
    answer().rewarded("unit");
    answer().displayFailed("unit", 7, "broken");
    EXPECT_EQ(events, std::vector<std::string>{"rewarded"}) << "the reward stands";
    // The completion waits for the close even though the reward came earlier, and the failure in
    // between did not change the outcome.
    answer().hidden("unit");
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed", "completed true"}));
}

TEST_F(MaxAdsShowTest, OneShowAtATimeAndAnAdThatIsNotReadyIsNotShown) {
    ASSERT_TRUE(Show());
    // Closed without a reward, the show is not over yet: it waits out the grace, and during that
    // time even a ready ad is refused.
    answer().hidden("unit");
    service.setReady("unit", true);
    events.clear();
    EXPECT_FALSE(ads.TryShowRewardedVideo("HURRY_EGG"));
    EXPECT_TRUE(events.empty()) << "a request while one resolves raises nothing";
    EXPECT_TRUE(log.contains("[MAX] Ignored rewarded show request because another rewarded ad is still resolving."));
    // 4 s pass the 3 s of grace. The show fails first, and then the ad that is ready is announced.
    engine.tickSeconds(4.0);
    EXPECT_EQ(events, (std::vector<std::string>{"completed false", "available"}));

    service.setReady("unit", false);
    events.clear();
    EXPECT_FALSE(ads.TryShowRewardedVideo("HURRY_EGG"));
    // With no show running, a request without a ready ad does raise an event, unlike the refused
    // one above.
    EXPECT_EQ(events, std::vector<std::string>{"unavailable"});
    EXPECT_TRUE(log.contains("[MAX] Rewarded ad was not ready."));
    EXPECT_FALSE(ads.IsRewardedVideoShowing());
}

TEST_F(MaxAdsShowTest, AnswersForNoRunningShowOrAnotherUnitAreIgnored) {
    answer().rewarded("unit");
    answer().displayed("unit");
    answer().clicked("unit");
    answer().hidden("unit");
    ASSERT_TRUE(Show());
    answer().rewarded("other");
    answer().hidden("other");
    answer().displayFailed("other", 1, "x");
    answer().clicked("unit");
    // The reward, close and failure of another unit leave this show running; the click for the
    // right unit is passed on.
    EXPECT_EQ(events, std::vector<std::string>{"clicked"});
    EXPECT_TRUE(ads.IsRewardedVideoShowing());
}

TEST_F(MaxAdsShowTest, RevenueIsReportedInUsdOnlyForTheUnitAndOnlyWhenItIsAnAmount) {
    answer().revenuePaid("other", "net", "REWARDED", 0.5);
    // Not a number, infinite and negative amounts are dropped, so that they cannot spoil a sum of
    // revenues.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -0.01})
        answer().revenuePaid("unit", "net", "REWARDED", bad);
    EXPECT_TRUE(revenues.empty());
    EXPECT_TRUE(log.contains("[MAX] Ignored ad revenue of"));
    answer().revenuePaid("unit", "net", "REWARDED", 0.25);
    ASSERT_EQ(revenues.size(), 1u);
    // The answer carries no platform or currency; the manager fills in both.
    EXPECT_EQ(revenues[0].Platform, "AppLovin");
    EXPECT_EQ(revenues[0].AdNetwork, "net");
    EXPECT_EQ(revenues[0].AdUnitName, "unit");
    EXPECT_EQ(revenues[0].AdFormat, "REWARDED");
    EXPECT_EQ(revenues[0].Revenue, 0.25);
    EXPECT_EQ(revenues[0].Currency, "USD");
}

// The frames after which the manager asked for the ad again, in seconds since the failure.
class MaxAdsBackOffTest : public MaxAdsManagerTest {
protected:
    int Loads() const {
        return static_cast<int>(std::count(service.calls().begin(), service.calls().end(), "loadRewarded unit"));
    }
    // Fails the load under way and gives the whole seconds it took until the next was asked.
    int FailAndWait() {
        const int before = Loads();
        service.callbacks().loadFailed("unit", 204, "no fill");
        // Up to 70 s in steps of 0.1 s, just beyond the longest wait of 64 s. Without a new load
        // the result is -1.
        for (int tenths = 1; tenths <= 700; ++tenths) {
            engine.tick(0.1);
            // Rounding to whole seconds absorbs a frame more or less: 21 steps are 2.1 s and count
            // as 2.
            if (Loads() > before) return static_cast<int>(std::lround(tenths / 10.0));
        }
        return -1;
    }
};

TEST_F(MaxAdsBackOffTest, FailedLoadsWaitLongerEachTimeUpToTheCapAndASuccessStartsAgain) {
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::nullopt);
    service.callbacks().initialised();
    engine.setTimeScale(0.0f);  // real time: a paused game still retries
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) waits.push_back(FailAndWait());
    // The wait doubles with each failure in a row. The seventh would be 128 s but stays at the cap
    // of 64.
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    service.callbacks().loaded("unit");
    EXPECT_EQ(ads.RewardedRetryAttempt(), 0);
    service.callbacks().hidden("unit");  // asks for the next ad
    // The success cleared the count, so the wait is 2 s again and not 64.
    EXPECT_EQ(FailAndWait(), 2);
}

TEST(MaxAdsSettingsTest, TheBackOffCapAndTheGraceAreClamped) {
    eng::Engine engine{test::engineOptions()};
    auto settings = std::make_shared<Quorrel::Ads::MaxAdsSettings>();
    settings->_androidRewardedAdUnitId = "unit";
    // Both values lie below their limits: the delay cap is raised from 0.5 to 1 s and the grace
    // from -2 to 0 s.
    settings->_maxRetryDelaySeconds = 0.5f;
    settings->_rewardAfterCloseGraceSeconds = -2.0f;
    EXPECT_EQ(settings->MaxRetryDelaySeconds(), 1.0f);
    EXPECT_EQ(settings->RewardAfterCloseGraceSeconds(), 0.0f);
    EXPECT_THROW(MaxAdsManager{std::shared_ptr<const Quorrel::Ads::MaxAdsSettings>()}, std::invalid_argument);

    MaxAdsManager ads{settings};
    eng::FakeAdService& service = eng::FakeAdService::current();
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::nullopt);
    service.callbacks().initialised();
    // Without the cap the waits would be 2, 4 and 8 s. With it nothing happens after 0.9 s, and
    // the reload is there after 1.1 s, each time.
    for (int failure = 0; failure < 3; ++failure) {
        const auto before = service.calls().size();
        service.callbacks().loadFailed("unit", 1, "x");
        engine.tickSeconds(0.9, 0.1);
        EXPECT_EQ(service.calls().size(), before);
        engine.tickSeconds(0.2, 0.1);
        EXPECT_EQ(service.calls().size(), before + 1) << "every reload waits 1 s";
    }
    // Starts as true, so the false expected below can come only from the handler.
    bool completed = true;
    ads.RegisterRewardedVideoCompleted(MaxAdsManager::CompletedCallback([&](bool success) { completed = success; }));
    service.setReady("unit", true);
    ASSERT_TRUE(ads.TryShowRewardedVideo("P"));
    service.callbacks().hidden("unit");
    engine.tick(0.02);
    EXPECT_FALSE(completed) << "no grace: the next frame fails the show";
}

TEST_F(MaxAdsManagerTest, ServiceFailuresAreLoggedAndToldNotThrown) {
    int failed = 0;
    ads.RegisterRewardedVideoFailed(MaxAdsManager::Callback([&] { ++failed; }));
    // The failure applies to the next call alone, so the same call made again further down
    // succeeds.
    service.throwOn("setDoNotSell");
    ads.ApplyDoNotSellMetaData(false);
    EXPECT_FALSE(ads.IsDataSharingConfigured());
    EXPECT_TRUE(log.contains("[MAX] Failed to configure data sharing; SDK initialisation remains blocked."));
    ads.ApplyDoNotSellMetaData(false);

    service.throwOn("initialise");
    ads.Initialise(std::nullopt);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ads.IsInitialiseRequested()) << "a later start may try again";
    ads.Initialise(std::nullopt);
    // The start that threw is not counted; the second attempt is the one that got through.
    EXPECT_EQ(service.initialiseCount(), 1);

    service.callbacks().initialised();
    service.setReady("unit", true);
    service.throwOn("showRewarded");
    // The exception becomes a false result and a failed event, and the show is ended, so that a
    // later request is not refused as still resolving.
    EXPECT_FALSE(ads.TryShowRewardedVideo("P"));
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(ads.IsRewardedVideoShowing());
}

// In the app the service calls back from its own thread; the answers wait for the next frame's
// hand-over and are handled there, on the main thread.
TEST(MaxAdsThreadTest, AnswersFromAnotherThreadAreHandledAtTheNextFrame) {
    eng::Engine engine{test::engineOptions(false)};
    test::LogCapture log;
    eng::FakeAdService& service = eng::FakeAdService::current();
    service.answerAutomatically(true);
    MaxAdsManager ads{"unit"};
    std::vector<std::string> events;
    ads.RegisterRewardedVideoAvailable(MaxAdsManager::Callback([&] {
        // Checked inside the handler, because only there is the calling thread known.
        EXPECT_TRUE(engine.isMainThread());
        events.push_back("available");
    }));
    ads.RegisterRewardedVideoCompleted(
        MaxAdsManager::CompletedCallback([&](bool success) { events.push_back(success ? "true" : "false"); }));
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::string("7"));
    // When the answer arrives depends on the other thread, so frames are run until the event is
    // there.
    ASSERT_TRUE(engine.runUntil([&] { return !events.empty(); }, 1000, 10.0));
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(log.contains("[MAX] SDK initialised."));
    ASSERT_TRUE(ads.TryShowRewardedVideo("HURRY_EGG"));
    ASSERT_TRUE(engine.runUntil([&] { return events.size() >= 3; }, 1000, 10.0));
    // The show completes with its reward, and the ad loaded after it is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"available", "true", "available"}));

    // A reset drops what is still queued.
    std::thread([cb = service.callbacks()] { cb.loaded("unit"); }).join();
    // The thread was joined first, so its answer is already in the queue when the reset empties
    // it. Otherwise the next frame would deliver a fourth event.
    Quorrel::Ads::AdsCoroutineRunner::ResetStaticState();
    engine.tick(0.02);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(MaxAdsManagerTest, TheRunnerIsOnePersistentObjectAndItsQueueOutlivesAThrowingAction) {
    using Quorrel::Ads::AdsCoroutineRunner;
    // The runner is not there until something first asks for it.
    EXPECT_FALSE(AdsCoroutineRunner::HasInstance());
    AdsCoroutineRunner& runner = AdsCoroutineRunner::Instance();
    EXPECT_EQ(runner.sceneObject().name(), AdsCoroutineRunner::ObjectName);
    EXPECT_EQ(&AdsCoroutineRunner::Instance(), &runner);
    // An empty routine is refused at once with an exception, while an empty action given to Post
    // does no harm to those after it.
    EXPECT_THROW(runner.RunCoroutine(eng::Routine()), std::invalid_argument);

    std::vector<int> ran;
    // The first action throws and the second is empty; the third must still run in the same frame.
    AdsCoroutineRunner::Post([] { throw std::runtime_error("boom"); });
    AdsCoroutineRunner::Post({});
    AdsCoroutineRunner::Post([&] { ran.push_back(1); });
    engine.tick(0.02);
    EXPECT_EQ(ran, std::vector<int>{1});

    eng::SceneObject& copy = engine.createObject("copy");
    copy.addComponent<AdsCoroutineRunner>();
    engine.tick(0.02);
    // The first runner stays the shared one, so work already handed to it is not split between two
    // objects.
    EXPECT_EQ(&AdsCoroutineRunner::Instance(), &runner) << "a second runner destroys itself";
}

}  // namespace max_ads_test
}  // namespace
