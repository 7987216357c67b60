// The incubator's two bed halves: made hidden, shown by their open and idle clips, hidden again once the
// close clip (the open clip backwards) has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/IncubatorFixture.h"

namespace {

using test::incubator::IncubatorFixture;

class CaterpillarBedEntityTest : public IncubatorFixture {
protected:
    // Loading here runs before each test body, which is why the tests dereference Incubator()
    // without a null check.
    CaterpillarBedEntityTest() { Load(); }
};

TEST_F(CaterpillarBedEntityTest, TheIncubatorMakesBothHalvesHiddenAtTheirPlaces) {
    IncubatorEntity& incubator = *Incubator();
    ASSERT_EQ(beds.made.size(), 2u);
    struct Case {
        CaterpillarBedEntity* bed;
        std::string name;
        float z;
    };
    // The two halves share x and y and differ in depth: the front one sits 5 below the egg spawn
    // point's z, the back one 5 above it.
    for (const Case& c : {Case{incubator.frontBed.get(), "front", -5.0f}, Case{incubator.backBed.get(), "back", 5.0f}}) {
        ASSERT_NE(c.bed, nullptr);
        EXPECT_EQ(c.bed->sceneObject().name(), c.name);
        EXPECT_FALSE(c.bed->sceneObject().activeSelf());
        EXPECT_EQ(c.bed->data.entityType, "caterpillarBed");
        EXPECT_EQ(c.bed->data.layerID, "7");
        const auto pos = c.bed->data.GetPos();
        EXPECT_NEAR(pos[1], incubator.eggSpawnPoint.y + 0.1f, 1e-4);
        EXPECT_NEAR(pos[2], incubator.eggSpawnPoint.z + c.z, 1e-4) << c.name;
    }
}

TEST_F(CaterpillarBedEntityTest, EachSequencePlaysItsClipsAndTheCloseHidesTheHalfWhenItEnds) {
    CaterpillarBedEntity& front = *Incubator()->frontBed.get();
    struct Case {
        void (CaterpillarBedEntity::*play)();
        std::vector<std::string> clips;
        float lastSpeed;
    };
    // The close case has to stay last, because the check after the loop ends the clip that this
    // case leaves running.
    for (const Case& c : {Case{&CaterpillarBedEntity::PlayFrontIdleSequence, {"Front_openidlingfront"}, 1.0f},
                          Case{&CaterpillarBedEntity::PlayFrontOpenSequence, {"Front_openfront", "Front_openidlingfront"}, 1.0f},
                          Case{&CaterpillarBedEntity::PlayFrontCloseSequence, {"Front_openfront"}, -1.0f}}) {
        // Clearing per case keeps an earlier case's clips out of the comparison, and leaves the
        // close's clip as the one Front_openfront still recorded after the loop.
        animator.clips.clear();
        (front.*c.play)();
        EXPECT_TRUE(front.sceneObject().activeSelf());
        EXPECT_EQ(animator.Actions(front), c.clips);
        ASSERT_FALSE(animator.clips.empty());
        // Open and close share the clip Front_openfront, so the sign of the speed is what tells
        // them apart.
        EXPECT_EQ(animator.clips.back().speed, c.lastSpeed);
        EXPECT_EQ(animator.clips.back().loop, 1);
    }
    animator.End("Front_openfront", &front);
    EXPECT_FALSE(front.sceneObject().activeSelf()) << "closed, then hidden";
}

}  // namespace
