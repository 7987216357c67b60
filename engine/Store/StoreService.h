#pragma once
// The device's in-app store as the purchasing client sees it: the connection (asynchronous, with a
// reconnection back-off), the product fetch, the fetch of unfinished and other purchases, a purchase
// and the finishing ("confirm") of an order. Outcomes come back through the callbacks the client sets,
// on the main thread, in whatever order the store produces them. The engine has one per instance
// (storeService()); being headless it has no real store: its default is the recording FakeStoreService.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Store/StoreTypes.h"

namespace eng {

class StoreService {
public:
    struct Callbacks {
        std::function<void()> connected;
        std::function<void(const std::string& message, bool retryable)> disconnected;
        std::function<void(const std::vector<StoreProduct>& products)> productsFetched;
        std::function<void(const std::vector<StoreProductDefinition>& failed, const std::string& reason)>
            productsFetchFailed;
        std::function<void(const std::vector<StoreOrder>& orders)> purchasesFetched;
        std::function<void(const std::string& reason, const std::string& message)> purchasesFetchFailed;
        std::function<void(const StoreOrder& order)> purchasePending;
        std::function<void(const StoreOrder& order)> purchaseConfirmed;
        std::function<void(const StoreOrder& order)> purchaseDeferred;
        std::function<void(const StoreOrder& order, StoreFailureReason reason, const std::string& message)>
            purchaseFailed;
    };

    virtual ~StoreService() = default;

    // Replaces every callback; an empty one is not called. clearCallbacks() drops them all.
    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void clearCallbacks() = 0;
    virtual StoreConnectionState connectionState() const = 0;
    virtual void setReconnectBackoff(std::optional<StoreBackoff> backoff) = 0;
    // `done` runs once the connection attempt ended (its state then tells how).
    virtual void connect(std::function<void()> done) = 0;
    virtual void fetchProducts(const std::vector<StoreProductDefinition>& products, StoreBackoff retry) = 0;
    virtual void fetchPurchases() = 0;
    virtual void purchase(const std::string& productId) = 0;
    // Finishes the order: the store stops handing it back.
    virtual void confirm(const StoreOrder& order) = 0;
};

// The current engine's store (a FakeStoreService unless one was installed).
StoreService& storeService();
void setStoreService(std::unique_ptr<StoreService> service);

}  // namespace eng
