// The social menu's level bar and prize track over the real social points: the bar, its label and the
// next prize below and at the top, the rows past the next block of five kept as "???", the bar at a
// level-up (full, then the new level half a second later), and a fill whose step is not positive.
#include "platform/UI/MenuSocialTemplateView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/UI/SocialPrizeContainer.h"
#include "platform/Constants/VerrinConstants.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/SocialRewardRows.h"

namespace {
namespace social_menu_test {

using VerrinGamePlatform::Data::SocialPointRewardItem;
using VerrinGamePlatform::Managers::SocialPointsManager;
using VerrinGamePlatform::UI::MenuSocialTemplateView;
using VerrinGamePlatform::UI::SocialPrizeContainer;

// The step of simulated time. Durations below are run in such frames, so fills and delays advance
// as in play and do not depend on the speed of the machine.
constexpr double kFrame = 1.0 / 60.0;

class MenuSocialTemplateViewTest : public test::PlayerInventoryFixture {
protected:
    // Rows 0..20, each level needing 10 points and paying SC.
    MenuSocialTemplateViewTest() {
        table<SocialPointRewardItem>().items = test::TenPointSocialLevels();
        reference.ManualStart();
        social.Init(reference, inventory.get());
    }

    // The level and points are set before the menu exists, since it reads them when activated.
    // Building it inactive makes sure Init has run by then. The services that the bar and the
    // track can do without are left null.
    void Open(int level, int xp) {
        social.Start(level, xp, nullptr);
        eng::SceneObject& menu = engine.createObject("Menu");
        menu.setActive(false);
        view = &MenuSocialTemplateView::Build(menu);
        view->Init(social, inventory.get(), nullptr, nullptr, nullptr);
        menu.setActive(true);
        Run(kFrame);
    }
    void Run(double seconds) { engine.tickSeconds(seconds, kFrame); }
    float Fill() const { return view->SocialXPBarFill.get()->fillAmount(); }
    std::string Label() const { return view->SocialXPBarLabel.get()->text; }
    std::string Prize() const { return view->SocialPrizeLabel.get()->text; }
    SocialPrizeContainer& Row(int level) {
        // Levels count from 1 and the objects from 0, so level 1 is at index 0. A level outside
        // the track throws instead of reading past the end.
        return *view->PrizeViewObjects().at(static_cast<std::size_t>(level) - 1).get();
    }

    SocialPointsManager social;
    MenuSocialTemplateView* view = nullptr;
};

TEST_F(MenuSocialTemplateViewTest, TheBarShowsThePointsOfTheLevelAndTheNextPrize) {
    Open(7, 3);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_EQ(Label(), "3/10");
    // At level 7 the prize shown is the one for level 8, the next to be won. The check after it
    // makes sure the two texts differ, as otherwise this one would prove little.
    EXPECT_EQ(Prize(), social.GetRewardString(8));
    EXPECT_NE(Prize(), social.GetRewardString(7));
    EXPECT_TRUE(view->NextPrizeText.get()->activeSelf());
}

TEST_F(MenuSocialTemplateViewTest, AtTheTopTheBarIsFullAndReadsMax) {
    // Level 20 is the last row, so there is no next level to measure against: the 4 points are
    // ignored, and the prize and its caption go.
    Open(20, 4);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Label(), "MAX");
    EXPECT_EQ(Prize(), "");
    EXPECT_FALSE(view->NextPrizeText.get()->activeSelf());
}

TEST_F(MenuSocialTemplateViewTest, ThePrizeTrackRevealsUpToTheEndOfTheNextBlockOfFive) {
    struct Case {
        int level;
        int lastRevealed;
    };
    // The track opens to the end of the block after the last one completed: level 7 has completed
    // one block of five and sees up to 10, while level 10 has completed two and sees up to 15.
    for (const Case c : {Case{7, 10}, Case{10, 15}}) {
        SCOPED_TRACE(c.level);
        Open(c.level, 0);
        view->DisplayPrizeTab();
        ASSERT_EQ(view->PrizeViewObjects().size(), 20u);
        for (int level = 1; level <= 20; ++level) {
            SCOPED_TRACE(level);
            SocialPrizeContainer& row = Row(level);
            const bool revealed = level <= c.lastRevealed;
            EXPECT_EQ(row._activityTextLabel.get()->text, revealed ? social.GetRewardString(level) : "???");
            EXPECT_EQ(row._prizeLabel.get()->text, revealed ? std::to_string(level) : "");
            EXPECT_EQ(row._milestoneLabel.get()->text, revealed ? std::to_string(level) : "");
            // The check mark follows the level reached, not what is revealed: at level 7 the rows
            // 8 to 10 show their prizes without a mark.
            EXPECT_EQ(row._checkMark.get()->activeSelf(), level <= c.level);
            // Each fifth level is a milestone with its own box in place of the normal one, and the
            // last row has no link to a row after it.
            EXPECT_EQ(row._checkBoxMilestone.get()->activeSelf(), level % 5 == 0);
            EXPECT_EQ(row._checkBoxNormal.get()->activeSelf(), level % 5 != 0);
            EXPECT_EQ(row._betweenPrize.get()->activeSelf(), level != 20);
        }
    }
}

TEST_F(MenuSocialTemplateViewTest, AGiftCompletingALevelFillsTheBarThenShowsTheNewLevelHalfASecondLater) {
    // One point below level 1, so the gift gives exactly 10 of 10 with nothing carried over.
    Open(0, 9);
    view->GiveRewardPoints(1, true);
    // The score counts the new level at once. Only the display holds the old one back, so the
    // player sees the bar become full.
    EXPECT_EQ(social.GetSocialScore(), 1);
    EXPECT_EQ(Label(), "10/10") << "the completed level is shown full";
    EXPECT_FLOAT_EQ(view->TargetXPFillPercent(), 1.0f);
    // 0.3 seconds lie before the change to the new level and 0.6 after it, so the two runs enclose
    // the half second.
    Run(0.3);
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_EQ(Label(), "10/10");
    Run(0.3);
    EXPECT_EQ(Label(), "0/10");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // Level 1 is now reached, so the next prize is that of level 2.
    EXPECT_EQ(Prize(), social.GetRewardString(2));

    // Points within the level move the bar over frames to its target.
    view->GiveRewardPoints(4, true);
    EXPECT_EQ(Label(), "4/10");
    // After one frame the bar is still on its way to 0.4 although the label reads "4/10" already:
    // the text jumps and the fill follows.
    Run(kFrame);
    EXPECT_LT(Fill(), 0.4f);
    Run(1.5);
    // The last step may carry the bar slightly past its target, so the check asks for at least 0.4
    // and not for the exact value.
    EXPECT_GE(Fill(), 0.4f);
    EXPECT_FALSE(view->IsFilling());
}

TEST_F(MenuSocialTemplateViewTest, AFillWhoseStepIsNotPositiveSetsTheBarAndEnds) {
    Open(3, 3);
    // 3 and 2 points make 5 of 10, a target of 0.5 with the bar still at 0.3.
    view->GiveRewardPoints(2, true);
    // Asked again before a frame has passed: nothing more to add, the bar still below its target.
    view->HandleXPGainUI(false);
    // With nothing added the step is zero and the bar could never climb to its target. The fill
    // has to set 0.5 itself and end, or it would run on forever.
    Run(3 * kFrame);
    EXPECT_FALSE(view->IsFilling()) << "the fill ends";
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Label(), "5/10");
}

TEST_F(MenuSocialTemplateViewTest, TheLevelBadgeTakesItsRarityByTensUpToLegendary) {
    using VerrinGamePlatform::Enumerations::Rarity;
    // The values sit at the edges of the bands: 0 stands alone, 1 to 9 share a rarity, 10 begins
    // the next, 29 is the last before the top one, and 30 reaches it.
    const std::pair<int, Rarity> cases[] = {{0, Rarity::Common},   {1, Rarity::Uncommon},
                                            {9, Rarity::Uncommon}, {10, Rarity::Rare},
                                            {29, Rarity::Epic},    {30, Rarity::Legendary}};
    for (const auto& [level, rarity] : cases)
        EXPECT_EQ(MenuSocialTemplateView::LevelRarity(level), rarity) << level;
}

// The next prize's picture, loaded through the real sprite loader: a species as its silhouette, a
// decoration in full colour.
class SocialPrizePictureTest : public test::AssetLoaderFixture {};

TEST_F(SocialPrizePictureTest, ASpeciesPrizeIsASilhouetteAndADecorationInFullColour) {
    // The atlases hold sprites under the bare names "012" and "D7", so the view has to take the
    // prefix off a reward's name to find its picture.
    addAtlas(setAtlasAddress("Meadow"), {"012"});
    addAtlas(VerrinGamePlatform::Constants::VerrinConstants::addresses().at("decorationPath"), {"D7"});
    auto rows = test::TenPointSocialLevels();
    // Row 2 is the prize seen from level 1 and row 3 the one seen from level 2, hence the levels
    // in the cases below. The rows are changed before start, so the reference loads them with
    // these rewards.
    rows[2]->RewardItems = {"butterfly_012", 1};
    rows[3]->RewardItems = {"DECOR_D7", 1};
    fake<SocialPointRewardItem>().items = rows;
    start();
    SocialPointsManager social;
    social.Init(reference, nullptr);
    struct Case {
        int level;
        const char* sprite;
        bool silhouette;
    };
    for (const Case c : {Case{1, "012", true}, Case{2, "D7", false}}) {
        SCOPED_TRACE(c.level);
        social.Start(c.level, 0, nullptr);
        eng::SceneObject& menu = engine.createObject("Menu");
        menu.setActive(false);
        MenuSocialTemplateView& view = MenuSocialTemplateView::Build(menu);
        // Any colour other than white will do here: it tells a silhouette apart from the full
        // colour, which is plain white.
        view.SocialPrizeSilhouetteColor = eng::Color{0.1f, 0.2f, 0.3f, 1.0f};
        view.Init(social, nullptr, nullptr, &loader, nullptr);
        menu.setActive(true);
        // The picture is loaded over several frames, so the engine is ticked until the task is
        // done. Checked earlier, the image might not have its sprite yet.
        const eng::Task<> shown = view.InitialisePrizeMilestoneDisplay();
        ASSERT_TRUE(test::tickUntilDone(engine, shown));
        EXPECT_EQ(nameOf(view.SocialPrizeImage.get()->sprite), c.sprite);
        const eng::Color expected = c.silhouette ? view.SocialPrizeSilhouetteColor : eng::Color{1, 1, 1, 1};
        EXPECT_EQ(view.SocialPrizeImage.get()->color, expected);
    }
}

}  // namespace social_menu_test
}  // namespace
