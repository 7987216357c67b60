#include "engine/Scene/ComponentCensus.h"

#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class Plant : public eng::Component {};
class Fern : public Plant {};
class Moss : public Plant {};
class Stone : public eng::Component {};

class ComponentCensusTest : public test::EngineTest {
protected:
    const eng::ComponentCensus& census = engine.componentCensus();

    void endFrame() { engine.tick(1.0 / 60.0); }
};

// A kind counts from its attach until its teardown, a base counts each kind derived from it, and taking
// one out of the middle of a kind's list leaves the others counted.
TEST_F(ComponentCensusTest, AKindCountsFromItsAttachUntilItsTeardownAndABaseCountsItsDerivedKinds) {
    EXPECT_FALSE(census.any<Plant>());
    auto& garden = engine.createObject("garden");
    Fern& first = garden.createChild("a").addComponent<Fern>();
    Fern& second = garden.createChild("b").addComponent<Fern>();
    garden.createChild("c").addComponent<Fern>();
    EXPECT_TRUE(census.any<Plant>());
    EXPECT_TRUE(census.any<Fern>());
    EXPECT_FALSE(census.any<Moss>());
    EXPECT_FALSE(census.any<Stone>());
    EXPECT_EQ(census.count(typeid(Fern)), 3u);

    second.destroy();
    endFrame();
    EXPECT_EQ(census.count(typeid(Fern)), 2u);
    first.sceneObject().destroy();
    endFrame();
    EXPECT_EQ(census.count(typeid(Fern)), 1u);
    EXPECT_TRUE(census.any<Plant>());

    garden.destroy();
    endFrame();
    EXPECT_EQ(census.count(typeid(Fern)), 0u);
    EXPECT_FALSE(census.any<Plant>());
    EXPECT_FALSE(census.any<Fern>());
}

// An answer is not kept past a kind's coming: neither a kind never seen before nor one that had gone.
TEST_F(ComponentCensusTest, AnAnswerIsNotKeptPastAKindsFirstOrRenewedComing) {
    auto& garden = engine.createObject("garden");
    EXPECT_FALSE(census.any<Plant>());
    Moss& moss = garden.addComponent<Moss>();
    EXPECT_TRUE(census.any<Plant>());
    moss.destroy();
    endFrame();
    EXPECT_FALSE(census.any<Plant>());
    garden.addComponent<Moss>();
    EXPECT_TRUE(census.any<Plant>());
    // An object freed with its scene takes its components out too.
    engine.tearDownScenes();
    EXPECT_FALSE(census.any<Plant>());
}

// A later engine answers from its own components alone, and leaves the earlier one's count alone.
TEST_F(ComponentCensusTest, EachEngineCountsItsOwnComponents) {
    engine.createObject("garden").addComponent<Fern>();
    ASSERT_TRUE(census.any<Plant>());
    {
        eng::Engine later(test::engineOptions());
        EXPECT_FALSE(later.componentCensus().any<Plant>());
        EXPECT_EQ(later.sceneDirector().findFirstActiveComponent<Plant>(), nullptr);
        later.createObject("other").addComponent<Stone>();
        EXPECT_TRUE(later.componentCensus().any<Stone>());
    }
    EXPECT_TRUE(census.any<Plant>());
    EXPECT_FALSE(census.any<Stone>());
    EXPECT_NE(engine.sceneDirector().findFirstActiveComponent<Plant>(), nullptr);
}

}  // namespace
