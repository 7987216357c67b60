// The games service's wrappers over the engine's recording service: the sign-in, unlocks at the target
// once the list has loaded, the achievement and leaderboard screens, scores and typed stat events.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GamesService/FakeGamesService.h"
#include "services/Achievements/GoogleGameStatsController.h"
#include "services/Achievements/IAchievementItem.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/Achievements/PlatformLeaderboardManager.h"
#include "services/Achievements/PlatformSocialInitializer.h"
#include "tests/support/EngineTest.h"

namespace {
namespace achievements_test {

using eng::FakeGamesService;
using eng::GamesSignInStatus;
using Quorrel::Achievements::GoogleGameStatsController;
using Quorrel::Achievements::GoogleGameStatsEvent;
using Quorrel::Achievements::IAchievementItem;
using Quorrel::Achievements::PlatformAchievementManager;
using Quorrel::Achievements::PlatformLeaderboardManager;
using Quorrel::Achievements::PlatformSocialInitializer;

// A goal held in plain fields, so a test can move its value between updates and choose the target
// and the kind freely.
class Item : public IAchievementItem {
public:
    Item(std::string googlePlayID, std::int64_t current, int target, bool incremental = false)
        : _googlePlayID(std::move(googlePlayID)),
          _current(current),
          _target(target),
          _incremental(incremental) {}
    const std::string& AchievementID() const override { return _id; }
    const std::string& GooglePlayID() const override { return _googlePlayID; }
    std::int64_t CurrentValue() const override { return _current; }
    void SetCurrentValue(std::int64_t value) override { _current = value; }
    int TargetValue() const override { return _target; }
    bool IsGoogleIncremental() const override { return _incremental; }

private:
    // The same for every item: the tests tell goals apart by the games service id, which is what
    // appears in the recorded calls.
    std::string _id = "ach";
    std::string _googlePlayID;
    std::int64_t _current;
    int _target;
    bool _incremental;
};

// The managers and the stats controller share one initializer, so a sign-in made through one of
// them counts for the others. Init runs in the constructor body, when all members exist.
class AchievementsTest : public test::EngineTest {
protected:
    AchievementsTest() {
        achievements.Init(initializer);
        leaderboards.Init(initializer);
        stats.Init(initializer);
    }
    // Signed in with these achievements at the service, the list loaded.
    void SignedInAndLoaded(const std::vector<eng::GamesServiceAchievement>& listed) {
        // Sign-in and list have to be in place before the load, because a load while signed out or
        // with an empty list gives false. The assertion leaves just this helper when it fails; the
        // test itself goes on.
        service.setSignedIn(true);
        service.listed = listed;
        ASSERT_TRUE(achievements.LoadAchievementsAsync().result());
    }
    std::size_t Calls(const std::string& call) const {
        std::size_t n = 0;
        // Compares whole call texts, so "unlock gp_five" does not match a longer id that starts
        // the same way.
        for (const std::string& made : service.calls()) n += made == call;
        return n;
    }

    // Bound once, when the fixture is built. A test that installs another service has to fetch
    // that one itself.
    FakeGamesService& service = FakeGamesService::current();
    // Declared before its users, so it is destroyed after them.
    PlatformSocialInitializer initializer;
    PlatformAchievementManager achievements;
    PlatformLeaderboardManager leaderboards;
    GoogleGameStatsController stats;
};

TEST_F(AchievementsTest, TheSignInTriesSilentlyThenInteractivelyOnlyWhereAllowed) {
    struct Case {
        // The middle two say whether each kind of sign-in would succeed; manual says whether the
        // interactive one may be tried at all.
        bool signedIn, silent, interactive, manual;
        GamesSignInStatus failure;
        bool result;
        std::vector<std::string> calls;
    };
    // An existing sign-in makes no call. In the third row the interactive sign-in would succeed,
    // but without manual it is not attempted and the result stays false.
    const Case cases[] = {
        {true, false, false, true, GamesSignInStatus::Failed, true, {}},
        {false, true, false, true, GamesSignInStatus::Failed, true, {"signIn silent"}},
        {false, false, true, false, GamesSignInStatus::Failed, false, {"signIn silent"}},
        {false, false, true, true, GamesSignInStatus::Failed, true, {"signIn silent", "signIn interactive"}},
        {false,
         false,
         false,
         true,
         GamesSignInStatus::Canceled,
         false,
         {"signIn silent", "signIn interactive"}},
    };
    for (const Case& c : cases) {
        // A new service for each case, so that calls and sign-in state do not carry over. The
        // fixture's reference still names the earlier one, hence the local one.
        eng::setGamesService(std::make_unique<FakeGamesService>());
        FakeGamesService& fresh = FakeGamesService::current();
        fresh.setSignedIn(c.signedIn);
        fresh.silentSignInSucceeds = c.silent;
        fresh.interactiveSignInSucceeds = c.interactive;
        fresh.failureStatus = c.failure;
        std::vector<std::string> order;
        eng::Task<void> task =
            initializer.Setup([&] { order.push_back("complete"); },
                              [&](bool signedIn) { order.push_back(signedIn ? "in" : "out"); }, c.manual);
        EXPECT_TRUE(task.isCompleted());
        // The completion handler runs first and the result handler second, whether or not the
        // sign-in worked.
        EXPECT_EQ(order, (std::vector<std::string>{"complete", c.result ? "in" : "out"}));
        EXPECT_EQ(fresh.calls(), c.calls);
        EXPECT_EQ(initializer.IsAuthenticated(), c.result);
    }
}

TEST_F(AchievementsTest, AnErrorInsideTheSignInFaultsItsTask) {
    service.silentSignInSucceeds = true;
    // The completion handler may be null. The exception from the result handler is kept in the
    // task instead of reaching the caller of Setup.
    eng::Task<void> task = initializer.Setup(
        nullptr, [](bool) { throw std::runtime_error("handler failed"); }, false);
    ASSERT_TRUE(task.isCompleted());
    EXPECT_TRUE(task.isFaulted());
    // Without an implementation nobody signs in and the setup completes at once.
    PlatformSocialInitializer none(nullptr);
    EXPECT_TRUE(none.Setup(nullptr, nullptr, true).isCompleted());
    EXPECT_FALSE(none.IsAuthenticated());
}

TEST_F(AchievementsTest, AGoalUnlocksAtItsTargetAndIsSentAgainUntilALoadCachesItCompleted) {
    SignedInAndLoaded({{"gp_five", 0, false}});
    Item five("gp_five", 4, 5);
    achievements.UpdateAchievementAsync(&five, true);
    EXPECT_TRUE(service.unlocked().empty());
    EXPECT_EQ(Calls("unlock gp_five") + Calls("progress gp_five"), 0u) << "4 of 5 sends nothing";
    five.SetCurrentValue(5);
    achievements.UpdateAchievementAsync(&five, true);
    // Reaching 5 of 5 sends the unlock. The next update sends it again, because an update does not
    // mark the cached record; a new load does, and after that the count stays at 2.
    EXPECT_EQ(Calls("unlock gp_five"), 1u);
    five.SetCurrentValue(9);
    achievements.UpdateAchievementAsync(&five, true);
    EXPECT_EQ(Calls("unlock gp_five"), 2u) << "the cache does not know it yet";
    ASSERT_TRUE(achievements.LoadAchievementsAsync().result());
    achievements.UpdateAchievementAsync(&five, true);
    EXPECT_EQ(Calls("unlock gp_five"), 2u);
    EXPECT_TRUE(achievements.AchievementCache().at("gp_five").unlocked);
}

TEST_F(AchievementsTest, NothingIsSentWithoutAnIdANonEmptyLoadedListOrAPositiveTargetAndValue) {
    // This goal has reached its target and would be sent at once, so each silent update below is
    // down to the state of the service or the list.
    Item met("gp_met", 3, 3);
    Item noId("", 3, 3);
    Item zeroTarget("gp_zero", 3, 0);
    achievements.UpdateAchievementAsync(&met, true);  // signed out
    service.setSignedIn(true);
    achievements.UpdateAchievementAsync(&met, true);  // before any load
    service.listed = {};
    EXPECT_FALSE(achievements.LoadAchievementsAsync().result()) << "an empty list is not loaded";
    achievements.UpdateAchievementAsync(&met, true);
    SignedInAndLoaded({{"gp_other", 0, false}, {"", 0, false}});
    EXPECT_EQ(achievements.AchievementCache().size(), 1u) << "a record without an id is left out";
    achievements.UpdateAchievementAsync(&noId, true);
    achievements.UpdateAchievementAsync(&zeroTarget, true);
    // A null item is accepted and ignored.
    achievements.UpdateAchievementAsync(nullptr, true);
    EXPECT_EQ(Calls("unlock gp_met"), 0u);
    EXPECT_TRUE(service.unlocked().empty());
    // The loaded list holds gp_other and not gp_met, yet the unlock goes out: what counts is that
    // a non-empty list was loaded, not that it names this goal.
    achievements.UpdateAchievementAsync(&met, true);
    EXPECT_EQ(service.unlocked(), (std::set<std::string>{"gp_met"}));

    // A load while signed out marks the list not loaded again.
    service.setSignedIn(false);
    EXPECT_FALSE(achievements.LoadAchievementsAsync().result());
    EXPECT_FALSE(achievements.IsAchievementListLoaded());
}

TEST_F(AchievementsTest, AnIncrementalAchievementReportsItsPercentageCappedAt100) {
    SignedInAndLoaded({{"gp_steps", 0, false}});
    Item steps("gp_steps", 3, 4, true);
    achievements.UpdateAchievementAsync(&steps, true);
    // 3 of 4 is 75 percent. 9 of 4 would be 225 and is capped at 100.
    EXPECT_DOUBLE_EQ(service.progress().at("gp_steps"), 75.0);
    steps.SetCurrentValue(9);
    achievements.UpdateAchievementAsync(&steps, true);
    EXPECT_DOUBLE_EQ(service.progress().at("gp_steps"), 100.0);
    // Even at its target an incremental goal is sent as progress and not as an unlock.
    EXPECT_EQ(Calls("unlock gp_steps"), 0u);
}

TEST_F(AchievementsTest, TheScreenSignedOutAsksThePlayerFirstAndACancelledSignInOpensNothing) {
    service.failureStatus = GamesSignInStatus::Canceled;
    achievements.ShowAchievementsUIAsync();
    // The silent attempt comes first and the player is asked when it fails; after the cancel no
    // screen opens.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"signIn silent", "signIn interactive"}));
    EXPECT_EQ(service.achievementScreens(), 0);
    service.interactiveSignInSucceeds = true;
    achievements.ShowAchievementsUIAsync();
    EXPECT_EQ(service.achievementScreens(), 1);
    achievements.ShowAchievementsUIAsync();
    EXPECT_EQ(service.achievementScreens(), 2);
    // One interactive attempt was cancelled and one succeeded. The third request found the player
    // signed in and added none.
    EXPECT_EQ(Calls("signIn interactive"), 2u) << "signed in, the screen opens at once";
    EXPECT_TRUE(achievements.ResetAchievementsAsync().isCompleted());
}

TEST_F(AchievementsTest, ScoresAndBoardsGoOnlyWhileSignedInAndAnEmptyBoardIdShowsThemAll) {
    // Signed out, the score is dropped and the board does not open. Unlike the achievements
    // screen, the board does not start a sign-in.
    leaderboards.UpdateScoreAsync("HIDESEEK", 4);
    leaderboards.ShowLeaderboardUIAsync("HIDESEEK");
    EXPECT_TRUE(service.calls().empty()) << "no sign-in is attempted";
    service.setSignedIn(true);
    leaderboards.UpdateScoreAsync("", 4);
    leaderboards.UpdateScoreAsync("HIDESEEK", 5);
    leaderboards.ShowLeaderboardUIAsync("");
    // Of the two scores just the one with a board id arrived. For the screen an empty id is valid
    // and is passed on as it stands.
    ASSERT_EQ(service.scores().size(), 1u);
    EXPECT_EQ(service.scores()[0].score, 5);
    EXPECT_EQ(service.leaderboardScreens(), (std::vector<std::string>{""}));
    bool signedIn = false;
    leaderboards.SetupAsync([&](bool in) { signedIn = in; });
    // The handler has already run when SetupAsync returns, since the player is signed in.
    EXPECT_TRUE(signedIn);
}

TEST_F(AchievementsTest, StatEventsCarryTheServicesKindsAndAnyOtherKindIsRefused) {
    // One property of each accepted kind. 2^40 does not fit into 32 bits, so a narrowed value
    // would show.
    const GoogleGameStatsEvent event{"mixed",
                                     {{"i", std::int32_t{3}},
                                      {"l", std::int64_t{1} << 40},
                                      {"f", 1.5f},
                                      {"d", 2.25},
                                      {"s", std::string("text")},
                                      {"b", true}}};
    EXPECT_FALSE(stats.RecordEvent(event, true)) << "signed out";
    service.setSignedIn(true);
    ASSERT_TRUE(stats.RecordEvent(event, true));
    ASSERT_EQ(service.events().size(), 1u);
    const auto& sent = service.events()[0];
    EXPECT_TRUE(sent.requestUpload);
    EXPECT_EQ(sent.event.name, "mixed");
    ASSERT_EQ(sent.event.properties.size(), 6u);
    // In key order: b, d, f, i, l, s.
    EXPECT_EQ(std::get<bool>(sent.event.properties[0].second), true);
    // 1.5 is exact in both float and double, so widening does not alter it.
    EXPECT_DOUBLE_EQ(std::get<double>(sent.event.properties[2].second), 1.5) << "a single goes as a real";
    EXPECT_EQ(std::get<std::int32_t>(sent.event.properties[3].second), 3);
    EXPECT_EQ(std::get<std::int64_t>(sent.event.properties[4].second), std::int64_t{1} << 40);

    for (const GoogleGameStatsEvent::Value& refused :
         {GoogleGameStatsEvent::Value{std::vector<std::string>{"a"}}, GoogleGameStatsEvent::Value{}}) {
        // A single refused property rejects the whole event: "ok" is not sent without "k".
        EXPECT_FALSE(stats.RecordEvent({"bad", {{"ok", 1}, {"k", refused}}}, true));
    }
    // The count still stands at the one event from above, and so does the number of uploads.
    EXPECT_EQ(service.events().size(), 1u);
    EXPECT_EQ(service.uploads(), 1);
    EXPECT_TRUE(log.contains("Unsupported Game Stats property type for 'k': List<String>"));
    EXPECT_TRUE(log.contains("Unsupported Game Stats property type for 'k': null"));
}

TEST_F(AchievementsTest, AProgressUpdateRecordsItsValueOverAnExtraOneOfTheSameNameWithoutUpload) {
    service.setSignedIn(true);
    // The extra properties are optional, and null means none.
    ASSERT_TRUE(stats.RecordProgressUpdate(std::int32_t{120}, nullptr, false));
    const GoogleGameStatsController::Properties extra{{"currentProgress", std::string("old")}, {"room", 7}};
    ASSERT_TRUE(stats.RecordProgressUpdate(std::int32_t{130}, &extra, false));
    ASSERT_EQ(service.events().size(), 2u);
    EXPECT_EQ(service.events()[0].event.name, "progressUpdate");
    ASSERT_EQ(service.events()[0].event.properties.size(), 1u);
    EXPECT_EQ(service.events()[0].event.properties[0].first, "currentProgress");
    EXPECT_EQ(std::get<std::int32_t>(service.events()[0].event.properties[0].second), 120);
    EXPECT_FALSE(service.events()[0].requestUpload);
    // Reading an int here would throw if the text "old" had stayed. The entry was replaced, not
    // added, so with "room" there are two properties.
    EXPECT_EQ(std::get<std::int32_t>(service.events()[1].event.properties[0].second), 130);
    EXPECT_EQ(service.events()[1].event.properties.size(), 2u);
    EXPECT_EQ(service.uploads(), 0);
}

}  // namespace achievements_test
}  // namespace
