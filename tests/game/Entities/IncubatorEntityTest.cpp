// The incubator in a small garden: its debounced evaluation, taps that go to what it holds, the summon
// from the attract button to the egg in its slot, the population cap, the save blocked while the roll's
// egg is on its way, a roll that gives no species, the one notification request, the saved flowers at
// the scene's end and the "Move" toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/IncubatorFixture.h"

namespace {

using test::incubator::IncubatorFixture;
using VerrinGamePlatform::Enumerations::SummonFlowerType;

// Loads a garden with one incubator and listens to the two messages that tell its progress: an egg
// that has been summoned and an incubator that is ready. Most waits in the tests come from two
// times: the debounce before an evaluation, which ends between 0.7 and 0.9 s after the last
// trigger, and the summon, with 2 s of glow and 5 s of waiting.
class IncubatorEntityTest : public IncubatorFixture {
protected:
    IncubatorEntityTest() {
        summoned = eng::Delegate<std::string>([this](std::string id) { summonedIDs.push_back(id); });
        readyCount = eng::Delegate<std::string>([this](std::string) { ++readyMessages; });
        Post<std::string>::Instance().Listen(MessageIDs::OnEggSummoned, summoned);
        Post<std::string>::Instance().Listen(MessageIDs::OnIncubatorReadyToSummon, readyCount);
        // Comes after the listeners, so messages sent during the load are counted as well. A test
        // that counts from zero has to reset the counter first.
        Load();
    }
    // The message posts outlive the fixture, and the delegates capture it. Without this a
    // broadcast in a later test would call into a destroyed object. The delegates are kept as
    // members because Unlisten needs the same ones that were registered.
    ~IncubatorEntityTest() override {
        Post<std::string>::Instance().Unlisten(MessageIDs::OnEggSummoned, summoned);
        Post<std::string>::Instance().Unlisten(MessageIDs::OnIncubatorReadyToSummon, readyCount);
    }

    // Makes an egg of species 001 directly, without a roll or a summoning sequence. At the
    // incubator's spawn point it becomes the incubator's egg; anywhere else it only counts towards
    // the population.
    EggEntity& EggAt(eng::Vector3 at) {
        auto* egg = dynamic_cast<EggEntity*>(markers.CreateNewEgg(at, "001"));
        EXPECT_NE(egg, nullptr);
        Seconds(0.2);
        return *egg;
    }
    // Empties the incubator and waits for the evaluation that follows.
    void Empty(EggEntity& egg) {
        egg.Cleanup();
        // Longer than the debounce, so the incubator has already been evaluated as empty when this
        // returns.
        Seconds(1.2);
    }

    eng::Delegate<std::string> summoned, readyCount;
    std::vector<std::string> summonedIDs;
    int readyMessages = 0;
};

TEST_F(IncubatorEntityTest, TriggersWithinTheDebounceGiveOneEvaluationAfterTheLast) {
    ASSERT_EQ(Incubator()->state, State::readyToSummon);
    // Put back by hand, so that the last check proves the evaluation has set the state again and
    // not merely left it alone.
    Incubator()->state = State::none;
    readyMessages = 0;
    for (int i = 0; i < 3; ++i) {
        Post<std::string>::Instance().Broadcast(MessageIDs::OnEntityDestroyed, std::string("g900"));
        // The triggers come at 0, 0.5 and 1.0 s, each before the previous wait has run out. When
        // the loop ends, 0.5 s have passed since the last one; the next two waits bring this to
        // 0.7 and 0.9 s, and only the second is enough.
        Seconds(0.5);
    }
    Seconds(0.2);
    EXPECT_EQ(readyMessages, 0) << "0.7 s after the last trigger";
    Seconds(0.2);
    EXPECT_EQ(readyMessages, 1);
    Seconds(2.0);
    EXPECT_EQ(readyMessages, 1) << "one evaluation for the burst";
    EXPECT_EQ(Incubator()->state, State::readyToSummon);
}

TEST_F(IncubatorEntityTest, ATapOnTheIncubatorHoldingAnEggGoesToTheEggAndOpensNoIncubatorPanel) {
    inventory->CompleteTutorial("collectFly");
    EggEntity& egg = EggAt(Incubator()->eggSpawnPoint);
    ASSERT_EQ(EggInIncubator(), &egg);
    EXPECT_TRUE(Incubator()->OnTouchUp({0.0f, 0.0f}));
    EXPECT_EQ(interfaceRoot.root->QueuedLayer(), &eggPanel->sceneObject()) << "the egg's own panel";
    // The list is tested for being empty first, because back() on an empty vector is undefined.
    EXPECT_TRUE(audio.played.empty() || audio.played.back() != "Incubator/Incubator_Tap");
}

// A tutorial step holding the incubator keeps its own panel shut, but not the panel of a caterpillar in its
// egg slot: that caterpillar has no leaf there and can only be moved out from its panel.
TEST_F(IncubatorEntityTest, WhileATutorialHoldsTheIncubatorATapStillReachesTheCaterpillarInIt) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    // Hatches the egg in the order the game needs: it is made ready, tapped, and its clip is ended
    // by hand. The caterpillar then takes the egg's place in the incubator during the wait.
    egg->SetEggReadyToBeHatched();
    ASSERT_TRUE(egg->OnTouchUp({0.0f, 0.0f}));
    animator.End("Stage_0/Tansition", egg);
    Seconds(1.5);
    ASSERT_NE(dynamic_cast<CaterpillarEntity*>(Incubator()->GetEntityInIncubator()), nullptr);
    interfaceRoot.root->_blockingStatusByTutorial = {"summonSpot"};
    EXPECT_TRUE(Incubator()->OnTouchUp({0.0f, 0.0f}));
    EXPECT_EQ(interfaceRoot.root->QueuedLayer(), &caterpillarPupaPanel->sceneObject());
    interfaceRoot.root->_blockingStatusByTutorial.clear();
    // Empty and held, it takes no tap at all.
    Incubator()->GetEntityInIncubator()->Cleanup();
    // Lets the evaluation of the empty incubator pass while no tutorial blocks, so the tap below
    // is refused because of the block that is set after it.
    Seconds(1.2);
    ASSERT_EQ(Incubator()->GetEntityInIncubator(), nullptr);
    interfaceRoot.root->_blockingStatusByTutorial = {"summonSpot"};
    EXPECT_FALSE(Incubator()->OnTouchUp({0.0f, 0.0f}));
    interfaceRoot.root->_blockingStatusByTutorial.clear();
}

TEST_F(IncubatorEntityTest, TheSummonLaysAnEggAfterTheGlowAndTheWaitThenAnnouncesItAfterItsFall) {
    ASSERT_TRUE(PressAttract());
    EXPECT_EQ(Incubator()->state, State::playingSummoningSequence);
    EXPECT_TRUE(Incubator()->PlayingSummoningSequence());
    // Half a second short of the 2 + 5 = 7 s. The egg must then appear within the next 1.5 s, so
    // by 8 s at the latest.
    Seconds(6.5);
    EXPECT_EQ(EggInIncubator(), nullptr) << "the glow takes 2 s and the wait 5 s";
    ASSERT_TRUE(Until([this] { return EggInIncubator() != nullptr; }, 1.5));
    Seconds(0.2);
    EggEntity& egg = *EggInIncubator();
    EXPECT_FALSE(Incubator()->PlayingSummoningSequence());
    EXPECT_EQ(egg.data.speciesIdentifier, "002") << "the random summon's species";
    EXPECT_EQ(Saved("TYPE_EGG"), 1u);
    EXPECT_EQ(inventory->GetNumberSummons(), 1);
    EXPECT_TRUE(Incubator()->frontBed.get()->sceneObject().activeSelf()) << "the beds open for the egg";
    EXPECT_TRUE(summonedIDs.empty());

    // The end of the fall is what announces the egg, so ending the clip by hand has to produce the
    // message at once. The returned 1 shows that exactly one such clip was running.
    ASSERT_EQ(animator.End("FrontView_falldown", &egg), 1);
    EXPECT_EQ(summonedIDs, std::vector<std::string>{egg.data.GUID.value_or("")});
    // The state becomes occupied only with the next debounced evaluation, not with the arrival of
    // the egg, so the check needs this second.
    Seconds(1.0);
    EXPECT_EQ(Incubator()->state, State::occupied);
}

TEST_F(IncubatorEntityTest, AnAttractWhileTheGlowIsAlreadyOutStillLaysTheEgg) {
    // The cap fell after the last evaluation: the button is live, the glow still out.
    Incubator()->_glow.get()->setActive(false);
    ASSERT_TRUE(PressAttract());
    EXPECT_TRUE(Until([this] { return EggInIncubator() != nullptr; }, 6.0)) << "the 5 s wait, without the glow's 2 s";
    EXPECT_FALSE(Incubator()->PlayingSummoningSequence());
}

TEST_F(IncubatorEntityTest, AnEggOfAnUndiscoveredSpeciesLightsTheNewSpeciesGlowUntilItLeaves) {
    EggEntity& egg = EggAt(Incubator()->eggSpawnPoint);
    // With the 0.2 s inside EggAt this is 0.9 s after the egg was made: the evaluation has
    // happened, but the half second after it has not passed. The next 0.6 s completes it.
    Seconds(0.7);
    EXPECT_FALSE(Incubator()->NewSpeciesGlowOn()) << "half a second after the evaluation";
    Seconds(0.6);
    EXPECT_TRUE(Incubator()->NewSpeciesGlowOn());
    // Evaluates at once, without the debounce, so the glow is asked to turn on while it is already
    // on. The wait that follows is longer than the half second a new turn-on takes.
    Incubator()->CheckIncubatorsState();
    Seconds(0.6);
    EXPECT_TRUE(Incubator()->NewSpeciesGlowOn()) << "a second turn-on changes nothing";
    Empty(egg);
    // The glow needs time to go out after the evaluation, and its back part is switched off only
    // once that is done.
    Seconds(2.5);
    EXPECT_FALSE(Incubator()->NewSpeciesGlowOn());
    EXPECT_FALSE(Incubator()->_glowBack.get()->sceneObject().activeSelf());
}

TEST_F(IncubatorEntityTest, ASecondAttractWhileTheSequenceRunsDoesNothing) {
    ASSERT_TRUE(PressAttract());
    Seconds(1.0);
    // Calls the start directly, in the middle of the glow and past the button, so it is the
    // incubator itself that has to refuse the second sequence.
    Incubator()->StartSummoning();
    ASSERT_TRUE(Until([this] { return EggInIncubator() != nullptr; }, 10.0));
    // A second sequence would need 7 s, so by now its egg would have been saved and counted.
    Seconds(8.0);
    EXPECT_EQ(Saved("TYPE_EGG"), 1u);
    EXPECT_EQ(inventory->GetNumberSummons(), 1);
}

TEST_F(IncubatorEntityTest, SavingWaitsFromTheRollUntilTheEggsRecordExists) {
    ASSERT_TRUE(PressAttract());
    // The block has to begin within the press itself. A save made between the roll and the egg
    // would keep the spent flowers but no egg for them.
    EXPECT_TRUE(persistence.IsSavingBlocked());
    Seconds(6.5);
    EXPECT_TRUE(persistence.IsSavingBlocked()) << "the flowers are spent, the egg not there yet";
    EXPECT_EQ(Saved("TYPE_EGG"), 0u);
    ASSERT_TRUE(Until([this] { return EggInIncubator() != nullptr; }, 1.5));
    EXPECT_FALSE(persistence.IsSavingBlocked());
    EXPECT_EQ(Saved("TYPE_EGG"), 1u);
    // One block for the whole summon, so the wait is covered by a single stretch and not by blocks
    // that leave gaps.
    EXPECT_EQ(persistence.blocks, 1);
}

TEST_F(IncubatorEntityTest, ARollWithoutASpeciesEndsTheSequenceAndLeavesTheIncubatorReady) {
    // No species in the tables: the pool's entry names none and the fallback is missing too.
    auto& species = table<VerrinGamePlatform::Data::SpeciesItem>().items;
    // A copy, not a reference: it has to survive the clear below so that the table can be
    // restored.
    const auto kept = species;
    species.clear();
    // The reference data is started again after each change of the species table, here with no
    // species and below with the old ones.
    reference.ManualStart();
    ASSERT_TRUE(PressAttract());
    // No time passes between the press and these checks: the sequence ends within the press and
    // also lifts the block on saving, which would otherwise stay for good.
    EXPECT_FALSE(Incubator()->PlayingSummoningSequence());
    EXPECT_FALSE(persistence.IsSavingBlocked());
    EXPECT_TRUE(capture.contains("The summon ends without an egg"));
    // Longer than a whole summon, so an egg that still came late would be seen.
    Seconds(9.0);
    EXPECT_EQ(EggInIncubator(), nullptr);
    EXPECT_EQ(Incubator()->state, State::readyToSummon);

    species = kept;
    reference.ManualStart();
    EXPECT_NE(SummonEgg(), nullptr) << "the next attract summons";
}

TEST_F(IncubatorEntityTest, AtThePopulationCapTheAttractButtonShowsButCannotBePressed) {
    // Two perches in the open rooms: a cap of two.
    struct Case {
        int eggsElsewhere;
        bool pressable;
    };
    // With no egg elsewhere there is room under the cap. Two eggs, at y = 1 and y = 2 in the other
    // room, fill it, and the incubator changes from ready to locked.
    for (const Case& c : {Case{0, true}, Case{2, false}}) {
        std::vector<EggEntity*> eggs;
        for (int i = 0; i < c.eggsElsewhere; ++i) eggs.push_back(&EggAt({11.0f, 1.0f + i, 0.0f}));
        Seconds(1.0);
        EXPECT_EQ(Incubator()->state, c.pressable ? State::readyToSummon : State::locked) << c.eggsElsewhere;
        // The panel opens in both cases. The cap changes only whether the button can be pressed,
        // not whether the player sees it.
        ASSERT_TRUE(Incubator()->OnTouchUp({0.0f, 0.0f}));
        EXPECT_TRUE(interfaceRoot.panel->interfaceButtons[0].get()->sceneObject().activeSelf());
        EXPECT_EQ(AttractPressable(), c.pressable) << c.eggsElsewhere;
        for (EggEntity* egg : eggs) egg->Cleanup();
        // Waits out the evaluation that the removed eggs cause, so the next case starts from an
        // incubator that is not locked.
        Seconds(1.2);
    }
}

TEST_F(IncubatorEntityTest, TheNotificationPermissionIsAskedOnceForALongEggAfterSevenSummons) {
    inventory->CompleteTutorial("eh2");
    struct Case {
        float stageWaitMinutes;
        int summonsBefore;
        int requests;
    };
    // 20 minutes is 1200 s, 19 is 1140 s: the wait must pass 1140 s and the summons 6.
    for (const Case& c : {Case{19.0f, 6, 0}, Case{20.0f, 5, 0}, Case{20.0f, 6, 1}, Case{20.0f, 7, 0}}) {
        // Changes every species, so the wait is the intended one whichever species the roll gives.
        for (auto& species : table<VerrinGamePlatform::Data::SpeciesItem>().items) species->stageWait = c.stageWaitMinutes;
        // The call takes a difference, not a total: with 7 summons counted and 5 wanted it passes
        // -2.
        inventory->ModifyNumSummons(c.summonsBefore - inventory->GetNumberSummons());
        const int before = notifications.PermissionRequests();
        EggEntity* egg = SummonEgg();
        ASSERT_NE(egg, nullptr);
        // The request belongs to the end of the fall, so the clip has to be ended before the
        // requests are counted.
        animator.End("FrontView_falldown", egg);
        EXPECT_EQ(notifications.PermissionRequests() - before, c.requests)
            << c.stageWaitMinutes << " " << c.summonsBefore;
        Empty(*egg);
    }
    EXPECT_EQ(notifications.PermissionRequests(), 1);
    EXPECT_TRUE(inventory->GetNotificationPromptShown());
}

TEST_F(IncubatorEntityTest, TheScenesEndKeepsThePlacedFlowersWhileTheIncubatorsOwnEndClearsThem) {
    struct Case {
        bool withScene;
        bool kept;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        summons->PlaceFlower(SummonFlowerType::Size, Flower("size", "1", "Small", 1.0f));
        // Fetched anew in each round, because the incubator of the round before has been cleaned
        // up and replaced.
        IncubatorEntity* incubator = Incubator();
        ASSERT_NE(incubator, nullptr);
        if (c.withScene) {
            incubator->CleanupWithScene();
        } else {
            incubator->Cleanup();
        }
        EXPECT_EQ(summons->IsFlowerPlaced(SummonFlowerType::Size), c.kept) << c.withScene;
        // A missing entry and an empty one both count as no flower in the save.
        EXPECT_EQ(inventory->GetPlacedFlowerData(SummonFlowerType::Size).value_or("").empty(), !c.kept);
        Seconds(0.2);
        // The next round needs an incubator to end, and the flower kept by the first round has to
        // go, or the second could not show that its own flower was cleared.
        markers.CreateNewIncubator({1.0f, 1.0f, 0.0f}, "");
        Seconds(0.2);
        summons->RemoveAllFlowers();
    }
}

TEST_F(IncubatorEntityTest, TheMoveToastShowsWhileAFreeEggSlotWaitsForTheCaterpillarInTheIncubator) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    egg->SetEggReadyToBeHatched();
    ASSERT_TRUE(egg->OnTouchUp({0.0f, 0.0f}));
    animator.End("Stage_0/Tansition", egg);
    Seconds(0.3);
    ASSERT_NE(Incubator()->GetEntityInIncubator(), nullptr);
    EXPECT_TRUE(Incubator()->MoveToastShowing()) << "the moss slot is free";

    // A laid egg takes the last free slot; its end frees it again.
    EggEntity& laid = EggAt({11.0f, 1.0f, 0.0f});
    // EggAt only places the egg, so the message that it was laid is sent by hand. The toast has to
    // react within the broadcast, since no frame runs before the check.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEggLayed, laid.data.GUID.value_or(""));
    EXPECT_FALSE(Incubator()->MoveToastShowing());
    laid.Cleanup();
    // Shorter than the debounce, so the toast has to come back without waiting for the incubator's
    // next evaluation.
    Seconds(0.2);
    EXPECT_TRUE(Incubator()->MoveToastShowing());

    // Another caterpillar's move ends first: the toast stays for the one still in the incubator.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnCaterpillarMovingEnd, std::string("g901"));
    EXPECT_TRUE(Incubator()->MoveToastShowing());
    Incubator()->GetEntityInIncubator()->Cleanup();
    Seconds(0.2);
    // The same kind of message as above, but now the incubator is empty, so the toast goes.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnCaterpillarMovingEnd, std::string("g902"));
    EXPECT_FALSE(Incubator()->MoveToastShowing());
}

}  // namespace
