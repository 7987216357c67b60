// The frog-food step's grant: one "FROGFOOD_B" in the cage only when none is caged, counted from the
// garden and from the save's cage list, so a step cut by a kill and run again gives it once.
#include "game/Tutorial/TutorialFeedingFrog.h"

#include <gtest/gtest.h>

#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/GardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialFeedingFrog;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SpawnsListType;

// Checks the food grant through the inventory's cage list, which the step both reads and fills,
// and the pointer through entities placed in the garden. Each test starts the step with StartStep,
// which allows 0.6 seconds for the grant. The cage list survives a restart of the tutorial, and
// that is what keeps a second run from granting again.
class TutorialFeedingFrogTest : public test::tutorial::GardenStepFixture {
protected:
    int Caged(const std::string& food) {
        // A food missing from the list counts as 0. Looking it up with find leaves the list
        // unchanged, where indexing would add an entry of its own.
        const auto* cage = inventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage);
        const auto found = cage->find(food);
        return found == cage->end() ? 0 : found->second;
    }
    void StartStep(const std::string& id = "feedFrog") {
        rig.Start(test::tutorial::TutorialRig::Step("TutorialFeedingFrog", id));
        Seconds(0.6);
    }
};

TEST_F(TutorialFeedingFrogTest, FoodIsPutInTheCageOnlyWhenNoneIsCagedFoodInTheWorldCountsForNothing) {
    struct Case {
        const char* held;
        SpawnsListType where;
        int grantedB;
    };
    int run = 0;
    // An empty cage gets one FROGFOOD_B. A caged FROGFOOD_A blocks the grant, so a different kind
    // of food is enough. A FROGFOOD_B out in the world does not, so the cage still gets one.
    for (const Case c : {Case{"", SpawnsListType::InCage, 1}, Case{"FROGFOOD_A", SpawnsListType::InCage, 0},
                         Case{"FROGFOOD_B", SpawnsListType::InWorld, 1}}) {
        SCOPED_TRACE(std::string(c.held) + (c.where == SpawnsListType::InCage ? " caged" : " in the world"));
        // Both lists are emptied, since food granted in one case would otherwise block the grant
        // in the next.
        inventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage)->clear();
        inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld)->clear();
        // The empty name stands for holding nothing and leaves both lists empty.
        if (*c.held != '\0') inventory->SetFlowersInWorldOrInCage(c.where, c.held, 1);
        const int before = c.where == SpawnsListType::InCage && std::string(c.held) == "FROGFOOD_B" ? 1 : 0;
        const std::string id = "feedFrog" + std::to_string(++run);
        StartStep(id);
        ASSERT_NE(rig.Live<TutorialFeedingFrog>(id), nullptr);
        EXPECT_EQ(Caged("FROGFOOD_B"), before + c.grantedB);
        rig.Kill();
        Seconds(1.2);
    }
}

TEST_F(TutorialFeedingFrogTest, AStepCutByAKillAndRunAgainGivesItsFoodOnce) {
    StartStep();
    ASSERT_NE(rig.Live<TutorialFeedingFrog>("feedFrog"), nullptr);
    ASSERT_EQ(Caged("FROGFOOD_B"), 1);
    // Killed before the frog laid the food out or ate it: the step starts over at the next start.
    rig.Restart();
    Seconds(0.6);
    ASSERT_NE(rig.Live<TutorialFeedingFrog>("feedFrog"), nullptr);
    EXPECT_EQ(Caged("FROGFOOD_B"), 1);
    // The frog's meal ends the step within the broadcast itself, with no frame run before the
    // check.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogEat, std::string("frog"));
    EXPECT_TRUE(rig.Complete("feedFrog"));
}

TEST_F(TutorialFeedingFrogTest, TheRoutinePointerWaitsForTheFoodAndTheFrog) {
    StartStep();
    auto* step = rig.Live<TutorialFeedingFrog>("feedFrog");
    ASSERT_NE(step, nullptr);
    // Two seconds without food or frog leave the step open and without a target. Once both are in
    // the garden, 1.1 seconds are enough for it to find them.
    Seconds(2.0);
    EXPECT_EQ(step->Food(), nullptr);
    EXPECT_FALSE(rig.Complete("feedFrog"));
    auto& food = Entity("frogFood", 0.0f, 0.0f);
    Entity("flowerFrog", 3.0f, 0.0f);
    Seconds(1.1);
    EXPECT_EQ(step->Food(), &food);
    const auto* target =
        rig.targets.TryGetGuidanceTarget(VerrinGamePlatform::Tutorials::GuidanceTargetNames::FrogFood);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsLooking()) << "the routine runs from the food to the frog";
}

}  // namespace
