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
    // The base fixture is constructed first, so the engine already exists when current() looks up
    // its service.
    eng::FakeAdService& service = eng::FakeAdService::current();
};

TEST_F(FakeAdServiceTest, RecordsEachCallInOrderWithTheLastValues) {
    // The optional tells "never set" apart from an explicit false, which is the value expected at
    // the end of this test.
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
    // Nothing answers on its own here, so the test plays the ad network's part by calling the
    // stored callback.
    service.callbacks().loaded("a");
    EXPECT_EQ(heard, std::vector<std::string>{"loaded a"});
    EXPECT_FALSE(static_cast<bool>(service.callbacks().rewarded)) << "an unset callback stays empty";
}

// Answering by itself, the fake plays each answer at the next frame's hand-over in deterministic mode,
// never inside the call.
TEST_F(FakeAdServiceTest, ScriptedAnswersComeAtTheNextHandOverInTheirOrder) {
    std::vector<std::string> heard;
    eng::AdService::Callbacks callbacks;
    callbacks.initialised = [&] { heard.push_back("initialised"); };
    callbacks.loaded = [&](const std::string& unit) { heard.push_back("loaded " + unit); };
    callbacks.loadFailed = [&](const std::string&, int code, const std::string& message) {
        heard.push_back("loadFailed " + std::to_string(code) + " " + message);
    };
    callbacks.displayed = [&](const std::string&) { heard.push_back("displayed"); };
    callbacks.rewarded = [&](const std::string&) { heard.push_back("rewarded"); };
    callbacks.hidden = [&](const std::string&) { heard.push_back("hidden"); };
    callbacks.displayFailed = [&](const std::string&, int, const std::string&) { heard.push_back("displayFailed"); };
    callbacks.revenuePaid = [&](const std::string&, const std::string& network, const std::string&, double) {
        heard.push_back("revenue " + network);
    };
    service.setCallbacks(callbacks);
    service.answerAutomatically(true);
    // One load is scripted to fail. The first loadRewarded below uses that up, so the second
    // succeeds.
    service.failNextLoads(1, 204, "No fill");

    service.initialise();
    service.loadRewarded("unit");
    // Answers must not arrive inside the call, or callers would be re-entered before their own
    // call had returned.
    EXPECT_TRUE(heard.empty());
    engine.tick(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "loadFailed 204 No fill"}));
    EXPECT_FALSE(service.isRewardedReady("unit"));

    heard.clear();
    service.loadRewarded("unit");
    // Readiness changes within the call, whereas the loaded callback waits for the tick.
    EXPECT_TRUE(service.isRewardedReady("unit"));
    service.setShowAnswer({true, true, true, "net", "REWARDED", 0.02});
    service.showRewarded("unit", "P");
    EXPECT_FALSE(service.isRewardedReady("unit")) << "a shown ad is used up";
    // Each show keeps the answer that was set when it was called. Changing the script before the
    // tick therefore leaves the first show successful, and the failure applies to the second.
    service.setShowAnswer({false});
    service.showRewarded("unit", "P");
    engine.tick(0.02);
    // One tick delivers the load and both shows. The reward comes after hidden, so code that
    // treats closing the ad as the final event would miss it.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit", "displayed", "revenue net", "hidden", "rewarded",
                                               "displayFailed"}));

    // The scripted throw is spent by the first call, and the same call then goes through.
    service.throwOn("loadRewarded");
    EXPECT_THROW(service.loadRewarded("unit"), std::runtime_error);
    EXPECT_NO_THROW(service.loadRewarded("unit")) << "once";
}

TEST_F(FakeAdServiceTest, EachEngineHasItsOwnAndAnotherCanBeInstalled) {
    // A minimal implementation whose units are always ready, so a true answer for an unscripted
    // unit shows that it is the one in use.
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
    // With another service installed there is no fake to return, so current() throws. Installing
    // null is refused as well.
    EXPECT_THROW(eng::FakeAdService::current(), std::logic_error);
    EXPECT_THROW(eng::setAdService(nullptr), std::invalid_argument);
}

}  // namespace fake_ad_service_test
}  // namespace
