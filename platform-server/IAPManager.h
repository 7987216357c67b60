#pragma once
// The store purchasing client: sells store products through the device's store (eng::storeService())
// and has every purchase confirmed by the platform server before the game delivers it. The game hands it
// its storefront and the confirmation service, starts purchases here and hears every outcome through the
// storefront. A component on its own object "IAPManager", made once by the game scene's container.
//
// A purchase is finished in the store and closed on the server only once the storefront delivered it and
// told OnDeliverySaved that the save holding the delivery is on disk; until then the store keeps handing
// it back, and a later start checks it with the server and offers it back for a claim, so a kill at any
// step delivers once. Nothing of a purchase is stored here. Main thread only; every late answer (after
// Abort or destruction) is dropped.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/Store/StoreTypes.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/IAPCatalogue.h"
#include "platform-server/IAPErrors.h"

namespace Stagehold {

class CheckTransactionResponse;
class ConfirmIAPResponse;
class IIAPService;
class IQuorrelStorefront;
class PendingIAP;
class ReturnedData;

class IAPManager : public eng::Component {
public:
    static constexpr const char* ObjectName = "IAPManager";
    static constexpr int MAX_RETRIES = 3;
    static constexpr int RETRY_BASE_DELAY_MILLISECONDS = 1000;
    static const std::set<int>& RETRYABLE_STATUS_CODES();
    static const std::map<eng::StoreFailureReason, IAPErrors>& ERROR_MAP();

    IAPCatalogue Catalogue;
    eng::Multicast<> OnIAPInitialiseComplete;
    eng::Multicast<bool> OnStoreConnectionChanged;

    void InitialisePurchasing(IQuorrelStorefront& storefront, IIAPService& iapService);
    bool IsInitialised() const { return _initialized; }
    void PurchaseProduct(const std::string& sku);
    // Raises eng::ArgumentException without a pending purchase.
    void ClaimPurchase(const PendingIAP* pendingIAP);
    void Abort();
    // The save holding the delivery of this (server) transaction id is on disk: close and finish it.
    void OnDeliverySaved(const std::string& transactionId);

    std::optional<IAPCatalogue::PriceMap> GetPricesForActiveSkus() const {
        return Catalogue.GetPricesForActiveSkus();
    }
    std::optional<std::map<std::string, QuorrelProductMetadata>> GetAllProductMetadata() const {
        return Catalogue.GetAllProductMetadata();
    }
    double getLocalizedPrice(const std::string& sku) const { return Catalogue.GetLocalizedPrice(sku); }
    std::string getValueStringForSKU(const std::string& sku) const {
        return Catalogue.GetValueStringForSKU(sku);
    }
    std::string getLocalisedCurrencyCode(const std::string& sku) const {
        return Catalogue.GetLocalisedCurrencyCode(sku);
    }
    std::string getLocalisedPriceString(const std::string& sku) const {
        return Catalogue.GetLocalisedPriceString(sku);
    }
    void PopulateAllProductLocalisedPriceStrings(std::map<std::string, std::string>& localisedPrices) const {
        Catalogue.PopulateAllProductLocalisedPriceStrings(localisedPrices);
    }
    bool IsProductAvailableToPurchase(const std::string& sku) const {
        return Catalogue.IsProductAvailableToPurchase(sku);
    }
    void _debugGiveFreePurchase(const std::string& sku);

    // For tests: the transaction sets.
    const std::set<std::string>& PendingTransactions() const { return _pendingTransactions; }
    const std::set<std::string>& ConfirmedTransactions() const { return _confirmedTransactions; }
    const std::set<std::string>& InitiatedPurchases() const { return _initiatedPurchases; }
    // Transactions delivered whose save is not yet on disk.
    std::size_t AwaitingSaveCount() const { return _awaitingSave.size(); }

    // The failure a server answer means; `confirmation` for the confirm resource's own codes.
    static IAPErrors ErrorOf(const ReturnedData& answer, bool confirmation);

protected:
    void onDestroy() override;

private:
    void OnConnected();
    void OnProductsFetched(const std::vector<eng::StoreProduct>& products);
    void OnPurchasesFetched(const std::vector<eng::StoreOrder>& orders);
    void OnPurchasePending(const eng::StoreOrder& order);
    void OnPurchaseConfirmed(const eng::StoreOrder& order);
    void OnPurchaseDeferred(const eng::StoreOrder& order);
    void OnPurchaseFailed(const eng::StoreOrder& order, eng::StoreFailureReason reason);
    void Subscribe();
    void Unsubscribe();

    void ConfirmPurchase(const eng::StoreOrder& order, int attempts);
    void SendConfirm(const eng::StoreOrder& order, int attempts);
    void OnConfirmAnswer(const eng::StoreOrder& order, int attempts, ConfirmIAPResponse& answer);
    void CheckTransaction(const eng::StoreOrder& order, int attempts);
    void SendCheck(const eng::StoreOrder& order, int attempts);
    void OnCheckAnswer(const eng::StoreOrder& order, int attempts, CheckTransactionResponse& answer);
    // Closes on the server, then finishes in the store: the store hands an order back until it is
    // finished, so a kill between the two still ends with both.
    void CloseAndFinish(const std::string& serverTransactionId, const eng::StoreOrder& order);
    void StartRetry(const eng::StoreOrder& order, int attempts, bool confirm);
    eng::Task<> AfterRetryDelay(eng::StoreOrder order, int attempts, bool confirm);
    bool Dropped(const eng::CancelToken& token) const;

    bool _initialized = false;
    bool _subscribed = false;
    IQuorrelStorefront* _quorrelStorefront = nullptr;
    IIAPService* _quorrelIapService = nullptr;
    std::set<std::string> _confirmedTransactions;
    std::set<std::string> _pendingTransactions;
    std::set<std::string> _initiatedPurchases;
    // Delivered, keyed by the server's transaction id, until the storefront's save is on disk.
    std::map<std::string, eng::StoreOrder> _awaitingSave;
    eng::CancelSource _cancellationSource;
};

}  // namespace Stagehold
