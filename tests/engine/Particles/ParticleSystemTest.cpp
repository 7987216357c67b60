// The emitter stand-in: play, stop and clear reach the child emitters; a stop that lets particles finish
// keeps the emitter playing until its last particle.
#include <gtest/gtest.h>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    eng::SceneObject& root = engine.createObject("Effect");
    eng::ParticleSystem& parent = root.addComponent<eng::ParticleSystem>();
    eng::ParticleSystem& child =
        root.createChild("Sub").createChild("SubSub").addComponent<eng::ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenWhenAsked) {
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    child.emit(3);
    parent.stop(false);
    EXPECT_TRUE(child.isEmitting()) << "without children";
    parent.stop(true, eng::ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(child.isEmitting());
    EXPECT_TRUE(child.isPlaying()) << "three particles still alive";
    child.setParticleCount(0);
    EXPECT_FALSE(child.isPlaying());
    child.play();
    child.emit(2);
    parent.clear();
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(child.isPlaying()) << "clearing does not stop";
    parent.stop();
    EXPECT_FALSE(child.isPlaying());
}

}  // namespace
