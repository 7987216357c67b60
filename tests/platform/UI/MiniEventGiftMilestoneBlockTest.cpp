// The milestone block over the real reward rules with 16 nodes 100 points apart: what showing draws
// (a level, past the last node, a completed event's new cycle), a fill that levels up into the next
// level, the queue of sequences played faster the longer it is, a change that leaves the level's target
// as it was, and sequences waiting for the flying points.
#include "platform/UI/MiniEventGiftMilestoneBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/MiniEventFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventGiftMilestoneBlock;

// One frame at 60 a second. It is the step of each tick, and it also turns a difference of frame
// numbers back into seconds where the level-up pause is measured.
constexpr double kMilestoneFrame = 1.0 / 60.0;

// Runs the block against the fixture's real manager: the rows and the event are set up first, then
// a test calls Make, changes points through the manager or the bucket, and ticks frames. Current,
// Needed and Slider read what is drawn, which lags behind the points while sequences play.
class MiniEventGiftMilestoneBlockTest : public test::MiniEventFixture {
protected:
    MiniEventGiftMilestoneBlockTest() {
        SetRows(16, "Garden", 5, 100);
        StartGardenEvent();
        SaveOneSCGifts();
    }
    // Builds, initialises and shows the block, then ticks one frame. Points that should already be
    // there at the first drawing have to be in the bucket before this call. The waiting flag is
    // set ahead of Init and ShowBlock.
    void Make(bool waitForPoints = false) {
        eng::SceneObject& menu = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        block = &MiniEventGiftMilestoneBlock::Build(menu, "GiftMilestoneBlock");
        block->enableScaleRoutine = waitForPoints;
        // The prefab's builder does nothing, yet the tests can still count level-ups through
        // LevelUpParticles.
        block->_levelUpUIParticlePrefab = {"LevelUpParticle", [](eng::SceneObject&) {}};
        block->Init(manager.get(), &texts, nullptr, &reference, nullptr, nullptr, nullptr);
        block->ShowBlock();
        Run(kMilestoneFrame);
    }
    void Run(double seconds) { engine.tickSeconds(seconds, kMilestoneFrame); }
    std::string Current() const { return block->CurrentPoints.get()->text; }
    std::string Needed() const { return block->NextRewardPoints.get()->text; }
    float Slider() const { return block->ProcessSlider.get()->value(); }

    test::FakeLocalisationProvider texts;
    MiniEventGiftMilestoneBlock* block = nullptr;
};

TEST_F(MiniEventGiftMilestoneBlockTest, ShowingDrawsTheLevelThePointsAreIn) {
    struct Case {
        const char* name;
        int points;
        bool claimLast;
        std::string current, needed;
        float slider;
        int index;
    };
    // The numbers are relative to the level: 150 points are 150 - 100 = 50 of 100 at index 1. 1650
    // is past the last node at 1600, so the index equals the node count, 16. Claiming that node
    // turns the same 1650 into 1650 - 1600 = 50 at index 0. The claiming case has to stay last, as
    // the cases share one bucket.
    const std::vector<Case> cases = {
        {"no points", 0, false, "0", "100", 0.0f, 0},
        {"half the second level", 150, false, "50", "100", 0.5f, 1},
        {"past the last node", 1650, false, "?MAX_LEVEL", "?MAX_LEVEL", 1.0f, 16},
        {"completed, in the new cycle", 1650, true, "50", "100", 0.5f, 0},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bucket().rewardData.playerPoints = c.points;
        if (c.claimLast) manager->ClaimReward(manager->RewardNodeList()[15], true);
        block->HideBlock();
        block->ShowBlock();
        Run(kMilestoneFrame);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Needed(), c.needed);
        EXPECT_FLOAT_EQ(Slider(), c.slider);
        EXPECT_EQ(block->NextRewardIndex(), c.index);
    }
}

TEST_F(MiniEventGiftMilestoneBlockTest, PointsFillTheLevelLevelUpAndFillTheNext) {
    Make();
    // The index moves on at once, before a frame has run, while the drawing catches up later. Of
    // the two sequences, 0 to 100 and then 0 to 50, the first is already playing, so only one is
    // queued.
    manager->GivePoints(150, 0);
    EXPECT_EQ(block->Queued(), 1u) << "one sequence a level";
    EXPECT_EQ(block->NextRewardIndex(), 1);
    // The numbers shown, each with the first frame it showed.
    std::vector<std::pair<std::string, int>> shown;
    float lowestAfterFull = 1.0f;
    bool full = false;
    for (int frame = 0; frame < 240; ++frame) {
        Run(kMilestoneFrame);
        // Only changes are recorded, so each entry's frame is the one where that number first
        // appeared.
        if (shown.empty() || shown.back().first != Current()) shown.emplace_back(Current(), frame);
        full = full || Slider() == 1.0f;
        if (full) lowestAfterFull = std::min(lowestAfterFull, Slider());
    }
    // Finds where the full level was shown. The assertion after it guarantees a following entry,
    // which the checks below index.
    std::size_t top = 0;
    while (top < shown.size() && shown[top].first != "100") ++top;
    ASSERT_LT(top + 1, shown.size()) << "the first level filled to its end";
    EXPECT_LT(std::stoi(shown[top + 1].first), 5) << "the next level counts up from 0";
    // The pause of 0.2 s is 12 frames. The limit of 0.19 leaves room for rounding but still fails
    // at 11 frames, about 0.183 s.
    EXPECT_GE((shown[top + 1].second - shown[top].second) * kMilestoneFrame, 0.19) << "after the 0.2 s pause";
    EXPECT_LT(lowestAfterFull, 0.05f) << "the slider emptied for the next level";
    EXPECT_EQ(shown.back().first, "50");
    EXPECT_EQ(Needed(), "100");
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
    EXPECT_FALSE(block->Playing().isActive());
    EXPECT_EQ(block->LevelUpParticles(), 1);
}

TEST_F(MiniEventGiftMilestoneBlockTest, CrossingTwoThresholdsPlaysThreeSequencesFasterTheLongerTheQueue) {
    Make();
    // 250 points cross 100 and 200, giving fills to 100, to 200 and to 250: one plays and two
    // wait.
    manager->GivePoints(250, 0);
    EXPECT_EQ(block->Queued(), 2u);
    std::vector<float> speeds;
    for (int frame = 0; frame < 400; ++frame) {
        Run(kMilestoneFrame);
        if (!block->Playing().isActive()) continue;
        const float speed = block->Playing().speed();
        // Equal neighbours merge. The fills run at 1 + 2 x 2 = 5, then 3, then 1, and the last
        // fill's 1 joins the second level-up's 1, leaving four entries.
        if (speeds.empty() || speeds.back() != speed) speeds.push_back(speed);
    }
    // Each fill at 1 + 2 x the sequences waiting, each level-up at normal speed.
    EXPECT_EQ(speeds, (std::vector<float>{5.0f, 1.0f, 3.0f, 1.0f}));
    EXPECT_EQ(Current(), "50");
    EXPECT_EQ(block->NextRewardIndex(), 2);
    EXPECT_EQ(block->LevelUpParticles(), 2);
}

TEST_F(MiniEventGiftMilestoneBlockTest, AChangeThatLeavesTheLevelsTargetBuildsNoSequence) {
    bucket().rewardData.playerPoints = 40;
    Make();
    // Giving zero points still goes through the manager, but the target stays at 40, so there is
    // nothing to animate.
    manager->GivePoints(0, 0);
    EXPECT_FALSE(block->Playing().isActive());
    EXPECT_EQ(block->Queued(), 0u);
    EXPECT_EQ(Current(), "40");
}

TEST_F(MiniEventGiftMilestoneBlockTest, WaitingForTheFlyingPointsNothingMovesUntilTheyArrive) {
    Make(true);
    manager->GivePoints(50, 0);
    Run(2.0);
    // Here the queue still holds the sequence itself, because nothing starts before the message
    // below; without waiting, the first sequence leaves the queue at once.
    EXPECT_EQ(block->Queued(), 1u);
    EXPECT_FLOAT_EQ(Slider(), 0.0f);
    VerrinGamePlatform::Managers::MessagePost<>::Instance().Broadcast(
        VerrinGamePlatform::Managers::MessageIDs::OnPlantPointsReachDestination);
    Run(2.0);
    EXPECT_EQ(block->Queued(), 0u);
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
    EXPECT_EQ(Current(), "50");
}

TEST_F(MiniEventGiftMilestoneBlockTest, HidingCompletesThePlayingSequenceAndEmptiesTheQueue) {
    Make();
    manager->GivePoints(250, 0);
    // Six frames in, with sequences still waiting. Showing again must draw the final state, 250 -
    // 200 = 50, and not resume the fills.
    Run(0.1);
    block->HideBlock();
    EXPECT_FALSE(block->Playing().isActive());
    EXPECT_EQ(block->Queued(), 0u);
    block->ShowBlock();
    Run(kMilestoneFrame);
    EXPECT_EQ(Current(), "50");
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
}

}  // namespace
