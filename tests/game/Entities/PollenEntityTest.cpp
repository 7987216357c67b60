// The nectar clump: its look, its flight from the flower, and a death that tells its flower once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "tests/support/PollenFlowerFixture.h"

namespace {
namespace pollen_clump_test {

using test::pollen::PollenFlowerFixture;

class PollenEntityTest : public PollenFlowerFixture {
protected:
    // The type is set after creation, so each test picks its look on a clump made in the same way.
    PollenEntity& NewClump(int type) {
        auto* clump = dynamic_cast<PollenEntity*>(markers.CreateNewPollen({0, 0, 0}, "nectarEntity", 0.0f));
        EXPECT_NE(clump, nullptr);
        clump->SetClumpType(type);
        return *clump;
    }
};

// Types count from 1 and the looks from 0, so type 4 must show index 3 and hide the other four.
TEST_F(PollenEntityTest, AClumpShowsOnlyTheLookOfItsType) {
    PollenEntity& clump = NewClump(4);
    ASSERT_EQ(clump.nectars.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(clump.nectars[i].get()->activeSelf(), i == 3) << i;
    EXPECT_EQ(clump.storedNectarTarget, 4);
}

TEST_F(PollenEntityTest, AFlightGrowsTheClumpOntoItsPlaceWithinOneAndAHalfSeconds) {
    PollenEntity& clump = NewClump(1);
    bool landed = false;
    clump.AnimateNectarToPoint({0, 5, -3}, {2, 0, -3}, false, [&landed] { landed = true; });
    // The limit of 3 seconds ends the loop if the landing is never reported. The 1.55 allowed
    // below is the flight's 1.5 seconds plus one step of 0.05.
    double passed = 0.0;
    while (!landed && passed < 3.0) {
        engine.tick(0.05);
        passed += 0.05;
    }
    EXPECT_TRUE(landed);
    EXPECT_LE(passed, 1.55);
    const eng::Vector3 at = clump.sceneObject().transform().localPosition();
    // The ease takes the last frame's overshoot as it comes, so the clump lands about on its point.
    EXPECT_NEAR(at.x, 2.0f, 0.1f) << "no side drift from a left-over or restored clump";
    EXPECT_NEAR(at.y, 0.0f, 0.6f) << "the bob moves it at most half a unit";
    EXPECT_NEAR(clump.sceneObject().transform().localScale().x, 1.0f, 0.05f);
}

// The second StartDeath comes before any frame, so the clump still exists and must itself ignore
// the call: the list holds a single 3, not two. The wait of 0.4 seconds is twice the fifth of a
// second a death takes, so a second end report would also have time to show.
TEST_F(PollenEntityTest, TwoDeathsInOneFrameTellTheFlowerOnceAndTheClumpGoesInAFifthOfASecond) {
    PollenEntity& clump = NewClump(2);
    std::vector<int> started;
    int ended = 0;
    clump.SetOnDeathStart([&started](int leftover) { started.push_back(leftover); });
    clump.SetOnDeathEnd([&ended] { ++ended; });
    clump.AnimateExistingNectar();
    const eng::Ref<PollenEntity> held(clump);
    clump.StartDeath(nullptr, 3);
    clump.StartDeath(nullptr, 3);
    EXPECT_EQ(started, std::vector<int>{3});
    EXPECT_TRUE(clump.Dying());
    Seconds(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(held) << "removed";
}

}  // namespace pollen_clump_test
}  // namespace
