// The leaderboards once the games service reports its set-up: each board's message adds to its score
// of the current period, which is posted while the player is signed in; a board is active only after
// its start; without their tables nothing listens.
#include "platform/Managers/LeaderboardManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GamesService/FakeGamesService.h"
#include "platform/Managers/MessagePost.h"
#include "services/Achievements/PlatformLeaderboardManager.h"
#include "services/Achievements/PlatformSocialInitializer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::LeaderboardManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

constexpr std::int64_t Start = 1756684800;
constexpr std::int64_t Day = 86400;

class LeaderboardManagerTest : public test::PlayerInventoryFixture {
protected:
    LeaderboardManagerTest() {
        platform.Init(initializer);
        boards.Init(*inventory, time, &platform);
        boards.SetMessageIDReflections({{MessageIDs::Leaderboard_CritterFound, "HIDESEEK"}});
        boards.SetLeaderBoardStartTimes({{"HIDESEEK", Start}});
        boards.SetLeaderBoardDurations({{"HIDESEEK", 3}});
    }
    eng::FakeGamesService& service() { return eng::FakeGamesService::current(); }

    Quorrel::Achievements::PlatformSocialInitializer initializer;
    Quorrel::Achievements::PlatformLeaderboardManager platform;
    LeaderboardManager boards;
};

TEST_F(LeaderboardManagerTest, AfterTheSetUpEachFoundCritterAddsToThePeriodsScoreAndPostsIt) {
    service().setSignedIn(true);
    time.SetEpoch(Start);
    boards.ManualStart();
    boards.HandleSetUpComplete(true);
    // A board whose start is now is not active yet.
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    EXPECT_TRUE(service().scores().empty());

    time.SetEpoch(Start + 1);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 2);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 3);
    // The second period: a counter still at 0 sets the score back to 0 before the progress is added.
    time.SetEpoch(Start + 3 * Day + 1);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 4);
    std::vector<std::int64_t> posted;
    for (const auto& score : service().scores()) {
        EXPECT_EQ(score.leaderboardID, "HIDESEEK");
        posted.push_back(score.score);
    }
    EXPECT_EQ(posted, (std::vector<std::int64_t>{2, 5, 4}));
    EXPECT_EQ(inventory->GetLeaderboardCounter("HIDESEEK"), 1);

    // Signed out, the score still counts and nothing is posted.
    service().setSignedIn(false);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    EXPECT_EQ(service().scores().size(), 3u);
    EXPECT_EQ(inventory->GetLeaderboardScore("HIDESEEK"), 5);
    boards.CleanUpManager();
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    EXPECT_EQ(inventory->GetLeaderboardScore("HIDESEEK"), 5);
}

TEST_F(LeaderboardManagerTest, NothingListensWithoutASuccessfulSetUpOrWithoutTheTables) {
    service().setSignedIn(true);
    time.SetEpoch(Start + Day);
    boards.HandleSetUpComplete(false);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    EXPECT_EQ(inventory->GetLeaderboardScore("HIDESEEK"), 0);

    test::LogCapture log;
    boards.SetLeaderBoardDurations({});
    boards.HandleSetUpComplete(true);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
    EXPECT_EQ(inventory->GetLeaderboardScore("HIDESEEK"), 0);
    EXPECT_TRUE(log.contains("[LeaderboardManager] Leader board dictionaries not initialised."));
    EXPECT_TRUE(service().scores().empty());
}

}  // namespace
