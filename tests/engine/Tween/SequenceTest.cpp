/*
 * Drives tween sequences frame by frame and compares object positions, scales and a log of
 * callbacks with hand-worked values. Tweens, intervals and callbacks are placed on one timeline,
 * and engine ticks then move that timeline forward. The tests cover pausing, speed, loops and
 * killing, as well as a target destroyed midway and an engine torn down while sequences still run.
 * Log entries carry the frame number, so both the order and the moment of each callback are
 * checked.
 */
#include "engine/Tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Tween/TweenRunner.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;
using eng::Vector3;

// A quarter is exact in binary, so summed frames land precisely on boundaries such as 0.5 and 2.5.
constexpr double kFrame = 0.25;

class SequenceTest : public test::EngineTest {
protected:
    Vector3 at() const { return object.transform().localPosition(); }
    float scale() const { return object.transform().localScale().x; }
    Tween moveX(float to, float duration) {
        // Linear easing makes the expected values simple fractions: a move from 0 to 4 over 2 s
        // stands at 1 after 0.5 s.
        return Tween::localMoveX(object, to, duration).setEase(Ease::Linear);
    }
    Tween moveY(float to, float duration) {
        return Tween::localMoveY(object, to, duration).setEase(Ease::Linear);
    }
    std::function<void()> record(const std::string& what) {
        // The text is captured by value because the callback runs long after the argument is gone.
        // The frame number is read when the callback runs, not when it is made.
        return [this, what] { events.push_back(what + "@" + std::to_string(engine.time().frameCount)); };
    }

    eng::SceneObject& object = engine.createObject("target");
    std::vector<std::string> events;
};

// x to 1 over [0, 1]; an interval to 1.5; y to 2 over [1.5, 2.5] with a scale to 2 joined over [1.5, 2];
// a callback inserted at 0.5 and one appended at the end.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    Sequence s = Sequence::create();
    s.append(moveX(1, 1.0f))
        .appendInterval(0.5f)
        .append(moveY(2, 1.0f).onComplete(record("y done")))
        .join(Tween::scale(object, 2.0f, 0.5f).setEase(Ease::Linear))
        .insertCallback(0.5f, record("inserted"))
        .appendCallback(record("appended"));
    s.onComplete(record("complete"));
    // Only the appended parts add length: 1 + 0.5 + 1. The joined scale and the inserted callback
    // fall inside that.
    EXPECT_FLOAT_EQ(s.fullDuration(), 2.5f);
    engine.tickFrames(2, kFrame);  // 0.5
    EXPECT_EQ(at(), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@2"}));
    engine.tickFrames(3, kFrame);  // 1.25: in the interval
    EXPECT_EQ(at(), (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(scale(), 1);
    // The y move is 0.25 s into its second, giving 0.5 of 2, and the scale is halfway through its
    // 0.5 s, giving 1.5.
    engine.tickFrames(2, kFrame);  // 1.75
    EXPECT_EQ(at(), (Vector3{1, 0.5f, 0}));
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    engine.tickFrames(3, kFrame);  // 2.5
    EXPECT_EQ(at(), (Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(scale(), 2);
    // Three callbacks fall on frame 10, and their order is fixed: the tween's own completion, the
    // callback placed after it, then the sequence's completion.
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@2", "y done@10", "appended@10", "complete@10"}));
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(SequenceTest, AFrameThatSkipsPastTweensLandsEachOnItsEnd) {
    Sequence s = Sequence::create();
    s.append(moveX(1, 0.25f)).append(moveY(3, 0.25f)).appendCallback(record("end"));
    // One tick of 1 s passes the whole 0.5 s timeline, and both moves must still reach their end
    // values.
    engine.tick(1.0);
    EXPECT_EQ(at(), (Vector3{1, 3, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"end@1"}));
}

TEST_F(SequenceTest, ItCanStartPausedAndChangeSpeedWhilePlaying) {
    Sequence s = Sequence::create();
    s.pause();
    s.append(moveX(4, 2.0f));
    engine.tickFrames(4, kFrame);
    EXPECT_FLOAT_EQ(at().x, 0);
    s.play();
    engine.tickFrames(2, kFrame);  // 0.5 s of 2
    EXPECT_FLOAT_EQ(at().x, 1);
    s.setSpeed(3);
    engine.tick(kFrame);  // 0.75 s more
    // 0.5 s plus 0.25 s at triple speed is 1.25 s of 2, and 4 * 0.625 is 2.5.
    EXPECT_FLOAT_EQ(at().x, 2.5f);
    EXPECT_FLOAT_EQ(s.speed(), 3);
}

TEST_F(SequenceTest, LoopsReplayTheTweensAndCallbacks) {
    Sequence s = Sequence::create();
    s.append(moveX(2, 0.5f)).appendCallback(record("cb")).setLoops(2, LoopType::Restart);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        engine.tick(kFrame);
        xs.push_back(at().x);
    }
    // On frame 2 the first loop ends and the next one starts, so x reads 0 instead of 2. The last
    // loop has no successor and stays on 2.
    EXPECT_EQ(xs, (std::vector<float>{1, 0, 1, 2}));
    EXPECT_EQ(events, (std::vector<std::string>{"cb@2", "cb@4"}));

    Sequence yoyo = Sequence::create();
    yoyo.append(moveY(2, 0.5f)).setLoops(2, LoopType::Yoyo);
    std::vector<float> ys;
    for (int i = 0; i < 4; ++i) {
        engine.tick(kFrame);
        ys.push_back(at().y);
    }
    // Yoyo runs the second loop backwards, so the boundary frame shows the peak of 2 and the
    // sequence finishes at its starting value.
    EXPECT_EQ(ys, (std::vector<float>{1, 2, 1, 0}));
}

TEST_F(SequenceTest, KillWithOrWithoutCompleting) {
    Sequence s = Sequence::create();
    s.append(moveX(4, 1.0f)).appendCallback(record("cb"));
    s.onComplete(record("complete")).onKill(record("kill"));
    engine.tick(kFrame);
    // Completing jumps to the end within the same frame: x reaches 4, the pending callback fires,
    // then completion, then kill.
    s.kill(true);
    EXPECT_FLOAT_EQ(at().x, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@1", "complete@1", "kill@1"}));

    events.clear();
    Sequence t = Sequence::create();
    t.append(moveY(4, 1.0f)).appendCallback(record("cb"));
    t.onComplete(record("complete")).onKill(record("kill"));
    engine.tick(kFrame);
    t.kill();
    // Enough frames to have finished the move, so the unchanged y and the single log entry show
    // that a plain kill stops everything.
    engine.tickFrames(4, kFrame);
    EXPECT_FLOAT_EQ(at().y, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kill@2"}));
}

TEST_F(SequenceTest, ATweenInASequenceIsNotKilledOnItsOwn) {
    Tween inner = moveX(4, 1.0f);
    Sequence s = Sequence::create();
    s.append(inner);
    // The return value counts the tweens killed; one owned by a sequence is skipped.
    EXPECT_EQ(Tween::kill(object), 0);
    // Killing through the handle has no effect either, so x still reaches 2 after half of its
    // second.
    inner.kill();
    engine.tickFrames(2, kFrame);
    EXPECT_FLOAT_EQ(at().x, 2);
    // Nor placed twice.
    Sequence other = Sequence::create();
    // The tween already belongs to s, so this append adds nothing and the length stays zero.
    other.append(inner);
    EXPECT_FLOAT_EQ(other.fullDuration(), 0);
}

TEST_F(SequenceTest, ItEndsSilentlyWhenATweensTargetGoes) {
    eng::SceneObject& other = engine.createObject("other");
    Sequence s = Sequence::create();
    s.append(moveX(4, 1.0f)).append(Tween::localMoveX(other, 4, 1.0f)).appendCallback(record("cb"));
    s.onComplete(record("complete")).onKill(record("kill"));
    engine.tick(kFrame);
    other.destroy();
    // With the first tick this makes 2.25 s, past the 2 s length, so the callbacks would have
    // fired had the sequence lived on. Even the kill callback stays silent here.
    engine.tickFrames(8, kFrame);
    EXPECT_FALSE(s.isActive());
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(at().x, 2);  // the frame of the destroy still ran
}

// The engine goes while they still run: the callbacks that hold handles of their own tweens are dropped
// with it (the leak check of the sanitizer build sees any cycle left).
TEST_F(SequenceTest, CallbacksHoldingTheirOwnHandlesGoWithTheEngine) {
    Sequence s = Sequence::create();
    Tween inner = moveX(4, 1.0f);
    inner.onComplete([inner] { (void)inner.isActive(); });
    s.append(inner).appendCallback([s] { (void)s.isActive(); });
    // Endless loops keep the sequence and the lone tween alive past their 1 s length, so both are
    // still running when the engine is destroyed.
    s.setLoops(-1);
    s.onKill([s] { (void)s.isActive(); });
    Tween lone = moveY(4, 1.0f).setLoops(-1);
    lone.onComplete([lone] { (void)lone.isActive(); });
    engine.tickFrames(6, kFrame);
    EXPECT_TRUE(s.isActive());
}

}  // namespace
