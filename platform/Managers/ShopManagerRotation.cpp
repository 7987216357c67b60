// The rows' rotation, the daily refresh and the shop button's badge.
#include "platform/Data/ShopBucket.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"

namespace VerrinGamePlatform::Managers {

eng::Task<> ShopManager::OnPreShopPanelViewed() {
    co_return;
}

void ShopManager::OnPostShopPanelViewed() {}

bool ShopManager::IsShopIndexOutDate(const ShopViewItemIndex&) const {
    return false;
}

bool ShopManager::IsShopIndexOutDateByShopItem(const ShopViewItemDetail&) const {
    return false;
}

std::int32_t ShopManager::GetTimeSpan(Types) {
    return 0;
}

std::int32_t ShopManager::GetDailyItemsRefreshTimeLeft() const {
    return 0;
}

std::int32_t ShopManager::GetWeeklyDealTimeLeft(const ShopViewItemDetail&) const {
    return 0;
}

void ShopManager::RefreshDailyDeals() {
    Data::ShopBucket* bucket = _playerInventory != nullptr ? _playerInventory->ShopBucketData() : nullptr;
    if (bucket == nullptr) return;
    for (auto& [name, item] : bucket->itemDataDict) item.numPurchasedToday = 0;
}

void ShopManager::CheckToRemoveExcessDailyDealsFromData() {}

void ShopManager::UpdateWeeklyShopItemTimestamp(const std::string&, ShopViewItemDetail&) {}

bool ShopManager::IsThereAnyUnviewedPacks() const {
    return false;
}

const std::map<ShopManager::Types, std::int32_t>& ShopManager::ITEM_LIFESPAN() {
    static const std::map<Types, std::int32_t> lifespans;
    return lifespans;
}

}  // namespace VerrinGamePlatform::Managers
