/*
 * Starts the engine's attribution service and forwards consent changes, purchases, ad revenue and
 * custom events to it. ManualStart sets the flag that the consent, purchase and ad revenue calls
 * check first, so before it those calls do nothing. Purchases also pass a filter that remembers
 * transaction ids for as long as the controller lives. The link handler and the consent wait could
 * both run after the controller has gone, so each holds a weak pointer to _lifetime instead of the
 * controller.
 */
#include "services/Singular/SingularController.h"

#include "engine/Attribution/AttributionService.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"

namespace Quorrel::Singular {

// The shared cell holds the controller's address without owning the controller. Others get only
// weak pointers to it, so it expires with the members.
SingularController::SingularController() : _lifetime(std::make_shared<SingularController*>(this)) {}

// Clears the link handler only if this controller set one, and only while there is still an engine
// to ask.
SingularController::~SingularController() {
    // The service may outlive the controller: it must not call an adapter that is gone.
    if (_sdkHandler && eng::Engine::current() != nullptr) eng::attributionService().setLinkHandler({});
}

void SingularController::ManualStart(const std::optional<std::string>& userAccountID, DeepLinkCallback onDeepLink) {
    if (eng::engine().application().isEditor) {
        eng::logInfo("[Singular] Can't Initialise in editor; aborting");
        return;
    }
    eng::AttributionService& service = eng::attributionService();
    // A later call skips this block, so its onDeepLink is ignored and the first choice of handler
    // stands.
    if (!_isInitialised) {
        if (service.initialisesOnCreate()) {
            eng::logError("[Singular] SingularSDK is set to initialise on awake; not supported here.");
        } else {
            if (onDeepLink) {
                _sdkHandler = std::make_unique<SdkLinkAdapter>(std::move(onDeepLink));
                const std::weak_ptr<SingularController*> weak = _lifetime;
                // Set before initialise(), so a link resolved during the start already finds its
                // handler.
                service.setLinkHandler([weak](const eng::AttributionLink& link) {
                    if (auto self = weak.lock(); self && (*self)->_sdkHandler) (*self)->_sdkHandler->OnLinkResolved(link);
                });
                eng::logInfo("[Singular] Deeplink Handler attached");
            } else {
                eng::logInfo("[Singular] no Deeplink Handler attached");
            }
            service.initialise();
        }
    }
    // Outside the block above, so a later call can still change the id. An absent or empty id
    // leaves the service's current one alone.
    if (userAccountID && !userAccountID->empty()) {
        service.setCustomUserId(*userAccountID);
        eng::logInfo("[Singular] Setting custom userID:" + *userAccountID);
    }
    _isInitialised = true;
}

void SingularController::ApplyTrackingConsent(bool allowSharing) {
    if (!_isInitialised) return;
    if (allowSharing)
        eng::attributionService().resumeAllTracking();
    else
        eng::attributionService().stopAllTracking();
}

// Decides whether a purchase may be sent and records its id in the same step. With the default
// switches, "T1" is inserted and passes the first time; the second time the insert fails and the
// result is false. SendDuplicateTransactionIDs turns that into true, though the repeat is still
// logged.
bool SingularController::ValidatePurchaseEventParams(const std::string& currencyCode, double localPrice,
                                                     const std::string& sku, const std::string& productName,
                                                     const std::string& transactionID) {
    // The invariant culture keeps the price's decimal separator the same whatever the device's
    // language.
    const std::string details = eng::format(eng::Culture::invariant(),
                                            "sku: {0}, productName: {1}, currencyCode: {2}, localPrice: {3}",
                                            sku, productName, currencyCode, localPrice);
    if (transactionID.empty()) {
        eng::logInfo("[SingularController] Null transaction id details: " + details);
        if (LogErrorForInvalidTransactions)
            eng::logError("[SingularController] Null transaction id detected.");
        if (!SendNullTransactionIDs) return false;
    }
    // A missing id let through counts as one entry, so a second one is a duplicate.
    if (_transactionIDs.insert(transactionID).second) return true;
    eng::logInfo("[SingularController] Duplicate transaction id details: " + details +
                 ", transactionID: " + transactionID);
    if (LogErrorForInvalidTransactions)
        eng::logError("[SingularController] Duplicate transaction id detected.");
    return SendDuplicateTransactionIDs;
}

bool SingularController::SendPurchaseEvent(const std::string& currencyCode, double localPrice,
                                           const std::string& sku, const std::string& productName,
                                           double USDValue, const std::string& transactionID,
                                           const eng::StoreOrder* order) {
    // Must come before the filter: a purchase refused here leaves its id unrecorded, so the same
    // purchase can still be sent after the start.
    if (!_isInitialised) return false;
    if (!ValidatePurchaseEventParams(currencyCode, localPrice, sku, productName, transactionID)) return false;
    eng::AttributionPurchase attributes;
    attributes.currencyCode = currencyCode;
    attributes.localPrice = localPrice;
    attributes.sku = sku;
    attributes.productName = productName;
    // Category and quantity are fixed for every purchase; callers cannot vary them.
    attributes.productCategory = "category_a";
    attributes.productQuantity = 1;
    attributes.usdValue = USDValue;
    eng::attributionService().purchase(attributes, order);
    eng::logInfo(
        eng::format(eng::Culture::invariant(), "[Singular] Sending IAP event: {0}, {1}", sku, localPrice));
    return true;
}

void SingularController::SendAdRevenueEvent(const std::string& adPlatform, double revenue) {
    if (!_isInitialised) return;
    eng::attributionService().adRevenue(adPlatform, "USD", revenue);
    eng::logInfo(eng::format(eng::Culture::invariant(), "[Singular] Sending Ad Revenue event: {0}, {1}", adPlatform,
                             revenue));
}

void SingularController::SendCustomEvent(const std::string& eventName) {
    eng::attributionService().event(eventName);
    eng::logInfo("[Singular] Sending custom event: " + eventName);
}

void SingularController::SendCustomEvent(const std::string& eventName, const Attributes& attributes) {
    eng::attributionService().event(eventName, attributes);
    eng::logInfo(eng::format(eng::Culture::invariant(), "[Singular] Sending custom event: {0} with {1} attribute(s)",
                             eventName, attributes.size()));
}

namespace {

eng::Task<> WaitForStartThenConsent(std::weak_ptr<SingularController*> weak) {
    while (true) {
        {
            // The inner scope releases this lock before the wait below. Held across it, the lock
            // would keep the cell alive after the controller's destruction, and the next pass
            // would read through a dangling address.
            auto self = weak.lock();
            if (!self) co_return;
            if ((*self)->IsInitialised()) break;
        }
        co_await eng::nextFrame();
    }
    eng::logInfo("[Singular] Consent Given");
    eng::attributionService().setLimitDataSharing(false);
    eng::attributionService().trackingOptIn();
}

}  // namespace

// Not a coroutine itself: it hands a weak copy of _lifetime to a free function, so the waiting
// task never holds `this`.
eng::Task<> SingularController::ConsentGivenAsync() {
    return WaitForStartThenConsent(_lifetime);
}

}  // namespace Quorrel::Singular
