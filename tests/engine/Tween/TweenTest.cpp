/*
 * Drives tweens frame by frame on a test engine and compares the values they write, the callbacks
 * they fire and the coroutines they resume with numbers worked out by hand. A typical case builds
 * a tween, ticks the engine in quarter-second frames, then reads the transform or component back.
 * The fixture supplies one target and a list of callback names, so the order of events is compared
 * as well as their number. The ease shapes are checked apart at the end, straight through
 * evaluateEase and without an engine.
 */
#include "engine/Tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace tween_test {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vector3;

// Frames of 0.25 s keep the sums exact.
constexpr double kFrame = 0.25;

class TweenTest : public test::EngineTest {
protected:
    float x() const { return object.transform().localPosition().x; }
    // Linear, because the default ease would bend the steps: 4 units over 1 s then give exactly 1
    // per frame.
    Tween moveX(float to, float duration) {
        return Tween::localMoveX(object, to, duration).setEase(Ease::Linear);
    }
    // The x after each frame of a run of frames.
    std::vector<float> run(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            engine.tick(kFrame);
            xs.push_back(x());
        }
        return xs;
    }
    // The name is captured by value, so the callback may outlive the caller's string. It also
    // holds this, so it must not run after the fixture is gone.
    std::function<void()> record(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }

    eng::SceneObject& object = engine.createObject("target");
    std::vector<std::string> events;
};

// One way of setting up the 0 to 4 move, with the x expected after each frame. The length of xs is
// also the number of frames the row runs.
struct TimingRow {
    const char* name;
    std::function<void(Tween&)> setup;
    std::vector<float> xs;  // after each frame
    int frameOfCompletion;  // 0: never within the frames
};

// From 0 to 4 over 1 s, linear.
TEST_F(TweenTest, DelayLoopsAndYoyoFollowTheTimeLine) {
    // The delay row holds 0 for two frames and then runs its full second, so it completes in frame
    // 6. Where a restart loop turns over, in frame 4, x already reads 0, not 4. Speed based, the
    // duration argument is read as units per second: 4 units at 1 unit/s take 4 s, so five frames
    // reach only 1.25 and the tween is still active.
    const std::vector<TimingRow> rows = {
        {"plain", [](Tween&) {}, {1, 2, 3, 4, 4}, 4},
        {"delay", [](Tween& t) { t.setDelay(0.5f); }, {0, 0, 1, 2, 3, 4}, 6},
        {"restart loops", [](Tween& t) { t.setLoops(2, LoopType::Restart); }, {1, 2, 3, 0, 1, 2, 3, 4}, 8},
        {"yoyo loops", [](Tween& t) { t.setLoops(2, LoopType::Yoyo); }, {1, 2, 3, 4, 3, 2, 1, 0}, 8},
        {"endless yoyo", [](Tween& t) { t.setLoops(-1, LoopType::Yoyo); }, {1, 2, 3, 4, 3, 2, 1, 0, 1}, 0},
        {"relative", [](Tween& t) { t.setRelative(); }, {1, 2, 3, 4}, 4},
        {"speed based", [](Tween& t) { t.setSpeedBased(); }, {0.25f, 0.5f, 0.75f, 1, 1.25f}, 0},
        {"speed 2", [](Tween& t) { t.setSpeed(2); }, {2, 4, 4}, 2},
        {"zero duration", [](Tween&) {}, {4, 4}, 1},
    };
    for (const TimingRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh object per row; the rows run one after the other on this engine.
        eng::SceneObject& o = engine.createObject(row.name);
        // The duration is an argument of the factory, which runs before setup, so this row is
        // picked out by its name.
        const bool zero = std::string(row.name) == "zero duration";
        Tween t = Tween::localMoveX(o, 4, zero ? 0.0f : 1.0f).setEase(Ease::Linear);  // speed based: 1 unit/s
        row.setup(t);
        int completedAt = 0;
        int frame = 0;
        // Captures locals by reference; the kill at the end of the loop body keeps a still running
        // tween from calling into them after they are gone.
        t.onComplete([&] { completedAt = frame; });
        std::vector<float> xs;
        for (std::size_t i = 0; i < row.xs.size(); ++i) {
            // Set before the tick, because the callback reads it during the tick; frames count
            // from 1 so that 0 can mean never.
            frame = static_cast<int>(i) + 1;
            engine.tick(kFrame);
            xs.push_back(o.transform().localPosition().x);
        }
        // Exact comparison works because quarters and their small multiples have exact float
        // values.
        EXPECT_EQ(xs, row.xs);
        EXPECT_EQ(completedAt, row.frameOfCompletion);
        EXPECT_EQ(t.isActive(), row.frameOfCompletion == 0);
        // Ends the rows that are still running, the endless yoyo and the speed based one, before
        // the next row ticks the same engine.
        t.kill();
    }
}

// The tween ends in frame 2 of 5; the three further frames would show a callback that fired again.
TEST_F(TweenTest, CompletingCallsOnCompleteThenOnKillOnce) {
    moveX(4, 0.5f).onComplete(record("complete")).onKill(record("kill"));
    run(5);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// A plain kill after one frame leaves x at 1 and reports only the kill. With true the tween jumps
// to its end value first, so complete comes before kill, and this holds even for an endless loop,
// which has no end of its own.
TEST_F(TweenTest, KillLeavesTheValueOrCompletesIt) {
    Tween stopped = moveX(4, 1.0f).onComplete(record("complete")).onKill(record("kill"));
    engine.tick(kFrame);
    stopped.kill();
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(run(2), (std::vector<float>{1, 1}));
    EXPECT_FALSE(stopped.isActive());

    events.clear();
    Tween finished = moveX(8, 1.0f).setLoops(-1).onComplete(record("complete")).onKill(record("kill"));
    engine.tick(kFrame);
    finished.kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FLOAT_EQ(x(), 8);
    finished.kill(true);  // a second kill does nothing
    EXPECT_EQ(events.size(), 2u);
}

// The returned count is the number of tweens ended: the move and the scale on this object make 2.
// A second call finds none left and returns 0, whether or not it asks for completion.
TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    eng::SceneObject& other = engine.createObject("other");
    moveX(4, 1.0f);
    Tween::scale(object, 2.0f, 1.0f);
    Tween survivor = Tween::localMoveX(other, 4, 1.0f);
    engine.tick(kFrame);
    EXPECT_EQ(Tween::kill(object), 2);
    EXPECT_EQ(engine.tweens().activeCount(), 1u);
    EXPECT_TRUE(survivor.isActive());
    EXPECT_EQ(Tween::kill(object, true), 0);
}

// Neither callback fires when the target is destroyed, yet a coroutine waiting on the tween must
// still resume, or it would wait for ever.
TEST_F(TweenTest, ATweenWhoseTargetGoesEndsSilently) {
    bool awaited = false;
    Tween t = moveX(4, 1.0f).onComplete(record("complete")).onKill(record("kill"));
    // The lambda captures nothing on purpose: a coroutine keeps its parameters in its own frame,
    // but captures live in the lambda object, a temporary that is gone after this statement. The
    // flag is a reference to a local that outlives the ticks below.
    auto waiter = [](Tween tween, bool& done) -> eng::Task<void> {
        co_await tween.completion();
        done = true;
    }(t, awaited);
    engine.tick(kFrame);
    object.destroy();
    engine.tickFrames(3, kFrame);  // freed at the end of the first of these frames
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(awaited);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// An empty reference is accepted when the tween is made; the first tick ends it, without calling
// onComplete.
TEST_F(TweenTest, AMissingTargetAtTheStartEndsItToo) {
    Tween t = Tween::fade(eng::Ref<eng::Group>{}, 0.0f, 1.0f).onComplete(record("complete"));
    engine.tick(kFrame);
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(events.empty());
}

// Half a second is two frames, and the waiter notes frame 2, so it resumes in the very frame that
// completes the tween. A default-made Tween counts as completed, so awaiting it does not hang.
TEST_F(TweenTest, AwaitingResumesWhenItCompletes) {
    std::vector<std::int64_t> frames;
    Tween t = moveX(4, 0.5f);
    auto waiter = [](Tween tween, std::vector<std::int64_t>& out) -> eng::Task<void> {
        co_await tween.completion();
        out.push_back(eng::engine().time().frameCount);
    }(t, frames);
    engine.tickFrames(4, kFrame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 2);
    EXPECT_TRUE(Tween{}.completion().isCompleted());
}

// With the time scale at 0 the unscaled tween still covers 2 of its 4 units in two frames, while
// the ordinary one stays at its start.
TEST_F(TweenTest, UnscaledTweensRunThroughAPause) {
    eng::SceneObject& other = engine.createObject("other");
    engine.setTimeScale(0);
    moveX(4, 1.0f).setUnscaledTime();
    Tween::localMoveX(other, 4, 1.0f).setEase(Ease::Linear);
    engine.tickFrames(2, kFrame);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 0);
}

// Time spent paused is not made up later: after two held frames the values go on with 1 and 2, not
// 3 and 4.
TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    Tween t = moveX(4, 1.0f);
    t.pause();
    EXPECT_EQ(run(2), (std::vector<float>{0, 0}));
    t.play();
    EXPECT_EQ(run(2), (std::vector<float>{1, 2}));
}

TEST_F(TweenTest, TheEaseShapesTheValue) {
    Tween::localMoveX(object, 4, 1.0f).setEase(Ease::InQuad);
    engine.tickFrames(2, kFrame);
    EXPECT_FLOAT_EQ(x(), 1);  // 4 × 0.5²
    eng::SceneObject& other = engine.createObject("other");
    // A custom ease receives the elapsed time and the duration and returns the fraction of the
    // way, here 0.5 after one frame. Its last two parameters are not used.
    Tween::localMoveX(other, 4, 1.0f).setEase([](float t, float d, float, float) {
        return std::sqrt(t / d);
    });
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 2);  // 4 × √0.25
    // The default shape is OutQuad.
    eng::SceneObject& third = engine.createObject("third");
    // OutQuad at half time is 1 − 0.5² = 0.75, and 4 × 0.75 = 3.
    Tween::localMoveX(third, 4, 1.0f);
    engine.tickFrames(2, kFrame);
    EXPECT_FLOAT_EQ(third.transform().localPosition().x, 3);
}

// Two frames bring each one-second tween to its midpoint, so every expected value is the mean of
// start and end. The fade of the sprite must touch only its alpha, and the colour tween of the
// tinted one must leave an equal alpha alone.
TEST_F(TweenTest, PropertiesOfTheInterfaceAndTheTransform) {
    auto& image = object.addComponent<eng::Image>();
    auto& group = object.addComponent<eng::Group>();
    auto& rect = object.addComponent<eng::UiRect>();
    auto& sprite = object.addComponent<eng::SpriteRenderer>();
    auto& tinted = engine.createObject("tinted").addComponent<eng::SpriteRenderer>();
    image.color = {0, 0, 0, 1};
    Tween::fade(sprite, 0.0f, 1.0f).setEase(Ease::Linear);
    Tween::color(tinted, {0, 0, 0, 1}, 1.0f).setEase(Ease::Linear);
    Tween::color(&image, {1, 0.5f, 0, 0}, 1.0f).setEase(Ease::Linear);
    Tween::fade(group, 0.0f, 1.0f).setEase(Ease::Linear);
    Tween::sizeDelta(rect, {200, 50}, 1.0f).setEase(Ease::Linear);
    Tween::scale(object, Vector3{3, 3, 1}, 1.0f).setEase(Ease::Linear);
    Tween::move(object, Vector3{4, 8, 0}, 1.0f).setEase(Ease::Linear);
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(image.color, (eng::Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(sprite.color, (eng::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(tinted.color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    // The mean of 100 and 200, and of 100 and 50: the rectangle starts out at 100 × 100.
    EXPECT_EQ(rect.sizeDelta(), (eng::Vector2{150, 75}));
    EXPECT_EQ(object.transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(object.transform().position(), (Vector3{2, 4, 0}));
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    // 270 degrees about z is reached by turning -90.
    Tween::rotate(object, Vector3{0, 0, 270}, 1.0f).setEase(Ease::Linear);
    // Half way along the short turn is −45 degrees, which puts the x axis at (√0.5, −√0.5). The
    // long way round would be at +135 degrees, with both signs reversed.
    engine.tickFrames(2, kFrame);
    const Vector3 x = object.transform().localRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(x.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(x.y, -std::sqrt(0.5f), 1e-5);
    engine.tickFrames(2, kFrame);
    const Vector3 end = object.transform().localRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(end.x, 0, 1e-5);
    EXPECT_NEAR(end.y, -1, 1e-5);
}

TEST_F(TweenTest, ABezierMoveFollowsTheCurveThroughTheControlPointsPull) {
    // From (0, 0) pulled toward (-2, 4) to (4, 0) over 1 s: at t the point is
    // (1-t)^2 start + 2t(1-t) control + t^2 end.
    struct Row {
        float t;
        Vector3 at;
    };
    // At t = 0.25 the control weighs 2 × 0.75 × 0.25 = 0.375 and the end 0.0625, so x = −0.75 +
    // 0.25 = −0.5 and y = 1.5. The curve first swings left, away from its end.
    const Row rows[] = {{0.25f, {-0.5f, 1.5f, 0}},
                        {0.5f, {0.0f, 2.0f, 0}},
                        {0.75f, {1.5f, 1.5f, 0}},
                        {1.0f, {4.0f, 0.0f, 0}}};
    bool completed = false;
    Tween::moveBezier(object, {-2, 4, 0}, {4, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] {
        completed = true;
    });
    for (const Row& row : rows) {
        engine.tick(kFrame);
        const Vector3 p = object.transform().position();
        EXPECT_NEAR(p.x, row.at.x, 1e-5) << row.t;
        EXPECT_NEAR(p.y, row.at.y, 1e-5) << row.t;
    }
    EXPECT_TRUE(completed);

    // Relative, the control and the end are offsets from where it starts; a target gone ends it silently.
    object.transform().setPosition({10, 0, 0});
    Tween::moveBezier(object, {0, 2, 0}, {2, 0, 0}, 1.0f).setEase(Ease::Linear).setRelative();
    // At half time the control (0, 2) weighs 0.5 and the end (2, 0) weighs 0.25, which adds (0.5,
    // 1) to the start at x = 10.
    engine.tickFrames(2, kFrame);
    EXPECT_NEAR(object.transform().position().x, 10.5f, 1e-5);
    EXPECT_NEAR(object.transform().position().y, 1.0f, 1e-5);
    eng::SceneObject& coin = engine.createObject("coin");
    bool killed = false;
    Tween::moveBezier(coin, {0, 1, 0}, {1, 0, 0}, 1.0f).onKill([&] { killed = true; });
    // Destroyed before the tween has had a single step, so this covers a target lost before the
    // start; onKill stays silent here too.
    coin.destroy();
    engine.tickFrames(5, kFrame);
    EXPECT_FALSE(killed);
}

// The punch is added to the starting scale of 2 and fades out over time. Only the swing to the far
// side is multiplied by the elasticity: 2 − 0.25 × 0.5 = 1.875.
TEST_F(TweenTest, PunchesSwingAndEndWhereTheyBegan) {
    object.transform().setLocalScale({2, 2, 2});
    Tween::punchScale(object, Vector3{1, 1, 0}, 1.0f, 2, 0.5f).setEase(Ease::Linear);
    Tween::punchRotation(object, Vector3{0, 0, 30}, 1.0f).setEase(Ease::Linear);
    engine.tick(kFrame);
    // sin(2π × 0.25) × (1 − 0.25) = 0.75 out.
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.75f);
    engine.tickFrames(2, kFrame);
    // sin(2π × 0.75) × 0.25 = −0.25, shrunk by the elasticity.
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.875f);
    engine.tick(kFrame);
    // Compared exactly, since a leftover error would add up over repeated punches.
    EXPECT_EQ(object.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(object.transform().localRotation(), eng::Quaternion::identity());
}

// The expected fraction of the way at a quarter and at half of the duration.
struct EaseRow {
    Ease ease;
    float at25;
    float at50;
};

// Counts its late updates and notes its destroy, to show the rest of a frame ran.
class FrameWitness : public eng::Component {
public:
    // Both point at locals of the test, because the component is freed during the frame under test
    // and its results must outlast it. They must be set before the first tick.
    int* lateUpdates = nullptr;
    bool* destroyed = nullptr;
    void onCreate() override { setTicks(eng::TickLateUpdate); }
    void onLateUpdate() override { ++*lateUpdates; }
    void onDestroy() override { *destroyed = true; }
};

// In each case a tween's callback throws, and the rest of that frame must still happen: later
// tweens, waiting coroutines, late updates, end-of-frame waiters and the freeing of destroyed
// objects.
TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheRestOfTheFrameRuns) {
    const std::function<void()> fail = [] { throw std::runtime_error("callback broke"); };
    struct Case {
        const char* name;
        // A factory, so that the tween is made inside the loop, after the witness has started and
        // before the other tween.
        std::function<Tween()> make;
    };
    const Case cases[] = {
        {"completion", [&] { return moveX(4, 0.25f).onComplete(fail); }},
        {"kill", [&] { return moveX(4, 0.25f).onKill(fail); }},
        {"sequence",
         [&] {
             // The callback follows the move in the sequence, so the throw comes from a step of
             // the sequence itself, not from onComplete or onKill.
             eng::Sequence s = eng::Sequence::create();
             s.append(moveX(4, 0.25f)).appendCallback(fail);
             return Tween(s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the message of the case before, which would otherwise satisfy the check on the
        // log.
        log.clear();
        eng::SceneObject& witnessObject = engine.createObject("witness");
        int lateUpdates = 0;
        bool destroyed = false;
        auto& witness = witnessObject.addComponent<FrameWitness>();
        witness.lateUpdates = &lateUpdates;
        witness.destroyed = &destroyed;
        engine.tick(kFrame);  // the witness starts
        // The starting tick may already have run a late update, so the check below counts from
        // here.
        const int lateBefore = lateUpdates;

        Tween broken = c.make();
        bool brokenDone = false;
        auto brokenWaiter = [](Tween tween, bool& done) -> eng::Task<void> {
            co_await tween.completion();
            done = true;
        }(broken, brokenDone);
        // Made after the broken one, so its step comes later in the same sweep.
        eng::SceneObject& other = engine.createObject("other");
        Tween later = Tween::localMoveX(other, 2, 0.25f).setEase(Ease::Linear);
        bool endOfFrame = false;
        auto frameEnd = [](bool& reached) -> eng::Task<void> {
            co_await eng::endOfFrame();
            reached = true;
        }(endOfFrame);
        // Destruction waits for the end of the next frame, so that one tick must give the witness
        // both a last late update and its onDestroy.
        witnessObject.destroy();

        engine.tick(kFrame);  // every tween ends in this frame
        EXPECT_TRUE(log.contains("callback broke"));
        EXPECT_FLOAT_EQ(other.transform().localPosition().x, 2);
        EXPECT_FALSE(later.isActive());
        EXPECT_TRUE(brokenDone);
        EXPECT_EQ(lateUpdates, lateBefore + 1);
        EXPECT_TRUE(endOfFrame);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(engine.tweens().activeCount(), 0u);
        other.destroy();
        // Lets the destroyed object be freed before the next case begins.
        engine.tick(kFrame);
    }
}

TEST(EaseTest, ShapesStartAtZeroEndAtOneAndBendAsTheyShould) {
    // The values follow from the shapes: InCubic at a quarter is 0.25³ = 0.015625, OutCubic is 1 −
    // 0.75³ = 0.578125. The Back shapes leave the range 0 to 1, so the results must not be
    // clamped.
    const std::vector<EaseRow> rows = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuart, 0.00390625f, 0.0625f},
        {Ease::OutQuart, 0.68359375f, 0.9375f},
        {Ease::InOutQuart, 0.03125f, 0.5f},
        {Ease::InSine, 0.07612047f, 0.29289322f},
        {Ease::OutSine, 0.38268343f, 0.70710678f},
        {Ease::InOutSine, 0.14644661f, 0.5f},
        {Ease::InBack, -0.06413656f, -0.08769750f},
        {Ease::OutBack, 0.81740969f, 1.08769750f},
        {Ease::InOutBack, -0.09968184f, 0.5f},
    };
    for (const EaseRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        EXPECT_NEAR(eng::evaluateEase(row.ease, 0.0f, 1.0f, 1.70158f), 0.0f, 1e-6);
        EXPECT_NEAR(eng::evaluateEase(row.ease, 0.25f, 1.0f, 1.70158f), row.at25, 1e-6);
        // Half time is given as 2 of 4, which shows that only the ratio of time to duration
        // counts.
        EXPECT_NEAR(eng::evaluateEase(row.ease, 2.0f, 4.0f, 1.70158f), row.at50, 1e-6);
        EXPECT_NEAR(eng::evaluateEase(row.ease, 1.0f, 1.0f, 1.70158f), 1.0f, 1e-6);
        // A zero duration reads as finished even at time 0, where a division would give no number.
        EXPECT_EQ(eng::evaluateEase(row.ease, 0.0f, 0.0f, 1.70158f), 1.0f);
    }
}

}  // namespace tween_test
}  // namespace
