// The animator's small companions: the state-event relay and the skeletal visibility culler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Animation/AnimatorStateEventRelay.h"
#include "platform/Animation/SkeletalVisibilityCuller.h"
#include "tests/support/EngineTest.h"

namespace {
namespace animation_companions_test {

using VerrinGamePlatform::Animation::AnimatorStateEventRelay;
using VerrinGamePlatform::Animation::SkeletalVisibilityCuller;

class AnimationCompanionsTest : public test::EngineTest {};

// The relay hangs on hop alone, so leaving for rest is heard as hop's exit, while the entry into
// rest stays silent.
TEST_F(AnimationCompanionsTest, TheRelayPassesOnTheStatesEnterUpdateAndExit) {
    std::vector<std::string> heard;
    auto relay = std::make_shared<AnimatorStateEventRelay>();
    relay->OnEnter = [&heard](const eng::AnimatorStateInfo& info) { heard.push_back("enter " + info.name); };
    relay->OnExit = [&heard](const eng::AnimatorStateInfo& info) { heard.push_back("exit " + info.name); };
    auto controller = std::make_shared<eng::AnimatorController>();
    // This first state gets index 0, the one defaultState names below, so the animator starts in
    // hop.
    controller->addClipState("hop", 1.0f).behaviours.push_back(relay);
    controller->addClipState("rest", 1.0f);
    controller->defaultState = 0;
    auto& animator = engine.createObject("frog").addComponent<eng::Animator>();
    animator.setController(controller);
    engine.tickFrames(2, 0.25);  // no update callback: nothing heard for it
    // The state is chosen by the hash of its name, and one more frame runs before the exit is
    // looked for.
    animator.play(eng::Animator::stringToHash("rest"));
    engine.tickFrames(1, 0.25);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter hop", "exit hop"}));
}

TEST_F(AnimationCompanionsTest, TheCullerLetsTheSkeletonPlayOnlyWhileItsRendererIsSeen) {
    eng::SceneObject& hidden = engine.createObject("hidden");
    // The flag is cleared before the culler joins, because the culler takes its first state from
    // the renderer: the skeleton is off already, with no frame run.
    hidden.addComponent<eng::MeshView>().isVisible = false;
    auto& skeleton = hidden.addComponent<eng::Skeleton>();
    auto& culler = hidden.addComponent<SkeletalVisibilityCuller>();
    EXPECT_FALSE(skeleton.enabled());
    // The two callbacks are called by hand here, which tests the culler apart from the engine's
    // visibility pass.
    culler.OnBecameVisible();
    EXPECT_TRUE(skeleton.enabled());
    culler.OnBecameInvisible();
    EXPECT_FALSE(skeleton.enabled());

    eng::SceneObject& seen = engine.createObject("seen");
    // A renderer left at its defaults counts as visible, so this skeleton stays on when the culler
    // is added.
    seen.addComponent<eng::MeshView>();
    auto& shown = seen.addComponent<eng::Skeleton>();
    seen.addComponent<SkeletalVisibilityCuller>();
    EXPECT_TRUE(shown.enabled());

    // The engine's visibility pass drives it: a camera turned away stops the skeleton, back starts it.
    eng::SceneObject& eye = engine.createObject("camera");
    eye.addComponent<eng::Camera>().setPosition({0.0f, 0.0f, -10.0f});
    engine.tick(0.1);
    EXPECT_TRUE(shown.enabled());
    // The camera slides 500 units sideways and keeps its direction, which is enough to take the
    // object out of view.
    eye.getComponent<eng::Camera>()->setPosition({500.0f, 0.0f, -10.0f});
    // Two frames run before the check, so the test does not fix which of them carries the change
    // to the skeleton.
    engine.tickFrames(2, 0.1);
    EXPECT_FALSE(shown.enabled());
    eye.getComponent<eng::Camera>()->setPosition({0.0f, 0.0f, -10.0f});
    engine.tickFrames(2, 0.1);
    EXPECT_TRUE(shown.enabled());
}

}  // namespace animation_companions_test
}  // namespace
