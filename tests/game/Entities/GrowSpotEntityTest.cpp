/*
 * Drives a grow spot through the inventory's transit state and checks when it lights up and what a
 * tap on it then does. Placing an entity in transit is the trigger: the spot starts running and
 * shows its reticle, or stays dark when the entity or the slots do not suit it. A tap is a touch
 * down followed by a touch up, and on a lit spot it moves the entity between the room manager's
 * slots and ends the transit. The cases of one test share the inventory, the slots and the message
 * counters, so each case empties its slots and cleans up its entities before the next one begins.
 */
#include "game/Entities/GrowSpotEntity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Entities/CaterpillarFixture.h"

namespace {
namespace grow_spot_test {

using VerrinGamePlatform::Managers::MessageIDs;

class GrowSpotEntityTest : public test::CaterpillarFixture {
protected:
    // Whether the spot's reticle was last told to show.
    static bool lit(const GrowSpotEntity& spot) {
        // Only the last call to the reticle counts, so a show followed by a hide reads as dark. A
        // reticle that was never told anything, or that is not the recording kind, reads as dark
        // too.
        const auto* reticle = dynamic_cast<const test::RecordingReticle*>(spot.reticle.get());
        return reticle != nullptr && !reticle->shown.empty() && reticle->shown.back().visible;
    }
};

TEST_F(GrowSpotEntityTest, InTransitOnlyASpotWithBothSlotsEmptyLightsUpForALegalEntity) {
    struct Case {
        const char* name;
        const char* moved;  // the stored type in transit
        bool eggTaken, pupaTaken;
        bool lights;
    };
    for (const Case& c : {Case{"both empty", "caterpillar", false, false, true},
                          Case{"a pupa for it", "pupa", false, false, true},
                          Case{"a glowbug for it", "glowbug", false, false, true},
                          Case{"egg slot taken", "caterpillar", true, false, false},
                          Case{"pupa slot taken", "caterpillar", false, true, false},
                          Case{"a butterfly is no guest", "butterfly", false, false, false}}) {
        SCOPED_TRACE(c.name);
        GrowSpotEntity& spot = growSpot(0.0f, 0.0f);
        run(0.05);
        EXPECT_EQ(spot.eggSlotID, "g11");
        EXPECT_EQ(spot.pupaSlotID, "g11-0");
        EXPECT_FALSE(lit(spot));
        // The slots are filled before the transit starts, because the spot decides at that moment:
        // the checks below follow with no frame in between.
        TestEntity* egg = c.eggTaken ? &occupant("egg", SlotType::egg, "g11") : nullptr;
        TestEntity* pupa = c.pupaTaken ? &occupant("pupa", SlotType::pupa, "g11-0") : nullptr;
        TestEntity& moved = occupant(c.moved, SlotType::unknown, "");
        inventory->PlaceEntityInTransit(&moved, "");
        EXPECT_EQ(spot.running, c.lights);
        EXPECT_EQ(lit(spot), c.lights);
        inventory->RemoveEntityInTransit();
        EXPECT_FALSE(spot.running);
        EXPECT_FALSE(lit(spot));
        for (TestEntity* e : {egg, pupa, &moved})
            if (e != nullptr) {
                // Each entity is taken out of both slots, whichever it held. The next case's spot
                // stands at the same place with the same two slot ids and has to find them empty.
                roomManager->RemoveEntityFromSlot(*e, SlotType::egg, "g11", false, false, false);
                roomManager->RemoveEntityFromSlot(*e, SlotType::pupa, "g11-0", false, false, false);
                e->Cleanup();
            }
        spot.Cleanup();
        run(0.05);
    }
}

TEST_F(GrowSpotEntityTest, ATapOnALitSpotMovesTheEntityThereAndEndsTheTransit) {
    struct Case {
        const char* moved;
        SlotType slotType;
        // Must differ from the slot of the spot under test, or leaving the old slot and entering
        // the new one could not be told apart.
        const char* fromSlot;
        float spotX;
        eng::Vector3 placedAt;
    };
    // A caterpillar stands 0.5 above its egg slot; a pupa exactly at its pupa slot.
    for (const Case& c : {Case{"caterpillar", SlotType::egg, "g21", 0.0f, {0.0f, 0.5f, 0.0f}},
                          Case{"pupa", SlotType::pupa, "g11-0", 40.0f, {41.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.moved);
        // The counter carries over from the case before, and the check below expects exactly the
        // two messages of one move.
        count(MessageIDs::OnEggHatched) = 0;
        GrowSpotEntity& spot = growSpot(c.spotX, 0.0f);
        run(0.05);
        TestEntity& moved = occupant(c.moved, c.slotType, c.fromSlot);
        inventory->PlaceEntityInTransit(&moved, "");
        ASSERT_TRUE(spot.running);
        EXPECT_TRUE(spot.OnTouchDown({}));
        EXPECT_TRUE(spot.OnTouchUp({}));
        EXPECT_EQ(moved.data.GetPos(), (std::array<float, 3>{c.placedAt.x, c.placedAt.y, c.placedAt.z}));
        EXPECT_FALSE(roomManager->GetSlotData(c.slotType, c.fromSlot).HasOccupier(&moved)) << "it left its slot";
        // The kind of slot the entity came from also picks the target: the caterpillar goes from
        // g21 to the spot's egg slot, the pupa from g11-0 to the pupa slot of the spot at x = 40.
        const std::string target = c.slotType == SlotType::egg ? spot.eggSlotID : spot.pupaSlotID;
        EXPECT_TRUE(roomManager->GetSlotData(c.slotType, target).HasOccupier(&moved));
        EXPECT_EQ(inventory->entityInTransit(), nullptr);
        EXPECT_FALSE(spot.running);
        EXPECT_EQ(count(MessageIDs::OnEggHatched), 2) << "once bare and once with the spot's id";
        roomManager->RemoveEntityFromSlot(moved, c.slotType, target, false, false, false);
        moved.Cleanup();
        spot.Cleanup();
        run(0.05);
    }
}

TEST_F(GrowSpotEntityTest, ATapOnADarkSpotIsTakenAndChangesNothing) {
    GrowSpotEntity& spot = growSpot(0.0f, 0.0f);
    run(0.05);
    // Both slots are free here, so it is the butterfly itself that keeps the spot dark.
    TestEntity& moved = occupant("butterfly", SlotType::unknown, "");
    inventory->PlaceEntityInTransit(&moved, "");
    ASSERT_FALSE(spot.running);
    EXPECT_TRUE(spot.OnTouchDown({}));
    EXPECT_TRUE(spot.OnTouchUp({}));
    EXPECT_EQ(inventory->entityInTransit(), &moved);
    EXPECT_EQ(count(MessageIDs::OnEggHatched), 0);
}

}  // namespace grow_spot_test
}  // namespace
