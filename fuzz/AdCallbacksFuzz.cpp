// Random orders of the ad service's nine answers, for the shown unit or another, with show requests and
// the passing of real time between them: nothing throws; each show raises opened, rewarded and failed at
// most once and completes once at most; a show completes true only after its reward; no reward or
// completion is raised with no show resolving; a reported revenue is a finite amount of at least 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ads/FakeAdService.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Ads/MaxAdsManager.h"

namespace {

using Quorrel::Ads::MaxAdsManager;

struct Show {
    bool running = false;
    int opened = 0;
    int rewarded = 0;
    int failed = 0;
    int completed = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    // A fresh service each input: the fake keeps every call.
    eng::setAdService(std::make_unique<eng::FakeAdService>());
    eng::FakeAdService& service = eng::FakeAdService::current();
    auto ads = std::make_unique<MaxAdsManager>("unit");
    Show show;
    ads->RegisterRewardedVideoOpened(MaxAdsManager::Callback([&] { ++show.opened; }));
    ads->RegisterRewardedVideoRewarded(MaxAdsManager::Callback([&] {
        FUZZ_CHECK(show.running);
        ++show.rewarded;
    }));
    ads->RegisterRewardedVideoFailed(MaxAdsManager::Callback([&] { ++show.failed; }));
    ads->RegisterRewardedVideoCompleted(MaxAdsManager::CompletedCallback([&](bool success) {
        FUZZ_CHECK(show.running);
        ++show.completed;
        if (success) FUZZ_CHECK(show.rewarded == 1);
        show.running = false;
    }));
    ads->RegisterAdRevenuePaid(MaxAdsManager::RevenueCallback([](const Quorrel::Ads::AdRevenueInfo& info) {
        FUZZ_CHECK(std::isfinite(info.Revenue) && info.Revenue >= 0.0);
        FUZZ_CHECK(info.Currency == "USD" && info.AdUnitName == "unit");
    }));
    ads->ApplyDoNotSellMetaData(false);
    ads->Initialise(std::nullopt);

    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t op = data[i];
        const std::string unit = (op & 0x80) != 0 ? "other" : "unit";
        const eng::AdService::Callbacks answer = service.callbacks();
        switch (op % 13) {
            case 0:
                answer.initialised();
                break;
            case 1:
                answer.loaded(unit);
                break;
            case 2:
                answer.loadFailed(unit, op, "no fill");
                break;
            case 3:
                answer.displayed(unit);
                break;
            case 4:
                answer.hidden(unit);
                break;
            case 5:
                answer.rewarded(unit);
                break;
            case 6:
                answer.displayFailed(unit, op, "broken");
                break;
            case 7: {
                // A few kinds of amount: the log keeps each distinct problem line, so raw doubles would grow
                // it.
                static const double amounts[] = {0.0, 0.004, 1.5, -0.01, std::nan(""), HUGE_VAL, -HUGE_VAL};
                answer.revenuePaid(unit, "net", "REWARDED", amounts[(op >> 4) % 7]);
                break;
            }
            case 8:
                answer.clicked(unit);
                break;
            case 9:
                service.setReady("unit", (op & 0x10) != 0);
                break;
            case 10: {
                const bool wasRunning = ads->IsRewardedVideoShowing();
                const bool shown = ads->TryShowRewardedVideo("P");
                FUZZ_CHECK(!(wasRunning && shown));
                if (shown) show = Show{true};
                break;
            }
            default:
                engine.tick(0.25 * (op % 7));
                break;
        }
        FUZZ_CHECK(show.opened <= 1 && show.rewarded <= 1 && show.failed <= 1 && show.completed <= 1);
        FUZZ_CHECK(show.running == ads->IsRewardedVideoShowing());
    }
    ads.reset();
    engine.tick(0.02);
    return 0;
}
