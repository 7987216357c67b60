// The spawn abilities in the headless game's garden: the three expansion resources of one use fly from
// beside the host, 2.5 apart, and a petal frenzy starts its four petals in one spawn spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "game/Effects/CurrencyParticle.h"
#include "game/Entities/ChasePetalEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "tests/game/Managers/AbilityGardenFixture.h"

namespace {

using GameEntity = VerrinGamePlatform::Entities::GameEntity;

// Both helpers take a snapshot of what exists at the call, so each test calls one before firing
// and again after it and judges the difference. Particles are found by walking the scene trees,
// petals by asking the entity registry.
class GameAbilityManagerSpawnsTest : public test::AbilityGardenFixture {
protected:
    // Every currency particle alive in the engine's scenes, with the world position it was put at.
    std::vector<eng::Vector3> ParticlePositions() {
        std::vector<eng::Vector3> found;
        // The lambda receives itself as an argument because it cannot name itself while being
        // initialised, and the written return type is needed for the recursive call to compile.
        const auto walk = [&](const auto& self, const eng::SceneObject& object) -> void {
            if (object.getComponent<Glissom::Effects::CurrencyParticle>() != nullptr)
                found.push_back(object.transform().position());
            for (const auto& child : object.children()) self(self, *child);
        };
        for (const auto& scene : engine.scenes())
            for (const auto& root : scene->rootObjects()) walk(walk, *root);
        return found;
    }

    std::vector<GameEntity*> Petals() {
        std::vector<GameEntity*> petals;
        for (GameEntity* entity :
             Scene().resolve<VerrinGamePlatform::Managers::EntityManager>().GetAllEntities())
            if (dynamic_cast<Glissom::Entities::ChasePetalEntity*>(entity) != nullptr)
                petals.push_back(entity);
        return petals;
    }
};

TEST_F(GameAbilityManagerSpawnsTest, TheThreeResourcesFlyFromBesideTheHostTwoAndAHalfApart) {
    Record("spwnLeafTwigSap", 0, 0, "SELF");
    // The host stands away from the origin, so spawning around the origin instead of the host
    // would fail the checks.
    GameEntity& host = Moth(false, {3.0f, 1.0f, 0.0f});
    engine.tick(0.02);
    const std::size_t before = ParticlePositions().size();
    const eng::Vector3 at = host.sceneObject().transform().position();

    Registry().FireAbility(host, host, std::string("spwnLeafTwigSap"));

    std::vector<eng::Vector3> made = ParticlePositions();
    ASSERT_EQ(made.size(), before + 3) << log.tail();
    std::vector<float> xs;
    // The list still holds particles from before the use, so only those at the host's height are
    // kept, as offsets from its x. Sorting them makes the spawn order irrelevant.
    for (const eng::Vector3& p : made)
        if (std::abs(p.y - at.y) < 1e-3f) xs.push_back(p.x - at.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], -2.5f, 1e-3f);
    EXPECT_NEAR(xs[1], 0.0f, 1e-3f);
    EXPECT_NEAR(xs[2], 2.5f, 1e-3f);
}

TEST_F(GameAbilityManagerSpawnsTest, APetalFrenzyStartsItsFourPetalsInOneSpawnSpot) {
    Record("petalFrenzy", 0, 0, "SELF");
    GameEntity& host = Moth(false);
    engine.tick(0.02);
    // Petals already in the garden are remembered by pointer, so that only the new ones are
    // counted and compared.
    std::set<GameEntity*> earlier;
    for (GameEntity* petal : Petals()) earlier.insert(petal);

    Registry().FireAbility(host, host, std::string("petalFrenzy"));

    std::vector<GameEntity*> made;
    for (GameEntity* petal : Petals())
        if (!earlier.count(petal)) made.push_back(petal);
    ASSERT_EQ(made.size(), 4u) << log.tail();
    // The spot itself is not prescribed: the first new petal sets it and the others must match it
    // in x and y.
    const eng::Vector3 start = made.front()->sceneObject().transform().position();
    for (GameEntity* petal : made) {
        const eng::Vector3 p = petal->sceneObject().transform().position();
        EXPECT_NEAR(p.x, start.x, 1e-3f);
        EXPECT_NEAR(p.y, start.y, 1e-3f);
    }
}

}  // namespace
