// The social points over a small reward table and a player inventory: level-ups with their rewards in
// order, the level-up already due at the start (the surplus kept), a bad threshold or a level outside the
// table at the start, the species locked by level, the reward texts, and the migration's rewrite of the
// species rows, which stops at the first row the conversion has nothing for.
#include "platform/Managers/SocialPointsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/UserBucket.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace social_points_test {

using VerrinGamePlatform::Data::SocialPointRewardItem;
using VerrinGamePlatform::Managers::SocialPointsManager;
using Reward = std::pair<std::string, int>;

// Runs a SocialPointsManager over the player inventory fixture. Table fills the reference rows and
// hands them to the manager; Start then sets the stored level and points, and its callback records
// each reported pair of level and points in updates. Table has to come before Start, and both may
// be called again on the same manager.
class SocialPointsManagerTest : public test::PlayerInventoryFixture {
protected:
    // One row per reward, all but row 0 needing the given points (or those of `thresholds`, by row).
    void Table(const std::vector<Reward>& rewards, const std::string& xpNeeded = "5",
               const std::vector<std::string>& thresholds = {}) {
        // A level and its row have the same index, and the points needed to leave level n stand in
        // row n + 1. The id is one higher than the index.
        std::vector<std::shared_ptr<SocialPointRewardItem>> rows;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            auto row = std::make_shared<SocialPointRewardItem>();
            row->id = std::to_string(index + 1);
            // Row 0 gets "0" whatever thresholds[0] says. With 10 rewards and 7 thresholds, rows 1
            // to 6 read the list and rows 7 to 9 fall back to xpNeeded.
            row->xpNeeded = index == 0 ? "0" : index < thresholds.size() ? thresholds[index] : xpNeeded;
            row->rewardItems = rewards[index].first.empty()
                                   ? ""
                                   : rewards[index].first + ":" + std::to_string(rewards[index].second);
            row->RewardItems = rewards[index];
            rows.push_back(row);
        }
        // The rows are in place before reference starts, and reference is started before the
        // manager is given it; otherwise the manager could be set up over an earlier table.
        table<SocialPointRewardItem>().items = rows;
        reference.ManualStart();
        manager.Init(reference, inventory.get());
    }

    void Start(int level, int xp) {
        manager.Start(level, xp, [this](int l, int x) { updates.emplace_back(l, x); });
    }

    static std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> Species(const std::string& id) {
        auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
        species->id = id;
        return species;
    }

    std::vector<Reward> Rewards() {
        std::vector<Reward> found;
        for (const auto& row : manager.GetSocialRewardList()) found.push_back(row.RewardItems);
        return found;
    }

    SocialPointsManager manager;
    std::vector<std::pair<int, int>> updates;
};

TEST_F(SocialPointsManagerTest, ALevelUpAlreadyDueAtTheStartGrantsEachLevelAndKeepsTheSurplus) {
    Table({{"", 0}, {"SC", 7}, {"butterfly_A01", 1}, {"SC", 3}, {"SC", 1}});
    std::vector<std::string> unlocked;
    // Added before Start, because the unlock happens inside it. The handler gets "A01", the
    // reward's name without its "butterfly_" part.
    manager.OnSocialSpeciesUnlocked.add(
        eng::Delegate<std::string>([&](std::string s) { unlocked.push_back(s); }));
    const auto before = sc();
    // From level 0 with 11 points, row 1 takes 5 and grants 7 SC, row 2 takes 5 and unlocks the
    // species, and the 1 left is short of row 3's 5.
    Start(0, 11);
    EXPECT_EQ(manager.GetSocialScore(), 2);
    EXPECT_EQ(manager.GetCurrentSocialLevelXP(), 1);
    EXPECT_EQ(sc() - before, 7) << "the species row grants no currency";
    EXPECT_EQ(unlocked, std::vector<std::string>{"A01"});
    EXPECT_EQ(updates.back(), (std::pair<int, int>{2, 1}));

    // Short of the next threshold: nothing more at a start.
    updates.clear();
    Start(2, 4);
    EXPECT_EQ(manager.GetSocialScore(), 2);
    EXPECT_TRUE(updates.empty());
}

TEST_F(SocialPointsManagerTest, PointsCrossingTwoLevelsGrantBothRewardsInOrderAndReportEachStep) {
    // Level 3 with 4 points; row 4 needs 5, row 5 needs 2, row 6 needs 10; the last row is 9.
    std::vector<Reward> rewards(10, Reward{"SC", 1});
    rewards[4] = {"SC", 7};
    rewards[5] = {"SC", 3};
    Table(rewards, "10", {"0", "5", "5", "5", "5", "2", "10"});
    Start(3, 4);
    ASSERT_TRUE(updates.empty()) << "nothing is due at the start";
    const auto before = sc();
    std::vector<std::pair<int, std::int64_t>> levelUps;
    // The level and the balance are read inside the callback, to show that both are already up to
    // date when a level-up is announced. Read afterwards, they would show the end state twice.
    manager.IncreaseSocialXP(4, [&] { levelUps.emplace_back(manager.GetSocialScore(), sc() - before); });
    // 4 + 4 = 8 points: row 4 takes 5 and leaves 3 at level 4, row 5 takes 2 and leaves 1 at level
    // 5, where row 6 asks 10. The final pair is reported three times in all, and this comparison
    // fixes that count.
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{4, 3}, {5, 1}, {5, 1}, {5, 1}}));
    EXPECT_EQ(levelUps, (std::vector<std::pair<int, std::int64_t>>{{4, 7}, {5, 10}}))
        << "each level-up follows its own row's reward";
    EXPECT_EQ(manager.GetXpNeededToLevelUp(), 10);
    EXPECT_EQ(manager.GetPreviousXPNeededToLevelUp(), 2);

    // Short of the next level: the points are kept and reported.
    updates.clear();
    manager.IncreaseSocialXP(3, nullptr);
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{5, 4}}));
    EXPECT_EQ(sc() - before, 10);
}

TEST_F(SocialPointsManagerTest, TheLastRowTakesNoPointsAndReachingItKeepsTheSurplus) {
    Table({{"", 0}, {"SC", 1}, {"SC", 2}});
    Start(1, 4);
    // 4 + 3 = 7, less the 5 of row 2, leaves 2. Row 2 is the last, so both threshold getters give
    // 0 from here on, and code that divides by the needed points has to allow for that.
    manager.IncreaseSocialXP(3, nullptr);
    EXPECT_EQ(manager.GetSocialScore(), 2);
    EXPECT_EQ(manager.GetCurrentSocialLevelXP(), 2) << "2 points over the threshold stay stored";
    EXPECT_EQ(updates.back(), (std::pair<int, int>{2, 2}));
    EXPECT_EQ(manager.GetXpNeededToLevelUp(), 0);
    EXPECT_EQ(manager.GetPreviousXPNeededToLevelUp(), 0);

    updates.clear();
    const auto before = sc();
    int levelUps = 0;
    // At the last level new points are dropped, not stored: 2 stays 2 and does not become 102. A
    // report is still made.
    manager.IncreaseSocialXP(100, [&] { ++levelUps; });
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{2, 2}})) << "the unchanged values are reported";
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(sc(), before);
}

TEST_F(SocialPointsManagerTest, OnlyAHardCurrencyRewardCarriesItsLevelInTheLedger) {
    std::vector<Reward> rewards(9, Reward{"SC", 1});
    rewards[7] = {"HC", 5};
    Table(rewards);
    Start(6, 0);
    manager.IncreaseSocialXP(5, nullptr);
    manager.IncreaseSocialXP(5, nullptr);
    EXPECT_EQ(manager.GetSocialScore(), 8);
    EXPECT_EQ(hc(), 5);
    std::vector<std::string> added;
    // Keeps the calls of kind "add" as text and amount. The first 5 points reach level 7 and its 5
    // HC, the next 5 reach level 8 and its 1 SC; the SC grant must not appear in this list.
    for (const auto& call : ledgerCalls())
        if (call.kind == "add") added.push_back(call.text + ":" + std::to_string(call.amount));
    EXPECT_EQ(added, std::vector<std::string>{"SocialPointsReward_Level7:5"});
}

TEST_F(SocialPointsManagerTest, AThresholdThatIsNoNumberIsLoggedAndCountsZero) {
    // Capturing begins before Table, so the message is caught whether the threshold is read at
    // Init or at Start.
    test::LogCapture log;
    Table({{"", 0}, {"SC", 7}, {"SC", 3}, {"SC", 1}}, "5", {"0", "5", "five", "5"});
    EXPECT_NO_THROW(Start(1, 0));
    EXPECT_TRUE(log.contains("[SocialPointsManager] The social reward row 3 needs no whole number of points"))
        << log.tail();
    // Row 2 needs nothing: the start's catch-up reaches it with no points, once.
    EXPECT_EQ(manager.GetSocialScore(), 2);
    // Level 1 with 0 points meets row 2's 0 and moves up, granting 3 SC; row 3 then asks 5, which
    // ends the catch-up. Row 1's 7 SC are not paid, as level 1 was already held.
    EXPECT_EQ(manager.GetXpNeededToLevelUp(), 5);
    EXPECT_EQ(sc(), 3);
}

TEST_F(SocialPointsManagerTest, ALevelOutsideTheTableIsBroughtBackAndHandedOn) {
    Table({{"", 0}, {"SC", 7}, {"butterfly_A01", 1}});
    // Three rows allow levels 0 to 2, so 12 becomes 2 and -3 becomes 0. The -3 case has to stay
    // last, because the steps after the loop go on from level 0 with 1 point.
    const std::pair<int, int> cases[] = {{12, 2}, {-3, 0}};
    for (const auto& [stored, kept] : cases) {
        SCOPED_TRACE(stored);
        updates.clear();
        Start(stored, 1);
        EXPECT_EQ(manager.GetSocialScore(), kept);
        ASSERT_FALSE(updates.empty());
        EXPECT_EQ(updates.front(), (std::pair<int, int>{kept, 1})) << "the profile gets the level back in range";
        EXPECT_EQ(manager.IsLockedSocialSpeciesUnlocked(*Species("A01")), kept == 2);
        EXPECT_EQ(manager.AreAnySpeciesRewardsUnlocked(), kept == 2);
        EXPECT_EQ(manager.GetXpNeededToLevelUp(), kept == 2 ? 0 : 5);
        EXPECT_EQ(sc(), 0) << "no level is granted by bringing one back";
    }
    // From the level brought back, points count on as usual.
    manager.IncreaseSocialXP(4, nullptr);
    EXPECT_EQ(manager.GetSocialScore(), 1);
    EXPECT_EQ(sc(), 7);
}

TEST_F(SocialPointsManagerTest, ASpeciesIsLockedUntilTheLevelOfTheFirstRowNamingIt) {
    std::vector<Reward> rewards(15, Reward{"SC", 1});
    rewards[12] = {"butterfly_S", 1};
    rewards[13] = {"butterfly_S", 1};
    Table(rewards);
    reference.SpeciesData = {Species("S"), Species("T")};
    const auto s = Species("S");
    const auto t = Species("T");
    struct Case {
        int level;
        bool unlocked;
    };
    for (const Case c : {Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.level);
        Start(c.level, 0);
        EXPECT_EQ(manager.GetSocialScoreRequiredForSpeciesUnlock(*s), 12);
        EXPECT_EQ(manager.IsLockedSocialSpeciesUnlocked(*s), c.unlocked);
        EXPECT_EQ(manager.HasPlayerReachedSpeciesUnlock("S"), c.unlocked);
        EXPECT_EQ(manager.AreAnySpeciesRewardsUnlocked(), c.unlocked);
        EXPECT_EQ(manager.GetAvailableLockedSocialSpeciesInList({t, s}).size(), c.unlocked ? 1u : 0u);
        // A species no row names needs level 0, and is never unlocked by a row.
        EXPECT_EQ(manager.GetSocialScoreRequiredForSpeciesUnlock(*t), 0);
        EXPECT_TRUE(manager.HasPlayerReachedSpeciesUnlock("T"));
        EXPECT_FALSE(manager.IsLockedSocialSpeciesUnlocked(*t));
    }
    EXPECT_TRUE(manager.SpeciesInSocialSystem(*s));
    EXPECT_FALSE(manager.SpeciesInSocialSystem(*t));
    // The migration's override opens every one.
    manager.SetMigrationFunctions([] { return true; }, [](int) { return Reward{"", 0}; });
    // At level 0 neither species row is reached, so the override alone opens T. The conversion
    // given with it returns an empty reward and so leaves the rows as they were.
    Start(0, 0);
    EXPECT_TRUE(manager.IsLockedSocialSpeciesUnlocked(*t));
    EXPECT_TRUE(manager.AreAnySpeciesRewardsUnlocked());
}

TEST_F(SocialPointsManagerTest, TheRewardTextsNameEachRowWithItsCountAndARebuiltMigratedRow) {
    Table({{"", 0}, {"SC", 1}, {"SC", 3}, {"butterfly_A01", 1}});
    Start(0, 0);
    EXPECT_EQ(manager.GetRewardString(0), "BLANK_REWARD_INDEX_0");
    // Row 1's text is taken from the manager and used as the base for the others, so the test does
    // not depend on the wording for SC.
    const std::string one = manager.GetRewardString(1);
    EXPECT_EQ(manager.GetRewardString(2), one + " x3");
    EXPECT_TRUE(manager.GetRewardString(3).ends_with(" SOCIAL_REWARD_UNLOCK")) << manager.GetRewardString(3);
    EXPECT_EQ(manager.GetRewardString(4), "OUTSIDE OF REWARD ARRAY");
    EXPECT_EQ(manager.GetRewardString(-1), "OUTSIDE OF REWARD ARRAY");

    // The conversion answers SC 3 for any index, but row 3 is the one species row and so the one
    // rewritten. Its text then equals row 2's, with no new Start in between.
    manager.SetMigrationFunctions([] { return true; }, [](int) { return Reward{"SC", 3}; });
    EXPECT_EQ(manager.GetRewardString(3), one + " x3") << "the migrated row names its new reward";
    // A second start rebuilds the texts rather than adding to them.
    Start(0, 0);
    EXPECT_EQ(manager.GetRewardString(4), "OUTSIDE OF REWARD ARRAY");
}

TEST_F(SocialPointsManagerTest, TheFriendsBadgeShowsUntilTheSocialMenuIsOpened) {
    Table({{"", 0}, {"SC", 1}});
    Start(0, 0);
    VerrinGamePlatform::Data::UserBucket* user = inventory->UserBucketData();
    ASSERT_NE(user, nullptr);
    // The flag is set by hand in the player's data and no menu is opened. The second answer
    // differs without a new Start, so the flag is read at each call.
    user->hasEverOpenedSocial = false;
    EXPECT_TRUE(manager.ShouldShowAttention());
    user->hasEverOpenedSocial = true;
    EXPECT_FALSE(manager.ShouldShowAttention());
}

TEST_F(SocialPointsManagerTest, AMigratedPlayersSpeciesRowsTakeTheConversionUpToTheFirstItLacks) {
    const std::vector<Reward> rewards = {
        {"", 0}, {"butterfly_A01", 1}, {"SC", 3}, {"butterfly_A02", 1}, {"butterfly_A03", 1}};
    // The index is the table row, and an empty name means no conversion. Row 2 gets an empty
    // answer too, but it is no species row and does not stop the rewrite; row 4 is one and does.
    auto conversion = [](int index) -> Reward {
        if (index == 1) return {"setEgg_17|010", 1};
        if (index == 3) return {"setEgg_17|020", 2};
        return {"", 0};
    };
    struct Case {
        const char* what;
        bool migrated;
        std::vector<Reward> after;
    };
    const Case cases[] = {
        {"not migrated: unchanged", false, rewards},
        {"migrated: rewritten up to row 4, which has no conversion",
         true,
         {{"", 0}, {"setEgg_17|010", 1}, {"SC", 3}, {"setEgg_17|020", 2}, {"butterfly_A03", 1}}},
    };
    Table(rewards);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(0, 0);
        // The rewrite takes effect without a Start after it. The captured c refers to an element
        // of cases, which lives to the end of the test, so the function the manager holds stays
        // usable after the loop.
        manager.SetMigrationFunctions([&c] { return c.migrated; }, conversion);
        EXPECT_EQ(Rewards(), c.after);
        EXPECT_EQ(manager.CheckIfShouldOverideLocksForSocialSets(), c.migrated);
    }
    // The shared table keeps its own rewards.
    EXPECT_EQ(reference.GetSocialPointRewardsList()[1]->RewardItems, (Reward{"butterfly_A01", 1}));

    // A species row before any the conversion knows: nothing is rewritten at all.
    Table({{"", 0}, {"butterfly_A01", 1}, {"butterfly_A02", 1}});
    Start(0, 0);
    manager.SetMigrationFunctions([] { return true; },
                                  [](int index) -> Reward {
                                      return index == 2 ? Reward{"setEgg_17|020", 1} : Reward{"", 0};
                                  });
    EXPECT_EQ(Rewards(), (std::vector<Reward>{{"", 0}, {"butterfly_A01", 1}, {"butterfly_A02", 1}}));
}

}  // namespace social_points_test
}  // namespace
