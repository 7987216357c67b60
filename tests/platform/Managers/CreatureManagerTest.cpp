// The special creatures: stays that are granted, extended, leave and go; their time-left texts; unlock
// scores and lock levels; encounter counts; the book's entries and claims.
#include "platform/Managers/CreatureManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/Managers/CreatureFixture.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;

class CreatureManagerTest : public test::CreatureFixture {};

// The new end is the later of now and the stored end, plus the granted days. A stay until T + Day
// with 3 more days ends at T + 4 * Day, while a stored -1 or a past end adds nothing and the days
// count from T. A grant also takes back the leaving state.
TEST_F(CreatureManagerTest, AGlowbugGrantExtendsAStayOrStartsAFreshOne) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> storedEnd;
        std::int64_t days;
        std::int64_t expectedEnd;
    };
    const Case cases[] = {
        {"no stay", std::nullopt, 3, T + 3 * Day},
        {"staying until tomorrow", T + Day, 3, T + 4 * Day},
        {"leaving", -1, 3, T + 3 * Day},
        {"ended an hour ago, not yet refreshed", T - Hour, 2, T + 2 * Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndTimes().clear();
        if (c.storedEnd) EndTimes()["glowbug"] = *c.storedEnd;
        manager.AddCreature("glowbug", c.days);
        EXPECT_EQ(EndTimes()["glowbug"], c.expectedEnd);
        EXPECT_TRUE(manager.IsCreatureActive("glowbug"));
        EXPECT_FALSE(manager.IsGlowbugLeaving());
    }
}

TEST_F(CreatureManagerTest, EveryGrantRaisesTheAddedAndChangedEventsAndOnlyTheGlowbugStays) {
    std::vector<std::string> added;
    int changes = 0;
    manager.AddOnGetCreatureEvent([&](std::string id) { added.push_back(id); });
    eng::Connection changed = manager.OnCreaturesChange.connect([&] { ++changes; });

    // One call for two creatures raises both events twice, so the five grants here come to 2 + 1 +
    // 1 + 1 = 5 changes.
    manager.AddCreatures("bumbleBee", 2, -1);
    manager.AddCreature("BeeFly", -1);
    manager.AddCreature("dragonfly", 4);
    manager.AddCreature("glowbug", 1);

    EXPECT_EQ(added, (std::vector<std::string>{"bumbleBee", "bumbleBee", "BeeFly", "dragonfly", "glowbug"}));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(Encounters()["bumbleBee"], 2) << "AddCreatures counts what it adds";
    // The dragonfly was granted 4 days, yet an unknown id gets no stay: it raises the events and
    // is logged, and the save keeps one entry, the glowbug's.
    EXPECT_EQ(EndTimes().size(), 1u);
    EXPECT_TRUE(EndTimes().contains("glowbug"));
    EXPECT_TRUE(
        capture.contains("Special Entity itemID: dragonfly does not match any known special entities"));
}

TEST_F(CreatureManagerTest, AddingTheSameHandlerTwiceHoldsItOnce) {
    int calls = 0;
    // Both adds get this one delegate object, so that the manager can recognise the second as a
    // repeat. If it were held twice, the single grant below would give two calls.
    const eng::Delegate<std::string> handler([&](std::string) { ++calls; });
    manager.AddOnGetCreatureEvent(handler);
    manager.AddOnGetCreatureEvent(handler);
    manager.AddCreature("bumbleBee", -1);
    EXPECT_EQ(calls, 1);
}

// A stay that ended yesterday is leaving after the start; its records go at the next refresh, not the
// first.
TEST_F(CreatureManagerTest, AStayThatEndedYesterdayLeavesAtTheStartAndGoesAtTheNextRefresh) {
    EndTimes()["glowbug"] = T - Day;
    EntityDataItem glowbug = Record("glowbug", "glowbug", 0, "g7");
    // The butterfly shares the saved list with the glowbug and has to survive, which shows that
    // the removal picks out the creature and does not empty the list.
    EntityDataItem butterfly = Record("butterfly", "001", 0, "g8");
    SavedCreatures() = {glowbug, butterfly};
    save.storageBucket.storageItems = {Record("glowbug", "glowbug", 0, "g9")};
    Start();

    EXPECT_TRUE(manager.IsGlowbugLeaving());
    EXPECT_TRUE(manager.IsGlowbugActiveOrLeaving());
    EXPECT_EQ(SavedCreatures().size(), 2u) << "the first refresh only marks it leaving";
    EXPECT_EQ(store.GetEntitiesOfType("glowbug").size(), 1u);

    time.SetTimeCheated(60);  // the second refresh

    EXPECT_FALSE(manager.IsGlowbugActiveOrLeaving());
    EXPECT_FALSE(EndTimes().contains("glowbug"));
    ASSERT_EQ(SavedCreatures().size(), 1u);
    EXPECT_EQ(SavedCreatures()[0].speciesIdentifier, "001");
    // The removal reaches the glowbug in storage as well as the one in the creature list, and it
    // takes the entry in EndTimes with it.
    EXPECT_TRUE(store.GetEntitiesOfType("glowbug").empty());
    EXPECT_TRUE(save.storageBucket.storageItems.empty()) << "storage saves the removal";
}

// The end lies a day back, so a known creature would be marked leaving at the start and removed at
// the second refresh. For an unknown id the stored value must not change at all, not even to -1,
// so that the save keeps what this game can't interpret.
TEST_F(CreatureManagerTest, ASavedStayOfAnUnknownIdStaysInTheSaveLogged) {
    EndTimes()["dragonfly"] = T - Day;
    Start();
    time.SetTimeCheated(60);
    EXPECT_EQ(EndTimes()["dragonfly"], T - Day);
    EXPECT_TRUE(capture.contains("The saved stay of 'dragonfly' names no special creature"));
}

// With less than one whole day to go it is the last day, and once the end is reached the text
// turns to "Leaving". From one day on the text counts whole days rounded down: 2 days and 5 hours
// reads "2 Days", and exactly 86,400 seconds is "1 Day" and no longer the last day.
TEST_F(CreatureManagerTest, TheTimeLeftReadsAsTheLastDayLeavingOrTheDays) {
    texts.texts = {{"LAST_DAY", "Last day"}, {"LEAVING", "Leaving"}, {"DAY", "Day"}, {"DAYS", "Days"}};
    struct Case {
        const char* what;
        std::int64_t end;
        const char* text;
        bool lastDay;
    };
    const Case cases[] = {
        {"10 hours left", T + 10 * Hour, "Last day", true},
        {"1 second left", T + 1, "Last day", true},
        {"the end now", T, "Leaving", true},
        {"past the end", T - 5 * Hour, "Leaving", true},
        {"leaving", -1, "Leaving", true},
        {"exactly one day", T + Day, "1 Day", false},
        {"2 days and 5 hours", T + 2 * Day + 5 * Hour, "2 Days", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndTimes()["glowbug"] = c.end;
        EXPECT_EQ(manager.GetTimeLeftSplitString("glowbug"), c.text);
        EXPECT_EQ(manager.IsCreatureLastDay("glowbug"), c.lastDay);
    }
    // A creature without a stay reports the same -1 and the same text as a leaving one, but it is
    // not on its last day. Callers that need to tell the two apart can't do it by the time left.
    EXPECT_EQ(manager.GetTimeLeftForCreature("beeFly"), -1);
    EXPECT_EQ(manager.GetTimeLeftSplitString("beeFly"), "Leaving");
    EXPECT_FALSE(manager.IsCreatureLastDay("beeFly"));
}

TEST_F(CreatureManagerTest, UnlockScoresComeFromTheMiscValuesAndUnknownIdsAreLogged) {
    struct Case {
        const char* id;
        int score;
        bool logged;
    };
    // A score of 0 has two meanings: the bark bug, carpenter bee and summon spot are known but
    // have no score, while the dragonfly is unknown. The log line is what separates them.
    const Case cases[] = {
        {"glowbug", 100, false},    {"beeFly", 90, false},        {"flowerFrog", 30, false},
        {"missionBird", 50, false}, {"fyberCreature", 70, false}, {"barkBug", 0, false},
        {"carpenterBee", 0, false}, {"summonSpot", 0, false},     {"dragonfly", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        capture.clear();
        EXPECT_EQ(manager.GetCreatureUnlockScoreByType(c.id), c.score);
        EXPECT_EQ(capture.contains(std::string("CreatureManager bad creature type = ") + c.id), c.logged);
    }
    // A misc value of -1 counts as no score: the result is 0 and the glowbug is now logged like an
    // unknown id, which it was not in the loop above.
    setMisc({{"glowbugUnlckScr", "-1"}, {"beeflyUnlockScore", "90"}});
    EXPECT_EQ(manager.GetCreatureUnlockScoreByType("glowbug"), 0);
    EXPECT_TRUE(capture.contains("CreatureManager bad creature type = glowbug"));
    Score(95);
    EXPECT_TRUE(manager.IsBeeflyUnlocked());
    Score(89);
    EXPECT_FALSE(manager.IsBeeflyUnlocked());
}

TEST_F(CreatureManagerTest, LockLevelsFollowScoresGoalsVideosAndEncounters) {
    // The manager hands back a function and the second pair of parentheses calls it. Level 0 means
    // unlocked; 1 and above mean locked.
    const auto level = [&](const char* id) { return manager.GetCreatureUnlockLevelActionCheckByType(id)(); };
    // The score limit is inclusive: 30 opens the frog, whose score is 30, and leaves the mission
    // bird (50) and the glowbug (100) locked.
    Score(30);
    EXPECT_EQ(level("flowerFrog"), 0);
    EXPECT_EQ(level("missionBird"), 1);
    EXPECT_EQ(level("glowbug"), 1);
    EXPECT_EQ(level("incubator"), 0);
    EXPECT_EQ(level("offerBeetle"), 1);

    // The score of 70 is reached exactly, so what still locks this creature is the video count; it
    // needs both.
    Score(70);
    EXPECT_EQ(level("fyberCreature"), 1) << "no video watched yet";
    save.rewardVideoBucket.totalVideosWatched = 1;
    EXPECT_EQ(level("fyberCreature"), 0);

    EXPECT_EQ(level("leafBug"), 1);
    // The leaf bug goes by a goal counter with a key of its own, "lBug". The bark bug does not
    // share it and stays locked.
    save.goalBucket.attributes.counters["lBug"] = 1.0f;
    EXPECT_EQ(level("leafBug"), 0);
    EXPECT_EQ(level("barkBug"), 1);

    // The carpenter bee reads the count of "CarpenterBee".
    Encounters()["carpenterBee"] = 5;
    // Five encounters under the lower-case id change nothing, because the keys are case-sensitive
    // and encounters are kept under the species spelling.
    EXPECT_EQ(level("carpenterBee"), 1);
    Encounters()["CarpenterBee"] = 1;
    EXPECT_EQ(level("carpenterBee"), 0);
    EXPECT_EQ(level("bumbleBee"), 1);
}

TEST_F(CreatureManagerTest, TheBeeFlyLockGoesTwoOneZeroAsOneExistsAndReachesTheLastStage) {
    auto stage = [](int number) {
        VerrinGamePlatform::Data::RewardStageItem item;
        item.stage = number;
        return item;
    };
    // The last stage comes from this list: with stages 1 and 2 in it, a bee-fly counts as grown at
    // stage 2.
    misc.miscDict->beeflyStageDetails = {stage(1), stage(2)};
    // The check is fetched once, before any bee-fly exists, and gives three different answers
    // below. It looks at the live and stored creatures at each call and keeps no result from when
    // it was fetched.
    const auto check = manager.GetCreatureUnlockLevelActionCheckByType("beeFly");
    Start();
    EXPECT_EQ(check(), 2) << "no bee-fly anywhere";

    EntityDataItem young = Record("beeFly", "BeeFly", 0, "g20");
    young.currStage = 1;
    GameEntity& live = Live(young);
    EXPECT_EQ(check(), 1) << "a live one below the last stage";

    EntityDataItem grown = Record("beeFly", "BeeFly", 0, "g21");
    grown.currStage = 2;
    store.StoreEntity(grown, false, true);
    // The live one at stage 1 is still there, so the furthest bee-fly decides, whether it is live
    // or stored.
    EXPECT_EQ(check(), 0) << "a stored one at the last stage";
    (void)live;
}

TEST_F(CreatureManagerTest, TheStartCountsEverySavedOrStoredSpecialCreatureAsMet) {
    SavedCreatures() = {Record("bumbleBee", "bumbleBee", 0, "g1"), Record("butterfly", "001", 0, "g2"),
                        Record("beeFly", "BeeFly", 0, "g3")};
    save.storageBucket.storageItems = {Record("carpenterBee", "CarpenterBee", 0, "g4"),
                                       Record("butterfly", "002", 0, "g5")};
    // The start only lifts a count that is absent or 0 to 1. The bee-fly keeps its 4 although one
    // is in the save, so restarting the game does not inflate the counts; the bumble bee's stored
    // 0 becomes 1.
    Encounters()["BeeFly"] = 4;
    Encounters()["bumbleBee"] = 0;
    Start();
    EXPECT_EQ(Encounters()["bumbleBee"], 1);
    // The count goes under the species identifier "CarpenterBee", the spelling the carpenter bee's
    // lock check reads.
    EXPECT_EQ(Encounters()["CarpenterBee"], 1);
    EXPECT_EQ(Encounters()["BeeFly"], 4);
    EXPECT_FALSE(Encounters().contains("001"));
    EXPECT_FALSE(Encounters().contains("002"));
}

TEST_F(CreatureManagerTest, TheBookCountsUnlockedUnclaimedEntriesAndTakesEachClaimOnce) {
    for (const char* id : {"flowerFrog", "glowbug", "bumbleBee", "offerBeetle", "carpenterBee", "beeFly"})
        Detail(id);
    texts.texts = {{"NAME_flowerFrog", "Frog"}};
    Start();
    // At 40 the frog is over its 30, while the glowbug (100) is not. The bumble bee goes by
    // encounters, so it needs the count below.
    Score(40);
    Encounters()["bumbleBee"] = 1;
    // Unlocked: the frog (score 30) and the bumble bee (met).
    EXPECT_EQ(manager.GetUnclaimedPediaCreatureCount(), 2);
    std::string first;
    ASSERT_TRUE(manager.GetFirstUnclaimedCreature(first));
    // Two entries qualify, and the one whose row comes first in the table is returned.
    EXPECT_EQ(first, "flowerFrog");

    EXPECT_TRUE(manager.MarkCreatureClaimed("flowerFrog"));
    EXPECT_EQ(manager.GetUnclaimedPediaCreatureCount(), 1);
    EXPECT_FALSE(manager.IsCreatureClaimable("flowerFrog"));
    EXPECT_FALSE(manager.MarkCreatureClaimed("flowerFrog")) << "a second claim is refused";
    EXPECT_TRUE(capture.contains("already claimed"));
    EXPECT_EQ(save.collectionBucket.attributes.CreaturePediaClaims.size(), 1u);
    EXPECT_EQ(manager.GetUnclaimedPediaCreatureCount(), 1);

    configuration.Pedia()->SetLockCreaturesTabUntilScore(true);
    // The bumble bee is still unlocked and unclaimed at this point, so the count of 0 comes from
    // the tab's own limit: 29 is below 30.
    Score(29);
    EXPECT_EQ(manager.GetUnclaimedPediaCreatureCount(), 0) << "the tab is locked below its score";
    configuration.Pedia()->SetCountCreaturesTabAttention(false);
    // A score of 100 would open the tab again, which leaves the switched-off attention as the
    // reason for the 0.
    Score(100);
    EXPECT_EQ(manager.GetUnclaimedPediaCreatureCount(), 0);
    EXPECT_FALSE(manager.GetFirstUnclaimedCreature(first));

    EXPECT_EQ(manager.GetTotalNumberOfCreatures(false, false), 6);
    // With the first flag two of the six rows drop out of the total; with both flags only one
    // does.
    EXPECT_EQ(manager.GetTotalNumberOfCreatures(true, false), 4);
    EXPECT_EQ(manager.GetTotalNumberOfCreatures(true, true), 5);

    ASSERT_NE(manager.GetCreatureDetailByID("flowerFrog"), nullptr);
    EXPECT_EQ(manager.GetCreatureDetailByID("flowerFrog")->Name, "Frog");
    // No text was supplied for the description, and the fake provider marks a missing key with a
    // leading "?".
    EXPECT_EQ(manager.GetCreatureDetailByID("flowerFrog")->DescText, "?DESC_flowerFrog");
    // The two lookups differ on an unknown id: this one returns null, GetCreatureDetail throws.
    EXPECT_EQ(manager.GetCreatureDetailByID("dragonfly"), nullptr);
    EXPECT_EQ(manager.GetCreatureDetail("glowbug").id, "glowbug");
    EXPECT_THROW(manager.GetCreatureDetail("dragonfly"), std::out_of_range);
}

TEST_F(CreatureManagerTest, AfterTheCleanUpTheClockNoLongerRefreshesTheStays) {
    EndTimes()["glowbug"] = -1;
    int changes = 0;
    eng::Connection changed = manager.OnCreaturesChange.connect([&] { ++changes; });
    Start();
    // A stay saved as -1 goes at the first refresh, whereas one whose end has merely passed is
    // first marked as leaving and goes at the second.
    EXPECT_FALSE(manager.IsGlowbugActiveOrLeaving()) << "the start removes a leaving stay";
    // Put back by hand so that a further refresh would have something to remove. It survives the
    // clock step below, and the change count stays at the 1 from the start.
    EndTimes()["glowbug"] = -1;
    manager.CleanupManager();
    time.SetTimeCheated(60);
    EXPECT_TRUE(manager.IsGlowbugLeaving());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.GetCreatureDetailByID("glowbug"), nullptr);
}

}  // namespace
