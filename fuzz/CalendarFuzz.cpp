// The calendar as the server and the save give it: two parts split by a line of "---": a platform settings
// document (this game's calendar items) and the saved claim record, lines of a month key and its day
// string split at the first space. The first four bytes pick the clock. The calendar starts, builds the
// grids of last, this and next month and claims today's reward twice: every grid has 42 cells from a
// Monday with today marked at most once, an item marks its dates only from its start, the first claim
// records today and pays at most once, the second pays nothing, the beetle bank stays within its cap (or the
// saved amount above it), and no saved day string gets shorter.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Time/DateTime.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "fuzz/MiniEventInventory.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/CalendarManager.h"

namespace {

namespace M = VerrinGamePlatform::Managers;

std::pair<std::string_view, std::string_view> CalendarFuzzParts(std::string_view text) {
    const std::size_t cut = text.find("\n---\n");
    if (cut == std::string_view::npos) return {text, {}};
    return {text.substr(0, cut), text.substr(cut + 5)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    if (size < 4) return 0;
    auto& services = fuzz::miniEventServices(engine);
    const std::int64_t now = static_cast<std::int64_t>(static_cast<std::uint32_t>(data[0]) << 24 |
                                                       static_cast<std::uint32_t>(data[1]) << 16 |
                                                       static_cast<std::uint32_t>(data[2]) << 8 | data[3]);
    const auto [settingsText, claimsText] =
        CalendarFuzzParts(std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4));

    fuzz::MiniEventInventory player(services.audio);
    player.time.SetEpoch(now);
    auto& wallet = player.save.playerBucket.Inventory;
    player.inventory.AddOnSetSCEvent([&wallet](std::int64_t v) { wallet.hd = v; });
    player.inventory.AddOnGetSCEvent([&wallet](std::int64_t& out) { out = wallet.hd.value_or(0); });
    auto& claims = player.save.userData.calendarData;
    for (const std::string& line :
         fuzz::lines(reinterpret_cast<const std::uint8_t*>(claimsText.data()), claimsText.size(), 64)) {
        const std::size_t space = line.find(' ');
        claims[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    std::map<std::string, std::size_t> lengths;
    for (const auto& [key, value] : claims) lengths[key] = value.size();
    const std::int32_t saved = static_cast<std::int32_t>(data[0]) - 40;
    player.save.userData.beetleBankSavings = saved;

    Stagehold::PlatformSettingsManager settings;
    if (auto read = Stagehold::PlatformSettingsData::FromJson(std::string(settingsText)))
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>(*read);
    M::CalendarManager calendar;
    calendar.Init(player.inventory, player.time, &settings, &player.misc, nullptr);
    calendar.ManualStart();

    for (int offset = -1; offset <= 1; ++offset) {
        const M::CalendarManager::GridDays grid = calendar.GetGridDayListByMonthOffset(offset);
        FUZZ_CHECK(grid.size() == 42);
        FUZZ_CHECK(grid.front()->DateTime.DayOfWeek() == eng::DayOfWeek::Monday);
        int today = 0;
        for (const auto& cell : grid) {
            today += cell->IsToday;
            if (cell->EventItem != nullptr) {
                FUZZ_CHECK(cell->IsEventDay);
                FUZZ_CHECK(cell->DateTime.Date() >= cell->EventItem->StartDateTime().Date());
                (void)calendar.GetEventTimeString(*cell);
                (void)calendar.GetEventName(*cell);
            }
        }
        FUZZ_CHECK(today <= 1);
    }
    FUZZ_CHECK(calendar.TodayGridDay() != nullptr);

    const std::int64_t before = wallet.hd.value_or(0);
    const int paid = calendar.ClaimTodayReward();
    FUZZ_CHECK(paid >= 0);
    FUZZ_CHECK(calendar.HasTodayRewardClaimed());
    FUZZ_CHECK(calendar.TodayGridDay()->IsRewardClaimed);
    FUZZ_CHECK(calendar.ClaimTodayReward() == 0);
    FUZZ_CHECK(wallet.hd.value_or(0) == before + paid);
    const std::int32_t savings = player.save.userData.beetleBankSavings;
    // A saving above the cap (a damaged save) is kept, never cut; a negative one reads as an empty bank.
    FUZZ_CHECK(savings >= 0 && savings <= std::max(saved, M::CalendarManager::MAX_BEETLE_BANK_SAVINGS));
    for (const auto& [key, length] : lengths) FUZZ_CHECK(claims[key].size() >= length);
    return 0;
}
