#include "services/Ads/MaxAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ads/FakeAdService.h"
#include "tests/support/EngineTest.h"

namespace {
namespace max_ads_test {

using Quorrel::Ads::MaxAdsManager;

class MaxAdsManagerTest : public test::EngineTest {
protected:
    eng::FakeAdService& service = eng::FakeAdService::current();
    MaxAdsManager ads{"unit"};
};

TEST_F(MaxAdsManagerTest, TheServiceStartsOnlyAfterTheSaleChoiceAndOnlyOnce) {
    ads.Initialise(std::string("7"));
    EXPECT_EQ(service.initialiseCount(), 0);
    EXPECT_TRUE(log.contains(
        "[MAX] Refusing to initialise before SetDataSharing has applied the user's sale/sharing choice."));

    ads.ApplyDoNotSellMetaData(true);
    EXPECT_TRUE(log.contains("[MAX] Data sharing configured: allowed=False."));
    ads.Initialise(std::nullopt);
    ads.Initialise(std::string("8"));
    EXPECT_EQ(service.initialiseCount(), 1);
    EXPECT_EQ(service.doNotSell(), true);
    EXPECT_FALSE(service.userId().has_value()) << "started without an id; the second call did nothing";
    EXPECT_TRUE(ads.IsInitialiseRequested());
}

TEST_F(MaxAdsManagerTest, AnAdIsLoadedOnceTheServiceIsUpAndItsAvailabilityIsTold) {
    int available = 0;
    int unavailable = 0;
    const MaxAdsManager::Callback onAvailable([&] { ++available; });
    ads.RegisterRewardedVideoAvailable(onAvailable);
    ads.RegisterRewardedVideoAvailable(onAvailable);
    ads.RegisterRewardedVideoUnavailable(MaxAdsManager::Callback([&] { ++unavailable; }));
    ads.ApplyDoNotSellMetaData(false);
    ads.Initialise(std::string("7"));
    EXPECT_EQ(service.userId(), "7");

    service.callbacks().initialised();
    service.callbacks().initialised();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(std::count(service.calls().begin(), service.calls().end(), "loadRewarded unit"), 1);

    service.callbacks().loaded("another unit");
    EXPECT_EQ(available, 0) << "another unit's answer is ignored";
    service.setReady("unit", true);
    service.callbacks().loaded("unit");
    EXPECT_EQ(available, 1) << "registered twice, kept once";
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    service.callbacks().loadFailed("unit", 3, "no fill");
    EXPECT_EQ(unavailable, 1);
    EXPECT_TRUE(log.contains("[MAX] Rewarded load failed: 3 - no fill"));
}

TEST_F(MaxAdsManagerTest, TheServicesAnswersAfterTheManagerIsGoneReachNothing) {
    auto gone = std::make_unique<MaxAdsManager>("unit");
    gone->ApplyDoNotSellMetaData(false);
    gone->Initialise(std::nullopt);
    const eng::AdService::Callbacks kept = service.callbacks();
    gone.reset();
    ASSERT_TRUE(static_cast<bool>(kept.initialised));
    kept.initialised();
    kept.loaded("unit");
    EXPECT_FALSE(static_cast<bool>(service.callbacks().initialised)) << "unhooked when it went";
}

}  // namespace max_ads_test
}  // namespace
