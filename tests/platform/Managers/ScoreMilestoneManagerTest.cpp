// The score milestones, started by the test: a jump in score gives each milestone passed once, in list
// order, marks them claimed at once and announces each 2 s later; a later change gives nothing again.
// (This game never starts them.)
#include "platform/Managers/ScoreMilestoneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/ScoreMilestoneGift.h"
#include "platform/Managers/GiftManager.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Data::ScoreMilestoneGift;
using VerrinGamePlatform::Managers::GiftManager;
using VerrinGamePlatform::Managers::ScoreMilestoneManager;

ScoreMilestoneGift Milestone(int threshold, const char* gift) {
    ScoreMilestoneGift item;
    item.scoreThreshold = threshold;
    item.gift = gift;
    return item;
}

// The constructor fills the milestone table before a test builds its manager. Members are
// destroyed in reverse order, so the connection goes before the list its handler writes to and the
// gift manager it listens to.
class ScoreMilestoneManagerTest : public test::StaticInterfaceLayerFixtureOn<test::PlayerInventoryFixture> {
protected:
    ScoreMilestoneManagerTest() {
        // A move from 90 to 260 passes the first two thresholds and stops short of the third,
        // which is left for a later step.
        misc.miscDict->scoreMilestoneGifts = {Milestone(100, "HC_5"), Milestone(250, "SC_200"),
                                              Milestone(500, "HC_20")};
        root->_sliderScoreMilestoneTemplate = Banner("ScoreMilestone");
        gifts.Init(*inventory);
        connection =
            gifts.OnReceiveGift.connect([this](const VerrinGamePlatform::Data::ReceivedGiftItemData& gift) {
                // Each gift is flattened to one string, so a single comparison checks sender,
                // type, first attachment and order. The sender name carries the threshold, as in
                // "100 ScoreChest HC_5"; an absent field becomes an empty string.
                received.push_back(gift.SenderName.value_or("") + " " + gift.GiftType.value_or("") + " " +
                                   (gift.Attachments && !gift.Attachments->empty()
                                        ? gift.Attachments->front().itemName
                                        : std::string()));
            });
    }
    bool Claimed(int threshold) { return inventory->GetScoreMilestoneGiftClaimedForScore(threshold); }
    // Queued and shown banners are added together, so the count does not depend on whether a
    // banner has already left the queue.
    std::size_t Notices() { return root->QueuedSlideDownCount() + root->ShownSlideDownCount(); }

    Gatewise::CoroutineManager& runner = engine.createObject(Gatewise::CoroutineManager::ObjectName)
                                             .addComponent<Gatewise::CoroutineManager>();
    GiftManager gifts;
    std::vector<std::string> received;
    eng::Connection connection;
};

TEST_F(ScoreMilestoneManagerTest, AScoreFrom90To260PaysThe100And250MilestonesOnce) {
    // The score is set before the start, so the manager begins below the first threshold with
    // nothing to give.
    inventory->SetPlayerScore(90);
    ScoreMilestoneManager milestones;
    milestones.Init(gifts, *inventory, reference, time, root, &runner);
    milestones.ManualStart();
    inventory->SetPlayerScore(260);
    EXPECT_EQ(received, (std::vector<std::string>{"100 ScoreChest HC_5", "250 ScoreChest SC_200"}));
    EXPECT_TRUE(Claimed(100));
    EXPECT_TRUE(Claimed(250));
    EXPECT_FALSE(Claimed(500));
    // No time has passed when the gifts and claims are checked above. 1.9 s stays just inside the
    // 2 s delay, and the 0.2 s ticked further down brings the total to 2.1 s.
    engine.tickSeconds(1.9, 1.0 / 60.0);
    EXPECT_EQ(Notices(), 0u);

    // Changes past milestones already given give nothing again.
    inventory->SetPlayerScore(300);
    inventory->SetPlayerScore(260);
    EXPECT_EQ(received.size(), 2u);
    engine.tickSeconds(0.2, 1.0 / 60.0);
    EXPECT_EQ(Notices(), 2u);
    // Landing exactly on 500 is enough: the threshold itself counts as reached.
    inventory->SetPlayerScore(500);
    EXPECT_EQ(received.back(), "500 ScoreChest HC_20");
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(ScoreMilestoneManagerTest, NothingIsGivenBeforeTheStart) {
    ScoreMilestoneManager milestones;
    // Init already receives the inventory, yet the jump to 260 must give and claim nothing until
    // ManualStart runs.
    milestones.Init(gifts, *inventory, reference, time, nullptr, &runner);
    inventory->SetPlayerScore(260);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(Claimed(100));
}

}  // namespace
