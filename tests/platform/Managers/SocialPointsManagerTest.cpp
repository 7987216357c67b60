// The social points over a small reward table and a player inventory: the level-up already due at the
// start (rewards of each level reached, the surplus kept), and the migration's rewrite of the species
// rows, which stops at the first row the conversion has nothing for.
#include "platform/Managers/SocialPointsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Text/FormatException.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace social_points_test {

using VerrinGamePlatform::Data::SocialPointRewardItem;
using VerrinGamePlatform::Managers::SocialPointsManager;
using Reward = std::pair<std::string, int>;

class SocialPointsManagerTest : public test::PlayerInventoryFixture {
protected:
    // One row per reward, all but row 0 needing the given points.
    void Table(const std::vector<Reward>& rewards, const std::string& xpNeeded = "5") {
        std::vector<std::shared_ptr<SocialPointRewardItem>> rows;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            auto row = std::make_shared<SocialPointRewardItem>();
            row->id = std::to_string(index + 1);
            row->xpNeeded = index == 0 ? "0" : xpNeeded;
            row->rewardItems = rewards[index].first.empty()
                                   ? ""
                                   : rewards[index].first + ":" + std::to_string(rewards[index].second);
            row->RewardItems = rewards[index];
            rows.push_back(row);
        }
        table<SocialPointRewardItem>().items = rows;
        reference.ManualStart();
        manager.Init(reference, inventory.get());
    }

    void Start(int level, int xp) {
        manager.Start(level, xp, [this](int l, int x) { updates.emplace_back(l, x); });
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
    manager.OnSocialSpeciesUnlocked.add(
        eng::Delegate<std::string>([&](std::string s) { unlocked.push_back(s); }));
    const auto before = sc();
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

TEST_F(SocialPointsManagerTest, AThresholdThatIsNoNumberFailsTheStart) {
    Table({{"", 0}, {"SC", 7}}, "five");
    EXPECT_THROW(Start(0, 3), eng::FormatException);
}

TEST_F(SocialPointsManagerTest, AMigratedPlayersSpeciesRowsTakeTheConversionUpToTheFirstItLacks) {
    const std::vector<Reward> rewards = {
        {"", 0}, {"butterfly_A01", 1}, {"SC", 3}, {"butterfly_A02", 1}, {"butterfly_A03", 1}};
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
