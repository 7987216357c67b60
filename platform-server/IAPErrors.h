#pragma once
// Why a store purchase failed, as the purchasing client reports it to the game.
namespace Stagehold {

enum class IAPErrors : int {
    StoreNotInitialised = 0,
    PurchasingUnavailable = 1,
    PurchasePending = 2,
    InvalidReceipt = 3,
    PurchaseCancelled = 4,
    PurchaseDeclined = 5,
    DuplicatePurchase = 6,
    ProductUnavailable = 7,
    TransportError = 8,
    UnknownError = 9,
    SignatureInvalid = 10,
    ValidationFailure = 11,
    StoreNotConnected = 12,
    PurchaseMissing = 13,
    UserNotAuthenticated = 14,
    NotSupported = 15,
    OrderCancelled = 16,
    OrderStateChanged = 17,
};

inline constexpr int IAPErrorsCount = 18;

const char* toString(IAPErrors error);

}  // namespace Stagehold
