// How long each self-ending effect lives from its first frame: the bursts, the darkening, the species
// light in each mode, every flare preset, the interface bursts and the value particles; and the effects
// that never end by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace effect_timing_test {

using namespace Glissom::Effects;
using Glissom::Managers::GameParticleManager;

// Measures how long effects live, by creating each through the particle manager and ticking until
// its object is gone. A table covers effects that end by themselves, a second test those that must
// outlast a time limit, and a third those whose end hangs on a particle system or its duration.
// The lifetime helper reports -1 when the object is still there at the limit, which is how staying
// is told from ending.
class EffectTimingTest : public test::GameEffectsFixture {};

TEST_F(EffectTimingTest, EachEffectEndsAfterItsOwnSequence) {
    struct Case {
        const char* what;
        // Creation is deferred to a function so that an effect is born only when its row is
        // reached; made with the table, the later ones would age while the earlier ones are timed.
        std::function<eng::Component&(GameParticleManager&)> make;
        double seconds;
    };
    eng::SceneObject& owner = engine.createObject("owner");
    const auto flare = [&owner](FlareEffectTypes type) {
        // The type is captured by value because this inner function outlives the call that made
        // it; the owner is captured by reference and lives for the whole test.
        return [&owner, type](GameParticleManager& m) -> eng::Component& {
            return m.CreateFlareEffect(owner, type, {}, {}, true);
        };
    };
    const auto light = [](SpeciesMode mode) {
        return [mode](GameParticleManager& m) -> eng::Component& {
            return m.CreateSpeciesLight({}, {1, 1, 1}, mode, 0);
        };
    };
    const Case cases[] = {
        {"burst", [](auto& m) -> eng::Component& { return m.CreateBurstEffect({}); }, 2.75},
        {"area burst", [](auto& m) -> eng::Component& { return m.CreateAoeBurstEffect({}, 3.0f); }, 2.0},
        {"darkening", [](auto& m) -> eng::Component& { return m.CreateBlackOut({}); }, 3.6},
        {"species light, event", light(SpeciesMode::Event), 1.8},
        {"species light, none", light(SpeciesMode::None), 1.8},
        {"species light, new species", light(SpeciesMode::New), 2.9},
        {"flare HurryEntity", flare(FlareEffectTypes::HurryEntity), 0.75},
        {"flare SpentHC", flare(FlareEffectTypes::SpentHC), 0.75},
        {"flare CollectNectar", flare(FlareEffectTypes::CollectNectar), 0.75},
        {"flare LayEgg", flare(FlareEffectTypes::LayEgg), 0.75},
        {"flare FeedFrog", flare(FlareEffectTypes::FeedFrog), 0.5},
        {"flare LevelUpMoth", flare(FlareEffectTypes::LevelUpMoth), 0.75},
        {"flare UpgradeBeeFly", flare(FlareEffectTypes::UpgradeBeeFly), 2.0},
        {"flare PickupFlower", flare(FlareEffectTypes::PickupFlower), 0.825},
        {"coins", [](auto& m) -> eng::Component& { return m.CreateSCParticle({}, 1); }, 2.2},
        {"interface burst",
         [](auto& m) -> eng::Component& {
             // The manager's type is deduced here, so the word template is needed for getComponent
             // to parse as a template call. The component is looked up on the object because the
             // row has to return a component.
             return *m.CreateUIParticle().sceneObject().template getComponent<UIParticle>();
         },
         2.0},
        {"interface spiral",
         [](auto& m) -> eng::Component& {
             return *m.CreateUISpiralParticle().sceneObject().template getComponent<UISpiralParticle>();
         },
         2.0},
        {"label, once started",
         [](auto& m) -> eng::Component& {
             LabelParticle& label = m.CreateLabelParticle({}, "Lucky!", std::nullopt);
             // Without this call the label would stay for good, as the next test shows, so its 3.8
             // s count from here.
             label.ManualStart();
             return label;
         },
         3.8},
    };
    // One effect runs to its end before the next is made, so the rows don't overlap in time.
    for (const Case& c : cases) ExpectAbout(lifetime(c.make(particles()).sceneObject()), c.seconds, c.what);
}

TEST_F(EffectTimingTest, TheAmbientAndTheCallerEndedEffectsStay) {
    eng::SceneObject& pupa = engine.createObject("pupa");
    // Four effects that wait for their caller or simply go on; none may end within its limit.
    eng::SceneObject* stays[] = {
        &particles().CreateFuseEffect({}, 0.0f).sceneObject(),
        &particles().CreatePulsingLight({}, {1, 1, 1}, pupa).sceneObject(),
        &particles().CreateLabelParticle({}, "never started", std::nullopt).sceneObject(),
        &particles().CreateLeafParticle({}, GameParticleManager::EffectsLayer()).sceneObject(),
    };
    const auto flare = [&] {
        FlareEffect& made =
            particles().CreateFlareEffect(pupa, static_cast<FlareEffectTypes>(8), {}, {}, true);
        return &made.sceneObject();
    };
    eng::SceneObject* unknownFlare = flare();
    // The limit of 6 s is well past the longest life in the table above, 3.8 s.
    for (eng::SceneObject* object : stays) EXPECT_EQ(lifetime(*object, 6.0), -1.0) << object->name();
    EXPECT_EQ(lifetime(*unknownFlare, 1.0), -1.0) << "a flare of no preset";
}

TEST_F(EffectTimingTest, AnEffectOfASequenceEndsWithItsParticleSystemOrItsMainDuration) {
    GenericSparkle& sparkle = particles().CreateGenericSparkle({});
    // One frame lets the sparkle start before its system is stopped.
    engine.tick(dt);
    auto& system = *sparkle.sceneObject().getComponent<eng::ParticleSystem>();
    // The sparkle is marked for destruction within this call, since no tick comes before the
    // check.
    system.stop();
    EXPECT_TRUE(sparkle.sceneObject().isPendingDestroy()) << "the sparkle goes when its system stops";
    LeafBurstEffect& leaves = particles().CreateLeafBurstEffect({});
    EXPECT_TRUE(leaves.burstSparkles->isPlaying());
    // Changed after the system began to play, so it must have no effect: the leaves still end
    // after 1 s, not 1.5 s.
    leaves.burstSparkles->main.duration = 1.5f;
    FireworkSparkle& firework = particles().CreateFireworkSparkle({});
    EXPECT_TRUE(firework.fireworkSparkles->isPlaying());
    // Taken before the clock runs, because the plain reference can't be used once the object is
    // gone.
    const eng::Ref<eng::SceneObject> fireworkObject(firework.sceneObject());
    ExpectAbout(lifetime(leaves.sceneObject()), 1.0,
                "the leaves, after the duration their system had when played");
    EXPECT_TRUE(fireworkObject.isMissing()) << "the firework's second was over too";
}

}  // namespace effect_timing_test
}  // namespace
