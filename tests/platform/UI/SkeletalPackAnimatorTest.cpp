// The animated seed pack: a play before the set-up sets it up first, the skins, the looping of the open
// idle after an opening against once on its own, and a step without an animation.
#include "platform/UI/SkeletalPackAnimator.h"

#include <gtest/gtest.h>

#include "engine/Animation/Skeleton.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::SkeletalPackAnimator;
using Anim = SkeletalPackAnimator::PackAnimations;

// Builds the pack from the animator's own default skeleton and names, and leaves it without a
// set-up, so each test shows that its first call does that by itself.
class SkeletalPackAnimatorTest : public test::EngineTest {
protected:
    SkeletalPackAnimatorTest() {
        eng::SceneObject& object = engine.createObject("Pack");
        skeleton = &object.addComponent<eng::Skeleton>();
        skeleton->setData(SkeletalPackAnimator::DefaultSkeleton());
        animator = &object.addComponent<SkeletalPackAnimator>();
        animator->skeletonAnimation = *skeleton;
        animator->AnimationNameList = SkeletalPackAnimator::DefaultAnimationNames();
    }
    eng::TrackEntry* Current() { return skeleton->state().getCurrent(0); }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 1.2 s runs 72
    // frames, 4 s runs 240.
    void Seconds(float seconds) { engine.tickFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0 / 60.0); }

    eng::Skeleton* skeleton = nullptr;
    SkeletalPackAnimator* animator = nullptr;
};

TEST_F(SkeletalPackAnimatorTest, APlayBeforeTheSetUpSetsUpFirstAndALaterEntryOfAStepWins) {
    // The entry goes in before the first play, since that play is what triggers the set-up. Being
    // last in the list, it decides the animation of the step.
    animator->AnimationNameList.push_back({Anim::PreOpenIdle, "pack_idle_open"});
    ASSERT_FALSE(animator->Initialised());
    animator->PlayPreOpenIdleAnimation();
    EXPECT_TRUE(animator->Initialised());
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->name(), "pack_idle_open");
    EXPECT_TRUE(Current()->loop);
}

// Changing the skin does not fill the slots by itself. The pack slot stays empty until the setup
// pose is applied, and then takes the attachment of the skin in use.
TEST_F(SkeletalPackAnimatorTest, TheSkinsNameTheBasicAndThePremiumPack) {
    animator->SetPremiumPackSkin();
    EXPECT_TRUE(animator->Initialised());
    EXPECT_EQ(skeleton->skin()->name(), "seedPackB");
    EXPECT_EQ(skeleton->findSlot("pack")->attachment, "");
    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(skeleton->findSlot("pack")->attachment, "seedPackB_pack");
    animator->SetBasicPackSkin();
    EXPECT_EQ(skeleton->skin()->name(), "seedPackA");
}

TEST_F(SkeletalPackAnimatorTest, TheOpenIdleLoopsOnlyAfterAnOpening) {
    animator->PlayOpenAnimation();
    EXPECT_EQ(Current()->name(), "pack_open");
    EXPECT_FALSE(Current()->loop);
    // 1.2 s is long enough for the opening to end and the idle that follows it to take over the
    // track.
    Seconds(1.2f);
    ASSERT_EQ(Current()->name(), "pack_idle_open");
    EXPECT_TRUE(Current()->loop);
    Seconds(4.0f);
    EXPECT_EQ(Current()->name(), "pack_idle_open") << "still idling open";

    // The same animation now plays unlooped with nothing queued behind it, so the loop belongs to
    // the opening sequence and not to the animation.
    animator->PlayPostOpenIdleAnimation();
    EXPECT_EQ(Current()->name(), "pack_idle_open");
    EXPECT_FALSE(Current()->loop) << "on its own it plays once";
    EXPECT_TRUE(skeleton->state().queued(0).empty());
}

TEST_F(SkeletalPackAnimatorTest, AStepWithoutAnAnimationPlaysNothing) {
    // The list is replaced before any play. The pre-open idle then has no entry at all, and the
    // opening has one whose animation the skeleton does not know; both leave the track empty.
    animator->AnimationNameList = {{Anim::Open, "no_such_animation"}};
    animator->PlayPreOpenIdleAnimation();
    EXPECT_EQ(Current(), nullptr);
    animator->PlayOpenAnimation();
    EXPECT_EQ(Current(), nullptr) << "a name the skeleton lacks is skipped";
}

}  // namespace
