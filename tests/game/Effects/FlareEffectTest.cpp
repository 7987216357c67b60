// The flare's presets (sprite, tint, scales, particle systems), its flash and fade, its completion, and a
// flare that goes with the entity it follows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene/SceneObject.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace flare_effect_test {

using namespace Glissom::Effects;

// Spawns flares on one owner object and follows them tick by tick until they are gone. The helper
// gives each flare three sprites with distinct names, so a test can tell which one a preset
// picked. Handles to the renderer and the particle systems are taken before the first tick, and
// what they show is read after it. A counting callback separates the two ways a flare ends: it
// runs once when the flare lives out its time and not at all when the owner is destroyed first.
class FlareEffectTest : public test::GameEffectsFixture {
protected:
    eng::SceneObject& owner = engine.createObject("owner");

    FlareEffect& Flare(FlareEffectTypes type, FlareEffect::Action onComplete = {}) {
        FlareEffect& flare = particles().CreateFlareEffect(owner, type, {}, std::move(onComplete), true);
        flare.LevelUpSprite = makeSprite("LevelUp");
        flare.ApplyFBSprite = makeSprite("ApplyFB");
        flare.BurstEffectSprite = makeSprite("Burst");
        return flare;
    }
};

TEST_F(FlareEffectTest, EachTypeShowsItsPreset) {
    struct Case {
        FlareEffectTypes type;
        const char* sprite;
        bool warm;
        float startScale, endScale;
        bool flare, reverse, burst;
    };
    const Case cases[] = {
        {FlareEffectTypes::HurryEntity, "ApplyFB", true, 1.75f, 0.0f, true, false, false},
        {FlareEffectTypes::SpentHC, "ApplyFB", true, 1.75f, 0.0f, true, false, false},
        {FlareEffectTypes::CollectNectar, "ApplyFB", false, 0.875f, 0.0f, false, false, false},
        {FlareEffectTypes::LayEgg, "LevelUp", false, 1.75f, 0.0f, true, false, false},
        {FlareEffectTypes::FeedFrog, "ApplyFB", true, 1.75f, 0.0f, true, false, false},
        {FlareEffectTypes::LevelUpMoth, "Burst", false, 0.75f, 0.0f, false, false, true},
        {FlareEffectTypes::UpgradeBeeFly, "LevelUp", false, 1.75f, 0.0f, false, false, false},
        {FlareEffectTypes::PickupFlower, "Burst", true, 0.0f, 1.75f, false, true, false},
    };
    for (const Case& c : cases) {
        FlareEffect& flare = Flare(c.type);
        const eng::Ref<eng::SpriteRenderer> shown = flare.spriteRenderer;
        // The order here is the order of the flags array below, so index 0 is the flare, 1 the
        // reverse flare and 2 the burst.
        const eng::Ref<eng::ParticleSystem> systems[] = {flare.flareSparkles, flare.reverseFlareSparkles,
                                                         flare.burstSparkles};
        engine.tick(dt);
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(shown->sprite->name(), c.sprite) << type;
        const eng::Color tint = shown->color;
        // A warm tint has blue at 132 and red at 254 out of 255, a plain one has both at full;
        // green is not compared.
        EXPECT_NEAR(tint.b, c.warm ? 132.0f / 255.0f : 1.0f, 1e-6) << type;
        EXPECT_NEAR(tint.r, c.warm ? 254.0f / 255.0f : 1.0f, 1e-6) << type;
        const bool flags[] = {c.flare, c.reverse, c.burst};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(systems[i]->isPlaying(), flags[i]) << type << " system " << i;
            EXPECT_EQ(systems[i]->sceneObject().activeSelf(), flags[i]) << type << " system " << i;
        }
        const float early = shown->sceneObject().transform().localScale().x;
        // Both sides are booleans. The pick-up flower goes from 0 to 1.75, so its early scale must
        // be above 0; a row that shrinks from 1.75 must not be above 1.75 after one tick.
        EXPECT_EQ(c.endScale > c.startScale, early > c.startScale)
            << type << ": only the pick-up flower grows";
        // Runs this flare out before the next row makes its own on the same owner.
        lifetime(flare.sceneObject());
    }
}

TEST_F(FlareEffectTest, ItFlashesInDuringItsFirstTenthAndCompletesAsItGoes) {
    int completed = 0;
    FlareEffect& flare = Flare(FlareEffectTypes::UpgradeBeeFly, [&] { ++completed; });
    const eng::Ref<eng::SpriteRenderer> shown = flare.spriteRenderer;
    const double born = engine.time().time;
    engine.tick(dt);
    EXPECT_LT(shown->color.a, 1.0f);
    // One tick has passed before the wait begins, so dt is added back to measure from birth.
    ExpectAbout(dt + until([&] { return shown->color.a == 1.0f; }), 0.2, "fully shown at a tenth of its 2 s");
    // This lands at about 1.2 s of 2, past the flash and inside the fade, so alpha must lie
    // strictly between 0 and 1.
    run(1.0);
    EXPECT_GT(shown->color.a, 0.0f);
    EXPECT_LT(shown->color.a, 1.0f);
    EXPECT_EQ(completed, 0);
    lifetime(flare.sceneObject());
    ExpectAbout(engine.time().time - born, 2.0, "gone at 2 s");
    EXPECT_EQ(completed, 1);
}

TEST_F(FlareEffectTest, AFlareThatGoesWithItsEntityNeverCompletes) {
    int completed = 0;
    FlareEffect& flare = Flare(FlareEffectTypes::HurryEntity, [&] { ++completed; });
    // The handle can still be asked once the flare is destroyed, when the plain reference no
    // longer may be used.
    const eng::Ref<eng::SceneObject> held(flare.sceneObject());
    run(0.3);
    owner.destroy();
    run(1.0);
    EXPECT_TRUE(held.isMissing());
    EXPECT_EQ(completed, 0);
}

}  // namespace flare_effect_test
}  // namespace
