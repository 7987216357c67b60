// The interface sparkle burst: defaults for zero ranges, draws within the ranges, the end at the longest
// lifetime, and the reset when switched off.
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/Particles/UIParticles.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Particles::UIParticles;

// Drives one burst object with four image sparkles through its life and checks what it records and
// leaves behind. Each test calls Initialise while the object is inactive, because switching the
// object on is what starts the burst; engine ticks then carry it through the delay and the
// lifetime. Draws() exposes the random values taken for the sparkles, so the tests check ranges
// instead of fixed numbers. At its end the burst switches its object off or, if asked, destroys
// it.
class UIParticlesTest : public test::EngineTest {
protected:
    eng::SceneObject& burstObject = engine.createObject("Burst");
    UIParticles* burst = nullptr;

    void SetUp() override {
        burstObject.setActive(false);
        burst = &burstObject.addComponent<UIParticles>();
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject& sparkle = burstObject.createChild("Sparkle");
            sparkle.addComponent<eng::Image>();
            burst->sparkles.emplace_back(sparkle);
        }
    }
    eng::SceneObject& sparkle(int i) { return *burst->sparkles[static_cast<std::size_t>(i)].get(); }
};

TEST_F(UIParticlesTest, ZeroRangesTakeTheirDefaultsEachOnItsOwn) {
    burst->Initialise({0, 0, 0}, false, 0, 0, 0, 0, 0, 800, 1000);
    EXPECT_TRUE(burst->Initialised);
    EXPECT_EQ(burst->_lifeTimeMin, 1.0f);
    EXPECT_EQ(burst->_lifeTimeMax, 2.0f);
    EXPECT_EQ(burst->_scaleMin, 0.5f);
    EXPECT_EQ(burst->_scaleMax, 1.5f);
    EXPECT_EQ(burst->_lengthMin, 800.0f) << "a value that is not 0 stays";
    EXPECT_EQ(burst->_lengthMax, 1000.0f);
    // The second call starts from its own arguments: _lengthMin goes from 800 to the default 500,
    // so nothing is kept from the call before. A lifetime minimum of 0.5 with a maximum of 0 gives
    // 0.5 to 2.
    burst->Initialise({0, 0, 0}, false, 0, 0.5f, 0, 0, 3, 0, 0);
    EXPECT_EQ(burst->_lifeTimeMin, 0.5f);
    EXPECT_EQ(burst->_lifeTimeMax, 2.0f);
    EXPECT_EQ(burst->_scaleMax, 3.0f);
    EXPECT_EQ(burst->_lengthMin, 500.0f);
    EXPECT_FALSE(sparkle(0).activeSelf()) << "Initialise switches the sparkles off";
}

TEST_F(UIParticlesTest, TheBurstDrawsInItsRangesAndEndsSwitchedOffAtTheLongestLifetime) {
    burst->Initialise({0, 0, 0}, false, 0, 0, 0, 0, 0, 0, 0);
    burstObject.setActive(true);
    ASSERT_EQ(burst->Draws().size(), 4u) << "no delay: the sparkles start at once";
    for (const auto& draw : burst->Draws()) {
        EXPECT_GE(draw.degree, 180.0f);
        EXPECT_LE(draw.degree, 360.0f);
        EXPECT_GE(draw.length, 500.0f);
        EXPECT_LE(draw.length, 1000.0f);
        EXPECT_GE(draw.time, 1.0f);
        EXPECT_LE(draw.time, 2.0f);
        EXPECT_GE(draw.startScale.x, 0.5f);
        EXPECT_LE(draw.startScale.x, 1.5f);
        EXPECT_TRUE(draw.direction == 1.0f || draw.direction == -1.0f);
    }
    EXPECT_TRUE(sparkle(0).activeSelf());
    // A copy, because the next burst replaces the draws it is compared with.
    const auto first = burst->Draws();
    // 1.9 s stays below the default longest lifetime of 2 s, and the next 0.3 s brings the total
    // to 2.2 s, clear of rounding at the limit.
    engine.tickSeconds(1.9, 0.1);
    EXPECT_TRUE(burstObject.activeSelf()) << "still before _lifeTimeMax";
    engine.tickSeconds(0.3, 0.1);
    EXPECT_FALSE(burstObject.activeSelf());
    EXPECT_FALSE(burst->Initialised);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(sparkle(i).activeSelf());
        EXPECT_EQ(sparkle(i).transform().localScale().x, 1.0f);
        EXPECT_EQ(sparkle(i).getComponent<eng::Image>()->color.a, 0.0f);
    }

    // The flag after the position asks for destruction at the end instead of switching off.
    burst->Initialise({0, 0, 0}, true, 0, 0, 0, 0, 0, 0, 0);
    burstObject.setActive(true);
    EXPECT_NE(burst->Draws()[0].degree, first[0].degree) << "a new burst draws anew";
    const eng::Ref<eng::SceneObject> handle(burstObject);
    engine.tickSeconds(2.2, 0.1);
    EXPECT_EQ(handle.get(), nullptr) << "destroyed after its life";
}

TEST_F(UIParticlesTest, ADelayHoldsTheSparklesBack) {
    burst->Initialise({3, 4, 0}, false, 0.5f, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(burstObject.transform().localPosition().x, 3.0f);
    burstObject.setActive(true);
    EXPECT_TRUE(burst->Draws().empty());
    // Six frames of 0.1 s pass the 0.5 s delay with a frame to spare.
    engine.tickSeconds(0.6, 0.1);
    EXPECT_EQ(burst->Draws().size(), 4u);
}

}  // namespace
