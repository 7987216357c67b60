// The special rewards over the real mini-event rules: a garden event whose path gives species 101 at
// node 2, species 102 at node 9 and a decoration at the last node (16 nodes 10 points apart). The block
// reveals them as the points reach nodes 7 and 9, follows the points only while shown, reads the rewards
// again at a new event and hands its taps to the detail panel, which shows a hidden species as a
// silhouette.
#include "platform/UI/MiniEventSpecialRewardBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/MiniEventFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventSpecialRewardBlock;
using VerrinGamePlatform::UI::MiniEventSpecialRewardPanel;
using Gifts = std::vector<std::vector<std::string>>;

constexpr const char* Decor = "012B";  // this game's decoration item string

// The constructor builds the whole chain in order: game data, decorations, a running event with
// its gifts, then the block and the panel on one page. Each test starts at zero points with the
// block not yet told to show.
class MiniEventSpecialRewardBlockTest : public test::MiniEventFixture {
protected:
    MiniEventSpecialRewardBlockTest() {
        // The reward rows are copied before ManualStart and written back after it, so the event
        // runs on the fixture's rows whatever the start does to that table.
        const auto rows = reference.MiniEventRewardData;
        auto decor = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
        decor->id = Decor;
        decor->setName = "E1";
        decor->desc = "DECOR_DESC";
        table<VerrinGamePlatform::Data::DecorationItem>().items = {decor};
        table<SetDetailsItem>().items = {MakeSet("E1", 1, 1)};
        // Species 101 has a rarity and a size, which the detail test reads back from the panel.
        // Both species belong to set E1, whose text is "Meadow".
        table<SpeciesItem>().items = {Species("101", "E1", "Rare", "Large"), Species("102", "E1")};
        reference.ManualStart();
        reference.MiniEventRewardData = rows;
        // Names are looked up by the item's own id, so "101" gives "Peacock" and Decor gives "Moss
        // stone". The {0} in DECOR_DESC takes the set's name, which makes "Found in the Meadow".
        texts.texts = {{"UNKNOWN", "Unknown"},
                       {"101", "Peacock"},
                       {"102", "Swallowtail"},
                       {"E1", "Meadow"},
                       {"Rare", "rare"},
                       {"Large", "large"},
                       {"SPECIAL_ABILITY_DECORATION", "A special decoration"},
                       {"MINIEVENT_FINISH_EVENT_TIP", "Finish the event"},
                       {Decor, "Moss stone"},
                       {"DECOR_DESC", "Found in the {0}"}};
        setMisc({{"decorSlotUnlockCosts", "[0]"}});
        decorations.Init(nullptr, reference, *inventory, texts, buffManager, time, misc, abilities);
        decorations.ManualStart();
        StartGardenEvent();
        // The index is the node, counted from 0, and "SC_1" fills the nodes that hold nothing
        // special. The block strips the prefix of an egg gift: "egg_101" becomes species id "101".
        Gifts gifts(16, {"SC_1"});
        gifts[2] = {"egg_101"};
        gifts[9] = {"egg_102"};
        gifts[15] = {Decor};
        SetGifts(gifts);
        eng::SceneObject& page = engine.createObject("RewardPage");
        block = &MiniEventSpecialRewardBlock::Build(page);
        panel = &MiniEventSpecialRewardPanel::Build(page);
        panel->Init(reference, nullptr, &texts, &decorations);
        block->Init(reference, nullptr, &texts, manager.get(), nullptr, &rules);
        // The block knows nothing of the panel; it passes an id and whether that reward is
        // revealed. The lambdas read the panel pointer at the tap, so it has to be built and
        // initialised before the first tap.
        block->BindActions(
            [this](const std::string& id, bool revealed) { panel->DisplaySpeciesDetail(id, revealed); },
            [this](const std::string& id, bool revealed) { panel->DisplayDecorDetail(id, revealed); });
        Tick(0.1);
    }

    // Writes the gifts into the event's bucket and has the manager build its rewards from them
    // again. A test that changes gifts later must also call OnMiniEventStarted, which is what
    // makes the block read the new rewards.
    void SetGifts(const Gifts& gifts) {
        bucket().rewardData.rewardContents = gifts;
        manager->InitRewards();
    }

    // Reads the object's own active flag, so a hidden parent does not make a part count as hidden
    // here.
    static bool Shown(const eng::Component* part) { return part->sceneObject().activeSelf(); }

    test::FakeLocalisationProvider texts;
    VerrinGamePlatform::Managers::BuffManager buffManager;
    VerrinGamePlatform::Managers::AbilityManager abilities;
    VerrinGamePlatform::Managers::DecorationManager decorations;
    MiniEventSpecialRewardBlock* block = nullptr;
    MiniEventSpecialRewardPanel* panel = nullptr;
};

// Node n is reached at (n + 1) * 10 points. The running totals are 0, 70, 80 and 100: 70 stops one
// node short of node 7, 80 reaches it and shows the second species, and 100 reaches node 9 and
// shows the decoration.
TEST_F(MiniEventSpecialRewardBlockTest, TheSecondSpeciesShowsFromNodeSevenAndTheDecorationFromNodeNine) {
    block->ShowBlock();
    EXPECT_EQ(block->Species1ID(), "101");
    EXPECT_EQ(block->Species2ID(), "102");
    EXPECT_EQ(block->DecorID(), Decor);
    EXPECT_FALSE(Shown(block->AllSpeciesCollected.get()));
    EXPECT_EQ(block->FinisheEventTip->text, "Finish the event");
    struct Step {
        int points;  // given before the step's checks
        bool species2, decor;
    };
    const Step steps[] = {{0, false, false}, {70, false, false}, {10, true, false}, {20, true, true}};
    const eng::Color dark = MiniEventSpecialRewardBlock::DISACTIVE_COLOR;
    const eng::Color lit = MiniEventSpecialRewardBlock::ACTIVE_COLOR;
    int total = 0;
    for (const Step& step : steps) {
        // The first step gives nothing, so its checks see the block exactly as ShowBlock drew it.
        // The later steps never call ShowBlock again, which proves that the shown block follows
        // the points by itself.
        if (step.points > 0) manager->GivePoints(step.points, 0);
        total += step.points;
        SCOPED_TRACE(total);
        EXPECT_EQ(block->Species1Bird->color, lit);
        EXPECT_EQ(block->Species1Name->text, "Peacock");
        EXPECT_EQ(block->Species2Bird->color, step.species2 ? lit : dark);
        EXPECT_EQ(block->Species2Egg->color, step.species2 ? lit : dark);
        // The node's face has its own colour for a node not yet reached, unlike the bird and the
        // egg, which share the dark one.
        EXPECT_EQ(block->Species2NodeFace->color,
                  step.species2 ? lit : MiniEventSpecialRewardBlock::COLOR_UNACHIEVED);
        EXPECT_EQ(Shown(block->Species2Shadow.get()), step.species2);
        EXPECT_EQ(block->Species2Name->text, step.species2 ? "Swallowtail" : "Unknown");
        EXPECT_EQ(block->DecorIcon->color, step.decor ? lit : dark);
        EXPECT_EQ(block->AbilityIconObj->activeSelf(), step.decor);
        // An unreached decoration shows a general text here, where an unreached species shows
        // "Unknown".
        EXPECT_EQ(block->DecorName->text, step.decor ? reference.GetLocalisedNameForItem(std::string(Decor))
                                                     : "A special decoration");
    }
}

TEST_F(MiniEventSpecialRewardBlockTest, AHiddenBlockIgnoresThePointsAndCatchesUpWhenShownAgain) {
    block->ShowBlock();
    block->HideBlock();
    // 80 points reach node 7, which would reveal the second species in a shown block. The old text
    // proves that the hidden block did not redraw; ShowBlock then draws from the manager's current
    // points.
    manager->GivePoints(80, 0);
    EXPECT_EQ(block->Species2Name->text, "Unknown");
    block->ShowBlock();
    EXPECT_EQ(block->Species2Name->text, "Swallowtail");
}

TEST_F(MiniEventSpecialRewardBlockTest, ASecondSpeciesNotReachedOpensItsDetailAsASilhouette) {
    block->ShowBlock();
    // No points were given, so the block hands over id "102" with revealed false, and the panel
    // hides the name and blackens the picture.
    block->DisplaySpecies2();
    Tick(0.1);
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->Title->text, "Unknown");
    EXPECT_EQ(panel->SpeciesImage->color, (eng::Color{0, 0, 0, 0.7f}));
    // Set, rarity and size tell even while the species is hidden.
    EXPECT_TRUE(panel->RegionObj->activeSelf());
    EXPECT_EQ(panel->RegionName->text, "Meadow");
    // The panel is still open from the second species. Opening the first over it must replace both
    // the "Unknown" title and the dark tint, since this species is revealed from zero points.
    block->DisplaySpecies1();
    Tick(0.1);
    EXPECT_EQ(panel->Title->text, "Peacock");
    EXPECT_EQ(panel->SpeciesImage->color, MiniEventSpecialRewardBlock::ACTIVE_COLOR);
    EXPECT_EQ(panel->RarityName->text, "rare");
    EXPECT_EQ(panel->SizeName->text, "large");
    EXPECT_FALSE(panel->AbilityObj->activeSelf()) << "this game shows no species ability";
}

TEST_F(MiniEventSpecialRewardBlockTest, AHiddenDecorationKeepsItsNameButTellsItsDescription) {
    block->ShowBlock();
    // A species is opened first so that its region row is switched on; the decoration that follows
    // has to switch it off again.
    block->DisplaySpecies1();
    Tick(0.1);
    block->DisplayDecor();
    Tick(0.1);
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->Title->text, "Unknown");
    EXPECT_EQ(panel->Desc->text, "Found in the Meadow");
    EXPECT_EQ(panel->SpeciesImage->color, (eng::Color{0, 0, 0, 0.7f}));
    EXPECT_FALSE(panel->RegionObj->activeSelf()) << "a species' rows stay away from a decoration";
    EXPECT_FALSE(panel->AbilityObj->activeSelf()) << "a decoration without an ability";
    // 100 points reach node 9, which reveals the decoration although its gift lies at node 15. The
    // tap is repeated because the revealed flag is passed to the panel with each tap.
    manager->GivePoints(100, 0);
    block->DisplayDecor();
    Tick(0.1);
    EXPECT_EQ(panel->Title->text, "Moss stone");
    EXPECT_EQ(panel->SpeciesImage->color, MiniEventSpecialRewardBlock::ACTIVE_COLOR);
}

TEST_F(MiniEventSpecialRewardBlockTest, ASpeciesMissingFromTheGameDataLeavesThePanelHiddenAndIsLogged) {
    Gifts gifts(16, {"SC_1"});
    gifts[2] = {"egg_999"};
    SetGifts(gifts);
    // ShowBlock is not called in this test: the start of an event alone makes the block read its
    // rewards, so the id is there before any showing.
    manager->OnMiniEventStarted(true);
    Tick(0.1);
    ASSERT_EQ(block->Species1ID(), "999");
    // Species 999 has no entry in the species table, so the panel finds nothing to draw, stays
    // closed and logs the id.
    block->DisplaySpecies1();
    Tick(0.1);
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(log.contains("No species '999'"));
}

TEST_F(MiniEventSpecialRewardBlockTest, ANewEventWithoutSpecialRewardsShowsOnlyTheCollectedNote) {
    // The block lives on with its menu: a new event's rewards replace the last one's.
    SetGifts(Gifts(16, {"SC_1"}));
    // The constructor's event had given the block two species and a decoration. The checks below
    // fail if any of those ids outlives the new start.
    manager->OnMiniEventStarted(true);
    Tick(0.1);
    block->ShowBlock();
    EXPECT_TRUE(block->Species1ID().empty());
    EXPECT_FALSE(block->Species1Obj->activeSelf());
    EXPECT_FALSE(block->Species2Obj->activeSelf());
    EXPECT_FALSE(block->DecorObj->activeSelf());
    // The collected note and the finish tip take turns: with no special reward left to show, the
    // note appears and the tip goes.
    EXPECT_TRUE(Shown(block->AllSpeciesCollected.get()));
    EXPECT_FALSE(Shown(block->FinisheEventTip.get()));
    int taps = 0;
    // Both actions count into one number, so a tap handed to either of them would be noticed.
    block->BindActions([&](const std::string&, bool) { ++taps; }, [&](const std::string&, bool) { ++taps; });
    block->DisplayDecor();
    EXPECT_EQ(taps, 0) << "no decoration, no detail";
}

}  // namespace
