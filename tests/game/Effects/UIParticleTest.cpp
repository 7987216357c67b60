// The collection book's interface bursts: the sparkles' flights from their draws, the flash only when
// there is one, the spiral's sparkles gone at its centre, and both bursts gone when switched off.
#include <gtest/gtest.h>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/MathExtensions.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace ui_particle_test {

using namespace Glissom::Effects;

// Runs the two interface bursts from the particle factory and watches their parts through handles
// that can report a destroyed object. The flight test scripts the random draws so that the end
// point can be worked out; the others depend on time or on switching the burst off.
class UIParticleTest : public test::GameEffectsFixture {};

TEST_F(UIParticleTest, EachSparkleFliesOutToItsDrawnPointAndShrinksAway) {
    eng::UiRect& rect = particles().CreateUIParticle();
    auto& burst = *rect.sceneObject().getComponent<UIParticle>();
    // With no flash and a single sparkle, the queued draws go to that sparkle alone. Both changes
    // come before the first tick, which starts the flight.
    burst.burstImage = nullptr;
    burst.sparkles.resize(1);
    const eng::Ref<eng::UiRect> sparkle = burst.sparkles[0];
    // The first two draws, 200 and 90, are the arguments of the expected end point below; the 90
    // is also the sparkle's turn about z. They must be queued before the tick that uses them.
    engine.random().queueFloats({200.0f, 90.0f, 1.0f, 1.0f, 0.7f});
    engine.tick(dt);
    EXPECT_EQ(sparkle->sceneObject().transform().localRotation(), eng::Quaternion::euler(0, 0, 90));
    run(0.5);
    EXPECT_GT(sparkle->sceneObject().transform().localPosition().y, 0.0f) << "on its way";
    run(0.6);
    const eng::Vector2 end = Quorrel::Extensions::MathExtensions::GetPointInDirection(200.0f, 90.0f);
    EXPECT_NEAR(sparkle->sceneObject().transform().localPosition().x, end.x, 1e-3);
    EXPECT_NEAR(sparkle->sceneObject().transform().localPosition().y, end.y, 1e-3);
    EXPECT_EQ(sparkle->sceneObject().transform().localScale(), (eng::Vector3{0, 0, 0}));
    // The image has a transform of its own inside the sparkle, so its bob is measured apart from
    // the flight.
    eng::Image& image = *UIParticle::ImageOf(*sparkle);
    EXPECT_NEAR(image.sceneObject().transform().localPosition().y, 0.0f, 1e-3) << "the bob comes back";
}

TEST_F(UIParticleTest, TheFlashFadesWhenThereIsOne) {
    eng::UiRect& rect = particles().CreateUIParticle();
    const eng::Ref<eng::Image> flash = rect.sceneObject().getComponent<UIParticle>()->burstImage;
    engine.tick(dt);
    EXPECT_TRUE(flash->sceneObject().activeSelf());
    run(1.1);
    EXPECT_EQ(flash->color.a, 0.0f);
}

TEST_F(UIParticleTest, TheSpiralsSparklesGoAtItsCentre) {
    eng::UiRect& rect = particles().CreateUISpiralParticle();
    auto& spiral = *rect.sceneObject().getComponent<UISpiralParticle>();
    const eng::Ref<eng::UiRect> first = spiral.sparkles[0];
    engine.tick(dt);
    EXPECT_FALSE(first.isMissing());
    // About 1.1 s in all, past the sparkle's spiral but short of the 2 s for which the parent
    // stays.
    run(1.1);
    EXPECT_TRUE(first.isMissing()) << "each sparkle goes when its spiral ends";
    EXPECT_FALSE(eng::Ref<eng::SceneObject>(spiral.sceneObject()).isMissing())
        << "the spiral stays until 2 s";
}

TEST_F(UIParticleTest, BothBurstsGoWhenSwitchedOff) {
    eng::SceneObject* bursts[] = {&particles().CreateUIParticle().sceneObject(),
                                  &particles().CreateUISpiralParticle().sceneObject()};
    engine.tick(dt);
    for (eng::SceneObject* burst : bursts) {
        const eng::Ref<eng::SceneObject> held(*burst);
        burst->setActive(false);
        // Gives the removal a frame to take effect before the handle is asked.
        engine.tick(dt);
        EXPECT_TRUE(held.isMissing());
    }
}

}  // namespace ui_particle_test
}  // namespace
