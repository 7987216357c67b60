/*
 * Checks the spawn, expansion and summon records of the player inventory: counts in the world and
 * the cage, the entity and flower pools, chops per room and the summon lists. Most steps change a
 * count through `inventory` and compare the save's maps, the getters and the logged warnings or
 * errors. What happens at the limits differs from store to store, so a rule seen in one test
 * should not be carried over to another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Random/Rng.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Managers::SpawnsListType;
using Pool = eng::FlatMap<std::string, std::int32_t>;

class PlayerInventorySpawnsTest : public test::PlayerInventoryRecordsFixture {};

TEST_F(PlayerInventorySpawnsTest, WorldAndCageCountsAnnounceEachChangeAndDropEmptyIds) {
    // The recorder has to exist before the first change, or it would miss that message. The
    // messages are compared in order further down.
    test::BusRecorder<std::string, int> heard(
        {MessageIDs::OnSpawnInCageChanged, MessageIDs::OnSpawnInWorldChanged});
    inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_A", 2);
    EXPECT_EQ(save.summonBucket.spawnsInCage, (Pool{{"FROGFOOD_A", 2}}));
    inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_A", -2);
    // 2 - 2 leaves 0, and the id goes out of the map instead of staying with a count of 0.
    EXPECT_TRUE(save.summonBucket.spawnsInCage.empty());
    inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, "rarity_3_050", 1);
    EXPECT_EQ(save.summonBucket.spawnsInWorld, (Pool{{"rarity_3_050", 1}}));

    // The change is announced, not the new count.
    using M = decltype(heard)::Message;
    EXPECT_EQ(heard.messages, (std::vector<M>{{MessageIDs::OnSpawnInCageChanged, {"FROGFOOD_A", 2}},
                                              {MessageIDs::OnSpawnInCageChanged, {"FROGFOOD_A", -2}},
                                              {MessageIDs::OnSpawnInWorldChanged, {"rarity_3_050", 1}}}));

    // Emptied so that the check below sees just what the empty id causes, which must be no message
    // at all.
    heard.messages.clear();
    inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, "", 1);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(save.summonBucket.spawnsInWorld.size(), 1u);
    ASSERT_EQ(log.lines(eng::LogType::Error).size(), 1u);
    EXPECT_NE(log.lines(eng::LogType::Error)[0].find("[PLAYER INVENTORY] Tried to add null or empty"),
              std::string::npos);
    // A list type outside the enumeration gives null, so a caller has to test the pointer before
    // using it.
    EXPECT_EQ(inventory.GetFlowersInWorldOrInCage(static_cast<SpawnsListType>(7)), nullptr);
}

TEST_F(PlayerInventorySpawnsTest, PoolsStackTheirIdsByCount) {
    // A negative count adds nothing and takes nothing away: 2 + 3 gives 5, not 4.
    EXPECT_EQ(PlayerInventory::GetSpawnPoolFullListCount({{"a", 2}, {"b", -1}, {"c", 3}}), 5);
    EXPECT_EQ(PlayerInventory::GetSpawnPoolFullListCount({}), 0);

    // Stacked by count this pool reads a, a, b. The id z has no place in it, so the valid indexes
    // are 0 to 2.
    const Pool pool{{"a", 2}, {"b", 1}, {"z", 0}};
    struct Case {
        int index;
        std::string id;
        bool warns;
    };
    // Index 3 is one past the stack and -2 is below the special -1, so both give empty text and a
    // warning. Index -1 asks for a random place and is tested apart.
    const Case cases[] = {{0, "a", false}, {1, "a", false}, {2, "b", false}, {3, "", true}, {-2, "", true}};
    for (const auto& c : cases) {
        const auto before = log.lines(eng::LogType::Warning).size();
        EXPECT_EQ(PlayerInventory::GetEntityIDFromSpawnPool(pool, c.index), c.id) << c.index;
        EXPECT_EQ(log.lines(eng::LogType::Warning).size(), before + (c.warns ? 1 : 0)) << c.index;
    }
    EXPECT_NE(log.lines(eng::LogType::Warning).back().find("index = '-2' stackedIDs.Count = '3'"),
              std::string::npos);

    // Index -1 draws a place of the stack from the shared generator.
    eng::Rng::shared().queueInts({2, 0});
    // The queued 2 picks the last place of a, a, b, and the queued 0 then picks the first.
    EXPECT_EQ(PlayerInventory::GetEntityIDFromSpawnPool(pool, -1), "b");
    EXPECT_EQ(PlayerInventory::GetEntityIDFromSpawnPool(pool, -1), "a");

    // Nothing to stack: empty text either way.
    EXPECT_EQ(PlayerInventory::GetEntityIDFromSpawnPool({}, 0), "");
    EXPECT_EQ(PlayerInventory::GetEntityIDFromSpawnPool({{"z", 0}}, -1), "");
}

TEST_F(PlayerInventorySpawnsTest, EntityPoolKeepsEmptyEntriesWhileFlowerPoolDropsThem) {
    inventory.SetEntitySpawnPool("bee", 3);
    inventory.ModifyEntitySpawnPool("bee", -5);
    inventory.ModifyEntitySpawnPool("fly", 2);
    // 3 - 5 stops at 0 and the entry stays, while a change to an id not yet in the pool adds it.
    EXPECT_EQ(inventory.GetEntitySpawnPool(), (Pool{{"bee", 0}, {"fly", 2}}));

    inventory.SetFlowerSpawnPool("set_1_010", 3);
    inventory.ModifyFlowerSpawnPool("set_1_010", -5);
    inventory.ModifyFlowerSpawnPool("set_2_010", 1);
    // The same 3 - 5 removes the entry here, so an id missing from this pool may have been used
    // up.
    EXPECT_EQ(inventory.GetFlowerSpawnPool(), (Pool{{"set_2_010", 1}}));
    inventory.ClearFlowerSpawnPool();
    EXPECT_TRUE(save.summonBucket.spawnNumLeftPool.empty());

    EXPECT_EQ(inventory.EntitySpawnPoolRefreshTimeStamp(), 0);
    inventory.SetEntitySpawnPoolRefreshTimeStamp(1700000000);
    EXPECT_EQ(save.summonBucket.dyEvntSpwnPlRfrsh, 1700000000);
    // The two pools keep separate refresh times: setting the one for entities leaves this one at
    // 0.
    EXPECT_EQ(inventory.FlowerSpawnPoolRefreshTimeStamp(), 0);
}

TEST_F(PlayerInventorySpawnsTest, FlowerPoolSettingsStoreOnlyTheirTwoSavedKeys) {
    EXPECT_EQ(inventory.GetFlowerSpawnPoolData("SpawnChanceTally"), 0);
    inventory.ModifyFlowerSpawnPoolData("SpawnChanceTally", 4);
    inventory.ModifyFlowerSpawnPoolData("SpawnChanceTally", 3);
    inventory.SetFlowerSpawnPoolData("HarvestsAfterRefresh", 9);
    // The two changes add up, 4 + 3 = 7, whereas the Set call replaces the value. The key's name
    // differs from the field it is saved in.
    EXPECT_EQ(save.summonBucket.spawnChance, 7);
    EXPECT_EQ(inventory.GetFlowerSpawnPoolData("HarvestsAfterRefresh"), 9);

    // An unknown key reads -1, which sets it apart from a known key with no value yet, which reads
    // 0.
    EXPECT_EQ(inventory.GetFlowerSpawnPoolData("Nope"), -1);
    inventory.SetFlowerSpawnPoolData("Nope", 5);
    const auto warnings = log.lines(eng::LogType::Warning);
    // The read and the write of the unknown key log one warning each, hence two.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Warning!! Flower spawn pool data key 'Nope' does not exist."),
              std::string::npos);
}

TEST_F(PlayerInventorySpawnsTest, ChopsStopAtTheMaximumAndTotalsFollow) {
    EXPECT_EQ(inventory.GetTotalChops(), -1);  // never chopped
    EXPECT_EQ(inventory.GetTotalExpansionsCleared(), 0);
    // Written past the inventory, so no total has been counted for these rooms yet. The first step
    // must bring it to 5 + 5 = 10, the sum over the rooms, and not just add its own 3. Room r1 is
    // at the maximum of 5 and counts as cleared from the start.
    save.expansionBucket.expStgMap = {{"r1", 5}, {"r2", 2}};

    struct Step {
        const char* room;
        int chops;
        std::int32_t roomAfter, total, cleared;
    };
    // The steps run on one save, so the order matters. The last row shows that a negative number
    // takes chops back: r3 goes from 2 to 1 and the total from 12 to 11.
    const Step steps[] = {
        {"r2", 4, 5, 10, 2},  // 2 + 4 stops at 5
        {"r2", 1, 5, 10, 2},  // a cleared room stays as it is
        {"r3", 2, 2, 12, 2},  // a new room
        {"r3", -1, 1, 11, 2},
    };
    for (const auto& s : steps) {
        inventory.IncrementExpansionChops(s.room, s.chops);
        EXPECT_EQ(inventory.GetNumChopsForRoomID(s.room), s.roomAfter) << s.room;
        EXPECT_EQ(inventory.GetTotalChops(), s.total) << s.room;
        EXPECT_EQ(inventory.GetTotalExpansionsCleared(), s.cleared) << s.room;
    }
    EXPECT_EQ(inventory.GetNumChopsForRoomID("missing"), 0);
    save.expansionBucket.numberExpansionChopped = -4;
    // A negative stored total reads 0, so that -1 keeps its one meaning of never chopped.
    EXPECT_EQ(inventory.GetTotalChops(), 0);
}

TEST_F(PlayerInventorySpawnsTest, BeforeTheSaveIsHandedOverChopsReadAsNeverMadeAndCountNothing) {
    test::WiredPlayerInventory bare;
    EXPECT_EQ(bare.GetTotalChops(), -1);
    bare.IncrementExpansionChops("r1", 1);
    EXPECT_EQ(bare.GetNumChopsForRoomID("r1"), 0);
    // One error in all for the three calls above: the dropped change is not passed over in
    // silence, and the log is not flooded.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 1u);
}

TEST_F(PlayerInventorySpawnsTest, SummonCountersAndPools) {
    EXPECT_EQ(inventory.GetNumberSummons(), 0);
    inventory.ModifyNumSummons(2);
    inventory.ModifyNumRandomSummons(1);
    EXPECT_EQ(save.summonBucket.numSummons, 2);
    // Random summons are counted apart: the number of summons above stays at 2 and does not become
    // 3.
    EXPECT_EQ(inventory.GetNumberRandomSummons(), 1);
    EXPECT_EQ(inventory.SummonItemFragments(), 0);
    inventory.SetSummonItemFragments(3);
    EXPECT_EQ(save.summonBucket.SummonItemFragmentQuantity, 3);

    // The pools hand out the live lists.
    auto pools = inventory.GetSummonPools();
    // The map holds pointers into the save, so this changes the saved list at once. A caller that
    // wants a list of its own has to copy it.
    pools.at("newPool")->push_back("AAA");
    EXPECT_EQ(save.summonBucket.newPool, (std::vector<std::string>{"AAA"}));

    save.summonBucket.summonPool = {"keep"};
    // The map lacks newPool, so the call throws. The check below shows that summonPool, although
    // given, was not replaced: a set is taken whole or not at all.
    EXPECT_THROW(inventory.SetSummonPools({{"summonPool", {"x"}}, {"dupePool", {}}}), std::out_of_range);
    EXPECT_EQ(save.summonBucket.summonPool, (std::vector<std::string>{"keep"}));
    // An empty list is a valid value, unlike a missing one, and it clears the AAA that was added
    // above.
    inventory.SetSummonPools({{"summonPool", {"x"}}, {"dupePool", {"y"}}, {"newPool", {}}});
    EXPECT_EQ(save.summonBucket.dupePool, (std::vector<std::string>{"y"}));
    EXPECT_TRUE(save.summonBucket.newPool.empty());
}

}  // namespace
