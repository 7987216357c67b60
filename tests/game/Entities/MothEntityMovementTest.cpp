/*
 * Steps butterflies through their state machine frame by frame and checks where each state leads,
 * which perch or room is chosen and who holds a slot. A test writes the state and the fields that
 * the transitions read, runs frames, then looks at state, target and slot. Random draws are queued
 * beforehand, and flights are recorded and ended by the test through flights.arrive, so dwells and
 * destinations are exact. Slots, queued draws and message counts are shared within a test, so
 * loops end each butterfly with Cleanup and a frame before making the next.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {

using Glissom::Entities::MothEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;

class MothEntityMovementTest : public test::MothMovementFixture {
protected:
    // Gives an empty text for a butterfly without a GUID instead of throwing.
    std::string guid(const MothEntity& m) const { return m.data.GUID.value_or(""); }
};

// ---- Start-up ----

TEST_F(MothEntityMovementTest, StartsHoveringWithItsSizesSkeletonAndTuning) {
    struct Case {
        const char* species;
        const char* skeleton;
        float speed;
        eng::Vector2 box, boxOffset;
        float timerY;
    };
    // The three sizes run opposite ways: the smaller the butterfly, the higher its speed factor
    // and the smaller its touch box and offsets.
    for (const Case& c : {Case{"S2", "MothSmall", 1.1875f, {2.0f, 2.0f}, {0.0f, 0.1f}, -1.0f},
                          Case{"S1", "MothMedium", 1.0f, {2.3f, 2.3f}, {0.0f, 0.3f}, -1.5f},
                          Case{"S3", "MothLarge", 0.84375f, {2.6f, 2.6f}, {0.0f, 0.4f}, -2.0f}}) {
        SCOPED_TRACE(c.species);
        MothEntity& m = moth({0.0f, 0.0f}, false, c.species);
        EXPECT_EQ(m.GetStateString(), "Hover");
        // The dwell is drawn, so only its range can be checked here. Tests that need an exact one
        // write _stateTime or queue the draw.
        EXPECT_GE(m._stateTime, 4.9f);
        EXPECT_LE(m._stateTime, 7.0f);
        EXPECT_EQ(m._animationName, c.skeleton);
        EXPECT_FLOAT_EQ(m._mothSpeedScalar, c.speed);
        EXPECT_FLOAT_EQ(m.sizeToTimerOffset, c.timerY);
        ASSERT_TRUE(m._touchBox);
        EXPECT_FLOAT_EQ(m._touchBox->size.x, c.box.x);
        EXPECT_FLOAT_EQ(m._touchBox->offset.y, c.boxOffset.y);
        // Only this size's skeleton shows, and the glow sits first under its body.
        for (const char* name : {"MothSmall", "MothMedium", "MothLarge"})
            EXPECT_EQ(m.sceneObject().findChild(name)->activeSelf(), std::string(name) == c.skeleton) << name;
        ASSERT_TRUE(m.animationNode);
        EXPECT_EQ(m.animationNode->name(), c.skeleton);
        eng::SceneObject* body = m.animationNode->findChild("body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->child(0), m.LevelGlowSprite.get());
        // The hovering depth is drawn from its own band. A butterfly that leaves a perch gets a
        // different one, from -39 to -37.
        const float z = m.sceneObject().transform().localPosition().z;
        EXPECT_GE(z, -34.0f);
        EXPECT_LE(z, -26.0f);
        ASSERT_TRUE(m.Timer);
        EXPECT_FALSE(m._animatedCoin->activeSelf());
    }
}

TEST_F(MothEntityMovementTest, ASavedButterflyOfAnUnknownSpeciesIsNotMadeAndItsRecordStays) {
    // The returned reference is left alone, because no butterfly of this species ends up in the
    // registry.
    moth({0.0f, 0.0f}, false, "NO_SUCH_SPECIES");
    frame();
    EXPECT_TRUE(log.contains("unknown species \"NO_SUCH_SPECIES\""));
    EXPECT_TRUE(registry.GetEntitiesOfTypeList("butterfly", false).empty());
    int kept = 0;
    // The species is compared as an optional, so a record without one simply does not match.
    for (const auto& record : inventory->GetCreatures())
        kept += record.speciesIdentifier == std::optional<std::string>("NO_SUCH_SPECIES") ? 1 : 0;
    // Exactly one: the record is neither dropped with the failed creation nor written twice, so
    // the player's creature is not lost.
    EXPECT_EQ(kept, 1);
}

TEST_F(MothEntityMovementTest, NothingRunsBeforeTheGameHasLoaded) {
    MothEntity& m = moth({0.0f, 0.0f});
    // The accessor hands out a reference, so this puts the game back to not loaded for everything
    // that reads it.
    VerrinConstants::gameLoadSequence() = 0;
    // Moving the time stamp back by the whole wait makes the yield ready, which would normally
    // take the butterfly out of "Hover" in the next frame.
    m.data.lastTimeStamp -= m.waitTime;
    m.UpdateTimeLeft();
    const float dwell = m._stateTime;
    run(1.0);
    EXPECT_EQ(m.GetStateString(), "Hover");
    // A full second leaves the dwell untouched as well, so it is the whole step that waits and not
    // just the transitions.
    EXPECT_FLOAT_EQ(m._stateTime, dwell);
}

// ---- The machine ----

// The same conditions always pick the first valid exit of the state, and only one fires a frame.
TEST_F(MothEntityMovementTest, TheFirstValidTransitionFiresOnePerFrame) {
    // One row gives the starting state, the conditions that hold together and the state expected
    // after a single frame.
    struct Case {
        const char* from;
        bool takeOff, touches, location, perch, fuse, ready;
        const char* to;
    };
    // Rows from one state differ in few conditions, which shows the order. From "Hover" a ready
    // yield beats a target and a target beats a touch. From "PreHover", once taking off is over, a
    // target comes first, then hovering if no yield is ready, then the drag. In "FlyToLocation" a
    // fuse beats a perch, and a touch holds off the perch. In "Dragging" letting go leads to the
    // waypoints even when a target is set.
    const Case cases[] = {
        // Taking off holds the flight back; the drag is checked only after the first two.
        {"PreHover", true, true, true, false, false, false, "Dragging"},
        {"PreHover", false, true, true, false, false, false, "FlyToLocation"},
        {"PreHover", false, true, false, false, false, false, "Hover"},
        {"PreHover", false, true, false, false, false, true, "Dragging"},
        {"Hover", true, true, true, false, false, true, "PreHover"},
        {"Hover", true, true, true, false, false, false, "FlyToLocation"},
        {"Hover", true, true, false, false, false, false, "Dragging"},
        {"FlyToLocation", true, false, false, true, true, false, "Fusing"},
        {"FlyToLocation", true, false, false, true, false, false, "Perching"},
        {"FlyToLocation", true, true, false, true, false, true, "FlyToLocation"},
        {"Dragging", true, true, true, false, false, false, "FlyToLocation"},
        {"Dragging", true, false, true, false, false, false, "ConsumingWaypoints"},
        {"Perching", false, false, true, false, false, true, "FlyToLocation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        MothEntity& m = moth({10.0f, 10.0f}, c.ready);
        m._currentState = c.from;
        // Far from over, so no row can leave its state merely because its dwell ran out.
        m._stateTime = 5.0f;
        m._takeOff = c.takeOff;
        m._touchesDown = c.touches;
        if (c.location) m.targetLocation = eng::Vector3{30.0f, 0.0f, 0.0f};
        // Only the butterfly's own target is set. The slot is not occupied beforehand.
        if (c.perch) m._targetPerch = slot(SlotType::moth, "g21");
        // The transition asks just whether an id is set, so it need not be that of a real
        // butterfly here.
        if (c.fuse) m._targetFuseID = "g999";
        // A single frame: if two transitions could fire in one, the state read below would be a
        // later one.
        frame();
        EXPECT_EQ(m.GetStateString(), c.to);
        m.Cleanup();
        frame();
    }
}

TEST_F(MothEntityMovementTest, AFrozenButterflyCountsItsDwellButStays) {
    MothEntity& m = moth({0.0f, 0.0f});
    // Freezing stops the transitions but not the clock, unlike a game that has not loaded, where
    // the dwell stands still too.
    m.disableAI = true;
    // The ready yield gives it a reason to leave "Hover", so staying is the work of the freeze.
    m.data.lastTimeStamp -= m.waitTime;
    m.UpdateTimeLeft();
    const float dwell = m._stateTime;
    run(0.2);
    EXPECT_EQ(m.GetStateString(), "Hover");
    EXPECT_LT(m._stateTime, dwell);
}

// ---- Hovering and picking a destination ----

TEST_F(MothEntityMovementTest, AReadyYieldLeavesHoverNextFrameAndHeadsForTheNearestPerch) {
    MothEntity& m = moth({1.0f, 0.0f});
    // The dwell has 6 seconds to go, so what ends the hover is the yield.
    m._stateTime = 6.0f;
    m.data.lastTimeStamp -= m.waitTime;
    m.UpdateTimeLeft();
    frame();
    EXPECT_EQ(m.GetStateString(), "PreHover");
    EXPECT_EQ(count(MessageIDs::OnExitHovering), 1);
    EXPECT_EQ(count(MessageIDs::OnEnterPreHovering), 1);
    frame();
    ASSERT_TRUE(m._targetPerch);
    EXPECT_EQ(m._targetPerch->_slotID, "g11");
    // The slot is claimed when the flight starts, not on arrival, so no other butterfly can choose
    // it in the meantime.
    EXPECT_TRUE(holds("g11", m));
    // While this flag is set "PreHover" holds the flight back, so it has to be cleared for the
    // next frame to go on.
    EXPECT_FALSE(m._takeOff);
    const auto* flight = flights.last(guid(m));
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->target.x, 2.0f);
    EXPECT_FLOAT_EQ(flight->speed, VerrinConstants::speedMothMigration);
    frame();
    EXPECT_EQ(m.GetStateString(), "FlyToLocation");
}

TEST_F(MothEntityMovementTest, AnIdleButterflyTakesOffAfterItsPreHoverDwell) {
    MothEntity& m = moth({1.0f, 0.0f});
    // In flight with no target, perch or fuse, the next frame drops it into "PreHover", which
    // draws a new dwell on entry.
    m._currentState = "FlyToLocation";
    // Taken by the "PreHover" entry as its dwell of 4 seconds.
    eng::Rng::shared().queueInt(4);
    frame();
    ASSERT_EQ(m.GetStateString(), "PreHover");
    EXPECT_FLOAT_EQ(m._stateTime, 4.0f);
    // 3.8 of the 4 seconds, so it must still be waiting. The 0.2 that follow use up the rest.
    run(3.8);
    EXPECT_EQ(m.GetStateString(), "PreHover");
    run(0.2);
    EXPECT_EQ(m.GetStateString(), "Hover");
}

// The hover's draw: up to 80 the nearest free perch, 81 to 90 a random perch, from 91 a random room.
TEST_F(MothEntityMovementTest, AnEndedHoverDrawsItsDestination) {
    struct Case {
        int draw;
        bool perch;
        float offsetY;
    };
    // The draws sit on the edges of the ranges: 80 is the last for the nearest perch, 81 the first
    // for a random one and 91 the first for a room.
    for (const Case& c : {Case{80, true, 0.0f}, Case{81, true, 1.5f}, Case{91, false, 0.0f}}) {
        SCOPED_TRACE(c.draw);
        MothEntity& m = moth({1.0f, 0.0f});
        m._stateTime = 0.0f;
        // The 0 stands ready for any further draw that choosing the destination takes.
        eng::Rng::shared().queueInts({c.draw, 0});
        frame();
        const auto* flight = flights.last(guid(m));
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(m._targetPerch.has_value(), c.perch);
        ASSERT_TRUE(m.targetLocation);
        if (c.perch) {
            // A perch drawn at random is approached at a point 1.5 above it, the nearest one
            // directly.
            EXPECT_FLOAT_EQ(m.targetLocation->y, m._targetPerch->_position.y + c.offsetY);
        } else {
            EXPECT_EQ(m.targetRoomID, 2) << "the other open room, away from this one";
        }
        // It has left the room it hovered in, so that room must no longer count as its own in a
        // room draw.
        EXPECT_FALSE(m._hoverRoomID);
        frame();
        EXPECT_EQ(m.GetStateString(), "FlyToLocation");
        m.Cleanup();
        frame();
    }
}

TEST_F(MothEntityMovementTest, WithEveryPerchTakenTheHoverDrawsAgainNextFrame) {
    std::vector<MothEntity*> perched;
    for (const char* id : {"g11", "g12", "g21"}) {
        MothEntity& other = moth({30.0f, 30.0f});
        // Put straight into the slots, so all three perches are taken without any flight.
        roomManager->PlaceEntityInSlot(other, SlotType::moth, std::string(id), true);
        perched.push_back(&other);
    }
    MothEntity& m = moth({1.0f, 0.0f});
    m._stateTime = 0.0f;
    // Both values ask for the nearest perch, so neither frame can escape to a room.
    eng::Rng::shared().queueInts({10, 50});
    frame();
    EXPECT_FALSE(m._targetPerch);
    EXPECT_FALSE(m.targetLocation);
    EXPECT_EQ(flights.last(guid(m)), nullptr);
    // One value is still queued: a draw that finds nothing is not repeated in the same frame,
    // which could otherwise loop for as long as the perches are full.
    EXPECT_EQ(eng::Rng::shared().scriptedIntsLeft(), 1u);
    frame();
    EXPECT_EQ(eng::Rng::shared().scriptedIntsLeft(), 0u) << "a second draw";
    EXPECT_EQ(m.GetStateString(), "Hover");
}

// A room draw keeps away from the rooms butterflies hover in (their room, else the nearest) or fly to,
// and leaves out those they perch in, falling back on an avoided room when nothing else is left.
TEST_F(MothEntityMovementTest, ARoomDrawKeepsAwayFromTheButterfliesRooms) {
    // The place matters just when no hover room is set, as the nearest room then stands in for it.
    struct Case {
        const char* name;
        eng::Vector2 at;
        std::optional<int> hoverRoom;
        bool otherPerchedInRoom2;
        int room;
    };
    // Hovering in room 1 leaves room 2, and a butterfly at x 20 with no hover room counts as in
    // room 2 and gets room 1. In the last case room 2 is ruled out by the perched one, so the
    // avoided room 1 is drawn after all.
    for (const Case& c : {Case{"hovering in room 1", {1.0f, 0.0f}, 1, false, 2},
                          Case{"nearest to room 2", {20.0f, 0.0f}, std::nullopt, false, 1},
                          Case{"room 2 perched in", {1.0f, 0.0f}, 1, true, 1}}) {
        SCOPED_TRACE(c.name);
        MothEntity& m = moth(c.at);
        m._hoverRoomID = c.hoverRoom;
        MothEntity* other = nullptr;
        if (c.otherPerchedInRoom2) {
            other = &moth({21.0f, 0.0f});
            // State and slot are written by hand, as the room draw goes by these and not by how
            // the butterfly got there.
            other->_currentState = "Perching";
            other->_targetPerch = roomManager->GetSlotData(SlotType::moth, "g21");
        }
        EXPECT_EQ(m.GetRandomRoomPoint().first, c.room);
        if (other != nullptr) other->Cleanup();
        m.Cleanup();
        frame();
    }
}

// ---- Perching ----

TEST_F(MothEntityMovementTest, APerchLastsItsDwellAndHoldsWhileTheYieldIsReady) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "waiting");
        MothEntity& m = moth({20.0f, 0.0f}, ready);
        // The message count runs on through both rounds, so the second is measured from here.
        const int before = count(MessageIDs::OnEntityReadyToCollectYield);
        m._currentState = "FlyToLocation";
        m._targetPerch = slot(SlotType::moth, "g21");
        // Becomes the perch's dwell on landing, 29 seconds.
        eng::Rng::shared().queueInt(29);
        frame();
        ASSERT_EQ(m.GetStateString(), "Perching");
        EXPECT_FLOAT_EQ(m._stateTime, 29.0f);
        EXPECT_TRUE(holds("g21", m));
        // Medium's perch offset, to the right of a slot that faces right.
        EXPECT_NEAR(m.sceneObject().transform().localPosition().x, 21.3f, 1e-4f);
        EXPECT_GT(m._touchBox->offset.y, 0.0f);
        // 28.8 of 29 seconds keep it on the perch, and the next 0.4 go past the end.
        run(28.8);
        EXPECT_EQ(m.GetStateString(), "Perching");
        run(0.4);
        if (!ready) {
            EXPECT_EQ(m.GetStateString(), "PreHover");
            EXPECT_FALSE(holds("g21", m)) << "the slot is free again";
            EXPECT_FALSE(m._animatedCoin->activeSelf());
            EXPECT_EQ(count(MessageIDs::OnEntityReadyToCollectYield), before);
        } else {
            // Another 30 seconds beyond the dwell: while the yield is ready the perch has no time
            // limit, yet the message is not repeated.
            run(30.0);
            EXPECT_EQ(m.GetStateString(), "Perching");
            EXPECT_TRUE(m._animatedCoin->activeSelf());
            EXPECT_EQ(count(MessageIDs::OnEntityReadyToCollectYield), before + 1) << "told once";
        }
        m.Cleanup();
        frame();
    }
}

// A perched butterfly whose yield is ready and shown and whose dwell is over finds nothing to do each
// frame: it parks its frame step, and any change of what it reads wakes it at once, so it reacts in the
// next frame as one awake would.
TEST_F(MothEntityMovementTest, APerchedReadyButterflySleepsUntilWhatItReadsChanges) {
    struct Case {
        const char* name;
        std::function<void(MothEntity&)> change;
        const char* stateAfter;
    };
    // Each change touches something else the sleeping step would have read. A further field read
    // by that step has to wake the butterfly too, or it would sleep through the change.
    const std::vector<Case> cases = {
        {"a touch", [](MothEntity& m) { m._touchesDown = true; }, "Dragging"},
        {"a target",
         [](MothEntity& m) {
             m._takeOff = false;
             m.targetLocation = eng::Vector3{1.0f, 0.0f, 0.0f};
         },
         "FlyToLocation"},
        // Set to hover, it leaves at once for the pre-hover its ready yield calls for.
        {"the state set", [](MothEntity& m) { m._currentState = "Hover"; }, "PreHover"},
        {"a new wait",
         [this](MothEntity& m) {
             // A wait that starts now is no longer over, so the yield stops being ready and the
             // dwell that has already ended sends it off the perch.
             m.data.lastTimeStamp = now();
             m.UpdateTimeLeft();
         },
         "PreHover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MothEntity& m = moth({20.0f, 0.0f}, true);
        m._currentState = "FlyToLocation";
        m._targetPerch = slot(SlotType::moth, "g21");
        frame();
        ASSERT_EQ(m.GetStateString(), "Perching");
        EXPECT_FALSE(m.parked()) << "its dwell goes on";
        // Ends the dwell by hand, which leaves the ready yield as the one thing keeping it on the
        // perch.
        m._stateTime = 0.0f;
        frame();
        frame();
        EXPECT_TRUE(m.parked());
        EXPECT_TRUE(m._animatedCoin->activeSelf());
        // Fifty frames asleep must change nothing.
        run(1.0);
        EXPECT_TRUE(m.parked());
        EXPECT_EQ(m.GetStateString(), "Perching");
        c.change(m);
        // Checked before any frame runs: the assignment itself wakes it, so these fields do more
        // than hold a value.
        EXPECT_FALSE(m.parked());
        frame();
        EXPECT_EQ(m.GetStateString(), c.stateAfter);
        m.Cleanup();
        frame();
    }
}

// Asleep during its dwell, a ready butterfly's dwell is counted down outside its frame step, by the same
// float steps its frame step takes: read at any frame it holds what an awake count would, it ends asleep,
// a touch wakes it with the dwell so far, and nothing counts before the game has loaded.
TEST_F(MothEntityMovementTest, APerchedReadyButterflyCountsItsDwellAsleepAsAwake) {
    // The return type is spelled out because a lambda would otherwise deduce a plain value and try
    // to copy the butterfly.
    const auto perched = [this]() -> MothEntity& {
        MothEntity& m = moth({20.0f, 0.0f}, true);
        m._currentState = "FlyToLocation";
        m._targetPerch = slot(SlotType::moth, "g21");
        // The dwell drawn on landing, 21 seconds. The first frame below lands, the second counts
        // one step and puts it to sleep.
        eng::Rng::shared().queueInt(21);
        frame();
        frame();
        return m;
    };
    const float delta = 0.02f;
    {
        SCOPED_TRACE("counted and read");
        MothEntity& m = perched();
        ASSERT_EQ(m.GetStateString(), "Perching");
        // Kept by repeated subtraction, not as 21 minus a product, because the rounding of each
        // float step has to be the same for the exact comparison below.
        float awake = 21.0f - delta;  // the second frame's own step
        ASSERT_TRUE(m.parked());
        // 1100 frames of 0.02 make 22 seconds, so the 21 second dwell runs out inside the loop and
        // its end is covered as well.
        for (int frames = 0; frames < 1100; ++frames) {
            frame();
            // The awake count stops once it has reached or passed zero, so the value left over
            // depends on this same condition.
            if (awake > 0.0f) awake -= delta;
            if (frames % 250 == 0) {
                // A read takes the dwell back; the butterfly sleeps again at its next step.
                EXPECT_EQ(static_cast<float>(m._stateTime), awake) << frames;
                EXPECT_FALSE(m.parked());
                // The read woke it, so it needs a frame to go back to sleep. That frame takes a
                // step too, and the comparison count has to follow it.
                frame();
                if (awake > 0.0f) awake -= delta;
                EXPECT_TRUE(m.parked());
            }
        }
        EXPECT_LE(awake, 0.0f);
        // Asked before the dwell is read, since reading it can wake the butterfly.
        EXPECT_TRUE(m.parked()) << "over, it sleeps on";
        EXPECT_EQ(static_cast<float>(m._stateTime), awake);
        EXPECT_EQ(m.GetStateString(), "Perching");
        m.Cleanup();
        frame();
    }
    {
        SCOPED_TRACE("a touch mid-dwell");
        MothEntity& m = perched();
        // Long enough to be well into the dwell, but far from its end at 21 seconds.
        run(1.0);
        ASSERT_TRUE(m.parked());
        m._touchesDown = true;
        EXPECT_FALSE(m.parked());
        frame();
        EXPECT_EQ(m.GetStateString(), "Dragging");
        m.Cleanup();
        frame();
    }
    {
        SCOPED_TRACE("before the game has loaded");
        MothEntity& m = perched();
        ASSERT_TRUE(m.parked());
        // Kept so that the loaded state can be put back once the unloaded stretch is over.
        const int loaded = VerrinConstants::gameLoadSequence();
        VerrinConstants::gameLoadSequence() = 0;
        run(1.0);
        VerrinConstants::gameLoadSequence() = loaded;
        // Just the one step taken before it fell asleep is missing. The second spent unloaded does
        // not count, even though the dwell is kept outside the frame step.
        EXPECT_FLOAT_EQ(m._stateTime, 21.0f - delta);
        m.Cleanup();
        frame();
    }
}

TEST_F(MothEntityMovementTest, APerchFacingLeftMirrorsTheOffsetAndTheBody) {
    MothEntity& m = moth({-3.0f, 2.0f});
    m._currentState = "FlyToLocation";
    m._targetPerch = slot(SlotType::moth, "g12");
    frame();
    ASSERT_EQ(m.GetStateString(), "Perching");
    // On this side the sideways offset is taken off the slot's place instead of added to it.
    EXPECT_NEAR(m.sceneObject().transform().localPosition().x, -3.3f, 1e-4f);
    // A negative x scale turns the body round to face left.
    EXPECT_LT(m.animationNode->transform().localScale().x, 0.0f);
    // The perched idles play, from the start, smoothly.
    ASSERT_FALSE(motions.commands.empty());
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the idle's name open.
    EXPECT_EQ(motions.commands.back()._actionName.rfind("IdlingSideView_", 0), 0u);
    EXPECT_TRUE(motions.commands.back()._smooth);
    // Leaving: back to the flying depth and the timer toast's place; the slot is free.
    m._touchesDown = true;
    frame();
    EXPECT_EQ(m.GetStateString(), "Dragging");
    EXPECT_FALSE(holds("g12", m));
    const float z = m.sceneObject().transform().localPosition().z;
    // Not the band from -34 to -26 that a new hovering butterfly gets, so the depth really was set
    // on leaving.
    EXPECT_GE(z, -39.0f);
    EXPECT_LE(z, -37.0f);
    EXPECT_EQ(count(MessageIDs::OnExitPerching), 1);
}

TEST_F(MothEntityMovementTest, ThePerchedIdlesChainUntilAFlapTakesOver) {
    MothEntity& m = moth({20.0f, 0.0f});
    m._currentState = "FlyToLocation";
    m._targetPerch = slot(SlotType::moth, "g21");
    frame();
    ASSERT_EQ(m.GetStateString(), "Perching");
    const std::size_t before = motions.commands.size();
    // Held as a copy, because playing the next idle adds to the list it comes from.
    const auto end = motions.commands.back()._onAnimationEnd;
    ASSERT_TRUE(end);
    // Calling it stands for the animation reaching its end.
    end();
    EXPECT_EQ(motions.commands.size(), before + 1) << "the next idle";
    // A flap stops the chain: the old idle's end picks nothing.
    const auto later = motions.commands.back()._onAnimationEnd;
    m.PlayHoverAnimation(false);
    // Counted after the flap, which may play something itself. What matters is that the old
    // callback adds nothing more.
    const std::size_t afterFlap = motions.commands.size();
    later();
    EXPECT_EQ(motions.commands.size(), afterFlap);
    // Flying steps stop the hover again and again; a perch after them chains its own idles, and neither
    // the stops nor the new chain revive the old idle's end.
    for (int step = 0; step < 3; ++step) m.UpdateMovingInfo({1.0f, 0.0f}, 4.0f);
    m.StartPerchAnimation();
    const std::size_t perched = motions.commands.size();
    const auto next = motions.commands.back()._onAnimationEnd;
    ASSERT_TRUE(next);
    // The perch animation runs again, so a plain on or off mark would let this old callback
    // through. Each chain has to know its own callbacks from those of an earlier one, or two
    // chains would run side by side.
    later();
    EXPECT_EQ(motions.commands.size(), perched);
    next();
    EXPECT_EQ(motions.commands.size(), perched + 1) << "the new perch's next idle";
    // A flying step ends the new chain as a flap does.
    const auto last = motions.commands.back()._onAnimationEnd;
    m.UpdateMovingInfo({1.0f, 0.0f}, 4.0f);
    const std::size_t flown = motions.commands.size();
    last();
    EXPECT_EQ(motions.commands.size(), flown);
}

// ---- Arrivals ----

TEST_F(MothEntityMovementTest, AFlightToARoomTakesAPerchWithinAFifthOfTheRoomRadius) {
    MothEntity& m = moth({0.0f, 0.0f});
    m._stateTime = 0.0f;
    // Falls in the range from 91 up, so the flight goes to a room and not to a perch.
    eng::Rng::shared().queueInts({95});
    frame();
    ASSERT_TRUE(m.targetRoomID);
    frame();
    ASSERT_EQ(m.GetStateString(), "FlyToLocation");
    // It lands 1 unit from g21.
    m.sceneObject().transform().setPosition({20.0f, 0.0f, -30.0f});
    // This arrival ends the flight to the room. With a free perch close by it claims the slot and
    // starts a second flight at once.
    flights.arrive(guid(m));
    ASSERT_TRUE(m._targetPerch);
    EXPECT_EQ(m._targetPerch->_slotID, "g21");
    EXPECT_TRUE(holds("g21", m));
    const auto* onward = flights.last(guid(m));
    ASSERT_TRUE(onward->routePoints);
    EXPECT_EQ(onward->routePoints->size(), 2u);
    // The second arrival is the one at the perch, and the frame after it makes the change to
    // "Perching".
    flights.arrive(guid(m));
    frame();
    EXPECT_EQ(m.GetStateString(), "Perching");
}

TEST_F(MothEntityMovementTest, AFlightToARoomWithNoPerchInReachEndsInPreHover) {
    MothEntity& m = moth({0.0f, 0.0f});
    m._stateTime = 0.0f;
    eng::Rng::shared().queueInts({95});
    frame();
    frame();
    ASSERT_EQ(m.GetStateString(), "FlyToLocation");
    // Copied out before the arrival, which may clear the target room.
    const int room = *m.targetRoomID;
    // Three units short of where the butterfly lands in the test above, which puts the perch out
    // of reach.
    m.sceneObject().transform().setPosition({17.0f, 0.0f, -30.0f});
    flights.arrive(guid(m));
    EXPECT_FALSE(m._targetPerch);
    // With no perch taken, the room it flew to becomes its own, and later room draws keep away
    // from it.
    EXPECT_EQ(m._hoverRoomID, room);
    frame();
    EXPECT_EQ(m.GetStateString(), "PreHover");
}

TEST_F(MothEntityMovementTest, ADragReleasedOverHalfARoomRadiusAwayTakesNoPerch) {
    const float half = VerrinConstants::roomRadius() * 0.5f;
    // A tenth of a unit on either side of the limit, so the two rounds differ in nothing but which
    // side they fall on.
    for (const float away : {half - 0.1f, half + 0.1f}) {
        SCOPED_TRACE(away);
        MothEntity& m = moth({2.5f, 1.0f});
        m._currentState = "ConsumingWaypoints";
        // The butterfly itself stays at x 2.5, so the distance is the one between where it is and
        // where the drag was released.
        m._finalDragDestination = {2.5f + away, 1.0f, 0.0f};
        const std::size_t flightsBefore = flights.migrations.size();
        m.OnDragMovementComplete();
        EXPECT_EQ(m._targetPerch.has_value(), away < half);
        EXPECT_EQ(holds("g11", m), away < half);
        // The perch brings one more flight, the one to the slot. Without it no flight starts.
        EXPECT_EQ(flights.migrations.size(), flightsBefore + (away < half ? 1u : 0u));
        // Both flags end the same way with or without a perch, so the drag is over in either case.
        EXPECT_TRUE(m._takeOff);
        EXPECT_FALSE(m._touchesDown);
        m.Cleanup();
        frame();
    }
}

TEST_F(MothEntityMovementTest, TheDrawnPathsEndTellsWhereTheButterflyIs) {
    // Keeps the place and the butterfly of each message, so that the number of messages can be
    // checked as well as what they say.
    std::vector<std::pair<eng::Vector3, MothEntity*>> heard;
    VerrinGamePlatform::Managers::MessagePost<MothEntity::DraggedMessage>::Instance().Listen(
        MessageIDs::OnEntityDragged,
        [&heard](const MothEntity::DraggedMessage& message) { heard.emplace_back(message.first, message.second.get()); });
    MothEntity& m = moth({5.0f, 5.0f});
    // With no waypoints left to follow, the first frame finds the path at its end.
    m._currentState = "ConsumingWaypoints";
    m._leavingMissionSlot = true;
    frame();
    EXPECT_EQ(m.GetStateString(), "PreHover");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, &m);
    EXPECT_FLOAT_EQ(heard[0].first.x, 5.0f);
    // The end of the path also closes the leaving of a mission slot, so the flag cannot carry over
    // into a later flight.
    EXPECT_FALSE(m._leavingMissionSlot);
}

// ---- Missions and the end ----

TEST_F(MothEntityMovementTest, TheMissionPerchIsTakenAndLeft) {
    MothEntity& m = moth({5.0f, 5.0f});
    m._currentState = "PreHover";
    // This flag alone leads to the mission perch and, once cleared, away from it. The rest of the
    // machine is left to run.
    m._missioning = true;
    frame();
    ASSERT_EQ(m.GetStateString(), "Missioning");
    const auto mission = slot(SlotType::mission, "g15");
    EXPECT_TRUE(mission.HasOccupier(&m));
    ASSERT_TRUE(m.targetLocation);
    const eng::Vector3 pad = roomManager->GetMissionLaunchPadPos();
    // It heads for a point 1.5 above the launch pad, so the slot's own place is not the target.
    EXPECT_FLOAT_EQ(m.targetLocation->y, pad.y + 1.5f);
    // The slot is held from the first frame, but the message about entering it waits for this
    // arrival.
    flights.arrive(guid(m));
    EXPECT_EQ(count(MessageIDs::OnEntityEnterMissionPerch), 1);
    m._missioning = false;
    frame();
    EXPECT_EQ(m.GetStateString(), "FlyToLocation");
    EXPECT_TRUE(m._leavingMissionSlot);
    // The slot is fetched anew, so the check does not rest on what was read before the butterfly
    // left.
    EXPECT_FALSE(slot(SlotType::mission, "g15").HasOccupier(&m));
}

TEST_F(MothEntityMovementTest, ItsEndFreesItsPerchAndStopsItsFlight) {
    MothEntity& m = moth({1.0f, 0.0f}, true);
    m._currentState = "PreHover";
    m._stateTime = 5.0f;
    // One frame with a ready yield is enough to claim the nearest perch and set off, so the end
    // comes in mid-flight.
    frame();
    ASSERT_TRUE(holds("g11", m));
    // Taken before the end, so the butterfly need not be touched after Cleanup.
    const std::string id = guid(m);
    const int destroyedBefore = count(MessageIDs::OnForestCreatureDestroyed);
    m.Cleanup();
    frame();
    // Nobody is on the perch yet, but it was claimed for the flight. Left claimed, it would be
    // lost to all other butterflies.
    EXPECT_FALSE(slot(SlotType::moth, "g11").Occupied());
    EXPECT_EQ(flights.cancelled.back(), id);
    EXPECT_EQ(count(MessageIDs::OnForestCreatureDestroyed), destroyedBefore + 1);
}

}  // namespace
