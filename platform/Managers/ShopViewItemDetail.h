#pragma once
// One pack the shop offers: its table values, its store prices and its saved purchase record.
// The catalogue makes each record from the pack's row and binds it to the pack's saved record in the
// shop bucket; the menus that show it share it, so a menu keeps the record it was opened on.
//
// The saved record lives in the bucket's sorted map, whose entries move when another pack is added, so
// the record is found again by its pack name at each use. Once it has left the bucket (the catalogue
// dropped the pack, or nothing was bound), reads and writes go to a record of this object's own, which no
// save holds. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signals/Multicast.h"
#include "platform/Data/ShopBucketItemDatum.h"
#include "platform/Data/ShopPackContent.h"
#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Data {
class ShopBucket;
class ShopPackItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class ShopViewItemDetail {
public:
    Enumerations::ShopViewItemTypes ItemType = Enumerations::ShopViewItemTypes::Unknown;
    // Localisation keys.
    std::string Title, Desc;
    // The pack's nominal worth and its real price, in US dollars.
    float ValueUSD = 0.0f;
    float RealUSD = 0.0f;
    // Set when the store's price is applied (ShopViewItemDetailPrices.cpp).
    std::string LocalCurrencyCode;
    std::string LocalCurrencySymbol;
    float ValueLocalCurrency = 0.0f;
    // Above 0 marks a real-money pack.
    float RealLocalCurrency = 0.0f;
    bool HalfWidth = false;
    float ValueHC = 0.0f;
    // 0 when the pack is not priced in that currency.
    std::int32_t PriceHC = 0;
    std::int32_t PriceSC = 0;
    // The store product; none for a pack without one.
    std::optional<std::string> SKU;
    std::string FGImage, BGImage;
    // The player score needed to see the pack.
    std::int32_t MinLevel = 0;
    // Purchase limits; 0 or less: none.
    std::int32_t MaxNumPurchased = 0;
    std::int32_t DailyMaxNumPurchased = 0;
    std::int32_t WeeklyRotation = 0;
    // Above 0 for mini-event packs.
    std::int32_t IsMiniEventPack = 0;
    // The pack has a server-wide stock.
    bool IsGlobalPack = false;
    // Ad tokens given with a store purchase.
    std::int32_t GiftAC = 0;
    bool ShowValueText = false;
    std::vector<Data::ShopPackContent> Contents;

    // The record's shown or purchase state changed.
    eng::Multicast<> OnRefresh;
    // Raised after each purchase of the pack.
    eng::Multicast<> OnPurchase;

    ShopViewItemDetail() = default;
    ShopViewItemDetail(const ShopViewItemDetail&) = delete;
    ShopViewItemDetail& operator=(const ShopViewItemDetail&) = delete;

    // Copies the row's values; a priceCurrency that names no currency or whose amount does not read is
    // logged and leaves the pack unpriced in HC and SC. Answers false then.
    bool Init(Enumerations::ShopViewItemTypes itemType, const Data::ShopPackItem& shopPackItem);
    // Binds the pack's saved record: the entry of `bucket` under `packName` (see above).
    void BindBucketData(Data::ShopBucket* bucket, std::string packName);
    // Counts one purchase at `timestamp` (epoch seconds); raises OnRefresh, then OnPurchase.
    void OnPurchased(std::int64_t timestamp);

    // ---- Rotation (ShopViewItemDetailPrices.cpp, with the price texts) ----

    // The pack was seen at `timestamp`: starts its cycle when it has none; raises OnRefresh.
    void OnViewed(std::int64_t timestamp);
    // The saved firstShownTimestamp.
    void SetNewTimeStamp(std::int64_t stamp);

    // ---- Price texts (ShopViewItemDetailPrices.cpp) ----

    std::string GetFormattedRealPrice() const;
    std::string GetFormattedValuePrice() const;
    std::string GetTagFormattedRealPrice() const;
    std::string GetTagFormattedValuePrice() const;
    // The currency sign and the two-digit decimals wrapped in small raised tags.
    static std::string FormatPriceWithTags(const std::string& price);

    // ---- The saved record ----

    // The bound pack name; empty before binding.
    const std::string& PackID() const { return _packName; }
    std::int32_t NumPurchased() const;
    std::int64_t FirstShownTimestamp() const;
    std::int64_t LastPurchasedTimestamp() const;
    std::int32_t NumPurchasedToday() const;
    void SetNumPurchasedToday(std::int32_t value);
    // The server-wide stock left; none when unlimited or unknown.
    std::optional<std::int32_t> GlobalQuantityRemaining() const;
    void SetGlobalQuantityRemaining(std::optional<std::int32_t> value);

    bool IsLimited() const;
    bool IsDailyLimited() const;
    // The all-time or the daily limit is reached. The global stock does not count here.
    bool IsSoldOut() const;

    // The bound saved record while the bucket holds it, else this object's own.
    Data::ShopBucketItemDatum& BucketData();
    const Data::ShopBucketItemDatum& BucketData() const;
    // Whether the bucket holds the bound record now.
    bool IsBoundToBucket() const;

private:
    Data::ShopBucket* _bucket = nullptr;
    std::string _packName;
    // Stands in for the saved record when the bucket holds none.
    mutable Data::ShopBucketItemDatum _shopBucketItemDatum;
};

}  // namespace VerrinGamePlatform::Managers
