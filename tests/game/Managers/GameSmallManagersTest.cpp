// The game's small managers over the platform's: the two leaderboards' start and periods, the goal
// table handed to the goals, and a gift kept when no gift slot is free.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GamesService/FakeGamesService.h"
#include "game/Managers/GameCalendarManager.h"
#include "game/Managers/GameGiftManager.h"
#include "game/Managers/GameGoalsManager.h"
#include "game/Managers/GameLeaderBoardManager.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/LeaderboardManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "services/Achievements/PlatformLeaderboardManager.h"
#include "services/Achievements/PlatformSocialInitializer.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Glissom::Managers::GameLeaderBoardManager;
using VerrinGamePlatform::Managers::LeaderboardManager;
using VerrinGamePlatform::Managers::MessageIDs;

// Taken from the manager, so that each moment in the tests is an offset that still holds if the
// start is moved.
constexpr std::int64_t Start = GameLeaderBoardManager::LeaderboardsStart;
// In seconds, the unit of the clock the tests set.
constexpr std::int64_t Day = 86400;

class GameLeaderBoardManagerTest : public test::PlayerInventoryFixture {
protected:
    // The order counts: the platform's boards get their inventory and clock first, then the game's
    // wrapper gets the boards, and only then does its start fill in ids and start times.
    GameLeaderBoardManagerTest() {
        boards.Init(*inventory, time);
        game.Init(boards);
        game.ManualStart();
    }
    int Score(const std::string& id) { return inventory->GetLeaderboardScore(id); }

    // Declared before the wrapper that holds on to it, so it is destroyed after it.
    LeaderboardManager boards;
    GameLeaderBoardManager game;
};

// The rows build on each other: every row adds 1 to both boards on top of what the earlier rows
// left, so they cannot be reordered or run alone.
TEST_F(GameLeaderBoardManagerTest, ProgressCountsFromTheStartAndEachBoardRestartsEveryPeriod) {
    const std::string hideSeek = "HIDESEEK_GLISSOM";
    const std::string monthly = "MONTHLYEVENTPOINTS_GLISSOM";
    // A board is reached through its message, so this pairing decides which board a broadcast
    // would count for.
    EXPECT_EQ(boards.messageIDReflectionDict.at(MessageIDs::Leaderboard_CritterFound), hideSeek);
    EXPECT_EQ(boards.messageIDReflectionDict.at(MessageIDs::Leaderboard_EventPointsGained), monthly);

    struct Case {
        std::int64_t at;
        int hideSeek;  // the scores after adding 1 to each board
        int monthly;
    };
    // A period is the time since the start divided by the board's length, rounded down. Six days
    // and 5 seconds is period 2 of the 3-day board and so starts again at 1; seven days is still
    // period 2 and gives 2. The monthly board goes on counting up to 6 in its first 30 days.
    const Case cases[] = {{Start - 1, 0, 0},
                          {Start, 0, 0},  // the start itself does not count yet
                          {Start + 1, 1, 1},
                          {Start + 3 * Day - 1, 2, 2},
                          {Start + 3 * Day + 1, 1, 3},  // the 3-day board's second period
                          {Start + 6 * Day + 5, 1, 4},
                          {Start + 7 * Day, 2, 5},
                          {Start + 30 * Day - 1, 1, 6},  // period 9 of the 3-day board
                          {Start + 30 * Day + 1, 1, 1}};  // both boards start a new period
    for (const Case& c : cases) {
        // A failing row is named by its distance from the start in seconds.
        SCOPED_TRACE(c.at - Start);
        time.SetEpoch(c.at);
        boards.ReportLeaderboardProgress(hideSeek, 1);
        boards.ReportLeaderboardProgress(monthly, 1);
        EXPECT_EQ(Score(hideSeek), c.hideSeek);
        EXPECT_EQ(Score(monthly), c.monthly);
    }
    // The counter holds the period of the last report: 30 days and 1 second is period 10 for the
    // 3-day board and period 1 for the 30-day one.
    EXPECT_EQ(inventory->GetLeaderboardCounter(hideSeek), 10);
    EXPECT_EQ(inventory->GetLeaderboardCounter(monthly), 1);

    game.CleanupManager();
    // The start times are what makes a board active, so clearing them in the clean-up switches the
    // boards off.
    EXPECT_TRUE(boards.leaderboardStartTimes.empty());
    EXPECT_FALSE(boards.IsLeaderBoardActive(hideSeek));
}

TEST_F(GameLeaderBoardManagerTest, ThisGamePostsNoLeaderboardScoreNorGivesAMilestoneGift) {
    // Signed in to the games service, with the service's leaderboards given: still nothing listens, since
    // nothing in this game reports the service's set-up.
    Quorrel::Achievements::PlatformSocialInitializer initializer;
    Quorrel::Achievements::PlatformLeaderboardManager platform;
    platform.Init(initializer);
    // A second boards manager beside the fixture's, this one with the service's leaderboards. Both
    // share one inventory, so a score taken by either would show below.
    LeaderboardManager listened;
    listened.Init(*inventory, time, &platform);
    GameLeaderBoardManager wrapper;
    wrapper.Init(listened);
    wrapper.ManualStart();
    eng::FakeGamesService::current().setSignedIn(true);
    // A day after the start the boards do count reports, so the zero score cannot be put down to
    // the time.
    time.SetEpoch(Start + Day);
    // Sent the way the game would announce progress. With a listener, the board's score would
    // become 3.
    VerrinGamePlatform::Managers::MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound,
                                                                         3);
    EXPECT_EQ(Score("HIDESEEK_GLISSOM"), 0);
    EXPECT_TRUE(eng::FakeGamesService::current().scores().empty());
    EXPECT_FALSE(LeaderboardManager::LeaderBoardsEnabled);
    // No milestone manager listens to the score in this game.
    inventory->SetPlayerScore(100000);
    // Even a very high player score leaves no chest data in the save.
    EXPECT_TRUE(save.collectionBucket.attributes.scoreChestData.empty());
    wrapper.CleanupManager();
}

// The size alone would not show a message or a test listed twice, so the entries are also gathered
// into sets.
TEST(GameGoalsManagerTest, TheGoalTableListsSeventyMessagesEachWithItsOwnTest) {
    Glissom::Managers::GameGoalsManager goals;
    const auto& table = goals.msgIDTestIDReflects();
    ASSERT_EQ(table.size(), 70u);
    // The first and last entries are pinned, so the table's order is held at both ends as well as
    // its length.
    EXPECT_EQ(table.front(), std::make_pair(MessageIDs::Goal_ZoomOut, std::string("zoomOut")));
    EXPECT_EQ(table.back(), std::make_pair(MessageIDs::Goal_PollenFlowerTotalTime, std::string("totalFlwrShft")));
    std::set<MessageIDs> messages;
    std::set<std::string> tests;
    for (const auto& [message, test] : table) {
        messages.insert(message);
        tests.insert(test);
    }
    // A set drops repeats, so 70 entries giving 70 messages and 70 tests means that none of them
    // occurs twice.
    EXPECT_EQ(messages.size(), 70u);
    EXPECT_EQ(tests.size(), 70u);
}

TEST(GameCalendarManagerTest, TheGameCountsItsOwnFacts) {
    Glissom::Managers::GameCalendarManager calendar;
    // Asked through the platform's type, as platform code would ask, so the answer must come from
    // the game's class behind it.
    const VerrinGamePlatform::Managers::CalendarManager& platform = calendar;
    EXPECT_EQ(platform.FACT_COUNT(), 21);
}

class GameGiftManagerTest : public test::PlayerInventoryFixture {};

TEST_F(GameGiftManagerTest, AGiftWithNoFreeGiftSlotIsKeptByTheGiftManagerAndNoneAfterTheCleanUp) {
    VerrinGamePlatform::Managers::GiftManager platform;
    platform.Init(*inventory);
    // A garden with no gift slot free: every slot taken, or none made yet.
    VerrinGamePlatform::Managers::RoomManager rooms;
    Glissom::Managers::GameGiftManager gifts;
    // These rooms were given no slots, so the search for a free one comes back empty and the gift
    // has to be stored.
    gifts.Init(platform, &rooms, nullptr);
    gifts.ManualStart();
    platform.ReceiveGift(5, "Ana", "", 100, std::nullopt, std::string("EmailChest"));
    // Stops the test here if nothing was stored, since the next line reads the first gift.
    ASSERT_EQ(save.playerBucket.storedGifts.size(), 1u);
    EXPECT_EQ(save.playerBucket.storedGifts.front().RelatedMailID, 5);

    // Without rooms at all the gift is kept too.
    Glissom::Managers::GameGiftManager roomless;
    // A separate platform manager, so the first wrapper does not hear this gift. It writes to the
    // same save, which is why the list grows from 1 to 2.
    VerrinGamePlatform::Managers::GiftManager other;
    other.Init(*inventory);
    roomless.Init(other, nullptr, nullptr);
    roomless.ManualStart();
    other.ReceiveGift(6, "Bo", "", 101, std::nullopt, std::nullopt);
    EXPECT_EQ(save.playerBucket.storedGifts.size(), 2u);

    gifts.CleanupManager();
    // Sent through the first platform manager, whose wrapper has just been cleaned up. The gift is
    // not stored, and the count stays at 2.
    platform.ReceiveGift(7, "Cy", "", 102, std::nullopt, std::nullopt);
    EXPECT_EQ(save.playerBucket.storedGifts.size(), 2u);
}

}  // namespace
