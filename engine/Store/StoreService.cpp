/*
 * Gives access to the engine's current store and turns the store's enums into text. The store
 * lives in a service slot that setStoreService() fills and storeService() reads; no store is held
 * here. Both toString() overloads return string literals, which stay valid for the whole program
 * and must not be freed.
 */
#include "engine/Store/StoreService.h"

#include "engine/Runtime/ServiceSlot.h"
#include "engine/Store/FakeStoreService.h"

namespace eng {

// Naming FakeStoreService here spares the header from including the default's definition.
StoreService& storeService() {
    return slotService<StoreService, FakeStoreService>();
}

// Takes ownership: the caller's pointer is null afterwards.
void setStoreService(std::unique_ptr<StoreService> service) {
    setSlotService(std::move(service), "setStoreService");
}

const char* toString(StoreFailureReason reason) {
    switch (reason) {
        case StoreFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StoreFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case StoreFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case StoreFailureReason::UserCancelled:
            return "UserCancelled";
        case StoreFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case StoreFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case StoreFailureReason::ValidationFailure:
            return "ValidationFailure";
        case StoreFailureReason::StoreNotConnected:
            return "StoreNotConnected";
        case StoreFailureReason::PurchaseMissing:
            return "PurchaseMissing";
        case StoreFailureReason::Unknown:
            return "Unknown";
        case StoreFailureReason::UserNotAuthenticated:
            return "UserNotAuthenticated";
        case StoreFailureReason::NotSupported:
            return "NotSupported";
        case StoreFailureReason::OrderCancelled:
            return "OrderCancelled";
        case StoreFailureReason::OrderStateChanged:
            return "OrderStateChanged";
        case StoreFailureReason::Other:
            return "Other";
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // report a new one. A value outside the enum, such as 99, ends up here and reads the same as
    // Other.
    return "Other";
}

const char* toString(StoreOrderKind kind) {
    switch (kind) {
        case StoreOrderKind::Pending:
            return "pending order";
        case StoreOrderKind::Deferred:
            return "deferred order";
        case StoreOrderKind::Confirmed:
            return "confirmed order";
        case StoreOrderKind::Failed:
            return "failed order";
    }
    // Reached only by values outside the enum: 7 gives "order", while Deferred gives "deferred
    // order".
    return "order";
}

}  // namespace eng
