#include "engine/Ads/FakeAdService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {
namespace fake_ad_service_test {

class FakeAdServiceTest : public test::EngineTest {
protected:
    eng::FakeAdService& service = eng::FakeAdService::current();
};

TEST_F(FakeAdServiceTest, RecordsEachCallInOrderWithTheLastValues) {
    EXPECT_FALSE(service.doNotSell().has_value());
    service.setDoNotSell(true);
    service.setUserId("42");
    service.setVerboseLogging(true);
    service.initialise();
    service.loadRewarded("unit");
    service.showRewarded("unit", "HURRY_EGG");
    service.setDoNotSell(false);
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"setDoNotSell true", "setUserId 42", "setVerboseLogging true",
                                                         "initialise", "loadRewarded unit",
                                                         "showRewarded unit HURRY_EGG", "setDoNotSell false"}));
    EXPECT_EQ(service.doNotSell(), false);
    EXPECT_EQ(service.userId(), "42");
    EXPECT_TRUE(service.verbose());
    EXPECT_EQ(service.initialiseCount(), 1);
}

TEST_F(FakeAdServiceTest, ReadinessIsScriptedPerUnitAndTheTestAnswersThroughTheCallbacks) {
    service.setReady("a", true);
    EXPECT_TRUE(service.isRewardedReady("a"));
    EXPECT_FALSE(service.isRewardedReady("b"));
    service.setReady("a", false);
    EXPECT_FALSE(service.isRewardedReady("a"));

    std::vector<std::string> heard;
    eng::AdService::Callbacks callbacks;
    callbacks.loaded = [&](const std::string& unit) { heard.push_back("loaded " + unit); };
    service.setCallbacks(callbacks);
    service.callbacks().loaded("a");
    EXPECT_EQ(heard, std::vector<std::string>{"loaded a"});
    EXPECT_FALSE(static_cast<bool>(service.callbacks().rewarded)) << "an unset callback stays empty";
}

TEST_F(FakeAdServiceTest, EachEngineHasItsOwnAndAnotherCanBeInstalled) {
    struct Other : eng::AdService {
        void setDoNotSell(bool) override {}
        void setUserId(std::string_view) override {}
        void setVerboseLogging(bool) override {}
        void initialise() override {}
        bool isRewardedReady(std::string_view) const override { return true; }
        void loadRewarded(std::string_view) override {}
        void showRewarded(std::string_view, std::string_view) override {}
        void setCallbacks(Callbacks) override {}
    };
    eng::setAdService(std::make_unique<Other>());
    EXPECT_TRUE(eng::adService().isRewardedReady("any"));
    EXPECT_THROW(eng::FakeAdService::current(), std::logic_error);
    EXPECT_THROW(eng::setAdService(nullptr), std::invalid_argument);
}

}  // namespace fake_ad_service_test
}  // namespace
