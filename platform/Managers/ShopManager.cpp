#include "platform/Managers/ShopManager.h"

#include "platform/Data/ShopBucket.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

std::optional<ShopManager::DiscountItemDetail> ShopManager::GetShopTypeDiscountItemDetail(
    Enumerations::ShopViewItemTypes) const {
    return std::nullopt;
}

void ShopManager::RefreshDailyDeals() {
    Data::ShopBucket* bucket = _playerInventory != nullptr ? _playerInventory->ShopBucketData() : nullptr;
    if (bucket == nullptr) return;
    for (auto& [name, item] : bucket->itemDataDict) item.numPurchasedToday = 0;
}

}  // namespace VerrinGamePlatform::Managers
