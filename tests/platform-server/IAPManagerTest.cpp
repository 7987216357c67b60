/*
 * Drives the purchase manager through whole purchases between a fake store, a scripted server and
 * a storefront that records what it is told. An order paid in the store goes to the server for
 * confirmation, then to the storefront for delivery, and is closed and finished only when
 * OnDeliverySaved reports the save. Orders the manager did not start are checked with the server
 * first and offered to the storefront for a claim. Time moves only through tickFrames, so
 * products, store answers and retries need enough frames before a test looks at the results. What
 * remains in the store's unfinished list shows whether a payment can still be picked up later.
 */
#include "platform-server/IAPManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Store/FakeStoreService.h"
#include "engine/Text/ArgumentException.h"
#include "platform-server/IIAPService.h"
#include "platform-server/IQuorrelStorefront.h"
#include "platform-server/PendingIAP.h"
#include "platform-server/ServerUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using Stagehold::IAPErrors;
using Stagehold::PurchaseDelivery;
using Codes = std::vector<std::int32_t>;

// One scripted server answer: status, codes and, for a success, the data it names.
struct IapAnswer {
    // The defaults describe a full success, so a case names only what differs: IapAnswer(503) is a
    // bare 503, and {200, {802}, false} is a 200 with code 802 and no data.
    IapAnswer(int status_ = 200, Codes errors_ = {}, bool withData_ = true, std::string sku_ = {},
              std::string id_ = {}, bool canConfirm_ = true)
        : status(status_),
          errors(std::move(errors_)),
          withData(withData_),
          sku(std::move(sku_)),
          id(std::move(id_)),
          canConfirm(canConfirm_) {}
    int status;
    Codes errors;
    bool withData;
    std::string sku;  // empty: the request's
    // Empty means the request's transaction id is echoed.
    std::string id;
    // Read by CheckTransaction only.
    bool canConfirm;
};

// Answers inside the call: done runs before ConfirmIAP or CheckTransaction returns, so the
// manager's reaction happens on the same call stack and needs no extra frame.
class ScriptedIAPService : public Stagehold::IIAPService {
public:
    // With an empty queue the default success answers.
    std::deque<IapAnswer> confirmAnswers, checkAnswers;
    std::vector<std::string> calls;
    std::vector<double> confirmTimes;

    void ConfirmIAP(const Stagehold::ConfirmIAPRequestData& data,
                    Stagehold::ConfirmIAPDelegate done) override {
        calls.push_back("confirm " + data.transaction_id);
        // Engine time, not wall time, so the gaps between retries follow the ticked frames.
        confirmTimes.push_back(eng::engine().time().realtime);
        IapAnswer a;
        if (!confirmAnswers.empty()) {
            a = confirmAnswers.front();
            // The last answer is never removed and repeats from then on. {503} therefore fails
            // each request, while {503, success} fails once and accepts everything after it.
            if (confirmAnswers.size() > 1) confirmAnswers.pop_front();
        }
        Stagehold::ConfirmIAPResponse r;
        r.StatusCode = a.status;
        r.IsSuccessStatusCode = a.status >= 200 && a.status < 300;
        // Codes and data are filled in for 2xx only; a 500 reaches the manager with neither.
        if (r.IsSuccessStatusCode) {
            r.errors = a.errors;
            if (a.withData) {
                r.data = Stagehold::ConfirmIAPResponseData{a.id.empty() ? data.transaction_id : a.id,
                                                           a.sku.empty() ? data.sku : a.sku};
            }
        }
        done(r);
    }
    void CloseIAPTransaction(const std::string& id) override { calls.push_back("close " + id); }
    void CheckTransaction(const std::string& id, Stagehold::CheckTransactionDelegate done) override {
        calls.push_back("check " + id);
        IapAnswer a;
        if (!checkAnswers.empty()) {
            a = checkAnswers.front();
            if (checkAnswers.size() > 1) checkAnswers.pop_front();
        }
        Stagehold::CheckTransactionResponse r;
        r.StatusCode = a.status;
        r.IsSuccessStatusCode = a.status >= 200 && a.status < 300;
        if (r.IsSuccessStatusCode) {
            r.errors = a.errors;
            // A refusal to confirm still carries data: canConfirm false is an answer, which
            // differs from having no data at all.
            if (a.withData) r.data = Stagehold::CheckTransactionResponseData{a.canConfirm};
        }
        done(r);
    }
    std::string ServiceUrlBase() const override { return "https://platform.example.test"; }
};

class RecordingStorefront : public Stagehold::IQuorrelStorefront {
public:
    std::vector<std::string> skus{"gems", "coins"};
    std::vector<std::string> heard;
    // Filled by OnPurchaseCompleted and read by WasDelivered. A test can fill it beforehand to
    // play a save that already holds a delivery.
    std::set<std::string> delivered;
    PurchaseDelivery answer = PurchaseDelivery::Delivered;
    // A copy of the pending purchase, because the callback receives a reference and the claim is
    // made after it has returned.
    std::optional<Stagehold::PendingIAP> unknown;
    // Run inside OnPurchaseCompleted, as a save loop that writes at once would.
    std::function<void(const std::string&)> savedAtOnce;

    bool LogMissingSkus() const override { return false; }
    std::vector<std::string> GetConsumableSkus() override { return skus; }
    std::vector<std::string> GetNonConsumableSkus() override { return {}; }
    std::vector<std::string> GetSubscriptionSkus() override { return {}; }
    bool PlayerCanPurchase(const std::string&) override { return true; }
    void OnPromotedPurchaseBlocked(const std::string&) override {}
    PurchaseDelivery OnPurchaseCompleted(const std::string& sku, const std::string& id,
                                         const eng::StoreOrder*) override {
        // Recorded whatever the answer is, so a "completed" line shows that the storefront was
        // asked, not that it delivered.
        heard.push_back("completed " + sku + " " + id);
        // Must come before savedAtOnce, so that WasDelivered already says true if the manager asks
        // during the nested call.
        if (answer == PurchaseDelivery::Delivered) delivered.insert(id);
        if (savedAtOnce) savedAtOnce(id);
        return answer;
    }
    void OnPurchaseFailed(const std::string& sku, IAPErrors error) override {
        heard.push_back("failed " + sku + " " + Stagehold::toString(error));
    }
    void OnPurchaseSourceUnknown(const Stagehold::PendingIAP& pending) override {
        heard.push_back("unknown " + pending.Sku() + " " + pending.TransactionId());
        unknown.emplace(pending);
    }
    void OnPurchaseDeferred(const std::string& sku) override { heard.push_back("deferred " + sku); }
    bool WasDelivered(const std::string& id) override { return delivered.contains(id); }
};

class IAPManagerTest : public test::EngineTest {
protected:
    // Bound to the store that is current when the fixture is built. Tests that create another
    // engine have to call current() again to reach that engine's store.
    eng::FakeStoreService& store = eng::FakeStoreService::current();
    ScriptedIAPService service;
    RecordingStorefront front;
    Stagehold::IAPManager* manager = nullptr;

    // Adds the component without initialising it, which lets a test act on a manager that has no
    // storefront yet.
    IAPManagerTest() { manager = &engine.createObject("IAPManager").addComponent<Stagehold::IAPManager>(); }

    // The products arrive over the following frames, not during InitialisePurchasing; a purchase
    // made before these ticks is refused as StoreNotInitialised.
    void start() {
        manager->InitialisePurchasing(front, service);
        engine.tickFrames(4, 0.1);
    }
    // Two frames cover the store's automatic answer and the first confirm request, but not the
    // retries, which start a second later.
    void buy(const std::string& sku) {
        manager->PurchaseProduct(sku);
        engine.tickFrames(2, 0.1);
    }
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with position 0 matches at the start of the string only, and the comparison adds 0
        // or 1.
        for (const std::string& call : service.calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(IAPManagerTest, ConfirmAnswersByStatusAndCodes) {
    struct Case {
        const char* name;
        std::vector<IapAnswer> answers;
        std::size_t requests;
        const char* heard;  // the storefront's one report
        bool finished;      // the store order finished
    };
    // The order ends finished after a delivery or after codes 802, 803 and 804; the other rows
    // leave it in the store. Of the failing statuses, 503 is retried, up to four requests in all,
    // while 500 is reported after one.
    const Case cases[] = {
        {"accepted", {IapAnswer()}, 1, "completed gems T-1", true},
        {"server's own sku and id", {{200, {}, true, "coins", "S-9"}}, 1, "completed coins S-9", true},
        {"no data", {{200, {}, false}}, 1, "failed gems UnknownError", false},
        {"consumed", {{200, {802}, false}}, 1, "failed gems DuplicatePurchase", true},
        {"claimed", {{200, {804}, false}}, 1, "failed gems DuplicatePurchase", true},
        {"refused", {{200, {803}, false}}, 1, "failed gems ValidationFailure", true},
        {"offline", {{200, {43}, false}}, 1, "failed gems PurchasePending", false},
        {"no bank params", {{200, {800}, false}}, 1, "failed gems UnknownError", false},
        {"unknown code", {{200, {999}, false}}, 1, "failed gems UnknownError", false},
        {"server error", {{500}}, 1, "failed gems TransportError", false},
        {"503 four times", {{503}}, 4, "failed gems TransportError", false},
        {"503 then accepted", {IapAnswer(503), IapAnswer()}, 2, "completed gems T-1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case gives it a store of its own, so transaction ids start at T-1
        // again and no unfinished order carries over.
        eng::Engine caseEngine{test::engineOptions()};
        eng::FakeStoreService& caseStore = eng::FakeStoreService::current();
        ScriptedIAPService caseService;
        caseService.confirmAnswers.assign(c.answers.begin(), c.answers.end());
        RecordingStorefront caseFront;
        auto& client = caseEngine.createObject("IAPManager").addComponent<Stagehold::IAPManager>();
        client.InitialisePurchasing(caseFront, caseService);
        caseEngine.tickFrames(4, 0.1);
        ASSERT_TRUE(client.IsInitialised());
        client.PurchaseProduct("gems");
        // Eight seconds, longer than the 1 + 2 + 3 seconds that a full set of retries takes.
        caseEngine.tickFrames(80, 0.1);
        EXPECT_EQ(caseService.confirmTimes.size(), c.requests);
        ASSERT_EQ(caseFront.heard.size(), 1u);
        EXPECT_EQ(caseFront.heard.front(), c.heard);
        // A delivery is finished and closed only once its save is on disk.
        const bool delivered = std::string(c.heard).rfind("completed", 0) == 0;
        if (delivered) {
            EXPECT_EQ(caseStore.unfinished().size(), 1u);
            EXPECT_EQ(client.AwaitingSaveCount(), 1u);
            // Cuts the id out of the report: "completed coins S-9" gives S-9. The save is thus
            // announced under the id the storefront heard, which can be the server's instead of
            // the store's T-1.
            client.OnDeliverySaved(caseFront.heard.front().substr(caseFront.heard.front().rfind(' ') + 1));
        }
        EXPECT_EQ(caseStore.unfinished().empty(), c.finished);
        // Closing belongs to deliveries alone. A row such as "consumed" finishes the store order,
        // yet its last call to the server is still the confirm.
        EXPECT_EQ(caseService.calls.back().rfind("close", 0) == 0, delivered);
        // Demands an empty pending list for finished orders only; unfinished ones may stay listed
        // or not.
        EXPECT_TRUE(client.PendingTransactions().empty() || !c.finished);
    }
}

TEST_F(IAPManagerTest, ASaveOnDiskBeforeTheStorefrontAnswersStillFinishesTheOrder) {
    // Runs while OnPurchaseCompleted is still on the stack, so the manager hears of the save
    // before it is told Delivered. It has to remember the early save, or the order would wait for
    // a second report that never comes.
    front.savedAtOnce = [this](const std::string& id) { manager->OnDeliverySaved(id); };
    start();
    buy("gems");
    EXPECT_EQ(front.heard, std::vector<std::string>{"completed gems T-1"});
    EXPECT_TRUE(store.unfinished().empty());
    EXPECT_EQ(service.calls.back(), "close T-1");
    EXPECT_EQ(manager->AwaitingSaveCount(), 0u);
}

TEST_F(IAPManagerTest, RetriesWaitOneTwoAndThreeSeconds) {
    // One answer that repeats, so each of the four requests meets a 503.
    service.confirmAnswers = {{503}};
    start();
    buy("gems");
    engine.tickFrames(80, 0.1);
    ASSERT_EQ(service.confirmTimes.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        // The gap before request i is i seconds. The 0.15 tolerance leaves room for a retry that
        // fires on the next 0.1 second frame.
        EXPECT_NEAR(service.confirmTimes[i] - service.confirmTimes[i - 1], static_cast<double>(i), 0.15) << i;
    }
}

TEST_F(IAPManagerTest, BuyingBeforeTheProductsOrAnUnknownOrUnavailableProductStartsNoPurchase) {
    manager->PurchaseProduct("gems");
    EXPECT_EQ(front.heard, std::vector<std::string>{});  // no storefront yet: nothing to tell
    manager->InitialisePurchasing(front, service);
    // The storefront is known now, but no frame has passed and the products are not there, so the
    // refusal is reported.
    manager->PurchaseProduct("gems");
    EXPECT_EQ(front.heard, std::vector<std::string>{"failed gems StoreNotInitialised"});
    eng::StoreProduct coins;
    coins.definition.id = "coins";
    coins.availableToPurchase = false;
    // Set before the frames in which the products are fetched. gems is then absent from the list
    // and coins is present but unavailable, and both end as ProductUnavailable.
    store.setProducts({coins});
    engine.tickFrames(4, 0.1);
    manager->PurchaseProduct("gems");
    manager->PurchaseProduct("coins");
    EXPECT_EQ(front.heard,
              (std::vector<std::string>{"failed gems StoreNotInitialised", "failed gems ProductUnavailable",
                                        "failed coins ProductUnavailable"}));
    // The refusals come from the manager itself: no purchase call may have reached the store.
    for (const std::string& call : store.calls()) EXPECT_EQ(call.rfind("purchase", 0), std::string::npos);
}

TEST_F(IAPManagerTest, ADuplicatePendingOrderIsHandledOnce) {
    start();
    // Turns off the store's own answer so that the test decides when and how often the order is
    // reported.
    store.autoAnswer = false;
    manager->PurchaseProduct("gems");
    const eng::StoreOrder order = store.pay("gems");
    // pay has already reported this order, so these two calls are repeats of the same transaction
    // id.
    store.callbacks().purchasePending(order);
    store.callbacks().purchasePending(order);
    // An order without a transaction id cannot be told apart from another: logged, left alone.
    store.callbacks().purchasePending(
        eng::StoreOrder{eng::StoreOrderKind::Pending, "", "r", std::nullopt, {{"gems", 1}}});
    EXPECT_TRUE(log.contains("order without a transaction id ignored"));
    EXPECT_EQ(count("confirm"), 1u);
    // The purchase was started in this run, so it goes straight to confirm; the check is for
    // orders the manager does not recognise.
    EXPECT_EQ(count("check"), 0u);
    EXPECT_EQ(front.heard, std::vector<std::string>{"completed gems T-1"});
}

TEST_F(IAPManagerTest, ACartOfTwoOrAQuantityOfThreeIsNeitherConfirmedNorFinished) {
    start();
    store.autoAnswer = false;
    manager->PurchaseProduct("gems");
    // A confirm request names one SKU and no quantity, so neither this cart nor the three coins
    // below can be described to the server.
    store.pay({{"gems", 1}, {"coins", 1}});
    manager->PurchaseProduct("coins");
    store.pay({{"coins", 3}});
    EXPECT_EQ(count("confirm"), 0u);
    EXPECT_EQ(front.heard,
              (std::vector<std::string>{"failed gems UnknownError", "failed coins UnknownError"}));
    // Both payments stay in the store, since finishing them would use up money for which nothing
    // was delivered.
    EXPECT_EQ(store.unfinished().size(), 2u);
    EXPECT_TRUE(store.confirmedIds().empty());
}

TEST_F(IAPManagerTest, AnUnknownOrderIsCheckedAndOfferedBackForAClaim) {
    store.pay("gems");  // paid in an earlier run, never finished
    start();
    EXPECT_EQ(service.calls, std::vector<std::string>{"check T-1"});
    // Stops the test here on a mismatch, because the next step dereferences front.unknown.
    ASSERT_EQ(front.heard, std::vector<std::string>{"unknown gems T-1"});
    // No frames are ticked: confirm and delivery both complete inside the claim. The order then
    // waits for its save like an ordinary purchase.
    manager->ClaimPurchase(&*front.unknown);
    EXPECT_EQ(front.heard.back(), "completed gems T-1");
    manager->OnDeliverySaved("T-1");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"check T-1", "confirm T-1", "close T-1"}));
    EXPECT_TRUE(store.unfinished().empty());
    EXPECT_THROW(manager->ClaimPurchase(nullptr), eng::ArgumentException);
}

TEST_F(IAPManagerTest, CheckAnswersByStatusAndCodes) {
    struct Case {
        const char* name;
        IapAnswer answer;
        std::size_t checks;
        std::vector<std::string> heard;
    };
    // A check never finishes the order, whatever the answer. "not claimable" is the one row in
    // which the storefront hears nothing, and a 503 is retried here as it is for confirm.
    const Case cases[] = {
        {"claimable", IapAnswer(), 1, {"unknown gems T-1"}},
        {"not claimable", {200, {}, true, "", "", false}, 1, {}},
        {"not found", {200, {801}, false}, 1, {"failed gems UnknownError"}},
        {"offline", {200, {43}, false}, 1, {"failed gems PurchasePending"}},
        {"503 four times", {503}, 4, {"failed gems TransportError"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine caseEngine{test::engineOptions()};
        // Paid before the manager exists, which makes the order one it did not start.
        eng::FakeStoreService::current().pay("gems");
        ScriptedIAPService caseService;
        caseService.checkAnswers = {c.answer};
        RecordingStorefront caseFront;
        auto& client = caseEngine.createObject("IAPManager").addComponent<Stagehold::IAPManager>();
        client.InitialisePurchasing(caseFront, caseService);
        caseEngine.tickFrames(80, 0.1);
        // Counts calls of every kind, so it also proves that no confirm or close followed the
        // check.
        EXPECT_EQ(caseService.calls.size(), c.checks);
        EXPECT_EQ(caseFront.heard, c.heard);
        EXPECT_EQ(eng::FakeStoreService::current().unfinished().size(), 1u);
    }
}

TEST_F(IAPManagerTest, AnUndeliverablePurchaseStaysUnfinishedAndADeliveredOneFoundAgainIsOnlyClosed) {
    front.answer = PurchaseDelivery::Undeliverable;
    start();
    buy("gems");
    EXPECT_EQ(front.heard, std::vector<std::string>{"completed gems T-1"});
    EXPECT_EQ(manager->AwaitingSaveCount(), 0u);
    // The purchase was refused by the storefront and is not awaiting a save, so this report must
    // change nothing: the order stays unfinished and no close is sent.
    manager->OnDeliverySaved("T-1");
    EXPECT_EQ(store.unfinished().size(), 1u);
    EXPECT_EQ(count("close"), 0u);

    // A later run whose save holds the delivery of an order still unfinished closes and finishes it.
    eng::Engine next{test::engineOptions()};
    // Built over the first store's device, which carries the unfinished T-1 into the new run. It
    // has to be installed before InitialisePurchasing so that the client connects to it.
    eng::setStoreService(std::make_unique<eng::FakeStoreService>(store.device()));
    ScriptedIAPService nextService;
    RecordingStorefront nextFront;
    nextFront.delivered = {"T-1"};
    auto& client = next.createObject("IAPManager").addComponent<Stagehold::IAPManager>();
    client.InitialisePurchasing(nextFront, nextService);
    next.tickFrames(4, 0.1);
    // WasDelivered answers true for T-1, so the order skips check and confirm; a second delivery
    // would give the player the goods twice.
    EXPECT_EQ(nextService.calls, std::vector<std::string>{"close T-1"});
    EXPECT_TRUE(nextFront.heard.empty());
    EXPECT_TRUE(eng::FakeStoreService::current().unfinished().empty());
}

TEST_F(IAPManagerTest, StoreFailuresMapToTheirErrors) {
    struct Case {
        eng::StoreFailureReason reason;
        const char* manufacturer;
        const char* heard;
    };
    // The manufacturer changes the outcome: Other is UnknownError with an empty one, but
    // PurchaseCancelled with the one in the last two rows.
    const Case cases[] = {
        {eng::StoreFailureReason::UserCancelled, "", "failed gems PurchaseCancelled"},
        {eng::StoreFailureReason::PaymentDeclined, "", "failed gems PurchaseDeclined"},
        {eng::StoreFailureReason::ExistingPurchasePending, "", "failed gems PurchasePending"},
        {eng::StoreFailureReason::Other, "", "failed gems UnknownError"},
        {eng::StoreFailureReason::Unknown, "Amazon", "failed gems PurchaseCancelled"},
        {eng::StoreFailureReason::Other, "Amazon", "failed gems PurchaseCancelled"},
    };
    start();
    for (const Case& c : cases) {
        // Assigns through a returned reference to shared state, which outlives the loop and is put
        // back to empty after it.
        Stagehold::ServerUtils::DeviceManufacturer() = c.manufacturer;
        front.heard.clear();
        store.failNextPurchase(c.reason);
        buy("gems");
        ASSERT_EQ(front.heard.size(), 1u);
        EXPECT_EQ(front.heard.front(), c.heard) << eng::toString(c.reason) << " " << c.manufacturer;
    }
    Stagehold::ServerUtils::DeviceManufacturer() = "";
    // Written by the row that pairs Other with an empty manufacturer.
    EXPECT_TRUE(log.contains("failureReason not in errorTable: Other"));
    store.deferNextPurchase();
    buy("coins");
    // Only the last entry is compared, because heard still holds the final failure from the loop.
    EXPECT_EQ(front.heard.back(), "deferred coins");
}

TEST_F(IAPManagerTest, InitialisingTwiceStartsOnceAndAnAbortDropsLateAnswers) {
    start();
    manager->InitialisePurchasing(front, service);
    EXPECT_TRUE(log.contains("[IAPManager] InitialisePurchasingAsync - already initialized."));
    std::size_t connects = 0;
    for (const std::string& call : store.calls()) connects += call == "connect";
    EXPECT_EQ(connects, 1u);
    // A 503 leaves a retry waiting, which gives Abort something to cancel.
    service.confirmAnswers = {{503}};
    buy("gems");
    manager->Abort();
    // Six seconds would be enough for retries that wait one and then two seconds, so a single
    // confirm time shows that they were dropped.
    engine.tickFrames(60, 0.1);
    EXPECT_EQ(service.confirmTimes.size(), 1u);
    EXPECT_TRUE(front.heard.empty());
    EXPECT_FALSE(store.hasCallbacks());
    // Aborting leaves the paid order in the store, where a later run can find it.
    EXPECT_EQ(store.unfinished().size(), 1u);
}

}  // namespace
