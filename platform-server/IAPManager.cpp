/*
 * Takes each store purchase through the steps that lead to one delivery. Store callbacks feed
 * OnPurchasePending, which sends an order down one of three paths: finish at once if already
 * delivered, confirm if started here, otherwise check with the server and offer it for a claim. A
 * confirmed order waits in _awaitingSave until OnDeliverySaved, and only then does CloseAndFinish
 * close it and finish it in the store. _pendingTransactions and _confirmedTransactions keep a
 * repeated callback from starting the work twice. InitialisePurchasing must run first, because it
 * sets the storefront, the service and the cancel token that the later steps read.
 */
#include "platform-server/IAPManager.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Store/StoreService.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/ArgumentException.h"
#include "platform-server/CheckTransactionResponse.h"
#include "platform-server/ConfirmIAPResponse.h"
#include "platform-server/IIAPService.h"
#include "platform-server/IQuorrelStorefront.h"
#include "platform-server/OrderExtensions.h"
#include "platform-server/PendingIAP.h"
#include "platform-server/ServerUtils.h"

namespace Stagehold {

namespace {

// Shared by the store's reconnects and the product fetch, so both wait by the same rule.
constexpr eng::StoreBackoff kIapStoreBackoff{1000, 30000, 2.0};

// The return after the switch covers a value outside the listed states; without it such a value
// would run off the end of the function.
const char* connectionStateName(eng::StoreConnectionState state) {
    switch (state) {
        case eng::StoreConnectionState::Disconnected:
            return "Disconnected";
        case eng::StoreConnectionState::Connecting:
            return "Connecting";
        case eng::StoreConnectionState::Connected:
            return "Connected";
    }
    return "Disconnected";
}

// Gives the first product's SKU of each order of one kind, in list order; the text is empty when
// no order matches. Two pending orders for "a" and "b" around a deferred "c" give "a, b" for
// Pending.
std::string skusOfOrders(const std::vector<eng::StoreOrder>& orders, eng::StoreOrderKind kind) {
    std::string text;
    for (const eng::StoreOrder& order : orders) {
        if (order.kind != kind) continue;
        if (!text.empty()) text += ", ";
        text += OrderExtensions::GetFirstProductSku(order);
    }
    return text;
}

}  // namespace

// Gateway and availability failures, where the same request may succeed a moment later. Another
// failed status, such as 500, is reported on its first answer.
const std::set<int>& IAPManager::RETRYABLE_STATUS_CODES() {
    static const std::set<int> codes = {502, 503, 504};
    return codes;
}

const std::map<eng::StoreFailureReason, IAPErrors>& IAPManager::ERROR_MAP() {
    using R = eng::StoreFailureReason;
    // Unknown is listed although it maps to the same value as the fallback in OnPurchaseFailed: a
    // listed reason is found and raises no "not in errorTable" message, while an absent one does.
    static const std::map<R, IAPErrors> map = {
        {R::PurchasingUnavailable, IAPErrors::PurchasingUnavailable},
        {R::ExistingPurchasePending, IAPErrors::PurchasePending},
        {R::ProductUnavailable, IAPErrors::ProductUnavailable},
        {R::SignatureInvalid, IAPErrors::SignatureInvalid},
        {R::UserCancelled, IAPErrors::PurchaseCancelled},
        {R::PaymentDeclined, IAPErrors::PurchaseDeclined},
        {R::DuplicateTransaction, IAPErrors::DuplicatePurchase},
        {R::ValidationFailure, IAPErrors::ValidationFailure},
        {R::StoreNotConnected, IAPErrors::StoreNotConnected},
        {R::PurchaseMissing, IAPErrors::PurchaseMissing},
        {R::Unknown, IAPErrors::UnknownError},
        {R::UserNotAuthenticated, IAPErrors::UserNotAuthenticated},
        {R::NotSupported, IAPErrors::NotSupported},
        {R::OrderCancelled, IAPErrors::OrderCancelled},
        {R::OrderStateChanged, IAPErrors::OrderStateChanged},
    };
    return map;
}

// The order of the tests decides the result. A failed HTTP status wins over whatever codes the
// body holds, and the 80x codes count only for a confirmation: 802 gives DuplicatePurchase there,
// but is not looked at for a check.
IAPErrors IAPManager::ErrorOf(const ReturnedData& answer, bool confirmation) {
    if (!answer.IsSuccessStatusCode) return IAPErrors::TransportError;
    if (confirmation) {
        if (answer.HasError(804) || answer.HasError(802)) return IAPErrors::DuplicatePurchase;
        if (answer.HasError(803)) return IAPErrors::ValidationFailure;
    }
    // The offline answer that IAPService builds itself carries status 200, so it gets past the
    // transport test above and is told apart here.
    if (answer.OfflineNope()) return IAPErrors::PurchasePending;
    return IAPErrors::UnknownError;
}

// ---- Start ----

void IAPManager::InitialisePurchasing(IQuorrelStorefront& storefront, IIAPService& iapService) {
    // _initialized turns true only when the products arrive, and Abort clears it, so a start after
    // an abort passes this test.
    if (_initialized) {
        eng::logInfo("[IAPManager] InitialisePurchasingAsync - already initialized.");
        return;
    }
    // Each start gets its own source, ended by Abort or by the component's destruction. Requests
    // keep a copy of the token they were sent under, so an answer from an aborted start still sees
    // its own cancelled token after a new start.
    _cancellationSource = eng::CancelSource::createLinked({destroyToken()});
    // Kept as plain pointers: the caller owns both objects, and they must outlive this component's
    // use of them.
    _quorrelStorefront = &storefront;
    _quorrelIapService = &iapService;
    eng::StoreService& store = eng::storeService();
    eng::logInfo(std::string("[IAPManager] InitialisePurchasingAsync - store connection: ") +
                 connectionStateName(store.connectionState()));
    // Subscribed before connecting, so that no event the connection raises can come before its
    // handler is in place.
    Subscribe();
    store.setReconnectBackoff(kIapStoreBackoff);
    const eng::CancelToken token = _cancellationSource.token();
    // The connection may complete after the component is gone or the start was aborted, so both
    // are tested before a member is touched.
    store.connect([self = eng::Ref<IAPManager>(this), token] {
        IAPManager* manager = self.get();
        if (manager == nullptr || token.isCancellationRequested()) return;
        eng::StoreService& connected = eng::storeService();
        eng::logInfo(std::string("[IAPManager] InitialisePurchasingAsync - store connection: ") +
                     connectionStateName(connected.connectionState()));
        IQuorrelStorefront& front = *manager->_quorrelStorefront;
        // The SKU lists are read once the store is connected; until then Catalogue holds nothing
        // from this start. The fetch ends in productsFetched or productsFetchFailed, and only the
        // first makes the component initialised.
        const std::vector<std::string> consumable = front.GetConsumableSkus();
        const std::vector<std::string> nonConsumable = front.GetNonConsumableSkus();
        const std::vector<std::string> subscriptions = front.GetSubscriptionSkus();
        manager->Catalogue = IAPCatalogue(&consumable, &nonConsumable, &subscriptions);
        connected.fetchProducts(manager->Catalogue.GetProductDefinitions(), kIapStoreBackoff);
    });
}

void IAPManager::Subscribe() {
    eng::StoreService::Callbacks callbacks;
    // Each handler that needs the component captures this Ref instead of a raw pointer and tests
    // it, because the store can outlive the component.
    const eng::Ref<IAPManager> self(this);
    callbacks.connected = [self] {
        if (IAPManager* m = self.get()) m->OnConnected();
    };
    callbacks.disconnected = [self](const std::string& message, bool retryable) {
        IAPManager* m = self.get();
        if (m == nullptr) return;
        eng::logError("[IAPManager] OnStoreDisconnected - message: " + message +
                      ", isRetryable: " + (retryable ? "True" : "False"));
        // Listeners hear of a lost connection only after initialisation; before that it is just
        // logged.
        if (m->_initialized) m->OnStoreConnectionChanged(false);
    };
    callbacks.productsFetched = [self](const std::vector<eng::StoreProduct>& products) {
        if (IAPManager* m = self.get()) m->OnProductsFetched(products);
    };
    callbacks.productsFetchFailed = [self](const std::vector<eng::StoreProductDefinition>& failed,
                                           const std::string& reason) {
        IAPManager* m = self.get();
        if (m == nullptr) return;
        std::string missing;
        for (const eng::StoreProductDefinition& definition : failed) {
            if (!missing.empty()) missing += ", ";
            missing += definition.id;
        }
        eng::logInfo("[IAPManager] OnProductsFetchFailed - failed to fetch " + std::to_string(failed.size()) +
                     " products, with error: " + reason + ". Missing products: " + missing);
        // The full list always goes to the info log; the storefront decides whether missing
        // products also count as an error.
        if (m->_quorrelStorefront != nullptr && m->_quorrelStorefront->LogMissingSkus()) {
            eng::logError("[IAPManager] OnProductsFetchFailed - reason: " + reason);
        }
    };
    callbacks.purchasesFetched = [self](const std::vector<eng::StoreOrder>& orders) {
        if (IAPManager* m = self.get()) m->OnPurchasesFetched(orders);
    };
    // Only logged: by now the component is initialised, and new purchases work without the list of
    // old ones.
    callbacks.purchasesFetchFailed = [](const std::string& reason, const std::string& message) {
        eng::logError("[IAPManager] OnPurchaseFetchFailed - reason: " + reason + ", message: " + message);
    };
    callbacks.purchasePending = [self](const eng::StoreOrder& order) {
        if (IAPManager* m = self.get()) m->OnPurchasePending(order);
    };
    callbacks.purchaseConfirmed = [self](const eng::StoreOrder& order) {
        if (IAPManager* m = self.get()) m->OnPurchaseConfirmed(order);
    };
    callbacks.purchaseDeferred = [self](const eng::StoreOrder& order) {
        if (IAPManager* m = self.get()) m->OnPurchaseDeferred(order);
    };
    callbacks.purchaseFailed = [self](const eng::StoreOrder& order, eng::StoreFailureReason reason,
                                      const std::string&) {
        if (IAPManager* m = self.get()) m->OnPurchaseFailed(order, reason);
    };
    eng::storeService().setCallbacks(std::move(callbacks));
    // Records that the store holds this component's handlers; Unsubscribe and onDestroy act only
    // when it is set.
    _subscribed = true;
}

void IAPManager::Unsubscribe() {
    // Abort followed by destruction calls this twice; the flag makes the second call do nothing,
    // so handlers set by someone else in between are not cleared.
    if (!_subscribed) return;
    _subscribed = false;
    eng::storeService().clearCallbacks();
}

void IAPManager::OnConnected() {
    eng::logInfo("[IAPManager] OnStoreConnected");
    // The first connection comes before the products, so it is not announced here but at the end
    // of OnProductsFetched. Later reconnections are announced here.
    if (_initialized) OnStoreConnectionChanged(true);
}

// The order matters: the catalogue is filled before _initialized is set and the signal raised, so
// a handler can read prices or start a purchase at once. The old purchases are asked for last,
// after the listeners have heard that the store is ready.
void IAPManager::OnProductsFetched(const std::vector<eng::StoreProduct>& products) {
    if (_quorrelStorefront == nullptr) return;
    Catalogue.SetProducts(products, _quorrelStorefront->LogMissingSkus());
    _initialized = true;
    OnIAPInitialiseComplete();
    // Abort clears _initialized, so testing it again shows whether a handler stopped the
    // component; going on would fetch purchases with no handlers set.
    if (!_initialized) return;  // a handler aborted
    eng::StoreService& store = eng::storeService();
    // Makes up for the connection that OnConnected kept silent about, unless it was lost while the
    // products were loading.
    if (store.connectionState() == eng::StoreConnectionState::Connected) OnStoreConnectionChanged(true);
    store.fetchPurchases();
}

void IAPManager::OnPurchasesFetched(const std::vector<eng::StoreOrder>& orders) {
    eng::logInfo(
        "[IAPManager] OnPurchasesFetched - pending: " + skusOfOrders(orders, eng::StoreOrderKind::Pending) +
        "; deferred: " + skusOfOrders(orders, eng::StoreOrderKind::Deferred) +
        "; confirmed: " + skusOfOrders(orders, eng::StoreOrderKind::Confirmed));
    // Only pending orders need work. They take the same path as a live purchase, where an order
    // already in hand is turned away by its transaction id.
    for (const eng::StoreOrder& order : orders) {
        if (order.kind == eng::StoreOrderKind::Pending) OnPurchasePending(order);
    }
}

// ---- Purchases ----

void IAPManager::PurchaseProduct(const std::string& sku) {
    // A refused purchase is reported through the storefront like a failed one, so the game has one
    // place to hear of it. Before the first start there is no storefront, and then only the log
    // tells.
    if (!_initialized) {
        eng::logError(
            "[IAPManager] PurchaseProduct - FAIL: Store not initialised at time of attempted purchase. "
            "Sku: " +
            sku);
        if (_quorrelStorefront != nullptr)
            _quorrelStorefront->OnPurchaseFailed(sku, IAPErrors::StoreNotInitialised);
        return;
    }
    const eng::StoreProduct* product = Catalogue.GetProduct(sku);
    if (product == nullptr || !product->availableToPurchase) {
        eng::logError("[IAPManager] PurchaseProduct - FAIL: Product with sku " + sku +
                      (product == nullptr ? " not found." : " unavailable."));
        // No null test is needed: _initialized is set only after OnProductsFetched has seen a
        // storefront, and the pointer is not reset.
        _quorrelStorefront->OnPurchaseFailed(sku, IAPErrors::ProductUnavailable);
        return;
    }
    // Marked before the store is asked, because OnPurchasePending uses the mark to tell a purchase
    // started here from one left over. It holds the SKU, since no transaction id exists yet.
    _initiatedPurchases.insert(sku);
    eng::logInfo("[IAPManager] PurchaseProduct - initiating purchase of " + sku + ".");
    eng::storeService().purchase(sku);
}

void IAPManager::OnPurchasePending(const eng::StoreOrder& order) {
    const std::string& id = order.transactionId;
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    // Without an id the order could be neither told from a repeat nor checked with the server.
    if (id.empty()) {
        eng::logError("[IAPManager] OnPurchasePending - order without a transaction id ignored - " + sku);
        return;
    }
    // An id is in the first set once the store has reported it finished, and in the second while
    // its delivery is in progress or waits for a claim or a save. Either way the work must not
    // start again.
    const bool confirmedAlready = _confirmedTransactions.contains(id);
    const bool currentlyPending = _pendingTransactions.contains(id);
    if (confirmedAlready || currentlyPending) {
        eng::logInfo(std::string("[IAPManager] OnPurchasePending - purchase confirmedAlready: ") +
                     (confirmedAlready ? "True" : "False") + ", currentlyPending: " +
                     (currentlyPending ? "True" : "False") + " - " + sku + " - " + id);
        return;
    }
    // Entered before any request goes out, so that the store handing the order over again during
    // the wait is ignored.
    _pendingTransactions.insert(id);
    if (_quorrelStorefront != nullptr && _quorrelStorefront->WasDelivered(id)) {
        // Delivered into a save already on disk, then interrupted before the finish.
        eng::logInfo("[IAPManager] OnPurchasePending - already delivered, closing - " + sku + " - " + id);
        // The purchase is settled, so its mark goes too; left behind, it would send the next
        // unknown order for this SKU straight to confirmation.
        _initiatedPurchases.erase(sku);
        CloseAndFinish(id, order);
        return;
    }
    // erase returns how many entries it removed, so this tests and uses up the mark in one step.
    // After PurchaseProduct("a"), the first order for "a" gives 1 and is confirmed; a second one
    // with another id gives 0 and is checked.
    if (_initiatedPurchases.erase(sku) > 0) {
        ConfirmPurchase(order, 0);
        return;
    }
    eng::logInfo("[IAPManager] OnPurchasePending - purchase not in list of pending purchases: " + sku +
                 " - " + id);
    // Nobody in this run asked for the order, for example after a restart, so it is not delivered
    // unasked: the server is asked first, and the storefront then decides when to claim it.
    CheckTransaction(order, 0);
}

void IAPManager::ClaimPurchase(const PendingIAP* pendingIAP) {
    // Second half of the path that OnCheckAnswer opens. The id is still in _pendingTransactions
    // from there, so the store repeating the order meanwhile starts nothing new.
    if (pendingIAP == nullptr)
        throw eng::ArgumentException("[IAPManager] ClaimPurchase - pendingIAP is null");
    if (pendingIAP->Order().transactionId.empty()) {
        throw eng::ArgumentException("[IAPManager] ClaimPurchase - pendingOrder is null");
    }
    eng::logInfo("[IAPManager] ClaimPurchase - confirming purchase - sku: " + pendingIAP->Sku());
    ConfirmPurchase(pendingIAP->Order(), 0);
}

void IAPManager::ConfirmPurchase(const eng::StoreOrder& order, int attempts) {
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    // This test stands here and not in OnPurchasePending, so that started and claimed purchases
    // both pass it before the server is asked.
    if (!OrderExtensions::GetFirstProduct(order)) {
        // Not one unit of one product: the server would credit one; left unfinished in the store.
        eng::logError("[IAPManager] ConfirmPurchase - order not confirmed - sku: " + sku +
                      ", transactionId: " + order.transactionId);
        if (_quorrelStorefront != nullptr) _quorrelStorefront->OnPurchaseFailed(sku, IAPErrors::UnknownError);
        return;
    }
    eng::logInfo("[IAPManager] ConfirmPurchase - sku: " + sku + ", transactionId: " + order.transactionId);
    // The first try goes out at once; later ones wait first, and StartRetry then calls SendConfirm
    // directly, not this method.
    if (attempts == 0) {
        SendConfirm(order, attempts);
        return;
    }
    StartRetry(order, attempts, true);
}

void IAPManager::StartRetry(const eng::StoreOrder& order, int attempts, bool confirm) {
    // An abort or the component's end destroys the wait where it is: the retry is never sent.
    eng::Task<> retry = AfterRetryDelay(order, attempts, confirm);
    retry.endWith(_cancellationSource.token());
}

// The order is taken by value because the coroutine resumes after the caller has returned, when a
// reference could point to a dead order.
eng::Task<> IAPManager::AfterRetryDelay(eng::StoreOrder order, int attempts, bool confirm) {
    // The wait grows by one second a try: attempts 1, 2 and 3 wait 1.0, 2.0 and 3.0 seconds.
    // Dividing by 1000.0 keeps fractions should the base delay stop being a whole second.
    co_await eng::delay(attempts * RETRY_BASE_DELAY_MILLISECONDS / 1000.0, eng::DelayType::Unscaled);
    // The component may have been aborted during the wait, so the state is tested again before
    // sending.
    if (Dropped(_cancellationSource.token())) co_return;
    if (confirm)
        SendConfirm(order, attempts);
    else
        SendCheck(order, attempts);
}

// The token is passed in, not read from _cancellationSource, because an answer must be judged by
// the start it was sent under. The pointer tests let the answer handlers use both objects without
// further checks.
bool IAPManager::Dropped(const eng::CancelToken& token) const {
    return token.isCancellationRequested() || _quorrelStorefront == nullptr || _quorrelIapService == nullptr;
}

void IAPManager::SendConfirm(const eng::StoreOrder& order, int attempts) {
    const ConfirmIAPRequestData data = OrderExtensions::GetQuorrelConfirmIAPRequestData(order);
    eng::logInfo("[IAPManager] ConfirmPurchase - " + data.ToString());
    const eng::CancelToken token = _cancellationSource.token();
    // The answer can come long after this returns, so the lambda holds its own copy of the order
    // and the try number, which OnConfirmAnswer needs to decide on another try.
    _quorrelIapService->ConfirmIAP(
        data, [self = eng::Ref<IAPManager>(this), token, order, attempts](ConfirmIAPResponse& answer) {
            IAPManager* manager = self.get();
            if (manager == nullptr || manager->Dropped(token)) return;
            manager->OnConfirmAnswer(order, attempts, answer);
        });
}

void IAPManager::OnConfirmAnswer(const eng::StoreOrder& order, int attempts, ConfirmIAPResponse& answer) {
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    const std::string& id = order.transactionId;
    if (!answer.HasErrors()) {
        if (!answer.HasData()) {
            // Nothing says what was confirmed: nothing is given, and the order waits unfinished.
            eng::logError("[IAPManager] ConfirmPurchase - answer without data - sku: " + sku +
                          ", transactionId: " + id);
            // Dropping the id lets the order be taken up again when the store next hands it over.
            _pendingTransactions.erase(id);
            _quorrelStorefront->OnPurchaseFailed(sku, IAPErrors::UnknownError);
            return;
        }
        // From here the server's SKU and id count, not the order's. They are copied out, as the
        // answer is only lent for the call.
        const std::string serverSku = answer.data->sku;
        const std::string serverId = answer.data->transaction_id;
        eng::logInfo("[IAPManager] ConfirmPurchase - OnPurchaseCompleted - sku: " + serverSku +
                     ", transactionId: " + serverId);
        // Awaited before the storefront is told: its save may reach the disk before it answers.
        _awaitingSave[serverId] = order;
        // The storefront may call OnDeliverySaved from inside this call, so the _awaitingSave
        // entry can already be gone on return. The order pointer is valid only during the call.
        const PurchaseDelivery delivery =
            _quorrelStorefront->OnPurchaseCompleted(serverSku, serverId, &order);
        if (delivery == PurchaseDelivery::Undeliverable) {
            // With the entry gone, a later OnDeliverySaved for this id finds nothing, so an
            // undelivered purchase cannot be closed by mistake.
            _awaitingSave.erase(serverId);
            eng::logError("[IAPManager] ConfirmPurchase - undeliverable, left unfinished - sku: " +
                          serverSku + ", transactionId: " + serverId);
            return;
        }
        // Nothing is finished here: OnDeliverySaved does that, since finishing before the save is
        // on disk could lose the purchase in a crash.
        eng::logInfo(std::string("[IAPManager] ConfirmPurchase - ") + toString(delivery) +
                     ", finishing once saved - transactionId: " + serverId);
        return;
    }
    // A run of 503 answers sends four requests: try 0, then tries 1 to 3 after waits of 1, 2 and 3
    // seconds. The answer to try 3 fails attempts < MAX_RETRIES and is reported as TransportError.
    if (!answer.IsSuccessStatusCode && RETRYABLE_STATUS_CODES().contains(answer.StatusCode) &&
        attempts < MAX_RETRIES) {
        eng::logInfo("[IAPManager] ConfirmPurchase - data has errors - retrying: " +
                     std::to_string(answer.StatusCode));
        ConfirmPurchase(order, attempts + 1);
        return;
    }
    // The server will not grant this transaction, so it is finished in the store, which would
    // otherwise keep handing it back. The code then goes on, so the storefront still hears of a
    // failure.
    if (answer.IsSuccessStatusCode && (answer.BankTransAlreadyConsumed() ||
                                       answer.BankTransAlreadyClaimed() || answer.BankTransConfirmFailed())) {
        eng::logInfo("[IAPManager] ConfirmPurchase - purchase is already consumed - sku: " + sku +
                     ", transactionId: " + id);
        eng::logError("[IAPManager] ConfirmPurchase - purchase is already consumed");
        eng::storeService().confirm(order);
    }
    const IAPErrors error = ErrorOf(answer, true);
    eng::logInfo(std::string("[IAPManager] ConfirmPurchase - failed for sku: ") + sku +
                 " with error: " + toString(error));
    _pendingTransactions.erase(id);
    _quorrelStorefront->OnPurchaseFailed(sku, error);
}

void IAPManager::OnDeliverySaved(const std::string& transactionId) {
    const auto found = _awaitingSave.find(transactionId);
    // An unknown id is ignored, which also makes a second call for the same save harmless.
    if (found == _awaitingSave.end()) return;
    // Copied before the erase, which destroys the stored order.
    const eng::StoreOrder order = found->second;
    _awaitingSave.erase(found);
    // After an abort nothing more is sent. The store still holds the order, and on a later start
    // WasDelivered leads it to CloseAndFinish.
    if (_cancellationSource.token().isCancellationRequested() || _quorrelIapService == nullptr) return;
    CloseAndFinish(transactionId, order);
}

// Two ids are in play: the server closes by its own, while _pendingTransactions is keyed by the
// store's, as entered in OnPurchasePending. The finish does not wait for the server's answer.
void IAPManager::CloseAndFinish(const std::string& serverTransactionId, const eng::StoreOrder& order) {
    eng::logInfo("[IAPManager] CloseIAPTransaction - transactionId: " + serverTransactionId);
    _quorrelIapService->CloseIAPTransaction(serverTransactionId);
    eng::logInfo("[IAPManager] FinishTransaction - sku: " + OrderExtensions::GetFirstProductSku(order) +
                 ", transactionId: " + order.transactionId);
    eng::storeService().confirm(order);
    _pendingTransactions.erase(order.transactionId);
}

void IAPManager::CheckTransaction(const eng::StoreOrder& order, int attempts) {
    eng::logInfo("[IAPManager] CheckTransaction - sku: " + OrderExtensions::GetFirstProductSku(order) +
                 ", transactionId: " + order.transactionId);
    // Same scheme as ConfirmPurchase, with its own count: a claim after a check that needed two
    // retries starts again at 0.
    if (attempts == 0) {
        SendCheck(order, attempts);
        return;
    }
    StartRetry(order, attempts, false);
}

void IAPManager::SendCheck(const eng::StoreOrder& order, int attempts) {
    const eng::CancelToken token = _cancellationSource.token();
    _quorrelIapService->CheckTransaction(
        order.transactionId,
        [self = eng::Ref<IAPManager>(this), token, order, attempts](CheckTransactionResponse& answer) {
            IAPManager* manager = self.get();
            if (manager == nullptr || manager->Dropped(token)) return;
            manager->OnCheckAnswer(order, attempts, answer);
        });
}

void IAPManager::OnCheckAnswer(const eng::StoreOrder& order, int attempts, CheckTransactionResponse& answer) {
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    const std::string& id = order.transactionId;
    // An answer without errors but also without data is no verdict. It falls through to the
    // failure path and, having a success status, is not retried.
    if (!answer.HasErrors() && answer.data) {
        // The storefront is not told, and the id stays in _pendingTransactions, so the order is
        // not checked again while it is there.
        if (!answer.data->can_confirm) return;
        // Lives only until this method returns; a storefront that lets the player claim later has
        // to keep its own copy.
        const PendingIAP pending(order);
        eng::logInfo("[IAPManager] CheckTransactionAsync - notifying storefront of pending order: " + id +
                     " - " + sku);
        _quorrelStorefront->OnPurchaseSourceUnknown(pending);
        return;
    }
    if (!answer.IsSuccessStatusCode && RETRYABLE_STATUS_CODES().contains(answer.StatusCode) &&
        attempts < MAX_RETRIES) {
        eng::logInfo("[IAPManager] CheckTransactionAsync - data has errors - retrying.");
        CheckTransaction(order, attempts + 1);
        return;
    }
    const IAPErrors error = ErrorOf(answer, false);
    eng::logInfo(std::string("[IAPManager] CheckTransaction - failed for sku: ") + sku +
                 " with error: " + toString(error));
    // Taken out so that the order can be checked anew when the store hands it over again.
    _pendingTransactions.erase(id);
    _quorrelStorefront->OnPurchaseFailed(sku, error);
}

// ---- Store events ----

void IAPManager::OnPurchaseConfirmed(const eng::StoreOrder& order) {
    eng::logInfo(std::string("[IAPManager] OnPurchaseConfirmed - ") + eng::toString(order.kind) +
                 " is confirmed: " + OrderExtensions::GetFirstProductSku(order) + " - " +
                 order.transactionId);
    // A failed order must not enter _confirmedTransactions, since OnPurchasePending would then
    // ignore it if the store offered it again.
    if (order.kind == eng::StoreOrderKind::Failed) {
        eng::logInfo("[IAPManager] OnPurchaseConfirmed - the confirmed order had failed: " +
                     order.transactionId);
        return;
    }
    _confirmedTransactions.insert(order.transactionId);
}

void IAPManager::OnPurchaseDeferred(const eng::StoreOrder& order) {
    // No id is recorded for a deferred order, so when it later arrives as pending it is handled in
    // full.
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    eng::logInfo("[IAPManager] OnPurchaseDeferred - sku: " + sku);
    if (_quorrelStorefront != nullptr) _quorrelStorefront->OnPurchaseDeferred(sku);
}

void IAPManager::OnPurchaseFailed(const eng::StoreOrder& order, eng::StoreFailureReason reason) {
    const std::string sku = OrderExtensions::GetFirstProductSku(order);
    eng::logInfo("[IAPManager] OnPurchaseFailed - sku: " + sku);
    if (_quorrelStorefront == nullptr) return;
    // A reason missing from the map becomes UnknownError, so the storefront gets an answer for new
    // store reasons too.
    const auto mapped = ERROR_MAP().find(reason);
    const IAPErrors error = mapped == ERROR_MAP().end() ? IAPErrors::UnknownError : mapped->second;
    // On Amazon an unknown failure, whether listed as Unknown or missing from the map, is shown to
    // the player as a cancellation.
    if (ServerUtils::IsAmazon() && error == IAPErrors::UnknownError) {
        _quorrelStorefront->OnPurchaseFailed(sku, IAPErrors::PurchaseCancelled);
        return;
    }
    // Tests the lookup and not the error value, because the listed Unknown also gives
    // UnknownError. Erasing an id that was never pending, as when the player cancels, does
    // nothing.
    if (mapped == ERROR_MAP().end()) {
        eng::logError(std::string("[IAPManager] OnPurchaseFailed - FAIL: failureReason not in errorTable: ") +
                      eng::toString(reason));
    }
    _pendingTransactions.erase(order.transactionId);
    _quorrelStorefront->OnPurchaseFailed(sku, error);
}

void IAPManager::_debugGiveFreePurchase(const std::string& sku) {
    // No store order stands behind this, so nothing enters _awaitingSave and nothing is closed or
    // finished afterwards.
    if (_quorrelStorefront != nullptr) _quorrelStorefront->OnPurchaseCompleted(sku, "", nullptr);
}

// ---- End ----

void IAPManager::Abort() {
    // Clearing the flag is also how OnProductsFetched notices an abort made by one of its
    // handlers. Cancelling ends waiting retries and makes answers still on their way be dropped.
    _initialized = false;
    Unsubscribe();
    _cancellationSource.cancel();
}

void IAPManager::onDestroy() {
    eng::logInfo("[IAPManager] OnDestroy");
    _initialized = false;
    // Must come before Unsubscribe, which clears _subscribed. It takes back the backoff set at the
    // start, so the store, which lives on, does not keep it.
    if (_subscribed) eng::storeService().setReconnectBackoff(std::nullopt);
    Unsubscribe();
    _cancellationSource.cancel();
}

}  // namespace Stagehold
