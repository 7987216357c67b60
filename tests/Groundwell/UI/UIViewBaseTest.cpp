/*
 * Checks the base class of interface views: how it sets the match of a canvas scaler from the
 * shape of the screen, and how it parks its root container off screen. The fixture builds a canvas
 * that follows the display, so a new display size reaches the view as a size change of its own
 * rectangle. A view is added by each test, with or without a container, since the container
 * decides whether the view acts at all.
 */
#include "Groundwell/UI/UIViewBase.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "tests/Groundwell/UI/TestViews.h"
#include "tests/support/EngineTest.h"

namespace {

using test::CountingView;

// A view at the root of its canvas, with a 300-wide root container in the middle.
class UIViewBaseTest : public test::EngineTest {
protected:
    eng::SceneObject& viewObject = engine.createObject("view");
    eng::UiRect& viewRect = viewObject.addComponent<eng::UiRect>();
    eng::Canvas& canvas = viewObject.addComponent<eng::Canvas>();
    eng::CanvasScaler& scaler = viewObject.addComponent<eng::CanvasScaler>();
    eng::SceneObject& container = viewObject.createChild("container");
    eng::UiRect& containerRect = container.addComponent<eng::UiRect>();

    UIViewBaseTest() {
        eng::display().setSize(1080, 1920);
        scaler.setScaleMode(eng::CanvasScaleMode::ToReference);
        scaler.setReferenceResolution({1080, 1920});
        // The view itself sets 0 or 1, so a match still at 0.5 shows that it has not touched the
        // scaler.
        scaler.setMatch(0.5f);
        containerRect.setSizeDelta({300, 400});
    }

    // The container is set after the component is added but before the first tick, in time for the
    // fit at the start.
    CountingView& addView(bool withContainer = true) {
        auto& view = viewObject.addComponent<CountingView>();
        if (withContainer) view.rootContainer = container;
        return view;
    }
};

TEST_F(UIViewBaseTest, TheCanvasMatchIsSetAtTheStartAndFollowsTheScreensShape) {
    addView();
    EXPECT_EQ(scaler.match(), 0.5f);
    engine.tick(0.016);
    EXPECT_EQ(scaler.match(), 0.0f);
    struct Case {
        int width, height;
        float match;
    };
    // Portrait phone (0.5625), tablet (0.75), landscape of either, square, and just at the 0.65 line.
    const Case cases[] = {{1536, 2048, 1.0f}, {1080, 1920, 0.0f}, {1920, 1080, 1.0f}, {2048, 1536, 1.0f},
                          {1000, 1000, 1.0f}, {650, 1000, 0.0f},  {660, 1000, 1.0f}};
    // The match is 0 up to a width of 0.65 of the height and 1 above it: 650/1000 = 0.65 still
    // gives 0, and 660/1000 = 0.66 gives 1.
    for (const auto& c : cases) {
        eng::display().setSize(c.width, c.height);
        EXPECT_EQ(scaler.match(), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(UIViewBaseTest, WithoutARootContainerTheMatchIsLeftAlone) {
    addView(false);
    engine.tick(0.016);
    eng::display().setSize(1536, 2048);
    EXPECT_EQ(scaler.match(), 0.5f);
}

TEST_F(UIViewBaseTest, ASetScalerIsUsedInsteadOfTheViewsOwn) {
    auto& elsewhere = engine.createObject("elsewhere").addComponent<eng::CanvasScaler>();
    auto& view = viewObject.addComponent<CountingView>();
    view.canvasScaler = elsewhere;
    view.rootContainer = container;
    // No tick comes before this, so the size change alone is enough to set the match, even before
    // the view has started.
    eng::display().setSize(1920, 1080);
    EXPECT_EQ(elsewhere.match(), 1.0f);
    EXPECT_EQ(scaler.match(), 0.5f);
}

TEST_F(UIViewBaseTest, AFreedViewIsNoLongerCalled) {
    auto& view = addView();
    eng::display().setSize(1920, 1080);
    view.destroy();
    engine.tick(0.016);
    // Back to 0.5, because the 1080x1920 size set next would give 0 if the view were still called.
    scaler.setMatch(0.5f);
    eng::display().setSize(1080, 1920);
    EXPECT_EQ(scaler.match(), 0.5f);
}

TEST_F(UIViewBaseTest, LoadOffScreenParksTheContainerToTheSide) {
    auto& view = addView();
    // A given offset is doubled and keeps its sign: 100 gives 200 and -300 gives -600. The
    // container's width plays no part.
    view.LoadOffScreen(100);
    EXPECT_EQ(containerRect.anchoredPosition(), (eng::Vector2{200, 0}));
    view.LoadOffScreen(-300);
    EXPECT_EQ(containerRect.anchoredPosition(), (eng::Vector2{-600, 0}));
    // Half the 1080-wide root canvas plus the container's width.
    view.LoadOffScreen();
    // Confirms the width behind the next number: 1080/2 + 300 = 840.
    EXPECT_EQ(canvas.rootCanvas().sceneObject().getComponent<eng::UiRect>()->rect().width, 1080.0f);
    EXPECT_EQ(containerRect.anchoredPosition(), (eng::Vector2{840, 0}));
    // Rounded up to a whole number.
    containerRect.setSizeDelta({300.25f, 400});
    view.LoadOffScreen();
    // 540 + 300.25 = 840.25, which becomes 841.
    EXPECT_EQ(containerRect.anchoredPosition(), (eng::Vector2{841, 0}));
}

TEST_F(UIViewBaseTest, LoadOffScreenWithoutACanvasUsesTwiceTheContainersWidth) {
    auto& bare = engine.createObject("bare");
    auto& rect = bare.addComponent<eng::UiRect>();
    rect.setSizeDelta({250, 100});
    auto& view = bare.addComponent<CountingView>();
    view.rootContainer = bare;
    view.LoadOffScreen();
    // With no canvas above it there is no half width to add, so the distance is 2 * 250 = 500.
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vector2{500, 0}));
    // No container: nothing moves, nothing breaks.
    auto& lone = engine.createObject("lone").addComponent<CountingView>();
    lone.LoadOffScreen();
    lone.LoadOffScreen(5);
}

TEST_F(UIViewBaseTest, TheDefaultsDoNothing) {
    auto& view = addView();
    EXPECT_FALSE(view.ignoreBackButton());
    view.RefreshUI();
    view.OnHideSelf();
    Quorrel::Groundwell::UI::UIViewBase& base = view;
    // The qualified name calls the base version directly; a plain call would reach the override in
    // CountingView.
    EXPECT_TRUE(base.UIViewBase::CleanupSelf().isCompletedSuccessfully());
}

}  // namespace
