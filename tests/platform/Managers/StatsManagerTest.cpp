// The statistics: each reported once at the start with its value, again on its message, the score's
// changes as progress updates, nothing for an unknown statistic and nothing after the clean-up; the games
// service records them only while the player is signed in.
#include "platform/Managers/StatsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GamesService/FakeGamesService.h"
#include "platform/Managers/MessagePost.h"
#include "services/Achievements/GoogleGameStatsController.h"
#include "services/Achievements/PlatformSocialInitializer.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::StatsManager;
using Reports = std::vector<std::pair<std::string, std::int64_t>>;

// Drives a StatsManager through its start, message broadcasts and score changes of the fixture's
// inventory, then reads what it reported. The first test has no controller and looks at the
// manager's own Reported() list. The second passes a controller to Init and looks at the events
// that reach the fake games service. In both, Init comes before ManualStart, and CleanUpManager
// ends the listening.
class StatsManagerTest : public test::PlayerInventoryFixture {};

TEST_F(StatsManagerTest, ReportsEachStatisticAtTheStartAndOnItsMessageUntilTheCleanUp) {
    StatsManager stats;
    stats.Init(*inventory);
    stats.ManualStart();
    // The list is compared in order, so the sequence of the start reports matters as well as their
    // values.
    EXPECT_EQ(stats.Reported(), (Reports{{"decor_discovered_event", 0},
                                         {"species_discovered_event", 0},
                                         {"total_expansions_event", 0},
                                         {"species_fully_leveled_event", 0},
                                         {"total_summons_event", 0}}));
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("A01"));
    MessagePost<>::Instance().Broadcast(MessageIDs::OnUniqueSpeciesDiscovered);
    inventory->OnScoreChange(25);
    stats.ReportStatChange(StatsManager::GameStatID::unknown, 3);
    // The first five entries are the start reports, so the slice holds what the triggers above
    // added, and the unknown statistic left no entry.
    const Reports after(stats.Reported().begin() + 5, stats.Reported().end());
    EXPECT_EQ(after, (Reports{{"total_summons_event", 0}, {"species_discovered_event", 0}, {"progressUpdate", 25}}));

    stats.CleanUpManager();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("A01"));
    inventory->OnScoreChange(30);
    // Five start reports and three later ones make 8, so the broadcast and the score change after
    // the clean-up added nothing.
    EXPECT_EQ(stats.Reported().size(), 8u);
}

}  // namespace

namespace {

TEST_F(StatsManagerTest, TheGamesServiceRecordsEachStatisticWithAnUploadAndTheScoreWithoutOnlyWhileSignedIn) {
    using Event = eng::FakeGamesService::RecordedEvent;
    Quorrel::Achievements::PlatformSocialInitializer initializer;
    Quorrel::Achievements::GoogleGameStatsController controller;
    // The controller gets its initializer before the manager gets the controller, and the
    // manager's start already reports through it.
    controller.Init(initializer);
    eng::FakeGamesService& service = eng::FakeGamesService::current();
    StatsManager stats;
    stats.Init(*inventory, &controller);
    stats.ManualStart();
    // Signed out: the five start reports are dropped.
    EXPECT_TRUE(service.events().empty());

    service.setSignedIn(true);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionOpened, std::string("R2"));
    inventory->OnScoreChange(260);
    stats.ReportStatChange(StatsManager::GameStatID::unknown, 1);
    const std::vector<Event>& events = service.events();
    // An assertion that stops the test, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event.name, "total_expansions_event");
    ASSERT_EQ(events[0].event.properties.size(), 1u);
    EXPECT_EQ(events[0].event.properties[0].first, "total_expansions");
    // The type given to std::get is checked too: a statistic is read as 64-bit, the score further
    // down as 32-bit.
    EXPECT_EQ(std::get<std::int64_t>(events[0].event.properties[0].second), 0);
    EXPECT_TRUE(events[0].requestUpload);
    EXPECT_EQ(events[1].event.name, "progressUpdate");
    EXPECT_EQ(events[1].event.properties[0].first, "currentProgress");
    EXPECT_EQ(std::get<std::int32_t>(events[1].event.properties[0].second), 260);
    EXPECT_FALSE(events[1].requestUpload);
    stats.CleanUpManager();
}

}  // namespace
