// The statistics: each reported once at the start with its value, again on its message, the score's
// changes as progress updates, nothing for an unknown statistic and nothing after the clean-up.
#include "platform/Managers/StatsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Managers/MessagePost.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::StatsManager;
using Reports = std::vector<std::pair<std::string, std::int64_t>>;

class StatsManagerTest : public test::PlayerInventoryFixture {};

TEST_F(StatsManagerTest, ReportsEachStatisticAtTheStartAndOnItsMessageUntilTheCleanUp) {
    StatsManager stats;
    stats.Init(*inventory);
    stats.ManualStart();
    EXPECT_EQ(stats.Reported(), (Reports{{"decor_discovered_event", 0},
                                         {"species_discovered_event", 0},
                                         {"total_expansions_event", 0},
                                         {"species_fully_leveled_event", 0},
                                         {"total_summons_event", 0}}));
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("A01"));
    MessagePost<>::Instance().Broadcast(MessageIDs::OnUniqueSpeciesDiscovered);
    inventory->OnScoreChange(25);
    stats.ReportStatChange(StatsManager::GameStatID::unknown, 3);
    const Reports after(stats.Reported().begin() + 5, stats.Reported().end());
    EXPECT_EQ(after, (Reports{{"total_summons_event", 0}, {"species_discovered_event", 0}, {"progressUpdate", 25}}));

    stats.CleanUpManager();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("A01"));
    inventory->OnScoreChange(30);
    EXPECT_EQ(stats.Reported().size(), 8u);
}

}  // namespace
