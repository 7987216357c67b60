/*
 * Checks when the frog's moustache shows, which of three growth stages it has, and how its two
 * halves follow the visible head. StageAt is tested alone as plain arithmetic on start, end and
 * current time. The fixture then builds a small piece of frog art with tuned heads and a nostril,
 * and each engine tick lets the component choose a stage and place its halves. The tests look the
 * halves up by name under the art, because the component creates them itself.
 */
#include "game/Entities/FrogMovemberMustache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace mustache_test {

using Glissom::Entities::FrogMovemberMustache;

// For a window from 1000 to 4000 a third is 1000 long, so the stage changes at 2000 and 3000. The
// start belongs to the window and the end does not. A start of 0, an empty window and a reversed
// one all give -1.
TEST(FrogMovemberMustacheStageTest, TheWindowGrowsInThirdsAndIsOffOutsideIt) {
    struct Case {
        std::int64_t start, end, now;
        int stage;
    };
    for (const Case& c : {Case{1000, 4000, 999, -1}, Case{1000, 4000, 1000, 0}, Case{1000, 4000, 1999, 0},
                          Case{1000, 4000, 2000, 1}, Case{1000, 4000, 2999, 1}, Case{1000, 4000, 3000, 2},
                          Case{1000, 4000, 3999, 2}, Case{1000, 4000, 4000, -1}, Case{0, 4000, 2000, -1},
                          Case{4000, 4000, 4000, -1}, Case{5000, 4000, 4500, -1},
                          // Past 2038 the arithmetic stays 64-bit.
                          Case{4'000'000'000, 4'000'000'300, 4'000'000'200, 2}}) {
        EXPECT_EQ(FrogMovemberMustache::StageAt(c.start, c.end, c.now), c.stage)
            << c.start << " " << c.end << " " << c.now;
    }
}

// The frog's art: "Frog" with two tuned heads and the nostril; the halves are 0.5 apart in head units.
class FrogMovemberMustacheTest : public test::GameEntityFixture {
protected:
    FrogMovemberMustacheTest() {
        // The window is 30 seconds long and 10 of them have passed, which is exactly where the
        // second third begins, so the tests expect stage 1.
        setMisc({{"MovemberStartUnix", std::to_string(now() - 10)},
                 {"MovemberEndUnix", std::to_string(now() + 20)}});
        eng::SceneObject& root = engine.createObject("FrogArt");
        art = &root.createChild("Frog");
        first = &head("head", {1.0f, 2.0f, 3.0f});
        second = &head("head_turned", {-1.0f, 2.0f, 3.0f});
        eng::SceneObject& nostril = art->createChild("nostril");
        nostril.addComponent<eng::SpriteRenderer>();
        // The nostril lies at z 2, nearer the viewer than the heads at z 3, so a half placed in
        // front of the head alone could still be covered by it.
        nostril.transform().setLocalPosition({1.0f, 2.5f, 2.0f});
        mustache = &root.addComponent<FrogMovemberMustache>();
        // The middle tuning names no child of the art. The two usable ones differ only in their
        // name and last flag.
        mustache->_headVariants = {{"head", {0.0f, 0.0f}, 0.0f, 10.0f, {1.0f, 1.0f}, false},
                                   {"missing", {}, 0.0f, 0.0f, {1.0f, 1.0f}, false},
                                   {"head_turned", {0.0f, 0.0f}, 0.0f, 10.0f, {1.0f, 1.0f}, true}};
        mustache->_gap = 0.5f;
        for (int i = 0; i < 3; ++i) {
            mustache->_leftStages[i] = stageSprite("L" + std::to_string(i));
            mustache->_rightStages[i] = stageSprite("R" + std::to_string(i));
        }
        // Init comes last, when the art, the tunings and the stage sprites are all in place.
        mustache->Init(&misc, &time);
    }
    static std::shared_ptr<eng::Sprite> stageSprite(const std::string& name) {
        eng::SpriteDefinition definition;
        definition.name = name;
        definition.rect = {0, 0, 8, 8};
        return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Atlas", 8, 8));
    }
    eng::SpriteRenderer& head(const std::string& name, eng::Vector3 at) {
        eng::SceneObject& part = art->createChild(name);
        part.transform().setLocalPosition(at);
        auto& sprite = part.addComponent<eng::SpriteRenderer>();
        // An unusual order, so that finding 7 on a half shows it was taken from the head.
        sprite.sortingOrder = 7;
        return sprite;
    }
    eng::SpriteRenderer& half(const char* name) {
        // The child must exist, so this is for use after a tick that has shown the moustache.
        return *art->findChild(name)->getComponent<eng::SpriteRenderer>();
    }
    float tilt(const char* name) {
        const eng::Vector3 ahead =
            half(name).sceneObject().transform().rotation() * eng::Vector3{1.0f, 0.0f, 0.0f};
        // The angle comes from turning the x axis by the world rotation, so a mirrored scale does
        // not enter into it; counterclockwise is positive.
        return std::atan2(ahead.y, ahead.x) * 180.0f / 3.14159265f;
    }

    eng::SceneObject* art = nullptr;
    eng::SpriteRenderer* first = nullptr;
    eng::SpriteRenderer* second = nullptr;
    FrogMovemberMustache* mustache = nullptr;
};

TEST_F(FrogMovemberMustacheTest, TheHalvesSitOnTheFirstVisibleTunedHeadInFrontOfHeadAndNostril) {
    engine.tick(0.02);
    ASSERT_EQ(mustache->_stage, 1);
    EXPECT_EQ(mustache->_heads.size(), 2u) << "a tuning without its sprite is skipped";
    eng::SpriteRenderer& left = half("MustacheL");
    eng::SpriteRenderer& right = half("MustacheR");
    ASSERT_TRUE(left.sceneObject().activeSelf());
    EXPECT_EQ(left.sprite, mustache->_leftStages[1]);
    EXPECT_EQ(right.sprite, mustache->_rightStages[1]);
    EXPECT_EQ(left.sortingOrder, 7);
    // The gap of 0.5 is split evenly around the head's x of 1, giving 0.75 and 1.25. Each half
    // stands 0.5 in front of what it must cover: 2 - 0.5 = 1.5 for the nostril and 3 - 0.5 = 2.5
    // for the head.
    const eng::Vector3 l = left.sceneObject().transform().position();
    const eng::Vector3 r = right.sceneObject().transform().position();
    EXPECT_NEAR(l.x, 0.75f, 1e-4f);
    EXPECT_NEAR(r.x, 1.25f, 1e-4f);
    EXPECT_NEAR(l.z, 1.5f, 1e-4f) << "in front of the nostril";
    EXPECT_NEAR(r.z, 2.5f, 1e-4f) << "in front of the head";
    EXPECT_NEAR(tilt("MustacheL"), 10.0f, 1e-3f);
    EXPECT_NEAR(tilt("MustacheR"), -10.0f, 1e-3f);
    // The first head faded out: the second, mirrored, carries it; its right half sits behind that head.
    first->color.a = 0.0f;
    // A negative x scale turns the head round, so the left half goes to -1 + 0.25 = -0.75 and the
    // right to -1.25. Behind the head means 3 + 0.5 = 3.5.
    second->sceneObject().transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    engine.tick(0.02);
    EXPECT_NEAR(left.sceneObject().transform().position().x, -0.75f, 1e-4f) << "sides swap";
    EXPECT_NEAR(right.sceneObject().transform().position().x, -1.25f, 1e-4f);
    EXPECT_NEAR(right.sceneObject().transform().position().z, 3.5f, 1e-4f);
    EXPECT_NEAR(tilt("MustacheL"), -10.0f, 1e-3f) << "the tilt mirrors";
    EXPECT_NEAR(left.sceneObject().transform().lossyScale().x, -1.0f, 1e-4f);
    // No head on show: both hidden.
    second->sceneObject().setActive(false);
    engine.tick(0.02);
    EXPECT_FALSE(left.sceneObject().activeSelf());
    EXPECT_FALSE(right.sceneObject().activeSelf());
}

TEST_F(FrogMovemberMustacheTest, OutsideTheWindowTheMoustacheSwitchesItselfOff) {
    // Init already ran with an open window, so this also shows that the dates are read later than
    // that. The current time is before the end, and the zero start alone closes the window.
    setMisc({{"MovemberStartUnix", "0"}, {"MovemberEndUnix", std::to_string(now() + 20)}});
    engine.tick(0.02);
    EXPECT_EQ(mustache->_stage, -1);
    EXPECT_FALSE(mustache->enabled());
    // The halves were never created, not merely hidden.
    EXPECT_EQ(art->findChild("MustacheL"), nullptr);
}

}  // namespace mustache_test
}  // namespace
