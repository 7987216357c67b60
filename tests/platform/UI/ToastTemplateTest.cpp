/*
 * Drives a toast built from the widget template through its fades, its five-second moment, its
 * placement and its flashing. The fixture attaches one toast above an entity; each test then calls
 * the toast, advances the engine in quarter-second frames and reads the alpha and enabled state of
 * the label and the bar. Fades take half a second, so one frame is half a fade. The placement test
 * builds further toasts of its own, left unattached until it has turned their parent.
 */
#include "platform/UI/ToastTemplate.h"

#include <gtest/gtest.h>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Installers/WidgetTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;

// A quarter of a second is exact in binary, so summed frames land on the fade and wait boundaries
// without rounding.
constexpr double kToastFrame = 0.25;

// A toast from the shipped template, attached above an entity with its bar in use.
class ToastTemplateTest : public test::EngineTest {
protected:
    // Declared before `toast`, because make() attaches the toast to this entity while the fixture
    // is still being constructed.
    eng::SceneObject& entity = engine.createObject("entity");
    ToastTemplate& toast = make(true);

    ToastTemplate& make(bool attached) {
        eng::SceneObject& copy = engine.createObject("Toast");
        VerrinGamePlatform::Installers::WidgetTemplates::Toast().build(copy);
        // The component is looked up below the copy's root, with inactive objects included, since
        // the toast may start hidden.
        auto& made = *copy.getComponentInChildren<ToastTemplate>(true);
        if (attached) made.AddToastToGameObject(entity, ToastDisplayType::AboveEntity, {0, 2, 0}, true, false);
        return made;
    }
    float labelAlpha() const { return toast.label->color.a; }
    bool labelOn() const { return toast.label->enabled(); }
    float barAlpha() const { return toast.progressbar->fill->color.a; }
    bool barOn() const { return toast.progressbar->Enabled(); }
};

TEST_F(ToastTemplateTest, AMomentFadesBothInAndThenTheLabelOutWhileTheBarStays) {
    toast.ShowToastForAMoment(false, true, true, false);
    engine.tick(kToastFrame);
    EXPECT_TRUE(labelOn());
    EXPECT_TRUE(barOn());
    EXPECT_FLOAT_EQ(labelAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(barAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(toast.progressbar->backing->color.a, 0.25f * 0.5f) << "the backing at a quarter";
    engine.tickSeconds(4.5, kToastFrame);  // 4.75 s
    EXPECT_FLOAT_EQ(labelAlpha(), 1.0f);
    engine.tickSeconds(0.5, kToastFrame);  // the wait ran out at 5 s
    EXPECT_LT(labelAlpha(), 1.0f);
    // At 5.75 s the half-second fade that began at 5 s is over and the label is switched off. The
    // bar stays because the last argument was false; the next test passes true and loses both.
    engine.tickSeconds(0.5, kToastFrame);
    EXPECT_FALSE(labelOn());
    EXPECT_TRUE(barOn());
    EXPECT_FLOAT_EQ(barAlpha(), 1.0f);
}

TEST_F(ToastTemplateTest, ASecondMomentKeepsTheToastUpFiveSecondsAfterIt) {
    toast.ShowToastForAMoment(false, true, true, true);
    engine.tickSeconds(3.0, kToastFrame);
    // The second call comes at 3 s and moves the end of the wait from 5 s to 8 s. The label is
    // therefore still full at 7.5 s and gone at 8.5 s.
    toast.ShowToastForAMoment(false, true, true, true);
    engine.tickSeconds(4.5, kToastFrame);  // 2.5 s past the first call's end
    EXPECT_TRUE(labelOn());
    EXPECT_FLOAT_EQ(labelAlpha(), 1.0f);
    engine.tickSeconds(1.0, kToastFrame);
    EXPECT_FALSE(labelOn());
    EXPECT_FALSE(barOn()) << "the bar fades out with it";
}

TEST_F(ToastTemplateTest, TheOffsetTurnsAgainstTheParentAndStretchesOffTheUpright) {
    struct Case {
        float parentDegrees;
        eng::Vector3 offset;
        eng::Vector3 placed;
    };
    // With the parent at 90 degrees, (1, 0) turned back by 90 becomes (0, -1) and is stretched to
    // (0, -2). At 180 degrees it becomes (-1, 0), stretched to (-3, 0). Upright, the offset is
    // unchanged, and z passes through in each case.
    const Case cases[] = {
        {0, {1, 2, 3}, {1, 2, 3}},
        {90, {1, 0, 0}, {0, -2, 0}},  // the root turned by −90: θ = 270
        {180, {1, 0, 0}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        eng::SceneObject& parent = engine.createObject("turned");
        parent.transform().setLocalRotation(eng::Quaternion::euler(0, 0, c.parentDegrees));
        ToastTemplate& turned = make(false);
        turned.AddToastToGameObject(parent, ToastDisplayType::BelowEntity, c.offset, false, false);
        // The offset is applied to the toast object's parent, the root that was attached, and not
        // to the object carrying the component.
        const eng::Vector3 at = turned.sceneObject().parent()->transform().localPosition();
        EXPECT_NEAR(at.x, c.placed.x, 1e-5) << c.parentDegrees;
        EXPECT_NEAR(at.y, c.placed.y, 1e-5) << c.parentDegrees;
        EXPECT_EQ(at.z, c.placed.z) << c.parentDegrees;
        EXPECT_EQ(turned.ToastType, ToastDisplayType::BelowEntity);
    }
}

TEST_F(ToastTemplateTest, AnInstantShowStillFadesInAndAnInstantHideEndsAtOnce) {
    toast.SetVisible(true, true, true, true);
    // Even with the instant flag a show starts from zero alpha and needs half a second of ticks to
    // reach full.
    EXPECT_EQ(labelAlpha(), 0.0f);
    engine.tickSeconds(0.5, kToastFrame);
    EXPECT_EQ(labelAlpha(), 1.0f);
    bool done = false;
    toast.SetVisibleSeperate(false, false, true, true, true, [&] { done = true; });
    // No tick has run since the call, so the callback must have been invoked before it returned.
    EXPECT_TRUE(done);
    EXPECT_FALSE(labelOn());
    EXPECT_FALSE(barOn());
}

TEST_F(ToastTemplateTest, WhileTheHudIsOffEveryCallIsIgnored) {
    // Set before the calls, which must then change nothing. The completion callback is dropped
    // too, so a caller cannot count on it while the HUD is off.
    VerrinConstants::DisableAllHudElements() = true;
    bool done = false;
    toast.ShowToastForAMoment(false, true, true, true);
    toast.SetVisibleSeperate(true, true, false, true, true, [&] { done = true; });
    toast.SetFlashText(true);
    engine.tickSeconds(1.0, kToastFrame);
    EXPECT_FALSE(labelOn());
    EXPECT_FALSE(done);
    EXPECT_FALSE(toast.flashLabelText);
}

TEST_F(ToastTemplateTest, TheFlashLoopSwingsBetweenFullAndSevenTenthsUntilCleared) {
    toast.SetVisible(true, false, false, true);
    // Shows the label alone and lets its fade-in finish, so the flash starts from full alpha.
    engine.tickSeconds(0.5, kToastFrame);
    toast.SetFlashText(true);
    engine.tickSeconds(1.0, kToastFrame);  // up to 1, then down to 0.7
    EXPECT_NEAR(labelAlpha(), 0.7f, 1e-5);
    toast.SetFlashText(false);
    engine.tickSeconds(0.5, kToastFrame);
    // Clearing the flag lets the running fade end and starts no other. The value reached is not
    // asserted, just that it no longer changes over the next 2 s.
    const float kept = labelAlpha();
    engine.tickSeconds(2.0, kToastFrame);
    EXPECT_EQ(labelAlpha(), kept) << "the loop ended with the fade it was in";
}

}  // namespace
