#pragma once
// The headless store: records every call in order ("connect", "fetchProducts 3", "fetchPurchases",
// "purchase com.x.gems", "confirm T-1"), signs the receipt of each order it makes (StoreReceipt, under
// `receiptKey`) and keeps the orders not yet finished on its Device, which a test hands from one run to
// the next as a phone keeps its store's unfinished purchases across a kill.
//
// With `autoAnswer` (the default) it answers as a store would, each at a later frame: the connection
// succeeds, the products are every requested one the device offers (without a product list of its own,
// every requested product at "$0.99"), the purchases fetched are the unfinished orders, a purchase is
// paid (a pending order) unless a failure or deferral is scripted, and a confirm finishes the order.
// Without it the calls are only recorded, and the test fires callbacks() in any order it likes.
// Owned by the engine's state (storeService()) or by a test. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Store/StoreService.h"

namespace eng {

class FakeStoreService : public StoreService {
public:
    // What outlives a run: the device's unfinished orders, the transaction counter and its products.
    struct Device {
        std::vector<StoreOrder> unfinished;
        int nextTransaction = 1;
        // Put before the counter. A process that cannot hand its device to the next run sets one of its
        // own, as a real store never gives two orders one id.
        std::string transactionPrefix = "T-";
        std::optional<std::vector<StoreProduct>> products;
    };

    explicit FakeStoreService(std::shared_ptr<Device> device = std::make_shared<Device>());
    ~FakeStoreService() override;

    // The current engine's store as this fake; throws std::logic_error when another is installed.
    static FakeStoreService& current();

    // ---- Settings ----
    bool autoAnswer = true;
    std::string receiptKey;
    bool connectSucceeds = true;

    // ---- Scripting ----
    const std::shared_ptr<Device>& device() const { return device_; }
    void setProducts(std::vector<StoreProduct> products) { device_->products = std::move(products); }
    // The next purchase fails with the reason, or is deferred, instead of being paid.
    void failNextPurchase(StoreFailureReason reason) { nextFailure_ = reason; }
    void deferNextPurchase() { deferNext_ = true; }
    // Gives this device's order numbers a mark of their own, drawn at random: for a process whose device
    // cannot be handed to the next run, whose numbers start again at 1.
    void markOrdersForThisRun();
    // Makes a paid order (one cart line per item), keeps it unfinished and tells the client now.
    StoreOrder pay(const std::vector<StoreCartItem>& cart);
    StoreOrder pay(const std::string& productId) { return pay({{productId, 1}}); }
    // Keeps an unfinished order as given (a receipt some other signer wrote) without telling anyone.
    void keepUnfinished(StoreOrder order) { device_->unfinished.push_back(std::move(order)); }
    // A copy of what the client set, to answer through.
    Callbacks callbacks() const { return callbacks_; }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& confirmedIds() const { return confirmedIds_; }
    const std::vector<StoreOrder>& unfinished() const { return device_->unfinished; }
    const std::optional<StoreBackoff>& reconnectBackoff() const { return reconnect_; }
    bool hasCallbacks() const { return hasCallbacks_; }

    // ---- StoreService ----
    void setCallbacks(Callbacks callbacks) override;
    void clearCallbacks() override;
    StoreConnectionState connectionState() const override { return state_; }
    void setReconnectBackoff(std::optional<StoreBackoff> backoff) override;
    void connect(std::function<void()> done) override;
    void fetchProducts(const std::vector<StoreProductDefinition>& products, StoreBackoff retry) override;
    void fetchPurchases() override;
    void purchase(const std::string& productId) override;
    void confirm(const StoreOrder& order) override;

private:
    // Runs at the next frame's hand-over, unless this store is gone by then.
    void later(std::function<void(FakeStoreService&)> step);

    std::shared_ptr<Device> device_;
    Callbacks callbacks_;
    bool hasCallbacks_ = false;
    StoreConnectionState state_ = StoreConnectionState::Disconnected;
    std::optional<StoreBackoff> reconnect_;
    std::optional<StoreFailureReason> nextFailure_;
    bool deferNext_ = false;
    std::vector<std::string> calls_;
    std::vector<std::string> confirmedIds_;
    std::shared_ptr<FakeStoreService*> self_;
};

}  // namespace eng
