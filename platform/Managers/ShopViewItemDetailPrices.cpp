// A record's price texts and its first-shown stamp.
#include <string>

#include "engine/Regex/Regex.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Currencies whose sign follows the amount.
bool shopPriceSignAfterAmount(const std::string& currencyCode) {
    return currencyCode == "EUR" || currencyCode == "PLN";
}

}  // namespace

void ShopViewItemDetail::OnViewed(std::int64_t timestamp) {
    if (FirstShownTimestamp() != 0) return;
    SetNewTimeStamp(timestamp);
    OnRefresh();
}

void ShopViewItemDetail::SetNewTimeStamp(std::int64_t stamp) {
    BucketData().firstShownTimestamp = stamp;
}

std::string ShopViewItemDetail::GetFormattedRealPrice() const {
    return shopPriceSignAfterAmount(LocalCurrencyCode)
               ? eng::format("{0:N2}{1}", RealLocalCurrency, LocalCurrencySymbol)
               : eng::format("{0}{1:N2}", LocalCurrencySymbol, RealLocalCurrency);
}

std::string ShopViewItemDetail::GetFormattedValuePrice() const {
    return shopPriceSignAfterAmount(LocalCurrencyCode)
               ? eng::format("{0:N0}{1}", ValueLocalCurrency, LocalCurrencySymbol)
               : eng::format("{0}{1:N0}", LocalCurrencySymbol, ValueLocalCurrency);
}

std::string ShopViewItemDetail::GetTagFormattedRealPrice() const {
    return FormatPriceWithTags(GetFormattedRealPrice());
}

std::string ShopViewItemDetail::GetTagFormattedValuePrice() const {
    return FormatPriceWithTags(GetFormattedValuePrice());
}

std::string ShopViewItemDetail::FormatPriceWithTags(const std::string& price) {
    // The sign (any run of what is not a digit, comma or point) and two decimals that end the number.
    static const eng::Regex smallParts("([^0-9,.]+|[.,]\\d{2}(?!\\d))");
    return smallParts.replace(price, Constants::VerrinConstants::ShopPriceTagFormatString());
}

}  // namespace VerrinGamePlatform::Managers
