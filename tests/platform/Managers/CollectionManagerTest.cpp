// The collection rules: set availability and its announcement, book stages, under-collected species,
// set-reward claims and the species still to emerge.
#include <gtest/gtest.h>

#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/SocialPointsManager.h"
#include "tests/support/RulesFixture.h"

namespace {

using VerrinGamePlatform::Managers::PediaClaimableStates;
using VerrinGamePlatform::Managers::PediaUnlockLevels;

// Drives the collection rules through the score, the species counters and the reward claims, and
// watches the open-set panel, the logged events and the save for the effects. Availability can be
// asked directly at any time, but announcements depend on SetupSetTracking(), which notes the sets
// already open and then reacts to score changes. Whether the score is set before or after that
// call therefore decides if a set opens silently or is announced.
class CollectionManagerTest : public test::RulesFixture {
protected:
    CollectionManagerTest() {
        // S001 is a normal set that opens at score 500, S002 is a mini-event reward set, and S003
        // has no species in this table.
        table<SetDetailsItem>().items = {MakeSet("S001", 1, 1, 500), MakeSet("S002", 2, 9), MakeSet("S003", 3, 2)};
        // This reward raises AdTokenQuantity by one, which is how the claim test sees the payment.
        table<SetDetailsItem>().items[0]->completeReward = "AC";
        table<SpeciesItem>().items = {Species("001", "S001"), Species("002", "S001"), Species("003", "S002")};
        reference.ManualStart();
    }
};

TEST_F(CollectionManagerTest, ANormalSetOpensAtItsUnlockScoreAndIsAnnouncedOnceWhenItOpensInPlay) {
    inventory->SetPlayerScore(499);
    EXPECT_FALSE(rules.IsSetAvailable("S001"));
    // Tracking starts while the score is 499 and S001 is closed, so passing 500 afterwards counts
    // as opening in play.
    rules.SetupSetTracking();
    inventory->SetPlayerScore(500);
    EXPECT_TRUE(rules.IsSetAvailable("S001"));
    // A further score change finds S001 already recorded as open, so the panel list and the event
    // count stay at one.
    inventory->SetPlayerScore(650);
    EXPECT_EQ(panel.opened, std::vector<std::string>{"S001"});
    EXPECT_EQ(EventCount("SetUnlocked"), 1);
    EXPECT_TRUE(capture.contains("(SetID: S001)") || capture.contains("S001"));
}

TEST_F(CollectionManagerTest, ASetAvailableAtStartUpIsRecordedSilently) {
    // The score passes 500 before tracking starts, so S001 is taken as already open and the later
    // change to 700 has nothing to announce.
    inventory->SetPlayerScore(600);
    rules.SetupSetTracking();
    rules.SetupSetTracking();  // a second set-up does not subscribe twice
    inventory->SetPlayerScore(700);
    EXPECT_TRUE(panel.opened.empty());
    EXPECT_EQ(EventCount("SetUnlocked"), 0);
}

TEST_F(CollectionManagerTest, AMiniEventRewardSetOpensWithItsEventAndIsNeverAnnounced) {
    rules.SetupSetTracking();
    EXPECT_FALSE(rules.IsSetAvailable("S002"));
    miniEvents.currentSet = "S002";
    // The score change makes the tracker look at the sets again; S002 is open by now, so the empty
    // panel shows that its kind is passed over.
    inventory->SetPlayerScore(10);
    EXPECT_TRUE(rules.IsSetAvailable("S002"));
    EXPECT_TRUE(panel.opened.empty());
    EXPECT_EQ(EventCount("SetUnlocked"), 0);
    // After the event a matured species keeps it open.
    miniEvents.currentSet.clear();
    // With the event gone, the matured count of 003, a species of S002, is what keeps the set
    // available.
    Counters("003").numMatured = 1;
    EXPECT_TRUE(rules.IsSetAvailable("S002"));
}

TEST_F(CollectionManagerTest, BookStagesFollowTheHighestLevelAndTheClaimedStage) {
    auto& counters = Counters("001");
    counters.numMatured = 1;
    counters.highestLevelReached = 3;
    // Stages below the claim stage are claimed, those from it up to the highest level are
    // claimable, and those above are locked. With 1 and 3 that makes stage 0 claimed, 1 to 3
    // claimable, and 4 and 5 locked.
    counters.pediaClaimStage = 1;
    const PediaClaimableStates expected[] = {PediaClaimableStates::claimed,   PediaClaimableStates::claimable,
                                             PediaClaimableStates::claimable, PediaClaimableStates::claimable,
                                             PediaClaimableStates::locked,    PediaClaimableStates::locked};
    for (int stage = 0; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(rules.GetEntityPediaUnlockedState("001", static_cast<PediaUnlockLevels>(stage)), expected[stage]);
    }
    // The claimable stage is the highest one open to a claim, here 3, while the claimed stage is
    // the last one taken, one below pediaClaimStage.
    EXPECT_EQ(rules.GetPediaClaimableStageForSpeciesID("001"), 3);
    EXPECT_EQ(rules.GetPediaClaimedStageForSpeciesID("001"), 0);
    // Never matured: every stage, stage 0 too, is locked.
    EXPECT_EQ(rules.GetHighestLevelOwnedSpeciesByID("002"), -1);
    // The highest level of -1 lies below stage 0, so even the first stage stays locked.
    EXPECT_EQ(rules.GetEntityPediaUnlockedState("002", PediaUnlockLevels::coreEntity), PediaClaimableStates::locked);
}

TEST_F(CollectionManagerTest, AButterflyCountsItsFuseLevelPlusOneAndYoungCreaturesOneTowardsCollection) {
    struct Case {
        int fuseLevel;
        bool undercollected;
    };
    for (const Case c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.fuseLevel);
        // Fuse level 2 gives 3 for the butterfly plus 1 for each of the two eggs, live and stored:
        // 5 is enough. Fuse level 0 gives 1 + 1 + 1 = 3, which is too few.
        inventory->GetCreatures() = {Record("butterfly", "001", c.fuseLevel), Record("egg", "001")};
        // The stored butterfly belongs to 002. Counted for 001 by mistake, it would add 5 and lift
        // the second case from 3 to 8.
        stored.stored = {Record("egg", "001"), Record("butterfly", "002", 4)};
        const auto under = rules.GetUndercollectedSpeciesInList({reference.GetSpecies("001")});
        EXPECT_EQ(under.size(), c.undercollected ? 1u : 0u);
    }
}

// A double tap on the book's claim button reaches the claim twice: the reward is paid once.
TEST_F(CollectionManagerTest, UnMaturedSpeciesAreThoseWithoutAnEntryThenEntriesThatSayNone) {
    Counters("001").numMatured = 2;
    Counters("003").numMatured = 0;
    Counters("zz9").numMatured = 0;  // a book entry the table does not know
    Counters("aa1");                 // an entry without a matured count is in neither part
    // 002 leads because it has no entry at all, then come the entries with a count of 0. Species
    // 001 has matured and is left out.
    EXPECT_EQ(rules.GetUnMaturedSpeciesIDList(), (std::vector<std::string>{"002", "003", "zz9"}));
}

TEST_F(CollectionManagerTest, ASetRewardClaimedTwicePaysOnce) {
    // Starting from 0 makes the final 1 mean exactly one payment.
    save.rewardVideoBucket.AdTokenQuantity = 0;
    EXPECT_TRUE(rules.ClaimSetCompleteReward("S001"));
    EXPECT_FALSE(rules.ClaimSetCompleteReward("S001"));
    EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 1);
    EXPECT_TRUE(rules.IsSetCompleteRewardClaimed("S001"));
    EXPECT_TRUE(capture.contains("already claimed"));
    // The other claims keep their own flags.
    EXPECT_FALSE(rules.IsSetMaxRewardClaimed("S001"));
    // The complete reward of S001 is already claimed here, yet the mini-event claim succeeds once
    // and is then refused by its own flag.
    EXPECT_TRUE(rules.ClaimSetMiniEventReward("S001"));
    EXPECT_FALSE(rules.ClaimSetMiniEventReward("S001"));
}

}  // namespace

namespace {
namespace social_species {

using VerrinGamePlatform::Data::SocialPointRewardItem;

// A locked social set whose species 801 social level 1 opens; 802 of a normal set is named by no row.
class SocialCollectionTest : public test::RulesFixture {
protected:
    SocialCollectionTest() {
        table<SetDetailsItem>().items = {MakeSet("S008", 8, 8), MakeSet("S001", 1, 1)};
        table<SpeciesItem>().items = {Species("801", "S008"), Species("802", "S001")};
        // The row's position is its social level, so the second row, which names butterfly_801, is
        // the one reached at level 1.
        for (const char* reward : {"", "butterfly_801"}) {
            auto row = std::make_shared<SocialPointRewardItem>();
            row->id = reward;
            row->xpNeeded = "5";
            row->RewardItems = {reward, 1};
            table<SocialPointRewardItem>().items.push_back(row);
        }
        reference.ManualStart();
        social.Init(reference, inventory.get());
        // The rules are given the social manager before a test calls SetupSetTracking(), so a
        // level gained later can reach the book's badges.
        rules.SetSocialPointsManager(&social);
    }

    VerrinGamePlatform::Managers::SocialPointsManager social;
};

TEST_F(SocialCollectionTest, ALockedSocialSpeciesOpensWithItsLevelAndIsNewUntilItsEntryIsViewed) {
    social.Start(0, 0, nullptr);
    rules.SetupSetTracking();
    int badgeUpdates = 0;
    // The counter is connected after the set-up, so it holds just the updates that follow.
    const eng::Connection badges = rules.OnMenuBookAttentionBadgesUpdate.connect([&] { ++badgeUpdates; });
    EXPECT_FALSE(rules.IsSpeciesSocialUnlocked("801"));
    EXPECT_FALSE(rules.IsSocialSpeciesNewlyUnlocked("801"));
    EXPECT_FALSE(rules.IsSpeciesSocialUnlocked("802")) << "only species of locked social sets";

    // Five points from a start of 0 meet the xpNeeded of 5 and reach level 1.
    social.IncreaseSocialXP(5, nullptr);
    EXPECT_EQ(badgeUpdates, 1) << "the unlock refreshes the book's badges";
    EXPECT_TRUE(rules.IsSpeciesSocialUnlocked("801"));
    EXPECT_TRUE(rules.IsSocialSpeciesNewlyUnlocked("801"));
    // Viewing the entry ends the "new" state and leaves the unlock itself in place.
    inventory->SetSpeciesEntryViewed("801");
    EXPECT_TRUE(rules.IsSpeciesSocialUnlocked("801"));
    EXPECT_FALSE(rules.IsSocialSpeciesNewlyUnlocked("801"));
}

}  // namespace social_species
}  // namespace
