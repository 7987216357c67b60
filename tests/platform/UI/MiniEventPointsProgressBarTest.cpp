// The points bar over the real mini-event rules on the manual clock: the delayed fill and its scale,
// overlapping harvests, the slider and text of a level (the cycle mapped once, the stretch between the
// last node and completion), the fade, the reward indicator with its
// count and broadcast, claims, the tap on the stand and the bar without an event.
#include "platform/UI/MiniEventPointsProgressBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MiniEventPointsProgressBar;

// Each Run goes forward in steps of this size, so a moment in a test is known only to within about
// a frame. The checks therefore sit a little before and a little after the moment they bracket.
constexpr double kFrame = 1.0 / 60.0;

// Counts how often the reward broadcast arrives. It sits on its own scene object, apart from the
// bar, and is bound as the listener by pointer, so it has to outlive the messages it hears.
class Counter : public eng::Component {
public:
    int heard = 0;
    void Heard() { ++heard; }
};

class MiniEventPointsProgressBarTest : public test::MiniEventFixture {
protected:
    // A running garden event with 16 nodes 10 points apart, and the bar made over it.
    void StartWithBar(MiniEventType type = MiniEventType::Garden, float minValue = 0.0f,
                      bool persistent = false) {
        // The event has begun ten seconds before T0 and ends five days after it, so it cannot run
        // out during the seconds a test plays.
        Item("event", T0 - 10, T0 + 5 * DaySeconds, type);
        manager->ManualStart(false);
        SaveOneSCGifts();
        MakeBar(minValue, persistent);
    }
    // The stand is switched off while the bar is built, so the minimum, the persistence flag and
    // the manager are in place before the bar first becomes active. Set after setActive(true),
    // they would miss that first showing. The single frame at the end lets the bar settle before a
    // test reads it.
    void MakeBar(float minValue = 0.0f, bool persistent = false) {
        eng::SceneObject& stand = engine.createObject("Stand");
        stand.setActive(false);
        bar = &MiniEventPointsProgressBar::Build(stand);
        bar->_progressBarMinValue = minValue;
        bar->_rewardBarIsPersistent = persistent;
        bar->Init(manager.get(), &texts, nullptr, nullptr, nullptr);
        stand.setActive(true);
        Run(kFrame);
    }
    void Run(double seconds) { engine.tickSeconds(seconds, kFrame); }
    float Slider() const { return bar->_progressSlider.get()->value(); }
    std::string Text() const { return bar->_progressText.get()->text; }
    float ProgressAlpha() const { return bar->_progressGroup.get()->alpha; }
    float RewardAlpha() const { return bar->_rewardGroup.get()->alpha; }
    float Scale() const { return bar->sceneObject().transform().localScale().x; }

    test::FakeLocalisationProvider texts;
    MiniEventPointsProgressBar* bar = nullptr;
};

// The harvest is followed on one time line: still at 0 after 3.05 s, part way at 3.15 s, full at
// 4.15 s, and swapped for the indicator by 5.05 s.
TEST_F(MiniEventPointsProgressBarTest, PointsFillAfterTheDelayShrinkingToSizeThenSwapToTheIndicator) {
    StartWithBar();
    auto& counter = engine.createObject("Counter").addComponent<Counter>();
    MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventRewardClaimable,
                                     eng::bind(&counter, &Counter::Heard));
    EXPECT_EQ(Text(), "0 / 10");
    // 15 points pass node 0 at 10 and stop 5 into the next level, which gives the text "5 / 10"
    // later and exactly one claimable reward.
    manager->GivePoints(15, 0);
    manager->GivePoints(0, 0);  // a second notice of the same harvest
    Run(3.05);
    EXPECT_EQ(bar->CurrentPoints(), 0) << "nothing moves before the delay";
    EXPECT_EQ(Text(), "0 / 10");
    Run(0.1);
    EXPECT_GT(Scale(), 1.05f) << "the fill starts 10 % larger";
    EXPECT_GT(bar->CurrentPoints(), 0);
    EXPECT_LT(bar->CurrentPoints(), 15);
    Run(1.0);
    EXPECT_EQ(bar->CurrentPoints(), 15);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Text(), "5 / 10");
    // The fill is complete here but the indicator is not yet in, so a broadcast sent at the end of
    // the fill would already be counted and fail this check.
    EXPECT_EQ(counter.heard, 0);
    Run(0.9);
    EXPECT_FLOAT_EQ(ProgressAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(RewardAlpha(), 1.0f);
    EXPECT_TRUE(bar->_rewardCollider.get()->activeSelf());
    EXPECT_EQ(bar->_rewardAttentionText.get()->text, "1");
    EXPECT_EQ(counter.heard, 1) << "told once the indicator is in";
}

// The second harvest arrives inside the delay of the first and must neither replace it nor be
// lost. At 4.6 s the first has had time to land, while the second is 3.6 s old and still filling,
// so the sum 7 is reached only in the last two seconds.
TEST_F(MiniEventPointsProgressBarTest, TwoHarvestsOneSecondApartEndOnTheirSum) {
    StartWithBar();
    manager->GivePoints(3, 0);
    Run(1.0);
    manager->GivePoints(4, 0);
    Run(3.6);
    EXPECT_LT(bar->CurrentPoints(), 7) << "the second is still on its way";
    Run(2.0);
    EXPECT_EQ(bar->CurrentPoints(), 7);
    EXPECT_EQ(bar->TargetPoints(), 7);
    EXPECT_EQ(Text(), "7 / 10");
}

// With a minimum of 0.1 the slider shows 0.1 + 0.9 * share of the level. 15 points are 5 of 10, so
// 0.1 + 0.9 * 0.5 = 0.55; 163 points in the new cycle are 3 of 10, so 0.1 + 0.9 * 0.3 = 0.37.
TEST_F(MiniEventPointsProgressBarTest, TheSliderAndTextOfALevel) {
    struct Case {
        const char* name;
        int points;
        bool claimLast;
        float slider;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"no progress", 0, false, 0.1f, "0 / 10"},
        {"half a level", 15, false, 0.55f, "5 / 10"},
        {"the last level", 155, false, 0.55f, "5 / 10"},
        // The grand prize waits: full, in the new level's numbers.
        {"past the last node", 163, false, 1.0f, "3 / 10"},
        {"completed, in the new cycle", 163, true, 0.37f, "3 / 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // StartWithBar adds a calendar item again for each case, so the item of the case before
        // has to go first, and the restart begins from the emptied calendar.
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        Restart();
        StartWithBar(MiniEventType::Garden, 0.1f);
        bucket().rewardData.playerPoints = c.points;
        manager->UpdateRewards();
        // Node 15 is the last one, at 160 points. Claiming it is what moves 163 points into the
        // new cycle; until then the slider stays full.
        if (c.claimLast) manager->ClaimReward(manager->RewardNodeList()[15], true);
        // Switching the bar off and on makes it draw the level from the current points. No time
        // passes before the checks, so the delayed fill plays no part in them.
        bar->sceneObject().setActive(false);
        bar->sceneObject().setActive(true);
        EXPECT_NEAR(Slider(), c.slider, 1e-5f);
        EXPECT_EQ(Text(), c.text);
        bar->sceneObject().parent()->destroy();
        Run(kFrame);
    }
}

// Persistence matters only while nothing can be claimed: 5 points reach no node, 15 reach node 0,
// and a waiting reward replaces the bar in either mode.
TEST_F(MiniEventPointsProgressBarTest, ANonPersistentBarFadesFiveSecondsAfterShowingUnlessRewardsWait) {
    struct Case {
        const char* name;
        bool persistent;
        int points;
        float progressAfter, rewardAfter;
    };
    const std::vector<Case> cases = {
        {"plain", false, 5, 0.0f, 0.0f},
        {"persistent", true, 5, 1.0f, 0.0f},
        {"a reward waits", false, 15, 0.0f, 1.0f},
        {"persistent, a reward waits", true, 15, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        Restart();
        Item("event", T0 - 10, T0 + 5 * DaySeconds);
        manager->ManualStart(false);
        SaveOneSCGifts();
        bucket().rewardData.playerPoints = c.points;
        // Points and rewards are settled before the bar is made, so it finds them on its first
        // showing instead of receiving them as a harvest.
        manager->UpdateRewards();
        MakeBar(0.0f, c.persistent);
        Run(4.8);
        // With a reward waiting the bar gives way to the indicator, and the time of that swap is
        // not pinned here.
        if (c.rewardAfter == 0.0f) {
            EXPECT_FLOAT_EQ(ProgressAlpha(), 1.0f) << "still there before 5 s";
        }
        Run(1.0);
        EXPECT_FLOAT_EQ(ProgressAlpha(), c.progressAfter);
        EXPECT_FLOAT_EQ(RewardAlpha(), c.rewardAfter);
        bar->sceneObject().parent()->destroy();
        Run(kFrame);
    }
}

// 30 points reach the nodes at 10, 20 and 30, the last one exactly, so three rewards wait. No time
// runs between the claims and the checks: the count and the swap back to the bar must happen
// within ClaimReward itself.
TEST_F(MiniEventPointsProgressBarTest, ClaimsCountDownTheIndicatorAndTheLastBringsTheBarBack) {
    StartWithBar();
    manager->GivePoints(30, 0);
    Run(5.0);
    ASSERT_FLOAT_EQ(RewardAlpha(), 1.0f);
    EXPECT_EQ(bar->_rewardAttentionText.get()->text, "3");
    manager->ClaimReward(manager->RewardNodeList()[0], false);
    EXPECT_EQ(bar->_rewardAttentionText.get()->text, "2");
    EXPECT_FLOAT_EQ(RewardAlpha(), 1.0f);
    manager->ClaimReward(manager->RewardNodeList()[1], false);
    manager->ClaimReward(manager->RewardNodeList()[2], false);
    EXPECT_FLOAT_EQ(ProgressAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(RewardAlpha(), 0.0f);
    EXPECT_FALSE(bar->_rewardCollider.get()->activeSelf());
}

// No case gives any points, so no reward waits. The alpha is set to 0 by hand in place of the
// five-second fade, and a bar that does not react simply stays at 0.
TEST_F(MiniEventPointsProgressBarTest, ATapOnTheStandBringsAFadedBarBackOnlyInAWispEventWithoutAClaim) {
    struct Case {
        MiniEventType type;
        bool persistent;
        bool back;
    };
    for (const Case& c : std::vector<Case>{{MiniEventType::Capture, false, true},
                                           {MiniEventType::Garden, false, false},
                                           {MiniEventType::Customer, true, false}}) {
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        Restart();
        StartWithBar(c.type, 0.0f, c.persistent);
        bar->_progressGroup.get()->alpha = 0.0f;
        bar->OnEntityTapped();
        EXPECT_FLOAT_EQ(ProgressAlpha(), c.back ? 1.0f : 0.0f) << static_cast<int>(c.type) << c.persistent;
        bar->sceneObject().parent()->destroy();
        Run(kFrame);
    }
}

// The ten seconds are well past both the fill delay and the five-second fade, so either would have
// shown by then. The text set by hand reveals whether anything redraws the bar, and false from
// both touch calls means that it does not take the touch.
TEST_F(MiniEventPointsProgressBarTest, WithoutAnEventTheBarStaysShownUnchangedAndTapsPassThrough) {
    MakeBar();
    bar->_progressText.get()->text = "layout";
    manager->GivePoints(20, 0);
    Run(10.0);
    EXPECT_FLOAT_EQ(ProgressAlpha(), 1.0f);
    EXPECT_EQ(Text(), "layout");
    EXPECT_FALSE(bar->OnTouchDown({0, 0}));
    EXPECT_FALSE(bar->OnTouchUp({0, 0}));
}

}  // namespace
