// The player inventory's object itself: the supplied functions, the entity records and their shared
// events, the clock offset and current day, and the tear-down, which keeps the save file.
#include "platform/Managers/PlayerInventory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Files/Storage.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Inventory = VerrinGamePlatform::Managers::PlayerInventory;

// An empty component: the records hold a pointer to it and compare by address, so it needs no
// behaviour of its own.
class Entity : public eng::Component {};

class PlayerInventoryTest : public test::PlayerInventoryFixture {};

// Works on an inventory built on the spot, not the fixture's, so no handler is registered
// beforehand and the calls counted come from this test alone.
TEST_F(PlayerInventoryTest, AHandlerRegisteredTwiceIsHeldOnceAndDifferentHandlersAccumulate) {
    Inventory fresh;
    int first = 0, second = 0;
    // Both handlers are kept in named variables so that the very same one can be passed twice.
    // Traced through: the second add of `one` has no effect, so SetHC(5) leaves first at 1; once
    // `two` is added, SetHC(6) calls both, giving first 2 and second 1.
    const Inventory::CurrencySetter one = [&](std::int64_t) { ++first; };
    const Inventory::CurrencySetter two = [&](std::int64_t) { ++second; };
    fresh.AddOnSetHCEvent(one);
    fresh.AddOnSetHCEvent(one);
    fresh.SetHC(5);
    EXPECT_EQ(first, 1);
    fresh.AddOnSetHCEvent(two);
    fresh.SetHC(6);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    // Several getters: the last one's value stands; none reads 0.
    EXPECT_EQ(fresh.GetSC(), 0);
    // A getter answers by writing to the reference it is handed, so with several of them the order
    // of registration decides: 7 is written first, then overwritten by 9.
    fresh.AddOnGetSCEvent([](std::int64_t& out) { out = 7; });
    fresh.AddOnGetSCEvent([](std::int64_t& out) { out = 9; });
    EXPECT_EQ(fresh.GetSC(), 9);

    // The social score comes from one supplied function rather than a list of handlers, and -1
    // stands for "no function set", which keeps it distinct from a real score of 0.
    EXPECT_EQ(fresh.GetSocialScore(), -1);
    fresh.SetSocialScoreRetreivalFunc([] { return 12; });
    EXPECT_EQ(fresh.GetSocialScore(), 12);
}

// Follows a record through placing, a refused second placing, removal and removal when empty, with
// a listener noting what is raised at each step.
TEST_F(PlayerInventoryTest, EntityRecordsKeepTheFirstEntityAndRaiseTheSharedEvents) {
    Entity& a = engine.createObject("a").addComponent<Entity>();
    Entity& b = engine.createObject("b").addComponent<Entity>();
    // The title is optional because a removal raises the event with no title at all, which differs
    // from an empty one.
    struct Seen {
        bool placed;
        eng::Component* entity;
        std::optional<std::string> title;
    };
    std::vector<Seen> seen;
    Inventory other;
    // Subscribed through the class, without an instance, which is why the events of both
    // `inventory` and `other` arrive here. The handler holds `seen` by reference, so it must not
    // be called once this test has returned.
    auto connection = Inventory::OnEntityInTransitChanged().connect(
        [&](bool placed, eng::Component* entity, const std::optional<std::string>& title) {
            seen.push_back({placed, entity, title});
        });

    inventory->PlaceEntityInTransit(&a, "move");
    // Refused because &a is still recorded: the record stays as it was and no event is raised, so
    // "again" never turns up in `seen`.
    inventory->PlaceEntityInTransit(&b, "again");
    EXPECT_EQ(inventory->entityInTransit(), &a);
    inventory->RemoveEntityInTransit();
    // With nothing recorded a removal still raises the event, this time with a null entity, so
    // listeners must accept null.
    inventory->RemoveEntityInTransit();
    // Shared by the class: another inventory's record raises the same event.
    other.PlaceEntityInTransit(&b, "other");
    // Five placings and removals before this point give four events: a placed, a removed, an empty
    // removal, b placed by `other`. The refused placing of b is the one that is silent.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].placed);
    EXPECT_EQ(seen[0].entity, &a);
    EXPECT_EQ(seen[0].title, "move");
    EXPECT_FALSE(seen[1].placed);
    EXPECT_EQ(seen[1].entity, &a);
    EXPECT_EQ(seen[1].title, std::nullopt);
    EXPECT_FALSE(seen[2].placed);
    EXPECT_EQ(seen[2].entity, nullptr);
    EXPECT_EQ(seen[3].entity, &b);

    // A recorded entity that is freed reads as none, so a new one can be placed.
    inventory->PlaceEntityUsingAbility(&a, "ability");
    // The record is not removed by hand here. After this and the tick, `a` must not be used again,
    // as the reference no longer names a live component.
    a.sceneObject().destroy();
    engine.tick(0.1f);
    EXPECT_EQ(inventory->entityUsingAbility(), nullptr);
    inventory->PlaceEntityUsingAbility(&b, "ability");
    EXPECT_EQ(inventory->entityUsingAbility(), &b);
}

TEST_F(PlayerInventoryTest, ClockOffsetAndCurrentDayAreKeptInTheSave) {
    time.SetEpoch(1'700'000'000);
    save.timeBucket.timeCheated = 60;
    // Carries the saved offset over to the clock: 1'700'000'000 plus 60 seconds. From then on an
    // increment has to move the save and the clock together, so adding 40 gives 100 in both.
    inventory->InitialiseTimeCheated();
    EXPECT_EQ(time.GetCurrentTimestamp(), 1'700'000'060);
    inventory->IncrementTimeCheated(40);
    EXPECT_EQ(save.timeBucket.timeCheated, 100);
    EXPECT_EQ(time.GetCurrentTimestamp(), 1'700'000'100);

    // Seconds since the epoch, not a day count.
    inventory->RefreshCurrentDay();
    EXPECT_EQ(inventory->GetCurrentDay(), 1'700'000'100);
    EXPECT_EQ(save.playerBucket.currentDay, 1'700'000'100);

    // Clears the offset in both places at once; were only the save cleared, the clock would go on
    // running 100 seconds ahead until the next start.
    inventory->WipeLocalTimeCheated();
    EXPECT_EQ(save.timeBucket.timeCheated, 0);
    EXPECT_EQ(time.GetCurrentTimestamp(), 1'700'000'000);
}

// Sets one value of each kind first, so that a default read after the clean-up shows a real reset
// and not a value that was never changed.
TEST_F(PlayerInventoryTest, CleanupDropsFunctionsAndBucketsButKeepsTimeAndLeaderboard) {
    time.SetEpoch(1'000);
    inventory->IncrementTimeCheated(30);
    inventory->SetSocialScoreRetreivalFunc([] { return 4; });
    inventory->SetLastHCTransaction(8);
    int adults = 0;
    inventory->AddOnGetAdultEntity([&](const std::string&, std::int32_t) { ++adults; });
    save.playerBucket.Inventory.fb = 70;
    inventory->CleanupManager();

    EXPECT_EQ(inventory->GetHC(), 0);
    EXPECT_TRUE(inventory->OnSetHC.empty());
    EXPECT_TRUE(inventory->OnGetEgg.empty());
    // The adult-entity handlers are the exception: they outlive the clean-up, while the setter and
    // egg handlers are gone.
    EXPECT_FALSE(inventory->OnGetAdultEntity.empty());
    EXPECT_EQ(inventory->GetSocialScore(), -1);
    EXPECT_EQ(inventory->LastHCTransaction(), 0);
    EXPECT_EQ(inventory->CollectionBucketData(), nullptr);
    EXPECT_EQ(inventory->UserBucketData(), nullptr);
    EXPECT_EQ(inventory->MiniEventBucket(), nullptr);
    // These two bucket pointers stay valid after the clean-up, unlike the three above that turn
    // null. The time bucket is kept but its contents are not: the 30 seconds are wiped and the
    // clock is back at 1'000.
    EXPECT_EQ(inventory->TimeBucketData(), &save.timeBucket);
    EXPECT_EQ(inventory->LeaderboardBucket(), &save.leaderboardBucket);
    EXPECT_EQ(save.timeBucket.timeCheated, 0);
    EXPECT_EQ(time.GetCurrentTimestamp(), 1'000);
}

// With saving on, as in the game.
class PlayerInventorySavingTest : public test::PlayerInventoryFixture {
protected:
    // The load has to be marked complete before a test changes anything, since the save refuses to
    // write until then.
    PlayerInventorySavingTest() : PlayerInventoryFixture(false) {
        save.LoadState();
        save.SetLoadComplete();
    }
    bool fileExists() { return eng::engine().storage().exists("Default.json"); }
};

// Separates the two ways of ending: a clean-up writes the file and then resets memory, while
// clearing the user buckets resets memory and deletes the file.
TEST_F(PlayerInventorySavingTest, TearDownWritesTheSaveAndKeepsTheFileWhileOnlyAnEraseDeletesIt) {
    save.playerBucket.Inventory.fb = 70;
    inventory->IncrementSpeciesLayCount("001", 2);
    inventory->CleanupManager();
    // Memory is back to the defaults; the file holds the progress.
    EXPECT_FALSE(save.playerBucket.Inventory.fb.has_value());
    ASSERT_TRUE(fileExists());
    // Nothing is written before the next load completes, so the defaults never replace the file.
    save.SaveState(true);
    // Reads back what the clean-up wrote. Had the SaveState call just before it gone through, the
    // defaults would be in the file and neither the 70 nor the lay count of 2 would return.
    save.LoadState();
    EXPECT_EQ(save.playerBucket.Inventory.fb, 70);
    EXPECT_EQ(save.collectionBucket.attributes.collectionList.items.at("001").numLayed, 2);

    Inventory next;
    start(next);
    next.ClearUserBuckets();
    EXPECT_FALSE(fileExists());
    EXPECT_FALSE(save.playerBucket.Inventory.fb.has_value());
}

// A game restarted mid-play: every change made before the restart is there after it.
TEST_F(PlayerInventorySavingTest, ARestartInTheMiddleOfAGameKeepsEveryChangeMadeBeforeIt) {
    time.SetEpoch(1'700'000'000);
    // The two changes net to 100, the amount expected after the restart.
    inventory->ModifyHC(120, "quest__", 1);
    inventory->ModifyHC(-20, "hurry__", 1);
    inventory->ModifySC(500, "", true);
    inventory->GiveItems("AC", 3, "");
    // The number at the end of the item's id is an amount: one item of "EXPDRESC_B_3" adds 3 to
    // expRsrcB, not 1.
    inventory->GiveItems("EXPDRESC_B_3", 1, "");
    inventory->IncrementSpeciesMaturedCount("001", 1);
    inventory->ModifyPediaClaimedStage("001", 2);
    inventory->ModifyRegionCompleteRewardClaimData("S001", true);
    inventory->ModifyBeetleBankSaving(15);
    inventory->SetPlayerScore(340);
    inventory->RefreshCurrentDay();
    inventory->SetHCPayoutNeeded(9);

    inventory->CleanupManager();
    // The old inventory is destroyed before the load, so the values checked below can only have
    // come through the save and not from an object still alive.
    inventory.reset();
    ASSERT_TRUE(save.LoadState());
    save.SetLoadComplete();
    Inventory next;
    start(next);

    EXPECT_EQ(next.GetHC(), 100);
    EXPECT_EQ(next.GetSC(), 500);
    EXPECT_EQ(next.RewardVideoData()->AdTokenQuantity, 3);
    EXPECT_EQ(next.StorageBucketData()->expRsrcB, 3);
    EXPECT_EQ(next.GetSpeciesMaturedCount("001"), 1);
    EXPECT_EQ(next.GetPediaClaimedStage("001"), 2);
    EXPECT_TRUE(next.IsRegionCompleteRewardClaimed("S001"));
    EXPECT_EQ(next.GetBeetleBankSaving(), 15);
    EXPECT_EQ(next.Score(), 340);
    EXPECT_EQ(next.GetCurrentDay(), 1'700'000'000);
    EXPECT_EQ(next.GetHCPayoutNeeded(), 9);
    EXPECT_EQ(next.GetTotalNumberUniqueSpeciesDiscovered(), 1);
}

}  // namespace
