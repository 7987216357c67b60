// The reward dispatcher: each item category of the grammar reaches the store or service that holds it,
// with the count read from the item or the quantity as the category says, and stays there across a save
// and a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Json/Json.h"
#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Utilities/StringUtils.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using Call = test::RecordingLedgerServer::Call;
using VerrinGamePlatform::Data::VerrinGameSaveData;
using VerrinGamePlatform::Enumerations::SheetItemCategories;

// The count of a flower in the save's flower inventory; none when it holds no such entry.
std::optional<std::int64_t> flowerCount(const VerrinGameSaveData& s, const std::string& id) {
    for (const auto& entry : s.summonBucket.flowerInvntry)
        if (entry.id == id) return entry.tag;
    // Missing is kept apart from zero: an empty optional equals no number, so a comparison with a
    // count fails when the flower is absent.
    return std::nullopt;
}

// The decoration ids of the save's pieces, in the inventory and in storage.
std::pair<std::vector<std::string>, std::vector<std::string>> decorIDs(const VerrinGameSaveData& s) {
    std::pair<std::vector<std::string>, std::vector<std::string>> ids;
    // A piece without a decoration id is listed as empty text. It still takes a place in the list,
    // so a comparison with the expected ids fails instead of passing over it.
    for (const auto& piece : s.decorationBucket.decorInventory)
        ids.first.push_back(piece.decorID.value_or(""));
    for (const auto& piece : s.decorationBucket.decorStorage)
        ids.second.push_back(piece.decorID.value_or(""));
    return ids;
}

// Shared base of the reward tests. It records the eggs and adults the inventory hands out, and its
// table of grants serves both the test on the live save and the one that reads the save back from
// the file.
class PlayerInventoryRewardsTest : public test::PlayerInventoryFixture {
protected:
    explicit PlayerInventoryRewardsTest(bool disableSave = true) : PlayerInventoryFixture(disableSave) {
        // Both handlers capture `this` and append to vectors of this class, so they may be called
        // only while the fixture lives. They add one entry per call, which lets the checks count
        // calls as well as compare values.
        inventory->AddOnGetEggEvent([this](const std::string& egg) { eggs.push_back(egg); });
        inventory->AddOnGetAdultEntity(
            [this](const std::string& species, std::int32_t level) { adults.emplace_back(species, level); });
        // The shipped custom item values: frog food is found by their names.
        const eng::json::Value table = test::readShippedTable("MiscDictionariesData");
        const eng::json::Value* records = table.find("_items");
        const eng::json::Value::Array* list = records ? records->asArray() : nullptr;
        // The first record alone is applied, over the fields of the fixture's dictionary. A
        // missing, wrongly typed or empty `_items` ends in a recorded failure instead of a null
        // read. The checks here are non-fatal because a fatal googletest assertion returns from
        // the function, which a constructor does not allow.
        if (list && !list->empty())
            EXPECT_TRUE(eng::json::fromJsonFieldOverwrite(list->front().dump(), *misc.miscDict).ok());
        else
            ADD_FAILURE() << "the shipped misc dictionaries hold no record";
    }

    // A grant of the table: the item string and quantity, the category the grammar gives it, and what it
    // leaves, read from the save given (the live one, or one read back from the file) and the recorders.
    // No check: the category grants nothing here. A shipped reward text names the static-data table whose
    // records give this very item and quantity.
    struct Grant {
        // Null in the row of a category that no item string can name. Such a row just marks its
        // category as covered, so a test has to skip it before making a string of the item.
        const char* item;
        // What the quantity means depends on the category. SC with 20 gives 20, while FB_7 with 3
        // gives 7: the number in the item counts, not the 3 and not their product 21.
        int quantity;
        SheetItemCategories category;
        // A check has to read stored state through its argument. If it used the fixture's `save`,
        // it would pass in the reload test without showing that anything had reached the file.
        std::function<void(const VerrinGameSaveData&)> check;
        // Holds the table's name and then the text, in the form item, colon, count. The default
        // lets the other rows leave it out.
        std::optional<std::pair<const char*, const char*>> shipped = std::nullopt;
    };

    // One row at least for every category: a category without one fails the table test.
    std::vector<Grant> grants() {
        using C = SheetItemCategories;
        using Cage = eng::FlatMap<std::string, std::int32_t>;
        using Flags = std::vector<std::string>;
        // The checks capture by reference, but there are no local variables here to capture, just
        // the fixture through `this`. They therefore stay valid after this method has returned its
        // rows.
        return {
            {"HC", 5, C::HC,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.playerBucket.Inventory.fb, 5);
                 // The reason given to GiveItems reaches the ledger unchanged. Both tests that
                 // walk this table must therefore pass exactly this text. The whole list is
                 // compared, so a second ledger call for the same grant would fail too.
                 EXPECT_EQ(ledgerCalls(), (std::vector<Call>{{"add", "shopPack__ itemName: x", 5, 0}}));
             }},
            {"HC_10", 1, C::HC_Num,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.playerBucket.Inventory.fb, 10); }},
            {"FB_7", 3, C::FB_Num,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.playerBucket.Inventory.fb, 7); }},
            {"SC", 20, C::SC,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.playerBucket.Inventory.hd, 20);
                 // Unlike HC, this grant goes straight to the save and leaves no entry in the
                 // ledger.
                 EXPECT_TRUE(ledgerCalls().empty());
                 EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_SC"});
             }},
            {"SC_250", 2, C::SC_Num,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.playerBucket.Inventory.hd, 250); }},
            {"HD_7", 2, C::HD_Num,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.playerBucket.Inventory.hd, 7); }},
            {"AC", 3, C::AC,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.rewardVideoBucket.AdTokenQuantity, 3); }},
            {"CarpenterBee", 2, C::CarpenterBee,
             [&](const VerrinGameSaveData&) {
                 // Creatures go to a recorder and not into the save, so this check ignores its
                 // argument. In the reload test it looks at the same recorder again and says
                 // nothing about the file.
                 EXPECT_EQ(
                     creatures.added,
                     (std::vector<std::tuple<std::string, int, std::int64_t>>{{"CarpenterBee", 2, -1}}));
             }},
            {"bumbleBee", 1, C::BumbleBee,
             [&](const VerrinGameSaveData&) { EXPECT_EQ(std::get<0>(creatures.added.at(0)), "bumbleBee"); }},
            {"BeeFly", 4, C::BeeFly,
             [&](const VerrinGameSaveData&) { EXPECT_EQ(std::get<1>(creatures.added.at(0)), 4); }},
            {"piggyBank", 1, C::PiggyBank,
             [&](const VerrinGameSaveData& s) {
                 // After a fresh start the bank has nothing to pay, so the ledger is not called
                 // although the sound is played. A bank with savings has its own test further
                 // down.
                 EXPECT_EQ(s.userData.beetleBankSavings, 0);
                 EXPECT_TRUE(ledgerCalls().empty());
                 EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_HC"});
             }},
            // Frog food by the name of its custom item, counted in the cage under the item's key.
            {"FlyFat_2", 1, C::Fly_Num,
             [&](const VerrinGameSaveData& s) {
                 // The step from FlyFat to FROGFOOD_A goes through the misc dictionary loaded in
                 // the constructor. The count of 2 comes from the item's own number, not from the
                 // quantity of 1.
                 EXPECT_EQ(s.summonBucket.spawnsInCage, (Cage{{"FROGFOOD_A", 2}}));
             }},
            {"FlyThin", 3, C::Fly,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.summonBucket.spawnsInCage, (Cage{{"FROGFOOD_B", 3}}));
             }},
            // One piece whatever the quantity.
            {"DECOR_044A", 3, C::Decoration,
             [&](const VerrinGameSaveData& s) {
                 // The new piece is expected in both lists, the inventory first and storage
                 // second. A grant that filled one of them alone would fail.
                 EXPECT_EQ(decorIDs(s), (std::pair{Flags{"DECOR_044A"}, Flags{"DECOR_044A"}}));
             }},
            {"DECOR_002A", 1, C::Decoration,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(decorIDs(s), (std::pair{Flags{"DECOR_002A"}, Flags{"DECOR_002A"}}));
             },
             std::pair{"MiniEventRewardData", "DECOR_002A:1"}},
            {"044B", 2, C::DecorationNewFormat,
             [&](const VerrinGameSaveData& s) {
                 // An id in the new format is stored as written, without gaining the prefix that
                 // the older ids carry.
                 EXPECT_EQ(decorIDs(s), (std::pair{Flags{"044B"}, Flags{"044B"}}));
             }},
            {"EXPDRESC_B_3", 1, C::StorageExpandRes_Num,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.storageBucket.expRsrcB, 3);
                 // The letter of the resource picks the place in the tuple: B with 3 gives {0, 3,
                 // 0}, and A with 4 gives {4, 0, 0} in the next row.
                 EXPECT_EQ(storage.updates, (std::vector<std::tuple<int, int, int>>{{0, 3, 0}}));
             }},
            {"EXPDRESC_A", 4, C::StorageExpandRes,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.storageBucket.expRsrcA, 4);
                 EXPECT_EQ(storage.updates, (std::vector<std::tuple<int, int, int>>{{4, 0, 0}}));
             }},
            {"EXPDRESC_C", 2, C::StorageExpandRes,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(s.storageBucket.expRsrcC, 2); }},
            {"EXPDRESC_ABC", 2, C::StorageExpandRes,
             [&](const VerrinGameSaveData& s) {
                 // The item falls in the category but names none of the single resources, so
                 // nothing is stored and no update is sent. It is not logged as untackled either,
                 // which is why this row has a check and not a null one.
                 EXPECT_FALSE(s.storageBucket.expRsrcA.has_value());
                 EXPECT_TRUE(storage.updates.empty());
             }},
            // A flower id with "|" is kept with "_" in its place.
            {"set_1_020", 1, C::AttractBasicFlower,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(flowerCount(s, "set_1_020"), 1); },
             std::pair{"ShopPackData", "set_1_020:1"}},
            {"size_2|020", 2, C::AttractBasicFlower,
             [&](const VerrinGameSaveData& s) {
                 // The count is looked up under the stored form of the id. The size check then
                 // shows that the form with the bar was not kept beside it as a second entry.
                 EXPECT_EQ(flowerCount(s, "size_2_020"), 2);
                 EXPECT_EQ(s.summonBucket.flowerInvntry.size(), 1u);
             }},
            {"egg_104|020", 1, C::AttractEggFlower,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(flowerCount(s, "egg_104_020"), 1); }},
            {"setEgg_1|020", 4, C::AttractSetEggFlower,
             [&](const VerrinGameSaveData& s) { EXPECT_EQ(flowerCount(s, "setEgg_1_020"), 4); }},
            {"B_DoubleNectar", 30, C::Buff,
             [&](const VerrinGameSaveData&) {
                 // The buff is passed on under its full item name, prefix included, with the
                 // quantity of 30 unchanged.
                 EXPECT_EQ(buffs.applied, (std::vector<std::pair<std::string, int>>{{"B_DoubleNectar", 30}}));
             }},
            {"glowbug", 3, C::GlowBug,
             [&](const VerrinGameSaveData&) {
                 // This creature goes through another call than the bees above, one recorded in
                 // `addedOne`. The quantity is handed over in a single call with 3, not in three
                 // calls.
                 EXPECT_EQ(creatures.addedOne,
                           (std::vector<std::pair<std::string, std::int64_t>>{{"glowbug", 3}}));
             }},
            {"seedPackA_4", 1, C::SeedPack_Num,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.seedPackA, 4);
                 // The other pack must stay unset, not become 0: granting one letter may not touch
                 // the record of the other.
                 EXPECT_FALSE(s.miniEventTarsuBucket.persistentInventory.seedPackB.has_value());
             }},
            {"seedPackB", 2, C::SeedPack,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.seedPackB, 2);
             }},
            {"fertiliserA_6", 1, C::Fertiliser_Num,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.fertiliserA, 6);
             }},
            {"fertiliserA", 4, C::Fertiliser,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.fertiliserA, 4);
             }},
            {"WispNets", 3, C::WispNets,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.wispNets, 3);
             }},
            {"WispNets_5", 1, C::WispNets_Num,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.wispNets, 5);
             }},
            {"WispHurryItem", 2, C::WispHurryItem,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.wispHurryItems, 2);
             }},
            {"WispHurryItem_7", 1, C::WispHurryItem_Num,
             [&](const VerrinGameSaveData& s) {
                 EXPECT_EQ(s.miniEventTarsuBucket.persistentInventory.wispHurryItems, 7);
             }},
            {"egg_104", 2, C::Egg_ID,
             [&](const VerrinGameSaveData&) {
                 // The egg event carries an id but no count, so it is raised once for each egg.
                 // Quantity 2 gives two entries here, and quantity 0 in the next row gives none.
                 EXPECT_EQ(eggs, (std::vector<std::string>{"egg_104", "egg_104"}));
             }},
            {"egg_104", 0, C::Egg_ID, [&](const VerrinGameSaveData&) { EXPECT_TRUE(eggs.empty()); }},
            {"adult_021_4", 2, C::Adult,
             [&](const VerrinGameSaveData&) {
                 // The item splits into the species 021, kept as text with its leading zero, and
                 // the level 4. The quantity of 2 decides how often the handler runs and leaves
                 // the level alone.
                 EXPECT_EQ(adults, (std::vector<std::pair<std::string, int>>{{"021", 4}, {"021", 4}}));
             }},
            // Granted by the managers that own them, or by nothing.
            {"AC_3", 2, C::AC_Num, nullptr},
            {"Ability", 2, C::Ability, nullptr},
            {"WB_DoubleNectar", 2, C::WeekendBonus, nullptr},
            {"glowbug_3", 2, C::GlowBug_Num, nullptr},
            {"rose_seed", 2, C::Seed, nullptr},
            {"egg_rare", 2, C::Egg_Rarity, nullptr},
            {nullptr, 2, C::SetEgg, nullptr},  // no item string is of this category
            {"Score", 2, C::Score, nullptr},
            {"FrogRays", 2, C::FrogRays, nullptr},
            {"Question", 2, C::Question, nullptr},
            {"WispBurst", 2, C::WispBurst, nullptr},
            {"WispBurst_2", 2, C::WispBurst_Num, nullptr},
            {"hc", 2, C::Unknown, nullptr},
        };
    }

    // Back to a fresh save and empty recorders before the next grant.
    void freshStart() {
        // The save is reset before the recorders are emptied, so that anything the reset itself
        // reports or logs is wiped too and cannot be taken for an effect of the next grant.
        save.GenerateDefaultState();
        ledger.calls.clear();
        audio.played.clear();
        // Assigning a new recorder empties `added` and `addedOne` together.
        creatures = {};
        storage.updates.clear();
        buffs.applied.clear();
        eggs.clear();
        adults.clear();
        log.clear();
    }

    // Filled by the handlers set in the constructor, in the order of the calls. Anything added
    // here has to be emptied in freshStart as well, or one grant's entries would be counted for
    // the next.
    std::vector<std::string> eggs;
    std::vector<std::pair<std::string, int>> adults;
};

TEST_F(PlayerInventoryRewardsTest, EachCategoryIsGrantedToItsStore) {
    std::set<SheetItemCategories> rowed;
    for (const Grant& g : grants()) {
        rowed.insert(g.category);
        // The category was noted just before this line, so a row without an item still counts as
        // covered in the checks after the loop.
        if (!g.item) continue;
        SCOPED_TRACE(std::string(g.item) + " x" + std::to_string(g.quantity));
        std::vector<std::string> groups;
        // The grammar's answer is compared before the grant, so a wrong category is reported as
        // such and explains any failure of the row's check that follows.
        EXPECT_EQ(reference.GetCategoryForItem(g.item, groups), g.category);
        freshStart();
        // Taken after the fresh start and before the grant. For a dropped item the whole save is
        // compared as text, so a change in any bucket it writes out is noticed.
        const std::string before = save.ToJson();
        inventory->GiveItems(g.item, g.quantity, "shopPack__ itemName: x");
        // The item and the count are both part of the text searched for, as in id:AC_3 with
        // count:2. A line that names the right item with a wrong count does not match.
        const bool untackled =
            log.contains("ShopPurchaseManager UnTackled shop item, id:" + std::string(g.item) +
                         ", count:" + std::to_string(g.quantity));
        if (g.check) {
            g.check(save);
            EXPECT_FALSE(untackled);
        } else {
            EXPECT_TRUE(untackled);
            EXPECT_EQ(save.ToJson(), before);
        }
    }
    // Every category, and every one the grammar gives, has its row; the row without an item string is of
    // a category the grammar never gives.
    for (int value = 0; value <= static_cast<int>(SheetItemCategories::Unknown); ++value)
        EXPECT_EQ(rowed.count(static_cast<SheetItemCategories>(value)), 1u)
            << "no row for category " << value;
    // The loop above runs up to Unknown, so it would not see a category placed after it in the
    // enumeration. Going through the grammar's words and patterns catches such a category if an
    // item can have it.
    const auto& grammar = reference.Grammar();
    std::vector<SheetItemCategories> given;
    for (const auto& word : grammar.Words()) given.push_back(word.first);
    for (const auto& pattern : grammar.Patterns()) given.push_back(pattern.category);
    for (const SheetItemCategories category : given) {
        EXPECT_EQ(rowed.count(category), 1u) << "no row for category " << static_cast<int>(category);
        EXPECT_NE(category, SheetItemCategories::SetEgg);
    }
}

// With saving on, as in the game.
class PlayerInventoryRewardsSavingTest : public PlayerInventoryRewardsTest {
protected:
    // Passing false leaves saving enabled. The load is run and marked complete here, before a test
    // body starts, so the grants land on a save that has been through loading.
    PlayerInventoryRewardsSavingTest() : PlayerInventoryRewardsTest(false) {
        save.LoadState();
        save.SetLoadComplete();
    }
};

TEST_F(PlayerInventoryRewardsSavingTest, EachGrantIsInTheSaveReadBackFromTheFile) {
    for (const Grant& g : grants()) {
        // Rows without a check have nothing to read back. This also skips the row whose item is
        // null, which could not be turned into a string just below.
        if (!g.check) continue;
        // A shipped reward text is granted as the records give it.
        std::pair<std::string, int> reward{g.item, g.quantity};
        if (g.shipped) {
            const auto [table, text] = *g.shipped;
            // The text is searched for together with its quotes, so it has to be a whole string of
            // the table. DECOR_002A:1 is not found inside DECOR_002A:10.
            EXPECT_NE(test::readShippedTable(table).dump().find('"' + std::string(text) + '"'),
                      std::string::npos)
                << text << " is in no record of " << table;
            // The parsed text replaces the row's own item and quantity. The row's check still has
            // to hold, so set_1_020:1 must come out as set_1_020 and 1.
            reward = VerrinGamePlatform::Utilities::StringUtils::ParseItemAmount(text);
        }
        SCOPED_TRACE(reward.first + " x" + std::to_string(reward.second));
        freshStart();
        inventory->GiveItems(reward, "shopPack__ itemName: x");
        save.SaveState(true);
        // A second save object reads the state anew, so what a check finds in it came from the
        // file and not from the memory of the live save.
        VerrinGameSaveData reloaded(false);
        // A fatal check, since reading a save that failed to load would just add misleading
        // failures. It ends the test, so the rows after it are not tried.
        ASSERT_TRUE(reloaded.LoadState());
        g.check(reloaded);
    }
}

TEST_F(PlayerInventoryRewardsTest, AdTokensAddToAnUnsetCountAsZero) {
    save.rewardVideoBucket.AdTokenQuantity.reset();
    inventory->GiveItems("AC", 3, "");
    // GiveReward takes no quantity and grants one token, which brings the 3 from the line above to
    // 4.
    inventory->GiveReward("AC", "");
    EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 4);
}

TEST_F(PlayerInventoryRewardsTest, ThePiggyBankPaysOutItsSavingsThroughTheLedger) {
    save.userData.beetleBankSavings = 30;
    inventory->GiveItems("piggyBank", 1, "ignored");
    EXPECT_EQ(hc(), 30);
    EXPECT_EQ(save.userData.beetleBankSavings, 0);
    // The reason handed in is dropped: the ledger is given the item's own name, with the whole
    // savings of 30 as the amount.
    EXPECT_EQ(ledgerCalls(), (std::vector<Call>{{"add", "piggyBank", 30, 0}}));

    // Empty: nothing paid, nothing recorded, the receive sound all the same.
    audio.played.clear();
    inventory->GiveItems("piggyBank", 1, "");
    EXPECT_EQ(hc(), 30);
    // The ledger was not cleared after the first payout, so its one entry is still there and a
    // second would mean that an empty bank had been paid out.
    EXPECT_EQ(ledgerCalls().size(), 1u);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_HC"});
}

TEST_F(PlayerInventoryRewardsTest, CategoriesGrantedElsewhereAreLoggedAndDropped) {
    // The save is not reset between these items, so the checks after the loop cover all of them
    // together.
    for (const char* item : {"AC_3", "Ability", "WB_DoubleNectar", "glowbug_3", "rose_seed", "egg_rare",
                             "Score", "FrogRays", "Question", "WispBurst", "WispBurst_2", "hc"}) {
        SCOPED_TRACE(item);
        inventory->GiveItems(item, 2, "reason");
        EXPECT_TRUE(
            log.contains("ShopPurchaseManager UnTackled shop item, id:" + std::string(item) + ", count:2"));
    }
    EXPECT_FALSE(save.playerBucket.Inventory.fb.has_value());
    // Unset and 0 both pass here, as either means that no token was granted. The check on `fb`
    // above is stricter and accepts just unset.
    EXPECT_FALSE(save.rewardVideoBucket.AdTokenQuantity.value_or(0) != 0);
    EXPECT_TRUE(creatures.added.empty());
    EXPECT_TRUE(creatures.addedOne.empty());
    EXPECT_TRUE(eggs.empty());
    EXPECT_TRUE(ledgerCalls().empty());
}

TEST_F(PlayerInventoryRewardsTest, MissingGrantFunctionsAreSkipped) {
    // The egg and adult handlers were set on the fixture's own inventory, not on this one. The
    // grants below must return without calling a function that was not given.
    Inventory bare;
    start(bare);
    bare.GiveItems("egg_104", 3, "");
    bare.GiveItems("adult_021_4", 2, "");
    // This item has neither a species nor a level, and it must get through as quietly as the
    // complete one.
    bare.GiveItems("adult", 2, "");
    EXPECT_TRUE(eggs.empty());
    EXPECT_TRUE(adults.empty());
}

}  // namespace
