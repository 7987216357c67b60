/*
 * Runs the coroutine helpers of CoroutineUtils on a small engine and compares the properties they
 * write with values worked out by hand. A table of cases pairs a function that builds a routine
 * with one that reads back what it changed, and the table tests put its rows through the same
 * situations: a normal run, zero duration, a paused clock, an easing, a lost target and a stop.
 * Separate tests below cover behaviour that belongs to single routines, such as when a start value
 * is read. Time moves only when a test ticks the engine, and the start call already performs the
 * first step with the length of the latest frame, so a tick has to come before a start.
 */
#include "platform/Utilities/CoroutineUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animation/Skeleton.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Color;
using eng::Vector2;
using eng::Vector3;
using VerrinGamePlatform::Utilities::CoroutineUtils;
using Values = std::vector<float>;

// Adds nothing to Component; it exists so that a routine has an owner, as startRoutine and
// stopRoutine are called on a component.
class Host : public eng::Component {};

// A host that starts the routines and a target with every kind of colour, alpha and transform the
// routines write, on an engine of its own. Frames are 0.25 s, so the sums of frame times stay exact.
struct Rig {
    // A power of two, so four steps add up to exactly 1.0f: the start call plus three ticks
    // complete a routine of one second.
    static constexpr float kFrame = 0.25f;

    // The members are already built when this body runs. It gives the properties distinct start
    // values, so a routine that touches the wrong channel or loses z shows up in the comparison.
    Rig() {
        engine.tick(kFrame);  // the frame in which routines start has this length
        // The z of 7 is what the 2D moves are expected to keep; a routine that wrote z 0 would
        // fail there.
        target.transform().setLocalPosition({0, 0, 7});
        image.color = {0.2f, 0.4f, 0.6f, 1.0f};
        label.color = {0.2f, 0.4f, 0.6f, 1.0f};
        text.color = {0, 0, 0, 1};
        skeleton.color = {0, 0, 0, 1};
        sprite.color = {1, 1, 1, 1};
    }

    eng::RoutineHandle start(eng::Routine routine) { return host.startRoutine(std::move(routine)); }
    bool running(eng::RoutineHandle handle) { return engine.routines().isRunning(handle); }
    eng::Transform& t() { return target.transform(); }

    // The callback captures this, so it is valid only while the rig lives at the same address.
    // Routines started with it on one rig add to the same count.
    CoroutineUtils::Callback counter() {
        return [this] { ++completed; };
    }

    // Has to stay the first member: the references below are initialised in declaration order from
    // objects this engine creates, and it is destroyed after the members that follow it.
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
    eng::SceneObject& hostObject = engine.createObject("host");
    Host& host = hostObject.addComponent<Host>();
    eng::SceneObject& target = engine.createObject("target");
    eng::SceneObject& anchor = engine.createObject("anchor");
    eng::Image& image = target.addComponent<eng::Image>();
    eng::Label& label = target.addComponent<eng::Label>();
    eng::Group& group = target.addComponent<eng::Group>();
    eng::RichLabel& text = target.addComponent<eng::RichLabel>();
    eng::Skeleton& skeleton = target.addComponent<eng::Skeleton>();
    eng::SpriteRenderer& sprite = target.addComponent<eng::SpriteRenderer>();
    int completed = 0;
    // The -1 here and in actionColor lies outside the values the cases expect, so a callback that
    // was never called can't pass for one that was.
    float actionAlpha = -1;
    Color actionColor{-1, -1, -1, -1};
};

// Repeats the constant at namespace scope for the plain TEST bodies, which hold a Rig as a local
// variable and don't inherit from it.
constexpr float kFrame = Rig::kFrame;

// Inheriting from Rig lets the TEST_F bodies use its members by name, and GoogleTest builds a new
// fixture, and so a new engine, for each test.
class CoroutineUtilsTest : public ::testing::Test, public Rig {};

Values xyz(Vector3 v) {
    return {v.x, v.y, v.z};
}
Values rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The size check guards the indexing below. A failed ASSERT in a helper returns from the helper
// only, so the calling test carries on with its next statement.
void expectValues(const Values& actual, const Values& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " [" << i << "]";
}

// One row of the table. The make function may first move or reparent objects and then build the
// routine, so it needs a rig whose objects still exist. The read function returns the affected
// values in the order used by both expected lists, including values that must stay unchanged.
struct Case {
    const char* name;
    // Builds the routine for a duration, with the completion counter and an easing (empty: linear).
    std::function<eng::Routine(Rig&, float, CoroutineUtils::Callback, CoroutineUtils::Easement)> make;
    std::function<Values(Rig&)> read;
    // Compared after the start call of a one second run, when the progress is 0.25.
    Values afterFirstStep;  // a quarter of the way, linear
    Values atEnd;
};

// Builds the rows anew on each call. Expected values follow start + (end - start) * 0.25 unless
// the path is curved; ScaleTransform, for example, gives 1 + (3 - 1) * 0.25 = 1.5 for x.
std::vector<Case> cases() {
    using T = Rig;
    using CB = CoroutineUtils::Callback;
    using E = CoroutineUtils::Easement;
    // A quarter of the 90 degree turns below is 22.5 degrees, so a point at (1, 0) turning about
    // the origin is then at (c, s).
    const float c = std::cos(22.5f * 0.017453292f);
    const float s = std::sin(22.5f * 0.017453292f);
    return {
        {"ScaleTransform",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::ScaleTransform(f.target, d, {1, 1, 1}, {3, 5, 1}, cb, e);
         },
         [](T& f) { return xyz(f.t().localScale()); },
         {1.5f, 2, 1},
         {3, 5, 1}},
        {"ScaleAroundTransform",
         [](T& f, float d, CB cb, E e) {
             // The offset from the pivot (0, 1, 0) is (2, 0, 0). At scale 1.25 it becomes 2.5 and
             // at scale 2 it becomes 4, while y stays on the pivot's height.
             f.t().setLocalPosition({2, 1, 0});
             return CoroutineUtils::ScaleAroundTransform(f.target, d, {1, 1, 1}, {2, 2, 2}, {0, 1, 0}, cb, e);
         },
         [](T& f) {
             return Values{f.t().position().x, f.t().position().y, f.t().localScale().x};
         },
         {2.5f, 1, 1.25f},
         {4, 1, 2}},
        {"ScaleAroundTransform two objects",
         [](T& f, float d, CB cb, E e) {
             // With two objects the second one moves and the first one is scaled: the anchor goes
             // from -2 to -2.5 as the target reaches scale 1.25, which is why the read function
             // takes one value from each.
             f.anchor.transform().setLocalPosition({-2, 0, 0});
             return CoroutineUtils::ScaleAroundTransform(f.target, f.anchor, d, {1, 1, 1}, {2, 2, 2},
                                                         {0, 0, 0}, cb, e);
         },
         [](T& f) {
             return Values{f.anchor.transform().position().x, f.t().localScale().x};
         },
         {-2.5f, 1.25f},
         {-4, 2}},
        {"FadeSprite",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeSprite(f.sprite, d, 0, cb, e); },
         [](T& f) { return rgba(f.sprite.color); },
         {1, 1, 1, 0.75f},
         {1, 1, 1, 0}},
        {"ColorSprite",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::ColorSprite(f.sprite, d, {0, 0, 0, 0}, cb, e);
         },
         [](T& f) { return rgba(f.sprite.color); },
         {0.75f, 0.75f, 0.75f, 0.75f},
         {0, 0, 0, 0}},
        {"FadeImage",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeImage(f.image, d, 0, cb, e); },
         [](T& f) { return rgba(f.image.color); },
         {0.2f, 0.4f, 0.6f, 0.75f},
         {0.2f, 0.4f, 0.6f, 0}},
        {"FadeGraphic",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeGraphic(&f.label, d, 0, cb, e); },
         [](T& f) { return rgba(f.label.color); },
         {0.2f, 0.4f, 0.6f, 0.75f},
         {0.2f, 0.4f, 0.6f, 0}},
        {"FadeCanvasGroup",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeCanvasGroup(f.group, d, 0.5f, cb, e); },
         [](T& f) { return Values{f.group.alpha}; },
         {0.875f},
         {0.5f}},
        {"FadeSpineSkeleton",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeSpineSkeleton(f.skeleton, d, 0, cb, e); },
         [](T& f) { return rgba(f.skeleton.color); },
         {0, 0, 0, 0.75f},
         {0, 0, 0, 0}},
        {"FadeText",
         [](T& f, float d, CB cb, E e) { return CoroutineUtils::FadeText(f.text, d, 0, cb, e); },
         [](T& f) { return rgba(f.text.color); },
         {0, 0, 0, 0.75f},
         {0, 0, 0, 0}},
        {"FadeAction",
         [](T& f, float d, CB cb, E e) {
             // A fade through a callback has no property to read its start from, so both ends are
             // passed in: 0.5 + 0.5 * 0.25 = 0.625.
             return CoroutineUtils::FadeAction([&f](float a) { f.actionAlpha = a; }, d, 0.5f, 1, cb, e);
         },
         [](T& f) { return Values{f.actionAlpha}; },
         {0.625f},
         {1}},
        {"ColorAction",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::ColorAction([&f](Color col) { f.actionColor = col; }, d, {0, 0, 0, 0},
                                                {1, 0.5f, 0, 1}, cb, e);
         },
         [](T& f) { return rgba(f.actionColor); },
         {0.25f, 0.125f, 0, 0.25f},
         {1, 0.5f, 0, 1}},
        {"ColorAction with alpha",
         [](T& f, float d, CB cb, E e) {
             // The separate alpha runs from 1 to 0 while the colour, with an alpha of its own,
             // runs from 0 to 1. After a quarter they are 0.75 and 0.25, so swapping the two would
             // be noticed.
             return CoroutineUtils::ColorAction(
                 [&f](float a, Color col) {
                     f.actionAlpha = a;
                     f.actionColor = col;
                 },
                 d, 1, 0, {0, 0, 0, 0}, {1, 1, 1, 1}, cb, e);
         },
         [](T& f) {
             Values v = rgba(f.actionColor);
             v.push_back(f.actionAlpha);
             return v;
         },
         {0.25f, 0.25f, 0.25f, 0.25f, 0.75f},
         {1, 1, 1, 1, 0}},
        {"ColorSpineSkeleton",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::ColorSpineSkeleton(f.skeleton, d, {1, 1, 1, 0}, cb, e);
         },
         [](T& f) { return rgba(f.skeleton.color); },
         {0.25f, 0.25f, 0.25f, 0.75f},
         {1, 1, 1, 0}},
        {"ColorText",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::ColorText(f.text, d, {1, 0, 1, 0}, cb, e);
         },
         [](T& f) { return rgba(f.text.color); },
         {0.25f, 0, 0.25f, 0.75f},
         {1, 0, 1, 0}},
        {"MoveToPosition keeps z",
         [](T& f, float d, CB cb, E e) {
             return CoroutineUtils::MoveToPosition(f.target, d, {0, 0}, {4, 8}, cb, e);
         },
         [](T& f) { return xyz(f.t().localPosition()); },
         {1, 2, 7},
         {4, 8, 7}},
        {"MoveToPositionGlobal under a parent",
         [](T& f, float d, CB cb, E e) {
             // The parent sits at (10, 0, 1) and the target keeps its local z of 7, hence a world
             // z of 8. World x 1 is then local x 1 - 10 = -9, which shows that the coordinates
             // given are world ones.
             f.anchor.transform().setLocalPosition({10, 0, 1});
             f.target.setParent(&f.anchor);
             return CoroutineUtils::MoveToPositionGlobal(f.target, d, {0, 0}, {4, 8}, cb, e);
         },
         [](T& f) {
             Values v = xyz(f.t().position());
             v.push_back(f.t().localPosition().x);
             return v;
         },
         {1, 2, 8, -9},
         {4, 8, 8, -6}},
        {"MoveToPosition3D",
         [](T& f, float d, CB cb, E e) {
             // Takes three easings; passing the same one for each keeps x, y and z at equal
             // progress, so the expected values stay on a straight line.
             return CoroutineUtils::MoveToPosition3D(f.target, d, {0, 0, 0}, {4, 8, 12}, cb, e, e, e);
         },
         [](T& f) { return xyz(f.t().localPosition()); },
         {1, 2, 3},
         {4, 8, 12}},
        {"MoveBy",
         [](T& f, float d, CB cb, E e) {
             // Starts away from the origin, so that the offset (4, 8) can't be mistaken for a
             // destination: a quarter of it added to (1, 1) gives (2, 3).
             f.t().setLocalPosition({1, 1, 7});
             return CoroutineUtils::MoveBy(f.target, d, {4, 8}, cb, e);
         },
         [](T& f) { return xyz(f.t().localPosition()); },
         {2, 3, 7},
         {5, 9, 7}},
        {"MoveBezierCurve",
         [](T& f, float d, CB cb, E e) {
             // At t = 0.25 the quadratic curve has x = 2 * 0.75 * 0.25 * 2 + 0.0625 * 4 = 1 and y
             // = 2 * 0.75 * 0.25 * 4 = 1.5. The z of 7 comes from the object, although the end
             // points say 0.
             return CoroutineUtils::MoveBezierCurve(f.target, d, {0, 0, 0}, {2, 4, 7}, {4, 0, 0}, cb, e);
         },
         [](T& f) { return xyz(f.t().position()); },
         {1, 1.5f, 7},
         {4, 0, 7}},
        {"RotateTo about a pivot",
         [](T& f, float d, CB cb, E e) {
             f.t().setLocalPosition({1, 0, 0});
             return CoroutineUtils::RotateTo(f.target, d, {0, 0, 0}, {0, 0, 1}, 90, cb, e);
         },
         [](T& f) {
             const Vector3 p = f.t().position();
             // Turning the x axis by the rotation shows the orientation as a vector, so the check
             // doesn't depend on which of two equivalent quaternions is stored.
             const Vector3 x = f.t().rotation() * Vector3{1, 0, 0};
             return Values{p.x, p.y, x.x, x.y};
         },
         {c, s, c, s},
         {0, 1, 0, 1}},
        {"RotateBy about an anchor",
         [](T& f, float d, CB cb, E e) {
             f.t().setLocalPosition({1, 0, 0});
             return CoroutineUtils::RotateBy(f.target, d, {0, 0, 1}, 90, f.anchor, cb, e);
         },
         [](T& f) {
             const Vector3 p = f.t().position();
             const Vector3 x = f.t().localRotation() * Vector3{1, 0, 0};
             return Values{p.x, p.y, x.x, x.y};
         },
         {c, s, c, s},
         {0, 1, 0, 1}},
        {"SpiralMoveToCenterPoint ends at z 0",
         [](T& f, float d, CB cb, E e) {
             // The first step is 1 * 0.25 straight towards the centre, from x 10 to 9.75, with z
             // still 5. Only the end writes z 0.
             f.t().setLocalPosition({10, 0, 5});
             return CoroutineUtils::SpiralMoveToCenterPoint(f.target, d, 1, {0, 0}, 0, cb, e);
         },
         [](T& f) { return xyz(f.t().position()); },
         {9.75f, 0, 5},
         {0, 0, 0}},
    };
}

// The callback routines have no object to lose.
bool hasObjectTarget(const Case& row) {
    const std::string name = row.name;
    return name.rfind("FadeAction", 0) != 0 && name.rfind("ColorAction", 0) != 0;
}

// Per routine: the first step runs in the start call with this frame's time; the step that reaches the
// duration writes the end and calls onComplete once; the routine finishes one frame later, writing nothing.
TEST(CoroutineUtilsTable, EachRoutineStepsFromItsStartCallAndLandsOnItsEnd) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        // A new rig per row, because the rows write to the same target and share the completion
        // count.
        Rig f;
        auto handle = f.start(row.make(f, 1.0f, f.counter(), {}));
        expectValues(row.read(f), row.afterFirstStep, "after the start call");
        // Two ticks bring the elapsed time to 0.75, one step short of the duration, so completion
        // here would be too early.
        f.engine.tickFrames(2, kFrame);
        EXPECT_EQ(f.completed, 0);
        f.engine.tick(kFrame);
        EXPECT_EQ(f.completed, 1);
        expectValues(row.read(f), row.atEnd, "at the end");
        EXPECT_TRUE(f.running(handle));
        f.engine.tickFrames(3, kFrame);
        EXPECT_FALSE(f.running(handle));
        EXPECT_EQ(f.completed, 1);
        expectValues(row.read(f), row.atEnd, "after it finished");
    }
}

TEST(CoroutineUtilsTable, AZeroDurationWritesTheEndAndCompletesInTheStartCall) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        Rig f;
        auto handle = f.start(row.make(f, 0.0f, f.counter(), {}));
        EXPECT_EQ(f.completed, 1);
        expectValues(row.read(f), row.atEnd, "in the start call");
        // One tick is enough for it to finish, the same one frame after completion as with a
        // longer duration.
        f.engine.tick(kFrame);
        EXPECT_FALSE(f.running(handle));
        EXPECT_EQ(f.completed, 1);
    }
}

// With the clock paused, a zero duration still lands on the end value rather than on NaN.
TEST(CoroutineUtilsTable, AZeroDurationOnAPausedClockLandsOnTheEnd) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        Rig f;
        f.engine.setTimeScale(0);
        // The tick makes the scaled length of the current frame 0, so elapsed time and duration
        // are both 0 in the start call and a plain division would give NaN. A NaN fails
        // EXPECT_NEAR, whatever the tolerance.
        f.engine.tick(kFrame);
        f.start(row.make(f, 0.0f, f.counter(), {}));
        EXPECT_EQ(f.completed, 1);
        expectValues(row.read(f), row.atEnd, "paused");
    }
}

TEST(CoroutineUtilsTable, TheEasingShapesEveryStep) {
    // Squared progress: a quarter of the time gives a sixteenth of the way.
    const auto squared = [](float p) { return p * p; };
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        Rig linear;
        Rig eased;
        // Its first step has the progress 0.25, which the easing turns into 0.0625, the same as
        // 0.25 / 4 in the linear run.
        eased.start(row.make(eased, 1.0f, eased.counter(), squared));
        // The linear run at a sixteenth of the duration: 0.25 s of 4 s.
        linear.start(row.make(linear, 4.0f, linear.counter(), {}));
        if (std::string(row.name) == "MoveBezierCurve") continue;  // its curve is not linear in progress
        expectValues(row.read(eased), row.read(linear), "a sixteenth of the way");
        // Since 1 squared is 1, this easing ends on the same values as a linear run.
        eased.engine.tickFrames(3, kFrame);
        EXPECT_EQ(eased.completed, 1);
        expectValues(row.read(eased), row.atEnd, "at the end");
    }
}

TEST(CoroutineUtilsTable, AMissingTargetEndsTheRoutineUntouched) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        if (!hasObjectTarget(row)) continue;
        Rig f;
        // Built while the objects still exist, because make positions them and takes references to
        // them.
        auto routine = row.make(f, 1.0f, f.counter(), {});
        // The routine holds handles; freeing the target object (and what is on it) makes them missing.
        f.target.destroy();
        f.anchor.destroy();
        // The destroyed objects are freed at the end of a frame, so without this tick the routine
        // would still find them. From here on the references in the rig must not be used, which is
        // why no values are read.
        f.engine.tick(kFrame);
        auto handle = f.start(std::move(routine));
        EXPECT_FALSE(f.running(handle));
        EXPECT_EQ(f.completed, 0);
    }
}

// Destroyed mid-run: the step of the frame of the destroy still writes (the object lives until the end
// of that frame); the next step finds it missing and ends without touching it or calling onComplete.
TEST(CoroutineUtilsTable, ATargetDestroyedWhileRunningEndsItAtTheNextStep) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        if (!hasObjectTarget(row)) continue;
        Rig f;
        auto handle = f.start(row.make(f, 1.0f, f.counter(), {}));
        f.target.destroy();
        // Some rows depend on the anchor as well, such as the rotation about it and the scaling of
        // two objects.
        f.anchor.destroy();
        f.engine.tick(kFrame);  // freed at the end of this frame
        f.engine.tick(kFrame);
        // The third tick is for ColorSprite, which needs one frame more than the others to end.
        // Only the first tick still advances a routine, to 0.5 of 1 s, so no completion can come
        // from reaching the duration.
        f.engine.tick(kFrame);
        EXPECT_FALSE(f.running(handle));
        EXPECT_EQ(f.completed, 0);
    }
}

TEST(CoroutineUtilsTable, StoppingLeavesThePropertyAndNeverCompletes) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        Rig f;
        auto handle = f.start(row.make(f, 1.0f, f.counter(), {}));
        f.host.stopRoutine(handle);
        // Six ticks are more than the three that the routine would still have needed, so a routine
        // that went on would have completed and moved the value.
        f.engine.tickFrames(6, kFrame);
        EXPECT_EQ(f.completed, 0);
        expectValues(row.read(f), row.afterFirstStep, "where it stopped");
    }
}

// The others end at the step that finds the target gone; ColorSprite answers once more first.
TEST_F(CoroutineUtilsTest, ColorSpriteLetsOneFramePassOnceItsRendererIsGone) {
    auto handle = start(CoroutineUtils::ColorSprite(sprite, 1.0f, {0, 0, 0, 0}, counter()));
    auto other = start(CoroutineUtils::FadeSprite(sprite, 1.0f, 0, counter()));
    target.destroy();
    engine.tick(kFrame);  // the last step that finds it; freed at the end of the frame
    engine.tick(kFrame);
    EXPECT_TRUE(running(handle));
    EXPECT_FALSE(running(other));
    engine.tick(kFrame);
    EXPECT_FALSE(running(handle));
    EXPECT_EQ(completed, 0);
}

TEST_F(CoroutineUtilsTest, TheStartValueOfAFadeIsReadAtTheFirstStepNotWhenBuilt) {
    auto routine = CoroutineUtils::FadeImage(image, 1.0f, 0.0f);
    // Changed between building and starting: from 0.5 the first step gives 0.5 * 0.75 = 0.375,
    // whereas an alpha of 1 read when built would give 0.75.
    image.color.a = 0.5f;
    start(std::move(routine));
    EXPECT_FLOAT_EQ(image.color.a, 0.375f);
}

TEST_F(CoroutineUtilsTest, AFadeToTheAlphaItHasStillRunsItsFullDuration) {
    // Start and end alpha are both 1, so nothing visible changes, yet callers can rely on
    // onComplete coming after the full second and not at once.
    start(CoroutineUtils::FadeImage(image, 1.0f, 1.0f, counter()));
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(completed, 0);
    engine.tick(kFrame);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoroutineUtilsTest, StepsUseTheScaledFrameTime) {
    engine.setTimeScale(0.5f);
    // At half speed a frame of 0.5 s counts as 0.25 s. Unscaled, the first step would already take
    // alpha down to 0.5.
    engine.tick(0.5f);
    start(CoroutineUtils::FadeCanvasGroup(group, 1.0f, 0.0f, counter()));
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
    engine.tickFrames(3, 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

// An overshooting easing carries the value past the end during the run; the final step of a scale
// writes the end value, a fade keeps the value for easing(1).
TEST_F(CoroutineUtilsTest, AnOvershootingEasingPassesTheEndAndOnlySomeRoutinesWriteTheirEnd) {
    const auto overshoot = [](float p) { return p * 1.5f; };
    start(CoroutineUtils::ScaleTransform(target, 1.0f, {0, 0, 0}, {2, 2, 2}, counter(), overshoot));
    start(CoroutineUtils::FadeCanvasGroup(group, 1.0f, 0.0f, counter(), overshoot));
    // Three steps give the progress 0.75, eased to 1.125: the scale is 2 * 1.125 = 2.25 and the
    // alpha 1 - 1.125 = -0.125. Neither is clamped.
    engine.tickFrames(2, kFrame);
    EXPECT_FLOAT_EQ(target.transform().localScale().x, 2.25f);
    EXPECT_FLOAT_EQ(group.alpha, -0.125f);
    engine.tick(kFrame);
    EXPECT_EQ(completed, 2);
    // The eased value at the last step would be 2 * 1.5 = 3, so 2 shows the written end. The alpha
    // below follows the easing to 1 - 1.5 = -0.5.
    EXPECT_FLOAT_EQ(target.transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(group.alpha, -0.5f);
}

TEST_F(CoroutineUtilsTest, MoveBezierCurvePassesTheUnclampedRatioToItsEasing) {
    // Frames of 0.3 s don't divide the second evenly: four steps sum to about 1.2, so the last
    // ratio is above 1.
    engine.tick(0.3f);
    std::vector<float> seen;
    start(CoroutineUtils::MoveBezierCurve(target, 1.0f, {0, 0, 0}, {2, 4, 0}, {4, 0, 0}, counter(),
                                          [&seen](float p) {
                                              seen.push_back(p);
                                              return p;
                                          }));
    engine.tickFrames(3, 0.3f);
    // One entry per step, the start call included, so the easing is called once in each step.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_GT(seen.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target.transform().position(), (Vector3{4, 0, 7}));
}

TEST_F(CoroutineUtilsTest, MoveBezierCurveTakesTheObjectsZWhenBuilt) {
    auto routine = CoroutineUtils::MoveBezierCurve(target, 1.0f, {0, 0, 1}, {2, 4, 3}, {4, 0, 1});
    target.transform().setLocalPosition({0, 0, -2});  // too late: z 7 was taken when built
    start(std::move(routine));
    engine.tickFrames(3, kFrame);
    EXPECT_FLOAT_EQ(target.transform().position().z, 7.0f);
}

TEST_F(CoroutineUtilsTest, ScaleAroundTransformTakesTheOffsetWhenBuilt) {
    target.transform().setLocalPosition({2, 0, 0});
    auto routine = CoroutineUtils::ScaleAroundTransform(target, 1.0f, {3, 3, 3}, {1, 1, 1}, {0, 0, 0});
    target.transform().setLocalPosition({5, 0, 0});
    start(std::move(routine));
    // s = 3 - 2 * 0.25 = 2.5, applied to the offset 2 taken when built.
    EXPECT_FLOAT_EQ(target.transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(target.transform().localScale().x, 2.5f);
}

TEST_F(CoroutineUtilsTest, MoveByKeepsWhatOthersMoveMeanwhile) {
    // Has to be started before MoveBy. In the opposite order the pin would wipe out the increment
    // and leave x at 0.
    start(CoroutineUtils::MoveToPosition3D(target, 1.0f, {0, 0, 0}, {0, 0, 0}));  // pins x to 0 each step
    start(CoroutineUtils::MoveBy(target, 1.0f, {4, 0}));
    // The first three ticks finish the one second of both routines. In the fourth they only end,
    // so the last increment stays in place.
    engine.tickFrames(4, kFrame);
    // Each frame the pin resets x, then MoveBy adds only its increment of 1.
    EXPECT_FLOAT_EQ(target.transform().localPosition().x, 1.0f);
}

// With the object as its own anchor the offset to turn is zero, so only the orientation changes:
// after 180 degrees its x axis points to -x.
TEST_F(CoroutineUtilsTest, RotateByWithItselfAsAnchorSpinsInPlace) {
    target.transform().setLocalPosition({3, 4, 0});
    start(CoroutineUtils::RotateBy(target, 1.0f, {0, 0, 1}, 180, target, counter()));
    engine.tickFrames(3, kFrame);
    EXPECT_EQ(completed, 1);
    const Vector3 p = target.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    const Vector3 x = target.transform().localRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(x.x, -1, 1e-5);
}

TEST_F(CoroutineUtilsTest, RotateToUsesTheAnchorPositionWhenBuilt) {
    anchor.transform().setLocalPosition({1, 1, 0});
    target.transform().setLocalPosition({2, 1, 0});
    // The anchor wins over the pivot (9, 9, 9). Its built position (1, 1) leaves an offset of (1,
    // 0), which turns into (0, 1) and puts the target at (1, 2). Turning about the later anchor
    // position (0, 0) would give (-1, 2), so it is x that tells them apart.
    auto routine = CoroutineUtils::RotateTo(target, 0.0f, {9, 9, 9}, {0, 0, 1}, 90, {}, {}, anchor);
    anchor.transform().setLocalPosition({0, 0, 0});
    start(std::move(routine));
    EXPECT_NEAR(target.transform().position().x, 1, 1e-5);
    EXPECT_NEAR(target.transform().position().y, 2, 1e-5);
}

TEST_F(CoroutineUtilsTest, SpiralStepsDoNotScaleWithTheFrameTime) {
    target.transform().setLocalPosition({10, 0, 0});
    // The frame is twice the usual length, so the progress at the first step is 0.5 and the
    // expected step is 2 * 0.5 = 1. The direction to the centre, (-1, 0), turned by 90 degrees is
    // (0, -1).
    engine.tick(0.5f);
    // Turned by 90 degrees, the step goes along y instead of towards the centre.
    start(CoroutineUtils::SpiralMoveToCenterPoint(target, 1.0f, 2.0f, {0, 0}, 90));
    EXPECT_NEAR(target.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(target.transform().position().y, -1, 1e-5);
}

TEST_F(CoroutineUtilsTest, DelayActionCallsOnceAtItsDuration) {
    auto handle = start(CoroutineUtils::DelayAction(1.0f, counter()));
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(completed, 0);
    engine.tick(kFrame);
    EXPECT_EQ(completed, 1);
    engine.tickFrames(3, kFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(running(handle));
}

TEST_F(CoroutineUtilsTest, DelayActionWithZeroDurationCallsInTheStartCall) {
    start(CoroutineUtils::DelayAction(0.0f, counter()));
    EXPECT_EQ(completed, 1);
    // The last argument makes the delay repeat. With nothing to wait for it fires in the start
    // call and again in each later frame, while the earlier delay has already ended.
    start(CoroutineUtils::DelayAction(0.0f, counter(), true));
    EXPECT_EQ(completed, 2);
    engine.tickFrames(3, kFrame);
    EXPECT_EQ(completed, 5);  // the forever one, once per frame
}

// 0.4 s frames against 1 s: the sum reaches 1.2 at each third step and starts again from 0.
TEST_F(CoroutineUtilsTest, DelayActionForeverDropsTheOvershoot) {
    engine.tick(0.4f);
    std::vector<double> calls;
    auto handle = start(CoroutineUtils::DelayAction(
        1.0f, [&] { calls.push_back(engine.time().realtime - 0.25 - 0.4); }, true));
    engine.tickFrames(9, 0.4f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0], 0.8, 1e-6);  // the third step: the start call was the first, at 0
    EXPECT_NEAR(calls[1], 2.0, 1e-6);
    EXPECT_NEAR(calls[2], 3.2, 1e-6);
    // A repeating delay has no end of its own; the ticks after this stop show that no further call
    // comes.
    host.stopRoutine(handle);
    engine.tickFrames(9, 0.4f);
    EXPECT_EQ(calls.size(), 3u);
}

// Each hop is a parabola of the given height. For one jump of height 2, a quarter of the way gives
// 4 * 2 * 0.25 * 0.75 = 1.5. With two jumps the same moment is the middle of the first hop, so y
// is the full height.
struct JumpRow {
    int jumps;
    float height;
    std::vector<Values> positions;  // after the start call and each frame
};

TEST_F(CoroutineUtilsTest, JumpToPositionHopsAndCompletesOneFrameAfterLanding) {
    const std::vector<JumpRow> rows = {
        {2, 5, {{1, 5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, 0}}},
        {0, 5, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        {1, 2, {{1, 1.5f, 0}, {2, 2, 0}, {3, 1.5f, 0}, {4, 0, 0}}},
    };
    for (const JumpRow& row : rows) {
        SCOPED_TRACE(row.jumps);
        Rig f;
        auto handle = f.start(CoroutineUtils::JumpToPosition(f.target, 1.0f, {0, 0, 0}, {4, 0, 0}, row.height,
                                                             row.jumps, f.counter()));
        for (std::size_t i = 0; i < row.positions.size(); ++i) {
            if (i > 0) f.engine.tick(kFrame);
            expectValues(xyz(f.target.transform().localPosition()), row.positions[i], "step");
            // Still 0 at the last position: unlike the routines in the table, a jump doesn't
            // complete in the step that lands.
            EXPECT_EQ(f.completed, 0);
        }
        f.engine.tick(kFrame);
        EXPECT_EQ(f.completed, 1);
        EXPECT_FALSE(f.running(handle));
    }
}

// Differs from the table routines, which write their end value for a zero duration: here neither
// the start (1, 1, 1) nor the end is written, and only the callback runs.
TEST_F(CoroutineUtilsTest, JumpToPositionWithoutDurationCompletesAtOnceWithoutMoving) {
    start(CoroutineUtils::JumpToPosition(target, 0.0f, {1, 1, 1}, {4, 0, 0}, 5, 2, counter()));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target.transform().localPosition(), (Vector3{0, 0, 7}));
}

// An empty function or a null image counts as a missing target, so the routine ends in the start
// call and doesn't report completion.
TEST_F(CoroutineUtilsTest, EmptyCallbackTargetsEndAtOnce) {
    auto a = start(CoroutineUtils::FadeAction({}, 1.0f, 0, 1, counter()));
    auto b = start(CoroutineUtils::ColorAction(std::function<void(Color)>{}, 1.0f, {}, {}, counter()));
    auto c = start(CoroutineUtils::FadeImage(nullptr, 1.0f, 0, counter()));
    EXPECT_FALSE(running(a));
    EXPECT_FALSE(running(b));
    EXPECT_FALSE(running(c));
    EXPECT_EQ(completed, 0);
}

TEST_F(CoroutineUtilsTest, DeactivatingTheHostStopsItsRoutines) {
    start(CoroutineUtils::FadeCanvasGroup(group, 1.0f, 0, counter()));
    hostObject.setActive(false);
    engine.tickFrames(5, kFrame);
    // One step from 1 towards 0 was made in the start call. The five ticks would have finished the
    // fade if the routine had survived the deactivation.
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
    EXPECT_EQ(completed, 0);
}

// Nested in a routine of its own, the caller resumes in the frame after the final step.
TEST_F(CoroutineUtilsTest, ANestedRoutineResumesItsCallerOneFrameAfterTheEnd) {
    std::vector<std::int64_t> frames;
    // The rig and the list come in as reference parameters, which are kept in the coroutine frame.
    // Captures would stay in the lambda object and tie the routine to its lifetime.
    auto outer = [](Rig& f, std::vector<std::int64_t>& out) -> eng::Routine {
        eng::Routine fade = CoroutineUtils::FadeCanvasGroup(
            f.group, 0.5f, 0, [&f, &out] { out.push_back(f.engine.time().frameCount); });
        // Hands the fade over and suspends the caller until it has ended. The fade completes in
        // one frame but finishes in the next, which is where the difference of one frame comes
        // from.
        co_yield std::move(fade);
        out.push_back(f.engine.time().frameCount);
    };
    start(outer(*this, frames));
    engine.tickFrames(4, kFrame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

}  // namespace
