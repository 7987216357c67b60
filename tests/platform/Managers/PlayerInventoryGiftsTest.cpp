/*
 * Runs the inventory's gift, calendar, news and prompt methods against a save held by the fixture,
 * then checks what those methods left in that save. The tests fill or read the save's fields
 * directly, so a result counts only once it is stored there. Time comes from the fixture's
 * timeManager, which a test sets before calling anything that depends on today.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Time/DateTime.h"
#include "platform/Data/SendGiftItemData.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::SendGiftItemData;
using VerrinGamePlatform::Managers::PlayerInventory;

// 2023-12-09 00:00:00 UTC. As a single-precision number, 30 seconds before it rounds up to it.
constexpr std::int64_t Midnight = 19700LL * 86400;

SendGiftItemData gift(std::string to, std::int64_t when, bool opened) {
    SendGiftItemData item;
    item.recipientUserGameID = std::move(to);
    item.timestamp = when;
    item.giftOpened = opened;
    return item;
}

// Reduces a gift list to its recipients in stored order, so one comparison checks who stayed, who
// went and the order. A gift without a recipient shows as "-".
std::vector<std::string> recipients(const std::vector<SendGiftItemData>& list) {
    std::vector<std::string> ids;
    for (const auto& item : list) ids.push_back(item.recipientUserGameID.value_or("-"));
    return ids;
}

class PlayerInventoryGiftsTest : public test::PlayerInventoryRecordsFixture {};

TEST_F(PlayerInventoryGiftsTest, DayNumbersAreWholeDaysOfTheStamp) {
    struct Case {
        std::int64_t stamp;
        std::int64_t day;
    };
    // Division must round down, not toward zero: -1 belongs to day -1, where plain integer
    // division would give 0. The last stamp does not fit in 32 bits; 12725829 * 86400 leaves a
    // remainder of 2176 seconds.
    const Case cases[] = {{Midnight - 30, 19699},
                          {Midnight, 19700},
                          {Midnight + 86399, 19700},
                          {0, 0},
                          {-1, -1},
                          {(std::int64_t{1} << 40), 12725829}};
    for (const auto& c : cases) EXPECT_EQ(PlayerInventory::DayNumber(c.stamp), c.day) << c.stamp;
}

TEST_F(PlayerInventoryGiftsTest, SyncKeepsTheFirstGiftPerRecipientWhileUnopenedOrSentToday) {
    timeManager.SetEpoch(Midnight + 30);
    // A reference into the save, so the checks below see what the inventory did to the list
    // without fetching it again.
    auto& sent = save.playerBucket.sentGiftList;
    // With the clock at 30 seconds past midnight, b's gift is only 60 seconds old yet falls on day
    // 19699, not 19700. The rule compares day numbers, not elapsed time.
    sent = {gift("a", Midnight + 10, true),          // opened today: stays
            gift("a", Midnight + 20, false),         // second gift to a: dropped
            gift("b", Midnight - 30, true),          // opened 30 s before midnight: yesterday
            gift("c", Midnight - 7 * 86400, false),  // unopened last week: stays
            gift("d", Midnight - 86400, true)};      // opened yesterday: dropped
    inventory.SyncSentGifts();
    EXPECT_EQ(recipients(sent), (std::vector<std::string>{"a", "c"}));
    const auto info = log.lines(eng::LogType::Log);
    // Only the second gift to a is logged as a duplicate; b and d go without this message.
    EXPECT_EQ(std::count(info.begin(), info.end(), "deleting duplicate gift recipient entry"), 1);
}

TEST_F(PlayerInventoryGiftsTest, ResettingBasicGiftsMovesTodaysUnopenedGiftsToYesterday) {
    timeManager.SetEpoch(Midnight + 3600);
    auto& sent = save.playerBucket.sentGiftList;
    sent = {gift("a", Midnight + 60, false), gift("b", Midnight + 120, true),
            gift("c", Midnight - 100, false)};
    // Opened and unopened gifts both count: a and b are from today, c is from 100 seconds before
    // midnight.
    EXPECT_EQ(inventory.GetSentGiftsNumberToday(), 2);
    inventory.ResetSentBasicGifts();
    EXPECT_EQ(inventory.GetSentGiftsNumberToday(), 0);
    // Opened b is gone. This must stop the test on failure, because the next lines index the list.
    ASSERT_EQ(recipients(sent), (std::vector<std::string>{"a", "c"}));
    // Moved back by exactly one day, so the time of day stays at 60 seconds past midnight; c was
    // already yesterday's and is not moved again.
    EXPECT_EQ(sent[0].timestamp, Midnight + 60 - 86400);
    EXPECT_EQ(sent[1].timestamp, Midnight - 100);

    inventory.AddToSentGifts(sent[0]);  // already there
    EXPECT_EQ(sent.size(), 2u);
    // A separately built gift with equal values is enough to find and remove the stored one.
    inventory.RemoveFromSentGifts(gift("c", Midnight - 100, false));
    EXPECT_EQ(recipients(sent), (std::vector<std::string>{"a"}));
}

TEST_F(PlayerInventoryGiftsTest, CalendarClaimsMarkTheDayInItsMonthsText) {
    struct Case {
        eng::DateTime day;
        const char* key;
        std::size_t length;
    };
    // Keys are two-digit month then year, and the text has one character per day of that month, so
    // February gives 29 in 2024 but 28 in 2023.
    const Case cases[] = {{eng::DateTime(2024, 2, 29), "022024", 29},
                          {eng::DateTime(2023, 2, 1), "022023", 28},
                          {eng::DateTime(2024, 12, 31), "122024", 31},
                          {eng::DateTime(2024, 4, 30), "042024", 30}};
    for (const auto& c : cases) {
        inventory.ModifyCalendarRewardClaimData(c.day);
        const std::string& text = save.userData.calendarData.at(c.key);
        // Guards the index below: day d sits at position d - 1, so the 31st needs a text of 31
        // characters.
        ASSERT_EQ(text.size(), c.length) << c.key;
        EXPECT_EQ(text[static_cast<std::size_t>(c.day.Day() - 1)], '1') << c.key;
        EXPECT_EQ(std::count(text.begin(), text.end(), '1'), 1) << c.key;
    }
    // A second claim in a month keeps the first.
    inventory.ModifyCalendarRewardClaimData(eng::DateTime(2024, 2, 1));
    // Days 1 and 29 are marked, with the 27 unclaimed days between them still '0'.
    EXPECT_EQ(save.userData.calendarData.at("022024"), "1" + std::string(27, '0') + "1");
}

TEST_F(PlayerInventoryGiftsTest, NewsAndPromptRecords) {
    EXPECT_TRUE(inventory.GetClaimedNewsRewards().empty());
    EXPECT_FALSE(save.playerBucket.newsData.claimedRewardIDs.has_value());  // reading stored nothing
    inventory.AddClaimedNewsReward("n1");
    inventory.AddClaimedNewsReward("n1");
    // Claims are appended as they come, so a repeated ID is stored twice.
    EXPECT_EQ(inventory.GetClaimedNewsRewards(), (std::vector<std::string>{"n1", "n1"}));

    timeManager.SetEpoch(1700000000);
    EXPECT_EQ(inventory.GetTotalRatingPrompts(), 0);
    inventory.IncreaseTotalRatingPrompts();
    inventory.IncreaseTotalNotificationPrompts();
    inventory.IncreaseTotalNotificationPrompts();
    inventory.UpdateLastRatingPromptTimestamp();
    EXPECT_EQ(inventory.GetTotalRatingPrompts(), 1);
    EXPECT_EQ(inventory.GetTotalNotificationPrompts(), 2);
    EXPECT_EQ(inventory.GetLastRatingPromptTimestamp(), 1700000000);
    // Counting a prompt does not stamp it: two notification prompts were counted, but only the
    // rating stamp was updated.
    EXPECT_EQ(inventory.GetLastNotificationPromptTimestamp(), 0);
    EXPECT_FALSE(inventory.GetAppRated());
    inventory.SetAppRated(true);
    EXPECT_TRUE(inventory.GetAppRated());
}

}  // namespace
