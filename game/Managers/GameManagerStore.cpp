// The game manager's store step: the purchase flow starts, and with it the purchasing client with every
// product id the shop tables sell for money; the products the store offers are logged once it answers.
#include <string>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "game/Managers/GameManager.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"

namespace Glissom::Managers {

namespace {

std::string joinStoreSkus(const std::vector<std::string>& skus) {
    std::string text;
    for (const std::string& sku : skus) text += (text.empty() ? "" : ", ") + sku;
    return text.empty() ? "none" : text;
}

}  // namespace

void GameManager::StartStore() {
    if (_iapListener == nullptr) return;
    if (_shopPurchaseManager == nullptr || _s.shopManager == nullptr) {
        // Nothing would deliver what the store sells: the client is not started.
        eng::logInfo("[GameManager] No purchase flow: the store client is not started");
        return;
    }
    const std::vector<std::string>& skus = _s.shopManager->GetAllSkus();
    Step("Store client started with " + std::to_string(skus.size()) + " product ids: " + joinStoreSkus(skus));
    _storeInitialised = _iapListener->OnIAPInitialiseComplete.connect([this] {
        std::vector<std::string> forSale;
        for (const auto& [sku, price] : _iapListener->GetActivedSkuPriceDict()) {
            forSale.push_back(sku + " " + price.first + " " +
                              eng::format(eng::Culture::invariant(), "{0:F2}", price.second));
        }
        // Told in the log, not as a step: the store answers at a frame of its own choosing.
        eng::logInfo("[GameManager] Store products for sale: " + joinStoreSkus(forSale));
    });
    // The flow subscribes to the storefront, delivers what it sells and starts the client.
    _shopPurchaseManager->ManualStart();
}

}  // namespace Glissom::Managers
