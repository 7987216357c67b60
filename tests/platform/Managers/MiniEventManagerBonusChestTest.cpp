// The mini event's bonus chest on the rules' side: a chest is recorded only when its lists make one, and
// its opening, announced on the bus, is paid once: charged when bought with HC, one line drawn on the
// player's seeded roll and given, in one frame, so a save holds all of it or none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/MiniEventFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class MiniEventManagerBonusChestTest : public test::MiniEventFixture {
protected:
    MiniEventManagerBonusChestTest() {
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        manager = Seeded();
        inventory->ModifyHC(100, "test", 1);
    }

    // The manager with the player's seeded rolls.
    std::unique_ptr<MiniEventManager> Seeded() {
        auto made = std::make_unique<MiniEventManager>();
        made->Init(nullptr, reference, *inventory, nullptr, &dialogs, nullptr, &runner, calendar, time,
                   &rules, nullptr, misc, analytics, &random, registry, &build, nullptr, nullptr);
        return made;
    }

    // Two lines, 5 SC at 25 % and 7 SC at 75 %, for 30 HC.
    bool OpenChest() { return manager->OpenBonusChest(30, {25, 75}, {5, 7}, {"SC", "SC"}); }
    static void Opened(bool purchasedWithHC) {
        MessagePost<bool>::Instance().Broadcast(MessageIDs::Goal_EventBonusChestRewarded, purchasedWithHC);
    }
    int Spends() {
        int spends = 0;
        for (const auto& call : ledgerCalls()) spends += call.text == "MiniEventBonusChestBought";
        return spends;
    }

    test::FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
};

TEST_F(MiniEventManagerBonusChestTest, AChestWhoseListsMakeNoChestIsRefusedAndNothingRecorded) {
    struct Case {
        const char* name;
        int price;
        std::vector<int> chances, amounts;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"unequal lengths", 10, {50, 50}, {1}, {"SC", "SC"}},
        {"no line", 10, {}, {}, {}},
        {"more lines than the view", 10, std::vector<int>(6, 10), std::vector<int>(6, 1),
         std::vector<std::string>(6, "SC")},
        {"a negative chance", 10, {-5, 50}, {1, 1}, {"SC", "SC"}},
        {"a negative price", -10, {50}, {1}, {"SC"}},
        {"no chance at all", 10, {0, 0}, {1, 1}, {"SC", "SC"}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(manager->OpenBonusChest(c.price, c.chances, c.amounts, c.items)) << c.name;
        EXPECT_FALSE(manager->RecordedBonusChest().has_value()) << c.name;
        EXPECT_TRUE(log.contains("Bonus chest refused")) << c.name;
    }
    EXPECT_TRUE(manager->OpenBonusChest(10, std::vector<int>(5, 10), std::vector<int>(5, 1),
                                        std::vector<std::string>(5, "SC")))
        << "as many lines as the view has";
}

TEST_F(MiniEventManagerBonusChestTest, AChestRewardBroadcastTwiceGrantsOnce) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "bought with HC" : "opened by a video");
        const std::int64_t hcBefore = hc(), scBefore = sc();
        ASSERT_TRUE(OpenChest());
        Opened(bought);
        Opened(bought);
        EXPECT_EQ(hc(), hcBefore - (bought ? 30 : 0));
        const std::int64_t given = sc() - scBefore;
        EXPECT_TRUE(given == 5 || given == 7) << given;
        EXPECT_FALSE(manager->RecordedBonusChest().has_value());
        EXPECT_TRUE(log.contains("with none on offer"));
    }
    EXPECT_EQ(Spends(), 1);
}

TEST_F(MiniEventManagerBonusChestTest, AChestThePlayerCanNoLongerAffordIsKeptAndCostsNothing) {
    inventory->ModifyHC(-90, "test", 1);
    ASSERT_TRUE(OpenChest());
    Opened(true);
    EXPECT_EQ(hc(), 10);
    EXPECT_EQ(sc(), 0);
    EXPECT_TRUE(manager->RecordedBonusChest().has_value());
    inventory->ModifyHC(20, "test", 1);
    Opened(true);
    EXPECT_EQ(hc(), 0);
}

TEST_F(MiniEventManagerBonusChestTest, AChestBoughtAndKilledBeforeTheSaveLeavesLedgerAndSaveAgreeing) {
    const std::string beforeTheBuy = save.ToJson();
    ASSERT_TRUE(OpenChest());
    Opened(true);
    const std::int64_t firstDraw = sc();
    EXPECT_EQ(hc(), 70);
    // Killed before the frame's save: the game comes back from the save before the buy, which holds
    // neither the charge, nor the line, nor the roll, nor the ledger's spend.
    save.FromJsonOverwrite(beforeTheBuy);
    manager->CleanupManager();
    manager = Seeded();
    EXPECT_EQ(hc(), 100);
    EXPECT_EQ(sc(), 0);
    EXPECT_EQ(Spends(), 0);
    ASSERT_TRUE(OpenChest());
    Opened(true);
    EXPECT_EQ(hc(), 70);
    EXPECT_EQ(sc(), firstDraw) << "the restored roll draws the same line";
    EXPECT_EQ(Spends(), 1);
    // Saved after the buy: the restart finds it paid, once.
    const std::string afterTheBuy = save.ToJson();
    save.FromJsonOverwrite(afterTheBuy);
    manager->CleanupManager();
    manager = Seeded();
    Opened(true);
    EXPECT_EQ(hc(), 70);
    EXPECT_EQ(sc(), firstDraw);
    EXPECT_EQ(Spends(), 1);
}

}  // namespace
