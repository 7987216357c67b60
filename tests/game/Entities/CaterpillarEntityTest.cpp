/*
 * Drives caterpillars through their life in the small garden of CaterpillarFixture: hatching,
 * feeding by leaf, idling, hurrying, moving and turning into a pupa. A test seats a caterpillar in
 * an egg slot, runs frames so that it starts, and then acts through its public actions or by
 * touching the leaf. Results are read from the saved creature records, the message counts and the
 * recorded animation sequences. Clips never end by themselves here, so a step that follows a clip
 * happens once the test runs that clip's end.
 */
#include "game/Entities/CaterpillarEntity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/CaterpillarLeafEntity.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Entities/CaterpillarFixture.h"

namespace {
namespace caterpillar_test {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class CaterpillarEntityTest : public test::CaterpillarFixture {
protected:
    // The caterpillar's wait has run out: its next refresh finds it hungry.
    void makeHungry(CaterpillarEntity& c) {
        // The stamp goes back before the timer starts, so the new timer counts from it: 10,000 s
        // waited against a wait of 120 s leaves nothing to wait for.
        c.data.lastTimeStamp = now() - 10'000;
        c.StartTimer();
    }
    // Feeds through the leaf as a player does: waits for the leaf to grow, picks it up, drops it on the
    // caterpillar and lets it shrink away.
    void feed(CaterpillarEntity& c) {
        run(1.2);
        CaterpillarLeafEntity* l = leaf();
        // A fatal assertion in this helper returns from the helper alone; the calling test carries
        // on with its own checks.
        ASSERT_NE(l, nullptr) << "no leaf to feed with";
        run(0.3);
        // The leaf appears during the first 1.2 s and needs the next 0.3 s to reach Idling, the
        // state in which it is picked up here.
        ASSERT_EQ(l->CurrentState(), "Idling");
        ASSERT_TRUE(l->OnTouchDown({}));
        run(0.1);
        l->DragTo(c.sceneObject().transform().position());
        // Frames run between the drag and the release so that the leaf is over the caterpillar
        // when it is let go.
        run(0.2);
        l->OnTouchUp({});
        run(0.5);
    }
};

TEST_F(CaterpillarEntityTest, FourFeedingsTakeAHatchlingToAPupaPayingAQuarterOfEachLevelsYield) {
    // Made with 120 s already waited, which is the species' whole wait, so the first feeding needs
    // no makeHungry().
    CaterpillarEntity& c = caterpillar(0, "g11", 120);
    const std::int32_t creature = c.data.uniqueCreatureID;
    // Yields 10, 21, 30, 41: each feeding pays ceil(yield / 4).
    const std::vector<std::int64_t> paid = {3, 6, 8, 11};
    std::int64_t total = sc();
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE("feeding at level " + std::to_string(level));
        if (level > 0) {
            // Fed caterpillars wait the species' two minutes; none gets a leaf meanwhile.
            EXPECT_EQ(c.waitTime, 120);
            // This is as long as feed() gives a leaf to appear, so finding none afterwards means
            // that the wait held it back.
            run(1.2);
            EXPECT_EQ(leaf(), nullptr);
            makeHungry(c);
        }
        feed(c);
        // The yields do not divide by four, so the rounding shows: 10 / 4 = 2.5 pays 3, 21 / 4 =
        // 5.25 pays 6, 30 / 4 = 7.5 pays 8 and 41 / 4 = 10.25 pays 11, 28 in total.
        total += paid[level];
        EXPECT_EQ(sc(), total);
        if (level < 3) {
            EXPECT_EQ(c.data.currLevel, level + 1);
            ASSERT_EQ(saved("caterpillar").size(), 1u);
            EXPECT_EQ(saved("caterpillar")[0].currLevel, level + 1) << "the saved record keeps the level";
        }
    }
    EXPECT_EQ(count(MessageIDs::OnEntityFed), 4);
    EXPECT_TRUE(saved("pupa").empty()) << "the pupa comes after the chrysalis clips";
    // What a save asked for on the news would write: the pupa, and the caterpillar no more.
    std::vector<std::size_t> heard;
    // The records are counted inside the listener because a check after the frames would miss a
    // moment when both records, or neither, were in the list.
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnCaterpillarBecamePupa, [&](const std::string&) {
        heard = {saved("caterpillar").size(), saved("pupa").size()};
    });
    // Runs the end callback of the chrysalis clip by hand; until then the pupa's record does not
    // exist.
    ASSERT_TRUE(recorder.finish("Stage3_happytochrysalis"));
    run(0.1);
    const auto pupae = saved("pupa");
    ASSERT_EQ(pupae.size(), 1u);
    EXPECT_EQ(pupae[0].currLevel, 4);
    // The creature keeps its identity across the change of type, although the caterpillar's own
    // record is gone.
    EXPECT_EQ(pupae[0].uniqueCreatureID, creature);
    EXPECT_EQ(pupae[0].GetPos(), (std::array<float, 3>{1.0f, 0.0f, 0.0f})) << "in the room's pupa slot";
    EXPECT_TRUE(saved("caterpillar").empty());
    EXPECT_EQ(count(MessageIDs::OnCaterpillarBecamePupa), 1);
    EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1})) << "one creature at the moment it is told";
    EXPECT_EQ(sc(), total) << "pupation pays nothing more";
}

TEST_F(CaterpillarEntityTest, APupaFindsAFreeSlotElsewhereOrTheCaterpillarWaitsForARoomToOpen) {
    struct Case {
        const char* name;
        bool homeSlotTaken;  // g1's pupa slot, the nearest other, already holds a pupa
        std::array<float, 3> pupaAt;
    };
    // The caterpillar sits at x = 20. The pupa slot at x = 1 is 19 away and the one at x = 41 is
    // 21 away, so g1's is nearest, and with that one taken nothing is left while g3 is closed.
    for (const Case& c : {Case{"the nearest free slot", false, {1.0f, 0.0f, 0.0f}},
                          Case{"none free until g3 opens", true, {41.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        if (c.homeSlotTaken) occupant("pupa", SlotType::pupa, "g11-0");
        // A saved caterpillar at level 4 in g2, a room without a pupa slot.
        CaterpillarEntity& waiting = caterpillar(4, "g21");
        // The entity is destroyed during the test, after which the plain reference must not be
        // used; the Ref can still be asked whether it is missing.
        const eng::Ref<CaterpillarEntity> held(waiting);
        run(0.1);
        if (c.homeSlotTaken) {
            ASSERT_FALSE(held.isMissing()) << "the creature is kept";
            EXPECT_EQ(held->data.currLevel, 4);
            EXPECT_FALSE(held->OnTouchUp({}));
            EXPECT_EQ(saved("caterpillar").size(), 1u);
            EXPECT_TRUE(saved("pupa").empty());
            open("g3");
            run(0.1);
        }
        EXPECT_TRUE(held.isMissing());
        const auto pupae = saved("pupa");
        ASSERT_EQ(pupae.size(), 1u);
        EXPECT_EQ(pupae[0].GetPos(), c.pupaAt);
        EXPECT_TRUE(saved("caterpillar").empty());
        // The inventory outlives the round, so without this the first case's pupa would be counted
        // among the second case's records.
        inventory->GetCreatures().clear();
    }
}

TEST_F(CaterpillarEntityTest, SavedRecordsOutsideTheRulesAreReadSafely) {
    // A level past the last reads as the last: the pupa comes at once, at level 4.
    caterpillar(7);
    run(0.1);
    ASSERT_EQ(saved("pupa").size(), 1u);
    EXPECT_EQ(saved("pupa")[0].currLevel, 4);
    // An unknown species is logged and not made; its record stays saved.
    GameEntity* unknown = markers.CreateNewCaterpillar({20.0f, 0.5f, 0.0f}, "NO_SUCH_SPECIES", 0.0f, "7",
                                                       std::nullopt, -1);
    // Making the entity still returns one; the refusal shows after frames have run, when the
    // registry lists no caterpillar.
    ASSERT_NE(unknown, nullptr);
    run(0.1);
    EXPECT_TRUE(log.contains("unknown species \"NO_SUCH_SPECIES\""));
    EXPECT_TRUE(registry.GetEntitiesOfTypeList("caterpillar", false).empty());
    // The first caterpillar's record has become a pupa by now, so the one left belongs to the
    // unknown species.
    ASSERT_EQ(saved("caterpillar").size(), 1u);
    EXPECT_EQ(saved("caterpillar")[0].speciesIdentifier, "NO_SUCH_SPECIES");
}

TEST_F(CaterpillarEntityTest, ThePanelOffersHurriesOnlyToAWaitingCaterpillarOutsideTheIncubator) {
    struct Case {
        const char* name;
        int level;
        bool hungry, inIncubator;
        bool hurry, video;
    };
    TestEntity& incubator = occupant("summonSpot", SlotType::unknown, "");
    // The summon spot's home room is what marks g2 as the incubator, so a caterpillar seated in
    // g21 counts as being inside it.
    incubator.data.homeRoomID = "g2";
    for (const Case& c : {Case{"fed, waiting", 2, false, false, true, true},
                          Case{"just hatched, waiting", 0, false, false, false, true},
                          Case{"hungry", 2, true, false, false, false},
                          Case{"in the incubator", 2, false, true, false, false},
                          Case{"at the last level", 4, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // A caterpillar that starts at level 4 turns into a pupa at once, so that case starts at 3
        // and gets its level by hand after the first frames.
        CaterpillarEntity& made = caterpillar(c.level == 4 ? 3 : c.level, c.inIncubator ? "g21" : "g11",
                                              c.hungry ? 10'000 : 0);
        run(0.1);
        made.data.currLevel = c.level;
        const CaterpillarEntity::PanelState state = made.GetPanelState();
        EXPECT_EQ(state.hurry, c.hurry);
        EXPECT_EQ(state.videoHurry, c.video);
        // No frame runs between reading the panel and this line, so timeLeft is still the value
        // the panel's price was worked out from. With neither offer shown the price is 0.
        const int cost = c.hurry || c.video ? inventory->CalcHCForSeconds(static_cast<std::int32_t>(made.timeLeft)) : 0;
        EXPECT_EQ(state.hurryCost, cost);
        EXPECT_EQ(made.IsCaterpillarInIncubator(), c.inIncubator);
        // Removes the caterpillar and lets frames pass before the next case seats another, often
        // in the same egg slot.
        made.Cleanup();
        run(0.1);
    }
    // The move is always offered; it can be used only while an egg slot is free.
    CaterpillarEntity& mover = caterpillar(1, "g11");
    EXPECT_TRUE(mover.GetPanelState().canMove) << "g2's egg slot is free";
    // The mover itself holds g11 and g3 is closed, so filling g21 takes the last egg slot it could
    // go to.
    occupant("egg", SlotType::egg, "g21");
    EXPECT_FALSE(mover.GetPanelState().canMove);
}

TEST_F(CaterpillarEntityTest, InTheIncubatorACaterpillarGetsNoLeafAndAsksToBeMoved) {
    TestEntity& incubator = occupant("summonSpot", SlotType::unknown, "");
    incubator.data.homeRoomID = "g2";
    caterpillar(0, "g21", 120);
    // The message is due about a second after the timer completes; the remaining time would let a
    // repeat show up in the count.
    run(2.5);
    // The room does have a leaf slot, at x = 19, so the leaf is missing because of the incubator
    // and not for want of a place.
    EXPECT_EQ(leaf(), nullptr);
    EXPECT_EQ(count(MessageIDs::OnEntityReadyToMove), 1) << "once, a second after the timer completed";
    EXPECT_EQ(count(MessageIDs::OnEntityReadyToBeFed), 0);
}

TEST_F(CaterpillarEntityTest, ALeafDroppedShortOfTheCaterpillarPlaysTheReadyClipBackAndFeedsNothing) {
    CaterpillarEntity& c = caterpillar(1, "g11", 10'000);
    run(1.5);
    CaterpillarLeafEntity* l = leaf();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->OnTouchDown({}));
    run(0.1);
    // Picking up the leaf makes the caterpillar get ready: the change clip once at speed 2, then
    // the ready idle. Level 1 still uses the Stage1 clips.
    EXPECT_EQ(recorder.last(), (std::vector<std::string>{"Stage1_hungrytoready 1 2", "Stage1_idlingready 0 1"}));
    l->DragTo({10.0f, 10.0f, 0.0f});
    run(0.1);
    l->OnTouchUp({});
    run(0.2);
    EXPECT_TRUE(recorder.played("Stage1_hungrytoready")) << "played backwards at double speed";
    // played() searches all sequences so far, including the one from the pick-up, so the speed of
    // -2 on the newest clip is what marks the way back.
    EXPECT_EQ(recorder.sequences.back().back()._animationSpeed, -2.0f);
    EXPECT_EQ(c.data.currLevel, 1);
    EXPECT_EQ(count(MessageIDs::OnEntityFed), 0);
}

TEST_F(CaterpillarEntityTest, MovingOutEndsTheLeafAndThePutDownStartsTheNextStep) {
    CaterpillarEntity& c = caterpillar(1, "g11", 10'000);
    run(1.5);
    ASSERT_NE(leaf(), nullptr);
    c.MoveAction();
    EXPECT_EQ(inventory->entityInTransit(), &c);
    EXPECT_EQ(count(MessageIDs::OnCaterpillarMovingStart), 1);
    run(0.1);
    EXPECT_EQ(leaf(), nullptr) << "picked up, it loses its leaf";
    // Ending the transit stands for the put-down; the caterpillar is still hungry, so the next
    // step is a new leaf and not a new wait.
    inventory->RemoveEntityInTransit();
    run(0.1);
    EXPECT_EQ(count(MessageIDs::OnCaterpillarMovingEnd), 1);
    EXPECT_NE(leaf(), nullptr) << "put down hungry, it gets a new one";
    EXPECT_TRUE(recorder.played("Stage1_happytohungry"));
}

TEST_F(CaterpillarEntityTest, AFedCaterpillarIdlesThroughARandomHappyChainAndThenSleeps) {
    CaterpillarEntity& c = caterpillar(2, "g11");
    // The caterpillar starts on the first frame, so this comes before the numbers are queued and
    // its start cannot use them up.
    run(0.1);
    // Two rounds: 7 happy loops and the super-happy flourish (2 loops), then 9 loops and the silly one.
    eng::Rng::shared().queueInts({2, 7, 3, 2, 9, 1});
    // The numbers are drawn in order: 2 rounds; 7 loops, 3 for the super-happy flourish and 2 for
    // its loops; 9 loops and 1 for the silly one. The closing 4 happy loops are not among the six
    // queued numbers.
    c.PlayIdleSequence();
    EXPECT_EQ(recorder.last(),
              (std::vector<std::string>{"Stage2_idlinghappy 7 1", "Stage2_happytosuperhappy 1 1", "Stage2_superhappy 2 1",
                                        "Stage2_happytosuperhappy 1 -1", "Stage2_idlinghappy 9 1", "Stage2_silly 1 1",
                                        "Stage2_idlinghappy 4 1", "Stage2_happytosleep 1 1"}));
    // Ending the change to sleep is what starts the sleeping idle, as a sequence of its own.
    recorder.finishLast();
    EXPECT_EQ(recorder.last(), (std::vector<std::string>{"Stage2_idlingsleep 0 1"}));
    // The stage stops at 3; a hungry caterpillar idles hungry, and never sleeps.
    c.data.currLevel = 3;
    makeHungry(c);
    // Sleep is asked for outright, and the hungry idle with its alert sound plays in its place.
    c.PlaySleepSequence();
    EXPECT_EQ(recorder.last(), (std::vector<std::string>{"Stage3_idlinghungry 0 1"}));
    EXPECT_EQ(audio.played.back(), "Caterpillar/Caterpillar_Hungry_Alert");
}

TEST_F(CaterpillarEntityTest, WhatAHurryAndAMoveChangeIsInTheSavedRecord) {
    save.playerBucket.Inventory.fb = 100'000;
    CaterpillarEntity& c = caterpillar(2, "g21");
    run(0.1);
    // Copied before the hurry, since the hurry moves the stamp back in both the entity and its
    // saved record.
    const std::int64_t stamp = c.data.lastTimeStamp;
    c.HurryAction();
    run(1.1);
    ASSERT_TRUE(c.IsHungry()) << "the hurry ended the wait";
    ASSERT_EQ(saved("caterpillar").size(), 1u);
    EXPECT_LT(saved("caterpillar")[0].lastTimeStamp, stamp) << "a restart finds the wait over";
    // Moved to g1's grow spot: the saved place is the new one.
    GrowSpotEntity& spot = growSpot(0.0f, 0.0f);
    run(0.05);
    c.MoveAction();
    ASSERT_TRUE(spot.running);
    spot.OnTouchUp({});
    // No frame runs after the drop, so the record must already hold the new place. Its y of 0.5 is
    // the caterpillar's offset above the marker at y = 0.
    EXPECT_EQ(saved("caterpillar")[0].GetPos(), (std::array<float, 3>{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(saved("caterpillar")[0].homeRoomID, "g1");
}

TEST_F(CaterpillarEntityTest, TheStartSizesTheCaterpillarMarksANewSpeciesAndEndsWithTheEggsHatch) {
    struct Case {
        bool discovered;
    };
    // The undiscovered case goes first because the species, once inserted, stays in the collection
    // for later rounds.
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.discovered ? "a species seen before" : "a new species");
        if (c.discovered) collection.discoveredSpecies.insert("S1");
        CaterpillarEntity& made = caterpillar(0, "g11", 120);
        int inits = 0;
        // The start runs on the next frame, so a handler set after the caterpillar is made is
        // still in time. The hatch sequence it plays must be the newest one afterwards, which
        // shows that the start adds no sequence after calling it.
        made.OnInit = [&made, &inits] {
            ++inits;
            made.PlayHatchSequence();
        };
        run(0.1);
        EXPECT_EQ(inits, 1);
        EXPECT_EQ(recorder.last(), (std::vector<std::string>{"Stage1_birth 1 1", "Stage1_idlingbirth 0 1"}));
        ASSERT_NE(made.animationNode.get(), nullptr);
        EXPECT_EQ(made.animationNode->transform().localScale(), (eng::Vector3{1.14f, 1.14f, 1.14f})) << "Medium";
        EXPECT_EQ(made.waitTime, 120);
        EXPECT_EQ(made._newSpeciesGlow->activeSelf(), !c.discovered);
        made.Cleanup();
        run(0.1);
    }
}

}  // namespace caterpillar_test
}  // namespace
