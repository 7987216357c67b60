// The busy indicator follows its host's long-running notices: shown on the first, hidden a delay after
// the last completes, at once for a step with screens of its own.
#include "Gatewise/UI/LongRunningNodeUI.h"

#include <gtest/gtest.h>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Gatewise::LoginCoreView;
using Gatewise::UI::LongRunningNodeUI;

// A node with nothing added; the tests only need distinct instances to report to the host.
class Step : public Gatewise::Nodes::BaseNode {};

class LongRunningNodeUITest : public test::EngineTest {
protected:
    // Puts the indicator on a child of the host's object and wires both delegates before the first
    // tick, since it begins to follow the host when it starts. The two handlers keep the latest
    // state in shown and count every notice, so a test can tell a repeated show from one that
    // merely lasted.
    LongRunningNodeUITest() {
        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        indicator = &object.createChild("LongRunningNodeUI").addComponent<LongRunningNodeUI>();
        indicator->_loginCoreView = eng::Ref<LoginCoreView>(host);
        indicator->_onShowInfo += eng::Delegate<>([this] {
            shown = true;
            ++shows;
        });
        indicator->_onHideInfo += eng::Delegate<>([this] {
            shown = false;
            ++hides;
        });
        engine.tickFrames(1);  // the indicator starts and follows the host
    }

    LoginCoreView* host = nullptr;
    LongRunningNodeUI* indicator = nullptr;
    Step first;
    Step second;
    bool shown = false;
    int shows = 0;
    int hides = 0;
};

TEST_F(LongRunningNodeUITest, ItStaysShownUntilTheLastLongStepCompletesAndHidesSixSecondsLater) {
    host->NotifyLongRunningNode(first);
    host->NotifyLongRunningNode(second);
    EXPECT_TRUE(shown);
    EXPECT_EQ(shows, 1);
    // One of two steps is done, so the count is still 1 and no hide is scheduled: even ten
    // seconds, more than the delay, change nothing.
    host->NotifyLongRunningNodeComplete(first);
    engine.tickSeconds(10);
    EXPECT_TRUE(shown);
    host->NotifyLongRunningNodeComplete(second);
    EXPECT_EQ(indicator->LongRunningNodeCount(), 0);
    engine.tickSeconds(5.9);
    EXPECT_TRUE(shown);
    engine.tickSeconds(0.2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(indicator->IsHidePending());
}

TEST_F(LongRunningNodeUITest, ANewReportDuringTheDelayCancelsTheHideAndShowsAgain) {
    host->NotifyLongRunningNode(first);
    host->NotifyLongRunningNodeComplete(first);
    engine.tickSeconds(3);
    host->NotifyLongRunningNode(second);
    EXPECT_FALSE(indicator->IsHidePending());
    // The count had fallen back to 0, so the second step counts as a first one and raises the show
    // notice again. The ten seconds that follow run well past the moment the cancelled hide was
    // due.
    EXPECT_EQ(shows, 2);
    engine.tickSeconds(10);
    EXPECT_TRUE(shown);
    EXPECT_EQ(hides, 0);
}

TEST_F(LongRunningNodeUITest, TheHideWaitsOutTheMinimumShowTimeWhenThatIsLonger) {
    struct Case {
        float minShowTime;
        float shownFor;
        float hiddenAfter;  // seconds after the completion
    };
    // The wait is the longer of six seconds and what is left of the minimum show time. With 5 and
    // 1, four seconds are left, so six apply; with 12 and 2, ten are left, so ten apply.
    const Case cases[] = {{5, 1, 6}, {12, 2, 10}};
    for (const Case& c : cases) {
        indicator->_minShowTime = c.minShowTime;
        host->NotifyLongRunningNode(first);
        engine.tickSeconds(c.shownFor);
        host->NotifyLongRunningNodeComplete(first);
        // Looks 0.2 seconds before and 0.2 seconds after the expected moment, which leaves room
        // for frame steps.
        engine.tickSeconds(c.hiddenAfter - 0.2f);
        EXPECT_TRUE(shown) << c.minShowTime;
        engine.tickSeconds(0.4f);
        EXPECT_FALSE(shown) << c.minShowTime;
    }
}

TEST_F(LongRunningNodeUITest, AStepWithScreensOfItsOwnHidesAtOnceAndLeavesTheCount) {
    host->NotifyLongRunningNode(first);
    host->NotifyLongRunningNodeComplete(first);
    host->NotifyLongRunningNode(second);
    host->NotifyNodeStarted(first, true);
    EXPECT_TRUE(shown);
    // Only a start reported with false hides the indicator, and it does so without the delay. The
    // second step is still running, so the count stays at 1 while nothing is shown.
    host->NotifyNodeStarted(first, false);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(indicator->IsHidePending());
    EXPECT_EQ(indicator->LongRunningNodeCount(), 1);
}

// The host outlives the indicator here. After the tick the indicator pointer must not be used
// again, so the check relies on the fixture's own flag.
TEST_F(LongRunningNodeUITest, AnIndicatorThatWentHearsNothingMore) {
    indicator->sceneObject().destroy();
    engine.tickFrames(1);
    host->NotifyLongRunningNode(first);
    EXPECT_FALSE(shown);
}

}  // namespace
