// The rows' rotation, the daily refresh and the shop button's badge. All of it happens when the shop
// opens, not on a timer: a row whose pack has outlived its lifespan moves on at the first opening after
// that, however late, and the daily counts start again at the first opening after the daily deal's day.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/CLog.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

namespace {

// Seconds left as the shop's timers show them, held to the range of their whole numbers.
std::int32_t shopRotationSecondsLeft(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Visits, in map order, each record but the pop-up offers' whose first row (in list order) is shown now,
// until a visit answers true; answers whether one did.
template <class Shown, class Visit>
bool shopRotationVisitShown(const std::map<std::string, ShopManager::DetailPtr>& records,
                            const std::vector<ShopManager::IndexPtr>& rows, Shown&& shown, Visit&& visit) {
    std::unordered_map<std::string, ShopManager::IndexPtr> firstRow;
    for (const ShopManager::IndexPtr& row : rows) {
        if (row != nullptr) firstRow.try_emplace(row->ActivedPackName, row);
    }
    for (const auto& [name, record] : records) {
        if (record == nullptr || record->ItemType == ShopManager::Types::LimitedTimeOffer) continue;
        const auto row = firstRow.find(name);
        if (row != firstRow.end() && shown(*row->second) && visit(name, *record)) return true;
    }
    return false;
}

// A pack of a type with a lifespan is out of date from first showing + lifespan on; one not shown in its
// cycle yet never is.
bool shopRotationOutDate(std::int32_t lifespan, std::int64_t firstShown, std::int64_t now) {
    return lifespan != 0 && firstShown > 0 && now >= firstShown + lifespan;
}

}  // namespace

const std::map<ShopManager::Types, std::int32_t>& ShopManager::ITEM_LIFESPAN() {
    static const std::map<Types, std::int32_t> lifespans{{Types::ValuePack, 86400}, {Types::Event, 86400},
                                                         {Types::MiniEvent, 86400}, {Types::Basic, 86400},
                                                         {Types::DailyDeal, 86400}, {Types::Decor, 604800}};
    return lifespans;
}

std::int32_t ShopManager::GetTimeSpan(Types itemType) {
    const auto found = ITEM_LIFESPAN().find(itemType);
    return found != ITEM_LIFESPAN().end() ? found->second : 0;
}

eng::Task<> ShopManager::OnPreShopPanelViewed() {
    for (const IndexPtr& index : std::vector<IndexPtr>(_shopViewItemsIndexes)) {
        if (index == nullptr || !IsShopIndexOutDate(*index)) continue;
        if (index->SortType == "random")
            index->ActiveAnotherPack();
        else if (index->ViewType == Types::Decor)
            index->ActivateNextOrderedWeeklyPack();
    }
    SyncShopViewDetails();
    if (GetDailyItemsRefreshTimeLeft() < 1) {
        RefreshDailyDeals();
        // The daily deals start a new cycle at their next showing.
        for (const auto& [name, record] : _shopViewItemDetails) {
            if (record != nullptr && record->ItemType == Types::DailyDeal) record->SetNewTimeStamp(0);
        }
        CheckToRemoveExcessDailyDealsFromData();
    }
    for (const auto& [name, record] : _shopViewItemDetails) {
        const auto global = _validGlobalPacks.find(name);
        if (record != nullptr && global != _validGlobalPacks.end())
            record->SetGlobalQuantityRemaining(global->second.quantityRemaining);
    }
    co_return;
}

void ShopManager::OnPostShopPanelViewed() {
    const std::int64_t now = Now();
    // A record's refresh handlers may change the catalogue: the walk goes over the records as they were.
    const std::map<std::string, DetailPtr> records = _shopViewItemDetails;
    shopRotationVisitShown(
        records, _shopViewItemsIndexes, [this](const ShopViewItemIndex& row) { return ShouldShowItem(row); },
        [&](const std::string& name, ShopViewItemDetail& record) {
            if (record.FirstShownTimestamp() < 1 && _analyticsManager != nullptr)
                _analyticsManager->LogEvent("PackImpression", {{"ShopPackID", name}});
            record.OnViewed(now);
            return false;
        });
}

bool ShopManager::IsShopIndexOutDate(const ShopViewItemIndex& viewItemIndex) const {
    const DetailPtr record = GetShopViewItemDetail(viewItemIndex.ActivedPackName);
    return record != nullptr &&
           shopRotationOutDate(GetTimeSpan(viewItemIndex.ViewType), record->FirstShownTimestamp(), Now());
}

bool ShopManager::IsShopIndexOutDateByShopItem(const ShopViewItemDetail& viewItemDetail) const {
    return shopRotationOutDate(GetTimeSpan(viewItemDetail.ItemType), viewItemDetail.FirstShownTimestamp(),
                               Now());
}

std::int32_t ShopManager::GetDailyItemsRefreshTimeLeft() const {
    const std::int32_t day = GetTimeSpan(Types::DailyDeal);
    DetailPtr record;
    for (const IndexPtr& index : _shopViewItemsIndexes) {
        if (index != nullptr && index->ViewType == Types::DailyDeal) {
            record = GetShopViewItemDetail(index->ActivedPackName);
            break;
        }
    }
    // Without a daily deal to count from, no refresh is due: the per-day limits hold until the ability that
    // resets the daily deals runs, rather than ending at every opening.
    if (record == nullptr) return day;
    return shopRotationSecondsLeft(day + record->FirstShownTimestamp() - Now());
}

std::int32_t ShopManager::GetWeeklyDealTimeLeft(const ShopViewItemDetail& weeklyItemDetail) const {
    return shopRotationSecondsLeft(GetTimeSpan(Types::Decor) + weeklyItemDetail.FirstShownTimestamp() -
                                   Now());
}

void ShopManager::RefreshDailyDeals() {
    for (const auto& [name, record] : _shopViewItemDetails) {
        if (record != nullptr) record->SetNumPurchasedToday(0);
    }
    // Saved records of packs not in the catalogue now count their day afresh too.
    if (Data::ShopBucket* bucket = Bucket()) {
        for (auto& [name, item] : bucket->itemDataDict) item.numPurchasedToday = 0;
    }
}

void ShopManager::CheckToRemoveExcessDailyDealsFromData() {
    if (_playerInventory == nullptr) return;
    std::set<std::string> offered;
    for (const IndexPtr& index : GetShopViewItemIndexesOfType(Types::DailyDeal))
        offered.insert(index->ActivedPackName);
    std::string removed;
    for (const std::string& name : _playerInventory->GetListOfShopItemsInData()) {
        if (name.find("DAILY") == std::string::npos || offered.contains(name)) continue;
        RemoveShopItem(name);
        removed += (removed.empty() ? "" : ", ") + name;
    }
    if (!removed.empty()) CLog::Log("[ShopManager] removed the daily deals no row offers: " + removed);
}

void ShopManager::UpdateWeeklyShopItemTimestamp(const std::string& itemName, ShopViewItemDetail& shopItem1) {
    const std::int64_t now = Now();
    shopItem1.SetNewTimeStamp(now);
    if (Data::ShopBucket* bucket = Bucket()) {
        const auto saved = bucket->itemDataDict.find(itemName);
        if (saved != bucket->itemDataDict.end()) saved->second.firstShownTimestamp = now;
    }
}

bool ShopManager::IsThereAnyUnviewedPacks() const {
    if (GetDailyItemsRefreshTimeLeft() < 0) return true;
    return shopRotationVisitShown(
        _shopViewItemDetails, _shopViewItemsIndexes,
        [this](const ShopViewItemIndex& row) { return ShouldShowItem(row); },
        [](const std::string&, const ShopViewItemDetail& record) {
            return record.FirstShownTimestamp() == 0;
        });
}

}  // namespace VerrinGamePlatform::Managers
