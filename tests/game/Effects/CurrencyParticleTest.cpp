// The currency particle's rise and show: the label and its sparkle come together part-way up, an amount
// of 0 still shows, the interface twin rises in interface units without a sparkle, and the gem particle
// the installer binds shows its amount at the top.
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "game/Effects/GemParticle.h"
#include "game/Effects/GenericSparkle.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace currency_particle_test {

using namespace Glissom::Effects;

// Follows currency particles from creation through rise, wait and fade, checking when the label
// appears and what comes with it. The world particle and its interface twin are made through the
// particle manager, the gem through its own factory. References to the label or image are taken
// before the clock runs, and each later step continues from the time already spent.
class CurrencyParticleTest : public test::GameEffectsFixture {
protected:
    int sparkles() {
        int count = 0;
        // Children already marked for destruction are left out, so the count holds only sparkles
        // that are still live.
        for (const auto& child : layer("8").children())
            if (!child->isPendingDestroy() && child->getComponent<GenericSparkle>() != nullptr) ++count;
        return count;
    }
};

TEST_F(CurrencyParticleTest, TheLabelAndItsSparkleShowTogetherHalfWayUpTheRise) {
    CurrencyParticle& particle = particles().CreateSCParticle({2, 1, 0}, 0);
    const eng::Ref<eng::WorldText> label = particle.label;
    engine.tick(dt);
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(sparkles(), 0);
    // The extra dt stands for the frame ticked above, before the wait began.
    ExpectAbout(until([&] { return label->enabled(); }) + dt, 0.625, "the label shows");
    EXPECT_EQ(label->text, "0") << "an amount of 0 still shows";
    ASSERT_EQ(sparkles(), 1) << "with its sparkle";
    for (const auto& child : layer("8").children()) {
        if (child->getComponent<GenericSparkle>() == nullptr) continue;
        // The sparkle is already at y 2.4, the height where the rise from 1 ends, although the
        // particle is still on its way there.
        EXPECT_EQ(child->transform().localPosition(), (eng::Vector3{2, 2.4f, 0})) << "at the top of the rise";
    }
    run(0.6);
    EXPECT_NEAR(particle.sceneObject().transform().localPosition().y, 2.4f, 0.01f) << "settled at the top";
    EXPECT_EQ(particle.icon->color.a, 1.0f) << "still waiting";
    // About 1.2 s have passed by now, and this brings it to about 1.9 s, inside the fade.
    run(0.7);
    EXPECT_LT(particle.icon->color.a, 1.0f) << "fading";
    EXPECT_LT(label->color.a, 1.0f);
}

TEST_F(CurrencyParticleTest, TheInterfaceTwinRisesInInterfaceUnitsAndFadesItsImage) {
    eng::SceneObject& panel = engine.createObject("panel");
    CurrencyParticle& particle = particles().CreateUICurrencyParticle(panel, 12, "HC", 1.0f, std::nullopt);
    const double born = engine.time().time;
    // The factory returns the base type, and the cast is valid only because this call makes the
    // interface variant.
    const eng::Ref<eng::Image> image = static_cast<CurrencyParticleUI&>(particle).currencyImage;
    // A negative result means the condition was not met in time, so the test stops here before
    // reading a null sprite.
    ASSERT_GE(until([&] { return image->sprite != nullptr; }), 0.0);
    EXPECT_EQ(image->sprite->name(), "HC") << "on its image, not its icon";
    run(1.5);
    EXPECT_NEAR(particle.sceneObject().transform().localPosition().y, 125.0f, 0.5f);
    EXPECT_EQ(particle.label->text, "12");
    EXPECT_EQ(sparkles(), 0);
    lifetime(particle.sceneObject());
    ExpectAbout(engine.time().time - born, 2.2, "it fades its image and goes");
    // The image went with its object, and the reference now reads as null rather than dangling.
    EXPECT_EQ(image.get(), nullptr);
}

TEST_F(CurrencyParticleTest, TheGemShowsItsValueAtTheTopAndGoesAfterItsWait) {
    particles();
    GemParticle& gem = container.resolve<GemParticle::Factory>().Create();
    // The amount is set before the first tick, so it is in place when the label is filled at the
    // top.
    gem.coinValue = 3;
    const eng::Ref<eng::WorldText> label = gem.label;
    const double born = engine.time().time;
    engine.tick(dt);
    EXPECT_FALSE(label->enabled());
    ExpectAbout(until([&] { return label->enabled(); }) + dt, 1.0, "at the end of its 1 s rise");
    EXPECT_EQ(label->text, "3");
    EXPECT_NEAR(gem.sceneObject().transform().localPosition().y, 1.0f, 1e-4);
    // This runs out the rest of its life; the total is taken from born, so it includes the 1 s
    // rise.
    lifetime(gem.sceneObject());
    ExpectAbout(engine.time().time - born, 4.0, "after its wait and fade");
}

}  // namespace currency_particle_test
}  // namespace
