/*
 * Checks that a fitter component turns the display's safe area into anchor fractions of its
 * rectangle, at its first tick and again at later size changes. The fixture stretches a panel over
 * a canvas that follows a 1000x2000 display, so setting the display size also resizes the panel.
 * Each test adds the fitter itself, because the time between adding it and the first tick matters.
 */
#include "Groundwell/UI/SafeAreaFitter.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::UI::SafeAreaFitter;

class SafeAreaFitterTest : public test::EngineTest {
protected:
    eng::SceneObject& canvasObject = engine.createObject("canvas");
    eng::UiRect& canvasRect = canvasObject.addComponent<eng::UiRect>();
    eng::Canvas& canvas = canvasObject.addComponent<eng::Canvas>();
    eng::SceneObject& panel = canvasObject.createChild("panel");
    eng::UiRect& panelRect = panel.addComponent<eng::UiRect>();

    SafeAreaFitterTest() {
        eng::display().setSize(1000, 2000);
        eng::display().setSafeArea({0, 100, 1000, 1800});
        panelRect.setAnchors({0, 0}, {1, 1});
        panelRect.setSizeDelta({0, 0});
    }
};

TEST_F(SafeAreaFitterTest, FitsTheAnchorsWhenItStartsAndNotBefore) {
    auto& fitter = panel.addComponent<SafeAreaFitter>();
    EXPECT_EQ(fitter._rectTransform.get(), &panelRect);  // found on its own object
    eng::display().setSize(1000, 1999);                  // a size change before the start
    // Put back so that the fit at the first tick divides by 2000.
    eng::display().setSize(1000, 2000);
    EXPECT_EQ(panelRect.anchorMin(), (eng::Vector2{0, 0}));
    EXPECT_FALSE(fitter.Initialised());

    engine.tick(0.016);
    EXPECT_TRUE(fitter.Initialised());
    // The lower edge is 100/2000 = 0.05 and the upper edge (100 + 1800)/2000 = 0.95.
    EXPECT_EQ(panelRect.anchorMin(), (eng::Vector2{0, 0.05f}));
    EXPECT_EQ(panelRect.anchorMax(), (eng::Vector2{1, 0.95f}));
}

TEST_F(SafeAreaFitterTest, RefitsWheneverItsRectangleChangesSizeAfterTheStart) {
    panel.addComponent<SafeAreaFitter>();
    engine.tick(0.016);
    // The phone turns: the safe area moves to the sides.
    eng::display().setSafeArea({100, 0, 1800, 1000});
    // A new safe area triggers nothing by itself; the refit comes with the size change. The area
    // must be set first, or the refit would work from the old one.
    EXPECT_EQ(panelRect.anchorMin(), (eng::Vector2{0, 0.05f}));  // no size change yet
    eng::display().setSize(2000, 1000);
    EXPECT_EQ(panelRect.anchorMin(), (eng::Vector2{0.05f, 0}));
    EXPECT_EQ(panelRect.anchorMax(), (eng::Vector2{0.95f, 1}));
    EXPECT_EQ(panelRect.size(), (eng::Vector2{1800, 1000}));
}

TEST_F(SafeAreaFitterTest, ARectangleSetByTheBuilderIsTheOneFitted) {
    auto& other = canvasObject.createChild("other").addComponent<eng::UiRect>();
    auto& holder = engine.createObject("holder");
    auto& fitter = holder.addComponent<SafeAreaFitter>();
    // The holder has no rectangle to find, so the field stays empty until it is set, before the
    // first tick.
    EXPECT_TRUE(fitter._rectTransform.isMissing());
    fitter._rectTransform = other;
    engine.tick(0.016);
    EXPECT_EQ(other.anchorMax(), (eng::Vector2{1, 0.95f}));
    EXPECT_EQ(panelRect.anchorMax(), (eng::Vector2{1, 1}));
}

}  // namespace
