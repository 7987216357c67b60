// The calendar's date table and month grids, and the midnight countdown.
// Goal: the date table and the grids of last, this and next month from a 500-item calendar under 2 ms,
// and no more than 4 times a plain loop marking the same dates in a sorted table and looking the grids'
// dates up; the countdown, ticking once a second, allocates nothing in the frames between (the run
// stops with an error if it does).
#include <map>
#include <memory>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "fuzz/MiniEventInventory.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
constexpr int CalendarItems = 500;
constexpr std::int64_t CalendarBenchNow = 1767225600;  // 1 January 2026

// The fuzz targets' inventory (a fresh save, the rule holders answering "nothing") with a month of
// claims, and 500 calendar items of one to five days spread over the three months around now.
struct CalendarBenchGarden {
    eng::Engine engine{bench::QuietEngine()};
    // The fuzz targets keep theirs in one engine for a whole run; a benchmark's engine makes its own.
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    Quorrel::Audio::AudioControllerMiddleware& audio =
        engine.createObject("Audio").addComponent<Quorrel::Audio::AudioControllerMiddleware>();
    fuzz::MiniEventInventory player{audio};
    M::PlayerInventory& inventory = player.inventory;
    Quorrel::Groundwell::Managers::TimeManager& time = player.time;
    VerrinGamePlatform::Data::VerrinGameSaveData& save = player.save;
    Stagehold::PlatformSettingsManager settings;

    CalendarBenchGarden() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::FindSystemTimeZoneById("Europe/Paris"));
        time.SetEpoch(CalendarBenchNow);
        save.userData.calendarData["122025"] = std::string(31, '1');
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        auto& calendar = settings.Data->settings->platformSettings->Glissom.emplace().calendar;
        const char* types[] = {"event", "miniEvent", "weekendBonus", "microEvent"};
        for (int i = 0; i < CalendarItems; ++i) {
            Stagehold::CalendarItem item;
            item.id = "item" + std::to_string(i);
            item.type = types[i % 4];
            item.startTime =
                CalendarBenchNow - 45 * 86400 + static_cast<std::int64_t>(i) * 90 * 86400 / CalendarItems;
            item.endTime = item.startTime + (1 + i % 5) * 86400;
            calendar.push_back(item);
        }
    }
};

void BM_CalendarDateTableAndGrids(benchmark::State& state) {
    CalendarBenchGarden garden;
    std::size_t marked = 0;
    for (auto _ : state) {
        M::CalendarManager calendar;
        calendar.Init(garden.inventory, garden.time, &garden.settings, nullptr, nullptr);
        calendar.ManualStart();
        for (int offset = -1; offset <= 1; ++offset)
            for (const auto& cell : calendar.GetGridDayListByMonthOffset(offset)) marked += cell->IsEventDay;
        benchmark::DoNotOptimize(marked);
    }
    if (marked == 0) state.SkipWithError("no grid cell showed an event");
    bench::nanosecondsAtMost(state, 2'000'000, {{4.0, "BM_PlainDateTableAndLookups"}});
}
BENCHMARK(BM_CalendarDateTableAndGrids);

// The yardstick: the same items' local dates marked in a sorted table, and the 126 grid dates looked up.
void BM_PlainDateTableAndLookups(benchmark::State& state) {
    CalendarBenchGarden garden;
    const auto& items = garden.settings.Data->settings->platformSettings->Glissom->calendar;
    std::size_t marked = 0;
    for (auto _ : state) {
        std::map<std::int64_t, const Stagehold::CalendarItem*> table;
        for (const auto& item : items) {
            const eng::DateTime start = eng::DateTime::FromUnixSeconds(item.startTime).ToLocalTime();
            const eng::DateTime end = eng::DateTime::FromUnixSeconds(item.endTime).ToLocalTime();
            const std::int64_t first = start.Ticks() / eng::TimeSpan::TicksPerDay;
            const auto days = static_cast<std::int64_t>(end.Subtract(start).TotalDays()) + 1;
            for (std::int64_t d = 0; d < days; ++d) table[first + d] = &item;
        }
        const eng::DateTime today = garden.time.GetCurrentTime().ToLocalTime();
        for (int offset = -1; offset <= 1; ++offset) {
            const eng::DateTime month = today.AddMonths(offset);
            for (const auto& date : M::CalendarManager::GetDateTimeListInMonth(month.Year(), month.Month()))
                marked += table.count(date.Ticks() / eng::TimeSpan::TicksPerDay);
        }
        benchmark::DoNotOptimize(marked);
    }
}
BENCHMARK(BM_PlainDateTableAndLookups);

// Frames of a claimed day, with the countdown to midnight waiting on the shared runner; the same frames
// without it are the yardstick of what the engine itself allocates.
void BM_CalendarCountdownFrames(benchmark::State& state) {
    CalendarBenchGarden garden;
    eng::Engine& engine = garden.engine;
    Gatewise::CoroutineManager& runner = garden.runner;
    M::CalendarManager calendar;
    calendar.Init(garden.inventory, garden.time, &garden.settings, nullptr, &runner);
    const double frame = 1.0 / 60.0;
    constexpr int Frames = 240;  // four of its once-a-second checks, hours before midnight
    for (int warm = 0; warm < 4; ++warm) engine.tick(frame);
    const long withoutCountdown = bench::AllocationsOverFrames(engine, Frames, frame);
    // One countdown, hours from its end, for the whole run.
    calendar.HandleRewardRefreshTimerSetUp(false);
    // Its first checks settle the runner's own lists.
    for (int settle = 0; settle < 180; ++settle) engine.tick(frame);
    long runs = 0, allocations = 0;
    for (auto _ : state) {
        allocations += bench::AllocationsOverFrames(engine, Frames, frame);
        ++runs;
        // The game clock back to the start, outside the frames counted: a long run would otherwise reach
        // local midnight (23 hours of game time, some 20,000 runs), where the countdown raises the refresh
        // and ends, and its end allocates. What is measured is its waiting, not its end.
        garden.time.SetEpoch(CalendarBenchNow);
    }
    state.counters["allocations_per_frame"] =
        runs > 0 ? static_cast<double>(allocations) / (runs * Frames) : 0.0;
    if (allocations > withoutCountdown * runs)
        state.SkipWithError("the countdown allocated between its checks");
    calendar.CleanupManager();
}
BENCHMARK(BM_CalendarCountdownFrames);

}  // namespace
