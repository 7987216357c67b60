// The pick-up flower step in the incubator's garden: it waits for the ninth summon and an incubator ready
// to summon, begins a tenth of a second after the incubator says so, and ends when a pick-up flower is
// collected.
#include "game/Tutorial/TutorialCollectingFrogFood.h"

#include <gtest/gtest.h>

#include "platform/Data/SummonBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/PollenGardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialCollectingFrogFood;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class TutorialCollectingFrogFoodTest : public test::tutorial::PollenGardenStepFixture {
protected:
    void ReadyToSummon() {
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorReadyToSummon,
                                                       std::string("g1"));
    }
    TutorialCollectingFrogFood* Step(const std::string& id) const {
        return rig.Live<TutorialCollectingFrogFood>(id);
    }
};

TEST_F(TutorialCollectingFrogFoodTest, ItBeginsFromTheNinthSummonATenthOfASecondAfterTheIncubatorIsReady) {
    ASSERT_NE(Incubator(), nullptr);
    ASSERT_TRUE(Incubator()->IncubatorReadyToSummon());
    struct Case {
        int summons;
        bool begins;
    };
    int run = 0;
    for (const Case c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.summons);
        // A step made before the summons were reached waits for a re-test.
        inventory->SummonBucketData()->numSummons = 0;
        const std::string id = "collectFly" + std::to_string(++run);
        StartStep("TutorialCollectingFrogFood", id);
        ASSERT_NE(Step(id), nullptr);
        EXPECT_FALSE(Step(id)->Begun());
        inventory->SummonBucketData()->numSummons = c.summons;
        // Short frames: the shared runner counts the delay by frames, the running one included.
        engine.tickSeconds(0.02, 0.01);
        ReadyToSummon();
        EXPECT_FALSE(Step(id)->Begun()) << "not at once";
        engine.tickSeconds(0.05, 0.01);
        EXPECT_FALSE(Step(id)->Begun());
        engine.tickSeconds(0.1, 0.01);
        EXPECT_EQ(Step(id)->Begun(), c.begins);
        EXPECT_EQ(rig.selector->ProcessingTutorialID() == id, c.begins);
        if (c.begins) {
            MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPickUpFlowerCollected,
                                                           std::string("p1"));
            EXPECT_TRUE(rig.Complete(id));
        }
        rig.Kill();
        Seconds(1.2);
    }
}

}  // namespace
