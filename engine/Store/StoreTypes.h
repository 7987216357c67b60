#pragma once
// What the device's store deals in: products, orders with their carts, the reasons a purchase fails,
// the connection's state and the back-off of its retries.
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    bool enabled = true;
};

struct StoreProduct {
    StoreProductDefinition definition;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    bool availableToPurchase = true;
};

struct StoreCartItem {
    std::string productId;
    int quantity = 1;
};

enum class StoreOrderKind { Pending, Deferred, Confirmed, Failed };

struct StoreOrder {
    StoreOrderKind kind = StoreOrderKind::Pending;
    std::string transactionId;
    std::string receipt;
    // The signed transaction of an Apple store; none elsewhere.
    std::optional<std::string> jwsRepresentation;
    std::vector<StoreCartItem> cart;
};

enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    ValidationFailure,
    StoreNotConnected,
    PurchaseMissing,
    Unknown,
    UserNotAuthenticated,
    NotSupported,
    OrderCancelled,
    OrderStateChanged,
    // A reason newer than the client knows.
    Other,
};

enum class StoreConnectionState { Disconnected, Connecting, Connected };

// Retries after base, base x factor, ... milliseconds, each at most max.
struct StoreBackoff {
    int baseDelayMilliseconds = 1000;
    int maxDelayMilliseconds = 30000;
    double factor = 2.0;
};

const char* toString(StoreFailureReason reason);
const char* toString(StoreOrderKind kind);

}  // namespace eng
