// The ad service's answers handed over from its own thread.
// Goal: 1,000 revenue answers posted from another thread and handled in the next frame's hand-over, each
// read into a revenue record and raised to a listener, under 1 ms, and no more than 4 times a plain
// mutex-guarded queue of the same 1,000 answers drained by hand into the same records (about 2 times
// measured: the frame's other steps and the ads manager's weak token and unit check).
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Runtime/Engine.h"
#include "services/Ads/MaxAdsManager.h"

namespace {

constexpr int Answers = 1000;

void BM_AdAnswersFromAnotherThreadInOneFrame(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    Quorrel::Ads::MaxAdsManager ads{"unit"};
    double total = 0.0;
    int heard = 0;
    ads.RegisterAdRevenuePaid(
        Quorrel::Ads::MaxAdsManager::RevenueCallback([&](const Quorrel::Ads::AdRevenueInfo& info) {
            total += info.Revenue;
            ++heard;
        }));
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::nullopt);
    const eng::AdService::Callbacks answer = eng::FakeAdService::current().callbacks();
    for (auto _ : state) {
        state.PauseTiming();
        heard = 0;
        std::thread([&answer] {
            for (int i = 0; i < Answers; ++i) answer.revenuePaid("unit", "network", "REWARDED", 0.001);
        }).join();
        state.ResumeTiming();
        engine.tick(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(total);
    if (heard != Answers) state.SkipWithError("not every answer was handled in the frame");
    bench::nanosecondsAtMost(state, 1'000'000, {{4.0, "BM_PlainQueueOfAdAnswers"}});
}
BENCHMARK(BM_AdAnswersFromAnotherThreadInOneFrame);

void BM_PlainQueueOfAdAnswers(benchmark::State& state) {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    double total = 0.0;
    int heard = 0;
    std::function<void(const Quorrel::Ads::AdRevenueInfo&)> listener =
        [&](const Quorrel::Ads::AdRevenueInfo& info) {
            total += info.Revenue;
            ++heard;
        };
    for (auto _ : state) {
        state.PauseTiming();
        heard = 0;
        std::thread([&] {
            for (int i = 0; i < Answers; ++i) {
                std::string unit = "unit", network = "network", format = "REWARDED";
                std::lock_guard lock(mutex);
                queue.emplace_back([&listener, unit, network, format] {
                    if (unit == "unit")
                        listener(
                            Quorrel::Ads::AdRevenueInfo{"AppLovin", network, unit, format, 0.001, "USD"});
                });
            }
        }).join();
        state.ResumeTiming();
        std::vector<std::function<void()>> drained;
        {
            std::lock_guard lock(mutex);
            drained.swap(queue);
        }
        for (auto& action : drained) action();
    }
    benchmark::DoNotOptimize(total);
    if (heard != Answers) state.SkipWithError("not every answer was handled");
}
BENCHMARK(BM_PlainQueueOfAdAnswers);

}  // namespace
