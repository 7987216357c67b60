/*
 * Checks how flowers are counted, fused into stronger versions, suggested as top-ups and placed in
 * incubator slots, using one rarity flower in its four strengths. A test sets the counts with
 * hold, calls the inventory, and reads the counts back with held, so a refused fusion can be shown
 * to have taken nothing. Two flowers of one strength make one of the next, while a separate fuse
 * value decides how far the flowers held can go.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::CompletedTag;
using VerrinGamePlatform::Data::SummonFlowerItem;
using VerrinGamePlatform::Enumerations::SummonFlowerType;
using Held = std::array<int, 4>;  // counts of the 10, 20, 50 and 100 percent versions

// The position here is the version number used by flower, hold and held, and the position in Held,
// so the orders have to stay the same.
const std::array<const char*, 4> FlowerIds = {"rarity_3_010", "rarity_3_020", "rarity_3_050", "rarity_3_100"};

class PlayerInventoryFlowersTest : public test::PlayerInventoryRecordsFixture {
protected:
    PlayerInventoryFlowersTest() {
        addFlowerTiers({10, 20, 50, 100});
        addRaritySummoningData(3, "Rare");
        // Comes after the tiers and the summoning data are added, so that the lookups by flower id
        // find them.
        startReference();
    }
    std::shared_ptr<SummonFlowerItem> flower(int version) {
        return reference.GetFlowerDataItemForFlowerID(FlowerIds[version]);
    }
    void hold(const Held& held) {
        // ModifyFlowerInventory adds to the count already there, so the list is emptied first to
        // make the counts exactly those given.
        save.summonBucket.flowerInvntry.clear();
        for (int v = 0; v < 4; ++v) inventory.ModifyFlowerInventory(FlowerIds[v], held[v]);
    }
    Held held() const {
        Held counts{};
        for (int v = 0; v < 4; ++v) counts[v] = inventory.GetFlowerCountInInventory(FlowerIds[v]);
        return counts;
    }
    static std::string idOf(const std::shared_ptr<SummonFlowerItem>& item) {
        return item ? item->flowerID : "none";
    }
};

TEST_F(PlayerInventoryFlowersTest, CountsBelowOneLeaveTheInventory) {
    inventory.ModifyFlowerInventory("set_1_010", 2);
    inventory.ModifyFlowerInventory(*flower(0), 1);
    EXPECT_EQ(inventory.GetFlowerInventory(),
              (std::map<std::string, std::int32_t>{{"rarity_3_010", 1}, {"set_1_010", 2}}));
    // 2 - 3 would be -1: the entry is removed and the count reads 0, never a negative number.
    inventory.ModifyFlowerInventory("set_1_010", -3);
    EXPECT_EQ(inventory.GetFlowerCountInInventory("set_1_010"), 0);
    ASSERT_EQ(save.summonBucket.flowerInvntry.size(), 1u);
    EXPECT_EQ(save.summonBucket.flowerInvntry[0].tag, 1);

    // A repeated id in a stored list reads as its last entry.
    CompletedTag again;
    again.id = "rarity_3_010";
    again.tag = 5;
    // Pushed straight into the stored list to make the id appear twice, with 1 and then 5. The
    // answer is 5, neither the first entry nor the sum.
    save.summonBucket.flowerInvntry.push_back(again);
    EXPECT_EQ(inventory.GetFlowerCountInInventory(*flower(0)), 5);
    EXPECT_EQ(inventory.GetFlowerInventory().at("rarity_3_010"), 5);
}

TEST_F(PlayerInventoryFlowersTest, FusingTakesEveryPairAskedForOrNone) {
    hold({3, 0, 0, 5});
    EXPECT_EQ(inventory.FuseFlower(*flower(0), 2), nullptr);  // four needed, three held
    EXPECT_EQ(held(), (Held{3, 0, 0, 5}));
    EXPECT_EQ(inventory.FuseFlower(*flower(3), 1), nullptr);  // nothing above a whole flower
    EXPECT_EQ(held(), (Held{3, 0, 0, 5}));
    EXPECT_EQ(idOf(inventory.FuseFlower(*flower(0), 1)), "rarity_3_020");
    EXPECT_EQ(held(), (Held{1, 1, 0, 5}));
}

// The strengths a flower is fused into, suggested or topped up with are the game database's records of
// those ids, each showing its own strength, not the record handed in with another percentage.
TEST_F(PlayerInventoryFlowersTest, OtherStrengthsAreTheDatabasesOwnRecords) {
    // The id, percent text and sprite a record shows, and whether it is the database's record of its id.
    auto shown = [this](const std::shared_ptr<SummonFlowerItem>& item) -> std::string {
        if (!item) return "none";
        // Compares the pointers and not the contents, so a copy with the same id, text and sprite
        // is still marked as a copy.
        const bool own = item == reference.GetFlowerDataItemForFlowerID(item->flowerID);
        return item->flowerID + " " + item->flowerPercentString + " " + item->flowerSprite +
               (own ? "" : " copy");
    };
    hold({3, 0, 0, 0});  // worth 39
    EXPECT_EQ(shown(inventory.GetCurrentMaximumFlowerItem(*flower(0))),
              "rarity_3_020 20% Attract_rarity_3_20");
    // 39 held plus 50 is 89, and a ten, worth 13, brings it to 102, enough for a whole flower.
    const auto topUp = inventory.GetTopUpResults(*flower(0));
    ASSERT_EQ(topUp.size(), 2u);
    EXPECT_EQ(shown(topUp[0]), "rarity_3_050 50% Attract_rarity_3_50");
    EXPECT_EQ(shown(topUp[1]), "rarity_3_010 10% Attract_rarity_3_10");
    EXPECT_EQ(shown(inventory.FuseFlower(*flower(0), 1)), "rarity_3_020 20% Attract_rarity_3_20");

    hold({0, 4, 0, 0});  // worth 100: two fifties, then a whole flower
    EXPECT_EQ(shown(inventory.FuseToMax(*flower(1))), "rarity_3_100 100% Attract_rarity_3_100");
    EXPECT_EQ(held(), (Held{0, 0, 0, 1}));
}

TEST_F(PlayerInventoryFlowersTest, FuseValueDecidesTheMaximumTheTopUpAndHowFarToFuse) {
    struct Case {
        Held before;
        int value;
        const char* maximum;
        std::vector<std::string> topUp;
        const char* fused;
        Held after;
    };
    // The fuse values are 13, 25, 50 and 100 for the four strengths, so a ten is worth a little
    // more than half a twenty: 3 tens and 1 twenty are 39 + 25 = 64. The maximum is the strongest
    // version that the value covers, here the fifty, and it is also what FuseToMax returns. Each
    // top-up list brings the value to at least 100: 13 + 50 + 25 + 13 = 101 in the second case.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, "none", {"rarity_3_100"}, "none", {0, 0, 0, 0}},
        {{1, 0, 0, 0},
         13,
         "rarity_3_010",
         {"rarity_3_050", "rarity_3_020", "rarity_3_010"},
         "rarity_3_010",
         {1, 0, 0, 0}},
        {{2, 0, 0, 0}, 26, "rarity_3_020", {"rarity_3_050", "rarity_3_020"}, "rarity_3_020", {0, 1, 0, 0}},
        {{0, 1, 0, 0}, 25, "rarity_3_020", {"rarity_3_050", "rarity_3_020"}, "rarity_3_020", {0, 1, 0, 0}},
        {{3, 0, 0, 0}, 39, "rarity_3_020", {"rarity_3_050", "rarity_3_010"}, "rarity_3_020", {1, 1, 0, 0}},
        // One twenty held, one fused from two tenths, then the two make a fifty.
        {{3, 1, 0, 0}, 64, "rarity_3_050", {"rarity_3_020", "rarity_3_010"}, "rarity_3_050", {1, 0, 1, 0}},
        {{4, 0, 0, 0}, 52, "rarity_3_050", {"rarity_3_050"}, "rarity_3_050", {0, 0, 1, 0}},
        {{0, 1, 1, 0}, 75, "rarity_3_050", {"rarity_3_020"}, "rarity_3_050", {0, 1, 1, 0}},
        {{1, 1, 1, 0}, 88, "rarity_3_050", {"rarity_3_010"}, "rarity_3_050", {1, 1, 1, 0}},
        {{0, 0, 2, 0}, 100, "rarity_3_100", {}, "rarity_3_100", {0, 0, 0, 1}},
        {{0, 2, 1, 0}, 100, "rarity_3_100", {}, "rarity_3_100", {0, 0, 0, 1}},
        // Eight tenths are worth 104: four twenties, two fifties, one whole flower.
        {{8, 0, 0, 0}, 104, "rarity_3_100", {}, "rarity_3_100", {0, 0, 0, 1}},
        {{0, 0, 0, 1}, 100, "rarity_3_100", {}, "rarity_3_100", {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // The value, maximum and top-up are read before FuseToMax, which changes the counts they
        // are worked out from.
        hold(c.before);
        const std::string label = std::to_string(c.value);
        EXPECT_EQ(inventory.GetTotalFuseValueForFlower(*flower(0)), c.value) << label;
        // Every version of the flower answers the same.
        EXPECT_EQ(inventory.GetTotalFuseValueForFlower(*flower(2)), c.value) << label;
        EXPECT_EQ(idOf(inventory.GetCurrentMaximumFlowerItem(*flower(1))), c.maximum) << label;
        std::vector<std::string> topUp;
        for (const auto& item : inventory.GetTopUpResults(*flower(0))) topUp.push_back(item->flowerID);
        EXPECT_EQ(topUp, c.topUp) << label;
        EXPECT_EQ(idOf(inventory.FuseToMax(*flower(0))), c.fused) << label;
        EXPECT_EQ(held(), c.after) << label;
    }
}

TEST_F(PlayerInventoryFlowersTest, AFullFlowerNeedsAFuseValueOfOneHundred) {
    hold({1, 1, 1, 0});  // 88
    EXPECT_EQ(inventory.FuseTo100Percent(*flower(0)), nullptr);
    EXPECT_EQ(held(), (Held{1, 1, 1, 0}));
    // A fifty held is answered as it is; a failed step leaves the rest to go on.
    EXPECT_EQ(idOf(inventory.FuseTo50Percent(*flower(0))), "rarity_3_050");
    // A single ten is worth 13, short of the 50 needed, so it stays in the inventory.
    hold({1, 0, 0, 0});
    EXPECT_EQ(inventory.FuseTo50Percent(*flower(0)), nullptr);
    EXPECT_EQ(held(), (Held{1, 0, 0, 0}));
}

TEST_F(PlayerInventoryFlowersTest, PlacedFlowersPerIncubatorSlot) {
    EXPECT_EQ(inventory.GetPlacedFlowerData(SummonFlowerType::Rarity), "");
    EXPECT_EQ(save.summonBucket.traitRarity, "");  // the read stored it
    EXPECT_FALSE(save.summonBucket.traitSize.has_value());
    // Removing from a slot that was never set leaves it unset, while removing a placed flower, as
    // done for Region below, leaves an empty text.
    inventory.RemovePlacedFlowerData(SummonFlowerType::Size);
    EXPECT_FALSE(save.summonBucket.traitSize.has_value());  // none stays none

    // The slot follows the type passed in and not the flower's own kind: a rarity flower lands in
    // the location slot.
    inventory.AddPlacedFlowerData(SummonFlowerType::Region, *flower(2));
    EXPECT_EQ(save.summonBucket.traitLocation, "rarity_3_050");
    inventory.AddPlacedFlowerData(SummonFlowerType::Special, *flower(1));
    EXPECT_EQ(inventory.GetPlacedFlowerData(SummonFlowerType::Special), "rarity_3_020");
    inventory.RemovePlacedFlowerData(SummonFlowerType::Region);
    EXPECT_EQ(save.summonBucket.traitLocation, "");

    // A value without a slot reads as no value at all, unlike the empty text of an empty slot.
    // Adding and removing with it have no expectation of their own; they only have to return.
    const auto outside = static_cast<SummonFlowerType>(9);
    EXPECT_EQ(inventory.GetPlacedFlowerData(outside), std::nullopt);
    inventory.AddPlacedFlowerData(outside, *flower(0));
    inventory.RemovePlacedFlowerData(outside);
}

}  // namespace
