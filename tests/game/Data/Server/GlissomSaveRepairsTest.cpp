// The save-schema upgrades (each version gets exactly the steps it falls under, in order) and the
// repairs of duplicated saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Data/Server/GlissomSaveRepairs.h"
#include "tests/support/EngineTest.h"

using namespace Glissom::Data::Server;
using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::MiniEventData;

namespace {

// The fixture's repairs object works on the data and pub beside it, so a test may change them
// after construction. Both are declared before manager because members are initialized in that
// order.
class DataManager : public test::EngineTest {
protected:
    GlissomGameData data{true};
    GlissomPublicData pub;
    GlissomSaveRepairs manager{data, pub};
    int migrations = 0;

    void SetUp() override {
        // The migration is replaced by a counter. The tests see whether an upgrade asks for it
        // without running a real one.
        manager.MigrateData = [this] { ++migrations; };
    }
    // The starting version is written into pub first, because UpgradeToNewSchema reads it there to
    // choose its steps.
    void upgradeFrom(float version) {
        pub.saveVersion = version;
        manager.UpgradeToNewSchema(1000, 400);
    }
    bool completed(const std::string& goal) const {
        return data.goalBucket.attributes.completed.count(goal) > 0;
    }
};

EntityDataItem creature(const std::string& guid, int number) {
    EntityDataItem item;
    item.GUID = guid;
    item.uniqueCreatureID = number;
    return item;
}

}  // namespace

TEST_F(DataManager, Version31GetsOnlyTheLastStep) {
    data.miniEventTarsuBucket.activeMiniEvent = std::make_shared<MiniEventData>();
    data.miniEventTarsuBucket.activeMiniEvent->preferredRewardSet = "Event90";
    // The old decoration id is planted in three places: the reward path, the inventory and a
    // placed slot. The last step must change all of them, or they would no longer name the same
    // decoration.
    data.miniEventTarsuBucket.rewardData.rewardContents =
        std::vector<std::vector<std::string>>{{"159C", "x"}};
    DecorData decor;
    decor.decorID = "159C";
    data.decorationBucket.decorInventory = {decor};
    data.decorationBucket.decorPlaced["s1"] = decor;
    // These entries and the seed pack below are bait for earlier steps, which would change them if
    // they ran for version 31.
    data.tutorialBucket.completelist = {"MINI_EVENT_A", "WISP_B"};
    data.miniEventTarsuBucket.persistentInventory.seedPackA = 3;

    upgradeFrom(31);
    EXPECT_EQ(pub.saveVersion, 32.0f);
    EXPECT_EQ((*data.miniEventTarsuBucket.rewardData.rewardContents)[0],
              (std::vector<std::string>{"160A", "x"}));
    EXPECT_EQ(data.decorationBucket.decorInventory[0].decorID, "160A");
    EXPECT_EQ(data.decorationBucket.decorPlaced["s1"].decorID, "160A");
    // Steps 8 and 10 did not run.
    EXPECT_EQ(data.tutorialBucket.completelist.size(), 2u);
    EXPECT_EQ(data.miniEventTarsuBucket.persistentInventory.seedPackA, 3);
    EXPECT_FALSE(manager.FixPerfectionistGoalData);
}

TEST_F(DataManager, EachVersionGetsTheStepsFromItsOwnOn) {
    struct Case {
        float version;
        bool migrated;
        int migrations;
        bool extraDecorations;
        bool perfectionist;
        bool seedsMoved;
        bool scoreStepRan;
    };
    // The rows lie on both sides of the limits. 27.0 skips the score step and 26.5 gets it, 20.0
    // gets extra decorations without a migration, and 19.0 asks for a migration unless the data is
    // already marked as migrated.
    const Case cases[] = {
        {27.5f, false, 0, false, true, true, false},   {27.0f, false, 0, false, true, true, false},
        {26.5f, false, 0, false, true, true, true},    {20.0f, false, 0, true, true, true, true},
        {19.0f, true, 0, true, true, true, true},      {19.0f, false, 1, true, true, true, true},
        {32.0f, false, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Each row needs its own document and repairs object, since an upgrade changes the data
        // and sets the version to 32. The fixture's objects are not used here.
        GlissomGameData d(true);
        GlissomPublicData p;
        p.saveVersion = c.version;
        p.dataMigrated = c.migrated;
        GlissomSaveRepairs m(d, p);
        int runs = 0;
        m.MigrateData = [&runs] { ++runs; };
        // Both values are visible inputs for a step: the seeds move from pack A to pack B, and 87
        // cleared rooms are just enough for goal g147. With 86 the score step would run without
        // completing the goal.
        d.miniEventTarsuBucket.persistentInventory.seedPackA = 3;
        d.expansionBucket.numberExpansionsCleared = 87;
        m.UpgradeToNewSchema(1000, 400);
        EXPECT_EQ(runs, c.migrations);
        EXPECT_EQ(m.GiveExtraDecorations, c.extraDecorations);
        EXPECT_EQ(m.FixPerfectionistGoalData, c.perfectionist);
        EXPECT_EQ(d.miniEventTarsuBucket.persistentInventory.seedPackB.value_or(0), c.seedsMoved ? 3 : 0);
        EXPECT_EQ(d.goalBucket.attributes.completed.count("g147"), c.scoreStepRan ? 1u : 0u);
        EXPECT_EQ(p.saveVersion, 32.0f);
    }
}

TEST_F(DataManager, TheExpansionScoreGoalNeedsEightySeven) {
    // One below the limit, the step still records the counter fScore as 86 but does not complete
    // the goal. Version 26.5 is used because the step does not run from 27.0 on.
    data.expansionBucket.numberExpansionsCleared = 86;
    upgradeFrom(26.5f);
    EXPECT_EQ(data.goalBucket.attributes.counters["fScore"], 86.0f);
    EXPECT_FALSE(completed("g147"));
}

TEST_F(DataManager, TheLoginStreakIsRectifiedFromTheCalendar) {
    // The calendar text has one character per day, and the three ones at its end form the streak.
    data.userData.calendarData["012026"] = "00111";
    data.goalBucket.attributes.counters["daysInRow"] = 0;
    EXPECT_EQ(manager.RectifyLoginStreak(1000, 400), 3);
    EXPECT_EQ(data.goalBucket.attributes.DaysLoggedConsecutively, 3);
    // The streak's start is the end of the current day: with 400 seconds of it gone, 86400 - 400 =
    // 86000 are left, which gives 1000 + 86000 = 87000. The last day lies one full day, 86400
    // seconds, later.
    EXPECT_EQ(data.goalBucket.attributes.conDayStart, 1000 + 86000);
    EXPECT_EQ(data.goalBucket.attributes.conDayLast, 1000 + 86000 + 86400);
    EXPECT_EQ(data.goalBucket.attributes.counters["daysInRow"], 3.0f);
    // Three days in a row are enough for g068 but not yet for g069.
    EXPECT_TRUE(completed("g068"));
    EXPECT_FALSE(completed("g069"));
    EXPECT_TRUE(log.contains("Rectified day count for frequent flyer goals: 3"));

    GlissomGameData full(true);
    // Twelve marked days go past the longest goal. The result is held at 10, all three goals are
    // completed and the stored streak starts again at 1.
    full.userData.calendarData["012026"] = "111111111111";
    GlissomSaveRepairs fullManager(full, pub);
    EXPECT_EQ(fullManager.RectifyLoginStreak(1000, 400), 10);
    EXPECT_EQ(full.goalBucket.attributes.DaysLoggedConsecutively, 1);
    for (const char* goal : {"g068", "g069", "g070"})
        EXPECT_EQ(full.goalBucket.attributes.completed.count(goal), 1u);

    GlissomGameData empty(true);
    GlissomSaveRepairs emptyManager(empty, pub);
    // Without calendar data the streak is 0 and no goal is touched.
    EXPECT_EQ(emptyManager.RectifyLoginStreak(1000, 400), 0);
    EXPECT_TRUE(empty.goalBucket.attributes.completed.empty());
}

TEST_F(DataManager, CreaturesAreDeduplicatedByIdAndRenumbered) {
    // Two different faults are mixed here. "a" appears twice by GUID and one copy must go, while
    // "b" only shares the number 7 and must stay with a new number.
    data.creatureBucket.creatures = {creature("a", 7), creature("b", 7), creature("a", 9)};
    data.storageBucket.storageItems = {creature("s", 2)};
    data.missionBucket.attributes.missionButterfly = std::make_shared<EntityDataItem>(creature("m", 5));
    upgradeFrom(29);
    ASSERT_EQ(data.creatureBucket.creatures.size(), 2u);
    EXPECT_EQ(data.creatureBucket.creatures[0].uniqueCreatureID, 0);
    EXPECT_EQ(data.creatureBucket.creatures[1].uniqueCreatureID, 1);
    // The numbering runs on through all three places: creatures 0 and 1, the stored one 2 and the
    // mission butterfly 3. No number is shared between buckets.
    EXPECT_EQ(data.storageBucket.storageItems[0].uniqueCreatureID, 2);
    EXPECT_EQ(data.missionBucket.attributes.missionButterfly->uniqueCreatureID, 3);
    // The cumulative count is the next free number, one past the highest given out (3).
    EXPECT_EQ(data.creatureBucket.CumulativeCreatureCount, 4);
}

TEST_F(DataManager, TheFullSlotListIsACopyOfTheTable) {
    pub.dataMigrated = true;
    data.decorationBucket.slotUnlocked.assign(77, "x");
    upgradeFrom(24);
    EXPECT_EQ(data.decorationBucket.slotUnlocked.size(), 103u);
    // The list now holds 104 entries while the shared table still has 103. If the save referred to
    // the table itself, this push would change it for every later caller.
    data.decorationBucket.slotUnlocked.push_back("later");
    EXPECT_EQ(GlissomSaveRepairs::AllDecorSlots().size(), 103u);
}

TEST_F(DataManager, DuplicatedTutorialListsAreRepairedAndOthersLeftAlone) {
    data.tutorialBucket.completelist = {"a", "b", "c"};
    data.summonBucket.summonPool = {"s1", "s2"};
    // Without a repeated tutorial step the check returns false and changes nothing. The repeated
    // list serves as the sign that the whole save was duplicated.
    EXPECT_FALSE(manager.DataDuplicationChecker());
    EXPECT_EQ(data.summonBucket.summonPool.size(), 2u);

    // Four entries with two different ones mean that the content is there twice, which the log
    // reports as duplicated once.
    data.tutorialBucket.completelist = {"a", "b", "a", "b"};
    data.summonBucket.dupePool = {"d"};
    data.summonBucket.newPool = {"n"};
    // The 20 empty rows only matter by their number: the repair cuts the path to 16.
    data.miniEventTarsuBucket.rewardData.rewardContents = std::vector<std::vector<std::string>>(20);
    data.creatureBucket.CumulativeCreatureCount = 10;
    // All four GUIDs differ, so a comparison by GUID would remove nothing. Here a shared number
    // marks the duplicate, unlike in the upgrade above. The numbers 10 and 11 also lie at or past
    // the cumulative count of 10.
    data.creatureBucket.creatures = {creature("a", 3), creature("b", 3), creature("c", 10),
                                     creature("d", 11)};
    EXPECT_TRUE(manager.DataDuplicationChecker());
    EXPECT_EQ(data.tutorialBucket.completelist, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.contains("Data was duplicated aproximately 1 times."));
    EXPECT_EQ(data.summonBucket.summonPool, (std::vector<std::string>{"s2"}));
    EXPECT_TRUE(data.summonBucket.dupePool.empty());
    EXPECT_TRUE(data.summonBucket.newPool.empty());
    EXPECT_EQ(data.miniEventTarsuBucket.rewardData.rewardContents->size(), 16u);
    ASSERT_EQ(data.creatureBucket.creatures.size(), 3u);
    EXPECT_EQ(data.creatureBucket.creatures[0].GUID, "a");
    // The count is moved past the highest number in use, 11 + 1 = 12, so the next creature cannot
    // get a number that is already taken.
    EXPECT_EQ(data.creatureBucket.CumulativeCreatureCount, 12);
}

TEST_F(DataManager, ASpeciesWithOneNewEntryKeepsItsSummonPool) {
    data.tutorialBucket.completelist = {"a", "a"};
    // The duplication is still reported, but a pool that contains "new" is left whole. In the test
    // above, a pool of two without such an entry was cut to one.
    data.summonBucket.summonPool = {"s1", "new"};
    EXPECT_TRUE(manager.DataDuplicationChecker());
    EXPECT_EQ(data.summonBucket.summonPool, (std::vector<std::string>{"s1", "new"}));
}
