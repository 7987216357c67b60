// The creature effect switches: emitters stopped and restarted by the state messages of their own
// creature, the aura kept to a quiet second emitter, and the emission shape turned after the parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Particles/AuraEmissionSwitch.h"
#include "platform/Particles/HoveringSwitch.h"
#include "platform/Particles/ShapeRotation.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Particles;
using VerrinGamePlatform::Managers::MessageIDs;
using Bus = VerrinGamePlatform::Managers::MessagePost<std::string>;

// The component under test sits on Effect, between the creature that carries the id and the three
// emitters. Messages go out through the shared bus, and the emitters' state is read back as a
// string.
class HoveringSwitchTest : public test::EngineTest {
protected:
    // The member order matters: effect is created as a child of creature, which must exist by
    // then.
    eng::SceneObject& creature = engine.createObject("Moth");
    eng::SceneObject& effect = creature.createChild("Effect");
    eng::ParticleSystem* emitters[3] = {};

    void SetUp() override {
        creature.addComponent<VerrinGamePlatform::Entities::GameEntity>().data.GUID = "moth-1";
        for (int i = 0; i < 3; ++i) {
            emitters[i] = &effect.createChild("Ps" + std::to_string(i)).addComponent<eng::ParticleSystem>();
            emitters[i]->play();
        }
    }
    // The optional configure step runs after the component is added and before the tick that
    // starts it, so the flags are in place when it decides what to listen to. Without it the
    // component keeps its defaults.
    template <class T>
    T& attach(void (*configure)(T&) = nullptr) {
        T& component = effect.addComponent<T>();
        if (configure != nullptr) configure(component);
        engine.tick(0.016);  // starts it
        return component;
    }
    static void broadcast(MessageIDs id, const std::string& guid) { Bus::Instance().Broadcast(id, guid); }
    // One digit for each emitter in index order, so "010" means that only emitter 1 is emitting.
    std::string emitting() const {
        std::string out;
        for (auto* ps : emitters) out += ps->isEmitting() ? '1' : '0';
        return out;
    }
};

// A flag left on stops its emitter when the state is entered. Perching spares emitter 1 and gives
// "010", pre-hovering spares 0 and 2 and gives "101", hovering spares none and gives "000". The
// rows build on each other: each exit must bring back "111" for the next one.
TEST_F(HoveringSwitchTest, EachStateStopsAndRestartsTheFlaggedEmittersOfItsOwnCreature) {
    attach<HoveringSwitch>(+[](HoveringSwitch& s) {
        s._stopPerchEmissionPs1 = false;
        s._stopPreHoverEmissionPs0 = false;
        s._stopPreHoverEmissionPs2 = false;
    });
    struct Case {
        MessageIDs message;
        const char* guid;
        const char* expected;
    };
    const Case cases[] = {
        {MessageIDs::OnEnterPerching, "moth-2", "111"},  // another creature's message
        {MessageIDs::OnEnterPerching, "moth-1", "010"},    {MessageIDs::OnExitPerching, "moth-1", "111"},
        {MessageIDs::OnEnterPreHovering, "moth-1", "101"}, {MessageIDs::OnExitPreHovering, "moth-1", "111"},
        {MessageIDs::OnEnterHovering, "MOTH-1", "111"},  // ids compare exactly
        {MessageIDs::OnEnterHovering, "moth-1", "000"},    {MessageIDs::OnExitHovering, "moth-1", "111"},
    };
    for (const Case& c : cases) {
        broadcast(c.message, c.guid);
        EXPECT_EQ(emitting(), c.expected) << static_cast<int>(c.message) << " " << c.guid;
    }
}

// Clearing all three flags of one state drops that state alone; the other two keep their default
// flags and are still listened to.
TEST_F(HoveringSwitchTest, AStateWithoutFlagsIsNotListenedTo) {
    auto& all = attach<HoveringSwitch>(+[](HoveringSwitch& s) {
        s._stopHoverEmissionPs0 = s._stopHoverEmissionPs1 = s._stopHoverEmissionPs2 = false;
    });
    EXPECT_FALSE(all.ListensToHover());
    EXPECT_TRUE(all.ListensToPerch());
    EXPECT_TRUE(all.ListensToPreHover());
}

// A stopped emitter with live particles still counts as playing, so StartEmitting has to look at
// isEmitting as well. A check of isPlaying alone would never restart it. The play count shows that
// a second call does not play it again.
TEST_F(HoveringSwitchTest, StartEmittingPlaysAnEmitterThatStoppedEmittingWithParticlesAlive) {
    eng::ParticleSystem& ps = *emitters[0];
    ps.setParticleCount(4);
    HoveringSwitch::StopEmitting(ps);
    EXPECT_TRUE(ps.isPlaying()) << "live particles finish their lives";
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 4);
    const int plays = ps.playCount();
    HoveringSwitch::StartEmitting(ps);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.playCount(), plays + 1);
    HoveringSwitch::StartEmitting(ps);
    EXPECT_EQ(ps.playCount(), plays + 1) << "already playing and emitting";
}

// The bus is a shared instance that outlives the component, so a subscription left behind would
// call into a freed object. The tick lets the removal take effect before the message goes out.
TEST_F(HoveringSwitchTest, AFreedSwitchIsNoLongerCalled) {
    auto& hovering = attach<HoveringSwitch>();
    hovering.destroy();
    engine.tick(0.016);
    broadcast(MessageIDs::OnEnterPerching, "moth-1");
    EXPECT_EQ(emitting(), "111");
}

// The particle count of emitter 1 controls emitter 0 on each frame: up to 5 the aura emits, from 6
// it stops, and at 0 it starts again.
TEST_F(HoveringSwitchTest, TheAuraEmitsOnlyWhileTheSecondEmitterIsQuiet) {
    auto& aura = attach<AuraEmissionSwitch>();
    EXPECT_FALSE(aura._stopHoverEmissionPs0);
    struct Case {
        int count;
        bool auraEmitting;
    };
    const Case cases[] = {{5, true}, {6, false}, {0, true}};
    for (const Case& c : cases) {
        emitters[1]->setParticleCount(c.count);
        engine.tick(0.016);
        EXPECT_EQ(emitters[0]->isEmitting(), c.auraEmitting) << c.count << " particles";
    }
    broadcast(MessageIDs::OnEnterHovering, "moth-1");
    // Emitter 0 is left out of the comparison because its state follows the count, not the
    // message.
    EXPECT_EQ(emitting().substr(1), "00") << "the hover message reaches emitters 1 and 2 only";
}

// The angle is atan2(dy, dx) in degrees plus 90, taken from the parent's movement since the
// previous frame.
TEST_F(HoveringSwitchTest, ShapeRotationFollowsTheParentsMotion) {
    auto& rotation = attach<ShapeRotation>();
    // The first frame measured from (0, 0) with the parent at the origin: atan2(0, 0) + 90.
    EXPECT_FLOAT_EQ(emitters[2]->shape.rotation.z, 90.0f);
    // From (0, 0) to (0, 5) is dx 0 and dy 5: 90 + 90 = 180.
    creature.transform().setPosition({0.0f, 5.0f, 0.0f});
    engine.tick(0.016);
    EXPECT_FLOAT_EQ(emitters[0]->shape.rotation.z, 180.0f) << "moving up";
    // From (0, 5) to (5, 5) is dx 5 and dy 0: 0 + 90 = 90. Measured from the origin it would be
    // 135, so the stored position must move on every frame.
    creature.transform().setPosition({5.0f, 5.0f, 0.0f});
    engine.tick(0.016);
    EXPECT_FLOAT_EQ(emitters[1]->shape.rotation.z, 90.0f) << "moving right";
    EXPECT_FLOAT_EQ(rotation._oldParentPosition.x, 5.0f);
}

}  // namespace
