// The garden mini-event's tutorial steps over the real mini-event and garden rules, the real interface
// root and the mini-event menu built as the game builds it: planting until every spot is planted, a step
// whose own condition fails leaving the grant to the others, the one-time fertiliser, the harvest that
// leaves nothing ripe and the tutored pack of exactly five seeds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/UI/Button.h"
#include "game/Tutorial/MiniEventTutorialSteps.h"
#include "game/Tutorial/TutorialEventHarvestingPlant.h"
#include "game/Tutorial/TutorialEventPlantingSeed.h"
#include "game/Tutorial/TutorialEventUsingFertiliser.h"
#include "game/Tutorial/TutorialEventUsingSeedPack.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventPlantViewData.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "tests/game/Tutorial/TutorialRig.h"
#include "tests/support/MiniEventMenuFixture.h"

namespace {

using Glissom::Tutorial::TutorialEventHarvestingPlant;
using Glissom::Tutorial::TutorialEventPlantingSeed;
using Glissom::Tutorial::TutorialEventUsingFertiliser;
using Glissom::Tutorial::TutorialEventUsingSeedPack;
using test::tutorial::TutorialRig;
using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;

// Step ids, not class names: Begin takes the class name and the id apart, and completion, the live
// step and the selector's grant are then all looked up by id.
constexpr const char* PlantStep = "MINI_EVENT_TUT_PLANTSEEDS";
constexpr const char* FertiliserStep = "MINI_EVENT_TUT_FERTILISER";

// Runs a single garden step at a time against the real garden rules. Tests change the garden
// through the inventory and gardenRules, then read the outcome from the step, the selector and the
// rig's completion record.
class MiniEventGardenTutorialStepsTest : public test::MiniEventMenuFixture {
protected:
    using TutorialNode = VerrinGamePlatform::Tutorials::TutorialNode;

    MiniEventGardenTutorialStepsTest() {
        TutorialNode::Services services;
        services.miniEventManager = manager.get();
        services._gardenEventManager = gardenRules.get();
        services.menuSceneController = &menus;
        services.coroutineManager = &runner;
        // Set before Build, so the hook is already in place when the rig sets up the tutorial
        // engine; it registers the mini-event step classes on the selector it is handed.
        rig.registerMore = [](auto& selector) {
            Glissom::Tutorial::RegisterMiniEventTutorialSteps(selector);
        };
        rig.Build(engine, *root, *inventory, analytics, services);
        // The event's window opens 10 seconds before T0 and closes five days after it, so T0
        // itself falls inside a running garden event.
        Item("event", T0 - 10, T0 + 5 * DaySeconds, MiniEventType::Garden);
        manager->ManualStart(false);
        SaveOneSCGifts();
    }
    // The services hold raw pointers to the manager, the garden rules and the menus owned by the
    // base fixture, so the rig is killed here while those still exist.
    ~MiniEventGardenTutorialStepsTest() override { rig.Kill(); }

    MenuMiniEventView* OpenGarden() {
        return Open([this] { root->OpenMiniEventGardenView(); });
    }
    // Starts the step after a complete one; its object is made and started within a second.
    template <class Step>
    Step* Begin(const char* stepClass, const char* id) {
        rig.Start(TutorialRig::Step(stepClass, id));
        // Polls for at most 120 frames, then runs two more so the new step has had updates before
        // it is inspected. If the step never appears the lookup below returns null, which is why
        // callers assert on the result.
        FramesUntil([&] { return rig.Live<Step>(id) != nullptr; }, 120);
        Frame(2);
        return rig.Live<Step>(id);
    }
    // Adds the seed it is about to plant, so the count of held seeds is the same afterwards. A
    // failed assertion here returns only from this helper; the calling test carries on.
    void Plant(int spot) {
        inventory->MiniEventModifySeed(0, 1);
        ASSERT_TRUE(gardenRules->PlantSeedOnSpot(spot, 0));
    }
    int Fertiliser() const { return gardenRules->GetOwnedFertiliserNum(); }
    // The event's start gives its own fertiliser; the tests set what is held.
    void HoldFertiliser(int count) { inventory->MiniEventModifyFertiliser(count - Fertiliser()); }

    TutorialRig rig;
};

TEST_F(MiniEventGardenTutorialStepsTest,
       PlantingFromFourSpotsAndTwoSeedsEndsAtTheFifthAndShowsTheFertiliserButton) {
    for (int spot = 0; spot < 4; ++spot) Plant(spot);
    // Two seeds for one empty spot: planting spot 4 leaves one over, so the step can only be
    // ending because the spots are full, not because the seeds ran out.
    inventory->MiniEventModifySeed(1, 2);
    MenuMiniEventView* menu = OpenGarden();
    ASSERT_NE(menu, nullptr);
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventGardenPage*>(menu->GardenPage.get());
    // Hidden beforehand, so finding it active at the end shows that the step's completion turned
    // it on.
    page->ButtonUseFertiliser.get()->sceneObject().setActive(false);
    auto* step = Begin<TutorialEventPlantingSeed>("TutorialEventPlantingSeed", PlantStep);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->Started());
    EXPECT_TRUE(step->MenuHandled()) << "the open menu is found at the start";
    EXPECT_EQ(rig.selector->ProcessingTutorialID(), PlantStep);
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_FALSE(rig.Complete(PlantStep));
    ASSERT_TRUE(gardenRules->PlantSeedOnSpot(4, 1));
    EXPECT_TRUE(rig.Complete(PlantStep)) << "all five spots planted, one seed left";
    EXPECT_TRUE(page->ButtonUseFertiliser.get()->sceneObject().activeSelf());
}

TEST_F(MiniEventGardenTutorialStepsTest, AStepWhoseOwnConditionFailsWaitsWithoutHoldingTheGrant) {
    for (int spot = 0; spot < 5; ++spot) Plant(spot);
    // The five plantings used up their own seeds. This extra one meets the need for a seed,
    // leaving the lack of an empty spot as the sole reason not to start.
    inventory->MiniEventModifySeed(0, 1);
    auto* step = Begin<TutorialEventPlantingSeed>("TutorialEventPlantingSeed", PlantStep);
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->Started()) << "seeds but no empty spot";
    EXPECT_EQ(rig.selector->ProcessingTutorialID(), "");
    EXPECT_TRUE(rig.selector->OnTutorialStartHandle("another")) << "another step still gets the grant";
}

// Fertiliser held before the step begins, and the count expected once it has started.
struct FertiliserCase {
    int owned;
    int after;
};

class MiniEventFertiliserStepTest : public MiniEventGardenTutorialStepsTest,
                                    public testing::WithParamInterface<FertiliserCase> {};

TEST_P(MiniEventFertiliserStepTest, OneFertiliserIsGivenOnlyToAPlayerWithoutAny) {
    Plant(0);
    HoldFertiliser(GetParam().owned);
    auto* step = Begin<TutorialEventUsingFertiliser>("TutorialEventUsingFertiliser", FertiliserStep);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->Started());
    // Read before anything is used, so it measures the step's gift alone: 0 held becomes 1, while
    // 3 held stays 3.
    EXPECT_EQ(Fertiliser(), GetParam().after);
    ASSERT_TRUE(gardenRules->UseFertiliser());
    // No frame runs after the use, so the step must complete within the UseFertiliser call itself.
    EXPECT_TRUE(rig.Complete(FertiliserStep));
}

// One case on each side of the rule: an empty stock is topped up to one, an existing stock is left
// alone.
INSTANTIATE_TEST_SUITE_P(Owned, MiniEventFertiliserStepTest,
                         testing::Values(FertiliserCase{0, 1}, FertiliserCase{3, 3}));

TEST_F(MiniEventGardenTutorialStepsTest, TheFertiliserStepRunAgainAfterAKillGivesNoSecondOne) {
    Plant(0);
    HoldFertiliser(0);
    ASSERT_NE(Begin<TutorialEventUsingFertiliser>("TutorialEventUsingFertiliser", FertiliserStep), nullptr);
    ASSERT_EQ(Fertiliser(), 1);
    // Spent where the step did not hear it, then the game killed before the step ended.
    inventory->MiniEventModifyFertiliser(-1);
    // Begin is not used after this, since it would start the chain afresh; the wait below repeats
    // its polling to pick up the step that the restart brings back.
    rig.Restart();
    FramesUntil([&] { return rig.Live<TutorialEventUsingFertiliser>(FertiliserStep) != nullptr; }, 120);
    Frame(2);
    auto* again = rig.Live<TutorialEventUsingFertiliser>(FertiliserStep);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Started());
    // The player again holds none, the same state that earned a gift the first time, so a count of
    // 0 shows the step does not decide by the stock alone.
    EXPECT_EQ(Fertiliser(), 0) << "the grant is in the save";
}

TEST_F(MiniEventGardenTutorialStepsTest, TheHarvestStepEndsAtTheHarvestThatLeavesNothingRipe) {
    Plant(0);
    Plant(1);
    // Thirty days in seconds, 2,592,000, enough to ripen both plants at once, as the next check
    // confirms.
    gardenRules->DebugFastGrow(30 * 86400);
    ASSERT_EQ(gardenRules->GetNumReadyPlants(), 2);
    ASSERT_NE(
        Begin<TutorialEventHarvestingPlant>("TutorialEventHarvestingPlant", "MINI_EVENT_TUT_HARVESTPLANT"),
        nullptr);
    // Held by reference and indexed again after the first harvest: entry 1 must still be the
    // second plant then, so harvesting must not remove or shift entries.
    auto& views = gardenRules->PlantViewDataList();
    ASSERT_TRUE(gardenRules->HarvestSpot(views[0]));
    EXPECT_FALSE(rig.Complete("MINI_EVENT_TUT_HARVESTPLANT")) << "one plant still ripe";
    ASSERT_TRUE(gardenRules->HarvestSpot(views[1]));
    EXPECT_TRUE(rig.Complete("MINI_EVENT_TUT_HARVESTPLANT"));
}

TEST_F(MiniEventGardenTutorialStepsTest, ABasicPackOpenedInTheSeedPackStepYieldsExactlyFiveSeeds) {
    auto* step = Begin<TutorialEventUsingSeedPack>("TutorialEventUsingSeedPack", "MINI_EVENT_TUT_OPENSEEDS");
    ASSERT_NE(step, nullptr);
    // The step raises this flag on the garden rules when it starts, so the pack has to be opened
    // after Begin to be a tutored one.
    EXPECT_TRUE(gardenRules->Tutorialing);
    inventory->MiniEventModifySeedPack("seedPackA", 1);
    // Taken after the pack is added and just before it opens, so seeds already held do not count
    // towards the five.
    const int before = gardenRules->GetOwnedSeedNum();
    ASSERT_TRUE(gardenRules->OpenPack(MiniEventSeedPackTypes::seedPackA));
    EXPECT_EQ(gardenRules->GetOwnedSeedNum() - before, 5);
    EXPECT_TRUE(rig.Complete("MINI_EVENT_TUT_OPENSEEDS"));
    // Completion also lowers the flag, so the tutored mode does not outlast the step.
    EXPECT_FALSE(gardenRules->Tutorialing);
}

}  // namespace
