/*
 * Checks a fake analytics service that records what it is asked instead of sending anything.
 * Dependency checks do not answer inside the call: their callback waits for an engine tick, or for
 * an explicit completion while held. Other calls go into an ordered list of text lines, and logged
 * events are also kept with their parameters. Calls made before the default app is opened are
 * noted as violations but are still recorded. Errors can be scripted for a call by name, and
 * events can be written as text to engine storage.
 */
#include "engine/Analytics/FakeAnalyticsService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Files/Storage.h"
#include "tests/support/EngineTest.h"

namespace {

class FakeAnalyticsServiceTest : public test::EngineTest {
protected:
    eng::FakeAnalyticsService& service = eng::FakeAnalyticsService::current();
};

TEST_F(FakeAnalyticsServiceTest, TheDependencyCheckAnswersAtTheNextHandOverWithTheScriptedResult) {
    std::vector<eng::DependencyCheck::Status> answers;
    // The script has to be set before the check, because the check takes its result when it is
    // asked for, not when it answers.
    service.setDependencyResult({false, std::nullopt, eng::DependencyCheck::Status::Updating});
    service.checkDependencies([&](const eng::DependencyCheck& check) { answers.push_back(check.status); });
    service.setDependencyResult({});  // applies to the next check only
    EXPECT_TRUE(answers.empty());
    engine.tick(1.0 / 60);
    EXPECT_EQ(answers, std::vector{eng::DependencyCheck::Status::Updating});

    service.holdDependencyCheck();
    service.checkDependencies([&](const eng::DependencyCheck& check) { answers.push_back(check.status); });
    // Three frames pass and the count stays at 1, so a held check is not answered by ticking.
    engine.tickFrames(3);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(service.completeDependencyCheck());
    // The first completion used up the held check, so a second one has nothing to answer and
    // returns false.
    EXPECT_FALSE(service.completeDependencyCheck());
    EXPECT_EQ(answers.back(), eng::DependencyCheck::Status::Available);
    EXPECT_EQ(service.dependencyChecks(), 2);
}

TEST_F(FakeAnalyticsServiceTest, CallsAreRecordedAndCallsBeforeTheAppIsOpenAreViolations) {
    service.logEvent("Early", {});
    service.openDefaultApp();
    service.setUserProperty("tier", "gold");
    service.setUserId(std::nullopt);
    service.logEvent("Late", {eng::AnalyticsParameter::whole("Amount", 3)});
    EXPECT_EQ(service.violations(), std::vector<std::string>{"logEvent before openDefaultApp"});
    EXPECT_EQ(service.calls(),
              (std::vector<std::string>{"logEvent Early", "openDefaultApp", "setUserProperty tier=gold",
                                        "setUserId (none)", "logEvent Late"}));
    ASSERT_EQ(service.events().size(), 2u);
    // Index 1 is "Late", since the early event is kept at index 0 despite being a violation.
    EXPECT_EQ(service.events()[1].parameters[0].longValue, 3);

    service.throwOn("setCrashCollectionEnabled", "offline");
    EXPECT_THROW(service.setCrashCollectionEnabled(true), std::runtime_error);
}

TEST_F(FakeAnalyticsServiceTest, SentEventsCanBeWrittenToAFileOfTheDataFolder) {
    service.writeEventsTo("analytics.log");
    service.openDefaultApp();
    service.logEvent("HCSink", {eng::AnalyticsParameter::whole("Amount", 25),
                                eng::AnalyticsParameter::text("Purpose", "LayEgg")});
    service.logEvent("ad_impression", {eng::AnalyticsParameter::floating("value", 0.5)});
    service.logEvent("GameEnteredBackground", {});
    // One line per event: the name, a space, then name=value pairs joined by commas. An event
    // without parameters is its bare name, with no trailing space.
    EXPECT_EQ(engine.storage().readText("analytics.log"),
              "HCSink Amount=25,Purpose=LayEgg\nad_impression value=0.5\nGameEnteredBackground\n");
}

}  // namespace
