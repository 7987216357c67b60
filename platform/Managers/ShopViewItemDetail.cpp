/*
 * Turns a shop pack's data row into the details a shop view works with, and keeps the pack's
 * purchase counts. Init copies the row and splits its price text into a hard- or soft-currency
 * amount. BindBucketData then names the bucket and pack whose record holds the counts. The count
 * and timestamp accessors, OnPurchased and IsSoldOut go through BucketData, which picks the
 * bucket's record or, failing that, one held by the object itself.
 */
#include "platform/Managers/ShopViewItemDetail.h"

#include <limits>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopPackItem.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

// Returns false only when the price text can't be read. The other fields are filled in even then,
// with both prices left at 0, so the caller has to check the result. An empty price text is no
// error: it also leaves both at 0 but returns true.
bool ShopViewItemDetail::Init(Enumerations::ShopViewItemTypes itemType, const Data::ShopPackItem& row) {
    ItemType = itemType;
    Title = row.title;
    Desc = row.desc;
    ValueUSD = row.valueUSD;
    RealUSD = row.priceUSD;
    ValueHC = row.valueHC;
    PriceHC = 0;
    PriceSC = 0;
    bool priced = true;
    if (!row.priceCurrency.empty()) {
        // "HC_250" costs 250 hard currency, "SC_1000" 1000 soft currency.
        const auto split = row.priceCurrency.find('_');
        const std::string_view currency = std::string_view(row.priceCurrency).substr(0, split);
        // Text with no underscore, such as "HC250", gives no amount and so takes the error branch
        // below.
        const std::optional<std::int32_t> amount =
            split == std::string::npos
                ? std::nullopt
                : eng::tryParseInt(std::string_view(row.priceCurrency).substr(split + 1));
        if (!amount ||
            (currency != Constants::VerrinConstants::HC && currency != Constants::VerrinConstants::SC)) {
            CLog::LogError("[ShopManager] pack " + row.id + " has an unknown price '" + row.priceCurrency +
                           "'");
            priced = false;
        } else if (currency == Constants::VerrinConstants::HC) {
            PriceHC = *amount;
        } else {
            PriceSC = *amount;
        }
    }
    // An empty panel size counts as not half width.
    HalfWidth = !row.panelSize.empty() && row.panelSize.front() == 1;
    MaxNumPurchased = row.maxBuys;
    DailyMaxNumPurchased = row.dailyMaxBuys;
    // Cleared first so that a second Init with an empty or "-" short SKU doesn't keep the SKU of
    // the earlier row.
    SKU.reset();
    if (!row.shortSku.empty() && row.shortSku != "-") SKU = Constants::VerrinConstants::SkuFor(row.shortSku);
    FGImage = row.foregroundImage;
    BGImage = row.backgroundImage;
    MinLevel = row.minLevel;
    WeeklyRotation = row.weeklyRotation;
    IsMiniEventPack = row.isMiniEventPack;
    IsGlobalPack = row.isGlobalPack;
    GiftAC = row.giftAC;
    ShowValueText = row.ShowValueText;
    Contents = row.Contents;
    return priced;
}

// The bucket is held by plain pointer, so it must outlive this object or be replaced by another
// bind. Binding also blanks the object's own record, dropping counts gathered there.
void ShopViewItemDetail::BindBucketData(Data::ShopBucket* bucket, std::string packName) {
    _bucket = bucket;
    _packName = std::move(packName);
    _shopBucketItemDatum = Data::ShopBucketItemDatum{};
    _shopBucketItemDatum.packName = _packName;
}

// The lookup runs on each call, so a record added to the bucket after binding is picked up from
// then on. With no bucket, or no entry under the pack's name, reads and writes land in the
// object's own record.
Data::ShopBucketItemDatum& ShopViewItemDetail::BucketData() {
    if (_bucket != nullptr) {
        auto found = _bucket->itemDataDict.find(_packName);
        if (found != _bucket->itemDataDict.end()) return found->second;
    }
    return _shopBucketItemDatum;
}

const Data::ShopBucketItemDatum& ShopViewItemDetail::BucketData() const {
    return const_cast<ShopViewItemDetail*>(this)->BucketData();
}

// True only while the lookup finds an entry in the bucket; having a bucket set is not enough.
bool ShopViewItemDetail::IsBoundToBucket() const {
    return &BucketData() != &_shopBucketItemDatum;
}

// The record is updated before OnRefresh and OnPurchase run, so code they reach already reads the
// new counts and sold-out state.
void ShopViewItemDetail::OnPurchased(std::int64_t timestamp) {
    Data::ShopBucketItemDatum& record = BucketData();
    // A saved count at the top of its range stays there.
    const auto counted = [](std::int32_t count) {
        return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
    };
    record.numPurchased = counted(record.numPurchased);
    record.numPurchasedToday = counted(record.numPurchasedToday);
    record.lastPurchasedTimestamp = timestamp;
    CLog::Log("[ShopManager] OnPurchased");
    OnRefresh();
    OnPurchase();
}

std::int32_t ShopViewItemDetail::NumPurchased() const {
    return BucketData().numPurchased;
}

std::int64_t ShopViewItemDetail::FirstShownTimestamp() const {
    return BucketData().firstShownTimestamp;
}

std::int64_t ShopViewItemDetail::LastPurchasedTimestamp() const {
    return BucketData().lastPurchasedTimestamp;
}

std::int32_t ShopViewItemDetail::NumPurchasedToday() const {
    return BucketData().numPurchasedToday;
}

void ShopViewItemDetail::SetNumPurchasedToday(std::int32_t value) {
    BucketData().numPurchasedToday = value;
}

std::optional<std::int32_t> ShopViewItemDetail::GlobalQuantityRemaining() const {
    return BucketData().remainingGlobalPacks;
}

void ShopViewItemDetail::SetGlobalQuantityRemaining(std::optional<std::int32_t> value) {
    BucketData().remainingGlobalPacks = value;
}

bool ShopViewItemDetail::IsLimited() const {
    return MaxNumPurchased > 0;
}

bool ShopViewItemDetail::IsDailyLimited() const {
    return DailyMaxNumPurchased > 0;
}

// Either limit alone is enough, and a limit of 0 means none. With a total limit of 5 and a daily
// limit of 2, a pack bought 3 times, 2 of them today, is sold out until today's count is lowered.
bool ShopViewItemDetail::IsSoldOut() const {
    const Data::ShopBucketItemDatum& record = BucketData();
    return (MaxNumPurchased > 0 && record.numPurchased >= MaxNumPurchased) ||
           (DailyMaxNumPurchased >= 1 && record.numPurchasedToday >= DailyMaxNumPurchased);
}

}  // namespace VerrinGamePlatform::Managers
