// The gifts of a new mini event and the set queries: the gift recipe, the species the player may still
// be given, the generator that fills and saves the 16 gift lists once, the reload of saved gifts, and
// which set is the running and the next event's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Groundwell/Core/TimeManager.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {
namespace rewards_test {

using VerrinGamePlatform::Data::DecorationItem;
using Lists = std::vector<std::vector<std::string>>;
using Gift = std::vector<std::string>;

// Owned decorations and each set's tier-3 decoration, as the test sets them.
class RewardDecorations : public VerrinGamePlatform::Managers::IDecorationManager {
public:
    std::set<std::string> owned;
    std::map<std::string, std::shared_ptr<DecorationItem>> tier3;
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string& decorID) const override { return owned.contains(decorID); }
    int GetUnclaimedDecorationRewardCount() const override { return 0; }
    // A set the test has not entered in tier3 yields null, which stands for a set without a tier-3
    // decoration.
    std::shared_ptr<DecorationItem> GetTier3DecorForSetID(const std::string& setID) const override {
        const auto found = tier3.find(setID);
        return found != tier3.end() ? found->second : nullptr;
    }
};

// EventSet and RewardSet go to MakeSet as its third argument, where the ordinary sets of these
// tests pass 1. The third constant goes to Decoration as the decorType.
constexpr int EventSet = 2;
constexpr int RewardSet = 9;
constexpr int EventShopDecoration = 5;

class MiniEventRewardsTest : public test::MiniEventFixture {
protected:
    // The body runs after the members below are constructed, so Made() can hand their addresses to
    // Init. The random manager, the unit values and the reward rows are set up before the manager
    // is built on them.
    MiniEventRewardsTest() {
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        Units({{"WISPHURRYITEM", 2},
               {"WISPNETS", 10},
               {"EXPAND_RESOURCE_TWIG", 5},
               {"SEEDPACK_A", 20},
               {"SEEDPACK_B", 100},
               {"FROGFOOD_A", 10},
               {"FROGFOOD_B", 30},
               {"FERTILISER_A", 0}});
        // Every node draws one "hc" of 10 HC unless a test says otherwise.
        KeywordRows({"hc"}, 1, 10);
        manager = Made();
    }

    // Overrides the fixture's factory, so a manager built through Made() gets this class's
    // decorations, texts, config and random manager. A test that calls it again gets a fresh
    // manager over the same save, which is how a second start is played.
    std::unique_ptr<MiniEventManager> Made() override {
        auto made = std::make_unique<MiniEventManager>();
        made->Init(&config, reference, *inventory, &texts, &dialogs, nullptr, &runner, calendar, time, &rules,
                   &decorations, misc, analytics, &random, registry, &build, nullptr, nullptr, &stored);
        made->SetSubmanagers(&garden, &wisp);
        return made;
    }

    // Replaces the whole list of unit values instead of merging into it, so a call with one pair
    // leaves the other keys missing. One test relies on that to reach the missing-value path.
    void Units(const std::vector<std::pair<std::string, int>>& units) {
        auto& values = misc.miscDict->customItemValues;
        values.clear();
        for (const auto& [key, value] : units) {
            VerrinGamePlatform::Data::CustomItemValue record;
            record.key = key;
            // The two frog foods get names unlike their keys because the frog gift is spelled with
            // the record's name. The others get a "_NAME" suffix that no expected gift carries, so
            // a recipe that used the name by mistake would show up.
            record.name = key == "FROGFOOD_A" ? "FlyFat" : key == "FROGFOOD_B" ? "FlyThin" : key + "_NAME";
            record.value = value;
            values.push_back(record);
        }
    }

    // Rebuilds 16 "Garden" rows and gives them all the same keywords, size and budget, so that a
    // node which differs from its neighbours was filled by something other than its row.
    void KeywordRows(const Gift& keywords, int giftSize, int hcValue) {
        SetRows(16, "Garden", 5);
        for (auto& row : reference.MiniEventRewardData) {
            row->giftContents = keywords;
            row->giftSize = giftSize;
            row->hcValue = hcValue;
        }
    }

    // The sets and species of the static data; the reward rows are set again after the load.
    void Collection(std::vector<std::shared_ptr<SetDetailsItem>> sets,
                    std::vector<std::shared_ptr<SpeciesItem>> species) {
        const auto rows = reference.MiniEventRewardData;
        // Both tables are replaced, not extended: a second call drops the sets and species of the
        // first.
        table<SetDetailsItem>().items = std::move(sets);
        table<SpeciesItem>().items = std::move(species);
        reference.ManualStart();
        reference.MiniEventRewardData = rows;
    }

    // displayOrder decides which species of a set counts as its first and which as its second,
    // whatever their order in the table.
    static std::shared_ptr<SpeciesItem> Ordered(const std::string& id, const std::string& set,
                                                int displayOrder, const std::string& rarity = "Common") {
        auto species = Species(id, set, rarity);
        species->displayOrder = displayOrder;
        return species;
    }

    static std::shared_ptr<DecorationItem> Decoration(const std::string& id, const std::string& set,
                                                      int type) {
        auto decoration = std::make_shared<DecorationItem>();
        decoration->id = id;
        decoration->setName = set;
        decoration->decorType = type;
        return decoration;
    }

    // A copy of one node's gift. at() throws when the path is shorter than the index, so a missing
    // node fails the test instead of reading past the end.
    Gift Node(int index) const {
        return manager->RewardNodeList().at(static_cast<std::size_t>(index)).giftContents;
    }
    // How often gifts have been drawn for this player. A reload of saved gifts must leave the
    // count as it was.
    int Generations() const { return random.GetCounterValue("MiniEventGenerateRewards"); }

    test::FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    RewardDecorations decorations;
    test::TableLocalisationProvider texts;
    // Init receives its address, so a flag set after the manager was built still takes effect, as
    // the title test needs.
    VerrinGamePlatform::Configuration::VGPGameConfiguration config;
};

// ---- The gift recipe ----

TEST_F(MiniEventRewardsTest, TheGiftRecipeSizesEachKeywordToTheBudget) {
    struct Case {
        const char* keyword;
        int budget;
        // Unit values that replace the fixture's for this one case.
        std::vector<std::pair<std::string, int>> units;  // over the fixture's
        Gift gift;
    };
    // The count is the budget divided by the unit value, rounded down but at least one, and a
    // single item carries no suffix: 30 / 10 gives WispNets_3, 30 / 40 gives plain WispNets. The
    // seed pack is the one whose value lies nearer the budget: 70 is 50 from A and 30 from B, so
    // B; 60 is 40 from both, so A, three times. A frog budget of 20 is not above the mean of 10
    // and 30, so B is taken, once.
    const Case cases[] = {
        {"hc", 25, {}, {"HC_25"}},
        {"wispNet", 30, {}, {"WispNets_3"}},
        {"wispNet", 30, {{"WISPNETS", 40}}, {"WispNets"}},
        {"fertiliser", 30, {}, {"fertiliserA"}},  // a unit value of 0 gives one
        {"wispHurryItem", 5, {}, {"WispHurryItem_2"}},
        {"seedPack", 70, {}, {"seedPackB"}},
        {"seedPack", 50, {}, {"seedPackA_2"}},
        {"seedPack", 60, {}, {"seedPackA_3"}},  // equally near: A
        {"frog", 25, {}, {"FlyFat_2"}},         // above the mean 20: the A record's name
        {"frog", 20, {}, {"FlyThin"}},
        {"nonsense", 25, {}, {}},
        // No frog-drop flower at all: the keyword gives nothing rather than failing the gift.
        {"flower", 25, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.budget));
        auto& values = misc.miscDict->customItemValues;
        // The case edits the shared records in place, so they are copied here and put back after
        // the check. Otherwise the net worth 40 would carry over into later cases.
        const auto saved = values;
        for (const auto& [key, value] : c.units)
            for (auto& record : values)
                if (record.key == key) record.value = value;
        // One keyword and a count of one leave the position draw a single outcome, so the result
        // depends on the keyword's recipe alone.
        EXPECT_EQ(manager->GetRandomElementsFromList({c.keyword}, 1, c.budget), c.gift);
        values = saved;
    }
    // The resource is drawn; the twig's unit value sizes all three.
    rng.queueInts({0, 2});
    // The first queued number picks the list's only position, the second the third resource, C.
    // The twig's value of 5 goes twice into the budget of 10, hence the suffix 2.
    EXPECT_EQ(manager->GetRandomElementsFromList({"expdresc"}, 1, 10), Gift{"EXPDRESC_C_2"});
}

// Reads the worth of the obtainable flowers from the rules and the reference data, then tries
// budgets around the edges of the accepted range. The expected set is computed here separately
// from the recipe.
TEST_F(MiniEventRewardsTest, AFlowerIsAFrogDropFlowerWorthHalfTheBudgetToTheBudget) {
    // The frog-drop flowers of two open sets at three tiers.
    auto first = MakeSet("S001", 1, 1);
    first->flowerPercent = 50;
    auto second = MakeSet("S002", 2, 1);
    second->flowerPercent = 50;
    table<SetDetailsItem>().items = {first, second};
    table<SummoningDataItem>().items = {Row("set", "Asia", 1, 0, {"S001"}),
                                        Row("set", "Europe", 2, 0, {"S002"})};
    Tiers({10, 20, 50});
    setMisc({{"frogUnlckScr", "0"}});
    tables.init(reference, &misc);
    reference.ManualStart();
    std::map<std::string, int> worth;
    // A flower may turn up under several traits; the map keeps it once, by id.
    for (const char* trait : {"SETEGG", "SET", "RARITY", "SIZE"})
        for (const std::string& id : rules.GetAllPossbileFrogDropFlowersForTrait(trait))
            worth[id] = reference.GetHCValueForFlowerID(id);
    // With no flowers the loops below would check nothing and the test would pass empty.
    ASSERT_FALSE(worth.empty());
    std::set<int> budgets;
    // These are the budgets at which a flower enters or leaves the range. For a worth of 10:
    // budget 10 accepts 5 to 10, 19 accepts 10 to 19, 20 accepts 10 to 20, and 21 accepts 11 to
    // 21, which is the first to shut it out.
    for (const auto& [id, hc] : worth) budgets.insert({hc, hc * 2 - 1, hc * 2, hc * 2 + 1});
    for (const int budget : budgets) {
        SCOPED_TRACE(budget);
        std::set<std::string> inRange;
        // The integer division makes the lower bound half the budget rounded up: 19 - 9 = 10.
        for (const auto& [id, hc] : worth)
            if (hc >= budget - budget / 2 && hc <= budget) inRange.insert(id);
        // The pick among the flowers in range is random, so it is repeated and checked for
        // membership, not for one id.
        for (int draw = 0; draw < 8; ++draw) {
            const Gift gift = manager->GetRandomElementsFromList({"flower"}, 1, budget);
            if (inRange.empty()) {
                EXPECT_TRUE(gift.empty());
            } else {
                // The size has to hold before gift[0] is read, hence ASSERT and not EXPECT.
                ASSERT_EQ(gift.size(), 1u);
                EXPECT_TRUE(inRange.contains(gift[0])) << gift[0];
            }
        }
    }
}

TEST_F(MiniEventRewardsTest, PositionsAreDrawnWithoutRepeatAndBadRowsShortenTheGift) {
    // Each number indexes what is left of the list. 2 takes fertiliser, 0 takes hc from {hc,
    // wispNet}, and the last 0 takes wispNet. The gift keeps the order of the draws.
    rng.queueInts({2, 0, 0});
    EXPECT_EQ(manager->GetRandomElementsFromList({"hc", "wispNet", "fertiliser"}, 3, 30),
              (Gift{"fertiliserA", "HC_30", "WispNets_3"}));
    // A count above the list takes the whole list; below 1 takes nothing.
    EXPECT_EQ(manager->GetRandomElementsFromList({"hc", "hc"}, 5, 7), (Gift{"HC_7", "HC_7"}));
    EXPECT_TRUE(manager->GetRandomElementsFromList({"hc"}, 0, 7).empty());
    EXPECT_TRUE(manager->GetRandomElementsFromList({"hc"}, -3, 7).empty());
    // A unit value missing from the misc values leaves its item out, logged.
    Units({{"WISPNETS", 10}});
    // Both positions are drawn, but the seed pack has no unit value now, so the gift is one item
    // short and the call still succeeds.
    EXPECT_EQ(manager->GetRandomElementsFromList({"hc", "seedPack"}, 2, 30), Gift{"HC_30"});
    EXPECT_TRUE(log.contains("no unit value \"SEEDPACK_A\""));
}

// ---- Generation ----

TEST_F(MiniEventRewardsTest, WithoutValidSpeciesEveryNodeButTheGardensFirstIsDrawn) {
    // The garden's first node is a fixed seed pack and does not come from its row. Node 15 is left
    // out of the loop because it belongs to the grand prize, which has tests of its own.
    StartGardenEvent();
    EXPECT_EQ(Node(0), Gift{"seedPackB"});
    for (int i = 1; i < 15; ++i) EXPECT_EQ(Node(i), Gift{"HC_10"}) << i;
    EXPECT_EQ(Generations(), 1);
    ASSERT_TRUE(bucket().rewardData.rewardContents);
    EXPECT_EQ(bucket().rewardData.rewardContents->size(), 16u);
    // The save holds the drawn lists themselves, so a later start can show the same gifts without
    // another roll.
    EXPECT_EQ(bucket().rewardData.rewardContents->at(3), Gift{"HC_10"});
}

// The fixed seed pack belongs to the garden event; here node 0 follows its row like the others.
TEST_F(MiniEventRewardsTest, AWispEventDrawsItsFirstNodeFromItsRow) {
    Item("wisps", T0 - 10, T0 + 5 * DaySeconds, MiniEventType::Capture);
    manager->ManualStart(false);
    EXPECT_EQ(Node(0), Gift{"HC_10"});
}

// A lone species goes to the late nodes (9 and 11 to 14). The first slot stays empty and the early
// nodes (2 and 4 to 7) keep what their rows draw.
TEST_F(MiniEventRewardsTest, OneValidSpeciesFillsTheSecondSpeciesNodes) {
    Collection({MakeSet("E1", 1, EventSet)}, {Species("101", "E1")});
    StartGardenEvent();
    for (int i : {9, 11, 12, 13, 14}) EXPECT_EQ(Node(i), Gift{"egg_101"}) << i;
    for (int i : {2, 4, 5, 6, 7}) EXPECT_EQ(Node(i), Gift{"HC_10"}) << i;
    EXPECT_EQ(manager->GetRewardSpecies1(), "");
    EXPECT_EQ(manager->GetRewardSpecies2(), "101");
}

// Species 001 is in an ordinary set and is no candidate. Of the rest, 101 (10) takes the early
// slot, 102 (25) the late one, and 103 (15) is passed over.
TEST_F(MiniEventRewardsTest, OfThreeCandidatesTheCheapestGoesEarlyAndTheDearestLate) {
    // Worth 10, 25 and 15 (five per rarity rank).
    Collection({MakeSet("N1", 1, 1), MakeSet("E1", 2, EventSet)},
               {Species("001", "N1"), Species("101", "E1", "Uncommon"), Species("102", "E1", "Legendary"),
                Species("103", "E1", "Rare")});
    StartGardenEvent();
    EXPECT_EQ(manager->GetRewardSpecies1(), "101");
    EXPECT_EQ(manager->GetRewardSpecies2(), "102");
    for (int i : {2, 4, 5, 6, 7}) EXPECT_EQ(Node(i), Gift{"egg_101"}) << i;
}

// Worth cannot order these two, so the tie rule shows: a later choice goes to the first slot
// unless it is worth more.
TEST_F(MiniEventRewardsTest, ChosenSpeciesOfEqualWorthPutTheSecondChosenEarly) {
    Collection({MakeSet("E1", 1, EventSet), MakeSet("E2", 2, EventSet)},
               {Species("101", "E1"), Species("201", "E2")});
    StartGardenEvent();
    EXPECT_EQ(manager->GetRewardSpecies1(), "201");
    EXPECT_EQ(manager->GetRewardSpecies2(), "101");
}

// Species 101 is still to be won, so its set E1 is a reward species' set with an unowned tier-3
// decoration, 010C. The completed E2 must win over it.
TEST_F(MiniEventRewardsTest, TheGrandPrizeGoesToACompletedSetBeforeTheRewardSpeciesSets) {
    Collection({MakeSet("E1", 1, EventSet), MakeSet("E2", 2, EventSet)},
               {Species("101", "E1"), Species("201", "E2")});
    decorations.tier3["E2"] = Decoration("020C", "E2", 3);
    decorations.tier3["E1"] = Decoration("010C", "E1", 3);
    Counters("201").numMatured = 1;  // E2 complete, its tier 3 still to win
    StartGardenEvent();
    EXPECT_EQ(Node(15), Gift{"020C"});
}

// No species and no tier-3 decorations exist here, so the earlier sources of a grand prize yield
// nothing and the choice falls to the shop.
TEST_F(MiniEventRewardsTest, TheGrandPrizeFallsBackOnTheEventShop) {
    struct Case {
        const char* name;
        std::set<std::string> owned;
        bool reserved;  // a later event names the set whose special reward is "301A"
        Gift prize;
    };
    const Case cases[] = {
        {"the first unowned", {}, false, {"300A"}},
        {"owned skipped", {"300A"}, false, {"301A"}},
        {"reserved skipped", {"300A"}, true, {"302A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The set exists in all three cases. Its special reward is held back only when a calendar
        // item that has yet to start names the set.
        auto reservedSet = MakeSet("E9", 9, EventSet);
        reservedSet->specialReward = "301A";
        Collection({reservedSet}, {});
        reference.DecorData = {Decoration("300A", "", EventShopDecoration),
                               Decoration("301A", "", EventShopDecoration),
                               Decoration("302A", "", EventShopDecoration)};
        decorations.owned = c.owned;
        // Without this the new manager would find the previous case's saved gifts and load them,
        // and the prize under test would never be drawn.
        bucket().Clear();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        if (c.reserved) Item("later", T0 + DaySeconds, T0 + 3 * DaySeconds).preferredRewardSet = "E9";
        manager = Made();
        StartGardenEvent();
        EXPECT_EQ(Node(15), c.prize);
    }
    // Everything owned: one of the shop's is drawn anyway.
    decorations.owned = {"300A", "301A", "302A"};
    bucket().Clear();
    manager = Made();
    // The calendar was not cleared after the last case, so its garden event is still there and
    // starting the manager is enough.
    manager->ManualStart(false);
    // Which of the owned decorations comes up is random, so only membership is checked.
    ASSERT_EQ(Node(15).size(), 1u);
    EXPECT_TRUE(decorations.owned.contains(Node(15)[0]));
}

// When no decoration can be found, node 15 keeps the gift its row drew, so the path has no gap at
// its end.
TEST_F(MiniEventRewardsTest, WithoutAnyShopDecorationTheEventRunsWithoutAGrandPrize) {
    StartGardenEvent();
    EXPECT_EQ(Node(15), Gift{"HC_10"});
    EXPECT_TRUE(log.contains("no grand prize"));
}

// The set named by the calendar overrides the free choice: 101 is also valid but is not offered.
// 501 comes first by displayOrder although 502 is listed before it, and the "DECOR_" prefix is
// dropped from the special reward.
TEST_F(MiniEventRewardsTest, TheCalendarsSetGivesItsTwoSpeciesAndItsSpecialDecoration) {
    auto set = MakeSet("E5", 5, EventSet);
    set->specialReward = "DECOR_012B";
    Collection({MakeSet("E1", 1, EventSet), set},
               {Species("101", "E1"), Ordered("502", "E5", 2), Ordered("501", "E5", 1)});
    Item("garden", T0 - 10, T0 + 5 * DaySeconds).preferredRewardSet = "E5";
    manager->ManualStart(false);
    EXPECT_EQ(manager->GetRewardSpecies1(), "501");
    EXPECT_EQ(manager->GetRewardSpecies2(), "502");
    EXPECT_EQ(Node(15), Gift{"012B"});
}

// The mended fault: a gift count above its list, or a flower with none in range, failed the generation
// half way with the shared generator still seeded. Both are drawn as far as they go and the generator
// is handed back.
TEST_F(MiniEventRewardsTest, RowsTheRecipeCannotFillStillGiveAWholeSavedPathAndTheGeneratorBack) {
    StartGardenEvent();
    // Forces one more generation: the saved lists are removed, because InitRewards would load them
    // instead of drawing. The generator is seeded so that its state before and after the call can
    // be compared.
    const auto generate = [&](const Gift& keywords, int giftSize) {
        KeywordRows(keywords, giftSize, 20);
        bucket().rewardData.rewardContents.reset();
        rng.seed(77);
        const eng::Rng::State before = rng.state();
        manager->InitRewards();
        EXPECT_EQ(rng.state(), before);
        // A failed ASSERT returns from the lambda only, not from the test; it keeps the next line
        // from reading an empty optional.
        ASSERT_TRUE(bucket().rewardData.rewardContents);
        EXPECT_EQ(bucket().rewardData.rewardContents->size(), 16u);
    };
    generate({"flower", "hc"}, 4);
    // The budget is split by the row's gift size, not by the items that come out: 20 / 4 = 5 for
    // each. The list has just two keywords and the flower gives nothing, so a single HC_5 remains.
    EXPECT_EQ(Node(5), Gift{"HC_5"});
    // A row that gives fewer than one item gives none.
    generate({"hc"}, 0);
    EXPECT_TRUE(Node(5).empty());
    // One generation from the start of the event and one from each of the two calls above.
    EXPECT_EQ(Generations(), 3);
}

// Varied keywords make the nodes differ from one another, so a reload that mixed up nodes or drew
// afresh would be noticed.
TEST_F(MiniEventRewardsTest, ARestartReloadsTheSixteenGiftListsWithoutDrawing) {
    KeywordRows({"hc", "wispNet", "seedPack", "frog", "fertiliser", "expdresc"}, 2, 60);
    StartGardenEvent();
    const Lists saved = *bucket().rewardData.rewardContents;
    Lists shown;
    for (int i = 0; i < 16; ++i) shown.push_back(Node(i));
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(Generations(), 1);

    Restart();
    // The state comparison covers the explicit InitRewards call; the counter covers the restart
    // before it as well.
    rng.seed(5);
    const eng::Rng::State before = rng.state();
    manager->InitRewards();
    EXPECT_EQ(rng.state(), before);
    EXPECT_EQ(Generations(), 1);
    EXPECT_EQ(*bucket().rewardData.rewardContents, saved);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Node(i), saved[static_cast<std::size_t>(i)]) << i;
}

TEST_F(MiniEventRewardsTest, ThePlayersSeededRollRepeatsTheSameGifts) {
    KeywordRows({"hc", "wispNet", "seedPack", "frog", "fertiliser", "expdresc"}, 3, 60);
    StartGardenEvent();
    const Lists first = *bucket().rewardData.rewardContents;
    // The same player's first roll again (the save as it was before the event started).
    bucket().Clear();
    // Clearing the bucket forces a new draw, and clearing the counters makes that draw the
    // player's first again. Both are needed to repeat the roll.
    save.userData.randomCounters.clear();
    manager = Made();
    manager->ManualStart(false);
    EXPECT_EQ(*bucket().rewardData.rewardContents, first);
}

// One unreadable entry empties its whole node, even the good HC_10 beside it, while the
// neighbouring nodes load as usual. The saved lists stay as they were.
TEST_F(MiniEventRewardsTest, AMalformedSavedGiftLeavesThatNodeEmptyAndIsNeverRedrawn) {
    Lists saved(16, Gift{"HC_10"});
    saved[4] = {"HC_10", "??"};
    bucket().rewardData.rewardContents = saved;
    StartGardenEvent();
    EXPECT_TRUE(Node(4).empty());
    EXPECT_EQ(Node(3), Gift{"HC_10"});
    EXPECT_TRUE(log.contains("node 4 holds \"??\""));
    EXPECT_EQ(*bucket().rewardData.rewardContents, saved);
    // The gifts were in the save before the event started, so nothing was drawn at all.
    EXPECT_EQ(Generations(), 0);
}

// An event kind without rows of its own takes every row of the table, here 18: the path's 16 lists are
// drawn and saved, so a restart reads them all.
TEST_F(MiniEventRewardsTest, APathOfEveryRowSavesItsSixteenLists) {
    // KeywordRows would make 16 garden rows, so the rows are filled by hand here. The garden event
    // finds none marked for it and takes all 18.
    SetRows(18, "Other", 5);
    for (auto& row : reference.MiniEventRewardData) {
        row->giftContents = {"hc"};
        row->giftSize = 1;
        row->hcValue = 10;
    }
    StartGardenEvent();
    // The path keeps its 18 nodes; only the saved lists are limited to 16.
    ASSERT_EQ(manager->RewardNodeList().size(), 18u);
    ASSERT_TRUE(bucket().rewardData.rewardContents);
    EXPECT_EQ(bucket().rewardData.rewardContents->size(), 16u);
    EXPECT_EQ(bucket().rewardData.rewardContents->at(15), Gift{"HC_10"});
    // Cleared so that the two log checks below judge the restart alone.
    log.clear();
    Restart();
    EXPECT_EQ(Node(15), Gift{"HC_10"});
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << log.tail();
    EXPECT_FALSE(log.contains("The saved gifts hold")) << log.tail();
}

// A path built from all 18 rows (an event kind without rows of its own, saved by an older build) saved
// 18 lists; a damaged save may hold fewer. The nodes read what lists there are, in order, nothing is
// drawn again and the save keeps its lists; only the short save is warned of.
TEST_F(MiniEventRewardsTest, SavedGiftsOfAnotherCountFillTheNodesTheyReach) {
    struct Case {
        // How many lists the save holds, how many nodes get a gift from them, and whether a
        // warning is due.
        std::size_t lists;
        std::size_t read;
        bool warned;
    };
    // A full save lets the event start without a draw, so the generation count can stay 0
    // throughout.
    bucket().rewardData.rewardContents = Lists(16, Gift{"HC_10"});
    StartGardenEvent();
    // The same manager goes through all three. After the 18 lists filled every node, the save of 3
    // must also empty nodes 3 to 15. A save that is present but holds 0 lists still counts as
    // saved and is not drawn again.
    for (const Case& c : {Case{18, 16, false}, Case{3, 3, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(c.lists);
        log.clear();
        Lists saved;
        // Numbered amounts make each list distinct, so a node that read the wrong list would fail.
        for (std::size_t i = 0; i < c.lists; ++i) saved.push_back({"HC_" + std::to_string(i + 1)});
        bucket().rewardData.rewardContents = saved;
        manager->InitRewards();
        for (std::size_t i = 0; i < 16; ++i) {
            const int node = static_cast<int>(i);
            if (i < c.read)
                EXPECT_EQ(Node(node), saved[i]) << i;
            else
                EXPECT_TRUE(Node(node).empty()) << i;
        }
        EXPECT_EQ(*bucket().rewardData.rewardContents, saved);
        EXPECT_EQ(Generations(), 0);
        EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << log.tail();
        EXPECT_EQ(!log.lines(eng::LogType::Warning).empty(), c.warned) << log.tail();
    }
}

// ---- The species on offer ----

TEST_F(MiniEventRewardsTest, OnlyUnmaturedEventSpeciesNotGrowingAndNotReservedAreValid) {
    // Each species but 104 is ruled out for a different reason: 001 by its ordinary set, 101 as
    // matured, 102 as a stored egg, 103 as a live caterpillar, 201 because a later event names its
    // set.
    Collection({MakeSet("N1", 1, 1), MakeSet("E1", 2, EventSet), MakeSet("E2", 3, EventSet)},
               {Species("001", "N1"), Species("101", "E1"), Species("102", "E1"), Species("103", "E1"),
                Species("104", "E1"), Species("201", "E2")});
    Counters("101").numMatured = 1;
    stored.stored.push_back(Record("egg", "102"));
    Live(Record("caterpillar", "103"));
    Item("later", T0 + DaySeconds, T0 + 3 * DaySeconds).preferredRewardSet = "E2";
    using Ids = std::vector<std::string>;
    EXPECT_EQ(manager->GetValidEventSpeciesIDList(), Ids{"104"});
    EXPECT_EQ(manager->GetFutureLockedEventSets(), Ids{"E2"});
    // Once the later event has started its set is no longer reserved.
    time.SetEpoch(T0 + DaySeconds);
    // The reservation ends at the very second the later event starts, so 201 becomes valid
    // alongside 104.
    EXPECT_EQ(manager->GetValidEventSpeciesIDList(), (Ids{"104", "201"}));
}

// ---- Set queries ----

TEST_F(MiniEventRewardsTest, ACalendarSetIsOfferedOnlyWithTwoSpeciesAFreshSecondAndAnUnownedReward) {
    const auto rewardSet = [](const std::string& id, int index, const std::string& decoration) {
        auto set = MakeSet(id, index, RewardSet);
        set->miniEventReward = decoration;
        return set;
    };
    // 212 is listed before 211 but has displayOrder 2, so it is M2's second species, the one that
    // must still be unmatured.
    Collection({rewardSet("M2", 1, "D2"), rewardSet("M3", 2, "D3"), rewardSet("M0", 3, ""),
                MakeSet("E1", 4, EventSet)},
               {Ordered("212", "M2", 2), Ordered("211", "M2", 1), Ordered("301", "M3", 1),
                Ordered("302", "M3", 2), Ordered("303", "M3", 3), Ordered("001", "M0", 1),
                Ordered("002", "M0", 2), Ordered("101", "E1", 1), Ordered("102", "E1", 2)});
    EXPECT_TRUE(manager->IsValidPreferredRewardSet("M2"));
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("M3"));  // three species, whatever is owned
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("M0"));  // no reward decoration
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("E1"));  // not a reward set
    EXPECT_FALSE(manager->IsValidPreferredRewardSet(""));
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("nowhere"));
    Counters("211").numMatured = 1;  // the first does not matter
    EXPECT_TRUE(manager->IsValidPreferredRewardSet("M2"));
    Counters("212").numMatured = 1;
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("M2"));
    // Undoes the refusal just tested, so that the owned decoration is the only reason left for the
    // next one.
    Counters("212").numMatured = 0;
    decorations.owned = {"D2"};
    EXPECT_FALSE(manager->IsValidPreferredRewardSet("M2"));
}

TEST_F(MiniEventRewardsTest, TheNextSetIsTheCalendarsWhenOfferedElseTheFirstWithTwoSpeciesToCome) {
    Collection({MakeSet("M1", 1, RewardSet), MakeSet("M2", 2, RewardSet), MakeSet("M3", 3, RewardSet)},
               {Species("101", "M1"), Species("201", "M2"), Species("202", "M2"), Species("301", "M3"),
                Species("302", "M3")});
    // Asks about all three sets and collects the ones accepted, so a second set wrongly accepted
    // would show as well.
    const auto next = [&] {
        std::vector<std::string> sets;
        for (const char* set : {"M1", "M2", "M3"})
            if (manager->IsNextMiniEventSet(set)) sets.push_back(set);
        return sets;
    };
    // The item names no set of its own, so the next set has to be found by searching in order.
    Item("later", T0 + DaySeconds, T0 + 3 * DaySeconds);
    EXPECT_TRUE(next().empty());  // before the manager is activated
    EXPECT_FALSE(manager->AreNextEventRewardsPersonalised());
    manager->ManualStart(false);
    // M1 has just one species and is passed over. Once 202 has matured, M2 has one left too, and
    // the search moves on to M3.
    EXPECT_EQ(next(), std::vector<std::string>{"M2"});
    EXPECT_TRUE(manager->AreNextEventRewardsPersonalised());
    Counters("202").numMatured = 1;
    EXPECT_EQ(next(), std::vector<std::string>{"M3"});

    // With a running event no set is the next one's.
    Item("now", T0 - 10, T0 + 5 * DaySeconds);
    Restart();
    EXPECT_TRUE(manager->AnyEventActive());
    EXPECT_TRUE(next().empty());
}

// The gifts are placed in the save beforehand: loading egg_101 from the early nodes and egg_102
// from the late ones is what gives the event its two reward species, both from M1.
TEST_F(MiniEventRewardsTest, TheRunningEventsSetHoldsBothRewardSpeciesAndTitlesTheEvent) {
    auto set = MakeSet("M1", 1, RewardSet);
    set->miniEventReward = "D1";
    Collection({set}, {Ordered("101", "M1", 1), Ordered("102", "M1", 2)});
    Lists saved(16, Gift{"HC_10"});
    for (int i : {2, 4, 5, 6, 7}) saved[static_cast<std::size_t>(i)] = {"egg_101"};
    for (int i : {9, 11, 12, 13, 14}) saved[static_cast<std::size_t>(i)] = {"egg_102"};
    bucket().rewardData.rewardContents = saved;
    config.SetUseSetNameForEventTitle(true);
    // The set's id is itself a text key: M1 becomes "Meadow", which then fills the {0} of the
    // title.
    texts.texts = {{"EVENT_TITLE", "The {0} event"}, {"M1", "Meadow"}};
    Item("garden", T0 - 10, T0 + 5 * DaySeconds).preferredRewardSet = "M1";
    manager->ManualStart(false);
    EXPECT_TRUE(manager->IsCurrentMiniEventSet("M1"));
    EXPECT_FALSE(manager->IsCurrentMiniEventSet("M2"));
    EXPECT_EQ(manager->GetMiniEventTitle(), "The Meadow event");
    // The flag is set on the saved event while the manager runs, and the very next query must
    // follow it.
    bucket().activeMiniEvent->deactivated = true;
    EXPECT_FALSE(manager->IsCurrentMiniEventSet("M1"));
}

}  // namespace rewards_test
}  // namespace
