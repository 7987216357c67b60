// The reward dispatcher: each item category of the grammar reaches the store or service that holds it,
// with the count read from the item or the quantity as the category says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Managers/PlayerInventory.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Call = test::RecordingLedgerServer::Call;

class PlayerInventoryRewardsTest : public test::PlayerInventoryFixture {
protected:
    PlayerInventoryRewardsTest() {
        inventory->AddOnGetEggEvent([this](const std::string& egg) { eggs.push_back(egg); });
        inventory->AddOnGetAdultEntity(
            [this](const std::string& species, std::int32_t level) { adults.emplace_back(species, level); });
    }
    std::vector<std::string> eggs;
    std::vector<std::pair<std::string, int>> adults;
};

TEST_F(PlayerInventoryRewardsTest, EachCategoryIsGrantedToItsStore) {
    struct Case {
        const char* item;
        int quantity;
        std::function<void()> check;
    };
    const auto& wallet = save.playerBucket.Inventory;
    const auto& storageBucket = save.storageBucket;
    const Case cases[] = {
        {"HC", 5,
         [&] {
             EXPECT_EQ(wallet.fb, 5);
             EXPECT_EQ(ledger.calls, (std::vector<Call>{{"add", "shopPack__ itemName: x", 5, 0}}));
         }},
        {"HC_10", 1, [&] { EXPECT_EQ(wallet.fb, 10); }},
        {"FB_7", 3, [&] { EXPECT_EQ(wallet.fb, 7); }},
        {"SC", 20,
         [&] {
             EXPECT_EQ(wallet.hd, 20);
             EXPECT_TRUE(ledger.calls.empty());
             EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_SC"});
         }},
        {"SC_250", 2, [&] { EXPECT_EQ(wallet.hd, 250); }},
        {"HD_7", 2, [&] { EXPECT_EQ(wallet.hd, 7); }},
        {"AC", 3, [&] { EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 3); }},
        {"CarpenterBee", 2,
         [&] {
             EXPECT_EQ(creatures.added,
                       (std::vector<std::tuple<std::string, int, std::int64_t>>{{"CarpenterBee", 2, -1}}));
         }},
        {"bumbleBee", 1, [&] { EXPECT_EQ(std::get<0>(creatures.added.at(0)), "bumbleBee"); }},
        {"BeeFly", 4, [&] { EXPECT_EQ(std::get<1>(creatures.added.at(0)), 4); }},
        {"EXPDRESC_B_3", 1,
         [&] {
             EXPECT_EQ(storageBucket.expRsrcB, 3);
             EXPECT_EQ(storage.updates, (std::vector<std::tuple<int, int, int>>{{0, 3, 0}}));
         }},
        {"EXPDRESC_A", 4,
         [&] {
             EXPECT_EQ(storageBucket.expRsrcA, 4);
             EXPECT_EQ(storage.updates, (std::vector<std::tuple<int, int, int>>{{4, 0, 0}}));
         }},
        {"EXPDRESC_C", 2, [&] { EXPECT_EQ(storageBucket.expRsrcC, 2); }},
        {"EXPDRESC_ABC", 2,
         [&] {
             EXPECT_FALSE(storageBucket.expRsrcA.has_value());
             EXPECT_TRUE(storage.updates.empty());
         }},
        {"B_DoubleNectar", 30,
         [&] {
             EXPECT_EQ(buffs.applied, (std::vector<std::pair<std::string, int>>{{"B_DoubleNectar", 30}}));
         }},
        {"glowbug", 3,
         [&] {
             EXPECT_EQ(creatures.addedOne,
                       (std::vector<std::pair<std::string, std::int64_t>>{{"glowbug", 3}}));
         }},
        {"egg_104", 2,
         [&] {
             EXPECT_EQ(eggs, (std::vector<std::string>{"egg_104", "egg_104"}));
         }},
        {"egg_104", 0, [&] { EXPECT_TRUE(eggs.empty()); }},
        {"adult_021_4", 2,
         [&] {
             EXPECT_EQ(adults, (std::vector<std::pair<std::string, int>>{{"021", 4}, {"021", 4}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.quantity));
        save.GenerateDefaultState();
        ledger.calls.clear();
        audio.played.clear();
        creatures = {};
        storage.updates.clear();
        buffs.applied.clear();
        eggs.clear();
        adults.clear();
        inventory->GiveItems(c.item, c.quantity, "shopPack__ itemName: x");
        c.check();
        EXPECT_FALSE(log.contains("UnTackled shop item, id:" + std::string(c.item)));
    }
}

TEST_F(PlayerInventoryRewardsTest, AdTokensAddToAnUnsetCountAsZero) {
    save.rewardVideoBucket.AdTokenQuantity.reset();
    inventory->GiveItems("AC", 3, "");
    inventory->GiveReward("AC", "");
    EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 4);
}

TEST_F(PlayerInventoryRewardsTest, ThePiggyBankPaysOutItsSavingsThroughTheLedger) {
    save.userData.beetleBankSavings = 30;
    inventory->GiveItems("piggyBank", 1, "ignored");
    EXPECT_EQ(hc(), 30);
    EXPECT_EQ(save.userData.beetleBankSavings, 0);
    EXPECT_EQ(ledger.calls, (std::vector<Call>{{"add", "piggyBank", 30, 0}}));

    // Empty: nothing paid, nothing recorded, the receive sound all the same.
    audio.played.clear();
    inventory->GiveItems("piggyBank", 1, "");
    EXPECT_EQ(hc(), 30);
    EXPECT_EQ(ledger.calls.size(), 1u);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_HC"});
}

TEST_F(PlayerInventoryRewardsTest, CategoriesGrantedElsewhereAreLoggedAndDropped) {
    for (const char* item : {"AC_3", "Ability", "WB_DoubleNectar", "glowbug_3", "rose_seed", "egg_rare",
                             "Score", "FrogRays", "Question", "WispBurst", "WispBurst_2", "hc"}) {
        SCOPED_TRACE(item);
        inventory->GiveItems(item, 2, "reason");
        EXPECT_TRUE(
            log.contains("ShopPurchaseManager UnTackled shop item, id:" + std::string(item) + ", count:2"));
    }
    EXPECT_FALSE(save.playerBucket.Inventory.fb.has_value());
    EXPECT_FALSE(save.rewardVideoBucket.AdTokenQuantity.value_or(0) != 0);
    EXPECT_TRUE(creatures.added.empty());
    EXPECT_TRUE(creatures.addedOne.empty());
    EXPECT_TRUE(eggs.empty());
    EXPECT_TRUE(ledger.calls.empty());
}

TEST_F(PlayerInventoryRewardsTest, MissingGrantFunctionsAreSkipped) {
    Inventory bare;
    start(bare);
    bare.GiveItems("egg_104", 3, "");
    bare.GiveItems("adult_021_4", 2, "");
    bare.GiveItems("adult", 2, "");
    EXPECT_TRUE(eggs.empty());
    EXPECT_TRUE(adults.empty());
}

}  // namespace
