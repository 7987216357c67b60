// The off-screen indicator panel over a 1000 x 500 screen whose bounds are the whole screen: arrows for
// the nearest off-screen targets, at the edge facing them, pulsing; hidden for the rest, while a layer of
// the interface root shows, and gone with their targets.
#include "platform/UI/OffScreenIndicatorPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Groundwell/Camera/CameraManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/NullReferenceException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/EngineTest.h"

namespace {

namespace panel_test {

using VerrinGamePlatform::HUD::OffScreenIndicatorPanel;
using VerrinGamePlatform::HUD::OffScreenIndicatorView;

// An arrow on a child, as the indicator template has it.
VerrinGamePlatform::Installers::ObjectTemplate IndicatorTemplate() {
    // The lambda dresses each new indicator object. The arrow sits on a child because the pulse
    // scales the arrow alone, while the view's own transform carries the position and the turn.
    return {"Indicator", [](eng::SceneObject& object) {
                auto& view = object.addComponent<OffScreenIndicatorView>();
                view.arrowImage = object.createChild("Arrow").addComponent<eng::Image>();
            }};
}

// The fixture leaves the panel uninitialised, so a test can change its limit or bounds first and
// then call Start. The camera stands 100 in front of depth 0, where all targets lie.
class OffScreenIndicatorPanelTest : public test::EngineTest {
protected:
    OffScreenIndicatorPanelTest() {
        eng::display().setSize(1000, 500);
        eng::SceneObject& eye = engine.createObject("Camera");
        camera = &eye.addComponent<eng::Camera>();
        eye.transform().setPosition({0, 0, -100});
        cameras = &engine.createObject("CameraManager").addComponent<Quorrel::Groundwell::CameraManager>();
        root = &engine.createObject("StaticInterfaceLayer").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        // The factory has to be bound before the container is built; Start then resolves it.
        VerrinGamePlatform::Installers::BindTemplateFactory<OffScreenIndicatorView::Factory>(
            container, IndicatorTemplate(), "indicatorObject");
        container.build();
        eng::SceneObject& boundsObject = engine.createObject("Bounds");
        bounds = &boundsObject.addComponent<eng::UiRect>();
        // The rectangle is centred on its position: 1000 x 500 around (500, 250) spans 0 to 1000
        // and 0 to 500, which is the whole screen.
        bounds->setSizeDelta({1000, 500});
        boundsObject.transform().setPosition({500, 250, 0});
        eng::SceneObject& panelObject = engine.createObject("OffScreenIndicatorPanel");
        panel = &panelObject.addComponent<OffScreenIndicatorPanel>();
        panel->BoundsRectTransform = bounds;
        // Ten is more than any test here registers, so the limit plays no part unless a test
        // lowers it.
        panel->IndicatorLimit = 10;
    }

    void Start() {
        panel->Init(nullptr, &container.resolve<OffScreenIndicatorView::Factory>(), cameras, root);
        engine.tick(1.0 / 60);
    }
    // A garden object at depth 0, at a world point.
    eng::SceneObject& Target(const std::string& name, float x, float y) {
        eng::SceneObject& object = engine.createObject(name);
        object.transform().setPosition({x, y, 0});
        return object;
    }
    // The world point at depth 0 that the camera shows at a screen point.
    eng::Vector3 AtScreen(float x, float y) const { return camera->screenToWorldPoint({x, y, 100}); }
    // A target without a view counts as not shown, so a false answer alone does not prove that a
    // view exists.
    bool Shown(const eng::SceneObject& target) const {
        const OffScreenIndicatorView* view = panel->ViewOf(target);
        return view != nullptr && view->sceneObject().activeSelf();
    }

    eng::Container container;
    eng::Camera* camera = nullptr;
    Quorrel::Groundwell::CameraManager* cameras = nullptr;
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    eng::UiRect* bounds = nullptr;
    OffScreenIndicatorPanel* panel = nullptr;
};

TEST_F(OffScreenIndicatorPanelTest, AnOffScreenTargetGetsAPulsingArrowAtTheEdgeFacingItAndAnOnScreenOneNone) {
    Start();
    // The target lies straight to the right at mid height. The line from the screen's centre (500,
    // 250) to (2500, 250) leaves the bounds at (1000, 250), where the arrow is expected.
    const eng::Vector3 right = AtScreen(2500, 250);
    eng::SceneObject& far = Target("Far", right.x, right.y);
    const eng::Vector3 middle = AtScreen(600, 300);
    eng::SceneObject& near = Target("Near", middle.x, middle.y);
    panel->RegisterIndicatorTarget(far);
    panel->RegisterIndicatorTarget(near);
    // Registering makes the view at once but leaves it inactive; the next frame's pass decides
    // whether to show it.
    EXPECT_FALSE(Shown(far)) << "hidden until a pass finds it off screen";
    engine.tick(1.0 / 60);
    ASSERT_TRUE(Shown(far));
    EXPECT_FALSE(Shown(near));
    const OffScreenIndicatorView& arrow = *panel->ViewOf(far);
    EXPECT_EQ(arrow.sceneObject().name(), "Indicator \u27A1\uFE0F Far");
    EXPECT_EQ(arrow.sceneObject().parent(), &panel->sceneObject());
    const eng::Vector3 at = arrow.sceneObject().transform().position();
    EXPECT_NEAR(at.x, 1000.0f, 0.05f);
    EXPECT_NEAR(at.y, 250.0f, 0.05f);
    EXPECT_EQ(at.z, 0.0f);
    // Turning the x axis by the view's rotation gives the direction the arrow points in. For a
    // target to the right that is (1, 0), so no turn is needed.
    const eng::Vector3 facing = arrow.sceneObject().transform().rotation() * eng::Vector3{1, 0, 0};
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
    EXPECT_TRUE(arrow.Pulsing());
    EXPECT_FALSE(panel->ViewOf(near)->Pulsing()) << "a hidden arrow does not pulse";
    // One pulse takes a second: the scale rises from 1 to 1.2 in the first half and falls back in
    // the second. A quarter second later it is on the way up again, so a value above 1.05 proves
    // the loop.
    engine.tickSeconds(0.5);
    EXPECT_NEAR(arrow.arrowImage->sceneObject().transform().localScale().x, 1.2f, 0.02f);
    engine.tickSeconds(0.5);
    EXPECT_NEAR(arrow.arrowImage->sceneObject().transform().localScale().x, 1.0f, 0.02f);
    engine.tickSeconds(0.25);
    EXPECT_GT(arrow.arrowImage->sceneObject().transform().localScale().x, 1.05f) << "the pulse loops";
}

TEST_F(OffScreenIndicatorPanelTest, OnlyTheNearestTargetsUpToTheLimitShowAndAnOnScreenOneUsesAPlace) {
    // Must come before Start here, so that the panel runs with the lower limit from its first
    // frame.
    panel->IndicatorLimit = 2;
    Start();
    // The camera looks at (0, 0); the screen reaches about 115 to each side.
    eng::SceneObject& first = Target("First", 200, 0);
    eng::SceneObject& second = Target("Second", 0, -300);
    eng::SceneObject& third = Target("Third", -400, 0);
    // The targets lie 200, 300 and 400 from the camera's centre and the farthest is registered
    // first, so the order of registering cannot be what picks the two that show.
    for (eng::SceneObject* target : {&third, &first, &second}) panel->RegisterIndicatorTarget(*target);
    engine.tick(1.0 / 60);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(third));

    // A target on screen, nearer than all, takes one of the two places.
    eng::SceneObject& seen = Target("Seen", 10, 0);
    // The two places now go to the distances 10 and 200, so the one at 300 loses its arrow. The
    // near target's place is used up although it is on screen and shows no arrow.
    panel->RegisterIndicatorTarget(seen);
    engine.tick(1.0 / 60);
    EXPECT_FALSE(Shown(seen));
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_FALSE(Shown(third));
}

TEST_F(OffScreenIndicatorPanelTest, ATargetHasOneViewUntilItIsDeregisteredOrDestroyed) {
    Start();
    eng::SceneObject& kept = Target("Kept", 400, 0);
    eng::SceneObject& dropped = Target("Dropped", -400, 0);
    eng::SceneObject& destroyed = Target("Destroyed", 0, 400);
    // Four calls name three different targets, so three views are expected.
    for (eng::SceneObject* target : {&kept, &kept, &dropped, &destroyed}) panel->RegisterIndicatorTarget(*target);
    EXPECT_EQ(panel->IndicatorCount(), 3u) << "a second registration keeps the first view";
    eng::SceneObject& stranger = Target("Stranger", 0, 0);
    // The stranger was never registered; taking it off must neither fail nor change the count.
    panel->DeregisterIndicatorTarget(stranger);
    EXPECT_EQ(panel->IndicatorCount(), 3u);

    // These references turn false once their view is destroyed. They are taken now because the
    // panel drops its views below and could no longer hand them out.
    const eng::Ref<OffScreenIndicatorView> droppedView(panel->ViewOf(dropped));
    const eng::Ref<OffScreenIndicatorView> destroyedView(panel->ViewOf(destroyed));
    panel->DeregisterIndicatorTarget(dropped);
    // This target is not deregistered first, so the panel has to notice by itself that it is gone.
    // Two frames pass before the checks to leave time for the target and then its view to go, and
    // 3 - 1 - 1 leaves one.
    destroyed.destroy();
    engine.tick(1.0 / 60);
    engine.tick(1.0 / 60);
    EXPECT_EQ(panel->IndicatorCount(), 1u);
    EXPECT_FALSE(droppedView);
    EXPECT_FALSE(destroyedView) << "a destroyed target's arrow goes with it";
    EXPECT_TRUE(Shown(kept));
}

TEST_F(OffScreenIndicatorPanelTest, AnOpenLayerHidesEveryArrowAndTheyComeBackTheFrameAfterItCloses) {
    Start();
    eng::SceneObject& before = Target("Before", 400, 0);
    panel->RegisterIndicatorTarget(before);
    engine.tick(1.0 / 60);
    ASSERT_TRUE(Shown(before));

    // The panel follows the root through the listener set up in Init, so the opening is announced
    // on the root and not on the panel.
    root->OnAnyUIOpening(true);
    eng::SceneObject& during = Target("During", -400, 0);
    panel->RegisterIndicatorTarget(during);
    EXPECT_TRUE(panel->ViewOf(during)->HideIndicator) << "registered while a menu shows: starts hidden";
    // A quarter second is about halfway up a pulse, so an arrow stopped without a reset would be
    // left larger than 1 and fail the exact check on the scale.
    engine.tickSeconds(0.25);
    EXPECT_FALSE(Shown(before));
    EXPECT_FALSE(Shown(during));
    // The reference is used again after the layer closes, which shows that hiding keeps the view
    // and does not make a new one.
    const OffScreenIndicatorView& hidden = *panel->ViewOf(before);
    EXPECT_FALSE(hidden.Pulsing());
    EXPECT_EQ(hidden.arrowImage->sceneObject().transform().localScale().x, 1.0f)
        << "stopped at its rest size";

    // The target registered while the layer was open must show now too: its hidden start lasts no
    // longer than the layer.
    root->OnAnyUIOpening(false);
    engine.tick(1.0 / 60);
    EXPECT_TRUE(Shown(before));
    EXPECT_TRUE(Shown(during));
    EXPECT_TRUE(hidden.Pulsing()) << "a fresh pulse with the showing";

    // Disabled, the panel stops following the root, also once enabled again.
    panel->setEnabled(false);
    panel->setEnabled(true);
    root->OnAnyUIOpening(true);
    engine.tick(1.0 / 60);
    EXPECT_TRUE(panel->ShowingIndicators());
    EXPECT_TRUE(Shown(before));
}

TEST_F(OffScreenIndicatorPanelTest, NothingIsPlacedWithoutACameraManager) {
    // Init accepts a null camera manager and a null root. The target is far off screen and would
    // get an arrow otherwise, and even (0, 0, 0), the point the camera looks at, does not count as
    // on screen.
    panel->Init(nullptr, &container.resolve<OffScreenIndicatorView::Factory>(), nullptr, nullptr);
    eng::SceneObject& target = Target("Target", 400, 0);
    panel->RegisterIndicatorTarget(target);
    engine.tick(1.0 / 60);
    EXPECT_FALSE(Shown(target)) << "no camera manager";
    EXPECT_FALSE(panel->IsOnScreen({0, 0, 0}));
}

TEST_F(OffScreenIndicatorPanelTest, TheScreenQueriesUseTheBoundsAndTheScreen) {
    // The bounds now span 250 to 750 across and 125 to 375 up, so a point can be on the screen yet
    // outside the panel: IsOnScreen goes by these bounds and refuses (900, 250).
    bounds->setSizeDelta({500, 250});  // the middle quarter of the screen
    Start();
    EXPECT_EQ(panel->Bounds(), (eng::Rect{250, 125, 500, 250}));
    EXPECT_TRUE(panel->IsOnScreen(AtScreen(500, 250)));
    EXPECT_FALSE(panel->IsOnScreen(AtScreen(900, 250)));
    // Makes a world rectangle at depth 0 from two opposite screen corners, so the cases below can
    // be read in screen units.
    const auto box = [this](float x0, float y0, float x1, float y1) {
        const eng::Vector3 low = AtScreen(x0, y0), high = AtScreen(x1, y1);
        return eng::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // The corners go to the world and back, so the result must match the input: x is 100 and the
    // height is 150 - 50 = 100.
    const eng::Rect screen = panel->WorldBoundsToScreenRect(box(100, 50, 300, 150));
    EXPECT_NEAR(screen.x, 100.0f, 0.05f);
    EXPECT_NEAR(screen.height, 100.0f, 0.05f);
    EXPECT_TRUE(panel->IsCompletelyInsidePanel(box(300, 150, 400, 200)));
    // Starts at x 100, left of the bounds' edge at 250, so being partly inside is not enough.
    EXPECT_FALSE(panel->IsCompletelyInsidePanel(box(100, 150, 400, 200)));
    // The IsCompletely...Screen queries go by the whole screen: this box starts outside the
    // bounds, yet counts as on screen.
    EXPECT_TRUE(panel->IsCompletelyOnScreen(box(100, 50, 300, 150)));
    // Spans 900 to 1100 and so crosses the edge at 1000: such a box is neither completely on nor
    // completely off screen, and one answer is not the opposite of the other.
    EXPECT_FALSE(panel->IsCompletelyOnScreen(box(900, 50, 1100, 150)));
    EXPECT_FALSE(panel->IsCompletelyOffScreen(box(900, 50, 1100, 150)));
    EXPECT_TRUE(panel->IsCompletelyOffScreen(box(1100, 50, 1300, 150)));
    // Lies below the screen while its x range is within it; being past one edge is enough to be
    // off.
    EXPECT_TRUE(panel->IsCompletelyOffScreen(box(100, -300, 300, -100)));
}

TEST_F(OffScreenIndicatorPanelTest, MissingOrFlatBoundsAndAViewWithoutATargetAreRefused) {
    auto& factory = container.resolve<OffScreenIndicatorView::Factory>();
    panel->BoundsRectTransform = nullptr;
    // ADD_FAILURE records the failure without throwing, so it runs just when Init wrongly returns,
    // and the catch checks the message.
    try {
        panel->Init(nullptr, &factory, cameras, root);
        ADD_FAILURE() << "no bounds accepted";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "BoundsRectTransform is null! A bounds transform must be provided!");
    }
    panel->BoundsRectTransform = bounds;
    // A height of 0 leaves no area to place arrows in, so Init throws a different exception from
    // the one for missing bounds.
    bounds->setSizeDelta({1000, 0});
    EXPECT_THROW(panel->Init(nullptr, &factory, cameras, root), eng::InvalidOperationException);
    // Create without a target is refused too, since a view has nothing to point at without one.
    EXPECT_THROW(factory.Create(), eng::InvalidOperationException);

    // Without a factory there is no view to make.
    bounds->setSizeDelta({1000, 500});
    // Init itself accepts a null factory; the error comes at the first registration and names the
    // target.
    panel->Init(nullptr, nullptr, cameras, root);
    eng::SceneObject& target = Target("Target", 400, 0);
    try {
        panel->RegisterIndicatorTarget(target);
        ADD_FAILURE() << "registered without a view";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "Failed to create indicator view for Target!");
    }
    // The refused target leaves no entry behind, so later passes do not meet one without a view.
    EXPECT_EQ(panel->IndicatorCount(), 0u);
}

}  // namespace panel_test

}  // namespace
