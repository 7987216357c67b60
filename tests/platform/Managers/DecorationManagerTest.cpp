/*
 * Checks the decoration rules: spot prices, placing and swapping, group claims in the book, unseen
 * counts, texts, abilities, lists and debug grants. The constructor fills the table and wires the
 * managers, and Start sets the cost list and starts decorations_, so anything the start should
 * find goes into the save or inventory before it. Pieces come in through the inventory, which puts
 * them both in the owned list and in storage; placing moves a piece between storage and a spot
 * while the owned list keeps it. The tests read the results from the manager, the save's
 * decoration bucket, the message bus and the log.
 */
#include "platform/Managers/DecorationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random/Rng.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace decoration_test {

using namespace VerrinGamePlatform;
using Data::DecorData;
using Managers::DecorationManager;
using Managers::MessageIDs;
using Managers::MessagePost;

// Five decorations in three groups ("033" with an A and a B, "040" with an ability, "051" a mission
// piece), one ability with a record and a bound check, a spot-cost buff of 0.5, and the real buff and
// ability managers over the player inventory fixture's save.
class DecorationManagerTest : public test::GameEntityFixture {
protected:
    DecorationManagerTest() {
        Decoration("DECOR_033A", "S001", 1, "DECORATION_COMPLETE", "-");
        // An empty ability id and the "-" of the row above both mean that the decoration has no
        // ability.
        Decoration("DECOR_033B", "S001", 2, "DECORATION_PERFECTING", "");
        Decoration("DECOR_040A", "S002", 3, "DECOR_040A_DESC", "ABILITY_GLOW");
        // Names an ability that gets no record below, so the lookups for it must fall back as if
        // there were none. The set is a bare number, which makes it a mission set in the texts.
        Decoration("DECOR_051C", "7", 6, "DECOR_051C_DESC", "ABILITY_NO_RECORD");
        // Stands after the 051 row, so that grouping by the digits in the id gives a different
        // result from grouping neighbouring rows.
        Decoration("DECOR_040B", "S002", 3, "DECOR_040B_DESC", "-");
        auto buff = std::make_shared<Data::BuffItem>();
        buff->id = "B_DECOR_HALF";
        buff->multipliers = "multDecorSlotCost:0.5";
        // The item is built in code and not loaded, so the step that follows loading has to be
        // called by hand.
        buff->OnAfterDeserialize();
        table<Data::BuffItem>().items.push_back(buff);
        // Runs once the decorations and the buff are in their tables, and before the managers that
        // are given the reference data.
        reference.ManualStart();

        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        buffManager.Init(time, reference, inventory.get(), build, settings);
        buffManager.ManualStart();

        auto glow = std::make_shared<Data::AbilityItem>();
        glow->id = "ABILITY_GLOW";
        glow->abilityType = Managers::AbilityManager::SelfType;
        glow->cooldown = 600;
        glow->abilityLevel = 2;
        // An ability has two halves. This record answers for the level and the cooldown; the check
        // bound below answers for the button and the error text.
        abilityRegistry._Abilities[glow->id] = glow;
        abilityRegistry.InsertAbility(
            glow->id,
            [](const Entities::GameEntity&) {
                Managers::AbilityCheck check;
                check._showButton = true;
                check._errorText = "not now";
                return check;
            },
            [](Entities::GameEntity&) {}, [](Entities::GameEntity&, const std::string&) {});
        abilityRegistry.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);

        // The configuration shares this object with the fixture, so a test can switch the count
        // off and on after the manager has been set up.
        pedia->SetCountDecorationsTabAttention(true);
        configuration.SetPedia(pedia);
        decorations_.Init(&configuration, reference, *inventory, localisation, buffManager, time, misc,
                          abilityRegistry);
    }

    // The scientific name and the sprite are derived from the id, so an expected value shows which
    // record it came from. The two anchor values differ, so swapped axes would be noticed.
    void Decoration(const std::string& id, const std::string& set, int type, const std::string& desc,
                    const std::string& ability) {
        auto record = std::make_shared<Data::DecorationItem>();
        record->id = id;
        record->setName = set;
        record->decorType = type;
        record->desc = desc;
        record->abilityID = ability;
        record->sciName = id + " sci";
        record->spriteName = id + "_sprite";
        record->anchorX = 0.25f;
        record->anchorY = 0.75f;
        table<Data::DecorationItem>().items.push_back(record);
    }

    // The cost list is indexed by the number of spots already unlocked: entry 0 prices the first
    // spot. It has to be set before the start, which checks it and logs an error if it is absent
    // or empty.
    void Start(const std::string& costs = "[0, 301, 500, 1000]") {
        setMisc({{"decorSlotUnlockCosts", costs}});
        decorations_.ManualStart();
    }

    // Records the spots through the inventory and not through UnlockSlot, because the price tests
    // only need the count.
    void Unlock(int spots) {
        for (int i = 0; i < spots; ++i) inventory->AddToSlotsUnlocked("spot" + std::to_string(i));
    }

    // The owned piece of that decoration id (the first one).
    DecorData Owned(const std::string& decorID) {
        for (const DecorData& piece : save.decorationBucket.decorInventory)
            if (piece.decorID == decorID) return piece;
        // Marks the test as failed but lets it run on, so the caller then works with an empty
        // piece.
        ADD_FAILURE() << "no piece of " << decorID;
        return {};
    }

    test::LogCapture capture;
    Configuration::VGPGameConfiguration configuration;
    std::shared_ptr<Configuration::PediaSettings> pedia = std::make_shared<Configuration::PediaSettings>();
    Stagehold::PlatformSettingsManager settings;
    Managers::BuffManager buffManager;
    Managers::AbilityManager abilityRegistry;
    // Declared last, so it is destroyed before the buff and ability managers it was given.
    DecorationManager decorations_;
};

// The price is the list's entry for the number of unlocked spots, held at the last entry once the
// list runs out, then multiplied by the buff and rounded up. One spot with the 0.5 buff gives 301
// * 0.5 = 150.5, so 151; nine spots use entry 3, so 1000, or 500 with the buff.
TEST_F(DecorationManagerTest, TheNextSpotsPriceComesFromTheListBuffedAndRoundedUpAndTheFirstIsFree) {
    Start();
    struct Case {
        const char* what;
        int unlocked;
        bool buffed;
        int sc;
    };
    const Case cases[] = {
        {"no spot unlocked, no buff", 0, false, 0},
        {"no spot unlocked, a 0.5 buff", 0, true, 0},
        {"one unlocked, no buff", 1, false, 301},
        {"one unlocked, a 0.5 buff: 150.5 rounds up", 1, true, 151},
        {"three unlocked: the last entry", 3, false, 1000},
        {"nine unlocked, past the end: the last entry", 9, false, 1000},
        {"nine unlocked, a 0.5 buff", 9, true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Spots and buffs both live in the save and would carry over from the case before.
        save.decorationBucket.slotUnlocked.clear();
        save.buffBucket.buffs.clear();
        Unlock(c.unlocked);
        if (c.buffed) buffManager.ApplyBuff("B_DECOR_HALF", 60);
        EXPECT_EQ(decorations_.GetNumSlotsUnlocked(), c.unlocked);
        EXPECT_EQ(decorations_.GetUnlockCostSC(false), c.sc);
        EXPECT_EQ(decorations_.GetUnlockCost(false), c.sc);
        EXPECT_EQ(decorations_.GetUnlockCostSC(true), decorations_.GetDecorSlotUnlockCost(c.unlocked, true));
    }
    // The hard-currency price goes by the progression's ratio with its minimum, and is not on offer here.
    save.decorationBucket.slotUnlocked.clear();
    // With the spots cleared the next one is the free first spot, so the expected value is the
    // conversion of a price of 0.
    EXPECT_EQ(decorations_.GetUnlockCostHC(true), inventory->ConvertSCtoHCbyProgression(0, true));
    EXPECT_FALSE(decorations_.HCUnlockAvailable());
    EXPECT_TRUE(decorations_.IsSlotForSale());
}

TEST_F(DecorationManagerTest, WithoutACostListNoSpotIsForSaleAndTheStartSaysSo) {
    // Missing first: the misc values only ever gain keys.
    for (const char* costs : {static_cast<const char*>(nullptr), "[]"}) {
        SCOPED_TRACE(costs != nullptr ? costs : "missing");
        // Each round needs a manager of its own, because the cost list is checked at the start.
        // The fixture's manager is not started in this test and so adds nothing to the count of
        // messages.
        DecorationManager decorations;
        decorations.Init(&configuration, reference, *inventory, localisation, buffManager, time, misc,
                         abilityRegistry);
        if (costs != nullptr) setMisc({{"decorSlotUnlockCosts", costs}});
        decorations.ManualStart();
        EXPECT_FALSE(decorations.IsSlotForSale());
        for (int unlocked : {0, 2}) {
            save.decorationBucket.slotUnlocked.clear();
            Unlock(unlocked);
            // Without a list even the first spot, free otherwise, gives the marker value and not
            // 0. A caller must compare with NoSlotUnlockCost before treating the result as a
            // price.
            EXPECT_EQ(decorations.GetUnlockCostSC(false), DecorationManager::NoSlotUnlockCost) << unlocked;
            EXPECT_EQ(decorations.GetUnlockCostHC(false), DecorationManager::NoSlotUnlockCost) << unlocked;
        }
    }
    int said = 0;
    for (const std::string& line : capture.lines(eng::LogType::Error))
        said += line.find("\"decorSlotUnlockCosts\" is missing or empty: no decoration spot is for sale") !=
                        std::string::npos
                    ? 1
                    : 0;
    // One message from each of the two starts; the price requests in between add none.
    EXPECT_EQ(said, 2);
}

TEST_F(DecorationManagerTest, UnlockingASpotRecordsAndAnnouncesItOnceTheSpotThenTheGoal) {
    Start();
    std::vector<std::string> heard;
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnDecorSpotUnlocked,
                                                [&](const std::string& id) { heard.push_back("spot:" + id); });
    MessagePost<>::Instance().Listen(MessageIDs::Goal_UnlockDecorSlot, [&] { heard.push_back("goal"); });
    EXPECT_TRUE(decorations_.GetIsSlotLocked("g12"));
    decorations_.UnlockSlot("g12");
    // The repeat must leave the list as it is. A second "g12" would count as another unlocked spot
    // and move the next price from entry 1 (301) to entry 2 (500).
    decorations_.UnlockSlot("g12");
    EXPECT_EQ(save.decorationBucket.slotUnlocked, std::vector<std::string>{"g12"});
    EXPECT_TRUE(decorations_.GetIsSlotUnlocked("g12"));
    EXPECT_FALSE(decorations_.GetIsSlotLocked("g12"));
    EXPECT_EQ(heard, (std::vector<std::string>{"spot:g12", "goal"})) << "a second unlock counts no goal";
    EXPECT_EQ(decorations_.GetUnlockCostSC(false), 301) << "the second spot's price";
}

TEST_F(DecorationManagerTest, ASwapStoresTheOldPieceFirstThenPlacesTheNewOne) {
    Start();
    inventory->AddToDecorInventory("DECOR_033A");
    inventory->AddToDecorInventory("DECOR_040A");
    // Owned returns copies, so these two stay valid while the lists in the save change underneath.
    const DecorData first = Owned("DECOR_033A");
    const DecorData second = Owned("DECOR_040A");
    std::vector<std::string> heard;
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnDecorStored,
                                                [&](const std::string& id) { heard.push_back("88:" + id); });
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnDecorPlaced,
                                                [&](const std::string& id) { heard.push_back("89:" + id); });

    decorations_.PlaceDecorOnSlot("g5", &first);
    ASSERT_NE(decorations_.GetDecorOnSlot("g5"), nullptr);
    EXPECT_EQ(decorations_.GetDecorOnSlot("g5")->id, first.id);
    // Both pieces went into storage when they were added; placing one took it out and left the
    // other.
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 1u);

    heard.clear();
    // The piece handed over is the storage list's own entry, which the swap takes out of the list.
    decorations_.PlaceDecorOnSlot("g5", &save.decorationBucket.decorStorage.front());
    // The new piece's id must come through intact although its storage entry is gone by the end of
    // the swap. An id read through the passed pointer after that entry was removed could be wrong
    // or unreadable.
    EXPECT_EQ(heard, (std::vector<std::string>{"88:" + *first.id, "89:" + *second.id}));
    EXPECT_EQ(decorations_.GetDecorOnSlot("g5")->id, second.id);
    // One piece went in and one came out, so the size is the same and the content has changed.
    ASSERT_EQ(save.decorationBucket.decorStorage.size(), 1u);
    EXPECT_EQ(save.decorationBucket.decorStorage.front().id, first.id);

    // The menu offers the stored pieces and the spot's own, by decoration id.
    const auto showing = decorations_.GetShowingDecorItems("g5");
    ASSERT_EQ(showing.size(), 2u);
    EXPECT_EQ(showing[0].decorID, "DECOR_033A");
    EXPECT_EQ(showing[1].decorID, "DECOR_040A");
    // Nothing stands on this spot, so the menu has just the one stored piece to offer.
    EXPECT_EQ(decorations_.GetShowingDecorItems("g9").size(), 1u);

    // Taking the piece away leaves the spot's key, which no longer counts as placed.
    heard.clear();
    decorations_.PlaceDecorOnSlot("g5", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"88:" + *second.id}));
    // The key outlives its piece, so the size of decorPlaced is not the number of placed pieces.
    // GetNumberPlacedDecors passes over the empty entries.
    EXPECT_EQ(save.decorationBucket.decorPlaced.count("g5"), 1u);
    EXPECT_EQ(decorations_.GetDecorOnSlot("g5"), nullptr);
    EXPECT_EQ(decorations_.GetNumberPlacedDecors(), 0);
    EXPECT_TRUE(decorations_.GetPlacedDecorList().empty());
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 2u);
    EXPECT_EQ(save.decorationBucket.decorInventory.size(), 2u) << "nothing owned is lost on the way";
}

TEST_F(DecorationManagerTest, TwoPiecesOfAGroupMakeItClaimableOnceUntilItIsClaimed) {
    Start();
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 0);
    inventory->AddToDecorInventory("DECOR_033A");
    inventory->AddToDecorInventory("DECOR_033B");
    // The group is the run of digits in the id: "DECOR_033A" and "DECOR_033B" both give "033".
    // That is why two pieces make one reward and not two.
    EXPECT_EQ(decorations_.GetGroupIDForDecoration("DECOR_033B"), "033");
    EXPECT_TRUE(decorations_.IsDecorGroupPediaClaimable("033"));
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 1);
    std::string group;
    EXPECT_TRUE(decorations_.GetFirstUnclaimedDecorationGroup(group));
    EXPECT_EQ(group, "033");

    decorations_.ClaimDecorGroupInPedia("033");
    EXPECT_TRUE(decorations_.IsDecorGroupPediaClaimed("033"));
    // Takes a decoration id, not a group id, and answers for the whole group the decoration is in.
    EXPECT_TRUE(decorations_.IsAnyDecorInGroupPediaClaimed("DECOR_033A"));
    EXPECT_FALSE(decorations_.IsDecorGroupPediaClaimable("033"));
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 0);
    // On false the out parameter is left as it was, so callers must go by the return value and not
    // by the text.
    std::string none = "unchanged";
    EXPECT_FALSE(decorations_.GetFirstUnclaimedDecorationGroup(none));
    EXPECT_EQ(none, "unchanged");

    // A second group counts on its own; with the book's count off nothing counts.
    inventory->AddToDecorInventory("DECOR_040B");
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 1);
    pedia->SetCountDecorationsTabAttention(false);
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 0);
    EXPECT_FALSE(decorations_.GetFirstUnclaimedDecorationGroup(none));
    DecorationManager unconfigured;
    unconfigured.Init(nullptr, reference, *inventory, localisation, buffManager, time, misc, abilityRegistry);
    // Switched on again so that the 0 below can only come from the null configuration.
    pedia->SetCountDecorationsTabAttention(true);
    EXPECT_EQ(unconfigured.GetUnclaimedDecorationRewardCount(), 0) << "no configuration, no count";
    // The claim rule itself does not need the configuration: group 040 has an owned piece and no
    // claim. Only the count for the book depends on the setting.
    EXPECT_TRUE(unconfigured.IsDecorGroupPediaClaimable("040"));

    // A group no decoration has is neither claimable nor claimed.
    EXPECT_FALSE(decorations_.IsDecorGroupPediaClaimable("999"));
    EXPECT_FALSE(decorations_.IsDecorGroupPediaClaimed("999"));
    // The groups keep the table's order within and across groups.
    const auto& groups = decorations_.GetDecorationsGroupByIDPrefix();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, "033");
    EXPECT_EQ(groups[1].first, "040");
    // DECOR_040B joins its group although the 051 row comes between them in the table; the groups
    // themselves stand in the order in which each first appears.
    ASSERT_EQ(groups[1].second.size(), 2u);
    EXPECT_EQ(groups[1].second[1]->id, "DECOR_040B");
    EXPECT_EQ(groups[2].first, "051");
}

TEST_F(DecorationManagerTest, PiecesWonInPlayShowAsUnseenUntilTheMenuOpens) {
    // Added before the start, which begins the counting, so this piece is not reported as new.
    inventory->AddToDecorInventory("DECOR_033A");
    Start();
    EXPECT_EQ(decorations_.GetUnseenDecorationCount(), 0) << "owned before the start";
    // The count goes by pieces and not by kinds: the second DECOR_033B counts again, which makes
    // three.
    for (const char* id : {"DECOR_033B", "DECOR_040A", "DECOR_033B"}) inventory->AddToDecorInventory(id);
    EXPECT_EQ(decorations_.GetUnseenDecorationCount(), 3);
    decorations_.ClearUnseenDecorations();
    EXPECT_EQ(decorations_.GetUnseenDecorationCount(), 0);
    // A piece going away leaves the count at 0, never below.
    inventory->RemoveFromDecorInventory(Owned("DECOR_040A"));
    EXPECT_EQ(decorations_.GetUnseenDecorationCount(), 0);
}

TEST_F(DecorationManagerTest, TheTextsComeFromTheRecordOrFallBack) {
    Start();
    // Set after the start, so the texts are looked up at each request and not kept from the start.
    localisation.texts = {{"DECOR_033A", "Moss"},
                          {"DECORATION_SPOT", "Spot"},
                          {"DECORATION_PLACE_HERE", "Place here"},
                          {"S001", "Meadow"},
                          {"S002", "Wood"},
                          {"DECORATION_COMPLETE", "Complete {0}"},
                          {"DECORATION_SET", "set{0}"},
                          {"DECORATION_MISSION_SET", "mission {0}"},
                          {"DECOR_051C_DESC", "Won in {0}"},
                          {"DECOR_040A_DESC", "From {0}"},
                          {"DECOR_033_FACT", "Moss fact"}};
    struct Case {
        std::string id, name, desc, fact;
    };
    // The description is filled in two steps. For 033A the {0} of "Complete {0}" takes the set's
    // name and the set word, "Meadow set"; for 040A it takes the name alone; for 051C the mission
    // text is filled with 7 first and then put into "Won in {0}". The fact key drops the letter,
    // DECOR_033A to DECOR_033_FACT, so a group shares one fact, and it is built even for an id
    // without a record.
    const Case cases[] = {
        {"DECOR_033A", "Moss", "Complete Meadow set", "Moss fact"},
        {"DECOR_040A", "?DECOR_040A", "From Wood", "?DECOR_040_FACT"},
        {"DECOR_051C", "?DECOR_051C", "Won in mission 7", "?DECOR_051_FACT"},
        {"", "Spot", "Place here", ""},
        {"DECOR_999A", "Spot", "Place here", "?DECOR_999_FACT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(decorations_.GetDecorNameByID(c.id), c.name);
        EXPECT_EQ(decorations_.GetDecorDescByID(c.id), c.desc);
        EXPECT_EQ(decorations_.GetDecorFactByID(c.id), c.fact);
    }
    EXPECT_EQ(decorations_.GetDecorScientificNameByID("DECOR_040A"), "DECOR_040A sci");
    // The type is a number in the record but comes back as text.
    EXPECT_EQ(decorations_.GetDecorTypeByID("DECOR_051C"), "6");
    EXPECT_EQ(decorations_.GetDecorSetByID("DECOR_051C"), "7");
    // For an unknown id the set is nullopt, while the sprite name further down is empty and the
    // anchor is zero. Each lookup has its own way of saying that there is no record.
    EXPECT_EQ(decorations_.GetDecorSetByID("DECOR_999A"), std::nullopt);
    EXPECT_EQ(decorations_.GetDecorEffectByID(""), std::nullopt);
    EXPECT_EQ(decorations_.GetDecorSpriteNameByID("DECOR_040A"), "DECOR_040A_sprite");
    EXPECT_EQ(decorations_.GetDecorSpriteNameByID("DECOR_999A"), "");
    EXPECT_EQ(decorations_.GetDecorSpriteAnchorByID("DECOR_040A"), (eng::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(decorations_.GetDecorSpriteAnchorByID("DECOR_999A"), (eng::Vector2{0.0f, 0.0f}));
}

TEST_F(DecorationManagerTest, AnAbilityIsAnsweredByTheRegistryOnlyForADecorationThatNamesOne) {
    Start();
    inventory->AddToDecorInventory("DECOR_040A");
    inventory->AddToDecorInventory("DECOR_033A");
    DecorData glowing = Owned("DECOR_040A");
    // The ability was used 100 seconds ago and cools down for 600, so 500 seconds are left below.
    glowing.abilityTimeStamp = now() - 100;
    DecorData plain = Owned("DECOR_033A");
    // This piece carries a time stamp although its decoration has no ability. The answer below is
    // still 0, so the decoration's record is consulted before the stored stamp.
    plain.abilityTimeStamp = now() - 100;
    auto& host = makeEntity("slot");

    EXPECT_NE(decorations_.GetDecorAbilityByID("DECOR_040A"), nullptr);
    EXPECT_EQ(decorations_.GetDecorAbilityLevelById("DECOR_040A"), 2);
    EXPECT_EQ(decorations_.GetDecorAbilityCoolDown(&glowing), 600);
    EXPECT_EQ(decorations_.GetDecorAbilityTimeStamp(&glowing), now() - 100);
    EXPECT_EQ(decorations_.GetDecorAbilityTimeLeft(&glowing), 500);
    EXPECT_TRUE(decorations_.GetDecorAbilityShowButtonByID(&glowing, host));
    EXPECT_EQ(decorations_.GetDecorAbilityErrorText(&glowing, host), "not now");
    EXPECT_FALSE(decorations_.GetDecorAbilityCoolDownByID("DECOR_040A").empty());
    glowing.abilityInUse = true;
    EXPECT_FALSE(decorations_.GetDecorAbilityReadyByID(&glowing));

    // "-", an empty id and an ability without a record give the fallbacks; so do a missing piece and
    // an unknown decoration.
    for (const char* id : {"DECOR_033A", "DECOR_033B", "DECOR_051C", "DECOR_999A"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(decorations_.GetDecorAbilityByID(id), nullptr);
        EXPECT_EQ(decorations_.GetDecorAbilityLevelById(id), -1);
        EXPECT_EQ(decorations_.GetDecorAbilityNameByID(id), "");
        EXPECT_EQ(decorations_.GetDecorAbilityDescriptionByID(id), "");
        EXPECT_EQ(decorations_.GetDecorAbilityCoolDownByID(id), "");
    }
    EXPECT_EQ(decorations_.GetDecorAbilityTimeStamp(&plain), 0);
    EXPECT_EQ(decorations_.GetDecorAbilityCoolDown(&plain), 0);
    EXPECT_FALSE(decorations_.GetDecorAbilityShowButtonByID(&plain, host));
    // A known decoration without an ability has no cooldown to wait for and counts as ready,
    // whereas a null piece does not.
    EXPECT_TRUE(decorations_.GetDecorAbilityReadyByID(&plain));
    EXPECT_FALSE(decorations_.GetDecorAbilityReadyByID(nullptr));
    EXPECT_EQ(decorations_.GetDecorAbilityTimeLeft(nullptr), 0);
    DecorData unknown;
    unknown.decorID = "DECOR_999A";
    unknown.abilityTimeStamp = now();
    EXPECT_EQ(decorations_.GetDecorAbilityTimeLeft(&unknown), 0);
    // The time left is 0 and yet the piece is not ready, so a caller can't take a time left of 0
    // to mean that the ability may be used.
    EXPECT_FALSE(decorations_.GetDecorAbilityReadyByID(&unknown));
}

TEST_F(DecorationManagerTest, ASavedPieceOfAnUnknownDecorationStaysInTheSaveLogged) {
    DecorData stranger;
    stranger.id = "DECOR_777A0";
    stranger.decorID = "DECOR_777A";
    // Written straight into both lists before the start. The start logs the entry and leaves it in
    // place, so an item the table doesn't know is not lost from the save.
    save.decorationBucket.decorInventory.push_back(stranger);
    save.decorationBucket.decorStorage.push_back(stranger);
    Start();
    EXPECT_TRUE(capture.contains("The saved decoration DECOR_777A0 names no known decoration \"DECOR_777A\""));
    ASSERT_EQ(save.decorationBucket.decorInventory.size(), 1u);
    EXPECT_EQ(save.decorationBucket.decorInventory.front().id, "DECOR_777A0");
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 1u);
    // It is owned, but makes no group claimable and is no record the player lacks.
    EXPECT_TRUE(decorations_.GetIsDecorOwned("DECOR_777A"));
    // The piece is owned, but its id belongs to none of the table's groups, so there is nothing to
    // claim.
    EXPECT_EQ(decorations_.GetUnclaimedDecorationRewardCount(), 0);
    EXPECT_EQ(decorations_.GetUnOwnedDecorationList().size(), 5u);
    // Without a record the name falls back to the text key "DECORATION_SPOT"; the "?" is there
    // because this test sets no texts.
    EXPECT_EQ(decorations_.GetDecorNameByID("DECOR_777A"), "?DECORATION_SPOT");
}

TEST_F(DecorationManagerTest, TheListsFollowTheTableAndTheDebugGrantsGoThroughTheInventory) {
    Start();
    inventory->AddToDecorInventory("DECOR_040A");
    // Table order, with just the owned decoration left out.
    EXPECT_EQ(decorations_.GetUnOwnedDecorationList(),
              (std::vector<std::string>{"DECOR_033A", "DECOR_033B", "DECOR_051C", "DECOR_040B"}));
    const auto tier3 = decorations_.GetAllDecorationsOfType(3);
    ASSERT_EQ(tier3.size(), 2u);
    EXPECT_EQ(tier3[1]->id, "DECOR_040B");
    // Two decorations of type 3 belong to S002, and the first in the table is returned. S001 has
    // only types 1 and 2, hence the null below.
    ASSERT_NE(decorations_.GetTier3DecorForSetID("S002"), nullptr);
    EXPECT_EQ(decorations_.GetTier3DecorForSetID("S002")->id, "DECOR_040A");
    EXPECT_EQ(decorations_.GetTier3DecorForSetID("S001"), nullptr);
    EXPECT_EQ(decorations_.GetEarlyAccessReward(), "DECOR_033A");
    EXPECT_TRUE(decorations_.IsEarlyAccessRewardClaimed());

    // Emptied before each grant, so that the sizes below count that grant alone.
    save.decorationBucket.Clear();
    decorations_.GiveAllAbilitiesDecorations();
    // The grant goes by whether the row names an ability, so DECOR_051C is included although that
    // ability has no record. The "-" and empty rows are left out.
    ASSERT_EQ(save.decorationBucket.decorInventory.size(), 2u) << "the two that name an ability";
    EXPECT_EQ(save.decorationBucket.decorInventory[1].decorID, "DECOR_051C");
    save.decorationBucket.Clear();
    decorations_.GiveAllDecorations();
    EXPECT_EQ(save.decorationBucket.decorInventory.size(), 5u);
    // The debug grants use the same path as a normal win, so each piece is in storage too and can
    // be placed.
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 5u);
    save.decorationBucket.Clear();
    // The queued numbers are picks by table position: 4 is DECOR_040B, the last row, and 0 is
    // DECOR_033A. Drawing 4 twice shows that the same decoration may be granted again.
    eng::Rng::shared().queueInts({4, 4, 0});
    decorations_.GiveRandomDecorations(3);
    ASSERT_EQ(save.decorationBucket.decorInventory.size(), 3u);
    EXPECT_EQ(save.decorationBucket.decorInventory[1].decorID, "DECOR_040B");
    EXPECT_EQ(save.decorationBucket.decorInventory[2].decorID, "DECOR_033A");
    EXPECT_NE(save.decorationBucket.decorInventory[0].id, save.decorationBucket.decorInventory[1].id)
        << "each piece its own id";
}

}  // namespace decoration_test
}  // namespace
