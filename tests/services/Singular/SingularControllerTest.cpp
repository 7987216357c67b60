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

// The purchase filter: a repeated id, and a missing one, are logged and not sent unless their switch
// lets them through; a missing id let through counts as one, so a second is a duplicate.
TEST_F(SingularControllerTest, APurchaseIsSentOncePerTransactionAndAMissingIdOnlyByItsSwitch) {
    const auto send = [&](const std::string& id) {
        return controller.SendPurchaseEvent("USD", 0.99, "com.pellumbra.glissom.o_hc1", "PACK_HC1_TITLE", 0.99, id,
                                            nullptr);
    };
    EXPECT_FALSE(send("T-1")) << "nothing before the start";
    controller.ManualStart(std::nullopt);
    EXPECT_TRUE(send("T-1"));
    EXPECT_FALSE(send("T-1"));
    EXPECT_TRUE(log.contains("[SingularController] Duplicate transaction id detected."));
    EXPECT_FALSE(send(""));
    EXPECT_TRUE(log.contains("[SingularController] Null transaction id detected."));
    controller.SendNullTransactionIDs = true;
    EXPECT_TRUE(send(""));
    EXPECT_FALSE(send("")) << "the second id-less purchase is a duplicate";
    std::size_t purchases = 0;
    for (const std::string& call : service.calls()) purchases += call.rfind("purchase ", 0) == 0;
    EXPECT_EQ(purchases, 2u);
}

}  // namespace singular_test
}  // namespace
