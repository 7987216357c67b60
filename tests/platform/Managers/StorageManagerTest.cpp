// Storage: capacity and the menu's checks, slot prices, storing, returning (one by one and in timed
// batches) and selling, each change written back to the save's storage bucket.
#include "platform/Managers/StorageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/PerchItem.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/StorageFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::ForestManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::RoomManager;
using VerrinGamePlatform::Managers::StorageManager;
using Strings = std::vector<std::string>;

using test::StorageTestEntity;

// Runs a StorageManager against the fixture's garden, rooms, inventory and reference data, and
// checks its answers, the messages it sends and the bucket it saves. Records enter through
// StoreEntity or through a bucket loaded by ManualStart, and leave through ReturnEntity,
// ReturnEntities, SellEntity or RemoveEntitiesOfType. SavedIds reads the saved side and
// StoredEntityGUIDs the manager's side, so comparing them shows whether a change was written back.
// Where the moment of a save matters, MarkUnsaved comes first.
class StorageManagerTest : public test::StorageFixture {};

// ---- Capacity and the store check ----

TEST_F(StorageManagerTest, TenButterfliesFillTenSlotsABumblebeeStillFitsAndAnEleventhButterflyIsRefused) {
    // Each pass checks before it stores, so the last check runs with nine slots used and must
    // still pass.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(store.CanEntityBeStoredAllChecks(nullptr, Record("butterfly", "001"), 0, false).first)
            << i;
        // The ids g100 to g109 differ on purpose, since storing under an id already held changes
        // the id of the older record.
        store.StoreEntity(Record("butterfly", "001", 0, "g" + std::to_string(100 + i)), false, true);
    }
    EXPECT_EQ(store.GetNumStoredEntities(), 10);
    EXPECT_FALSE(store.IsAvailableSlotInStorage());
    EXPECT_EQ(store.GetAvailableSlotsInStorage(), 0);

    const auto refused =
        store.CanEntityBeStoredAllChecks(nullptr, Record("butterfly", "001", 0, "g120"), 0, false);
    // The result pairs the verdict with the looked-up text. The lookup itself is asked for the key
    // without the question mark, as the tool tip test shows.
    EXPECT_EQ(refused, StorageManager::CheckResult(false, "?STORAGE_TOOLTIP_NOROOM"));
    const auto bee = store.CanEntityBeStoredAllChecks(nullptr, Record("bumbleBee", "", 0, "g121"), 0, false);
    EXPECT_EQ(bee, StorageManager::CheckResult(true, std::nullopt));
    store.StoreEntity(Record("bumbleBee", "", 0, "g121"), false, true);
    EXPECT_EQ(store.GetNumStoredEntities(), 10) << "special creatures use no slot";
    // The two counts differ by design: ten records use slots, while the full list also holds the
    // bumblebee.
    EXPECT_EQ(store.GetAllStoredEntities().size(), 11u);

    // Gifted and purchased slots add room.
    store.IncrementGiftedStorageSlots(1);
    store.IncrementPurchasedStorageSlots(2);
    // 10 base slots, 1 gifted and 2 purchased.
    EXPECT_EQ(store.GetTotalStorageSlots(), 13);
    // The third argument is the number selected in the menu. 13 slots less 10 used leaves 3, so a
    // selection of 3 fits and 4 does not. With a selection of 0 the record still needs a slot, as
    // the refusal of g120 shows.
    EXPECT_TRUE(store.CanEntityBeStoredAllChecks(nullptr, Record("butterfly", "001"), 3, false).first);
    EXPECT_EQ(store.CanEntityBeStoredAllChecks(nullptr, Record("butterfly", "001"), 4, false).second,
              "?STORAGE_TOOLTIP_NOROOM")
        << "the menu's selection must fit too";
}

TEST_F(StorageManagerTest, TheStoreCheckNamesWhyACreatureCannotGo) {
    StorageTestEntity& incubated = Make(At(Record("egg", "001", 0, "g300"), 0.0f, 0.0f));
    // Being in this slot is what bars g300 from storage: egg g302 below is in no slot and passes.
    rooms->PlaceEntityInSlot(incubated, SlotType::egg, "g10", false);
    StorageTestEntity& busy = Make(At(Record("butterfly", "001", 0, "g301"), 3.0f, 3.0f));
    // The case below uses a fresh record with the same id, so the check has to find the live
    // entity by its id to see this flag.
    busy.storingBlocked = true;
    struct Case {
        EntityDataItem record;
        std::optional<std::string> reason;
    };
    const Case cases[] = {
        {Record("egg", "001", 0, "g300"), "?STORAGE_TOOLTIP_WRONGENTITY"},
        {Record("egg", "001", 0, "g302"), std::nullopt},
        {Record("frogFood", "", 0, "g303"), "?STORAGE_TOOLTIP_WRONGENTITY"},
        {Record("butterfly", "001", 0, "g301"), "?CANNOT_RIGHT_NOW"},
        {Record("glowbug", "", 0, "g304"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.GUID.value_or(""));
        const auto [ok, reason] = store.CanEntityBeStoredAllChecks(nullptr, c.record, 0, false);
        // A reason is present exactly when the check fails, so one optional field describes both
        // halves of the result.
        EXPECT_EQ(ok, !c.reason.has_value());
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(StorageManagerTest, ARefusalThrowsTheButtonsToolTipOnlyWhenPopupsAreAsked) {
    auto& button = engine.createObject("StoreButton").addComponent<VerrinGamePlatform::UI::InterfaceButton>();
    int thrown = 0;
    // Stands for an action left on the button by earlier use. Counting its calls shows that the
    // check drops it without running it.
    button.NotInteractableAction = [&thrown] { ++thrown; };
    store.CanEntityBeStoredAllChecks(&button, Record("frogFood", "", 0, "g303"), 0, false);
    EXPECT_EQ(thrown, 0);
    EXPECT_FALSE(button.NotInteractableAction) << "the earlier action is cleared";
    store.CanEntityBeStoredAllChecks(&button, Record("frogFood", "", 0, "g303"), 0, true);
    EXPECT_TRUE(button.NotInteractableAction) << "set to show the tool tip";
    // The text is looked up on both calls, because the reason is returned whether or not a popup
    // is asked for.
    EXPECT_EQ(texts.asked, (Strings{"STORAGE_TOOLTIP_WRONGENTITY", "STORAGE_TOOLTIP_WRONGENTITY"}));
}

TEST_F(StorageManagerTest, TheReturnCheckWantsRoomInTheGardenAndFreeEggSlotsForTheNest) {
    // Three butterfly perches are open, so three creatures fit; three egg slots are free besides the
    // incubator's.
    ASSERT_EQ(forest.GetCurrentMaxPopulation(), 3);
    // Both limits are asserted first because the cases below sit right at them: 3 passes and 4
    // fails.
    ASSERT_EQ(rooms->GetEmptyEggSlotsCount(), 3);
    struct Case {
        const char* type;
        int selected;
        int nestSelected;
        std::optional<std::string> reason;
    };
    // The first number is held against the garden's population limit, the second against the free
    // egg slots. The second matters for the caterpillar and the pupa, each with its own text,
    // while the bumblebee passes with the same 4.
    const Case cases[] = {
        {"butterfly", 3, 0, std::nullopt},
        {"butterfly", 4, 0, "?STORAGE_TOOLTIP_MAXPOP"},
        {"caterpillar", 1, 3, std::nullopt},
        {"caterpillar", 1, 4, "?STORAGE_TOOLTIP_NOEGGSLOTS"},
        {"pupa", 1, 4, "?STORAGE_TOOLTIP_NOPUPASLOTS"},
        {"bumbleBee", 1, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.selected) + "/" +
                     std::to_string(c.nestSelected));
        // The nest count is kept in the manager and is not an argument of the check, so it is set
        // anew for each case or the last one would carry over.
        store.SetNumNestEntitesSelected(c.nestSelected);
        const auto [ok, reason] =
            store.CanEntityBeReturnedAllChecks(nullptr, Record(c.type, "001"), c.selected, false);
        EXPECT_EQ(ok, !c.reason.has_value());
        EXPECT_EQ(reason, c.reason);
    }
}

// ---- Slot prices ----

TEST_F(StorageManagerTest, EachStepOfExtraSlotsRaisesTheResourceCostUpToTen) {
    setMisc({{"maxStore", "10"},
             {"expandStorageRrscStart", "1"},
             {"expandStorageRrscIncr", "1"},
             {"expandStorageStepSize", "5"}});
    // The cost is the start value plus one increment for each full step of extra slots, at most
    // 10. With 9 extra slots it is 1 + 9 / 5 = 2, with 44 it is 1 + 8 = 9, and with 1000 the sum
    // of 201 is cut to 10.
    const std::pair<int, int> cases[] = {{0, 1},  {4, 1},  {5, 2},   {9, 2},
                                         {10, 3}, {44, 9}, {45, 10}, {1000, 10}};
    for (const auto& [extra, cost] : cases) {
        SCOPED_TRACE(extra);
        // Drops the slots of the case before. Without it the extras would add up, and the case of
        // 9 would be priced for 18.
        store.ResetCachedStorageData();
        // The extra slots are split between both kinds, 9 into 4 gifted and 5 purchased, to show
        // that they count alike towards the cost.
        store.IncrementGiftedStorageSlots(extra / 2);
        store.IncrementPurchasedStorageSlots(extra - extra / 2);
        EXPECT_EQ(store.GetNextResourcesCost(), cost);
    }
    // Without a step size every slot asks the most.
    setMisc(
        {{"expandStorageRrscStart", "1"}, {"expandStorageRrscIncr", "1"}, {"expandStorageStepSize", "0"}});
    // A step size of zero cannot be divided by, so the cost goes straight to the upper limit and a
    // message is logged.
    EXPECT_EQ(store.GetNextResourcesCost(), 10);
    EXPECT_TRUE(capture.contains("\"expandStorageStepSize\" is 0"));
}

TEST_F(StorageManagerTest, TheHardCurrencyPricePaysOnlyForTheMissingResources) {
    // With an increment of 0 the next slot costs 3 of each resource, however many slots were added
    // before.
    setMisc({{"maxStore", "3"},
             {"expandStorageRrscStart", "3"},
             {"expandStorageRrscIncr", "0"},
             {"expandStorageStepSize", "5"}});
    // Against a cost of 3 each, holding 1, 3 and 0 leaves 2 twigs, no leaf and 3 sap missing.
    store.UpdateStorageResources(1, 3, 0);
    EXPECT_EQ(store.CalcHCPriceToPurchaseSlot(), StorageManager::NoSlotPrice)
        << "a missing resource without a price cannot be bought";
    CustomValues({{"EXPAND_RESOURCE_TWIG", 2}, {"EXPAND_RESOURCE_LEAF", 2}, {"EXPAND_RESOURCE_SAP", 5}});
    // Two missing twigs at 2 and three missing sap at 5 make 19. The leaf has a price but adds
    // nothing, as enough is held.
    EXPECT_EQ(store.CalcHCPriceToPurchaseSlot(), 2 * 2 + 0 + 3 * 5);

    // The purchase takes what is held, never below 0, adds the slot and saves it.
    store.ExpansionConfirmed();
    // Taking 3 from the single twig held would give -2, and the floor makes it 0.
    EXPECT_EQ(store.Resources().Twig, 0);
    EXPECT_EQ(store.Resources().Leaf, 0);
    EXPECT_EQ(store.Resources().Sap, 0);
    const auto saved = inventory->GetStorageInventory();
    EXPECT_EQ(saved.PurchasedSlots, 1);
    EXPECT_EQ(saved.ExpRsrcA, 0);
    EXPECT_EQ(store.GetTotalStorageSlots(), 3 + 1) << "\"maxStore\" 3 here, and the bought slot";
}

TEST_F(StorageManagerTest, ResourceChangesByAmountStopAtZeroWhileBucketChangesAreFollowedAsTheyAre) {
    store.UpdateStorageResources(4, 2, 1);
    // Starting from 4, 2 and 1: 4 - 1 = 3, 2 - 5 stops at 0, and 1 + 2 = 3. Each resource is
    // limited by itself, so the shortfall in one does not reduce another.
    store.ChangeExpandResourcesByAmounts({-1, -5, 2});
    EXPECT_EQ(store.Resources().Twig, 3);
    EXPECT_EQ(store.Resources().Leaf, 0);
    EXPECT_EQ(store.Resources().Sap, 3);
    store.ChangeAllExpandResourcesBySameAmount(-3);
    EXPECT_EQ(store.Resources().Twig + store.Resources().Leaf + store.Resources().Sap, 0);
    store.UpdateStorageResources(-2, 0, 0);
    EXPECT_EQ(store.Resources().Twig, -2) << "a bucket change is followed as it is";
}

// ---- Storing ----

TEST_F(StorageManagerTest, StoringTakesTheLiveButterflyOutOfTheGardenAnnouncesItAndSaves) {
    const auto exited = Listen(MessageIDs::OnEntityExitForest);
    const auto goals = Count(MessageIDs::Goal_StoreButterfly);
    StorageTestEntity& live = Make(At(Record("butterfly", "001", 0, "g400"), 3.0f, 3.0f));
    // The last argument is false for this record, which has a live entity to take out of the
    // garden, and true for the two below, which have none. The second argument marks a gift.
    store.StoreEntity(live.data, false, false);
    store.StoreEntity(Record("butterfly", "001", 0, "g401"), true, true);
    store.StoreEntity(Record("egg", "002", 0, "g402"), false, true);
    // A frame runs before the registry is asked, so the removal of the live entity may take until
    // then.
    engine.tick(0.01f);
    EXPECT_EQ(registry.GetEntityByGUID("g400"), nullptr) << "the live entity is cleaned up";
    // The exit is announced for all three records, including the two that had no entity in the
    // garden.
    EXPECT_EQ(*exited, (Strings{"g400", "g401", "g402"}));
    EXPECT_EQ(*goals, 1) << "a gifted butterfly and an egg reach no storing goal";
    EXPECT_EQ(SavedIds(), (Strings{"g400", "g401", "g402"}));
    EXPECT_EQ(store.StoredEntityGUIDs(), SavedIds());
}

TEST_F(StorageManagerTest, AnIdStoredTwiceKeepsOnlyTheLatestRecordUnderIt) {
    store.StoreEntity(Record("butterfly", "001", 0, "g500"), false, true);
    // The second record neither replaces the first nor is refused. The older one moves to a new id
    // and the newcomer takes g500.
    store.StoreEntity(Record("butterfly", "002", 0, "g500"), false, true);
    const auto stored = store.GetAllStoredEntities();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[0].GUID, "g500");
    EXPECT_EQ(stored[1].GUID, "g500");
    EXPECT_EQ(stored[1].speciesIdentifier, "002");
    // The renamed record must reach the bucket as well, or the next load would bring the repeated
    // id back.
    EXPECT_EQ(store.StoredEntityGUIDs(), SavedIds());
}

TEST_F(StorageManagerTest, TheStartLoadsTheBucketKeepsUnknownTypesAndMakesRepeatedIdsUnique) {
    // The bucket is changed through a reference before ManualStart, which is what reads it.
    auto& bucket = *inventory->StorageBucketData();
    // The first and last records share g7. The later one keeps it and the first is renamed, the
    // same rule as for storing an id twice.
    bucket.storageItems =
        std::vector<EntityDataItem>{Record("butterfly", "001", 0, "g7"), Record("leafBug", "", 0, "g8"),
                                    Record("caterpillar", "001", 0, "g7")};
    bucket.expRsrcB = 6;
    bucket.giftedSlots = 2;
    store.ManualStart();
    EXPECT_TRUE(capture.contains("'g8' has the type 'leafBug'"));
    const auto stored = store.GetAllStoredEntities();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_NE(stored[0].GUID, "g7");
    EXPECT_EQ(stored[2].GUID, "g7");
    EXPECT_EQ(store.GetStoredEntityData("g7")->entityType, "caterpillar");
    EXPECT_EQ(store.Resources().Leaf, 6);
    // The 10 base slots and the 2 gifted ones loaded from the bucket.
    EXPECT_EQ(store.GetTotalStorageSlots(), 12);
    // The record of unknown type uses a slot like the others, so all three are counted.
    EXPECT_EQ(store.GetNumStoredEntities(), 3);
}

// The garden's counter stands at g900; the new ids given to repeated ones pass every stored id.
TEST_F(StorageManagerTest, AnIdMadeUniqueAtTheStartRepeatsNoOtherStoredId) {
    // The two records made without an id count as repeats of each other, so the first gets a new
    // one and the second stays as it is. The counter would give g901 next, but the caterpillar
    // holds that, so g902 is used.
    inventory->StorageBucketData()->storageItems = {Record("butterfly", "001"), Record("egg", "001"),
                                                    Record("caterpillar", "001", 0, "g901")};
    store.ManualStart();
    std::set<std::string> ids;
    for (const auto& record : store.GetAllStoredEntities()) ids.insert(record.GUID.value_or(""));
    EXPECT_EQ(ids, (std::set<std::string>{"g902", "", "g901"}));

    // Past the 32-bit ids the counter reads, the next id it issues may be stored already.
    inventory->StorageBucketData()->storageItems = {Record("egg", "001", 0, "g2147483647"),
                                                    Record("egg", "001", 0, "g2147483648"),
                                                    Record("butterfly", "001"), Record("butterfly", "001")};
    store.ManualStart();
    ids.clear();
    for (const auto& record : store.GetAllStoredEntities()) ids.insert(record.GUID.value_or(""));
    // Four records giving four different entries shows that no id repeats.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_TRUE(ids.contains("g2147483649"));
}

// ---- Returning ----

TEST_F(StorageManagerTest, ABatchReturnsOneRecordEveryHundredthOfASecondAndSavesAfterTheLast) {
    // The last number given to At is the level, which decides below whether a caterpillar's time
    // stamp restarts.
    store.StoreEntity(At(Record("caterpillar", "001", 0, "g600"), 0.0f, 6.0f, 0), false, true);
    store.StoreEntity(At(Record("caterpillar", "001", 0, "g601"), 30.0f, 0.0f, 2), false, true);
    store.StoreEntity(At(Record("egg", "001", 0, "g602"), 0.0f, 7.0f, 3), false, true);
    const auto entered = Listen(MessageIDs::OnEntityEnterForest);
    // Frames shorter than the steps, so each step is seen near its time.
    engine.tick(0.001f);
    const double start = engine.time().time;
    double completedAt = -1.0;
    std::vector<std::string> savedAtCompletion;
    // Clears the saved state, so that a save made during the batch can be told from the ones made
    // by storing above.
    MarkUnsaved();
    // The callback notes the time and the saved ids at the moment it runs, which is the only way
    // to see that the save came first.
    store.ReturnEntities(store.GetAllStoredEntities(), [&] {
        completedAt = engine.time().time;
        savedAtCompletion = SavedIds();
    });
    // Ends at the completion, or after 1000 frames of a millisecond, so a batch that never
    // completes fails the test and does not hang it.
    for (int frame = 0; frame < 1000 && completedAt < 0.0; ++frame) engine.tick(0.001f);
    ASSERT_EQ(built.size(), 3u);
    for (std::size_t k = 0; k < built.size(); ++k) {
        // The builds are due at 0, 0.01 and 0.02 seconds, the first at once. The tolerance allows
        // for about two frames of delay.
        EXPECT_NEAR(built[k].time - start, 0.01 * static_cast<double>(k), 0.0025) << k;
        EXPECT_FALSE(built[k].saved) << k;
    }
    // The last build is due at 0.02, so the completion follows it by two more hundredths and is
    // not part of the same step.
    EXPECT_NEAR(completedAt - start, 0.04, 0.0025);
    EXPECT_TRUE(savedAtCompletion.empty()) << "the completion saves before it calls back";
    EXPECT_EQ(*entered, (Strings{"g600", "g601", "g602"}));

    // A level-0 caterpillar keeps its stamp, a level-2 one restarts; an egg always keeps its stamp. The
    // nest goes back into free egg slots, keeping its height.
    const std::tuple<const char*, bool, const char*> returned[] = {
        {"g600", false, "g11"}, {"g601", true, "g20"}, {"g602", false, "g14"}};
    for (const auto& [guid, restarted, slot] : returned) {
        SCOPED_TRACE(guid);
        const GameEntity* entity = registry.GetEntityByGUID(guid);
        ASSERT_NE(entity, nullptr);
        // The records carry the stamp 1000 from their making, so any other value means that the
        // timer was restarted.
        EXPECT_EQ(entity->data.lastTimeStamp != 1000, restarted);
        if (restarted) {
            EXPECT_EQ(entity->data.lastTimeStamp, time.GetCurrentTimestamp());
        }
        EXPECT_EQ(entity->data.GetPos()[2], 7.0f);
        EXPECT_TRUE(rooms->GetSlotData(SlotType::egg, slot).HasOccupier(entity));
    }
    // Three slots were free and each of the three returned creatures took one, so none was given
    // the same slot as another.
    EXPECT_EQ(rooms->GetEmptyEggSlotsCount(), 0);
}

TEST_F(StorageManagerTest, AReturnedButterflyRestartsItsTimerAtTheNearestOpenPerch) {
    // Stored at -2, 2, which is not a perch. The return moves it to the open one at -3, 3.
    store.StoreEntity(At(Record("butterfly", "001", 0, "g700"), -2.0f, 2.0f, 0), false, true);
    const auto goals = Count(MessageIDs::Goal_ReleaseButterfly);
    EXPECT_TRUE(store.ReturnEntity(*store.GetStoredEntityData("g700")));
    const GameEntity* butterfly = registry.GetEntityByGUID("g700");
    ASSERT_NE(butterfly, nullptr);
    EXPECT_EQ(butterfly->data.GetPos()[0], -3.0f);
    EXPECT_EQ(butterfly->data.GetPos()[1], 3.0f);
    // The butterfly's timer restarts even at level 0, where a caterpillar would keep its stamp.
    EXPECT_EQ(butterfly->data.lastTimeStamp, time.GetCurrentTimestamp());
    EXPECT_EQ(*goals, 1);
    EXPECT_EQ(store.GetAllStoredEntities().size(), 0u);
    // The manager no longer holds g700 while the bucket still lists it, so code that calls
    // ReturnEntity directly has to see to the saving itself.
    EXPECT_EQ(SavedIds(), Strings{"g700"}) << "a single return leaves the saving to its batch";
}

TEST_F(StorageManagerTest, AReturnThatCannotBuildItsEntityOrFindsNoRecordKeepsStorageAsItWas) {
    store.StoreEntity(At(Record("leafBug", "", 0, "g800"), 0.0f, 6.0f), false, true);
    store.StoreEntity(At(Record("butterfly", "001", 0, "g801"), 3.0f, 3.0f), false, true);
    // A complete record with a valid type that was never stored, so its refusal comes from the
    // missing entry alone.
    const EntityDataItem notStored = At(Record("butterfly", "001", 0, "g802"), 3.0f, 3.0f);

    // The stored type has no entity to build. The return reports failure and the record must stay,
    // or the creature would be lost from both places.
    EXPECT_FALSE(store.ReturnEntity(*store.GetStoredEntityData("g800")));
    EXPECT_TRUE(capture.contains("Cannot return the stored 'leafBug' 'g800'"));
    EXPECT_FALSE(store.ReturnEntity(notStored));
    EXPECT_TRUE(capture.contains("Cannot return 'g802'"));
    EXPECT_TRUE(built.empty());

    bool completed = false;
    engine.tick(0.001f);
    // The failing record is put first to show that the batch passes over it, still returns g801
    // and still calls back.
    store.ReturnEntities({*store.GetStoredEntityData("g800"), *store.GetStoredEntityData("g801")},
                         [&] { completed = true; });
    ASSERT_TRUE(engine.runUntil([&] { return completed; }, 1000, 10.0));
    EXPECT_EQ(SavedIds(), Strings{"g800"}) << "the leaf bug stays stored, as it was";
    // Stamp and position are checked because a return changes both on success. A failed one must
    // leave no half-made change in the stored record.
    EXPECT_EQ(store.GetStoredEntityData("g800")->lastTimeStamp, 1000);
    EXPECT_EQ(store.GetStoredEntityData("g800")->GetPos()[1], 6.0f);
    EXPECT_NE(registry.GetEntityByGUID("g801"), nullptr);
    EXPECT_EQ(registry.GetEntityByGUID("g800"), nullptr);
}

TEST_F(StorageManagerTest, ABatchWaitingWhenStorageGoesDoesNothing) {
    // Held by pointer so that it can be destroyed in the middle of a batch, while the runner and
    // the other fixture objects live on.
    auto gone = std::make_unique<StorageManager>();
    gone->Init(inventory.get(), registry, misc, collection, *rooms, &forest, nullptr, texts, time, &runner,
               analytics);
    gone->ManualStart();
    gone->StoreEntity(Record("butterfly", "001", 0, "g900"), false, true);
    gone->StoreEntity(Record("butterfly", "001", 0, "g901"), false, true);
    bool completed = false;
    engine.tick(0.001f);
    // The first record is returned inside this call. The second waits on the runner, which
    // outlives the manager.
    gone->ReturnEntities(gone->GetAllStoredEntities(), [&] { completed = true; });
    EXPECT_EQ(built.size(), 1u) << "the first at once";
    // The waiting step now belongs to a manager that no longer exists, so it must find that out
    // before touching any member.
    gone.reset();
    // A tenth of a second is far past the hundredth at which the second record was due, so a step
    // that was still active would have shown.
    engine.tickSeconds(0.1f, 0.005f);
    EXPECT_EQ(built.size(), 1u);
    EXPECT_FALSE(completed);
}

// ---- Selling ----

TEST_F(StorageManagerTest, ASalePaysItsPriceOnceLogsItAnnouncesItAndSaves) {
    table<SetDetailsItem>().items = {MakeSet("S001", 1, 1)};
    table<SetDetailsItem>().items[0]->layMulti = 20;
    table<SpeciesItem>().items = {Species("001", "S001", "Special"), Species("002", "S001", "Common")};
    // Started after the tables are filled, so that the set and species rows above are there when
    // the reference data starts.
    reference.ManualStart();
    CustomValues({{"TYPE_BUMBLEBEE", 100}});
    struct Case {
        EntityDataItem record;
        bool inStorage;
        std::int64_t sc;
        std::int64_t hc;
    };
    // The expected amounts are written as their factors: 20 * 1 * 2 = 40 for the caterpillar, 20 *
    // 3 * 25 = 1500 for the butterfly and 100 * 4 / 10 = 40 for the bumblebee, which has no
    // species and is paid through its custom value.
    const Case cases[] = {
        {Record("caterpillar", "001", 0, "g1000"), true, 20 * 1 * 2, 0},
        {Record("bumbleBee", "", 0, "g1001"), true, 0, 100 * 4 / 10},
        {Record("butterfly", "002", 0, "g1002"), false, 20 * 3 * 25, 0},
    };
    for (const Case& c : cases) {
        const std::string guid = c.record.GUID.value_or("");
        SCOPED_TRACE(guid);
        if (c.inStorage)
            store.StoreEntity(c.record, false, true);
        else
            Make(At(c.record, 3.0f, 3.0f));
        const auto sold = Listen(MessageIDs::OnEntitySold);
        // The same message id is observed in two forms: Listen collects the ids sent with it,
        // Count sees the form sent for a sale from the garden.
        const auto soldFromGarden = Count(MessageIDs::OnEntitySold);
        // The balances run on from case to case, so each sale is measured as a difference from
        // here.
        const std::int64_t sc0 = sc(), hc0 = hc();
        const int events0 = EventCount("EntitySold");
        // Needed in each pass, since storing the record and the sale before it both save.
        MarkUnsaved();

        EXPECT_TRUE(store.SellEntity(c.record, c.inStorage));
        EXPECT_EQ(sc() - sc0, c.sc);
        EXPECT_EQ(hc() - hc0, c.hc);
        EXPECT_EQ(EventCount("EntitySold"), events0 + 1);
        EXPECT_EQ(*sold, Strings{guid});
        EXPECT_EQ(*soldFromGarden, c.inStorage ? 0 : 1);
        EXPECT_TRUE(Saved());
        EXPECT_EQ(store.GetStoredEntityData(guid), nullptr);

        // The creature is gone: a second sale pays nothing.
        engine.tick(0.01f);
        EXPECT_FALSE(store.SellEntity(c.record, c.inStorage));
        EXPECT_EQ(sc() - sc0, c.sc);
        EXPECT_EQ(hc() - hc0, c.hc);
        EXPECT_EQ(*sold, Strings{guid});
    }
}

TEST_F(StorageManagerTest, ASaleOfACreatureThatIsNotThereIsRefused) {
    table<SetDetailsItem>().items = {MakeSet("S001", 1, 1)};
    table<SetDetailsItem>().items[0]->layMulti = 20;
    table<SpeciesItem>().items = {Species("001", "S001", "Special")};
    reference.ManualStart();
    store.StoreEntity(Record("caterpillar", "001", 0, "g1100"), false, true);
    const auto sold = Listen(MessageIDs::OnEntitySold);
    // Storing g1100 has already saved, so the mark is reset to show that refused sales write
    // nothing.
    MarkUnsaved();
    // Neither in storage nor in the garden, and a stored one said to be in the garden.
    EXPECT_FALSE(store.SellEntity(Record("caterpillar", "001", 0, "g1101"), true));
    EXPECT_FALSE(store.SellEntity(Record("caterpillar", "001", 0, "g1101"), false));
    // The caller's word on where the creature is gets checked and not corrected: g1100 is in
    // storage, yet a sale from the garden is refused and the record stays.
    EXPECT_FALSE(store.SellEntity(Record("caterpillar", "001", 0, "g1100"), false));
    EXPECT_EQ(sc(), 0);
    EXPECT_EQ(EventCount("EntitySold"), 0);
    EXPECT_TRUE(sold->empty());
    EXPECT_FALSE(Saved());
    EXPECT_NE(store.GetStoredEntityData("g1100"), nullptr);
    EXPECT_TRUE(capture.contains("Cannot sell 'g1101': it is not in storage"));
    EXPECT_TRUE(capture.contains("Cannot sell 'g1100': it is not in the garden"));
}

TEST_F(StorageManagerTest, ACreatureSellsWhenItHasAPriceAndItsEntityAllows) {
    table<SetDetailsItem>().items = {MakeSet("S001", 1, 1)};
    table<SetDetailsItem>().items[0]->layMulti = 1;
    table<SpeciesItem>().items = {Species("001", "S001")};
    reference.ManualStart();
    StorageTestEntity& blocked = Make(At(Record("butterfly", "001", 0, "g1200"), 3.0f, 3.0f));
    blocked.sellingBlocked = true;
    EXPECT_FALSE(store.CanEntityBeSold(blocked.data));
    // Only the flag changes between the two checks, so the entity's own veto is what decided the
    // first one.
    blocked.sellingBlocked = false;
    EXPECT_TRUE(store.CanEntityBeSold(blocked.data));
    EXPECT_FALSE(store.CanEntityBeSold(Record("frogFood", "", 0, "g1201"))) << "no price";
}

// ---- Queries ----

TEST_F(StorageManagerTest, TheQueriesAnswerFromTheStoredRecords) {
    for (const auto& [type, species, level] : std::vector<std::tuple<const char*, const char*, int>>{
             {"butterfly", "001", 2}, {"butterfly", "001", 4}, {"egg", "001", 0}, {"butterfly", "002", 1}}) {
        EntityDataItem record = Record(type, species);
        record.currLevel = level;
        // New ids from the registry keep the four records apart, so none is renamed while it is
        // stored.
        record.GUID = registry.GetNewGUID();
        store.StoreEntity(record, false, true);
    }
    EXPECT_EQ(store.GetStoredCreatureCountOfType("butterfly"), 3);
    // Despite its name this query takes a species identifier: two butterflies and the egg share
    // 001. The query by entity type is the one below.
    EXPECT_EQ(store.GetEntitiesOfType("001").size(), 3u);
    EXPECT_EQ(store.GetEntitiesOfEntityType("egg").size(), 1u);
    EXPECT_EQ(store.GetHighestLevelStoredEntityWithSpeciesID("001"), -1) << "not discovered";
    collection.discoveredSpecies = {"001", "003"};
    // The highest of the levels 2, 4 and 0 stored for this species.
    EXPECT_EQ(store.GetHighestLevelStoredEntityWithSpeciesID("001"), 4);
    // Here -1 means that nothing is stored although the species is discovered, so the value alone
    // does not tell the two cases apart.
    EXPECT_EQ(store.GetHighestLevelStoredEntityWithSpeciesID("003"), -1);

    // Goes by species too, so the egg leaves with both butterflies and only the one of species 002
    // remains. The bucket is saved by the same call.
    store.RemoveEntitiesOfType("001");
    EXPECT_EQ(store.GetAllStoredEntities().size(), 1u);
    EXPECT_EQ(SavedIds(), store.StoredEntityGUIDs());
    EXPECT_FALSE(store.IsSpecialEntity(std::nullopt));
    EXPECT_TRUE(capture.contains("Special entity check was passed null"));
}

// The collection rules count what storage holds, through the storage manager itself.
TEST_F(StorageManagerTest, TheCollectionRulesSeeTheStoredCreatures) {
    // The rules are given the manager itself, so their answers follow each change in storage
    // without a further step.
    rules.Init(*inventory, reference, misc, registry, analytics, &miniEvents, &store, &panel, &missions);
    EXPECT_FALSE(rules.DoesSpeciesExistInForestOrStorage("007"));
    store.StoreEntity(Record("butterfly", "007", 0, "g1300"), false, true);
    EXPECT_TRUE(rules.DoesSpeciesExistInForestOrStorage("007"));
    store.RemoveEntitiesOfType("007");
    // The answer turns back to false after the removal, so an earlier yes is not remembered.
    EXPECT_FALSE(rules.DoesSpeciesExistInForestOrStorage("007"));
}

}  // namespace
