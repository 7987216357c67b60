// The pulsing light: dark when switched on, then between its two alphas for ever; dark again when
// switched off; a pulse of no length holds it lit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace pulsing_light_test {

using namespace Glissom::Effects;

class PulsingLightTest : public test::GameEffectsFixture {
protected:
    eng::SceneObject& pupa = engine.createObject("pupa");
};

TEST_F(PulsingLightTest, ItBreathesBetweenItsAlphasUntilSwitchedOff) {
    PulsingLight& light =
        particles().CreatePulsingLight({}, {1, 1, 1}, pupa, 0.5f, 0.8f, 0.2f, Easing::Linear, nullptr);
    const eng::Ref<eng::SpriteRenderer> shown = light.spriteRenderer;
    light.sceneObject().setActive(false);
    EXPECT_EQ(shown->color.a, 0.0f);
    light.sceneObject().setActive(true);
    EXPECT_LT(shown->color.a, 0.1f) << "it opens dark";
    run(0.5);
    float brightest = 0.0f, darkest = 1.0f;
    int turns = 0;
    bool rising = false;
    float last = shown->color.a;
    for (int frame = 0; frame < 150; ++frame) {
        engine.tick(dt);
        const float now = shown->color.a;
        brightest = std::max(brightest, now);
        darkest = std::min(darkest, now);
        if (now != last && (now > last) != rising) {
            rising = now > last;
            ++turns;
        }
        last = now;
    }
    // Each fade's first frame is taken in the frame the last one ended.
    EXPECT_NEAR(brightest, 0.8f, 0.03f);
    EXPECT_NEAR(darkest, 0.2f, 0.03f) << "it never goes dark while on";
    EXPECT_GE(turns, 4) << "three seconds of half-second fades";
    light.sceneObject().setActive(false);
    EXPECT_EQ(shown->color.a, 0.0f);
    run(1.0);
    EXPECT_EQ(shown->color.a, 0.0f) << "the pulse stopped with it";
}

TEST_F(PulsingLightTest, APulseOfNoLengthHoldsTheLightOn) {
    PulsingLight& light = particles().CreatePulsingLight({}, {1, 1, 1}, pupa);
    light.SetUp(0.0f, 0.7f, 0.1f, Easing::Linear, nullptr);
    light.FadeInOut();
    run(0.8);
    EXPECT_FLOAT_EQ(light.spriteRenderer->color.a, 0.7f);
}

}  // namespace pulsing_light_test
}  // namespace
