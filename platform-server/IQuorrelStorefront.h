#pragma once
// What the game gives the purchasing client: the SKUs to request and the answers to each outcome.
// OnPurchaseCompleted delivers the purchase into the save and says whether it did; the client finishes
// and closes the order only once the game tells it (IAPManager::OnDeliverySaved) that the save holding
// that delivery is on disk. WasDelivered answers from the save on disk: an order found unfinished whose
// delivery it holds is closed and finished without a second delivery. `order` is null for a debug grant.
#include <string>
#include <vector>

#include "platform-server/IAPErrors.h"
#include "platform-server/PurchaseDelivery.h"

namespace eng {
struct StoreOrder;
}

namespace Stagehold {

class PendingIAP;

class IQuorrelStorefront {
public:
    virtual ~IQuorrelStorefront() = default;

    virtual bool LogMissingSkus() const = 0;
    virtual std::vector<std::string> GetConsumableSkus() = 0;
    virtual std::vector<std::string> GetNonConsumableSkus() = 0;
    virtual std::vector<std::string> GetSubscriptionSkus() = 0;
    virtual bool PlayerCanPurchase(const std::string& sku) = 0;
    virtual void OnPromotedPurchaseBlocked(const std::string& sku) = 0;
    virtual PurchaseDelivery OnPurchaseCompleted(const std::string& sku, const std::string& transactionID,
                                                 const eng::StoreOrder* order) = 0;
    virtual void OnPurchaseFailed(const std::string& sku, IAPErrors error) = 0;
    virtual void OnPurchaseSourceUnknown(const PendingIAP& pendingIAP) = 0;
    virtual void OnPurchaseDeferred(const std::string& sku) = 0;
    virtual bool WasDelivered(const std::string& transactionID) = 0;
};

}  // namespace Stagehold
