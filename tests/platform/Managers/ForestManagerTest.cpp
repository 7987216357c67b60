/*
 * Checks the population cap and the population count of a ForestManager against a garden of two
 * rooms. The fixture hands the manager its entities, rooms and mission fake, then builds the rooms
 * and perches. The tests open rooms and add entities, and read the figures back.
 */
#include "platform/Managers/ForestManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Managers/IMissionManager.h"
#include "tests/support/RoomHarness.h"

namespace {

using VerrinGamePlatform::Managers::ForestManager;

class FakeMissionManager : public VerrinGamePlatform::Managers::IMissionManager {
public:
    // Read again at each population query: a change between two calls takes the count from 12 to
    // 11 with no other step.
    int away = 0;
    int GetNumButterfliesOnMission() const override { return away; }
};

// Room g1 holds twelve butterfly perches, the closed room g2 two more.
class ForestManagerTest : public test::RoomHarness {
protected:
    FakeMissionManager missions;
    ForestManager forest;

    ForestManagerTest() {
        forest.Init(entities, *rooms, &missions);
        Start();
        Room("g1", 0.0f, 0.0f);
        Room("g2", 30.0f, 0.0f);
        for (int i = 0; i < 12; ++i) Marker("PerchMarkerBird", "g" + std::to_string(100 + i), 0.0f, 0.0f);
        for (int i = 0; i < 2; ++i) Marker("PerchMarkerBird", "g" + std::to_string(200 + i), 30.0f, 0.0f);
        Build();
    }
};

TEST_F(ForestManagerTest, TheCapIsTheOpenRoomsButterflyPerchesAndAtLeastOne) {
    EXPECT_EQ(forest.GetCurrentMaxPopulation(), 1);
    EXPECT_TRUE(forest.PopulationBelowMax());
    // One egg fills the least cap of 1, and the check is strict: 1 is not below 1.
    Entity("egg");
    EXPECT_EQ(forest.GetCurrentPopulation(), 1);
    EXPECT_FALSE(forest.PopulationBelowMax());

    Open("g1");
    EXPECT_EQ(forest.GetCurrentMaxPopulation(), 12);
    Open("g2");
    EXPECT_EQ(forest.GetCurrentMaxPopulation(), 14);
}

TEST_F(ForestManagerTest, EveryLifeStageAndTheButterflyOnAMissionCountButNotVisitorsOrInactiveOnes) {
    Open("g1");
    for (int i = 0; i < 8; ++i) Entity("butterfly");
    Entity("pupa");
    Entity("pupa");
    Entity("egg");
    missions.away = 1;
    // 8 butterflies, 2 pupae, 1 egg and 1 away make 12, which equals the cap of g1.
    EXPECT_EQ(forest.GetCurrentPopulation(), 12);
    EXPECT_FALSE(forest.PopulationBelowMax());

    missions.away = 0;
    EXPECT_EQ(forest.GetCurrentPopulation(), 11);
    EXPECT_TRUE(forest.PopulationBelowMax());
    Entity("butterflyVisitor");
    Entity("beeFly");
    EXPECT_EQ(forest.GetCurrentPopulation(), 11);
    Entity("eggFake");
    Entity("caterpillar");
    // These two take 11 to 13, past the cap of 12: the count is not clamped.
    EXPECT_EQ(forest.GetCurrentPopulation(), 13);
    // A butterfly switched off for another reason than a mission is not in the garden.
    Entity("butterfly").sceneObject().setActive(false);
    EXPECT_EQ(forest.GetCurrentPopulation(), 13);
}

}  // namespace
