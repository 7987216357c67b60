/*
 * Checks BuffManager against a saved bucket that maps a buff id to its end time in epoch seconds.
 * Tests either apply buffs through the manager or write end times straight into the bucket, then
 * move the clock and read multipliers, activity and the change count. Weekend bonuses take another
 * route: a message on the shared bus names the bonus, and the game calendar in the settings
 * supplies its end. The manager listens to that bus only once ManualStart has run, so tests that
 * broadcast call it first.
 */
#include "platform/Managers/BuffManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform-server/CalendarItem.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelGameCalendar.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace buff_test {

using namespace VerrinGamePlatform;
using Managers::BuffManager;
using Managers::MessageIDs;
using Managers::MessagePost;

constexpr std::int64_t T = 1'800'000'000;

class BuffManagerTest : public test::PlayerInventoryFixture {
protected:
    // The buff records go into the table before the reference data starts, and the settings are
    // filled before the manager gets them. The manager itself is not started here, so a test can
    // prepare the bucket and calendar that start-up will work on.
    BuffManagerTest() {
        Buff("B_FUSE_HALF", "multFuseCost:0.5");
        // The spaces around names, numbers and the comma are deliberate: the multiplier text has
        // to be read the same with or without them.
        Buff("B_FUSE_FIFTH", " multFuseCost : 0.8 , multEggTime:0.9");
        Buff("B_MINIEVENT_POINTS", "multMiniEventPoints:1.5");
        Buff("WB_NECTAR", "multPollenProduced:2");
        reference.ManualStart();
        // The calendar sits several levels down, and each level starts empty, so they are created
        // from the outside in before Calendar() can add an item.
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        // Both platform numbers are equal, so the minBuild cases hold whichever of them is
        // compared.
        build.androidVersionCode = build.iosBuildNumber = 40;
        time.SetEpoch(T);
        buffs.Init(time, reference, inventory.get(), build, settings);
        changes = buffs.OnBuffChange.connect([this] { ++changed; });
    }

    void Buff(const std::string& id, const std::string& multipliers) {
        auto buff = std::make_shared<Data::BuffItem>();
        buff->id = id;
        buff->multipliers = multipliers;
        // Called by hand because the record is built in code and never deserialised.
        buff->OnAfterDeserialize();
        table<Data::BuffItem>().items.push_back(buff);
    }

    // A weekend-bonus item of the game's calendar.
    void Calendar(const std::string& id, std::int64_t start, std::int64_t end, int minBuild = 0) {
        Stagehold::CalendarItem item;
        item.id = id;
        item.type = Stagehold::QuorrelGameCalendar::EVENT_TYPE_WEEKEND_BONUS;
        item.startTime = start;
        item.endTime = end;
        item.minBuild = minBuild;
        settings.Data->settings->platformSettings->Glissom->calendar.push_back(item);
    }

    auto& ends() { return save.buffBucket.buffs; }

    // Declared before the manager so that it is destroyed after it, as the manager is given this
    // object in Init.
    Stagehold::PlatformSettingsManager settings;
    BuffManager buffs;
    int changed = 0;
    eng::Connection changes;
};

// The length is in minutes, so 30 adds 1800 seconds. A running buff is extended from its stored
// end: applied at T + 600 with T + 1800 stored, it ends at T + 3600, not T + 2400. An end already
// past is ignored and the buff counts from now.
TEST_F(BuffManagerTest, ABuffStartsNowOrExtendsItsRemainingTime) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> storedEnd;
        std::int64_t appliedAt;
        std::int64_t expectedEnd;
    };
    const Case cases[] = {
        {"no entry", std::nullopt, T, T + 1800},
        {"running since T", T + 1800, T + 600, T + 3600},
        {"ended at T - 100", T - 100, T, T + 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends().clear();
        if (c.storedEnd) ends()["B_FUSE_HALF"] = *c.storedEnd;
        time.SetEpoch(c.appliedAt);
        buffs.ApplyBuff("B_FUSE_HALF", 30);
        EXPECT_EQ(ends().at("B_FUSE_HALF"), c.expectedEnd);
    }
    EXPECT_EQ(changed, 3);
}

TEST_F(BuffManagerTest, ApplyingRaisesTheChangeThenTellsTheBusTheBuffID) {
    std::vector<std::string> trace;
    const MessagePost<std::string>::Handler told = [&](std::string id) {
        // Records the change count at the moment the message arrives; a 1 shows that OnBuffChange
        // was raised before it.
        trace.push_back("bus:" + id + " changes:" + std::to_string(changed));
    };
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnBuffActivityChanged, told);
    buffs.ApplyBuff("B_FUSE_HALF", 5);
    // The bus is shared by the whole process and the handler refers to locals of this test, so it
    // must be taken off before they go.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnBuffActivityChanged, told);
    EXPECT_EQ(trace, std::vector<std::string>{"bus:B_FUSE_HALF changes:1"});
}

// The two calls treat an unknown id differently: applying logs it and carries on, while asking for
// its details throws.
TEST_F(BuffManagerTest, AnUnknownBuffIsLoggedAndNothingIsStored) {
    buffs.ApplyBuff("B_NOT_A_BUFF", 30);
    EXPECT_TRUE(ends().empty());
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(log.contains("B_NOT_A_BUFF"));
    EXPECT_THROW(buffs.GetBuffDetail("B_NOT_A_BUFF"), std::invalid_argument);
    EXPECT_EQ(buffs.GetBuffDetail("B_FUSE_HALF")->id, "B_FUSE_HALF");
}

TEST_F(BuffManagerTest, AGrantedBuffItemIsAppliedForItsMinutes) {
    // The player state's grant path, through this manager rather than a recording double.
    inventory->Init(misc, collection, expansion, reference, time, save, analytics, audio, storage, buffs, creatures,
                    factory, errors);
    // For a buff item the amount is a number of minutes: 45 gives an end 2700 seconds after T.
    inventory->GiveItems("B_FUSE_HALF", 45, "reason");
    EXPECT_EQ(ends().at("B_FUSE_HALF"), T + 45 * 60);
    EXPECT_FALSE(log.contains("dropped"));
}

TEST_F(BuffManagerTest, MultipliersAreTheProductOfTheActiveBuffs) {
    buffs.ManualStart();
    EXPECT_FLOAT_EQ(buffs.GetMultiplierFuseCost(), 1.0f);
    // Entries written straight into the bucket count without any call to the manager. The factors
    // multiply, 0.5 * 0.8 = 0.4, while the egg time sees just the one buff that names it.
    ends()["B_FUSE_HALF"] = T + 100;
    ends()["B_FUSE_FIFTH"] = T + 200;
    EXPECT_FLOAT_EQ(buffs.GetMultiplierFuseCost(), 0.4f);
    EXPECT_FLOAT_EQ(buffs.GetMultiplierTimeEgg(), 0.9f);
    // The first buff ends exactly now and drops out, which leaves 0.8. No tick is needed, as
    // activity is judged by the clock at the time of reading.
    time.SetEpoch(T + 100);
    EXPECT_FLOAT_EQ(buffs.GetMultiplierFuseCost(), 0.8f);
    // A name that no buff carries gives 1, so callers can multiply by it without a check.
    EXPECT_FLOAT_EQ(buffs.GetBuffMultiplier("multNobodyScales"), 1.0f);
}

// Two limits differ by one second. A buff is active while its end is later than now, but start-up
// removes it only when its end is earlier than now, so an end of exactly T is inactive and still
// stored.
TEST_F(BuffManagerTest, AnEndEqualToNowIsInactiveAndStaysInTheBucket) {
    ends()["B_FUSE_HALF"] = T;
    ends()["B_FUSE_FIFTH"] = T - 1;
    ends()["B_NO_RECORD"] = T + 1;
    buffs.ManualStart();
    EXPECT_FALSE(buffs.IsActive("B_FUSE_HALF"));
    EXPECT_FLOAT_EQ(buffs.GetMultiplierFuseCost(), 1.0f);
    EXPECT_EQ(ends().count("B_FUSE_HALF"), 1u);
    EXPECT_EQ(ends().count("B_FUSE_FIFTH"), 0u);
    // An id without a record still counts as running.
    EXPECT_TRUE(buffs.IsActive("B_NO_RECORD"));
}

TEST_F(BuffManagerTest, TheGardenEventBuffAddsTheRoundedUpExtraPoints) {
    buffs.ManualStart();
    EXPECT_EQ(buffs.GetGardenEventBuffPoints(7), 0);
    ends()["B_MINIEVENT_POINTS"] = T + 60;
    EXPECT_FLOAT_EQ(buffs.GetMultiplierGardenMiniEventPoints(), 1.5f);
    EXPECT_FLOAT_EQ(buffs.GetMultiplierWispMiniEventPoints(), 1.0f);
    // Only the extra is returned, not the new total: 7 * 1.5 - 7 = 3.5, rounded up to 4.
    EXPECT_EQ(buffs.GetGardenEventBuffPoints(7), 4);
}

TEST_F(BuffManagerTest, AWeekendBonusRunsToTheCalendarsEndOnlyWhenThisBuildMayShowIt) {
    struct Case {
        const char* what;
        std::int64_t start;
        int minBuild;
        bool applied;
    };
    // The two limits go opposite ways: a minBuild equal to the build of 40 is let through, while a
    // start equal to now does not yet count as running.
    const Case cases[] = {
        {"running", T - 10, 0, true},
        {"running, build new enough", T - 10, 40, true},
        {"minBuild above the build", T - 10, 41, false},
        {"starts exactly now", T, 0, false},
    };
    buffs.ManualStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends().clear();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        Calendar("WB_NECTAR", c.start, T + 500, c.minBuild);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnWeekendBonusStarted, std::string("WB_NECTAR"));
        EXPECT_EQ(ends().count("WB_NECTAR"), c.applied ? 1u : 0u);
        if (c.applied) {
            // The message carries just the id, so this end can only have come from the calendar
            // item.
            EXPECT_EQ(ends().at("WB_NECTAR"), T + 500);
        }
    }
}

// A weekend bonus is given its end as a time, not a length, so repeating it adds nothing and
// raises no change. A different end replaces the stored one and does raise a change.
TEST_F(BuffManagerTest, TheSameWeekendBonusTwiceRaisesOneChange) {
    buffs.ApplyWeekendBonusBuff("WB_NECTAR", T + 500);
    buffs.ApplyWeekendBonusBuff("WB_NECTAR", T + 500);
    EXPECT_EQ(changed, 1);
    buffs.ApplyWeekendBonusBuff("WB_NECTAR", T + 900);
    EXPECT_EQ(ends().at("WB_NECTAR"), T + 900);
    EXPECT_EQ(changed, 2);
}

TEST_F(BuffManagerTest, StartUpDropsWeekendBonusesTheCalendarNoLongerHasAndEndsRaiseAChangeOnly) {
    Calendar("WB_NECTAR", T - 10, T + 500);
    ends()["WB_NECTAR"] = T + 100;
    ends()["WB_GONE"] = T + 100;
    // Start-up brings saved bonuses in line with the calendar: WB_NECTAR moves from T + 100 to T +
    // 500, and WB_GONE is dropped although its saved end is still ahead.
    buffs.ManualStart();
    EXPECT_EQ(ends().at("WB_NECTAR"), T + 500);
    EXPECT_EQ(ends().count("WB_GONE"), 0u);
    // Start-up may raise changes of its own, so the count is reset to leave the end message alone
    // in it.
    changed = 0;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnWeekendBonusEnded, std::string("WB_NECTAR"));
    EXPECT_EQ(changed, 1);
    // The end message does not remove the entry; the stored end time decides when the bonus stops.
    EXPECT_EQ(ends().count("WB_NECTAR"), 1u);
}

TEST_F(BuffManagerTest, AManagerThatGoesStopsListeningToTheCalendar) {
    auto& bus = MessagePost<std::string>::Instance();
    {
        // The fixture's own manager is set up but not started, so the single listener counted here
        // belongs to this one. It has to leave the bus when it is destroyed, or a later broadcast
        // would call into an object that no longer exists.
        BuffManager passing;
        passing.Init(time, reference, inventory.get(), build, settings);
        passing.ManualStart();
        EXPECT_EQ(bus.ListenerCount(MessageIDs::OnWeekendBonusStarted), 1u);
    }
    EXPECT_EQ(bus.ListenerCount(MessageIDs::OnWeekendBonusStarted), 0u);
    EXPECT_EQ(bus.ListenerCount(MessageIDs::OnWeekendBonusEnded), 0u);
}

}  // namespace buff_test
}  // namespace
