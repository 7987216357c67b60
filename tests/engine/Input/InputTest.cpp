/*
 * Plays scripted touch, mouse, wheel and key frames through the engine and checks what Input
 * reports on each tick. A test queues frames on the script, and each tick takes one of them; once
 * the queue is empty, ticks see no new input. The touch drag test reads input from inside a
 * component's update, while the others query Input after the tick.
 */
#include "engine/Input/Input.h"

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::TouchPhase;
using eng::Vector2;

// Records what its update sees of the first touch, so the test sees the frame's input as the game does.
class TouchReader : public eng::Component {
public:
    struct Seen {
        int count;
        TouchPhase phase;
        Vector2 position, delta;
    };
    std::vector<Seen> seen;

protected:
    // Asks for update ticks, on which onUpdate depends.
    void onCreate() override { setTicks(eng::TickUpdate); }
    void onUpdate() override {
        const eng::Input& in = eng::input();
        // touch(0) throws when there are no touches, so the empty frame is recorded separately;
        // its count of 0 is what identifies it.
        if (in.touchCount() == 0) {
            seen.push_back({0, TouchPhase::Canceled, {}, {}});
            return;
        }
        const eng::Touch& t = in.touch(0);
        seen.push_back({in.touchCount(), t.phase, t.position, t.deltaPosition});
    }
};

class InputTest : public test::EngineTest {};

TEST_F(InputTest, TheFrameLoopTakesOneScriptedFrameAtEachInputStep) {
    auto& reader = engine.createObject("reader").addComponent<TouchReader>();
    // Three points make four frames: Began at the first, Moved at the other two, and Ended at the
    // last point with no movement. The fifth tick finds nothing. The first move is (13 - 10, 14 -
    // 10) = (3, 4).
    eng::input().script().drag({{10, 10}, {13, 14}, {13, 20}});
    engine.tickFrames(5);
    ASSERT_EQ(reader.seen.size(), 5u);
    EXPECT_EQ(reader.seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(reader.seen[0].delta, (Vector2{}));
    EXPECT_EQ(reader.seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(reader.seen[1].delta, (Vector2{3, 4}));
    EXPECT_EQ(reader.seen[2].delta, (Vector2{0, 6}));
    EXPECT_EQ(reader.seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(reader.seen[3].position, (Vector2{13, 20}));
    EXPECT_EQ(reader.seen[3].delta, (Vector2{}));
    EXPECT_EQ(reader.seen[4].count, 0);  // the script ran out: no input
    EXPECT_THROW(eng::input().touch(0), std::out_of_range);
}

TEST_F(InputTest, MouseButtonsArePressedHeldAndReleasedFromFrameToFrame) {
    eng::Input& in = eng::input();
    in.script().mouseDrag({{100, 100}, {110, 95}});
    struct Expect {
        bool down, held, up;
        Vector2 position, axes;
    };
    // The axes are a tenth of the movement: going from (100, 100) to (110, 95) is (10, -5), which
    // reads as (1, -0.5). Two points give a press, a held move and a release frame, and down and
    // up are each true for one frame only.
    const Expect frames[] = {
        {true, true, false, {100, 100}, {10, 10}},  // from (0, 0), where the mouse was
        {false, true, false, {110, 95}, {1, -0.5f}},
        {false, false, true, {110, 95}, {0, 0}},
        {false, false, false, {110, 95}, {0, 0}},  // the script ran out: the mouse stays where it was
    };
    for (const Expect& e : frames) {
        engine.tick(0.02);
        EXPECT_EQ(in.mouseButtonDown(0), e.down);
        EXPECT_EQ(in.mouseButton(0), e.held);
        EXPECT_EQ(in.mouseButtonUp(0), e.up);
        EXPECT_EQ(in.anyKey(), e.held);
        EXPECT_EQ(in.mousePosition(), e.position);
        EXPECT_FLOAT_EQ(in.axis("Mouse X"), e.axes.x);
        EXPECT_FLOAT_EQ(in.axis("Mouse Y"), e.axes.y);
        EXPECT_FALSE(in.mouseButton(1));
        // A button number beyond the usual ones reads as not pressed instead of throwing.
        EXPECT_FALSE(in.mouseButton(7));
    }
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TheWheelTheBackKeyAndGivenAxesLastOneFrame) {
    eng::Input& in = eng::input();
    in.script().scroll({0, 2}, {5, 5});
    eng::InputFrame back;
    back.escape = true;
    // Axes given in a frame are reported as they are, so "Mouse X" reads 0.3.
    back.mouseAxes = Vector2{0.3f, 0};
    in.script().push(back);
    engine.tick(0.02);
    EXPECT_EQ(in.mouseScrollDelta(), (Vector2{0, 2}));
    EXPECT_FALSE(in.backPressed());
    engine.tick(0.02);
    EXPECT_EQ(in.mouseScrollDelta(), (Vector2{}));
    EXPECT_TRUE(in.backPressed());
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.3f);
    // Nothing is queued for this third tick, so the back key must not carry over from the frame
    // before.
    engine.tick(0.02);
    EXPECT_FALSE(in.backPressed());
}

TEST_F(InputTest, APinchMovesTwoFingersAndEachFingerKeepsItsOwnDelta) {
    eng::Input& in = eng::input();
    EXPECT_FALSE(in.isDesktop());
    // Two steps make four frames: the start, two moves and the end. The first finger covers -4 in
    // two moves, so each is -2, and the second moves +2 each time.
    in.script().pinch({0, 0}, {10, 0}, {-4, 0}, {14, 0}, 2);
    ASSERT_EQ(in.script().size(), 4u);
    engine.tickFrames(2);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vector2{-2, 0}));
    EXPECT_EQ(in.touch(1).deltaPosition, (Vector2{2, 0}));
    EXPECT_EQ(in.touch(1).fingerId, 1);
    // Reaches the fourth frame, where both fingers have arrived and the touch ends at the final
    // position.
    engine.tickFrames(2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(1).position, (Vector2{14, 0}));
}

}  // namespace
