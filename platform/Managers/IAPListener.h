#pragma once
// The game's storefront: starts the store purchasing client once with the shop's SKUs, keeps the price
// list of what can be bought and turns every outcome into an event for the shop's purchase flow.
//
// A purchase the server accepted is delivered by the shop's purchase flow (ShopPurchaseManager, which
// sets itself as the delivery when it starts): it gives the pack, records the transaction in the save and
// answers what it did. This storefront then queues the save, and the client finishes and closes the order
// once that save is on disk (IPlatformServer::OnUserSaveWritten with the transaction in it). Without a
// delivery an order is undeliverable and stays unfinished. The success events tell listeners of a
// delivery made; they give nothing. A single of the game scene's container, also bound as
// IQuorrelStorefront; disposed with it.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "platform-server/IAPErrors.h"
#include "platform-server/IQuorrelStorefront.h"

namespace Gatewise {
class IMasterCancellation;
class IPersistenceManager;
}  // namespace Gatewise

namespace Stagehold {
class IAPManager;
class IIAPService;
class IPlatformServer;
class PendingIAP;
}  // namespace Stagehold

namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class IAPListener : public Stagehold::IQuorrelStorefront {
public:
    using PriceMap = std::map<std::string, std::pair<std::string, double>>;
    using Inject = eng::Deps<Stagehold::IAPManager&, Stagehold::IIAPService&, Gatewise::IMasterCancellation&,
                             PlayerInventory&, eng::Optional<Gatewise::IPersistenceManager>,
                             eng::Optional<Stagehold::IPlatformServer>>;
    // Delivers a confirmed order (SKU, transaction id, the store's order or null) and answers what it did.
    using Delivery = std::function<Stagehold::PurchaseDelivery(const std::string&, const std::string&,
                                                               const eng::StoreOrder*)>;

    IAPListener() = default;
    ~IAPListener() override;
    IAPListener(const IAPListener&) = delete;
    IAPListener& operator=(const IAPListener&) = delete;

    void Init(Stagehold::IAPManager& iapManager, Stagehold::IIAPService& iapService,
              Gatewise::IMasterCancellation& masterCancellation, PlayerInventory& playerInventory,
              Gatewise::IPersistenceManager* persistence, Stagehold::IPlatformServer* platformServer);
    // The purchase flow's delivery; an empty one leaves every order undeliverable.
    void SetDelivery(Delivery delivery) { _delivery = std::move(delivery); }

    bool IsInitialised() const;
    void Initiate(std::vector<std::string> allSkus);
    void PurchaseProduct(const std::string& sku);
    void ClaimPurchase(const Stagehold::PendingIAP& pendingIAP);
    const PriceMap& GetActivedSkuPriceDict() const { return _activedSkuPriceDict; }
    void Dispose();

    // The store product id of every pack the tables sell for real money, in table order.
    static std::vector<std::string> ShopSkus(const Data::Reference& reference);

    eng::Multicast<> OnIAPInitialiseComplete;
    eng::Multicast<const std::string&> OnPurchaseSuccess;
    eng::Multicast<const std::string&, const std::string&, const eng::StoreOrder*> OnPurchaseSuccessDetailed;
    // These two share their names with the storefront's calls that raise them, hence "Event".
    eng::Multicast<const std::string&> OnPurchaseDeferredEvent;
    eng::Multicast<const Stagehold::PendingIAP&> OnPurchaseSourceUnknownEvent;
    eng::Multicast<const std::string&, Stagehold::IAPErrors> OnPurchaseFailure;

    // ---- IQuorrelStorefront ----
    bool LogMissingSkus() const override { return false; }
    std::vector<std::string> GetConsumableSkus() override { return _allSkus; }
    std::vector<std::string> GetNonConsumableSkus() override { return {}; }
    std::vector<std::string> GetSubscriptionSkus() override { return {}; }
    bool PlayerCanPurchase(const std::string&) override { return true; }
    void OnPromotedPurchaseBlocked(const std::string& sku) override;
    Stagehold::PurchaseDelivery OnPurchaseCompleted(const std::string& sku, const std::string& transactionID,
                                                    const eng::StoreOrder* order) override;
    void OnPurchaseFailed(const std::string& sku, Stagehold::IAPErrors error) override;
    void OnPurchaseSourceUnknown(const Stagehold::PendingIAP& pendingIAP) override;
    void OnPurchaseDeferred(const std::string& sku) override;
    bool WasDelivered(const std::string& transactionID) override;

    // For tests: transactions given whose save is not yet on disk.
    const std::set<std::string>& AwaitingSave() const { return _awaitingSave; }

private:
    void OnClientInitialised();
    void OnSaveWritten(const std::string& savedJson);

    // A component, which may go before this storefront is disposed.
    eng::Ref<Stagehold::IAPManager> _iapManager;
    Stagehold::IIAPService* _iapService = nullptr;
    Gatewise::IMasterCancellation* _masterCancellation = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Gatewise::IPersistenceManager* _persistence = nullptr;
    eng::CancelRegistration _cancellationRegistration;
    bool _startedIAPManager = false;
    std::vector<std::string> _allSkus;
    PriceMap _activedSkuPriceDict;
    Delivery _delivery;
    std::set<std::string> _awaitingSave;
    eng::Connection _initialised;
    eng::Connection _savesWritten;
};

}  // namespace VerrinGamePlatform::Managers
