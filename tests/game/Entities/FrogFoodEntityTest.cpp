/*
 * Checks how the frog's food answers touches and how it floats, in the cage and out in the garden.
 * The helpers caged and inWorld raise the inventory count that matches the new food, since eating
 * or collecting it later changes those counts. Time moves in frames of 0.02 seconds, and the tests
 * compare the food's position, the frog's state and the tallies afterwards. Eaten or collected
 * food is destroyed, so the tests keep a Ref that turns null and stop using the plain reference.
 */
#include "game/Entities/FrogFoodEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Entities/FrogFixture.h"

namespace {
namespace frog_food_test {

using Glissom::Entities::FrogEntity;
using Glissom::Entities::FrogFoodEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::SpawnsListType;

// An unlocked frog that pays no flowers, beside its cage.
class FrogFoodEntityTest : public test::FrogFixture {
protected:
    // Both foods are listed as paying nothing before the frog is made, so flowerQuery gives an
    // empty string from the first frame on.
    FrogFoodEntityTest() {
        empty = {"FROGFOOD_A", "FROGFOOD_B"};
        frog = &makeFrog();
    }

    // A cage treat, grown in and floating.
    FrogFoodEntity& caged() {
        // No food is created here directly: the raised cage count leads the frog to put one out,
        // and 0.3 seconds let it appear and finish growing.
        inventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_B", 1);
        run(0.3);
        return *frog->CagedFood().back();
    }
    // A world food of the id at the point, counted as lying in the garden, started by one frame.
    FrogFoodEntity& inWorld(const std::string& id, eng::Vector3 at) {
        inventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, id, 1);
        // The result is dereferenced below, so the id must be one whose registered creation
        // function makes a FrogFoodEntity.
        auto* made = dynamic_cast<FrogFoodEntity*>(markers.CreateNewFrogFood(at, id));
        frame();
        return *made;
    }

    FrogEntity* frog = nullptr;
};

TEST_F(FrogFoodEntityTest, ACageFoodDroppedWithinReachIsEatenAndOtherwiseReturnsToItsSpot) {
    // The two distances lie just inside and just outside a reach of 4 units from the frog at the
    // origin. Both rounds use the same frog, so the first must leave it idle for the second.
    for (const float distance : {3.9f, 4.1f}) {
        SCOPED_TRACE(distance);
        FrogFoodEntity& food = caged();
        const eng::Ref<FrogFoodEntity> held(&food);
        const eng::Vector3 rest = food._cagePosition;
        ASSERT_TRUE(food.OnTouchDown({}));
        EXPECT_EQ(frog->GetState(), FrogEntity::FrogState::READY);
        food.sceneObject().transform().setPosition({distance, 0.0f, rest.z});
        EXPECT_TRUE(food.OnTouchExit({}));
        EXPECT_FALSE(food.OnTouchDown({})) << "on its way";
        // The shrink or the way back takes a quarter of a second.
        int frames = 0;
        // The Ref is tested first because the food may vanish during the loop. The cap of 100
        // frames, two seconds, turns a transition that never ends into a failed check instead of a
        // hang.
        while (held.get() != nullptr && held->data.inTransition && frames < 100) {
            frame();
            ++frames;
        }
        // A quarter of a second is 12.5 frames, so 12 frames (0.24) and 13 frames (0.26) both have
        // to pass.
        EXPECT_NEAR(frames * 0.02, 0.25, 0.03);
        if (distance < 4.0f) {
            // The shrink is over, and one more frame lets the destroyed food clear the Ref.
            frame();
            EXPECT_EQ(held.get(), nullptr) << "eaten";
            EXPECT_EQ(count(SpawnsListType::InCage, "FROGFOOD_B"), 0);
            EXPECT_TRUE(frog->Working());
            // Four seconds let the eating sequence run out, which brings the frog back to idling.
            run(4.0);
            EXPECT_TRUE(frog->Idling());
        } else {
            ASSERT_NE(held.get(), nullptr);
            const eng::Vector3 at = food.sceneObject().transform().position();
            EXPECT_NEAR(at.x, rest.x, 0.02f);
            EXPECT_NEAR(at.y, rest.y, 0.02f);
            EXPECT_TRUE(frog->Idling());
            EXPECT_EQ(count(SpawnsListType::InCage, "FROGFOOD_B"), 1);
            // The uneaten food is removed in three places: the entity itself, the inventory's cage
            // count and the frog's own tally.
            food.ScaleOutSequence();
            inventory->SetFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_B", 0);
            frog->food["FROGFOOD_B"] = 0;
            run(0.3);
        }
    }
}

TEST_F(FrogFoodEntityTest, ACollectedWorldFoodFliesToTheCageAndMovesFromTheGardensCountToTheCagesOnce) {
    FrogFoodEntity& food = inWorld("FROGFOOD_B", {5.0f, 2.0f, 0.0f});
    // The food enters two units to the right of its point, 5 + 2 = 7, and the tolerance covers
    // what it moved in its first frame.
    EXPECT_NEAR(food.sceneObject().transform().position().x, 7.0f, 0.5f) << "it starts to the right";
    run(0.62);
    // Home since the swirl's end, then floating for a frame.
    EXPECT_NEAR(food.sceneObject().transform().position().x, 5.0f, 0.03f);
    EXPECT_NEAR(food.sceneObject().transform().position().y, 2.0f, 0.03f);
    const eng::Ref<FrogFoodEntity> held(&food);
    EXPECT_TRUE(food.OnTouchDown({}));
    EXPECT_TRUE(food.OnTouchExit({}));
    EXPECT_FALSE(food.OnTouchDown({}));
    EXPECT_FALSE(food.OnTouchExit({})) << "a second tap in flight is ignored";
    // The sum is checked before each of about 115 frames, so the food may change lists at any
    // moment of the flight but can never be in both or in neither.
    for (double t = 0.0; t < 2.3; t += 0.02) {
        ASSERT_EQ(count(SpawnsListType::InWorld, "FROGFOOD_B") + count(SpawnsListType::InCage, "FROGFOOD_B"),
                  1);
        frame();
    }
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_EQ(count(SpawnsListType::InWorld, "FROGFOOD_B"), 0);
    EXPECT_EQ(count(SpawnsListType::InCage, "FROGFOOD_B"), 1);
    EXPECT_EQ(frog->food["FROGFOOD_B"], 1);
}

TEST_F(FrogFoodEntityTest, TheFloatCycleFollowsTheFoodAndComesBackToItsStart) {
    struct Case {
        const char* id;
        float low, high;
    };
    // The cycle length is checked as a range, not a fixed value, and the second food's bounds are
    // half the first's.
    for (const Case& c : {Case{"FROGFOOD_A", 8.0f, 16.0f}, Case{"FROGFOOD_B", 4.0f, 8.0f}}) {
        SCOPED_TRACE(c.id);
        FrogFoodEntity& food = inWorld(c.id, {3.0f, 0.0f, 0.0f});
        run(0.62);
        // The float already under way is stopped and the food put on its exact point, so the new
        // cycle has a known start to return to.
        food.StopFloatActions();
        food.sceneObject().transform().setLocalPosition({3.0f, 0.0f, 0.0f});
        food.ApplyFloatToFly();
        const float cycle = food.FloatCycle();
        EXPECT_GE(cycle, c.low);
        EXPECT_LE(cycle, c.high);
        // Two whole horizontal cycles are eight vertical ones: both back at their start.
        run(2.0 * cycle + 0.1);
        food.StopFloatActions();
        const eng::Vector3 at = food.sceneObject().transform().localPosition();
        EXPECT_NEAR(at.x, 3.0f, 0.3f);
        EXPECT_NEAR(at.y, 0.0f, 0.3f);
        EXPECT_GE(at.x, 3.0f - 0.5f);
        // The food is cleaned up before the next case adds its own at the same point.
        food.Cleanup();
        frame();
    }
}

}  // namespace frog_food_test
}  // namespace
