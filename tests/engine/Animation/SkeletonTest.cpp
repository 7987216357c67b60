#include "engine/Animation/Skeleton.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animation/AnimationState.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/SkeletonSleep.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Camera/Camera.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {
namespace skeleton_test {

// Frames of 0.25 s keep the sums exact.
constexpr double kFrame = 0.25;

std::shared_ptr<eng::SkeletonData> makeData() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->animations = {{"idle", 1.0f}, {"fly", 0.5f}, {"land", 0.75f}};
    data->slots = {{"body", "body", {}}, {"wing", "wing", {}}, {"hat", "", {}}};
    eng::Skin fallback("default");
    fallback.setAttachment(0, "body", "body_plain");
    fallback.setAttachment(1, "wing", "wing_plain");
    eng::Skin blue("blue");
    blue.setAttachment(1, "wing", "wing_blue");
    eng::Skin spotted("spotted");
    spotted.setAttachment(0, "body", "body_spotted");
    spotted.setAttachment(1, "wing", "wing_spotted");
    data->skins = {fallback, blue, spotted};
    return data;
}

class SkeletonTest : public test::EngineTest {
protected:
    SkeletonTest() { skeleton.setData(makeData()); }

    eng::AnimationState& state() { return skeleton.state(); }
    // Records the entry's four events as "<name>:<event>".
    void watch(eng::TrackEntry& entry, const std::string& label) {
        entry.Start.add([this, label](eng::TrackEntry&) { events.push_back(label + ":start"); });
        entry.Interrupt.add([this, label](eng::TrackEntry&) { events.push_back(label + ":interrupt"); });
        entry.Complete.add([this, label](eng::TrackEntry&) { events.push_back(label + ":complete"); });
        entry.End.add([this, label](eng::TrackEntry&) { events.push_back(label + ":end"); });
    }
    std::string current(int track = 0) const {
        const eng::TrackEntry* entry = skeleton.state().getCurrent(track);
        return entry != nullptr ? entry->name() : "";
    }

    eng::SceneObject& object = engine.createObject("skeleton");
    eng::Skeleton& skeleton = object.addComponent<eng::Skeleton>();
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, ALoopingEntryStartsAtItsFirstUpdateAndCompletesAtEachPass) {
    watch(state().setAnimation(0, "idle", true), "idle");
    EXPECT_TRUE(events.empty());
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"idle:start"}));
    engine.tickFrames(9, kFrame);  // 2.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"idle:start", "idle:complete", "idle:complete"}));
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 2.5f);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->animationTime(), 0.5f);
}

// When the queued "fly" takes the track over from the first entry, and how far it has played then.
struct TakeOverRow {
    const char* name;
    std::function<void(eng::AnimationState&)> setup;  // sets the first entry and queues "fly"
    int framesBefore;                                 // frames during which the first entry still plays
    float flyTrackTime;                               // fly's track time in the frame it took over
};

class SkeletonTakeOverTest : public SkeletonTest, public ::testing::WithParamInterface<TakeOverRow> {};

TEST_P(SkeletonTakeOverTest, TheQueuedEntryTakesOverWhenItsRuleSays) {
    const TakeOverRow& row = GetParam();
    row.setup(state());
    for (int frame = 0; frame < row.framesBefore; ++frame) {
        engine.tickFrames(1, kFrame);
        ASSERT_NE(current(), "fly") << "frame " << frame;
    }
    engine.tickFrames(1, kFrame);
    ASSERT_EQ(current(), "fly");
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, row.flyTrackTime);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SkeletonTakeOverTest,
    ::testing::Values(
        // At the end of the pass: land lasts 0.75 s, the take-over in the third frame, nothing left over.
        TakeOverRow{"AfterAnEntryThatDoesNotLoop",
                    [](eng::AnimationState& s) {
                        s.setAnimation(0, "land", false);
                        s.addAnimation(0, "fly", false, 0.0f);
                    },
                    2, 0.0f},
        // A looping idle of 1 s ends its pass in the fourth frame.
        TakeOverRow{"AtTheEndOfALoopingPass",
                    [](eng::AnimationState& s) {
                        s.setAnimation(0, "idle", true);
                        s.addAnimation(0, "fly", false, 0.0f);
                    },
                    3, 0.0f},
        // A delay of 0.6 s: in the third frame, 0.15 s past.
        TakeOverRow{"AtItsDelay",
                    [](eng::AnimationState& s) {
                        s.setAnimation(0, "idle", true);
                        s.addAnimation(0, "fly", false, 0.6f);
                    },
                    2, 0.15f},
        // The mark lets it follow at the next update, whatever the time.
        TakeOverRow{"AtOnceAfterTheImmediateMark",
                    [](eng::AnimationState& s) {
                        s.setAnimation(0, "idle", true).allowImmediateQueue();
                        s.addAnimation(0, "fly", false, 0.0f);
                    },
                    0, 0.25f},
        // An empty entry lasts for its mix.
        TakeOverRow{"AfterAnEmptyEntryItsMix",
                    [](eng::AnimationState& s) {
                        s.setEmptyAnimation(0, 0.5f);
                        s.addAnimation(0, "fly", false, 0.0f);
                    },
                    1, 0.0f},
        // An empty entry of mix 0 gives way in the first update, which fly then plays.
        TakeOverRow{"AfterAnEmptyEntryOfNoMix",
                    [](eng::AnimationState& s) {
                        s.setEmptyAnimation(0, 0.0f);
                        s.addAnimation(0, "fly", false, 0.0f);
                    },
                    0, 0.25f}),
    [](const ::testing::TestParamInfo<TakeOverRow>& info) { return info.param.name; });

TEST_F(SkeletonTest, ATakeOverInterruptsAndEndsTheOldEntryThenStartsTheNew) {
    watch(state().setAnimation(0, "fly", false), "fly");
    watch(state().addAnimation(0, "land", false, 0.0f), "land");
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"fly:start", "fly:complete", "fly:interrupt", "fly:end",
                                                "land:start"}));
}

// The old entry's interrupt sets another animation on the track: the entry the first call returns is
// replaced at once, but stays whole for its caller to configure, and the later one plays.
TEST_F(SkeletonTest, AnEntryReplacedByTheInterruptOfTheOneItTookOverStaysUsableForItsCaller) {
    eng::TrackEntry& idle = state().setAnimation(0, "idle", true);
    idle.Interrupt.add([this](eng::TrackEntry&) { state().setAnimation(0, "land", false); });
    engine.tickFrames(1, kFrame);
    eng::TrackEntry& fly = state().setAnimation(0, "fly", false);
    watch(fly, "fly");
    fly.timeScale = 2.0f;
    EXPECT_EQ(current(), "land");
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(current(), "land");
    EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SkeletonTest, SettingAnEntryEndsTheCurrentAtOnceAndDropsTheQueue) {
    watch(state().setAnimation(0, "idle", true), "idle");
    watch(state().addAnimation(0, "fly", false, 0.0f), "fly");
    engine.tickFrames(1, kFrame);
    watch(state().setAnimation(0, "land", false), "land");
    EXPECT_EQ(events, (std::vector<std::string>{"idle:start", "idle:interrupt", "idle:end"}));
    EXPECT_TRUE(state().queued(0).empty());
    EXPECT_EQ(current(), "land");
    EXPECT_THROW(state().setAnimation(0, "swim", false), std::invalid_argument);
    EXPECT_EQ(current(), "land");
}

TEST_F(SkeletonTest, AnEndHandlerMaySetTheTrackItIsEndedFrom) {
    eng::TrackEntry& fly = state().setAnimation(0, "fly", false);
    state().addEmptyAnimation(0, 0.0f, 0.0f);
    fly.Interrupt.add([this](eng::TrackEntry&) { watch(state().setAnimation(0, "idle", true), "idle"); });
    engine.tickFrames(2, kFrame);
    // The empty entry that took over was replaced by idle from inside the update, which goes on with idle.
    EXPECT_EQ(current(), "idle");
    EXPECT_EQ(events, (std::vector<std::string>{"idle:start"}));
    engine.tickFrames(1, kFrame);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 0.25f);
}

TEST_F(SkeletonTest, TimeScaleSpeedsTheTrackAndReverseLeavesItsTimeGrowing) {
    eng::TrackEntry& fly = state().setAnimation(0, "fly", false);
    watch(fly, "fly");
    fly.timeScale = 2.0f;
    fly.reverse = true;
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"fly:start", "fly:complete"}));
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 0.5f);
}

TEST_F(SkeletonTest, ApplyingMarksTheAnimationTimeFromItsStart) {
    eng::TrackEntry& idle = state().setAnimation(0, "idle", true);
    idle.animationStart = idle.animationLast = 0.25f;
    engine.tickFrames(1, kFrame);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->animationLast, 0.5f);
    EXPECT_EQ(skeleton.appliedCount(), 1);
}

// A looping entry's animation time is the track time's remainder over the pass, bit for bit what
// std::fmod gives: at and around whole passes, for tiny and huge times, for frame sums and for a pass
// count past what a double holds exactly.
TEST(TrackEntryTimeTest, ALoopingEntrysTimeIsTheExactRemainderOfItsPass) {
    std::vector<std::pair<float, float>> cases = {
        {0.0f, 1.0f},   {-0.0f, 1.0f}, {1.0f, 1.0f},
        {2.0f, 1.0f},   {0.3f, 0.1f},  {0.7f, 0.1f},
        {1e-30f, 1.0f}, {1e30f, 0.7f}, {16777215.0f, 3.0f},
        {5.0f, 1e-8f},  {-2.5f, 1.0f}, {-0.3f, 0.1f},
        {0.1f, 0.1f},   {12.0f, 0.4f}, {std::nextafter(1.0f, 0.0f), 1.0f / 3.0f},
    };
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 20000; ++i) {
        const float length = 0.05f + static_cast<float>(next() % 4000) / 1000.0f;
        float time = 0.0f;
        const int frames = static_cast<int>(next() % 20000);
        for (int f = 0; f < frames; f += 997) time += 997.0f / 60.0f;
        cases.emplace_back(time + static_cast<float>(next() % 1000) / 60.0f, length);
    }
    for (const auto& [time, length] : cases) {
        eng::TrackEntry entry;
        entry.loop = true;
        entry.animationStart = 0.0f;
        entry.animationEnd = length;
        entry.trackTime = time;
        const float expected = entry.animationStart + std::fmod(time, length);
        const float got = entry.animationTime();
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
            << "fmod(" << time << ", " << length << ") = " << expected << ", got " << got;
    }
}

TEST(TrackEntryTimeTest, FrameByFrameALoopCompletesAndHandsOverAsItsTrackTimeSays) {
    // Frame times whose sums are not exact, so the track time lands on either side of a pass's end: the
    // completions, the applied time and the take-over follow the track time itself, frame by frame.
    const auto data = makeData();
    for (const float delta : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.0123f}) {
        SCOPED_TRACE(delta);
        eng::AnimationState state(data.get());
        eng::TrackEntry& land = state.setAnimation(0, "land", true);
        land.timeScale = 1.3f;
        int completes = 0;
        land.Complete.add([&](eng::TrackEntry&) { ++completes; });
        bool handedOver = false;
        for (int frame = 0; frame < 3000 && !handedOver; ++frame) {
            const float before = land.trackTime;
            const float end = before + delta * land.timeScale;
            const auto passesAt = [](float time) { return static_cast<int>(std::floor(time / 0.75)); };
            // After 2,000 frames fly waits for the end of the pass.
            if (frame == 2000) state.addAnimation(0, "fly", false, 0.0f);
            const bool due = frame > 2000 && end >= static_cast<float>(passesAt(before) + 1) * 0.75f;
            state.update(delta);
            state.apply();
            handedOver = state.getCurrent(0)->name() == "fly";
            ASSERT_EQ(handedOver, due) << "frame " << frame;
            if (handedOver) break;
            ASSERT_EQ(completes, passesAt(land.trackTime)) << "frame " << frame;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(land.animationLast),
                      std::bit_cast<std::uint32_t>(std::fmod(land.trackTime, 0.75f)))
                << "frame " << frame;
        }
        EXPECT_TRUE(handedOver);
    }
}

TEST_F(SkeletonTest, ADisabledSkeletonDoesNotAdvance) {
    state().setAnimation(0, "idle", true);
    skeleton.setEnabled(false);
    engine.tickFrames(4, kFrame);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 0.0f);
    skeleton.setEnabled(true);
    engine.tickFrames(1, kFrame);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 0.25f);
}

TEST_F(SkeletonTest, TracksPlayApartAndAClearedTrackEndsItsEntry) {
    state().setAnimation(0, "idle", true);
    watch(state().setAnimation(2, "fly", true), "fly");
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(state().trackCount(), 3);
    EXPECT_EQ(state().getCurrent(1), nullptr);
    state().clearTrack(2);
    EXPECT_EQ(events, (std::vector<std::string>{"fly:start", "fly:interrupt", "fly:end"}));
    EXPECT_EQ(state().getCurrent(2), nullptr);
    EXPECT_EQ(current(0), "idle");
}

std::vector<std::string> attachments(const eng::Skeleton& skeleton) {
    std::vector<std::string> names;
    for (const eng::Slot& slot : skeleton.slots()) names.push_back(slot.attachment);
    return names;
}

TEST_F(SkeletonTest, SkinsShowTheirAttachmentsOverTheDefaultSkinAfterTheSetupPose) {
    EXPECT_EQ(attachments(skeleton), (std::vector<std::string>{"body_plain", "wing_plain", ""}));
    EXPECT_FALSE(skeleton.setSkin("striped"));
    EXPECT_EQ(skeleton.skin(), nullptr);
    ASSERT_TRUE(skeleton.setSkin("blue"));
    // A slot takes the new skin's attachment of its place at once, the rest at the setup pose.
    EXPECT_EQ(attachments(skeleton), (std::vector<std::string>{"body_plain", "wing_blue", ""}));
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(attachments(skeleton), (std::vector<std::string>{"body_plain", "wing_blue", ""}));
}

TEST_F(SkeletonTest, AMergedSkinTakesTheSecondSkinWhereBothFillAPlace) {
    eng::Skin merged("spottedblue");
    merged.addSkin(*skeleton.data()->findSkin("spotted"));
    merged.addSkin(*skeleton.data()->findSkin("blue"));
    skeleton.setSkin(merged);
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.skin()->name(), "spottedblue");
    EXPECT_EQ(attachments(skeleton), (std::vector<std::string>{"body_spotted", "wing_blue", ""}));
}

TEST_F(SkeletonTest, TheTintCarriesColourAndAlpha) {
    skeleton.color = {0.5f, 0.25f, 1.0f, 0.0f};
    EXPECT_EQ(skeleton.color, (eng::Color{0.5f, 0.25f, 1.0f, 0.0f}));
    skeleton.color.a = 0.75f;
    EXPECT_FLOAT_EQ(skeleton.color.a, 0.75f);
}

// Off screen in the state-only mode the tracks go on, events and all, but the pose waits: until the
// skeleton comes into view, or its state is asked for. The full mode poses it wherever it is.
TEST_F(SkeletonTest, OffScreenTheStateGoesOnAndThePoseWaitsUntilSeenOrRead) {
    eng::display().setSize(800, 400);
    eng::Camera& camera = engine.createObject("camera").addComponent<eng::Camera>();
    camera.setPosition({0, 0, -10});
    object.transform().setPosition({1000, 0, 0});
    eng::TrackEntry& idle = state().setAnimation(0, "idle", true);
    watch(idle, "idle");
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(skeleton.appliedCount(), 1) << "the full mode poses off screen";

    skeleton.updateWhenInvisible = eng::Skeleton::InvisibleUpdate::StateOnly;
    engine.tickFrames(5, kFrame);  // 1.5 s in all
    EXPECT_EQ(events, (std::vector<std::string>{"idle:start", "idle:complete"}));
    EXPECT_EQ(skeleton.appliedCount(), 1);
    EXPECT_TRUE(skeleton.poseDeferred());
    EXPECT_FLOAT_EQ(state().getCurrent(0)->animationLast, 0.5f) << "posed when read";
    EXPECT_EQ(skeleton.appliedCount(), 2);
    EXPECT_FALSE(skeleton.poseDeferred());

    engine.tickFrames(1, kFrame);
    EXPECT_TRUE(skeleton.poseDeferred());
    // Half of its bounds reaching into the view is enough.
    const float halfWidth = 10.0f * std::tan(3.14159265358979f / 6.0f) * 2.0f;
    object.transform().setPosition({halfWidth + 0.4f, 0, 0});
    engine.tickFrames(1, kFrame);
    EXPECT_FALSE(skeleton.poseDeferred());
    EXPECT_EQ(skeleton.appliedCount(), 3) << "posed on the frame it comes into view";
    EXPECT_TRUE(skeleton.isVisible());
    camera.setEnabled(false);
    EXPECT_FALSE(skeleton.isVisible()) << "without a camera nothing is on screen";
}

// ---- Asleep ----

// Reads a skeleton's track time in its own update, when asked: before or after the skeleton's turn,
// as registered.
class TrackTimeProbe : public eng::Component {
public:
    eng::Skeleton* watched = nullptr;
    bool readNow = false;
    float seen = -1.0f;

protected:
    void onCreate() override { setTicks(eng::TickUpdate); }
    void onUpdate() override {
        if (!readNow) return;
        seen = watched->state().getCurrent(0)->trackTime;
        readNow = false;
    }
};

// A skeleton left unread sleeps out of the frame's updates and fires, times and hands over exactly as
// one read every frame (which stays awake): frame times whose sums are not exact, loops and entries
// that do not, queued entries at a pass end and at a delay, two tracks, a time scale.
TEST_F(SkeletonTest, AsleepItFiresAndTimesAsOneReadEveryFrame) {
    using Watch = std::function<eng::TrackEntry&(eng::TrackEntry&)>;
    struct Case {
        const char* name;
        std::function<void(eng::AnimationState&, const Watch&)> setup;
    };
    const std::vector<Case> cases = {
        {"a loop", [](eng::AnimationState& s, const Watch& w) { w(s.setAnimation(0, "idle", true)); }},
        {"a loop at 1.3 beside another track",
         [](eng::AnimationState& s, const Watch& w) {
             w(s.setAnimation(0, "land", true)).timeScale = 1.3f;
             w(s.setAnimation(1, "fly", true));
         }},
        {"one that ends",
         [](eng::AnimationState& s, const Watch& w) { w(s.setAnimation(0, "land", false)); }},
        {"queued at the pass end",
         [](eng::AnimationState& s, const Watch& w) {
             w(s.setAnimation(0, "idle", true));
             w(s.addAnimation(0, "fly", true, 0.0f));
         }},
        {"queued at a delay",
         [](eng::AnimationState& s, const Watch& w) {
             w(s.setAnimation(0, "land", true));
             w(s.addAnimation(0, "idle", true, 2.2f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Skeleton& awake = engine.createObject("awake").addComponent<eng::Skeleton>();
        eng::Skeleton& sleeper = engine.createObject("sleeper").addComponent<eng::Skeleton>();
        std::vector<std::string> log[2];
        eng::Skeleton* both[2] = {&awake, &sleeper};
        for (int k = 0; k < 2; ++k) {
            both[k]->setData(makeData());
            std::vector<std::string>* into = &log[k];
            c.setup(both[k]->state(), [into](eng::TrackEntry& entry) -> eng::TrackEntry& {
                const std::string label = entry.name();
                entry.Start.add([into, label](eng::TrackEntry&) { into->push_back(label + ":start"); });
                entry.Complete.add([into, label](eng::TrackEntry& e) {
                    into->push_back(label + ":complete@" +
                                    std::to_string(std::bit_cast<std::uint32_t>(e.trackTime)));
                });
                return entry;
            });
        }
        bool slept = false;
        for (int frame = 0; frame < 400; ++frame) {
            engine.tickFrames(1, 1.0 / 60.0);
            slept = slept || sleeper.asleep();
            awake.state();
        }
        EXPECT_FALSE(awake.asleep()) << "read every frame";
        EXPECT_TRUE(slept);
        EXPECT_EQ(log[0], log[1]);
        for (int track = 0; track < 2; ++track) {
            const eng::TrackEntry* a = awake.state().getCurrent(track);
            const eng::TrackEntry* b = sleeper.state().getCurrent(track);
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a == nullptr) continue;
            EXPECT_EQ(a->name(), b->name());
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a->trackTime), std::bit_cast<std::uint32_t>(b->trackTime));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a->animationLast),
                      std::bit_cast<std::uint32_t>(b->animationLast));
        }
        awake.sceneObject().destroy();
        sleeper.sceneObject().destroy();
        engine.tickFrames(1, 1.0 / 60.0);
    }
}

// Read in the middle of a frame, a sleeping skeleton gives the time its own update would have left
// then: this frame's move once its turn has passed, not yet before it.
TEST_F(SkeletonTest, ReadInAFrameAsleepItGivesTheTimeOfItsTurn) {
    struct Case {
        const char* name;
        bool probeBefore;
        float seen;  // after 5 frames of 0.25 s, the read in the sixth
    };
    for (const Case& c :
         {Case{"read before its turn", true, 1.25f}, Case{"read after its turn", false, 1.5f}}) {
        SCOPED_TRACE(c.name);
        eng::SceneObject& before = engine.createObject("before");
        TrackTimeProbe* early = c.probeBefore ? &before.addComponent<TrackTimeProbe>() : nullptr;
        eng::Skeleton& watched = engine.createObject("watched").addComponent<eng::Skeleton>();
        TrackTimeProbe* late =
            c.probeBefore ? nullptr : &engine.createObject("after").addComponent<TrackTimeProbe>();
        TrackTimeProbe& probe = early != nullptr ? *early : *late;
        watched.setData(makeData());
        watched.state().setAnimation(0, "fly", true).timeScale = 0.1f;  // a pass of 5 s: no wake of its own
        probe.watched = &watched;
        engine.tickFrames(5, kFrame);
        EXPECT_TRUE(watched.asleep());
        probe.readNow = true;
        engine.tickFrames(1, kFrame);
        EXPECT_FLOAT_EQ(probe.seen, c.seen * 0.1f);
        EXPECT_FLOAT_EQ(watched.state().getCurrent(0)->trackTime, 1.5f * 0.1f) << "one move a frame";
        before.destroy();
        watched.sceneObject().destroy();
        if (late != nullptr) late->sceneObject().destroy();
        engine.tickFrames(1, kFrame);
    }
}

TEST_F(SkeletonTest, AsleepItKeepsItsTimeWhileDisabledAndLeavesTheSleepersWhenItGoes) {
    state().setAnimation(0, "fly", true).timeScale = 0.1f;
    engine.tickFrames(3, kFrame);
    ASSERT_TRUE(skeleton.asleep());
    skeleton.setEnabled(false);
    EXPECT_FALSE(skeleton.asleep());
    engine.tickFrames(4, kFrame);
    skeleton.setEnabled(true);
    engine.tickFrames(1, kFrame);
    EXPECT_FLOAT_EQ(state().getCurrent(0)->trackTime, 4 * 0.25f * 0.1f) << "three frames, then one";

    engine.tickFrames(2, kFrame);
    ASSERT_TRUE(skeleton.asleep());
    object.destroy();
    engine.tickFrames(1, kFrame);
    const auto* sleep = engine.state().find<eng::SkeletonSleep>();
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(sleep->count(), 0u);
    engine.tickFrames(1, kFrame);
}

// The bounds are where the parents put, turn and scale them.
TEST_F(SkeletonTest, TheBoundsFollowTheParentsPlaceTurnAndScale) {
    eng::display().setSize(800, 400);
    engine.createObject("camera").addComponent<eng::Camera>().setPosition({0, 0, -10});
    // The view at depth 0 reaches 5.77 up and 11.5 across.
    eng::SceneObject& parent = engine.createObject("parent");
    eng::Skeleton& child = parent.createChild("child").addComponent<eng::Skeleton>();
    child.sceneObject().transform().setLocalPosition({3, 0, 0});
    parent.transform().setLocalScale({4, 4, 1});
    EXPECT_TRUE(child.isVisible()) << "at (12, 0), its bounds 4 wide";
    parent.transform().setLocalRotation(eng::Quaternion::angleAxis(90.0f, {0, 0, 1}));
    EXPECT_FALSE(child.isVisible()) << "turned to (0, 12)";
    parent.transform().setLocalPosition({0, -5, 0});
    EXPECT_TRUE(child.isVisible()) << "at (0, 7), its bounds reaching 2 down";
}

}  // namespace skeleton_test
}  // namespace
