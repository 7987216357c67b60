// The view animator's start and end places and tweens, and a dialog whose blocker fades with it.
#include "platform/UI/UIAnimator.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/UI/Display.h"
#include "platform/UI/BasicDialogView.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::BasicDialogView;
using VerrinGamePlatform::UI::UIAnimator;
using In = UIAnimator::AnimationIn;
using Out = UIAnimator::AnimationOut;

class UIAnimatorTest : public test::EngineTest {
protected:
    // Builds a canvas with one child, the holder. The animator sits on the root but moves only the
    // holder. The holder's size and the canvas scale are parameters because both enter into how
    // far off the screen it must start.
    UIAnimator& Make(eng::Vector2 holderSize, float scale) {
        eng::SceneObject& root = engine.createObject("Canvas");
        root.addComponent<eng::UiRect>();
        auto& canvas = root.addComponent<eng::Canvas>();
        canvas.setScaleFactor(scale);
        eng::SceneObject& holder = root.createChild("Holder");
        auto& rect = holder.addComponent<eng::UiRect>();
        rect.setSizeDelta(holderSize);
        auto& animator = root.addComponent<UIAnimator>();
        animator._parentCanvas = canvas;
        animator._movementHolder = rect;
        return animator;
    }
    static eng::Vector3 At(UIAnimator& animator) {
        return animator._movementHolder.get()->sceneObject().transform().localPosition();
    }
    static eng::Vector3 Scale(UIAnimator& animator) {
        return animator._movementHolder.get()->sceneObject().transform().localScale();
    }
};

TEST_F(UIAnimatorTest, FromRightStartsJustOffScreenAndEasesToItsPlace) {
    // Fixed, because the expected places are worked out from the screen size.
    eng::display().setSize(1080, 1920);
    UIAnimator& animator = Make({800, 400}, 1.0f);
    eng::Task<> in = animator.AnimateInAsync();
    // The screen's width plus half the holder, 1080 + 400 = 1480. It is in place before a frame
    // has run, so the view cannot flash at its final spot first.
    EXPECT_FLOAT_EQ(At(animator).x, 1480.0f);
    engine.tickSeconds(0.15);
    // Cubic out: more than half the way at half the time.
    EXPECT_LT(At(animator).x, 1480.0f * 0.5f);
    EXPECT_FALSE(in.isCompletedSuccessfully());
    engine.tickSeconds(0.2);
    EXPECT_TRUE(in.isCompletedSuccessfully());
    EXPECT_FLOAT_EQ(At(animator).x, 0.0f);
}

TEST_F(UIAnimatorTest, EndPlacesFollowTheScreenTheHolderAndTheScale) {
    eng::display().setSize(1080, 1920);
    UIAnimator& animator = Make({800, 1000}, 2.0f);
    struct Case {
        Out type;
        float end;
    };
    // The distance is the screen's extent plus half the holder times the scale: 1080 + 400 * 2 =
    // 1880 sideways and 1920 + 500 * 2 = 2920 up or down. Left and bottom are negative. ScaleOut
    // ends at 0, since it shrinks the holder instead of moving it.
    const Case cases[] = {{Out::ToLeft, -1880.0f}, {Out::ToRight, 1880.0f}, {Out::ToTop, 2920.0f},
                          {Out::ToBottom, -2920.0f}, {Out::ScaleOut, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(animator.GetFinalPosition(c.type), c.end);
    // Coming in from the bottom starts where going out to the bottom ends.
    EXPECT_FLOAT_EQ(animator.GetInitialPosition(In::FromBottom).second, -2920.0f);
    // A type that the animator does not know must throw, not fall back to some place on the
    // screen.
    EXPECT_THROW(animator.GetFinalPosition(static_cast<Out>(9)), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(animator.GetInitialPosition(static_cast<In>(9)), eng::ArgumentOutOfRangeException);

    eng::Task<> out = animator.AnimateOutAsync(Out::ToBottom, 0.3f, eng::Ease::InCubic);
    // Longer than the 0.3 s of the tween, so it has surely ended.
    engine.tickSeconds(0.4);
    EXPECT_TRUE(out.isCompletedSuccessfully());
    EXPECT_FLOAT_EQ(At(animator).y, -2920.0f);
}

TEST_F(UIAnimatorTest, ScaleInGrowsFromNothingAndScaleOutShrinksToNothing) {
    UIAnimator& animator = Make({100, 100}, 1.0f);
    // Chosen before the call, because AnimateInAsync takes no type and reads it from the animator.
    animator._animationInType = In::ScaleIn;
    eng::Task<> in = animator.AnimateInAsync();
    // The scale is zero before the first frame, so the view does not show at full size for a
    // moment.
    EXPECT_EQ(Scale(animator), (eng::Vector3{0, 0, 0}));
    engine.tickSeconds(0.4);
    EXPECT_EQ(Scale(animator), (eng::Vector3{1, 1, 1}));
    eng::Task<> out = animator.AnimateOutAsync(Out::ScaleOut, 0.3f, eng::Ease::InCubic);
    engine.tickSeconds(0.4);
    EXPECT_EQ(Scale(animator), (eng::Vector3{0, 0, 0}));
}

TEST_F(UIAnimatorTest, DestroyingTheAnimatorCancelsTheAwaitedAnimation) {
    UIAnimator& animator = Make({100, 100}, 1.0f);
    eng::Task<> in = animator.AnimateInAsync();
    // Well inside the animation, so the task is still pending when its animator goes.
    engine.tickSeconds(0.1);
    animator.sceneObject().destroy();
    engine.tickFrames(2);
    // The task has to end as cancelled. Left pending, it would keep whoever awaits it waiting
    // forever.
    EXPECT_TRUE(in.isCanceled());
}

TEST_F(UIAnimatorTest, ADialogsBlockerFadesInWithItAndOutBeforeItHides) {
    eng::display().setSize(1080, 1920);
    eng::SceneObject& root = engine.createObject("Dialog");
    root.addComponent<eng::UiRect>();
    auto& canvas = root.addComponent<eng::Canvas>();
    eng::SceneObject& shade = root.createChild("Blocker");
    auto& blocker = shade.addComponent<eng::Image>();
    // The opacity the blocker was designed with. The view must take it as the goal of its fade,
    // then start from zero.
    blocker.color.a = 0.6f;
    eng::SceneObject& content = root.createChild("Content");
    auto& rect = content.addComponent<eng::UiRect>();
    rect.setSizeDelta({800, 600});
    auto& animator = root.addComponent<UIAnimator>();
    animator._parentCanvas = canvas;
    animator._movementHolder = rect;
    auto& view = root.addComponent<BasicDialogView>();
    view.blocker = blocker;
    view.Animator = animator;
    view.rootContainer = content;

    // The first frame starts the view: the blocker turns clear and the content jumps to 1080 + 800
    // / 2 = 1480, off the screen to the right.
    engine.tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(blocker.color.a, 0.0f);
    EXPECT_FLOAT_EQ(content.transform().localPosition().x, 1480.0f);
    engine.tickSeconds(0.15);
    EXPECT_GT(blocker.color.a, 0.0f);
    EXPECT_LT(blocker.color.a, 0.6f);
    engine.tickSeconds(0.3);
    EXPECT_NEAR(blocker.color.a, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(content.transform().localPosition().x, 0.0f);

    eng::Task<> cleanup = view.CleanupSelf();
    engine.tickSeconds(0.15);
    EXPECT_LT(blocker.color.a, 0.6f);
    // The blocker has to stay active while it fades out. Switched off at once, it would vanish
    // instead of fading.
    EXPECT_TRUE(shade.activeSelf());
    engine.tickSeconds(0.3);
    EXPECT_TRUE(cleanup.isCompletedSuccessfully());
    EXPECT_FALSE(shade.activeSelf());
    EXPECT_FLOAT_EQ(blocker.color.a, 0.0f);
}

TEST_F(UIAnimatorTest, HidingTheOptionalElementsLeavesTheRestAndASliderWithoutHandlerIsQuiet) {
    eng::Scene& scene = engine.createScene("Dialog");
    BasicDialogView& view = BasicDialogView::BuildScene(scene);
    eng::SceneObject& slider = view.sceneObject().createChild("Slider");
    // The slider is added and assigned here, so that hiding the optional elements has one to hide.
    view.slider = slider.addComponent<eng::Slider>();
    view.HideAllOptionalElements();
    EXPECT_FALSE(view.icon.get()->sceneObject().activeSelf());
    EXPECT_FALSE(view.description.get()->sceneObject().activeSelf());
    EXPECT_FALSE(slider.activeSelf());
    EXPECT_TRUE(view.okayButton.get()->sceneObject().activeSelf());
    // No handler has been added yet, and the call must simply do nothing.
    view.SliderValueChanged();
    // Starts at a value the slider is not set to, so 0.25 can only have come through the handler.
    float heard = -1.0f;
    view.AddOnSliderValueChanged([&heard](float value) { heard = value; });
    view.slider.get()->setValue(0.25f);
    view.SliderValueChanged();
    EXPECT_FLOAT_EQ(heard, 0.25f);
}

}  // namespace
