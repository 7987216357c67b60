/*
 * Drives a SingularController against the engine's fake attribution service and checks two
 * records: the calls the service received and the lines in the log. The controller is never handed
 * the service; it reaches the same current fake that the fixture looks up. ManualStart is the
 * gate: consent, purchases and ad revenue given before it must leave no call on the service. After
 * it, purchases are filtered by transaction id, and public switches on the controller loosen that
 * filter.
 */
#include "services/Singular/SingularController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {
namespace singular_test {

using Quorrel::Singular::SingularController;

class SingularControllerTest : public test::EngineTest {
protected:
    // Members are initialised after the EngineTest base and in this order, so the fake is looked
    // up once the base is built and before the controller exists.
    eng::FakeAttributionService& service = eng::FakeAttributionService::current();
    SingularController controller;
};

TEST_F(SingularControllerTest, AConsentBeforeTheStartIsIgnoredAndTheStartHappensOnce) {
    controller.ApplyTrackingConsent(false);
    EXPECT_TRUE(service.calls().empty());

    controller.ManualStart(std::nullopt);
    EXPECT_EQ(service.initialiseCount(), 1);
    EXPECT_FALSE(service.customUserId().has_value()) << "no account id, no custom user id";
    // This start carries an id that the first one lacked. The count stays at 1 while the id
    // changes, so setting the id is not behind the guard that stops a second initialise.
    controller.ManualStart(std::string("acc-9"));
    EXPECT_EQ(service.initialiseCount(), 1) << "a later call only sets the id";
    EXPECT_EQ(service.customUserId(), "acc-9");
    EXPECT_TRUE(log.contains("[Singular] Setting custom userID:acc-9"));

    // The flag is inverted on its way to the service: false means stopped, true means not stopped.
    controller.ApplyTrackingConsent(false);
    EXPECT_TRUE(service.trackingStopped());
    controller.ApplyTrackingConsent(true);
    EXPECT_FALSE(service.trackingStopped());
}

TEST_F(SingularControllerTest, TheEditorAndAServiceThatStartsByItselfAreNotStarted) {
    // The editor refusal leaves the controller unmarked, so the same object can go through the
    // second case below.
    engine.application().isEditor = true;
    controller.ManualStart(std::string("acc"));
    EXPECT_FALSE(controller.IsInitialised());
    EXPECT_TRUE(log.contains("[Singular] Can't Initialise in editor; aborting"));

    engine.application().isEditor = false;
    // Here ManualStart must not initialise a second time: the count stays 0, yet IsInitialised
    // turns true. The editor case differs in that the controller stays unstarted.
    service.setInitialisesOnCreate(true);
    controller.ManualStart(std::string("acc"));
    EXPECT_EQ(service.initialiseCount(), 0);
    EXPECT_TRUE(log.contains("[Singular] SingularSDK is set to initialise on awake; not supported here."));
    EXPECT_TRUE(controller.IsInitialised()) << "marked, so consent changes reach the service";
}

// The purchase filter: a repeated id, and a missing one, are logged and not sent unless their switch
// lets them through; a missing id let through counts as one, so a second is a duplicate.
TEST_F(SingularControllerTest, APurchaseIsSentOncePerTransactionAndAMissingIdOnlyByItsSwitch) {
    // Varies the transaction id alone, so a change in the result comes from the id, the start or a
    // switch.
    const auto send = [&](const std::string& id) {
        return controller.SendPurchaseEvent("USD", 0.99, "com.pellumbra.glissom.o_hc1", "PACK_HC1_TITLE", 0.99, id,
                                            nullptr);
    };
    // The refused T-1 must not be remembered. The same id is accepted right after the start, which
    // would fail if ids were recorded before the started check.
    EXPECT_FALSE(send("T-1")) << "nothing before the start";
    controller.ManualStart(std::nullopt);
    EXPECT_TRUE(send("T-1"));
    EXPECT_FALSE(send("T-1"));
    EXPECT_TRUE(log.contains("[SingularController] Duplicate transaction id detected."));
    // A missing id is an empty string here, although the log line calls it null.
    EXPECT_FALSE(send(""));
    EXPECT_TRUE(log.contains("[SingularController] Null transaction id detected."));
    controller.SendNullTransactionIDs = true;
    // The first empty id passes and is recorded like any other id; the next one then meets the
    // duplicate check, whose own switch has not been set.
    EXPECT_TRUE(send(""));
    EXPECT_FALSE(send("")) << "the second id-less purchase is a duplicate";
    std::size_t purchases = 0;
    // rfind from position 0 matches only a prefix, and the comparison adds 0 or 1. Of the six
    // sends, one T-1 and one empty id get through, which gives 2.
    for (const std::string& call : service.calls()) purchases += call.rfind("purchase ", 0) == 0;
    EXPECT_EQ(purchases, 2u);
}

TEST_F(SingularControllerTest, APurchaseReportedTwiceIsSentOnce) {
    controller.ManualStart(std::string("acc"));
    const auto send = [&] {
        return controller.SendPurchaseEvent("EUR", 1.09, "com.pellumbra.glissom.o_hc2", "PACK_HC2_TITLE", 1.19, "T-7",
                                            nullptr);
    };
    EXPECT_TRUE(send());
    EXPECT_FALSE(send()) << "the store told the same purchase again";
    ASSERT_EQ(service.purchases().size(), 1u);
    const eng::AttributionPurchase& sent = service.purchases()[0];
    EXPECT_EQ(sent.currencyCode, "EUR");
    // The local price 1.09 and the dollar value 1.19 differ, so swapping the two arguments would
    // fail here.
    EXPECT_EQ(sent.localPrice, 1.09);
    EXPECT_EQ(sent.sku, "com.pellumbra.glissom.o_hc2");
    EXPECT_EQ(sent.productName, "PACK_HC2_TITLE");
    // The caller passes neither a category nor a quantity; both are filled in behind the call.
    EXPECT_EQ(sent.productCategory, "category_a");
    EXPECT_EQ(sent.productQuantity, 1);
    EXPECT_EQ(sent.usdValue, 1.19);
    EXPECT_TRUE(log.contains("[Singular] Sending IAP event: com.pellumbra.glissom.o_hc2, 1.09"));
}

TEST_F(SingularControllerTest, WithoutTheErrorSwitchAnInvalidPurchaseLogsItsDetailsButNoError) {
    controller.ManualStart(std::nullopt);
    // This switch affects error entries only: the detail lines are still logged and a missing id
    // is still refused.
    controller.LogErrorForInvalidTransactions = false;
    controller.SendDuplicateTransactionIDs = true;
    EXPECT_FALSE(controller.SendPurchaseEvent("USD", 0.99, "sku", "name", 0.99, "", nullptr));
    EXPECT_TRUE(controller.SendPurchaseEvent("USD", 0.99, "sku", "name", 0.99, "T-1", nullptr));
    EXPECT_TRUE(controller.SendPurchaseEvent("USD", 0.99, "sku", "name", 0.99, "T-1", nullptr))
        << "a repeated id let through by its switch";
    EXPECT_TRUE(log.contains("[SingularController] Null transaction id details: sku: sku"));
    EXPECT_TRUE(log.contains("[SingularController] Duplicate transaction id details: "));
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
    EXPECT_EQ(controller.TransactionIDs().count("T-1"), 1u);
}

TEST_F(SingularControllerTest, AdRevenueAndEventsGoOutAsTheyComeAndOnlyAfterTheStartForRevenue) {
    controller.SendAdRevenueEvent("net", 0.25);
    EXPECT_TRUE(service.calls().empty());
    controller.ManualStart(std::nullopt);
    controller.SendAdRevenueEvent("net", 0.25);
    controller.SendCustomEvent("Opened");
    controller.SendCustomEvent("Levelled", {{"level", "3"}, {"area", "pond"}});
    // Comparing the whole list also shows that the revenue refused before the start was not queued
    // and sent later. The last entry ends in the number of attributes, 2 for level and area.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"initialise", "adRevenue net USD 0.25", "event Opened",
                                                         "event Levelled 2"}));
    EXPECT_TRUE(log.contains("[Singular] Sending Ad Revenue event: net, 0.25"));
    EXPECT_TRUE(log.contains("[Singular] Sending custom event: Opened"));
    EXPECT_TRUE(log.contains("[Singular] Sending custom event: Levelled with 2 attribute(s)"));
}

TEST_F(SingularControllerTest, ADeepLinkReachesTheCallbackOnlyWhileTheControllerLives) {
    // Declared before the controller, so it outlives the callback that captures it by reference.
    std::vector<Quorrel::Singular::DeepLinkPayload> links;
    auto started = std::make_unique<SingularController>();
    started->ManualStart(std::nullopt, [&](const Quorrel::Singular::DeepLinkPayload& link) { links.push_back(link); });
    EXPECT_TRUE(log.contains("[Singular] Deeplink Handler attached"));
    // The handler has to be in place before initialise, or a link arriving during the start would
    // find nobody to take it.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"setLinkHandler", "initialise"}));
    ASSERT_TRUE(service.resolveLink({"glissom://pond", "pass", true, {{"c", "spring"}}}));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Deeplink, "glissom://pond");
    EXPECT_EQ(links[0].Passthrough, "pass");
    EXPECT_TRUE(links[0].IsDeferred);
    EXPECT_EQ(links[0].UrlParameters.at("c"), "spring");
    // Destroying the controller must detach its handler, otherwise the service would keep a
    // callback into a dead object.
    started.reset();
    EXPECT_FALSE(service.resolveLink({"glissom://pond", "", false, {}})) << "taken off when it went";

    controller.ManualStart(std::nullopt);
    EXPECT_TRUE(log.contains("[Singular] no Deeplink Handler attached"));
}

TEST_F(SingularControllerTest, TheConsentWaitsForTheStartThenLiftsTheLimitAndOptsIn) {
    // The task waits across frames: three ticks without a start leave it pending, and two after
    // ManualStart finish it. Until then the limit is unset, which is not the same as false.
    eng::Task<> consent = controller.ConsentGivenAsync();
    engine.tickFrames(3);
    EXPECT_FALSE(consent.isCompleted());
    EXPECT_FALSE(service.limitDataSharing().has_value());
    controller.ManualStart(std::nullopt);
    engine.tickFrames(2);
    EXPECT_TRUE(consent.isCompleted());
    EXPECT_EQ(service.limitDataSharing(), false);
    EXPECT_EQ(service.calls().back(), "trackingOptIn");
    EXPECT_TRUE(log.contains("[Singular] Consent Given"));

    // A controller that goes before its start leaves its wait, which opts nobody in.
    auto gone = std::make_unique<SingularController>();
    eng::Task<> orphan = gone->ConsentGivenAsync();
    gone.reset();
    // Counted after the controller is gone, so the comparison covers what the orphaned wait does
    // when it is resumed: it ends without a service call.
    const std::size_t calls = service.calls().size();
    engine.tickFrames(2);
    EXPECT_TRUE(orphan.isCompleted());
    EXPECT_EQ(service.calls().size(), calls);
}

}  // namespace singular_test
}  // namespace
