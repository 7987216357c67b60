// The sets section over the collection rules: which sets and species it shows and in which order (bad
// rows left out, logged), a set taller than a page spread with its page in the title, containers reused
// by position, and a set reward claimed through a set page: paid once, badge lowered once, also across
// saves taken at every frame of the claim and reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/RichLabel.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Enumerations/SetType.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"

namespace {
namespace section_sets_test {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::DecorationRewardTypes;

constexpr int kNormal = static_cast<int>(VerrinGamePlatform::Enumerations::SetType::NORMAL);

class SectionSetsTest : public test::SetsBookFixture {
protected:
    static std::string Title(const PageContainerSet& container) { return container.titleLabel->text; }
    std::vector<PageContainerSet*> Shown(SectionSets& section) {
        std::vector<PageContainerSet*> shown;
        for (const auto& ref : section.PageContainerSets())
            if (PageContainerSet* container = ref.get();
                container != nullptr && container->sceneObject().activeSelf())
                shown.push_back(container);
        return shown;
    }
};

TEST_F(SectionSetsTest, SetsAndSpeciesShowInDisplayOrderAndBadRowsAreLeftOutWithAWarning) {
    AddSet("S_B", 2, kNormal, 2);
    AddSet("S_A", 1, kNormal, 1);
    AddSet("S_C", 3, kNormal, 0)->canAccess = 0;
    AddSet("S_EMPTY", 4, kNormal, 3);
    AddSet("S_HID", 5, kNormal, 4);
    AddSpecies("a01", "S_A", 2);
    AddSpecies("a02", "S_A", 1);
    AddSpecies("b01", "S_B", 1);
    AddSpecies("bad", "S_B", 2, "Shiny");
    AddSpecies("c01", "S_C", 1);
    AddSpecies("o01", "NOPE", 1);
    AddSpecies("h01", "S_HID", 1)->canAccess = false;
    Start();
    SectionSets& section = MakeSection();
    ASSERT_EQ(section._pageLookUpForID.size(), 1u);
    // A set whose species are all out of reach still has its (empty) place.
    EXPECT_EQ(section._pageLookUpForID[0],
              (std::vector<std::string>{"S_A", "a02", "a01", "S_B", "b01", "S_HID"}));
    EXPECT_EQ(section.SectionPageCount(), 2);
    EXPECT_EQ(section.GetPageNumberForID("b01"), 2);
    EXPECT_EQ(section.GetPageNumberForID("c01"), 1);
    EXPECT_EQ(section.BookSectionType, PediaBookSection::Sets);
    EXPECT_TRUE(capture.contains("[SectionSets] Set S_EMPTY has no species: it is left out of the book"));
    EXPECT_TRUE(capture.contains("[SectionSets] Species bad has the rarity 'Shiny', which does not read"));
    EXPECT_TRUE(
        capture.contains("[SectionSets] Species o01 names the set 'NOPE', which the sets table lacks"));
}

TEST_F(SectionSetsTest, ASetTallerThanAPageSpreadsAndContainersAreReusedByPosition) {
    texts.texts = {{"TALL", "Tall"}, {"SMALL", "Small"}};
    AddSet("TALL", 1, kNormal, 1);
    AddSet("SMALL", 2, kNormal, 2);
    // Large tiles (200 x 125), two a row with the template's spacing: 15 rows of 125 and 10 between.
    for (int i = 0; i < 30; ++i) AddSpecies("t" + std::to_string(10 + i), "TALL", i, "Common", "Large");
    AddSpecies("s01", "SMALL", 1);
    Start();
    SectionSets& section = MakeSection();
    // Pages of 1000 under an 80 header: rows 0-5, 6-11, then 12-14 with the small set below them.
    EXPECT_EQ(section.SectionPageCount(), 4);
    EXPECT_EQ(section.GetPageNumberForID("t22"), 3);
    EXPECT_EQ(section.GetPageNumberForID("s01"), 4);

    Open(section, 3);
    auto shown = Shown(section);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Title(*shown[0]), "Tall (2/3)");
    EXPECT_EQ(shown[0]->Rows().begin()->first, 6);
    EXPECT_EQ(shown[0]->SpeciesButtons().size(), 12u);
    PageContainerSet* first = shown[0];

    Open(section, 4);
    shown = Shown(section);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], first);
    EXPECT_EQ(Title(*shown[0]), "Tall (3/3)");
    EXPECT_EQ(Title(*shown[1]), "Small");
    EXPECT_FALSE(shown[0]->dividerT->activeSelf());
    EXPECT_TRUE(shown[1]->dividerT->activeSelf());
    // Three rows of two: the surplus buttons of the earlier page are hidden, not destroyed.
    EXPECT_EQ(shown[0]->SpeciesButtons().size(), 12u);
    int active = 0;
    for (const auto& button : shown[0]->SpeciesButtons()) active += button->Parent->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 6);

    Open(section, 2);
    shown = Shown(section);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Title(*shown[0]), "Tall (1/3)");
    EXPECT_EQ(section.PageContainerSets().size(), 2u);
}

TEST_F(SectionSetsTest, AClaimedRewardPaysOnceLowersTheBadgeOnceAndSurvivesASaveAtEveryFrame) {
    AddSet("DONE", 1, kNormal, 1)->completeReward = "AC";
    AddSpecies("d01", "DONE", 1);
    AddSpecies("d02", "DONE", 2);
    Mature("d01");
    Mature("d02");
    engine.content().addAsset(
        VerrinGamePlatform::Constants::VerrinConstants::addresses().at("decorationPath"),
        eng::AssetType::Atlas, test::atlasText({"AC"}));
    save.rewardVideoBucket.AdTokenQuantity = 0;
    Start();
    SectionSets& section = MakeSection();
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("DONE"), 1);
    Open(section, 2);
    Frames(3);
    PageContainerSet& page = *Shown(section).at(0);
    VerrinGamePlatform::UI::ReticleUITemplate* marker = page.SlotReticle(DecorationRewardTypes::Complete);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(page.SlotReticle(DecorationRewardTypes::Max), nullptr);
    EXPECT_FALSE(page.slots[2].decor->activeSelf());

    std::vector<std::string> saves{save.ToJson()};
    marker->OnReticlePressed();
    saves.push_back(save.ToJson());
    // The second press of a double tap reaches the page before the marker has gone.
    page.ClaimCompleteReward();
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        saves.push_back(save.ToJson());
    }
    EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 1);
    EXPECT_EQ(decremented, std::vector<PediaBookSection>{PediaBookSection::Sets});
    EXPECT_EQ(page.SlotReticle(DecorationRewardTypes::Complete), nullptr);
    EXPECT_EQ(page.slots[0].iconMaterial, "unlocked");
    EXPECT_FALSE(page.slots[0].backingSwitcher->isOn);
    int rewardSounds = 0;
    for (const auto& played : audio.played) rewardSounds += played == "Player/Receive_Reward" ? 1 : 0;
    EXPECT_EQ(rewardSounds, 1);

    // Every save holds the claim and its pay together or neither; reloaded, a claim pays once in all.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(i);
        save.FromJsonOverwrite(saves[i]);
        const bool claimed = rules.IsSetCompleteRewardClaimed("DONE");
        EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, claimed ? 1 : 0);
        EXPECT_EQ(i > 0, claimed);
        decremented.clear();
        section.ClaimCompleteReward("DONE");
        section.ClaimCompleteReward("DONE");
        EXPECT_EQ(save.rewardVideoBucket.AdTokenQuantity, 1);
        EXPECT_EQ(decremented.size(), claimed ? 0u : 1u);
        EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("DONE"), 0);
    }
}

TEST_F(SectionSetsTest, TheSketchAtlasLoadsOnceForEverySectionAndFillsAPageWithRoom) {
    AddSet("S1", 1, kNormal, 1);
    AddSpecies("s01", "S1", 1);
    engine.content().addAsset(
        VerrinGamePlatform::Constants::VerrinConstants::addresses().at("sketchesAtlasPath"),
        eng::AssetType::Atlas, test::atlasText({"sketch_a", "frame", "sketch_b"}));
    Start();
    SectionSets& first = MakeSection([](auto& settings) { settings._fillEmptySpaceWithSketches = true; });
    SectionSets& second = MakeSection([](auto& settings) { settings._fillEmptySpaceWithSketches = true; });
    Open(first, 2);
    Open(second, 2);
    Frames(3);
    EXPECT_EQ(SectionSets::SketchAtlasLoads(), 1);
    // The picture whose name is no sketch's is left out.
    ASSERT_EQ(SectionSets::Sketches().size(), 2u);
    ASSERT_NE(first.ShownSketch(), nullptr);
    EXPECT_TRUE(first.sketchBox->sceneObject().activeSelf());
    EXPECT_TRUE(first.ShownSketch()->name().starts_with("sketch"));
}

}  // namespace section_sets_test
}  // namespace
