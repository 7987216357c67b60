// The remarkable creatures: off in this game at any score; with the switch on, when they unlock and
// announce it, the chance of one with its worst-luck protection, and what a remarkable's harvest gives.
#include "platform/Managers/RemarkableManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/RulesFixture.h"

namespace {
namespace remarkable_test {

using VerrinGamePlatform::Managers::RemarkableManager;

// Three species share one set and differ in difficulty: "001" has 20 and can yield a remarkable,
// "002" has 0 and "003" has -3. The unlock score is 1000, and each species starts with one fully
// levelled butterfly, so a test can break a single condition and leave the others met.
class RemarkableManagerTest : public test::RulesFixture {
protected:
    RemarkableManagerTest() {
        table<SetDetailsItem>().items = {MakeSet("S001", 1, 1)};
        // Each trait has a flower to drop, so a drawn trait gives a flower of its own.
        table<SetDetailsItem>().items[0]->flowerPercent = 100;
        table<SummoningDataItem>().items = {Row("rarity", "Common", 1, 0), Row("size", "Small", 1, 0)};
        for (const auto& row : table<SummoningDataItem>().items) row->flowerPercent = 100;
        auto species = Species("001", "S001");
        species->remarkDifficulty = 20;
        species->remarkYieldTier = 3;
        auto hard = Species("002", "S001");
        hard->remarkDifficulty = 0;
        auto broken = Species("003", "S001");
        broken->remarkDifficulty = -3;
        table<SpeciesItem>().items = {species, hard, broken};
        reference.ManualStart();
        setMisc({{"remarkableUnlckScr", "1000"}});
        for (const char* id : {"001", "002", "003"}) Counters(id).numButterfliesFullyLeveledUp = 1;

        // An interface root that only queues notices: enough to count the unlock notice.
        eng::SceneObject& canvas = engine.createObject("StaticInterfaceLayer");
        // The pointer is kept so tests can read the number of queued notices, which is how they
        // see an announcement.
        root = &canvas.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        // The template is a name with a function that builds the banner on a fresh object. Title
        // and description are given real labels, so the notice has somewhere to put its texts.
        root->_sliderRemarkableUnlockedTemplate = {
            "RemarkableUnlocked", [](eng::SceneObject& copy) {
                auto& banner = copy.addComponent<VerrinGamePlatform::UI::SlideDownPanelTemplate>();
                banner.title = copy.createChild("Title").addComponent<eng::RichLabel>();
                banner.description = copy.createChild("Description").addComponent<eng::RichLabel>();
            }};
        remarkables.Init(reference, inventory.get(), root, rules, misc);
    }

    // Overwrites the three counters that together make up the number of tries. Values are set, not
    // added, so each case starts from its own numbers.
    void Tries(const std::string& speciesID, int summoned, int layed, int given) {
        auto& counters = Counters(speciesID);
        counters.numSummoned = summoned;
        counters.numLayed = layed;
        counters.numGiven = given;
    }

    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    RemarkableManager remarkables;
};

// Leaves the switch as the manager sets it by default and meets the other conditions instead: a
// score far above 1000 and a fully levelled butterfly.
TEST_F(RemarkableManagerTest, WithTheSwitchOffNothingUnlocksAtAnyScoreAndNoNoticeShows) {
    EXPECT_FALSE(remarkables.ShowRemarkable()) << "this game keeps remarkables off";
    remarkables.ManualStart();
    for (int score : {0, 1000, 1000000}) {
        SCOPED_TRACE(score);
        inventory->SetPlayerScore(score);
        EXPECT_FALSE(remarkables.RemarkableUnlocked());
        EXPECT_FALSE(remarkables.IsRemarkableAccessible("001"));
        EXPECT_EQ(remarkables.SpawnChance("001"), 0.0f);
    }
    // 40 tries would be past the worst-luck limit of 30 for a difficulty of 20 and give certainty,
    // so the 0 shows that the switch is tested ahead of that protection.
    Tries("001", 40, 0, 0);
    EXPECT_EQ(remarkables.SpawnChance("001"), 0.0f);
    EXPECT_EQ(root->QueuedSlideDownCount(), 0u);
}

// The switch is set before ManualStart in both runs, and the score is 999 in the first and 1200 in
// the second. That difference decides whether the manager waits for a score change and announces
// it, or finds itself already unlocked and stays silent.
TEST_F(RemarkableManagerTest, SwitchedOnTheyUnlockAtTheScoreAndAnnounceItOnceAtTheChangeThatUnlocks) {
    remarkables.SetShowRemarkable(true);
    inventory->SetPlayerScore(999);
    remarkables.ManualStart();
    EXPECT_FALSE(remarkables.RemarkableUnlocked());
    EXPECT_EQ(root->QueuedSlideDownCount(), 0u);
    inventory->SetPlayerScore(1000);
    EXPECT_TRUE(remarkables.RemarkableUnlocked());
    EXPECT_EQ(root->QueuedSlideDownCount(), 1u);
    inventory->SetPlayerScore(1200);
    EXPECT_EQ(root->QueuedSlideDownCount(), 1u) << "it stopped listening once unlocked";

    // A later run that starts unlocked shows nothing.
    RemarkableManager later;
    later.Init(reference, inventory.get(), root, rules, misc);
    later.SetShowRemarkable(true);
    later.ManualStart();
    // Both managers are alive here and share one interface root, so a count still at 1 shows that
    // neither reacts to the new score.
    inventory->SetPlayerScore(1300);
    EXPECT_EQ(root->QueuedSlideDownCount(), 1u);
}

TEST_F(RemarkableManagerTest, CleanedUpBeforeTheUnlockItNeverAnnounces) {
    remarkables.SetShowRemarkable(true);
    remarkables.ManualStart();
    // Ends the listening while still locked, so the jump to 5000, which would otherwise cross the
    // unlock score, queues nothing.
    remarkables.CleanupManager();
    inventory->SetPlayerScore(5000);
    EXPECT_EQ(root->QueuedSlideDownCount(), 0u);
}

// With a difficulty of 20 the chance is 1/20 = 0.05. Summoned, layed and given are added up:
// 10+10+10 = 30 is exactly ten past 20 and still gives 0.05, while 11+10+10 = 31 gives 1.
TEST_F(RemarkableManagerTest, TheChanceIsOneInTheDifficultyUntilTheTriesRunMoreThanTenPastIt) {
    remarkables.SetShowRemarkable(true);
    // ManualStart is not called in this test: the chance follows the inventory's current score,
    // not the listening that drives the notice.
    inventory->SetPlayerScore(1000);
    struct Case {
        int summoned, layed, given;
        float chance;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0.05f}, {30, 0, 0, 0.05f}, {10, 10, 10, 0.05f}, {31, 0, 0, 1.0f}, {11, 10, 10, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.summoned << "+" << c.layed << "+" << c.given);
        Tries("001", c.summoned, c.layed, c.given);
        EXPECT_FLOAT_EQ(remarkables.SpawnChance("001"), c.chance);
    }
}

TEST_F(RemarkableManagerTest, ASpeciesThatCannotYieldOneHasChanceZero) {
    remarkables.SetShowRemarkable(true);
    inventory->SetPlayerScore(1000);
    // The 40 tries would make a remarkable certain for "001", so each 0 below comes from the one
    // condition broken at that point, and the earlier condition is restored before the next is
    // broken.
    Tries("001", 40, 0, 0);
    Counters("001").numRemarkableDiscovered = 1;
    EXPECT_FALSE(remarkables.IsRemarkableAccessible("001"));
    EXPECT_EQ(remarkables.SpawnChance("001"), 0.0f) << "one already found";
    Counters("001").numRemarkableDiscovered = 0;
    Counters("001").numButterfliesFullyLeveledUp = 0;
    EXPECT_EQ(remarkables.SpawnChance("001"), 0.0f) << "none fully levelled yet";
    Counters("001").numButterfliesFullyLeveledUp = 1;
    inventory->SetPlayerScore(999);
    EXPECT_EQ(remarkables.SpawnChance("001"), 0.0f) << "below the unlock score";
}

// A chance of one in the difficulty has no meaning at zero or below, so such a row is treated as
// unable to yield and named in the log. The many tries must not turn it into a certainty either.
TEST_F(RemarkableManagerTest, ADifficultyOfZeroOrBelowGivesChanceZeroWithALoggedError) {
    remarkables.SetShowRemarkable(true);
    inventory->SetPlayerScore(1000);
    for (const char* id : {"002", "003"}) {
        SCOPED_TRACE(id);
        Tries(id, 50, 0, 0);  // past any worst-luck protection
        EXPECT_EQ(remarkables.SpawnChance(id), 0.0f);
        EXPECT_TRUE(capture.contains(std::string("Species ") + id + " has remarkDifficulty"));
        // The smallest positive float, so a roll compared against any chance above 0 would
        // succeed. Zero itself would not do, because the comparison accepts a draw equal to the
        // chance.
        rng.queueFloat(std::numeric_limits<float>::denorm_min());
        EXPECT_FALSE(remarkables.RollForRemarkable(id)) << "even the lowest draw is no remarkable";
    }
}

TEST_F(RemarkableManagerTest, TheRollComparesOneDrawWithTheChance) {
    remarkables.SetShowRemarkable(true);
    inventory->SetPlayerScore(1000);
    // The chance is 0.05 and a draw equal to it counts as a hit; 0.06 lies just above and misses.
    for (auto [draw, remarkable] : {std::pair{0.05f, true}, std::pair{0.06f, false}}) {
        SCOPED_TRACE(draw);
        rng.queueFloat(draw);
        EXPECT_EQ(remarkables.RollForRemarkable("001"), remarkable);
    }
}

TEST_F(RemarkableManagerTest, ATierThreeHarvestGivesAnExpansionResourceFrom81AndAFlowerAtTwentyPercentAt80) {
    for (int pick = 0; pick < 3; ++pick) {
        // Two numbers are used in order: the roll, then which of the three resources. A pick of 0,
        // 1 or 2 gives the letter A, B or C.
        rng.queueInts({81, pick});
        EXPECT_EQ(remarkables.GetHarvestReward("001"),
                  std::string("EXPDRESC_") + static_cast<char>('A' + pick));
    }
    rng.queueInts({80, 2});  // the roll, then the flower's trait (size)
    const std::string flower = remarkables.GetHarvestReward("001");
    // The same trait pick is queued again so that the rules, asked directly for a flower at 20
    // percent, must arrive at the same id. This ties the reward to the rules' own choice instead
    // of a fixed text.
    rng.queueInt(2);
    EXPECT_EQ(flower, rules.CalculateRandomFlowerForFrogTreat(20));
    EXPECT_TRUE(flower.ends_with("_020")) << flower;
}

TEST_F(RemarkableManagerTest, EachTierMapsItsBandsToTheirRewards) {
    struct Case {
        int tier, roll;
        std::string reward;  // "flowerNN" for a flower at NN percent
    };
    // The rolls sit mostly at the edges of the bands. For tier 1, 20 is the last to give HC_1, 21
    // the first to give SC_500, 70 the last of those and 71 the first to give a flower.
    const std::vector<Case> cases = {
        {1, 1, "HC_1"},      {1, 20, "HC_1"},     {1, 21, "SC_500"}, {1, 70, "SC_500"},
        {1, 71, "flower10"}, {1, 99, "flower10"}, {2, 15, "HC_2"},   {2, 16, "SC_2000"},
        {2, 61, "flower10"}, {2, 91, "flower20"}, {3, 15, "HC_3"},   {3, 40, "SC_4000"},
        {3, 41, "flower10"}, {3, 61, "flower20"}, {4, 15, "HC_4"},   {4, 16, "flower10"},
        {4, 90, "flower20"}, {4, 91, "flower50"}, {5, 15, "HC_5"},   {5, 99, "flower50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << " roll " << c.roll);
        // Edits the row of "001" in place; the harvest reads the tier from the table at each call,
        // so no restart is needed between cases.
        table<SpeciesItem>().items[0]->remarkYieldTier = c.tier;
        // The second number picks the flower's trait. Rewards in HC or SC have no use for it,
        // which is why the script is cleared at the end of each case: a leftover 2 would be taken
        // as the next roll.
        rng.queueInts({c.roll, 2});
        const std::string reward = remarkables.GetHarvestReward("001");
        if (c.reward.starts_with("flower")) {
            // Drops the six letters of "flower" and keeps the percent: "flower10" becomes the
            // ending "_010". Only the ending is compared, as the start of the id depends on the
            // trait.
            EXPECT_TRUE(reward.ends_with("_0" + c.reward.substr(6))) << reward;
        } else {
            EXPECT_EQ(reward, c.reward);
        }
        rng.clearScript();
    }
    // Tiers run from 1 to 5. One step outside on either side gives an empty reward, which callers
    // have to take as nothing won.
    for (int tier : {0, 6}) {
        table<SpeciesItem>().items[0]->remarkYieldTier = tier;
        EXPECT_EQ(remarkables.GetHarvestReward("001"), "") << tier;
    }
}

}  // namespace remarkable_test
}  // namespace
