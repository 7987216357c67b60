#pragma once
// One pack the shop offers, as the menus that show a single offer read it: its table values and prices.
// The catalogue owns each record and shares it with the menus that show it, so a menu keeps the record
// it was opened on. The saved purchase counters, the pack's contents and the refresh events come with
// the catalogue.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Managers {

class ShopViewItemDetail {
public:
    Enumerations::ShopViewItemTypes ItemType = Enumerations::ShopViewItemTypes::Unknown;
    // Localisation keys.
    std::string Title, Desc;
    float ValueUSD = 0.0f;
    float RealUSD = 0.0f;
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
    std::int32_t MinLevel = 0;
    // Purchase limits; 0 or less: none.
    std::int32_t MaxNumPurchased = 0;
    std::int32_t DailyMaxNumPurchased = 0;
    std::int32_t WeeklyRotation = 0;
    std::int32_t IsMiniEventPack = 0;
    bool IsGlobalPack = false;
    std::int32_t GiftAC = 0;
    bool ShowValueText = false;

    bool IsLimited() const;
    bool IsDailyLimited() const;
};

}  // namespace VerrinGamePlatform::Managers
