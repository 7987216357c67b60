// A wedge of the prize wheel read as data: its fade targets, its turn upright when won, and the timing of
// its show against the completion and the blocker.
#include "platform/UI/VideoMenu/PrizeWedge.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "tests/support/EngineTest.h"

namespace {
namespace prize_wedge_test {

using VerrinGamePlatform::UI::PrizeWedge;

// Puts a wedge together by hand in a small wheel, with a separate blocker object to show it on.
class PrizeWedgeTest : public test::EngineTest {
protected:
    PrizeWedgeTest() {
        // The icon has to be the first child: the wedge takes half of that child's height, turned
        // downwards, as the place for its show, so 240 gives -120.
        eng::SceneObject& icon = wedgeObject.createChild("Icon");
        icon.transform().setLocalPosition({0.0f, 240.0f, 0.0f});
        wedge._rewardIcon = icon.addComponent<eng::Image>();
        wedge._amountLabel = wedgeObject.createChild("Amount").addComponent<eng::RichLabel>();
        wedge._wedgeSprite = wedgeObject.createChild("Backing").addComponent<eng::Image>();
        eng::SceneObject& rays = wedgeObject.createChild("Rays");
        wedge._rewardRays = rays.addComponent<eng::Image>();
        rays.setActive(false);
        // A sibling on either side puts the wedge in the middle, at index 1, so a return to the
        // wrong place among the children would show.
        wheel.createChild("Before");
        wedgeObject.setParent(&wheel);
        wheel.createChild("After");
        wedge.index = 1;
        wedgeObject.setSiblingIndex(1);
        shade = &blockerObject.addComponent<eng::Image>();
        blockerObject.setActive(false);
        // A frame runs before any test reads the wedge, with all its parts already set.
        engine.tick(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60.0;
    eng::SceneObject& wheel = engine.createObject("Wheel");
    eng::SceneObject& wedgeObject = engine.createObject("Wedge");
    // References are bound in the order of declaration, so the wedge must come after the object it
    // is added to.
    PrizeWedge& wedge = wedgeObject.addComponent<PrizeWedge>();
    eng::SceneObject& blockerObject = engine.createObject("Blocker");
    eng::Image* shade = nullptr;
};

TEST_F(PrizeWedgeTest, AnInactiveWedgeFadesToHalfOnTheOlderWheelAndStaysHiddenOnTheNewer) {
    EXPECT_FLOAT_EQ(wedge.Opacity(), 0.0f) << "a wedge starts transparent";
    EXPECT_FLOAT_EQ(wedge._inversePostition.y, -120.0f) << "half its first child's height, below";
    struct Case {
        bool legacy, active;
        float opacity;
    };
    for (const Case& c : {Case{false, true, 1.0f}, Case{true, true, 1.0f}, Case{true, false, 0.5f},
                          Case{false, false, 0.0f}}) {
        SCOPED_TRACE(std::string(c.legacy ? "legacy" : "modern") + (c.active ? " active" : " inactive"));
        wedge.IsLegacyWedge = c.legacy;
        wedge.SetWedgeActive(c.active);
        wedge.RefreshUI();
        wedge.FadeWedge(true, 0.2f);
        // The delay is 0.2 seconds and the fade takes half a second. The checks fall at 0.15,
        // before the delay ends; at 0.45, halfway through; and at 0.85, after the end.
        engine.tickSeconds(0.15, kFrame);
        EXPECT_FLOAT_EQ(wedge.Opacity(), 0.0f) << "nothing before the delay";
        engine.tickSeconds(0.3, kFrame);
        EXPECT_NEAR(wedge.Opacity(), c.opacity / 2.0f, 0.05f);
        engine.tickSeconds(0.4, kFrame);
        EXPECT_FLOAT_EQ(wedge.Opacity(), c.opacity);
        EXPECT_FLOAT_EQ(wedge._amountLabel.get()->color.a, c.opacity);
        EXPECT_FLOAT_EQ(wedge._wedgeSprite.get()->color.a, c.legacy ? c.opacity : 0.0f)
            << "only the older wheel fades its art";
        // The newer wheel leaves the art's alpha alone, so the value from an older-wheel case
        // would stay and fail the next check for zero.
        wedge._wedgeSprite.get()->color.a = 0.0f;
    }
}

TEST_F(PrizeWedgeTest, AWonWedgeTurnsTheShortWayUprightAndComesBackToItsPlace) {
    struct Case {
        float angle;
        float halfway;  // its own turn halfway through the show
    };
    // 300 degrees is the same as -60, so the short way passes -30 at half time and not 150; 120 is
    // already the shorter side and passes 60.
    for (const Case& c : {Case{300.0f, -30.0f}, Case{120.0f, 60.0f}}) {
        SCOPED_TRACE(c.angle);
        // The cases share one wedge, so the turn left by the case before is taken off first.
        wedgeObject.transform().setLocalRotation({});
        wedge.SetPostion(c.angle);
        EXPECT_FLOAT_EQ(wedge.Angle(), c.angle);
        // The blocker is switched on here and starts transparent, so the show has to darken it by
        // itself.
        blockerObject.setActive(true);
        shade->color.a = 0.0f;
        int completed = 0;
        wedge.PlayRewardAnimation([&] { ++completed; }, -5.0f, eng::Ref<eng::Image>(shade));
        EXPECT_EQ(wedgeObject.parent(), &blockerObject) << "shown above the darkened wheel";
        engine.tickSeconds(0.25, kFrame);
        EXPECT_NEAR(wedge.ZAngle(), c.halfway, 5.0f);
        // 0.52 seconds in all, just past the half second that the move and the turn take.
        engine.tickSeconds(0.27, kFrame);
        EXPECT_NEAR(wedge.ZAngle(), 0.0f, 0.01f) << "upright";
        EXPECT_NEAR(wedgeObject.transform().localPosition().y, -120.0f, 0.01f);
        EXPECT_FLOAT_EQ(shade->color.a, PrizeWedge::BlockerShownAlpha);
        EXPECT_TRUE(wedge._rewardRays.get()->sceneObject().activeSelf());

        // Two seconds after it reached its place the completion runs, before the blocker fades.
        engine.tickSeconds(1.9, kFrame);
        // At 2.42 seconds the show is still holding; the next 0.12 bring it to 2.54, past the half
        // second of movement and the two seconds of waiting.
        EXPECT_EQ(completed, 0);
        engine.tickSeconds(0.12, kFrame);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(blockerObject.activeSelf());
        EXPECT_EQ(wedgeObject.parent(), &wheel);
        EXPECT_EQ(wedgeObject.siblingIndex(), 1);
        // The angle is read back with a sign, so a wedge placed at 300 reports -60.
        EXPECT_NEAR(wedge.ZAngle(), c.angle > 180.0f ? c.angle - 360.0f : c.angle, 0.01f)
            << "back at its angle";
        // The blocker and the rays go away after the completion, and the fade must not call it a
        // second time.
        engine.tickSeconds(0.35, kFrame);
        EXPECT_FALSE(blockerObject.activeSelf());
        EXPECT_FALSE(wedge._rewardRays.get()->sceneObject().activeSelf());
        EXPECT_EQ(completed, 1);
    }
}

// The newer wheel ends its turn at 0, while this one jumps to 0 and then moves by the opposite of
// the extra angle: -5 gives 5. Its place for the show also differs, at -1 and not -120.
TEST_F(PrizeWedgeTest, TheOlderWheelsWedgeTurnsUprightAtOnceThenTakesTheOvershootBack) {
    wedge.IsLegacyWedge = true;
    wedge.SetPostion(90.0f);
    blockerObject.setActive(true);
    wedge.PlayRewardAnimation({}, -5.0f, eng::Ref<eng::Image>(shade));
    EXPECT_NEAR(wedge.ZAngle(), 0.0f, 0.2f) << "upright at once";
    engine.tickSeconds(0.52, kFrame);
    EXPECT_NEAR(wedge.ZAngle(), 5.0f, 0.01f);
    EXPECT_NEAR(wedgeObject.transform().localPosition().y, -1.0f, 0.01f);
}

TEST_F(PrizeWedgeTest, TheRewardShowsItsIconAndAmountAndTheTierTintKeepsTheFade) {
    wedge.SetRewardUI(nullptr, 350);
    EXPECT_EQ(wedge._amountLabel.get()->text, "350");
    // Stands for a wedge caught partway through a fade. The tint below carries an alpha of 1,
    // which must not replace the 0.25.
    wedge._wedgeSprite.get()->color.a = 0.25f;
    wedge.SetWedgeColour({0.0f, 0.784314f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(wedge._wedgeSprite.get()->color.g, 0.784314f);
    EXPECT_FLOAT_EQ(wedge._wedgeSprite.get()->color.a, 0.25f);
    // Unlike the tint, setting the backing sprite makes the art fully opaque, even when the sprite
    // is null.
    wedge.SetBackingSprite(nullptr);
    EXPECT_FLOAT_EQ(wedge._wedgeSprite.get()->color.a, 1.0f);
}

}  // namespace prize_wedge_test
}  // namespace
