/*
 * Imitates a store in memory: each request is logged, and its answer is posted to the engine and
 * delivered through the client's callbacks. The callbacks are looked up when the answer runs, so
 * replacing or clearing them also affects answers already queued. Paid orders collect on the
 * shared device, where fetching lists them and confirming removes them. Posted steps find the
 * store through a shared slot that is emptied when the store is destroyed.
 */
#include "engine/Store/FakeStoreService.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Store/StoreReceipt.h"

namespace eng {

// A null device is replaced with a new one, so device_ can be dereferenced everywhere without a
// check.
FakeStoreService::FakeStoreService(std::shared_ptr<Device> device)
    : receiptKey(StoreReceipt::DefaultKey()),
      device_(device ? std::move(device) : std::make_shared<Device>()),
      self_(std::make_shared<FakeStoreService*>(this)) {}

FakeStoreService::~FakeStoreService() {
    *self_ = nullptr;
}

FakeStoreService& FakeStoreService::current() {
    auto* fake = dynamic_cast<FakeStoreService*>(&storeService());
    if (!fake) throw std::logic_error("The current store is not a FakeStoreService");
    return *fake;
}

void FakeStoreService::later(std::function<void(FakeStoreService&)> step) {
    engine().post([self = self_, step = std::move(step)] {
        if (*self != nullptr) step(**self);
    });
}

void FakeStoreService::markOrdersForThisRun() {
    std::random_device entropy;
    char mark[24];
    // Two draws of eight hex digits each make a mark of 19 characters, which fits the buffer with
    // its terminator.
    std::snprintf(mark, sizeof mark, "T-%08x%08x-", entropy(), entropy());
    device_->transactionPrefix = mark;
}

StoreOrder FakeStoreService::pay(const std::vector<StoreCartItem>& cart) {
    StoreOrder order;
    order.kind = StoreOrderKind::Pending;
    order.transactionId = device_->transactionPrefix + std::to_string(device_->nextTransaction++);
    order.cart = cart;
    // The receipt names just the first cart line's product, whatever else the cart holds; an empty
    // cart is signed with an empty id.
    order.receipt = StoreReceipt::sign(order.transactionId,
                                       cart.empty() ? std::string() : cart.front().productId, receiptKey);
    // Stored before the client is told, so a client that confirms from inside the callback finds
    // the order.
    device_->unfinished.push_back(order);
    if (callbacks_.purchasePending) callbacks_.purchasePending(order);
    return order;
}

void FakeStoreService::setCallbacks(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    hasCallbacks_ = true;
}

void FakeStoreService::clearCallbacks() {
    callbacks_ = Callbacks{};
    hasCallbacks_ = false;
}

void FakeStoreService::setReconnectBackoff(std::optional<StoreBackoff> backoff) {
    calls_.push_back(backoff ? "setReconnectBackoff" : "setReconnectBackoff none");
    reconnect_ = backoff;
}

void FakeStoreService::connect(std::function<void()> done) {
    calls_.push_back("connect");
    // Changes at once, not with the answer, so the client sees "connecting" as soon as the call
    // returns.
    state_ = StoreConnectionState::Connecting;
    if (!autoAnswer) {
        // The test decides: the state stays "connecting" until it answers through the callbacks.
        if (done) later([done = std::move(done)](FakeStoreService&) { done(); });
        return;
    }
    later([done = std::move(done)](FakeStoreService& store) {
        store.state_ =
            store.connectSucceeds ? StoreConnectionState::Connected : StoreConnectionState::Disconnected;
        // The state is already updated when the client hears of it, and the connected callback
        // runs before done. done runs after a failed connection too.
        if (store.connectSucceeds && store.callbacks_.connected) store.callbacks_.connected();
        if (done) done();
    });
}

void FakeStoreService::fetchProducts(const std::vector<StoreProductDefinition>& products, StoreBackoff) {
    calls_.push_back("fetchProducts " + std::to_string(products.size()));
    if (!autoAnswer) return;
    later([products](FakeStoreService& store) {
        std::vector<StoreProduct> found;
        for (const StoreProductDefinition& wanted : products) {
            // The product list is read when the answer runs, so one set after the request still
            // counts.
            if (!store.device_->products) {
                StoreProduct product;
                product.definition = wanted;
                product.localizedPriceString = "$0.99";
                product.localizedPrice = 0.99;
                product.isoCurrencyCode = "USD";
                product.localizedTitle = wanted.id;
                found.push_back(std::move(product));
                continue;
            }
            // Results follow the order of the request. A requested id that the device does not
            // offer is left out without an error.
            for (const StoreProduct& offered : *store.device_->products) {
                if (offered.definition.id == wanted.id) found.push_back(offered);
            }
        }
        if (store.callbacks_.productsFetched) store.callbacks_.productsFetched(found);
    });
}

void FakeStoreService::fetchPurchases() {
    calls_.push_back("fetchPurchases");
    if (!autoAnswer) return;
    later([](FakeStoreService& store) {
        // A copy, because the client may confirm or pay from inside the callback, which changes
        // the device's list.
        const std::vector<StoreOrder> orders = store.device_->unfinished;
        if (store.callbacks_.purchasesFetched) store.callbacks_.purchasesFetched(orders);
    });
}

void FakeStoreService::purchase(const std::string& productId) {
    calls_.push_back("purchase " + productId);
    if (!autoAnswer) return;
    // Both scripted outcomes are taken at the call, so they apply to this purchase even if others
    // are queued before it is answered. If both were set, failure wins and the deferral is used up
    // as well. With autoAnswer off they stay set, since the return comes earlier.
    const std::optional<StoreFailureReason> failure = std::exchange(nextFailure_, std::nullopt);
    const bool defer = std::exchange(deferNext_, false);
    later([productId, failure, defer](FakeStoreService& store) {
        StoreOrder order;
        order.cart = {{productId, 1}};
        if (failure) {
            order.kind = StoreOrderKind::Failed;
            if (store.callbacks_.purchaseFailed)
                store.callbacks_.purchaseFailed(order, *failure, toString(*failure));
            return;
        }
        if (defer) {
            order.kind = StoreOrderKind::Deferred;
            if (store.callbacks_.purchaseDeferred) store.callbacks_.purchaseDeferred(order);
            return;
        }
        store.pay(order.cart);
    });
}

void FakeStoreService::confirm(const StoreOrder& order) {
    calls_.push_back("confirm " + order.transactionId);
    auto& unfinished = device_->unfinished;
    const auto found = std::find_if(unfinished.begin(), unfinished.end(), [&](const StoreOrder& kept) {
        return kept.transactionId == order.transactionId;
    });
    // An unknown id, or one confirmed before, is logged but gets no answer.
    if (found == unfinished.end()) return;
    // Copied before the erase, which destroys the element; the caller's order may itself refer
    // into this list, so it is not read afterwards.
    StoreOrder finished = *found;
    unfinished.erase(found);
    confirmedIds_.push_back(finished.transactionId);
    // Without automatic answers the order is still finished and recorded; only the callback is
    // held back.
    if (!autoAnswer) return;
    finished.kind = StoreOrderKind::Confirmed;
    later([finished](FakeStoreService& store) {
        if (store.callbacks_.purchaseConfirmed) store.callbacks_.purchaseConfirmed(finished);
    });
}

}  // namespace eng
