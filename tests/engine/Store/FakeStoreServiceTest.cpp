/*
 * Checks receipts signed and verified with a key, and a fake store that queues its answers and
 * gives them on a later engine tick. The fixture turns the callbacks into short lines in heard, so
 * a test compares order and content in one go. Unfinished orders belong to the device, which
 * another service instance can share; confirming an order ends it.
 */
#include "engine/Store/FakeStoreService.h"

#include <gtest/gtest.h>

#include "engine/Store/StoreReceipt.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::StoreReceipt;

TEST(StoreReceiptTest, OnlyTheKeysOwnReceiptForThatTransactionAndProductVerifies) {
    const std::string key = StoreReceipt::DefaultKey();
    const std::string receipt = StoreReceipt::sign("T-1", "com.x.gems", key);
    struct Case {
        const char* name;
        std::string receipt, id, sku, key;
        bool verifies;
    };
    // Each case changes one thing from the first, so a check that skipped the transaction, the
    // product or the key would let one of them through.
    const Case cases[] = {
        {"its own", receipt, "T-1", "com.x.gems", key, true},
        {"another transaction", receipt, "T-2", "com.x.gems", key, false},
        {"another product", receipt, "T-1", "com.x.coins", key, false},
        {"another key", receipt, "T-1", "com.x.gems", "other-key", false},
        {"signed by another key", StoreReceipt::sign("T-1", "com.x.gems", "forger"), "T-1", "com.x.gems", key,
         false},
        {"not JSON", "receipt", "T-1", "com.x.gems", key, false},
        {"no signature", R"({"transaction_id":"T-1","sku":"com.x.gems"})", "T-1", "com.x.gems", key, false},
        {"empty", "", "T-1", "com.x.gems", key, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreReceipt::verify(c.receipt, c.id, c.sku, c.key), c.verifies) << c.name;
    }
}

class FakeStoreServiceTest : public test::EngineTest {
protected:
    eng::FakeStoreService& store = eng::FakeStoreService::current();
    std::vector<std::string> heard;

    // Tests that compare heard call this before the store is used. The callbacks capture this and
    // write to the fixture's heard, so they must not run after the fixture is gone.
    void listen() {
        eng::StoreService::Callbacks callbacks;
        callbacks.connected = [this] { heard.push_back("connected"); };
        callbacks.productsFetched = [this](const std::vector<eng::StoreProduct>& products) {
            heard.push_back("products " + std::to_string(products.size()));
        };
        callbacks.purchasesFetched = [this](const std::vector<eng::StoreOrder>& orders) {
            heard.push_back("purchases " + std::to_string(orders.size()));
        };
        callbacks.purchasePending = [this](const eng::StoreOrder& order) {
            heard.push_back("pending " + order.transactionId + " " + order.cart.front().productId);
        };
        callbacks.purchaseConfirmed = [this](const eng::StoreOrder& order) {
            heard.push_back("confirmed " + order.transactionId);
        };
        callbacks.purchaseFailed = [this](const eng::StoreOrder&, eng::StoreFailureReason reason,
                                          const std::string&) {
            heard.push_back(std::string("failed ") + eng::toString(reason));
        };
        store.setCallbacks(std::move(callbacks));
    }
};

TEST_F(FakeStoreServiceTest, AnswersAtALaterFrameAndKeepsUnfinishedOrdersOnItsDevice) {
    listen();
    store.connect({});
    // Issued in the same frame as connect and purchase; the answers come in the order of the
    // calls, which heard confirms after the tick.
    store.fetchProducts(
        {{"a", eng::StoreProductType::Consumable, true}, {"b", eng::StoreProductType::Consumable, true}}, {});
    store.purchase("a");
    EXPECT_TRUE(heard.empty());
    engine.tick(0.016);
    ASSERT_EQ(heard, (std::vector<std::string>{"connected", "products 2", "pending T-1 a"}));
    EXPECT_EQ(store.connectionState(), eng::StoreConnectionState::Connected);
    // Taken by value, so it stays usable when confirm below removes the order from the device.
    const eng::StoreOrder order = store.unfinished().front();
    EXPECT_TRUE(StoreReceipt::verify(order.receipt, "T-1", "a", StoreReceipt::DefaultKey()));

    // A new run on the same device is handed the order back until it is finished.
    eng::FakeStoreService next(store.device());
    std::vector<std::string> orders;
    eng::StoreService::Callbacks callbacks;
    callbacks.purchasesFetched = [&](const std::vector<eng::StoreOrder>& kept) {
        for (const auto& o : kept) orders.push_back(o.transactionId);
    };
    next.setCallbacks(callbacks);
    // Nothing was bought through next, so T-1 can only come from the shared device.
    next.fetchPurchases();
    engine.tick(0.016);
    EXPECT_EQ(orders, std::vector<std::string>{"T-1"});
    next.confirm(order);
    EXPECT_TRUE(next.unfinished().empty());
    EXPECT_EQ(next.confirmedIds(), std::vector<std::string>{"T-1"});
}

TEST_F(FakeStoreServiceTest, ScriptedFailuresAndAProductListOfItsOwn) {
    listen();
    store.setProducts({});
    store.failNextPurchase(eng::StoreFailureReason::UserCancelled);
    store.purchase("a");
    // Product a is asked for, but setProducts emptied the store's list, so 0 come back; the
    // scripted failure is heard first because the purchase was made first.
    store.fetchProducts({{"a", eng::StoreProductType::Consumable, true}}, {});
    engine.tick(0.016);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed UserCancelled", "products 0"}));
    EXPECT_TRUE(store.unfinished().empty());
}

// The game's program cannot hand its store's device to the next run, so each run marks its own: the
// first order of the next run must not carry an id the save and the server already hold as delivered.
TEST_F(FakeStoreServiceTest, RunsThatMarkTheirOwnDevicesNeverShareAnOrderId) {
    eng::FakeStoreService unmarked;
    EXPECT_EQ(unmarked.pay("a").transactionId, "T-1");
    eng::FakeStoreService firstRun;
    firstRun.markOrdersForThisRun();
    eng::FakeStoreService nextRun;
    nextRun.markOrdersForThisRun();
    const std::string first = firstRun.pay("a").transactionId;
    const std::string next = nextRun.pay("a").transactionId;
    EXPECT_NE(first, next);
    // rfind from position 0 matches only at the start, so the id still begins with T- although it
    // is not the plain T-1.
    EXPECT_EQ(first.rfind("T-", 0), 0u) << first;
    EXPECT_NE(first, "T-1");
    // Within one run the ids must differ as well.
    EXPECT_NE(firstRun.pay("a").transactionId, first);
}

TEST_F(FakeStoreServiceTest, WithoutAutoAnswerOnlyRecords) {
    listen();
    store.autoAnswer = false;
    store.connect({});
    store.fetchPurchases();
    store.purchase("a");
    engine.tick(0.016);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(store.calls(), (std::vector<std::string>{"connect", "fetchPurchases", "purchase a"}));
    // pay delivers at once, without a tick, and gets T-1: the purchase that was only recorded used
    // up no id.
    store.pay({{"a", 2}});
    EXPECT_EQ(heard, std::vector<std::string>{"pending T-1 a"});
}

}  // namespace
