// The save document and its records: what each rule leaves in the text (opt-in tables, nulls left
// out, defaults left out, lists replaced on read, keys of their own, enumeration-named keys, pairs as
// Item1/Item2), what Clear leaves behind, and that a written document reads back to the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "platform/Data/CollectionMap.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "tests/support/EngineTest.h"

using namespace VerrinGamePlatform::Data;
using eng::json::fromJsonOverwrite;
using eng::json::toJson;

namespace {

using SaveModel = test::EngineTest;

}  // namespace

// The first five members are part of the text whatever they hold, so an item with nothing but a
// GUID still writes its nulls and its zero uniqueCreatureID. The whole string is compared, so a
// later member that began to write its default would fail here too.
TEST(EntityRecord, WritesTheFiveLeadingMembersAlwaysAndTheRestOnlyAwayFromDefault) {
    EntityDataItem item;
    item.GUID = "g1";
    EXPECT_EQ(
        toJson(item),
        R"({"speciesIdentifier":null,"entityType":null,"GUID":"g1","homeRoomID":null,"uniqueCreatureID":0})");

    // Setting a position of all zeros is not the same as having none: once SetPos has run, "pos"
    // is written, with each zero as 0.0. Presence decides here, not the value.
    item.SetPos(0, 0, 0);
    item.abilityInUse = true;
    EXPECT_NE(toJson(item).find(R"("pos":[0.0,0.0,0.0])"), std::string::npos) << toJson(item);
    EXPECT_NE(toJson(item).find(R"("abilityInUse":true)"), std::string::npos);
}

// Fills one record with the values most easily lost on the way to text and back, then checks the
// members one by one and finally the whole text. The member checks tell which value went wrong;
// the last comparison also covers members that no check names.
TEST(EntityRecord, PositionEffectPairsMiscAndLateTimeStampsRoundTrip) {
    EntityDataItem unset;
    // A record whose position was never set reads as the origin, so GetPos needs no presence check
    // by its caller.
    EXPECT_EQ(unset.GetPos(), (std::array<float, 3>{0, 0, 0}));

    EntityDataItem item;
    item.SetPos(1.5f, -2, 3);
    // emplace makes the optional table before anything goes into it. The next line dereferences
    // the optional, so it has to come after this one.
    item.effectFlag.emplace()["glow"] = {2, 5};
    (*item.effectFlag)["trail"] = {60, 4102444800};  // an effect started in 2100
    // The value is above 2147483647, the largest signed 32-bit number, so a narrowing anywhere
    // between member, writer and reader would change it.
    item.lastTimeStamp = 4102444800;                 // 2100-01-01, past the 32-bit range
    // One more than the signed 32-bit maximum, the first value that such a type cannot hold.
    item.abilityTimeStamp = 2147483648LL;
    item.SetMiscValue("a", "1");
    const std::string text = toJson(item);
    EXPECT_NE(
        text.find(R"("effectFlag":{"glow":{"Item1":2,"Item2":5},"trail":{"Item1":60,"Item2":4102444800}})"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("lastTimeStamp":4102444800)"), std::string::npos) << text;

    EntityDataItem back;
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    // Exact comparison of floats works because 1.5, -2 and 3 are all exact in binary; a value such
    // as 0.1 would depend on how many digits the writer prints.
    EXPECT_EQ(back.GetPos(), (std::array<float, 3>{1.5f, -2, 3}));
    EXPECT_EQ((*back.effectFlag)["glow"], (EntityDataItem::EffectTiming{2, 5}));
    EXPECT_EQ((*back.effectFlag)["trail"], (EntityDataItem::EffectTiming{60, 4102444800}));
    EXPECT_EQ(back.lastTimeStamp, 4102444800);
    EXPECT_EQ(back.abilityTimeStamp, 2147483648LL);
    EXPECT_EQ(back.GetMiscValue("a"), "1");
    // A key that was never set gives nullopt, which a caller can tell from a stored empty string.
    EXPECT_EQ(back.GetMiscValue("b"), std::nullopt);
    EXPECT_EQ(toJson(back), text);
}

// The misc member is a string that itself holds JSON. The outer document is well formed, so the
// read succeeds; the bad inner text only shows when GetMisc looks into it, and then counts as an
// empty table.
TEST(EntityRecord, UnreadableMiscReadsAsEmpty) {
    EntityDataItem item;
    ASSERT_TRUE(fromJsonOverwrite(R"({"misc":"{not json"})", item).ok());
    EXPECT_TRUE(item.GetMisc().empty());
    // Setting a value on top of the unreadable text works as on an empty table, so a damaged misc
    // does not block later writes.
    item.SetMiscValue("k", "v");
    EXPECT_EQ(item.GetMiscValue("k"), "v");
}

TEST_F(SaveModel, ANewDocumentHoldsTheEighteenBucketsInOrder) {
    VerrinGameSaveData data(true);
    const std::string text = data.ToJson();
    // The searches below only look at pieces of the text, so it is first parsed to show that the
    // whole is valid JSON.
    const auto tree = eng::json::Value::parse(text);
    ASSERT_TRUE(tree);
    const char* keys[] = {
        "Player",          "TutorialData",       "timeData",       "SummonData",    "CreatureData",
        "CollectionData",  "ExpansionData",      "StorageData",    "DecorData",     "userData",
        "GoalData",        "MissionData",        "ShopData",       "ShopOfferData", "BuffData",
        "rewardVideoData", "MiniEventTarsuData", "LeaderboardData"};
    // Each search starts where the previous key was found. A key written too early lies behind
    // that point and is not found, which makes this a check of order as well as of presence.
    std::size_t at = 0;
    for (const char* key : keys) {
        // The quotes and the colon are part of the search, so neither a longer key that contains
        // the name nor a string value equal to it is taken for the bucket's key.
        const std::size_t found = text.find(std::string("\"") + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // Without an opening quote the search catches any key that ends in MiniEventData. The bucket's
    // real key, MiniEventTarsuData, does not match because "Tarsu" stands in between.
    EXPECT_EQ(text.find("MiniEventData\""), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Empty lists and tables are written, while the unset counts inside Inventory and attributes
    // are not, which leaves both as {}. The exact string also fixes the order of the members.
    EXPECT_NE(
        text.find(
            R"("Player":{"newsData":{},"attributes":{},"sentGiftList":[],"storedGifts":[],"currentDay":0,"Inventory":{}})"),
        std::string::npos)
        << text;
    // Nulls are written in the user bucket and left out of the summon bucket.
    EXPECT_NE(text.find(R"("lastSeenSupportMessageID":null)"), std::string::npos);
    EXPECT_EQ(text.find(R"("traitRarity")"), std::string::npos);
    // EnableDebug stays out of the text until it holds a value; RecordRulesHoldAtTheirEdges reads
    // it as true and then finds it written.
    EXPECT_EQ(text.find(R"("EnableDebug")"), std::string::npos);
    // The shop offer bucket writes its nulls, so all three keys are there even when no offer is
    // queued or active.
    EXPECT_NE(
        text.find(
            R"("ShopOfferData":{"queuedShopOffer":null,"activeShopOffer":null,"lastShopOfferEndTime":null})"),
        std::string::npos);
}

TEST_F(SaveModel, RecordRulesHoldAtTheirEdges) {
    DecorData decor;
    decor.id = "d1";
    decor.decorID = "bench";
    // Only the two members that were set appear; the record's other members add neither nulls nor
    // defaults.
    EXPECT_EQ(toJson(decor), R"({"id":"d1","decorID":"bench"})");

    ReceivedGiftItemData gift;
    gift.RelatedMailID = 7;
    // ID is not stored on its own: it follows RelatedMailID, so setting the mail id to 7 writes 7
    // under both keys.
    EXPECT_EQ(toJson(gift), R"({"RelatedMailID":7,"Timestamp":0,"ID":7})");
    ReceivedGiftItemData read;
    ASSERT_TRUE(fromJsonOverwrite(R"({"RelatedMailID":7,"ID":9})", read).ok());
    // The text claims ID 9 beside mail id 7. The reader ignores the 9, since ID() answers from
    // RelatedMailID.
    EXPECT_EQ(read.ID(), 7);

    SendGiftItemData sent;
    sent.recipientUserGameID = "42";
    // The member recipientUserGameID is written under the key "recipient", so renaming the member
    // must not change the key. The default timestamp and flag are written as well.
    EXPECT_EQ(toJson(sent), R"({"recipient":"42","timestamp":0,"giftOpened":false})");

    UserBucket user;
    user.shelfRewards[VerrinGamePlatform::Enumerations::QuorrelGame::Glissom] = 1;
    // An enumeration used as a table key is written by its name, so renaming an enumerator changes
    // the saved text.
    EXPECT_NE(toJson(user).find(R"("shelfRewards":{"Glissom":1})"), std::string::npos) << toJson(user);
    ASSERT_TRUE(fromJsonOverwrite(R"({"EnableDebug":true})", user).ok());
    EXPECT_TRUE(user.EnableDebug());
    EXPECT_NE(toJson(user).find(R"("EnableDebug":true)"), std::string::npos);

    MiniEventData event;
    event.type = MiniEventType::Capture;
    event.dialogue[DialogueType::PROGRESS] = 3;
    const std::string eventText = toJson(event);
    // The same kind of type is written in two ways: as a value, MiniEventType::Capture becomes the
    // number 2, but as a table key DialogueType::PROGRESS becomes its name. Reordering the first
    // enumeration or renaming in the second would each alter saves.
    EXPECT_NE(eventText.find(R"("type":2)"), std::string::npos) << eventText;
    EXPECT_NE(eventText.find(R"("dialogue":{"PROGRESS":3})"), std::string::npos) << eventText;
}

// A bucket fresh from its constructor already has its nested records, each with empty lists and
// false flags. The unset activeMiniEvent and captureGoals do not appear. The expected pieces are
// adjacent literals which the compiler joins into one string, so member order counts.
TEST_F(SaveModel, MiniEventBucketIsWrittenWithItsConstructedShape) {
    MiniEventTarsuBucket bucket;
    EXPECT_EQ(
        toJson(bucket),
        R"({"persistentInventory":{},"seedData":{"ownedSeedNum":[]},)"
        R"("harvestData":{"harvestsByRarity":[],"dataMigratedDuringEvent":false},)"
        R"("gardenData":{"plantSpotList":[]},"rewardData":{"rewardClaimStates":[],"rewardClaimCounts":[]},)"
        R"("wispData":{"WispsInForest":[],"WispCapturePools":[]},)"
        R"("orderData":{"OwnedOrderItemsList":[],"CurrentCustomerOrders":[],"OrderItemPool":[],"MenuOpened":false},)"
        R"("hasInitialised":false,"bonusChestClaimedTimeStamp":0})");

    PersistentInventory inventory;
    // An unset count is 0: the grant is kept, not dropped.
    inventory.Increment(0, 5);
    // Index 0 is the seedPackA count. It had no value before, so the sum is 0 + 5 = 5.
    EXPECT_EQ(inventory.seedPackA, 5);
    // Index 2 stands for no count: the increment is dropped without an error, and Get answers 0
    // for it, as it does for 3 below.
    inventory.Increment(2, 5);
    EXPECT_EQ(inventory.Get(2), 0);
    inventory.seedPackA = 2;
    inventory.Increment(0, 5);
    // A count that already has a value is added to, not replaced: 2 + 5 = 7.
    EXPECT_EQ(inventory.Get(0), 7);
    EXPECT_EQ(inventory.Get(3), 0);
}

TEST_F(SaveModel, ListsMarkedReplacedOnReadAreNotAppendedToWhenReusingObjects) {
    VerrinGameSaveData data(true);
    data.tutorialBucket.completelist = {"old"};
    data.goalBucket.attributes.completed["keep"] = 1;
    eng::json::ReadOptions reuse;
    // With this option the reader fills the objects that are already there instead of making new
    // ones. That is the setting under which old list entries could survive, so the replace rule
    // has to be tested with it on.
    reuse.reuseObjects = true;
    ASSERT_TRUE(fromJsonOverwrite(R"({"TutorialData":{"completelist":["new"]},"GoalData":{"attributes":{}}})",
                                  data, reuse)
                    .ok());
    // "old" is gone, not kept in front of "new": the list is replaced as a whole.
    EXPECT_EQ(data.tutorialBucket.completelist, (std::vector<std::string>{"new"}));
    // The text names attributes but says nothing of completed, so the existing table keeps its
    // entry. A newly made attributes object would have lost it.
    EXPECT_EQ(data.goalBucket.attributes.completed.count("keep"), 1u);
}

// Puts something into many buckets, including optional lists, shared pointers and
// enumeration-keyed tables, then compares the text of the read copy with the original byte by
// byte. A member that is written but not read, or read under another key, shows up as a
// difference.
TEST_F(SaveModel, AFilledDocumentReadsBackToTheSameBytes) {
    VerrinGameSaveData data(true);
    data.playerBucket.Inventory.fb = 12;
    data.playerBucket.attributes.migrationGlowbugPayout = 30;
    EntityDataItem creature;
    creature.GUID = "c1";
    creature.SetPos(1, 2, 3);
    creature.generatedNectar = std::vector<std::string>{"n1", "n2"};
    data.creatureBucket.creatures.push_back(creature);
    // The mission holds its own copy of the creature, apart from the one in the creature list, so
    // the same record is written in two places.
    data.missionBucket.attributes.missionButterfly = std::make_shared<EntityDataItem>(creature);
    // Passing true adds the item to the map; with false the count would go to a detached item and
    // never reach the document.
    data.collectionBucket.attributes.collectionList.Retrieve("s01", true).numLayed = 3;
    data.decorationBucket.slotUnlocked = {"slot1"};
    data.decorationBucket.decorPlaced["slot1"].decorID = "bench";
    data.summonBucket.comGoalAttrbs = std::make_shared<ComGoalAttrbs>();
    // An object with nothing set is still not null. It has to be written as {}, as checked below,
    // or the read copy would come back with a null pointer.
    data.summonBucket.eventAttrbs = std::make_shared<EventAttrbs>();
    data.shopOfferBucket.activeShopOffer = std::make_shared<ShopOfferData>();
    data.miniEventTarsuBucket.activeMiniEvent = std::make_shared<MiniEventData>();
    data.miniEventTarsuBucket.activeMiniEvent->fyberVideo[FyberVideoType::SEEDS_VIDEO_HURRY] = 2;
    // The first emplace makes the optional list, and emplace_back adds one goal and returns it, so
    // that its target can be set in the same statement.
    data.miniEventTarsuBucket.wispData.captureGoals.emplace().emplace_back().target = 4;
    const std::string text = data.ToJson();
    EXPECT_NE(text.find(R"("eventAttrbs":{})"), std::string::npos);

    VerrinGameSaveData back(true);
    back.FromJsonOverwrite(text);
    EXPECT_EQ(back.ToJson(), text);
    // Equal texts alone would also hold if both sides lost the value, so the count is looked up in
    // the read document as well.
    EXPECT_EQ(back.collectionBucket.attributes.collectionList.items.at("s01").numLayed, 3);
}

// Every value set here differs from what a clear would give, so a value that is kept can be told
// from one that is reset. The buckets do not behave alike: some members survive
// GenerateDefaultState, and code that needs a full reset cannot rely on it for those.
TEST_F(SaveModel, ClearLeavesWhatEachBucketKeeps) {
    VerrinGameSaveData data(true);
    data.playerBucket.currentDay = 5;
    data.playerBucket.Inventory.fb = 3;
    data.collectionBucket.HighestUnlockSequenceIndex = 4;
    data.collectionBucket.playerExtraPopulation = 2;
    data.shopBucket.shopVersion = 3;
    data.summonBucket.spawnChance = 9;
    data.summonBucket.numSummons = 9;
    data.goalBucket.attributes.DaysLoggedConsecutively = 7;
    data.userData.visitorID = "v";
    data.GenerateDefaultState();

    EXPECT_EQ(data.playerBucket.currentDay, 5);
    // The inventory count becomes unset again rather than 0, while currentDay in the same bucket
    // keeps its 5.
    EXPECT_FALSE(data.playerBucket.Inventory.fb);
    EXPECT_EQ(data.playerBucket.attributes.notificationDialogShown, false);
    EXPECT_EQ(data.collectionBucket.HighestUnlockSequenceIndex, 4);
    // Within one bucket the unlock index stays at 4 but the extra population drops to 0.
    EXPECT_EQ(data.collectionBucket.playerExtraPopulation, 0);
    EXPECT_EQ(data.shopBucket.shopVersion, 3);
    EXPECT_EQ(data.summonBucket.spawnChance, 9);
    EXPECT_FALSE(data.summonBucket.numSummons);
    // The count of consecutive days starts again at 1, not at 0.
    EXPECT_EQ(data.goalBucket.attributes.DaysLoggedConsecutively, 1);
    EXPECT_EQ(data.userData.visitorID, "");
    EXPECT_EQ(data.rewardVideoBucket.rewardClaimable, false);
    EXPECT_EQ(data.rewardVideoBucket.AdTokenQuantity, 0);
    const std::string text = data.ToJson();
    // After a clear these members hold real values, false and 0, and are therefore written rather
    // than left out.
    EXPECT_NE(
        text.find(
            R"("rewardVideoData":{"playerWheelRewards":[],"rewardClaimable":false,"AdTokenQuantity":0})"),
        std::string::npos)
        << text;
}

TEST(CollectionMapRetrieve, AnItemNotAddedLeavesTheMapAndIsNewEachTime) {
    CollectionMap map;
    // With false, an unknown id gives an item that carries the id but is not in the map. What is
    // written to it is lost to the map, so callers that want to keep a change must pass true.
    CollectionItem& first = map.Retrieve("s01", false);
    EXPECT_EQ(first.id, "s01");
    first.numLayed = 1;
    EXPECT_TRUE(map.items.empty());
    // A second request gives an item with no count, so the 1 written above is not carried over.
    // The earlier reference is not used again after this call.
    EXPECT_FALSE(map.Retrieve("s01", false).numLayed);
    map.Retrieve("s02", true).numLayed = 2;
    // The flag matters only for a missing id: an item already in the map is returned as stored.
    EXPECT_EQ(map.Retrieve("s02", false).numLayed, 2);
}

namespace {

// Each case feeds the tutorial bucket a value of the wrong type and expects the read as a whole to
// succeed. In a list, the wrong elements are dropped one by one: "eh2", 5, "future", null leaves
// "eh2" and "future". Where the list is a string, a table or null, it ends up empty. Neither "yes"
// nor 1 counts as true for allComplete.
TEST(TutorialBucketRead, AWrongTypeCountsAsNotFinishedAndTheRestOfTheSaveLoads) {
    struct Case {
        const char* tutorial;
        std::vector<std::string> finished;
        bool allComplete;
    };
    for (const Case& c : {
             // Unknown ids are kept for a later version; a number is no step id.
             Case{R"({"completelist":["eh2",5,"future",null],"allComplete":true})", {"eh2", "future"}, true},
             Case{R"({"completelist":"eh2","allComplete":"yes"})", {}, false},
             Case{R"({"completelist":{"eh2":true},"allComplete":1})", {}, false},
             Case{R"({"completelist":null})", {}, false},
         }) {
        // Every case gets an engine and a document of its own, so nothing read in one case can
        // reach the next.
        eng::Engine engine{test::engineOptions()};
        VerrinGamePlatform::Data::VerrinGameSaveData data;
        // Player comes after the tutorial bucket in the text, so the 42 arrives only if the reader
        // carries on past the bad value.
        const std::string text =
            std::string(R"({"TutorialData":)") + c.tutorial + R"(,"Player":{"Inventory":{"hd":42}}})";
        ASSERT_TRUE(fromJsonOverwrite(text, data).ok()) << c.tutorial;
        EXPECT_EQ(static_cast<const std::vector<std::string>&>(data.tutorialBucket.completelist), c.finished)
            << c.tutorial;
        EXPECT_EQ(static_cast<bool>(data.tutorialBucket.allComplete), c.allComplete) << c.tutorial;
        EXPECT_EQ(data.playerBucket.Inventory.hd.value_or(0), 42) << c.tutorial;
        // Written back as plain values, which read again without a warning.
        const std::string again = eng::json::toJson(data.tutorialBucket);
        // The opening bracket is part of the search: the bucket writes a list even when it was
        // read from a string, a table or null.
        EXPECT_NE(again.find("\"completelist\":["), std::string::npos) << again;
    }
}

}  // namespace
