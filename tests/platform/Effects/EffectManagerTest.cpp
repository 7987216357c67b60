// The effects entities wear: ability effects made from templates as named children of the entity, found
// and removed by name; the drag trail at the dragged object, testing against its shape.
#include "platform/Effects/EffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Content/AssetDatabase.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Entities/GameEntity.h"
#include "tests/support/EngineTest.h"

namespace {
namespace effect_manager_test {

using VerrinGamePlatform::Effects::DragTrailTemplate;
using VerrinGamePlatform::Effects::EffectManager;

// Builds a trail by hand in place of a prefab: a root with a Trail child that carries the
// component and the first emitter, and a second emitter one level further down. The trail's
// remaining emitter references stay unset, so the manager also has to cope with a partly filled
// template.
class Trails : public DragTrailTemplate::Factory {
public:
    DragTrailTemplate& Create() override {
        eng::SceneObject& trailObject = eng::engine().createObject("DragTrail").createChild("Trail");
        auto& trail = trailObject.addComponent<DragTrailTemplate>();
        trail.ps = trailObject.addComponent<eng::ParticleSystem>();
        trail.ps1 = trailObject.createChild("sparks").addComponent<eng::ParticleSystem>();
        return trail;
    }
};

class Wearer : public VerrinGamePlatform::Entities::GameEntity {};

// Hands the manager its trail factory and registers a template under the address that the tests
// load. The factory is declared before the manager, so it is destroyed after it. The entity is
// made in its member initializer and already exists when the constructor body runs.
class EffectManagerTest : public test::EngineTest {
protected:
    static constexpr const char* Aura = "Assets/Glissom/Prefabs/Abilities/Auras/Glow.prefab";

    EffectManagerTest() {
        effects.Init(trails);
        eng::content().registerTemplate(Aura, [](eng::SceneObject& root) { root.createChild("glow"); });
    }

    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        // A destroyed child stays in the list until the engine removes it, so those waiting to go
        // are skipped and the names show only what will remain.
        for (const auto& child : entity.sceneObject().children())
            if (!child->isPendingDestroy()) names.push_back(child->name());
        return names;
    }
    void Flag(const std::string& abilityID) {
        // emplace starts a new table, so flags set earlier are dropped. The timing of zeros does
        // not matter to the removal, which works with it.
        entity.data.effectFlag.emplace();
        entity.data.effectFlag->insert_or_assign(abilityID, std::pair<std::int32_t, std::int64_t>{0, 0});
    }
    // Gives loads time to complete and destroyed objects time to leave their parent's list.
    void Settle() { engine.tickFrames(3, 0.02); }

    Trails trails;
    EffectManager effects;
    Wearer& entity = engine.createObject("entity").addComponent<Wearer>();
};

TEST_F(EffectManagerTest, AnAbilityEffectIsANamedChildAtItsOffset) {
    effects.AddAbilityEffect(entity, "POLLINATE", Aura, {0, 0, 5});
    EXPECT_TRUE(ChildNames().empty()) << "made once the load completes";
    Settle();
    ASSERT_EQ(ChildNames(), std::vector<std::string>{"POLLINATE"});
    eng::SceneObject& made = *entity.sceneObject().child(0);
    EXPECT_EQ(made.transform().localPosition(), (eng::Vector3{0, 0, 5}));
    EXPECT_NE(made.findChild("glow"), nullptr) << "the template's contents";
}

TEST_F(EffectManagerTest, RemovingNeedsTheRecordsFlagAndTakesOnlyTheFirstOfTwins) {
    effects.AddAbilityEffect(entity, "POLLINATE", Aura, {});
    effects.AddAbilityEffect(entity, "POLLINATE", Aura, {});
    Settle();
    ASSERT_EQ(ChildNames().size(), 2u);
    // Twins have the same name, so the second is remembered by address to tell later which of the
    // two is left.
    eng::SceneObject* second = entity.sceneObject().child(1);
    effects.RemoveAbilityEffect(entity, "POLLINATE");
    EXPECT_EQ(ChildNames().size(), 2u) << "no flag for the ability: left in place";
    Flag("POLLINATE");
    effects.RemoveAbilityEffect(entity, "POLLINATE");
    // Removal only marks the object. Frames must pass before child(0) can be the survivor, since
    // child() does not skip objects that are waiting to go as ChildNames does.
    Settle();
    ASSERT_EQ(ChildNames().size(), 1u);
    EXPECT_EQ(entity.sceneObject().child(0), second) << "the first found went";
}

TEST_F(EffectManagerTest, ACooldownGlowIsRemovedByNameAlone) {
    effects.AddVisualCooldownGlow(entity, "Cooldown", Aura, {1, 2, 3});
    Settle();
    ASSERT_EQ(ChildNames(), std::vector<std::string>{"Cooldown"});
    // A name that matches no child removes nothing; the call comes first so that the glow is still
    // there to be taken wrongly. No flag is set in the record at any point, unlike for ability
    // effects.
    effects.RemoveVisualCooldownGlow(entity, "Elsewhere");
    effects.RemoveVisualCooldownGlow(entity, "Cooldown");
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(EffectManagerTest, ALoadThatEndsAfterTheEntityWentMakesNothing) {
    // Holds the load back so that the entity is gone before it ends. The six ticks below outlast
    // the delay, so the completion does run and has to notice that its entity is missing.
    eng::content().delayKey(Aura, 3);
    effects.AddAbilityEffect(entity, "POLLINATE", Aura, {});
    // A Ref can still be asked about its object after the destroy, which the entity reference
    // cannot.
    const eng::Ref<eng::SceneObject> object(entity.sceneObject());
    entity.sceneObject().destroy();
    engine.tickFrames(6, 0.02);
    EXPECT_TRUE(object.isMissing());
    // The effect must not turn up as a root object either, which could happen if it were made
    // first and given its parent afterwards.
    EXPECT_EQ(engine.activeScene().findRoot("POLLINATE"), nullptr) << "nor anywhere else";
}

TEST_F(EffectManagerTest, AnEffectWhoseTemplateIsMissingIsLoggedAndMadeNot) {
    // No template is registered at this address, so the load fails. The error names both the
    // effect and the address, and no empty child is left behind.
    effects.AddAbilityEffect(entity, "POLLINATE", "Assets/Nowhere.prefab", {});
    Settle();
    EXPECT_TRUE(ChildNames().empty());
    EXPECT_TRUE(log.contains("The effect 'POLLINATE' could not be made from 'Assets/Nowhere.prefab'"));
}

TEST_F(EffectManagerTest, TheDragTrailStartsAtTheObjectAndTestsAgainstItsShape) {
    eng::SceneObject& dragged = engine.createObject("dragged");
    dragged.transform().setPosition({4, -2, 7});
    auto& shape = dragged.addComponent<eng::BoxShape2>();
    DragTrailTemplate& trail = effects.CreateDragTrail(dragged);
    // The dragged object's own shape goes into the first collider slot of the main emitter's
    // trigger.
    EXPECT_EQ(trail.ps->trigger.getCollider(0), &shape);
    // Positions are compared in world space for both emitters, since they sit on different objects
    // and the dragged object is not their parent.
    for (eng::ParticleSystem* system : {trail.ps.get(), trail.ps1.get()})
        EXPECT_EQ(system->sceneObject().transform().position(), (eng::Vector3{4, -2, 7}));
}

}  // namespace effect_manager_test
}  // namespace
