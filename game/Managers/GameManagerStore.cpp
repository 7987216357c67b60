// The game manager's store step: the purchase flow starts, and with it the purchasing client with every
// product id the shop tables sell for money; the products the store offers are logged once it answers.
#include <string>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "game/Managers/GameManager.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/IAPListener.h"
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
    if (_iapListener == nullptr || _s.reference == nullptr) return;
    std::vector<std::string> skus = VerrinGamePlatform::Managers::IAPListener::ShopSkus(*_s.reference);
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
    // The flow subscribes to the storefront and starts the client: it delivers what the store sells.
    if (_shopPurchaseManager != nullptr)
        _shopPurchaseManager->ManualStart();
    else
        _iapListener->Initiate(std::move(skus));
}

}  // namespace Glissom::Managers
