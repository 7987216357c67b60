// The packs' SKUs, the store's prices in the player's currency and the pack of a bought SKU.
#include "platform/Managers/ShopManager.h"

namespace VerrinGamePlatform::Managers {

const std::vector<std::string>& ShopManager::GetAllSkus() {
    if (!_allSkus) _allSkus.emplace();
    return *_allSkus;
}

void ShopManager::SetSkuPrice(SkuPriceMap skuPriceDict) {
    _skuPriceDict = std::move(skuPriceDict);
    _initialised = true;
}

bool ShopManager::TrySetItemSkuPrice(ShopViewItemDetail&) {
    return false;
}

std::string ShopManager::GetCurrencySymbolFromCode(const std::string&) {
    return "$";
}

ShopManager::NamedDetail ShopManager::GetShopViewItemDetailBySKU(const std::string&) const {
    return {};
}

ShopManager::NamedDetail ShopManager::GetPurchaseItemDetailBySKU(const std::string&) {
    return {};
}

}  // namespace VerrinGamePlatform::Managers
