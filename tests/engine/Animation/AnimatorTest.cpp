/*
 * Checks two ways of playing clips over engine ticks. The animator runs a controller's states,
 * addressed by name hash, reports time as a fraction of the clip and tells state behaviours about
 * changes during its update. The clip player addresses clips by name and keeps time in seconds.
 * Both suites use 0.25 s frames, which binary floats hold exactly, so the expected times can be
 * worked out by hand.
 */
#include "engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

TEST(AnimatorHashTest, ANameAlwaysHashesTheSameAndNamesDiffer) {
    EXPECT_EQ(eng::Animator::stringToHash("Speed"), eng::Animator::stringToHash(std::string("Speed")));
    EXPECT_NE(eng::Animator::stringToHash("Speed"), eng::Animator::stringToHash("speed"));
    EXPECT_NE(eng::Animator::stringToHash("Idle"), eng::Animator::stringToHash(""));
    // 32-bit FNV-1a, read as a signed number.
    EXPECT_EQ(eng::Animator::stringToHash(""), static_cast<int>(2166136261u));
    // One round of the hash: the byte is XORed into the offset basis, then multiplied by the FNV
    // prime modulo 2^32. The result has its top bit set, so it reads as a negative int.
    EXPECT_EQ(eng::Animator::stringToHash("a"), static_cast<int>(0xe40c292cu));
}

class AnimatorTest : public EngineTest {};

TEST_F(AnimatorTest, ParametersKeepTheirOrderAndTheirNamesHashes) {
    auto& animator = engine.createObject("node").addComponent<eng::Animator>();
    animator.addParameter("Speed");
    animator.addParameter("Grounded", eng::AnimatorControllerParameterType::Bool);
    ASSERT_EQ(animator.parameters.size(), 2u);
    EXPECT_EQ(animator.parameters[0].name, "Speed");
    EXPECT_EQ(animator.parameters[0].type, eng::AnimatorControllerParameterType::Float);
    EXPECT_EQ(animator.parameters[1].nameHash, eng::Animator::stringToHash("Grounded"));
    EXPECT_EQ(animator.parameters[1].type, eng::AnimatorControllerParameterType::Bool);
}

// Records what the state's behaviour hears.
struct HeardStates : eng::StateMachineBehaviour {
    std::vector<std::string> heard;
    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        heard.push_back("enter " + info.name);
    }
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        heard.push_back("update " + info.name);
    }
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        heard.push_back("exit " + info.name);
    }
};

class AnimatorStateTest : public EngineTest {
protected:
    // Member initialisers run before this body, so the behaviour and the animator already exist
    // here. One behaviour object is shared by both states, which puts the events of walk and jump
    // into a single ordered list.
    AnimatorStateTest() {
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->addParameter("direction", eng::AnimatorControllerParameterType::Float, 1.0f);
        // The state's speed follows this parameter, so setFloat on it changes the playback rate
        // while walk runs.
        controller->addClipState("walk", 2.0f).speedParameter = "direction";
        controller->addClipState("jump", 1.0f, false).behaviours.push_back(heard);
        controller->states[0].behaviours.push_back(heard);
        controller->defaultState = 0;
        animator.setController(controller);
    }
    float time() const { return animator.currentStateInfo().normalizedTime; }

    std::shared_ptr<HeardStates> heard = std::make_shared<HeardStates>();
    eng::Animator& animator = engine.createObject("node").addComponent<eng::Animator>();
    const int direction = eng::Animator::stringToHash("direction");
};

TEST_F(AnimatorStateTest, TheCurrentStateAdvancesBySpeedOverLengthAndBackwardsWithANegativeSpeed) {
    ASSERT_EQ(animator.currentClipName(), "walk");
    EXPECT_FLOAT_EQ(animator.getFloat(direction), 1.0f);
    engine.tickFrames(4, 0.25);  // 1 s of a 2 s clip
    EXPECT_FLOAT_EQ(time(), 0.5f);
    animator.setFloat(direction, -2.0f);
    // One frame at speed -2 moves 0.25 * -2 / 2 = -0.25 of the clip, from 0.5 back to 0.25.
    engine.tickFrames(1, 0.25);
    EXPECT_FLOAT_EQ(time(), 0.25f);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().speed, -2.0f);
    // A looping clip counts whole passes in the integer part.
    animator.setFloat(direction, 4.0f);
    // Two frames at speed 4 add 0.5 * 4 / 2 = 1 whole pass to 0.25, giving 1.25 rather than a
    // wrapped 0.25.
    engine.tickFrames(2, 0.25);
    EXPECT_FLOAT_EQ(time(), 1.25f);
}

TEST_F(AnimatorStateTest, PlayAndCrossFadeChangeTheStateAtOnceAndItsBehavioursHearItAtTheNextUpdate) {
    engine.tickFrames(1, 0.25);
    // Drops what walk reported in the first frame, so only the change to jump is compared below.
    heard->heard.clear();
    animator.play(eng::Animator::stringToHash("jump"), 0, 1.0f);
    EXPECT_EQ(animator.currentClipName(), "jump");
    EXPECT_FLOAT_EQ(time(), 1.0f);  // a clip that does not loop stays at its end
    EXPECT_TRUE(heard->heard.empty());
    engine.tickFrames(1, 0.25);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"exit walk", "enter jump", "update jump"}));
    EXPECT_FLOAT_EQ(time(), 1.0f);

    // The arguments after the hash are the transition duration, the layer and the normalized start
    // time. The new state is current at once, without waiting out the 0.25.
    animator.crossFade(eng::Animator::stringToHash("walk"), 0.25f, 0, 0.5f);
    EXPECT_EQ(animator.currentClipName(), "walk");
    EXPECT_FLOAT_EQ(time(), 0.5f);
    EXPECT_FLOAT_EQ(animator.lastTransitionDuration(), 0.25f);
}

TEST_F(AnimatorStateTest, AnUnknownStateOrParameterChangesNothing) {
    animator.play(eng::Animator::stringToHash("swim"));
    EXPECT_EQ(animator.currentClipName(), "walk");
    EXPECT_TRUE(log.contains("no state of hash"));
    // Hashes are case-sensitive and only "direction" is declared. Setting an unknown parameter
    // does not create it, and reading it gives 0.
    animator.setFloat(eng::Animator::stringToHash("speed"), 3.0f);
    EXPECT_FALSE(animator.hasParameter(eng::Animator::stringToHash("speed")));
    EXPECT_FLOAT_EQ(animator.getFloat(eng::Animator::stringToHash("speed")), 0.0f);
}

TEST_F(AnimatorStateTest, ADisabledAnimatorHoldsItsTime) {
    animator.setEnabled(false);
    engine.tickFrames(4, 0.25);
    EXPECT_FLOAT_EQ(time(), 0.0f);
}

class ClipPlayerTest : public EngineTest {
protected:
    eng::ClipPlayer& player = engine.createObject("clips").addComponent<eng::ClipPlayer>();
};

TEST_F(ClipPlayerTest, AClipPlaysAtItsSpeedAndStopsAtItsEnd) {
    player.addClip("open", 1.0f);
    player.addClip("spin", 0.5f, true);
    EXPECT_FALSE(player.play("close"));
    ASSERT_TRUE(player.play("open"));
    player.state("open")->speed = 2.0f;
    engine.tickFrames(1, 0.25);
    EXPECT_FLOAT_EQ(player.state("open")->time, 0.5f);
    // The second frame adds another 0.25 * 2 = 0.5 s and reaches the 1 s end. The clip stops there
    // but keeps its end time instead of rewinding.
    engine.tickFrames(1, 0.25);
    EXPECT_FALSE(player.isPlaying("open"));
    EXPECT_FLOAT_EQ(player.state("open")->time, 1.0f);

    player.play("spin");
    engine.tickFrames(3, 0.25);
    EXPECT_TRUE(player.isPlaying("spin"));
    // Three frames make 0.75 s on a looping 0.5 s clip, wrapped to 0.25. Unlike the animator's
    // normalized time, whole passes are not counted here.
    EXPECT_FLOAT_EQ(player.state("spin")->time, 0.25f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    // Sampling after stop() takes the clip at 0, not at the 0.25 it had reached.
    player.sample();
    EXPECT_FLOAT_EQ(player.state("spin")->sampledTime, 0.0f);
}

}  // namespace
