/*
 * Maps purchase error codes to localisation keys for the player and to plain names for code that
 * needs text. Both tables are indexed by the enum's numeric value, so their order must follow the
 * enum. A new error needs an entry at the same position in each.
 */
#include "platform-server/IAPErrorLocaliser.h"

namespace Stagehold {

const std::array<const char*, IAPErrorsCount>& IAPErrorLocaliser::ERROR_LOCALISATION_MAP() {
    // Built once, on the first call. Too many entries fail to compile, but too few leave null
    // pointers at the end, which must not be turned into a std::string.
    static const std::array<const char*, IAPErrorsCount> keys = {
        "PURCHASE_FAIL_NOT_INITIALIZED",
        "PURCHASE_FAIL_PURCHASING_UNAVAILABLE",
        "PURCHASE_FAIL_PURCHASE_PENDING",
        "PURCHASE_FAIL_INVALID_RECEIPT",
        "PURCHASE_FAIL_CANCELLED",
        "PURCHASE_FAIL_DECLINED",
        "PURCHASE_FAIL_DUPLICATE",
        "PURCHASE_FAIL_PRODUCT_UNAVAILABLE",
        "PURCHASE_FAIL_TRANSPORT_ERROR",
        "PURCHASE_FAIL_UNKNOWN",
        "PURCHASE_FAIL_SIGNATURE_INVALID",
        "PURCHASE_FAIL_VALIDATION_FAIL",
        "PURCHASE_FAIL_STORE_NOT_CONNECTED",
        "PURCHASE_FAIL_PURCHASE_MISSING",
        "PURCHASE_FAIL_USER_UNAUTHENTICATED",
        "PURCHASE_FAIL_UNSUPPORTED",
        "PURCHASE_FAIL_ORDER_CANCELLED",
        "PURCHASE_FAIL_ORDER_STATE_CHANGE",
    };
    return keys;
}

std::string IAPErrorLocaliser::GetLocalisationKey(IAPErrors error) {
    const int index = static_cast<int>(error);
    // A value from outside (a cast integer) gets the unknown failure's text rather than no text.
    if (index < 0 || index >= IAPErrorsCount)
        return ERROR_LOCALISATION_MAP()[static_cast<int>(IAPErrors::UnknownError)];
    // For example, value 4 gives "PURCHASE_FAIL_CANCELLED", matching "PurchaseCancelled" in
    // toString().
    return ERROR_LOCALISATION_MAP()[static_cast<std::size_t>(index)];
}

// Returns string literals, so the caller may keep the pointer and must not free it.
const char* toString(IAPErrors error) {
    static const char* const names[IAPErrorsCount] = {
        "StoreNotInitialised", "PurchasingUnavailable", "PurchasePending",      "InvalidReceipt",
        "PurchaseCancelled",   "PurchaseDeclined",      "DuplicatePurchase",    "ProductUnavailable",
        "TransportError",      "UnknownError",          "SignatureInvalid",     "ValidationFailure",
        "StoreNotConnected",   "PurchaseMissing",       "UserNotAuthenticated", "NotSupported",
        "OrderCancelled",      "OrderStateChanged",
    };
    const int index = static_cast<int>(error);
    // Checked before indexing, because a cast integer can lie outside the table.
    if (index < 0 || index >= IAPErrorsCount) return "UnknownError";
    return names[index];
}

}  // namespace Stagehold
