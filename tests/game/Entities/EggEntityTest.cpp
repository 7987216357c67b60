// The egg in a small garden: its wait (the tutorial's, its species', the egg buffs'), readiness across a
// reload, the free hurries, the hatch into a caterpillar, and a saved egg of a species the data lacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Animation/GameEntityAnimator.h"
#include "tests/support/IncubatorFixture.h"

namespace {

using test::incubator::IncubatorFixture;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Enumerations::SummonFlowerType;

// Shared set-up for the egg's tests. The helpers make eggs through the marker manager, at a point
// that decides where they land, and then let 0.2 s pass, so a test reads a started egg. Whatever
// the wait is worked out from (tutorial step, buff multiplier, species data) has to be set before
// the helper is called.
class EggEntityTest : public IncubatorFixture {
protected:
    EggEntityTest() { Load(); }

    // A summoned egg in the moss slot of the second room, started.
    EggEntity& EggInGarden(const std::string& species = "001") {
        auto* egg = dynamic_cast<EggEntity*>(markers.CreateNewEgg({11.0f, 1.0f, 0.0f}, species));
        // An ASSERT can't stand here: it returns without a value, and this function returns a
        // reference.
        EXPECT_NE(egg, nullptr);
        Seconds(0.2);
        return *egg;
    }
    // The position alone puts the egg in the incubator: it is made at the incubator's own spawn
    // point, and the check on EggInIncubator() proves that the incubator took it.
    EggEntity& EggInTheIncubator() {
        auto* egg = dynamic_cast<EggEntity*>(markers.CreateNewEgg(Incubator()->eggSpawnPoint, "001"));
        EXPECT_NE(egg, nullptr);
        Seconds(0.2);
        EXPECT_EQ(EggInIncubator(), egg);
        return *egg;
    }
    // The multiplier is written before the broadcast because the egg works out its wait while the
    // message is handled; one test reads the new waitTime straight after this call, with no frame
    // between. The ID tells the egg which buff changed.
    void Buff(float multiplier, const char* buffID = "B_EGGS") {
        eggBuffs.egg = multiplier;
        Post<std::string>::Instance().Broadcast(MessageIDs::OnBuffActivityChanged, std::string(buffID));
    }
    std::vector<CaterpillarEntity*> Caterpillars() const {
        std::vector<CaterpillarEntity*> out;
        for (auto* entity : registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_CATERPILLAR"), false))
            out.push_back(dynamic_cast<CaterpillarEntity*>(entity));
        return out;
    }
};

TEST_F(EggEntityTest, ASummonedEggWaitsTheTutorialsFiveSecondsUntilItsStepThenItsSpeciesWait) {
    struct Case {
        bool stepDone;
        int wait;
    };
    // Species 001 waits two minutes as a caterpillar; "eggMulti" is 1.
    for (const Case& c : {Case{false, 5}, Case{true, 120}}) {
        // The step stays complete once set, so the case without it has to come first.
        if (c.stepDone) inventory->CompleteTutorial("eh2");
        EggEntity& egg = EggInGarden();
        EXPECT_EQ(egg.waitTime, c.wait) << c.stepDone;
        EXPECT_FALSE(egg.ReadyToHatch());
        // The egg goes, and gets 0.2 s to go, before the next case makes another at the same
        // point.
        egg.Cleanup();
        Seconds(0.2);
    }
}

TEST_F(EggEntityTest, EggBuffsNeverCompoundAndTheirEndGivesTheUnbuffedWaitBack) {
    inventory->CompleteTutorial("eh2");
    EggEntity& egg = EggInGarden();
    const std::int64_t started = egg.data.lastTimeStamp;
    // Each wait comes from the unbuffed 120 s, not from the wait before it: 120 * 0.5 = 60, then
    // 120 * 0.25 = 30, where compounding would give 60 * 0.25 = 15. "B_SC" arrives with the
    // multiplier at 2.0, so an egg that ignored the ID would jump to 240.
    struct Step {
        const char* buff;
        float multiplier;
        int wait;
    };
    // Two buffs overlap (0.5, then both at 0.25), then end one after the other; another buff's change
    // moves nothing.
    for (const Step& step : {Step{"B_EGGS", 0.5f, 60}, Step{"WB_EGGS", 0.25f, 30}, Step{"B_SC", 2.0f, 30},
                             Step{"WB_EGGS", 0.5f, 60}, Step{"B_EGGS", 1.0f, 120}}) {
        Buff(step.multiplier, step.buff);
        Seconds(1.0);
        EXPECT_EQ(egg.waitTime, step.wait) << step.buff << " " << step.multiplier;
    }
    // A new start with each change would let a row of buffs put the hatch off again and again.
    EXPECT_EQ(egg.data.lastTimeStamp, started) << "the wait keeps its start";
}

TEST_F(EggEntityTest, ABuffEndingLateInTheWaitRestoresTheWholeWaitAndSparesAReadyEgg) {
    inventory->CompleteTutorial("eh2");
    eggBuffs.egg = 0.5f;
    // The data counts in minutes, so 400 / 60 makes a wait of 400 s, halved to 200 by the
    // multiplier above. Both are set before the egg is made.
    table<VerrinGamePlatform::Data::SpeciesItem>().items[0]->stageWait = 400.0f / 60.0f;
    EggEntity& egg = EggInGarden();
    ASSERT_EQ(egg.waitTime, 200);
    Seconds(100.0);
    EXPECT_NEAR(static_cast<double>(egg.timeLeft), 100.0, 1.0);
    // With 100 s gone, the end of the buff brings the whole 400 back, not the 200 doubled from
    // some remainder; the time already waited still counts from the same start.
    Buff(1.0f);
    EXPECT_EQ(egg.waitTime, 400);

    // A ready egg keeps its wait through a buff's change.
    egg.Mature();
    Seconds(1.5);
    ASSERT_TRUE(egg.ReadyToHatch());
    // Taken from the egg rather than written as a number, since the test is about the wait not
    // moving, whatever it is once the egg is ready.
    const int wait = egg.waitTime;
    Buff(0.5f);
    EXPECT_EQ(egg.waitTime, wait);
}

TEST_F(EggEntityTest, AReadyEggStoresAZeroStampAndIsReadyAtOnceAfterAReload) {
    int readyMessages = 0;
    // The delegate has a name so that the same one can be taken off at the end. It holds a
    // reference to a local counter and must not stay on the shared message post after the test
    // returns.
    eng::Delegate<std::string> ready = [&readyMessages](std::string) { ++readyMessages; };
    Post<std::string>::Instance().Listen(MessageIDs::OnEggReadyToBeHatched, ready);
    EggEntity& egg = EggInGarden();
    // The tutorial step is not done here, so the egg waits 5 s and the limit of 10 s leaves room.
    ASSERT_TRUE(Until([&] { return egg.ReadyToHatch(); }, 10.0));
    EXPECT_EQ(readyMessages, 1);
    EXPECT_EQ(egg.data.lastTimeStamp, 0);
    ASSERT_EQ(Saved("TYPE_EGG"), 1u);
    // A copy of the record, because the egg it came from is about to go.
    const EntityDataItem saved = inventory->GetCreatures().front();
    EXPECT_EQ(saved.lastTimeStamp, 0) << "the save holds the readiness";

    // The scene goes and comes back: the record makes a new egg, ready within its first second.
    egg.CleanupWithScene();
    Seconds(0.2);
    EntityDataItem record = saved;
    auto* reloaded = dynamic_cast<EggEntity*>(registry.CreateEntityFromData(record, false));
    ASSERT_NE(reloaded, nullptr);
    // 0.3 s is far below the tutorial's 5 s, so the readiness can come from the zero stamp alone
    // and not from a second wait.
    Seconds(0.3);
    EXPECT_TRUE(reloaded->ReadyToHatch());
    // The reloaded egg announces itself again, so listeners that came with the new scene hear of
    // it too.
    EXPECT_EQ(readyMessages, 2);
    Post<std::string>::Instance().Unlisten(MessageIDs::OnEggReadyToBeHatched, ready);
}

TEST_F(EggEntityTest, AFreeHurryChargesNothingAndUsesUpTheTutorialsCounter) {
    inventory->CompleteTutorial("eh2");
    struct Case {
        int freeHurries;
        bool matures;
        int buyDialogs;
    };
    // The player holds no hard currency: only the free hurry goes through.
    for (const Case& c : {Case{1, true, 0}, Case{0, false, 1}}) {
        // The counter is a global reached by reference, so each case sets its own value.
        Constants::freeEggHurries() = c.freeHurries;
        dialogs.buyHC = 0;
        EggEntity& egg = EggInGarden();
        egg.HurryWithHC();
        // The step is complete and the egg waits 120 s, so 1.5 s can't ripen it without the hurry.
        Seconds(1.5);
        EXPECT_EQ(egg.ReadyToHatch(), c.matures) << c.freeHurries;
        // The first case uses the counter up, from 1 to 0; the second finds 0 and must not push it
        // to -1.
        EXPECT_EQ(Constants::freeEggHurries(), 0) << c.freeHurries;
        EXPECT_EQ(dialogs.buyHC, c.buyDialogs) << c.freeHurries;
        EXPECT_EQ(hc(), 0);
        egg.Cleanup();
        Seconds(0.2);
    }
}

TEST_F(EggEntityTest, TheHatchMakesTheCaterpillarOfTheEggAndTheIncubatorsHatchClearsItsFlowers) {
    struct Case {
        bool inIncubator;
        float rise;
        bool flowerKept;
    };
    for (const Case& c : {Case{true, 0.3f, false}, Case{false, 0.5f, true}}) {
        summons->PlaceFlower(SummonFlowerType::Size, Flower("size", "1", "Small", 1.0f));
        EggEntity& egg = c.inIncubator ? EggInTheIncubator() : EggInGarden();
        egg.SetEggReadyToBeHatched();
        // The creature's ID and the egg's place are read before the tap, since the hatch takes the
        // egg away and the caterpillar is checked against both.
        const std::int32_t creature = egg.data.uniqueCreatureID;
        const eng::Vector3 at = egg.sceneObject().transform().localPosition();
        ASSERT_TRUE(egg.OnTouchUp({0.0f, 0.0f}));
        EXPECT_TRUE(egg.Hatching());
        EXPECT_FALSE(egg.OnTouchUp({0.0f, 0.0f})) << "a second tap on a hatching egg does nothing";
        EXPECT_EQ(summons->IsFlowerPlaced(SummonFlowerType::Size), c.flowerKept) << c.inIncubator;
        // The caterpillar comes at the end of this clip, which the test ends by hand. The result
        // of 1 shows that the clip was waiting on this egg.
        ASSERT_EQ(animator.End("Stage_0/Tansition", &egg), 1);
        Seconds(0.2);

        const auto made = Caterpillars();
        ASSERT_EQ(made.size(), 1u) << c.inIncubator;
        CaterpillarEntity& caterpillar = *made.front();
        EXPECT_EQ(caterpillar.data.uniqueCreatureID, creature);
        EXPECT_EQ(caterpillar.data.speciesIdentifier, "001");
        const auto pos = caterpillar.data.GetPos();
        EXPECT_NEAR(pos[0], at.x, 1e-4);
        // The caterpillar appears above the egg's place: 0.3 higher in the incubator, 0.5 in the
        // garden.
        EXPECT_NEAR(pos[1], at.y + c.rise, 1e-4) << c.inIncubator;
        EXPECT_EQ(caterpillar.spawningInGrowSpot, !c.inIncubator);
        EXPECT_EQ(Saved("TYPE_EGG"), 0u) << "the egg's record leaves with it";
        EXPECT_EQ(Saved("TYPE_CATERPILLAR"), 1u);

        // Its start-up's hook: the hatch has nothing left to wait for.
        ASSERT_TRUE(static_cast<bool>(caterpillar.OnInit));
        // A long wait is planted so that the hook has something to clear; timeLeft must still come
        // out as 0.
        caterpillar.waitTime = 600;
        caterpillar.OnInit();
        EXPECT_FALSE(caterpillar.maturing);
        EXPECT_EQ(caterpillar.timeLeft, 0);

        // The next case expects exactly one caterpillar and places a size flower of its own, so
        // this one's are removed.
        caterpillar.Cleanup();
        summons->RemoveAllFlowers();
        Seconds(0.2);
    }
}

TEST_F(EggEntityTest, ASavedEggOfAnUnknownSpeciesIsLoggedKeptAndNotMade) {
    EntityDataItem record;
    record.entityType = Constants::entityTypes().at("TYPE_EGG");
    record.GUID = "g77";
    record.speciesIdentifier = "999";
    record.SetPos(11.0f, 1.0f, 0.0f);
    // The record is in the inventory first, as after a load, so the test can tell a refused egg
    // from a deleted one.
    inventory->AddToCreatures(record);
    EntityDataItem copy = record;
    registry.CreateEntityFromData(copy, false);
    Seconds(0.3);
    EXPECT_TRUE(registry.GetEntitiesOfTypeList(record.entityType.value_or(""), false).empty());
    // The record outlives the refusal: the creature is not lost from the save because its species
    // could not be found.
    EXPECT_EQ(Saved("TYPE_EGG"), 1u);
    EXPECT_TRUE(capture.contains("unknown species '999'"));
}

TEST_F(EggEntityTest, TheShippedSkeletonPlaysTheSummonAndTheHatchToTheirEnds) {
    // The playing animator takes the place of the one that is ended by hand, before the egg is
    // made, so that the egg's clips run on it.
    skeletalAnimator = std::make_unique<VerrinGamePlatform::Animation::GameEntityAnimator>();
    entityAnimator = skeletalAnimator.get();
    EggEntity& egg = EggInGarden();
    bool landed = false;
    egg.PlaySummonSequence([&landed] { landed = true; });
    EXPECT_TRUE(Until([&] { return landed; }, 5.0)) << "the fall ends the summon's clips";
    egg.SetEggReadyToBeHatched();
    ASSERT_TRUE(egg.OnTouchUp({0.0f, 0.0f}));
    // No clip is ended by the test here: the hatch has to reach its own end within 5 s, and a clip
    // that never ends fails instead of hanging.
    EXPECT_TRUE(Until([this] { return !Caterpillars().empty(); }, 5.0)) << "the hatch clip ends in a caterpillar";
}

}  // namespace
