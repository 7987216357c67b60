#include "services/Singular/SingularController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"

namespace {
namespace singular_test {

using Quorrel::Singular::SingularController;

class SingularControllerTest : public test::EngineTest {
protected:
    eng::FakeAttributionService& service = eng::FakeAttributionService::current();
    SingularController controller;
};

TEST_F(SingularControllerTest, AConsentBeforeTheStartIsIgnoredAndTheStartHappensOnce) {
    controller.ApplyTrackingConsent(false);
    EXPECT_TRUE(service.calls().empty());

    controller.ManualStart(std::nullopt);
    EXPECT_EQ(service.initialiseCount(), 1);
    EXPECT_FALSE(service.customUserId().has_value()) << "no account id, no custom user id";
    controller.ManualStart(std::string("acc-9"));
    EXPECT_EQ(service.initialiseCount(), 1) << "a later call only sets the id";
    EXPECT_EQ(service.customUserId(), "acc-9");
    EXPECT_TRUE(log.contains("[Singular] Setting custom userID:acc-9"));

    controller.ApplyTrackingConsent(false);
    EXPECT_TRUE(service.trackingStopped());
    controller.ApplyTrackingConsent(true);
    EXPECT_FALSE(service.trackingStopped());
}

TEST_F(SingularControllerTest, TheEditorAndAServiceThatStartsByItselfAreNotStarted) {
    engine.application().isEditor = true;
    controller.ManualStart(std::string("acc"));
    EXPECT_FALSE(controller.IsInitialised());
    EXPECT_TRUE(log.contains("[Singular] Can't Initialise in editor; aborting"));

    engine.application().isEditor = false;
    service.setInitialisesOnCreate(true);
    controller.ManualStart(std::string("acc"));
    EXPECT_EQ(service.initialiseCount(), 0);
    EXPECT_TRUE(log.contains("[Singular] SingularSDK is set to initialise on awake; not supported here."));
    EXPECT_TRUE(controller.IsInitialised()) << "marked, so consent changes reach the service";
}

}  // namespace singular_test
}  // namespace
