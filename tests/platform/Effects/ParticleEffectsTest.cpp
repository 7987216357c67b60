// The particle pieces entities wear: a trail that goes once told to and its lifetime has passed, a one-shot
// effect that goes when its emitter's play ends, and emission by distance moved.
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "platform/Effects/CustomParticleEmission.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Effects/GenericParticle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingAudioController.h"

namespace {
namespace particle_effects_test {

using VerrinGamePlatform::Effects::CustomParticleEmission;
using VerrinGamePlatform::Effects::DragTrailTemplate;
using VerrinGamePlatform::Effects::GenericParticle;

// Time moves in steps of 0.1 seconds, so frame counts in the tests turn directly into lifetimes:
// ten frames make one second. The trail helper puts its object under a separate root, which lets
// the tests see whether the root goes too.
class ParticleEffectsTest : public test::EngineTest {
protected:
    static constexpr double dt = 0.1;

    // A trail under a root of its own, with a main emitter living `lifetime` seconds unless told otherwise.
    DragTrailTemplate& Trail(bool withMain, float lifetime = 1.0f) {
        eng::SceneObject& trailObject = root.createChild("Trail");
        auto& trail = trailObject.addComponent<DragTrailTemplate>();
        // Without a main emitter ps stays unset, and with it the lifetime that decides when the
        // trail goes. The second emitter is there in both cases.
        if (withMain) {
            trail.ps = trailObject.createChild("main").addComponent<eng::ParticleSystem>();
            trail.ps->main.startLifetime = lifetime;
        }
        trail.ps2 = trailObject.createChild("glitter").addComponent<eng::ParticleSystem>();
        return trail;
    }

    eng::SceneObject& root = engine.createObject("DragTrail");
};

TEST_F(ParticleEffectsTest, ATrailGoesWithItsRootOnceItsParticlesHaveLived) {
    DragTrailTemplate& trail = Trail(true, 1.0f);
    const eng::Ref<eng::SceneObject> rootRef(root);
    // Half a second with no order given: the trail does not count its lifetime by itself.
    engine.tickFrames(5, dt);
    EXPECT_FALSE(rootRef.isMissing()) << "not told yet";
    trail.DestroyAfterLifeTime();
    // 0.9 seconds after the order the lifetime of 1.0 is not yet over; the three frames below
    // bring it to 1.2. Checking on either side avoids relying on the exact frame at which the
    // summed steps reach 1.0.
    engine.tickFrames(9, dt);
    EXPECT_FALSE(rootRef.isMissing());
    engine.tickFrames(3, dt);
    EXPECT_TRUE(rootRef.isMissing());
}

TEST_F(ParticleEffectsTest, ATrailWithoutItsMainEmitterNeverGoesByItself) {
    DragTrailTemplate& trail = Trail(false);
    // Setting a collider with no main emitter must be harmless, as must the order to go. Ten
    // seconds then pass and both the root and the other emitter are still there.
    trail.SetCollider(nullptr, 0);
    trail.DestroyAfterLifeTime();
    engine.tickFrames(100, dt);
    EXPECT_FALSE(eng::Ref<eng::SceneObject>(root).isMissing());
    EXPECT_FALSE(trail.ps2.isMissing());
}

TEST_F(ParticleEffectsTest, ATrailMovesEachOfItsEmittersAndJoinsAParentWithItsRoot) {
    DragTrailTemplate& trail = Trail(true);
    trail.SetPositionAndRotation({1, 2, 3}, eng::Quaternion::identity());
    EXPECT_EQ(trail.ps->sceneObject().transform().position(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(trail.ps2->sceneObject().transform().position(), (eng::Vector3{1, 2, 3}));
    eng::SceneObject& holder = engine.createObject("holder");
    trail.SetParent(holder);
    // SetParent moves the trail's root under the holder, not the Trail object alone, so the pieces
    // stay together.
    EXPECT_EQ(root.parent(), &holder);
    // The references are taken before the wait because the root is destroyed during it; 12 frames
    // are 1.2 seconds against a lifetime of 1.0.
    const eng::Ref<eng::SceneObject> rootRef(root), holderRef(holder);
    trail.DestroyAfterLifeTime();
    engine.tickFrames(12, dt);
    EXPECT_TRUE(rootRef.isMissing());
    EXPECT_FALSE(holderRef.isMissing()) << "the parent it was given stays";
}

// Here the trail sits on its own topmost object, so after SetParent the topmost object is the
// holder. Destroying whatever is on top at the end would take the holder away; only the trail's
// own object may go.
TEST_F(ParticleEffectsTest, ATrailOnItsOwnRootGivenAParentTakesOnlyItselfAway) {
    eng::SceneObject& holder = engine.createObject("holder");
    eng::SceneObject& trailObject = engine.createObject("Trail");
    auto& trail = trailObject.addComponent<DragTrailTemplate>();
    trail.ps = trailObject.addComponent<eng::ParticleSystem>();
    trail.ps->main.startLifetime = 0.5f;
    const eng::Ref<eng::SceneObject> trailRef(trailObject), holderRef(holder);
    trail.SetParent(holder);
    trail.DestroyAfterLifeTime();
    // 0.8 seconds, past the lifetime of 0.5.
    engine.tickFrames(8, dt);
    EXPECT_TRUE(trailRef.isMissing());
    EXPECT_FALSE(holderRef.isMissing()) << "the parent it was given stays";
}

// Counts the calls in place of playing a sound, so the test can tell one play from none or
// several.
class Burst : public GenericParticle {
public:
    int sounds = 0;

protected:
    void PlayParticleAudio() override { ++sounds; }
};

TEST_F(ParticleEffectsTest, AOneShotEffectPlaysItsSoundAndGoesWhenItsEmitterStops) {
    test::RecordingAudioController audio;
    eng::SceneObject& object = engine.createObject("Burst");
    auto& system = object.addComponent<eng::ParticleSystem>();
    auto& burst = object.addComponent<Burst>();
    burst.Init(audio);
    system.play();
    system.emit(4);
    // The first tick after Init plays the sound and sets the emitter to report its stop, which the
    // removal further down depends on.
    engine.tick(dt);
    EXPECT_EQ(burst.sounds, 1);
    EXPECT_EQ(system.main.stopAction, eng::ParticleStopAction::Callback);
    // Only the emission ends here; the four particles already out live on, so the play is not over
    // and the object stays.
    system.stop(true, eng::ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(object.isPendingDestroy()) << "its particles still live";
    // With emission stopped and no particles left the play ends, and the object is marked for
    // destruction at once, without another tick.
    system.setParticleCount(0);
    EXPECT_TRUE(object.isPendingDestroy());
}

TEST_F(ParticleEffectsTest, EmissionByDistanceScalesEachAxisAndRoundsHalfToEven) {
    struct Row {
        eng::Vector3 movement, rates;
        int particles;
    };
    // Each axis of the movement is multiplied by its rate, and the length of the result is
    // rounded. (3, 4, 0) at rates of 1 gives 5; at rates (2, 0, 0) only x counts, giving 6. Halves
    // go to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2.
    const Row rows[] = {
        {{3, 4, 0}, {1, 1, 1}, 5},
        {{3, 4, 0}, {2, 0, 0}, 6},
        {{0.5f, 0, 0}, {1, 1, 1}, 0},
        {{1.5f, 0, 0}, {1, 1, 1}, 2},
        {{0, 0, 0}, {9, 9, 9}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CustomParticleEmission::ParticlesFor(row.movement, row.rates), row.particles);

    eng::SceneObject& object = engine.createObject("Emitter");
    auto& system = object.addComponent<eng::ParticleSystem>();
    auto& emission = object.addComponent<CustomParticleEmission>();
    // With both ends of the range equal, the rate is 2 on each axis and the count below is exact.
    emission._minEmissionRate = emission._maxEmissionRate = {2, 2, 2};
    object.transform().setPosition({3, 4, 0});
    engine.tick(dt);
    // The move from the origin scales to (6, 8, 0), whose length is 10. The next tick sees no
    // movement and adds none.
    EXPECT_EQ(system.particleCount(), 10);
    engine.tick(dt);
    EXPECT_EQ(system.particleCount(), 10) << "standing still";
}

}  // namespace particle_effects_test
}  // namespace
