// The emitter stand-in: play, stop and clear reach the child emitters; a stop that lets particles finish
// keeps the emitter playing until its last particle; the end of a play runs the stop action once; the
// trigger module keeps its shapes by index.
#include <gtest/gtest.h>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

// The parent emitter sits on the root and the child emitter two levels below, under an object that
// has no emitter. Calls that reach the child therefore have to search the whole subtree, not just
// the direct children.
class ParticleSystemTest : public test::EngineTest {
protected:
    // Members are initialised in the order they are declared, so the root must stay ahead of the
    // two emitters built on it.
    eng::SceneObject& root = engine.createObject("Effect");
    eng::ParticleSystem& parent = root.addComponent<eng::ParticleSystem>();
    eng::ParticleSystem& child =
        root.createChild("Sub").createChild("SubSub").addComponent<eng::ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenWhenAsked) {
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    // Live particles are what keeps the child playing later, after its emission has stopped.
    child.emit(3);
    parent.stop(false);
    EXPECT_TRUE(child.isEmitting()) << "without children";
    // The parent has already stopped by now, yet the call must still be passed on to the child.
    parent.stop(true, eng::ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(child.isEmitting());
    EXPECT_TRUE(child.isPlaying()) << "three particles still alive";
    // Emission is over, so losing the last particle ends the play without another stop call.
    child.setParticleCount(0);
    EXPECT_FALSE(child.isPlaying());
    child.play();
    child.emit(2);
    parent.clear();
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(child.isPlaying()) << "clearing does not stop";
    // Called without arguments, stop reaches the children and ends their play at once.
    parent.stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, TheEndOfAPlayRaisesTheStoppedEventOnce) {
    int stopped = 0;
    parent.main.stopAction = eng::ParticleStopAction::Callback;
    parent.onSystemStopped.add([&] { ++stopped; });
    // There is no play to end yet, so stopping must not run the stop action.
    parent.stop();
    EXPECT_EQ(stopped, 0) << "never played";
    parent.play(false);
    parent.emit(2);
    // Lets the two particles live on, which delays the event until the count reaches zero.
    parent.stop(false, eng::ParticleStopBehavior::StopEmitting);
    EXPECT_EQ(stopped, 0) << "two particles still alive";
    parent.setParticleCount(1);
    EXPECT_EQ(stopped, 0);
    parent.setParticleCount(0);
    EXPECT_EQ(stopped, 1);
    // Neither a second stop nor another count of zero may raise the event again for the same play.
    parent.stop(false);
    parent.setParticleCount(0);
    EXPECT_EQ(stopped, 1) << "already stopped";
    parent.play(false);
    parent.stop(false);
    EXPECT_EQ(stopped, 2) << "stopped with no particles";
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    struct Row {
        eng::ParticleStopAction action;
        bool active, destroyed;
    };
    // Destroy only marks the object: with no tick in between it is still active and pending
    // destruction. Disable turns the object off immediately.
    for (const Row& row : {Row{eng::ParticleStopAction::None, true, false},
                           Row{eng::ParticleStopAction::Disable, false, false},
                           Row{eng::ParticleStopAction::Destroy, true, true}}) {
        eng::SceneObject& object = engine.createObject("Burst");
        auto& system = object.addComponent<eng::ParticleSystem>();
        system.main.stopAction = row.action;
        system.play();
        system.stop();
        EXPECT_EQ(object.activeSelf(), row.active) << static_cast<int>(row.action);
        EXPECT_EQ(object.isPendingDestroy(), row.destroyed) << static_cast<int>(row.action);
    }
}

TEST_F(ParticleSystemTest, TriggerShapesAreKeptByIndex) {
    auto& first = engine.createObject("first").addComponent<eng::BoxShape2>();
    auto& second = engine.createObject("second").addComponent<eng::BoxShape2>();
    // Setting index 2 on an empty list grows it to three places, with 0 and 1 left empty.
    parent.trigger.setCollider(2, &second);
    EXPECT_EQ(parent.trigger.colliderCount(), 3);
    EXPECT_EQ(parent.trigger.getCollider(0), nullptr) << "an empty place";
    EXPECT_EQ(parent.trigger.getCollider(2), &second);
    parent.trigger.setCollider(0, &first);
    // A negative index is ignored, for writing here and for reading below.
    parent.trigger.setCollider(-1, &second);
    EXPECT_EQ(parent.trigger.getCollider(0), &first);
    EXPECT_EQ(parent.trigger.getCollider(-1), nullptr);
    EXPECT_EQ(parent.trigger.getCollider(3), nullptr) << "past the list";
    // The module isn't told about the destruction; after the tick its entry has to read as null by
    // itself.
    second.sceneObject().destroy();
    engine.tick(0.02);
    EXPECT_EQ(parent.trigger.getCollider(2), nullptr) << "gone with its object";
}

}  // namespace
