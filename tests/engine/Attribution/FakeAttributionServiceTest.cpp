/*
 * Drives the fake attribution service through one start, one user id and one stop and resume of
 * tracking, then reads back its flags, its counter and its ordered call log.
 */
#include "engine/Attribution/FakeAttributionService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {
namespace fake_attribution_test {

class FakeAttributionServiceTest : public test::EngineTest {
protected:
    eng::FakeAttributionService& service = eng::FakeAttributionService::current();
};

TEST_F(FakeAttributionServiceTest, RecordsTheStartTheUserIdAndTheTrackingSwitch) {
    EXPECT_FALSE(service.initialisesOnCreate());
    service.setInitialisesOnCreate(true);
    EXPECT_TRUE(service.initialisesOnCreate());
    service.initialise();
    service.setCustomUserId("acc-1");
    service.stopAllTracking();
    EXPECT_TRUE(service.trackingStopped());
    service.resumeAllTracking();
    service.event("Level");
    EXPECT_FALSE(service.trackingStopped());
    // The log keeps the calls in the order they were made, an argument following its call's name
    // after a space. The setInitialisesOnCreate call above leaves no entry.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"initialise", "setCustomUserId acc-1", "stopAllTracking",
                                                         "resumeAllTracking", "event Level"}));
    EXPECT_EQ(service.initialiseCount(), 1);
    EXPECT_EQ(service.customUserId(), "acc-1");
}

}  // namespace fake_attribution_test
}  // namespace
