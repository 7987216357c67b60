// A record's price texts and its first-shown stamp.
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::Managers {

void ShopViewItemDetail::OnViewed(std::int64_t) {}

void ShopViewItemDetail::SetNewTimeStamp(std::int64_t stamp) {
    BucketData().firstShownTimestamp = stamp;
}

std::string ShopViewItemDetail::GetFormattedRealPrice() const {
    return {};
}

std::string ShopViewItemDetail::GetFormattedValuePrice() const {
    return {};
}

std::string ShopViewItemDetail::GetTagFormattedRealPrice() const {
    return {};
}

std::string ShopViewItemDetail::GetTagFormattedValuePrice() const {
    return {};
}

std::string ShopViewItemDetail::FormatPriceWithTags(const std::string& price) {
    return price;
}

}  // namespace VerrinGamePlatform::Managers
