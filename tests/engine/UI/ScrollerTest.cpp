/*
 * Checks how a scroller turns its content's position into a value from 1 at the top to 0 at the
 * bottom, and when it reports a move. The fixture hangs a content rectangle under a fixed view and
 * records the vertical part of what the change signal delivers. A move through the setter is heard
 * during the call, while a move made directly on the transform is noticed when the engine ticks.
 */
#include "engine/UI/Scroller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {
namespace scroller_test {

// A 1000-high view over content of the height the test sets.
class ScrollerTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::SceneObject& view = engine.createObject("view");
        view.addComponent<eng::UiRect>().setSizeDelta({500, 1000});
        scroller = &view.addComponent<eng::Scroller>();
        content = &view.createChild("content").addComponent<eng::UiRect>();
        scroller->content = *content;
        connection = scroller->onValueChanged.connect([this](eng::Vector2 at) { heard.push_back(at.y); });
    }
    void ContentHeight(float height) { content->setSizeDelta({500, height}); }
    // Moves the transform without going through the scroller, so no notification comes from the
    // call itself.
    void ContentAt(float y) { content->sceneObject().transform().setLocalPosition({0, y, 0}); }

    eng::Scroller* scroller = nullptr;
    eng::UiRect* content = nullptr;
    std::vector<float> heard;
    eng::Connection connection;
};

TEST_F(ScrollerTest, ThePositionReadsOneAtTheTopAndZeroAtTheBottom) {
    struct Case {
        float height, y, normalised;
    };
    // The scrollable length is the content height less the view's 1000, and the reading is 1 - y /
    // length. For a height of 3000 the length is 2000, so y = 1000 reads 0.5. Positions past
    // either end are clamped: 2500 reads 0 and -50 reads 1. Content 800 high has nothing to
    // scroll, so its offset is ignored.
    const Case cases[] = {
        {3000, 0, 1.0f},    {3000, 1000, 0.5f}, {3000, 2000, 0.0f},
        {3000, 2500, 0.0f}, {3000, -50, 1.0f},  {800, 300, 1.0f},  // content that fits reads as the top
    };
    for (const Case& c : cases) {
        ContentHeight(c.height);
        ContentAt(c.y);
        EXPECT_FLOAT_EQ(scroller->verticalNormalizedPosition(), c.normalised) << c.height << " " << c.y;
    }
}

TEST_F(ScrollerTest, AMoveIsHeardOnceFromTheSetterAtOnceAndFromAnyoneAfterTheFrame) {
    ContentHeight(3000);
    // A position of 0.25 means three quarters of the 2000 scrollable units lie above the view,
    // hence y = 1500.
    scroller->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->sceneObject().transform().localPosition().y, 1500.0f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], 0.25f);
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(heard.size(), 1u) << "the setter's move is not told again";

    ContentAt(0);  // as a tween or a drag would move it
    EXPECT_EQ(heard.size(), 1u);
    engine.tick(1.0 / 60.0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[1], 1.0f);
    // A tick without a move must stay silent, so the scroller has to remember the last position it
    // reported and not just signal once a frame.
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(heard.size(), 2u) << "nothing moved";
}

}  // namespace scroller_test
}  // namespace
