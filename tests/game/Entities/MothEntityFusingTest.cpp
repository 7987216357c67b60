// The butterfly's fuse (the partner chosen by a tap, the seek, the spiral dance, the merge into the
// survivor and its saved record, a partner or seeker that goes before the fuse) and its egg laying (the
// paid lay charged exactly once: refused without a charge when no egg slot is free, refunded when the slot
// is taken on arrival or the butterfly ends during the flight).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/Entities/MothFusingFixture.h"

namespace {

using test::fusing::MothFusingFixture;
using VerrinGamePlatform::Entities::MigrationType;

// Takes a pair of butterflies through a fuse and reads back the HC, eggs and ledger that laying
// touches. A flight here is ended by moves.Finish, so a test can stop between two stages and look
// at what holds there.
class MothEntityFusingTest : public MothFusingFixture {
protected:
    using Flags = eng::FlatMap<std::string, EntityDataItem::EffectTiming>;
    // A was put in transit from its panel and B tapped: A is on its way to B once the short delay passed.
    void StartFuse(MothEntity& a, MothEntity& b) {
        // The selection has to be open first: it puts a in transit, and the call on b takes it out
        // again and makes b its target.
        a.OpenFuseSelect();
        // Called directly, without asking CanFuse or CanBeTransitTarget. That is how the 4+4 case
        // below can run, although a level 4 butterfly is refused as a partner further down.
        b.StartFuseAsPartner(a);
        Seconds(0.2);
    }
    // Ends A's seek flight, then its dance: the fuse itself.
    void FinishFuse(MothEntity& a) {
        // The first end starts the dance and the second one merges. Order matters, since both
        // calls go to the same butterfly. A failed ASSERT here leaves only this helper, so the
        // calling test runs on.
        ASSERT_TRUE(moves.Finish(GuidOf(a)));
        ASSERT_TRUE(moves.Finish(GuidOf(a)));
    }
    // Tests call this before they read hc(), so the grant does not show up in the differences they
    // check.
    void GiveHC(int amount) { inventory->ModifyHC(amount, "test", 1); }
    int LayCost() const { return reference.GetLayCostForID("001", true); }
    std::size_t Eggs() const { return registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_EGG"), false).size(); }
    // The moss egg slot of the second room, the only one a butterfly lays in here.
    eng::Vector3 MossSlot() const { return rooms->GetNearestEmptyEggSlot({11.0f, 1.0f})._position; }
    // Both the kind and the whole text must match. The conditional binds more loosely than the
    // comparisons, so each entry adds 1 or 0.
    std::size_t LedgerCalls(const std::string& kind, const std::string& text) {
        std::size_t n = 0;
        for (const auto& call : ledgerCalls()) n += call.kind == kind && call.text == text ? 1 : 0;
        return n;
    }
};

// The three results fit the sum of both fuse levels plus one, held at 5: 1+2 gives 4, while 3+3
// and 4+4 would give 7 and 9 and stop at 5.
TEST_F(MothEntityFusingTest, AFuseKeepsTheHigherLevelAndNectarTheLowerCreatureIdAndRaisesTheFuseLevel) {
    struct Case {
        int seekerFuse, partnerFuse, seekerLevel, partnerLevel, fuse;
    };
    const std::int64_t stamp = time.GetCurrentTimestamp();
    // The inventory's counts run on through the loop, so these follow them: fused goes 1, 2, 3 and
    // fully fused 0, 1, 2.
    int fusedBefore = 0, fullyBefore = 0;
    for (const Case& c : {Case{1, 2, 2, 1, 4}, Case{3, 3, 1, 3, 5}, Case{4, 4, 2, 2, 5}}) {
        SCOPED_TRACE(std::to_string(c.seekerFuse) + "+" + std::to_string(c.partnerFuse));
        // The partner is older: its creature id is the lower one.
        MothEntity& b = Moth({5.0f, 5.0f, 0.0f}, "001", c.partnerFuse, c.partnerLevel);
        MothEntity& a = Moth({-5.0f, 5.0f, 0.0f}, "001", c.seekerFuse, c.seekerLevel);
        // Without this order the id check below could pass for a seeker that simply kept its own
        // id.
        ASSERT_LT(b.data.uniqueCreatureID, a.data.uniqueCreatureID);
        a.data.currNectar = 3;
        b.data.currNectar = 7;
        a.data.effectFlag = Flags{{"grow", {600, stamp}}};
        // Both carry "grow" with different values, so the merge has to choose, and "shine" is on
        // the partner alone, so it has to be carried over. That makes two effects, not three.
        b.data.effectFlag = Flags{{"grow", {1200, stamp - 10}}, {"shine", {900, stamp}}};
        // Copied now because the partner is gone after the fuse and the seeker's creature id is
        // overwritten by it.
        const std::string aGuid = GuidOf(a), bGuid = GuidOf(b);
        const std::int32_t partnerId = b.data.uniqueCreatureID;
        // Counted with both butterflies in the list, so losing the partner shows as exactly one
        // less.
        const std::size_t listed = inventory->GetCreatures().size();
        const std::int64_t scBefore = sc();

        StartFuse(a, b);
        FinishFuse(a);
        Seconds(0.2);

        EXPECT_EQ(a.data.fuseLevel, c.fuse);
        EXPECT_EQ(a.data.currLevel, std::max(c.seekerLevel, c.partnerLevel));
        EXPECT_EQ(a.data.currNectar, 7);
        EXPECT_EQ(a.data.uniqueCreatureID, partnerId);
        ASSERT_TRUE(a.data.effectFlag.has_value());
        EXPECT_EQ(a.data.effectFlag->size(), 2u);
        EXPECT_EQ(a.data.effectFlag->find("grow")->second.first, 1200);
        // The save holds the survivor as it now is and the partner no more, the list one shorter.
        const auto saved = SavedRecord(aGuid);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->fuseLevel, c.fuse);
        EXPECT_EQ(saved->currLevel, a.data.currLevel);
        EXPECT_EQ(saved->uniqueCreatureID, partnerId);
        EXPECT_FALSE(SavedRecord(bGuid).has_value());
        EXPECT_EQ(inventory->GetCreatures().size(), listed - 1);
        EXPECT_EQ(registry.GetEntityByGUID(bGuid), nullptr);
        // The seeker is free again and the fuse was free of charge.
        EXPECT_TRUE(a._targetFuseID.empty());
        EXPECT_FALSE(a.disableAI);
        EXPECT_FALSE(a.IsFusingOrLaying());
        EXPECT_EQ(sc(), scBefore);
        ASSERT_FALSE(fused.empty());
        EXPECT_EQ(fused.back(), std::make_pair(aGuid, bGuid));
        EXPECT_EQ(inventory->GetSpeciesButterfliesFusedCount("001"), ++fusedBefore);
        // The second count moves only for a result of 5, so the first case, ending at 4, must
        // leave it at 0.
        if (c.fuse >= 5) ++fullyBefore;
        EXPECT_EQ(inventory->GetSpeciesButterfliesFullyFusedCount("001"), fullyBefore);
        // The survivor goes too, so that the next case starts with no butterfly left from this
        // one.
        a.Cleanup();
        Seconds(0.2);
    }
}

TEST_F(MothEntityFusingTest, TheSeekerMeetsItsPartnerFromTheLeftThenBothSpiralInToTheirMidpoint) {
    MothEntity& b = Moth({6.0f, 4.0f, 0.0f});
    MothEntity& a = Moth({-4.0f, 4.0f, 0.0f});
    // Read from the scene rather than taken from the literals, so the checks below follow wherever
    // creation put the two.
    const eng::Vector3 pa = a.sceneObject().transform().position();
    const eng::Vector3 pb = b.sceneObject().transform().position();
    a.OpenFuseSelect();
    EXPECT_EQ(inventory->entityInTransit(), &a);
    b.StartFuseAsPartner(a);
    // The partner waits, frozen; the seeker leaves after a short delay; nobody is in transit any more.
    EXPECT_TRUE(b.disableAI);
    // Whatever flight the partner had is stopped once, so it stays where the seeker is heading.
    EXPECT_EQ(std::count(moves.cancels.begin(), moves.cancels.end(), GuidOf(b)), 1);
    EXPECT_EQ(inventory->entityInTransit(), nullptr);
    EXPECT_EQ(a._targetFuseID, GuidOf(b));
    Seconds(0.2);
    auto* seek = moves.Newest(GuidOf(a));
    ASSERT_NE(seek, nullptr);
    // The place to meet is 4 to the left of the partner and level with it: for a partner at x 6
    // that is x 2.
    const eng::Vector3 meet{pb.x - 4.0f, pb.y, pb.z};
    ASSERT_TRUE(seek->target.has_value());
    EXPECT_NEAR(seek->target->x, meet.x, 1e-4);
    EXPECT_NEAR(seek->target->y, meet.y, 1e-4);
    ASSERT_TRUE(seek->route.has_value());
    // Two points make a straight line from where the seeker is to the meeting place.
    ASSERT_EQ(seek->route->size(), 2u);
    EXPECT_NEAR((*seek->route)[0].x, pa.x, 1e-4);
    EXPECT_FALSE(seek->interruptible);
    EXPECT_FLOAT_EQ(seek->speed, 4.0f * a._mothSpeedScalar);
    EXPECT_EQ(Heard(MessageIDs::OnEntityChoosingFuse), 1);
    EXPECT_EQ(Heard(MessageIDs::OnEntityStartMoveToFuse), 1);

    // One call ends the seek, clears the target and starts both dances, with no frame needed in
    // between.
    ASSERT_TRUE(moves.Finish(GuidOf(a)));
    EXPECT_FALSE(a.targetLocation.has_value());
    auto* danceA = moves.Newest(GuidOf(a));
    auto* danceB = moves.Newest(GuidOf(b));
    ASSERT_TRUE(danceA && danceB && danceA->route && danceB->route);
    EXPECT_EQ(danceA->type, MigrationType::GUIDED_BASIC);
    EXPECT_EQ(danceB->type, MigrationType::GUIDED_BASIC);
    // The seeker's dance alone carries the merge. A finish on the partner's as well could start it
    // a second time.
    EXPECT_FALSE(danceB->onFinish);
    const auto& r1 = *danceA->route;
    const auto& r2 = *danceB->route;
    // Index 0 is the butterfly's own place, index 1 lies at radius 2, and each later one is 0.1
    // closer, which reaches 0, the midpoint, at index 21.
    ASSERT_EQ(r1.size(), 22u);
    ASSERT_EQ(r2.size(), 22u);
    // Ending the seek by hand does not move the seeker, so the midpoint is that of the starting
    // places. After a real arrival 4 to the left, the midpoint would be 2 from each, just where
    // the spiral's radius begins.
    const float cx = (pa.x + pb.x) / 2, cy = (pa.y + pb.y) / 2;
    EXPECT_NEAR(r1.front().x, pa.x, 1e-4);
    EXPECT_NEAR(r2.front().x, pb.x, 1e-4);
    EXPECT_NEAR(r1.back().x, cx, 1e-4);
    EXPECT_NEAR(r2.back().y, cy, 1e-4);
    // The first spiral points lie 2 from the centre on opposite sides (the seeker is left of its partner).
    EXPECT_NEAR(r1[1].x, cx - 2.0f, 1e-4);
    EXPECT_NEAR(r1[1].y, cy, 1e-4);
    EXPECT_NEAR(r2[1].x, cx + 2.0f, 1e-4);
    // Two full turns, the radius shrinking by a twentieth each point.
    EXPECT_NEAR(std::hypot(r1[11].x - cx, r1[11].y - cy), 2.0f - 0.1f * 10, 1e-4);
}

// The partner can go in either stage, and each leaves different flights behind, so both are run.
TEST_F(MothEntityFusingTest, APartnerThatGoesBeforeTheFuseLeavesTheSeekerUnfusedAndFree) {
    for (bool duringDance : {false, true}) {
        SCOPED_TRACE(duringDance ? "during the dance" : "during the seek");
        MothEntity& b = Moth({6.0f, 4.0f, 0.0f}, "001", 1);
        MothEntity& a = Moth({-4.0f, 4.0f, 0.0f}, "001", 1);
        const std::size_t listed = inventory->GetCreatures().size();
        StartFuse(a, b);
        if (duringDance) {
            // Ends the seek but not the dance, so the partner goes while both are spiralling.
            ASSERT_TRUE(moves.Finish(GuidOf(a)));
        }
        b.Cleanup();
        // The seeker drops its target at once, so its state machine takes it back to hovering.
        EXPECT_TRUE(a._targetFuseID.empty());
        // The id and the entity reference have to go together: a leftover id would still lead the
        // state machine into "Fusing".
        EXPECT_EQ(a._targetFuseEntity.get(), nullptr);
        // The result is left unchecked on purpose, as there may be no flight left to end. What
        // counts is that a late arrival fuses nothing.
        moves.Finish(GuidOf(a));
        Seconds(0.2);
        EXPECT_EQ(a.data.fuseLevel, 1);
        EXPECT_TRUE(fused.empty());
        EXPECT_FALSE(a.IsFusingOrLaying());
        EXPECT_EQ(inventory->GetCreatures().size(), listed - 1);
        EXPECT_TRUE(SavedRecord(GuidOf(a)).has_value());
        a.Cleanup();
        Seconds(0.2);
    }
}

TEST_F(MothEntityFusingTest, APartnerWhoseSeekerGoesIsFreeAgain) {
    MothEntity& b = Moth({6.0f, 4.0f, 0.0f});
    MothEntity& a = Moth({-4.0f, 4.0f, 0.0f});
    StartFuse(a, b);
    // Shows that the partner really was held, without which the checks after the seeker's end
    // would prove nothing.
    ASSERT_TRUE(b.IsFusingOrLaying());
    a.Cleanup();
    // No time passes between the seeker's end and this check, so the release is part of Cleanup
    // itself.
    EXPECT_FALSE(b.disableAI);
    EXPECT_FALSE(b.IsFusingOrLaying());
}

TEST_F(MothEntityFusingTest, OnlyAnotherIdleButterflyOfTheSameKindAndSpeciesIsAFusePartner) {
    MothEntity& seeker = Moth({-4.0f, 4.0f, 0.0f});
    MothEntity& other = Moth({4.0f, 4.0f, 0.0f});
    MothEntity& otherSpecies = Moth({6.0f, 4.0f, 0.0f}, "002");
    // The accepted pair comes first, so each refusal below comes from the one thing that was
    // changed.
    EXPECT_TRUE(other.CanBeTransitTarget(&seeker));
    EXPECT_FALSE(other.CanBeTransitTarget(nullptr));
    EXPECT_FALSE(seeker.CanBeTransitTarget(&seeker)) << "itself, in transit";
    EXPECT_FALSE(otherSpecies.CanBeTransitTarget(&seeker));
    other.data.entityType = "bumbleBee";
    EXPECT_FALSE(other.CanBeTransitTarget(&seeker));
    other.data.entityType = seeker.data.entityType;
    struct Busy {
        const char* name;
        void (*set)(MothEntity&);
    };
    // Each mark is set alone and all three are cleared after it, so no case can pass on what the
    // one before left behind. The fuse id just has to be non-empty.
    for (const Busy& busy : {Busy{"waiting to be fused", [](MothEntity& m) { m.disableAI = true; }},
                             Busy{"seeking a partner", [](MothEntity& m) { m._targetFuseID = "g1"; }},
                             Busy{"laying", [](MothEntity& m) { m._targetEggSlot = VerrinGamePlatform::Data::SlotDataItem(); }}}) {
        busy.set(other);
        EXPECT_FALSE(other.CanBeTransitTarget(&seeker)) << busy.name;
        other.disableAI = false;
        other._targetFuseID.clear();
        other._targetEggSlot.reset();
    }
    // Accepted again, so none of the marks leaves a lasting trace.
    EXPECT_TRUE(other.CanBeTransitTarget(&seeker));
}

// CanFuse also reports: it posts a message when its answer differs from the last one, not at every
// call.
TEST_F(MothEntityFusingTest, AButterflyCanFuseWhileAnotherOfItsSpeciesIsBelowTheTopCapAndSaysSoOnAChange) {
    MothEntity& alone = Moth({-4.0f, 4.0f, 0.0f});
    EXPECT_FALSE(alone.CanFuse());
    EXPECT_EQ(Heard(MessageIDs::OnEntityReadyToFuse), 0);
    MothEntity& capped = Moth({4.0f, 4.0f, 0.0f}, "001", 4);
    EXPECT_FALSE(alone.CanFuse()) << "the only other one is at the top cap";
    EXPECT_TRUE(capped.CanBeTransitTarget(&alone) == false);
    MothEntity& partner = Moth({6.0f, 4.0f, 0.0f}, "001", 2);
    EXPECT_TRUE(alone.CanFuse());
    // Asked again with nothing changed, it must stay quiet: four calls on this butterfly so far,
    // one change, one message.
    EXPECT_TRUE(alone.CanFuse());
    EXPECT_EQ(Heard(MessageIDs::OnEntityReadyToFuse), 1);
    // The level 2 butterfly would do as a partner, so this refusal comes from its own level alone.
    EXPECT_FALSE(capped.CanFuse()) << "its own cap is the top";
    partner.Cleanup();
    Seconds(0.2);
    // With the partner gone the level 4 one is all that is left, and the answer turns back. The
    // earlier refusals posted nothing, so the count is 1.
    EXPECT_FALSE(alone.CanFuse());
    EXPECT_EQ(Heard(MessageIDs::OnEntityCannotFuse), 1);
}

// ---- Laying ----

TEST_F(MothEntityFusingTest, APaidLayWithNoEmptyEggSlotChargesNothingAndStartsNothing) {
    MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
    ASSERT_NE(markers.CreateNewEgg({11.0f, 1.0f, 0.0f}, "001"), nullptr);
    Seconds(0.2);
    // An empty slot id is how the rooms answer that no egg slot is free.
    ASSERT_TRUE(rooms->GetNearestEmptyEggSlot({4.0f, 4.0f})._slotID.empty());
    // Enough HC for the lay, so the refusal can come only from the missing slot.
    GiveHC(LayCost());
    const std::int64_t before = hc();
    // The balance alone would not show a charge that was given back at once. The number of ledger
    // entries does.
    const std::size_t ledgerBefore = ledgerCalls().size();
    moth.LayEggWithHC();
    EXPECT_FALSE(moth.LayEgg(0));
    Seconds(0.5);
    EXPECT_EQ(hc(), before);
    EXPECT_EQ(ledgerCalls().size(), ledgerBefore);
    EXPECT_FALSE(moth._targetEggSlot.has_value());
    EXPECT_FALSE(moth.targetLocation.has_value());
    EXPECT_EQ(moves.CountFor(GuidOf(moth)), 0u);
    EXPECT_EQ(dialogs.buyHC, 0);
}

TEST_F(MothEntityFusingTest, APaidLayWithTooLittleHCOpensOnlyTheBuyDialog) {
    MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
    // One short of the price. Any HC held before this grant would make the lay affordable and
    // spoil the case.
    GiveHC(LayCost() - 1);
    const std::int64_t before = hc();
    moth.LayEggWithHC();
    Seconds(0.5);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), before);
    EXPECT_FALSE(moth._targetEggSlot.has_value());
}

TEST_F(MothEntityFusingTest, APaidLayChargesOnceFliesToTheSlotAndLaysAnEggReadyToHatch) {
    MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
    const int cost = LayCost();
    // At a price of 0 each balance check below would pass without a charge.
    ASSERT_GT(cost, 0);
    // The extra 5 tells paying the price apart from emptying the balance.
    GiveHC(cost + 5);
    const std::int64_t before = hc();
    // Asked before the lay, since the nearest empty slot is a different answer once the egg is in
    // it.
    const eng::Vector3 slot = MossSlot();
    moth.LayEggWithHC();
    // The charge falls at the order, before the flight, which is why each way the flight can fail
    // has to give it back.
    EXPECT_EQ(hc(), before - cost);
    EXPECT_EQ(LedgerCalls("spend", "LayEgg __ ::id 001"), 1u);
    // No save may hold the charge without the egg: a kill in flight would lose the HC.
    EXPECT_TRUE(persistence.IsSavingBlocked());
    ASSERT_TRUE(moth._targetEggSlot.has_value());
    EXPECT_TRUE(moth.IsFusingOrLaying());
    Seconds(0.2);
    auto* flight = moves.Newest(GuidOf(moth));
    ASSERT_NE(flight, nullptr);
    ASSERT_TRUE(flight->target.has_value());
    EXPECT_NEAR(flight->target->x, slot.x, 1e-4);
    EXPECT_FALSE(flight->interruptible);
    // Arriving clears the target but lays nothing yet. The egg comes on entering the "LayEgg"
    // state.
    ASSERT_TRUE(moves.Finish(GuidOf(moth)));
    EXPECT_FALSE(moth.targetLocation.has_value());
    // The state machine's next frame enters "LayEgg".
    moth.OnEnterLayEgg();
    Seconds(0.2);
    ASSERT_EQ(Eggs(), 1u);
    auto* egg = dynamic_cast<EggEntity*>(
        registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_EGG"), false).front());
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->ReadyToHatch());
    EXPECT_EQ(egg->data.speciesIdentifier, "001");
    const auto savedEgg = SavedRecord(GuidOf(*egg));
    ASSERT_TRUE(savedEgg.has_value());
    // The egg's readiness has to be in its record too, not just in the live egg, or it would be
    // lost at the next load.
    EXPECT_EQ(savedEgg->lastTimeStamp, 0);
    EXPECT_EQ(Heard(MessageIDs::OnEggLayed), 1);
    EXPECT_FALSE(persistence.IsSavingBlocked()) << "the egg's record is in the save's list";
    EXPECT_EQ(inventory->GetSpeciesLayCount("001"), 1);
    EXPECT_EQ(hc(), before - cost);
    // The held slot also marks a lay as under way, so it has to be cleared once the egg is there.
    EXPECT_FALSE(moth._targetEggSlot.has_value());
    EXPECT_FALSE(moth.IsFusingOrLaying());
    // Its end now gives nothing back: the egg was laid.
    moth.Cleanup();
    Seconds(0.2);
    EXPECT_EQ(hc(), before - cost);
}

TEST_F(MothEntityFusingTest, ASlotTakenBeforeTheEggComesRefundsThePaidLayOnceAndAFreeLayChangesNothing) {
    for (int paid : {1, 0}) {
        SCOPED_TRACE(paid ? "paid" : "free");
        MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
        GiveHC(LayCost());
        const std::int64_t before = hc();
        // The ledger keeps the paid round's refund, so the free round is measured from the count
        // before it.
        const std::size_t refunds = LedgerCalls("add", "LayEggRefund __ ::id 001");
        if (paid)
            moth.LayEggWithHC();
        else
            ASSERT_TRUE(moth.LayEgg(0));
        Seconds(0.2);
        // Another egg takes the slot while the butterfly flies.
        GameEntity* other = markers.CreateNewEgg({11.0f, 1.0f, 0.0f}, "002");
        ASSERT_NE(other, nullptr);
        Seconds(0.2);
        ASSERT_TRUE(moves.Finish(GuidOf(moth)));
        moth.OnEnterLayEgg();
        Seconds(0.2);
        EXPECT_EQ(Eggs(), 1u);
        // In the paid round the charge and its refund cancel out. In the free round nothing may be
        // added, or a free lay would earn HC.
        EXPECT_EQ(hc(), before);
        EXPECT_EQ(LedgerCalls("add", "LayEggRefund __ ::id 001") - refunds, paid ? 1u : 0u);
        EXPECT_EQ(inventory->GetSpeciesLayCount("001"), 0);
        EXPECT_EQ(Heard(MessageIDs::OnEggLayed), 0);
        EXPECT_FALSE(moth.IsFusingOrLaying());
        // The refund has to lift the block on saving as well, or nothing could be saved from here
        // on.
        EXPECT_FALSE(persistence.IsSavingBlocked());
        moth.Cleanup();
        // Frees the single slot for the next round.
        other->Cleanup();
        Seconds(0.2);
        // Read again after the butterfly's end, which must not refund the same lay a second time.
        EXPECT_EQ(hc(), before);
    }
}

TEST_F(MothEntityFusingTest, AButterflyThatEndsDuringAPaidLayGivesTheChargeBackOnce) {
    for (bool withScene : {true, false}) {
        SCOPED_TRACE(withScene ? "a restart's teardown" : "its own end");
        MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
        GiveHC(LayCost());
        const std::int64_t before = hc();
        const std::string guid = GuidOf(moth);
        moth.LayEggWithHC();
        Seconds(0.2);
        // Makes sure the charge was taken, since the balance would otherwise match without a
        // refund.
        ASSERT_LT(hc(), before);
        if (withScene)
            moth.CleanupWithScene();
        else
            moth.Cleanup();
        Seconds(0.5);
        EXPECT_EQ(hc(), before);
        EXPECT_EQ(Eggs(), 0u);
        EXPECT_FALSE(persistence.IsSavingBlocked());
        EXPECT_EQ(SavedRecord(guid).has_value(), withScene) << "a teardown keeps the butterfly for the next start";
        // The record a teardown keeps has to be removed by hand, so that it does not reach into
        // the second round.
        if (withScene) inventory->RemoveFromCreatures(*SavedRecord(guid));
    }
    // One refund for each of the two rounds.
    EXPECT_EQ(LedgerCalls("add", "LayEggRefund __ ::id 001"), 2u);
}

TEST_F(MothEntityFusingTest, LayingIsOfferedFromTheUnlockScoreWhileAnEggSlotIsFree) {
    setMisc({{"eggMulti", "1"}, {"layUnlockScore", "15"}});
    MothEntity& moth = Moth({4.0f, 4.0f, 0.0f});
    // The unlock score itself counts as reached: 14 is refused and 15 accepted.
    inventory->SetPlayerScore(14);
    EXPECT_FALSE(moth.CanLayEgg());
    inventory->SetPlayerScore(15);
    EXPECT_TRUE(moth.CanLayEgg());
    // The score stays at 15, so the refusal that follows is due to the slot alone.
    ASSERT_NE(markers.CreateNewEgg({11.0f, 1.0f, 0.0f}, "001"), nullptr);
    Seconds(0.2);
    EXPECT_FALSE(moth.CanLayEgg()) << "every egg slot is taken";
}

}  // namespace
