#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/StorageDataContainer.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::DecorationBucket;
using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::StorageDataContainer;

class PlayerInventoryDecorationsTest : public test::PlayerInventoryRecordsFixture {
protected:
    std::vector<std::string> pieceIds() const {
        std::vector<std::string> ids;
        for (const auto& piece : save.decorationBucket.decorInventory) ids.push_back(piece.id.value_or("-"));
        return ids;
    }
    static EntityDataItem creature(std::string guid, std::string type, std::string species = "") {
        EntityDataItem item;
        item.GUID = std::move(guid);
        item.entityType = std::move(type);
        if (!species.empty()) item.speciesIdentifier = std::move(species);
        return item;
    }
};

TEST_F(PlayerInventoryDecorationsTest, PieceIdsNeverRepeatAfterARemoval) {
    inventory.AddToDecorInventory("D");
    inventory.AddToDecorInventory("E");
    EXPECT_EQ(pieceIds(), (std::vector<std::string>{"D0", "E1"}));

    // Counting the pieces owned would give "E1" again here, a twin of a piece the player had.
    inventory.RemoveFromDecorInventory(save.decorationBucket.decorInventory[0]);
    inventory.AddToDecorInventory("E");
    EXPECT_EQ(pieceIds(), (std::vector<std::string>{"E1", "E2"}));

    // The counter is part of the save.
    const std::string text = eng::json::toJson(save.decorationBucket);
    DecorationBucket reread;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(text, reread).ok());
    EXPECT_EQ(reread.CumulativeDecorCount, 3);
}

TEST_F(PlayerInventoryDecorationsTest, ASaveFromBeforeTheCounterGetsFreshIds) {
    // Pieces numbered by count, as older saves hold them, one number already repeated.
    for (const char* id : {"D0", "D1", "F1"}) {
        DecorData piece;
        piece.id = id;
        piece.decorID = std::string(id).substr(0, 1);
        save.decorationBucket.decorInventory.push_back(piece);
    }
    inventory.AddToDecorInventory("F");
    inventory.AddToDecorInventory("D");
    EXPECT_EQ(pieceIds(), (std::vector<std::string>{"D0", "D1", "F1", "F3", "D4"}));
}

TEST_F(PlayerInventoryDecorationsTest, OwningStoringAndPlacingAnnounceThePlacedCount) {
    test::BusRecorder<int> goals({MessageIDs::Goal_PlaceDecor});
    test::BusRecorder<std::string> got({MessageIDs::OnDecorGot});
    inventory.AddToDecorInventory("D");
    inventory.AddToDecorInventory("E");
    const DecorData piece = save.decorationBucket.decorStorage[0];

    // A new piece is both owned and stored: the placed count stays 0.
    inventory.RemoveFromDecorStorage(piece);
    inventory.AddToDecorPlaced("slot-1", piece);
    inventory.AddToDecorStorage(piece);
    inventory.AddToDecorStorage(piece);  // already there
    using G = decltype(goals)::Message;
    EXPECT_EQ(goals.messages, (std::vector<G>{{MessageIDs::Goal_PlaceDecor, {0}},
                                              {MessageIDs::Goal_PlaceDecor, {0}},
                                              {MessageIDs::Goal_PlaceDecor, {1}},
                                              {MessageIDs::Goal_PlaceDecor, {0}},
                                              {MessageIDs::Goal_PlaceDecor, {0}}}));
    using T = decltype(got)::Message;
    EXPECT_EQ(got.messages,
              (std::vector<T>{{MessageIDs::OnDecorGot, {"D"}}, {MessageIDs::OnDecorGot, {"E"}}}));
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 2u);

    EXPECT_EQ(inventory.GetDecorationPlaced().at("slot-1").id, "D0");
    inventory.RemoveFromDecorPlaced("slot-1");
    ASSERT_EQ(save.decorationBucket.decorPlaced.count("slot-1"), 1u);  // the key stays
    EXPECT_FALSE(save.decorationBucket.decorPlaced.at("slot-1").id.has_value());

    inventory.AddToSlotsUnlocked("g1");
    inventory.AddToSlotsUnlocked("g1");
    inventory.AddToSlotsUnlocked("g2");
    inventory.RemoveFromSlotsUnlocked("g1");
    EXPECT_EQ(inventory.GetSlotsUnlocked(), (std::vector<std::string>{"g2"}));
}

TEST_F(PlayerInventoryDecorationsTest, CreatureEndTimesAndUniqueIds) {
    EXPECT_EQ(inventory.GetNewUniqueCreatureID(), 0);
    EXPECT_EQ(inventory.GetNewUniqueCreatureID(), 1);
    EXPECT_EQ(inventory.GetRecordedCreatureCount(), 2);

    inventory.AddToCreatures("beetle", 100);
    inventory.AddToCreatures("beetle", 200);  // the first end time stays
    inventory.AddToCreatures("moth", -1);
    inventory.AddToCreatures("snail", 300);
    EXPECT_EQ(inventory.GetCreatureEndTime("beetle"), 100);
    inventory.ModifyCreatureEndTimes("beetle", 250);
    EXPECT_EQ(inventory.GetCreatureEndTime("beetle"), 250);
    EXPECT_EQ(inventory.GetCreatureEndTime("none"), std::nullopt);
    EXPECT_EQ(inventory.ActiveOrLeavingCreatures(), (std::vector<std::string>{"beetle", "moth", "snail"}));
    EXPECT_EQ(inventory.ActiveCreatures(), (std::vector<std::string>{"beetle", "snail"}));
    EXPECT_EQ(inventory.LeavingCreatures(), (std::vector<std::string>{"moth"}));
    inventory.RemoveFromCreatureEndTimes("moth");
    EXPECT_TRUE(inventory.LeavingCreatures().empty());
}

TEST_F(PlayerInventoryDecorationsTest, CreatureRecordsAnnounceTheOwnershipGoalOfTheirKind) {
    addSpecies("SMA", "Small");
    addSpecies("SMB", "Small");
    addSpecies("MED", "Medium");
    addSpecies("ODD", "Huge");
    startReference();
    test::BusRecorder<int> goals({MessageIDs::Goal_NumCaterpillar, MessageIDs::Goal_NumSmallButterfly,
                                  MessageIDs::Goal_NumMedButterfly, MessageIDs::Goal_NumLargeButterfly});
    inventory.AddToCreatures(creature("c1", "caterpillar"));
    inventory.AddToCreatures(creature("c2", "caterpillar"));
    inventory.AddToCreatures(creature("b1", "butterfly", "SMA"));
    inventory.AddToCreatures(creature("b2", "butterfly", "SMB"));
    inventory.AddToCreatures(creature("b3", "butterfly", "MED"));
    inventory.AddToCreatures(creature("b4", "butterfly", "ODD"));  // no goal for this size
    inventory.AddToCreatures(creature("e1", "egg"));               // nor for this kind
    inventory.RemoveFromCreatures(creature("c1", "caterpillar"));
    inventory.RemoveFromCreatures(creature("c9", "caterpillar"));  // not held: nothing
    // The list's own entry can be passed back in.
    inventory.RemoveFromCreatures(save.creatureBucket.creatures[1]);

    using G = decltype(goals)::Message;
    EXPECT_EQ(goals.messages, (std::vector<G>{{MessageIDs::Goal_NumCaterpillar, {1}},
                                              {MessageIDs::Goal_NumCaterpillar, {2}},
                                              {MessageIDs::Goal_NumSmallButterfly, {1}},
                                              {MessageIDs::Goal_NumSmallButterfly, {2}},
                                              {MessageIDs::Goal_NumMedButterfly, {1}},
                                              {MessageIDs::Goal_NumCaterpillar, {1}},
                                              {MessageIDs::Goal_NumSmallButterfly, {1}}}));
    EXPECT_EQ(save.creatureBucket.creatures.size(), 5u);
}

TEST_F(PlayerInventoryDecorationsTest, StorageCopiesRoundTripWithUnsetCountsAsZero) {
    StorageDataContainer copy = inventory.GetStorageInventory();
    EXPECT_EQ(copy.ExpRsrcA + copy.ExpRsrcB + copy.ExpRsrcC + copy.GiftedSlots + copy.PurchasedSlots, 0);
    inventory.SetStorageInventory(copy);
    EXPECT_EQ(save.storageBucket.expRsrcA, 0);  // set now
    EXPECT_EQ(save.storageBucket.purchasedSlots, 0);

    copy.GiftedSlots = 4;
    copy.StorageItems = std::vector<EntityDataItem>{creature("s1", "butterfly"), creature("s2", "butterfly")};
    inventory.SetStorageInventory(copy);
    EXPECT_EQ(save.storageBucket.giftedSlots, 4);
    ASSERT_EQ(save.storageBucket.storageItems.size(), 2u);

    // A container without a list leaves the creatures alone; one holding the bucket's own list too.
    copy.StorageItems.reset();
    inventory.SetStorageInventory(copy);
    EXPECT_EQ(save.storageBucket.storageItems.size(), 2u);
    inventory.SetStorageInventory(inventory.GetStorageInventory());
    EXPECT_EQ(save.storageBucket.storageItems[1].GUID, "s2");
}

TEST_F(PlayerInventoryDecorationsTest, TheVisitorReadsEmptyTextWhenThereIsNone) {
    save.userData.visitorID.reset();
    EXPECT_EQ(inventory.GetVisitingEntityID(), "");
    inventory.SetVisitingEntityID(std::string("snail"));
    inventory.SetVisitingEntityStartTimestamp(1700000000);
    EXPECT_EQ(inventory.GetVisitingEntityID(), "snail");
    EXPECT_EQ(save.userData.visitorArriveTime, 1700000000);
}

}  // namespace

// A save writes every live creature's record at once; the list ends as one call per record leaves it:
// the first record of an id takes the change, the later of two records of one id wins, and ids the list
// lacks, records without an id and the list's own entry change nothing.
TEST_F(PlayerInventoryDecorationsTest, ManyCreatureRecordsAtOnceEndAsOneAtATime) {
    auto& list = save.creatureBucket.creatures;
    list = {creature("a", "egg"), creature("b", "butterfly"), creature("a", "egg"), creature("c", "pupa")};
    auto changed = [](std::string guid, int level) {
        EntityDataItem item = creature(std::move(guid), "butterfly");
        item.currLevel = level;
        return item;
    };
    const EntityDataItem a = changed("a", 2), b1 = changed("b", 3), b2 = changed("b", 4), z = changed("z", 5);
    EntityDataItem unnamed = changed("", 6);
    unnamed.GUID.reset();
    const std::vector<const EntityDataItem*> records = {&a, &b1, &z, &unnamed, &list[3], &b2, nullptr};

    // The same calls one at a time on a copy of the list (swapped in; its own entry in place of the
    // list's), then the batch on the list itself.
    std::vector<EntityDataItem> oneAtATime = list;
    std::swap(oneAtATime, list);
    for (const EntityDataItem* record : records)
        if (record != nullptr) inventory.UpdateCreatureRecord(record == &oneAtATime[3] ? list[3] : *record);
    std::swap(oneAtATime, list);
    inventory.UpdateCreatureRecords(records);

    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].currLevel, 2);
    EXPECT_EQ(list[1].currLevel, 4);
    EXPECT_EQ(list[2].currLevel, 0) << "only the first record of an id";
    EXPECT_EQ(list[3].entityType, "pupa");
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(list[i] == oneAtATime[i]);
    }
}

// A garden's worth of records, given in another order than the list's, each reaches its own entry, also
// where it matches the entry already.
TEST_F(PlayerInventoryDecorationsTest, AGardensRecordsEachReachTheirOwnEntry) {
    auto& list = save.creatureBucket.creatures;
    std::vector<EntityDataItem> records;
    for (int i = 0; i < 700; ++i) {
        list.push_back(creature(std::to_string(i), "butterfly"));
        records.push_back(list.back());
        if (i % 3 == 0) continue;  // as the list holds it already
        records.back().currLevel = i;
        records.back().SetPos(static_cast<float>(i), 1.0f, 0.0f);
    }
    std::vector<const EntityDataItem*> given;
    for (auto record = records.rbegin(); record != records.rend(); ++record) given.push_back(&*record);
    inventory.UpdateCreatureRecords(given);
    ASSERT_EQ(list.size(), records.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(list[i] == records[i]);
    }
}
