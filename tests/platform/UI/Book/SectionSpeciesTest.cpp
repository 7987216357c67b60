#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/platform/UI/Book/SpeciesBookFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class SectionSpeciesTest : public test::SpeciesBookFixture {
protected:
    SectionSpecies& Page(const std::string& speciesID) {
        StartSpecies();
        auto& section = MakeSpeciesSection();
        OpenSpecies(section, speciesID);
        return section;
    }
    std::vector<Levels> Marked(const SectionSpecies& section) const {
        std::vector<Levels> marked;
        for (int level = 0; level < 6; ++level)
            if (section.ReticleFor(static_cast<Levels>(level)) != nullptr)
                marked.push_back(static_cast<Levels>(level));
        return marked;
    }
    // Presses a level's marker as a tap does.
    static void Press(SectionSpecies& section, Levels level) {
        auto* marker = section.ReticleFor(level);
        ASSERT_NE(marker, nullptr);
        marker->OnReticlePressed();
    }
    // Runs the frames of the claim's second and a little more.
    void Second() { Frames(12); }
    int Stage(const std::string& id) { return inventory->GetPediaClaimedStage(id); }
};

// Highest level 3 and nothing claimed: four levels are claimable together; claiming the pupa alone
// counts the three below it as claimed, and their rewards are never paid.
TEST_F(SectionSpeciesTest, FourLevelsClaimableAtOnceAndThePupaClaimCountsTheLowerOnes) {
    Mature("A01", 3, 0);
    auto& page = Page("A01");
    EXPECT_EQ(Marked(page), (std::vector<Levels>{Levels::coreEntity, Levels::caterpillar, Levels::scienceName,
                                                 Levels::pupa}));
    EXPECT_EQ(page.NameLabel->text, "text of A01");
    const std::int64_t sc = inventory->GetSC();

    Press(page, Levels::pupa);
    Frames(2);
    EXPECT_EQ(Stage("A01"), 0) << "claimed only a second after the press";
    Second();
    EXPECT_EQ(Stage("A01"), 4);
    EXPECT_EQ(inventory->GetSC(), sc + 50);
    EXPECT_EQ(page.MaterialOf("Stage2Image"), "unlocked");
    EXPECT_EQ(decremented, (std::vector<PediaBookSection>{PediaBookSection::Sets}));

    // The markers still shown below it pay nothing when pressed.
    Press(page, Levels::caterpillar);
    Second();
    EXPECT_EQ(inventory->GetSC(), sc + 50);
    EXPECT_EQ(Stage("A01"), 4);

    OpenSpecies(page, "A01");
    EXPECT_TRUE(Marked(page).empty());
    EXPECT_EQ(page.MaterialOf("Stage3Image"), "unlocked");
    EXPECT_EQ(page.ScientificNameLabel->text, "Pieris A01");
}

TEST_F(SectionSpeciesTest, EachClaimPaysItsLevelsRewardAndTheStageStopsAtSix) {
    Mature("A01", 5, 0);
    auto& page = Page("A01");
    struct Step {
        Levels level;
        int stage;
        std::int64_t sc, hc;
    };
    const std::int64_t sc = inventory->GetSC(), hc = inventory->GetHC();
    const Step steps[] = {
        {Levels::coreEntity, 1, 25, 0}, {Levels::caterpillar, 2, 75, 0}, {Levels::scienceName, 3, 125, 0},
        {Levels::pupa, 4, 175, 0},      {Levels::fact, 5, 225, 0},       {Levels::badgeAbility, 6, 225, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.level));
        Press(page, step.level);
        Second();
        EXPECT_EQ(Stage("A01"), step.stage);
        EXPECT_EQ(inventory->GetSC() - sc, step.sc);
        EXPECT_EQ(inventory->GetHC() - hc, step.hc);
    }
    EXPECT_TRUE(Marked(page).empty());
    inventory->ModifyPediaClaimedStage("A01", 9);
    EXPECT_EQ(Stage("A01"), 6);
    EXPECT_EQ(page.FactLabel->text, "Key not found: A01_DESC");
    // The badge's hard currency is told as the sixth level's.
    EXPECT_EQ(ledgerCalls().back(), (test::RecordingLedgerServer::Call{"add", "SpeciesPedia_Unlock6", 2, 0}));
}

// A press twice, a press again on the page shown anew while its claim waits, a page turned to another
// species and a book closed within the second: each claim is recorded and paid once.
TEST_F(SectionSpeciesTest, AClaimIsPaidOnceWhateverHappensWithinItsSecond) {
    Mature("A01", 3, 0);
    Mature("A02", 0, 0);
    auto& page = Page("A01");
    const std::int64_t sc = inventory->GetSC();
    int claimedMessages = 0;
    const auto heard = [&claimedMessages](std::string) { ++claimedMessages; };
    const eng::Delegate<std::string> listener(heard);
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnPediaClaimed, listener);

    auto* marker = page.ReticleFor(Levels::coreEntity);
    ASSERT_NE(marker, nullptr);
    marker->OnReticlePressed();
    marker->OnReticlePressed();
    OpenSpecies(page, "A01");
    EXPECT_EQ(page.ReticleFor(Levels::coreEntity), nullptr) << "no marker while its claim waits";
    OpenSpecies(page, "A02");
    Second();
    EXPECT_EQ(Stage("A01"), 1);
    EXPECT_EQ(inventory->GetSC(), sc + 25);
    EXPECT_EQ(claimedMessages, 1);
    EXPECT_EQ(page.NameLabel->text, "text of A02") << "the page turned shows the other species untouched";

    // The book closed (its page hidden) within the second: the claim is made all the same.
    OpenSpecies(page, "A01");
    Press(page, Levels::caterpillar);
    page.sceneObject().setActive(false);
    Second();
    EXPECT_EQ(Stage("A01"), 2);
    EXPECT_EQ(inventory->GetSC(), sc + 75);
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnPediaClaimed, listener);
}

// The page gone (the game scene ended) before the second: nothing is recorded and the level waits,
// claimable, at the next opening.
TEST_F(SectionSpeciesTest, APageGoneWithinTheSecondLeavesTheLevelClaimable) {
    Mature("A01", 1, 0);
    auto& page = Page("A01");
    const std::int64_t sc = inventory->GetSC();
    Press(page, Levels::caterpillar);
    page.sceneObject().destroy();
    Second();
    EXPECT_EQ(Stage("A01"), 0);
    EXPECT_EQ(inventory->GetSC(), sc);

    auto& again = MakeSpeciesSection();
    OpenSpecies(again, "A01");
    EXPECT_EQ(Marked(again), (std::vector<Levels>{Levels::coreEntity, Levels::caterpillar}));
}

// A save written at any frame of a claim, read back, holds the claim and its reward both or neither.
TEST_F(SectionSpeciesTest, ASaveAtEachFrameOfAClaimHoldsItOnceOrNotAtAll) {
    Mature("A01", 0, 0);
    auto& page = Page("A01");
    Press(page, Levels::coreEntity);
    std::set<std::pair<int, std::int64_t>> seen;
    for (int frame = 0; frame < 16; ++frame) {
        VerrinGamePlatform::Data::VerrinGameSaveData read;
        read.FromJsonOverwrite(save.ToJson());
        const auto& items = read.collectionBucket.attributes.collectionList.items;
        const auto found = items.find("A01");
        const int stage = found != items.end() ? found->second.pediaClaimStage.value_or(0) : 0;
        seen.insert({stage, read.playerBucket.Inventory.hd.value_or(0)});
        engine.tick(0.1);
    }
    const std::int64_t before = seen.begin()->second;
    EXPECT_EQ(seen, (std::set<std::pair<int, std::int64_t>>{{0, before}, {1, before + 25}}));
}

TEST_F(SectionSpeciesTest, TheEggButtonWaitsForAScoreAboveTheUnlockScore) {
    setMisc({{"layUnlockScore", "100"}});
    Mature("A01", 0, 0);
    auto& page = Page("A01");
    inventory->SetHC(1000);
    struct Case {
        int score;
        int slots;
        bool room;
        bool can;
    };
    const Case cases[] = {
        {100, 1, true, false}, {101, 1, true, true}, {101, 0, true, false}, {101, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        inventory->SetPlayerScore(c.score);
        eggSlots = c.slots;
        roomInGarden = c.room;
        EXPECT_EQ(page.CheckCanLayEgg(), c.can);
    }
    EXPECT_TRUE(page.buyEggButtonCostButton->sceneObject().activeSelf());

    // Never matured: no button.
    OpenSpecies(page, "A02");
    EXPECT_FALSE(page.buyEggButtonCostButton->sceneObject().activeSelf());
}

TEST_F(SectionSpeciesTest, TheEggPurchaseSpendsAndGivesInOneFrameOrNotAtAll) {
    Mature("A01", 0, 0);
    auto& page = Page("A01");
    const int price = reference.GetLayCostForID("A01", true);
    std::vector<std::string> eggs;

    // Without the game's egg action nothing could give the egg: nothing is spent.
    inventory->SetHC(price);
    page.OnBuyEggButtonPressed();
    EXPECT_EQ(inventory->GetHC(), price);

    book->createEggAction = [&eggs](const std::string& id) { eggs.push_back(id); };
    inventory->SetHC(price - 1);
    page.OnBuyEggButtonPressed();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(eggs.empty());

    inventory->SetHC(price + 3);
    page.OnBuyEggButtonPressed();
    EXPECT_EQ(inventory->GetHC(), 3);
    EXPECT_EQ(eggs, (std::vector<std::string>{"A01"}));
    EXPECT_EQ(EventCount("LayEgg"), 1);
}

TEST_F(SectionSpeciesTest, ANeverMaturedSpeciesShowsEverythingLocked) {
    table<SpeciesItem>().items[1]->sex = "M";
    auto& page = Page("A02");
    EXPECT_TRUE(Marked(page).empty());
    EXPECT_EQ(page.NameLabel->text, "text of UNKNOWN_SPECIES");
    EXPECT_EQ(page.FactLabel->text, "Key not found: SPECIES_UNLOCK_INFO_NORMAL");
    EXPECT_EQ(page.MaterialOf("Stage1Image"), "locked");
    EXPECT_FALSE(page.CompletionBadge->sceneObject().activeSelf());
    // Its sex in any letter case shows whatever its state.
    EXPECT_TRUE(page.SexIconMale->activeSelf());
    EXPECT_FALSE(page.SexIconFemale->activeSelf());
}

}  // namespace

namespace {

// A downloaded reward text that does not read is logged and pays nothing; the claim is still recorded.
TEST_F(SectionSpeciesTest, AStartRewardThatDoesNotReadOrIsEmptyPaysNothing) {
    struct Case {
        const char* text;
        std::int64_t paid;
        bool logged;
    };
    const Case cases[] = {{"SC:25", 25, false}, {"SC:lots", 0, true}, {"SC:0", 0, false}, {"", 0, false}};
    auto& species = *table<SpeciesItem>().items[0];
    Mature("A01", 0, 0);
    auto& page = Page("A01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        species.pediaStartReward = c.text;
        capture.clear();
        species.OnAfterDeserialize();
        EXPECT_EQ(capture.contains("Bad pediaStartReward"), c.logged);
        Counters("A01").pediaClaimStage = 0;
        OpenSpecies(page, "A01");
        const std::int64_t sc = inventory->GetSC();
        Press(page, Levels::coreEntity);
        Second();
        EXPECT_EQ(Stage("A01"), 1);
        EXPECT_EQ(inventory->GetSC() - sc, c.paid);
    }
}

}  // namespace
