// The decoration spot: uncovering it (the first free, the next priced, a second press charging nothing),
// which spots light while a decoration is placed or taken away, the tap on a lit spot, and the ability's
// cool-down ended by a video or by hard currency paid with its stamp.
#include "game/Entities/DecorationEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/StartedBuffs.h"

namespace {
namespace decoration_spot_test {

using Glissom::Entities::DecorationEntity;
using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// "DECOR_040A" carries the self ability "ABILITY_GLOW" with a cool-down of an hour; "DECOR_033A" none.
class DecorationEntityTest : public test::GameEntityFixture {
protected:
    // Order matters for a reader adding data: the decoration records go in before reference
    // starts, and the unlock costs and hurry tiers before the decoration rules start, so each
    // finds its data present.
    DecorationEntityTest() {
        for (auto [id, ability] : {std::pair{"DECOR_033A", "-"}, std::pair{"DECOR_040A", "ABILITY_GLOW"}}) {
            auto record = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
            record->id = id;
            record->setName = "S001";
            record->decorType = 1;
            record->abilityID = ability;
            record->spriteName = std::string(id) + "_sprite";
            table<VerrinGamePlatform::Data::DecorationItem>().items.push_back(record);
        }
        reference.ManualStart();
        started.Start(time, reference, inventory.get(), build);
        auto glow = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        glow->id = "ABILITY_GLOW";
        glow->abilityType = VerrinGamePlatform::Managers::AbilityManager::SelfType;
        glow->cooldown = 3600;
        abilityRules._Abilities[glow->id] = glow;
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        decorationRules.Init(nullptr, reference, *inventory, localisation, buffManager, time, misc,
                             abilityRules);
        // The price depends on how many spots are already uncovered: 0 for the first, 301 for the
        // second, 500 for the third.
        setMisc({{"decorSlotUnlockCosts", "[0, 301, 500]"}});
        // One HC a started ten minutes of the time left.
        VerrinGamePlatform::Data::HurryTierItem tier;
        tier.numIterations = 100;
        tier.seconds = 600;
        // At this rate a full hour costs 3600 / 600 = 6 HC.
        misc.miscDict->hurryTiers = {tier};
        decorationRules.ManualStart();
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnDecorSlotTapped,
                                                    [this](std::string slot) { tapped.push_back(slot); });
    }

    // The slot id is made different from the GUID on purpose, so a test can tell which of the two
    // the spot reports.
    DecorationEntity& Spot(const std::string& guid) {
        auto& spot = makeDecorationSpot<DecorationEntity>(guid, decorationRules, abilityRules, 0.05);
        spot.slotID = "slot-" + guid;
        return spot;
    }

    // A spot holding a piece of the decoration, uncovered.
    DecorationEntity& Holding(const std::string& guid, const std::string& decorID) {
        inventory->AddToSlotsUnlocked(guid);
        inventory->AddToDecorInventory(decorID);
        // back() is the piece added one line earlier, so nothing else may be added in between. The
        // spot is made only after the placing, and the tick lets it take up the piece it holds.
        decorationRules.PlaceDecorOnSlot(guid, &save.decorationBucket.decorStorage.back());
        DecorationEntity& spot = Spot(guid);
        engine.tick(0.05);
        return spot;
    }

    // SC is kept in the field hd and HC in fb; sc() and hc() read back what these two setters
    // write.
    void SetSC(std::int64_t amount) { save.playerBucket.Inventory.hd = amount; }
    void SetHC(std::int64_t amount) { save.playerBucket.Inventory.fb = amount; }
    // Counts exact event names since the list was last cleared, so a test interested in one action
    // clears it first.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), event));
    }

    // Must stay above buffManager: members are initialised in the order of declaration, and that
    // reference binds to a part of this one.
    test::StartedBuffs started;
    VerrinGamePlatform::Managers::BuffManager& buffManager = started.buffs;
    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    VerrinGamePlatform::Managers::DecorationManager decorationRules;
    std::vector<std::string> tapped;
};

TEST_F(DecorationEntityTest, TheFirstSpotIsFreeTheNextPricedAndASecondPressChargesNothing) {
    SetSC(0);
    DecorationEntity& first = Spot("g1");
    EXPECT_TRUE(first._locked);
    first.UnlockDecorationSpot();
    EXPECT_FALSE(first._locked) << "free with no SC at all";
    EXPECT_TRUE(decorationRules.GetIsSlotUnlocked("g1"));
    EXPECT_EQ(Count("Decoration/Decoration_Slot_Unlock"), 1) << "the free unlock still plays its sound";
    EXPECT_FALSE(first.lockedSlot->sceneObject().activeSelf());
    EXPECT_TRUE(first.unlockedSlot->sceneObject().activeSelf());

    DecorationEntity& second = Spot("g2");
    SetSC(300);
    second.UnlockDecorationSpot();
    EXPECT_TRUE(second._locked) << "301 is more than 300";
    EXPECT_EQ(sc(), 300);
    SetSC(1000);
    second.UnlockDecorationSpot();
    // After the first press 1000 - 301 = 699 is left, enough for the third price of 500. A press
    // that charged again would therefore succeed and leave 199, so the balance below does tell the
    // two apart.
    second.UnlockDecorationSpot();
    EXPECT_FALSE(second._locked);
    EXPECT_EQ(sc(), 699) << "charged once however often the button is pressed";
    EXPECT_EQ(save.decorationBucket.slotUnlocked.size(), 2u);
}

TEST_F(DecorationEntityTest, PlacingLightsEveryUncoveredSpotAndRemovingOnlyTheFilledOnes) {
    DecorationEntity& covered = Spot("g1");
    inventory->AddToSlotsUnlocked("g2");
    DecorationEntity& empty = Spot("g2");
    DecorationEntity& filled = Holding("g3", "DECOR_033A");
    struct Case {
        int state;
        bool covered, empty, filled;
    };
    // State 1 stands for placing and 0 for removing. A covered spot stays dark in both, and a
    // filled one lights in both, since placing may also go onto an occupied spot.
    for (const Case& c : {Case{1, false, true, true}, Case{0, false, false, true}}) {
        test::TestEntity& decoration = makeEntity("decoration");
        decoration.data.entityType = DecorationEntity::InTransitType;
        decoration.data.state = c.state;
        inventory->PlaceEntityInTransit(&decoration, "title");
        EXPECT_EQ(covered.running, c.covered) << c.state;
        EXPECT_EQ(empty.running, c.empty) << c.state;
        EXPECT_EQ(filled.running, c.filled) << c.state;
        EXPECT_TRUE(filled.CanBeTransitTarget(&decoration));
        // Ends the transit inside the loop, so the next case starts with all spots dark and a new
        // entity can be put in transit.
        inventory->RemoveEntityInTransit();
        EXPECT_FALSE(empty.running || filled.running) << "the transit's end puts them out";
    }
}

TEST_F(DecorationEntityTest, ATapOnALitSpotHandsItToTheMenuWithoutABounceOrAPanel) {
    inventory->AddToSlotsUnlocked("g2");
    DecorationEntity& spot = Spot("g2");
    test::TestEntity& decoration = makeEntity("decoration");
    decoration.data.entityType = DecorationEntity::InTransitType;
    decoration.data.state = 1;
    inventory->PlaceEntityInTransit(&decoration, "title");
    audio.played.clear();
    EXPECT_TRUE(spot.OnTouchUp({}));
    EXPECT_EQ(tapped, std::vector<std::string>{"g2"}) << "the spot's GUID, not its room slot's id";
    EXPECT_EQ(Count("Incubator/Incubator_Egg_Lands"), 0) << "no bounce";
    // The tap itself ends the transit, which also puts the spot's light out.
    EXPECT_EQ(inventory->entityInTransit(), nullptr);
    EXPECT_FALSE(spot.running);
    // Untouched, a tap bounces the spot.
    spot.OnTouchUp({});
    EXPECT_EQ(Count("Incubator/Incubator_Egg_Lands"), 1);
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(DecorationEntityTest, OneVideoEndsACoolDownOfUnderThirtyMinutes) {
    struct Case {
        std::int64_t left;
        bool inUseAfter;
    };
    // A video takes off 1800 s. Exactly 1800 left is still ended by one, while 1801 leaves a
    // second to run and the ability stays in use.
    for (const Case& c : {Case{1799, false}, Case{1800, false}, Case{1801, true}}) {
        // Each case needs its own GUID, as the spots and pieces of earlier cases are still there.
        DecorationEntity& spot = Holding("g" + std::to_string(c.left), "DECOR_040A");
        ASSERT_EQ(spot.data.abilityID, "ABILITY_GLOW");
        spot.OnAbilityUsed();
        DecorData* piece = spot.DecorItem();
        ASSERT_TRUE(piece->abilityInUse);
        // Backdates the use to leave the wanted time: for 1799 left the stamp is 1801 s ago, out
        // of a cool-down of 3600.
        piece->abilityTimeStamp = now() - (3600 - c.left);
        spot.VideoHurryButton();
        EXPECT_EQ(spot.DecorItem()->abilityInUse, c.inUseAfter) << c.left;
    }
}

TEST_F(DecorationEntityTest, ARechargeCostsTheTimeLeftAndPaysItWithTheStampOrNothing) {
    DecorationEntity& spot = Holding("g1", "DECOR_040A");
    // No time left: free, nothing asked.
    spot.RechargeAbilityWithHC({}, false);
    EXPECT_FALSE(spot.DecorItem()->abilityInUse);
    EXPECT_EQ(dialogs.buyHC, 0);

    // Used just now, so the whole hour is left and the price is that of 3600 s.
    spot.OnAbilityUsed();
    const std::int64_t price = inventory->CalcHCForSeconds(3600);
    ASSERT_GT(price, 0);
    SetHC(price - 1);
    spot.RechargeAbilityWithHC({}, false);
    EXPECT_EQ(dialogs.buyHC, 1) << "too little HC: the buy dialog, before any confirmation";
    EXPECT_TRUE(spot.DecorItem()->abilityInUse);

    // The confirmation's step with the balance short meanwhile changes nothing.
    spot.PayRecharge(price, {});
    EXPECT_EQ(hc(), price - 1);
    EXPECT_TRUE(spot.DecorItem()->abilityInUse);

    SetHC(price + 4);
    int completed = 0;
    spot.PayRecharge(price, [&] { ++completed; });
    EXPECT_EQ(hc(), 4);
    EXPECT_FALSE(spot.DecorItem()->abilityInUse) << "the stamp moved with the payment";
    // The stamp goes back by the full cool-down, so no time is left by the clock either, not only
    // by the flag.
    EXPECT_EQ(spot.DecorItem()->abilityTimeStamp, now() - 3600);
    EXPECT_EQ(completed, 1);
    // The ledger covers the whole test, so a count of one also shows that the free recharge and
    // the two short attempts recorded no spending.
    int spends = 0;
    for (const auto& call : ledgerCalls())
        spends += call.kind == "spend" && call.text.starts_with("rechargeAbility__");
    EXPECT_EQ(spends, 1);
}

}  // namespace decoration_spot_test
}  // namespace
