// The packs' SKUs, the store's prices in the player's currency and the pack of a bought SKU.
//
// The store's price list is outside input: an entry in a currency no culture knows, or whose price is
// not a positive number, is logged and left out, so only that pack leaves the shop; saved records stay.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

namespace {

// The currency sign of the first culture with a region whose currency is `code`; none.
std::optional<std::string> shopPricesRegionCurrencySymbol(const std::string& code) {
    for (const eng::Culture* culture : eng::Culture::all()) {
        if (!culture->region().empty() && culture->data().isoCurrencySymbol == code)
            return culture->data().currencySymbol;
    }
    return std::nullopt;
}

// A price the shop can show and charge: a number above 0 that a float holds without becoming 0.
bool shopPricesReads(double price) {
    return std::isfinite(price) && price <= std::numeric_limits<float>::max() &&
           static_cast<float>(price) > 0.0f;
}

}  // namespace

const std::vector<std::string>& ShopManager::GetAllSkus() {
    if (!_allSkus) {
        _allSkus = _reference != nullptr ? IAPListener::ShopSkus(*_reference) : std::vector<std::string>{};
        CLog::Log("Initiating shop!");
    }
    return *_allSkus;
}

void ShopManager::SetSkuPrice(SkuPriceMap skuPriceDict) {
    SkuPriceMap prices;
    for (auto& [sku, price] : skuPriceDict) {
        if (!shopPricesReads(price.second)) {
            CLog::LogError("[ShopManager] the store's price of " + sku +
                           " does not read: " + eng::format(eng::Culture::invariant(), "{0}", price.second));
        } else if (!shopPricesRegionCurrencySymbol(price.first)) {
            CLog::LogError("[ShopManager] the store's price of " + sku + " is in an unknown currency '" +
                           price.first + "'");
        } else {
            prices.emplace(sku, std::move(price));
        }
    }
    _skuPriceDict = std::move(prices);
    for (auto& [sku, named] : _purchaseRecoveryItemDetails) {
        if (named.second != nullptr && named.second->SKU) TrySetItemSkuPrice(*named.second);
    }
    std::vector<std::string> unsold;
    for (const auto& [name, record] : _shopViewItemDetails) {
        if (record != nullptr && record->SKU && !TrySetItemSkuPrice(*record)) unsold.push_back(name);
    }
    // A pack the store does not sell leaves the shop until the game restarts; its saved record stays.
    for (const std::string& name : unsold) {
        EraseDetail(name);
        std::erase_if(_shopViewItemsIndexes, [&](const IndexPtr& index) {
            return index != nullptr && index->ActivedPackName == name;
        });
    }
    _initialised = true;
}

bool ShopManager::TrySetItemSkuPrice(ShopViewItemDetail& record) {
    if (!_skuPriceDict || !record.SKU) return false;
    const auto found = _skuPriceDict->find(*record.SKU);
    if (found == _skuPriceDict->end()) return false;
    const auto& [code, price] = found->second;
    record.LocalCurrencyCode = code;
    record.LocalCurrencySymbol = GetCurrencySymbolFromCode(code);
    record.RealLocalCurrency = static_cast<float>(price);
    const bool ratio = record.RealUSD != 0.0f;
    const double worth = ratio ? static_cast<double>(record.ValueUSD) / record.RealUSD * price : 0.0;
    if (!ratio || !std::isfinite(worth) || std::fabs(worth) > std::numeric_limits<float>::max()) {
        // Without a US price the table gives no ratio of worth to price: the worth is the price.
        CLog::LogWarning("[ShopManager] " + *record.SKU + " has no US price to scale its worth by (" +
                         eng::format(eng::Culture::invariant(), "{0}", record.RealUSD) +
                         "); its worth is its store price");
        record.ValueLocalCurrency = record.RealLocalCurrency;
    } else {
        record.ValueLocalCurrency = static_cast<float>(worth);
    }
    return true;
}

std::string ShopManager::GetCurrencySymbolFromCode(const std::string& currencyCode) {
    if (!_currencySymbol.empty()) return _currencySymbol;
    if (std::optional<std::string> symbol = shopPricesRegionCurrencySymbol(currencyCode)) {
        // The full-width yen sign is drawn as the narrow one.
        _currencySymbol = *symbol == "\uFFE5" ? "\u00A5" : std::move(*symbol);
    }
    return _currencySymbol.empty() ? "$" : _currencySymbol;
}

ShopManager::NamedDetail ShopManager::GetShopViewItemDetailBySKU(const std::string& sku) const {
    if (sku.empty()) return {};
    DetailPtr record = FindDetailBySku(sku);
    if (record == nullptr) return {};
    return {record->PackID(), std::move(record)};
}

ShopManager::NamedDetail ShopManager::GetPurchaseItemDetailBySKU(const std::string& sku) {
    if (sku.empty()) return {};
    if (NamedDetail inCatalogue = GetShopViewItemDetailBySKU(sku); inCatalogue.second != nullptr)
        return inCatalogue;
    const std::string key = eng::toLowerInvariant(sku);
    if (const auto recovered = _purchaseRecoveryItemDetails.find(key);
        recovered != _purchaseRecoveryItemDetails.end())
        return recovered->second;
    const std::shared_ptr<Data::ShopPackItem> row = FindPackRowBySku(sku);
    if (row == nullptr) {
        CLog::LogError("[ShopManager] Couldn't find ShopPackItem for purchase SKU: " + sku);
        return {};
    }
    // A pack bought while the catalogue does not offer it (rotated out, or out of the store's list).
    if (_playerInventory != nullptr) _playerInventory->GetOrCreateShopItem(row->id);
    auto record = std::make_shared<ShopViewItemDetail>();
    // Paid for already: delivered even when the row's own price does not read (that is logged).
    record->Init(ShopViewItemNameToType(row->id), *row);
    record->BindBucketData(Bucket(), row->id);
    if (record->SKU) TrySetItemSkuPrice(*record);
    if (Constants::VerrinConstants::scaleShopPackSC) ScaleSCInPack(*record);
    return _purchaseRecoveryItemDetails[key] = NamedDetail{row->id, std::move(record)};
}

}  // namespace VerrinGamePlatform::Managers
