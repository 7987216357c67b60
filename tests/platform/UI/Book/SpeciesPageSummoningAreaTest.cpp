/*
 * The tests give the player flowers of known strengths, call SetUp for species A01 and read back
 * what the panel shows, offers and charges. Flowers held in the inventory go in first, since the
 * expectations describe the panel as it stands after SetUp. Later steps tap the panel's handlers
 * and follow the effect through the shared inventory, the recorded dialogs and the events. The
 * small helpers turn displays, flower lists and icons into plain values, so that one comparison
 * covers a whole line of the panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/UI/Book/SummonItemDisplay.h"
#include "tests/platform/UI/Book/SpeciesBookFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::SummonFlowerType;
using VerrinGamePlatform::UI::SummonItemDisplay;
using Percent = SummonItemDisplay::Percentages;
using State = SummonItemDisplay::TextStates;

class SpeciesPageSummoningAreaTest : public test::SpeciesBookFixture {
protected:
    // StartSpecies has to come first: it builds the container that the panel's factory is then
    // resolved from.
    SummoningArea& MakeArea() {
        StartSpecies();
        return container.resolve<SummoningArea::Factory>().Create();
    }
    std::shared_ptr<SpeciesItem> A01() { return reference.GetSpecies("A01"); }

    // The defaulted comparison checks strength, state and label together, so a right label with a
    // wrong state still fails.
    struct Line {
        Percent percent;
        State state;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    static Line LineOf(const eng::Ref<SummonItemDisplay>& display) {
        return {display->Percentage(), display->TextState(), display->_percentageText->text};
    }
    // A null entry becomes "none", so it shows up in the compared list instead of being
    // dereferenced.
    static std::vector<std::string> Ids(const std::vector<SummoningArea::FlowerPtr>& flowers) {
        std::vector<std::string> ids;
        for (const auto& flower : flowers) ids.push_back(flower ? flower->flowerID : "none");
        return ids;
    }
    // The order is fixed as middle, left, right, bottom. Only each icon's own active flag is read,
    // so the list says nothing about whether the parent that holds the top-up is shown.
    static std::vector<std::string> ShownIcons(const SummoningArea& area) {
        std::vector<std::string> shown;
        for (const auto* icon :
             {&area._topUpItemMiddle, &area._topUpItemLeft, &area._topUpItemRight, &area._topUpItemBottom})
            if ((*icon)->sceneObject().activeSelf()) shown.push_back((*icon)->sceneObject().name());
        return shown;
    }
};

TEST_F(SpeciesPageSummoningAreaTest, HiddenBeforeTheFrogStepForAnUnavailableSetAndForSpecialSets) {
    struct Case {
        const char* why;
        bool frogStepDone;
        int setType;
        int unlockScore;
    };
    const Case cases[] = {
        {"frog step not done", false, 1, 0},
        {"set not available yet", true, 1, 1000},
        {"frog set", true, 4, 0},
        {"event set", true, 2, 0},
    };
    auto& area = MakeArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture's constructor completes the step, and so may the case before, so each case
        // clears the list and completes it again only if it needs to.
        inventory->TutorialBucketData()->completelist.clear();
        if (c.frogStepDone) inventory->CompleteTutorial(SummoningArea::UNLOCK_TUTORIAL_STEP);
        auto set = reference.GetSetDetails("S001");
        set->setType = c.setType;
        set->unlockScore = c.unlockScore;
        // With a flower held in each case, an empty inventory cannot be what hides the panel.
        Hold("set_1", {1, 0, 0, 0});
        area.SetUp(A01());
        EXPECT_FALSE(area.sceneObject().activeSelf());
        set->setType = 1;
        set->unlockScore = 0;
        area.SetUp(A01());
        // Only the cases with the frog step done must show the panel once the set is ordinary
        // again; for the first case this holds either way.
        EXPECT_TRUE(area.sceneObject().activeSelf() || !c.frogStepDone);
    }
}

// One 10 % set flower, two 20 % rarity flowers and no size flower.
TEST_F(SpeciesPageSummoningAreaTest, WeakFlowersShowWhatFusingReachesAndATopUpOfThreeTraits) {
    auto& area = MakeArea();
    Hold("set_1", {1, 0, 0, 0});
    Hold("rarity_1", {0, 2, 0, 0});
    area.SetUp(A01());

    EXPECT_EQ(LineOf(area._setDisplay), (Line{Percent::Ten, State::Normal, "10%"}));
    EXPECT_EQ(LineOf(area._rarityDisplay), (Line{Percent::Fifty, State::Fuse, "50%"}));
    EXPECT_EQ(LineOf(area._sizeDisplay), (Line{Percent::None, State::Normal, ""}));
    EXPECT_TRUE(area._rarityDisplay->_numberIconParent->sceneObject().activeSelf());
    EXPECT_EQ(area._sizeDisplay->ItemIconMaterial(), area._sizeDisplay->_noItemsMaterial);
    // The two 20 % rarity flowers count as the 50 % flower they fuse into, though no such flower
    // is held yet. The size trait has nothing and adds no entry.
    EXPECT_EQ(Ids(area.AllMaxSummonItems()), (std::vector<std::string>{"set_1_010", "rarity_1_050"}));
    EXPECT_TRUE(area.CanSummon());
    EXPECT_TRUE(area._fusePlaceButton->interactable);
    EXPECT_EQ(area._fusePlaceButtonText->text, "text of FUSE_PLACE");

    // The list fits fusing in pairs up to 100 %. For the set, the held 10 with a bought 10 makes
    // 20, with a bought 20 makes 50, with a bought 50 makes 100. The rarity pair already reaches
    // 50 and needs one more 50, and the empty size trait needs a whole flower.
    EXPECT_EQ(Ids(area.TopUpItems()), (std::vector<std::string>{"set_1_050", "set_1_020", "set_1_010",
                                                                "rarity_1_050", "size_1_100"}));
    EXPECT_GT(area.TopUpCost(), 0);
    EXPECT_EQ(area._topUpCostText->text, std::to_string(area.TopUpCost()));
    EXPECT_TRUE(area._topUpParent->activeSelf());
    EXPECT_EQ(ShownIcons(area), (std::vector<std::string>{"ItemLeft", "ItemRight", "ItemBottom"}));
    EXPECT_EQ(area._mainPanel->anchoredPosition(), (eng::Vector2{0.0f, 0.0f}));
}

TEST_F(SpeciesPageSummoningAreaTest, WholeFlowersOfEveryTraitReadPlaceWithoutATopUp) {
    auto& area = MakeArea();
    Hold("set_1", {0, 0, 0, 1});
    Hold("rarity_1", {0, 0, 0, 1});
    Hold("size_1", {0, 0, 0, 1});
    area.SetUp(A01());
    for (const auto* line : {&area._setDisplay, &area._rarityDisplay, &area._sizeDisplay})
        EXPECT_EQ(LineOf(*line), (Line{Percent::OneHundred, State::Max, "100%"}));
    EXPECT_EQ(area._fusePlaceButtonText->text, "text of PLACE");
    EXPECT_FALSE(area._topUpParent->activeSelf());
    // Without the top-up the main panel sits 60 units lower than the zero position it has beside
    // one.
    EXPECT_EQ(area._mainPanel->anchoredPosition(), (eng::Vector2{0.0f, -60.0f}));

    // Nothing held: every line empty and the button off.
    inventory->SetFlowerInventory({});
    area.SetUp(A01());
    EXPECT_FALSE(area.CanSummon());
    EXPECT_FALSE(area._fusePlaceButton->interactable);
    EXPECT_EQ(ShownIcons(area), (std::vector<std::string>{"ItemLeft", "ItemRight", "ItemBottom"}));

    // A set that sells no flowers shows no top-up whatever is held.
    reference.GetSetDetails("S001")->disableBuyFlower = true;
    area.SetUp(A01());
    EXPECT_FALSE(area._topUpParent->activeSelf());
}

// The top-up spends and gives in one frame, once: a second dialog confirmed after the first bought the
// flowers buys nothing, and a balance spent between the dialog and its confirm is not taken below the price.
TEST_F(SpeciesPageSummoningAreaTest, TheTopUpSpendsAndGivesOnceAndOnlyWhatCanBePaidWhenConfirmed) {
    auto& area = MakeArea();
    Hold("set_1", {1, 0, 0, 0});
    area.SetUp(A01());
    const int cost = area.TopUpCost();
    // The ids are copied before the purchase because the panel's own list is empty afterwards.
    const auto bought = Ids(area.TopUpItems());
    ASSERT_GT(cost, 0);

    // One short of the price: the tap leads to the dialog for buying HC and no confirmation is
    // opened.
    inventory->SetHC(cost - 1);
    area.HandleTopUpButtonTapped();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(dialogs.opened.empty());

    // Both taps come before either confirm, so both dialogs are opened at a payable price. Only
    // one purchase may go through, which leaves cost + 5 - cost = 5.
    inventory->SetHC(cost + 5);
    area.HandleTopUpButtonTapped();
    area.HandleTopUpButtonTapped();
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].text, "text of TOPUP_DIALOGUE_TEXT");
    dialogs.opened[0].confirm();
    dialogs.opened[1].confirm();
    EXPECT_EQ(inventory->GetHC(), 5);
    // At least one, not exactly one, because set_1_010 was held before and is also among the
    // bought flowers.
    for (const std::string& id : bought) EXPECT_GE(inventory->GetFlowerCountInInventory(id), 1) << id;
    EXPECT_EQ(inventory->GetFlowerCountInInventory("size_1_100"), 1);
    EXPECT_TRUE(area.TopUpItems().empty());
    EXPECT_EQ(EventCount("HCSink"), 1);

    // Spent elsewhere while the dialog was open: the confirm buys nothing.
    inventory->SetFlowerInventory({});
    area.SetUp(A01());
    // The balance is exactly the price when the dialog opens and one below it at the confirm, so
    // the check has to be made again on confirming.
    inventory->SetHC(area.TopUpCost());
    area.HandleTopUpButtonTapped();
    inventory->SetHC(area.TopUpCost() - 1);
    dialogs.opened.back().confirm();
    EXPECT_EQ(inventory->GetHC(), area.TopUpCost() - 1);
    EXPECT_EQ(inventory->GetFlowerCountInInventory("size_1_100"), 0);
}

TEST_F(SpeciesPageSummoningAreaTest, FuseAndPlaceWithoutAnIncubatorFusesPlacesAndRebuildsThePanel) {
    auto& area = MakeArea();
    Hold("set_1", {1, 0, 0, 0});
    Hold("rarity_1", {0, 2, 0, 0});
    area.SetUp(A01());
    area.HandleFuseAndPlaceButtonTapped();
    EXPECT_EQ(inventory->GetFlowerCountInInventory("rarity_1_050"), 1);
    EXPECT_EQ(inventory->GetFlowerCountInInventory("rarity_1_020"), 0);
    // An empty id and an absent slot both read as "" here. The size slot must read so, since no
    // size flower was held to place.
    EXPECT_EQ(inventory->GetPlacedFlowerData(SummonFlowerType::Region).value_or(""), "set_1_010");
    EXPECT_EQ(inventory->GetPlacedFlowerData(SummonFlowerType::Rarity).value_or(""), "rarity_1_050");
    EXPECT_EQ(inventory->GetPlacedFlowerData(SummonFlowerType::Size).value_or(""), "");
    // Rebuilt: the rarity flower is now held as it is shown.
    EXPECT_EQ(LineOf(area._rarityDisplay), (Line{Percent::Fifty, State::Normal, "50%"}));
    EXPECT_EQ(area._fusePlaceButtonText->text, "text of PLACE");
}

}  // namespace
