// Interface particle effects through the scene's installer: each type's removal after its lifetime, the
// placement under a parent, a template whose emitter sits on a child, and types the scene gives no
// template for.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Particles/UIParticleEffectFactory.h"
#include "platform/Particles/UIParticleInstaller.h"
#include "tests/support/EngineTest.h"

namespace {
namespace ui_particle_effect_factory_test {

using VerrinGamePlatform::Installers::ObjectTemplate;
using VerrinGamePlatform::Particles::UIEffectTypes;
using VerrinGamePlatform::Particles::UIParticleEffect;
using VerrinGamePlatform::Particles::UIParticleEffectFactory;
using VerrinGamePlatform::Particles::UIParticleInstaller;

// An effect whose emitter lives `lifetime` seconds, on the root or on a child "emitter".
ObjectTemplate EffectTemplate(bool onChild, float lifetime = 1.0f) {
    // Both arguments are captured by value because the builder runs later, after this function has
    // returned, for each effect made from the template.
    return {"Effect", [onChild, lifetime](eng::SceneObject& root) {
                auto& effect = root.addComponent<UIParticleEffect>();
                eng::SceneObject& carrier = onChild ? root.createChild("emitter") : root;
                auto& system = carrier.addComponent<eng::ParticleSystem>();
                system.main.startLifetime = lifetime;
                // The effect gets its emitter through this field, not by searching, so the emitter
                // may sit on the root or on a child.
                effect.particleSystem = system;
            }};
}

// A test first fills the installer's templates, then calls Factory to build the container, and
// plays effects under the menu object. The ticks are 0.1 s, so a lifetime of 1 s lasts about ten
// frames.
class UIParticleEffectFactoryTest : public test::EngineTest {
protected:
    static constexpr double dt = 0.1;

    // Gives all six types a template of the same shape. Tests that need a missing or unusual
    // template set single fields instead.
    void Build(bool onChild = false) {
        installer.uiGenericSparkle = EffectTemplate(onChild);
        installer.uiSwipeParticle = EffectTemplate(onChild);
        installer.uiClaimParticle = EffectTemplate(onChild);
        installer.uiSocialPointsClaimParticle = EffectTemplate(onChild);
        installer.uiRewardSparkle = EffectTemplate(onChild);
        installer.uiPlantParticle = EffectTemplate(onChild);
    }
    // Call it once and after the templates are set: a type whose template is still empty at that
    // point gets no strategy.
    UIParticleEffectFactory& Factory() {
        container.addInstaller(installer);
        container.build();
        return container.resolve<UIParticleEffectFactory>();
    }

    // Declared before the container and so destroyed after it, since the container is given this
    // installer.
    UIParticleInstaller installer;
    eng::Container container;
    eng::SceneObject& menu = engine.createObject("Menu");
};

// All six start together with a lifetime of 1 s. After 9 frames, 0.9 s, all must still exist;
// after 12, 1.2 s, the four removing types are gone. Fifty more frames show that the other two are
// not merely late.
TEST_F(UIParticleEffectFactoryTest, TheRemovingTypesGoOnceTheirLifetimeHasPassedAndTheOthersStay) {
    Build();
    UIParticleEffectFactory& factory = Factory();
    struct Row {
        UIEffectTypes type;
        bool goes;
    };
    const Row rows[] = {{UIEffectTypes::GenericSparkle, true},
                        {UIEffectTypes::SwipeParticle, false},
                        {UIEffectTypes::ClaimParticle, true},
                        {UIEffectTypes::SocialPointsClaimParticle, true},
                        {UIEffectTypes::RewardSparkle, false},
                        {UIEffectTypes::PlantParticle, true}};
    // Refs instead of pointers, because they can still be asked whether the object exists after it
    // has been destroyed.
    std::vector<eng::Ref<eng::SceneObject>> made;
    for (const Row& row : rows) {
        UIParticleEffect* effect = factory.Play(row.type, menu, {1, 2, 0});
        ASSERT_NE(effect, nullptr) << static_cast<int>(row.type);
        EXPECT_EQ(effect->sceneObject().parent(), &menu);
        made.emplace_back(effect->sceneObject());
    }
    engine.tickFrames(9, dt);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_FALSE(made[i].isMissing()) << "type " << i << " before its lifetime has passed";
    engine.tickFrames(3, dt);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].isMissing(), rows[i].goes) << "type " << i;
    engine.tickFrames(50, dt);
    EXPECT_FALSE(made[1].isMissing()) << "a swipe trail lives until its holder ends it";
    EXPECT_FALSE(made[4].isMissing());
    EXPECT_FALSE(eng::Ref<eng::SceneObject>(menu).isMissing()) << "the parent stays";
}

// The position passed to Play goes to the object that carries the emitter, here the child. The
// root is attached under the menu without moving in the world: with the menu at (100, 50) its
// local position becomes (-100, -50).
TEST_F(UIParticleEffectFactoryTest, ATemplateWhoseSystemSitsOnAChildMovesOnlyThatChild) {
    Build(true);
    UIParticleEffectFactory& factory = Factory();
    menu.transform().setLocalPosition({100, 50, 0});
    UIParticleEffect* effect = factory.Play(UIEffectTypes::SwipeParticle, menu, {5, 6, 0});
    ASSERT_NE(effect, nullptr);
    eng::SceneObject& root = effect->sceneObject();
    eng::SceneObject& emitter = effect->particleSystem->sceneObject();
    EXPECT_NE(&root, &emitter);
    EXPECT_EQ(emitter.transform().localPosition(), (eng::Vector3{5, 6, 0}));
    EXPECT_EQ(root.transform().position(), (eng::Vector3{0, 0, 0})) << "the root keeps its world position";
    EXPECT_EQ(root.transform().localPosition(), (eng::Vector3{-100, -50, 0}));

    // The holder moves the trail while the finger moves, then lets it finish.
    effect->SetPositionAndRotation({7, 8, 0}, eng::Quaternion::identity());
    EXPECT_EQ(emitter.transform().localPosition(), (eng::Vector3{7, 8, 0}));
    EXPECT_EQ(root.transform().localPosition(), (eng::Vector3{-100, -50, 0}));
    // Taken before the removal, because neither the effect nor its root can be used afterwards.
    const eng::Ref<eng::SceneObject> rootRef(root);
    // A swipe effect does not remove itself, so its holder has to start the countdown. Twelve
    // frames, 1.2 s, cover the lifetime of 1 s.
    effect->DestroyAfterLifeTime();
    engine.tickFrames(12, dt);
    EXPECT_TRUE(rootRef.isMissing());
}

// Only one of the six templates is set. Asking for another type gives null and a warning, and
// leaves no half-made object under the menu, so callers must check the result.
TEST_F(UIParticleEffectFactoryTest, ATypeWithoutATemplateWarnsAndGivesNothing) {
    installer.uiGenericSparkle = EffectTemplate(false);
    UIParticleEffectFactory& factory = Factory();
    EXPECT_FALSE(factory.HasStrategy(UIEffectTypes::SwipeParticle));
    EXPECT_EQ(factory.Play(UIEffectTypes::SwipeParticle, menu, {}), nullptr);
    EXPECT_TRUE(log.contains("UI particle effect strategy not found: SwipeParticle"));
    EXPECT_EQ(menu.children().size(), 0u);
    EXPECT_NE(factory.Play(UIEffectTypes::GenericSparkle, menu, {}), nullptr) << "a type with one plays";
}

// GenericSparkle and its like take their removal time from the emitter. Without one the time stays
// at the largest float, so even a removing type such as ClaimParticle outlives 100 frames, 10 s,
// and goes only through Destroy.
TEST_F(UIParticleEffectFactoryTest, AnEffectWithoutASystemIgnoresMovesAndLivesUntilDestroyed) {
    installer.uiClaimParticle = {"Bare", [](eng::SceneObject& root) { root.addComponent<UIParticleEffect>(); }};
    UIParticleEffectFactory& factory = Factory();
    UIParticleEffect* effect = factory.Play(UIEffectTypes::ClaimParticle, menu, {3, 4, 0});
    ASSERT_NE(effect, nullptr);
    // The requested (3, 4) has no emitter to go to and is dropped; the root is not moved in its
    // place.
    EXPECT_EQ(effect->sceneObject().transform().localPosition(), (eng::Vector3{0, 0, 0}));
    EXPECT_EQ(effect->recycleTime, std::numeric_limits<float>::max()) << "no lifetime to wait out";
    const eng::Ref<eng::SceneObject> made(effect->sceneObject());
    engine.tickFrames(100, dt);
    ASSERT_FALSE(made.isMissing());
    effect->Destroy();
    engine.tick(dt);
    EXPECT_TRUE(made.isMissing());
}

// The effect is ended after 0.3 s of its 1 s. The 20 frames that follow run past the moment of its
// own removal, so that the removal must cope with an object already gone and leave the menu alone.
TEST_F(UIParticleEffectFactoryTest, AHolderMayEndARemovingEffectBeforeItsTime) {
    Build();
    UIParticleEffectFactory& factory = Factory();
    UIParticleEffect* plant = factory.Play(UIEffectTypes::PlantParticle, menu, {});
    ASSERT_NE(plant, nullptr);
    const eng::Ref<eng::SceneObject> made(plant->sceneObject());
    engine.tickFrames(3, dt);
    plant->Destroy();
    engine.tickFrames(20, dt);
    EXPECT_TRUE(made.isMissing());
    EXPECT_FALSE(eng::Ref<eng::SceneObject>(menu).isMissing());
}

}  // namespace ui_particle_effect_factory_test
}  // namespace
