// The entity's wall-clock timer: its refresh and toast, completion, the hurry and its charge, the skip
// and the cap, all in 64-bit seconds; the timed ability effects.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/GameEntityFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::ToastTemplate;

constexpr double kFrame = 0.25;  // exact in binary, so a second of frames sums to exactly 1

// Timer tests on a clock the fixture controls. An entity's wait ends at lastTimeStamp + waitTime,
// so the tests set up any moment of a wait by choosing the stamp.
class GameEntityTimerTest : public test::GameEntityFixture {
protected:
    // The hurried message goes into the same trace the entity writes its completion to, so their
    // order can be checked.
    GameEntityTimerTest() {
        // One HC for every started minute, up to 1000 minutes.
        VerrinGamePlatform::Data::HurryTierItem tier;
        tier.numIterations = 1000;
        tier.seconds = 60;
        misc.miscDict->hurryTiers = {tier};
        MessagePost<std::string>::Instance().Listen(
            MessageIDs::OnEntityHurried,
            [this](const std::string& guid) { trace.push_back("hurried:" + guid); });
    }

    // An entity with a toast whose wait of `wait` seconds has `left` seconds to go.
    test::TestEntity& waiting(std::int32_t wait, std::int64_t left, bool hasBar = true) {
        // The stamp is worked back from the time left: with a wait of 600 and 150 left it is now -
        // 450, and 450 of the 600 seconds have passed. A negative left gives a wait that is
        // already over.
        auto& entity = makeEntity();
        entity.trace = &trace;
        toast = &giveToast(entity, hasBar);
        entity.waitTime = wait;
        entity.data.lastTimeStamp = now() + left - wait;
        return entity;
    }

    // Four frames of 0.25 s, enough for one refresh of the timer.
    void tickSecond() { engine.tickSeconds(1.0, kFrame); }

    // What the toast shows: its label's text, whether the label is on, the bar's fill and whether it shows.
    std::string label() const { return toast->label->text; }
    bool labelOn() const { return toast->label->enabled(); }
    // The fill is the x scale of the bar's anchor: 1 is full, and it grows as the wait runs down.
    float progress() const { return toast->progressbar->anchor->transform().localScale().x; }
    bool barShown() const { return toast->progressbar->Enabled(); }

    std::vector<std::string> trace;
    // Points at the toast of the entity waiting() made last. The reading helpers above follow it
    // without a check, so waiting() has to come first.
    ToastTemplate* toast = nullptr;
};

// A wait that ended five seconds ago has to finish in the first refresh, which StartTimer runs
// itself; no tick comes before the checks.
TEST_F(GameEntityTimerTest, AStampAlreadyPastCompletesInsideStartTimerAndEndsHidden) {
    auto& entity = waiting(600, -5);
    entity.StartTimer();
    EXPECT_EQ(entity.completions, 1) << "completed before StartTimer returned";
    // The refresh stops at 0, although the stamp says five seconds ago.
    EXPECT_EQ(entity.timeLeft, 0);
    EXPECT_EQ(label(), "");
    EXPECT_FALSE(labelOn()) << "hidden at once";
    EXPECT_FALSE(barShown());
    EXPECT_EQ(progress(), 1.0f) << "the bar was switched off and set full";
    engine.tickSeconds(3.0, kFrame);
    EXPECT_EQ(entity.completions, 1) << "the refresh stopped with the completion";
}

TEST_F(GameEntityTimerTest, OneSecondLeftReadsOneSecondAndTheNextSecondCompletes) {
    auto& entity = waiting(60, 1);
    entity.StartTimer();
    EXPECT_EQ(entity.completions, 0);
    EXPECT_EQ(entity.timeLeft, 1);
    EXPECT_EQ(label(), "00:01");
    // The fill is the share of the wait that has passed: with 1 of 60 seconds left, 59/60.
    EXPECT_FLOAT_EQ(progress(), 1.0f - 1.0f / 60.0f);
    // Three of the four frames in a second, so no refresh is due yet; the single tick below is the
    // fourth.
    engine.tickSeconds(0.75, kFrame);
    EXPECT_EQ(entity.completions, 0) << "refreshed once a second, not every frame";
    engine.tick(kFrame);
    EXPECT_EQ(entity.completions, 1);
    EXPECT_EQ(label(), "");
    EXPECT_FALSE(barShown()) << "disabled, then set full";
    EXPECT_EQ(progress(), 1.0f);
}

TEST_F(GameEntityTimerTest, LabelsAndTimeLeftCountDownInWholeSecondsPast2038) {
    // now, seconds left; the clock and stamps beyond the 32-bit range, and one across its edge.
    struct Case {
        std::int64_t clock;
        std::int64_t left;
        const char* label;
    };
    // The labels gain fields as the wait grows: 3,725 s is 1 h 2 min 5 s, and 90,061 s is a day,
    // an hour, a minute and a second, with the days not padded.
    const Case cases[] = {
        {2'147'483'647 - 30, 90, "01:30"},  // the wait runs across 19 January 2038
        {2'147'483'648 + 1000, 60, "01:00"},
        {4'102'444'800, 3'725, "01:02:05"},  // 2100
        {4'102'444'800, 90'061, "1:01:01:01"},
    };
    for (const auto& c : cases) {
        time.SetEpoch(c.clock);
        auto& entity = waiting(100'000, c.left);
        entity.UpdateTimeStamp();  // the wait begins now, stamped in full
        EXPECT_EQ(entity.data.lastTimeStamp, c.clock);
        // UpdateTimeStamp set the stamp to now, so it is moved back until c.left seconds remain.
        // In the first row that is 90 - 100,000, or 99,910 s into the past.
        entity.data.lastTimeStamp += c.left - entity.waitTime;
        entity.StartTimer();
        EXPECT_EQ(entity.timeLeft, c.left) << c.clock;
        EXPECT_EQ(label(), c.label) << c.clock;
        EXPECT_FLOAT_EQ(progress(), 1.0f - static_cast<float>(c.left) / 100'000.0f) << c.clock;
        tickSecond();
        // Refreshed by hand, so the check does not depend on which frame the routine's own refresh
        // falls in.
        entity.UpdateTimeLeft();
        EXPECT_EQ(entity.timeLeft, c.left - 1) << c.clock;
        EXPECT_EQ(entity.completions, 0) << c.clock;
        // Stopped before the next row sets the clock anew; a timer still running would see the
        // jump and could complete.
        entity.StopTimer();
    }
}

TEST_F(GameEntityTimerTest, StopTimerStoresTheTimeLeftUnclampedIn64Bits) {
    time.SetEpoch(3'000'000'000);
    auto& entity = waiting(60, 10);
    // With a stamp of 0 the time left is 60 - 3,000,000,000, far below what 32 bits can hold.
    // StopTimer stores that negative number as it is, where the running refresh stops at 0.
    entity.data.lastTimeStamp = 0;  // never started: the stamp is the epoch
    entity.StopTimer();
    EXPECT_EQ(entity.timeLeft, 60 - now());
    EXPECT_LT(entity.timeLeft, -2'147'483'648LL);
}

TEST_F(GameEntityTimerTest, AHurryCostingTheHCHeldChargesAtCompletionAndOneLessOpensOnlyTheBuyDialog) {
    struct Case {
        std::int64_t held;
        bool hurried;
    };
    // 150 s left: three started minutes, 3 HC.
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        trace.clear();
        ledger.calls.clear();
        const int dialogsBefore = dialogs.buyHC;
        const auto sinksBefore = sinks().size();
        audio.played.clear();
        save.playerBucket.Inventory.fb = c.held;
        auto& entity = waiting(600, 150);
        entity.StartTimer();
        // Kept to show that a refused hurry does not move the stamp.
        const std::int64_t stamp = entity.data.lastTimeStamp;
        int completed = 0;
        // The entity has a toast, so an affordable hurry completes inside this call; no tick runs
        // before the checks.
        entity.MatureWithHC(
            [&] {
                trace.push_back("onComplete");
                ++completed;
            },
            false);
        if (c.hurried) {
            EXPECT_EQ(hc(), 0) << c.held;
            EXPECT_EQ(trace, (std::vector<std::string>{"hurried:g7", "onComplete", "complete"}))
                << "the charge (and its onComplete) before the entity's completion";
            ASSERT_EQ(ledgerCalls().size(), 1u);
            EXPECT_EQ(ledgerCalls()[0].text, "hurryEntity__butterfly :: id: S1");
            // The ledger books the cost as a negative amount, while the sink event below reports
            // the same 3 without a sign.
            EXPECT_EQ(ledgerCalls()[0].amount, -3);
            ASSERT_EQ(sinks().size(), sinksBefore + 1);
            EXPECT_EQ(sinks().back(),
                      (std::vector<std::string>{"Amount=3", "Purpose=MatureEntity", "SpeciesID=S1"}));
            EXPECT_EQ(audio.played.front(), "GUI/Button_Hurry");
            EXPECT_EQ(dialogs.buyHC, dialogsBefore);
            EXPECT_FALSE(entity.maturing);
        } else {
            EXPECT_EQ(hc(), 2);
            EXPECT_EQ(dialogs.buyHC, dialogsBefore + 1);
            EXPECT_TRUE(trace.empty()) << "neither hurried nor completed";
            EXPECT_TRUE(ledgerCalls().empty());
            EXPECT_EQ(sinks().size(), sinksBefore);
            EXPECT_TRUE(audio.played.empty());
            EXPECT_EQ(entity.data.lastTimeStamp, stamp);
            // A refused hurry must leave no callback behind, or the timer's ordinary end would
            // charge for it later.
            EXPECT_FALSE(entity.OnMatureComplete);
        }
        EXPECT_EQ(completed, c.hurried ? 1 : 0);
        entity.StopTimer();
    }
}

// With the free flag set, an entity can be hurried while no HC is held. The sink event is still
// sent, with an amount of 0.
TEST_F(GameEntityTimerTest, AFreeHurryStillBooksAndLogsZeroAndFloatsNoLabel) {
    save.playerBucket.Inventory.fb = 0;
    auto& entity = waiting(600, 150);
    entity.StartTimer();
    entity.MatureWithHC({}, true);
    EXPECT_EQ(entity.completions, 1);
    EXPECT_EQ(sinks().back(), (std::vector<std::string>{"Amount=0", "Purpose=MatureEntity", "SpeciesID=S1"}));
    EXPECT_EQ(hc(), 0);
    // One frame, so that a label waiting for the next tick would have appeared by the time of the
    // check.
    engine.tick(kFrame);
    EXPECT_TRUE(rewardIcons.made.empty());
}

// The charge is tied to completion: starting a hurry only moves the stamp and keeps a callback,
// and cancelling undoes both.
TEST_F(GameEntityTimerTest, CancelMatureBeforeCompletionTakesNothingAndRestoresTheStamp) {
    save.playerBucket.Inventory.fb = 50;
    auto& entity = makeEntity();  // no toast: the hurry's completion waits
    entity.waitTime = 600;
    entity.data.lastTimeStamp = now() - 450;
    // Set by hand, since no refresh has run that would work it out from the stamp.
    entity.timeLeft = 150;
    const std::int64_t stamp = entity.data.lastTimeStamp;
    entity.MatureWithHC({}, false);
    EXPECT_TRUE(entity.maturing);
    // The hurry moves the stamp a full wait into the past, so the next refresh would find nothing
    // left.
    EXPECT_EQ(entity.data.lastTimeStamp, now() - 600);
    entity.CancelMature();
    EXPECT_EQ(entity.data.lastTimeStamp, stamp);
    EXPECT_FALSE(entity.OnMatureComplete);

    // The toast comes later and the timer runs out on its own: still nothing is charged.
    auto& later = giveToast(entity);
    entity.StartTimer();
    // One second more than the 150 left, so the restored wait runs out in the ordinary way. A
    // callback that outlived the cancel would take its HC here.
    engine.tickSeconds(151.0, 0.5);
    EXPECT_EQ(entity.completions, 1);
    EXPECT_EQ(later.label->text, "");
    EXPECT_EQ(hc(), 50);
    EXPECT_TRUE(ledgerCalls().empty());
}

// The skip takes off 1,800 seconds. With that much or less left the entity matures; with 1,801 one
// second stays and the timer goes on.
TEST_F(GameEntityTimerTest, SkipForwardMaturesAtThirtyMinutesLeftAndLeavesOneSecondAtOneMore) {
    struct Case {
        std::int64_t left;
        bool matures;
        std::int64_t leftAfter;
    };
    for (const Case c : {Case{1800, true, 0}, Case{1801, false, 1}, Case{1, true, 0}}) {
        auto& entity = waiting(4000, c.left);
        entity.StartTimer();
        const std::int64_t stamp = entity.data.lastTimeStamp;
        entity.SkipForward();
        EXPECT_EQ(entity.maturing, c.matures) << c.left;
        // The stamp from before the skip is kept in both outcomes, also when the entity does not
        // mature.
        EXPECT_EQ(entity.originalTimeStamp, stamp) << c.left;
        EXPECT_EQ(entity.completions, 0) << "the skip does not refresh by itself";
        entity.UpdateTimeLeft();
        EXPECT_EQ(entity.timeLeft, c.leftAfter) << c.left;
        EXPECT_EQ(entity.completions, c.matures ? 1 : 0) << c.left;
        entity.StopTimer();
    }
    auto& entity = waiting(4000, 3000);
    entity.StartTimer();
    bool watched = false;
    // The callback has run by the time the call returns.
    entity.SkipForwardWithVideo([&] { watched = true; });
    EXPECT_TRUE(watched);
}

// With 300 seconds left, a cap of 299 shortens the wait and a cap of 300 or 301 changes nothing,
// so the cap never lengthens it. A cap of 0 ends the wait at the next refresh.
TEST_F(GameEntityTimerTest, LimitWaitingTimeCapsOnlyALongerTimeLeft) {
    struct Case {
        std::int32_t max;
        std::int64_t leftAfter;
    };
    for (const Case c : {Case{300, 300}, Case{299, 299}, Case{301, 300}, Case{0, 0}}) {
        auto& entity = waiting(1000, 300);
        entity.StartTimer();
        entity.LimitWaitingTime(c.max);
        entity.UpdateTimeLeft();
        EXPECT_EQ(entity.timeLeft, c.leftAfter) << c.max;
        entity.StopTimer();
    }
}

// The entity starts a wait of nextWait seconds from within its own completion. What the first wait
// does as it ends must not clear the toast or stop the refresh that now belongs to the second.
TEST_F(GameEntityTimerTest, ATimerBegunAgainInsideItsCompletionKeepsRunning) {
    auto& entity = waiting(60, 1);
    entity.nextWait = 3;
    entity.StartTimer();
    tickSecond();
    ASSERT_EQ(entity.completions, 1);
    EXPECT_EQ(label(), "00:03") << "the new wait shows, not a full bar and an empty label";
    EXPECT_NE(progress(), 1.0f);
    engine.tickSeconds(5.0, kFrame);
    EXPECT_EQ(entity.completions, 2) << "the second wait completes too";
}

TEST_F(GameEntityTimerTest, TheRefreshStopsWithTheEntitysObject) {
    auto& entity = waiting(60, 2);
    entity.StartTimer();
    // Copied before the object goes, because the entity's field cannot be read afterwards.
    const eng::RoutineHandle routine = entity.timerRoutine;
    ASSERT_TRUE(engine.routines().isRunning(routine));
    entity.sceneObject().destroy();
    engine.tick(kFrame);
    EXPECT_FALSE(engine.routines().isRunning(routine));
    engine.tickSeconds(3.0, kFrame);  // nothing touches the freed entity
}

// Each flag holds a duration and a start, and an effect ends once start + duration is reached.
// C_expired sits exactly on that edge: t - 10 + 10 = t. A 0 in either field means it never ends by
// time.
TEST_F(GameEntityTimerTest, EffectsExpireOnlyWithADurationAndAStartAndRefreshInMapOrder) {
    auto& entity = makeEntity();
    const std::int64_t t = now();
    entity.data.effectFlag.emplace();
    auto& flags = *entity.data.effectFlag;
    flags["A_forever"] = {0, 0};
    flags["B_running"] = {10, t - 5};
    flags["C_expired"] = {10, t - 10};
    flags["D_noDuration"] = {0, t - 100};
    flags["E_noStart"] = {10, 0};
    flags["F_endsLater"] = {3, t};

    // The running effects are refreshed in key order, and the expired one is ended after them all
    // and not refreshed.
    entity.RefreshAbilities();
    EXPECT_EQ(abilities.calls,
              (std::vector<std::string>{"refresh:A_forever", "refresh:B_running", "refresh:D_noDuration",
                                        "refresh:E_noStart", "refresh:F_endsLater", "end:C_expired"}));
    abilities.calls.clear();
    entity.StartEffectTimer();
    EXPECT_EQ(abilities.calls, (std::vector<std::string>{"end:C_expired"})) << "checked at once";
    abilities.calls.clear();
    // Two checks pass, taking the clock to t + 2, one second short of the end of F_endsLater.
    // C_expired is reported each time because it is still in the map.
    engine.tickSeconds(2.0, kFrame);
    EXPECT_EQ(abilities.calls, (std::vector<std::string>{"end:C_expired", "end:C_expired"}))
        << "once a second; the ability rules take an ended effect out of the record";
    abilities.calls.clear();
    flags.erase("C_expired");
    // Now the clock is at t + 3, the end of F_endsLater; B_running goes on until t + 5.
    tickSecond();
    EXPECT_EQ(abilities.calls, (std::vector<std::string>{"end:F_endsLater"}));
    abilities.calls.clear();
    entity.StopEffectTimer();
    // These two seconds would reach the end of B_running, and F_endsLater is still in the map, so
    // the silence shows that the checks have stopped.
    engine.tickSeconds(2.0, kFrame);
    EXPECT_TRUE(abilities.calls.empty());
}

// Start and clock both lie beyond the 32-bit range: after one second 1 of 2 has passed, after two
// the end is reached and the effect ends.
TEST_F(GameEntityTimerTest, AnEffectStartedPast2038ExpiresOnTime) {
    time.SetEpoch(4'102'444'800);  // 2100
    auto& entity = makeEntity();
    entity.data.effectFlag.emplace()["GLOW"] = {2, now()};
    entity.StartEffectTimer();
    tickSecond();
    EXPECT_TRUE(abilities.calls.empty()) << "still running";
    tickSecond();
    EXPECT_EQ(abilities.calls, std::vector<std::string>{"end:GLOW"});
}

}  // namespace
